// The alarm history of the stand-in: conditions, counting and paging per
// session, acknowledgements, the file it keeps, generated alarms, alarm
// pictures, the device of a channel and the live-view linkage event.
#include <QtTest>

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>

#include "sim_alarmhist.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

using namespace svctest;

// Checks the service's alarm history. It stores a six-alarm fixture through simctl, counts matches
// with AlarmQueryElement, and reads pages of that count with AlarmGetElement. It also covers
// AlarmCheck acknowledgements and their survival across reloads of the history file, generated
// alarms, snapshot pictures, channel-to-device lookup and the live-view linkage event. Every test
// starts from a fresh demo site with generated alarm days set to zero, so only what the test
// stores is counted, and ends by logging out and clearing injected faults. Paging is refused until
// a count has been made in the session, so the tests count before they page. The metatype
// declaration lets a list of condition items be a data-driven column.
Q_DECLARE_METATYPE(std::list<CAlarmQueryCondItem>)

namespace {

// Reads the text in the fixture's format as local time and returns epoch seconds, which the
// time-bound condition items carry as decimal text.
long long Secs(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss")).toSecsSinceEpoch();
}

// A small history: six alarms of distinct times, types, levels and sources.
struct Fixture {
    const char* time;
    long long type;
    int level;
    const char* source;
    // Only the alarm-panel entry has a non-zero sub-type, so the sub-type row finds that entry
    // alone.
    long long subType;
};

// The order matters: StoreFixture returns ids in this order, and expected results name alarms by
// index into it. Entries 0 and 5 share type, level and source, so rows that match one find both.
// The lower-case "gate south" checks case folding, and the percent and underscore in entry 2 check
// that text matching is literal. Times rise with the index, so newest first reads 5 down to 0.
const Fixture kAlarms[] = {
    { "2001-02-01 08:00:00", ALARM_TYPE_MOTION_START, 3, "Gate North", 0 },
    { "2001-02-01 09:00:00", ALARM_TYPE_VIDEO_LOSS_START, 2, "gate south", 0 },
    { "2001-02-02 10:00:00", ALARM_TYPE_ALARM_INPUT_START, 0, "Lobby 50%_x", 0 },
    { "2001-02-03 11:00:00", ALARM_TYPE_ALARM_PANEL, 0, "Zone A", 100101 },
    { "2001-02-03 12:00:00", ALARM_TYPE_DEVICE_OFFLINE, 1, "NVR Lobby", 0 },
    { "2001-02-04 13:00:00", ALARM_TYPE_MOTION_START, 3, "Gate North", 0 },
};

// Stores the whole fixture as one batch and returns the ids that the store assigned, index-aligned
// with kAlarms. alarmId is not set here, and every alarm gets the same source id.
std::vector<long long> StoreFixture()
{
    std::vector<CAlarmBean> alarms;
    for (const Fixture& f : kAlarms) {
        CAlarmBean a;
        a.alarmTime = f.time;
        a.alarmType = f.type;
        a.alarmLevel = f.level;
        a.sourceName = f.source;
        a.subType = f.subType;
        a.sourceId = 0x100000001LL;
        alarms.push_back(a);
    }
    return simctl::StoreAlarms(alarms);
}

CAlarmQueryCondItem Item(int field, int oper, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.field = field;
    item.oper = oper;
    item.value = value;
    return item;
}

CAlarmQueryCond Cond(std::list<CAlarmQueryCondItem> items)
{
    CAlarmQueryCond cond;
    cond.items = std::move(items);
    // Every condition built here ends with a time item using QUERY_OP_END and an empty value. The
    // count of 20 exceeds the six fixture alarms, so the windowed form cuts nothing unless a test
    // lowers it.
    cond.items.push_back(Item(ALARM_FIELD_TIME, QUERY_OP_END, ""));
    cond.count = 20;
    return cond;
}

// The fixture's positions (0 = first stored) of the alarms a query finds, in its order.
QList<int> Positions(const std::list<CAlarmBean>& alarms, const std::vector<long long>& ids)
{
    QList<int> out;
    for (const CAlarmBean& a : alarms)
        out << int(std::find(ids.begin(), ids.end(), a.alarmId) - ids.begin());
    return out;
}

// An alarm with every field set (and nothing the stand-in would fill in).
CAlarmBean FullAlarm(long long id, const std::string& time)
{
    // Each field gets a distinct non-default value, so a field dropped or swapped on the way
    // through the store breaks the == comparison. Examples are a negative extra1, extra3 at bit
    // 30, and source and org ids wider than 32 bits.
    CAlarmBean a;
    a.alarmId = id;
    a.alarmType = ALARM_TYPE_ALARM_PANEL;
    a.subType = 100101;
    a.alarmLevel = 2;
    a.alarmGroup = 7;
    a.sourceId = 0x300000001LL;
    a.devId = 0x1;
    a.orgId = 0x5000000001LL;
    a.extra1 = -3;
    a.alarmTime = time;
    // The comma and the non-ASCII letter must come back byte for byte, through both the held
    // record and the reloaded file.
    a.sourceName = QString::fromUtf8("Zone 3, Tür").toStdString();
    a.devName = "Alarm Host";
    a.orgName = "Head Office";
    a.extra2 = "extra";
    a.extra3 = 1 << 30;
    return a;
}

class RecordingAlarmObserver : public IObserver<CAlarmBean> {
public:
    void OnAlarmEvent(CAlarmBean*) override { ++calls; }
    // The counter is atomic so it can be read on the test thread while another thread increments
    // it.
    std::atomic<int> calls { 0 };
};

} // namespace

