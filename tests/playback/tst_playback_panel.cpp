// The right panel's sections by playback type and its tag requests, the
// lock and tag dialogs' checks, and the picture viewer's steps, zoom and pan.
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cut_texts.h"
#include "kit/custom_edit.h"
#include "kit/record_row_painter.h"
#include "kit/records_filedelegate.h"
#include "kit/mulit_line_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "kit/widget_title.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/show_picture_widget.h"
#include "playback_page_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace pbpage;

namespace {

// Several section headers share the object name "RecordFile", so a header is picked by its shown
// text. Callers pass the translated title so the match works in either language. The first match
// wins, and the result is nullptr when no header carries that text.
QPushButton* Header(PlaybackRightPanel& panel, const QString& text)
{
    for (QPushButton* header : panel.findChildren<QPushButton*>(QStringLiteral("RecordFile"))) {
        if (header->text() == text)
            return header;
    }
    return nullptr;
}

// Builds one vertical wheel step at a widget-local point, with no buttons or modifiers, and
// delivers it with sendEvent, so the widget's wheel handler has already run when this returns. A
// delta of 120 is one notch of a standard wheel, and a negative delta turns the other way.
void Wheel(QWidget* w, const QPoint& at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// The move event carries LeftButton in its buttons, so the widget sees a held button, and a single
// move means the widget sees one jump from `from` to `to`. Example: from (200, 150) to (260, 190)
// asks the widget to move the picture by (60, 40).
void Drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// Test class; m_cam and m_cam2 stay -1 until initTestCase has filled them.
class TestPlaybackPanel : public QObject {
    Q_OBJECT

    CHN_ID m_cam = -1;
    CHN_ID m_cam2 = -1;

private slots:
    void initTestCase()
    {
        // N_TIME_T and CHN_ID must be registered so QSignalSpy can store those signal arguments
        // and value<N_TIME_T>() can read them back in tagPlayRequests.
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        qRegisterMetaType<CHN_ID>("CHN_ID");
        // Every later case depends on StartSite succeeding before any camera is looked up.
        QVERIFY(StartSite());
        // m_cam comes from LobbyCams(1, 1) and m_cam2 from LobbyCams(2, 2), so the picture viewer
        // cases have two different channels to step between.
        m_cam = LobbyCams(1, 1).first();
        m_cam2 = LobbyCams(2, 2).first();
    }

    // ---- Right panel ---------------------------------------------------------

    // Both times of every recording row show whole inside the panel's fixed
    // width, in both languages, with the list long enough to scroll.
    void recordingTimesWhole_data() { cuttexts::AddLanguageRows(); }
    void recordingTimesWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        Page page;
        QVERIFY(page.Ready());
        SOURCE_RECORD_MAP records;
        // One recording per hour, each running from hh:08:08 to hh:58:58. For example, hour 13
        // gives 13:08:08 to 13:58:58.
        for (int hour = 0; hour < 24; ++hour) {
            CRecordBean record;
            record.chnId = m_cam;
            record.recordSrc = RECORD_SRC_DEVICE;
            record.beginTime = At(Day(), hour, 8, 8);
            record.endTime = At(Day(), hour, 58, 58);
            records[RECORD_SRC_DEVICE].push_back(record);
        }
        page.Files()->SetRecords(m_cam, Day(), records);
        TreeViewEx* view = page.Files()->View();
        // The records are children of a channel row, so that row must be expanded before the hour
        // rows have a visual rect.
        view->expandAll();
        // Waiting for the scroll bar proves that 24 rows overflow the view, which narrows the
        // viewport that every text must still fit into.
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->isVisible());
        const QModelIndex channel = view->model()->index(0, 0);
        QCOMPARE(view->model()->rowCount(channel), 24);
        // Text is measured with the viewport's font, the font in which the rows are drawn.
        const QFontMetrics metrics = view->viewport()->fontMetrics();
        QStringList cut;
        for (int row = 0; row < view->model()->rowCount(channel); ++row) {
            const QModelIndex index = view->model()->index(row, 0, channel);
            const QRect rect = view->visualRect(index);
            // The left offset comes from the same delegate function used for the row's node type,
            // so the measured boxes start where the text is painted.
            const int x = FileItemDelegate::TextLeft(TreeModel::ItemFromIndex(index)->bean.nodeType, false);
            // A row's text carries both times joined by '~', so exactly two lines are expected.
            const QStringList lines = index.data().toString().split(QLatin1Char('~'));
            QCOMPARE(lines.size(), 2);
            const QRect boxes[] = { RecordRow::FirstLine(rect, x), RecordRow::SecondLine(rect, x) };
            for (int k = 0; k < 2; ++k) {
                // The box ends at the view's right edge at the latest.
                const int room = qMin(boxes[k].right(), view->viewport()->width() - 1) - boxes[k].left() + 1;
                // Each line that does not fit is noted with its text and both widths, so a single
                // failure lists every cut line.
                if (room < metrics.horizontalAdvance(lines[k]))
                    cut << QStringLiteral("\"%1\": %2 of %3 px").arg(lines[k]).arg(room).arg(metrics.horizontalAdvance(lines[k]));
            }
        }
        // Comparing the joined list against an empty string prints all cut lines at once instead
        // of stopping at the first one.
        QCOMPARE(cut.join(QLatin1String("; ")), QString());
        // Only as much wider as the times need.
        QVERIFY2(page.form.findChild<PlaybackRightPanel*>()->width() <= 222 + 40,
            qPrintable(QString::number(page.form.findChild<PlaybackRightPanel*>()->width())));
    }

