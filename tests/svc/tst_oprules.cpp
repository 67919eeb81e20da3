// Who may call: the rights table covers every operation of the service, the
// session, the right and the resource are checked on every change whatever
// the client's own gates do, refusals are logged with their code, secrets go
// only to who may change them, and guessed passwords lock the account.
#include <QtTest>

#include <functional>
#include <map>
#include <set>

#include "sim_control_rules.h"
#include "test_registry.h"
#include "users_test_util.h"

using namespace usertest;

namespace {

long long DeviceNamed(const char* name)
{
    return simctl::DeviceIdByName(name);
}

// Every member function declared by the service's facade.
std::set<std::string> FacadeMembers()
{
    // An unreadable header gives an empty set; the caller's size check then fails instead of
    // passing.
    QFile header(QStringLiteral(ORVANE_SERVICE_HEADER));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(header.readAll());
    // Only the text from the class's opening to the first "private:" after it is searched.
    const int start = text.indexOf(QStringLiteral("class CServiceManager {"));
    const int end = text.indexOf(QStringLiteral("private:"), start);
    const QString body = text.mid(start, end - start);
    // Each line matches when it begins with an optional "static", a return type and a name
    // directly followed by "(". For example "    int DevGetElement(long long id, CDeviceBean&
    // dev);" captures "DevGetElement". A line without a return type, such as a constructor, has
    // nothing before the name and does not match.
    static const QRegularExpression member(
        QStringLiteral("^\\s*(?:static\\s+)?[A-Za-z_][A-Za-z_0-9:<>*& ]*[\\s*&]([A-Za-z_][A-Za-z_0-9]*)\\("),
        QRegularExpression::MultilineOption);
    std::set<std::string> names;
    auto it = member.globalMatch(body);
    while (it.hasNext())
        names.insert(it.next().captured(1).toStdString());
    return names;
}

// Data rows pass a role as an int and the test casts it back.
enum Role { Nobody, DemoOperator, DeniedAdmin, Locked };

// An Administrator with every right but alarm configuration and recording
// schedules on Lobby Cam 1, and alarm configuration on its recorder.
int LoginDeniedAdmin()
{
    // Device and channel ids are read under the admin's login: nobody reads none.
    if (const int rc = LoginAdmin())
        return rc;
    // Ids are read and the user added while the admin is logged in; the new administrator then
    // logs in with its own password.
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#2026");
    GiveAll(boss);
    const long long camera = LobbyCamera(1);
    // A missing camera gives -1, so the caller's check against 0 fails.
    if (camera <= 0)
        return -1;
    // Alarm configuration is restricted by camera under one variant and by device under the other,
    // with the lobby recorder as that device.
    const int alarm = CCommonUtil::ConvertPermToNormal(PERMISSION_ID_ALARM_CONFIG, 0);
    boss.resourcePermissions[alarm].resourceIds = { camera };
    const int deviceAlarm = CCommonUtil::ConvertPermToNormal(PERMISSION_ID_ALARM_CONFIG, 1);
    boss.resourcePermissions[deviceAlarm].resourceIds = { DeviceNamed("NVR Lobby") };
    const int schedule = CCommonUtil::ConvertPermToNormal(PERMISSION_ID_RECORD_SCHEDULE, 0);
    boss.resourcePermissions[schedule].resourceIds = { camera };
    const long long added = Add(boss);
    if (added <= 0)
        return int(added) - 100000;
    return Login("boss", "Boss#2026");
}

int BecomeRole(Role role)
{
    // Logging out first means each role starts without the previous row's session; Nobody simply
    // stays logged out.
    Svc()->SessionLogout();
    switch (role) {
    case Nobody:
        return 0;
    case DemoOperator:
        return Login("operator", "Operator#2026");
    case DeniedAdmin:
        return LoginDeniedAdmin();
    case Locked:
        // Locked means the admin is logged in and then locked; a failed login gives -1 and no lock
        // is tried.
        return LoginAdmin() == 0 ? Svc()->SessionLock() : -1;
    }
    return -1;
}

using Call = std::function<int()>;

int OpenFirstDoor()
{
    // With no door channel, id 0 is sent, so the call is still made and its answer checked.
    std::list<CChannelBean> doors;
    Svc()->DevGetChannelList(DeviceNamed("Door Controller"), CHANNEL_TYPE_DOOR, 0, doors);
    std::list<CBatchTaskResult> items;
    items.emplace_back(doors.empty() ? 0 : doors.front().id, -1);
    return Svc()->DoorSetCommand(DOOR_ACTION_OPEN, items);
}

int AddAccessPerson()
{
    CAcsPerson person;
    person.strName = "Visitor";
    return Svc()->ACSPersonCtrl(ACS_PERSON_ADD, person);
}

// The call made by the demo operator logged in again holding one numbered right only.
Call HoldingOnly(int permission, int (*call)())
{
    // The rights are set and the operator logged in again each time the call runs, not when the
    // table is built. The login's result is not checked.
    return [permission, call] {
        simctl::SetUserPermissions("operator", { permission });
        Login("operator", "Operator#2026");
        return call();
    };
}

// The operations the issue found unchecked, called as an operator would.
const std::map<std::string, Call>& Calls()
{
    // The map is built once, but each call looks up ids by name when it runs, after that test's
    // fresh site. Reads that feed a write are not checked: under a role that may not read, the
    // write goes with whatever the record holds. Keys must match the strings in
    // callerIsChecked_data.
    static const std::map<std::string, Call> calls {
        { "rename a device", [] {
             CDeviceBean dev;
             Svc()->DevGetElement(DeviceNamed("Bullet Corridor"), dev);
             dev.name = "Renamed";
             return Svc()->DevModifyElement(dev);
         } },
        { "add a group", [] {
             CGroupBean group;
             group.name = "Night shift";
             return Svc()->GroupAddElement(group);
         } },
        { "change the mail server", [] {
             CEmailParam mail;
             Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail);
             mail.smtpServer = "mail.changed.example";
             return Svc()->SetSysConfig(SYSCONFIG_MAIL, &mail);
         } },
        { "export the configuration", [] {
             return Svc()->ExportSysConfig((svctest::DataDir() + QStringLiteral("out.cfg")).toStdString());
         } },
        { "import the configuration", [] {
             // The rows for import expect refusals only.
             return Svc()->ImportSysConfig((svctest::DataDir() + QStringLiteral("none.cfg")).toStdString());
         } },
        { "change a recording schedule", [] {
             CLocalRecordPlanBean plan;
             Svc()->CameraGetLocalRecordPlan(LobbyCamera(1), plan);
             return Svc()->CameraSetLocalRecordPlan(LobbyCamera(1), plan);
         } },
        { "copy a schedule onto a denied camera", [] {
             CLocalRecordPlanBean plan;
             Svc()->CameraGetLocalRecordPlan(LobbyCamera(2), plan);
             // Only the second target is one the denied administrator is refused; the row expects
             // the whole call refused.
             std::list<long long> targets { LobbyCamera(2), LobbyCamera(1) };
             return Svc()->CopyRecplan(targets, plan, 0);
         } },
        { "rename a wall", [] {
             CVideoWallInfo wall;
             Svc()->VideoWallGetWall(simctl::WallIdByName("Control Room Wall"), wall);
             wall.name = "Renamed Wall";
             return Svc()->VideoWallEditWall(wall);
         } },
        { "change a camera's picture", [] {
             CImageBean image;
             Svc()->DevGetImageInfo(LobbyCamera(1), image);
             return Svc()->DevSetImageInfo(LobbyCamera(1), image);
         } },
        { "change a camera's encoding", [] {
             tagVideoStreamInfoList streams;
             Svc()->DevGetEncodeInfo(LobbyCamera(1), streams);
             return Svc()->DevSetEncodeInfo(LobbyCamera(1), streams);
         } },
        { "disable an alarm plan", [] {
             std::list<CAlarmPlanInfo> plans;
             Svc()->AlarmGetAllPlans(plans);
             std::list<CBatchTaskResult> items;
             // Every plan on the site goes into the batch.
             for (const CAlarmPlanInfo& plan : plans)
                 items.emplace_back(plan.planId, -1);
             return Svc()->AlarmEnablePlan(0, items);
         } },
        { "remove an alarm sub-type", [] { return Svc()->RemoveAlarmSubType(1); } },
        { "open a door", OpenFirstDoor },
        { "add an access person", AddAccessPerson },
        // The operator holding one right of the access page and not the other.
        { "open a door with personnel only", HoldingOnly(PERMISSION_ACS_PERSONNEL, OpenFirstDoor) },
        { "open a door with door control only", HoldingOnly(PERMISSION_ACS_DOOR_CONTROL, OpenFirstDoor) },
        { "add an access person with door control only", HoldingOnly(PERMISSION_ACS_DOOR_CONTROL, AddAccessPerson) },
        { "add an access person with personnel only", HoldingOnly(PERMISSION_ACS_PERSONNEL, AddAccessPerson) },
        { "add a view", [] {
             CViewBean view;
             view.name = "Corner";
             view.layout = 4;
             return Svc()->ViewAddElement(view);
         } },
        { "log in to the cloud account", [] { return Svc()->MyCloudLogin("demo@orvane.example", "wrong"); } },
        // Linkage is kept per device.
        { "link an alarm on a denied device", [] {
             CAlarmLinkActCfg cfg;
             Svc()->AlarmGetLink(DeviceNamed("NVR Lobby"), "", ALARM_TYPE_MOTION_START, "", cfg);
             return Svc()->AlarmSetLink(DeviceNamed("NVR Lobby"), "", ALARM_TYPE_MOTION_START, "", cfg);
         } },
        { "link an alarm on an allowed device", [] {
             CAlarmLinkActCfg cfg;
             Svc()->AlarmGetLink(DeviceNamed("PTZ Dome Entrance"), "", ALARM_TYPE_MOTION_START, "", cfg);
             return Svc()->AlarmSetLink(DeviceNamed("PTZ Dome Entrance"), "", ALARM_TYPE_MOTION_START, "", cfg);
         } },
        { "copy a linkage onto a denied camera", [] {
             CAlarmLinkActCfg cfg;
             std::list<long long> targets { LobbyCamera(1) };
             // An empty configuration is copied onto the first lobby camera.
             return Svc()->CopyAlarmCfg(targets, ALARM_TYPE_MOTION_START, "", cfg);
         } },
        { "set a denied device's alarm input", [] {
             std::list<tagAlarmInputParam> inputs;
             Svc()->DevGetAlarmInputConfig(DeviceNamed("NVR Lobby"), inputs);
             // With no inputs, a default input is written.
             tagAlarmInputParam input = inputs.empty() ? tagAlarmInputParam() : inputs.front();
             return Svc()->DevSetAlarmInputConfig(DeviceNamed("NVR Lobby"), input);
         } },
        { "enhance a picture", [] {
             CImageEnhanceInfo info;
             Svc()->GetImageEnhanceInfo(LobbyCamera(1), info);
             return Svc()->SetImageEnhanceInfo(LobbyCamera(1), info);
         } },
        { "lock a wall window", [] {
             const WALL_ID wall = simctl::WallIdByName("Control Room Wall");
             std::list<CVideoWallSceneWndBean> wnds;
             Svc()->VideoWallGetSceneWndList(wall, wnds);
             // With no windows, window 1 is used.
             return Svc()->VideoWallSetLocked(wall, wnds.empty() ? 1 : wnds.front().wndId, 1);
         } },
    };
    return calls;
}

} // namespace

