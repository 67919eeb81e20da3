// The video wall page's "Operation" tab through the real main window: both
// tabs for the administrator, walls switched, added and deleted from the
// strip, scenes saved, started, renamed and deleted, a sequence over a whole
// wall driven from its overlay, the operator's rights, and a sequence or a
// scene switch meeting another client's change or a decoder going offline.
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "e2e_util.h"
#include "kit/custom_edit.h"
#include "kit/panelctrl_btn.h"
#include "modal_script.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "views/patrol_panel.h"
#include "views/view_save_dlg.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_area.h"
#include "wall/wall_channel_panel.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_configdlg.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene_edit.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_video_wall.h"
#include "wall_e2e_util.h"

using namespace walle2e;

class TestWallOperateE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;
    WallForm* m_pPage = nullptr;

    WallScene* Canvas(WALL_ID wall) const
    {
        return m_pPage->GetWallArea()->GetWall(wall)->GetScene();
    }

    WallOperateForm* Tab() const { return m_pPage->GetOperateForm(); }

    // Logs in again as the user and opens the wall page.
    bool Reopen(const char* user, const char* password)
    {
        e2e::StopClient(m_pFrame);
        m_pFrame = e2e::StartClient(user, password);
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_WALL))
            return false;
        m_pPage = dynamic_cast<WallForm*>(m_pFrame->GetPage(TAB_PAGE_WALL));
        return m_pPage && QTest::qWaitFor([this] { return m_pPage->isVisible(); });
    }

    // Starts the first tour over the QV wall from the sequence panel's button.
    void StartWallSequence()
    {
        PutWindow(QvWall(), Screens(0, 0, 1, 1), 0, 1);
        QTRY_COMPARE(Canvas(QvWall())->GetScreens().size(), 1);
        std::list<CPatrolBean> tours;
        Svc()->PatrolQueryElement(tours, 1);
        PatrolPanel* patrols = m_pPage->GetPatrolPanel();
        patrols->SetSelPatrol(tours.front().id);
        QTest::mouseClick(patrols->findChild<QPushButton*>(QStringLiteral("btnPlayToWall")), Qt::LeftButton);
    }

