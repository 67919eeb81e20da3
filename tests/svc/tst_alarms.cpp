/*
 * Tests the alarm side of the service against a simulated site, with every test starting from a
 * fresh demo site. Each test attaches observers through Svc(), drives alarms, status changes or
 * injected events through simctl, waits with WaitEventsDelivered, then detaches and checks what
 * the recorders collected. Events that carry payloads pass pointers in their lParam slots, so the
 * tests copy what those point at inside the call-back. Data-driven tests pair a _data function,
 * which builds named rows, with a function that fetches each row's columns.
 */
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <QRegularExpression>
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

using svctest::AlarmRecorder;

namespace {

// Keeps every value passed to OnAlarmSoundEvent, in arrival order; the mutex lets Values() read
// while call-backs may still be appending.
class SoundRecorder : public IObserver<int> {
public:
    // Stores the pointed-to int, not the pointer, so the recorded sequence does not depend on the
    // pointer staying valid after the call.
    void OnAlarmSoundEvent(int* value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        values.push_back(*value);
    }
    // Returns a copy taken under the lock, so the caller compares a stable snapshot.
    std::vector<int> Values()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return values;
    }
    std::mutex mutex;
    std::vector<int> values;
};

// What an observer of group 3 reads through the payload pointers during the call.
struct SoundTextCopy {
    // Filled from lParam[0] of the event; texts comes from lParam[1].
    CAlarmBean alarm;
    std::list<std::string> texts;
};

// Maps any non-positive id to 0, so callers can test for a found device with a plain "> 0" check.
long long DeviceNamed(const std::string& name)
{
    // Read from the site itself: ids are looked up before anyone logs in.
    const long long id = simctl::DeviceIdByName(name);
    return id > 0 ? id : 0;
}

// Asks the service for the device's channels of one type and returns the id of the first one, or 0
// when the list comes back empty.
long long FirstChannel(long long devId, tagChannelType type)
{
    std::list<CChannelBean> chns;
    Svc()->DevGetChannelList(devId, type, 0, chns);
    return chns.empty() ? 0 : chns.front().id;
}

} // namespace

// QtTest runs the slots in declaration order and calls init before each test function and cleanup
// after it.
class TestAlarms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void observerGetsTheAlarmWithWideIds();
    void missingFieldsAreFilled_data();
    void missingFieldsAreFilled();
    void generatorRaisesAlarms();
    void deviceStatusRaisesAlarms();
    void detachStopsDelivery();
    void detachWaitsForRunningCallBack();
    void detachInsideCallBack();
    void soundTextsEvent();
    void trapWhereTheLinkageAsks_data();
    void trapWhereTheLinkageAsks();
    void linkageFailures_data();
    void linkageFailures();
    void soundSwitchObservers();
    void injectedEventsCarryPayloads();
    void alarmTypesOfGroups_data();
    void alarmTypesOfGroups();
    void subTypes();
    void deviceAlarms_data();
    void deviceAlarms();
};

void TestAlarms::init()
{
    svctest::FreshDemoSite();
}

// Stopping activity first keeps the generator from raising alarms during the reset; waiting last
// lets queued deliveries finish before the next test attaches its observers.
void TestAlarms::cleanup()
{
    simctl::SetActivity(false);
    simctl::ResetSite();
    simctl::WaitEventsDelivered();
}

