// Device management of the stand-in: registration against the simulated
// network, changes, deletion, restarts, time sync, cameras, disks, recording
// state, camera groups and discovery.
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "sim_core.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Tests the device-management calls of the service behind Svc() as Qt Test slots, using simctl
// helpers to control which network devices answer, to inject silence, status and reboot timing,
// and to read back the requests devices received. init rebuilds the demo site and attaches
// m_events to the device event group before each test, and cleanup detaches it and clears injected
// faults, so tests do not depend on each other's order. Free helpers build a registration bean,
// find a registered device by address, count device lists and pad the encoding list, while
// DiscoveryObserver collects discovery answers with their arrival times under a mutex. Several
// tests stop and restart the service with CleanupService and StartupService to check what the site
// file keeps.
const char* const kPassword = "Cam#2026!";

// Builds an unstored registration bean: id -1 marks it as new, and DevAddElement writes the
// assigned id back into it (addRegistersWhatAnswers checks dev.id > 0). The stored type is later
// asserted to be IPC or NVR, so the requested DEVICE_TYPE_NEW_ENCODER does not stay in the stored
// device.
CDeviceBean NewEncoder(const std::string& address, const std::string& name = "New Camera")
{
    CDeviceBean dev;
    dev.id = -1;
    dev.name = name;
    dev.ip = address;
    dev.port = 80;
    dev.userName = "admin";
    dev.password = kPassword;
    dev.category = DEVICE_KIND_ENCODING;
    dev.type = DEVICE_TYPE_NEW_ENCODER;
    return dev;
}

// Linear scan over every stored device id, returning the first one whose stored ip equals the
// address, or -1 if none matches or every lookup fails. Callers pass demo-site addresses and use
// the result without checking for -1.
long long DeviceAt(const std::string& address)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.ip == address)
            return id;
    }
    return -1;
}

// The return code of DevGetDeviceList is not checked, so only the size of whatever list comes back
// is counted.
int ListSize(int kind)
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(kind, ids);
    return static_cast<int>(ids.size());
}

// Fills the encoding list up to `count` with plain cameras that need no network.
bool FillEncoders(int count)
{
    // Starts at the current size, so only the missing number of fillers is added; for example,
    // with 19 devices and a count of 25 it adds fillers 19 to 24, each with an address ending in
    // its index.
    for (int n = ListSize(DEVICE_LIST_ENCODING); n < count; ++n) {
        CDeviceBean dev;
        dev.orgId = 1;
        dev.name = "Filler " + std::to_string(n);
        dev.ip = "10.99.0." + std::to_string(n);
        dev.category = DEVICE_KIND_ENCODING;
        dev.type = DEVICE_TYPE_IPC;
        // Stored through simctl::AddDevice rather than DevAddElement, so no network device has to
        // answer; stops at the first refusal.
        if (simctl::AddDevice(dev) < 0)
            return false;
    }
    // Also false if the list already held more than count, since the loop adds nothing then.
    return ListSize(DEVICE_LIST_ENCODING) == count;
}

// Turns a braced list into a named-able std::list for calls such as DevDelElements and
// DevRebootSystem.
std::list<long long> Ids(std::initializer_list<long long> ids)
{
    return std::list<long long>(ids);
}

// Receives discovery answers, possibly from service threads, so every append and every read locks
// the mutex. answers and times grow together, so index i of each describes the same answer, and
// times are milliseconds since clock was started.
class DiscoveryObserver : public IObserver<CDiscoveryBean> {
public:
    void OnServiceEvent(CDiscoveryBean* bean) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        answers.push_back(*bean);
        times.push_back(clock.elapsed());
    }
    // Returns a copy so a test can inspect the answers while more are still arriving.
    std::vector<CDiscoveryBean> Answers()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return answers;
    }
    std::vector<qint64> Times()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return times;
    }
    QElapsedTimer clock;
    std::mutex mutex;
    std::vector<CDiscoveryBean> answers;
    std::vector<qint64> times;
};

// Collects addresses into a set, so the result is for membership checks with count(), not for
// counting answers.
std::set<std::string> Addresses(const std::vector<CDiscoveryBean>& answers)
{
    std::set<std::string> set;
    for (const CDiscoveryBean& a : answers)
        set.insert(a.address);
    return set;
}

} // namespace

