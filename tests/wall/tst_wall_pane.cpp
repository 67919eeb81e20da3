// A wall pane: its looks and overlays, the caption with the result, drops of
// channels, tours and signal sources, live play as a task with its refusals,
// stop and unbind, and handing a local live view to the wall.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Reads the channel's display name from the service, so the expected captions follow whatever the
// service holds for that channel instead of a fixed string.
QString ChannelName(CHN_ID chn)
{
    CChannelBean bean;
    Svc()->GetChnInfo(chn, bean);
    return QString::fromStdString(bean.name);
}

// Returns the grid's style sheet; the looks tests check backgrounds and borders by substring, so
// the order of the other rules in the sheet does not matter.
QString Frame(WallPane* pane)
{
    return pane->GetGrid()->styleSheet();
}

// One window of the layout on screen 1 of the QV wall, on a canvas.
struct OneWindow {
    // Puts one window on QvWall covering position rect (0, 0, 1, 1) with the given layout, then
    // builds a canvas for it. The third argument of MakeCanvas is false only in local mode, where
    // the window is then created through the scene itself on the wall's device id, and id is
    // replaced by that screen's window id.
    explicit OneWindow(int layout = 0, int mode = SCENE_MODE_OPERATE)
    {
        // In the non-local modes this id names the device's window, which the tests read back with
        // DeviceWindow to compare against the pane's own copy.
        id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), layout);
        scene = MakeCanvas(QvWall(), mode, mode != SCENE_MODE_LOCAL);
        if (mode == SCENE_MODE_LOCAL) {
            QRect area = Screens(0, 0, 1, 1);
            CHN_ID res = Wall(QvWall()).devId;
            scene->CreateWindow(area, res, false);
            scene->GetScreens().first()->SetLayout(layout);
            id = scene->GetScreens().first()->GetWndId();
        }
        // Taken after the local branch, so in every mode screen is the scene's first screen and
        // Pane(i) indexes its panes in the order GetPanes gives.
        screen = scene->GetScreens().first();
    }
    WallPane* Pane(int i = 0) const { return screen->GetPanes().at(i); }
    qint64 id = 0;
    std::unique_ptr<WallScene> scene;
    WallScreen* screen = nullptr;
};

} // namespace

// init and cleanup bracket every test function and every data row, so each row starts from a fresh
// site with its own window and canvas.
class TestWallPane : public QObject {
    Q_OBJECT

private slots:
    // QVERIFY in init aborts the test function when the site cannot be set up, so no row runs
    // against leftovers.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // ---- looks

    void looks_data()
    {
        // background is a substring expected in the frame's style sheet; icon is whether the
        // status label is shown. Bound and unbound idle panes share #18212e, all three playing
        // states use #21395e, and only live and playback show the icon.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("icon");
        QTest::newRow("idle") << int(WALL_PLAY_IDLE) << false << "#18212e" << false;
        QTest::newRow("bound, idle") << int(WALL_PLAY_IDLE) << true << "#18212e" << false;
        QTest::newRow("live") << int(WALL_PLAY_LIVE) << true << "#21395e" << true;
        QTest::newRow("playback") << int(WALL_PLAY_PLAYBACK) << true << "#21395e" << true;
        QTest::newRow("alarm-linked") << int(WALL_PLAY_ALARM_LINK) << true << "#21395e" << false;
    }
    void looks()
    {
        QFETCH(int, status);
        QFETCH(bool, bound);
        QFETCH(QString, background);
        QFETCH(bool, icon);
        OneWindow w;
        WallPane* pane = w.Pane();
        CVideoWallSceneSubWndInfo sub;
        // A chnId of 0 means an unbound pane, whose caption must then be empty.
        sub.chnId = bound ? Chn("NVR Lobby", 2) : 0;
        sub.playStatus = status;
        pane->SetSubWndInfo(sub);
        QVERIFY(Frame(pane).contains(background));
        QVERIFY(Frame(pane).contains(QStringLiteral("border: 1px solid #000000;")));
        // isVisibleTo the overlay checks the label's own visibility relative to its parent, so the
        // result does not depend on the pane's window being shown.
        QCOMPARE(pane->GetStatusOverlay()->GetStatusLabel()->isVisibleTo(pane->GetStatusOverlay()), icon);
        QCOMPARE(pane->GetCaptionText(), bound ? ChannelName(sub.chnId) : QString());
        // Only the alarm-linked status sets the alarm mark; the live and playback rows expect
        // false.
        QCOMPARE(pane->IsAlarmMark(), status == WALL_PLAY_ALARM_LINK);
        // Selection replaces the 1px black border with a 2px #ff9933 one, whatever the status row.
        pane->SetSelected(true);
        QVERIFY(Frame(pane).contains(QStringLiteral("border: 2px solid #ff9933;")));
    }

