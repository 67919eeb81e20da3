// The operation log: the condition language, what each level sees, paging,
// the file and its limits, and the rights table that every audited
// operation consults.
#include <QtTest>

#include <functional>
#include <map>

#include "test_registry.h"
#include "users_test_util.h"

using namespace usertest;

namespace {

// A window handle no widget owns; the library takes any number.
constexpr N_HWND kWindow = 0x7100000ULL;

// Looks up the wall by its name in the demo site, so the calls below need no fixed id.
WALL_ID OpWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

// Looks up a device id by name; the rights test uses it for the lobby recorder and the cloud
// devices.
long long Device(const char* name)
{
    return simctl::DeviceIdByName(name);
}

// The first member of a camera group.
long long FirstMember(long long groupId)
{
    // The return code of GroupGetElement is not read. An empty camera list, including one left by
    // a failed lookup, yields 0, and callers then work on id 0.
    CGroupBean group;
    CServiceManager::GetInstance()->GroupGetElement(groupId, group);
    return group.cameras.empty() ? 0 : group.cameras.front().id;
}

// Records of a small fixed log: who, type, module, result, device, when (UTC).
struct Row {
    const char* user;
    // The account level the record is filed under: 0 super administrator, 1 administrator, 2
    // operator, as the visibility rows use it.
    int level;
    int type;
    int module;
    int result;
    const char* dev;
    // Clock text that Utc reads as UTC. The rows are one day apart, each at 08:00.
    const char* time;
};

// The names carry what the condition language must escape: op_1 and op%1 hold LIKE wildcards, opx1
// differs from op_1 only where the "_" stands, o'neil holds a quote and "50%_it's" holds all
// three. "50a it" matches "50%_it" only while the wildcards are left unescaped. op_1 and o'neil
// are the two rows with a non-zero result. Rows are listed oldest first.
const Row kRows[] = {
    { "admin", 0, 1, 4, 0, "", "2001-01-01 08:00:00" },
    { "boss", 1, 2, 0, 0, "NVR Lobby", "2001-01-02 08:00:00" },
    { "op_1", 2, 2, 0, 2026, "NVR Lobby", "2001-01-03 08:00:00" },
    { "op%1", 2, 0, 7, 0, "50%_it's", "2001-01-04 08:00:00" },
    { "opx1", 2, 2, 8, 0, "50a it", "2001-01-05 08:00:00" },
    { "o'neil", 2, 1, 5, 5072, "", "2001-01-06 08:00:00" },
};

long long Utc(const char* text)
{
    // The text has no zone, so fromString reads it as local time. setTimeSpec keeps the same clock
    // digits and reinterprets them as UTC: "2001-01-01 08:00:00" gives 978307200 + 8 × 3600 =
    // 978336000 seconds.
    QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t.setTimeSpec(Qt::UTC);
    return t.toSecsSinceEpoch();
}

void FillFixedLog()
{
    // Every record gets text id 9, and its level and time are set outside the bean. All six go in
    // one AddLogRecords call, in table order.
    std::vector<simctl::LogEntry> entries;
    for (const Row& row : kRows) {
        simctl::LogEntry e;
        e.bean.logUser = row.user;
        e.bean.logType = row.type;
        e.bean.logModule = row.module;
        e.bean.logResult = row.result;
        e.bean.logDevName = row.dev;
        e.bean.logTextId = 9;
        e.level = row.level;
        e.time = Utc(row.time);
        entries.push_back(e);
    }
    simctl::AddLogRecords(entries);
}

QStringList Users(const std::list<CLogBean>& logs)
{
    // Keeps the service's order, so comparisons check ordering as well as membership.
    QStringList users;
    for (const CLogBean& log : logs)
        users << QString::fromStdString(log.logUser);
    return users;
}

} // namespace

// Each slot is one case; init and cleanup run around every case.
class TestOpLog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void conditions_data();
    void conditions();
    void visibility_data();
    void visibility();
    void paging_data();
    void paging();
    void resultBelongsToItsSession();
    void fileSurvivesAndSkipsTornLines();
    void countLimitTrims();
    void retentionTrims();
    void retentionFollowsConfiguration();
    void loginsAndChangesAreLogged();
    void noPasswordIsLogged();
    void everyRuleRefusesWithoutItsRight();
};

void TestOpLog::init()
{
    // Retention 0 keeps records of any age: retentionTrims adds a 40-day-old record under it, and
    // the record stays until 30 days is set. The fixed log from 2001 therefore survives here.
    svctest::FreshDemoSite(false);
    simctl::SetLogRetentionDays(0);
}

void TestOpLog::cleanup()
{
    // The session ends first, then faults are cleared and retention goes back to 30 days.
    Svc()->SessionLogout();
    simctl::ClearFaults();
    simctl::SetLogRetentionDays(30);
}