class TestDevMgmt : public QObject {
    Q_OBJECT

private slots:
    // The demo site is rebuilt first and the recorder cleared before attaching, so events raised
    // while resetting the site are not counted by the test.
    void init()
    {
        svctest::FreshDemoSite();
        m_events.events.clear();
        QCOMPARE(Svc()->AttachServiceEvent(&m_events, EVENT_GROUP_DEVICE), 0);
    }
    void cleanup()
    {
        // Detaches before the next init attaches the same observer again, and clears faults
        // injected through simctl so they do not reach the next test.
        Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
        simctl::ClearFaults();
    }

    // Checks that both device lists return only devices of the matching kinds, in the demo-site
    // counts, with ids in ascending order, and that an unknown list kind is refused.
    void deviceListsFollowTheCodeTable()
    {
        std::list<long long> encoding;
        std::list<long long> decoding;
        QCOMPARE(Svc()->DevGetDeviceList(DEVICE_LIST_ENCODING, encoding), 0);
        QCOMPARE(Svc()->DevGetDeviceList(DEVICE_LIST_DECODING, decoding), 0);
        for (long long id : encoding) {
            CDeviceBean dev;
            QCOMPARE(Svc()->DevGetElement(id, dev), 0);
            // Plate cameras are listed as encoding devices alongside plain encoding devices.
            QVERIFY(dev.category == DEVICE_KIND_ENCODING || dev.category == DEVICE_KIND_PLATE_CAMERA);
            QVERIFY(dev.type < DEVICE_TYPE_CLOUD_NEW);
        }
        QCOMPARE(int(encoding.size()), 19); // the demo's recorders, cameras (five face and four plate cameras), encoders, VMS and audio units
        QCOMPARE(int(decoding.size()), 4);
        // std::is_sorted checks ascending order, so the list must come back ordered by id.
        QVERIFY(std::is_sorted(encoding.begin(), encoding.end()));
        std::list<long long> none;
        QCOMPARE(Svc()->DevGetDeviceList(-1, none), SVC_ERR_INVALID_ARG);
    }

