#include <functional>
#include <set>

#include <QtTest>

#include "sim_core.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Every device of the physical tree, walked as the device tree does.
std::vector<CDeviceBean> AllDevices()
{
    std::vector<CDeviceBean> result;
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
    Svc()->OrgGetOrgList(0, top);
    for (const COrgBean& org : top)
        walk(org.id);
    return result;
}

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

} // namespace

class TestSiteTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void physicalRootAndOrganisations();
    void logicalRootsAndGroups();
    void everyDeviceTypeIsPresent_data();
    void everyDeviceTypeIsPresent();
    void everyChannelKindIsPresent_data();
    void everyChannelKindIsPresent();
    void channelIdsCarryTheirDevice();
    void everyChannelSitsInOneGroup();
    void camerasHavePtzPresetsAndFisheye();
    void statusesMixOnlineAndOffline();
    void unknownIdsAndKinds_data();
    void unknownIdsAndKinds();
    void demoUsersAreHashed();
    void fixtureBuildsSmallSite();
};

void TestSiteTree::initTestCase()
{
    svctest::FreshDemoSite();
}

void TestSiteTree::physicalRootAndOrganisations()
{
    std::list<COrgBean> top;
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
    QCOMPARE(roots, (std::list<long long> { -1, 1 }));
    COrgBean group;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(-1, group), 0);
    QCOMPARE(group.name, std::string("Group"));
    QCOMPARE(group.type, 2);
    std::list<COrgBean> subs;
    QCOMPARE(Svc()->OrgGetSubOrgList(-1, subs, 3), 0);
    QVERIFY(subs.size() >= 2);
    QCOMPARE(subs.front().id, 1LL);
    QCOMPARE(subs.front().parentId, -1LL);
    std::list<CChannelBean> chns;
    QCOMPARE(Svc()->DevGetLogicChannelList(1, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    QVERIFY(!chns.empty());
}

void TestSiteTree::everyDeviceTypeIsPresent_data()
{
    QTest::addColumn<int>("type");
    for (int type :
        { 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 36868, 36869, 36870, 36871 })
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

void TestSiteTree::everyDeviceTypeIsPresent()
{
    QFETCH(int, type);
    int found = 0;
    for (const CDeviceBean& dev : AllDevices()) {
        if (dev.type != type)
            continue;
        ++found;
        std::list<CChannelBean> chns;
        int total = 0;
        for (int kind = 0; kind <= 9; ++kind) {
            QCOMPARE(Svc()->DevGetChannelList(dev.id, static_cast<tagChannelType>(kind), 0, chns), 0);
            total += int(chns.size());
        }
        QVERIFY(total > 0);
    }
    QVERIFY(found > 0);
}

void TestSiteTree::everyChannelKindIsPresent_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind <= 9; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

void TestSiteTree::everyChannelKindIsPresent()
{
    QFETCH(int, kind);
    int found = 0;
    for (const CChannelBean& chn : AllChannels())
        found += chn.type == kind ? 1 : 0;
    QVERIFY(found > 0);
}

void TestSiteTree::channelIdsCarryTheirDevice()
{
    std::set<long long> ids;
    for (const CChannelBean& chn : AllChannels()) {
        QCOMPARE(chn.id, CChannelBean::MakeId(chn.devId, chn.number));
        QCOMPARE(CChannelBean::DevIdOf(chn.id), chn.devId);
        QVERIFY(chn.devId > 0 && chn.devId <= 0x7FFFFFFF);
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
        QCOMPARE(Svc()->PtzGetPresetList(chn.id, presets), 0);
        if (chn.ptz) {
            ++ptz;
            QVERIFY(!presets.empty());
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
    for (int code : { 0, DEVICE_STATUS_ONLINE_SERVER_MODE, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED,
             SVC_ERR_DEVICE_OFFLINE })
        QVERIFY2(deviceCodes.count(code), qPrintable(QString::number(code)));
    std::set<int> channelCodes;
    for (const CChannelBean& chn : AllChannels())
        channelCodes.insert(chn.status);
    QVERIFY(channelCodes.count(0) && channelCodes.count(SVC_ERR_CHANNEL_OFFLINE));
}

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
}

void TestSiteTree::unknownIdsAndKinds()
{
    QFETCH(int, call);
    QFETCH(int, expected);
    std::list<COrgBean> orgs { COrgBean() };
    std::list<CDeviceBean> devs { CDeviceBean() };
    std::list<CChannelBean> chns { CChannelBean() };
    std::list<CResourceBean> presets { CResourceBean() };
    COrgBean org;
    CDeviceBean dev;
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
    }
    QCOMPARE(rc, expected);
    // A failed query leaves no stale entries behind.
    QVERIFY(orgs.size() == 1 || orgs.empty());
    if (call == 0 || call == 3)
        QVERIFY(orgs.empty());
    if (call == 4 || call == 5 || call == 8)
        QVERIFY(chns.empty());
}

void TestSiteTree::demoUsersAreHashed()
{
    auto& site = sim::SimCore::Instance().Site();
    sim::SimUser user;
    QVERIFY(site.CheckUser("admin", "Orvane#2026", &user));
    QCOMPARE(user.level, 0);
    QVERIFY(!user.password.hash.empty());
    QVERIFY(user.password.hash.find("Orvane#2026") == std::string::npos);
    QVERIFY(site.CheckUser("operator", "Operator#2026", &user));
    QCOMPARE(user.level, 2); // Operator
    QVERIFY(!site.CheckUser("admin", "orvane#2026", nullptr));
    QVERIFY(!site.CheckUser("operator", "Orvane#2026", nullptr));
    QVERIFY(!site.CheckUser("nobody", "Orvane#2026", nullptr));
}

void TestSiteTree::fixtureBuildsSmallSite()
{
    QCOMPARE(simctl::ClearSite(), 0);
    QVERIFY(simctl::DeviceIds().empty());
    const long long org = simctl::AddOrg(1, "Lab");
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
    QCOMPARE(simctl::SetLogicRoots({ group, 1 }), 0);

    std::list<long long> roots;
    Svc()->OrgGetRootOrgList(roots);
    QCOMPARE(roots, (std::list<long long> { group, 1 }));
    std::list<CChannelBean> chns;
    QCOMPARE(Svc()->DevGetLogicChannelList(group, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    QCOMPARE(int(chns.size()), 1);
    QCOMPARE(chns.front().id, chn);
    QCOMPARE(simctl::SetLogicRoots({ 12345 }), 8);

    QCOMPARE(simctl::ResetSite(), 0);
    QVERIFY(simctl::DeviceIds().size() > 10);
}

ORVANE_TEST(TestSiteTree);
#include "tst_site_tree.moc"
