// The video wall page: a tab per wall at each login, the wall events routed
// to the canvases, the alarm window's mark moved between walls, an alarm link
// played in it, and the hand-over of a local live view through the wall
// selection dialog.
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include "cut_texts.h"
#include "kit/logic_device_panel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_hooks.h"
#include "views/patrol_panel.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_select_dlg.h"
#include "wall/wall_video_wall.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Looks up the wall's page in the area and returns its canvas, or nullptr when no tab holds that
// id, so tests can ask about unknown walls without a crash.
WallScene* CanvasOf(WallArea* area, WALL_ID wall)
{
    WallVideoWall* page = area->GetWall(wall);
    return page ? page->GetScene() : nullptr;
}

} // namespace

// Tests the video wall page: a tab per wall, the resource column's layout, service events reaching
// each wall's canvas, the alarm window's mark and links across walls and over a new page, and the
// hand-over of a local live view through the wall selection dialog.
class TestWallPage : public QObject {
    Q_OBJECT

private slots:
    // Every test needs FreshSite to succeed before it runs, and EndSite runs after each one.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void aTabPerWallAtEachLogin()
    {
        auto page = MakePage();
        WallArea* area = page->GetWallArea();
        // The site holds three walls. Only the first two tab titles are checked below, and they
        // follow the service's order.
        QCOMPARE(area->GetWallCount(), 3);
        QTabWidget* tabs = area->GetTabWidget();
        QCOMPARE(tabs->objectName(), QStringLiteral("WalltabWidget"));
        // In the service's order of walls.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Lobby Decoder Wall"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Control Room Wall"));
        QVERIFY(page->GetChannelPanel()->isVisibleTo(page.get()));
        // The sequences wait in the folded lower group.
        QVERIFY(!page->GetPatrolPanel()->isVisibleTo(page.get()));
        // A scene the wall already shows is loaded with it.
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        // Calling InitPage again, as at a new login, rebuilds the tabs without doubling them. The
        // count stays at 3, and the window put on the QV wall just before shows on its canvas.
        page->InitPage();
        QCOMPARE(area->GetWallCount(), 3);
        QCOMPARE(CanvasOf(area, QvWall())->GetScreens().size(), 1);
        QCOMPARE(area->GetCurWall()->GetWallInfo().id, DcWall());
        area->SetCurWall(QvWall());
        QCOMPARE(area->GetCurWall()->GetWallInfo().id, QvWall());
        // The second removal of the same id finds no tab and changes nothing, so the count drops
        // from 3 to 2 only once.
        area->RemoveWall(DcWall());
        area->RemoveWall(DcWall());
        QCOMPARE(area->GetWallCount(), 2);
        QVERIFY(!area->GetCurPane());
    }

    // The resource column gives its room to the open panel: the channel
    // tree reaches down to the folded group's bar, with no bare panel under
    // it, as the live page's tree does.
    void channelTreeFillsTheColumn()
    {
        cuttexts::ClientLook look(QStringLiteral("Eng"));
        auto page = MakePage();
        page->resize(1600, 900);
        // The two stacks of the column, by what they hold (the page renames them for its style).
        const auto stackOf = [](QWidget* w) {
            // Walks up the parents to the nearest QStackedWidget. It yields null if there is none,
            // and the QVERIFY below catches that.
            while (w && !qobject_cast<QStackedWidget*>(w))
                w = w->parentWidget();
            return w;
        };
        LogicDevicePanel* channels = page->GetChannelPanel();
        QWidget* up = stackOf(channels);
        QWidget* bottom = stackOf(page->GetPatrolPanel());
        // The channel panel and the sequence panel must sit in two different stacks, or the layout
        // check below would compare a stack with itself.
        QVERIFY(up && bottom && up != bottom);
        auto* tree = channels->findChild<QTreeView*>();
        QVERIFY(tree);
        QTRY_VERIFY(tree->isVisible() && !bottom->isVisible());
        // Maps each widget's bottom edge to global coordinates, so the nested tree and its stack
        // are measured on the same axis.
        const auto bottomOf = [](QWidget* w) { return w->mapToGlobal(QPoint(0, w->height())).y(); };
        // A gap of up to 16 px passes. For example, a stack ending at y 880 with the tree ending
        // at y 868 leaves 12 px. On failure the message gives the gap and both heights.
        QTRY_VERIFY2(bottomOf(up) - bottomOf(tree) <= 16,
            qPrintable(QStringLiteral("tree ends %1 px above its panel (%2 px of %3)")
                           .arg(bottomOf(up) - bottomOf(tree))
                           .arg(tree->height())
                           .arg(up->height())));
    }