// Every wide value must reach the observer unchanged: the alarm id and subType have bits above 32,
// the source is channel 16 of the lobby recorder, and the remark is non-ASCII text.
void TestAlarms::observerGetsTheAlarmWithWideIds()
{
    AlarmRecorder obs;
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0);
    const long long nvr = DeviceNamed("NVR Lobby");
    CAlarmBean alarm;
    alarm.alarmId = 0x7FFFFFFF00000001LL;
    alarm.alarmType = ALARM_TYPE_ALARM_PANEL;
    alarm.subType = 0x100000005LL;
    alarm.alarmLevel = 2;
    alarm.sourceId = CChannelBean::MakeId(nvr, 16); // above 32 bits
    alarm.remark = "Ümlaut ✓";
    // An alarm raised with its own id keeps that id, and RaiseAlarm returns it.
    QCOMPARE(simctl::RaiseAlarm(alarm), alarm.alarmId);
    QVERIFY(simctl::WaitEventsDelivered());
    // Detaching before reading means no later call-back can append while the checks run.
    QCOMPARE(Svc()->AlarmDetachEvent(&obs), 0);

    const auto got = obs.Alarms();
    QCOMPARE(int(got.size()), 1);
    QCOMPARE(got[0].alarmId, 0x7FFFFFFF00000001LL);
    QCOMPARE(got[0].subType, 0x100000005LL);
    QCOMPARE(got[0].sourceId, alarm.sourceId);
    // devId was never set on the raised alarm, so the service must derive it from the device part
    // of sourceId.
    QCOMPARE(got[0].devId, nvr);
    QCOMPARE(got[0].remark, alarm.remark);
    // front() of LatestAlarms is the newest alarm, so the delivered bean must equal the stored one
    // field for field.
    QCOMPARE(got[0], simctl::LatestAlarms().front());

    // The next alarm without an id gets a larger one.
    QVERIFY(simctl::RaiseAlarmOn(alarm.sourceId, ALARM_TYPE_MOTION_START) > alarm.alarmId);
}

// Each row names a device, the kind of channel whose first channel raises the alarm, the alarm
// type, and the group, source name and organisation name the service is expected to fill in.
void TestAlarms::missingFieldsAreFilled_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channelType"); // -1: a device alarm
    QTest::addColumn<long long>("type");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("org");
    QTest::newRow("motion") << "NVR Lobby" << int(CHANNEL_TYPE_VIDEO) << 501LL << 5002 << "Lobby Cam 01"
                            << "Lobby";
    QTest::newRow("alarm input") << "Alarm Host" << int(CHANNEL_TYPE_ALARM_IN) << 601LL << 5004
                                 << "Detector 01"
                                 << "Main Building";
    QTest::newRow("device offline") << "Bullet Corridor" << -1 << 19LL << 5000 << "Bullet Corridor"
                                    << "Floor 2";
}

// Raises an alarm that carries only a source and a type, then checks that the service fills in the
// id, group, names, device id and a time shaped like "2024-01-31 08:05:09".
void TestAlarms::missingFieldsAreFilled()
{
    QFETCH(QString, device);
    QFETCH(int, channelType);
    QFETCH(long long, type);
    QFETCH(int, group);
    QFETCH(QString, source);
    QFETCH(QString, org);
    const long long devId = DeviceNamed(device.toStdString());
    QVERIFY(devId > 0);
    const long long sourceId
        = channelType < 0 ? devId : FirstChannel(devId, static_cast<tagChannelType>(channelType));
    const long long id = simctl::RaiseAlarmOn(sourceId, type);
    const CAlarmBean got = simctl::LatestAlarms().front();
    QCOMPARE(got.alarmId, id);
    // Ids assigned by the service are above 0xFFFFFFFF, so anything that stores them needs 64
    // bits.
    QVERIFY(id > 0xFFFFFFFFLL);
    QCOMPARE(got.alarmGroup, group);
    QCOMPARE(QString::fromStdString(got.sourceName), source);
    QCOMPARE(QString::fromStdString(got.devName), device);
    QCOMPARE(QString::fromStdString(got.orgName), org);
    QCOMPARE(got.devId, devId);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                .match(QString::fromStdString(got.alarmTime))
                .hasMatch());
    // IsDeviceAlarm must agree with the table: true only for the row whose channelType is -1.
    QCOMPARE(Svc()->IsDeviceAlarm(type, sourceId), channelType < 0);
}

