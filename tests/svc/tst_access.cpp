// Access control of the stand-in: door commands, the entry and exit log and
// its conditions, persons and cards with their events, and what the site keeps.
#include <QDateTime>
#include <QtTest>

#include <algorithm>
#include <ctime>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Builds the channel id of a door from its controller's name and its channel number; number 0
// stands for the device itself, which the door tests expect to be refused as not found.
long long Door(const std::string& device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Returns -1 when the channel cannot be read, so for an unknown channel the state before and after
// a refused command are both -1 and still compare equal.
int DoorState(long long chnId)
{
    CChannelBean chn;
    return Svc()->GetChnInfo(chnId, chn) == 0 ? chn.doorState : -1;
}

// Field and comparison stay plain ints so the refusal tests can pass values outside the service's
// enums.
CAcsLogQueryCond Cond(int field, int compare, const std::string& value)
{
    CAcsLogQueryCond c;
    c.nField = field;
    c.nCompare = compare;
    c.strValue = value;
    return c;
}

// Keeps nCondCount equal to the number of conditions; logRequestRefused overwrites it afterwards
// to test a count that does not match the list.
CAcsLogQueryInfo Query(std::list<CAcsLogQueryCond> conds, int count = 50, int offset = 0)
{
    CAcsLogQueryInfo q;
    q.nCount = count;
    q.nOffset = offset;
    q.conds = std::move(conds);
    q.nCondCount = static_cast<int>(q.conds.size());
    return q;
}

// Days before today, as seconds of their first and last moment (UTC days).
std::pair<long long, long long> DaysBack(int from, int to)
{
    // Whole UTC days since the epoch, found by integer division of the current time. For example
    // DaysBack(3, 2) spans from the first second of the day three days back to the last second
    // (86399 past its start) of the day two days back, so two whole days, both ends included.
    const long long today = static_cast<long long>(std::time(nullptr)) / 86400;
    return { (today - from) * 86400, (today - to) * 86400 + 86399 };
}

std::list<CAcsLogQueryCond> Between(long long start, long long end)
{
    // Two time conditions, both inclusive, as logTimeBoundsInclusive checks: a window from t to t
    // matches records at t, and one from t + 1 to t matches none.
    return { Cond(ACS_LOG_FIELD_TIME, ACS_LOG_CMP_NOT_BEFORE, std::to_string(start)),
        Cond(ACS_LOG_FIELD_TIME, ACS_LOG_CMP_NOT_AFTER, std::to_string(end)) };
}

std::vector<CAcsLog> FindAll(std::list<CAcsLogQueryCond> conds, int* total = nullptr)
{
    std::list<CAcsLog> records;
    int count = 0;
    // A count of one million asks for every match in a single page; logVolume shows the largest
    // total the tests reach is 200000.
    CAcsLogQueryInfo q = Query(std::move(conds), 1000000);
    // On failure the caller gets an empty vector and *total is left as it was.
    if (Svc()->FindACSLogs(q, records, &count) != 0)
        return {};
    if (total)
        *total = count;
    return std::vector<CAcsLog>(records.begin(), records.end());
}

std::list<long long> IdsOf(const CEventBean& e)
{
    // The event carries in lParam[0] the address of a list of ids, not a value; the copy is taken
    // in the observer's before hook, while the event is still being delivered, rather than later
    // from the stored copy of the event.
    return *reinterpret_cast<const std::list<long long>*>(static_cast<std::intptr_t>(e.lParam[0]));
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts from a freshly reset demo site with the Super Administrator logged in,
        // so state written by one case never leaks into the next.
        svctest::FreshDemoSite();
    }
    void cleanupTestCase()
    {
        // Faults injected by a case and the session are cleared once at the end, leaving the
        // service with no login and no pending failures.
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    // Each door answers for itself; the ones that could, moved.
    void doorCommandPerEntry_data()
    {
        // One row per kind of door entry; result is the code expected in that entry's own slot,
        // not the call's return value.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("result");
        QTest::newRow("closed door opens") << "Door Controller" << 2 << 0;
        QTest::newRow("offline door") << "Door Controller" << 4 << int(SVC_ERR_CHANNEL_OFFLINE);
        QTest::newRow("door of an offline controller") << "Door Controller Warehouse" << 1
                                                       << int(SVC_ERR_DEVICE_OFFLINE);
        QTest::newRow("a doorbell is no door") << "Door Controller" << 5 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("unknown channel") << "Door Controller" << 99 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("the device itself") << "Door Controller" << 0 << int(SVC_ERR_NOT_FOUND);
    }
    void doorCommandPerEntry()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(int, result);
        const long long id = Door(device.toStdString(), number);
        const int before = DoorState(id);
        // The entry's result starts at -1 so the test can tell that the service filled it in.
        std::list<CBatchTaskResult> doors { CBatchTaskResult(id, -1) };
        // The call as a whole succeeds even when its only entry fails; failures show up in the
        // entry's result.
        QCOMPARE(Svc()->DoorSetCommand(DOOR_ACTION_OPEN, doors), 0);
        QCOMPARE(doors.front().result, result);
        // A door changes only when its entry succeeded; every refused entry must leave its state
        // as it was.
        QCOMPARE(DoorState(id), result == 0 ? int(DOOR_STATE_OPEN) : before);
    }

    void doorCommandRecordsAndAnnounces()
    {
        svctest::RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
        // The session user's name is what the log records as the person, hence the explicit admin
        // login before the command.
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        const long long door = Door("Door Controller", 1); // open
        std::list<CBatchTaskResult> doors { CBatchTaskResult(door, 0) };
        const long long now = std::time(nullptr);
        QCOMPARE(Svc()->DoorSetCommand(DOOR_ACTION_CLOSE, doors), 0);
        QCOMPARE(DoorState(door), int(DOOR_STATE_CLOSED));
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE);
        const auto events = observer.Events();
        QVERIFY(std::any_of(events.begin(), events.end(), [&](const CEventBean& e) {
            return e.type == EVENT_DEVICE_DATA_CHANGED && e.lParam[1] == door;
        }));
        // A window of five seconds on either side of the command allows for the clock moving
        // between the command and the query.
        auto conds = Between(now - 5, now + 5);
        // The name filter picks only the record of this door, since the site's generated records
        // can fall in the same seconds.
        conds.push_back(Cond(ACS_LOG_FIELD_DOOR_NAME, ACS_LOG_CMP_CONTAINS, "door 01"));
        const std::vector<CAcsLog> found = FindAll(conds);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].nEventCode, 100408);
        QCOMPARE(found[0].lDoorChnId, door);
        QCOMPARE(found[0].strPersonName, std::string("admin"));
        QCOMPARE(found[0].nDoorNo, 1);
    }

    void doorCommandRefused_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("withoutRight");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown action") << 7 << false << false << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("no doors") << 0 << true << false << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("user without permission 17") << 0 << false << true << int(SVC_ERR_NO_PERMISSION);
    }
    void doorCommandRefused()
    {
        QFETCH(int, action);
        QFETCH(bool, empty);
        QFETCH(bool, withoutRight);
        QFETCH(int, result);
        if (withoutRight) {
            // Without permission 17 the operator must be refused door commands, with the door left
            // closed.
            QCOMPARE(simctl::SetUserPermissions("operator", { 16, 18 }), 0);
            QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        }
        const long long door = Door("Door Controller", 2);
        std::list<CBatchTaskResult> doors;
        if (!empty)
            doors.emplace_back(door, 0);
        // Refusals are reported by the call's return value, unlike the per-entry failures of
        // doorCommandPerEntry.
        QCOMPARE(Svc()->DoorSetCommand(static_cast<tagDoorAction>(action), doors), result);
        QCOMPARE(DoorState(door), int(DOOR_STATE_CLOSED));
    }

    void logConditionsRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("compare");
        QTest::addColumn<QString>("value");
        QTest::newRow("time compared as text") << 2 << 5 << "1";
        QTest::newRow("name compared as time") << 0 << 3 << "1";
        QTest::newRow("time that is no number") << 2 << 3 << "yesterday";
        QTest::newRow("time with a fraction") << 2 << 4 << "12.5";
        QTest::newRow("unknown field") << 9 << 5 << "x";
        QTest::newRow("unknown comparison") << 1 << 1 << "x";
    }
    void logConditionsRefused()
    {
        QFETCH(int, field);
        QFETCH(int, compare);
        QFETCH(QString, value);
        // Every malformed condition is refused as a whole with an invalid-argument code and no
        // records, and total is not required to be set.
        CAcsLogQueryInfo q = Query({ Cond(field, compare, value.toStdString()) });
        std::list<CAcsLog> records;
        int total = -1;
        QCOMPARE(Svc()->FindACSLogs(q, records, &total), int(SVC_ERR_INVALID_ARG));
        QVERIFY(records.empty());
    }

    void logRequestRefused()
    {
        std::list<CAcsLog> records;
        int total = 0;
        // A negative count is refused even with no conditions at all.
        CAcsLogQueryInfo negative = Query({}, -1);
        QCOMPARE(Svc()->FindACSLogs(negative, records, &total), int(SVC_ERR_INVALID_ARG));
        CAcsLogQueryInfo miscounted = Query({ Cond(1, 5, "Door") });
        miscounted.nCondCount = 2;
        QCOMPARE(Svc()->FindACSLogs(miscounted, records, &total), int(SVC_ERR_INVALID_ARG));
    }

    // The same day gives the same records in time order, page by page as at once.
    void logDeterministicAndPaged()
    {
        const auto days = DaysBack(3, 2);
        int total = 0;
        const std::vector<CAcsLog> all = FindAll(Between(days.first, days.second), &total);
        // At least 64 records: four per door and day over eight doors and two days, matching the
        // eight doors that logVolume's total assumes.
        QVERIFY(total > 8 * 4 * 2 - 1);
        QCOMPARE(int(all.size()), total);
        QVERIFY(std::is_sorted(all.begin(), all.end(),
            [](const CAcsLog& a, const CAcsLog& b) { return a.nEventTime < b.nEventTime; }));
        QVERIFY(all.front().nEventTime >= days.first && all.back().nEventTime <= days.second);
        std::vector<CAcsLog> paged;
        // Pages of seven at offsets 0, 7, 14 and so on; each page reports the same total, and
        // their concatenation must equal the single big query, record for record.
        for (int offset = 0; offset < total; offset += 7) {
            std::list<CAcsLog> page;
            int pageTotal = 0;
            CAcsLogQueryInfo q = Query(Between(days.first, days.second), 7, offset);
            QCOMPARE(Svc()->FindACSLogs(q, page, &pageTotal), 0);
            QCOMPARE(pageTotal, total);
            QVERIFY(int(page.size()) <= 7);
            paged.insert(paged.end(), page.begin(), page.end());
        }
        QCOMPARE(paged.size(), all.size());
        for (size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(paged[i].nEventTime, all[i].nEventTime);
            QCOMPARE(paged[i].lDoorChnId, all[i].lDoorChnId);
            QCOMPARE(paged[i].strCardNo, all[i].strCardNo);
        }
        // Resetting the site regenerates its records, and the same days must come back with the
        // same count and the same last person.
        simctl::ResetSite();
        const std::vector<CAcsLog> again = FindAll(Between(days.first, days.second));
        QCOMPARE(again.size(), all.size());
        QCOMPARE(again.back().strPersonName, all.back().strPersonName);
    }

    void logTimeBoundsInclusive()
    {
        const auto days = DaysBack(5, 5);
        const std::vector<CAcsLog> day = FindAll(Between(days.first, days.second));
        QVERIFY(!day.empty());
        // A record from the middle of the day gives a time the log surely holds.
        const long long t = day[day.size() / 2].nEventTime;
        const std::vector<CAcsLog> exact = FindAll(Between(t, t));
        QVERIFY(!exact.empty());
        QVERIFY(std::all_of(exact.begin(), exact.end(), [t](const CAcsLog& l) { return l.nEventTime == t; }));
        QVERIFY(FindAll(Between(t + 1, t)).empty());
    }

    // Text conditions hold the value anywhere, ignoring case; the value is a
    // LIKE text, whose escaped "%" and "_" stand for themselves.
    void logTextConditions_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("mustHold");
        QTest::newRow("door, any case") << int(ACS_LOG_FIELD_DOOR_NAME) << "host DOOR" << "Host Door";
        QTest::newRow("person, comma") << int(ACS_LOG_FIELD_PERSON_NAME) << "brien, p" << "O'Brien, Pat";
        QTest::newRow("person, chinese") << int(ACS_LOG_FIELD_PERSON_NAME) << QString::fromUtf8("张") << QString::fromUtf8("张伟");
        QTest::newRow("escaped percent is a percent") << int(ACS_LOG_FIELD_PERSON_NAME) << "\\%" << "Temp 50%";
        QTest::newRow("escaped underscore is an underscore")
            << int(ACS_LOG_FIELD_PERSON_NAME) << "\\_" << "Visitor_07";
        QTest::newRow("doubled quote is a quote") << int(ACS_LOG_FIELD_PERSON_NAME) << "o''brien" << "O'Brien";
        QTest::newRow("bare percent stands for any text") << int(ACS_LOG_FIELD_PERSON_NAME) << "tem%50" << "Temp 50";
        QTest::newRow("card") << int(ACS_LOG_FIELD_CARD_NO) << "10000003" << "10000003";
    }
    void logTextConditions()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, mustHold);
        // Forty days back up to yesterday, wide enough that every row's value should match some
        // record.
        const auto days = DaysBack(40, 1);
        auto conds = Between(days.first, days.second);
        conds.push_back(Cond(field, ACS_LOG_CMP_CONTAINS, value.toStdString()));
        const std::vector<CAcsLog> found = FindAll(conds);
        QVERIFY(!found.empty());
        for (const CAcsLog& log : found) {
            // Picks the record field the condition was placed on; every hit must contain mustHold
            // with its exact case, even when the searched value used another case.
            const std::string& text = field == ACS_LOG_FIELD_DOOR_NAME ? log.strDoorName
                : field == ACS_LOG_FIELD_PERSON_NAME                  ? log.strPersonName
                                                                      : log.strCardNo;
            QVERIFY2(QString::fromStdString(text).contains(mustHold), text.c_str());
        }
    }

    // The benchmark's volume: a chosen number of records per door and day.
    void logVolume()
    {
        // With 250 records per door and day, 100 days over eight doors make 200000 records, and
        // offset 199800 asks for the last full page of 200.
        QCOMPARE(simctl::SetAcsLogsPerDoorDay(250), 0);
        const auto days = DaysBack(100, 1);
        std::list<CAcsLog> page;
        int total = 0;
        CAcsLogQueryInfo q = Query(Between(days.first, days.second), 200, 199800);
        QCOMPARE(Svc()->FindACSLogs(q, page, &total), 0);
        QCOMPARE(total, 8 * 250 * 100);
        QCOMPARE(int(page.size()), 200);
    }

    void logFailsOnDemand()
    {
        // Only the next FindACSLogs call fails, with a timeout; the call after it runs normally.
        simctl::FailNext("FindACSLogs", 1, SVC_ERR_TIMEOUT);
        std::list<CAcsLog> records;
        int total = 0;
        CAcsLogQueryInfo q = Query({});
        QCOMPARE(Svc()->FindACSLogs(q, records, &total), int(SVC_ERR_TIMEOUT));
        QCOMPARE(Svc()->FindACSLogs(q, records, &total), 0);
    }

    void demoPersonsBeyond32Bits()
    {
        std::list<CAcsPerson> persons;
        QCOMPARE(Svc()->GetACSPersonlist(persons), 0);
        QVERIFY(persons.size() >= 10);
        for (const CAcsPerson& p : persons)
            QVERIFY(p.lPersonId > 0xFFFFFFFFLL);
        std::list<CAcsPersonCard> cards;
        QCOMPARE(Svc()->GetACSPersonCardList(persons.front().lPersonId, cards), 0);
        QCOMPARE(cards.size(), size_t(1));
        QVERIFY(cards.front().lCardId > 0xFFFFFFFFLL);
    }

    void personControl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("knownId");
        QTest::addColumn<int>("result");
        // Rows with knownId false use id 77, which no demo person has; the unknown type 5 is
        // refused even for a known person.
        QTest::newRow("add") << int(ACS_PERSON_ADD) << "New Person" << false << 0;
        QTest::newRow("add blank name") << int(ACS_PERSON_ADD) << "  \t" << false << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("change") << int(ACS_PERSON_MODIFY) << " Renamed " << true << 0;
        QTest::newRow("change unknown") << int(ACS_PERSON_MODIFY) << "X" << false << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("change to blank") << int(ACS_PERSON_MODIFY) << "" << true << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("read unknown") << int(ACS_PERSON_GET) << "" << false << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown type") << 5 << "X" << true << int(SVC_ERR_INVALID_ARG);
    }
    void personControl()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, knownId);
        QFETCH(int, result);
        std::list<CAcsPerson> before;
        Svc()->GetACSPersonlist(before);
        svctest::RecordingObserver observer;
        Svc()->AttachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        CAcsPerson p;
        // For an add the id given is not what the service keeps: keptWithTheSite shows the add
        // writes the new id back into the bean.
        p.lPersonId = knownId ? before.front().lPersonId : 77;
        p.strName = name.toStdString();
        p.nGender = 0;
        QCOMPARE(Svc()->ACSPersonCtrl(static_cast<tagACSPersonType>(type), p), result);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        std::list<CAcsPerson> after;
        Svc()->GetACSPersonlist(after);
        // A refused request must leave the person count as it was and send no event at all.
        if (result != 0) {
            QCOMPARE(after.size(), before.size());
            QCOMPARE(observer.calls.load(), 0);
            return;
        }
        CAcsPerson read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_GET, read), 0);
        // The read-back person equals the one sent, spaces around the name included, so names are
        // stored without trimming.
        QVERIFY(read == p); // blanks kept as given
        QCOMPARE(observer.calls.load(), 1);
        const CEventBean e = observer.Events().front();
        QCOMPARE(e.type, int(EVENT_ACS_PERSON_CHANGED));
        // lParam[1] tells added from modified.
        QCOMPARE(int(e.lParam[1]), type == ACS_PERSON_ADD ? int(ACS_CHANGE_ADDED) : int(ACS_CHANGE_MODIFIED));
    }

    // A deleted person takes its cards along; each entry answers for itself.
    void batchDelete()
    {
        std::list<CAcsPerson> persons;
        Svc()->GetACSPersonlist(persons);
        // Picks the demo person by the exact bytes of its stored name; the test relies on the demo
        // site holding that person, as the found element is used without a check.
        const long long withTwoCards = std::find_if(persons.begin(), persons.end(), [](const CAcsPerson& p) {
            return p.strName == "\xe5\xbc\xa0\xe4\xbc\x9f";
        })->lPersonId;
        svctest::RecordingObserver observer;
        Svc()->AttachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        // Id 5 is no person, so that entry alone fails while the other is deleted.
        std::list<CBatchTaskResult> entries { CBatchTaskResult(withTwoCards, -1), CBatchTaskResult(5, -1) };
        QCOMPARE(Svc()->BatchDeleteACSPerson(entries), 0);
        QCOMPARE(entries.front().result, 0);
        QCOMPARE(entries.back().result, int(SVC_ERR_NOT_FOUND));
        CAcsPerson gone;
        gone.lPersonId = withTwoCards;
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_GET, gone), int(SVC_ERR_NOT_FOUND));
        std::list<CAcsPersonCard> cards;
        // Asking for the cards of a deleted person is refused as not found rather than answering
        // with an empty list.
        QCOMPARE(Svc()->GetACSPersonCardList(withTwoCards, cards), int(SVC_ERR_NOT_FOUND));
        // The numbers are free again.
        CAcsPersonCard reused;
        // This number belonged to the deleted person's cards; adding it to another person succeeds
        // only because deleting the person freed it.
        reused.strCardNo = "10000002";
        QCOMPARE(Svc()->AddACSPersonCardInfo(persons.front().lPersonId, reused), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        const auto events = observer.Events();
        // The first delivered event is the person's removal and the second a card change.
        QVERIFY(events.size() >= 2);
        QCOMPARE(events[0].type, int(EVENT_ACS_PERSON_CHANGED));
        QCOMPARE(int(events[0].lParam[1]), int(ACS_CHANGE_REMOVED));
        QCOMPARE(events[1].type, int(EVENT_ACS_CARD_CHANGED));
    }

    void cards_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("knownPerson");
        QTest::addColumn<int>("result");
        QTest::newRow("new number, blanks kept") << " 555 " << true << 0;
        QTest::newRow("blank") << "   " << true << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("taken by another") << "10000005" << true << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("unknown person") << "556" << false << int(SVC_ERR_NOT_FOUND);
    }
    void cards()
    {
        QFETCH(QString, number);
        QFETCH(bool, knownPerson);
        QFETCH(int, result);
        std::list<CAcsPerson> persons;
        Svc()->GetACSPersonlist(persons);
        // Id 3 is no demo person, for the unknown-person row.
        const long long person = knownPerson ? persons.front().lPersonId : 3;
        CAcsPersonCard card;
        card.strCardNo = number.toStdString();
        QCOMPARE(Svc()->AddACSPersonCardInfo(person, card), result);
        std::list<CAcsPersonCard> cards;
        Svc()->GetACSPersonCardList(persons.front().lPersonId, cards);
        // The first demo person starts with one card, as demoPersonsBeyond32Bits checks, so a
        // successful add makes two and any refusal leaves one.
        QCOMPARE(int(cards.size()), result == 0 ? 2 : 1);
        if (result != 0)
            return;
        QCOMPARE(cards.back().strCardNo, number.toStdString());
        // The add writes the new card's id back into the bean passed in.
        QCOMPARE(cards.back().lCardId, card.lCardId);
        QCOMPARE(Svc()->DeleteACSPersonCardInfo(card.lCardId), 0);
        // Deleting the same card twice shows the first delete really removed it.
        QCOMPARE(Svc()->DeleteACSPersonCardInfo(card.lCardId), int(SVC_ERR_NOT_FOUND));
    }

    void changesNeedPermission18()
    {
        // Without permission 18 an operator can still read persons but cannot add persons or
        // cards.
        QCOMPARE(simctl::SetUserPermissions("operator", { 16, 17 }), 0);
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        CAcsPerson p;
        p.strName = "Nobody";
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_ADD, p), int(SVC_ERR_NO_PERMISSION));
        std::list<CAcsPerson> persons;
        QCOMPARE(Svc()->GetACSPersonlist(persons), 0);
        CAcsPersonCard card;
        card.strCardNo = "1";
        QCOMPARE(Svc()->AddACSPersonCardInfo(persons.front().lPersonId, card), int(SVC_ERR_NO_PERMISSION));
    }

    void injectedEventCarriesIds()
    {
        svctest::RecordingObserver observer;
        std::list<long long> seen;
        observer.before = [&seen](CEventBean* e) { seen = IdsOf(*e); };
        Svc()->AttachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        // One id just above 32 bits and one far above it; both must arrive unchanged.
        const std::list<long long> ids { 0x100000001LL, 0x7FFFFFFFFFFFLL };
        simctl::RaiseAcsEvent(EVENT_ACS_CARD_CHANGED, ids, ACS_CHANGE_ADDED);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_ACCESS);
        QCOMPARE(observer.calls.load(), 1);
        QCOMPARE(seen, ids);
    }

    // Persons, cards and door commands stay with the site; ids go on from the last.
    void keptWithTheSite()
    {
        // Sets the next ids the service hands out for persons and cards, so the ids after the
        // restart can be predicted exactly.
        QCOMPARE(simctl::SetAcsNextIds(0x200000000LL, 0x300000000LL), 0);
        CAcsPerson p;
        // A comma and double quotes in the name must survive the write to disk and the read back.
        p.strName = "Kept, \"Person\"";
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_ADD, p), 0);
        QCOMPARE(p.lPersonId, 0x200000000LL);
        CAcsPersonCard card;
        card.strCardNo = "K-1";
        QCOMPARE(Svc()->AddACSPersonCardInfo(p.lPersonId, card), 0);
        std::list<CBatchTaskResult> doors { CBatchTaskResult(Door("Door Controller", 2), 0) };
        QCOMPARE(Svc()->DoorSetCommand(DOOR_ACTION_OPEN, doors), 0);
        const long long now = std::time(nullptr);

        // A full stop and start reloads what the site kept; the session is lost, hence the new
        // login.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CAcsPerson read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_GET, read), 0);
        QCOMPARE(read.strName, p.strName);
        std::list<CAcsPersonCard> cards;
        QCOMPARE(Svc()->GetACSPersonCardList(p.lPersonId, cards), 0);
        QCOMPARE(cards.front().lCardId, 0x300000000LL);
        QCOMPARE(DoorState(Door("Door Controller", 2)), int(DOOR_STATE_OPEN));
        // The site's generated records can fall in the same seconds: only the command's door.
        auto conds = Between(now - 5, now + 5);
        conds.push_back(Cond(ACS_LOG_FIELD_DOOR_NAME, ACS_LOG_CMP_CONTAINS, "door 02"));
        QCOMPARE(FindAll(conds).size(), size_t(1));
        CAcsPerson next;
        next.strName = "Next";
        QCOMPARE(Svc()->ACSPersonCtrl(ACS_PERSON_ADD, next), 0);
        // The next person id goes on from the last one handed out before the restart, not from the
        // value set at the start.
        QCOMPARE(next.lPersonId, 0x200000001LL);
    }
};

// Registers the test class with the suite's runner.
ORVANE_TEST(TestAccess);
#include "tst_access.moc"