class TestOpRules : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyMemberHasALine();
    void unknownOperationIsRefused();
    void callerIsChecked_data();
    void callerIsChecked();
    void secretsGoToWhoMayChangeThem();
    void testMailOfAnOperatorCarriesNoStoredPassword();
    void guessedPasswordsLockTheAccount_data();
    void guessedPasswordsLockTheAccount();
    void disabledAccountAnswersAlikeWhateverThePassword();
    void loginOverALoginLogsTheFirstLogout();
    void deletedAccountIsLoggedOutAtItsNextCall();
    void importByAnAdministratorKeepsTheSuperAdministrators_data();
    void importByAnAdministratorKeepsTheSuperAdministrators();
    void filesWithAccountsAreTheOwnersOnly();
    void rootMapDeletionHasItsOwnText();
};

void TestOpRules::init()
{
    // No one is logged in after init; each test logs in for itself.
    svctest::FreshDemoSite(false);
}

void TestOpRules::cleanup()
{
    Svc()->SessionLogout();
    // The simulated time is set back to 0, since the lockout test moves it.
    simctl::SetCurTime(0);
    simctl::ClearFaults();
}

void TestOpRules::everyMemberHasALine()
{
    const std::set<std::string> members = FacadeMembers();
    // An empty set would make the loop below pass for every line, so the header must have been
    // read.
    QVERIFY2(members.size() > 300, "the facade's header was not read");
    std::set<std::string> lined;
    for (const simctl::OpRuleInfo& rule : simctl::OpRules())
        lined.insert(rule.op);
    // A name may appear among the changes or among the reads, never both. The union must match the
    // header's members exactly in both directions.
    for (const auto& read : simctl::OpReads()) {
        QVERIFY2(!lined.count(read.first), ("both a change and a read: " + read.first).c_str());
        lined.insert(read.first);
    }
    for (const std::string& name : members)
        QVERIFY2(lined.count(name), ("no line in the rights table: " + name).c_str());
    for (const std::string& name : lined)
        QVERIFY2(members.count(name), ("a line for no operation: " + name).c_str());
}