// Lets the site's generator run and waits up to 60 s for at least three alarms, then checks that
// each delivered alarm has an id, a source name and a level from 0 to 4.
void TestAlarms::generatorRaisesAlarms()
{
    AlarmRecorder obs;
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0);
    simctl::SetActivity(true, 20);
    // About one tick in fourteen raises one: a loaded machine ticks slowly.
    QTRY_VERIFY_WITH_TIMEOUT(obs.calls.load() >= 3, 60000);
    // The generator is stopped before waiting, so the delivery queue can drain instead of
    // refilling.
    simctl::SetActivity(false);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->AlarmDetachEvent(&obs);
    for (const CAlarmBean& a : obs.Alarms()) {
        QVERIFY(a.alarmId > 0);
        QVERIFY(!a.sourceName.empty());
        QVERIFY(a.alarmLevel >= 0 && a.alarmLevel <= 4);
    }
}

// Only a change of status raises an alarm: going offline raises type 19, repeating the same status
// raises nothing, and coming back online raises a second alarm.
void TestAlarms::deviceStatusRaisesAlarms()
{
    AlarmRecorder obs;
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0);
    const long long dome = DeviceNamed("PTZ Dome Entrance");
    QCOMPARE(simctl::SetDeviceStatus(dome, SVC_ERR_DEVICE_OFFLINE), 0);
    QCOMPARE(simctl::SetDeviceStatus(dome, SVC_ERR_DEVICE_OFFLINE), 0); // no change, no alarm
    QCOMPARE(simctl::SetDeviceStatus(dome, 0), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->AlarmDetachEvent(&obs);
    const auto got = obs.Alarms();
    // Two alarms, not three, because the repeated offline status was not a change.
    QCOMPARE(int(got.size()), 2);
    QCOMPARE(got[0].alarmType, 19LL);
    QCOMPARE(got[0].sourceId, dome);
    QCOMPARE(got[0].sourceName, std::string("PTZ Dome Entrance"));
    QCOMPARE(got[0].alarmGroup, 5000);
    QCOMPARE(got[1].alarmType, 18LL);
}

// Attaching the same observer twice still gives one delivery per alarm; after a detach no
// deliveries arrive; a null observer is rejected with 2.
void TestAlarms::detachStopsDelivery()
{
    AlarmRecorder obs;
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0);
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0); // twice is once
    const long long chn = FirstChannel(DeviceNamed("NVR Lobby"), CHANNEL_TYPE_VIDEO);
    simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(obs.calls.load(), 1);
    QCOMPARE(Svc()->AlarmDetachEvent(&obs), 0);
    simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(obs.calls.load(), 1);
    QCOMPARE(Svc()->AlarmAttachEvent(nullptr), 2);
    simctl::FailNext("AlarmDetachEvent", 1, 5); // a detach never fails
    // The observer is already detached here, and the call still returns 0 even with a failure
    // injected.
    QCOMPARE(Svc()->AlarmDetachEvent(&obs), 0);
}

// Checks that AlarmDetachEvent blocks until a running call-back returns: the hook sleeps 200 ms,
// the test detaches while it is inside, and finished must already be true. If detach returned
// early, reset would free the recorder while its call-back was still running.
void TestAlarms::detachWaitsForRunningCallBack()
{
    // When Detach returns, no call-back runs: the owner may then be destroyed.
    auto obs = std::make_unique<AlarmRecorder>();
    std::atomic<bool> inside { false };
    std::atomic<bool> finished { false };
    // The before hook runs inside the delivery call-back, so the sleep holds the call-back open.
    obs->before = [&](CAlarmBean*) {
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished = true;
    };
    QCOMPARE(Svc()->AlarmAttachEvent(obs.get()), 0);
    simctl::RaiseAlarmOn(FirstChannel(DeviceNamed("NVR Lobby"), CHANNEL_TYPE_VIDEO), ALARM_TYPE_MOTION_START);
    QTRY_VERIFY(inside.load());
    QCOMPARE(Svc()->AlarmDetachEvent(obs.get()), 0);
    QVERIFY(finished.load());
    // The recorder is destroyed only after the detach has returned.
    obs.reset();
    // Waiting here drains anything still queued before cleanup resets the site.
    QVERIFY(simctl::WaitEventsDelivered());
}

