// LogicDevicePanel: the logical groups above the physical tree.
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/logic_device_panel.h"
#include "panel_fixture.h"
#include "service_manager.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace panel_test;

namespace {

// Strips the count suffix from each child's name by cutting at the first '(': "Entrances(5/5)"
// gives "Entrances". A name without '(' has indexOf -1, and left(-1) returns the whole name.
QStringList BareNames(TreeModel* model, TreeItem* parent)
{
    QStringList names;
    for (const QString& name : ChildNames(model, parent))
        names << name.left(name.indexOf(QLatin1Char('(')));
    return names;
}

// A page's panel that hides offline channels.
class OnlineOnlyPanel : public LogicDevicePanel {
protected:
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override
    {
        // A channel shows only when it is online and the base panel would show it too, so tests
        // can see that hidden channels still enter a group's counts.
        return CTreeItemBean::IsOnlineStatus(chn.status) && LogicDevicePanel::IsChannelShown(chn, overlayIcons);
    }
};

// A small site: Yard with a four-channel recorder; groups A (two cameras, one
// offline, and an encoding channel that gets no node) and B (one camera).
struct SmallSite {
    // Ids returned by simctl while Build runs; they stay 0 until then.
    long long yard = 0;
    long long nvr = 0;
    long long groupA = 0;
    long long groupB = 0;
    QList<long long> cams;
    long long encoder = 0;

    void Build()
    {
        QCOMPARE(simctl::ClearSite(), 0);
        yard = simctl::AddOrg(1, "Yard");
        QVERIFY(yard > 0);
        CDeviceBean dev;
        dev.orgId = yard;
        dev.name = "Yard NVR";
        dev.type = DEVICE_TYPE_NVR;
        dev.ip = "10.0.0.2";
        nvr = simctl::AddDevice(dev);
        QVERIFY(nvr > 0);
        // Three cameras, Yard Cam 1 to 3; only the second gets the offline status.
        for (int n = 1; n <= 3; ++n)
            cams << simctl::AddChannel(nvr, CHANNEL_TYPE_VIDEO, "Yard Cam " + std::to_string(n),
                n == 2 ? SVC_ERR_CHANNEL_OFFLINE : 0);
        encoder = simctl::AddChannel(nvr, CHANNEL_TYPE_WALL_ENCODE, "Yard Encoder");
        // Parent -1 puts A and B straight under the top of the group tree, the node that a root
        // list of {-1} shows as Group.
        groupA = simctl::AddLogicGroup(-1, "A");
        groupB = simctl::AddLogicGroup(-1, "B");
        QVERIFY(groupA > 0 && groupB > 0);
        QCOMPARE(simctl::PlaceChannel(cams[0], groupA), 0);
        QCOMPARE(simctl::PlaceChannel(cams[1], groupA), 0);
        QCOMPARE(simctl::PlaceChannel(encoder, groupA), 0);
        QCOMPARE(simctl::PlaceChannel(cams[2], groupB), 0);
        // The site's change events are let through before any panel in the test is built.
        QVERIFY(simctl::WaitEventsDelivered());
    }
};

} // namespace

class TstLogicDevicePanel : public QObject {
    Q_OBJECT

private slots:
    void init();

    void demoSiteGroups();
    void builtAsPhysicalUntilShown();
    void rootOrder_data();
    void rootOrder();
    void undeliverableRootGroupSkipped();
    void groupCountsEveryChannel();
    void hiddenChannelsStillCount();
    void deviceFetchedOncePerRebuild();
    void failingPhysicalRootStopsLaterRoots();
    void failingRootListLeavesTreeEmpty();
    void failingChannelKindsOnePopup();
    void followsGroupListChanges();
};

