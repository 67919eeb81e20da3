/*
 * Checks the structure of the demo site through the service's query calls: the physical
 * organisation tree, logical groups, device and channel codes, rights words, channel flags, list
 * filters, channel ids and the codes returned for unknown ids or kinds. Helpers walk the physical
 * tree depth first from parent 0 to collect every device, then every channel of kinds 0 to 9. Name
 * lookups scan those lists. initTestCase seeds the demo once, so all tests share one site.
 * fixtureBuildsSmallSite empties and rebuilds it, then ends with ResetSite. Data-driven tests use
 * the row tag as the name of the device or channel to find.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <QtTest>

#include "sim_core.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Every device of the physical tree, walked as the device tree does.
std::vector<CDeviceBean> AllDevices()
{
    std::vector<CDeviceBean> result;
    // A std::function so the lambda can call itself. Each organisation adds its own devices before
    // its sub-organisations are visited.
    std::function<void(long long)> walk = [&](long long orgId) {
        std::list<CDeviceBean> devs;
        Svc()->OrgGetDevList(orgId, devs);
        result.insert(result.end(), devs.begin(), devs.end());
        std::list<COrgBean> subs;
        Svc()->OrgGetOrgList(orgId, subs);
        for (const COrgBean& org : subs)
            walk(org.id);
    };
    std::list<COrgBean> top;
    // Parent 0 lists the top-level organisations, which in the demo is org 1 alone.
    Svc()->OrgGetOrgList(0, top);
    for (const COrgBean& org : top)
        walk(org.id);
    return result;
}

// Kinds 0 to 9 are every kind the service accepts, since kind 10 is rejected. Filter 0 lists every
// channel of a kind. Channels come in device walk order, then kind, then list order.
std::vector<CChannelBean> AllChannels()
{
    std::vector<CChannelBean> result;
    for (const CDeviceBean& dev : AllDevices()) {
        for (int type = 0; type <= 9; ++type) {
            std::list<CChannelBean> chns;
            Svc()->DevGetChannelList(dev.id, static_cast<tagChannelType>(type), 0, chns);
            result.insert(result.end(), chns.begin(), chns.end());
        }
    }
    return result;
}

// Returns a pointer into the caller's vector, so that vector must outlive it. This is why tests
// keep their device list in a local. The first match wins, and nullptr means no device has that
// name.
const CDeviceBean* DeviceNamed(const std::vector<CDeviceBean>& devs, const QString& name)
{
    for (const CDeviceBean& dev : devs) {
        if (QString::fromStdString(dev.name) == name)
            return &dev;
    }
    return nullptr;
}

// Rebuilds the whole channel list on every call and copies the first channel with that name.
bool FindChannel(const QString& name, CChannelBean& found)
{
    for (const CChannelBean& chn : AllChannels()) {
        if (QString::fromStdString(chn.name) == name) {
            found = chn;
            return true;
        }
    }
    return false;
}

// Numbers are padded to two digits: Numbered("Zone", 1, 3) gives "Zone 01", "Zone 02", "Zone 03".
// When from is greater than to, the list is empty.
QStringList Numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QStringLiteral("%1 %2").arg(prefix).arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

} // namespace

class TestSiteTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void physicalRootAndOrganisations();
    void logicalRootsAndGroups();
    void demoDevicesFollowTheCodes_data();
    void demoDevicesFollowTheCodes();
    void channelRights_data();
    void channelRights();
    void deviceWords_data();
    void deviceWords();
    void channelFlags();
    void listFilters_data();
    void listFilters();
    void channelIdsCarryTheirDevice();
    void everyChannelSitsInOneGroup();
    void camerasHavePtzPresetsAndFisheye();
    void statusesMixOnlineAndOffline();
    void unknownIdsAndKinds_data();
    void unknownIdsAndKinds();
    void demoUsersAreHashed();
    void fixtureBuildsSmallSite();
};

// Runs once for the whole class, unlike init, so later tests see what earlier ones leave. Only
// fixtureBuildsSmallSite changes the site, and it restores the demo at its end.
void TestSiteTree::initTestCase()
{
    svctest::FreshDemoSite();
}

void TestSiteTree::physicalRootAndOrganisations()
{
    std::list<COrgBean> top;
    // Organisation 1 is the only top-level organisation, with type 0, and every sub-organisation
    // of it names it as parent.
    QCOMPARE(Svc()->OrgGetOrgList(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(top.front().id, 1LL);
    QCOMPARE(top.front().type, 0);
    std::list<COrgBean> subs;
    QCOMPARE(Svc()->OrgGetOrgList(1, subs), 0);
    QVERIFY(subs.size() >= 3);
    for (const COrgBean& org : subs)
        QCOMPARE(org.parentId, 1LL);
}

void TestSiteTree::logicalRootsAndGroups()
{
    std::list<long long> roots;
    QCOMPARE(Svc()->OrgGetRootOrgList(roots), 0);
    // Logical roots come in a fixed order: group root -1 first, then org 1.
    QCOMPARE(roots, (std::list<long long> { -1, 1 }));
    COrgBean group;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(-1, group), 0);
    QCOMPARE(group.name, std::string("Group"));
    QCOMPARE(group.type, 2);
    std::list<COrgBean> subs;
    QCOMPARE(Svc()->OrgGetSubOrgList(-1, subs, 3), 0);
    QVERIFY(subs.size() >= 2);
    // Group id 1 is the first logical sub-group of -1, apart from organisation 1 with the same
    // number.
    QCOMPARE(subs.front().id, 1LL);
    QCOMPARE(subs.front().parentId, -1LL);
    std::list<CChannelBean> chns;
    QCOMPARE(Svc()->DevGetLogicChannelList(1, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    QVERIFY(!chns.empty());
}

// Worked example: "0:16:3 2:4 3:2 4:1" means 16 channels of kind 0, of which the last 3 are
// offline, then 4 of kind 2, 2 of kind 3 and 1 of kind 4. Kinds that are not listed must have no
// channels.
void TestSiteTree::demoDevicesFollowTheCodes_data()
{
    // Channels: "kind:count[:offline]", the offline ones being the last of the kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("channels");
    QTest::newRow("NVR Lobby") << 0 << 1 << 0 << "0:16:3 2:4 3:2 4:1";
    QTest::newRow("NVR Parking") << 0 << 1 << 2014 << "0:16:4";
    QTest::newRow("PTZ Dome Entrance") << 0 << 2 << 0 << "0:1 4:1";
    QTest::newRow("Fisheye Hall") << 0 << 2 << 0 << "0:1";
    QTest::newRow("Bullet Corridor") << 0 << 2 << 2005 << "0:1:1";
    QTest::newRow("Face Gate") << 0 << 2 << 0 << "0:1";
    QTest::newRow("Plate Gate") << 5 << 2 << 0 << "0:1";
    QTest::newRow("People Counter Entrance") << 0 << 2 << 0 << "0:1";
    QTest::newRow("Encoder Analog") << 0 << 16 << 0 << "0:4:1";
    QTest::newRow("VMS Branch") << 0 << 32 << 2005 << "0:8:8";
    QTest::newRow("Audio Unit") << 0 << 16 << 0 << "4:2:1";
    QTest::newRow("Audio Unit Mini") << 0 << 16 << 0 << "4:1";
    QTest::newRow("Decoder Wall") << 1 << 4 << 0 << "1:4 2:1 8:1";
    QTest::newRow("Decoder Mini") << 1 << 8 << 5095 << "1:2";
    QTest::newRow("Wall Controller") << 1 << 128 << 0 << "1:16 8:8:1";
    QTest::newRow("Decoding Card") << 1 << 512 << 0 << "1:4";
    QTest::newRow("Alarm Host") << 3 << 64 << 0 << "2:8:1 3:4 6:8 7:2";
    QTest::newRow("Alarm Panel") << 6 << 4096 << 0 << "6:4";
    QTest::newRow("Door Controller") << 7 << 8192 << 0 << "2:2 7:4:1 9:2";
    QTest::newRow("Door Controller Warehouse") << 7 << 8192 << 2005 << "7:2:2";
    QTest::newRow("Cloud NVR Home") << 0 << 36869 << 0 << "0:4";
    QTest::newRow("Cloud Cam Garden") << 0 << 36868 << 2005 << "0:1:1";
    QTest::newRow("Shared NVR Shop") << 4 << 36870 << 0 << "0:4";
    QTest::newRow("Shared Cam Street") << 4 << 36871 << 0 << "0:1";
}

void TestSiteTree::demoDevicesFollowTheCodes()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QString, channels);
    const std::vector<CDeviceBean> devs = AllDevices();
    // The row tag is the device name to look up.
    const CDeviceBean* dev = DeviceNamed(devs, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(dev);
    QCOMPARE(dev->category, kind);
    QCOMPARE(dev->type, type);
    QCOMPARE(dev->status, status);

    QMap<int, QPair<int, int>> expected; // kind: count, offline
    for (const QString& part : channels.split(QLatin1Char(' '))) {
        const QStringList f = part.split(QLatin1Char(':'));
        // A part with no third field counts 0 offline channels.
        expected.insert(f[0].toInt(), qMakePair(f[1].toInt(), f.size() > 2 ? f[2].toInt() : 0));
    }
    for (int chnKind = 0; chnKind <= 9; ++chnKind) {
        std::list<CChannelBean> chns;
        QCOMPARE(Svc()->DevGetChannelList(dev->id, static_cast<tagChannelType>(chnKind), 0, chns), 0);
        // For a kind that is not in the map, QMap::value gives the pair (0, 0), so the device must
        // list no channels of that kind.
        const QPair<int, int> want = expected.value(chnKind);
        QCOMPARE(int(chns.size()), want.first);
        // Offline channels are the last ones, with the demo's code 2020.
        int n = 0;
        for (const CChannelBean& chn : chns) {
            // With 16 channels and 3 offline, n runs from 1 to 16 and n > 13 marks channels 14, 15
            // and 16.
            const bool offline = ++n > want.first - want.second;
            QCOMPARE(chn.status, offline ? 2020 : 0);
        }
    }
}

// Row tags are channel names. Camera channels share the name of their single-channel device, as
// with "PTZ Dome Entrance". A row with 0 expects no rights bits at all.
void TestSiteTree::channelRights_data()
{
    QTest::addColumn<int>("rights");
    QTest::newRow("Lobby Cam 01") << 0x3807; // camera alarm linkage
    QTest::newRow("Lobby Cam 03") << 0x380F; // and PTZ
    QTest::newRow("Lobby Cam 05") << 0x1807;
    QTest::newRow("Lobby Cam 16") << 0x1807;
    QTest::newRow("Parking 01") << 0x180F;
    QTest::newRow("Parking 02") << 0x1807;
    QTest::newRow("PTZ Dome Entrance") << 0x380F;
    QTest::newRow("Fisheye Hall") << 0x3807;
    QTest::newRow("Bullet Corridor") << 0x1807;
    QTest::newRow("Face Gate") << 0x3807;
    QTest::newRow("Plate Gate") << 0x1807;
    QTest::newRow("People Counter Entrance") << 0x1807;
    QTest::newRow("Home 01") << 0x1807;
    QTest::newRow("Street") << 0x180F;
    QTest::newRow("Lobby Audio") << 0x30;
    QTest::newRow("PTZ Dome Entrance Audio") << 0x30;
    QTest::newRow("Speaker 02") << 0x30;
    QTest::newRow("Intercom") << 0x10; // talk only
    QTest::newRow("Zone 01") << 0x40;
    QTest::newRow("Point 04") << 0x40;
    QTest::newRow("Host Door 01") << 0x80;
    QTest::newRow("Door 04") << 0x80;
    QTest::newRow("Wall Output 01") << 0;
    QTest::newRow("Lobby Alarm In 01") << 0;
    QTest::newRow("Siren 01") << 0;
    QTest::newRow("Doorbell 01") << 0;
    QTest::newRow("Controller Input 01") << 0;
}

void TestSiteTree::channelRights()
{
    QFETCH(int, rights);
    CChannelBean chn;
    // The lookup is by the row's channel name across the whole site.
    QVERIFY(FindChannel(QString::fromLatin1(QTest::currentDataTag()), chn));
    QCOMPARE(chn.rights, rights);
    // The single-channel query gives the same word.
    CChannelBean single;
    QCOMPARE(Svc()->GetChnInfo(chn.id, single), 0);
    QCOMPARE(single.rights, rights);
}

// The device word is read through GetChnInfo with a device id. Rows with 0 expect that device to
// carry no word bits.
void TestSiteTree::deviceWords_data()
{
    QTest::addColumn<int>("word");
    QTest::newRow("NVR Lobby") << 0x1C000; // recorders: alarm linkage too
    QTest::newRow("NVR Parking") << 0x1C000;
    QTest::newRow("Cloud NVR Home") << 0x1C000;
    QTest::newRow("PTZ Dome Entrance") << 0x18000;
    QTest::newRow("Plate Gate") << 0x18000;
    QTest::newRow("Encoder Analog") << 0x18000;
    QTest::newRow("VMS Branch") << 0x18000;
    QTest::newRow("Audio Unit") << 0x18000;
    QTest::newRow("Cloud Cam Garden") << 0x18000;
    QTest::newRow("Shared NVR Shop") << 0;
    QTest::newRow("Decoder Wall") << 0;
    QTest::newRow("Alarm Host") << 0;
    QTest::newRow("Door Controller") << 0;
}

void TestSiteTree::deviceWords()
{
    QFETCH(int, word);
    const std::vector<CDeviceBean> devs = AllDevices();
    const CDeviceBean* dev = DeviceNamed(devs, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(dev);
    CChannelBean chn;
    // Starts from -1 so a call that left rights untouched fails the comparison.
    chn.rights = -1;
    QCOMPARE(Svc()->GetChnInfo(dev->id, chn), 0);
    QCOMPARE(chn.rights, word);
    // The device word comes back as a channel-like record: id equal to the device id, number 0,
    // and the device's own name and status.
    QCOMPARE(chn.id, dev->id);
    QCOMPARE(chn.number, 0);
    QCOMPARE(chn.name, dev->name);
    QCOMPARE(chn.status, dev->status);
}

void TestSiteTree::channelFlags()
{
    CChannelBean chn;
    CChannelBean linked;
    // The lookup and the flag checks share one QVERIFY, so a missing channel and a wrong flag both
    // fail here.
    QVERIFY(FindChannel(QStringLiteral("Lobby Cam 03"), chn) && chn.ptz && !chn.fisheye);
    QVERIFY(FindChannel(QStringLiteral("Lobby Cam 05"), chn) && chn.fisheye && !chn.ptz);
    QVERIFY(FindChannel(QStringLiteral("Street"), chn) && chn.ptz);

    // Recorder audio linked to its first camera; camera audio to its camera; audio units to nothing.
    QVERIFY(FindChannel(QStringLiteral("Lobby Audio"), chn)
        && FindChannel(QStringLiteral("Lobby Cam 01"), linked));
    QCOMPARE(chn.audioSource, 0);
    QCOMPARE(chn.linkChnId, linked.id);
    QVERIFY(FindChannel(QStringLiteral("PTZ Dome Entrance Audio"), chn)
        && FindChannel(QStringLiteral("PTZ Dome Entrance"), linked));
    QCOMPARE(chn.audioSource, 1);
    QCOMPARE(chn.linkChnId, linked.id);
    // Speakers on audio units have link id 0.
    QVERIFY(FindChannel(QStringLiteral("Speaker 01"), chn));
    QCOMPARE(chn.linkChnId, 0LL);

    const std::vector<CDeviceBean> devs = AllDevices();
    QCOMPARE(DeviceNamed(devs, QStringLiteral("Face Gate"))->faceCaps, 12);
    QCOMPARE(DeviceNamed(devs, QStringLiteral("PTZ Dome Entrance"))->faceCaps, 0);
    QVERIFY(FindChannel(QStringLiteral("People Counter Entrance"), chn));
    QCOMPARE(chn.nPassengerFlow, 1);
    QVERIFY(FindChannel(QStringLiteral("Face Gate"), chn));
    QCOMPARE(chn.nPassengerFlow, 0);

    // Collects the names whose partitionFlag is set, in lookup order. Of Partition 01-02, Zone
    // 01-06 and Point 01-04, only the three names below may have it.
    QStringList partitions;
    for (const QString& name :
        Numbered(QStringLiteral("Partition"), 1, 2) + Numbered(QStringLiteral("Zone"), 1, 6)
            + Numbered(QStringLiteral("Point"), 1, 4)) {
        QVERIFY(FindChannel(name, chn));
        if (chn.partitionFlag)
            partitions << name;
    }
    QCOMPARE(partitions, (QStringList { "Partition 01", "Partition 02", "Point 01" }));

    QList<int> states;
    // Door states are read in order, Door 01 to Door 04.
    for (const QString& name : Numbered(QStringLiteral("Door"), 1, 4)) {
        QVERIFY(FindChannel(name, chn));
        states << chn.doorState;
    }
    QCOMPARE(states, (QList<int> { 0, 1, 5, 1 }));
    QVERIFY(FindChannel(QStringLiteral("Doorbell 02"), chn));
    QCOMPARE(chn.bellType, 1);

    QList<int> ports;
    QList<bool> online;
    for (const QString& name :
        QStringList { "Decoder HDMI In" } + Numbered(QStringLiteral("Controller Input"), 1, 8)) {
        QVERIFY(FindChannel(name, chn));
        ports << chn.interfaceType;
        online << IsOnlineStatus(chn.status);
    }
    // Every interface the signal panel draws, one it does not, and one input without a signal.
    QCOMPARE(ports, (QList<int> { 2, 0, 1, 2, 3, 4, 5, 9, 6 }));
    QCOMPARE(online, (QList<bool> { true, true, true, true, true, true, true, true, false }));

    // Decoding outputs list the formats they drive.
    QVERIFY(FindChannel(QStringLiteral("Controller Output 16"), chn));
    // formats lists every format the output drives, and outputFormat is one of them.
    QCOMPARE(chn.formats, (std::list<int> { 7, 18, 20, 25 }));
    QCOMPARE(chn.outputFormat, 20);
    QVERIFY(FindChannel(QStringLiteral("Wall Output 01"), chn));
    QCOMPARE(chn.formats, (std::list<int> { 18, 20 }));
    QCOMPARE(chn.outputFormat, 18);
}

// The filter is a rights mask. In these rows, 0 lists every channel of the kind, and any other
// value lists the channels whose rights share a bit with it. For example, 8192 (0x2000) keeps
// Lobby Cam 01-04, whose words are 0x380x, and drops Lobby Cam 05 (0x1807). With -1, channels
// whose rights are 0 are dropped, as with alarm outputs and decoding outputs.
void TestSiteTree::listFilters_data()
{
    QTest::addColumn<QString>("source"); // a device, or a logical group
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("names");
    const QStringList lobbyCams = Numbered(QStringLiteral("Lobby Cam"), 1, 16);
    QTest::newRow("every video") << "NVR Lobby" << 0 << 0 << lobbyCams;
    QTest::newRow("live") << "NVR Lobby" << 0 << 1 << lobbyCams;
    QTest::newRow("download") << "NVR Lobby" << 0 << 4 << lobbyCams;
    QTest::newRow("playback or download") << "NVR Lobby" << 0 << 6 << lobbyCams;
    QTest::newRow("local files") << "NVR Lobby" << 0 << 2048 << lobbyCams;
    QTest::newRow("schedules") << "NVR Lobby" << 0 << 4096 << lobbyCams;
    QTest::newRow("presets") << "NVR Lobby" << 0 << 8 << QStringList { "Lobby Cam 03" };
    QTest::newRow("camera linkage") << "NVR Lobby" << 0 << 8192 << QStringList(lobbyCams.mid(0, 4));
    // Bit 0x4000 appears in device words such as 0x1C000, but no channel word in the demo has it.
    QTest::newRow("device bit on channels") << "NVR Lobby" << 0 << 0x4000 << QStringList();
    QTest::newRow("any right") << "NVR Lobby" << 0 << -1 << lobbyCams;
    QTest::newRow("alarm outputs") << "NVR Lobby" << 3 << 0
                                   << Numbered(QStringLiteral("Lobby Alarm Out"), 1, 2);
    QTest::newRow("alarm outputs by right") << "NVR Lobby" << 3 << -1 << QStringList();
    QTest::newRow("broadcast") << "Audio Unit" << 4 << 32 << Numbered(QStringLiteral("Speaker"), 1, 2);
    QTest::newRow("broadcast, talk-only unit") << "Audio Unit Mini" << 4 << 32 << QStringList();
    // Intercom (0x10) shares bit 0x10 with this mask. The Mini unit has no other audio channel.
    QTest::newRow("two-way audio") << "Audio Unit Mini" << 4 << 0x20010 << QStringList { "Intercom" };
    QTest::newRow("alarm points") << "Alarm Host" << 6 << 64
                                  << Numbered(QStringLiteral("Partition"), 1, 2) + Numbered(QStringLiteral("Zone"), 1, 6);
    QTest::newRow("doors") << "Alarm Host" << 7 << 128 << Numbered(QStringLiteral("Host Door"), 1, 2);
    // Doors carry 0x80, which has no bit in common with 64.
    QTest::newRow("doors by point right") << "Alarm Host" << 7 << 64 << QStringList();
    QTest::newRow("decoding") << "Decoder Wall" << 1 << 0 << Numbered(QStringLiteral("Wall Output"), 1, 4);
    QTest::newRow("decoding by right") << "Decoder Wall" << 1 << -1 << QStringList();
    QTest::newRow("input ports") << "Wall Controller" << 8 << 0
                                 << Numbered(QStringLiteral("Controller Input"), 1, 8);
    // A source that is not a device name is a logical group, found by name among the sub-groups of
    // -1.
    QTest::newRow("group, every video") << "Entrances" << 0 << 0
                                        << QStringList { "Lobby Cam 01", "Lobby Cam 02", "PTZ Dome Entrance",
                                               "Face Gate", "People Counter Entrance" };
    QTest::newRow("group, camera linkage")
        << "Entrances" << 0 << 8192
        << QStringList { "Lobby Cam 01", "Lobby Cam 02", "PTZ Dome Entrance", "Face Gate" };
    QTest::newRow("group, PTZ") << "Entrances" << 0 << 8 << QStringList { "PTZ Dome Entrance" };
}

void TestSiteTree::listFilters()
{
    QFETCH(QString, source);
    QFETCH(int, kind);
    QFETCH(int, filter);
    QFETCH(QStringList, names);
    // The list starts with one default entry, so comparing names proves the call clears the output
    // before filling it.
    std::list<CChannelBean> chns { CChannelBean() };
    const std::vector<CDeviceBean> devs = AllDevices();
    if (const CDeviceBean* dev = DeviceNamed(devs, source)) {
        QCOMPARE(Svc()->DevGetChannelList(dev->id, static_cast<tagChannelType>(kind), filter, chns), 0);
    } else {
        std::list<COrgBean> groups;
        QCOMPARE(Svc()->OrgGetSubOrgList(-1, groups, 3), 0);
        const auto group = std::find_if(groups.begin(), groups.end(),
            [&](const COrgBean& g) { return QString::fromStdString(g.name) == source; });
        QVERIFY(group != groups.end());
        QCOMPARE(
            Svc()->DevGetLogicChannelList(group->id, static_cast<tagChannelType>(kind), filter, chns), 0);
    }
    QStringList listed;
    for (const CChannelBean& chn : chns)
        listed << QString::fromStdString(chn.name);
    QCOMPARE(listed, names);
}

void TestSiteTree::channelIdsCarryTheirDevice()
{
    std::set<long long> ids;
    for (const CChannelBean& chn : AllChannels()) {
        // Each channel id is built from its device id and number and decodes back to that device.
        // Device ids are positive and fit in 31 bits.
        QCOMPARE(chn.id, CChannelBean::MakeId(chn.devId, chn.number));
        QCOMPARE(CChannelBean::DevIdOf(chn.id), chn.devId);
        QVERIFY(chn.devId > 0 && chn.devId <= 0x7FFFFFFF);
        // insert returns false on a repeated id, so ids are unique across the whole site.
        QVERIFY(ids.insert(chn.id).second);
    }
    // Recorders have 16 video channels numbered 1 to 16.
    std::list<CChannelBean> video;
    QCOMPARE(Svc()->DevGetChannelList(1, CHANNEL_TYPE_VIDEO, 0, video), 0);
    QCOMPARE(int(video.size()), 16);
    QCOMPARE(video.front().number, 1);
    QCOMPARE(video.back().number, 16);
}

void TestSiteTree::everyChannelSitsInOneGroup()
{
    // Walks the logical tree depth first from -1, collecting channels of every kind from each
    // group.
    std::function<void(long long, std::multiset<long long>&)> collect
        = [&](long long groupId, std::multiset<long long>& placed) {
              for (int kind = 0; kind <= 9; ++kind) {
                  std::list<CChannelBean> chns;
                  Svc()->DevGetLogicChannelList(groupId, static_cast<tagChannelType>(kind), 0, chns);
                  for (const CChannelBean& chn : chns)
                      placed.insert(chn.id);
              }
              std::list<COrgBean> subs;
              Svc()->OrgGetSubOrgList(groupId, subs, 3);
              for (const COrgBean& sub : subs)
                  collect(sub.id, placed);
          };
    // A multiset keeps repeats. Equal sizes plus a count of 1 for each physical channel mean every
    // channel is placed exactly once and no other ids appear.
    std::multiset<long long> placed;
    collect(-1, placed);
    const auto all = AllChannels();
    QCOMPARE(placed.size(), all.size());
    for (const CChannelBean& chn : all)
        QCOMPARE(int(placed.count(chn.id)), 1);
}

void TestSiteTree::camerasHavePtzPresetsAndFisheye()
{
    int ptz = 0;
    int fisheye = 0;
    for (const CChannelBean& chn : AllChannels()) {
        std::list<CResourceBean> presets;
        // The preset query succeeds for every channel. Channels without PTZ return an empty list.
        QCOMPARE(Svc()->PtzGetPresetList(chn.id, presets), 0);
        if (chn.ptz) {
            ++ptz;
            QVERIFY(!presets.empty());
            // PTZ channels list presets starting at number 1, and each has a name.
            QCOMPARE(presets.front().number, 1LL);
            QVERIFY(!presets.front().name.empty());
        } else {
            QVERIFY(presets.empty());
        }
        fisheye += chn.fisheye ? 1 : 0;
    }
    QVERIFY(ptz >= 2);
    QVERIFY(fisheye >= 1);
}

void TestSiteTree::statusesMixOnlineAndOffline()
{
    std::set<int> deviceCodes;
    for (const CDeviceBean& dev : AllDevices())
        deviceCodes.insert(dev.status);
    // The demo must include each of these device codes at least once. QVERIFY2 prints the missing
    // code.
    for (int code : { 0, DEVICE_STATUS_ONLINE_SERVER_MODE, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED,
             SVC_ERR_DEVICE_OFFLINE })
        QVERIFY2(deviceCodes.count(code), qPrintable(QString::number(code)));
    std::set<int> channelCodes;
    for (const CChannelBean& chn : AllChannels())
        channelCodes.insert(chn.status);
    QVERIFY(channelCodes.count(0) && channelCodes.count(SVC_ERR_CHANNEL_OFFLINE));
}

// call picks a query in the switch of unknownIdsAndKinds. Every unknown id expects 8, and channel
// kind 10 expects 2.
void TestSiteTree::unknownIdsAndKinds_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("expected");
    QTest::newRow("org list of unknown org") << 0 << 8;
    QTest::newRow("devices of unknown org") << 1 << 8;
    QTest::newRow("unknown logical group") << 2 << 8;
    QTest::newRow("sub-groups of unknown group") << 3 << 8;
    QTest::newRow("channels of unknown device") << 4 << 8;
    QTest::newRow("channel kind 10") << 5 << 2;
    QTest::newRow("unknown device") << 6 << 8;
    QTest::newRow("presets of unknown channel") << 7 << 8;
    QTest::newRow("logic channels of unknown group") << 8 << 8;
    QTest::newRow("word of unknown device") << 9 << 8;
}

void TestSiteTree::unknownIdsAndKinds()
{
    QFETCH(int, call);
    QFETCH(int, expected);
    // Each output starts with one default entry, so the checks below can tell a cleared list from
    // one that was left alone.
    std::list<COrgBean> orgs { COrgBean() };
    std::list<CDeviceBean> devs { CDeviceBean() };
    std::list<CChannelBean> chns { CChannelBean() };
    std::list<CResourceBean> presets { CResourceBean() };
    COrgBean org;
    CDeviceBean dev;
    // -1 never matches an expected code, so an unhandled call value fails.
    int rc = -1;
    switch (call) {
    case 0:
        rc = Svc()->OrgGetOrgList(999, orgs);
        break;
    case 1:
        rc = Svc()->OrgGetDevList(999, devs);
        break;
    case 2:
        rc = Svc()->OrgGetLogicOrgBean(999, org);
        break;
    case 3:
        rc = Svc()->OrgGetSubOrgList(999, orgs, 3);
        break;
    case 4:
        rc = Svc()->DevGetChannelList(999, CHANNEL_TYPE_VIDEO, 0, chns);
        break;
    case 5:
        rc = Svc()->DevGetChannelList(1, static_cast<tagChannelType>(10), 0, chns);
        break;
    case 6:
        rc = Svc()->DevGetElement(999, dev);
        break;
    case 7:
        rc = Svc()->PtzGetPresetList(CChannelBean::MakeId(1, 999), presets);
        break;
    case 8:
        rc = Svc()->DevGetLogicChannelList(999, CHANNEL_TYPE_VIDEO, 0, chns);
        break;
    case 9: {
        CChannelBean word;
        rc = Svc()->GetChnInfo(999, word);
        break;
    }
    }
    QCOMPARE(rc, expected);
    // A failed query leaves no stale entries behind.
    QVERIFY(orgs.size() == 1 || orgs.empty());
    // The org-list and sub-group queries must clear their output even when they fail.
    if (call == 0 || call == 3)
        QVERIFY(orgs.empty());
    // The channel-list queries, both device and logical, must also clear their output on failure.
    if (call == 4 || call == 5 || call == 8)
        QVERIFY(chns.empty());
}

void TestSiteTree::demoUsersAreHashed()
{
    // Reads the simulated site directly rather than going through Svc(), to inspect stored user
    // records.
    auto& site = sim::SimCore::Instance().Site();
    sim::SimUser user;
    QVERIFY(site.CheckUser("admin", "Orvane#2026", &user));
    QCOMPARE(user.level, 0);
    QVERIFY(!user.password.hash.empty());
    // The stored hash does not contain the clear password.
    QVERIFY(user.password.hash.find("Orvane#2026") == std::string::npos);
    QVERIFY(site.CheckUser("operator", "Operator#2026", &user));
    QCOMPARE(user.level, 2); // Operator
    // The check is case-sensitive, passwords do not work across users, unknown users are refused,
    // and a null out-pointer is accepted.
    QVERIFY(!site.CheckUser("admin", "orvane#2026", nullptr));
    QVERIFY(!site.CheckUser("operator", "Orvane#2026", nullptr));
    QVERIFY(!site.CheckUser("nobody", "Orvane#2026", nullptr));
}

void TestSiteTree::fixtureBuildsSmallSite()
{
    // The site must be emptied first, so every id below comes from this fixture.
    QCOMPARE(simctl::ClearSite(), 0);
    QVERIFY(simctl::DeviceIds().empty());
    const long long org = simctl::AddOrg(1, "Lab");
    // New organisations get ids above 1, the demo root.
    QVERIFY(org > 1);
    CDeviceBean dev;
    dev.orgId = org;
    dev.name = "Bench NVR";
    dev.type = DEVICE_TYPE_NVR;
    const long long devId = simctl::AddDevice(dev);
    QVERIFY(devId > 0);
    const long long chn = simctl::AddChannel(devId, CHANNEL_TYPE_VIDEO, "Bench 1");
    const long long group = simctl::AddLogicGroup(-1, "Bench Group");
    QCOMPARE(simctl::PlaceChannel(chn, group), 0);
    // Roots come back in the order they are set, group first here.
    QCOMPARE(simctl::SetLogicRoots({ group, 1 }), 0);

    std::list<long long> roots;
    Svc()->OrgGetRootOrgList(roots);
    QCOMPARE(roots, (std::list<long long> { group, 1 }));
    std::list<CChannelBean> chns;
    QCOMPARE(Svc()->DevGetLogicChannelList(group, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    QCOMPARE(int(chns.size()), 1);
    QCOMPARE(chns.front().id, chn);
    // An unknown root id is refused with 8, the same code unknown ids get elsewhere.
    QCOMPARE(simctl::SetLogicRoots({ 12345 }), 8);

    // Restores the demo site, which has more than 10 devices.
    QCOMPARE(simctl::ResetSite(), 0);
    QVERIFY(simctl::DeviceIds().size() > 10);
}

ORVANE_TEST(TestSiteTree);
#include "tst_site_tree.moc"