void TestOpRules::unknownOperationIsRefused()
{
    QCOMPARE(LoginAdmin(), 0);
    // The first name is one the table does not hold; the second is a read it lists.
    QCOMPARE(simctl::GateOp("DevFormatDisk"), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(simctl::GateOp("DevGetDeviceList"), 0);
}

void TestOpRules::callerIsChecked_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("role");
    // A -1 result accepts any code but the two refusals; a -1 text means no record is checked, and
    // for Nobody that no record is written at all.
    QTest::addColumn<int>("result"); // -1: anything but a refusal
    QTest::addColumn<int>("logText"); // -1: no record
    // Nobody: every change answers 2023 and names nobody in the log.
    for (const char* call : { "rename a device", "add a group", "change the mail server", "export the configuration",
             "import the configuration", "change a recording schedule", "rename a wall", "change a camera's picture",
             "disable an alarm plan", "open a door", "add an access person", "add a view", "enhance a picture" })
        QTest::newRow(qPrintable(QStringLiteral("nobody: %1").arg(QLatin1String(call))))
            << call << int(Nobody) << int(SVC_ERR_NOT_LOGGED_IN) << -1;
    // Locked: nothing changes, the attempt is logged under the user.
    QTest::newRow("locked: rename a device") << "rename a device" << int(Locked) << int(SVC_ERR_NOT_LOGGED_IN) << 4;
    QTest::newRow("locked: add a view") << "add a view" << int(Locked) << int(SVC_ERR_NOT_LOGGED_IN) << -1;
    QTest::newRow("locked: disable an alarm plan")
        << "disable an alarm plan" << int(Locked) << int(SVC_ERR_NOT_LOGGED_IN) << 23;
    QTest::newRow("locked: export") << "export the configuration" << int(Locked) << int(SVC_ERR_NOT_LOGGED_IN) << 40;
    // The demo operator: the rights its pages are gated with.
    QTest::newRow("operator: rename a device") << "rename a device" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 4;
    QTest::newRow("operator: camera picture")
        << "change a camera's picture" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("operator: camera encoding")
        << "change a camera's encoding" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("operator: alarm plans")
        << "disable an alarm plan" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 23;
    QTest::newRow("operator: alarm sub-types")
        << "remove an alarm sub-type" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("operator: cloud account")
        << "log in to the cloud account" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 1;
    QTest::newRow("operator: export") << "export the configuration" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 40;
    QTest::newRow("operator: import") << "import the configuration" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 39;
    QTest::newRow("operator: rename a wall") << "rename a wall" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << 86;
    // The access page's door and personnel tabs: each its own right, whatever the page shows.
    QTest::newRow("operator: open a door") << "open a door" << int(DemoOperator) << -1 << -1;
    QTest::newRow("operator: add an access person") << "add an access person" << int(DemoOperator) << -1 << -1;
    QTest::newRow("operator without door control: open a door")
        << "open a door with personnel only" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("operator with door control: open a door")
        << "open a door with door control only" << int(DemoOperator) << -1 << -1;
    QTest::newRow("operator without personnel: add an access person")
        << "add an access person with door control only" << int(DemoOperator) << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("operator with personnel: add an access person")
        << "add an access person with personnel only" << int(DemoOperator) << -1 << -1;
    // What the operator may do stays allowed.
    QTest::newRow("operator: enhance a picture") << "enhance a picture" << int(DemoOperator) << -1 << -1;
    QTest::newRow("operator: lock a wall window") << "lock a wall window" << int(DemoOperator) << -1 << -1;
    QTest::newRow("operator: add a view") << "add a view" << int(DemoOperator) << -1 << -1;
    // An Administrator denied one camera (and its recorder's alarm configuration).
    QTest::newRow("denied admin: schedule") << "change a recording schedule" << int(DeniedAdmin)
                                            << int(SVC_ERR_NO_PERMISSION) << 79;
    QTest::newRow("denied admin: copy schedule") << "copy a schedule onto a denied camera" << int(DeniedAdmin)
                                                 << int(SVC_ERR_NO_PERMISSION) << 79;
    QTest::newRow("denied admin: linkage") << "link an alarm on a denied device" << int(DeniedAdmin)
                                           << int(SVC_ERR_NO_PERMISSION) << 23;
    QTest::newRow("denied admin: alarm input") << "set a denied device's alarm input" << int(DeniedAdmin)
                                               << int(SVC_ERR_NO_PERMISSION) << -1;
    QTest::newRow("denied admin: copy linkage") << "copy a linkage onto a denied camera" << int(DeniedAdmin)
                                                << int(SVC_ERR_NO_PERMISSION) << 23;
    QTest::newRow("denied admin: allowed linkage") << "link an alarm on an allowed device" << int(DeniedAdmin) << 0 << 23;
    QTest::newRow("denied admin: rename a device") << "rename a device" << int(DeniedAdmin) << 0 << 4;
}

