// The demo site's own life, walked an hour at a time on the walk's own clock:
// short outages of single cameras, about one alarm a minute, and alarm mail
// only where a linkage asks for it.
#include <map>
#include <mutex>
#include <set>

#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// What is offline now: devices by id, and video channels by id.
std::set<long long> OfflineNow(std::set<long long>* recorders = nullptr)
{
    std::set<long long> offline;
    for (long long devId : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(devId, dev) != 0)
            continue;
        if (recorders && dev.type == DEVICE_TYPE_NVR)
            recorders->insert(devId);
        if (!IsOnlineStatus(dev.status))
            offline.insert(devId);
        std::list<CChannelBean> chns;
        Svc()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            if (!IsOnlineStatus(chn.status))
                offline.insert(chn.id);
        }
    }
    return offline;
}

long long DeviceCalled(const std::string& name)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.name == name)
            return id;
    }
    return 0;
}

} // namespace

class TestSiteActivity : public QObject {
    Q_OBJECT
private slots:
    void init() { svctest::FreshDemoSite(); }
    void cleanup()
    {
        simctl::SetActivity(false);
        simctl::ResetSite();
        simctl::WaitEventsDelivered();
    }

    // An hour of the demo at the client's pace: outages last seconds, one at a
    // time, on single cameras or channels, never a recorder or what the site
    // keeps offline; about one alarm a minute; mail only from the one input
    // whose linkage asks for it.
    void aCalmHour_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 2026") << 2026u;
    }
    void aCalmHour()
    {
        QFETCH(unsigned, seed);
        constexpr int kPace = 5000;
        constexpr long long kHour = 3600 * 1000LL;
        std::set<long long> recorders;
        const std::set<long long> offlineBefore = OfflineNow(&recorders);
        QVERIFY(!offlineBefore.empty()); // the demo keeps some things offline
        QVERIFY(!recorders.empty());

        svctest::AlarmRecorder alarms;
        svctest::RecordingObserver mail;
        QCOMPARE(Svc()->AlarmAttachEvent(&alarms), 0);
        QCOMPARE(Svc()->AttachServiceEvent(&mail, EVENT_GROUP_POP_ALARM), 0);

        std::map<long long, long long> wentDown; // what is down now, since when
        long long longest = 0;
        int outages = 0;
        int mostAtOnce = 0;
        QStringList faults;
        const bool walked = simctl::WalkActivity(seed, kPace, kHour, [&](long long now) {
            const std::set<long long> offline = OfflineNow();
            for (long long id : offline) {
                if (offlineBefore.count(id))
                    continue;
                if (recorders.count(id))
                    faults << QStringLiteral("recorder %1 went offline").arg(id);
                if (wentDown.emplace(id, now).second)
                    ++outages;
            }
            for (auto it = wentDown.begin(); it != wentDown.end();) {
                if (offline.count(it->first)) {
                    ++it;
                    continue;
                }
                longest = std::max(longest, now - it->second);
                it = wentDown.erase(it);
            }
            for (long long id : offlineBefore) {
                if (!offline.count(id))
                    faults << QStringLiteral("%1, offline in the site, came online").arg(id);
            }
            // A camera that goes takes its channels with it: one outage, one device.
            std::set<long long> devices;
            for (const auto& item : wentDown)
                devices.insert(item.first & 0xFFFFFFFFLL);
            mostAtOnce = std::max(mostAtOnce, static_cast<int>(devices.size()));
            return true;
        });
        QVERIFY(walked);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->AlarmDetachEvent(&alarms);
        Svc()->DetachServiceEvent(&mail, EVENT_GROUP_POP_ALARM);

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(OfflineNow(), offlineBefore);
        QVERIFY2(outages >= 5, qPrintable(QString::number(outages))); // the site lives
        QVERIFY2(longest <= 2 * kPace, qPrintable(QString::number(longest)));
        QCOMPARE(mostAtOnce, 1);

        const std::vector<CAlarmBean> raised = alarms.Alarms();
        const int perHour = static_cast<int>(raised.size());
        QVERIFY2(perHour >= 30 && perHour <= 90, qPrintable(QString::number(perHour)));
        const long long lobby = DeviceCalled("NVR Lobby");
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0); // linkages are read by a user
        int mailAsked = 0;
        for (const CAlarmBean& a : raised) {
            if (a.devId != lobby || a.alarmType != ALARM_TYPE_ALARM_INPUT_START)
                continue;
            CChannelBean input;
            QCOMPARE(Svc()->GetChnInfo(a.sourceId, input), 0);
            CAlarmLinkActCfg cfg;
            if (Svc()->AlarmGetLink(lobby, std::string(), ALARM_TYPE_ALARM_INPUT_START, input.name, cfg) == 0
                && cfg.sendMail == 1)
                ++mailAsked;
        }
        Svc()->SessionLogout();
        QCOMPARE(mail.Count(EVENT_ALARM_TRAP), mailAsked);
        QVERIFY(mailAsked <= 3);
    }

    // A walk is the generator's alone: refused while its thread runs.
    void walkRefusedWhileRunning()
    {
        simctl::SetActivity(true, 5000);
        QVERIFY(!simctl::WalkActivity(1, 5000, 60000, nullptr));
        simctl::SetActivity(false);
        QVERIFY(simctl::WalkActivity(1, 5000, 60000, nullptr));
    }

    // Ended in the middle of an outage (as the client's end stops the
    // generator): the camera comes back, so a saved site never keeps a blip
    // as a lasting outage.
    void endedMidOutage()
    {
        const std::set<long long> before = OfflineNow();
        bool seen = false;
        QVERIFY(simctl::WalkActivity(3, 5000, 3600 * 1000LL, [&](long long) {
            seen = OfflineNow() != before;
            return !seen;
        }));
        QVERIFY(seen);
        QCOMPARE(OfflineNow(), before);
    }
};

ORVANE_TEST(TestSiteActivity);
#include "tst_site_activity.moc"
