// A wall window: its panes per layout, split layouts, lock and maximise
// states, the title bar and menu entries, tours on the window and the alarm
// window with its store.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_screen_status.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// isVisibleTo checks visibility relative to the screen widget, so the count does not depend on
// whether the top-level window is shown.
int VisiblePanes(WallScreen* screen)
{
    int n = 0;
    for (WallPane* pane : screen->GetPanes())
        n += pane->isVisibleTo(screen) ? 1 : 0;
    return n;
}

} // namespace

class TestWallScreen : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // ---- panes per layout

    void panesOfLayouts_data()
    {
        // Layout 9 makes 7 panes and shows all of them. Layout 6 makes and shows 5. Layout 1 makes
        // 4 panes but places only 2. Layout 16 with a tour running makes 17 panes but shows only
        // 1.
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("tour");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("shown");
        QTest::newRow("layout 9: seven in 3 x 3") << 9 << false << 7 << 7;
        QTest::newRow("layout 6: the five it places") << 6 << false << 5 << 5;
        QTest::newRow("layout 1: four made, two placed") << 1 << false << 4 << 2;
        QTest::newRow("layout 16 with a tour: one shown") << 16 << true << 17 << 1;
    }
    void panesOfLayouts()
    {
        QFETCH(int, layout);
        QFETCH(bool, tour);
        QFETCH(int, panes);
        QFETCH(int, shown);
        // The window is one screen unit wide and high, is numbered 1, and shows the QV wall's own
        // device.
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.layout = layout;
        wnd.wndNo = 1;
        wnd.resId = Wall(QvWall()).devId;
        wnd.seqId = tour ? FirstTour() : 0;
        // The window is stored on the device first, so the canvas reads it when it is built.
        simctl::PutWallWindows(QvWall(), { wnd });
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        QCOMPARE(screen->GetPanes().size(), panes);
        QCOMPARE(VisiblePanes(screen), shown);
        if (layout == 9) {
            // The first pane fills the left column.
            const int first = screen->GetPanes().first()->height();
            const int single = screen->GetPanes().at(1)->height();
            // The first pane should be about three single panes tall. The tolerance of 2 px allows
            // for rounding; for example, single = 100 accepts first anywhere from 298 to 302.
            QVERIFY2(qAbs(first - 3 * single) <= 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(single)));
        }
    }

    void layoutChangeTakesPanesAway()
    {
        // The window starts in the 64-pane layout.
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_64);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        QCOMPARE(screen->GetPanes().size(), 64);
        // Pane 10 is the current one; it goes with the new layout.
        QSignalSpy selected(screen, &WallScreen::ScreenSelected);
        // The press makes pane 10 current.
        Press(screen->GetPanes().at(10), QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(screen->GetCurPane(), screen->GetPanes().at(10));
        selected.clear();
        // Only 4 panes remain after the change, so pane 10 goes away. The current pane is cleared,
        // ScreenSelected reports false as its second argument, and the device window takes the new
        // layout.
        screen->SetLayout(VIDEO_LAYOUT_4_ALT1);
        QCOMPARE(screen->GetPanes().size(), 4);
        QVERIFY(!screen->GetCurPane());
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.first().at(1).toBool(), false);
        QCOMPARE(DeviceWindow(QvWall(), id).layout, int(VIDEO_LAYOUT_4_ALT1));
    }

    void missingSubWindowsGetDefaults()
    {
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.layout = VIDEO_LAYOUT_4;
        wnd.resId = Wall(QvWall()).devId;
        auto scene = MakeCanvas(QvWall());
        // Only slots 0 and 1 are filled, and slot 0 holds a default entry.
        CVideoWallSceneSubWndInfo sub;
        sub.index = 1;
        sub.chnId = Chn("NVR Lobby", 2);
        wnd.subWnds[0] = CVideoWallSceneSubWndInfo();
        wnd.subWnds[1] = sub;
        // The screen is built directly from this window, not read from the device. It is given a
        // pointer to the canvas's capability.
        WallScreen screen(scene->Coords().MaxXPtr(), scene->Coords().MaxYPtr(), QvWall(), wnd,
            const_cast<CADUCapability*>(&scene->GetCapability()), VIDEO_WALL_TYPE_QV, SCENE_MODE_LOCAL, scene.get());
        QCOMPARE(screen.GetPanes().at(1)->GetSubWndInfo().chnId, sub.chnId);
        // Pane 3 had no entry, so it gets its own index and channel 0.
        QCOMPARE(screen.GetPanes().at(3)->GetSubWndInfo().index, 3);
        QCOMPARE(screen.GetPanes().at(3)->GetSubWndInfo().chnId, 0LL);
    }

    void numberAndAlarmButtonOnlyOffDecoderWalls_data()
    {
        QTest::addColumn<bool>("qv");
        QTest::newRow("QV wall") << true;
        QTest::newRow("decoder wall") << false;
    }
    void numberAndAlarmButtonOnlyOffDecoderWalls()
    {
        QFETCH(bool, qv);
        const WALL_ID wall = qv ? QvWall() : DcWall();
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.wndNo = 7;
        // A decoder wall's window shows the wall's second binding; a QV wall's window shows the
        // wall's own device.
        wnd.resId = qv ? Wall(wall).devId : Wall(wall).bindings.at(1);
        simctl::PutWallWindows(wall, { wnd });
        auto scene = MakeCanvas(wall);
        WallScreen* screen = scene->GetScreens().first();
        // The window-number label and the alarm button exist only on a QV wall. The label shows
        // wndNo, here 7.
        QCOMPARE(screen->GetNumberLabel() != nullptr, qv);
        QCOMPARE(screen->GetAlarmButton() != nullptr, qv);
        if (qv)
            QCOMPARE(screen->GetNumberLabel()->text(), QStringLiteral("7"));
    }

    // ---- split layouts, lock, maximise

    void layoutItems_data()
    {
        // Each row sets the capability's splitMode, the wall kind and the window's width in
        // screens, and gives the number of split layouts offered. With splitMode 1, a window two
        // screens wide gets none, while a window one screen wide gets 20.
        QTest::addColumn<int>("splitMode");
        QTest::addColumn<bool>("qv");
        QTest::addColumn<int>("widthInScreens");
        QTest::addColumn<int>("offered");
        QTest::newRow("no splits") << 0 << true << 1 << 0;
        QTest::newRow("within one screen only, two wide") << 1 << true << 2 << 0;
        QTest::newRow("within one screen only, one wide") << 1 << true << 1 << 20;
        QTest::newRow("controller's list") << 2 << true << 2 << 20;
        QTest::newRow("output's list") << 2 << false << 1 << 5;
    }
    void layoutItems()
    {
        QFETCH(int, splitMode);
        QFETCH(bool, qv);
        QFETCH(int, widthInScreens);
        QFETCH(int, offered);
        const WALL_ID wall = qv ? QvWall() : DcWall();
        CVideoWallSceneWndBean wnd;
        wnd.right = widthInScreens * U;
        wnd.bottom = U;
        wnd.resId = qv ? Wall(wall).devId : Wall(wall).bindings.at(1);
        // The capability is copied and its splitMode is changed. The screen gets a pointer to this
        // copy, so only this case sees the change.
        CADUCapability cap = Cap(wall);
        cap.splitMode = splitMode;
        auto scene = MakeCanvas(wall);
        WallScreen screen(scene->Coords().MaxXPtr(), scene->Coords().MaxYPtr(), wall, wnd, &cap, Wall(wall).wallType,
            SCENE_MODE_OPERATE, scene.get());
        // The list starts with 99. The counts expected, including 0, show that the list is
        // replaced rather than added to.
        std::list<int> layouts { 99 };
        QVERIFY(screen.GetLayoutItems(layouts));
        QCOMPARE(int(layouts.size()), offered);
    }

    void layoutItemsShowTheLookupsReason()
    {
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.resId = Wall(DcWall()).bindings.at(1);
        simctl::PutWallWindows(DcWall(), { wnd });
        auto scene = MakeCanvas(DcWall());
        PopupLog popups;
        // The channel lookup fails once. GetLayoutItems then returns false, leaves the list as it
        // was ({3}), and shows the error text.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_TIMEOUT);
        std::list<int> layouts { 3 };
        QVERIFY(!scene->GetScreens().first()->GetLayoutItems(layouts));
        QCOMPARE(layouts, std::list<int> { 3 });
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    void setLayoutRefused()
    {
        PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        PopupLog popups;
        simctl::FailNext("VideoWallSetLayout", 1, SVC_ERR_TIMEOUT);
        // The device refuses the new layout. The screen keeps layout 4 with its 4 panes and shows
        // one notice.
        screen->SetLayout(VIDEO_LAYOUT_9);
        QCOMPARE(screen->GetLayout(), int(VIDEO_LAYOUT_4));
        QCOMPARE(screen->GetPanes().size(), 4);
        QCOMPARE(popups.Count(), 1);
    }

    void refusedRestoreStaysMaximised()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // The window is maximised on the device, and ToggleMax is applied on the screen as well.
        QCOMPARE(Svc()->VideoWallMaxWnd(QvWall(), id, 1), 0);
        screen->ToggleMax();
        PopupLog popups;
        simctl::FailNext("VideoWallMaxWnd", 1, SVC_ERR_TIMEOUT);
        // A split while maximised first asks the device to restore the window. When that request
        // fails, the screen stays maximised at layout 0 and shows the error.
        screen->SetLayout(VIDEO_LAYOUT_4);
        QVERIFY(screen->IsMaximized());
        QCOMPARE(screen->GetLayout(), 0);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // Accepted the next time: restored, then split.
        screen->SetLayout(VIDEO_LAYOUT_4);
        QVERIFY(!screen->IsMaximized());
        QCOMPARE(screen->GetLayout(), int(VIDEO_LAYOUT_4));
        QCOMPARE(DeviceWindow(QvWall(), id).maximized, 0);
    }

    void lockAndMaxStates_data()
    {
        // Each row sets up one window and gives the max and lock states the screen should report.
        // A maximised window shows as locked and cannot change. A tour blocks maximising. A split
        // window on a decoder wall cannot be maximised and shows as locked.
        QTest::addColumn<bool>("qv");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("tour");
        QTest::addColumn<bool>("maxPossible");
        QTest::addColumn<bool>("shownLocked");
        QTest::addColumn<bool>("changeable");
        QTest::newRow("free single pane") << true << 0 << false << false << false << true << false << true;
        QTest::newRow("locked single pane") << true << 0 << true << false << false << false << true << true;
        QTest::newRow("maximised") << true << 0 << false << true << false << true << true << false;
        QTest::newRow("split on a QV wall") << true << 3 << false << false << false << true << false << true;
        QTest::newRow("split with a tour") << true << 3 << false << false << true << false << false << true;
        QTest::newRow("split on a decoder wall") << false << 3 << false << false << false << false << true << true;
    }
    void lockAndMaxStates()
    {
        QFETCH(bool, qv);
        QFETCH(int, layout);
        QFETCH(bool, locked);
        QFETCH(bool, maximized);
        QFETCH(bool, tour);
        QFETCH(bool, maxPossible);
        QFETCH(bool, shownLocked);
        QFETCH(bool, changeable);
        const WALL_ID wall = qv ? QvWall() : DcWall();
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.layout = layout;
        wnd.locked = locked ? 1 : 0;
        wnd.maximized = maximized ? 1 : 0;
        wnd.seqId = tour ? FirstTour() : 0;
        wnd.resId = qv ? Wall(wall).devId : Wall(wall).bindings.at(1);
        simctl::PutWallWindows(wall, { wnd });
        auto scene = MakeCanvas(wall);
        WallScreen* screen = scene->GetScreens().first();
        bool isMax = false;
        bool possible = false;
        // Both states come back through the output pointers.
        screen->GetMaxState(&isMax, &possible);
        QCOMPARE(isMax, maximized);
        QCOMPARE(possible, maxPossible);
        bool shown = false;
        bool canChange = false;
        screen->GetLockState(&shown, &canChange);
        QCOMPARE(shown, shownLocked);
        QCOMPARE(canChange, changeable);
        // The title bar says the same.
        QCOMPARE(screen->GetTitle()->LockButton()->isVisibleTo(screen->GetTitle()), shownLocked);
        QCOMPARE(screen->GetTitle()->EditButton()->isVisibleTo(screen->GetTitle()), !maximized);
        QCOMPARE(screen->IsFixed(), shownLocked);
    }

    void toggleLock()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // The first toggle locks the window, on the device too.
        screen->ToggleLock();
        QVERIFY(screen->IsLocked());
        QCOMPARE(DeviceWindow(QvWall(), id).locked, 1);
        PopupLog popups;
        // When the device refuses the unlock, the screen stays locked, the device stays locked,
        // and one notice is shown.
        simctl::FailNext("VideoWallSetLocked", 1, SVC_ERR_TIMEOUT);
        screen->ToggleLock();
        QVERIFY(screen->IsLocked());
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(DeviceWindow(QvWall(), id).locked, 1);
    }

    void contextMenuEntries_data()
    {
        // The entries are compared by text, and the empty string is an entry with no text. A
        // maximised window loses Lock. A decoder wall's menu keeps only the first two entries.
        QTest::addColumn<bool>("qv");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("QV wall") << true << false
                                 << QStringList { "Set Alarming Window", "", "Bottom", "Lock", "Full" };
        QTest::newRow("maximised: no Lock") << true << true << QStringList { "Set Alarming Window", "", "Bottom", "Full" };
        QTest::newRow("decoder wall") << false << false << QStringList { "Set Alarming Window", "" };
    }
    void contextMenuEntries()
    {
        QFETCH(bool, qv);
        QFETCH(bool, maximized);
        QFETCH(QStringList, entries);
        const WALL_ID wall = qv ? QvWall() : DcWall();
        CVideoWallSceneWndBean wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.maximized = maximized ? 1 : 0;
        wnd.resId = qv ? Wall(wall).devId : Wall(wall).bindings.at(1);
        simctl::PutWallWindows(wall, { wnd });
        auto scene = MakeCanvas(wall);
        QMenu* menu = OpenPaneMenu(scene->GetScreens().first()->GetPanes().first());
        QVERIFY(menu);
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        // The menu is closed before the comparison, so it does not stay open if the comparison
        // fails and returns early.
        menu->close();
        QCOMPARE(texts, entries);
    }

    void lockFromTheMenu()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        QVERIFY(TriggerPaneMenu(screen->GetPanes().first(), QStringLiteral("Lock")));
        QVERIFY(screen->IsLocked());
        QCOMPARE(DeviceWindow(QvWall(), id).locked, 1);
    }

    void coordinateCaption()
    {
        PutWindow(QvWall(), PosRect(1, 0, 2, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // The coordinate caption shows the window's pixel bounds. Here one screen unit spans 1920
        // × 1080, so screens 1 to 2 give x from 1920 to 3840. The close and edit buttons hide
        // while the caption shows.
        emit scene->show_screen_coord(true);
        WallScreenStatus* title = screen->GetTitle();
        QVERIFY(title->isVisibleTo(screen));
        QCOMPARE(title->Caption()->text(), QStringLiteral("(X1:1920,Y1:0),(X2:3840,Y2:1080)"));
        QVERIFY(!title->CloseButton()->isVisibleTo(title));
        QVERIFY(!title->EditButton()->isVisibleTo(title));
        // Turning the caption off brings back the close button and hides the caption again.
        emit scene->show_screen_coord(false);
        QVERIFY(title->CloseButton()->isVisibleTo(title));
        QVERIFY(!title->Caption()->isVisibleTo(title));
    }

    // ---- tours

    void tourOnTheWindow()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        const COMMON_ID tour = FirstTour();
        // Starting a tour sets the device window's seqId and shows only the first pane. That pane
        // becomes current, shows the tour's name, and draws the layout-4 grid lines over itself.
        screen->StartPatrol(tour);
        QCOMPARE(DeviceWindow(QvWall(), id).seqId, tour);
        QCOMPARE(screen->GetSeqId(), tour);
        QCOMPARE(VisiblePanes(screen), 1);
        WallPane* pane = screen->GetPanes().first();
        QCOMPARE(screen->GetCurPane(), pane);
        CPatrolBean patrol;
        Svc()->PatrolGetElement(tour, patrol);
        QCOMPARE(pane->GetCaptionText(), QString::fromStdString(patrol.name));
        QVERIFY(pane->GetGrid()->m_bLines);
        QCOMPARE(pane->GetGrid()->m_nLayout, int(VIDEO_LAYOUT_4));
        CViewRes res;
        // The pane's play state marks the tour with seqFlag 1 and carries the tour's id.
        pane->GetPlayState(res);
        QCOMPARE(res.seqFlag, 1);
        QCOMPARE(res.seqId, tour);
        // Pause and resume set and clear the device's seqPaused.
        pane->OnPause();
        QCOMPARE(DeviceWindow(QvWall(), id).seqPaused, 1);
        pane->OnResume();
        QCOMPARE(DeviceWindow(QvWall(), id).seqPaused, 0);
        // The pane's stop ends the tour.
        QCOMPARE(pane->OnStop(), 0);
        QCOMPARE(DeviceWindow(QvWall(), id).seqId, 0LL);
        QCOMPARE(VisiblePanes(screen), 4);
    }

    void localToursAreRecordedOnly()
    {
        // Every device call to start or stop a tour fails from here on.
        simctl::FailAlways("VideoWallStartSeqDisplay", SVC_ERR_SYSTEM);
        simctl::FailAlways("VideoWallStopSeqDisplay", SVC_ERR_SYSTEM);
        auto scene = MakeCanvas(QvWall(), SCENE_MODE_LOCAL, false);
        QRect area = Screens(0, 0, 1, 1);
        CHN_ID res = Wall(QvWall()).devId;
        QVERIFY(scene->CreateWindow(area, res, false));
        WallScreen* screen = scene->GetScreens().first();
        PopupLog popups;
        // In local mode the tour is only recorded: the screen and the scene info's first window
        // hold it. Stopping returns 0, and no notice appears even though every device tour call
        // would fail.
        screen->StartPatrol(FirstTour());
        QCOMPARE(screen->GetSeqId(), FirstTour());
        QCOMPARE(scene->GetSceneInfo()->windows.front().seqId, FirstTour());
        QCOMPARE(screen->OnStopPatrol(), 0);
        QCOMPARE(screen->GetSeqId(), 0LL);
        QCOMPARE(popups.Count(), 0);
    }

    // ---- the alarm window

    void alarmLinkSavesAndPlays()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        // Panes 0 and 3 play channels before the alarm arrives.
        PlayOn(QvWall(), id, 0, Chn("NVR Lobby", 2));
        PlayOn(QvWall(), id, 3, Chn("NVR Lobby", 5));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        screen->SetAlarmWnd(true);
        QVERIFY(screen->GetAlarmButton()->isVisibleTo(screen));
        // Before the link plays, the store saves the pre-alarm layout 4 and pane 3's channel. The
        // screen then drops to layout 0 and plays the link on pane 0, marked as an alarm.
        screen->PlayAlarmLink(Chn("NVR Lobby", 1));
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        QVERIFY(store->m_bAlarming);
        QCOMPARE(store->m_wndInfo.paneLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(store->m_panes.at(3).chnId, Chn("NVR Lobby", 5));
        QCOMPARE(screen->GetLayout(), 0);
        QVERIFY(screen->IsAlarmLinkPlaying());
        WallPane* pane = screen->GetPanes().first();
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_ALARM_LINK));
        QVERIFY(pane->IsAlarmMark());
        QVERIFY(pane->GetStatusOverlay()->GetAlarmLabel()->isVisibleTo(pane->GetStatusOverlay()));
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).playStatus, int(WALL_PLAY_ALARM_LINK));
        // A second alarm plays too, but the state saved before the first stays.
        screen->PlayAlarmLink(Chn("NVR Lobby", 3));
        store->Load(CAlarmQVWallIni::GROUP_ALL);
        QCOMPARE(store->m_wndInfo.paneLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(store->m_panes.at(3).chnId, Chn("NVR Lobby", 5));
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).chnId, Chn("NVR Lobby", 3));
        // The link ends on the device: layout and channels come back.
        QCOMPARE(simctl::EndWallAlarmLinks(QvWall()), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(screen->GetLayout(), int(VIDEO_LAYOUT_4));
        QTRY_COMPARE(DeviceWindow(QvWall(), id).subWnds.at(3).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(3).chnId, Chn("NVR Lobby", 5));
        QTRY_COMPARE(screen->GetPanes().at(3)->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QVERIFY(!screen->IsAlarmLinkPlaying());
        store->Load(CAlarmQVWallIni::GROUP_ALARM);
        QVERIFY(!store->m_bAlarming);
    }

    void alarmLinkOverATourRestoresTheTour()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        // A tour runs on the window when the alarm arrives.
        screen->StartPatrol(FirstTour());
        screen->SetAlarmWnd(true);
        screen->PlayAlarmLink(Chn("NVR Lobby", 1));
        // The link stops the tour on the device, and the store keeps its id in m_nGroupId.
        // RestoreAlarmWnd starts that tour again.
        QCOMPARE(DeviceWindow(QvWall(), id).seqId, 0LL);
        QCOMPARE(CAlarmQVWallIni::GetInstance()->m_nGroupId, FirstTour());
        screen->RestoreAlarmWnd();
        QCOMPARE(DeviceWindow(QvWall(), id).seqId, FirstTour());
        QCOMPARE(screen->GetSeqId(), FirstTour());
    }

    void runningTourStopsBeforeTheNewStarts_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("a tour started during an alarm link") << false;
        QTest::newRow("the alarm window restored") << true;
    }
    void runningTourStopsBeforeTheNewStarts()
    {
        QFETCH(bool, restore);
        std::list<CPatrolBean> tours;
        // A second tour is made by copying the first, with id 0 and a new name.
        Svc()->PatrolQueryElement(tours, 1);
        CPatrolBean second = tours.front();
        second.id = 0;
        second.name = "Second Round";
        const COMMON_ID other = simctl::AddPatrol(second);
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        if (restore)
            screen->StartPatrol(FirstTour()); // what the alarm interrupts
        screen->SetAlarmWnd(true);
        screen->PlayAlarmLink(Chn("NVR Lobby", 1));
        // Another client starts a tour on the window while the alarm plays.
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(QvWall(), id, other, RESOURCE_TYPE_WINDOW), 0);
        std::list<CVideoWallObjChange> changed { { id, QvWall(), 0 } };
        scene->OnWndListChanged(changed, WALL_CHANGE_MODIFIED);
        QCOMPARE(screen->GetSeqId(), other);
        const COMMON_ID wanted = restore ? FirstTour() : other;
        if (restore)
            screen->RestoreAlarmWnd();
        else
            screen->StartPatrol(other);
        // The device must end up with the wanted tour. Any stop still queued from the tour being
        // replaced must not reach the device after the new start.
        QTest::qWait(50); // nothing left queued stops it afterwards
        QCOMPARE(DeviceWindow(QvWall(), id).seqId, wanted);
    }

    void storedAlarmWindowAfterARestart_data()
    {
        QTest::addColumn<bool>("alarming");
        QTest::newRow("alarm link playing") << true;
        QTest::newRow("no alarm") << false;
    }
    void storedAlarmWindowAfterARestart()
    {
        QFETCH(bool, alarming);
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        // The store is filled as if an earlier run had saved this window as the alarm window. The
        // canvas built next must pick it up.
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        store->m_wndInfo.wallId = QvWall();
        store->m_wndInfo.wndId = id;
        store->m_bAlarming = alarming;
        store->Save(CAlarmQVWallIni::GROUP_ALL);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        QVERIFY(screen->IsAlarmWnd());
        QVERIFY(screen->GetAlarmButton()->isVisibleTo(screen));
        QCOMPARE(screen->IsAlarmLinkPlaying(), alarming);
        // Pane 0 shows the alarm state only while a link plays.
        QCOMPARE(screen->GetPanes().first()->GetSubWndInfo().playStatus == WALL_PLAY_ALARM_LINK, alarming);
    }

    void cancelWithoutAlarmClearsTheMark()
    {
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        screen->SetAlarmWnd(true);
        // Cancelling from the menu clears the alarm window and its button. After a reload, the
        // store's wall id is -1.
        QVERIFY(TriggerPaneMenu(screen->GetPanes().first(), QStringLiteral("Cancel Alarming Window")));
        QVERIFY(!screen->IsAlarmWnd());
        QVERIFY(!screen->GetAlarmButton()->isVisibleTo(screen));
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        store->Load(CAlarmQVWallIni::GROUP_ALL);
        QCOMPARE(store->m_wndInfo.wallId, -1LL);
    }

    void stoppingTheAlarmLinkEndsItFirst_data()
    {
        // 0 means the device accepts the stop of the link. Otherwise the value is the error the
        // device returns for the stop.
        QTest::addColumn<int>("stopFails");
        QTest::newRow("stopped") << 0;
        QTest::newRow("stop refused") << int(SVC_ERR_TIMEOUT);
    }
    void stoppingTheAlarmLinkEndsItFirst()
    {
        QFETCH(int, stopFails);
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        screen->SetAlarmWnd(true);
        screen->PlayAlarmLink(Chn("NVR Lobby", 1));
        PopupLog popups;
        if (stopFails)
            simctl::FailNext("VideoWallStopLinkLive", 1, stopFails);
        WallPane* pane = screen->GetPanes().first();
        // OnStop returns the stop's result. Either way the alarm ends in the store and on the
        // screen. A refused stop leaves pane 0 in the alarm-link state and shows one notice; an
        // accepted stop leaves the pane idle.
        QCOMPARE(pane->OnStop(), stopFails);
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        store->Load(CAlarmQVWallIni::GROUP_ALARM);
        QVERIFY(!store->m_bAlarming);
        QVERIFY(!screen->IsAlarmLinkPlaying());
        QCOMPARE(pane->GetSubWndInfo().playStatus, stopFails ? int(WALL_PLAY_ALARM_LINK) : int(WALL_PLAY_IDLE));
        QCOMPARE(popups.Count(), stopFails ? 1 : 0);
    }

    void failedRestoreStaysOwed()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        auto scene = MakeCanvas(QvWall());
        WallScreen* screen = scene->GetScreens().first();
        screen->SetAlarmWnd(true);
        screen->PlayAlarmLink(Chn("NVR Lobby", 1));
        PopupLog popups;
        // When the layout restore fails, the store stays alarming and the device window stays at
        // layout 0. The next RestoreAlarmWnd then brings back layout 4.
        simctl::FailNext("VideoWallSetLayout", 1, SVC_ERR_TIMEOUT);
        screen->RestoreAlarmWnd();
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        store->Load(CAlarmQVWallIni::GROUP_ALARM);
        QVERIFY(store->m_bAlarming);
        QCOMPARE(DeviceWindow(QvWall(), id).layout, 0);
        // The next try restores.
        screen->RestoreAlarmWnd();
        QCOMPARE(DeviceWindow(QvWall(), id).layout, int(VIDEO_LAYOUT_4));
    }
};

ORVANE_TEST(TestWallScreen);
#include "tst_wall_screen.moc"