void TestOpLog::conditions_data()
{
    // where is the condition under test. conditions joins it directly to "AND " and the 2001
    // bound, so a row that ends in a number, quote or parenthesis with no space tests that the
    // parser splits AND from it, as in "7AND" or ")AND".
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("users"); // newest first
    const QStringList all { "o'neil", "opx1", "op%1", "op_1", "boss", "admin" };
    // An empty or blank condition is replaced by the bound alone and returns all six records.
    QTest::newRow("empty") << "" << 0 << all;
    QTest::newRow("blanks only") << "  " << 0 << all;
    // A number clause works with no space between the column and "=".
    QTest::newRow("type") << "fl_log_type= 2 " << 0 << QStringList { "opx1", "op_1", "boss" };
    QTest::newRow("not success") << "fl_log_result!= 0 " << 0 << QStringList { "o'neil", "op_1" };
    QTest::newRow("two clauses") << "fl_log_type= 2 AND fl_log_module= 0 " << 0 << QStringList { "op_1", "boss" };
    QTest::newRow("user equal, doubled quote") << "fl_log_user = 'o''neil' " << 0 << QStringList { "o'neil" };
    // all.mid(0, 5) drops the last and oldest name, admin.
    QTest::newRow("user unequal") << "fl_log_user != 'admin' " << 0 << QStringList(all.mid(0, 5));
    // Lower-case names match '%OP%', so LIKE ignores case. o'neil holds no "op" and is left out.
    QTest::newRow("like is a substring") << "fl_log_user LIKE '%OP%' ESCAPE '\\'" << 0
                                         << QStringList { "opx1", "op%1", "op_1" };
    QTest::newRow("escaped underscore") << "fl_log_user LIKE '%op\\_1%' ESCAPE '\\'" << 0 << QStringList { "op_1" };
    // Without an ESCAPE clause, "_" matches any single character, so opx1 and op%1 join op_1.
    QTest::newRow("unescaped underscore") << "fl_log_user LIKE '%op_1%'" << 0
                                          << QStringList { "opx1", "op%1", "op_1" };
    QTest::newRow("escaped percent") << "fl_log_user LIKE '%op\\%1%' ESCAPE '\\'" << 0 << QStringList { "op%1" };
    // The pattern escapes % and _ with the backslash and doubles the quote. It matches "50%_it's"
    // and not "50a it", which the raw wildcards would match.
    QTest::newRow("device with quote, percent, underscore")
        << "fl_log_devname LIKE '%50\\%\\_it''s%' ESCAPE '\\'" << 0 << QStringList { "op%1" };
    // AND follows the closing quote of the ESCAPE clause with no space.
    QTest::newRow("like then more") << "fl_log_devname LIKE '%Lobby%' ESCAPE '\\'AND fl_log_result= 0 " << 0
                                    << QStringList { "boss" };
    // The bounds equal the times of boss and op%1, and both are expected, so BETWEEN keeps its
    // ends.
    QTest::newRow("time span")
        << "fl_log_time BETWEEN '2001-01-02 08:00:00' AND '2001-01-04 08:00:00' " << 0
        << QStringList { "op%1", "op_1", "boss" };
    QTest::newRow("in list") << "fl_log_user IN ('boss','o''neil')" << 0 << QStringList { "o'neil", "boss" };
    // IN takes bare numbers for a number column, and quoted text with doubled quotes for a text
    // column.
    QTest::newRow("in numbers") << "fl_log_module IN (7, 8)" << 0 << QStringList { "opx1", "op%1" };
    QTest::newRow("keywords ignore case") << "fl_log_type= 0 and FL_LOG_MODULE= 7" << 0 << QStringList { "op%1" };
    // OR is refused outright, so a condition cannot widen the result. Each error row expects an
    // empty list and a total of zero.
    QTest::newRow("or") << "fl_log_type= 0 OR 1= 1" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("unknown column") << "password = 'x'" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("unterminated text") << "fl_log_user = 'admin" << int(SVC_ERR_INVALID_ARG) << QStringList();
    // Types are checked per column: quoted text for a number column and a bare number for a text
    // column are both refused.
    QTest::newRow("text for a number") << "fl_log_type= '2'" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("number for a text") << "fl_log_user = 2" << int(SVC_ERR_INVALID_ARG) << QStringList();
    // A semicolon, a trailing AND, unparsable times, an escape longer than one character and a
    // "--" comment are each refused as an invalid argument.
    QTest::newRow("statement") << "1; DROP TABLE log" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("dangling AND") << "fl_log_type= 2 AND" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("bad time") << "fl_log_time BETWEEN 'x' AND 'y'" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("long escape") << "fl_log_user LIKE '%a%' ESCAPE 'ab'" << int(SVC_ERR_INVALID_ARG) << QStringList();
    QTest::newRow("comment") << "fl_log_type= 2 -- x" << int(SVC_ERR_INVALID_ARG) << QStringList();
}

// Each row logs in as the administrator, adds the fixed log, runs its condition limited to 2001
// through LogQueryElement and then fetches every match.
void TestOpLog::conditions()
{
    QFETCH(QString, where);
    QFETCH(int, result);
    QFETCH(QStringList, users);
    QCOMPARE(LoginAdmin(), 0);
    // An empty batch is accepted and adds nothing.
    simctl::AddLogRecords({}); // nothing
    FillFixedLog();
    // Only the fixed log's year: the admin's own login is today.
    const QString bound = QStringLiteral("fl_log_time BETWEEN '2001-01-01 00:00:00' AND '2001-12-31 00:00:00'");
    // A non-blank where is joined straight to "AND " and the bound: "fl_log_type= 2 " becomes
    // "fl_log_type= 2 AND fl_log_time BETWEEN ...".
    const QString condition = where.trimmed().isEmpty() ? bound : where + QStringLiteral("AND ") + bound;
    // total starts at 77, so a refused query is seen to set it to 0 rather than leave it
    // unchanged.
    unsigned int total = 77;
    QCOMPARE(Svc()->LogQueryElement(condition.toUtf8().constData(), &total), result);
    if (result != 0) {
        QCOMPARE(total, 0u);
        return;
    }
    std::list<CLogBean> logs;
    // Start 0 with count 0 fetches every matching row, as the "all" paging row also shows.
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    const QStringList expected = users;
    QCOMPARE(Users(logs), expected);
    // The total from the query must agree with the number of fetched rows.
    QCOMPARE(total, unsigned(expected.size()));
}

void TestOpLog::visibility_data()
{
    // level chooses the account that logs in: 0 the built-in administrator, 1 "boss", 2 "op_1".
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("users");
    QTest::newRow("super administrator") << 0 << "" << QStringList { "o'neil", "opx1", "op%1", "op_1", "boss", "admin" };
    // The administrator sees everything filed at levels 1 and 2, but not the level-0 row.
    QTest::newRow("administrator") << 1 << "" << QStringList { "o'neil", "opx1", "op%1", "op_1", "boss" };
    // An operator sees only records under its own name. op%1, opx1 and o'neil are level 2 as well
    // and stay hidden.
    QTest::newRow("operator") << 2 << "" << QStringList { "op_1" };
    // Asking for another user gives nothing, and the always-true condition in the next row cannot
    // widen the operator's view.
    QTest::newRow("operator asking for others") << 2 << "fl_log_user = 'admin' AND " << QStringList();
    QTest::newRow("operator with a hostile condition") << 2 << "fl_log_user != 'nobody' AND " << QStringList { "op_1" };
}

void TestOpLog::visibility()
{
    QFETCH(int, level);
    QFETCH(QString, where);
    QFETCH(QStringList, users);
    // Accounts named like the fixed log's actors.
    QCOMPARE(LoginAdmin(), 0);
    // The two accounts carry the names of fixed-log rows, so each login sees the rows filed under
    // its own name. boss gets every right.
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    QVERIFY(Add(boss) > 0);
    QVERIFY(Add(NewUser("op_1", USER_LEVEL_OPERATOR, "Op#1")) > 0);
    // who and password pick the account for the row's level.
    const std::string who = level == 0 ? "admin" : level == 1 ? "boss" : "op_1";
    const std::string password = level == 0 ? "Orvane#2026" : level == 1 ? "Boss#1" : "Op#1";
    QCOMPARE(Login(who, password), 0);
    simctl::SetLogRetentionDays(0);
    FillFixedLog();
    // A non-empty where already ends in "AND ", so it is joined straight to the bound; the empty
    // row gives the bound alone.
    const QString condition = where
        + QStringLiteral("fl_log_time BETWEEN '2001-01-01 00:00:00' AND '2001-12-31 00:00:00'");
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement(condition.toUtf8().constData(), &total), 0);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(Users(logs), users);
}

void TestOpLog::paging_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("rows");
    // With 45 records, index k from the newest is "u" + (44 − k). "last page" starts at 40 with
    // count 20 and returns the 5 rows 40 to 44, the first of which is u4.
    QTest::addColumn<int>("firstIndex"); // 0: the newest record
    QTest::newRow("first page") << 0 << 20u << 0 << 20 << 0;
    QTest::newRow("last page") << 40 << 20u << 0 << 5 << 40;
    // Count 0 means no limit.
    QTest::newRow("all") << 0 << 0u << 0 << 45 << 0;
    QTest::newRow("all from 44") << 44 << 0u << 0 << 1 << 44;
    // A start at or past the end is not an error; it returns no rows.
    QTest::newRow("beyond") << 45 << 20u << 0 << 0 << -1;
    // A negative start is refused.
    QTest::newRow("negative start") << -1 << 20u << int(SVC_ERR_INVALID_ARG) << 0 << -1;
}

