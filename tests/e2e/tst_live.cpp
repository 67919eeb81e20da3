// The live page through the real main window: a camera opened from the
// channel tree plays and is marked; on the PTZ dome the grid's PTZ panel
// steers the camera, goes to a preset and starts a patrol route. A camera
// dragged onto a pane, a group opened, the marks in all four live trees,
// layouts, snapshot all, a local recording announced, full screen and
// close all.
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "e2e_util.h"
#include "kit/pop_info.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "live/live_form.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "live/video_ptz.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_channel_registry.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"

namespace {

// Builds the id of channel 1 on the dome device found by name, and returns -1 when the lookup
// gives no positive device id, so callers check `> 0` before using the result.
CHN_ID DomeChannel()
{
    const long long dev = simctl::DeviceIdByName("PTZ Dome Entrance");
    return dev > 0 ? CChannelBean::MakeId(dev, 1) : -1;
}

// Asks the service, not the pane, what the pane's window is playing. It returns -1 for a missing
// pane, for any non-zero status result and for an idle player, so a QTRY_COMPARE against -1 waits
// until the pane has really stopped.
CHN_ID PaneChannel(LiveVideoManager* grid, int pane)
{
    const VideoPlay* p = grid->GetPane(pane);
    CPlayStatusBean status;
    if (!p || CServiceManager::GetInstance()->AvPlayGetStatus(p->GetHwnd(), status) != 0
        || status.playType == VIDEO_PLAY_IDLE)
        return -1;
    return status.chnId;
}

// True only when the channel's video node in this page's own channel tree carries the playing-sign
// overlay. An unknown channel yields no item, and a null item gives false.
bool HasPlayingSign(LiveForm* page, CHN_ID chn)
{
    const QModelIndex index = page->GetChannelPanel()->GetTreeModel()->FindIndexById(chn, TREE_NODE_VIDEO);
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    return item && item->overlayIcons.contains(QStringLiteral(":/pic/status/playing_sign.png"));
}

// Returns the id of the first group whose name matches exactly, or -1 when no returned group has
// that name.
long long GroupNamed(const char* name)
{
    std::list<CGroupBean> groups;
    CServiceManager::GetInstance()->GroupQueryElement(groups, 0);
    for (const CGroupBean& g : groups) {
        if (g.name == name)
            return g.id;
    }
    return -1;
}

// Drags the tree's node onto the pane as the operator's mouse would drop it.
bool DropOnPane(LiveVideoChnPanel* tree, const QModelIndex& node, VideoPlay* pane)
{
    TreeViewEx* view = tree->GetTreeView();
    // CreateDragData is given no index, so the node is made current first.
    view->setCurrentIndex(node);
    // The drag data is held here by unique_ptr while both events borrow it. A null result means
    // the view offered nothing to drag.
    std::unique_ptr<QMimeData> mime(view->CreateDragData());
    if (!mime)
        return false;
    // Both events land at the pane's centre, in the pane's own coordinates.
    const QPoint at = pane->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    // The drop is sent only after the pane accepts the enter event, as Qt delivers no drop to a
    // widget that refused the drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
    // True means the drop was delivered, not that playback began; callers wait for that on their
    // own.
    return true;
}

} // namespace

// Each test slot starts its own client and keeps it in m_pFrame, so cleanup can stop it even when
// a check returns early from the slot.
class TestLivePage : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

