// Saved views, sequence resources and favourites on the live page, through
// the real main window: a view played from the view tree (one of its panes
// cycles a sequence resource), a tour played from the sequence tree cycling
// by itself and stepped by the play bar, the custom views in sequence, the
// panes saved as a view, saved again and reopened (also after logging in
// again), and a favourite double-clicked.
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>

#include "e2e_util.h"
#include "kit/custom_edit.h"
#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "live/live_form.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "modal_script.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"
#include "views/collect_panel.h"
#include "views/patrol_panel.h"
#include "views/view_panel.h"

namespace {

CHN_ID Chn(const char* device, int number)
{
    // Id of the given channel number on the device found by name.
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The first node named so below `start`, of any type.
QModelIndex Named(const TreeModel* model, const QString& name, const QModelIndex& start = QModelIndex())
{
    // Depth-first in row order: a row is checked before its own subtree, and that subtree before
    // the next row. If a match sits under row 0 and another at row 1, the one under row 0 is
    // returned.
    for (int row = 0; row < model->rowCount(start); ++row) {
        const QModelIndex index = model->index(row, 0, start);
        const TreeItem* item = TreeModel::ItemFromIndex(index);
        if (item && item->bean.name == name)
            return index;
        const QModelIndex below = Named(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Double-clicks the node as the operator does; false when it is not on screen.
bool DoubleClick(TreeViewEx* view, const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    // scrollTo runs first so the node gets a visual rect. An invalid rect or a hidden viewport
    // means a click would land nowhere, so false is returned instead.
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || !view->viewport()->isVisible())
        return false;
    // Sent to the viewport, where item views take mouse input, at the node's centre.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return true;
}

// The channel the pane shows it plays; -1 when idle.
CHN_ID PaneChannel(LiveForm* page, int pane)
{
    // Reads the pane's own play status, not the service's; an absent or idle pane gives -1.
    const VideoPlay* p = page->GetVideoManager()->GetPane(pane);
    if (!p || p->GetPlayStatus().playType == VIDEO_PLAY_IDLE)
        return -1;
    return p->GetPlayStatus().chnId;
}

// First view whose name matches exactly, or -1. Callers use it to check that a view was stored (`>
// 0`) and to compare against the page's current view.
qint64 ViewId(const char* name)
{
    std::list<CViewBean> views;
    Svc()->ViewQueryElement(views, 1);
    for (const CViewBean& v : views) {
        if (v.name == name)
            return v.id;
    }
    return -1;
}

} // namespace

class TestLiveViews : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

    // Logs in and opens Live View(1), unless the login brought it back already.
    LiveForm* OpenLivePage()
    {
        m_pFrame = e2e::StartClient();
        if (!m_pFrame)
            return nullptr;
        auto* page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        if (!page || !page->isVisible()) {
            if (!e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE))
                return nullptr;
            page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        }
        // qWaitFor polls until its default timeout, and a page that never shows counts as failure.
        if (page && !QTest::qWaitFor([page] { return page->isVisible(); }))
            return nullptr;
        // Four panes, whatever the last login left.
        if (page && page->GetVideoManager()->GetCurLayout() != VIDEO_LAYOUT_4 && !m_bKeepLayout)
            emit page->GetPlayCtrl()->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_4);
        return page;
    }

    // Set only around the second OpenLivePage in saveAsViewSaveAgainAndReopen.
    bool m_bKeepLayout = false;