void TestOpLog::paging()
{
    QFETCH(int, start);
    QFETCH(unsigned, count);
    QFETCH(int, result);
    QFETCH(int, rows);
    QFETCH(int, firstIndex);
    // u0 is the oldest at 1700000000 and u44 the newest at 1700000044, so the newest-first order
    // is u44 down to u0.
    std::vector<simctl::LogEntry> entries(45);
    for (int i = 0; i < 45; ++i) {
        entries[size_t(i)].bean.logUser = "u" + std::to_string(i);
        entries[size_t(i)].time = 1700000000 + i;
    }
    simctl::AddLogRecords(entries);
    // The login comes after the records, so its own record is newer than all of them.
    QCOMPARE(LoginAdmin(), 0);
    unsigned int total = 0;
    // The total is 45, so the admin's own login record is not among the matches of this condition,
    // and only the 45 added records are paged.
    QCOMPARE(Svc()->LogQueryElement("fl_log_module!= 7 ", &total), 0);
    QCOMPARE(total, 45u);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(start, count, logs), result);
    QCOMPARE(int(logs.size()), rows);
    if (firstIndex >= 0)
        QCOMPARE(logs.front().logUser, "u" + std::to_string(44 - firstIndex));
}

// A query result is kept per session and is read only through that session.
void TestOpLog::resultBelongsToItsSession()
{
    QCOMPARE(LoginAdmin(), 0);
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    // The admin's own login record is enough to make the total positive.
    QVERIFY(total > 0);
    // Logging in as another account replaces the session, and the admin's query result is not
    // visible to it: the fetch is refused and the list stays empty.
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), int(SVC_ERR_INVALID_ARG));
    QVERIFY(logs.empty());
    Svc()->SessionLogout();
    // After logout, queries are refused as not logged in.
    QCOMPARE(Svc()->LogQueryElement("", &total), int(SVC_ERR_NOT_LOGGED_IN));
    // A null total is refused as an invalid argument even without a session, so the argument check
    // comes before the login check.
    QCOMPARE(Svc()->LogQueryElement("", nullptr), int(SVC_ERR_INVALID_ARG));
}

void TestOpLog::fileSurvivesAndSkipsTornLines()
{
    // The fixed log is old: keep it for good (configuration 102) across restarts.
    CLogParam keep;
    // 3 is the value retentionFollowsConfiguration also marks as permanent.
    keep.operationLogRetention = 3;
    // The administrator's login, the change and the logout come first.
    QCOMPARE(LoginAdmin(), 0);
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &keep), 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    FillFixedLog();
    // Nine records: the three of the admin session named above plus the six fixed ones.
    QCOMPARE(simctl::LogRecordCount(), size_t(9));
    // CleanupService shuts the service down, so the log file can be edited from outside before
    // StartupService reads it back.
    QCOMPARE(Svc()->CleanupService(), 0);
    const QString path = QString::fromStdString(simctl::LogFilePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // Appends a fragment with no line end, as an interrupted write would leave.
    file.write("999\t17000"); // a write cut short
    file.close();
    QCOMPARE(Svc()->StartupService(), 0);
    // The restart keeps all nine and drops the fragment; the last record is still the newest fixed
    // one.
    QCOMPARE(simctl::LogRecordCount(), size_t(9));
    QCOMPARE(simctl::LogRecords().back().logUser, std::string("o'neil"));
    // The next record lands on a line of its own.
    QCOMPARE(LoginAdmin(), 0);
    QCOMPARE(Svc()->CleanupService(), 0);
    // A whole garbage line is added by writing a copy and renaming it over the log while the
    // service is down.
    QVERIFY(svctest::WriteFile(path + ".tmp", svctest::ReadFile(path) + "garbage line\n"));
    QVERIFY(QFile::remove(path) && QFile::rename(path + ".tmp", path));
    QCOMPARE(Svc()->StartupService(), 0);
    // Ten records: the nine, the login, and no garbage line.
    QCOMPARE(simctl::LogRecordCount(), size_t(10));
    QCOMPARE(simctl::LogRecords().back().logTextId, 0); // the login
}

// Fills the log to its count limit, then one past it, and checks the single trim event, the newest
// record and the file after a restart.
void TestOpLog::countLimitTrims()
{
    // The observer collects log-group events so that trims can be counted.
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_LOG), 0);
    // 200000 default records fill the log exactly to its count limit without a trim.
    std::vector<simctl::LogEntry> entries(200000);
    simctl::AddLogRecords(entries);
    // Events are delivered asynchronously, and waiting first makes the zero count meaningful.
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(observer.Count(EVENT_LOG_TRIMMED), 0);
    QCOMPARE(simctl::LogRecordCount(), size_t(200000));
    simctl::LogEntry last;
    last.bean.logUser = "newest";
    // One more record goes past the limit: one trim event, the total back at or under 200000, and
    // the newest record still last.
    simctl::AddLogRecords({ last });
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(observer.Count(EVENT_LOG_TRIMMED), 1);
    QVERIFY(simctl::LogRecordCount() <= size_t(200000));
    QCOMPARE(simctl::LogRecords().back().logUser, std::string("newest"));
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_LOG), 0);
    // The file holds what is kept.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QVERIFY(simctl::LogRecordCount() <= size_t(200000));
}

void TestOpLog::retentionTrims()
{
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_LOG), 0);
    const long long now = QDateTime::currentSecsSinceEpoch();
    // Three records: 40 days old, 20 days old and a minute old.
    std::vector<simctl::LogEntry> entries(3);
    entries[0].time = now - 40 * 86400;
    entries[1].time = now - 20 * 86400;
    entries[2].time = now - 60;
    simctl::AddLogRecords(entries);
    // Setting 30 days trims the 40-day-old record and raises one trim event.
    simctl::SetLogRetentionDays(30);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(simctl::LogRecordCount(), size_t(2));
    QCOMPARE(observer.Count(EVENT_LOG_TRIMMED), 1);
    // Setting 10 days removes the 20-day-old record as well, leaving only the recent one.
    simctl::SetLogRetentionDays(10);
    QCOMPARE(simctl::LogRecordCount(), size_t(1));
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_LOG), 0);
}

void TestOpLog::retentionFollowsConfiguration()
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    std::vector<simctl::LogEntry> entries(2);
    entries[0].time = now - 20 * 86400;
    entries[1].time = now - 60;
    simctl::AddLogRecords(entries);
    CLogParam tenDays;
    // A value of 0 drops the 20-day-old record below, while 3 keeps every record.
    tenDays.operationLogRetention = 0;
    // Nobody may change it; the administrator may.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &tenDays), int(SVC_ERR_NOT_LOGGED_IN));
    // The refused change trims nothing.
    QCOMPARE(simctl::LogRecordCount(), size_t(2));
    QCOMPARE(LoginAdmin(), 0);
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &tenDays), 0);
    // The old record went; the login and the change are today's.
    QCOMPARE(simctl::LogRecordCount(), size_t(3));
    tenDays.operationLogRetention = 3; // permanent
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &tenDays), 0);
    // The two records are added again. Under 3 the 20-day-old copy stays: 3 + 1 change record + 2
    // = 6.
    simctl::AddLogRecords(entries);
    QCOMPARE(simctl::LogRecordCount(), size_t(6));
}