// The role is taken on before the count, so login and logout records are not compared.
void TestOpRules::callerIsChecked()
{
    QFETCH(QString, call);
    QFETCH(int, role);
    QFETCH(int, result);
    QFETCH(int, logText);
    QCOMPARE(BecomeRole(static_cast<Role>(role)), 0);
    const auto found = Calls().find(call.toStdString());
    QVERIFY(found != Calls().end());
    const size_t before = simctl::LogRecordCount();
    const int rc = found->second();
    // A code outside the two refusals counts as allowed, even if the call failed for another
    // reason.
    if (result < 0)
        QVERIFY2(rc != SVC_ERR_NOT_LOGGED_IN && rc != SVC_ERR_NO_PERMISSION, qPrintable(QString::number(rc)));
    else
        QCOMPARE(rc, result);
    const std::vector<CLogBean> logs = simctl::LogRecords();
    if (logText < 0) {
        // Only Nobody rows prove that nothing was logged; other roles with no text are not checked
        // in the log.
        if (role == Nobody)
            QCOMPARE(logs.size(), before);
        return;
    }
    QVERIFY(logs.size() > before);
    const CLogBean& last = logs.back();
    // A text of 0 is replaced by 1 when the call did not succeed; no row here uses 0.
    QCOMPARE(last.logTextId, rc == SVC_OK || logText != 0 ? logText : 1);
    QCOMPARE(last.logResult, rc);
    // Every Nobody row returns earlier, so only the three logged-in roles reach here; a locked
    // session is the admin's.
    const char* who = role == DemoOperator ? "operator" : role == DeniedAdmin ? "boss" : "admin";
    QCOMPARE(last.logUser, std::string(who));
}