    // The lower tab of the left column (btnView, btnPatrol1) shown.
    static void ShowLowerPanel(LiveForm* page, const char* button, QWidget* panel)
    {
        // The tab button, found by object name on the page, is clicked only while its panel is
        // hidden.
        if (!panel->isVisible())
            QTest::mouseClick(page->findChild<PanelCtrlBtn*>(QLatin1String(button)), Qt::LeftButton);
        QTRY_VERIFY(panel->isVisible());
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        simctl::SetActivity(false);
        QCOMPARE(simctl::ResetSite(), 0);
    }
    void cleanup() { e2e::StopClient(m_pFrame); }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void savedViewWithASequencePane()
    {
        LiveForm* page = OpenLivePage();
        QVERIFY(page);
        ViewPanel* views = page->GetViewPanel();
        ShowLowerPanel(page, "btnView", views);
        QVERIFY(DoubleClick(views->GetTreeView(), Named(views->GetTreeModel(), QStringLiteral("Entrances"))));
        LiveVideoManager* grid = page->GetVideoManager();
        // The view brings its own six-pane layout, overriding the four panes OpenLivePage set.
        QCOMPARE(grid->GetCurLayout(), int(VIDEO_LAYOUT_6));
        QCOMPARE(page->GetCurViewId(), ViewId("Entrances"));
        QTRY_COMPARE(PaneChannel(page, 0), Chn("PTZ Dome Entrance", 1));
        QTRY_COMPARE(PaneChannel(page, 1), Chn("Face Gate", 1));
        QCOMPARE(QString::fromStdString(views->GetCurView().name), QStringLiteral("Entrances"));

        // Pane 5 shows the tour its view binds; the play bar steps it.
        VideoSeqDisplay* seq = grid->GetPane(4)->GetSeqDisplay();
        QVERIFY(seq->IsRunning());
        QTRY_COMPARE(PaneChannel(page, 4), Chn("NVR Lobby", 1));
        LivePlayCtrl* bar = page->GetPlayCtrl();
        // The sequence buttons follow the selected pane: they are enabled for pane 4 with its tour
        // and turned off again once pane 0 is selected.
        grid->SetSelPane(4);
        QTRY_VERIFY(bar->btnNext->isEnabled());
        QTest::mouseClick(bar->btnNext, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(page, 4), Chn("NVR Lobby", 2));
        QTest::mouseClick(bar->btnPrev, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(page, 4), Chn("NVR Lobby", 1));
        // Each of Pause and Resume makes the other button visible, while the paused state is read
        // from the sequence itself.
        QTest::mouseClick(bar->btnPause, Qt::LeftButton);
        QVERIFY(seq->IsPaused());
        QVERIFY(bar->btnResume->isVisible());
        QTest::mouseClick(bar->btnResume, Qt::LeftButton);
        QVERIFY(!seq->IsPaused());
        QVERIFY(bar->btnPause->isVisible());
        // A pane without a sequence leaves the sequence buttons off.
        grid->SetSelPane(0);
        QVERIFY(!bar->btnNext->isEnabled());
    }