// Detaching from inside the observer's own call-back must return 0 and must not wait on itself.
// The first alarm is still counted and the second is never delivered, so calls ends at 1.
void TestAlarms::detachInsideCallBack()
{
    AlarmRecorder obs;
    // -1 shows that the hook never ran.
    std::atomic<int> detachResult { -1 };
    obs.before = [&](CAlarmBean*) { detachResult = Svc()->AlarmDetachEvent(&obs); };
    QCOMPARE(Svc()->AlarmAttachEvent(&obs), 0);
    const long long chn = FirstChannel(DeviceNamed("NVR Lobby"), CHANNEL_TYPE_VIDEO);
    simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(detachResult.load(), 0);
    QCOMPARE(obs.calls.load(), 1);
}

// The alarm-sound group delivers one event per alarm whose lParam slots point at the alarm and at
// its list of sound texts. The single text must still contain the literal ${2} placeholder.
void TestAlarms::soundTextsEvent()
{
    svctest::RecordingObserver obs;
    SoundTextCopy copy;
    obs.before = [&copy](CEventBean* e) {
        // Events of other types in the group are ignored.
        if (e->type != 43)
            return;
        // lParam holds a 64-bit integer; it is narrowed to intptr_t before being turned back into
        // a pointer.
        copy.alarm = *reinterpret_cast<const CAlarmBean*>(static_cast<std::intptr_t>(e->lParam[0]));
        copy.texts
            = *reinterpret_cast<const std::list<std::string>*>(static_cast<std::intptr_t>(e->lParam[1]));
    };
    QCOMPARE(Svc()->AttachServiceEvent(&obs, EVENT_GROUP_ALARM_SOUND), 0);
    const long long chn = FirstChannel(DeviceNamed("NVR Lobby"), CHANNEL_TYPE_VIDEO);
    const long long id = simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_ALARM_SOUND);
    QCOMPARE(obs.Count(43), 1);
    QCOMPARE(copy.alarm.alarmId, id);
    QCOMPARE(copy.alarm.sourceId, chn);
    QCOMPARE(int(copy.texts.size()), 1);
    QVERIFY(QString::fromStdString(copy.texts.front()).contains(QLatin1String("${2}")));
}

// Mail goes as the linkage's "Send Email" says, whatever the alarm's level: an
// alarm without such a linkage asks for none.
void TestAlarms::trapWhereTheLinkageAsks_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("input"); // which alarm input of the device
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mailSwitchedOn"); // a linkage with mail saved first
    QTest::addColumn<int>("traps");
    // The level column is one below the number in the row name, e.g. "level 3" passes 2. The last
    // two rows rely on the demo site's own linkages on inputs 1 and 0 of the lobby recorder.
    QTest::newRow("level 1, no linkage") << "Alarm Host" << 0 << 0 << false << 0;
    QTest::newRow("level 2, no linkage") << "Alarm Host" << 0 << 1 << false << 0;
    QTest::newRow("level 1, mail switched on") << "Alarm Host" << 0 << 0 << true << 1;
    QTest::newRow("level 3, mail switched on") << "Alarm Host" << 0 << 2 << true << 1;
    QTest::newRow("demo back door asks for mail") << "NVR Lobby" << 1 << 0 << false << 1;
    QTest::newRow("demo front door's linkage has no mail") << "NVR Lobby" << 0 << 0 << false << 0;
}