void TstLogicDevicePanel::init()
{
    // QtTest calls init before each test function, so every case starts on the reset site with a
    // fresh login.
    QCOMPARE(simctl::ResetSite(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    QVERIFY(simctl::WaitEventsDelivered());
}

void TstLogicDevicePanel::demoSiteGroups()
{
    LogicDevicePanel panel;
    panel.ReloadTree();
    TreeModel* model = panel.GetTreeModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // On the reset site the group tree comes first and the physical tree second.
    QCOMPARE(BareNames(model, nullptr), (QStringList{ "Group", "root" }));
    TreeItem* group = Node(model, QStringLiteral("Group"));
    // The Group node carries id -1, the same id that, given as a root, stands for the whole group
    // tree.
    QCOMPARE(group->bean.Id64(), -1LL);
    QCOMPARE(group->bean.nodeType, int(TREE_NODE_GROUP));
    QCOMPARE(group->icon, QStringLiteral(":/pic/widget/org_normal.png"));

    // Spare holds nothing and has no node.
    const QStringList groups = BareNames(model, group);
    QVERIFY(groups.contains(QStringLiteral("Default Group")));
    QVERIFY(groups.contains(QStringLiteral("Entrances")));
    QVERIFY(groups.contains(QStringLiteral("Perimeter")));
    QVERIFY(!groups.contains(QStringLiteral("Spare")));

    QCOMPARE(Node(model, QStringLiteral("Entrances"))->bean.name, QStringLiteral("Entrances(5/5)"));
    QCOMPARE(Node(model, QStringLiteral("Perimeter"))->bean.name, QStringLiteral("Perimeter(7/7)"));
    TreeItem* north = Node(model, QStringLiteral("North Fence"));
    QCOMPARE(north->bean.name, QStringLiteral("North Fence(4/4)"));
    QCOMPARE(north->GetParent(), Node(model, QStringLiteral("Perimeter")));
    // Channels hang straight in their group.
    TreeItem* dome = Node(model, QStringLiteral("PTZ Dome Entrance"), Node(model, QStringLiteral("Entrances")));
    QCOMPARE(dome->bean.nodeType, int(TREE_NODE_VIDEO));
    QCOMPARE(dome->icon, QStringLiteral(":/pic/tree_node/chn_video_ptz.png"));

    // The physical tree follows as the second root, with its devices.
    TreeItem* root = Node(model, QStringLiteral("root"));
    // Counts read online/total: in groupCountsEveryChannel, A holds cam 1 (online), cam 2
    // (offline) and the encoder (online), which gives A(2/3).
    QCOMPARE(root->bean.name, QStringLiteral("root(118/141)"));
    QVERIFY(Node(model, QStringLiteral("NVR Lobby"), root));
}

void TstLogicDevicePanel::builtAsPhysicalUntilShown()
{
    LogicDevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    // Before it is shown or reloaded, the panel's model holds only the physical root.
    QCOMPARE(BareNames(model, nullptr), QStringList{ "root" });
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    panel.show();
    // Showing the panel starts one rebuild, seen as exactly one model reset; after it the group
    // tree sits before root.
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(BareNames(model, nullptr), (QStringList{ "Group", "root" }));
}

void TstLogicDevicePanel::rootOrder_data()
{
    QTest::addColumn<QString>("roots");
    QTest::addColumn<QStringList>("expected");
    // Each root list is a comma string. A and B stand for SmallSite's group ids, and other parts
    // are taken as numbers: 1 is the physical root shown as root, and -1 is the whole group tree.
    // Roots appear in list order.
    QTest::newRow("none: the physical tree") << "" << QStringList{ "root" };
    QTest::newRow("groups around the physical tree") << "A,1,B" << QStringList{ "A", "root", "B" };
    QTest::newRow("the whole group tree") << "-1" << QStringList{ "Group" };
}

void TstLogicDevicePanel::rootOrder()
{
    QFETCH(QString, roots);
    QFETCH(QStringList, expected);
    SmallSite site;
    ORVANE_CHECKED(site.Build());
    std::vector<long long> ids;
    // SkipEmptyParts turns the empty string into an empty root list, which falls back to the
    // physical tree alone.
    for (const QString& part : roots.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("A"))
            ids.push_back(site.groupA);
        else if (part == QLatin1String("B"))
            ids.push_back(site.groupB);
        else
            ids.push_back(part.toLongLong());
    }
    QCOMPARE(simctl::SetLogicRoots(ids), 0);

    PopupLog popups;
    LogicDevicePanel panel;
    panel.ReloadTree();
    QCOMPARE(BareNames(panel.GetTreeModel(), nullptr), expected);
    // None of these root lists may raise a message.
    QCOMPARE(popups.Count(), 0);
}

void TstLogicDevicePanel::undeliverableRootGroupSkipped()
{
    SmallSite site;
    ORVANE_CHECKED(site.Build());
    QCOMPARE(simctl::SetLogicRoots({ site.groupA, site.groupB }), 0);
    PopupLog popups;
    LogicDevicePanel panel;
    // The first OrgGetLogicOrgBean call fails, so group A, asked for first, is dropped without a
    // popup while B is still built.
    simctl::FailNext("OrgGetLogicOrgBean", 1, 8);
    panel.ReloadTree();
    QCOMPARE(BareNames(panel.GetTreeModel(), nullptr), QStringList{ "B" });
    QCOMPARE(popups.Count(), 0);
}

void TstLogicDevicePanel::groupCountsEveryChannel()
{
    SmallSite site;
    ORVANE_CHECKED(site.Build());
    QCOMPARE(simctl::SetLogicRoots({ site.groupA }), 0);
    LogicDevicePanel panel;
    panel.ReloadTree();
    TreeModel* model = panel.GetTreeModel();
    // The encoder has no node but counts, online.
    TreeItem* a = Node(model, QStringLiteral("A"));
    QCOMPARE(a->bean.name, QStringLiteral("A(2/3)"));
    // Yard Cam 2 keeps its node although it is offline; only the encoder has none.
    QCOMPARE(ChildNames(model, a), (QStringList{ "Yard Cam 1", "Yard Cam 2" }));
}

void TstLogicDevicePanel::hiddenChannelsStillCount()
{
    SmallSite site;
    ORVANE_CHECKED(site.Build());
    QCOMPARE(simctl::SetLogicRoots({ -1 }), 0);
    OnlineOnlyPanel panel;
    panel.ReloadTree();
    TreeModel* model = panel.GetTreeModel();
    // The offline camera is hidden, yet A's counts match those of the plain panel.
    QCOMPARE(Node(model, QStringLiteral("A"))->bean.name, QStringLiteral("A(2/3)"));
    QCOMPARE(ChildNames(model, Node(model, QStringLiteral("A"))), QStringList{ "Yard Cam 1" });

    // A group whose only channel is hidden goes.
    QCOMPARE(simctl::SetChannelStatus(site.cams[2], SVC_ERR_CHANNEL_OFFLINE), 0);
    panel.ReloadTree();
    QVERIFY(!Node(model, QStringLiteral("B")));
    // Group sums its groups: A's 2/3 plus B, now 0/1, gives 2/4.
    QCOMPARE(Node(model, QStringLiteral("Group"))->bean.name, QStringLiteral("Group(2/4)"));
}

void TstLogicDevicePanel::deviceFetchedOncePerRebuild()
{
    // The four channels of a shared recorder in one group: their device is
    // asked for once per rebuild, so one failed answer covers all four.
    LogicDevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    // The panel has not been rebuilt, so its model still holds the physical tree, where Shop 01 is
    // found.
    const qint64 shop1 = Id(Node(model, QStringLiteral("Shop 01")));
    const long long group = simctl::AddLogicGroup(-1, "Shop");
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(simctl::PlaceChannel(CChannelBean::MakeId(CChannelBean::DevIdOf(shop1), n), group), 0);
    QCOMPARE(simctl::SetLogicRoots({ group }), 0);

    const QString sign = QStringLiteral(":/pic/status/cloud_sign.png");
    // Only one DevGetElement call fails. Because the device is fetched once per rebuild, all four
    // channels miss the cloud sign on this rebuild, and all four get it on the next.
    simctl::FailNext("DevGetElement", 1, 8);
    panel.ReloadTree();
    // Row 0 at the top is the Shop group, the only root, holding the four channels.
    QCOMPARE(model->rowCount(model->index(0, 0)), 4);
    for (int n = 1; n <= 4; ++n) {
        // Padded to two digits: 1 gives "Shop 01".
        const QString name = QStringLiteral("Shop %1").arg(n, 2, 10, QLatin1Char('0'));
        QVERIFY2(!Node(model, name)->overlayIcons.contains(sign), qPrintable(name));
    }
    panel.ReloadTree();
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("Shop %1").arg(n, 2, 10, QLatin1Char('0'));
        QVERIFY2(Node(model, name)->overlayIcons.contains(sign), qPrintable(name));
    }
}

