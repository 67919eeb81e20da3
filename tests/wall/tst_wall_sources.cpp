// The signal source panel: the input ports of the decoding devices behind
// the current wall, their pictures and drags, the events that rebuild it
// (once per burst, 64-bit wall ids), the keyword kept across rebuilds and
// the stand-in's failures.
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "test_registry.h"
#include "wall/wall_local_chn.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Exercises WallLocalChn against a simulated service driven through simctl. Each test sets a wall
// on a new panel and inspects the tree model it builds. It then injects events or faults and
// checks whether, and how, the tree was rebuilt. The anonymous-namespace helpers read the model,
// resolve devices and controller ports by name, copy walls under chosen ids and package events.
// Deliver waits for injected events to reach the panel, then flushes posted Qt events so queued
// rebuilds run before the assertions.
constexpr long long kHighBit = 1LL << 32;

// Resolves a simulated device id from its display name; tests compare it with node ids through
// Id64.
long long Dev(const char* name)
{
    return simctl::DeviceIdByName(name);
}

// Collects every item, then keeps those whose parent is the model root, which are the device
// nodes; the list is empty when the panel built nothing.
QList<TreeItem*> TopNodes(WallLocalChn& panel)
{
    QList<TreeItem*> all;
    QList<TreeItem*> top;
    panel.GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (panel.GetTreeModel()->IsRoot(item->GetParent()))
            top << item;
    }
    return top;
}

// Linear search for a signal-port node with this exact 64-bit id; returns nullptr when none
// matches, so callers QVERIFY it before use.
TreeItem* Port(WallLocalChn& panel, CHN_ID id)
{
    QList<TreeItem*> all;
    panel.GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_SIGNAL_PORT && item->bean.Id64() == id)
            return item;
    }
    return nullptr;
}

// The controller's n-th input port (from 1).
CHN_ID ControllerPort(int number)
{
    std::list<CChannelBean> ports;
    Svc()->DevGetChannelList(Dev("Wall Controller"), CHANNEL_TYPE_INPUT_PORT, 0, ports);
    auto it = ports.begin();
    // Advances number-1 steps, stopping at the end: numbers 0 and 1 both give the first port, and
    // a number past the list length (or an empty list) yields -1 instead of an id.
    for (int i = 1; i < number && it != ports.end(); ++i)
        ++it;
    return it == ports.end() ? -1 : it->id;
}

QList<qint64> VisiblePorts(WallLocalChn& panel)
{
    QList<qint64> ids;
    // Only ports passing the current search filter are reported, which is how
    // keywordSurvivesRebuilds observes the keyword.
    panel.GetTreeModel()->GetVisibleIds(TREE_NODE_SIGNAL_PORT, ids, QModelIndex());
    return ids;
}

// A copy of a wall under another id (any 64-bit value); its id.
WALL_ID CopyWall(WALL_ID from, WALL_ID id, const char* name)
{
    // Starts from the source wall's whole definition, bindings included, so the copy resolves to
    // the same devices and ports; the id AddWall returns is what callers must use.
    CVideoWallInfo info = Wall(from);
    info.id = id;
    info.name = name;
    return simctl::AddWall(info, Cap(from));
}

// The tests put the wall id in the first word and WALL_DEF_EDITED in the second for
// wall-definition events; both words stay 0 when omitted.
CEventBean Event(int type, long long word0 = 0, long long word1 = 0)
{
    CEventBean event;
    event.type = type;
    event.lParam[0] = word0;
    event.lParam[1] = word1;
    return event;
}

int GroupOf(int type)
{
    // Wall-definition events go to the wall-resource group and every other type to the decoder
    // group, so scene and window events also travel through the decoder group.
    return type == EVENT_WALL_DEFINITION_CHANGED ? EVENT_GROUP_WALL_RES : EVENT_GROUP_DECODER;
}