    // One section per type under its checked header; the smart type leaves
    // the sections; every type puts the clip window back to 30 s.
    void sectionsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("section");
        QTest::newRow("normal") << 0 << "Recordings";
        QTest::newRow("tags") << 100 << "Tags";
        QTest::newRow("locks") << 200 << "Locked Recordings";
        // The smart row expects the lock section because the test first sets type 200, and type
        // 300 must leave that section as it was.
        QTest::newRow("smart keeps the last") << 300 << "Locked Recordings";
        QTest::newRow("event") << 1000 << "Recordings";
        QTest::newRow("local recordings") << 2000 << "Recordings";
        QTest::newRow("local pictures") << 2001 << "Pictures";
        QTest::newRow("VCA") << 3000 << "Recordings";
    }
    void sectionsByType()
    {
        QFETCH(int, type);
        QFETCH(QString, section);
        PlaybackRightPanel panel;
        panel.resize(222, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The clip window is 30 s before any type is set.
        QCOMPARE(panel.StartBefore(), 30);
        // Type 200 is set first so the smart type has a previous section to keep.
        if (type == 300)
            panel.SetPlayType(200);
        // The first "BlackEidt" edit is the clip window. Setting 45 here lets the later check show
        // that SetPlayType puts the value back to 30.
        auto* advance = panel.findChildren<CustomEdit*>(QStringLiteral("BlackEidt")).value(0);
        advance->setText(QStringLiteral("45"));
        panel.SetPlayType(type);
        for (const char* text : { "Recordings", "Tags", "Locked Recordings", "Pictures" }) {
            QPushButton* header = Header(panel, PlaybackRightPanel::tr(text));
            QVERIFY(header);
            const bool shown = section == QLatin1String(text);
            // A section's visibility is read through its header's parent widget, so each header
            // and its section content share that parent.
            QVERIFY2(header->parentWidget()->isVisible() == shown, text);
            QVERIFY2(header->isChecked() == shown, text);
        }
        QCOMPARE(panel.StartBefore(), 30);
        QCOMPARE(panel.FileView()->isVisible(), section == QLatin1String("Recordings"));
    }

    // The Normal type hides the tag parts and the "Stop After(s)" row; the
    // tags type brings the row back.
    void tagsTypeRows()
    {
        PlaybackRightPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetPlayType(100);
        // The second "BlackEidt" edit is the "Stop After(s)" row.
        auto* delay = panel.findChildren<CustomEdit*>(QStringLiteral("BlackEidt")).value(1);
        QVERIFY(delay->isVisible());
        QVERIFY(panel.TagView()->isVisible());
        panel.SetPlayType(0);
        QVERIFY(!delay->isVisible());
        QVERIFY(!panel.TagView()->isVisible());
        QVERIFY(panel.FileView()->isVisible());
        // Checking Tags in the Normal type hides the recordings until their header is clicked.
        panel.SetTagChecked(true);
        QVERIFY(!panel.FileView()->isVisible());
        QVERIFY(!Header(panel, PlaybackRightPanel::tr("Recordings"))->isChecked());
        Header(panel, PlaybackRightPanel::tr("Recordings"))->click();
        QVERIFY(panel.FileView()->isVisible());
        // Clicking the checked header leaves it checked.
        Header(panel, PlaybackRightPanel::tr("Recordings"))->click();
        QVERIFY(Header(panel, PlaybackRightPanel::tr("Recordings"))->isChecked());
    }

    // A tag plays from its time less the lead-in in the Normal type, as a
    // clip around it in the tags type; an empty lead-in reads 0.
    void tagPlayRequests()
    {
        PlaybackRightPanel panel;
        CHN_TAG_MAP map;
        CPlaybackTagInfo tag;
        tag.chnId = m_cam;
        tag.tagId = "x";
        tag.time = At(Day(), 10);
        tag.name = "door";
        map[m_cam] = { tag };
        // The type is set before the tag map so that double clicks are handled in the tags type.
        panel.SetPlayType(100);
        panel.TagView()->SetTagMap(map);
        QList<CRecordBean> clips;
        // The record is copied at emission because the signal passes only a pointer to it.
        connect(&panel, &PlaybackRightPanel::play_tagfile, this, [&clips](CRecordBean* r) { clips << *r; });
        QSignalSpy fromTime(&panel, &PlaybackRightPanel::play_tagtime);
        QList<CustomEdit*> edits = panel.findChildren<CustomEdit*>(QStringLiteral("BlackEidt"));
        // "Stop After(s)" becomes 40 while the clip window keeps its default of 30.
        edits[1]->setText(QStringLiteral("40"));
        // The tag row sits under the channel row, so it is child 0 of top-level row 0.
        QModelIndex row = panel.TagView()->Model()->index(0, 0, panel.TagView()->Model()->index(0, 0));
        // Emitting the view's signal directly avoids needing the row's on-screen geometry.
        emit panel.TagView()->View()->mouse_double_click(row);
        QCOMPARE(clips.size(), 1);
        QCOMPARE(clips[0].chnId, m_cam);
        // Worked example: a tag at 10:00:00 with a 30 s window starts at 09:59:30 and, with 40 s
        // after it, ends at 10:00:40, read from the center source.
        QCOMPARE(clips[0].beginTime, At(Day(), 9, 59, 30));
        QCOMPARE(clips[0].endTime, At(Day(), 10, 0, 40));
        QCOMPARE(clips[0].recordSrc, int(RECORD_SRC_CENTER));
        panel.SetPlayType(0);
        // The map is loaded again after the type change, and the row index is taken afresh from
        // the rebuilt model.
        panel.TagView()->SetTagMap(map);
        row = panel.TagView()->Model()->index(0, 0, panel.TagView()->Model()->index(0, 0));
        emit panel.TagView()->View()->mouse_double_click(row);
        QCOMPARE(fromTime.count(), 1);
        // play_tagtime carries the tag's own time and the lead-in in seconds, not a computed
        // start.
        QCOMPARE(fromTime.first().at(0).value<N_TIME_T>(), At(Day(), 10));
        QCOMPARE(fromTime.first().at(1).toInt(), 30);
        // Clearing the edit without editingFinished skips the 5 to 600 check, so an empty lead-in
        // reaches the signal as 0 rather than 5.
        edits[0]->clear();
        emit panel.TagView()->View()->mouse_double_click(row);
        QCOMPARE(fromTime.last().at(1).toInt(), 0);
        // The clip window takes 5 to 600 s.
        edits[0]->setText(QStringLiteral("700"));
        // The limits apply on editingFinished: 700 is lowered to 600 and 2 is raised to 5.
        emit edits[0]->editingFinished();
        QCOMPARE(edits[0]->text(), QStringLiteral("600"));
        edits[0]->setText(QStringLiteral("2"));
        emit edits[0]->editingFinished();
        QCOMPARE(edits[0]->text(), QStringLiteral("5"));
    }

    // Delete asks nothing; rename sends the new name only after OK.
    void tagModifyDelete()
    {
        PlaybackRightPanel panel;
        CHN_TAG_MAP map;
        CPlaybackTagInfo tag;
        tag.chnId = m_cam;
        tag.tagId = "x";
        tag.time = At(Day(), 10);
        tag.name = "door";
        map[m_cam] = { tag };
        panel.TagView()->SetTagMap(map);
        // Each signal is recorded as the tag name and the delete flag, in emission order.
        QList<QPair<std::string, bool>> sent;
        connect(&panel, &PlaybackRightPanel::modify_del_tag, this,
            [&sent](CPlaybackTagInfo& t, bool del) { sent << qMakePair(t.name, del); });
        TreeModel* model = panel.TagView()->Model();
        // Rename and delete both act on the view's current index, so the tag row is made current
        // first.
        panel.TagView()->View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
        auto* rename = panel.findChild<QPushButton*>(QStringLiteral("btnEditBlack"));
        auto* del = panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"));
        // A zero timer fires inside the modal loop that the following click opens, and rejects
        // whichever modal dialog is active at that moment.
        QTimer::singleShot(0, [] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        rename->click();
        QVERIFY(sent.isEmpty());
        // This time the timer types "gate" into the tag dialog and presses OK.
        QTimer::singleShot(0, [] {
            if (auto* dlg = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget())) {
                dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_tagName"))->setText(QStringLiteral("gate"));
                dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            }
        });
        rename->click();
        del->click();
        // Delete still carries "door", so the rename only sent the new name and did not change the
        // tag held by the view.
        QCOMPARE(sent, (QList<QPair<std::string, bool>> { qMakePair(std::string("gate"), false),
                           qMakePair(std::string("door"), true) }));
    }

    // ---- Dialogs -------------------------------------------------------------

    // A lock lasts from 10 seconds to 24 hours; each refusal says why and
    // keeps the dialog open.
    void lockPeriod_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        // Equal and reversed periods get the same message; 86400 s passes while 86401 s fails, and
        // 10 s passes while 9 s fails.
        QTest::newRow("equal") << 0 << "The start time should be earlier than the end time.";
        QTest::newRow("reversed") << -60 << "The start time should be earlier than the end time.";
        QTest::newRow("a day") << 86400 << "";
        QTest::newRow("a day and a second") << 86401 << "A maximum of 24 hours is allowed.";
        QTest::newRow("ten seconds") << 10 << "";
        QTest::newRow("nine seconds") << 9 << "The minimum recording length is 10 seconds.";
    }
    void lockPeriod()
    {
        QFETCH(int, length);
        QFETCH(QString, message);
        // PopupLog gathers the popups shown during the case; Last() is empty when there were none.
        PopupLog pops;
        PlaybackLockDetail dialog;
        CPlaybackLockInfo lock;
        lock.chnId = m_cam;
        lock.beginTime = At(Day(), 10);
        // The period is exactly `length` seconds after 10:00.
        lock.endTime = lock.beginTime + length;
        dialog.SetLockInfo(&lock);
        dialog.show();
        // The channel field is filled from chnId by SetLockInfo.
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEditChannel"))->text().isEmpty(), false);
        dialog.findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"))->setPlainText(QStringLiteral("kept"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // A refusal leaves the result at QDialog's initial value of Rejected, and the dialog stays
        // visible.
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        QCOMPARE(pops.Last(), message.isEmpty() ? QString() : PopupLog::AsShown(PlaybackLockDetail::tr(qPrintable(message))));
        // Remarks and period are still readable from GetLockInfo after a refusal.
        QCOMPARE(dialog.GetLockInfo().description, std::string("kept"));
        QCOMPARE(dialog.GetLockInfo().endTime - dialog.GetLockInfo().beginTime, N_TIME_T(length));
    }

    // A kept lock (it has an identifier) is shown read-only with "Close";
    // remarks of a new lock stop at 20 characters.
    void lockReadOnly()
    {
        CPlaybackLockInfo lock;
        lock.chnId = m_cam;
        // A non-empty lockId marks the lock as already kept.
        lock.lockId = "L1";
        lock.beginTime = At(Day(), 10);
        lock.endTime = At(Day(), 11);
        lock.description = "evidence";
        PlaybackLockDetail shown;
        shown.SetLockInfo(&lock);
        shown.show();
        QVERIFY(!shown.findChild<QPushButton*>(QStringLiteral("btnOk"))->isVisible());
        QCOMPARE(shown.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), PlaybackLockDetail::tr("Close"));
        QVERIFY(shown.findChild<QDateTimeEdit*>(QStringLiteral("oBeginDateTime"))->isReadOnly());
        QVERIFY(shown.findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"))->isReadOnly());
        // Clearing the identifier makes the same data a new lock.
        lock.lockId.clear();
        PlaybackLockDetail fresh;
        fresh.SetLockInfo(&lock);
        fresh.show();
        auto* remarks = fresh.findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"));
        remarks->clear();
        remarks->setFocus();
        // 21 characters are typed and only the first 20 are kept.
        QTest::keyClicks(remarks, QStringLiteral("abcdefghijklmnopqrstu"));
        QCOMPARE(remarks->toPlainText(), QStringLiteral("abcdefghijklmnopqrst"));
    }

    // The tag name: empty refused with the failure message, blanks accepted,
    // at most 12 characters typed; the time is shown and cannot be edited;
    // the title bar's close button rejects.
    void customTag()
    {
        PopupLog pops;
        PlaybackCustomTag dialog;
        // An empty name is set together with a time of 10:00.
        dialog.SetTagInfo(QString(), At(Day(), 10));
        dialog.show();
        auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_tagTime"));
        auto* name = dialog.findChild<CustomEdit*>(QStringLiteral("lineEdit_tagName"));
        QVERIFY(!time->isEnabled());
        // The time is shown as CCommonUtil::GetLocalTimeString formats the same seconds.
        QCOMPARE(time->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(At(Day(), 10)))));
        // Focus reaches the name edit only after the dialog is shown, hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlaybackCustomTag::tr("Please enter the tag name.")));
        QCOMPARE(pops.LastType(), int(PopMsg::TYPE_FAILURE));
        // 13 characters are typed and 12 are kept.
        QTest::keyClicks(name, QStringLiteral("abcdefghijklm"));
        QCOMPARE(name->text(), QStringLiteral("abcdefghijkl"));
        // The name is not trimmed: three spaces pass the empty check and come back from GetTagName
        // unchanged.
        name->setText(QStringLiteral("   "));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QString out;
        dialog.GetTagName(out);
        QCOMPARE(out, QStringLiteral("   "));
        PlaybackCustomTag closed;
        closed.show();
        // Emitting the title bar's close signal stands for a click on its close button.
        emit closed.findChild<WidgetTitle*>(QStringLiteral("widgetTitle"))->closeWdtSig();
        QCOMPARE(closed.result(), int(QDialog::Rejected));
        QVERIFY(!closed.isVisible());
    }

    // ---- Picture viewer ------------------------------------------------------

    // Previous and next run through every picture of every channel and wrap;
    // a choice from the list shows without a signal; a file that cannot be
    // read says so.
    void viewerSteps()
    {
        QTemporaryDir dir;
        CHN_SNAP_MAP map;
        // Two pictures for m_cam and one for m_cam2, each saved as "<channel>-<index>.jpg".
        const QList<QPair<CHN_ID, int>> files { { m_cam, 0 }, { m_cam, 1 }, { m_cam2, 0 } };
        for (const auto& f : files) {
            const QString path = dir.filePath(QStringLiteral("%1-%2.jpg").arg(f.first).arg(f.second));
            QImage image(320, 180, QImage::Format_RGB32);
            image.fill(QColor(40 * f.second, 90, 160));
            QVERIFY(image.save(path));
            CSnapBean snap;
            snap.SetChnId(f.first);
            snap.filePath = path.toStdString();
            map[f.first].push_back(snap);
        }
        CShowPictureWidget viewer;
        viewer.resize(400, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QList<QPair<CHN_ID, int>> changed;
        connect(&viewer, &CShowPictureWidget::picture_changed, this,
            [&changed](CHN_ID chn, int index) { changed << qMakePair(chn, index); });
        // Five clicks produce six entries, because SetPictureMap itself reports the first picture.
        // Trace: set (m_cam, 0), next (m_cam, 1), next (m_cam2, 0), next wraps to (m_cam, 0), prev
        // wraps to (m_cam2, 0), prev (m_cam, 1).
        viewer.SetPictureMap(map);
        auto* next = viewer.findChild<QPushButton*>(QStringLiteral("btnNextPicture"));
        auto* prev = viewer.findChild<QPushButton*>(QStringLiteral("btnPrevPicture"));
        next->click();
        next->click();
        next->click();
        prev->click();
        prev->click();
        QCOMPARE(changed, (QList<QPair<CHN_ID, int>> { { m_cam, 0 }, { m_cam, 1 }, { m_cam2, 0 }, { m_cam, 0 },
                              { m_cam2, 0 }, { m_cam, 1 } }));
        QVERIFY(viewer.HasPicture());
        // The 320x180 picture is drawn at the widget's 400x300, not at its own aspect ratio.
        QCOMPARE(viewer.ShownSize(), QSize(400, 300));
        // PicturePreview changes the channel without emitting picture_changed, so the count stays
        // at 6.
        viewer.PicturePreview(m_cam2, 0);
        QCOMPARE(viewer.CurrentChannel(), m_cam2);
        QCOMPARE(changed.size(), 6);
        // A picture whose file is gone: only the background and the message.
        map[m_cam2].front().filePath = dir.filePath(QStringLiteral("gone.jpg")).toStdString();
        viewer.SetPictureMap(map);
        viewer.PicturePreview(m_cam2, 0);
        QVERIFY(!viewer.HasPicture());
        QVERIFY(viewer.findChild<QLabel*>(QStringLiteral("PictureUnreadable"))->isVisible());
        // After ClearPictures there is no current channel, and next finds nothing to move to, so
        // the index stays -1.
        viewer.ClearPictures();
        QCOMPARE(viewer.CurrentChannel(), CHN_ID(-1));
        next->click();
        QCOMPARE(viewer.CurrentIndex(), -1);
    }

    // The wheel zooms in half steps from 1 to 5; at 1 the picture cannot be
    // moved, zoomed it pans until an edge meets the widget's; a resize shows
    // the whole picture again.
    void viewerZoomAndPan()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        // A 200x100 picture is stretched to 400x300 at zoom 1.
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(path));
        CHN_SNAP_MAP map;
        CSnapBean snap;
        snap.SetChnId(m_cam);
        snap.filePath = path.toStdString();
        map[m_cam].push_back(snap);
        CShowPictureWidget viewer;
        viewer.resize(400, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.SetPictureMap(map);
        // Stretched to the widget's shape.
        QCOMPARE(viewer.ShownSize(), QSize(400, 300));
        Drag(&viewer, QPoint(200, 150), QPoint(260, 190));
        QCOMPARE(viewer.Offset(), QPoint(0, 0));
        // Eight half steps take 1 to 5; the ninth notch is held at 5, giving 5 x 400x300 =
        // 2000x1500.
        for (int i = 0; i < 9; ++i)
            Wheel(&viewer, QPoint(200, 150), 120);
        QCOMPARE(viewer.Zoom(), 5.0);
        QCOMPARE(viewer.ShownSize(), QSize(2000, 1500));
        // Zooming back down is held at 1 and puts the offset back to 0.
        for (int i = 0; i < 9; ++i)
            Wheel(&viewer, QPoint(200, 150), -120);
        QCOMPARE(viewer.Zoom(), 1.0);
        QCOMPARE(viewer.Offset(), QPoint(0, 0));
        Wheel(&viewer, QPoint(100, 100), 120);
        Wheel(&viewer, QPoint(100, 100), 120);
        QCOMPARE(viewer.Zoom(), 2.0);
        // The picture point under the pointer (100, 100 at zoom 1) stays under it.
        QVERIFY(qAbs(viewer.Offset().x() + 100 * 2 - 100) <= 1);
        QVERIFY(qAbs(viewer.Offset().y() + 100 * 2 - 100) <= 1);
        // Not past the left and top edges, nor the right and bottom ones.
        Drag(&viewer, QPoint(200, 150), QPoint(500, 450));
        QCOMPARE(viewer.Offset(), QPoint(0, 0));
        // The picture is 800x600 inside 400x300, so the offset can go down to (-400, -300). The
        // first drag reaches (-390, -290); the second would reach (-780, -580) and is held at the
        // limit.
        Drag(&viewer, QPoint(390, 290), QPoint(0, 0));
        QCOMPARE(viewer.Offset(), QPoint(-390, -290));
        Drag(&viewer, QPoint(390, 290), QPoint(0, 0));
        QCOMPARE(viewer.Offset(), QPoint(-400, -300));
        // The zoom goes back to 1 after the resize is handled, which is why the check waits.
        viewer.resize(420, 320);
        QTRY_COMPARE(viewer.Zoom(), 1.0);
        QCOMPARE(viewer.Offset(), QPoint(0, 0));
        QCOMPARE(viewer.ShownSize(), QSize(420, 320));
    }
};

// The generated .moc file is included after the class because Q_OBJECT is declared in this source
// file rather than in a header.
ORVANE_TEST(TestPlaybackPanel);
#include "tst_playback_panel.moc"