// Chooses an alarm input by index and, for some rows, first saves a linkage with mail switched on
// for that input's name. It then raises the alarm at the row's level and counts trap events in the
// pop-alarm group.
void TestAlarms::trapWhereTheLinkageAsks()
{
    QFETCH(QString, device);
    QFETCH(int, input);
    QFETCH(int, level);
    QFETCH(bool, mailSwitchedOn);
    QFETCH(int, traps);
    const long long devId = DeviceNamed(device.toStdString());
    std::list<CChannelBean> inputs;
    QCOMPARE(Svc()->DevGetChannelList(devId, CHANNEL_TYPE_ALARM_IN, 0, inputs), 0);
    // Guards the std::next below against an index past the end of the list.
    QVERIFY(static_cast<int>(inputs.size()) > input);
    const CChannelBean source = *std::next(inputs.begin(), input);
    if (mailSwitchedOn) {
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        CAlarmLinkActCfg cfg;
        cfg.sendMail = 1;
        const int saved = Svc()->AlarmSetLink(devId, std::string(), ALARM_TYPE_ALARM_INPUT_START, source.name, cfg);
        // Logging out before the comparison means a failed save cannot leave the session logged in
        // for later tests.
        Svc()->SessionLogout();
        QCOMPARE(saved, 0);
    }
    svctest::RecordingObserver obs;
    CAlarmTrapBean trap;
    obs.before = [&trap](CEventBean* e) {
        if (e->type == EVENT_ALARM_TRAP)
            trap = *reinterpret_cast<const CAlarmTrapBean*>(static_cast<std::intptr_t>(e->lParam[0]));
    };
    QCOMPARE(Svc()->AttachServiceEvent(&obs, EVENT_GROUP_POP_ALARM), 0);
    simctl::RaiseAlarmOn(source.id, ALARM_TYPE_ALARM_INPUT_START, level);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_POP_ALARM);
    QCOMPARE(obs.Count(EVENT_ALARM_TRAP), traps);
    // A trap carries the raised type, the row's level and the device's name unchanged.
    if (traps) {
        QCOMPARE(trap.devId, devId);
        QCOMPARE(trap.alarmType, 601LL);
        QCOMPARE(trap.alarmLevel, level);
        QCOMPARE(trap.devName, device.toStdString());
        QVERIFY(!trap.alarmTime.empty());
    }
}

// Each row takes a linked device offline and names the failure event expected when the source's
// first input alarm triggers its linkage. An empty device with type 0 means no failure is
// expected.
void TestAlarms::linkageFailures_data()
{
    QTest::addColumn<QString>("source"); // device whose first alarm input raises the alarm
    QTest::addColumn<QString>("offline"); // linked device taken offline
    QTest::addColumn<int>("type");
    QTest::newRow("preset of the lobby dome") << "NVR Lobby"
                                              << "PTZ Dome Entrance" << EVENT_ALARM_PRESET_FAILED;
    QTest::newRow("sirens of the alarm host") << "Decoder Wall"
                                              << "Alarm Host" << EVENT_ALARM_OUTPUT_FAILED;
    QTest::newRow("all online") << "NVR Lobby" << QString() << 0;
}

void TestAlarms::linkageFailures()
{
    QFETCH(QString, source);
    QFETCH(QString, offline);
    QFETCH(int, type);
    // Stays 0 for the all-online row.
    long long target = 0;
    if (!offline.isEmpty()) {
        target = DeviceNamed(offline.toStdString());
        QCOMPARE(simctl::SetDeviceStatus(target, SVC_ERR_DEVICE_OFFLINE), 0);
    }
    svctest::RecordingObserver obs;
    QCOMPARE(Svc()->AttachServiceEvent(&obs, EVENT_GROUP_ALARM_LINKAGE), 0);
    simctl::RaiseAlarmOn(
        FirstChannel(DeviceNamed(source.toStdString()), CHANNEL_TYPE_ALARM_IN), ALARM_TYPE_ALARM_INPUT_START);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_ALARM_LINKAGE);
    const auto events = obs.Events();
    // With every device online, the linkage group must deliver nothing at all.
    if (type == 0) {
        QVERIFY(events.empty());
        return;
    }
    // Exactly one failure event: lParam[0] is the offline device's id and lParam[1] is the offline
    // error code.
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(events[0].type, type);
    QCOMPARE(events[0].lParam[0], target);
    QCOMPARE(events[0].lParam[1], static_cast<long long>(SVC_ERR_DEVICE_OFFLINE));
}

