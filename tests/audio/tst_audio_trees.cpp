// The two audio trees: which devices and channels each shows, by device kind
// and by the channel's rights.
#include <QtTest>

#include <memory>

#include "audio/broadcast_panel.h"
#include "audio/intercom_panel.h"
#include "audio_test_util.h"
#include "kit/tree_item.h"
#include "test_registry.h"

using namespace audiotest;

namespace {

// A device of the kind with one audio channel; the channel's id.
CHN_ID AudioDeviceOfKind(int kind)
{
    // Puts the new device in the same organisation as the seeded "Audio Unit". Returns 0 when the
    // unit cannot be read or the device is not added.
    CDeviceBean dev;
    CDeviceBean unit;
    if (Svc()->DevGetElement(simctl::DeviceIdByName("Audio Unit"), unit) != 0)
        return 0;
    dev.orgId = unit.orgId;
    dev.name = "Kind " + std::to_string(kind);
    dev.category = kind;
    // Decoding devices get the decoder type and every other kind gets the camera type, so the
    // category is what varies between the kinds under test.
    dev.type = kind == DEVICE_KIND_DECODING ? DEVICE_TYPE_DECODER : DEVICE_TYPE_IPC;
    // The last address byte is 200 plus the kind, so each kind gets its own address. For example,
    // kind 3 gives 192.168.1.203.
    dev.ip = "192.168.1." + std::to_string(200 + kind);
    dev.password = "Cam#2026!";
    const long long id = simctl::AddDevice(dev);
    if (id <= 0)
        return 0;
    return simctl::AddChannel(id, CHANNEL_TYPE_AUDIO, "Kind audio " + std::to_string(kind));
}

} // namespace

// Checks which audio channels the intercom and broadcast panels list, by device kind and channel
// rights. Also checks that a channel follows its device offline and back online in either tree.
class TestAudioTrees : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shown_data();
    void shown();
    void offlineDeviceLeavesItsChannelsOffline_data();
    void offlineDeviceLeavesItsChannelsOffline();
};

// Each case starts from a fresh site with admin logged in, so rights changes and devices added by
// one row do not carry into the next.
void TestAudioTrees::init()
{
    FreshSite();
    QVERIFY(LoginAdmin());
}

void TestAudioTrees::cleanup()
{
    Svc()->SessionLogout();
    simctl::ResetSite();
}

// Rows with a positive number use a seeded channel, and rows with -1 build a new device of the
// kind. The talk tree shows channels with the talk right and hides broadcast-only ones, the
// broadcast tree does the reverse, and the offline unit's channel is still listed.
void TestAudioTrees::shown_data()
{
    QTest::addColumn<bool>("broadcast"); // which tree
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number"); // -1: a new device of the kind in `kind`
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rights"); // -1 as seeded
    QTest::addColumn<bool>("shown");
    QTest::newRow("talk: camera audio") << false << "PTZ Dome Entrance" << 2 << 0 << -1 << true;
    QTest::newRow("talk: talk-only unit") << false << "Audio Unit Mini" << 1 << 0 << -1 << true;
    QTest::newRow("talk: offline unit channel") << false << "Audio Unit" << 2 << 0 << -1 << true;
    QTest::newRow("talk: second talk right only") << false << "Audio Unit" << 1 << 0 << int(CHANNEL_RIGHT_TALK) << true;
    QTest::newRow("talk: broadcast right only") << false << "Audio Unit" << 1 << 0 << int(CHANNEL_RIGHT_BROADCAST)
                                                << false;
    QTest::newRow("talk: shared cloud kind") << false << "" << -1 << int(DEVICE_KIND_SHARED_CLOUD) << -1 << true;
    QTest::newRow("talk: plate camera kind") << false << "" << -1 << int(DEVICE_KIND_PLATE_CAMERA) << -1 << true;
    QTest::newRow("talk: decoder kind") << false << "" << -1 << int(DEVICE_KIND_DECODING) << -1 << false;
    QTest::newRow("talk: door controller kind") << false << "" << -1 << int(DEVICE_KIND_DOOR_CONTROL) << -1 << false;
    QTest::newRow("broadcast: unit channel") << true << "Audio Unit" << 1 << 0 << -1 << true;
    QTest::newRow("broadcast: talk-only unit") << true << "Audio Unit Mini" << 1 << 0 << -1 << false;
    QTest::newRow("broadcast: talk right only") << true << "Audio Unit" << 1 << 0 << int(CHANNEL_RIGHT_TWO_WAY_AUDIO)
                                                << false;
    QTest::newRow("broadcast: shared cloud kind") << true << "" << -1 << int(DEVICE_KIND_SHARED_CLOUD) << -1 << true;
    QTest::newRow("broadcast: alarm host kind") << true << "" << -1 << int(DEVICE_KIND_ALARM_ACCESS) << -1 << false;
}