    // Until the first login set-up the page shows no tab; a definition
    // event of no particular wall still fills both tabs' walls.
    void beforeTheFirstLogin()
    {
        // Built directly rather than through MakePage, so no login set-up has run and the tab
        // widget starts empty.
        WallForm page;
        QCOMPARE(page.GetTabWidget()->count(), 0);
        QCOMPARE(page.GetWallArea()->GetWallCount(), 0);
        CEventBean event;
        event.type = EVENT_WALL_DEFINITION_CHANGED;
        // A zero wall id names no particular wall, so the page reloads every wall definition.
        event.lParam[0] = 0;
        page.OnServiceEvent(&event);
        QTRY_COMPARE(page.GetWallArea()->GetWallCount(), 3);
        // The operate form gets a button for each of the three walls, yet the tab widget stays at
        // zero until a login set-up.
        QCOMPARE(page.GetOperateForm()->GetWallBtnCount(), 3);
        QCOMPARE(page.GetTabWidget()->count(), 0);
    }

    // Ids no tab holds change nothing: lookups, switching, removing,
    // window changes no canvas takes, an alarm link for a wall not shown.
    void unknownWallsChangeNothing()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        auto page = MakePage();
        WallArea* area = page->GetWallArea();
        const int count = area->GetWallCount();
        WallVideoWall* current = area->GetCurWall();
        QSignalSpy switched(area, &WallArea::switch_wall);
        QSignalSpy refreshed(area, &WallArea::refreshctrlpanel);
        // 987654321 is an id that no tab holds. Every call below must leave the area as it was,
        // with no switch or refresh signal.
        QVERIFY(!area->GetWall(987654321));
        area->SetCurWall(987654321);
        area->RemoveWall(987654321);
        std::list<CVideoWallObjChange> changes(1);
        changes.front().id = 123456;
        changes.front().wallId = 987654321;
        // A window change for that unknown wall. Window id 123456 is on no canvas.
        area->OnWndListChanged(changes, 2);
        QCOMPARE(area->GetWallCount(), count);
        QCOMPARE(area->GetCurWall(), current);
        QVERIFY(switched.isEmpty());
        QVERIFY(refreshed.isEmpty());
        // The stored alarm window's wall has no tab: the link plays nowhere.
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        // The stored alarm window pairs a real window id on the QV wall with a wall that has no
        // tab. The link must match on both, so nothing plays.
        store->m_wndInfo.wallId = 987654321;
        store->m_wndInfo.wndId = id;
        store->Save(CAlarmQVWallIni::GROUP_WALL_INFO);
        area->PlayAlarmLink(Chn("NVR Lobby", 1));
        CVideoWallSceneWndBean held;
        Svc()->VideoWallGetSceneWnd(QvWall(), id, held);
        // The real window on the QV wall stays idle. This confirms the link looked for the stored
        // wall id, not just the window id.
        QCOMPARE(held.subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    void windowChangesReachTheirCanvas()
    {
        auto page = MakePage();
        WallArea* area = page->GetWallArea();
        const qint64 id = PutWindow(DcWall(), PosRect(1, 1, 2, 2));
        QTRY_COMPARE(CanvasOf(area, DcWall())->GetScreens().size(), 1);
        QVERIFY(CanvasOf(area, QvWall())->GetScreens().isEmpty());
        // The window was removed through the service side. The canvas only learns of it through
        // the event, hence QTRY below.
        QCOMPARE(simctl::RemoveWallWindow(DcWall(), id), 0);
        QTRY_VERIFY(CanvasOf(area, DcWall())->GetScreens().isEmpty());
    }

    // LED changes reach the canvas of their wall: added, changed, deleted.
    void ledChangesReachTheirCanvas()
    {
        auto page = MakePage();
        WallScene* canvas = CanvasOf(page->GetWallArea(), QvWall());
        CVideoWallLEDBean led;
        // The LED spans the wall's full width and half its height.
        led.right = U;
        led.bottom = U / 2;
        led.content = "Exit";
        QCOMPARE(Svc()->VideoWallAddLED(QvWall(), led), 0);
        QTRY_COMPARE(canvas->GetSceneInfo()->leds.size(), size_t(1));
        QCOMPARE(Svc()->VideoWallLEDSetEnable(QvWall(), led.ledId, 0), 0);
        QTRY_COMPARE(canvas->GetSceneInfo()->leds.front().enabled, 0);
        // The delete goes through the canvas's own handler, and the list is re-read to confirm the
        // LED is gone.
        canvas->OnDellLed(led.ledId);
        QTRY_VERIFY(canvas->GetSceneInfo()->leds.empty());
    }

    void decoderChangesRefreshTheScreens()
    {
        auto page = MakePage();
        WallScene* canvas = CanvasOf(page->GetWallArea(), QvWall());
        QCOMPARE(canvas->GetScreenCaptions().at(0), QStringLiteral("Wall Controller:Controller Output 01"));
        // Taking the wall's decoder offline replaces the screen caption. Bringing it back restores
        // the decoder and output name.
        QCOMPARE(simctl::SetDecoderOnline(Wall(QvWall()).devId, false), 0);
        QTRY_COMPARE(canvas->GetScreenCaptions().at(0), QStringLiteral("Channel Offline"));
        QCOMPARE(simctl::SetDecoderOnline(Wall(QvWall()).devId, true), 0);
        QTRY_COMPARE(canvas->GetScreenCaptions().at(0), QStringLiteral("Wall Controller:Controller Output 01"));
    }

    void deviceChangesRefreshThePanesOnceASecond()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        CVideoWallLiveParam live;
        live.wallId = QvWall();
        live.wndId = id;
        live.chnId = Chn("NVR Lobby", 2);
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        auto page = MakePage();
        WallPane* pane = CanvasOf(page->GetWallArea(), QvWall())->GetScreens().first()->GetPanes().first();
        const QString before = pane->GetCaptionText();
        QElapsedTimer clock;
        clock.start();
        // Three renames in quick succession, each raising a device change event.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(simctl::RenameChannel(live.chnId, "Lobby Renamed " + std::to_string(i)), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(300);
        // The unchanged caption is only checked while the page's refresh delay cannot yet have
        // passed. If kRefreshDelayMs were 1000 and 950 ms had elapsed on a slow machine, the check
        // would be skipped rather than fail.
        if (clock.elapsed() < WallForm::kRefreshDelayMs - 100)
            QCOMPARE(pane->GetCaptionText(), before);
        // The pane ends up with the last rename's text once the delayed refresh has run.
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetCaptionText(), QStringLiteral("Lobby Renamed 3"), 3000);
    }

    void alarmMarkMovesBetweenWalls()
    {
        PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        // The decoder wall's window is built by hand over the whole U by U area, bound to that
        // wall's second binding resource.
        CVideoWallSceneWndBean dc;
        dc.right = U;
        dc.bottom = U;
        dc.resId = Wall(DcWall()).bindings.at(1);
        simctl::PutWallWindows(DcWall(), { dc });
        auto page = MakePage();
        WallArea* area = page->GetWallArea();
        WallScreen* qvWindow = CanvasOf(area, QvWall())->GetScreens().first();
        WallScreen* dcWindow = CanvasOf(area, DcWall())->GetScreens().first();
        area->SetCurWall(QvWall());
        // Marked from a pane of the QV wall's window.
        Press(qvWindow->GetPanes().first(), QPoint(5, 5), Qt::RightButton, Qt::RightButton);
        QVERIFY(TriggerPaneMenu(qvWindow->GetPanes().first(), QStringLiteral("Set Alarming Window")));
        QVERIFY(qvWindow->IsAlarmWnd());
        // Then from the decoder wall's window: the mark moves.
        area->SetCurWall(DcWall());
        // A left press and release select the decoder wall's pane before the same menu entry is
        // triggered.
        Press(dcWindow->GetPanes().first(), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Release(dcWindow->GetPanes().first(), QPoint(5, 5), Qt::LeftButton);
        QVERIFY(TriggerPaneMenu(dcWindow->GetPanes().first(), QStringLiteral("Set Alarming Window")));
        QVERIFY(dcWindow->IsAlarmWnd());
        // Only one window across all walls holds the mark, so marking the decoder wall's window
        // clears the QV one.
        QVERIFY(!qvWindow->IsAlarmWnd());
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        // Reloaded from the store, so the mark is checked as saved, not just as shown.
        store->Load(CAlarmQVWallIni::GROUP_WALL_INFO);
        QCOMPARE(store->m_wndInfo.wallId, DcWall());
        QCOMPARE(store->m_wndInfo.wndId, dcWindow->GetWndId());
        // An alarm link plays there; a wall without the window plays nothing.
        area->PlayAlarmLink(Chn("NVR Lobby", 1));
        // The alarm link plays only in the marked window. The QV window stays idle.
        QCOMPARE(dcWindow->GetPanes().first()->GetSubWndInfo().playStatus, int(WALL_PLAY_ALARM_LINK));
        QCOMPARE(qvWindow->GetPanes().first()->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
        // The device ends it: event 50 restores the window.
        QCOMPARE(simctl::EndWallAlarmLinks(DcWall()), 0);
        QTRY_VERIFY(!dcWindow->IsAlarmLinkPlaying());
        store->Load(CAlarmQVWallIni::GROUP_ALARM);
        // The store's alarming flag is cleared once the device ends the links.
        QVERIFY(!store->m_bAlarming);
    }

    void alarmWindowKeptOverARestart()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1));
        {
            auto page = MakePage();
            page->GetWallArea()->SetCurWall(QvWall());
            WallScreen* window = CanvasOf(page->GetWallArea(), QvWall())->GetScreens().first();
            Press(window->GetPanes().first(), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
            QVERIFY(TriggerPaneMenu(window->GetPanes().first(), QStringLiteral("Set Alarming Window")));
            page->GetWallArea()->PlayAlarmLink(Chn("NVR Lobby", 1));
        }
        // A new page (as after a restart) finds the window marked and alarming.
        auto page = MakePage();
        WallScreen* window = CanvasOf(page->GetWallArea(), QvWall())->GetScreens().first();
        QCOMPARE(window->GetWndId(), id);
        QVERIFY(window->IsAlarmWnd());
        QVERIFY(window->IsAlarmLinkPlaying());
        QCOMPARE(window->GetPanes().first()->GetSubWndInfo().playStatus, int(WALL_PLAY_ALARM_LINK));
        // Resuming the previous video ends the link but keeps the window's alarm mark.
        QVERIFY(TriggerPaneMenu(window->GetPanes().first(), QStringLiteral("Resume Previous Video")));
        QVERIFY(!window->IsAlarmLinkPlaying());
        QVERIFY(window->IsAlarmWnd());
    }

    void handOverThroughTheSelectionDialog()
    {
        // A four-pane layout gives the dialog several panes to pick from.
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        LocalLive local(Chn("NVR Lobby", 6));
        PopupLog popups;
        // The script's step runs on the dialog that SelectWallWindow opens modally below.
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<WallSelectDlg*>(w);
            QVERIFY(dialog);
            auto* combo = dialog->findChild<QComboBox*>();
            // All three walls are listed, and none is chosen at first.
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->currentIndex(), -1);
            // Nothing chosen yet: OK explains and the dialog stays.
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            QVERIFY(dialog->isVisible());
            // The wall is found by the id stored as item data, not by its title.
            const int qv = combo->findData(QVariant::fromValue<qlonglong>(QvWall()));
            combo->setCurrentIndex(qv);
            // Called directly as well, to load the chosen wall's canvas into the dialog.
            dialog->OnSelWall(qv);
            WallScene* canvas = dialog->GetScene();
            QCOMPARE(canvas->GetScreens().size(), 1);
            WallScreen* window = canvas->GetScreens().first();
            QVERIFY(window->IsLocked()); // chosen here, never moved
            // Pane index 2, the third pane of the layout, is selected before OK.
            Press(window->GetPanes().at(2), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
            Release(window->GetPanes().at(2), QPoint(5, 5), Qt::LeftButton);
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // The hook returns a function. Calling it with a null parent runs the dialog, which the
        // script steps through.
        const videohooks::WallSelection selection = videohooks::SelectWallWindow()(nullptr);
        // No script step is left, so the dialog really opened and was driven.
        QCOMPARE(script.Pending(), 0);
        QVERIFY(selection.accepted);
        QVERIFY(selection.playTrans);
        // This text was raised by the first OK, pressed with no wall chosen.
        QVERIFY(popups.Texts().contains(
            PopupLog::AsShown(QStringLiteral("Please select a window that is bound to a decoding channel."))));
        // The dialog is gone with its canvas; the picked sub-window still takes the view.
        selection.playTrans(local.hwnd);
        CVideoWallSceneWndBean held;
        Svc()->VideoWallGetSceneWnd(QvWall(), id, held);
        QCOMPARE(held.subWnds.at(2).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(held.subWnds.at(2).chnId, Chn("NVR Lobby", 6));
    }

    void handOverPlaysOnThePickedPane()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        LocalLive local(Chn("NVR Lobby", 6));
        // Here the dialog is shown without a modal loop and driven directly, so its selected pane
        // can be read back after OK.
        WallSelectDlg dialog;
        dialog.show();
        dialog.OnSelWall(dialog.findChild<QComboBox*>()->findData(QVariant::fromValue<qlonglong>(QvWall())));
        WallScreen* window = dialog.GetScene()->GetScreens().first();
        Press(window->GetPanes().at(1), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Release(window->GetPanes().at(1), QPoint(5, 5), Qt::LeftButton);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.GetSelPane());
        // The hand-over goes through the pane the dialog kept. The service then holds channel 6
        // live on sub-window 1.
        dialog.GetSelPane()->PlayTransFromWnd(local.hwnd);
        CVideoWallSceneWndBean held;
        Svc()->VideoWallGetSceneWnd(QvWall(), id, held);
        QCOMPARE(held.subWnds.at(1).chnId, Chn("NVR Lobby", 6));
        QCOMPARE(held.subWnds.at(1).playStatus, int(WALL_PLAY_LIVE));
    }
};

ORVANE_TEST(TestWallPage);
#include "tst_wall_page.moc"