void TestOpRules::secretsGoToWhoMayChangeThem()
{
    CEmailParam mail;
    // Before any login, the mail settings, a device and a device list are all refused.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail), int(SVC_ERR_NOT_LOGGED_IN));
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(DeviceNamed("NVR Lobby"), dev), int(SVC_ERR_NOT_LOGGED_IN));
    std::list<CDeviceBean> devs;
    QCOMPARE(Svc()->OrgGetDevList(0, devs), int(SVC_ERR_NOT_LOGGED_IN));

    // The administrator sets and reads them.
    QCOMPARE(LoginAdmin(), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    mail.password = "Mail#Secret";
    // The admin sets the mail password and reads it back unchanged, and sees the device's password
    // too.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    QCOMPARE(mail.password, std::string("Mail#Secret"));
    QCOMPARE(Svc()->DevGetElement(DeviceNamed("NVR Lobby"), dev), 0);
    QVERIFY(!dev.password.empty());

    // The operator sees the records without them.
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    // The operator gets the same records with every password emptied, including each device of the
    // lobby recorder's organisation.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    QVERIFY(mail.password.empty());
    QCOMPARE(Svc()->DevGetElement(DeviceNamed("NVR Lobby"), dev), 0);
    QVERIFY(dev.password.empty());
    QCOMPARE(dev.name, std::string("NVR Lobby"));
    devs.clear();
    QCOMPARE(Svc()->OrgGetDevList(dev.orgId, devs), 0);
    QVERIFY(!devs.empty());
    for (const CDeviceBean& d : devs)
        QVERIFY2(d.password.empty(), d.name.c_str());
}