    void tourFromTheSequenceTreeCycles()
    {
        // A tour of NVR Lobby channels 5 and 6 on the main stream with interval 5. It is added as
        // administrator before the client starts.
        CPatrolBean tour;
        tour.name = "Pair";
        tour.interval = 5;
        tour.chnList.push_back({ Chn("NVR Lobby", 5), STREAM_TYPE_MAIN, 0, std::string() });
        tour.chnList.push_back({ Chn("NVR Lobby", 6), STREAM_TYPE_MAIN, 0, std::string() });
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->PatrolAddElement(tour); }), 0);
        LiveForm* page = OpenLivePage();
        QVERIFY(page);
        PatrolPanel* tours = page->GetPatrolPanel();
        ShowLowerPanel(page, "btnPatrol1", tours);
        // The tour is waited for because the sequence tree can fill after the panel shows.
        QTRY_VERIFY(Named(tours->GetTreeModel(), QStringLiteral("Pair")).isValid());
        // The selected pane, index 2, receives the tour.
        page->GetVideoManager()->SetSelPane(2);
        QVERIFY(DoubleClick(tours->GetTreeView(), Named(tours->GetTreeModel(), QStringLiteral("Pair"))));
        QTRY_COMPARE(PaneChannel(page, 2), Chn("NVR Lobby", 5));
        // It moves on by itself at its interval, round to the start.
        QTRY_COMPARE_WITH_TIMEOUT(PaneChannel(page, 2), Chn("NVR Lobby", 6), 12000);
        LivePlayCtrl* bar = page->GetPlayCtrl();
        QTRY_VERIFY(bar->btnNext->isEnabled());
        QTest::mouseClick(bar->btnNext, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(page, 2), Chn("NVR Lobby", 5));
        // Close all ends the tour.
        QTest::mouseClick(bar->btnStop, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(page, 2), CHN_ID(-1));
        // Close All also stops the pane's sequence display, not only its video.
        QVERIFY(!page->GetVideoManager()->GetPane(2)->GetSeqDisplay()->IsRunning());
    }

    void customViewsInSequence()
    {
        LiveForm* page = OpenLivePage();
        QVERIFY(page);
        ViewPanel* views = page->GetViewPanel();
        ShowLowerPanel(page, "btnView", views);
        // The step is queued before the call that opens the dialog. It sets the interval field to
        // 60 and confirms.
        ModalScript script;
        script.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("oInterval"))->setText(QStringLiteral("60"));
            w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // The Custom View folder node; its sequence button plays the views it holds in turn.
        QModelIndex folder = Named(views->GetTreeModel(), QStringLiteral("Custom View"));
        views->on_pushTreeItemButton(ViewPanel::BTN_SEQUENCE, folder);
        LiveVideoManager* grid = page->GetVideoManager();
        // Here the grid as a whole runs the sequence, unlike the single-pane tour, so pause state
        // is read from the grid.
        QVERIFY(grid->IsSeqRunning());
        // Lobby Overview plays first, Next moves to Entrances with its six panes, and Prev returns
        // to Lobby Overview.
        QTRY_COMPARE(QString::fromStdString(views->GetCurView().name), QStringLiteral("Lobby Overview"));
        QTRY_COMPARE(PaneChannel(page, 3), Chn("NVR Lobby", 4));
        LivePlayCtrl* bar = page->GetPlayCtrl();
        QVERIFY(bar->btnNext->isEnabled());
        QTest::mouseClick(bar->btnNext, Qt::LeftButton);
        QTRY_COMPARE(QString::fromStdString(views->GetCurView().name), QStringLiteral("Entrances"));
        QCOMPARE(grid->GetCurLayout(), int(VIDEO_LAYOUT_6));
        QTRY_COMPARE(PaneChannel(page, 0), Chn("PTZ Dome Entrance", 1));
        QTest::mouseClick(bar->btnPrev, Qt::LeftButton);
        QTRY_COMPARE(QString::fromStdString(views->GetCurView().name), QStringLiteral("Lobby Overview"));
        QTest::mouseClick(bar->btnPause, Qt::LeftButton);
        QVERIFY(grid->IsSeqPaused());
        QVERIFY(bar->btnResume->isVisible());
        QTest::mouseClick(bar->btnResume, Qt::LeftButton);
        QVERIFY(!grid->IsSeqPaused());
    }

    void saveAsViewSaveAgainAndReopen()
    {
        LiveForm* page = OpenLivePage();
        QVERIFY(page);
        const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
        const CHN_ID lobby = Chn("NVR Lobby", 3);
        LiveVideoChnPanel* tree = page->GetChannelPanel();
        LiveVideoManager* grid = page->GetVideoManager();
        grid->SetSelPane(0);
        QVERIFY(DoubleClick(tree->GetTreeView(), tree->GetTreeModel()->FindIndexById(dome, TREE_NODE_VIDEO)));
        QTRY_COMPARE(PaneChannel(page, 0), dome);

        // Save As: a new view of the operator's, now the page's current view.
        LivePlayCtrl* bar = page->GetPlayCtrl();
        // Save As asks for a name in a dialog that the script answers. Handled counts the dialogs
        // answered so far: 1 after this one and 2 after the next.
        ModalScript script;
        script.Then([](QWidget* w) {
            w->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(QStringLiteral("Dome watch"));
            w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QTest::mouseClick(bar->btnSaveAs, Qt::LeftButton);
        QTRY_COMPARE(script.Handled(), 1);
        // An id above zero shows the view was stored, and the page's current view must now be that
        // view.
        const qint64 id = ViewId("Dome watch");
        QVERIFY(id > 0);
        QCOMPARE(page->GetCurViewId(), id);
        ViewPanel* views = page->GetViewPanel();
        ShowLowerPanel(page, "btnView", views);
        QTRY_VERIFY(Named(views->GetTreeModel(), QStringLiteral("Dome watch")).isValid());

        // Save again into it: nine panes, another camera in the second.
        emit bar->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_9);
        // Plays lobby into pane index 1 as a drop would.
        grid->OnPlayDragVideoChn(1, lobby);
        QTRY_COMPARE(PaneChannel(page, 1), lobby);
        // The second time, the dialog must default to saving over the current view and show its
        // name in the radio text.
        script.Then([](QWidget* w) {
            auto* save = w->findChild<QRadioButton*>(QStringLiteral("btnSave"));
            QVERIFY(save->isChecked());
            QCOMPARE(save->text(), QStringLiteral("Save (Dome watch)"));
            w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QTest::mouseClick(bar->btnSaveAs, Qt::LeftButton);
        QTRY_COMPARE(script.Handled(), 2);
        CViewBean saved;
        QCOMPARE(Svc()->ViewGetElement(id, saved), 0);
        // Read back from the service: the nine-pane layout, with lobby stored under pane key 1 in
        // resMap.
        QCOMPARE(saved.layout, int(VIDEO_LAYOUT_9));
        QCOMPARE(saved.resMap[1].chnId, lobby);

        // Closed, then reopened from the view tree.
        QTest::mouseClick(bar->btnStop, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(page, 0), CHN_ID(-1));
        // Back to four panes, so reopening the view must bring its nine panes back.
        emit bar->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_4);
        QVERIFY(
            DoubleClick(views->GetTreeView(), Named(views->GetTreeModel(), QStringLiteral("Dome watch"))));
        QCOMPARE(grid->GetCurLayout(), int(VIDEO_LAYOUT_9));
        QTRY_COMPARE(PaneChannel(page, 0), dome);
        QTRY_COMPARE(PaneChannel(page, 1), lobby);

        // Logging in again brings the page back with the same panes.
        m_pFrame->ShowFrame(false);
        e2e::StopClient(m_pFrame);
        m_bKeepLayout = true;
        page = OpenLivePage();
        m_bKeepLayout = false;
        QVERIFY(page);
        QCOMPARE(page->GetVideoManager()->GetCurLayout(), int(VIDEO_LAYOUT_9));
        QTRY_COMPARE(PaneChannel(page, 0), dome);
        QTRY_COMPARE(PaneChannel(page, 1), lobby);
    }

    void favouritePlaysAsTheTreeDoes()
    {
        LiveForm* page = OpenLivePage();
        QVERIFY(page);
        long long root = 0;
        QCOMPARE(Svc()->GetCollectRoot(root), 0);
        const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
        // The dome is added under the user's favourites root through the service, before the panel
        // is shown.
        QCOMPARE(Svc()->AvAddChnsByOrg(root, { dome }), 0);
        // What the login dialog tells the pages when the user has a favourites root.
        emit LoginSession::GetInstance()->hide_collect(true);
        // hide_collect with true must leave the page showing its favourites tab, as
        // IsCollectPanelShown checks.
        QVERIFY(page->IsCollectPanelShown());
        auto* button = page->findChild<PanelCtrlBtn*>(QStringLiteral("btnCollect"));
        QTest::mouseClick(button, Qt::LeftButton);
        CollectPanel* favourites = page->GetCollectPanel();
        QTRY_VERIFY(favourites->isVisible());
        QModelIndex node;
        // The node is waited for because the favourites tree can fill after the panel becomes
        // visible.
        QTRY_VERIFY((node = favourites->GetTreeModel()->FindIndexById(dome, TREE_NODE_VIDEO)).isValid());
        page->GetVideoManager()->SetSelPane(3);
        QVERIFY(DoubleClick(favourites->GetTreeView(), node));
        QTRY_COMPARE(PaneChannel(page, 3), dome);
        CPlayStatusBean status;
        QCOMPARE(Svc()->AvPlayGetStatus(page->GetVideoManager()->GetPane(3)->GetHwnd(), status), 0);
        // The status comes from the service for pane 3's window, and autoStream must be 1.
        QCOMPARE(status.autoStream, 1);
    }
};

ORVANE_TEST(TestLiveViews);
#include "tst_live_views.moc"
