// A pane and the pointer: presses, double clicks and moves, drops of panes,
// tree nodes and files, hover, and where the context menu opens.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "ui_video_play_ctrl.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_seq_display.h"

using namespace panetest;

namespace {

std::unique_ptr<QMimeData> PaneDrag(int screen, int index)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setProperty("type", PANE_DRAG_TYPE);
    mime->setProperty("screenId", screen);
    mime->setProperty("id", index);
    return mime;
}

std::unique_ptr<QMimeData> NodeDrag(int dragType, int nodeType, qint64 id, const QVariantList& chnList = {})
{
    auto mime = std::make_unique<QMimeData>();
    mime->setProperty("type", dragType);
    mime->setProperty("lNodeType", nodeType);
    mime->setProperty("id", id);
    mime->setProperty("chnList", chnList);
    return mime;
}

bool Enters(VideoPlay& pane, const QMimeData* mime)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(&pane, &enter);
    return enter.isAccepted();
}

void Drop(VideoPlay& pane, const QMimeData* mime)
{
    // The application lets a drop through only during a real drag; the
    // pane's own handler is what is tested here.
    QDropEvent drop(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject&>(pane).event(&drop);
}

} // namespace

class TestVideoPaneInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init() { simctl::ClearFaults(); }

    void dragEnter_data()
    {
        QTest::addColumn<int>("dragType");
        QTest::addColumn<int>("screenOrNode");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("pane of the same screen") << PANE_DRAG_TYPE << 0 << true;
        QTest::newRow("pane of another screen") << PANE_DRAG_TYPE << 2 << false;
        QTest::newRow("organisation") << int(TREE_DRAG_NODE) << int(TREE_NODE_ORG) << true;
        QTest::newRow("device") << int(TREE_DRAG_NODE) << int(TREE_NODE_DEVICE) << true;
        QTest::newRow("group") << int(TREE_DRAG_NODE) << int(TREE_NODE_GROUP) << true;
        QTest::newRow("video channel") << int(TREE_DRAG_NODE) << int(TREE_NODE_VIDEO) << true;
        QTest::newRow("audio channel") << int(TREE_DRAG_NODE) << int(TREE_NODE_AUDIO) << true;
        QTest::newRow("camera audio") << int(TREE_DRAG_NODE) << int(TREE_NODE_CAM_AUDIO) << true;
        QTest::newRow("sequence") << int(TREE_DRAG_NODE) << int(TREE_NODE_SEQUENCE) << true;
        QTest::newRow("alarm input") << int(TREE_DRAG_NODE) << int(TREE_NODE_ALARM_IN) << false;
        QTest::newRow("checked channels") << int(TREE_DRAG_CHECKED_CHANNELS) << int(TREE_NODE_ANY) << false;
    }
    void dragEnter()
    {
        QFETCH(int, dragType);
        QFETCH(int, screenOrNode);
        QFETCH(bool, accepted);
        VideoPlay pane(true, 0, 0);
        const auto mime = dragType == PANE_DRAG_TYPE ? PaneDrag(screenOrNode, 1) : NodeDrag(dragType, screenOrNode, 5);
        QCOMPARE(Enters(pane, mime.get()), accepted);
    }

    // A local ".ts" file is let in at drag enter, so its drop arrives and
    // plays; other files are refused.
    void fileDrop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ts") << "clip.ts" << true;
        QTest::newRow("TS in capitals") << "CLIP.TS" << true;
        QTest::newRow("mp4") << "clip.mp4" << false;
    }
    void fileDrop()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(WriteTsFile(path));
        VideoPlay pane(true, 0, 0);
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        QCOMPARE(Enters(pane, &mime), accepted);
        if (!accepted)
            return;
        Drop(pane, &mime);
        QTRY_COMPARE(PlayType(pane), int(VIDEO_PLAY_LOCAL_FILE));
    }

    // Dropping a pane swaps, unless it is dropped on itself or on a pane in
    // digital zoom.
    void paneDrop_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("another pane") << 4 << false << true;
        QTest::newRow("itself") << 2 << false << false;
        QTest::newRow("target in digital zoom") << 4 << true << false;
    }
    void paneDrop()
    {
        QFETCH(int, source);
        QFETCH(bool, zoomed);
        QFETCH(bool, swapped);
        VideoPlay pane(true, 2, 0);
        pane.GetPlayCtrl()->Form()->btnZoom->setChecked(zoomed);
        QSignalSpy swaps(&pane, &VideoPlay::swap_wnd);
        const auto mime = PaneDrag(0, source);
        Drop(pane, mime.get());
        QCOMPARE(swaps.count(), swapped ? 1 : 0);
        if (swapped) {
            QCOMPARE(swaps.first().at(0).toInt(), source);
            QCOMPARE(swaps.first().at(1).toInt(), 2);
        }
    }

    // Tree nodes: groups play their channel lists (64-bit ids, order kept,
    // 0 for an entry that is no number), channels play here, audio asks for
    // two-way audio, a sequence runs in the pane.
    void nodeDrop()
    {
        VideoPlay pane(true, 3, 0);
        QSignalSpy groups(&pane, &VideoPlay::play_group);
        QSignalSpy channels(&pane, &VideoPlay::play_videochn);
        QSignalSpy audio(&pane, &VideoPlay::play_audio);
        const qint64 big = CChannelBean::MakeId(0x80000001LL, 7);
        auto group = NodeDrag(TREE_DRAG_NODE, TREE_NODE_DEVICE, 9,
            { QVariant::fromValue<qlonglong>(big), QStringLiteral("x"), QVariant::fromValue<qlonglong>(5) });
        std::list<CHN_ID> seen;
        connect(&pane, &VideoPlay::play_group, this, [&seen](std::list<CHN_ID>& list) { seen = list; });
        Drop(pane, group.get());
        QCOMPARE(groups.count(), 1);
        QCOMPARE(seen, (std::list<CHN_ID> { big, 0, 5 }));

        auto empty = NodeDrag(TREE_DRAG_NODE, TREE_NODE_ORG, 1);
        Drop(pane, empty.get());
        QCOMPARE(groups.count(), 2);
        QVERIFY(seen.empty());

        auto channel = NodeDrag(TREE_DRAG_NODE, TREE_NODE_VIDEO, big);
        Drop(pane, channel.get());
        QCOMPARE(channels.count(), 1);
        QCOMPARE(channels.first().at(0).toInt(), 3);
        QCOMPARE(channels.first().at(1).toLongLong(), big);

        auto talk = NodeDrag(TREE_DRAG_NODE, TREE_NODE_CAM_AUDIO, big);
        Drop(pane, talk.get());
        QCOMPARE(audio.count(), 1);
        QCOMPARE(audio.first().at(0).toLongLong(), big);
    }

    void sequenceDrop()
    {
        std::list<CPatrolBean> sequences;
        QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(sequences, 1), 0);
        QVERIFY(!sequences.empty());
        VideoPlay pane(true, 0, 0);
        auto node = NodeDrag(TREE_DRAG_NODE, TREE_NODE_SEQUENCE, sequences.front().id);
        Drop(pane, node.get());
        QCOMPARE(pane.GetSequenceId(), sequences.front().id);
        QTRY_VERIFY(PlayType(pane) != VIDEO_PLAY_IDLE);
    }

    // A right press only selects; other presses select and keep the position;
    // a double click asks for the maximised pane.
    void presses()
    {
        VideoPlay pane(true, 6, 0);
        pane.resize(200, 150);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QSignalSpy clicks(&pane, &VideoPlay::click_pane);
        QSignalSpy doubles(&pane, &VideoPlay::double_click_pane);
        QTest::mousePress(&pane, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(&pane, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().at(0).toInt(), 6);
        QTest::mouseDClick(&pane, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.first().at(0).toInt(), 6);
    }

    // The first move after construction is reported to the page; moves within
    // a second of a child's resize are not.
    void moveReports()
    {
        VideoPlay pane(true, 0, 0);
        QSignalSpy moves(&pane, &VideoPlay::mouse_move_in_pane);
        QWidget* label = ErrorLabel(pane);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        QCOMPARE(moves.count(), 1);
        QResizeEvent resize(QSize(50, 50), QSize(40, 40));
        QApplication::sendEvent(label, &resize);
        QApplication::sendEvent(label, &move);
        QCOMPARE(moves.count(), 1);
    }

    // Where the context menu opens: never on the two-way audio page; for a
    // playback pane only on the playback screens.
    void contextMenuScreens_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("opens");
        QTest::newRow("live page") << true << 0 << true;
        QTest::newRow("two-way audio page") << true << 6 << false;
        QTest::newRow("playback page") << false << 1 << true;
        QTest::newRow("playback pane on a live screen") << false << 0 << false;
    }
    void contextMenuScreens()
    {
        QFETCH(bool, live);
        QFETCH(int, screen);
        QFETCH(bool, opens);
        VideoPlay pane(live, 0, screen);
        pane.resize(300, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QStringList shown;
        // A timer of this function only: it never fires once the function is left.
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    shown << action->text();
                menu->close();
            }
        });
        closer.start(50);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), pane.mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(&pane, &event);
        QCOMPARE(!shown.isEmpty(), opens);
    }

    // The wall pane preview adds its own entries.
    void forwardedMenu()
    {
        VideoPlay pane(true, 0, 12);
        pane.m_bForwardMenu = true;
        bool asked = false;
        connect(&pane, &VideoPlay::screen_contextmenuevent, this, [&asked](QMenu& menu) {
            asked = true;
            menu.addAction(QStringLiteral("Wall entry"));
        });
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        closer.start(50);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(&pane, &event);
        QVERIFY(asked);
    }

    // Hover over a playing pane shows the bar with the stream's text and the
    // close button; leaving hides them.
    void hoverBar()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("NVR Lobby"), 1)));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&pane, &enter);
        QVERIFY(pane.GetPlayCtrl()->isVisible());
        QVERIFY(!pane.GetPlayCtrl()->IsBarHidden());
        QVERIFY(pane.GetStatusOverlay()->IsCloseVisible());
        QTRY_VERIFY(pane.GetPlayCtrl()->GetCamInfoText().startsWith(QLatin1Char('(')));
        QVERIFY(pane.GetPlayCtrl()->GetCamInfoText().contains(QLatin1String("x")));
        QCursor::setPos(pane.mapToGlobal(QPoint(-50, -50)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&pane, &leave);
        QVERIFY(pane.GetPlayCtrl()->IsBarHidden());
        QVERIFY(!pane.GetStatusOverlay()->IsCloseVisible());
    }

    // Overlays placed by the pane's size: bar along the bottom, slider above
    // it (or at the bottom while the bar is hidden), marks at the top right.
    void overlayPlacement()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(200, 100);
        pane.ResizeCtrlStatus();
        const int b = pane.GetPlayCtrl()->height();
        QCOMPARE(pane.GetPlayCtrl()->geometry(), QRect(1, 100 - 1 - b, 200, b));
        QWidget* slider = pane.findChild<QWidget*>(QStringLiteral("playbackInVideoSlider"));
        QVERIFY(slider);
        QCOMPARE(slider->geometry(), QRect(1, 92, 198, 6));
        pane.GetPlayCtrl()->show();
        pane.ResizeCtrlStatus();
        QCOMPARE(slider->geometry(), QRect(1, 92 - b, 198, 6));
        QCOMPARE(pane.GetStatusOverlay()->x(), 200 - pane.GetStatusOverlay()->width());
    }
};

ORVANE_TEST(TestVideoPaneInput);
#include "tst_video_play_input.moc"
