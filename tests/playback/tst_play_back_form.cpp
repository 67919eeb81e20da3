// The playback page on the demo site: four recorder channels searched on a
// day play in four panes with the timeline, the list and the tree marks
// following; synchronous play of all panes with speed, pause, resume and
// stop; the channel limit, the one-week range, the source question, a
// saved view's channels only, download rights, and failures of the stand-in
// that leave what the page shows in place.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/rcd_type_combo_box.h"
#include "playback/show_picture_widget.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "views/view_panel.h"
#include <QRadioButton>
#include <QWheelEvent>
#include "playback_page_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace pbpage;

namespace {

// Runs `fill` on the next modal dialog of type D, then accepts it.
template <class D, class Fill>
void AcceptNext(Fill fill)
{
    QTimer::singleShot(0, [fill] {
        if (auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget())) {
            fill(dlg);
            dlg->accept();
        }
    });
}

} // namespace

class TestPlayBackForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init() { simctl::ClearFaults(); }

    // Four checked channels and a day: four panes play, the timeline shows the
    // selected pane's day, the list its segments with the playing sign, the
    // tree marks the channels in use.
    void searchPlaysFourPanes()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 4);
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(4));
        // The tree's order decides which pane gets which channel.
        QList<CHN_ID> inPanes;
        for (int i = 0; i < 4; ++i)
            inPanes << page.Pane(i)->GetPlaybackMgr()->GetChannel();
        QCOMPARE(QSet<CHN_ID>(inPanes.begin(), inPanes.end()), QSet<CHN_ID>(cams.begin(), cams.end()));
        QCOMPARE(page.form.GetCurChannel(), inPanes[0]);
        QTRY_VERIFY(!page.Timeline()->GetResults().value(RECORD_SRC_DEVICE).empty());
        QCOMPARE(page.Timeline()->GetChannel(), inPanes[0]);
        QCOMPARE(page.Timeline()->GetShownDate(), Day());
        // The generated day has gaps: more than one segment.
        QVERIFY(page.Timeline()->GetResults().value(RECORD_SRC_DEVICE).size() > 1);
        QTRY_VERIFY(page.Files()->topLevelItemCount() == 1 && page.Files()->topLevelItem(0)->childCount() > 1);
        QTRY_VERIFY(page.Files()->PlayingItem() != nullptr);
        const CRecordBean* playing = page.Files()->RecordOf(page.Files()->PlayingItem());
        QVERIFY(playing && playing->chnId == inPanes[0]);
        QTRY_COMPARE(page.Tree()->m_usedChns.size(), 4);
        for (CHN_ID chn : cams)
            QVERIFY(page.Tree()->m_usedChns.contains(chn));
        // Selecting another pane shows its channel's day.
        page.Grid()->SetSelPane(2);
        QTRY_COMPARE(page.Timeline()->GetChannel(), inPanes[2]);
        QTRY_COMPARE(page.form.GetCurChannel(), inPanes[2]);
    }

    // With pane k selected the channels that do not fit in k..15 wrap to pane 0.
    void channelsWrapToPaneZero()
    {
        Page page;
        QVERIFY(page.Ready());
        page.Grid()->SetSelPane(14);
        QCOMPARE(page.Grid()->GetSelPaneIndex(), 14);
        const QList<CHN_ID> cams = LobbyCams(1, 3);
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QSet<CHN_ID> inPanes;
        QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetChannel() > 0);
        for (int pane : { 14, 15, 0 })
            inPanes << page.Pane(pane)->GetPlaybackMgr()->GetChannel();
        QCOMPARE(inPanes, QSet<CHN_ID>(cams.begin(), cams.end()));
    }

    // Synchronous play: a click on the Device row plays that time in every
    // pane; speed, pause, resume and stop reach every pane.
    void synchronousPlay()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Pick(LobbyCams(1, 4), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(4));
        page.Bar()->findChild<QPushButton*>(QStringLiteral("Sync"))->click();
        QVERIFY(page.form.IsSync());
        QVERIFY(page.form.IsSyncIdle());
        QCOMPARE(page.Timeline()->m_nSyncSrc, int(RECORD_SRC_DEVICE));
        const N_TIME_T time = At(Day(), 10, 30);
        page.Timeline()->OnPlayRecord(time, RECORD_SRC_DEVICE);
        QVERIFY(!page.form.IsSyncIdle());
        QVERIFY(page.Timeline()->IsClockRunning());
        for (int i = 0; i < 4; ++i) {
            const N_HWND hwnd = page.Pane(i)->GetHwnd();
            QTRY_VERIFY2(qAbs(simctl::FrameShownTime(hwnd) - time) <= 5, qPrintable(QString::number(i)));
        }
        page.form.OnChangeSpeed(PLAYBACK_SPEED_BACK_4X);
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && state.speed == PLAYBACK_SPEED_BACK_4X);
        }
        QCOMPARE(page.Timeline()->GetSpeed(), int(PLAYBACK_SPEED_BACK_4X));
        page.form.OnChangeSpeed(PLAYBACK_SPEED_16X);
        page.form.OnPausePlay(false);
        QVERIFY(page.form.IsSyncIdle());
        QVERIFY(!page.Timeline()->IsClockRunning());
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && state.paused && state.speed == PLAYBACK_SPEED_16X);
        }
        page.form.OnPausePlay(true);
        QVERIFY(page.Timeline()->IsClockRunning());
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && !state.paused);
        }
        page.form.OnStop();
        QCOMPARE(page.Timeline()->GetSyncClock(), 0.0);
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(page.Pane(i)->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
    }

    // Outside synchronous play: a frame step moves the selected pane, stop ends it.
    void stepAndStop()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Pick(LobbyCams(1, 1), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(1));
        page.form.OnPausePlay(false);
        simctl::WindowState state;
        QTRY_VERIFY(simctl::GetWindowState(page.Pane(0)->GetHwnd(), state) && state.paused);
        const long long before = simctl::FrameShownTime(page.Pane(0)->GetHwnd());
        page.form.OnStepForward();
        QTRY_VERIFY(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) >= before);
        page.form.OnStop();
        QTRY_COMPARE(page.Pane(0)->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
    }

    // 17 checked channels: the message, and only 16 are searched.
    void seventeenChannels()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        QList<CHN_ID> cams = LobbyCams(1, 16);
        const long long parking = DeviceNamed("NVR Parking");
        cams << CChannelBean::MakeId(parking, 1);
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        QTRY_VERIFY(page.Tree()->isVisible());
        QTest::qWait(200);
        page.form.SetSelectChns(cams);
        QTRY_VERIFY(pops.Texts().contains(PopupLog::AsShown(
            PlayBackForm::tr("Up to %1 video channels are allowed at a time.").arg(16))));
        QCOMPARE(page.form.GetCalendarChannels().size(), 16);
        QCOMPARE(page.form.GetSelIdList().size(), 16);
    }

    // Time-range queries: over a week refused, exactly a week passes; local
    // queries take any span.
    void timeRanges_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("maxSpan");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("a week") << 604800 << 604800 << true << "";
        QTest::newRow("a week and a second") << 604801 << 604800 << false
                                             << "The search time should not exceed one week.";
        QTest::newRow("start equals end") << 0 << 604800 << false
                                          << "The start time should be earlier than the end time.";
        QTest::newRow("local: a month") << 2592000 << 0 << true << "";
    }
    void timeRanges()
    {
        QFETCH(int, span);
        QFETCH(int, maxSpan);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        PopupLog pops;
        const N_TIME_T begin = At(Day(), 0);
        QCOMPARE(PlayBackForm::CheckTimeRange(begin, begin + span, maxSpan), accepted);
        QCOMPARE(pops.Last(), message.isEmpty() ? QString() : PopupLog::AsShown(PlayBackForm::tr(qPrintable(message))));
    }

    // The record type of each playback type; sub-types keep their own kind.
    void recordTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("normalized");
        QTest::newRow("normal") << 0 << 18 << 0;
        QTest::newRow("smart") << 300 << 5 << 300;
        QTest::newRow("event") << 1000 << 1 << 1000;
        QTest::newRow("motion") << 1001 << 2 << 1000;
        QTest::newRow("video loss") << 1003 << 4 << 1000;
        QTest::newRow("VCA") << 3000 << 10 << 3000;
        QTest::newRow("auto tracking") << 3007 << 17 << 3000;
        QTest::newRow("unknown") << 4242 << 18 << 0;
    }
    void recordTypes()
    {
        QFETCH(int, type);
        QFETCH(int, record);
        QFETCH(int, normalized);
        QCOMPARE(PlayBackForm::ToRecordType(type), record);
        QCOMPARE(PlayBackForm::NormalizePlaybackType(type), normalized);
    }

    // Event recordings over a range fill the list from several channels.
    void eventRange()
    {
        Page page;
        QVERIFY(page.Ready());
        auto* types = page.form.findChild<RcdTypeComboBox*>(QStringLiteral("oRcdType"));
        types->setCurrentIndex(types->findData(1000, Qt::UserRole));
        page.form.OnSetPlaybackType(types->currentIndex());
        QCOMPARE(page.form.GetPlaybackType(), 1000);
        QCOMPARE(page.Grid()->GetCurLayout(), int(VIDEO_LAYOUT_1));
        const QList<CustomDateTimeEdit*> edits = page.TimeEdits();
        QCOMPARE(edits.size(), 2);
        edits[0]->setDateTime(QDateTime(Day().addDays(-1), QTime(0, 0)));
        edits[1]->setDateTime(QDateTime(Day(), QTime(23, 59, 59)));
        QVERIFY(page.Pick(LobbyCams(1, 2), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QTRY_VERIFY(!page.Files()->GetRecordMap().isEmpty());
        for (auto it = page.Files()->GetRecordMap().constBegin(); it != page.Files()->GetRecordMap().constEnd(); ++it) {
            for (const RECORD_LIST& list : it.value()) {
                for (const CRecordBean& rec : list)
                    QVERIFY2(rec.recordType >= 1 && rec.recordType <= 4, qPrintable(QString::number(rec.recordType)));
            }
        }
        QCOMPARE(page.Tree()->m_usedChns.size(), 2);
    }

    // Switching the source asks; No keeps the source, Yes switches.
    void sourceQuestion()
    {
        Page page;
        QVERIFY(page.Ready());
        auto* local = page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1);
        QVERIFY(local);
        Page::Answer(false);
        local->click();
        QCOMPARE(page.form.GetSourceMode(), 2);
        QVERIFY(!local->isChecked());
        Page::Answer(true);
        local->click();
        QCOMPARE(page.form.GetSourceMode(), 8);
        QCOMPARE(page.form.GetPlaybackType(), 2000);
        QCOMPARE(page.Tree()->ChannelFilter(), 2048);
    }

    // A saved view is searched by the panes that hold channels only.
    void viewChannelsOnly()
    {
        Page page;
        QVERIFY(page.Ready());
        CViewBean view;
        view.layout = VIDEO_LAYOUT_4;
        const QList<CHN_ID> cams = LobbyCams(1, 2);
        view.resMap[0].chnId = cams[0];
        view.resMap[1].seqFlag = 1;
        view.resMap[1].seqId = 7;
        view.resMap[2].chnId = cams[1];
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        page.form.OnViewRecordSearch(view);
        QTRY_COMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cams[0]);
        QTRY_COMPARE(page.Pane(1)->GetPlaybackMgr()->GetChannel(), cams[1]);
        QCOMPARE(page.Pane(2)->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
    }

    // Without the channel's download right the dialog does not open.
    void downloadRight()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 1);
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(1));
        QTRY_VERIFY(!page.Files()->GetRecordMap().isEmpty());
        // With the right: the dialog gets the listed records.
        int rows = -1;
        QTimer::singleShot(0, [&rows] {
            if (auto* dlg = QApplication::activeModalWidget()) {
                if (auto* list = dlg->findChild<QTableWidget*>(QStringLiteral("FileTableWdt")))
                    rows = list->rowCount();
                static_cast<QDialog*>(dlg)->reject();
            }
        });
        page.form.OnRecordDownload();
        QVERIFY(rows > 0);
        CChannelBean chn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(cams[0], chn), SVC_OK);
        QCOMPARE(simctl::SetChannelRights(cams[0], chn.rights & ~CHANNEL_RIGHT_DOWNLOAD), 0);
        page.form.OnRecordDownload();
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlayBackForm::tr("You do not have permission for this operation.")));
        QCOMPARE(simctl::SetChannelRights(cams[0], chn.rights), 0);
    }

    // Smart: no check boxes and no view source; Search needs a picked channel;
    // an area drawn on pane 0 is searched and a hit plays from the timeline.
    void smartSearch()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        auto* types = page.form.findChild<RcdTypeComboBox*>(QStringLiteral("oRcdType"));
        types->setCurrentIndex(types->findData(300, Qt::UserRole));
        page.form.OnSetPlaybackType(types->currentIndex());
        QCOMPARE(page.form.GetPlaybackType(), 300);
        QVERIFY(!page.form.findChild<QPushButton*>(QStringLiteral("btnView"))->isVisible());
        QCOMPARE(page.Tree()->GetPlaybackType(), 300);
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlayBackForm::tr("Please select video channels.")));

        const CHN_ID cam = LobbyCams(2, 2).first();
        page.form.GetSelSmartChn(cam);
        QCOMPARE(page.form.GetCalendarChannels(), QList<CHN_ID> { cam });
        // The whole picture first: the day's motion hits join its recordings.
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        auto firstHit = [&page](CRecordBean& hit) {
            for (const RECORD_LIST& list : page.Timeline()->GetResults()) {
                for (const CRecordBean& rec : list) {
                    if (rec.recordType == RECORD_TYPE_SMART) {
                        hit = rec;
                        return true;
                    }
                }
            }
            return false;
        };
        CRecordBean hit;
        QTRY_VERIFY_WITH_TIMEOUT(firstHit(hit), 8000);
        VideoPlay* pane = page.Pane(0);
        page.form.OnPlayRecord(hit.beginTime + 1, static_cast<RECORD_SRC_E>(hit.recordSrc));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(pane->GetHwnd()) - hit.beginTime) <= 5, 8000);
        // A time outside the page's day does nothing.
        page.form.OnPlayRecord(At(Day().addDays(-1), 12), static_cast<RECORD_SRC_E>(hit.recordSrc));
        QTest::qWait(200);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(simctl::FrameShownTime(pane->GetHwnd())).date(), Day());

        // Then an area drawn on the playing pane: the lower half.
        page.form.OnDrawSmartArea(true);
        simctl::WindowState state;
        QVERIFY(simctl::GetWindowState(pane->GetHwnd(), state) && state.smartArea);
        page.form.OnClearOrFullScreenDraw(false);
        QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, QPoint(2, pane->height() / 2 + 2));
        QTest::mouseRelease(pane, Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 3, pane->height() - 3));
        page.form.OnDrawSmartArea(false);
        page.Timeline()->ClearResult();
        page.form.OnSmartRecordSearch(false);
        QTRY_VERIFY_WITH_TIMEOUT(!page.Timeline()->GetResults().isEmpty(), 8000);
    }

    // Local pictures: the viewer replaces the panes; list and viewer move in
    // step; the wheel zooms around the pointer and a drag pans.
    void localPictures()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Pick(LobbyCams(1, 1), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(1));
        QTRY_VERIFY(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) > 0);
        const N_TIME_T before = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < 3; ++i) {
            std::string path;
            QCOMPARE(CServiceManager::GetInstance()->AvSnapshot(page.Pane(0)->GetHwnd(), 0, path), SVC_OK);
        }
        auto* local = page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1);
        Page::Answer(true);
        local->click();
        page.form.findChild<QRadioButton*>(QStringLiteral("radioBtnPicture"))->click();
        QCOMPARE(page.form.GetPlaybackType(), 2001);
        auto* viewer = page.form.findChild<CShowPictureWidget*>(QStringLiteral("oPicturePanel"));
        QTRY_VERIFY(viewer->isVisible());
        QVERIFY(!page.Grid()->isVisible());
        const QList<CustomDateTimeEdit*> edits = page.TimeEdits();
        edits[0]->setDateTime(QDateTime::fromSecsSinceEpoch(before - 60));
        edits[1]->setDateTime(QDateTime::fromSecsSinceEpoch(before + 3600));
        QVERIFY(page.Pick(LobbyCams(1, 1), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        auto* list = page.form.findChild<PlaybackPictureView*>(QStringLiteral("oPlayback_PicView"));
        QTRY_COMPARE(list->PictureCount(), 3);
        QVERIFY(viewer->HasPicture());
        CHN_ID chn = -1;
        int index = -1;
        QVERIFY(list->SelectedPicture(chn, index));
        QCOMPARE(index, 0);
        // The viewer steps, the list follows; the list picks, the viewer follows.
        viewer->findChild<QPushButton*>(QStringLiteral("PictureNext"))->click();
        QCOMPARE(viewer->CurrentIndex(), 1);
        QVERIFY(list->SelectedPicture(chn, index));
        QCOMPARE(index, 1);
        list->setCurrentItem(list->topLevelItem(0)->child(2));
        QCOMPARE(viewer->CurrentIndex(), 2);
        // Zoom keeps the point under the pointer; a drag pans within the picture.
        const QRectF fitted = viewer->PictureRect();
        const QPointF pointer = fitted.center() + QPointF(fitted.width() / 4, 0);
        const QPointF rel((pointer.x() - fitted.left()) / fitted.width(), (pointer.y() - fitted.top()) / fitted.height());
        QWheelEvent wheel(pointer, viewer->mapToGlobal(pointer.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer, &wheel);
        QVERIFY(viewer->Zoom() > 1.0);
        const QRectF zoomed = viewer->PictureRect();
        QVERIFY(qAbs(zoomed.left() + rel.x() * zoomed.width() - pointer.x()) < 1.0);
        const QPointF pan = viewer->Pan();
        QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QMouseEvent drag(QEvent::MouseMove, QPointF(110, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewer, &drag);
        QVERIFY(viewer->Pan() != pan);
        // Back to recordings: the pictures are gone.
        page.form.findChild<QRadioButton*>(QStringLiteral("radioBtnRecord"))->click();
        QCOMPARE(page.form.GetPlaybackType(), 2000);
        QCOMPARE(list->PictureCount(), 0);
        QVERIFY(!viewer->HasPicture());
    }

    // Tags and locks on a pane playing a centre recording: the hidden bar
    // buttons make a quick and a named tag and a lock by two presses and the
    // lock dialog; the sections rename, delete and play tags, show a lock's
    // details and unlock it; the lists and the ruler's flags follow.
    void tagsAndLocks()
    {
        const CHN_ID cam = LobbyCams(3, 3).first();
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.PlayCentre(cam));
        N_TIME_T pos = -1;
        page.Timeline()->GetPlayPos(&pos);
        auto* panel = page.form.findChild<PlaybackRightPanel*>();
        PlaybackTagView* tags = panel->TagView();
        PlaybackLockFile* locks = panel->LockFile();

        // Quick tag, then a named one.
        QVERIFY(page.Bar()->m_pBtnTag->isEnabled());
        page.Bar()->m_pBtnTag->click();
        QTRY_COMPARE(tags->TagCount(), 1);
        // A moment later (the play clock ticks each second).
        const N_TIME_T firstTag = pos;
        QTRY_VERIFY_WITH_TIMEOUT((page.Timeline()->GetPlayPos(&pos), pos > firstTag + 1), 5000);
        AcceptNext<PlaybackCustomTag>([](PlaybackCustomTag* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_TagName"))->setText(QStringLiteral("Door opened"));
        });
        page.Bar()->m_pBtnTagDetail->click();
        QTRY_COMPARE(tags->TagCount(), 2);
        QCOMPARE(int(page.Timeline()->GetTags().size()), 2);
        CHN_TAG_MAP map;
        tags->GetTagMap(map);
        QStringList names;
        for (const CPlaybackTagInfo& tag : map[cam])
            names << QString::fromStdString(tag.name);
        QVERIFY(names.contains(QStringLiteral("TAG")));
        QVERIFY(names.contains(QStringLiteral("Door opened")));

        // Rename the first through the section, then delete it.
        tags->setCurrentItem(tags->topLevelItem(0)->child(0));
        const std::string renamedId = tags->SelectedTag()->tagId;
        AcceptNext<PlaybackCustomTag>([](PlaybackCustomTag* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_TagName"))->setText(QStringLiteral("Renamed"));
        });
        panel->findChild<QPushButton*>(QStringLiteral("btnEditBlack"))->click();
        QTRY_VERIFY([&] {
            CHN_TAG_MAP now;
            tags->GetTagMap(now);
            for (const CPlaybackTagInfo& tag : now[cam]) {
                if (tag.tagId == renamedId)
                    return tag.name == "Renamed";
            }
            return false;
        }());
        tags->setCurrentItem(tags->topLevelItem(0)->child(0));
        panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QTRY_COMPARE(tags->TagCount(), 1);
        QTRY_COMPARE(int(page.Timeline()->GetTags().size()), 1);
        // Playing the remaining tag starts 30 s before it.
        tags->setCurrentItem(tags->topLevelItem(0)->child(0));
        const N_TIME_T tagTime = tags->SelectedTag()->time;
        emit tags->itemDoubleClicked(tags->currentItem(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - (tagTime - 30)) <= 3, 5000);

        // A lock by two presses, two minutes apart, kept through the dialog.
        page.form.OnLockRecord(true);
        QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetLockBeginTime() > 0);
        page.Timeline()->OnPlayRecord(At(Day(), 10, 40), RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - At(Day(), 10, 40)) <= 3, 5000);
        AcceptNext<PlaybackLockDetail>([](PlaybackLockDetail* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_Description"))->setText(QStringLiteral("Evidence"));
        });
        page.form.OnLockRecord(false);
        QTRY_COMPARE(locks->LockCount(), 1);
        QCOMPARE(int(page.Timeline()->GetLocks().size()), 1);
        CHN_LOCK_MAP lockMap;
        locks->GetLockMap(lockMap);
        QCOMPARE(lockMap[cam].front().description, std::string("Evidence"));
        // Details show the lock read-only; unlock removes it from list and ruler.
        locks->List()->setCurrentItem(locks->List()->topLevelItem(0)->child(0));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* dlg = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget())) {
                shown = dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_Description"))->text();
                dlg->reject();
            }
        });
        locks->findChild<QPushButton*>(QStringLiteral("btnLockDetail"))->click();
        QCOMPARE(shown, QStringLiteral("Evidence"));
        locks->findChild<QPushButton*>(QStringLiteral("btnUnlock"))->click();
        QTRY_COMPARE(locks->LockCount(), 0);
        QTRY_COMPARE(int(page.Timeline()->GetLocks().size()), 0);
        simctl::ClearDayRecords();
    }

    // A day's tags keep both of its bounds; the tag itself stays with its row.
    void dayTagBounds()
    {
        PlaybackTagView view;
        const CHN_ID cam = 0x100000001LL;
        RECORDTAG_LIST list;
        const N_TIME_T times[] = { At(Day(), 0) - 1, At(Day(), 0), At(Day(), 12), At(Day(), 23, 59, 59),
            At(Day(), 23, 59, 59) + 1 };
        int n = 0;
        for (N_TIME_T t : times) {
            CPlaybackTagInfo tag;
            tag.chnId = cam;
            tag.tagId = "id" + std::to_string(n++);
            tag.time = t;
            tag.name = "t";
            list.push_back(tag);
        }
        view.SetDayTags(cam, Day(), list, RECORD_SRC_CENTER);
        QCOMPARE(view.TagCount(), 3);
        view.setCurrentItem(view.topLevelItem(0)->child(2));
        QCOMPARE(view.SelectedTag()->time, At(Day(), 23, 59, 59));
        view.SetKeyword(QStringLiteral("nothing"));
        QCOMPARE(view.VisibleTagCount(), 0);
    }

    // Each failure of the stand-in the page meets is shown (a failure pop-up or
    // the pane's error) and leaves the list, the timeline and the selection.
    void failuresKeepWhatIsShown_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::newRow("day search") << "AvSearchRecord";
        QTest::newRow("play at a time") << "AvPlayTransByTime,AvSetPlayTime,AvRecordPlay";
        QTest::newRow("month status") << "AvQureryRecordMonthStatus";
        QTest::newRow("add tag") << "AvAddChnTag";
        QTest::newRow("add lock") << "AvAddRecordLock";
        QTest::newRow("view read") << "ViewGetElement";
        QTest::newRow("channel list") << "DevGetLogicChannelList";
    }
    void failuresKeepWhatIsShown()
    {
        QFETCH(QString, ops);
        PopupLog pops;
        const CHN_ID cam = LobbyCams(3, 3).first();
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.PlayCentre(cam));
        QTRY_VERIFY(page.Files()->topLevelItemCount() == 1);
        const int segments = page.Files()->topLevelItem(0)->childCount();
        const CHN_ID shown = page.Timeline()->GetChannel();
        const int selected = page.Grid()->GetSelPaneIndex();
        auto* panel = page.form.findChild<PlaybackRightPanel*>();
        const int popsBefore = pops.Texts().size();
        // Tags and locks kept with the site by other cases stay as listed.
        const int tagsBefore = panel->TagView()->TagCount();
        const int locksBefore = panel->LockFile()->LockCount();

        for (const QString& op : ops.split(QLatin1Char(',')))
            simctl::FailNext(op.toStdString(), -1, SVC_ERR_FAILED);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row == QLatin1String("day search")) {
            page.Timeline()->OnEditDateChanged(Day().addDays(-1));
        } else if (row == QLatin1String("play at a time")) {
            page.Timeline()->OnPlayRecord(At(Day(), 10, 30), RECORD_SRC_CENTER);
        } else if (row == QLatin1String("month status")) {
            // The timeline's calendar asks for the selected pane's channel.
            page.Timeline()->OnCalendarPageChanged(Day().year(), Day().month());
        } else if (row == QLatin1String("add tag")) {
            page.Bar()->m_pBtnTag->click();
        } else if (row == QLatin1String("add lock")) {
            page.form.OnLockRecord(true);
            QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetLockBeginTime() > 0);
            page.Timeline()->OnPlayRecord(At(Day(), 10, 40), RECORD_SRC_CENTER);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - At(Day(), 10, 40)) <= 3, 5000);
            AcceptNext<PlaybackLockDetail>([](PlaybackLockDetail*) {});
            page.form.OnLockRecord(false);
        } else if (row == QLatin1String("view read")) {
            CViewBean saved;
            saved.name = "Stairs";
            saved.layout = VIDEO_LAYOUT_1;
            saved.resMap[0].chnId = cam;
            QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(saved), SVC_OK);
            page.form.findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            auto* views = page.form.findChild<ViewPanel*>(QStringLiteral("oView"));
            // Custom views only in playback: the folder holds at least the one this row saved.
            const QModelIndex folder = views->GetTreeModel()->index(0, 0);
            QTRY_VERIFY(views->GetTreeModel()->rowCount(folder) > 0);
            views->GetTreeView()->setCurrentIndex(views->GetTreeModel()->index(0, 0, folder));
            QVERIFY(views->GetCurViewId() > 0);
            QTest::mouseClick(page.Search(), Qt::LeftButton);
        } else if (row == QLatin1String("channel list")) {
            page.Tree()->ReloadTree();
        }
        QTRY_VERIFY_WITH_TIMEOUT(pops.Texts().size() > popsBefore || !page.Pane(0)->GetErrorText().isEmpty(), 5000);
        simctl::ClearFaults();
        QCOMPARE(page.Files()->topLevelItemCount(), 1);
        QCOMPARE(page.Files()->topLevelItem(0)->childCount(), segments);
        QCOMPARE(page.Timeline()->GetChannel(), shown);
        QCOMPARE(page.Grid()->GetSelPaneIndex(), selected);
        QCOMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cam);
        QCOMPARE(panel->TagView()->TagCount(), tagsBefore);
        QCOMPARE(panel->LockFile()->LockCount(), locksBefore);
        simctl::ClearDayRecords();
    }

    // A failing search shows the error in the pane; the timeline and the list
    // keep what they showed.
    void failedSearchKeepsResults()
    {
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 1);
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(1));
        QTRY_VERIFY(!page.Timeline()->GetResults().isEmpty());
        QTRY_VERIFY(page.Files()->topLevelItemCount() == 1);
        const int segments = page.Files()->topLevelItem(0)->childCount();
        simctl::FailNext("AvSearchRecord", -1, SVC_ERR_FAILED);
        // Another day of the same pane: the search fails.
        page.Timeline()->OnEditDateChanged(Day().addDays(-1));
        QTRY_VERIFY(!page.Pane(0)->GetErrorText().isEmpty());
        QCOMPARE(page.Files()->topLevelItemCount(), 1);
        QCOMPARE(page.Files()->topLevelItem(0)->childCount(), segments);
        simctl::ClearFaults();
    }
};

ORVANE_TEST(TestPlayBackForm);
#include "tst_play_back_form.moc"