void TestOpLog::loginsAndChangesAreLogged()
{
    // The log starts empty in a fresh site, so the failed login is the first record.
    QCOMPARE(Login("admin", "wrong"), int(SVC_ERR_WRONG_CREDENTIALS));
    QCOMPARE(LoginAdmin(), 0);
    QVERIFY(Add(NewUser("op1", USER_LEVEL_OPERATOR, "pw")) > 0);
    // The second add with the same name fails and is still logged, with SVC_ERR_USER_EXISTS as its
    // result.
    QVERIFY(Add(NewUser("op1", USER_LEVEL_OPERATOR, "pw")) < 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    const std::vector<CLogBean> logs = simctl::LogRecords();
    // Five records in call order: failed login, login, user added, duplicate refused, logout.
    QCOMPARE(logs.size(), size_t(5));
    QCOMPARE(logs[0].logTextId, 1);
    QCOMPARE(logs[0].logResult, int(SVC_ERR_WRONG_CREDENTIALS));
    QCOMPARE(logs[0].logUser, std::string("admin"));
    // A successful login is text 0 and names the account in its first parameter.
    QCOMPARE(logs[1].logTextId, 0);
    QCOMPARE(logs[1].logParam1, std::string("admin"));
    // The add is filed as a configuration change to the user module, with the new name as its
    // first parameter and "2" as its second.
    QCOMPARE(logs[2].logTextId, 9);
    QCOMPARE(logs[2].logType, int(LOG_TYPE_CONFIG));
    QCOMPARE(logs[2].logModule, int(LOG_MODULE_USER));
    QCOMPARE(logs[2].logParam1, std::string("op1"));
    QCOMPARE(logs[2].logParam2, std::string("2"));
    QCOMPARE(logs[3].logResult, int(SVC_ERR_USER_EXISTS));
    QCOMPARE(logs[4].logTextId, 2);
    // Local time, as the client shows it.
    const QDateTime when = QDateTime::fromString(QString::fromStdString(logs[4].logTime), "yyyy-MM-dd hh:mm:ss");
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 120);
}

void TestOpLog::noPasswordIsLogged()
{
    // The wrong password of the failed login is one of the strings searched for below.
    QCOMPARE(Login("admin", "Wrong#Secret1"), int(SVC_ERR_WRONG_CREDENTIALS));
    QCOMPARE(LoginAdmin(), 0);
    QVERIFY(Add(NewUser("op1", USER_LEVEL_OPERATOR, "Plain#Secret2")) > 0);
    CUserBean op;
    QCOMPARE(simctl::GetUser("op1", op), 0);
    CUserBean shown;
    QCOMPARE(Svc()->UserGetElement(op.userId, shown), 0);
    // The modify call carries a new password in the sealed form the service accepts.
    shown.password = Sealed("Plain#Secret3");
    QCOMPARE(Svc()->UserModifyElement(shown), 0);
    // The raw log file is searched, so a password in any field of any record is caught. The file
    // must not be empty, or the search would prove nothing.
    const QByteArray file = svctest::ReadFile(QString::fromStdString(simctl::LogFilePath()));
    QVERIFY(!file.isEmpty());
    // None of the listed password pieces, including the administrator's, may appear anywhere in
    // the file.
    for (const char* secret : { "Secret1", "Secret2", "Secret3", "Orvane#2026", "ovpw1" })
        QVERIFY2(!file.contains(secret), secret);
}

namespace {

// An e-map element of the rule's selector: root map, hot zone or hot spot.
CEmapPointBean EmapElementOf(int selector)
{
    // Builds the smallest element for each selector: 0 a map with no parent, 1 a map under parent
    // 1, 2 a point under parent 1 linked to lobby camera 1.
    CEmapPointBean point;
    point.name = "x";
    point.kind = selector == 2 ? EMAP_KIND_POINT : EMAP_KIND_MAP;
    point.parentId = selector == 0 ? 0 : 1;
    point.linkedId = selector == 2 ? LobbyCamera(1) : 0;
    return point;
}

} // namespace