void TestOpRules::testMailOfAnOperatorCarriesNoStoredPassword()
{
    QCOMPARE(LoginAdmin(), 0);
    CEmailParam mail;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    mail.smtpServer = "smtp.site.example";
    mail.useAuth = 1;
    mail.userName = "alarms";
    mail.password = "Stored#Mail1";
    // The admin stores a server login with a password, which the operator's view comes without.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_MAIL, &mail), 0);
    // The operator opens the mail pane and sends a test to a server of its own.
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    CEmailParam shown;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &shown), 0);
    shown.smtpServer = "smtp.elsewhere.example";
    shown.receiver1 = "ops@site.example";
    CEmailLetter letter;
    letter.subject = "test";
    // The send's answer is not checked. Only whether any data file holds the stored password
    // matters.
    Svc()->SendMail(shown, letter);
    for (const auto& file : svctest::DataFiles())
        QVERIFY2(!file.second.contains("Stored#Mail1"), qPrintable(file.first));
}

void TestOpRules::guessedPasswordsLockTheAccount_data()
{
    QTest::addColumn<bool>("unlock"); // guess at the lock screen rather than at login
    QTest::newRow("login") << false;
    QTest::newRow("unlock") << true;
}

void TestOpRules::guessedPasswordsLockTheAccount()
{
    // The clock is fixed at now so the lock's length can be stepped through exactly.
    QFETCH(bool, unlock);
    const long long now = QDateTime::currentSecsSinceEpoch();
    simctl::SetCurTime(now);
    // In unlock mode the operator is logged in and locked, and each guess goes to the lock screen.
    if (unlock) {
        QCOMPARE(Login("operator", "Operator#2026"), 0);
        QCOMPARE(Svc()->SessionLock(), 0);
    }
    const auto attempt = [&](const char* password) {
        return unlock ? Svc()->SessionUnlock(password) : Login("operator", password);
    };
    // Four wrong guesses are refused as wrong credentials.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(attempt("Wrong#1"), int(SVC_ERR_WRONG_CREDENTIALS));
    // The fifth wrong one locks the account for five minutes, whatever is given then.
    QCOMPARE(attempt("Wrong#1"), int(SVC_ERR_USER_LOCKED));
    // Once locked, the right password is refused just as a wrong one is.
    QCOMPARE(attempt("Operator#2026"), int(SVC_ERR_USER_LOCKED));
    // At four minutes the account is still locked. The last record is a text 1 record by the
    // operator with the locked code.
    simctl::SetCurTime(now + 4 * 60);
    QCOMPARE(attempt("Operator#2026"), int(SVC_ERR_USER_LOCKED));
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QCOMPARE(logs.back().logTextId, 1);
    QCOMPARE(logs.back().logResult, int(SVC_ERR_USER_LOCKED));
    QCOMPARE(logs.back().logUser, std::string("operator"));
    // One second past five minutes the right password is accepted.
    simctl::SetCurTime(now + 5 * 60 + 1);
    QCOMPARE(attempt("Operator#2026"), 0);
    // A right password starts the count again.
    for (int i = 1; i < 5; ++i) {
        // A successful unlock leaves the session open, so it is locked again before each guess.
        // Four rounds of one wrong then one right guess never reach five in a row.
        if (unlock)
            QCOMPARE(Svc()->SessionLock(), 0);
        QCOMPARE(attempt("Wrong#1"), int(SVC_ERR_WRONG_CREDENTIALS));
        QCOMPARE(attempt("Operator#2026"), 0);
    }
}

