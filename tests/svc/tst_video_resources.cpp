// What panes open besides single cameras: camera groups, saved views,
// sequence resources and devices found by register code; and how the site
// keeps them.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

// Each slot starts from a fresh demo site; cleanup logs out, starts the service again and resets
// the site, because some tests stop the service or switch users partway.
class TestVideoResources : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cameraGroupsInTreeOrder();
    void demoViews();
    void demoSequence();
    void deviceByRegisterCode_data();
    void deviceByRegisterCode();
    void channelRecords();
    void keptWithTheSite();
    void olderSiteFilesLoad();
    void unreadableEntriesAreDropped_data();
    void unreadableEntriesAreDropped();
};

namespace {

std::list<CViewBean> Views()
{
    // The return code is ignored, so a failed query gives an empty list.
    std::list<CViewBean> views;
    Svc()->ViewQueryElement(views, 1);
    return views;
}

// Returns a pointer into the given list, valid only while that list lives, or nullptr when no view
// has the name; the first match wins.
const CViewBean* Named(const std::list<CViewBean>& views, const char* name)
{
    for (const CViewBean& v : views) {
        if (v.name == name)
            return &v;
    }
    return nullptr;
}

// Restarts the service so that the site is read again from its file.
bool Reload()
{
    // && stops at the first failing step; on success the session ends logged in as the super user.
    return Svc()->CleanupService() == 0 && Svc()->StartupService() == 0 && svctest::LoginSuper() == 0;
}

QJsonObject SiteJson()
{
    // A file that does not parse gives an empty object.
    return QJsonDocument::fromJson(svctest::ReadFile(svctest::SitePath())).object();
}

} // namespace

void TestVideoResources::init()
{
    svctest::FreshDemoSite();
}

void TestVideoResources::cleanup()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
    // Brings the service back for tests that stopped it with CleanupService, before ResetSite
    // restores the demo site.
    Svc()->StartupService();
    simctl::ResetSite();
}

void TestVideoResources::cameraGroupsInTreeOrder()
{
    std::list<CGroupBean> groups;
    QCOMPARE(Svc()->GroupQueryElement(groups, 0), 0);
    QStringList names;
    for (const CGroupBean& g : groups)
        names << QString::fromStdString(g.name);
    QCOMPARE(names, (QStringList { "Default Group", "Entrances", "Perimeter", "North Fence", "Spare" }));
    auto it = groups.begin();
    // The first group, Default Group, holds lobby channel 3.
    QVERIFY(std::find(it->chnList.begin(), it->chnList.end(), Chn("NVR Lobby", 3)) != it->chnList.end());
    ++it;
    const std::list<CHN_ID> entrances { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("PTZ Dome Entrance", 1),
        Chn("Face Gate", 1), Chn("People Counter Entrance", 1) };
    // Entrances must hold exactly these channels in this order.
    QCOMPARE(it->chnList, entrances);
    QVERIFY(groups.back().chnList.empty());
    // Passing 1 instead of 0 still gives the same five groups.
    QCOMPARE(Svc()->GroupQueryElement(groups, 1), 0);
    QCOMPARE(groups.size(), size_t(5));
}

void TestVideoResources::demoViews()
{
    const std::list<CViewBean> views = Views();
    // The five built-in default views, then the demo's three custom ones.
    QCOMPARE(views.size(), size_t(8));
    const CViewBean* nine = Named(views, "9-Split");
    QVERIFY(nine);
    QCOMPARE(nine->id, 3LL);
    // Default views have type 0 and no panes; the demo's custom ones have type 1.
    QCOMPARE(nine->type, 0);
    QCOMPARE(nine->layout, int(VIDEO_LAYOUT_9));
    QVERIFY(nine->resMap.empty());
    const CViewBean* entrances = Named(views, "Entrances");
    QVERIFY(entrances);
    QCOMPARE(entrances->type, 1);
    QCOMPARE(entrances->resMap.at(0).chnId, Chn("PTZ Dome Entrance", 1));
    // Pane 0 shows the dome at preset 2; pane 4 runs a sequence, whose id must resolve.
    QCOMPARE(entrances->resMap.at(0).preset, 2);
    QCOMPARE(entrances->resMap.at(4).seqFlag, 1);
    CPatrolBean patrol;
    QCOMPARE(Svc()->PatrolGetElement(entrances->resMap.at(4).seqId, patrol), 0);
    // One pane of the parking view shows an offline camera.
    const CViewBean* parking = Named(views, "Parking");
    QVERIFY(parking);
    CChannelBean offline;
    QCOMPARE(Svc()->GetChnInfo(parking->resMap.at(9).chnId, offline), 0);
    QVERIFY(!IsOnlineStatus(offline.status));
}