void TstLogicDevicePanel::failingPhysicalRootStopsLaterRoots()
{
    SmallSite site;
    ORVANE_CHECKED(site.Build());
    // Roots run A, then the physical root, then B.
    QCOMPARE(simctl::SetLogicRoots({ site.groupA, 1, site.groupB }), 0);
    PopupLog popups;
    LogicDevicePanel panel;
    simctl::FailNext("OrgGetOrgList", 1, SVC_ERR_DEVICE_OFFLINE);
    panel.ReloadTree();
    // A is built before the physical root fails; the failure stops the rebuild, so neither root
    // nor B gets a node.
    QCOMPARE(BareNames(panel.GetTreeModel(), nullptr), QStringList{ "A" });
    QCOMPARE(popups.Count(), 1);
    QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
    // The single failure popup carries the error text for the code the failing call returned.
    QCOMPARE(popups.First()->strMsg, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE));
}

void TstLogicDevicePanel::failingRootListLeavesTreeEmpty()
{
    PopupLog popups;
    LogicDevicePanel panel;
    simctl::FailNext("OrgGetRootOrgList", 1, SVC_ERR_DEVICE_OFFLINE);
    panel.ReloadTree();
    // With the root list failing, nothing is built and a single message is shown.
    QCOMPARE(panel.GetTreeModel()->rowCount(), 0);
    QCOMPARE(popups.Count(), 1);
}