// Sound observers hear only changes of enableSound: switching off reports 0, a change of
// repeatTimes alone reports nothing, the reset reports 1 and a failed write reports nothing, which
// gives {0, 1}.
void TestAlarms::soundSwitchObservers()
{
    SoundRecorder a;
    SoundRecorder b;
    QCOMPARE(Svc()->AlarmSoundAttachEvent(&a), 0);
    QCOMPARE(Svc()->AlarmSoundAttachEvent(&b), 0);
    CAlarmParam p;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_ALARM, &p), 0);
    // The demo site starts with sound switched on.
    QCOMPARE(p.enableSound, 1);
    p.enableSound = 0;
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_ALARM, &p), 0);
    p.repeatTimes = 3; // no change of the switch: no report
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_ALARM, &p), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_ALARM), 0); // back on
    simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO); // a failed write changes nothing
    p.enableSound = 0;
    // The injected failure's code is returned to the caller unchanged.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_ALARM, &p), SVC_ERR_IO);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(a.Values(), (std::vector<int> { 0, 1 }));
    QCOMPARE(b.Values(), (std::vector<int> { 0, 1 }));
    QCOMPARE(Svc()->AlarmSoundDetachEvent(&b), 0);
    // p still carries enableSound 0 from the failed attempt, and the stored value is 1 after the
    // reset, so this write is a change and is reported to a only.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_ALARM, &p), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(a.Values(), (std::vector<int> { 0, 1, 0 }));
    QCOMPARE(b.Values(), (std::vector<int> { 0, 1 }));
    QCOMPARE(Svc()->AlarmSoundDetachEvent(&a), 0);
}

// Injected events keep their payloads intact: a batch result list is pointed to by lParam[0], a
// service error's code sits in lParam[1], and a linkage failure's id is in lParam[0], even when it
// is wide.
void TestAlarms::injectedEventsCarryPayloads()
{
    svctest::RecordingObserver service;
    std::list<CBatchTaskResult> batch;
    service.before = [&batch](CEventBean* e) {
        if (e->type == EVENT_BATCH_RESULTS)
            batch = *reinterpret_cast<const std::list<CBatchTaskResult>*>(
                static_cast<std::intptr_t>(e->lParam[0]));
    };
    QCOMPARE(Svc()->AttachServiceEvent(&service, EVENT_GROUP_SERVICE), 0);
    svctest::RecordingObserver linkage;
    QCOMPARE(Svc()->AttachServiceEvent(&linkage, EVENT_GROUP_ALARM_LINKAGE), 0);
    simctl::RaiseBatchResults(
        { CBatchTaskResult(0x100000001LL, 0), CBatchTaskResult(2, SVC_ERR_DEVICE_OFFLINE) });
    simctl::RaiseServiceError(SVC_ERR_IO);
    simctl::RaiseLinkageFailure(EVENT_ALARM_OUTPUT_FAILED, 0x7FFFFFFFLL, SVC_ERR_DEVICE_OFFLINE);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&service, EVENT_GROUP_SERVICE);
    Svc()->DetachServiceEvent(&linkage, EVENT_GROUP_ALARM_LINKAGE);
    QCOMPARE(int(batch.size()), 2);
    QCOMPARE(batch.front().id, 0x100000001LL);
    QCOMPARE(batch.back().result, SVC_ERR_DEVICE_OFFLINE);
    QCOMPARE(service.Count(EVENT_SERVICE_ERROR), 1);
    QCOMPARE(service.Events().back().lParam[1], static_cast<long long>(SVC_ERR_IO));
    QCOMPARE(linkage.Events().front().lParam[0], 0x7FFFFFFFLL);
}

