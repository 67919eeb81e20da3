// Stored face records of the stand-in: each face camera's generated days,
// the live records of the monitoring, the query items, the kept results and
// their slices, the pictures made on fetch and the whole snapshot.
#include <QDateTime>
#include <QImage>
#include <QtTest>

#include <set>

#include "face_fixtures.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Builds the channel id of channel 1 of the named demo device; SetFaceRecordCount keys each
// camera's generated days by this id.
long long Camera(const char* device)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), 1);
}

// One query condition item made of a field, an operator and a text value, as FaceAlarmQueryElement
// reads it.
CAlarmQueryCondItem Item(int field, int oper, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.field = field;
    item.oper = oper;
    item.value = value;
    return item;
}

// The items, then the closing one.
CAlarmQueryCond Cond(std::list<CAlarmQueryCondItem> items = {})
{
    CAlarmQueryCond cond;
    cond.items = std::move(items);
    // The closing item is pushed after the given items, so it is always last; Cond() with no items
    // holds only the closing item.
    cond.items.push_back(Item(ALARM_FIELD_TIME, QUERY_OP_END, ""));
    cond.count = 16;
    return cond;
}

// The two inclusive bounds of one local calendar day, from 00:00:00 to 23:59:59, as epoch seconds
// in decimal text.
std::list<CAlarmQueryCondItem> Day(const QDate& day)
{
    return { Item(ALARM_FIELD_TIME, QUERY_OP_TIME_FROM, std::to_string(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch())),
        Item(ALARM_FIELD_TIME, QUERY_OP_TIME_TO, std::to_string(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch())) };
}

// Returns the total on success and the negated error code on failure; for example, a refusal with
// SVC_ERR_INVALID_ARG comes back as -SVC_ERR_INVALID_ARG, which failedCountKeepsResult checks.
int Count(const CAlarmQueryCond& cond, int type)
{
    int total = -1;
    const int rc = Svc()->FaceAlarmQueryElement(cond, static_cast<tagFaceRecordType>(type), total);
    return rc == 0 ? total : -rc;
}

// Reads a slice of the result kept by the last count of this type. The return code is ignored, so
// a refused fetch gives back the list as the call leaves it.
std::list<CFaceAlarmLogInfo> Get(int start, int count, int type)
{
    std::list<CFaceAlarmLogInfo> list(3); // replaced, not appended to
    Svc()->FaceAlarmGetElement(start, count, static_cast<tagFaceRecordType>(type), list);
    return list;
}

// A record for StoreFaceRecord. The defaults give every record the same gender, birth date and id
// number, so a filter on one of these separates only the records that override it.
CFaceAlarmLogInfo Stored(int time, const std::string& camera, const std::string& name = std::string(),
    int gender = 1, const std::string& birth = "1985/3/7", const std::string& idNumber = "ID-1")
{
    CFaceAlarmLogInfo r;
    r.time = time;
    r.cameraName = camera;
    r.libType = FACE_LIB_BLACK;
    r.similarity = 91;
    r.member.id = 77;
    r.member.name = name;
    r.member.gender = gender;
    r.member.birthDate = birth;
    r.member.idNumber = idNumber;
    r.snapPicture = facepics::Jpeg(64, 48);
    r.snapFileName = "snap.jpg";
    return r;
}

} // namespace

