// The operation tab: what it shows by walls and rights, the strip and the
// tabs kept in step with the wall events, the limits on adding walls, scene
// switching on its thread, playing checked channels, the PTZ panel, and the
// routing of alarm links.
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include "common/txt_err_code.h"
#include "kit/abandoned_threads.h"
#include "kit/logic_device_panel.h"
#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "live/video_ptz.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_configdlg.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_video_wall.h"
#include "wall_operate_util.h"

using namespace operatetest;
using namespace walltest;

class TestWallOperate : public QObject, private OperateFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        Close();
        EndSite();
    }

    // What the tab shows by the walls there are and the rights held.
    void layoutByWallsAndRights_data()
    {
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<bool>("walls");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("addWall");
        QTest::addColumn<bool>("sequences");
        QTest::addColumn<bool>("sequenceEdit");
        QTest::addColumn<bool>("screenControl");
        QTest::newRow("every right") << QList<int>() << true << true << false << true << true << true;
        QTest::newRow("no walls: the add-wall panel") << QList<int>() << false << false << true << true << true << true;
        QTest::newRow("no wall control") << QList<int> { 8 } << true << false << false << true << true << true;
        QTest::newRow("no wall configuration") << QList<int> { 7 } << true << true << false << true << true << false;
        QTest::newRow("no wall configuration, no walls") << QList<int> { 7 } << false << false << false << true << true
                                                         << false;
        QTest::newRow("no sequence editing") << QList<int> { 11 } << true << true << false << true << false << true;
        QTest::newRow("no sequences") << QList<int> { 12 } << true << true << false << false << true << true;
    }

    void layoutByWallsAndRights()
    {
        QFETCH(QList<int>, refused);
        QFETCH(bool, walls);
        QFETCH(bool, toolbar);
        QFETCH(bool, addWall);
        QFETCH(bool, sequences);
        QFETCH(bool, sequenceEdit);
        QFETCH(bool, screenControl);
        if (!walls)
            DeleteEveryWall();
        QCOMPARE(simctl::SetUserPermissions("operator", RightsWithout(refused)), 0);
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        Open();
        QWidget* page = m_page.get();
        QTabWidget* tabs = m_page->GetTabWidget();
        QCOMPARE(tabs->count(), screenControl ? 2 : 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Operation"));
        if (screenControl)
            QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
        QCOMPARE(Shown(m_tab->findChild<QWidget*>(QStringLiteral("AddWallPanel")), page), !walls);
        QCOMPARE(Shown(m_tab->findChild<QWidget*>(QStringLiteral("btnAddWallADU")), page), addWall);
        QCOMPARE(Shown(m_tab->GetWallStrip(), page), walls);
        QCOMPARE(Shown(m_tab->findChild<QWidget*>(QStringLiteral("oVideoWallPanel")), page), walls);
        QCOMPARE(Shown(m_tab->GetCtrlPanel(), page), toolbar);
        // The resource column goes with the toolbar.
        QCOMPARE(Shown(m_tab->GetChnPanel(), page), toolbar);
        QList<PanelCtrlBtnGroup*> groups = m_tab->findChildren<PanelCtrlBtnGroup*>();
        QCOMPARE(groups.size(), 2);
        auto* patrolTitle = m_tab->findChild<PanelCtrlBtn*>(QStringLiteral("btnPatrol1"));
        QCOMPARE(groups.at(1)->Buttons().contains(patrolTitle), sequences);
        QVERIFY(groups.at(1)->Buttons().contains(m_tab->findChild<PanelCtrlBtn*>(QStringLiteral("btnScene"))));
        QCOMPARE(m_tab->GetPatrolPanel()->findChild<QWidget*>(QStringLiteral("ScenePanelFrame"))->isHidden(),
            !sequenceEdit);
        if (!walls)
            return;
        // Wall buttons offer Edit and Delete with the configuration right only.
        WallAddWallBtn* button = m_tab->GetWallBtn(QvWall());
        QVERIFY(button);
        QCOMPARE(button->Menu() != nullptr, !refused.contains(7));
        // Without wall control a wall's page does not read the wall's scene.
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        m_page->InitPage();
        QCOMPARE(Canvas(QvWall())->GetScreens().size(), refused.contains(8) ? 0 : 1);
    }

    // Added here and then announced: one tab and one button. The current
    // wall deleted elsewhere: the next wall becomes current and the strip,
    // scene panel and toolbar follow; after the last one nothing keeps a canvas.
    void wallEventsKeepStripAndTabsInStep()
    {
        Open();
        WallArea* area = m_tab->GetWallArea();
        const int before = area->GetWallCount();
        CADUCapability cap = Cap(QvWall());
        const WALL_ID added = simctl::AddWallWithDecoder("Annex Wall", VIDEO_WALL_TYPE_QV, 2, 2, cap);
        QVERIFY(added > 0);
        m_tab->OnWallAdded(Wall(added));
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(area->GetWallCount(), before + 1);
        QCOMPARE(m_tab->GetWallBtnCount(), before + 1);
        QCOMPARE(area->GetCurWall()->GetWallInfo().id, added);
        QCOMPARE(m_tab->GetCurWallId(), added);
        QCOMPARE(SceneWall(m_tab), added);
        QCOMPARE(BoundScene(m_tab), Canvas(added));
        QCOMPARE(m_tab->GetWallStrip()->CurWallId(), added);
        QCOMPARE(SourceWall(m_tab), added);
        QCOMPARE(m_tab->GetWallBtn(added)->styleSheet(), WallAddWallBtn::SelectedLook());
        QCOMPARE(m_tab->GetWallBtn(QvWall())->styleSheet(), WallAddWallBtn::NormalLook());

        // Deleted by another client while current.
        QPointer<WallAddWallBtn> button = m_tab->GetWallBtn(added);
        std::list<CBatchTaskResult> ids(1);
        ids.front().id = added;
        QCOMPARE(Svc()->VideoWallDelWall(ids), 0);
        QTRY_COMPARE(area->GetWallCount(), before);
        QVERIFY(!button); // deleted, not just hidden
        QVERIFY(area->GetCurWall());
        const WALL_ID now = area->GetCurWall()->GetWallInfo().id;
        QCOMPARE(m_tab->GetCurWallId(), now);
        QCOMPARE(SceneWall(m_tab), now);
        QCOMPARE(BoundScene(m_tab), Canvas(now));

        // Every wall goes: the toolbar lets go of the last canvas.
        DeleteEveryWall();
        QTRY_COMPARE(area->GetWallCount(), 0);
        QCOMPARE(m_tab->GetWallBtnCount(), 0);
        QVERIFY(!BoundScene(m_tab));
        QVERIFY(!BoundPane(m_tab));
        QCOMPARE(SceneWall(m_tab), WALL_ID(-1));
        QVERIFY(Shown(m_tab->findChild<QWidget*>(QStringLiteral("AddWallPanel")), m_page.get()));
    }

    // A wall renamed elsewhere: its tab and button follow; a reload starts from empty.
    void wallEditedAndReloaded()
    {
        Open();
        const WALL_ID dc = DcWall();
        CVideoWallInfo wall = Wall(dc);
        // The wall cannot be read back for the event: nothing changes, nothing is said.
        PopupLog popups;
        wall.name = "Lobby Unread";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
        simctl::FailAlways("VideoWallGetWall", SVC_ERR_TIMEOUT);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(m_tab->GetWallBtn(dc)->GetWallInfo().name, std::string("Lobby Decoder Wall"));
        QCOMPARE(popups.Count(), 0);
        simctl::ClearFaults();
        wall.name = "Lobby Renamed";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
        QTRY_COMPARE(m_tab->GetWallBtn(dc)->GetWallInfo().name, std::string("Lobby Renamed"));
        WallArea* area = m_tab->GetWallArea();
        QCOMPARE(area->GetTabWidget()->tabText(0), QStringLiteral("Lobby Renamed"));
        const int count = area->GetWallCount();
        m_tab->LoadWalls();
        QCOMPARE(area->GetWallCount(), count);
        QCOMPARE(m_tab->GetWallBtnCount(), count);
        QCOMPARE(m_tab->GetWallStrip()->ShownButtons().size() + m_tab->GetWallStrip()->HiddenButtons().size(), count);
    }

    void addingWallsWithinTheLimits_data()
    {
        QTest::addColumn<int>("walls");
        QTest::addColumn<int>("cardWalls");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("refusal");
        const QString many = QStringLiteral("No more video walls allowed.");
        const QString cards = QStringLiteral("No more decoding card video walls allowed.");
        QTest::newRow("19 walls: a DC wall may come") << 19 << 0 << int(VIDEO_WALL_TYPE_DC) << QString();
        QTest::newRow("19 walls: a card wall may come") << 19 << 1 << int(VIDEO_WALL_TYPE_CARD) << QString();
        QTest::newRow("20 walls: no DC wall") << 20 << 0 << int(VIDEO_WALL_TYPE_DC) << many;
        QTest::newRow("20 walls: no QV wall") << 20 << 0 << int(VIDEO_WALL_TYPE_QV) << many;
        QTest::newRow("20 walls: no card wall") << 20 << 0 << int(VIDEO_WALL_TYPE_CARD) << many;
        QTest::newRow("two card walls: no third") << 5 << 2 << int(VIDEO_WALL_TYPE_CARD) << cards;
    }

    void addingWallsWithinTheLimits()
    {
        QFETCH(int, walls);
        QFETCH(int, cardWalls);
        QFETCH(int, kind);
        QFETCH(QString, refusal);
        std::list<CVideoWallInfo> list;
        Svc()->VideoWallGetList(list);
        const int existingCards = Svc()->GetCardVideoWallCount();
        int n = static_cast<int>(list.size());
        for (int i = existingCards; i < cardWalls; ++i, ++n)
            QVERIFY(simctl::AddWallWithDecoder("Card " + std::to_string(i), VIDEO_WALL_TYPE_CARD, 1, 1, Cap(DcWall()))
                > 0);
        for (; n < walls; ++n)
            QVERIFY(simctl::AddWallWithDecoder("Wall " + std::to_string(n), VIDEO_WALL_TYPE_DC, 1, 1, Cap(DcWall())) > 0);
        Open();
        QCOMPARE(m_tab->GetWallArea()->GetWallCount(), walls);
        PopupLog popups;
        bool opened = false;
        ModalScript script;
        script.Then([&opened](QWidget* w) {
            opened = qobject_cast<WallConfigDlg*>(w) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        const QList<void (WallOperateForm::*)()> adders { &WallOperateForm::OnAddWallDC, &WallOperateForm::OnAddWallQV,
            &WallOperateForm::OnAddWallCard };
        if (refusal.isEmpty()) {
            (m_tab->*adders.at(kind))();
            QVERIFY(opened);
            QCOMPARE(popups.Count(), 0);
        } else {
            (m_tab->*adders.at(kind))();
            QCOMPARE(script.Pending(), 1);
            QCOMPARE(popups.Texts(), QStringList { PopupLog::AsShown(refusal) });
            QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_INFO));
        }
        // A rejected dialog changes nothing.
        QCOMPARE(m_tab->GetWallArea()->GetWallCount(), walls);
    }

    // Editing asks first; Cancel opens no dialog.
    void editAsksFirst()
    {
        Open();
        QString question;
        ModalScript script;
        script.Answer(false, &question);
        m_tab->OnEditWall(QvWall());
        QCOMPARE(script.Pending(), 0);
        QVERIFY(question.startsWith(QStringLiteral("When the video wall is modified")));
        bool dialog = false;
        script.Answer(true).Then([&dialog](QWidget* w) {
            dialog = qobject_cast<WallConfigDlg*>(w) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        m_tab->OnEditWall(QvWall());
        QVERIFY(dialog);
        // A wall no tab holds: nothing asked.
        script.Answer(true);
        m_tab->OnEditWall(987654321);
        QCOMPARE(script.Pending(), 1);
    }

    // The stored scene switched to on the worker thread, then the canvas
    // reloaded; a refusal is shown and leaves the canvas; a second switch
    // while one runs is refused.
    void switchingScenes()
    {
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        CVideoWallSceneInfo day;
        day.wallId = QvWall();
        day.name = "Day";
        QCOMPARE(Svc()->VideoWallAddScene(QvWall(), day), 0);
        QCOMPARE(Svc()->VideoWallSaveScene(QvWall(), day.id), 0);
        // Rearranged and kept as "Night".
        PutWindow(QvWall(), Screens(1, 0, 3, 2), 0, 2);
        CVideoWallSceneInfo night;
        night.wallId = QvWall();
        night.name = "Night";
        QCOMPARE(Svc()->VideoWallAddScene(QvWall(), night), 0);
        QCOMPARE(Svc()->VideoWallSaveScene(QvWall(), night.id), 0);
        QTRY_COMPARE(Canvas(QvWall())->GetScreens().size(), 2);

        PopupLog popups;
        simctl::FailNext("VideoWallEnableScene", 1, SVC_ERR_TIMEOUT);
        m_tab->OnSwitchscene(day.id);
        QTRY_VERIFY(!m_tab->IsBusy());
        QCOMPARE(popups.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QCOMPARE(Canvas(QvWall())->GetScreens().size(), 2);

        simctl::SetLatency("VideoWallEnableScene", 300);
        m_tab->OnSwitchscene(day.id);
        QVERIFY(m_tab->IsBusy());
        m_tab->OnSwitchscene(night.id); // refused: one switch at a time
        QTRY_VERIFY(!m_tab->IsBusy());
        QCOMPARE(Scene(QvWall()).sceneId, day.id);
        QCOMPARE(Canvas(QvWall())->GetScreens().size(), 1);
        QCOMPARE(BoundScene(m_tab), Canvas(QvWall()));
    }

    // The page goes while a switch is inside the service: the thread is not
    // deleted while it runs and nothing calls back into the page.
    void pageDestroyedMidSwitch()
    {
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        CVideoWallSceneInfo day;
        day.wallId = QvWall();
        day.name = "Day";
        QCOMPARE(Svc()->VideoWallAddScene(QvWall(), day), 0);
        simctl::SetLatency("VideoWallEnableScene", 400);
        m_tab->SetStopWaitMs(50);
        PopupLog popups;
        m_tab->OnSwitchscene(day.id);
        QVERIFY(m_tab->IsBusy());
        QTest::qWait(50);
        m_page.reset();
        m_tab = nullptr;
        QVERIFY(abandonedthreads::WaitAll(3000));
        QTest::qWait(50);
        QCOMPARE(popups.Count(), 0);
        QCOMPARE(Scene(QvWall()).sceneId, day.id);
    }

    // Checked channels spread over the selected window or over the wall;
    // afterwards none stays checked; without a selected window nothing plays.
    void playingCheckedChannels_data()
    {
        QTest::addColumn<bool>("selectedOnly");
        QTest::newRow("Play on Screen") << true;
        QTest::newRow("Play on Wall") << false;
    }

    void playingCheckedChannels()
    {
        QFETCH(bool, selectedOnly);
        const qint64 first = PutWindow(QvWall(), Screens(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        const qint64 second = PutWindow(QvWall(), Screens(1, 0, 2, 1), VIDEO_LAYOUT_1, 2);
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        LogicDevicePanel* tree = m_page->GetChannelPanel();
        QList<CHN_ID> ids { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("NVR Lobby", 3) };
        tree->SetCheckedChns(ids, TREE_NODE_VIDEO, false);
        PopupLog popups;
        selectedOnly ? m_tab->OnPlayToSelScreen() : m_tab->OnPlayToWall();
        QCOMPARE(popups.Texts(), QStringList { PopupLog::AsShown(QStringLiteral("Please select a window.")) });

        WallScreen* window = nullptr;
        for (WallScreen* s : Canvas(QvWall())->GetScreens()) {
            if (s->GetWndId() == first)
                window = s;
        }
        QVERIFY(window);
        // From the third sub-window on: two fit in the window, the third goes on only over the wall.
        ClickPane(window->GetPanes().at(2));
        QVERIFY(m_tab->GetWallArea()->GetCurPane());
        ModalScript script;
        script.Then([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        selectedOnly ? m_tab->OnPlayToSelScreen() : m_tab->OnPlayToWall();
        QCOMPARE(script.Pending(), 0);
        QList<CHN_ID> left;
        QVERIFY(!tree->GetCheckedChns(left, false) || left.isEmpty());
        QTRY_VERIFY(ids.contains(ChnAt(QvWall(), first, 2)) && ids.contains(ChnAt(QvWall(), first, 3)));
        QCOMPARE(ChnAt(QvWall(), first, 0), CHN_ID(0));
        if (selectedOnly) {
            QTest::qWait(100);
            QCOMPARE(ChnAt(QvWall(), second, 0), CHN_ID(0));
        } else {
            QTRY_VERIFY(ids.contains(ChnAt(QvWall(), second, 0)));
        }
    }

    // The PTZ panel follows the selection only while its flag is set: a
    // pane without a preview hides it but keeps the flag; hiding the tab
    // clears it. The favourites button follows the login's answer.
    void ptzPanelAndFavourites()
    {
        const qint64 id = PutWindow(QvWall(), Screens(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        CVideoWallLiveParam live;
        live.wallId = QvWall();
        live.wndId = id;
        live.chnId = ChannelNamed("PTZ Dome Entrance");
        QVERIFY(live.chnId > 0);
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        WallScreen* window = Canvas(QvWall())->GetScreens().first();
        WallPane* dome = window->GetPanes().first();
        ClickPane(dome);
        QVERIFY(TriggerPaneMenu(dome, QStringLiteral("Preview")));
        QTRY_VERIFY(dome->IsPreviewOn());
        QVERIFY(TriggerPaneMenu(dome, QStringLiteral("PTZ Control")));
        QVERIFY(m_tab->IsPtzShown());
        QVERIFY(m_tab->GetPtzPanel()->isVisible());
        // Placed under the window's left edge.
        const QPoint under = m_tab->GetWallArea()->mapTo(m_tab,
            window->mapTo(m_tab->GetWallArea(), QPoint(0, window->height() - 1)));
        QCOMPARE(m_tab->GetPtzPanel()->pos(), under);
        ClickPane(window->GetPanes().at(1));
        QVERIFY(!m_tab->GetPtzPanel()->isVisible());
        QVERIFY(m_tab->IsPtzShown());
        QCOMPARE(BoundPane(m_tab), window->GetPanes().at(1));
        ClickPane(dome);
        QVERIFY(m_tab->GetPtzPanel()->isVisible());
        m_tab->hide();
        QVERIFY(!m_tab->IsPtzShown());
        QVERIFY(!m_tab->GetPtzPanel()->isVisibleTo(m_tab));
        m_tab->show();

        auto* favourites = m_tab->findChild<QWidget*>(QStringLiteral("btnCollect"));
        emit LoginSession::GetInstance()->hide_collect(false);
        QVERIFY(favourites->isHidden());
        emit LoginSession::GetInstance()->hide_collect(true);
        QVERIFY(!favourites->isHidden());
    }

    // A refused reload shows its text and keeps the walls on show.
    void refusedWallListKeepsTheWalls()
    {
        Open();
        const int count = m_tab->GetWallArea()->GetWallCount();
        PopupLog popups;
        simctl::FailNext("VideoWallGetList", 1, SVC_ERR_TIMEOUT);
        m_tab->LoadWalls();
        QCOMPARE(popups.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QCOMPARE(m_tab->GetWallArea()->GetWallCount(), count);
        QCOMPARE(m_tab->GetWallBtnCount(), count);
        QCOMPARE(BoundScene(m_tab), m_tab->GetWallArea()->GetCurWall()->GetScene());
        QVERIFY(!Shown(m_tab->findChild<QWidget*>(QStringLiteral("AddWallPanel")), m_page.get()));
    }

    // An alarm linked to the walls plays in the alarm window.
    void alarmLinkReachesTheAlarmWindow()
    {
        const qint64 id = PutWindow(QvWall(), Screens(0, 0, 1, 1));
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        WallScreen* window = Canvas(QvWall())->GetScreens().first();
        ClickPane(window->GetPanes().first());
        QVERIFY(TriggerPaneMenu(window->GetPanes().first(), QStringLiteral("Set Alarming Window")));
        const CHN_ID chn = Chn("NVR Lobby", 3);
        simctl::RaiseWallAlarm(chn);
        QTRY_COMPARE(ChnAt(QvWall(), id, 0), chn);
        QVERIFY(window->IsAlarmLinkPlaying());
    }
};

ORVANE_TEST(TestWallOperate);
#include "tst_wall_operate.moc"