void TestOpRules::disabledAccountAnswersAlikeWhateverThePassword()
{
    // An account locked by the site answers the same code to a wrong and a right password.
    QCOMPARE(simctl::SetUserLocked("operator", true), 0);
    QCOMPARE(Login("operator", "Wrong#1"), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(Login("operator", "Operator#2026"), int(SVC_ERR_USER_LOCKED));
}

void TestOpRules::loginOverALoginLogsTheFirstLogout()
{
    // A login while another user is logged in writes exactly two records: text 2 under the
    // operator, then text 0 under the admin.
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    const size_t before = simctl::LogRecordCount();
    QCOMPARE(LoginAdmin(), 0);
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QCOMPARE(logs.size(), before + 2);
    QCOMPARE(logs[before].logTextId, 2);
    QCOMPARE(logs[before].logUser, std::string("operator"));
    QCOMPARE(logs[before + 1].logTextId, 0);
    QCOMPARE(logs[before + 1].logUser, std::string("admin"));
}

void TestOpRules::deletedAccountIsLoggedOutAtItsNextCall()
{
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    // The operator is removed while logged in. Its next change is refused, the session ends and a
    // text 2 record is written under its name.
    QCOMPARE(simctl::RemoveUser("operator"), 0);
    CViewBean view;
    view.name = "After";
    view.layout = 4;
    QCOMPARE(Svc()->ViewAddElement(view), int(SVC_ERR_NOT_LOGGED_IN));
    QCOMPARE(Svc()->SessionGetLoginStatus(), int(SESSION_STATUS_LOGGED_OUT));
    const CLogBean last = simctl::LogRecords().back();
    QCOMPARE(last.logTextId, 2);
    QCOMPARE(last.logUser, std::string("operator"));
}

void TestOpRules::importByAnAdministratorKeepsTheSuperAdministrators_data()
{
    QTest::addColumn<bool>("bySuper");
    QTest::newRow("administrator") << false;
    QTest::newRow("super administrator") << true;
}

void TestOpRules::importByAnAdministratorKeepsTheSuperAdministrators()
{
    QFETCH(bool, bySuper);
    // An archive whose admin has another password.
    QCOMPARE(LoginAdmin(), 0);
    // The admin's own record is changed through the service to give the archive a different admin
    // password; another administrator with every right is added before the export.
    CUserBean admin;
    QCOMPARE(simctl::GetUser("admin", admin), 0);
    CUserBean shown;
    QCOMPARE(Svc()->UserGetElement(admin.userId, shown), 0);
    shown.password = Sealed("Archive#2026");
    QCOMPARE(Svc()->UserModifyElement(shown), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#2026");
    GiveAll(boss);
    QVERIFY(Add(boss) > 0);
    const std::string archive = (svctest::DataDir() + QStringLiteral("site.cfg")).toStdString();
    QCOMPARE(Svc()->ExportSysConfig(archive), 0);
    // The admin's password is changed after the export, so the two passwords show which one
    // survived the import.
    shown.password = Sealed("Orvane#2026");
    QCOMPARE(Svc()->UserModifyElement(shown), 0);

    QCOMPARE(bySuper ? LoginAdmin() : Login("boss", "Boss#2026"), 0);
    QCOMPARE(Svc()->ImportSysConfig(archive), 0);
    const CLogBean last = simctl::LogRecords().back();
    QCOMPARE(last.logTextId, 39);
    QCOMPARE(last.logResult, 0);
    // Logging out, cleaning up, taking the import into effect and starting again applies the
    // archive. If the other administrator imported, the admin keeps its current password; if the
    // admin imported, it takes the archive's. The other administrator's password holds either way.
    Svc()->SessionLogout();
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(simctl::CheckUserPassword("admin", "Orvane#2026"), !bySuper);
    QCOMPARE(simctl::CheckUserPassword("admin", "Archive#2026"), bySuper);
    QVERIFY(simctl::CheckUserPassword("boss", "Boss#2026"));
}

void TestOpRules::filesWithAccountsAreTheOwnersOnly()
{
    QCOMPARE(LoginAdmin(), 0);
    const QString archive = svctest::DataDir() + QStringLiteral("owner.cfg");
    // An export and an import leave the archive and the site's ".import" file; together with the
    // log file, each must exist and allow owner read and write only.
    QCOMPARE(Svc()->ExportSysConfig(archive.toStdString()), 0);
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), 0);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    for (const QString& path : { archive, svctest::SitePath() + QStringLiteral(".import"),
             QString::fromStdString(simctl::LogFilePath()) }) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QFileDevice::Permissions p = QFile::permissions(path);
        QVERIFY2((p & others) == 0, qPrintable(path));
        QVERIFY2((p & ownerOnly) == ownerOnly, qPrintable(path));
    }
    // The ".import" file is removed so it does not linger after the test.
    QFile::remove(svctest::SitePath() + QStringLiteral(".import"));
}

