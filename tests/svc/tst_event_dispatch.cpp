/*
 * Tests delivery of service events: observers attach to an event group, events injected through
 * simctl or raised by site changes arrive on a dispatch thread, and each test calls
 * WaitEventsDelivered before reading what an observer recorded. The cases cover group isolation,
 * duplicate attaches, refused registrations, detaching during or from inside a call-back,
 * restarting a sim::EventDispatcher while its own call-back is stopping it, call-backs that
 * re-enter the library, readers racing site changes, and the event types each kind of site change
 * raises. init gives every test a fresh demo site, so the attached observers and site state never
 * carry over.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <QtTest>

#include "event_dispatcher.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

using svctest::MakeEvent;
using svctest::RecordingObserver;

class TestEventDispatch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void eventsArriveOnAnotherThread();
    void eventsStayInTheirGroup();
    void invalidRegistrationsAreRefused();
    void detachWaitsForRunningCallback();
    void detachInsideCallback();
    void restartWhileCallbackStops_data();
    void restartWhileCallbackStops();
    void callbackMayCallBackIntoLibrary();
    void activityGeneratorChangesStatuses();
    void concurrentQueriesAndChanges();
    void siteChangesRaiseEvents_data();
    void siteChangesRaiseEvents();
};

void TestEventDispatch::init()
{
    svctest::FreshDemoSite();
}

void TestEventDispatch::eventsArriveOnAnotherThread()
{
    RecordingObserver obs;
    QCOMPARE(Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
    // Type 77 with lParam 5 and 6, which the checks below read back.
    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(77, 5, 6));
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);

    const auto events = obs.Events();
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(events[0].type, 77);
    QCOMPARE(events[0].lParam[0], 5LL);
    QCOMPARE(events[0].lParam[1], 6LL);
    // threads[0] is the thread of the first delivery, which must differ from the test thread.
    QVERIFY(obs.threads[0] != std::this_thread::get_id());
}

void TestEventDispatch::eventsStayInTheirGroup()
{
    RecordingObserver frame;
    RecordingObserver device;
    Svc()->AttachServiceEvent(&frame, EVENT_GROUP_ALARM_LINKAGE);
    Svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE);
    // A second attach of the same observer to the same group must not double deliveries, and the
    // single detach below removes it.
    Svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE); // twice: still one delivery

    simctl::InjectEvent(EVENT_GROUP_ALARM_LINKAGE, MakeEvent(1));
    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(2));
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&frame, EVENT_GROUP_ALARM_LINKAGE);
    Svc()->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);

    // Each observer got exactly one call, carrying its own group's event type.
    QCOMPARE(frame.calls.load(), 1);
    QCOMPARE(frame.Count(1), 1);
    QCOMPARE(device.calls.load(), 1);
    QCOMPARE(device.Count(2), 1);
}

void TestEventDispatch::invalidRegistrationsAreRefused()
{
    RecordingObserver obs;
    // A null observer, a group equal to EVENT_GROUP_COUNT and a negative group are all refused
    // with 2.
    QCOMPARE(Svc()->AttachServiceEvent(nullptr, EVENT_GROUP_DEVICE), 2);
    QCOMPARE(Svc()->AttachServiceEvent(&obs, static_cast<tagEventGroup>(EVENT_GROUP_COUNT)), 2);
    QCOMPARE(Svc()->AttachServiceEvent(&obs, static_cast<tagEventGroup>(-1)), 2);
    // Detaching what was never attached is harmless.
    QCOMPARE(Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
}

void TestEventDispatch::detachWaitsForRunningCallback()
{
    // When a slow call-back runs and the owner detaches from another thread,
    // then the detach returns only after the call-back ended, and no call follows.
    RecordingObserver obs;
    std::atomic<bool> started { false };
    std::atomic<bool> finished { false };
    obs.before = [&](CEventBean*) {
        // Only the first call sleeps 300 ms; exchange makes every later call return at once.
        if (started.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        finished = true;
    };
    Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    // Twenty events are queued, so 19 are still waiting while the first call-back sleeps.
    for (int i = 0; i < 20; ++i)
        simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(100 + i));
    QTRY_VERIFY(started.load());

    QCOMPARE(Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
    // finished being true shows the detach blocked until the sleeping call-back returned.
    QVERIFY(finished.load());
    const int callsAtDetach = obs.calls.load();
    // Exactly one call shows none of the 19 queued events reached the observer after the detach.
    QCOMPARE(callsAtDetach, 1);

    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(200));
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(obs.calls.load(), callsAtDetach);
}

void TestEventDispatch::detachInsideCallback()
{
    RecordingObserver obs;
    std::atomic<int> detachResult { -1 };
    // Detaching from inside the call-back must return 0 without blocking; the second injected
    // event is then not delivered, so calls stays at 1.
    obs.before = [&](CEventBean*) { detachResult = Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE); };
    Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(1));
    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(2));
    QVERIFY(simctl::WaitEventsDelivered());

    QCOMPARE(detachResult.load(), 0);
    QCOMPARE(obs.calls.load(), 1);
}

void TestEventDispatch::restartWhileCallbackStops_data()
{
    QTest::addColumn<bool>("fromCallback");
    QTest::newRow("another thread restarts") << false;
    QTest::newRow("the call-back restarts") << true;
}

void TestEventDispatch::restartWhileCallbackStops()
{
    // A call-back stops the dispatcher; while it still runs the dispatcher is
    // started again. The start must not wait for that thread under the lock the
    // thread needs to finish.
    QFETCH(bool, fromCallback);
    using namespace std::chrono_literals;
    // Leaked if the start hangs: its destructor would hang as well.
    auto* dispatcher = new sim::EventDispatcher;
    // Its address serves only as the observer key for Attach; the posted lambdas ignore their
    // argument.
    int observer = 0;
    std::atomic<int> calls { 0 };
    std::promise<void> stopped;
    std::promise<void> firstDone;
    dispatcher->Attach(1, &observer);
    dispatcher->Start();
    // The call-back stops the dispatcher on its own thread; in the call-back row it starts it
    // again at once, otherwise it signals stopped and sleeps so the test thread's Start runs while
    // this call-back is still unwinding.
    dispatcher->Post(1, [&](void*) {
        ++calls;
        dispatcher->Stop();
        if (fromCallback) {
            dispatcher->Start();
        } else {
            stopped.set_value();
            std::this_thread::sleep_for(200ms); // the other thread reaches Start meanwhile
        }
        firstDone.set_value();
    });
    if (!fromCallback) {
        QVERIFY(stopped.get_future().wait_for(5s) == std::future_status::ready);
        // The promise is shared so the detached thread can still set it if the test has given up
        // after 5 seconds and returned.
        auto restarted = std::make_shared<std::promise<void>>();
        std::future<void> started = restarted->get_future();
        // Start runs on a detached thread so a hang is reported by the timed wait instead of
        // blocking the test.
        std::thread([dispatcher, restarted] {
            dispatcher->Start();
            restarted->set_value();
        }).detach();
        QVERIFY2(started.wait_for(5s) == std::future_status::ready, "Start hangs");
    }
    QVERIFY(firstDone.get_future().wait_for(5s) == std::future_status::ready);

    // Running again, on one thread, and delivering.
    QVERIFY(dispatcher->IsRunning());
    // Both rows must leave the dispatcher running and delivering; calls reaches 2 only if this
    // second post runs too.
    dispatcher->Post(1, [&](void*) { ++calls; });
    QVERIFY(dispatcher->WaitIdle(5000));
    QCOMPARE(calls.load(), 2);
    dispatcher->Stop();
    QVERIFY(!dispatcher->IsRunning());
    delete dispatcher;
}

void TestEventDispatch::callbackMayCallBackIntoLibrary()
{
    // The first call-back queries the site, attaches a second observer and
    // changes a channel; the second observer then hears about that change.
    RecordingObserver first;
    RecordingObserver second;
    std::atomic<int> orgResult { -1 };
    std::atomic<int> statusResult { -1 };
    const long long chnId = CChannelBean::MakeId(1, 1);
    first.before = [&](CEventBean* e) {
        // Reacting only to type 90 keeps the status-change event this hook raises from running it
        // again.
        if (e->type != 90)
            return;
        std::list<COrgBean> orgs;
        orgResult = Svc()->OrgGetOrgList(0, orgs);
        Svc()->AttachServiceEvent(&second, EVENT_GROUP_DEVICE);
        statusResult = simctl::SetChannelStatus(chnId, SVC_ERR_CHANNEL_OFFLINE);
    };
    Svc()->AttachServiceEvent(&first, EVENT_GROUP_DEVICE);
    simctl::InjectEvent(EVENT_GROUP_DEVICE, MakeEvent(90));
    // The observer attached inside the call-back receives the type 35 event that SetChannelStatus
    // raised.
    QTRY_COMPARE(second.Count(35), 1);
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&first, EVENT_GROUP_DEVICE);
    Svc()->DetachServiceEvent(&second, EVENT_GROUP_DEVICE);

    QCOMPARE(orgResult.load(), 0);
    QCOMPARE(statusResult.load(), 0);
    // lParam[1] of that event carries the changed channel's id.
    QCOMPARE(second.Events().front().lParam[1], chnId);
}

void TestEventDispatch::activityGeneratorChangesStatuses()
{
    QVERIFY(!simctl::IsActivityRunning()); // tests start with a still site
    RecordingObserver obs;
    Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    // Activity is started with 20; at least three type 35 events must arrive before it is switched
    // off.
    simctl::SetActivity(true, 20);
    QVERIFY(simctl::IsActivityRunning());
    QTRY_VERIFY(obs.Count(35) >= 3);
    simctl::SetActivity(false);
    QVERIFY(!simctl::IsActivityRunning());
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
}

void TestEventDispatch::concurrentQueriesAndChanges()
{
    // Readers walk the tree on their own threads while the site changes under them.
    std::atomic<bool> stop { false };
    std::atomic<int> failures { 0 };
    std::vector<std::thread> readers;
    // Four threads keep reading the device list and each device's video channels until stop is
    // set; besides 0, only 8 is accepted from DevGetChannelList.
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                std::list<CDeviceBean> devs;
                std::list<CChannelBean> chns;
                if (Svc()->OrgGetDevList(1, devs) != 0)
                    ++failures;
                for (long long devId : simctl::DeviceIds()) {
                    const int rc = Svc()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, 0, chns);
                    if (rc != 0 && rc != 8)
                        ++failures;
                }
            }
        });
    }
    RecordingObserver obs;
    Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    for (int i = 0; i < 200; ++i) {
        // Channels 1 to 16 of device 1 in turn, each with a new status 3000 + i, so all 200 calls
        // change something; at i = 0, 50, 100 and 150 a device with one channel is also added and
        // removed.
        QCOMPARE(simctl::SetChannelStatus(CChannelBean::MakeId(1, 1 + i % 16), 3000 + i), 0);
        if (i % 50 == 0) {
            CDeviceBean dev;
            dev.orgId = 1;
            dev.name = "Churn";
            const long long id = simctl::AddDevice(dev);
            simctl::AddChannel(id, CHANNEL_TYPE_VIDEO, "Churn 1");
            simctl::RemoveDevice(id);
        }
    }
    stop = true;
    for (std::thread& t : readers)
        t.join();
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    QCOMPARE(failures.load(), 0);
    // At least one type 35 event per status change.
    QVERIFY(obs.Count(35) >= 200);
}

enum class Change { DeviceStatus, ChannelStatus, RenameDevice, AddDevice, RemoveDevice, SameStatus };
Q_DECLARE_METATYPE(Change)

void TestEventDispatch::siteChangesRaiseEvents_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<long long>("removedFlag");
    // types is the exact sequence of event types expected; removedFlag, when not -1, is compared
    // with the first event's lParam[1]: 0 for an added device, 1 for a removed one.
    QTest::newRow("device status") << Change::DeviceStatus << QList<int> { 0, 35 } << -1LL;
    QTest::newRow("channel status") << Change::ChannelStatus << QList<int> { 35 } << -1LL;
    QTest::newRow("device renamed") << Change::RenameDevice << QList<int> { 35 } << -1LL;
    QTest::newRow("device added") << Change::AddDevice << QList<int> { 34, 35 } << 0LL;
    QTest::newRow("device removed") << Change::RemoveDevice << QList<int> { 34, 35 } << 1LL;
    // Setting the status a device already has must raise no event at all.
    QTest::newRow("status unchanged") << Change::SameStatus << QList<int> {} << -1LL;
}

void TestEventDispatch::siteChangesRaiseEvents()
{
    QFETCH(Change, change);
    QFETCH(QList<int>, types);
    QFETCH(long long, removedFlag);

    RecordingObserver obs;
    Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    CDeviceBean dev;
    // Device 1 is read first so the SameStatus case can set its current status again.
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    switch (change) {
    case Change::DeviceStatus:
        QCOMPARE(simctl::SetDeviceStatus(1, SVC_ERR_DEVICE_OFFLINE), 0);
        break;
    case Change::ChannelStatus:
        QCOMPARE(simctl::SetChannelStatus(CChannelBean::MakeId(1, 2), SVC_ERR_CHANNEL_OFFLINE), 0);
        break;
    case Change::RenameDevice:
        QCOMPARE(simctl::RenameDevice(1, "Renamed"), 0);
        break;
    case Change::AddDevice: {
        CDeviceBean added;
        added.orgId = 1;
        added.name = "Added";
        added.type = DEVICE_TYPE_IPC;
        QVERIFY(simctl::AddDevice(added) > 0);
        break;
    }
    case Change::RemoveDevice:
        QCOMPARE(simctl::RemoveDevice(1), 0);
        break;
    case Change::SameStatus:
        QCOMPARE(simctl::SetDeviceStatus(1, dev.status), 0);
        break;
    }
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);

    QList<int> got;
    for (const CEventBean& e : obs.Events())
        got << e.type;
    QCOMPARE(got, types);
    if (change == Change::DeviceStatus) {
        // For a device status change the first event carries the device id in lParam[0] and 2005
        // in lParam[1].
        QCOMPARE(obs.Events()[0].lParam[0], 1LL);
        QCOMPARE(obs.Events()[0].lParam[1], 2005LL);
    }
    if (removedFlag >= 0)
        QCOMPARE(obs.Events()[0].lParam[1], removedFlag);
}

ORVANE_TEST(TestEventDispatch);
#include "tst_event_dispatch.moc"