private slots:
    void init()
    {
        simctl::SetActivity(false);
        Svc()->StartupService();
        QCOMPARE(simctl::ResetSite(), 0);
        CAlarmQVWallIni::GetInstance()->Reset();
        QVERIFY(Reopen(e2e::kAdmin, e2e::kAdminPwd));
        m_pPage->GetWallArea()->SetCurWall(QvWall());
    }
    void cleanup()
    {
        simctl::ClearFaults();
        e2e::StopClient(m_pFrame);
        m_pPage = nullptr;
    }

    // Both tabs for the administrator; a wall button re-targets the scene
    // panel, the toolbar and the signal sources; Delete asks first.
    void switchingAndDeletingWallsFromTheStrip()
    {
        QTabWidget* tabs = m_pPage->GetTabWidget();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Operation"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
        WallOperateForm* tab = Tab();
        WallAddWallBtn* dcButton = tab->GetWallBtn(DcWall());
        QVERIFY(dcButton);
        QTest::mouseClick(dcButton->findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2")), Qt::LeftButton);
        QCOMPARE(m_pPage->GetWallArea()->GetCurWall()->GetWallInfo().id, DcWall());
        QCOMPARE(SceneWall(tab), DcWall());
        QCOMPARE(BoundScene(tab), Canvas(DcWall()));
        QCOMPARE(SourceWall(tab), DcWall());
        QCOMPARE(dcButton->styleSheet(), WallAddWallBtn::SelectedLook());
        QCOMPARE(tab->GetWallBtn(QvWall())->styleSheet(), WallAddWallBtn::NormalLook());

        // Delete asks: No keeps the wall, Yes removes its tab and button.
        const WALL_ID dc = DcWall();
        QString question;
        ModalScript script;
        script.Answer(false, &question).Answer(true);
        QAction* del = dcButton->Menu()->actions().last();
        QCOMPARE(del->text(), QStringLiteral("Delete"));
        del->trigger();
        QVERIFY(!question.isEmpty());
        QVERIFY(m_pPage->GetWallArea()->GetWall(dc));
        QPointer<WallAddWallBtn> gone = dcButton;
        del->trigger();
        QCOMPARE(script.Pending(), 0);
        QTRY_VERIFY(!m_pPage->GetWallArea()->GetWall(dc));
        QVERIFY(!gone);
        const WALL_ID now = m_pPage->GetWallArea()->GetCurWall()->GetWallInfo().id;
        QCOMPARE(SceneWall(tab), now);
        QCOMPARE(BoundScene(tab), Canvas(now));
    }

    // The sequence over a whole wall from its overlay: pause, resume, stop;
    // started and stopped by another client too.
    void wallSequenceFromItsOverlay()
    {
        StartWallSequence();
        WallOperateForm* tab = Tab();
        WallPatrolProgress* overlay = tab->GetPatrolProgress();
        QTRY_VERIFY(overlay->isVisible());
        QVERIFY(!tab->GetScenePanel()->isEnabled());
        tab->OnPausePatrol(true);
        QTRY_VERIFY(ShowsPaused(tab));
        tab->OnPausePatrol(false);
        QTRY_VERIFY(!ShowsPaused(tab));
        tab->OnStopPatrol();
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->IsWaitingForStop(), 5500);
        QVERIFY(!tab->GetStopWaiting()->isVisible());
        QVERIFY(tab->GetScenePanel()->isEnabled());
        // Another client's sequence shows on its wall only.
        std::list<CPatrolBean> tours;
        Svc()->PatrolQueryElement(tours, 1);
        QCOMPARE(simctl::StartWallPatrol(QvWall(), tours.front().id), 0);
        QTRY_VERIFY(overlay->isVisible());
        m_pPage->GetWallArea()->SetCurWall(DcWall());
        QVERIFY(!overlay->isVisible());
        m_pPage->GetWallArea()->SetCurWall(QvWall());
        QVERIFY(overlay->isVisible());
        QCOMPARE(simctl::StopWallPatrol(QvWall()), 0);
        QTRY_VERIFY(!overlay->isVisible());
    }

    // The seeded operator (no 7) is not offered the page at all; given 7
    // but not 8, 11 and 12: no toolbar, resource column or sequence buttons.
    void operatorRights()
    {
        QVERIFY(!Reopen(e2e::kOperator, e2e::kOperatorPwd));
        std::vector<int> rights;
        for (int p = 0; p <= 64; ++p) {
            if (p != 8 && p != 11 && p != 12)
                rights.push_back(p);
        }
        QCOMPARE(simctl::SetUserPermissions(e2e::kOperator, rights), 0);
        QVERIFY(Reopen(e2e::kOperator, e2e::kOperatorPwd));
        WallOperateForm* tab = Tab();
        QCOMPARE(m_pPage->GetTabWidget()->count(), 2);
        QVERIFY(tab->GetWallBtn(QvWall())->Menu());
        QVERIFY(tab->GetWallStrip()->isVisibleTo(tab));
        QVERIFY(!tab->GetCtrlPanel()->isVisibleTo(tab));
        QVERIFY(!tab->GetChnPanel()->isVisibleTo(tab));
        QVERIFY(!tab->findChild<PanelCtrlBtn*>(QStringLiteral("btnPatrol1"))->isVisibleTo(tab));
        QVERIFY(tab->GetPatrolPanel()->findChild<QWidget*>(QStringLiteral("ScenePanelFrame"))->isHidden());
        // Without wall control the canvases do not read the walls' scenes.
        PutWindow(QvWall(), Screens(0, 0, 1, 1), 0, 1);
        m_pPage->InitPage();
        QCOMPARE(Canvas(QvWall())->GetScreens().size(), 0);
    }

    // A sequence runs while another client edits, then deletes its wall:
    // the overlay and the flags follow, the toolbar keeps no deleted canvas.
    void sequenceWhileAnotherClientEditsThenDeletesTheWall()
    {
        StartWallSequence();
        WallOperateForm* tab = Tab();
        QTRY_VERIFY(tab->IsPatrolRunning());
        const WALL_ID qv = QvWall();
        CVideoWallInfo wall;
        QCOMPARE(Svc()->VideoWallGetWall(qv, wall), 0);
        wall.name = "Control Room Renamed";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
        QTRY_VERIFY(!tab->IsPatrolRunning());
        QVERIFY(!tab->GetPatrolProgress()->isVisible());
        QTRY_COMPARE(tab->GetWallBtn(qv)->GetWallInfo().name, std::string("Control Room Renamed"));
        QCOMPARE(BoundScene(tab), Canvas(qv));
        std::list<CBatchTaskResult> ids(1);
        ids.front().id = qv;
        QCOMPARE(Svc()->VideoWallDelWall(ids), 0);
        QTRY_VERIFY(!m_pPage->GetWallArea()->GetWall(qv));
        WallVideoWall* now = m_pPage->GetWallArea()->GetCurWall();
        QVERIFY(now);
        QCOMPARE(BoundScene(tab), now->GetScene());
        QVERIFY(!BoundPane(tab));
        QVERIFY(tab->GetScenePanel()->isEnabled());
    }

    // A scene recalled on a wall over two decoders while one goes offline
    // mid-call: the switch ends with its code or the scene, that decoder's
    // screens read "Channel Offline".
    void sceneRecallWhileADecoderGoesOffline()
    {
        CADUCapability cap;
        cap.windowLimit = 4;
        cap.splitMode = 2;
        cap.openMode = 1;
        cap.maxScenes = 8;
        cap.formats = { 18, 20 };
        const WALL_ID spare = simctl::AddWallWithDecoder("Spare Decoder Wall", VIDEO_WALL_TYPE_DC, 1, 1, cap);
        QVERIFY(spare > 0);
        CVideoWallInfo a;
        CVideoWallInfo b;
        QCOMPARE(Svc()->VideoWallGetWall(DcWall(), a), 0);
        QCOMPARE(Svc()->VideoWallGetWall(spare, b), 0);
        // Their outputs freed, then bound to one wall.
        std::list<CBatchTaskResult> freed(2);
        freed.front().id = a.id;
        freed.back().id = b.id;
        QCOMPARE(Svc()->VideoWallDelWall(freed), 0);
        QTRY_VERIFY(!m_pPage->GetWallArea()->GetWall(a.id) && !m_pPage->GetWallArea()->GetWall(b.id));
        CVideoWallInfo both = a;
        both.id = 0;
        both.name = "Two Decoder Wall";
        both.columns = 2;
        both.rows = 1;
        both.bindings = { { 1, a.bindings.at(1) }, { 2, b.bindings.at(1) } };
        QCOMPARE(Svc()->VideoWallAddWall(both), 0);
        const WALL_ID wall = both.id;
        QVERIFY(wall > 0);
        QTRY_VERIFY(m_pPage->GetWallArea()->GetWall(wall));
        m_pPage->GetWallArea()->SetCurWall(wall);
        PutWindow(wall, Screens(0, 0, 1, 1), 0, 1);
        PutWindow(wall, Screens(1, 0, 2, 1), 0, 2);
        CVideoWallSceneInfo day;
        day.wallId = wall;
        day.name = "Day";
        QCOMPARE(Svc()->VideoWallAddScene(wall, day), 0);
        QCOMPARE(Svc()->VideoWallSaveScene(wall, day.id), 0);
        CVideoWallSceneInfo empty;
        empty.wallId = wall;
        empty.name = "Empty";
        QCOMPARE(Svc()->VideoWallAddScene(wall, empty), 0);
        QCOMPARE(Svc()->VideoWallEnableScene(wall, empty.id), 0);
        QTRY_COMPARE(Canvas(wall)->GetScreens().size(), 0);

        PopupLog popups;
        simctl::SetLatency("VideoWallEnableScene", 400);
        WallOperateForm* tab = Tab();
        tab->OnSwitchscene(day.id);
        QVERIFY(tab->IsBusy());
        QCOMPARE(simctl::SetDecoderOnline(b.devId, false), 0);
        QTRY_VERIFY(!tab->IsBusy());
        QTRY_COMPARE(Canvas(wall)->GetScreenCaptions().at(1), QStringLiteral("Channel Offline"));
        if (popups.Texts().isEmpty())
            QCOMPARE(Scene(wall).sceneId, day.id);
        else
            QVERIFY(Canvas(wall)->GetScreens().size() <= 2);
        QCOMPARE(BoundScene(tab), Canvas(wall));
    }

    // Scenes through the tab: Save As "Day", rearrange, Save As "Night",
    // start "Day"; the overwrite question, rename, delete, the limit, and
    // another client's new scene listed.
    void scenesThroughTheTab()
    {
        WallOperateForm* tab = Tab();
        WallScenePanel* panel = tab->GetScenePanel();
        WallScene* qv = Canvas(QvWall());
        const auto saveAs = [](const QString& name) {
            return [name](QWidget* w) {
                auto* dialog = qobject_cast<ViewSaveDlg*>(w);
                QVERIFY2(dialog, w->metaObject()->className());
                dialog->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->click();
                dialog->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(name);
                dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            };
        };
        const auto named = [](const QString& name) {
            return [name](QWidget* w) {
                auto* dialog = qobject_cast<WallSceneEdit*>(w);
                QVERIFY2(dialog, w->metaObject()->className());
                dialog->NameEdit()->setText(name);
                dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            };
        };
        const auto listed = [panel] {
            QStringList names;
            for (const CVideoWallSceneInfo& scene : panel->Scenes())
                names << QString::fromStdString(scene.name);
            return names;
        };
        const auto idOf = [panel](const char* name) {
            for (const CVideoWallSceneInfo& scene : panel->Scenes()) {
                if (scene.name == name)
                    return scene.id;
            }
            return COMMON_ID(-1);
        };
        QPushButton* save = tab->GetCtrlPanel()->GetSaveButton();

        PutWindow(QvWall(), Screens(0, 0, 1, 1), 0, 1);
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        ModalScript script;
        script.Then(saveAs(QStringLiteral("Day")));
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(listed(), QStringList { "Day" });
        // Rearranged: a second window; kept as "Night".
        PutWindow(QvWall(), Screens(1, 0, 2, 1), 0, 2);
        QTRY_COMPARE(qv->GetScreens().size(), 2);
        script.Then(saveAs(QStringLiteral("Night")));
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(listed(), (QStringList { "Day", "Night" }));
        // "Day" started from its start button: the canvas shows one window again.
        const COMMON_ID day = idOf("Day");
        QModelIndex node = panel->GetTreeModel()->FindIndexById(day, WallScenePanel::kSceneNodeType);
        QVERIFY(node.isValid());
        panel->On_pushTreeItemButton(0, node);
        QTRY_VERIFY(!tab->IsBusy());
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        QCOMPARE(Scene(QvWall()).sceneId, day);

        // Save As an existing name asks before overwriting.
        QString asked;
        script.Then(saveAs(QStringLiteral("Night"))).Answer(true, &asked);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(script.Pending(), 0);
        QCOMPARE(asked, QStringLiteral("This scene name is already in use. Overwrite the scene?"));
        QCOMPARE(listed(), (QStringList { "Day", "Night" }));
        // Renamed, then deleted after its question.
        panel->GetTreeModel()->SetCurrentById(QVariant(static_cast<qlonglong>(day)), WallScenePanel::kSceneNodeType);
        script.Then(named(QStringLiteral("Dawn")));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit")), Qt::LeftButton);
        QTRY_COMPARE(listed(), (QStringList { "Dawn", "Night" }));
        panel->GetTreeModel()->SetCurrentById(QVariant(static_cast<qlonglong>(day)), WallScenePanel::kSceneNodeType);
        script.Answer(true);
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel")), Qt::LeftButton);
        QTRY_COMPARE(listed(), QStringList { "Night" });
        // Another client's scene shows; at the wall's limit Add refuses.
        CVideoWallSceneInfo other;
        other.wallId = QvWall();
        other.name = "Elsewhere";
        QCOMPARE(Svc()->VideoWallAddScene(QvWall(), other), 0);
        QTRY_COMPARE(listed(), (QStringList { "Night", "Elsewhere" }));
        const int limit = Canvas(QvWall())->GetCapability().maxScenes;
        for (int n = static_cast<int>(panel->Scenes().size()); n < limit; ++n) {
            CVideoWallSceneInfo more;
            more.wallId = QvWall();
            more.name = "More " + std::to_string(n);
            QCOMPARE(Svc()->VideoWallAddScene(QvWall(), more), 0);
        }
        QTRY_COMPARE(static_cast<int>(panel->Scenes().size()), limit);
        PopupLog popups;
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd")), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more scenes allowed.")));
        QCOMPARE(script.Pending(), 0);
    }

    // A QV wall added from the strip, and with no wall left one added from
    // "Video Wall": each shows once (tab and button) and becomes current.
    void qvWallsAddedFromThePage()
    {
        WallOperateForm* tab = Tab();
        WallArea* area = m_pPage->GetWallArea();
        WALL_ID made = -1;
        ModalScript script;
        const auto accept = [&made](QWidget* w) {
            auto* dialog = qobject_cast<WallConfigDlg*>(w);
            QVERIFY2(dialog, w->metaObject()->className());
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            made = dialog->GetWallInfo().id;
        };
        const int before = area->GetWallCount();
        script.Then(accept);
        QTest::mouseClick(static_cast<QPushButton*>(tab->GetWallStrip()->AddButton()), Qt::LeftButton);
        QVERIFY(made > 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(area->GetWallCount(), before + 1);
        QCOMPARE(tab->GetWallBtnCount(), before + 1);
        QCOMPARE(area->GetCurWall()->GetWallInfo().id, made);
        QCOMPARE(SceneWall(tab), made);

        std::list<CVideoWallInfo> walls;
        Svc()->VideoWallGetList(walls);
        std::list<CBatchTaskResult> ids;
        for (const CVideoWallInfo& w : walls) {
            ids.emplace_back();
            ids.back().id = w.id;
        }
        QCOMPARE(Svc()->VideoWallDelWall(ids), 0);
        QTRY_COMPARE(area->GetWallCount(), 0);
        auto* big = tab->findChild<QPushButton*>(QStringLiteral("btnAddWallADU"));
        QVERIFY(big->isVisible());
        QVERIFY(!tab->GetWallStrip()->isVisible());
        QVERIFY(!BoundScene(tab));
        made = -1;
        script.Then(accept);
        QTest::mouseClick(big, Qt::LeftButton);
        QVERIFY(made > 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(area->GetWallCount(), 1);
        QCOMPARE(tab->GetWallBtnCount(), 1);
        QVERIFY(tab->GetWallStrip()->isVisible());
        QVERIFY(!big->isVisible());
        QCOMPARE(BoundScene(tab), Canvas(made));
        QCOMPARE(script.Pending(), 0);
    }

    // An input port dragged from the signal sources onto a free screen of
    // the QV wall opens a window there that plays it.
    void inputPortDroppedOnAFreeScreen()
    {
        WallScene* qv = Canvas(QvWall());
        WallLocalChn* sources = Tab()->GetLocalChn();
        QCOMPARE(SourceWall(Tab()), QvWall());
        std::list<CChannelBean> ports;
        Svc()->DevGetChannelList(simctl::DeviceIdByName("Wall Controller"), CHANNEL_TYPE_INPUT_PORT, 0, ports);
        CHN_ID port = 0;
        for (const CChannelBean& p : ports) {
            if (IsOnlineStatus(p.status)) {
                port = p.id;
                break;
            }
        }
        QVERIFY(port != 0);
        QTRY_VERIFY(sources->GetTreeModel()->FindIndexById(port, TREE_NODE_SIGNAL_PORT).isValid());
        auto mime = TreeDrag(sources->GetTreeView(), port, TREE_NODE_SIGNAL_PORT);
        QVERIFY(mime);
        QVERIFY(DropMime(qv, CanvasRect(qv, Screens(0, 0, 1, 1)).center(), mime.get()));
        QTRY_COMPARE(qv->GetScreens().size(), 1);
        const qint64 wnd = qv->GetScreens().first()->GetWndId();
        CVideoWallSceneWndBean held;
        QTRY_VERIFY(Svc()->VideoWallGetSceneWnd(QvWall(), wnd, held) == 0 && held.subWnds.count(0)
            && held.subWnds.at(0).chnId == port);
    }

    // Ticked cameras from the channel panel's buttons: "Play on Screen"
    // fills the selected window from its selected sub-window, "Play on Wall"
    // goes on into the next window; no camera stays ticked.
    void tickedCamerasOnScreenAndOnWall()
    {
        const qint64 first = PutWindow(QvWall(), Screens(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        const qint64 second = PutWindow(QvWall(), Screens(1, 0, 2, 1), 0, 2);
        WallScene* qv = Canvas(QvWall());
        QTRY_VERIFY(qv->FindScreen(first) && qv->FindScreen(second));
        WallChnPanel* channels = Tab()->GetChnPanel();
        const QList<CHN_ID> ticked { Chn("NVR Lobby", 3), Chn("NVR Lobby", 4), Chn("NVR Lobby", 5) };
        const auto channelAt = [](qint64 wnd, int index) {
            CVideoWallSceneWndBean held;
            if (Svc()->VideoWallGetSceneWnd(QvWall(), wnd, held) != 0 || !held.subWnds.count(index))
                return CHN_ID(0);
            return held.subWnds.at(index).chnId;
        };
        ModalScript script;
        for (const char* button : { "btnPlayToScreen", "btnPlayToWall" }) {
            QList<CHN_ID> ids = ticked;
            channels->GetChannelPanel()->SetCheckedChns(ids, TREE_NODE_VIDEO, false);
            WallPane* pane = qv->FindScreen(first)->GetPanes().at(2);
            Press(pane, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
            Release(pane, QPoint(5, 5), Qt::LeftButton);
            script.Then([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
            QTest::mouseClick(channels->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            QCOMPARE(script.Pending(), 0);
            QList<CHN_ID> left;
            QVERIFY(!channels->GetChannelPanel()->GetCheckedChns(left, false) || left.isEmpty());
            QTRY_VERIFY(ticked.contains(channelAt(first, 2)) && ticked.contains(channelAt(first, 3)));
            if (QLatin1String(button) == QLatin1String("btnPlayToScreen")) {
                QTRY_VERIFY(!qv->IsBusy());
                QCOMPARE(channelAt(second, 0), CHN_ID(0));
            }
        }
        // Only the wall-wide play reached the second window.
        QTRY_VERIFY(ticked.contains(channelAt(second, 0)));
        QCOMPARE(channelAt(first, 0), CHN_ID(0));
    }
};

ORVANE_TEST(TestWallOperateE2E);
#include "tst_wall_operate.moc"