void TestVideoResources::demoSequence()
{
    std::list<CPatrolBean> patrols;
    QCOMPARE(Svc()->PatrolQueryElement(patrols, 1), 0);
    QCOMPARE(patrols.size(), size_t(1));
    CPatrolBean tour;
    QCOMPARE(Svc()->PatrolGetElement(patrols.front().id, tour), 0);
    QCOMPARE(tour.name, std::string("Lobby Tour"));
    QCOMPARE(tour.interval, 10);
    QCOMPARE(tour.chnList.size(), size_t(6));
    QCOMPARE(tour.chnList[3].preset, 1);
    // The stop bound by register code names the channel number; the device comes from the code.
    const CPatrolRes& byCode = tour.chnList[4];
    QVERIFY(!byCode.regCode.empty());
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(byCode.regCode, dev), 0);
    // The device id from the register code plus the channel number from chnId rebuilds the dome's
    // channel id.
    QCOMPARE(CChannelBean::MakeId(dev.id, CChannelBean::NumberOf(byCode.chnId)), Chn("PTZ Dome Entrance", 1));
    QCOMPARE(Svc()->PatrolGetElement(999, tour), SVC_ERR_NOT_FOUND);
}

void TestVideoResources::deviceByRegisterCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");
    // An unknown code is not found; an empty one is an argument error.
    QTest::newRow("unknown") << "ORV99999999" << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("empty") << QString() << int(SVC_ERR_INVALID_ARG);
}

void TestVideoResources::deviceByRegisterCode()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(code.toStdString(), dev), expected);
}

void TestVideoResources::channelRecords()
{
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(Chn("PTZ Dome Entrance", 1), bean), 0);
    QCOMPARE(bean.streamCount, 3);
    QCOMPARE(bean.talkChnId, Chn("PTZ Dome Entrance", 2));
    QCOMPARE(bean.attribute, int(CHANNEL_ATTR_CENTER_RECORD));
    QCOMPARE(Svc()->GetChnInfo(Chn("NVR Lobby", 7), bean), 0);
    QCOMPARE(bean.streamCount, 2);
    QCOMPARE(bean.talkChnId, 0LL);
    // Attributes are bit flags, so the lobby channel carries both record flags at once.
    QCOMPARE(bean.attribute, int(CHANNEL_ATTR_CENTER_RECORD | CHANNEL_ATTR_DEVICE_RECORD));

    // Rights words follow the user: the operator may not watch one parking camera.
    const CHN_ID withheld = Chn("NVR Parking", 12);
    QCOMPARE(LoginAs("operator"), 0);
    // GetChnInfo still succeeds for the operator; the withheld right shows only in the rights
    // bits.
    QCOMPARE(Svc()->GetChnInfo(withheld, bean), 0);
    QVERIFY(!(bean.rights & CHANNEL_RIGHT_LIVE));
    std::list<CChannelBean> live;
    // Filtering the device's video channels by the live right leaves the withheld camera out.
    QCOMPARE(Svc()->DevGetChannelList(CChannelBean::DevIdOf(withheld), CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_LIVE, live), 0);
    QVERIFY(std::none_of(live.begin(), live.end(), [&](const CChannelBean& c) { return c.id == withheld; }));
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->GetChnInfo(withheld, bean), 0);
    QVERIFY(bean.rights & CHANNEL_RIGHT_LIVE);
}

void TestVideoResources::keptWithTheSite()
{
    CViewBean view;
    view.name = "Kept";
    view.layout = VIDEO_LAYOUT_16;
    // resMap[7] creates the pane; the fields set next fill it.
    view.resMap[7] = CViewRes();
    view.resMap[7].chnId = Chn("NVR Lobby", 9);
    view.resMap[7].stream = 1;
    const long long viewId = simctl::AddView(view);
    QVERIFY(viewId > 0);
    CPatrolBean patrol;
    patrol.name = "Two stops";
    patrol.interval = 5;
    // Stop fields in order: channel, stream, preset, register code, as the preset check after
    // reload confirms.
    patrol.chnList.push_back({ Chn("NVR Lobby", 1), 0, 0, std::string() });
    patrol.chnList.push_back({ Chn("NVR Lobby", 3), 255, 2, std::string() });
    const long long patrolId = simctl::AddPatrol(patrol);
    QVERIFY(patrolId > 0);
    // Rights 0 for the operator on lobby channel 9 must survive the restart.
    QCOMPARE(simctl::SetUserChannelRights("operator", Chn("NVR Lobby", 9), 0), 0);

    // Everything after this is read back from the site file, so it proves what was saved.
    QVERIFY(Reload());
    const std::list<CViewBean> views = Views();
    const CViewBean* kept = Named(views, "Kept");
    QVERIFY(kept);
    // The stored id is kept, not renumbered.
    QCOMPARE(kept->id, viewId);
    QCOMPARE(kept->layout, int(VIDEO_LAYOUT_16));
    QCOMPARE(kept->resMap.at(7).chnId, Chn("NVR Lobby", 9));
    QCOMPARE(kept->resMap.at(7).stream, 1);
    CPatrolBean read;
    QCOMPARE(Svc()->PatrolGetElement(patrolId, read), 0);
    QCOMPARE(read.name, patrol.name);
    QCOMPARE(read.chnList.size(), size_t(2));
    QCOMPARE(read.chnList[1].preset, 2);
    QCOMPARE(LoginAs("operator"), 0);
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(Chn("NVR Lobby", 9), bean), 0);
    QCOMPARE(bean.rights, 0);
    QCOMPARE(Svc()->GetChnInfo(Chn("NVR Parking", 12), bean), 0); // the demo's own stays
    QVERIFY(!(bean.rights & CHANNEL_RIGHT_LIVE));
    // New ids continue after the kept ones.
    QVERIFY(simctl::AddView(view) > viewId);
}