void TestAudioTrees::shown()
{
    QFETCH(bool, broadcast);
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(int, rights);
    QFETCH(bool, shown);
    const CHN_ID chn = number > 0 ? Chn(device.toUtf8().constData(), number) : AudioDeviceOfKind(kind);
    QVERIFY(chn > 0);
    // Rights are overwritten only when the row gives them, so -1 keeps the seeded rights.
    if (rights >= 0)
        QCOMPARE(simctl::SetChannelRights(chn, rights), 0);
    std::unique_ptr<DevicePanel> panel;
    if (broadcast)
        panel.reset(new BroadcastPanel);
    else
        panel.reset(new IntercomPanel);
    panel->ReloadTree();
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(chn, bean), 0);
    // The lookup needs both id and node type, so the type is taken from the channel's record. A
    // channel that is not shown gives an invalid index.
    const int nodeType = DevicePanel::GetChannelNodeType(bean);
    QCOMPARE(NodeIndex(panel.get(), chn, nodeType).isValid(), shown);
}

void TestAudioTrees::offlineDeviceLeavesItsChannelsOffline_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::newRow("two-way audio tree") << false;
    QTest::newRow("broadcast tree") << true;
}

// The channel reported online, its device offline: the tree shows the
// channel offline, and comes back with the device.
void TestAudioTrees::offlineDeviceLeavesItsChannelsOffline()
{
    QFETCH(bool, broadcast);
    std::unique_ptr<DevicePanel> panel;
    if (broadcast)
        panel.reset(new BroadcastPanel);
    else
        panel.reset(new IntercomPanel);
    // A panel follows the site's events while it is shown.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->ReloadTree();
    const CHN_ID chn = UnitAudio(1);
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(chn, bean), 0);
    QVERIFY(IsOnlineStatus(bean.status));
    const int nodeType = DevicePanel::GetChannelNodeType(bean);
    // True only when the node exists and its bean says online. A missing node also reads as
    // offline, so the wait below also requires a valid index, to tell a dropped node from an
    // offline one.
    const auto nodeOnline = [&] {
        const QModelIndex index = NodeIndex(panel.get(), chn, nodeType);
        const auto* item = index.isValid() ? static_cast<const TreeItem*>(index.internalPointer()) : nullptr;
        return item && item->bean.IsOnline();
    };
    QVERIFY(nodeOnline());
    const long long unit = simctl::DeviceIdByName("Audio Unit");
    // Only the device's status changes. The channel record is left alone, so the tree must take
    // the channel's offline state from its device.
    QCOMPARE(simctl::SetDeviceStatus(unit, SVC_ERR_DEVICE_OFFLINE), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QTRY_VERIFY(NodeIndex(panel.get(), chn, nodeType).isValid() && !nodeOnline());
    // Status 0 brings the device back, and the node must turn online again without a reload.
    QCOMPARE(simctl::SetDeviceStatus(unit, 0), 0);
    QTRY_VERIFY(nodeOnline());
}

ORVANE_TEST(TestAudioTrees);
#include "tst_audio_trees.moc"