void TestOpRules::rootMapDeletionHasItsOwnText()
{
    QCOMPARE(LoginAdmin(), 0);
    std::list<CEmapPic> pictures;
    QCOMPARE(Svc()->PicQueryElement(pictures), 0);
    // A map needs a picture, and the first one on the site is used.
    QVERIFY(!pictures.empty());
    CEmapPointBean root;
    root.name = "Campus";
    root.kind = EMAP_KIND_MAP;
    root.parentId = 0;
    root.linkedId = pictures.front().id;
    QCOMPARE(Svc()->EmapAddElement(root), 0);
    // The service keeps the caller's record as it was: find the new ids by name.
    const auto idOf = [](long long parent, const std::string& name) {
        std::list<CEmapPointBean> on;
        Svc()->EmapGetHotZone(parent, on);
        for (const CEmapPointBean& p : on) {
            if (p.name == name)
                return p.id;
        }
        return -1LL;
    };
    root.id = idOf(0, root.name);
    QVERIFY(root.id > 0);
    CEmapPointBean zone;
    zone.name = "Wing";
    zone.kind = EMAP_KIND_MAP;
    // The zone sits under the root map and uses the same picture.
    zone.parentId = root.id;
    zone.linkedId = pictures.front().id;
    QCOMPARE(Svc()->EmapAddElement(zone), 0);
    zone.id = idOf(root.id, zone.name);
    QVERIFY(zone.id > 0);
    std::list<CBatchTaskResult> zones { CBatchTaskResult(zone.id, -1) };
    // Deleting a zone and deleting a root map write different texts, 100 and 93. The root's record
    // names the map.
    QCOMPARE(Svc()->EmapDelHotZones(zones), 0);
    QCOMPARE(simctl::LogRecords().back().logTextId, 100);
    std::list<CBatchTaskResult> maps { CBatchTaskResult(root.id, -1) };
    QCOMPARE(Svc()->EmapDelHotZones(maps), 0);
    QCOMPARE(simctl::LogRecords().back().logTextId, 93);
    QCOMPARE(simctl::LogRecords().back().logParam1, std::string("Campus"));
}

ORVANE_TEST(TestOpRules);
#include "tst_oprules.moc"