    // An empty shownAddress means no display address is stored; a device registered by domain
    // shows the address it answered at.
    void addRegistersWhatAnswers_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("addressKind");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("shownAddress");
        QTest::newRow("camera by address") << "192.168.1.101" << int(ADDRESS_KIND_IP) << 1 << "";
        QTest::newRow("recorder by address") << "192.168.1.110" << int(ADDRESS_KIND_IP) << 16 << "";
        QTest::newRow("camera by its domain")
            << "YARD-CAM.dynova.example" << int(ADDRESS_KIND_DDNS) << 1 << "192.168.1.100";
    }
    void addRegistersWhatAnswers()
    {
        QFETCH(QString, address);
        QFETCH(int, addressKind);
        QFETCH(int, channels);
        QFETCH(QString, shownAddress);
        // A new group under parent -1 receives the device's channels, so the channel count of the
        // group equals the device's video channels: 1 for a camera, 16 for the recorder.
        const long long group = simctl::AddLogicGroup(-1, "Yard");
        CDeviceBean dev = NewEncoder(address.toStdString());
        dev.addressKind = addressKind;
        // On success the assigned id is written back into dev, which the later lookups use.
        QCOMPARE(Svc()->DevAddElement(dev, group), 0);
        QVERIFY(dev.id > 0);

        CDeviceBean stored;
        QCOMPARE(Svc()->DevGetElement(dev.id, stored), 0);
        QCOMPARE(stored.orgId, 1LL);
        QCOMPARE(stored.status, DEVICE_STATUS_ONLINE);
        QCOMPARE(QString::fromStdString(stored.displayAddress), shownAddress);
        QVERIFY(stored.type == DEVICE_TYPE_IPC || stored.type == DEVICE_TYPE_NVR);
        QVERIFY(!stored.model.empty() && !stored.serial.empty() && !stored.configuration.empty());
        std::list<CChannelBean> inGroup;
        QCOMPARE(Svc()->DevGetLogicChannelList(group, CHANNEL_TYPE_VIDEO, 0, inGroup), 0);
        QCOMPARE(int(inGroup.size()), channels);
        // Events are delivered asynchronously, so the counts are read only after delivery has
        // finished; registration raises exactly one list change and at least one data change.
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(m_events.Count(EVENT_DEVICE_LIST_CHANGED), 1);
        QVERIFY(m_events.Count(EVENT_DEVICE_DATA_CHANGED) >= 1);

        // Kept with the site.
        QCOMPARE(Svc()->CleanupService(), 0);
        // CleanupService then StartupService then a new login: reading the device again afterwards
        // shows that its name and display address were written to the site file.
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        QCOMPARE(Svc()->DevGetElement(dev.id, stored), 0);
        QCOMPARE(stored.name, std::string("New Camera"));
        QCOMPARE(QString::fromStdString(stored.displayAddress), shownAddress);
    }

    // Passing -1 as group places the new device's channels in group 1.
    void addDefaultGroupIsGroupOne()
    {
        CDeviceBean dev = NewEncoder("192.168.1.102");
        QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
        CChannelBean chn;
        // MakeId(dev.id, 1) names the first channel, while GetChnInfo on the plain device id
        // returns the device-level rights, which carry configuration and time sync.
        QCOMPARE(Svc()->GetChnInfo(CChannelBean::MakeId(dev.id, 1), chn), 0);
        QCOMPARE(chn.logicOrgId, 1LL);
        QCOMPARE(chn.rights & CHANNEL_RIGHT_LIVE, int(CHANNEL_RIGHT_LIVE));
        CChannelBean word;
        QCOMPARE(Svc()->GetChnInfo(dev.id, word), 0);
        QVERIFY(word.rights & CHANNEL_RIGHT_DEVICE_CONFIG);
        QVERIFY(word.rights & CHANNEL_RIGHT_TIME_SYNC);
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("category");
        QTest::addColumn<qlonglong>("group");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong password") << "192.168.1.101" << "guess" << 0 << -1LL << SVC_ERR_WRONG_DEVICE_PASSWORD;
        QTest::newRow("nobody answers") << "10.9.9.9" << kPassword << 0 << -1LL << SVC_ERR_DEVICE_OFFLINE;
        QTest::newRow("already registered") << "192.168.1.10" << kPassword << 0 << -1LL << SVC_ERR_ADDRESS_REGISTERED;
        QTest::newRow("decoder as encoder") << "192.168.1.120" << kPassword << 0 << -1LL << SVC_ERR_NOT_MATCH;
        QTest::newRow("encoder as decoder") << "192.168.1.101" << kPassword << 1 << -1LL << SVC_ERR_NOT_MATCH;
        QTest::newRow("unknown group") << "192.168.1.101" << kPassword << 0 << 9999LL << SVC_ERR_NOT_FOUND;
        QTest::newRow("no address") << "" << kPassword << 0 << -1LL << SVC_ERR_INVALID_ARG;
    }
    void addRefusals()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(int, category);
        QFETCH(qlonglong, group);
        QFETCH(int, code);
        // The same category value is used as the list kind when counting, and only a successful
        // add may grow the list; every row here expects a refusal, so the size must stay as it
        // was.
        const int before = ListSize(category);
        CDeviceBean dev = NewEncoder(address.toStdString());
        dev.password = password.toStdString();
        dev.category = category;
        QCOMPARE(Svc()->DevAddElement(dev, group), code);
        QCOMPARE(ListSize(category), before + (code == 0 ? 1 : 0));
    }

    // A silenced device gives the same error as an address nobody answers at; once it speaks
    // again, the same bean registers.
    void addSilentDeviceIsNobody()
    {
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.101", true), 0);
        CDeviceBean dev = NewEncoder("192.168.1.101");
        QCOMPARE(Svc()->DevAddElement(dev, -1), SVC_ERR_DEVICE_OFFLINE);
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.101", false), 0);
        QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
    }

    // Fills to one below the limit, so the real add reaches MAX_ENCODING_DEVICES and the next is
    // refused with the count unchanged.
    void addStopsAtTheLimit()
    {
        QVERIFY(FillEncoders(MAX_ENCODING_DEVICES - 1));
        CDeviceBean last = NewEncoder("192.168.1.101");
        QCOMPARE(Svc()->DevAddElement(last, -1), 0);
        CDeviceBean beyond = NewEncoder("192.168.1.102");
        QCOMPARE(Svc()->DevAddElement(beyond, -1), SVC_ERR_DEVICE_LIMIT);
        QCOMPARE(ListSize(DEVICE_LIST_ENCODING), MAX_ENCODING_DEVICES);
    }

    // A change with a wrong password is still accepted and stored; the reconnect failure appears
    // as the device status, which then holds the error code itself, with one status-changed event.
    void modifyStoresAndReconnects()
    {
        const long long id = DeviceAt("192.168.1.20");
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(id, dev), 0);
        dev.name = "Dome Renamed";
        dev.password = "wrong";
        QCOMPARE(Svc()->DevModifyElement(dev), 0);
        CDeviceBean stored;
        QCOMPARE(Svc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.name, std::string("Dome Renamed"));
        QCOMPARE(stored.status, SVC_ERR_WRONG_DEVICE_PASSWORD);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(m_events.Count(EVENT_DEVICE_STATUS_CHANGED), 1);

        // Storing the right password again reconnects, and the status returns to online.
        dev.password = kPassword;
        QCOMPARE(Svc()->DevModifyElement(dev), 0);
        QCOMPARE(Svc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.status, DEVICE_STATUS_ONLINE);
    }

    // Each row breaks one rule: an address taken by another device, port 0, or an empty name.
    void modifyRefusals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("another device's address") << "192.168.1.10" << 8000 << "Dome" << SVC_ERR_ADDRESS_REGISTERED;
        QTest::newRow("port 0") << "192.168.1.20" << 0 << "Dome" << SVC_ERR_INVALID_ARG;
        QTest::newRow("no name") << "192.168.1.20" << 8000 << "" << SVC_ERR_INVALID_ARG;
    }
    void modifyRefusals()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, name);
        QFETCH(int, code);
        const long long id = DeviceAt("192.168.1.20");
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(id, dev), 0);
        // A copy taken before the change shows that a refused change leaves the stored address and
        // name untouched.
        const CDeviceBean before = dev;
        dev.ip = address.toStdString();
        dev.port = port;
        dev.name = name.toStdString();
        QCOMPARE(Svc()->DevModifyElement(dev), code);
        CDeviceBean stored;
        QCOMPARE(Svc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.ip, before.ip);
        QCOMPARE(stored.name, before.name);
    }

    // Logs in as the admin user so that history items are kept for that session, then deletes the
    // lobby recorder together with an unknown id.
    void deleteRemovesChannelsGroupsAndHistory()
    {
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        const long long lobby = DeviceAt("192.168.1.10");
        const long long dome = DeviceAt("192.168.1.20");
        std::list<CHN_ID> recent { CChannelBean::MakeId(lobby, 1), CChannelBean::MakeId(dome, 1) };
        QCOMPARE(Svc()->HisAddHistoryItems(recent), 0);

        std::list<long long> ids = Ids({ lobby, 987654 });
        QCOMPARE(Svc()->DevDelElements(ids), SVC_ERR_NOT_FOUND); // the unknown id; the other goes
        CDeviceBean gone;
        QCOMPARE(Svc()->DevGetElement(lobby, gone), SVC_ERR_NOT_FOUND);
        std::list<COrgBean> groups;
        // Walks groups to depth 3 and checks that no video channel of the deleted recorder remains
        // in any of them.
        Svc()->OrgGetSubOrgList(-1, groups, 3);
        for (const COrgBean& g : groups) {
            std::list<CChannelBean> chns;
            Svc()->DevGetLogicChannelList(g.id, CHANNEL_TYPE_VIDEO, 0, chns);
            for (const CChannelBean& c : chns)
                QVERIFY(CChannelBean::DevIdOf(c.id) != lobby);
        }
        std::list<CHN_ID> history;
        QCOMPARE(Svc()->HisGetHistoryList(history), 0);
        // History is pruned to the dome channel, and the recorder's name is gone from the site
        // file.
        QCOMPARE(history, std::list<CHN_ID>({ CChannelBean::MakeId(dome, 1) }));
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(m_events.Count(EVENT_DEVICE_LIST_CHANGED), 1);
        QVERIFY(!svctest::ReadFile(svctest::SitePath()).contains("\"NVR Lobby\""));
        // Logs out so the admin session does not carry into the next test.
        Svc()->SessionLogout();
    }

    void rebootGoesOfflineAndBack()
    {
        // A 150 ms restart keeps the test short; the device is offline right after the call, and a
        // second restart is refused while it is still down.
        simctl::SetRebootDuration(150);
        const long long parking = DeviceAt("192.168.1.11"); // online in server mode
        std::list<long long> ids = Ids({ parking });
        QCOMPARE(Svc()->DevRebootSystem(ids), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(parking, dev), 0);
        QCOMPARE(dev.status, SVC_ERR_DEVICE_OFFLINE);
        QCOMPARE(Svc()->DevRebootSystem(ids), SVC_ERR_DEVICE_OFFLINE); // still restarting
        // Polls for up to 3000 ms until the recorder returns to its own server-mode status, not
        // plain online; the two status events are going down and coming back.
        QTRY_COMPARE_WITH_TIMEOUT(
            (Svc()->DevGetElement(parking, dev), dev.status), DEVICE_STATUS_ONLINE_SERVER_MODE, 3000);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(m_events.Count(EVENT_DEVICE_STATUS_CHANGED), 2);
    }

    void offlineDevicesRefuseRestartAndTime()
    {
        const long long corridor = DeviceAt("192.168.1.22"); // offline in the demo
        std::list<long long> ids = Ids({ corridor });
        QCOMPARE(Svc()->DevRebootSystem(ids), SVC_ERR_DEVICE_OFFLINE);
        QCOMPARE(Svc()->DevSyncTime(corridor), SVC_ERR_DEVICE_OFFLINE);
        const long long dome = DeviceAt("192.168.1.20");
        QCOMPARE(Svc()->DevSyncTime(dome), 0);
        QCOMPARE(Svc()->DevSyncTime(424242), SVC_ERR_NOT_FOUND);
        // Only the dome reached the device side: the offline and unknown-id calls were refused
        // before any request was recorded.
        QCOMPARE(simctl::TimeSyncRequests(), std::vector<long long>({ dome }));
        // The remote-config request is recorded with the device id and the second argument as
        // passed.
        QCOMPARE(Svc()->DevGotoRemoteConfig(dome, 0), 0);
        QCOMPARE(simctl::RemoteConfigRequests(), (std::vector<std::pair<long long, int>>({ { dome, 0 } })));
    }

    // The map is keyed by device id; camera ids must differ from every device id and from each
    // other, cameraCode is the decimal form of the id, and DevGetElement accepts a camera id and
    // returns a bean with the same name and code.
    void camerasHaveElementIdsOfTheirOwn()
    {
        std::map<long long, std::list<CCameraInfo>> map;
        QCOMPARE(Svc()->DevGetAllDevAndCameraMap(map), 0);
        const std::vector<long long> devices = simctl::DeviceIds();
        const long long lobby = DeviceAt("192.168.1.10");
        QCOMPARE(int(map[lobby].size()), 16);
        std::set<long long> seen;
        for (const auto& entry : map) {
            QVERIFY(std::find(devices.begin(), devices.end(), entry.first) != devices.end());
            for (const CCameraInfo& camera : entry.second) {
                QVERIFY(std::find(devices.begin(), devices.end(), camera.id) == devices.end());
                QVERIFY(seen.insert(camera.id).second);
                QCOMPARE(camera.cameraCode, std::to_string(camera.id));
                CDeviceBean element;
                QCOMPARE(Svc()->DevGetElement(camera.id, element), 0);
                QCOMPARE(element.name, camera.name);
                QCOMPARE(element.deviceCode, camera.cameraCode);
            }
        }
        // Lobby cameras 14-16 are offline.
        QCOMPARE(map[lobby].back().online, 0);
        QCOMPARE(map[lobby].front().online, 1);
    }

    void recordingFollowsTheSchedule()
    {
        const long long lobby = DeviceAt("192.168.1.10");
        // The camera is named by the decimal form of its channel id, as the AvIsRecording calls
        // pass it.
        const long long camera = CChannelBean::MakeId(lobby, 1);
        const N_TIME_T now = QDateTime::currentSecsSinceEpoch();
        int recording = -1;
        QCOMPARE(Svc()->AvIsRecording(std::to_string(camera), now, recording), 0);
        // Compared with SimDevMgmt::RecordingAt for the same camera and time, so the answer is
        // determined by camera and time alone.
        QCOMPARE(recording, sim::SimDevMgmt::RecordingAt(camera, now) ? 1 : 0);
        // The same answer every time; an offline camera never records.
        int again = -1;
        QCOMPARE(Svc()->AvIsRecording(std::to_string(camera), now, again), 0);
        QCOMPARE(again, recording);
        QCOMPARE(Svc()->AvIsRecording(std::to_string(CChannelBean::MakeId(lobby, 16)), now, again), 0);
        QCOMPARE(again, 0);
        // A code that is not a number is an invalid argument, while a number naming no camera is
        // not found.
        QCOMPARE(Svc()->AvIsRecording("not a code", now, again), SVC_ERR_INVALID_ARG);
        QCOMPARE(Svc()->AvIsRecording("999999", now, again), SVC_ERR_NOT_FOUND);
        // A day has gaps and recordings.
        int recorded = 0;
        // 48 samples 1800 s apart cover 86400 s, one day from a day boundary; more than 24 and
        // fewer than 48 recording slots means the day has both recordings and gaps.
        for (int s = 0; s < 48; ++s)
            recorded += sim::SimDevMgmt::RecordingAt(camera, 86400 * 20000 + s * 1800) ? 1 : 0;
        QVERIFY(recorded > 24 && recorded < 48);
    }

    // The lobby recorder reports two disks with used space above zero and below capacity; a camera
    // does not support the query, and an offline recorder is refused.
    void disksOfRecorders()
    {
        CDiskListInfo info;
        QCOMPARE(Svc()->DevGetDiskStatus(DeviceAt("192.168.1.10"), info), 0);
        QCOMPARE(int(info.disks.size()), 2);
        QVERIFY(info.totalCapacity > info.usedCapacity && info.usedCapacity > 0);
        QCOMPARE(Svc()->DevGetDiskStatus(DeviceAt("192.168.1.20"), info), SVC_ERR_NOT_SUPPORTED);
        QCOMPARE(simctl::SetDeviceStatus(DeviceAt("192.168.1.10"), SVC_ERR_DEVICE_OFFLINE), 0);
        QCOMPARE(Svc()->DevGetDiskStatus(DeviceAt("192.168.1.10"), info), SVC_ERR_DEVICE_OFFLINE);
    }

    // Group 1 is in the query result and -1 is not; a new group receives an id above 1 written
    // back into the bean.
    void groupsQueryAndAdd()
    {
        std::list<CGroupBean> groups;
        QCOMPARE(Svc()->GroupQueryElement(groups, 1), 0);
        QVERIFY(std::any_of(groups.begin(), groups.end(), [](const CGroupBean& g) { return g.id == 1; }));
        QVERIFY(std::none_of(groups.begin(), groups.end(), [](const CGroupBean& g) { return g.id == -1; }));
        const size_t before = groups.size();
        CGroupBean fresh;
        fresh.name = "Loading Bay";
        QCOMPARE(Svc()->GroupAddElement(fresh), 0);
        QVERIFY(fresh.id > 1);
        QCOMPARE(Svc()->GroupQueryElement(groups, 1), 0);
        QCOMPARE(groups.size(), before + 1);
        CGroupBean twice;
        twice.name = "loading bay";
        // The name comparison ignores case, so "loading bay" clashes with "Loading Bay"; an empty
        // name is refused.
        QCOMPARE(Svc()->GroupAddElement(twice), SVC_ERR_NAME_TAKEN);
        CGroupBean empty;
        QCOMPARE(Svc()->GroupAddElement(empty), SVC_ERR_INVALID_ARG);
    }

    // DevCheckExist returns DEVICE_CHECK_REGISTERED for a registered address and 0 for one that is
    // not registered.
    void checkExistByAddress()
    {
        CDeviceBean probe;
        probe.ip = "192.168.1.10";
        QCOMPARE(Svc()->DevCheckExist(probe), DEVICE_CHECK_REGISTERED);
        probe.ip = "192.168.1.101";
        QCOMPARE(Svc()->DevCheckExist(probe), 0);
        // A device registered by its domain counts at the address it answers at.
        CDeviceBean byDomain = NewEncoder("yard-cam.dynova.example");
        byDomain.addressKind = ADDRESS_KIND_DDNS;
        QCOMPARE(Svc()->DevAddElement(byDomain, -1), 0);
        // The domain-registered camera is found at the address it answered at, not by the domain
        // string.
        probe.ip = "192.168.1.100";
        QCOMPARE(Svc()->DevCheckExist(probe), DEVICE_CHECK_REGISTERED);
    }

    // One network device is silenced, so every other network device is expected to answer, the
    // decoder at .120 among them; answers must be spread over at least 500 ms.
    void discoveryAnswersOverAboutASecond()
    {
        DiscoveryObserver observer;
        QCOMPARE(Svc()->DevOnvifAttachEvent(&observer), 0);
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.103", true), 0);
        observer.clock.start();
        QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
        const int expected = int(simctl::NetworkDevices().size()) - 1;
        // Waits up to 5000 ms for the count to reach the expected number.
        QTRY_COMPARE_WITH_TIMEOUT(int(observer.Answers().size()), expected, 5000);
        const std::vector<qint64> times = observer.Times();
        QVERIFY(times.back() - times.front() >= 500); // spread, not all at once
        QVERIFY(Addresses(observer.Answers()).count("192.168.1.103") == 0);
        QVERIFY(Addresses(observer.Answers()).count("192.168.1.120") == 1);
        // The observer lives on the stack, so it is detached before the test returns.
        Svc()->DevOnvifDetachEvent(&observer);
    }

    void discoveryInRange()
    {
        // A 50 ms discovery span keeps the ranged probe short.
        simctl::SetDiscoverySpan(50);
        DiscoveryObserver observer;
        QCOMPARE(Svc()->DevOnvifAttachEvent(&observer), 0);
        // The range is inclusive at both ends: .100 to .104 gives 5 answers, while a start above
        // the end is refused as an invalid address.
        QCOMPARE(Svc()->DevOnvifDiscovery(CCommonUtil::ToULongIp("192.168.1.100"),
                     CCommonUtil::ToULongIp("192.168.1.104")),
            0);
        QTRY_COMPARE(int(observer.Answers().size()), 5);
        QCOMPARE(Svc()->DevOnvifDiscovery(CCommonUtil::ToULongIp("192.168.1.9"), CCommonUtil::ToULongIp("192.168.1.1")),
            SVC_ERR_INVALID_IP);
        Svc()->DevOnvifDetachEvent(&observer);
        // A detached observer hears nothing more.
        QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
        QTest::qWait(200);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(int(observer.Answers().size()), 5);
    }

    // Probes racing with a stop of the service never leave a thread behind.
    void probesDuringResets()
    {
        // A 200 ms span keeps each probe running long enough to overlap the 20 resets done on the
        // test thread.
        simctl::SetDiscoverySpan(200);
        std::atomic<bool> done { false };
        std::thread prober([&done] {
            while (!done)
                Svc()->DevOnvifDiscovery();
        });
        for (int i = 0; i < 20; ++i)
            QCOMPARE(simctl::ResetSite(), 0);
        // The prober stops only after all resets, and join waits for its last probe to finish.
        done = true;
        prober.join();
        QCOMPARE(simctl::ResetSite(), 0); // returns: no stopped scheduler waits forever
    }

    // Refused masks are all-zero and all-ones; the gateway must lie in the new subnet, .255 is the
    // broadcast address of a /24, and .10 is already in use.
    void modifyNetworkAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::newRow("moves") << "192.168.1.150" << "255.255.255.0" << "192.168.1.1" << kPassword << 0;
        QTest::newRow("wrong password") << "192.168.1.150" << "255.255.255.0" << "192.168.1.1" << "x"
                                        << SVC_ERR_WRONG_DEVICE_PASSWORD;
        QTest::newRow("mask of nothing") << "192.168.1.150" << "0.0.0.0" << "192.168.1.1" << kPassword
                                         << SVC_ERR_INVALID_ARG;
        QTest::newRow("mask of one host") << "192.168.1.150" << "255.255.255.255" << "192.168.1.1" << kPassword
                                          << SVC_ERR_INVALID_ARG;
        QTest::newRow("gateway elsewhere") << "192.168.1.150" << "255.255.255.0" << "10.0.0.1" << kPassword
                                           << SVC_ERR_INVALID_ARG;
        QTest::newRow("broadcast address") << "192.168.1.255" << "255.255.255.0" << "192.168.1.1" << kPassword
                                           << SVC_ERR_INVALID_IP;
        QTest::newRow("taken") << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << kPassword
                               << SVC_ERR_DEVICE_IP_CONFLICT;
    }
    void modifyNetworkAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, password);
        QFETCH(int, code);
        // Finds the network entry for .101; found stays default-constructed if no entry has that
        // address.
        CDiscoveryBean found;
        for (const CDiscoveryBean& d : simctl::NetworkDevices()) {
            if (d.address == "192.168.1.101")
                found = d;
        }
        // The marker identifies the target by the serial, identification, address and port that
        // discovery reported.
        CDeviceMarker marker(found.serial, found.identification, found.address, found.port);
        CDeviceAddrBean target(address.toStdString(), mask.toStdString(), gateway.toStdString());
        QCOMPARE(Svc()->DevOnvifModifyIpAddr(marker, "admin", password.toStdString(), target), code);
        const std::set<std::string> now = Addresses(simctl::NetworkDevices());
        // On success the device has moved, so .101 is gone and .150 is present; any refusal leaves
        // it at .101.
        QCOMPARE(now.count("192.168.1.101"), size_t(code == 0 ? 0 : 1));
        QCOMPARE(now.count("192.168.1.150"), size_t(code == 0 ? 1 : 0));
    }

    // The dome's status follows silence on the very next read, with no wait between the change and
    // DevGetElement.
    void registeredDeviceFollowsItsNetworkDevice()
    {
        const long long dome = DeviceAt("192.168.1.20");
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.20", true), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        QCOMPARE(dev.status, SVC_ERR_DEVICE_OFFLINE);
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.20", false), 0);
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        QCOMPARE(dev.status, DEVICE_STATUS_ONLINE);
    }

    void networkKeptWithTheSite()
    {
        CDiscoveryBean answer;
        answer.address = "192.168.1.77";
        answer.serial = "TESTSERIAL77";
        answer.model = "OIP-T1";
        answer.kind = "IPC";
        // Adding the same address twice is refused as a conflict.
        QCOMPARE(simctl::AddNetworkDevice(answer, "pw"), 0);
        QCOMPARE(simctl::AddNetworkDevice(answer, "pw"), SVC_ERR_DEVICE_IP_CONFLICT);
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.101", true), 0);
        // Silencing .101 happens before the file is read, so the saved network section carries it
        // too.
        const QByteArray json = svctest::ReadFile(svctest::SitePath());
        QVERIFY(json.contains("\"network\""));
        QVERIFY(json.contains("TESTSERIAL77"));
        QVERIFY(!json.contains(kPassword)); // passwords only encrypted
        // After a restart the added device is still in the network and .101 is still silent, so
        // both survive through the site file; the added device registers with its own password.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        QVERIFY(Addresses(simctl::NetworkDevices()).count("192.168.1.77"));
        CDeviceBean dev = NewEncoder("192.168.1.101");
        QCOMPARE(Svc()->DevAddElement(dev, -1), SVC_ERR_DEVICE_OFFLINE); // still silent
        CDeviceBean other = NewEncoder("192.168.1.77");
        other.password = "pw";
        QCOMPARE(Svc()->DevAddElement(other, -1), 0);
    }

    // Removes the network section from the site file and restarts, checking that the network is
    // rebuilt with both registered and unregistered demo devices.
    void siteWithoutNetworkGetsTheDemoNetwork()
    {
        QByteArray json = svctest::ReadFile(svctest::SitePath());
        QJsonObject root = QJsonDocument::fromJson(json).object();
        QVERIFY(root.contains(QLatin1String("network")));
        root.remove(QLatin1String("network"));
        // The file is rewritten after CleanupService, while the service is stopped, and read back
        // at StartupService.
        QCOMPARE(Svc()->CleanupService(), 0);
        QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
        // Other suites of this run may have left files aside: none is added.
        const auto badBefore = svctest::BadFiles();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        QCOMPARE(svctest::BadFiles(), badBefore);
        const std::set<std::string> addresses = Addresses(simctl::NetworkDevices());
        QVERIFY(addresses.count("192.168.1.10")); // a registered recorder
        QVERIFY(addresses.count("192.168.1.120")); // a new decoder
    }

private:
    // Records device-group events for the running test; init clears it and attaches it again
    // before each test.
    svctest::RecordingObserver m_events;
};

ORVANE_TEST(TestDevMgmt);
#include "tst_devmgmt.moc"
