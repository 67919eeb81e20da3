// The people-counting page's smaller parts: the two channel trees (which
// devices and channels they show, the counting and playing marks), the
// playing-channel registry of screen 7, the play control bar and the search
// progress overlay.
#include <QtTest>

#include <QCloseEvent>
#include <QPushButton>

#include <memory>

#include "common/txt_err_code.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/widget_title.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_video_chn_panel.h"
#include "passenger_test_util.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_channel_registry.h"

using namespace passengertest;

namespace {

const QString kCounting = QStringLiteral(":/pic/status/chn_counting.png");
const QString kPlaying = QStringLiteral(":/pic/status/playing_sign.png");

TreeItem* Node(DevicePanel& panel, qint64 id, int type)
{
    // Returns null when the tree holds no node with that id and node type; several checks below
    // rely on that to prove something is absent.
    return TreeModel::ItemFromIndex(NodeIndex(panel.GetTreeModel(), id, type));
}

// The same id can appear more than once in the result, which is why callers count occurrences
// rather than only testing membership.
QList<qint64> Shown(DevicePanel& panel, int type)
{
    QList<qint64> ids;
    QList<TreeItem*> items;
    panel.GetTreeModel()->GetChildItems(nullptr, items);
    for (TreeItem* item : items) {
        if (item->bean.nodeType == type)
            ids << item->bean.Id64();
    }
    return ids;
}

// Lets the registry's and the tree's pending refreshes run.
void Settle()
{
    // The first wait runs 150 ms past the registry's refresh delay. The second wait then gives the
    // tree time to apply what the registry sent.
    QTest::qWait(PlayingChannelRegistry::kRefreshDelayMs + 150);
    QTest::qWait(600);
}

} // namespace