// Logs in as an operator without rights, calls every operation the rights table governs, and
// checks that each is refused and logged as the table says.
void TestOpLog::everyRuleRefusesWithoutItsRight()
{
    // A caller for each operation of the table. An operation added to the
    // table without one here fails this test.
    CCustomizedInfo scratch;
    // The same zeroed 4096-byte buffer is passed to SetSysConfig for every configuration selector
    // the table lists.
    std::vector<char> record(4096, 0);
    // Keyed by the operation name simctl::OpRules reports. Each caller makes one call, often with
    // empty arguments or ones that refer to nothing, and must still get SVC_ERR_NO_PERMISSION, so
    // the right is checked before the arguments.
    const std::map<std::string, std::function<int(const simctl::OpRuleInfo&)>> calls {
        { "SetSysConfig", [&](const simctl::OpRuleInfo& r) { return Svc()->SetSysConfig(r.selector, record.data()); } },
        { "ResetSysConfig", [](const simctl::OpRuleInfo&) { return Svc()->ResetSysConfig(SYSCONFIG_MAIL); } },
        { "UserAddElement", [](const simctl::OpRuleInfo&) {
             CUserBean u = NewUser("x1", USER_LEVEL_OPERATOR, "x");
             return Svc()->UserAddElement(u);
         } },
        { "UserModifyElement", [](const simctl::OpRuleInfo&) {
             CUserBean u;
             simctl::GetUser("operator", u);
             return Svc()->UserModifyElement(u);
         } },
        { "UserDelElements", [](const simctl::OpRuleInfo&) {
             std::list<long long> ids { 1 };
             return Svc()->UserDelElements(ids);
         } },
        { "PtzGetPresetList", [](const simctl::OpRuleInfo&) {
             std::list<CResourceBean> presets;
             return Svc()->PtzGetPresetList(LobbyCamera(3), presets);
         } },
        { "PtzGotoPreset", [](const simctl::OpRuleInfo&) { return Svc()->PtzGotoPreset(LobbyCamera(3), 1); } },
        { "AvPlayLive", [](const simctl::OpRuleInfo&) { return Svc()->AvPlayLive(LobbyCamera(1), kWindow + 1, 0); } },
        { "AvSnapshot", [](const simctl::OpRuleInfo&) {
             std::string path;
             // The snapshot is a manual one, on the window the administrator opened.
             return Svc()->AvSnapshot(kWindow, 1, path);
         } },
        { "AvStartIntercom", [](const simctl::OpRuleInfo&) { return Svc()->AvStartIntercom(LobbyCamera(1)); } },
        { "CameraSetLocalRecordPlan", [](const simctl::OpRuleInfo&) {
             CLocalRecordPlanBean plan;
             return Svc()->CameraSetLocalRecordPlan(LobbyCamera(1), plan);
         } },
        { "CopyRecplan", [](const simctl::OpRuleInfo&) {
             CLocalRecordPlanBean plan;
             std::list<long long> ids { LobbyCamera(1) };
             return Svc()->CopyRecplan(ids, plan, 0);
         } },
        { "TempModifyElement", [](const simctl::OpRuleInfo&) {
             CPlanTemplateBean tmpl;
             tmpl.lTempId = 3;
             return Svc()->TempModifyElement(tmpl);
         } },
        { "PtzSetCommand", [](const simctl::OpRuleInfo&) { return Svc()->PtzSetCommand(LobbyCamera(3), PTZ_CMD_UP); } },
        { "AvAreaZoom", [](const simctl::OpRuleInfo&) {
             CZoomAreaBean area;
             area.areaWidth = area.areaHeight = 100;
             return Svc()->AvAreaZoom(kWindow, 0, area);
         } },
        { "SetImageEnhanceInfo", [](const simctl::OpRuleInfo&) {
             return Svc()->SetImageEnhanceInfo(LobbyCamera(1), CImageEnhanceInfo());
         } },
        { "AvSearchRecord", [](const simctl::OpRuleInfo& r) {
             std::list<CRecordBean> records;
             // A rule with a positive selector names the record source; otherwise the center is
             // used. AvRecordPlay below does the same.
             return Svc()->AvSearchRecord(LobbyCamera(1), r.selector > 0 ? r.selector : RECORD_SRC_CENTER,
                 RECORD_TYPE_ALL, 0, 3600, records);
         } },
        { "AvSmartRecordSearch", [](const simctl::OpRuleInfo&) {
             std::vector<int> cells(SMART_GRID_CELLS, 1);
             std::list<CRecordBean> records;
             return Svc()->AvSmartRecordSearch(LobbyCamera(1), RECORD_SRC_CENTER, 0, 3600, cells.data(), 50, records);
         } },
        { "AvRecordPlay", [](const simctl::OpRuleInfo& r) {
             CVideoRecordParam p;
             p.chnId = LobbyCamera(1);
             p.recordSrc = static_cast<tagRecordSrc>(r.selector > 0 ? r.selector : RECORD_SRC_CENTER);
             p.dayEnd = 3600;
             // Playback calls use kWindow + 2, apart from both other windows.
             return Svc()->AvRecordPlay(kWindow + 2, p);
         } },
        { "AvPlayTransByTime", [](const simctl::OpRuleInfo&) {
             return Svc()->AvPlayTransByTime(kWindow + 2, LobbyCamera(1), 0, 3600, RECORD_SRC_CENTER, 0);
         } },
        { "AvAddChnTag", [](const simctl::OpRuleInfo&) {
             CPlaybackTagInfo tag;
             tag.chnId = LobbyCamera(1);
             tag.time = 100;
             return Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "t");
         } },
        { "AvModifyTagName", [](const simctl::OpRuleInfo&) {
             CPlaybackTagInfo tag;
             tag.chnId = LobbyCamera(1);
             return Svc()->AvModifyTagName(tag, RECORD_SRC_CENTER);
         } },
        { "AvDeleteTag", [](const simctl::OpRuleInfo&) {
             CPlaybackTagInfo tag;
             tag.chnId = LobbyCamera(1);
             return Svc()->AvDeleteTag(tag, RECORD_SRC_CENTER);
         } },
        { "AvAddRecordLock", [](const simctl::OpRuleInfo&) {
             CPlaybackLockInfo lock;
             lock.chnId = LobbyCamera(1);
             return Svc()->AvAddRecordLock(lock);
         } },
        { "AvDeleteReordLock", [](const simctl::OpRuleInfo&) {
             CPlaybackLockInfo lock;
             lock.chnId = LobbyCamera(1);
             return Svc()->AvDeleteReordLock(lock);
         } },
        { "AvRecordStartDownload", [](const simctl::OpRuleInfo&) {
             return Svc()->AvRecordStartDownload(LobbyCamera(1), RECORD_SRC_CENTER, RECORD_TYPE_ALL, 0, 3600, 0);
         } },
        { "AvRecordReDownload", [](const simctl::OpRuleInfo&) {
             CDownloadTaskBean task;
             task.taskId = 1;
             task.chnId = LobbyCamera(1);
             return Svc()->AvRecordReDownload(task);
         } },
        { "AvStartRecord", [](const simctl::OpRuleInfo&) { return Svc()->AvStartRecord(kWindow); } },
        { "AlarmCheck", [](const simctl::OpRuleInfo&) {
             std::list<long long> ids { 1 };
             return Svc()->AlarmCheck(ids, "");
         } },
        // Device alarm linkage.
        { "AlarmSetLink", [](const simctl::OpRuleInfo&) {
             CAlarmLinkActCfg cfg;
             return Svc()->AlarmSetLink(Device("NVR Lobby"), "", ALARM_TYPE_DEVICE_ONLINE, "", cfg);
         } },
        { "CopyAlarmCfg", [](const simctl::OpRuleInfo&) {
             CAlarmLinkActCfg cfg;
             std::list<long long> targets { Device("NVR Lobby") };
             return Svc()->CopyAlarmCfg(targets, ALARM_TYPE_DEVICE_ONLINE, "", cfg);
         } },
        { "DevSetAlarmInputConfig", [](const simctl::OpRuleInfo&) {
             tagAlarmInputParam input;
             input.status = 1;
             input.alarmName = "x";
             return Svc()->DevSetAlarmInputConfig(Device("NVR Lobby"), input);
         } },
        // Device management, groups, keyboards and cloud devices.
        { "DevAddElement", [](const simctl::OpRuleInfo&) {
             CDeviceBean dev;
             dev.name = "Refused";
             dev.ip = "192.168.1.103";
             dev.category = DEVICE_KIND_ENCODING;
             return Svc()->DevAddElement(dev, -1);
         } },
        { "DevModifyElement", [](const simctl::OpRuleInfo&) {
             CDeviceBean dev;
             Svc()->DevGetElement(Device("NVR Lobby"), dev);
             return Svc()->DevModifyElement(dev);
         } },
        { "DevDelElements", [](const simctl::OpRuleInfo&) {
             std::list<long long> ids { Device("NVR Lobby") };
             return Svc()->DevDelElements(ids);
         } },
        { "DevRebootSystem", [](const simctl::OpRuleInfo&) {
             std::list<long long> ids { Device("NVR Lobby") };
             return Svc()->DevRebootSystem(ids);
         } },
        { "DevSyncTime", [](const simctl::OpRuleInfo&) { return Svc()->DevSyncTime(Device("NVR Lobby")); } },
        { "DevGotoRemoteConfig", [](const simctl::OpRuleInfo&) { return Svc()->DevGotoRemoteConfig(Device("NVR Lobby"), 0); } },
        { "DevOnvifModifyIpAddr", [](const simctl::OpRuleInfo&) {
             CDeviceMarker marker("X", "Y", "192.168.1.50", 80);
             CDeviceAddrBean address("192.168.1.51", "255.255.255.0", "192.168.1.1");
             return Svc()->DevOnvifModifyIpAddr(marker, "admin", "x", address);
         } },
        { "GroupAddElement", [](const simctl::OpRuleInfo&) {
             CGroupBean group;
             group.name = "Refused";
             return Svc()->GroupAddElement(group);
         } },
        { "GroupModifyElement", [](const simctl::OpRuleInfo&) {
             CGroupBean group;
             group.id = 2;
             group.name = "Refused";
             return Svc()->GroupModifyElement(group);
         } },
        { "GroupDelElement", [](const simctl::OpRuleInfo&) { return Svc()->GroupDelElement(5); } },
        { "GroupImportCamera", [](const simctl::OpRuleInfo&) {
             CCameraInfo camera;
             camera.id = LobbyCamera(3);
             std::list<CCameraInfo> cameras { camera };
             return Svc()->GroupImportCamera(5, cameras);
         } },
        { "GroupDeleteCamera", [](const simctl::OpRuleInfo&) {
             std::list<long long> members { FirstMember(2) };
             return Svc()->GroupDeleteCamera(members);
         } },
        { "GroupSetCamera", [](const simctl::OpRuleInfo&) {
             CDeviceBean camera;
             camera.name = "Refused";
             return Svc()->GroupSetCamera(CCameraBean::ElementOf(FirstMember(2)), camera);
         } },
        { "NetKBSetCamera", [](const simctl::OpRuleInfo&) {
             std::list<long long> members { FirstMember(2) };
             return Svc()->NetKBSetCamera(members);
         } },
        { "NetKBModifyCamera", [](const simctl::OpRuleInfo&) {
             CNetKBCameraInfo entry;
             entry.number = 7;
             entry.cameraId = FirstMember(2);
             return Svc()->NetKBModifyCamera(entry);
         } },
        { "NetKBRemoveCamera", [](const simctl::OpRuleInfo&) { return Svc()->NetKBRemoveCamera(1); } },
        { "NetKBSetRTWall", [](const simctl::OpRuleInfo&) {
             std::list<long long> walls { 1 };
             return Svc()->NetKBSetRTWall(walls);
         } },
        { "NetKBModifyRTWall", [](const simctl::OpRuleInfo&) {
             CNetKBRTWallInfo entry;
             entry.wallId = 1;
             entry.number = 3;
             return Svc()->NetKBModifyRTWall(entry);
         } },
        { "NetKBRemoveRTWall", [](const simctl::OpRuleInfo&) { return Svc()->NetKBRemoveRTWall(1); } },
        { "DevUpdateManageState", [](const simctl::OpRuleInfo& r) {
             std::list<long long> ids { Device("Cloud NVR Home") };
             // The rule's selector is passed as the new management state.
             return Svc()->DevUpdateManageState(ids, r.selector);
         } },
        { "MyCloudRenameDevice", [](const simctl::OpRuleInfo&) {
             return Svc()->MyCloudRenameDevice(Device("Cloud NVR Home"), "Refused", 1);
         } },
        { "MyCloudShareDevice", [](const simctl::OpRuleInfo&) {
             CShareDevInfo info;
             info.user = "demo-cn@orvane.example";
             return Svc()->MyCloudShareDevice(Device("Cloud NVR Home"), info);
         } },
        { "MyCloudUnShareDevice", [](const simctl::OpRuleInfo&) {
             return Svc()->MyCloudUnShareDevice(Device("Shared NVR Shop"));
         } },
        // PTZ presets, patrol routes, the recorded patrol and the guard.
        { "PtzSetPreset", [](const simctl::OpRuleInfo&) {
             CResourceBean preset;
             preset.number = 9;
             preset.name = "p";
             return Svc()->PtzSetPreset(LobbyCamera(3), preset);
         } },
        { "PtzDelPreset", [](const simctl::OpRuleInfo&) { return Svc()->PtzDelPreset(LobbyCamera(3), 1); } },
        { "PtzAddCruise", [](const simctl::OpRuleInfo&) {
             CCruiseBean route;
             return Svc()->PtzAddCruise(LobbyCamera(3), route);
         } },
        { "PtzModifyCruise", [](const simctl::OpRuleInfo&) {
             CCruiseBean route;
             return Svc()->PtzModifyCruise(LobbyCamera(3), route);
         } },
        { "PtzDelCruise", [](const simctl::OpRuleInfo&) { return Svc()->PtzDelCruise(LobbyCamera(3), 1); } },
        { "PtzStartCruise", [](const simctl::OpRuleInfo&) { return Svc()->PtzStartCruise(LobbyCamera(3), 1); } },
        { "PtzStopCruise", [](const simctl::OpRuleInfo&) { return Svc()->PtzStopCruise(LobbyCamera(3), 1); } },
        { "PtzRecordCruiseTrackRec", [](const simctl::OpRuleInfo&) {
             CTrackCruiseBean track;
             return Svc()->PtzRecordCruiseTrackRec(LobbyCamera(3), track);
         } },
        { "PtzRecordCruiseTrackRecStop", [](const simctl::OpRuleInfo&) {
             CTrackCruiseBean track;
             return Svc()->PtzRecordCruiseTrackRecStop(LobbyCamera(3), track);
         } },
        { "PtzRecordCruiseTrackStart", [](const simctl::OpRuleInfo&) {
             CTrackCruiseBean track;
             return Svc()->PtzRecordCruiseTrackStart(LobbyCamera(3), track);
         } },
        { "PtzRecordCruiseTrackStop", [](const simctl::OpRuleInfo&) {
             CTrackCruiseBean track;
             return Svc()->PtzRecordCruiseTrackStop(LobbyCamera(3), track);
         } },
        { "PtzRecordCruiseTrackDel", [](const simctl::OpRuleInfo&) {
             CTrackCruiseBean track;
             return Svc()->PtzRecordCruiseTrackDel(LobbyCamera(3), track);
         } },
        { "PtzSetGuard", [](const simctl::OpRuleInfo&) {
             CWatchBean guard;
             return Svc()->PtzSetGuard(LobbyCamera(3), guard);
         } },
        // Video wall windows and what they play: the wall controller's wall, window 1.
        { "VideoWallAddSceneWnd", [](const simctl::OpRuleInfo&) {
             CVideoWallSceneWndInfo wnd;
             return Svc()->VideoWallAddSceneWnd(OpWall(), wnd);
         } },
        { "VideoWallEditSceneWnd", [](const simctl::OpRuleInfo&) {
             CVideoWallSceneWndInfo wnd;
             wnd.wndId = 1;
             return Svc()->VideoWallEditSceneWnd(OpWall(), wnd);
         } },
        { "VideoWallDelSceneWnd", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> wnds(1);
             wnds.front().id = 1;
             return Svc()->VideoWallDelSceneWnd(OpWall(), wnds);
         } },
        { "VideoWallSetLayer", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallSetLayer(OpWall(), 1, 2); } },
        { "VideoWallSetLayout", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallSetLayout(OpWall(), 1, 1); } },
        { "VideoWallSetLocked", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallSetLocked(OpWall(), 1, 1); } },
        { "VideoWallMaxWnd", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallMaxWnd(OpWall(), 1, 1); } },
        { "VideoWallMaxSubWnd", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallMaxSubWnd(OpWall(), 1, 0, 1); } },
        { "VideoWallRealPlay", [](const simctl::OpRuleInfo&) {
             CVideoWallLiveParam live;
             live.wallId = OpWall();
             live.wndId = 1;
             live.chnId = LobbyCamera(1);
             return Svc()->VideoWallRealPlay(live);
         } },
        { "VideoWallStartLive", [](const simctl::OpRuleInfo&) {
             CVideoWallLiveParam live;
             live.wallId = OpWall();
             live.wndId = 1;
             live.chnId = LobbyCamera(1);
             return Svc()->VideoWallStartLive(live);
         } },
        { "VideoWallStopPlay", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallStopPlay(OpWall(), 1, 0); } },
        { "VideoWallStopLinkLive", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallStopLinkLive(OpWall(), 1, 0, 1);
         } },
        { "VideoWallPlaybackByTime", [](const simctl::OpRuleInfo&) {
             CVideoWallPlaybackParam param;
             param.wallId = OpWall();
             param.wndId = 1;
             param.chnId = LobbyCamera(1);
             return Svc()->VideoWallPlaybackByTime(param);
         } },
        { "VideoWallStopPlayback", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallStopPlayback(OpWall(), 1, 0, 1);
         } },
        { "VideoWallSubWndBindChn", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallSubWndBindChn(OpWall(), 1, 0, LobbyCamera(1), 0, 1);
         } },
        { "AvPlayTransByWnd", [](const simctl::OpRuleInfo&) {
             int taskNo = 0;
             return Svc()->AvPlayTransByWnd(kWindow, OpWall(), 1, 0, taskNo);
         } },
        { "VideoWallStartSeqDisplay", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallStartSeqDisplay(OpWall(), 1, 1, 0);
         } },
        { "VideoWallPauseSeqDisplay", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallPauseSeqDisplay(OpWall(), 1, 0);
         } },
        { "VideoWallResumeSeqDisplay", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallResumeSeqDisplay(OpWall(), 1, 0);
         } },
        { "VideoWallStopSeqDisplay", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallStopSeqDisplay(OpWall(), 1, 0);
         } },
        { "VideoWallSetGroupPatrolStatus", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallSetGroupPatrolStatus(OpWall(), 1, 1);
         } },
        { "VideoWallAddSceneWnds", [](const simctl::OpRuleInfo&) {
             std::list<CVideoWallSceneWndInfo> wnds(1);
             return Svc()->VideoWallAddSceneWnds(OpWall(), wnds);
         } },
        { "VideoWallAddLED", [](const simctl::OpRuleInfo&) {
             CVideoWallLEDBean led;
             return Svc()->VideoWallAddLED(OpWall(), led);
         } },
        { "VideoWallEditLED", [](const simctl::OpRuleInfo&) {
             CVideoWallLEDBean led;
             led.ledId = 1;
             return Svc()->VideoWallEditLED(OpWall(), led);
         } },
        { "VideoWallDelLED", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> leds { CBatchTaskResult(1, 0) };
             return Svc()->VideoWallDelLED(OpWall(), leds);
         } },
        { "VideoWallLEDSetEnable", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallLEDSetEnable(OpWall(), 1, 1);
         } },
        { "VideoWallAddScene", [](const simctl::OpRuleInfo&) {
             CVideoWallSceneInfo scene;
             scene.name = "Rules";
             return Svc()->VideoWallAddScene(OpWall(), scene);
         } },
        { "VideoWallSaveScene", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallSaveScene(OpWall(), 1); } },
        { "VideoWallEditSceneName", [](const simctl::OpRuleInfo&) {
             CVideoWallSceneInfo scene;
             scene.id = 1;
             scene.name = "Rules";
             return Svc()->VideoWallEditSceneName(OpWall(), scene);
         } },
        { "VideoWallDelScene", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> scenes { CBatchTaskResult(1, 0) };
             return Svc()->VideoWallDelScene(OpWall(), scenes);
         } },
        { "VideoWallEnableScene", [](const simctl::OpRuleInfo&) { return Svc()->VideoWallEnableScene(OpWall(), 1); } },
        // Wall definitions and screen power.
        { "VideoWallAddWall", [](const simctl::OpRuleInfo&) {
             CVideoWallInfo wall;
             Svc()->VideoWallGetWall(OpWall(), wall);
             wall.name = "Another Wall";
             return Svc()->VideoWallAddWall(wall);
         } },
        { "VideoWallEditWall", [](const simctl::OpRuleInfo&) {
             CVideoWallInfo wall;
             Svc()->VideoWallGetWall(OpWall(), wall);
             return Svc()->VideoWallEditWall(wall);
         } },
        { "VideoWallDelWall", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> walls { CBatchTaskResult(OpWall(), 0) };
             return Svc()->VideoWallDelWall(walls);
         } },
        { "VideoWallSetScreenCtrlInfo", [](const simctl::OpRuleInfo&) {
             CVideoWallScreenCtrlInfo info;
             return Svc()->VideoWallSetScreenCtrlInfo(OpWall(), info);
         } },
        { "VideoWallSetTimingSwitchInfo", [](const simctl::OpRuleInfo&) {
             CVideoWallTimingSwitchInfo info;
             return Svc()->VideoWallSetTimingSwitchInfo(OpWall(), info);
         } },
        { "VideoWallManualSwitchPower", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallManualSwitchPower(OpWall(), SCREEN_SWITCH_ON);
         } },
        { "VideoWallDelaySwitchPower", [](const simctl::OpRuleInfo&) {
             CVideoWallDelaySwitchInfo info;
             info.enabled = 1;
             info.minutes = 5;
             return Svc()->VideoWallDelaySwitchPower(OpWall(), info);
         } },
        { "VideoWallDelDelaySwitchPower", [](const simctl::OpRuleInfo&) {
             return Svc()->VideoWallDelDelaySwitchPower(OpWall());
         } },
        // E-map elements: the selector names a root map (0), a hot zone (1) or a hot spot (2).
        { "EmapAddElement", [](const simctl::OpRuleInfo& r) {
             CEmapPointBean point = EmapElementOf(r.selector);
             return Svc()->EmapAddElement(point);
         } },
        { "EmapModifyElement", [](const simctl::OpRuleInfo& r) {
             CEmapPointBean point = EmapElementOf(r.selector);
             point.id = 1;
             return Svc()->EmapModifyElement(point);
         } },
        { "EmapDelHotZones", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> maps { CBatchTaskResult(1, 0) };
             return Svc()->EmapDelHotZones(maps);
         } },
        { "EmapDelHotPoints", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> points { CBatchTaskResult(1, 0) };
             return Svc()->EmapDelHotPoints(points);
         } },
        { "PicAddElement", [](const simctl::OpRuleInfo&) {
             CEmapPic pic;
             // A file that does not exist is enough, since the right is checked first.
             pic.LocalFileName = QStringLiteral("/nonexistent/plan.png");
             return Svc()->PicAddElement(pic);
         } },
        { "PicDelElements", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> pics { CBatchTaskResult(1, 0) };
             return Svc()->PicDelElements(pics);
         } },
        // Configuration archives, broadcast, camera configuration and PTZ speed.
        { "ExportSysConfig", [](const simctl::OpRuleInfo&) {
             return Svc()->ExportSysConfig((svctest::DataDir() + QStringLiteral("x.cfg")).toStdString());
         } },
        { "ImportSysConfig", [](const simctl::OpRuleInfo&) {
             return Svc()->ImportSysConfig((svctest::DataDir() + QStringLiteral("x.cfg")).toStdString());
         } },
        { "AvStartBroadcast", [](const simctl::OpRuleInfo&) { return Svc()->AvStartBroadcast({ LobbyCamera(1) }); } },
        { "AvModifyBroadcast", [](const simctl::OpRuleInfo&) { return Svc()->AvModifyBroadcast({ LobbyCamera(1) }); } },
        { "AvCtrlBroadcastVoice", [](const simctl::OpRuleInfo&) { return Svc()->AvCtrlBroadcastVoice(LobbyCamera(1), 1); } },
        { "PtzSetSpeed", [](const simctl::OpRuleInfo&) { return Svc()->PtzSetSpeed(LobbyCamera(3), 5); } },
        { "DevSetImageInfo", [](const simctl::OpRuleInfo&) {
             CImageBean image;
             return Svc()->DevSetImageInfo(LobbyCamera(1), image);
         } },
        { "DevSetEncodeInfo", [](const simctl::OpRuleInfo&) {
             tagVideoStreamInfoList streams;
             return Svc()->DevSetEncodeInfo(LobbyCamera(1), streams);
         } },
        { "DevSetOsdContentInfo", [](const simctl::OpRuleInfo&) {
             tagOsdContent contents;
             return Svc()->DevSetOsdContentInfo(LobbyCamera(1), contents);
         } },
        { "DevSetOsdContentStyleInfo", [](const simctl::OpRuleInfo&) {
             tagOsdContentStyle style;
             return Svc()->DevSetOsdContentStyleInfo(LobbyCamera(1), style);
         } },
        // Alarm sub-types, plans and their wall tasks.
        { "InitAlarmSubType", [](const simctl::OpRuleInfo&) {
             std::list<long long> panel, door;
             return Svc()->InitAlarmSubType(panel, door);
         } },
        { "RemoveAlarmSubType", [](const simctl::OpRuleInfo&) { return Svc()->RemoveAlarmSubType(1); } },
        { "CheckAlarmSubType", [](const simctl::OpRuleInfo&) { return Svc()->CheckAlarmSubType(1); } },
        { "AlarmAddPlan", [](const simctl::OpRuleInfo&) {
             CAlarmPlanBean plan;
             plan.name = "Refused";
             return Svc()->AlarmAddPlan(plan);
         } },
        { "AlarmModifyPlan", [](const simctl::OpRuleInfo&) {
             CAlarmPlanBean plan;
             return Svc()->AlarmModifyPlan(1, plan);
         } },
        { "AlarmDelPlan", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> plans { CBatchTaskResult(1, -1) };
             return Svc()->AlarmDelPlan(plans);
         } },
        { "AlarmEnablePlan", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> plans { CBatchTaskResult(1, -1) };
             return Svc()->AlarmEnablePlan(0, plans);
         } },
        { "AlarmAddTask", [](const simctl::OpRuleInfo&) {
             CVideoWallScene task;
             return Svc()->AlarmAddTask(task);
         } },
        { "AlarmModifyTask", [](const simctl::OpRuleInfo&) {
             CVideoWallScene task;
             return Svc()->AlarmModifyTask(task);
         } },
        { "AlarmDelTask", [](const simctl::OpRuleInfo&) {
             std::list<CBatchTaskResult> tasks { CBatchTaskResult(1, -1) };
             return Svc()->AlarmDelTask(tasks);
         } },
        // Discovery, refreshes, device folders and the cloud account.
        { "DevRefreshElements", [](const simctl::OpRuleInfo&) { return Svc()->DevRefreshElements(Device("NVR Lobby")); } },
        { "DevOnvifDiscovery", [](const simctl::OpRuleInfo&) { return Svc()->DevOnvifDiscovery(); } },
        { "AddOrgInfo", [](const simctl::OpRuleInfo&) {
             COrgBean org;
             org.name = "Refused";
             return Svc()->AddOrgInfo(org);
         } },
        { "ModifyOrgInfo", [](const simctl::OpRuleInfo&) {
             COrgBean org;
             org.id = 1;
             org.name = "Refused";
             return Svc()->ModifyOrgInfo(org);
         } },
        { "BatchDeleteOrgInfo", [](const simctl::OpRuleInfo&) { return Svc()->BatchDeleteOrgInfo({ 1 }); } },
        { "MyCloudLogin", [](const simctl::OpRuleInfo&) { return Svc()->MyCloudLogin("demo@orvane.example", "x"); } },
        { "MyCloudLogout", [](const simctl::OpRuleInfo&) { return Svc()->MyCloudLogout(); } },
        { "AvSearchPassengerFlow", [](const simctl::OpRuleInfo&) {
             CTrafficStatisticsCond cond;
             cond.oChnList.push_back(LobbyCamera(1));
             cond.nStatType = 2;
             cond.nTimeUnit = TRAFFIC_UNIT_HOUR;
             cond.nBeginTime = 1775772000; // two hours
             cond.nEndTime = cond.nBeginTime + 7200;
             long long handle = 0;
             return Svc()->AvSearchPassengerFlow(cond, handle);
         } },
    };
    (void)scratch;
    // The caller holds nothing the table asks for; a window shows a camera
    // the administrator opened.
    QCOMPARE(LoginAdmin(), 0);
    // The administrator opens a live play in kWindow before the account switch, so calls on that
    // window fail only on the missing right.
    QCOMPARE(Svc()->AvPlayLive(LobbyCamera(1), kWindow, 0), 0);
    // Unlike boss in visibility, bare gets no GiveAll.
    CUserBean bare = NewUser("bare", USER_LEVEL_OPERATOR, "Bare#1");
    QVERIFY(Add(bare) > 0);
    QCOMPARE(Login("bare", "Bare#1"), 0);
    int walked = 0;
    // Walks every rule of the service's rights table in the order OpRules returns.
    for (const simctl::OpRuleInfo& rule : simctl::OpRules()) {
        // Numbers the user dialog does not govern (views, sequences, wall
        // control, partitions, vehicle tasks) are every account's.
        if (rule.permissionId < PERMISSION_ID_LIVE_VIEW)
            continue;
        const auto call = calls.find(rule.op);
        // A rule with no caller fails here, with its operation name as the message.
        QVERIFY2(call != calls.end(), rule.op.c_str());
        const size_t before = simctl::LogRecordCount();
        QCOMPARE(call->second(rule), int(SVC_ERR_NO_PERMISSION));
        // A logged rule adds exactly one record for its refusal, and an unlogged one adds none.
        QCOMPARE(simctl::LogRecordCount() - before, size_t(rule.logged ? 1 : 0));
        if (rule.logged) {
            const CLogBean last = simctl::LogRecords().back();
            // A logged refusal records the refusal code and the bare account.
            QCOMPARE(last.logResult, int(SVC_ERR_NO_PERMISSION));
            QCOMPARE(last.logUser, std::string("bare"));
        }
        ++walked;
    }
    // At least six rules must be walked, so a table that is empty or almost all skipped fails.
    QVERIFY(walked >= 6);
}

ORVANE_TEST(TestOpLog);
#include "tst_oplog.moc"