void TstLogicDevicePanel::failingChannelKindsOnePopup()
{
    // Every group's every kind fails: one message for the rebuild.
    PopupLog popups;
    LogicDevicePanel panel;
    simctl::FailAlways("DevGetLogicChannelList", SVC_ERR_DEVICE_OFFLINE);
    panel.ReloadTree();
    QCOMPARE(popups.Count(), 1);
    // The group tree gets no node, leaving the physical root alone.
    QCOMPARE(BareNames(panel.GetTreeModel(), nullptr), QStringList{ "root" });
}

void TstLogicDevicePanel::followsGroupListChanges()
{
    // Outer holds no camera itself: deleting it changes the group list only.
    const long long outer = simctl::AddLogicGroup(-1, "Outer");
    const long long inner = simctl::AddLogicGroup(outer, "Inner");
    QVERIFY(outer > 0 && inner > 0);
    CGroupBean entrances;
    // A channel taken from the group with id 2 goes into Inner, so Outer holds a group but no
    // channel of its own.
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(2, entrances), 0);
    QVERIFY(!entrances.chnList.empty());
    QCOMPARE(simctl::PlaceChannel(entrances.chnList.front(), inner), 0);
    QVERIFY(simctl::WaitEventsDelivered());

    LogicDevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // Showing the panel makes the first rebuild; from then on the panel follows group changes.
    panel.show();
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(Node(model, QStringLiteral("Inner"))->GetParent(), Node(model, QStringLiteral("Outer")));

    QCOMPARE(CServiceManager::GetInstance()->GroupDelElement(outer), 0);
    // Deleting Outer while the panel is shown brings a second reset by itself, with no ReloadTree
    // call.
    QTRY_COMPARE(resets.count(), 2);
    QVERIFY(!Node(model, QStringLiteral("Outer")));
    // Inner moves up and hangs straight under Group.
    QCOMPARE(Node(model, QStringLiteral("Inner"))->GetParent(), Node(model, QStringLiteral("Group")));
}

ORVANE_TEST(TstLogicDevicePanel);
#include "tst_logic_device_panel.moc"