// QtTest runs init before and cleanup after each test function, and again for each data row.
class TstAlarmHistory : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FreshDemoSite();
        // Turns off generated alarms, so totals and pages contain only what each test stores.
        // generatedAlarmsAreStable turns them back on for itself.
        simctl::SetGeneratedAlarmDays(0);
    }
    void cleanup()
    {
        Svc()->SessionLogout();
        // Drops any failure that FailNext queued but a test left unconsumed, so it cannot hit the
        // next test's first call.
        simctl::ClearFaults();
    }

    void conditionItems_data()
    {
        QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
        QTest::addColumn<QList<int>>("found");
        // With no item, all six come back newest first, the reverse of the fixture order.
        const QList<int> all { 5, 4, 3, 2, 1, 0 };
        QTest::newRow("no item: everything, newest first") << std::list<CAlarmQueryCondItem> {} << all;
        // Both bounds equal stored times, entries 1 and 3. The expected 3, 2, 1 therefore shows
        // that each bound includes an alarm lying exactly on it.
        QTest::newRow("time bounds include both ends")
            << std::list<CAlarmQueryCondItem> { Item(1, 3, std::to_string(Secs("2001-02-01 09:00:00"))),
                   Item(1, 4, std::to_string(Secs("2001-02-03 11:00:00"))) }
            << QList<int> { 3, 2, 1 };
        QTest::newRow("one type") << std::list<CAlarmQueryCondItem> { Item(2, 9, "501") } << QList<int> { 5, 0 };
        QTest::newRow("a list of types")
            << std::list<CAlarmQueryCondItem> { Item(2, 9, "505,19") } << QList<int> { 4, 1 };
        // An empty list text matches nothing; it is not read as no restriction.
        QTest::newRow("an empty type list finds nothing")
            << std::list<CAlarmQueryCondItem> { Item(2, 9, "") } << QList<int> {};
        QTest::newRow("levels") << std::list<CAlarmQueryCondItem> { Item(4, 9, "0,1") } << QList<int> { 4, 3, 2 };
        QTest::newRow("source text ignores case")
            << std::list<CAlarmQueryCondItem> { Item(3, 5, "GATE") } << QList<int> { 5, 1, 0 };
        // Under a LIKE-style pattern "50%_" would match more. Only the source that literally holds
        // these characters is expected.
        QTest::newRow("source text is literal, no wildcards")
            << std::list<CAlarmQueryCondItem> { Item(3, 5, "50%_") } << QList<int> { 2 };
        QTest::newRow("a wildcard matches only itself")
            << std::list<CAlarmQueryCondItem> { Item(3, 5, "%") } << QList<int> { 2 };
        QTest::newRow("sub-types") << std::list<CAlarmQueryCondItem> { Item(10, 9, "100101") } << QList<int> { 3 };
        // The fixture holds no acknowledged alarm, so status "0" finds all six and "1" finds none.
        QTest::newRow("not acknowledged") << std::list<CAlarmQueryCondItem> { Item(5, 0, "0") } << all;
        QTest::newRow("acknowledged") << std::list<CAlarmQueryCondItem> { Item(5, 0, "1") } << QList<int> {};
        // Items combine as a conjunction. "gate" finds 5, 1 and 0, level "3" keeps 5 and 0, and
        // the time item up to the start of the second day keeps only 0.
        QTest::newRow("items combine")
            << std::list<CAlarmQueryCondItem> { Item(3, 5, "gate"), Item(4, 9, "3"),
                   Item(1, 4, std::to_string(Secs("2001-02-02 00:00:00"))) }
            << QList<int> { 0 };
    }
    void conditionItems()
    {
        QFETCH(std::list<CAlarmQueryCondItem>, items);
        QFETCH(QList<int>, found);
        const std::vector<long long> ids = StoreFixture();
        int total = -1;
        // Three paths must agree: the count's total, a page read from that count, and the windowed
        // query, which returns records directly.
        QCOMPARE(Svc()->AlarmQueryElement(Cond(items), total), 0);
        QCOMPARE(total, found.size());
        std::list<CAlarmBean> page;
        // A page of 100 covers any possible match, so the whole result is compared in order.
        QCOMPARE(Svc()->AlarmGetElement(0, 100, page), 0);
        QCOMPARE(Positions(page, ids), found);
        // The windowed form answers the same records.
        CAlarmQueryCond cond = Cond(items);
        // Raising the window above Cond's 20 keeps the windowed form from cutting the result.
        cond.count = 100;
        QCOMPARE(Svc()->AlarmQueryElement(cond, page), 0);
        QCOMPARE(Positions(page, ids), found);
    }

    void unreadableConditions_data()
    {
        QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
        QTest::newRow("unknown field") << std::list<CAlarmQueryCondItem> { Item(77, 0, "1") };
        QTest::newRow("text in a number list") << std::list<CAlarmQueryCondItem> { Item(2, 9, "501,x") };
        QTest::newRow("status out of range") << std::list<CAlarmQueryCondItem> { Item(5, 0, "2") };
        QTest::newRow("time not a number") << std::list<CAlarmQueryCondItem> { Item(1, 3, "yesterday") };
    }
    void unreadableConditions()
    {
        QFETCH(std::list<CAlarmQueryCondItem>, items);
        StoreFixture();
        int total = -1;
        // Each row holds one malformed item, and the whole count is refused as invalid; the item
        // is not skipped.
        QCOMPARE(Svc()->AlarmQueryElement(Cond(items), total), SVC_ERR_INVALID_ARG);
    }

    void pagesComeFromTheLastCount()
    {
        const std::vector<long long> ids = StoreFixture();
        std::list<CAlarmBean> page;
        // Nothing counted yet in this session.
        QCOMPARE(Svc()->AlarmGetElement(0, 2, page), SVC_ERR_INVALID_ARG);
        int total = 0;
        QCOMPARE(Svc()->AlarmQueryElement(Cond({ Item(2, 9, "501,505,601") }), total), 0);
        QCOMPARE(total, 4);
        // The count found four alarms. Offset 2 with length 2 yields the two oldest of them,
        // fixture entries 1 and 0.
        QCOMPARE(Svc()->AlarmGetElement(2, 2, page), 0);
        QCOMPARE(Positions(page, ids), (QList<int> { 1, 0 }));
        // Offset 3 with length 5 runs past the end. The page is cut to the one remaining record,
        // not refused.
        QCOMPARE(Svc()->AlarmGetElement(3, 5, page), 0);
        QCOMPARE(page.size(), size_t(1));
        // An offset beyond the total returns an empty page with success. Only the negative offset
        // below is refused.
        QCOMPARE(Svc()->AlarmGetElement(9, 5, page), 0);
        QVERIFY(page.empty());
        QCOMPARE(Svc()->AlarmGetElement(-1, 5, page), SVC_ERR_INVALID_ARG);
        CAlarmBean one;
        // The by-id overload reads any stored alarm regardless of the last count: ids[3] is not
        // among the four counted.
        QCOMPARE(Svc()->AlarmGetElement(ids[3], one), 0);
        QCOMPARE(one.sourceName, std::string("Zone A"));
        QCOMPARE(Svc()->AlarmGetElement(ids.back() + 100, one), SVC_ERR_NOT_FOUND);
    }

    void acknowledgementIsKept()
    {
        const std::vector<long long> ids = StoreFixture();
        std::list<long long> none;
        Svc()->SessionLogout();
        // Acknowledging requires a logged-in session, checked before the list is looked at.
        QCOMPARE(Svc()->AlarmCheck(none, "x"), SVC_ERR_NOT_LOGGED_IN);
        QCOMPARE(LoginAdmin(), 0);
        QCOMPARE(Svc()->AlarmCheck(none, "x"), SVC_ERR_INVALID_ARG);
        std::list<long long> unknown { ids[0], ids.back() + 100 };
        // One unknown id refuses the whole list. The known ids[0] in it stays unacknowledged, as
        // the next lines check.
        QCOMPARE(Svc()->AlarmCheck(unknown, "x"), SVC_ERR_NOT_FOUND);
        CAlarmBean a;
        QCOMPARE(simctl::HistoryAlarm(ids[0], a), 0);
        QCOMPARE(a.checkStatus, 0); // nothing of a refused list changed

        // The remark holds a comma, quotes and non-ASCII text, so the file's line format must keep
        // it intact across the reload below.
        const std::string remark = QString::fromUtf8("门口, \"已处理\"").toStdString();
        std::list<long long> two { ids[1], ids[4] };
        QCOMPARE(Svc()->AlarmCheck(two, remark.c_str()), 0);
        // A second acknowledgement keeps the first.
        std::list<long long> again { ids[1] };
        // A second acknowledgement of ids[1] with another remark succeeds, but the loop below
        // still expects the first user and remark on it.
        QCOMPARE(Svc()->AlarmCheck(again, "later"), 0);
        // The reload makes the checks read what was written to the history file, not only what is
        // held in memory.
        simctl::ReloadAlarmHistory();
        for (long long id : two) {
            QCOMPARE(simctl::HistoryAlarm(id, a), 0);
            QCOMPARE(a.checkStatus, 1);
            QCOMPARE(a.checkUser, std::string("admin"));
            QCOMPARE(a.remark, remark);
            QVERIFY(!a.checkTime.empty());
        }
        int total = 0;
        // Together with the item for "admin", the count finds exactly the two alarms acknowledged
        // above.
        QCOMPARE(Svc()->AlarmQueryElement(Cond({ Item(5, 0, "1"), Item(6, 0, "admin") }), total), 0);
        QCOMPARE(total, 2);
    }

    void acknowledgeNeedsTheRight()
    {
        const std::vector<long long> ids = StoreFixture();
        QCOMPARE(LoginOperator(), 0);
        // Removing the operator's permissions after login takes effect for the current session, so
        // the next acknowledgement is refused.
        QCOMPARE(simctl::SetUserPermissions("operator", {}), 0);
        std::list<long long> one { ids[0] };
        QCOMPARE(Svc()->AlarmCheck(one, ""), SVC_ERR_NO_PERMISSION);
    }

    void raisedAlarmsOutliveAReload()
    {
        // A burst as a storm brings it, then the service stops and starts.
        const int kBurst = 5000;
        std::vector<long long> ids;
        for (int i = 0; i < kBurst; ++i)
            ids.push_back(simctl::RaiseAlarmOn(0x100000001LL, ALARM_TYPE_MOTION_START));
        // Stopping and starting the service reloads the history, so all 5000 raised alarms must be
        // on file by the time CleanupService returns.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(simctl::StoredAlarmCount(), size_t(kBurst));
        int total = 0;
        QCOMPARE(Svc()->AlarmQueryElement(Cond({}), total), 0);
        QCOMPARE(total, kBurst);
        std::list<CAlarmBean> page;
        QCOMPARE(Svc()->AlarmGetElement(0, 1, page), 0);
        // Newest first, the first record is the last one raised. Its id lies above 32 bits, so
        // truncation in the file or the count would break this comparison.
        QCOMPARE(page.front().alarmId, ids.back());
        QVERIFY(ids.front() > (1LL << 32)); // ids beyond 32 bits come back whole
    }

    void tornLastLineIsDropped()
    {
        StoreFixture();
        simctl::ReloadAlarmHistory();
        const QString path = QString::fromStdString(simctl::AlarmHistoryPath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // The fragment is a valid start of a record, so loading must reject it for lacking its
        // line end, not because it is unreadable.
        file.write("{\"id\":\"99999\",\"t\":\"501\""); // no line end: cut short
        file.close();
        simctl::ReloadAlarmHistory();
        // Only the unterminated line is lost; all six complete fixture lines still load.
        QCOMPARE(simctl::StoredAlarmCount(), std::size(kAlarms));
    }

    void generatedAlarmsAreStable()
    {
        simctl::SetGeneratedAlarmDays(2);
        int total = 0;
        QCOMPARE(Svc()->AlarmQueryElement(Cond({}), total), 0);
        // The number of generated alarms depends on the generator, so only a non-zero total is
        // required.
        QVERIFY(total > 0);
        std::list<CAlarmBean> first;
        QCOMPARE(Svc()->AlarmGetElement(0, 50, first), 0);
        const CAlarmBean sample = first.back();
        // A generated alarm's id is required to be at least 2^62.
        QVERIFY(sample.alarmId > (1LL << 62) - 1);
        QVERIFY(!sample.sourceName.empty());
        // Its source is a channel with a non-zero channel number.
        QVERIFY(CChannelBean::NumberOf(sample.sourceId) > 0);
        // The same after a reload; acknowledging one keeps that too.
        QCOMPARE(LoginAdmin(), 0);
        std::list<long long> one { sample.alarmId };
        QCOMPARE(Svc()->AlarmCheck(one, "seen"), 0);
        simctl::ReloadAlarmHistory();
        CAlarmBean again;
        // After the reload the same generated alarm is expected under the same id, with the same
        // time and the acknowledgement made before the reload.
        QCOMPARE(Svc()->AlarmGetElement(sample.alarmId, again), 0);
        QCOMPARE(again.alarmTime, sample.alarmTime);
        QCOMPARE(again.checkStatus, 1);
        QCOMPARE(again.remark, std::string("seen"));
    }

    void channelAnswersItsDevice()
    {
        const long long devId = simctl::DeviceIdByName("NVR Lobby");
        QVERIFY(devId > 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(devId, dev), 0);
        // For a plain device, altId equals its own id.
        QCOMPARE(dev.altId, devId);
        // A recorder's camera: its element, keyed by its recorder.
        QCOMPARE(Svc()->DevGetElement((2LL << 32) | devId, dev), 0);
        QCOMPARE(dev.altId, devId);
        QCOMPARE(dev.type, int(DEVICE_TYPE_IPC));
        // The camera of a single-camera device carries the device's type.
        const long long street = simctl::DeviceIdByName("Shared Cam Street");
        QCOMPARE(Svc()->DevGetElement(CChannelBean::MakeId(street, 1), dev), 0);
        // Channel 1 of a single-camera device answers with the device's own type, not the plain
        // IPC type.
        QCOMPARE(dev.type, int(DEVICE_TYPE_CLOUD_SHARED_IPC));
        QCOMPARE(dev.altId, street);
    }

    void alarmAddsARecordingAroundIt_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("a recorder's camera") << "NVR Lobby" << true;
        QTest::newRow("a shared street camera") << "Shared Cam Street" << true;
        QTest::newRow("a camera that keeps none") << "PTZ Dome Entrance" << false;
    }
    void alarmAddsARecordingAroundIt()
    {
        QFETCH(QString, device);
        QFETCH(bool, recorded);
        QCOMPARE(LoginAdmin(), 0);
        const long long chn = CChannelBean::MakeId(simctl::DeviceIdByName(device.toStdString()), 1);
        // Ten minutes back, so the search window from t-10 to t+20 lies wholly in the past.
        const long long t = QDateTime::currentSecsSinceEpoch() - 600;
        CAlarmBean alarm;
        alarm.sourceId = chn;
        alarm.alarmType = ALARM_TYPE_MOTION_START;
        // Same text format as the fixture, so the raised alarm's time is t in local time.
        alarm.alarmTime = QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        simctl::RaiseAlarm(alarm);
        std::list<CRecordBean> found;
        const int rc = Svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_EVENT, t - 10, t + 20, found);
        if (!recorded) {
            // For a camera that keeps no recordings, any of a refused search, an empty result or a
            // first record not covering t counts as no recording.
            QVERIFY(rc != 0 || found.empty() || found.front().beginTime > t || found.front().endTime < t);
            return;
        }
        QCOMPARE(rc, 0);
        QVERIFY(!found.empty());
        // The first event record found must span the alarm time.
        QVERIFY(found.front().beginTime <= t && found.front().endTime >= t);
    }

    void alarmPictures()
    {
        std::list<CAlarmSnapshotPic> pictures;
        const long long devId = simctl::DeviceIdByName("NVR Lobby");
        // A device-offline alarm on the recorder itself has no picture and gets its own error
        // code.
        QCOMPARE(Svc()->AlarmFindAlarmSnapShotURL(devId, 1000, ALARM_TYPE_DEVICE_OFFLINE, pictures),
            SVC_ERR_NO_ALARM_PICTURE);
        // The channel number 1 sits in the upper 32 bits over the recorder's id in the lower.
        const long long chn = (1LL << 32) | devId;
        QCOMPARE(Svc()->AlarmFindAlarmSnapShotURL(chn, 1000, ALARM_TYPE_MOTION_START, pictures), 0);
        QVERIFY(pictures.size() >= 2);
        QTemporaryDir dir;
        const std::string base = (dir.path() + QStringLiteral("/pic")).toStdString();
        // The base path has no extension. The saved file is expected at base plus ".jpg", which
        // the load below opens as JPEG.
        QCOMPARE(Svc()->AlarmSaveSnapshotFile(pictures.front().url, base), 0);
        QImage image;
        QVERIFY(image.load(QString::fromStdString(base) + QStringLiteral(".jpg"), "JPG"));
        QVERIFY(!image.isNull());
        // A text that is not one of the returned urls is refused as invalid.
        QCOMPARE(Svc()->AlarmSaveSnapshotFile("nothing", base), SVC_ERR_INVALID_ARG);
        // A folder that does not exist gives a file-write error, not invalid argument.
        QCOMPARE(Svc()->AlarmSaveSnapshotFile(pictures.front().url, "/no/such/folder/pic"), SVC_ERR_FILE_WRITE);
    }

    void linkedAlarmCarriesWideChannels()
    {
        RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_ALARM_LIVE), 0);
        std::vector<long long> seen;
        // The hook runs during delivery and reads lParam[0] as the alarm's address and lParam[1]
        // as the action list's address. It copies the ids out rather than keeping the pointers.
        observer.before = [&seen](CEventBean* e) {
            const auto* actions = reinterpret_cast<const std::list<CLinkLiveBean>*>(static_cast<intptr_t>(e->lParam[1]));
            const auto* alarm = reinterpret_cast<const CAlarmBean*>(static_cast<intptr_t>(e->lParam[0]));
            seen.push_back(alarm->alarmId);
            for (const CLinkLiveBean& a : *actions)
                seen.push_back(a.chnId);
        };
        CAlarmBean alarm;
        alarm.sourceId = 0x100000001LL;
        alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
        std::list<CLinkLiveBean> actions(3);
        long long chn = 0x100000001LL;
        // Each step adds one to the upper 32 bits, giving channel numbers 1, 2 and 3 over the same
        // lower part.
        for (CLinkLiveBean& a : actions) {
            a.chnId = chn;
            a.duration = 10;
            chn += 1LL << 32;
        }
        const long long id = simctl::RaiseLinkedAlarm(alarm, actions);
        // Waiting for delivery before detaching lets the count and the copied ids include the
        // event.
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_ALARM_LIVE);
        QCOMPARE(observer.Count(EVENT_ALARM_LIVE_VIEW), 1);
        // The alarm id comes first because the hook pushes it before the channels. The three
        // channel ids must arrive whole and in list order.
        QCOMPARE(seen, (std::vector<long long> { id, 0x100000001LL, 0x200000001LL, 0x300000001LL }));
    }

    void failuresOnDemand_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("count") << "AlarmQueryElement";
        QTest::newRow("page") << "AlarmGetElement";
        QTest::newRow("acknowledge") << "AlarmCheck";
    }
    void failuresOnDemand()
    {
        QFETCH(QString, op);
        const std::vector<long long> ids = StoreFixture();
        QCOMPARE(LoginAdmin(), 0);
        int total = 0;
        // Counting first makes the page case fail only from the injected fault, not from a missing
        // count.
        QCOMPARE(Svc()->AlarmQueryElement(Cond({}), total), 0);
        // Queues exactly one busy failure for the operation named by the row.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        std::list<CAlarmBean> page;
        std::list<long long> one { ids[0] };
        const int rc = op == QLatin1String("AlarmQueryElement") ? Svc()->AlarmQueryElement(Cond({}), total)
            : op == QLatin1String("AlarmGetElement")            ? Svc()->AlarmGetElement(0, 5, page)
                                                                : Svc()->AlarmCheck(one, "");
        QCOMPARE(rc, SVC_ERR_SERVER_BUSY);
        CAlarmBean a;
        QCOMPARE(simctl::HistoryAlarm(ids[0], a), 0);
        // After the refused call, including the acknowledgement case, ids[0] is still
        // unacknowledged.
        QCOMPARE(a.checkStatus, 0);
    }

    // Every field comes back from the store as it went in, also a time text
    // that its seconds would not give back; the file keeps all but the extras.
    void everyFieldComesBack_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("checkUser");
        // Rows with a user also fill in the acknowledgement fields below, so those fields go
        // through the store too.
        QTest::newRow("a usual time") << "2001-02-01 08:00:00" << "";
        QTest::newRow("a usual time, acknowledged") << "2001-02-01 08:00:00" << "admin";
        QTest::newRow("not a time") << "yesterday noon" << "";
        QTest::newRow("a day that does not exist") << "2001-02-30 08:00:00" << "admin";
        QTest::newRow("an hour past the day") << "2001-02-01 24:00:00" << "";
        // The times from "not a time" to here are ones that parsing to seconds and formatting back
        // would not reproduce.
        QTest::newRow("a time with more to it") << "2001-02-01 08:00:00.250" << "";
    }
    void everyFieldComesBack()
    {
        QFETCH(QString, time);
        QFETCH(QString, checkUser);
        CAlarmBean a = FullAlarm(4000, time.toStdString());
        if (!checkUser.isEmpty()) {
            a.checkStatus = 1;
            a.checkUser = checkUser.toStdString();
            a.checkTime = "2001-02-01 08:05:00";
            a.remark = QString::fromUtf8("已处理, \"ok\"").toStdString();
        }
        // StoreAlarms keeps an alarmId set by the caller and returns it unchanged.
        QCOMPARE(simctl::StoreAlarms({ a }), std::vector<long long> { a.alarmId });
        CAlarmBean back;
        QCOMPARE(simctl::HistoryAlarm(a.alarmId, back), 0);
        // Before any reload the held record compares equal in every field, extras included.
        QVERIFY(back == a);
        // The extras live only as long as the session.
        simctl::ReloadAlarmHistory();
        // After the reload the extras come back as 0 and empty, so the expected record is reset
        // before comparing.
        a.extra1 = 0;
        a.extra2.clear();
        a.extra3 = 0;
        QCOMPARE(simctl::HistoryAlarm(a.alarmId, back), 0);
        QVERIFY(back == a);
        // The time text comes back verbatim, even for rows that are not valid times.
        QCOMPARE(back.alarmTime, time.toStdString());
    }

    void idsOutOfOrderAndRepeated()
    {
        // All at one time, so a count orders them by id alone.
        std::vector<CAlarmBean> alarms;
        for (long long id : { 10, 30, 20, 5 })
            alarms.push_back(FullAlarm(id, "2001-02-01 08:00:00"));
        // alarms[2] is id 20 with an unreadable time and an acknowledgement. The later id-20 alarm
        // must replace it whole.
        alarms[2].alarmTime = "not a time";
        alarms[2].checkStatus = 1;
        alarms[2].checkUser = "admin";
        // The same id again replaces the alarm, its own time and acknowledgement included.
        CAlarmBean again = FullAlarm(20, "2001-02-01 08:00:00");
        again.sourceName = "Replaced";
        again.extra1 = again.extra3 = 0; // the file would not keep them
        again.extra2.clear();
        alarms.push_back(again);
        // Five alarms, but only four distinct ids, hence the count of 4 below.
        simctl::StoreAlarms(alarms);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(simctl::StoredAlarmCount(), size_t(4));
            int total = 0;
            QCOMPARE(Svc()->AlarmQueryElement(Cond({}), total), 0);
            std::list<CAlarmBean> page;
            QCOMPARE(Svc()->AlarmGetElement(0, 10, page), 0);
            std::vector<long long> order;
            for (const CAlarmBean& a : page)
                order.push_back(a.alarmId);
            // The replacement gave id 20 the common readable time, so all four sort by id alone,
            // descending.
            QCOMPARE(order, (std::vector<long long> { 30, 20, 10, 5 }));
            CAlarmBean back;
            QCOMPARE(simctl::HistoryAlarm(20, back), 0);
            QVERIFY(back == again);
            // Id 7 was never stored.
            QCOMPARE(simctl::HistoryAlarm(7, back), SVC_ERR_NOT_FOUND);
            // The second pass repeats every check after a reload, so the file must also hold one
            // record per id, the replacement.
            simctl::ReloadAlarmHistory();
        }
    }

    // Each count decides anew which names hold the text, whatever the last one asked.
    void sourceTextOnSharedNames_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("totals");
        // "north" finds the two Gate North alarms, "gate" adds gate south, and empty text matches
        // all six.
        QTest::newRow("narrower, then wider") << QStringList { "north", "gate", "" } << QList<int> { 2, 3, 6 };
        // "a" finds both Gate North, gate south and Zone A. "LOBBY" finds Lobby 50%_x and NVR
        // Lobby, and "zone" only Zone A.
        QTest::newRow("wider, then narrower") << QStringList { "a", "LOBBY", "zone" } << QList<int> { 4, 2, 1 };
        // "lift" finds none and empty text all six. "E" finds both Gate North, gate south and Zone
        // A.
        QTest::newRow("none, then all") << QStringList { "lift", "", "E" } << QList<int> { 0, 6, 4 };
    }
    void sourceTextOnSharedNames()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, totals);
        StoreFixture();
        for (int i = 0; i < texts.size(); ++i) {
            int total = -1;
            QCOMPARE(Svc()->AlarmQueryElement(Cond({ Item(3, 5, texts[i].toStdString()) }), total), 0);
            QCOMPARE(total, totals[i]);
        }
    }

    void trimmingDropsTheOldest()
    {
        // When the history is full and a chunk more arrives, the oldest go,
        // with what was kept beside them; the file is rewritten without them.
        const size_t cap = sim::SimAlarmHistory::kMaxStored;
        const size_t chunk = sim::SimAlarmHistory::kTrimChunk;
        // With ids 1 to cap+chunk stored, the oldest chunk ids are expected to go, so the lowest
        // id kept is chunk+1.
        const long long firstKept = 1 + static_cast<long long>(chunk);
        std::vector<CAlarmBean> alarms;
        alarms.reserve(cap + chunk);
        for (size_t i = 0; i < cap + chunk; ++i) {
            CAlarmBean a;
            a.alarmId = 1 + static_cast<long long>(i);
            a.alarmType = ALARM_TYPE_MOTION_START;
            a.sourceId = 0x1; // no camera: no alarm recordings to make
            a.alarmTime = "2001-02-01 08:00:00";
            // Names change as the alarms go on: the early ones are dropped.
            a.sourceName = i < chunk ? "Early " + std::to_string(i) : "Door " + std::to_string(i % 7);
            alarms.push_back(a);
        }
        // The last dropped alarm and the first kept one both get an unreadable time and an
        // acknowledgement. The kept one must keep them, and the dropped one's must go with it.
        for (long long id : { 1LL, firstKept }) {
            CAlarmBean& a = alarms[size_t(id - 1)];
            a.alarmTime = "not a time";
            a.checkStatus = 1;
            a.checkUser = "admin";
            a.remark = "seen " + std::to_string(id);
        }
        // Counted over the kept alarms only. "Door 3" is the name wherever i % 7 == 3.
        const int door3 = int(std::count_if(alarms.begin() + long(chunk), alarms.end(),
            [](const CAlarmBean& a) { return a.sourceName == "Door 3"; }));
        simctl::StoreAlarms(alarms);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(simctl::StoredAlarmCount(), cap);
            CAlarmBean back;
            // Id chunk, the last of the dropped chunk, is gone.
            QCOMPARE(simctl::HistoryAlarm(firstKept - 1, back), SVC_ERR_NOT_FOUND);
            QCOMPARE(simctl::HistoryAlarm(firstKept, back), 0);
            QCOMPARE(back.alarmTime, std::string("not a time"));
            QCOMPARE(back.checkUser, std::string("admin"));
            QCOMPARE(back.remark, "seen " + std::to_string(firstKept));
            int total = -1;
            // No trimmed "Early" name is still found by text.
            QCOMPARE(Svc()->AlarmQueryElement(Cond({ Item(3, 5, "early") }), total), 0);
            QCOMPARE(total, 0);
            QCOMPARE(Svc()->AlarmQueryElement(Cond({ Item(3, 5, "door 3") }), total), 0);
            QCOMPARE(total, door3);
            // The second pass after the reload shows that the rewritten file holds the same
            // trimmed history.
            simctl::ReloadAlarmHistory();
        }
        // The first alarm again, late: the oldest of a full history, it goes at once.
        simctl::StoreAlarms({ alarms[0] });
        // The count stays at cap, so no kept alarm was dropped to make room for the late one.
        QCOMPARE(simctl::StoredAlarmCount(), cap);
        CAlarmBean back;
        QCOMPARE(simctl::HistoryAlarm(1, back), SVC_ERR_NOT_FOUND);
    }

private:
    static int LoginAdmin() { return Svc()->SessionLogin("admin", "Orvane#2026", 0); }
    static int LoginOperator() { return Svc()->SessionLogin("operator", "Operator#2026", 0); }
};

// Registers the class with the test registry so the suite runs it.
ORVANE_TEST(TstAlarmHistory);
#include "tst_alarmhist.moc"