void TestVideoResources::olderSiteFilesLoad()
{
    // The service is stopped first so the edited file is what the next start reads.
    QVERIFY(Svc()->CleanupService() == 0);
    QJsonObject root = SiteJson();
    root.remove(QStringLiteral("views"));
    root.remove(QStringLiteral("patrols"));
    QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        // toObject and toArray return copies, so each changed level is written back: channel into
        // channels, channels into the device, device into devices, devices into root.
        QJsonObject dev = devices[i].toObject();
        QJsonArray channels = dev.value(QStringLiteral("channels")).toArray();
        for (int c = 0; c < channels.size(); ++c) {
            QJsonObject chn = channels[c].toObject();
            for (const char* key : { "streamCount", "talkChnId", "attribute" })
                chn.remove(QLatin1String(key));
            channels[c] = chn;
        }
        dev.insert(QStringLiteral("channels"), channels);
        devices[i] = dev;
    }
    root.insert(QStringLiteral("devices"), devices);
    QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    // Missing keys are not errors: no file is set aside as bad.
    QVERIFY(svctest::BadFiles().isEmpty());
    QCOMPARE(Views().size(), size_t(5)); // the built-in default views alone
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(Chn("PTZ Dome Entrance", 1), bean), 0);
    QCOMPARE(bean.streamCount, 3); // the device type's default
    QCOMPARE(bean.talkChnId, 0LL);
    // Stream 2 plays although streamCount came from the device type's default rather than the
    // file.
    QCOMPARE(Svc()->AvPlayLive(bean.id, Wnd(1), 2), 0);
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LIVE));
}

void TestVideoResources::unreadableEntriesAreDropped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("kept"); // entries the query gives (views: with the five default ones)
    // A view without id is dropped: 5 default plus 3 demo custom views = 8. Pane 64 drops only the
    // pane, so the view stays: 9. A patrol id given as text drops the patrol, leaving the demo's
    // one.
    QTest::newRow("view without id") << "views" << QByteArray(R"({"name":"x","layout":3})") << 8;
    QTest::newRow("view pane out of range")
        << "views" << QByteArray(R"({"id":50,"name":"x","layout":3,"panes":[{"pane":64,"chnId":1}]})") << 9;
    QTest::newRow("sequence with text id") << "patrols" << QByteArray(R"({"id":"7","name":"x"})") << 1;
}

void TestVideoResources::unreadableEntriesAreDropped()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, entry);
    QFETCH(int, kept);
    // Counted before the edit so the last check sees exactly one new bad file.
    const int bad = svctest::BadFiles().size();
    QVERIFY(Svc()->CleanupService() == 0);
    QJsonObject root = SiteJson();
    QJsonArray list = root.value(key).toArray();
    // The entry is wrapped in brackets, parsed as a one-element array, and that element appended
    // under key.
    list.append(QJsonDocument::fromJson("[" + entry + "]").array().first());
    root.insert(key, list);
    QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    std::list<CPatrolBean> patrols;
    QCOMPARE(Svc()->PatrolQueryElement(patrols, 1), 0);
    // View rows count views, the patrol row counts patrols.
    QCOMPARE(int(key == QLatin1String("views") ? Views().size() : patrols.size()), kept);
    const std::list<CViewBean> views = Views();
    const CViewBean* x = Named(views, "x");
    // Only the pane-out-of-range row leaves a view named x.
    if (x)
        QVERIFY(x->resMap.empty()); // the pane out of range is dropped, the view kept
    // What was dropped is logged, and the file as it was kept aside.
    QCOMPARE(svctest::BadFiles().size(), bad + 1);
}

ORVANE_TEST(TestVideoResources);
#include "tst_video_resources.moc"