// Each test runs on a freshly reset demo site with an admin session opened in init and closed in
// cleanup.
class TstFaceRecords : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The site is reset before the login, so the session belongs to the fresh service.
        svctest::FreshDemoSite();
        Svc()->SessionLogin("admin", "Orvane#2026", 0);
    }
    void cleanup() { Svc()->SessionLogout(); }

    // A camera's day holds the number set for it, the same records on every
    // count; days without a number hold the generated ones.
    void generatedDays_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty day") << 0 << 0;
        QTest::newRow("busy day") << 2000 << 2000;
        // A set count above the day's limit is clamped: 20000 gives 16000.
        QTest::newRow("beyond the day's limit") << 20000 << 16000;
    }
    void generatedDays()
    {
        QFETCH(int, set);
        QFETCH(int, expected);
        // Yesterday is a whole day in the past, so all of its generated records exist whatever the
        // time is now.
        const QDate yesterday = QDate::currentDate().addDays(-1);
        QCOMPARE(simctl::SetFaceRecordCount(Camera("Face Lobby"), yesterday.toJulianDay(), set), 0);
        auto items = Day(yesterday);
        // The source text is lowercase while the camera is named "Face Lobby", so the match must
        // ignore case.
        items.push_back(Item(ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, "face lobby"));
        QCOMPARE(Count(Cond(items), FACE_RECORD_PASSING), expected);
        const auto first = Get(0, 32, FACE_RECORD_PASSING);
        // Counting again after a fetch must give the same total and the same first record:
        // generation is repeatable, not random per count.
        QCOMPARE(Count(Cond(items), FACE_RECORD_PASSING), expected);
        const auto again = Get(0, 32, FACE_RECORD_PASSING);
        QCOMPARE(first.size(), again.size());
        // On the empty day the fetch returns nothing, so the id checks are skipped.
        if (!first.empty()) {
            QCOMPARE(first.front().id, again.front().id);
            // Generated records carry ids above 2^32 (4294967296).
            QVERIFY(first.front().id > (1LL << 32));
        }
    }

    // Busy hours hold more people than the night; newest first.
    void busyHoursAndOrder()
    {
        const QDate yesterday = QDate::currentDate().addDays(-1);
        simctl::SetFaceRecordCount(Camera("Face Gate"), yesterday.toJulianDay(), 3000);
        // Counts the camera's records from hour from:00:00 to hour to:59:59 of yesterday; count(0,
        // 23) spans the whole day.
        const auto count = [&](int from, int to) {
            return Count(Cond({ Item(ALARM_FIELD_TIME, QUERY_OP_TIME_FROM,
                                    std::to_string(QDateTime(yesterday, QTime(from, 0)).toSecsSinceEpoch())),
                              Item(ALARM_FIELD_TIME, QUERY_OP_TIME_TO,
                                  std::to_string(QDateTime(yesterday, QTime(to, 59, 59)).toSecsSinceEpoch())),
                              Item(ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, "Face Gate") }),
                FACE_RECORD_PASSING);
        };
        QVERIFY(count(8, 8) > 3 * count(2, 2));
        QCOMPARE(count(0, 23), 3000);
        // The last count was the whole day, so this fetch reads its first 500 of 3000 records.
        const auto page = Get(0, 500, FACE_RECORD_PASSING);
        QCOMPARE(static_cast<int>(page.size()), 500);
        // Starting from INT_MAX lets the first record pass; each later one must be no newer than
        // the one before it.
        int previous = INT_MAX;
        for (const CFaceAlarmLogInfo& r : page) {
            QVERIFY(r.time <= previous);
            previous = r.time;
        }
    }

    // Rows that FaceAlarmQueryElement accepts expect 0; the level field, a name compared by
    // equality, the list operator, a time that is not a number and a gender value of 2 expect
    // SVC_ERR_INVALID_ARG.
    void queryItems_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("oper");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("source") << 3 << 5 << "Gate" << 0;
        QTest::newRow("alarm type") << 2 << 0 << "909" << 0;
        QTest::newRow("member name") << 11 << 5 << "x" << 0;
        QTest::newRow("id number") << 12 << 5 << "1" << 0;
        QTest::newRow("gender") << 13 << 0 << "0" << 0;
        QTest::newRow("date of birth") << 14 << 5 << "1985/3/7" << 0;
        QTest::newRow("level field") << 4 << 0 << "1" << SVC_ERR_INVALID_ARG;
        QTest::newRow("name by equality") << 11 << 0 << "x" << SVC_ERR_INVALID_ARG;
        QTest::newRow("list operator") << 2 << 9 << "909" << SVC_ERR_INVALID_ARG;
        QTest::newRow("time not a number") << 1 << 3 << "soon" << SVC_ERR_INVALID_ARG;
        QTest::newRow("gender two") << 13 << 0 << "2" << SVC_ERR_INVALID_ARG;
    }
    void queryItems()
    {
        QFETCH(int, field);
        QFETCH(int, oper);
        QFETCH(QString, value);
        QFETCH(int, result);
        // Only the return code is checked; the total is not read.
        int total = -1;
        QCOMPARE(Svc()->FaceAlarmQueryElement(
                     Cond({ Item(field, oper, value.toStdString()) }), FACE_RECORD_ALARM, total),
            result);
    }

    // Fetches read slices of the type's last count: before any, past the end
    // and after a count of the other type.
    void slicesOfTheKeptResult()
    {
        // With no generated days, only the records stored below are counted.
        simctl::SetFaceRecordDays(0);
        const int now = static_cast<int>(QDateTime::currentSecsSinceEpoch());
        // Alarm i is stored 100 s before alarm i-1. Newest first puts "Alarm 0" at index 0, so the
        // slice (1, 2) holds "Alarm 1" and "Alarm 2".
        for (int i = 0; i < 5; ++i)
            QVERIFY(simctl::StoreFaceRecord(Stored(now - 100 * i, "Gate", "Alarm " + std::to_string(i)),
                        FACE_RECORD_ALARM)
                > 0);
        QVERIFY(simctl::StoreFaceRecord(Stored(now, "Hall"), FACE_RECORD_PASSING) > 0);
        QVERIFY(Get(0, 16, FACE_RECORD_ALARM).empty()); // no count yet
        QCOMPARE(Count(Cond(), FACE_RECORD_ALARM), 5);
        QCOMPARE(Count(Cond(), FACE_RECORD_PASSING), 1);
        // The passing count in between does not replace the alarm result: each type keeps its own
        // last count.
        const auto alarms = Get(1, 2, FACE_RECORD_ALARM);
        QCOMPARE(static_cast<int>(alarms.size()), 2);
        QCOMPARE(alarms.front().member.name, std::string("Alarm 1"));
        QCOMPARE(alarms.back().member.name, std::string("Alarm 2"));
        // A start equal to the count of 5 lies past the end and gives an empty list.
        QVERIFY(Get(5, 16, FACE_RECORD_ALARM).empty());
        std::list<CFaceAlarmLogInfo> list;
        QCOMPARE(Svc()->FaceAlarmGetElement(-1, 1, FACE_RECORD_ALARM, list), SVC_ERR_INVALID_ARG);
        // The passing type's kept result holds only the "Hall" record.
        QCOMPARE(Get(0, 16, FACE_RECORD_PASSING).front().cameraName, std::string("Hall"));
    }

    // Text items are LIKE bodies (backslash escapes) matched anywhere without
    // regard to case; time bounds are inclusive.
    void filters_data()
    {
        // Worked against the four records stored in filters. "%" matches all 4, "\%" only "100%
        // Sure". "GATE, N" matches both gate records, whatever their case, giving 2. "male" gives
        // 3 because only "a_b" overrides the default gender 1. "x-9" matches "X-9" only. The
        // bounds 1700000300 and 1700000000 each keep exactly one record because they are
        // inclusive.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("oper");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("quote") << 11 << 5 << "o'b" << 1;
        QTest::newRow("percent") << 11 << 5 << "100%" << 1;
        QTest::newRow("escaped percent") << 11 << 5 << "\\%" << 1;
        QTest::newRow("bare percent matches any text") << 11 << 5 << "%" << 4;
        QTest::newRow("underscore") << 11 << 5 << "a_b" << 1;
        QTest::newRow("escaped underscore") << 11 << 5 << "\\_" << 1;
        QTest::newRow("bare underscore matches any letter") << 11 << 5 << "_" << 4;
        QTest::newRow("chinese") << 11 << 5 << "张" << 1;
        QTest::newRow("source with a comma") << 3 << 5 << "GATE, N" << 2;
        QTest::newRow("female") << 13 << 0 << "0" << 1;
        QTest::newRow("male") << 13 << 0 << "1" << 3;
        QTest::newRow("date of birth") << 14 << 5 << "1990/12/1" << 1;
        QTest::newRow("id number") << 12 << 5 << "x-9" << 1;
        QTest::newRow("blacklist type") << 2 << 0 << "909" << 4;
        QTest::newRow("whitelist type") << 2 << 0 << "911" << 0;
        QTest::newRow("from the newest time") << 1 << 3 << "1700000300" << 1;
        QTest::newRow("to the oldest time") << 1 << 4 << "1700000000" << 1;
    }
    void filters()
    {
        QFETCH(int, field);
        QFETCH(int, oper);
        QFETCH(QString, value);
        QFETCH(int, expected);
        simctl::SetFaceRecordDays(0);
        // The records are 100 s apart, from 1700000000 to 1700000300; the names hold a quote, a
        // percent sign, an underscore and Chinese text.
        simctl::StoreFaceRecord(Stored(1700000000, "Gate, North", "O'Brien"), FACE_RECORD_ALARM);
        simctl::StoreFaceRecord(Stored(1700000100, "gate, north", "100% Sure"), FACE_RECORD_ALARM);
        simctl::StoreFaceRecord(Stored(1700000200, "Hall", "a_b", 0, "1990/12/1"), FACE_RECORD_ALARM);
        simctl::StoreFaceRecord(Stored(1700000300, "Hall", "张伟", 1, "1985/3/7", "X-9"), FACE_RECORD_ALARM);
        QCOMPARE(Count(Cond({ Item(field, oper, value.toStdString()) }), FACE_RECORD_ALARM), expected);
    }

    // Generated alarms name members of the site's libraries; their pictures
    // are made on fetch, a few of them missing or broken.
    void generatedAlarmsAndPictures()
    {
        // Clearing the face data first leaves the four "Wanted" members as the only ones that
        // generated alarms can name.
        simctl::ClearFace();
        const long long black = simctl::AddFaceLib(FACE_LIB_BLACK, "Wanted");
        QCOMPARE(simctl::AddFaceMembers(black, 4, "Wanted"), 4);
        const QDate yesterday = QDate::currentDate().addDays(-1);
        simctl::SetFaceRecordCount(Camera("Face Corridor"), yesterday.toJulianDay(), 1200);
        auto items = Day(yesterday);
        items.push_back(Item(ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, "Face Corridor"));
        // The type item restricts the count to rows of type 909, the value the filters rows label
        // as the blacklist type.
        items.push_back(Item(ALARM_FIELD_TYPE, QUERY_OP_EQUAL, "909"));
        const int total = Count(Cond(items), FACE_RECORD_ALARM);
        QVERIFY(total > 100);
        const std::vector<long long> members = simctl::FaceMemberIds(black);
        int noFace = 0;
        int brokenScene = 0;
        int noPhoto = 0;
        std::set<long long> ids;
        // All counted alarms are fetched at once. The set of ids proves that none repeats.
        for (const CFaceAlarmLogInfo& r : Get(0, total, FACE_RECORD_ALARM)) {
            ids.insert(r.id);
            QVERIFY(r.id > (1LL << 32));
            QCOMPARE(r.libType, static_cast<int>(FACE_LIB_BLACK));
            QVERIFY(std::find(members.begin(), members.end(), r.member.id) != members.end());
            QVERIFY(r.similarity >= 80 && r.similarity <= 100);
            QVERIFY(!r.snapFileName.empty() && !r.faceFileName.empty());
            noFace += r.facePicture.isEmpty() ? 1 : 0;
            noPhoto += r.member.photoData.isEmpty() ? 1 : 0;
            // The face box is checked only when the scene picture decodes; broken scenes are just
            // counted.
            if (QImage::fromData(r.snapPicture).isNull())
                ++brokenScene;
            else
                QVERIFY(r.faceLeft < r.faceRight && r.faceTop < r.faceBottom);
        }
        QCOMPARE(static_cast<int>(ids.size()), total);
        // Each defect must occur, but rarely: for a total of 200, each count must lie between 1
        // and 49.
        QVERIFY(noFace > 0 && noFace < total / 4);
        QVERIFY(brokenScene > 0 && brokenScene < total / 4);
        QVERIFY(noPhoto > 0 && noPhoto < total / 4);
    }

    // The whole snapshot is found by the record's id.
    void bigPicture()
    {
        // Two days back, 50 records are set for the gate camera; the count keeps them for the
        // fetch below.
        simctl::SetFaceRecordCount(Camera("Face Gate"), QDate::currentDate().addDays(-2).toJulianDay(), 50);
        auto items = Day(QDate::currentDate().addDays(-2));
        items.push_back(Item(ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, "Face Gate"));
        QCOMPARE(Count(Cond(items), FACE_RECORD_PASSING), 50);
        // The 11th newest record; its snapshot is cleared so that FaceGetBigPicSingle must refill
        // it by id alone.
        CFaceAlarmLogInfo record = Get(10, 1, FACE_RECORD_PASSING).front();
        const QByteArray scene = record.snapPicture;
        record.snapPicture.clear();
        QCOMPARE(Svc()->FaceGetBigPicSingle(record), 0);
        QCOMPARE(record.snapPicture, scene);
        // An id that no record has gives SVC_ERR_NOT_FOUND.
        record.id = 12345;
        QCOMPARE(Svc()->FaceGetBigPicSingle(record), SVC_ERR_NOT_FOUND);
    }

    // A match of the monitoring is found with its member and similarity, also
    // after the service restarted.
    void liveAlarmKept()
    {
        // A cleared face store with one blacklist library of two members; the alarm is raised for
        // the last member.
        simctl::ClearFace();
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Live");
        QCOMPARE(simctl::AddFaceMembers(lib, 2, "Runner"), 2);
        const long long gate = Camera("Face Gate");
        const long long member = simctl::FaceMemberIds(lib).back();
        const long long alarmId = simctl::RaiseFaceAlarm(gate, lib, member, 97);
        QVERIFY(alarmId > 0);
        // Round 0 checks the live alarm, then the service restarts; round 1 checks it again after
        // the restart.
        for (int round = 0; round < 2; ++round) {
            // The lowercase "runner" text item and the 909 type item count the alarm; the count
            // must precede the fetch, which reads its kept result.
            QCOMPARE(Count(Cond({ Item(11, 5, "runner"), Item(ALARM_FIELD_TYPE, QUERY_OP_EQUAL, "909") }),
                         FACE_RECORD_ALARM)
                    >= 1,
                true);
            bool found = false;
            for (const CFaceAlarmLogInfo& r : Get(0, 1000, FACE_RECORD_ALARM)) {
                if (r.id != alarmId)
                    continue;
                found = true;
                QCOMPARE(r.member.id, member);
                // The expected similarity is unsigned (97u), so QCOMPARE compares values of the
                // same type as the field.
                QCOMPARE(r.similarity, 97u);
                QVERIFY(!QImage::fromData(r.snapPicture).isNull());
                QVERIFY(!QImage::fromData(r.member.photoData).isNull());
            }
            QVERIFY2(found, round == 0 ? "before the restart" : "after the restart");
            // The restart ends each round, including the last. The login after it lets the next
            // round and cleanup run with a session.
            QCOMPARE(Svc()->CleanupService(), 0);
            QCOMPARE(Svc()->StartupService(), 0);
            Svc()->SessionLogin("admin", "Orvane#2026", 0);
        }
    }

    // A failed count keeps the previous result for fetches.
    void failedCountKeepsResult()
    {
        // One stored passing record is counted, so the kept result holds 1 before the failing
        // count.
        simctl::SetFaceRecordDays(0);
        simctl::StoreFaceRecord(Stored(1700000000, "Gate"), FACE_RECORD_PASSING);
        QCOMPARE(Count(Cond(), FACE_RECORD_PASSING), 1);
        // Only the next FaceAlarmQueryElement call fails; the fetch after it still reads the
        // earlier result.
        simctl::FailNext("FaceAlarmQueryElement", 1, SVC_ERR_INVALID_ARG);
        QCOMPARE(Count(Cond(), FACE_RECORD_PASSING), -SVC_ERR_INVALID_ARG);
        QCOMPARE(static_cast<int>(Get(0, 16, FACE_RECORD_PASSING).size()), 1);
    }
};

ORVANE_TEST(TstFaceRecords);
#include "tst_face_records.moc"