// Known groups return 0 with their types in order; the unknown group returns 2 and an empty list.
void TestAlarms::alarmTypesOfGroups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<long long>>("types");
    QTest::newRow("input") << 5004 << 0 << QList<long long> { 601, 602 };
    QTest::newRow("system") << 5001 << 0 << QList<long long> { 300, 301, 302, 303 };
    QTest::newRow("panel defaults") << 5005 << 0 << QList<long long> { 100001, 100002, 100003 };
    QTest::newRow("door defaults") << 5006 << 0 << QList<long long> { 100400, 100401, 100402 };
    QTest::newRow("event") << 5008 << 0 << QList<long long> { 1200 };
    QTest::newRow("unknown") << 4999 << 2 << QList<long long> {};
}

void TestAlarms::alarmTypesOfGroups()
{
    QFETCH(int, group);
    QFETCH(int, result);
    QFETCH(QList<long long>, types);
    // Prefilling with 77 proves that GetAlarmType replaces the list rather than appending to it,
    // including on the failing row.
    std::list<long long> got { 77 };
    QCOMPARE(Svc()->GetAlarmType(group, got), result);
    QCOMPARE(QList<long long>(got.begin(), got.end()), types);
}

void TestAlarms::subTypes()
{
    std::list<long long> all;
    QCOMPARE(Svc()->AlarmGetSubTypeList(all), 0);
    // At least the six defaults: three panel ids and three door ids, as listed in
    // alarmTypesOfGroups.
    QVERIFY(all.size() >= 6);
    std::string name;
    QCOMPARE(Svc()->AlarmGetSubTypeName(100400, name), 0);
    QCOMPARE(name, std::string("Door Forced Open"));
    QCOMPARE(Svc()->AlarmGetSubTypeName(42, name), 8);

    // Unknown ids, repeats and ids of the other kind are left out.
    std::list<long long> panel { 100006, 100400, 100006, 999, 100001 };
    std::list<long long> door { 100405, 100002 };
    // Panel {100006, 100400, 100006, 999, 100001} keeps 100006 and 100001: 100400 is a door id,
    // the second 100006 is a repeat and 999 is unknown. Door {100405, 100002} keeps 100405,
    // because 100002 is a panel id.
    QCOMPARE(Svc()->InitAlarmSubType(panel, door), 0);
    std::list<long long> got;
    QCOMPARE(Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, got), 0);
    QCOMPARE(got, (std::list<long long> { 100006, 100001 }));
    QCOMPARE(Svc()->GetAlarmType(ALARM_GROUP_DOOR, got), 0);
    QCOMPARE(got, (std::list<long long> { 100405 }));
    QCOMPARE(Svc()->AlarmInitSubType(), 0);
    std::list<long long> empty;
    // Empty lists leave the door group empty rather than falling back to the defaults.
    QCOMPARE(Svc()->InitAlarmSubType(empty, empty), 0);
    QCOMPARE(Svc()->GetAlarmType(ALARM_GROUP_DOOR, got), 0);
    QVERIFY(got.empty());
}

// Each row pairs an alarm type with whether IsDeviceAlarm should report it as a device alarm.
void TestAlarms::deviceAlarms_data()
{
    QTest::addColumn<long long>("type");
    QTest::addColumn<bool>("device");
    QTest::newRow("disk offline") << 1LL << true;
    QTest::newRow("device offline") << 19LL << true;
    QTest::newRow("ip conflict") << 303LL << true;
    QTest::newRow("motion") << 501LL << false;
    QTest::newRow("alarm input") << 601LL << false;
    QTest::newRow("door") << 801LL << false;
    QTest::newRow("unknown") << 2LL << false;
}

void TestAlarms::deviceAlarms()
{
    QFETCH(long long, type);
    QFETCH(bool, device);
    // Every row uses source id 1, so in this table the expected answer depends on the type alone.
    QCOMPARE(Svc()->IsDeviceAlarm(type, 1), device);
}

// The class declares Q_OBJECT in this source file, so the generated tst_alarms.moc included below
// must be compiled here for its slots to exist.
ORVANE_TEST(TestAlarms);
#include "tst_alarms.moc"