class TestPassengerWidgets : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from a fresh demo site.
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        // The playing registry is shared and outlives each test, so every pane still registered is
        // removed here. Otherwise one test's playing marks would carry into the next.
        for (CHN_ID chn : PassengerReal::PlayingRegistry()->Channels()) {
            for (N_HWND pane : PassengerReal::PlayingRegistry()->PanesOf(chn))
                PassengerReal::RemovePlayingPane(pane);
        }
        Svc()->SessionLogout();
    }

    void realTreeShowsCountingChannelsOnly()
    {
        PassengerRealChnPanel panel;
        const QList<qint64> shown = Shown(panel, TREE_NODE_VIDEO);
        for (CHN_ID id : { Lobby(1), Lobby(2), Lobby(3), Lobby(14), Parking(1), Parking(2), Counter() })
            QVERIFY2(shown.count(id) == 1, qPrintable(QString::number(id)));
        QVERIFY(!shown.contains(Lobby(4)));
        QCOMPARE(shown.size(), 7); // the groups add none
        // The counter's single camera hangs under its organisation; the recorders keep their nodes.
        const long long counter = simctl::DeviceIdByName("People Counter Entrance");
        // A counter with a single camera shows no device node of its own; its camera sits directly
        // under the organisation.
        QVERIFY(!Node(panel, counter, TREE_NODE_DEVICE));
        QCOMPARE(Node(panel, Counter(), TREE_NODE_VIDEO)->GetParent()->bean.nodeType, int(TREE_NODE_ORG));
        QVERIFY(Node(panel, simctl::DeviceIdByName("NVR Lobby"), TREE_NODE_DEVICE));
        QVERIFY(!Node(panel, simctl::DeviceIdByName("Fisheye Hall"), TREE_NODE_DEVICE));
        QVERIFY(Node(panel, Lobby(1), TREE_NODE_VIDEO)->overlayIcons.isEmpty()); // no favourite stars either
    }

    void realTreeMarksCountingBeforePlaying()
    {
        PassengerRealChnPanel panel;
        // These pane handles are plain numbers; the registry only uses them as keys.
        PassengerReal::AddPlayingChn(Lobby(2), 0x7200001);
        PassengerReal::AddPlayingChn(Lobby(4), 0x7200002); // plays, counts nobody: no node
        panel.SetCountingChns({ Lobby(2), Lobby(3) });
        // Called explicitly so the marks can be compared right away; after the next change,
        // QTRY_VERIFY waits for the deferred refresh instead.
        panel.RefreshMarks();
        QCOMPARE(Node(panel, Lobby(2), TREE_NODE_VIDEO)->overlayIcons, (QStringList { kCounting, kPlaying }));
        QCOMPARE(Node(panel, Lobby(3), TREE_NODE_VIDEO)->overlayIcons, QStringList { kCounting });
        QVERIFY(!Node(panel, Lobby(4), TREE_NODE_VIDEO));
        // The counting list follows with the next refresh.
        panel.SetCountingChns({});
        QTRY_VERIFY(Node(panel, Lobby(3), TREE_NODE_VIDEO)->overlayIcons.isEmpty());
    }

    void reportTreeShowsCountingVideoOfVideoKinds()
    {
        // A shared cloud recorder's camera counts; an alarm host's camera never shows.
        const long long shop = simctl::DeviceIdByName("Shared NVR Shop");
        QCOMPARE(simctl::SetPassengerFlow({ CChannelBean::MakeId(shop, 2) }, 1), 0);
        CDeviceBean host;
        host.orgId = 1;
        host.name = "Host With Camera";
        host.category = 3;
        host.type = 64;
        const long long hostId = simctl::AddDevice(host);
        QVERIFY(hostId > 0);
        const long long hostCam = simctl::AddChannel(hostId, CHANNEL_TYPE_VIDEO, "Host Cam");
        QVERIFY(hostCam > 0);
        // The host's camera is marked as counting just like the others, so it is left out because
        // of its device's kind.
        QCOMPARE(simctl::SetPassengerFlow({ hostCam }, 1), 0);
        // Waits until the site's changes have arrived, so the panel built next sees them.
        QVERIFY(simctl::WaitEventsDelivered());
        PassengerVideoChnPanel panel;
        const QList<qint64> shown = Shown(panel, TREE_NODE_VIDEO);
        QVERIFY(shown.contains(CChannelBean::MakeId(shop, 2)));
        QVERIFY(!shown.contains(CChannelBean::MakeId(shop, 1)));
        QVERIFY(!shown.contains(hostCam));
        QVERIFY(shown.contains(Lobby(14)));
        QVERIFY(Shown(panel, TREE_NODE_AUDIO).isEmpty());
        QVERIFY(Shown(panel, TREE_NODE_ALARM_IN).isEmpty());
        // Groups of channels that count nobody are dropped.
        for (TreeItem* group : [&] {
                 QList<TreeItem*> items;
                 panel.GetTreeModel()->GetChildItems(nullptr, items);
                 return items;
             }()) {
            if (group->bean.nodeType == TREE_NODE_GROUP)
                QVERIFY2(group->HasChildren(), qPrintable(group->bean.name));
        }
    }

    void channelListFailureIsReportedOncePerBuild_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("devicesListed"); // the devices' channels still come
        QTest::newRow("realtime tree, devices") << false << "DevGetChannelList" << false;
        QTest::newRow("report tree, devices") << true << "DevGetChannelList" << false;
        QTest::newRow("report tree, groups") << true << "DevGetLogicChannelList" << true;
    }
    void channelListFailureIsReportedOncePerBuild()
    {
        QFETCH(bool, report);
        QFETCH(QString, op);
        QFETCH(bool, devicesListed);
        PopupLog log;
        // The fault stays active only while the panel is built, and it is cleared right after.
        // Every popup therefore comes from the constructor's builds.
        simctl::FailAlways(op.toStdString(), SVC_ERR_TIMEOUT);
        std::unique_ptr<DevicePanel> panel;
        if (report)
            panel.reset(new PassengerVideoChnPanel);
        else
            panel.reset(new PassengerRealChnPanel);
        simctl::ClearFaults();
        const QString text = PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT));
        // Each build of the tree tells once, however many devices or groups failed
        // (the live tree's constructor builds once, and once more when the check
        // boxes are switched on).
        QVERIFY(log.Count() >= 1);
        // The report tree allows at most 2 popups and the live tree at most 3. On failure, the
        // message shows all the texts collected.
        QVERIFY2(log.Count() <= (report ? 2 : 3), qPrintable(log.Texts().join(QLatin1Char('|'))));
        QCOMPARE(log.Texts().first(), text);
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_FAILURE));
        const TreeItem* lobby = Node(*panel, Lobby(1), TREE_NODE_VIDEO);
        // Lobby channel 1 sits under its device node only when the devices' channel lists
        // succeeded, which is the case in the row where only group lists fail.
        QCOMPARE(lobby && lobby->GetParent()->bean.nodeType == TREE_NODE_DEVICE, devicesListed);
    }

    void registryFollowsThePanes()
    {
        PlayingChannelRegistry* registry = PassengerReal::PlayingRegistry();
        const N_HWND pane1 = 0x7300001;
        const N_HWND pane2 = 0x7300002;
        // A pane switching from A to B, as its status refresh reports it.
        PassengerReal::RemovePlayingPane(pane1);
        PassengerReal::AddPlayingChn(Lobby(1), pane1);
        PassengerReal::RemovePlayingPane(pane1);
        PassengerReal::AddPlayingChn(Lobby(2), pane1);
        QVERIFY(!PassengerReal::IsPlayingChn(Lobby(1)));
        QVERIFY(PassengerReal::IsPlayingChn(Lobby(2)));
        // Two panes on one channel keep it until both stopped.
        PassengerReal::AddPlayingChn(Lobby(2), pane2);
        PassengerReal::RemovePlayingPane(pane1);
        QVERIFY(PassengerReal::IsPlayingChn(Lobby(2)));
        PassengerReal::RemovePlayingPane(pane2);
        QVERIFY(!PassengerReal::IsPlayingChn(Lobby(2)));
        // The same pane twice: one entry, no refresh asked.
        PassengerReal::AddPlayingChn(Lobby(3), pane1);
        // Waits for the first add's refresh to finish; without that, the pending state after the
        // repeated add would prove nothing.
        QTRY_VERIFY(!registry->IsRefreshPending());
        PassengerReal::AddPlayingChn(Lobby(3), pane1);
        QVERIFY(!registry->IsRefreshPending());
        QCOMPARE(registry->PanesOf(Lobby(3)).size(), 1);
        PassengerReal::RemovePlayingPane(pane1);
    }

    void registryOutlivesItsTabs()
    {
        auto first = std::make_unique<PassengerReal>();
        auto second = std::make_unique<PassengerReal>();
        // The registered panel is the one from the tab constructed last.
        QCOMPARE(PassengerReal::RegisteredPanel(), second->ChannelPanel());
        const N_HWND pane = second->VideoGrid()->GetHandles()[0];
        QVERIFY(pane);
        PassengerReal::AddPlayingChn(Lobby(1), pane);
        // Destroying the registered tab takes its panes out of the registry and clears the
        // registered panel, even though the first tab is still alive.
        second.reset();
        // The tab's panes left the registry with it, and a late change reaches no freed tree.
        QVERIFY(!PassengerReal::IsPlayingChn(Lobby(1)));
        QVERIFY(!PassengerReal::RegisteredPanel());
        PassengerReal::AddPlayingChn(Lobby(2), 0x7400001);
        // Lets the deferred refresh run with no registered tree; the registry still records the
        // channel as playing.
        Settle();
        QVERIFY(PassengerReal::IsPlayingChn(Lobby(2)));
        PassengerReal::RemovePlayingPane(0x7400001);
    }

    void playBarLayoutAndFullScreen()
    {
        QWidget host;
        auto* bar = new PassengerRealPlayCtrl(&host);
        host.resize(800, 200);
        bar->setGeometry(0, 150, 800, 42);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy closeAll(bar, &PassengerRealPlayCtrl::sig_closeall);
        QSignalSpy full(bar, &PassengerRealPlayCtrl::sig_fullscreen);
        QVERIFY(bar->findChild<QFrame*>(QStringLiteral("PlayCtrlPanel")));
        QCOMPARE(bar->CloseAllButton()->objectName(), QStringLiteral("CloseAll"));
        QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Full Screen"));
        QTest::mouseClick(bar->LayoutButton(), Qt::LeftButton);
        QVERIFY(bar->GetLayoutPicker()->isVisible());
        const QPoint button = bar->LayoutButton()->mapToGlobal(QPoint(0, 0));
        // The layout picker opens with its bottom 6 pixels above the layout button's top edge, in
        // screen coordinates.
        QCOMPARE(bar->GetLayoutPicker()->geometry().bottom(), button.y() - 6);
        // A second click on the same button hides the picker again.
        QTest::mouseClick(bar->LayoutButton(), Qt::LeftButton);
        QVERIFY(bar->GetLayoutPicker()->isHidden());
        QTest::mouseClick(bar->CloseAllButton(), Qt::LeftButton);
        QTest::mouseClick(bar->FullScreenButton(), Qt::LeftButton);
        QCOMPARE(closeAll.count(), 1);
        QCOMPARE(full.count(), 1);
        // Sets the button's checked state and its tooltip directly.
        bar->SetFullScreen(true);
        QVERIFY(bar->FullScreenButton()->isChecked());
        QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Exit Full Screen"));
        bar->SetFullScreen(false);
        QVERIFY(!bar->FullScreenButton()->isChecked());
        QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Full Screen"));
    }

    void overlayCoversAndHoldsTheTab()
    {
        QWidget tab;
        tab.resize(800, 500);
        auto* overlay = new PassengerProgress(&tab);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(overlay->isHidden());
        // A hidden overlay does not follow its parent's size; on show it takes the parent's whole
        // area, here 900 x 600.
        tab.resize(900, 600); // hidden: nothing follows
        overlay->SetValue(0);
        overlay->show();
        QCOMPARE(overlay->geometry(), QRect(0, 0, 900, 600));
        // While visible, the overlay follows each resize of the tab.
        tab.resize(1000, 640);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 1000, 640));
        overlay->SetValue(40);
        QCOMPARE(overlay->Value(), 40);
        // The inner panel keeps a fixed 350 x 180 size whatever the overlay's size.
        QCOMPARE(overlay->findChild<QWidget*>(QStringLiteral("WidgetBK"))->size(), QSize(350, 180));
        // A close request is refused while the overlay shows, and passes once it is gone.
        QVERIFY(!tab.close());
        QVERIFY(tab.isVisible());
        overlay->hide();
        QVERIFY(tab.close());
    }

    void overlayStopsFromBothButtons()
    {
        QWidget tab;
        auto* overlay = new PassengerProgress(&tab);
        QSignalSpy stops(overlay, &PassengerProgress::stop_search);
        auto* title = overlay->findChild<WidgetTitle*>(QStringLiteral("widgetTitle"));
        QVERIFY(title);
        QCOMPARE(title->GetTitle(), QStringLiteral("Progress"));
        QVERIFY(title->GetMaxButton()->isHidden());
        // Both the OK button and the title bar's close request emit stop_search, once for each
        // press.
        overlay->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(stops.count(), 1);
        emit title->closeWdtSig();
        QCOMPARE(stops.count(), 2);
        QVERIFY(overlay->isHidden()); // the receiver hides it
    }
};

ORVANE_TEST(TestPassengerWidgets);
#include "tst_passenger_widgets.moc"