private slots:
    // The service starts once for the whole class, and cleanupTestCase tears it down after the
    // last test.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        // Every test begins from a freshly reset site, so presets, routes and groups created by an
        // earlier test do not carry over.
        QCOMPARE(simctl::ResetSite(), 0);
        // Set to 20 for each test and put back to 1000 in cleanup, so the value never outlives the
        // test that used it.
        simctl::SetCruiseStayUnit(20);
    }
    void cleanup()
    {
        // Runs even after a failed check, so no client is left open for the next test.
        e2e::StopClient(m_pFrame);
        simctl::SetCruiseStayUnit(1000);
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    void openTheDomeAndSteerIt()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        // The live module is opened through its home button first; only then is the page looked up
        // and awaited.
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE));
        auto* page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        const CHN_ID dome = DomeChannel();
        QVERIFY(dome > 0);

        // Double-click in the channel tree: the dome plays in the selected pane.
        LiveVideoChnPanel* tree = page->GetChannelPanel();
        QModelIndex node = tree->GetTreeModel()->FindIndexById(dome, TREE_NODE_VIDEO);
        QVERIFY(node.isValid());
        LiveVideoManager* grid = page->GetVideoManager();
        // The double-click plays into the selected pane, which is why pane 0 is selected first.
        grid->SetSelPane(0);
        tree->onTreeItemDoubleClicked(node);
        // Both the pane's own status and the page-wide playing registry must report the dome.
        QTRY_COMPARE(grid->GetPane(0)->GetPlayStatus().chnId, dome);
        QTRY_VERIFY(LiveForm::PlayingRegistry()->IsPlaying(dome));

        // The pane's PTZ button opens the grid's panel on it.
        grid->OnShowPtz(0);
        auto* ptz = dynamic_cast<VideoPtz*>(grid->GetPtzPanel());
        QVERIFY(ptz);
        QTRY_VERIFY(ptz->isVisible());
        QCOMPARE(ptz->GetChn(), dome);
        // Only pan0 and tilt0 serve as the baseline; zoom and preset are overwritten by every
        // later read.
        int pan0 = 0, tilt0 = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(dome, pan0, tilt0, zoom, preset);
        auto* north = ptz->findChild<QPushButton*>(QStringLiteral("North"));
        // The button signals are emitted directly, as a held button would emit them. After 300 ms
        // and the release, the tilt read back must exceed the starting tilt.
        emit north->pressed();
        QTest::qWait(300);
        emit north->released();
        int pan = 0, tilt = 0;
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QVERIFY(tilt > tilt0);

        // Go to preset "Gate".
        auto* presets = ptz->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(0);
        // The popup is opened and closed as an operator's click would do, before the entry is
        // picked by its label.
        presets->showPopup();
        presets->hidePopup();
        // findText gives -1 when the label is absent, which clears the selection and makes the
        // preset check below fail.
        presets->setCurrentIndex(presets->findText(QStringLiteral("1[Gate]")));
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("GotoPreset")), Qt::LeftButton);
        // Read at once, without waiting: the goto must already show preset 1 after the click.
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QCOMPARE(preset, 1);

        // A route written elsewhere starts from the patrol tab and walks its presets.
        CCruiseBean route;
        route.number = 2;
        route.name = "Entrance";
        // Two tracks for presets 2 then 3, indexed 0 and 1 from the vector's size at the time of
        // each push, each with stay 5.
        for (int p : { 2, 3 }) {
            CTrackBean t;
            t.index = static_cast<int>(route.tracks.size());
            t.preset = p;
            t.stay = 5;
            route.tracks.push_back(t);
        }
        QCOMPARE(CServiceManager::GetInstance()->PtzAddCruise(dome, route), 0);
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("btnPatrol")), Qt::LeftButton);
        auto* patrols = ptz->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1);
        patrols->showPopup();
        patrols->hidePopup();
        // findData(2) finds the route by its number, which the patrol list must hold as item data.
        patrols->setCurrentIndex(patrols->findData(2));
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("PatrolStart")), Qt::LeftButton);
        QCOMPARE(ptz->GetPatrolState(), VideoPtz::PatrolRunning);
        // Reads only the preset the simulated camera reports. Reaching 3 means the route moved on
        // from its first track, preset 2.
        const auto presetShown = [dome] {
            int p = 0, t = 0, z = 0, n = 0;
            simctl::GetPtzView(dome, p, t, z, n);
            return n;
        };
        QTRY_COMPARE(presetShown(), 3);
        // The route is stopped from outside the panel, so the panel must notice this by itself and
        // fall back to idle.
        QCOMPARE(simctl::StopCruiseElsewhere(dome), 0);
        QTRY_COMPARE(ptz->GetPatrolState(), VideoPtz::PatrolIdle);

        // Closing every pane takes the playing mark away.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("CloseAll")), Qt::LeftButton);
        // Close All empties the panes, and the dome must then leave the shared playing registry.
        QTRY_VERIFY(!LiveForm::PlayingRegistry()->IsPlaying(dome));
    }

    void panesThroughTheMainWindow()
    {
        // The pictures go to a temporary folder, so the .jpg count below starts from zero and the
        // folder is removed when the test ends.
        QTemporaryDir pictures;
        CSnapshotParam snap;
        snap.format = 1;
        snap.snapMode = 0;
        snap.imgPath = (pictures.path() + QLatin1Char('/')).toStdString();
        // Written before StartClient, so the snapshot settings are in place when the client comes
        // up.
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_SNAPSHOT, &snap), 0);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QList<PopMsg> notices;
        // Collects every message PopInfo reports as shown, so the recording notice can be searched
        // for later.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&notices](PopMsg& msg) { notices << msg; });
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE));
        auto* page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        QList<LiveForm*> others;
        // The other three live pages are fetched as well, because the playing mark must appear in
        // their trees too.
        for (int id : { TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4 })
            others << dynamic_cast<LiveForm*>(m_pFrame->GetPage(id));
        // Fails if any of the three casts gave null.
        QVERIFY(!others.contains(nullptr));
        LiveVideoManager* grid = page->GetVideoManager();
        LivePlayCtrl* bar = page->GetPlayCtrl();

        // Nine panes from the layout picker.
        QTest::mouseClick(bar->btnLayout, Qt::LeftButton);
        QTRY_VERIFY(bar->GetLayoutPicker()->isVisible());
        QTest::mouseClick(
            bar->GetLayoutPicker()->findChild<QPushButton*>(QStringLiteral("Screen9")), Qt::LeftButton);
        QCOMPARE(grid->GetCurLayout(), int(VIDEO_LAYOUT_9));
        // Picking a layout must also close the picker.
        QVERIFY(!bar->GetLayoutPicker()->isVisible());

        // The dome dragged onto the third pane plays there; a group fills from the first.
        const CHN_ID dome = DomeChannel();
        LiveVideoChnPanel* tree = page->GetChannelPanel();
        QVERIFY(
            DropOnPane(tree, tree->GetTreeModel()->FindIndexById(dome, TREE_NODE_VIDEO), grid->GetPane(2)));
        // PaneChannel reads the service's status, so this waits for real playback on pane index 2.
        QTRY_COMPARE(PaneChannel(grid, 2), dome);
        QTRY_VERIFY(HasPlayingSign(page, dome));
        for (LiveForm* other : others)
            QTRY_VERIFY(HasPlayingSign(other, dome));

        // Snapshot All: one picture per playing pane.
        QTest::mouseClick(bar->btnSnapAll, Qt::LeftButton);
        // Exactly one file is expected, because only pane index 2 is playing at this point.
        QTRY_COMPARE(QDir(pictures.path()).entryList({ QStringLiteral("*.jpg") }, QDir::Files).size(), 1);

        // A local recording of the pane is announced with its folder.
        QPushButton* rec
            = grid->GetPane(2)->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("RecordStart"));
        // The record button sits in pane 2's own play control. Two clicks 300 ms apart start and
        // stop a short recording.
        QVERIFY(rec);
        rec->click();
        QTest::qWait(300);
        rec->click();
        const auto recorded = [](const PopMsg& m) {
            // Matches only a file-type message whose text begins with the success wording.
            return m.nType == PopMsg::TYPE_FILE && m.strMsg.startsWith(QStringLiteral("Recording succeeded ("));
        };
        QTRY_VERIFY(std::any_of(notices.begin(), notices.end(), recorded));
        // The any_of wait above has already passed, so find_if reaches a match here.
        const PopMsg notice = *std::find_if(notices.begin(), notices.end(), recorded);
        // The announced file must exist, and its directory must equal the folder the notice names.
        QVERIFY(QFileInfo::exists(QString::fromStdString(notice.strFile)));
        QCOMPARE(QFileInfo(QString::fromStdString(notice.strFile)).absolutePath(),
            QDir(QString::fromStdString(notice.strFolder)).absolutePath());

        // Full screen: the bar leaves with the mouse, comes back from the strip; Escape ends it.
        QTest::mouseClick(bar->btnFull, Qt::LeftButton);
        QTRY_VERIFY(page->IsFullScreen());
        // In full screen the page stands as its own top-level window; after Escape it returns into
        // the main window.
        QVERIFY(page->isWindow());
        QEvent leave(QEvent::Leave);
        // Synthetic Leave and Enter events drive the bar. It hides when the mouse leaves it, shows
        // again when the mouse enters the blank strip, and both states are checked at once.
        QApplication::sendEvent(bar, &leave);
        QVERIFY(!bar->isVisible());
        auto* strip = page->findChild<QFrame*>(QStringLiteral("blankFrame"));
        QVERIFY(strip && strip->isVisible());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(strip, &enter);
        QVERIFY(bar->isVisible());
        // Only a key release is sent. IsFullScreen must turn false at once, while the page
        // returning into the main window is waited for.
        QTest::keyRelease(page, Qt::Key_Escape);
        QVERIFY(!page->IsFullScreen());
        QTRY_VERIFY(!page->isWindow());
        QTRY_VERIFY(page->isVisible() && bar->isVisible());

        // A group opened by double-click fills the panes in tree order; Close All empties them.
        QModelIndex entrances;
        // The group node can appear only after the tree loads, so the lookup is retried until it
        // yields a valid index.
        QTRY_VERIFY(
            (entrances = tree->GetTreeModel()->FindIndexById(GroupNamed("Entrances"), TREE_NODE_GROUP))
                .isValid());
        QList<qint64> visible;
        // Collects the video ids under the group in display order; at least two are needed to
        // check the fill order.
        tree->GetTreeModel()->GetVisibleIds(TREE_NODE_VIDEO, visible, entrances);
        QVERIFY(visible.size() >= 2);
        tree->onTreeItemDoubleClicked(entrances);
        // The first two visible channels must land in panes 0 and 1, in that order.
        QTRY_COMPARE(PaneChannel(grid, 0), CHN_ID(visible[0]));
        QTRY_COMPARE(PaneChannel(grid, 1), CHN_ID(visible[1]));
        QTest::mouseClick(bar->btnStop, Qt::LeftButton);
        QTRY_COMPARE(PaneChannel(grid, 0), CHN_ID(-1));
        // The mark must also leave the tree of the last live page fetched above.
        QTRY_VERIFY(!HasPlayingSign(others.last(), CHN_ID(visible[0])));
    }
};

ORVANE_TEST(TestLivePage);
#include "tst_live.moc"