// Delivers the events, then lets the UI thread act on them.
void Deliver(const QList<CEventBean>& events)
{
    for (const CEventBean& event : events)
        simctl::InjectEvent(GroupOf(event.type), event);
    // A failed QVERIFY inside this helper only returns from Deliver; the failure is recorded, but
    // the calling test carries on.
    QVERIFY(simctl::WaitEventsDelivered());
    // The handlers' rebuild requests are posted to the UI thread, so this flush is what makes them
    // run before the caller asserts.
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestWallSources : public QObject {
    Q_OBJECT

private slots:
    // A failing FreshSite stops the test before any panel is created.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void listsTheInputPortsOfTheWallsDevices()
    {
        WallLocalChn panel;
        // SetWall builds the tree at once, so the assertions need no Deliver.
        panel.SetWall(QvWall());
        // Four screens bound to outputs of one controller: one device node.
        QList<TreeItem*> top = TopNodes(panel);
        QCOMPARE(top.size(), 1);
        QCOMPARE(top.first()->bean.Id64(), Dev("Wall Controller"));
        QCOMPARE(top.first()->bean.nodeType, int(TREE_NODE_DEVICE));
        QCOMPARE(top.first()->icon, QStringLiteral(":/pic/tree_node/dev_ADU.png"));
        // The controller node lists all eight of its input ports.
        QCOMPARE(top.first()->children.size(), 8);

        // Setting another wall on the same panel replaces the tree rather than adding to it.
        panel.SetWall(DcWall());
        top = TopNodes(panel);
        QCOMPARE(top.size(), 1);
        QCOMPARE(top.first()->bean.Id64(), Dev("Decoder Wall"));
        QCOMPARE(top.first()->icon, QStringLiteral(":/pic/tree_node/dev_dc.png"));
        QCOMPARE(top.first()->children.size(), 1);
        QCOMPARE(top.first()->children.first()->bean.name, QStringLiteral("Decoder HDMI In"));
        QCOMPARE(top.first()->children.first()->icon, QStringLiteral(":/pic/tree_node/HDMI.png"));
    }

    void portPictures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("icon");
        // Rows give a 1-based controller port number. Offline rows expect the _offline variant of
        // the interface picture, and port 7 expects an empty icon in both states.
        QTest::newRow("BNC") << 1 << true << ":/pic/tree_node/BNC.png";
        QTest::newRow("VGA offline") << 2 << false << ":/pic/tree_node/VGA_offline.png";
        QTest::newRow("HDMI") << 3 << true << ":/pic/tree_node/HDMI.png";
        QTest::newRow("DVI-D") << 4 << true << ":/pic/tree_node/DVI_D.png";
        QTest::newRow("DVI-I offline") << 5 << false << ":/pic/tree_node/DVI_I_offline.png";
        QTest::newRow("DP") << 6 << true << ":/pic/tree_node/DP.png";
        QTest::newRow("unknown interface") << 7 << true << "";
        QTest::newRow("unknown interface offline") << 7 << false << "";
        QTest::newRow("SDI without signal") << 8 << false << ":/pic/tree_node/SDI_offline.png";
    }
    void portPictures()
    {
        QFETCH(int, number);
        QFETCH(bool, online);
        QFETCH(QString, icon);
        const CHN_ID id = ControllerPort(number);
        // Status is set before the panel exists, so the first build already sees it; 0 is used for
        // online and the nonzero value for offline.
        QCOMPARE(simctl::SetChannelStatus(id, online ? 0 : 2020), 0);
        WallLocalChn panel;
        panel.SetWall(QvWall());
        TreeItem* port = Port(panel, id);
        QVERIFY(port);
        QCOMPARE(port->icon, icon);
        // Every port counts as online for the tree: it can be dragged whatever its state.
        QCOMPARE(port->bean.status, 0);
        TreeViewEx* view = panel.GetTreeView();
        // CreateDragData works from the current index, so selecting the port first makes it the
        // dragged item.
        view->setCurrentIndex(panel.GetTreeModel()->FindIndex(port));
        std::unique_ptr<QMimeData> mime(view->CreateDragData());
        QVERIFY(mime);
        QCOMPARE(mime->property("type").toInt(), 1002);
        // Compared as a long long so the full 64-bit channel id must survive the drag data.
        QCOMPARE(mime->property("id").toLongLong(), id);
        QCOMPARE(mime->property("lNodeType").toInt(), int(TREE_NODE_SIGNAL_PORT));
        // The device above the ports is not dragged.
        view->setCurrentIndex(panel.GetTreeModel()->FindIndex(TopNodes(panel).first()));
        mime.reset(view->CreateDragData());
        // The unique_ptr owns whatever CreateDragData returns; for the device node that is null.
        QVERIFY(!mime);
    }

    void emptyTrees_data()
    {
        QTest::addColumn<QString>("situation");
        // Every situation ends with the same event pair and must leave an empty tree.
        QTest::newRow("no wall set") << "none";
        QTest::newRow("wall without bound screens") << "unbound";
        QTest::newRow("decoder offline") << "offline";
        QTest::newRow("wall gone") << "deleted";
    }
    void emptyTrees()
    {
        QFETCH(QString, situation);
        WallLocalChn panel;
        if (situation == "unbound") {
            CVideoWallInfo info = Wall(QvWall());
            // The returned id, required to be positive, is the one the panel uses.
            info.id = -1;
            info.name = "Bare Wall";
            // Without bindings no screen leads to a device, so there is nothing to list.
            info.bindings.clear();
            const WALL_ID bare = simctl::AddWall(info, Cap(QvWall()));
            QVERIFY(bare > 0);
            panel.SetWall(bare);
        } else if (situation == "offline") {
            // Shown first, then dropped when its decoder goes offline.
            panel.SetWall(QvWall());
            QCOMPARE(TopNodes(panel).size(), 1);
            QCOMPARE(simctl::SetDecoderOnline(Dev("Wall Controller"), false), 0);
        } else if (situation == "deleted") {
            panel.SetWall(QvWall());
            QCOMPARE(TopNodes(panel).size(), 1);
            // Deletes through the service with a single batch entry for this wall; 0 means
            // success.
            std::list<CBatchTaskResult> gone{ CBatchTaskResult(QvWall(), 0) };
            QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
        }
        // Whatever arrives meanwhile rebuilds into an empty tree.
        Deliver({ Event(EVENT_DECODER_LIST_CHANGED), Event(EVENT_DECODER_STATUS_CHANGED) });
        QVERIFY(TopNodes(panel).isEmpty());
    }

    void rebuildsOnItsEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("target"); // 44: 0 this wall, 1 another, 2 another sharing the low 32 bits
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("decoder list") << EVENT_DECODER_LIST_CHANGED << 1 << true;
        QTest::newRow("decoder status") << EVENT_DECODER_STATUS_CHANGED << 1 << true;
        QTest::newRow("this wall edited") << EVENT_WALL_DEFINITION_CHANGED << 0 << true;
        QTest::newRow("another wall edited") << EVENT_WALL_DEFINITION_CHANGED << 1 << false;
        QTest::newRow("wall with the same low half") << EVENT_WALL_DEFINITION_CHANGED << 2 << false;
        QTest::newRow("scene list") << EVENT_WALL_SCENES_CHANGED << 0 << false;
        QTest::newRow("windows") << EVENT_WALL_WINDOWS_CHANGED << 0 << false;
    }
    void rebuildsOnItsEvents()
    {
        QFETCH(int, type);
        QFETCH(int, target);
        QFETCH(bool, rebuilds);
        // A wall beyond 32 bits, and one that shares its low half.
        const WALL_ID low = CopyWall(QvWall(), 7000, "Low Wall");
        // Adding 3 × 2^32 keeps the low 32 bits equal to those of low. The row with target 2 sends
        // low's id and must not rebuild, so the panel has to compare all 64 bits.
        const WALL_ID high = CopyWall(QvWall(), low + 3 * kHighBit, "High Wall");
        QCOMPARE(high, low + 3 * kHighBit);
        WallLocalChn panel;
        panel.SetWall(high);
        QCOMPARE(TopNodes(panel).size(), 1);
        // Counting starts after the first build, so only event-driven rebuilds are seen.
        QSignalSpy resets(panel.GetTreeModel(), &QAbstractItemModel::modelReset);
        // The ports become unreadable without an event: only a rebuild shows it.
        simctl::FailAlways("DevGetChannelList", SVC_ERR_REQUEST_TIMEOUT);
        // Indexed by target: 0 is the panel's own wall, 1 an unrelated wall, 2 the wall sharing
        // the low half.
        const WALL_ID ids[] = { high, DcWall(), low };
        Deliver({ Event(type, ids[target], WALL_DEF_EDITED) });
        // With the fault in place, a rebuild both resets the model and empties it; without one,
        // the earlier tree stays.
        QCOMPARE(resets.isEmpty(), !rebuilds);
        QCOMPARE(TopNodes(panel).isEmpty(), rebuilds);
    }

    void oneRebuildPerBurst()
    {
        WallLocalChn panel;
        panel.SetWall(QvWall());
        QSignalSpy resets(panel.GetTreeModel(), &QAbstractItemModel::modelReset);
        // Calling OnUpdate directly measures how many resets one rebuild emits, since that need
        // not be one.
        panel.OnUpdate();
        const int perRebuild = resets.count();
        QVERIFY(perRebuild > 0);
        resets.clear();
        QList<CEventBean> burst;
        const int types[] = { EVENT_DECODER_LIST_CHANGED, EVENT_DECODER_STATUS_CHANGED, EVENT_WALL_DEFINITION_CHANGED };
        // 200 events cycle through the three rebuilding types, all naming this wall.
        for (int i = 0; i < 200; ++i)
            burst << Event(types[i % 3], QvWall(), WALL_DEF_EDITED);
        Deliver(burst);
        // The whole burst must cost exactly one rebuild's worth of resets.
        QCOMPARE(resets.count(), perRebuild);
        // The next burst is heard again.
        resets.clear();
        // After the flush, a single later event must trigger a full rebuild again.
        Deliver({ Event(EVENT_DECODER_STATUS_CHANGED) });
        QCOMPARE(resets.count(), perRebuild);
    }

    void goneBeforeItsRebuild()
    {
        // Held in a unique_ptr so it can be destroyed while its rebuild is still queued.
        auto panel = std::make_unique<WallLocalChn>();
        panel->SetWall(QvWall());
        for (int i = 0; i < 20; ++i)
            simctl::InjectEvent(EVENT_GROUP_DECODER, Event(EVENT_DECODER_STATUS_CHANGED));
        QVERIFY(simctl::WaitEventsDelivered());
        // The rebuild it asked for is still queued when it goes.
        panel.reset();
        // The queued rebuild must not run on the destroyed panel; the test passes by not crashing.
        QCoreApplication::sendPostedEvents();
        // Events after it went reach nobody.
        Deliver({ Event(EVENT_DECODER_LIST_CHANGED), Event(EVENT_WALL_DEFINITION_CHANGED, QvWall()) });
    }

    void keywordSurvivesRebuilds()
    {
        // Renamed before the panel exists, so the first tree already carries the name.
        QCOMPARE(simctl::RenameChannel(ControllerPort(3), "Stage HDMI"), 0);
        WallLocalChn panel;
        panel.SetWall(QvWall());
        auto* search = panel.findChild<SearchEdit*>(QStringLiteral("oSearchEdit"));
        QVERIFY(search);
        // Emitting the signal stands for typing; lowercase hdmi matching Stage HDMI shows the
        // match ignores case.
        emit search->input_changed(QStringLiteral("hdmi"));
        const QList<qint64> hdmi{ ControllerPort(3) };
        QCOMPARE(VisiblePorts(panel), hdmi);
        // This rename reaches the tree only through the rebuild that the next event causes.
        QCOMPARE(simctl::RenameChannel(ControllerPort(1), "Lobby HDMI Feed"), 0);
        Deliver({ Event(EVENT_DECODER_LIST_CHANGED) });
        // The kept keyword is applied to the rebuilt tree, and visible ids follow port order.
        QCOMPARE(VisiblePorts(panel), (QList<qint64>{ ControllerPort(1), ControllerPort(3) }));
        emit search->input_changed(QString());
        // An empty keyword shows all eight ports again.
        QCOMPARE(VisiblePorts(panel).size(), 8);
    }

    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        // Each row names one service call a rebuild makes; failing any of them must empty the
        // tree.
        QTest::newRow("wall unreadable") << "VideoWallGetWall";
        QTest::newRow("bound outputs unreadable") << "GetChnInfo";
        QTest::newRow("device unreadable") << "DevGetElement";
        QTest::newRow("ports unreadable") << "DevGetChannelList";
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        WallLocalChn panel;
        panel.SetWall(QvWall());
        QCOMPARE(TopNodes(panel).size(), 1);
        // The named call fails on every later use until ClearFaults.
        simctl::FailAlways(op.toStdString(), SVC_ERR_REQUEST_TIMEOUT);
        Deliver({ Event(EVENT_DECODER_STATUS_CHANGED) });
        // Nothing to offer while the service cannot say what the wall holds.
        QVERIFY(TopNodes(panel).isEmpty());
        simctl::ClearFaults();
        // Once faults are cleared, the next event restores the full tree.
        Deliver({ Event(EVENT_DECODER_STATUS_CHANGED) });
        QCOMPARE(TopNodes(panel).size(), 1);
        QCOMPARE(TopNodes(panel).first()->children.size(), 8);
    }
};

ORVANE_TEST(TestWallSources);
#include "tst_wall_sources.moc"