    void overlayPlaces_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hover");
        // With width 16 the numbers fit together: hovered, the strip starts at W - 32 and ends at
        // W - 16, where the close button begins; unhovered it starts at W - 17 and ends at W - 1.
        QTest::addColumn<int>("statusLeftFromRight"); // W - x of the status strip
        QTest::newRow("live, hovered") << int(WALL_PLAY_LIVE) << true << 32;
        QTest::newRow("live") << int(WALL_PLAY_LIVE) << false << 17;
        QTest::newRow("alarm-linked, hovered") << int(WALL_PLAY_ALARM_LINK) << true << 32;
        QTest::newRow("alarm-linked") << int(WALL_PLAY_ALARM_LINK) << false << 17;
    }
    void overlayPlaces()
    {
        QFETCH(int, status);
        QFETCH(bool, hover);
        QFETCH(int, statusLeftFromRight);
        OneWindow w;
        WallPane* pane = w.Pane();
        CVideoWallSceneSubWndInfo sub;
        sub.chnId = Chn("NVR Lobby", 2);
        sub.playStatus = status;
        pane->SetSubWndInfo(sub);
        // Enter and Leave are sent through QApplication::sendEvent, which delivers them
        // synchronously, so positions can be compared straight after.
        if (hover) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(pane, &enter);
        }
        const int W = pane->width();
        QCOMPARE(pane->GetStatusOverlay()->x(), W - statusLeftFromRight);
        QCOMPARE(pane->GetStatusOverlay()->y(), 1);
        QCOMPARE(pane->GetStatusOverlay()->width(), 16);
        QCOMPARE(pane->GetCloseOverlay()->isVisible(), hover);
        if (hover)
            QCOMPARE(pane->GetCloseOverlay()->x(), W - 16);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(pane, &leave);
        // Whatever the row, Leave puts the strip back at W - 17 and hides the close button; for a
        // pane 200 wide that is x 183.
        QCOMPARE(pane->GetStatusOverlay()->x(), W - 17);
        QVERIFY(!pane->GetCloseOverlay()->isVisible());
    }

    void noCloseButtonWhereNothingPlays_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bound");
        // Selecting mode with a bound channel, and operate mode with nothing bound: in both a
        // hover must not show the close button.
        QTest::newRow("selecting") << int(SCENE_MODE_SELECT) << true;
        QTest::newRow("empty pane") << int(SCENE_MODE_OPERATE) << false;
    }
    void noCloseButtonWhereNothingPlays()
    {
        QFETCH(int, mode);
        QFETCH(bool, bound);
        OneWindow w(0, mode);
        WallPane* pane = w.Pane();
        CVideoWallSceneSubWndInfo sub;
        sub.chnId = bound ? Chn("NVR Lobby", 2) : 0;
        pane->SetSubWndInfo(sub);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane, &enter);
        QVERIFY(!pane->GetCloseOverlay()->isVisible());
    }

    void captionWithTheResult_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("code");
        QTest::newRow("no error") << true << 0;
        QTest::newRow("an error") << true << int(SVC_ERR_CHANNEL_OFFLINE);
        QTest::newRow("an error without a channel") << false << int(SVC_ERR_TIMEOUT);
    }
    void captionWithTheResult()
    {
        QFETCH(bool, bound);
        QFETCH(int, code);
        OneWindow w;
        WallPane* pane = w.Pane();
        CVideoWallSceneSubWndInfo sub;
        sub.chnId = bound ? Chn("NVR Lobby", 2) : 0;
        pane->SetSubWndInfo(sub);
        pane->ShowResult(code);
        // The expected caption is the channel name, then ":" and the error reason only for a
        // nonzero code; the unbound row therefore expects just ":" followed by the reason.
        QString expected = bound ? ChannelName(sub.chnId) : QString();
        if (code != 0)
            expected += QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrReason(code);
        QCOMPARE(pane->GetCaptionText(), expected);
        // The label named label_textcolor must carry the same text as its tool tip.
        QCOMPARE(pane->findChild<QLabel*>(QStringLiteral("label_textcolor"))->toolTip(), expected);
        // The same record again redraws nothing: the result stays.
        pane->SetSubWndInfo(sub);
        QCOMPARE(pane->GetLastResult(), code);
    }

    void clicksSelect_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("multi");
        // Only Ctrl alone asks for multi-selection; adding Shift turns the flag back to false.
        QTest::newRow("click") << int(Qt::NoModifier) << false;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << true;
        QTest::newRow("ctrl shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
    void clicksSelect()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, multi);
        OneWindow w;
        // The second argument of pane_selected is the multi-selection flag read below.
        QSignalSpy selected(w.Pane(), &WallPane::pane_selected);
        Press(w.Pane(), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        Release(w.Pane(), QPoint(5, 5), Qt::LeftButton);
        // One press and release at (5, 5) must give exactly one selection signal and make this
        // pane the scene's current one.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(1).toBool(), multi);
        QCOMPARE(w.scene->GetCurPane(), w.Pane());
    }

    // ---- drops and live play

    void droppedCameraPlays()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        const CHN_ID chn = Chn("NVR Lobby", 2);
        // A video node dropped on the pane starts a live play; the play runs as a task, so QTRY
        // polls until the pane reports it.
        DropNode(pane, TREE_NODE_VIDEO, chn);
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(pane->GetSubWndInfo().chnId, chn);
        // The device's own record of sub-window 0 must show the same live status as the pane's
        // copy.
        QCOMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(0).playStatus, int(WALL_PLAY_LIVE));
        QVERIFY(pane->GetStatusOverlay()->GetStatusLabel()->isVisibleTo(pane->GetStatusOverlay()));
        QCOMPARE(pane->GetCaptionText(), ChannelName(chn));
        // Another camera replaces it: the first stops on the way.
        const CHN_ID second = Chn("NVR Lobby", 3);
        // Dropping a second camera on a playing pane replaces the first; both the pane and the
        // device are polled until they name the second channel.
        DropNode(pane, TREE_NODE_VIDEO, second);
        QTRY_COMPARE(pane->GetSubWndInfo().chnId, second);
        QTRY_COMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(0).chnId, second);
    }

    void refusedStopKeepsTheOldCamera()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        PopupLog popups;
        // The stop that the second drop makes first is to be refused with SVC_ERR_TIMEOUT, so the
        // replacement must not happen.
        simctl::FailNext("VideoWallStopPlay", 1, SVC_ERR_TIMEOUT);
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 3));
        // Nothing changes state here, so QTRY cannot be used; a fixed 50 ms wait lets queued work
        // run before checking that the old camera stayed.
        QTest::qWait(50);
        QCOMPARE(pane->GetSubWndInfo().chnId, Chn("NVR Lobby", 2));
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    void playRefusals_data()
    {
        QTest::addColumn<int>("number");
        // number is the channel's number on NVR Lobby; rights of -1 leaves the channel's rights as
        // they are; a nonzero lookupFails makes GetChnInfo fail with that code.
        QTest::addColumn<int>("rights"); // -1 the channel's own
        QTest::addColumn<int>("lookupFails");
        QTest::addColumn<int>("code");
        QTest::newRow("offline camera") << 14 << -1 << 0 << int(SVC_ERR_CHANNEL_OFFLINE);
        // Giving the user only CHANNEL_RIGHT_PLAYBACK removes the live right, so the play is
        // refused with SVC_ERR_NO_PERMISSION.
        QTest::newRow("no live right") << 2 << int(CHANNEL_RIGHT_PLAYBACK) << 0 << int(SVC_ERR_NO_PERMISSION);
        QTest::newRow("the lookup fails") << 2 << -1 << int(SVC_ERR_TIMEOUT) << int(SVC_ERR_TIMEOUT);
    }
    void playRefusals()
    {
        QFETCH(int, number);
        QFETCH(int, rights);
        QFETCH(int, lookupFails);
        QFETCH(int, code);
        OneWindow w;
        WallPane* pane = w.Pane();
        const CHN_ID chn = Chn("NVR Lobby", number);
        // Rights are set for the user "admin" and the call must succeed before the play is tried.
        if (rights >= 0)
            QCOMPARE(simctl::SetUserChannelRights("admin", chn, rights), 0);
        // The name is read before the GetChnInfo failure is armed, so this lookup is not the one
        // that fails.
        const QString name = ChannelName(chn);
        PopupLog popups;
        if (lookupFails)
            simctl::FailNext("GetChnInfo", 1, lookupFails);
        pane->RealPlay(chn, STREAM_TYPE_AUTO, 0);
        // Busy clears when the play task has finished, successful or not.
        QTRY_VERIFY(!pane->IsBusy());
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
        // A refusal leaves the channel bound but idle, both in the pane and on the device, and
        // reports through the caption only: no popup appears.
        QCOMPARE(pane->GetSubWndInfo().chnId, chn); // bound, not playing
        QCOMPARE(pane->GetLastResult(), code);
        QCOMPARE(pane->GetCaptionText(), name + QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrReason(code));
        QCOMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(popups.Count(), 0);
    }

    void streamChoice_data()
    {
        // stream is what RealPlay is asked for and played is the stream index the pane records; in
        // the last row 5 is beyond the channel's two streams and its last, index 1, is played.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("played");
        QTest::newRow("automatic in one pane: main") << 0 << 255 << 0;
        QTest::newRow("automatic in nine: sub") << 11 << 255 << 1;
        QTest::newRow("beyond the camera's streams: its last") << 0 << 5 << 1; // a recorder's channel has two
    }
    void streamChoice()
    {
        QFETCH(int, layout);
        QFETCH(int, stream);
        QFETCH(int, played);
        OneWindow w(layout);
        WallPane* pane = w.Pane();
        pane->RealPlay(Chn("NVR Lobby", 2), stream, 0);
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(pane->GetSubWndInfo().stream, played);
    }

    void busyPaneSaysSo()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        // The added latency keeps the first play task running long enough for the second drop to
        // meet a busy pane.
        simctl::SetLatency("VideoWallRealPlay", 400);
        PopupLog popups;
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        // Busy is already true right after the drop, before the event loop has run.
        QVERIFY(pane->IsBusy());
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 3));
        // The second drop is refused with a popup and leaves the first channel in place once the
        // task ends.
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("The task is being processed.")));
        QTRY_VERIFY(!pane->IsBusy());
        QCOMPARE(pane->GetSubWndInfo().chnId, Chn("NVR Lobby", 2));
        // Latency is reset at the end so the slow play does not reach other tests; it is skipped
        // if an earlier check returns.
        simctl::SetLatency("VideoWallRealPlay", 0);
    }

    void localModePlaysWithoutTheService()
    {
        // All three wall service calls fail for this test; local mode still plays and unbinds, so
        // its pane must not depend on them.
        simctl::FailAlways("VideoWallRealPlay", SVC_ERR_SYSTEM);
        simctl::FailAlways("VideoWallStopPlay", SVC_ERR_SYSTEM);
        simctl::FailAlways("VideoWallSubWndBindChn", SVC_ERR_SYSTEM);
        OneWindow w(0, SCENE_MODE_LOCAL);
        WallPane* pane = w.Pane();
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        // In local mode the unbind returns 0 and clears both the channel and the play status.
        QCOMPARE(pane->UnbindChn(), 0);
        QCOMPARE(pane->GetSubWndInfo().chnId, 0LL);
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
    }

    // A refused unbind stops the play but keeps the channel, with the reason
    // on the pane; the next try unbinds.
    void refusedUnbindKeepsTheChannel()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        // The unbind goes through VideoWallSubWndBindChn; one failure with SVC_ERR_TIMEOUT is
        // armed for it.
        simctl::FailNext("VideoWallSubWndBindChn", 1, SVC_ERR_TIMEOUT);
        QCOMPARE(pane->UnbindChn(), SVC_ERR_TIMEOUT);
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(pane->GetSubWndInfo().chnId, Chn("NVR Lobby", 2));
        QCOMPARE(pane->GetLastResult(), SVC_ERR_TIMEOUT);
        // The single armed failure is used up, so the second try succeeds and also resets the last
        // result to 0.
        QCOMPARE(pane->UnbindChn(), 0);
        QCOMPARE(pane->GetSubWndInfo().chnId, 0LL);
        QCOMPARE(pane->GetLastResult(), 0);
    }

    void closeStopsAndUnbinds()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        DropNode(pane, TREE_NODE_VIDEO, Chn("NVR Lobby", 2));
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        // The close button only shows on hover, so Enter is sent before clicking it.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane, &enter);
        pane->GetCloseOverlay()->GetCloseButton()->click();
        // The close acts synchronously: right after the click the pane is idle, unbound, has no
        // channel rights, and the device holds the same.
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(pane->GetSubWndInfo().chnId, 0LL);
        QCOMPARE(pane->GetChnRights(), 0);
        const CVideoWallSceneSubWndInfo held = DeviceWindow(QvWall(), w.id).subWnds.at(0);
        QCOMPARE(held.playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(held.chnId, 0LL);
        QVERIFY(!pane->GetCloseOverlay()->isVisible());
    }

    void dropsOfOtherResources()
    {
        // VIDEO_LAYOUT_4 gives the panes 0 to 3 used below: a tour on 1, a signal input on 2 and a
        // checked batch on 3.
        OneWindow w(VIDEO_LAYOUT_4);
        std::list<CPatrolBean> tours;
        Svc()->PatrolQueryElement(tours, 1);
        // A tour dropped on a pane starts on the whole window: its id is recorded on the device's
        // window and on the screen, and stopping it returns 0.
        DropNode(w.Pane(1), TREE_NODE_SEQUENCE, tours.front().id);
        QCOMPARE(DeviceWindow(QvWall(), w.id).seqId, tours.front().id);
        QCOMPARE(w.screen->GetSeqId(), tours.front().id);
        QCOMPARE(w.screen->OnStopPatrol(), 0);
        // A decoder's signal input plays as a signal source.
        std::list<CChannelBean> inputs;
        // The signal inputs are the input-port channels of the wall's own decoder device.
        Svc()->DevGetChannelList(Wall(QvWall()).devId, CHANNEL_TYPE_INPUT_PORT, 0, inputs);
        DropNode(w.Pane(2), TREE_NODE_SIGNAL_PORT, inputs.front().id);
        QTRY_COMPARE(w.Pane(2)->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(2).sourceKind, int(WALL_SOURCE_KIND_SIGNAL));
        QCOMPARE(w.Pane(2)->GetCaptionText(), QString::fromStdString(inputs.front().name));
        // Checked channels go to the window as one batch from this pane on.
        QList<CHN_ID> checked { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) };
        QList<qint64> starts;
        // The lambda captures starts by reference; the connection ends with the screen when w goes
        // out of scope.
        connect(w.screen, &WallScreen::batch_play, this,
            [&starts](WallScreen*, COMMON_ID start, QList<CHN_ID>&, int, bool) { starts << start; });
        QMimeData mime;
        mime.setProperty("type", static_cast<int>(TREE_DRAG_CHECKED_CHANNELS));
        // The list travels as its address in the "id" property; it stays valid because both events
        // are delivered synchronously while checked is still in scope.
        mime.setProperty("id", QVariant::fromValue<qulonglong>(reinterpret_cast<qulonglong>(&checked)));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.Pane(3), &enter);
        // The drag enter must be accepted for this type before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.Pane(3), &drop);
        // The batch starts at the index of the pane it was dropped on: one batch, starting at 3.
        QCOMPARE(starts, QList<qint64> { 3 });
        // A device node is not taken.
        QMimeData device;
        device.setProperty("type", static_cast<int>(TREE_DRAG_NODE));
        device.setProperty("lNodeType", static_cast<int>(TREE_NODE_DEVICE));
        QDragEnterEvent refused(QPoint(5, 5), Qt::MoveAction, &device, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.Pane(0), &refused);
        // A device node is refused at drag enter already.
        QVERIFY(!refused.isAccepted());
    }

    void presetAndPlayState()
    {
        OneWindow w;
        WallPane* pane = w.Pane();
        const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
        pane->RealPlay(dome, 0, 0);
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        // After going to preset 2, the pane's play state names the dome and preset 2 with a
        // seqFlag of 0, and the dome's PTZ view reports preset 2 as well.
        pane->GotoPreset(dome, 2);
        CViewRes res;
        pane->GetPlayState(res);
        QCOMPARE(res.seqFlag, 0);
        QCOMPARE(res.chnId, dome);
        QCOMPARE(res.preset, 2);
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QCOMPARE(preset, 2);
    }

    void handOverOfALocalLiveView()
    {
        OneWindow w;
        QWidget local;
        local.resize(160, 90);
        // The widget is shown so that winId gives a native window handle for the live play to
        // render into.
        local.show();
        const N_HWND hwnd = local.winId();
        PopupLog popups;
        // Nothing plays in the local pane yet.
        w.Pane()->PlayTransFromWnd(hwnd);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)));
        QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 4), hwnd, 0), 0);
        // The hand-over is tried only once the live play has registered a play window.
        QTRY_VERIFY(simctl::PlayWindows().size() >= 1);
        w.Pane()->PlayTransFromWnd(hwnd);
        // After the hand-over the device's sub-window 0 plays channel 4 live; the local play is
        // stopped afterwards.
        QCOMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(0).chnId, Chn("NVR Lobby", 4));
        QCOMPARE(DeviceWindow(QvWall(), w.id).subWnds.at(0).playStatus, int(WALL_PLAY_LIVE));
        Svc()->AvStopPlay(hwnd);
    }
};

ORVANE_TEST(TestWallPane);
#include "tst_wall_pane.moc"
