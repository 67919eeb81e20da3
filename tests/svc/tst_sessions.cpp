/*
 * Exercises session handling through Svc(): local and server logins, account locks, user info,
 * permissions, UI capabilities, lock and unlock, logout, event delivery, push renewal, channel
 * history, NAT type and device version. init gives every test function and data row a fresh demo
 * site with nobody logged in, and cleanup resets it, so no session or simctl change is carried
 * from one row to the next. simctl works on the service from outside: FailNext makes the next call
 * of a named method fail with a chosen code, and other calls lock users, change rights and
 * capabilities, or raise session and push events. The rows rely on the demo site holding the users
 * admin and operator with the two passwords below.
 */
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// The demo site's passwords for admin and operator; LoginAs and most data rows depend on them
// matching the site.
const char* const kAdminPassword = "Orvane#2026";
const char* const kOperatorPassword = "Operator#2026";

// Local login as `user` with its demo password: "admin" gets the admin password, and any other
// name, unknown ones included, gets the operator's. Returns SessionLogin's code, 0 on success.
int LoginAs(const char* user)
{
    // Wrapping in QByteArray compares the text of the names; comparing the two char pointers
    // directly would compare addresses.
    const char* password = QByteArray(user) == "admin" ? kAdminPassword : kOperatorPassword;
    return Svc()->SessionLogin(user, password, 0);
}

} // namespace

class TestSessions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginMatrix_data();
    void loginMatrix();
    void failedLoginKeepsTheOpenSession();
    void lockedAccountIsRefused();
    void automaticLoginFromStoredRecord();
    void userInfo_data();
    void userInfo();
    void permissions_data();
    void permissions();
    void capabilities_data();
    void capabilities();
    void failedQuestionsRefuse();
    void rightsChangesApplyAtOnce();
    void unlock_data();
    void unlock();
    void logoutEndsTheSession();
    void reloginEvents_data();
    void reloginEvents();
    void pushRenewal_data();
    void pushRenewal();
    void historyRoundTrip();
    void natType();
    void devVersion();
};

void TestSessions::init()
{
    // With false, nobody is logged in afterwards, which userInfo and the "no session" rows depend
    // on.
    svctest::FreshDemoSite(false);
}

void TestSessions::cleanup()
{
    // Undoes what the row changed on the site, such as locked users, rights and capabilities set
    // through simctl.
    simctl::ResetSite();
}

void TestSessions::loginMatrix_data()
{
    QTest::addColumn<QString>("server"); // empty: the local login
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("injected"); // code of an injected SessionLogin failure, 0 none
    QTest::addColumn<int>("expected");

    QTest::newRow("admin") << QString() << 0 << "admin" << kAdminPassword << 0 << 0;
    QTest::newRow("operator") << QString() << 0 << "operator" << kOperatorPassword << 0 << 0;
    QTest::newRow("wrong password") << QString() << 0 << "admin"
                                    << "orvane#2026" << 0 << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("other user's password")
        << QString() << 0 << "operator" << kAdminPassword << 0 << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("unknown user") << QString() << 0 << "nobody" << kAdminPassword << 0
                                  << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("empty password") << QString() << 0 << "admin"
                                    << "" << 0 << SVC_ERR_WRONG_CREDENTIALS;
    // An empty user name is refused with code 2, the same code as the out-of-range ports below,
    // and not as wrong credentials.
    QTest::newRow("empty user") << QString() << 0 << "" << kAdminPassword << 0 << 2;
    // The failure is injected, so the row checks that an injected SessionLogin code reaches the
    // caller unchanged.
    QTest::newRow("service down") << QString() << 0 << "admin" << kAdminPassword << SVC_ERR_SERVER_UNREACHABLE
                                  << SVC_ERR_SERVER_UNREACHABLE;
    QTest::newRow("server login") << "192.168.1.20" << 6003 << "admin" << kAdminPassword << 0 << 0;
    QTest::newRow("server login, wrong password") << "192.168.1.20" << 6003 << "admin"
                                                  << "x" << 0 << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("server login, port 0") << "192.168.1.20" << 0 << "admin" << kAdminPassword << 0 << 2;
    // 65536 is one past the largest 16-bit port number and must be refused before any connection.
    QTest::newRow("server login, port too big")
        << "127.0.0.1" << 65536 << "admin" << kAdminPassword << 0 << 2;
    QTest::newRow("server login, bad host")
        << "bad host" << 6003 << "admin" << kAdminPassword << 0 << SVC_ERR_SERVER_UNREACHABLE;
    // An injected code the service does not define, 5111, must still come back exactly as given.
    QTest::newRow("server login, timeout")
        << "127.0.0.1" << 6003 << "admin" << kAdminPassword << 5111 << 5111;
}

void TestSessions::loginMatrix()
{
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, injected);
    QFETCH(int, expected);
    // Armed before the call so that this one SessionLogin is the call that fails; later calls are
    // unaffected.
    if (injected)
        simctl::FailNext("SessionLogin", 1, injected);
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    // An empty server picks the local overload (user, password, 0); otherwise the overload taking
    // host and port is used.
    const int rc = server.isEmpty()
        ? Svc()->SessionLogin(u.constData(), p.constData(), 0)
        : Svc()->SessionLogin(server.toUtf8().constData(), port, u.constData(), p.constData());
    QCOMPARE(rc, expected);
    // Only a 0 return may leave a session; since init starts logged out, every failing row must
    // still be logged out afterwards.
    QCOMPARE(
        Svc()->SessionGetLoginStatus(), expected == 0 ? SESSION_STATUS_LOGGED_IN : SESSION_STATUS_LOGGED_OUT);
    // For an unknown or empty user name this must be false, whatever the code.
    QCOMPARE(simctl::IsLoggedIn(u.toStdString()), expected == 0);
}

void TestSessions::failedLoginKeepsTheOpenSession()
{
    QCOMPARE(LoginAs("admin"), 0);
    // A failed login leaves the open session alone; a successful one replaces it.
    QCOMPARE(Svc()->SessionLogin("admin", "wrong", 0), SVC_ERR_WRONG_CREDENTIALS);
    QVERIFY(simctl::IsLoggedIn("admin"));
    // A successful login as another user ends the admin session instead of holding both.
    QCOMPARE(LoginAs("operator"), 0);
    QVERIFY(!simctl::IsLoggedIn("admin"));
    QVERIFY(simctl::IsLoggedIn("operator"));
}

void TestSessions::lockedAccountIsRefused()
{
    // Locking is done on the site while nobody is logged in; the lock must hold at the next login.
    QCOMPARE(simctl::SetUserLocked("operator", true), 0);
    QCOMPARE(LoginAs("operator"), SVC_ERR_USER_LOCKED);
    QCOMPARE(Svc()->SessionLogin("operator", "wrong", 0),
        SVC_ERR_USER_LOCKED); // the same whatever the password: the answer confirms no guess
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_OUT);
    QCOMPARE(simctl::SetUserLocked("operator", false), 0);
    QCOMPARE(LoginAs("operator"), 0);
    // Locking an unknown user returns 8 and changes nothing.
    QCOMPARE(simctl::SetUserLocked("nobody", true), 8);
}

void TestSessions::automaticLoginFromStoredRecord()
{
    // Stored from the configuration dialog, behind a login.
    QCOMPARE(LoginAs("admin"), 0);
    CStartupParam startup;
    // Read first so that fields not set below keep their stored values when written back.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &startup), 0);
    startup.autoLogin = 1;
    startup.serverAddr = "192.168.1.20";
    startup.port = 6003;
    startup.userName = "operator";
    startup.password = kOperatorPassword;
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup), 0);
    // The next start of the client reads it back and logs in with it.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    CStartupParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &read), 0);
    QCOMPARE(read.autoLogin, 1);
    // The test does what the client does at start: it logs in to the server with the stored
    // address, port, user and password.
    QCOMPARE(
        Svc()->SessionLogin(read.serverAddr.c_str(), read.port, read.userName.c_str(), read.password.c_str()),
        0);
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.serverAddr, std::string("192.168.1.20"));
    QCOMPARE(user.userName, std::string("operator"));
    // The local login reaches the same server.
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.serverAddr, std::string("192.168.1.20"));
}

void TestSessions::userInfo_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expectedServer");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<int>("level");
    QTest::newRow("local admin") << QString() << 0 << "admin"
                                 << "127.0.0.1" << 6003 << 0;
    QTest::newRow("local operator") << QString() << 0 << "operator"
                                    << "127.0.0.1" << 6003 << 2;
    QTest::newRow("admin at a server") << "192.168.1.20" << 7000 << "admin"
                                       << "192.168.1.20" << 7000 << 0;
}

void TestSessions::userInfo()
{
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, expectedServer);
    QFETCH(int, expectedPort);
    QFETCH(int, level);
    CUserBean info;
    // Without a session the query fails and leaves `info` as it was, so the name stays empty.
    QCOMPARE(Svc()->SessionQueryUserInfo(info), SVC_ERR_NOT_LOGGED_IN);
    QVERIFY(info.userName.empty());

    const std::string password = user == QLatin1String("admin") ? kAdminPassword : kOperatorPassword;
    const int rc = server.isEmpty()
        ? Svc()->SessionLogin(user.toUtf8().constData(), password.c_str(), 0)
        : Svc()->SessionLogin(server.toUtf8().constData(), port, user.toUtf8().constData(), password.c_str());
    QCOMPARE(rc, 0);
    QCOMPARE(Svc()->SessionQueryUserInfo(info), 0);
    QCOMPARE(QString::fromStdString(info.userName), user);
    // The user info hands back the password the login was made with, in the same form.
    QCOMPARE(info.password, password);
    QCOMPARE(QString::fromStdString(info.serverAddr), expectedServer);
    QCOMPARE(info.port, expectedPort);
    QCOMPARE(info.userLevel, level);
    QVERIFY(info.userId > 0);
}

void TestSessions::permissions_data()
{
    QTest::addColumn<QString>("user"); // empty: nobody logged in
    QTest::addColumn<int>("permission");
    QTest::addColumn<int>("expected");
    // Each permission gets its own row, named by its number through addRow's %d.
    for (int p : { 0, 1, 2, 3, 4, 5, 6, 7, 28, 29, 32, 33 })
        QTest::addRow("admin %d", p) << "admin" << p << 1;
    for (int p : { 0, 1, 4, 6, 9, 11, 13, 31 })
        QTest::addRow("operator holds %d", p) << "operator" << p << 1;
    for (int p : { 2, 3, 5, 7, 28, 29, 32, 33 })
        QTest::addRow("operator lacks %d", p) << "operator" << p << 0;
    // Numbers outside the table, below 0 or at 64, answer 0 (not held) and not an error code.
    QTest::newRow("negative") << "admin" << -1 << 0;
    QTest::newRow("beyond the table") << "admin" << 64 << 0;
    QTest::newRow("no session") << QString() << 0 << 0;
}

void TestSessions::permissions()
{
    QFETCH(QString, user);
    QFETCH(int, permission);
    QFETCH(int, expected);
    if (!user.isEmpty())
        QCOMPARE(LoginAs(user.toUtf8().constData()), 0);
    // The answer is a flag: 1 when the session holds the permission, 0 otherwise.
    QCOMPARE(Svc()->SessionQueryUserPermission(permission), expected);
}

void TestSessions::capabilities_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("siteOffers");
    QTest::addColumn<int>("expected");
    // With the site offering it, admin holds every capability from 0 to UI_CAPABILITY_COUNT - 1.
    for (int c = 0; c < UI_CAPABILITY_COUNT; ++c)
        QTest::addRow("admin %d", c) << "admin" << c << true << 1;
    for (int c : { 15, 16 })
        QTest::addRow("operator lacks %d", c) << "operator" << c << true << 0;
    for (int c : { 0, 3, 8, 11, 12, 14 })
        QTest::addRow("operator has %d", c) << "operator" << c << true << 1;
    // A capability the installation does not offer is refused even to admin.
    QTest::newRow("installation without e-map") << "admin" << 14 << false << 0;
    QTest::newRow("out of range") << "admin" << static_cast<int>(UI_CAPABILITY_COUNT) << true << 0;
    // With no session the answer is what the installation offers, here 1 for capability 15.
    QTest::newRow("no session: the installation's") << QString() << 15 << true << 1;
}

void TestSessions::capabilities()
{
    QFETCH(QString, user);
    QFETCH(int, capability);
    QFETCH(bool, siteOffers);
    QFETCH(int, expected);
    // Set before the login, and for the out-of-range row as well, so the installation's offer is
    // in place when the question is asked.
    simctl::SetUiCapability(capability, siteOffers);
    if (!user.isEmpty())
        QCOMPARE(LoginAs(user.toUtf8().constData()), 0);
    QCOMPARE(Svc()->GetUiCapability(capability), expected);
    // The enum overload is checked only for in-range values; where it runs, it must agree with the
    // int overload.
    if (capability >= 0 && capability < UI_CAPABILITY_COUNT)
        QCOMPARE(Svc()->GetUiCapability(static_cast<tagUiCapability>(capability)), expected);
}

void TestSessions::failedQuestionsRefuse()
{
    QCOMPARE(LoginAs("admin"), 0);
    // Each of the three questions fails once with code 5; a failed question must answer the
    // refusing value (0, 0, logged out), not the error code, and the next call answers normally
    // again.
    simctl::FailNext("SessionQueryUserPermission", 1, 5);
    simctl::FailNext("GetUiCapability", 1, 5);
    simctl::FailNext("SessionGetLoginStatus", 1, 5);
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 0);
    QCOMPARE(Svc()->GetUiCapability(UI_CAPABILITY_LIVE), 0);
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_OUT);
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 1);
    QCOMPARE(Svc()->GetUiCapability(UI_CAPABILITY_LIVE), 1);
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_IN);
}

void TestSessions::rightsChangesApplyAtOnce()
{
    QCOMPARE(LoginAs("operator"), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(28), 0);
    // The list replaces the operator's rights: 28 is held afterwards and 1, held before, no longer
    // is, all without a new login.
    QCOMPARE(simctl::SetUserPermissions("operator", { 28, 0 }), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(28), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(1), 0);
    // Hiding capability 0 hides the live view from the open session at once, while the log stays
    // available.
    QCOMPARE(simctl::SetUserHiddenCapabilities("operator", { 0 }), 0);
    QCOMPARE(Svc()->GetUiCapability(UI_CAPABILITY_LIVE), 0);
    QCOMPARE(Svc()->GetUiCapability(UI_CAPABILITY_LOG), 1);

    // Kept in the site file.
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::GetInstance()->StartupService();
    // After the restart a fresh login must see the same rights and hidden capabilities.
    QCOMPARE(LoginAs("operator"), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(28), 1);
    QCOMPARE(Svc()->GetUiCapability(UI_CAPABILITY_LIVE), 0);
}

void TestSessions::unlock_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");
    QTest::newRow("admin, right") << "admin" << kAdminPassword << 0;
    QTest::newRow("admin, wrong") << "admin" << kOperatorPassword << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("admin, empty") << "admin"
                                  << "" << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("operator, right") << "operator" << kOperatorPassword << 0;
    // Differs from the right password only in its last digit, so any near match must still be
    // refused.
    QTest::newRow("operator, wrong") << "operator"
                                     << "Operator#2025" << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("no session") << QString() << kAdminPassword << SVC_ERR_NOT_LOGGED_IN;
}

void TestSessions::unlock()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, expected);
    // Locking needs a session; without one both lock and unlock answer SVC_ERR_NOT_LOGGED_IN.
    if (!user.isEmpty()) {
        QCOMPARE(LoginAs(user.toUtf8().constData()), 0);
        QCOMPARE(Svc()->SessionLock(), 0);
    } else {
        QCOMPARE(Svc()->SessionLock(), SVC_ERR_NOT_LOGGED_IN);
    }
    QCOMPARE(Svc()->SessionUnlock(password.toUtf8().constData()), expected);
    // Locked or not, the session stays.
    QCOMPARE(Svc()->SessionGetLoginStatus(),
        user.isEmpty() ? SESSION_STATUS_LOGGED_OUT : SESSION_STATUS_LOGGED_IN);
}

void TestSessions::logoutEndsTheSession()
{
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->SessionSetCallBack(), 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_OUT);
    // A second logout, and registering the callback, fail as not logged in once the session has
    // ended.
    QCOMPARE(Svc()->SessionLogout(), SVC_ERR_NOT_LOGGED_IN);
    QCOMPARE(Svc()->SessionSetCallBack(), SVC_ERR_NOT_LOGGED_IN);
    CUserBean info;
    QCOMPARE(Svc()->SessionQueryUserInfo(info), SVC_ERR_NOT_LOGGED_IN);
    // The permission question still answers the flag 0, not an error code.
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 0);
    long long root = -1;
    QCOMPARE(Svc()->GetCollectRoot(root), SVC_ERR_NOT_LOGGED_IN);
    // The failed GetCollectRoot must leave its output untouched at the value it had.
    QCOMPARE(root, -1LL);
}

void TestSessions::reloginEvents_data()
{
    // Each row raises one event and expects it only at the observer of the matching group, with
    // the reason in lParam[0].
    QTest::addColumn<bool>("push"); // false: EVENT_SESSION_ENDED
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("otherGroup");
    QTest::addColumn<int>("type");
    QTest::newRow("forced relogin") << false << 3 << int(EVENT_GROUP_SESSION) << int(EVENT_GROUP_PUSH)
                                    << EVENT_SESSION_ENDED;
    QTest::newRow("forced relogin, reason 7")
        << false << 7 << int(EVENT_GROUP_SESSION) << int(EVENT_GROUP_PUSH) << EVENT_SESSION_ENDED;
    QTest::newRow("push renewal") << true << 6 << int(EVENT_GROUP_PUSH) << int(EVENT_GROUP_SESSION)
                                  << EVENT_PUSH_RENEWAL;
}

void TestSessions::reloginEvents()
{
    QFETCH(bool, push);
    QFETCH(int, reason);
    QFETCH(int, group);
    QFETCH(int, otherGroup);
    QFETCH(int, type);
    svctest::RecordingObserver target;
    svctest::RecordingObserver other;
    QCOMPARE(Svc()->AttachServiceEvent(&target, static_cast<tagEventGroup>(group)), 0);
    QCOMPARE(Svc()->AttachServiceEvent(&other, static_cast<tagEventGroup>(otherGroup)), 0);
    QCOMPARE(LoginAs("admin"), 0);
    if (push)
        simctl::RequestPushRenewal(reason, true);
    else
        simctl::ForceRelogin(reason);
    // Waits until the raised events have reached the observers, so detaching and reading them
    // afterwards sees them all.
    QVERIFY(simctl::WaitEventsDelivered());
    Svc()->DetachServiceEvent(&target, static_cast<tagEventGroup>(group));
    Svc()->DetachServiceEvent(&other, static_cast<tagEventGroup>(otherGroup));
    const auto events = target.Events();
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(events.front().type, type);
    QCOMPARE(events.front().lParam[0], static_cast<long long>(reason));
    // The observer on the other group must get no call at all, not even one with a different event
    // type.
    QCOMPARE(other.calls.load(), 0);
}

void TestSessions::pushRenewal_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("renewable");
    QTest::addColumn<int>("expected");
    // SubscribePushInfo answers 0 when the renewal can be made, SVC_ERR_KEEP_ALIVE when the
    // subscription cannot be renewed, and SVC_ERR_NOT_LOGGED_IN without a session even when it
    // could.
    QTest::newRow("renewed") << true << true << 0;
    QTest::newRow("broken subscription") << true << false << SVC_ERR_KEEP_ALIVE;
    QTest::newRow("no session") << false << true << SVC_ERR_NOT_LOGGED_IN;
}

void TestSessions::pushRenewal()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, renewable);
    QFETCH(int, expected);
    if (loggedIn)
        QCOMPARE(LoginAs("operator"), 0);
    simctl::RequestPushRenewal(1, renewable);
    QCOMPARE(Svc()->SubscribePushInfo(), expected);
}

void TestSessions::historyRoundTrip()
{
    // Channel ids are built from two parts; c differs from a only in the first part, b only in the
    // second.
    const long long a = CChannelBean::MakeId(1, 1);
    const long long b = CChannelBean::MakeId(1, 2);
    const long long c = CChannelBean::MakeId(3, 1);
    std::list<CHN_ID> ids { a };
    // Adding history needs a session.
    QCOMPARE(Svc()->HisAddHistoryItems(ids), SVC_ERR_NOT_LOGGED_IN);
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->HisAddHistoryItems(ids), 0);
    ids = { b, c };
    QCOMPARE(Svc()->HisAddHistoryItems(ids), 0);
    std::list<CHN_ID> got;
    QCOMPARE(Svc()->HisGetHistoryList(got), 0);
    // A batch added later goes in front of older items and keeps its own order: {a}, then {b, c},
    // gives b, c, a.
    QCOMPARE(got, (std::list<CHN_ID> { b, c, a }));

    // Saving and restoring keeps the order and the 64-bit ids.
    QCOMPARE(Svc()->HisDelHistoryAllItems(), 0);
    QCOMPARE(Svc()->HisGetHistoryList(ids), 0);
    QVERIFY(ids.empty());
    // Adding the saved list back in one batch restores it in the same order.
    QCOMPARE(Svc()->HisAddHistoryItems(got), 0);
    QCOMPARE(Svc()->HisGetHistoryList(ids), 0);
    QCOMPARE(ids, (std::list<CHN_ID> { b, c, a }));

    std::set<CHN_ID> drop { c };
    // Removal takes a set of ids and keeps the order of the items that remain.
    QCOMPARE(Svc()->HisDelHistoryItem(drop), 0);
    QCOMPARE(Svc()->HisGetHistoryList(ids), 0);
    QCOMPARE(ids, (std::list<CHN_ID> { b, a }));

    // A new login starts with an empty history.
    QCOMPARE(LoginAs("operator"), 0);
    QCOMPARE(Svc()->HisGetHistoryList(ids), 0);
    QVERIFY(ids.empty());
}

void TestSessions::natType()
{
    int type = -1;
    QCOMPARE(Svc()->GetNatType(CLOUD_AREA_INTERNATIONAL, type), 0);
    // Before SetNatType, the international area reports type 6.
    QCOMPARE(type, 6);
    simctl::SetNatType(4);
    QCOMPARE(Svc()->GetNatType(CLOUD_AREA_CHINA, type), 0);
    QCOMPARE(type, 4);
    type = -1;
    // Area 7 is refused with 2, and `type` keeps the -1 it was given.
    QCOMPARE(Svc()->GetNatType(7, type), 2);
    QCOMPARE(type, -1);
    simctl::FailNext("GetNatType", 1, 9);
    // The injected code 9 is returned as the call's result.
    QCOMPARE(Svc()->GetNatType(CLOUD_AREA_CHINA, type), 9);
}

void TestSessions::devVersion()
{
    CDeviceVerInfo info;
    info.customized = 7;
    QCOMPARE(Svc()->GetDevVersion(info), 0);
    // The call overwrites the preset `customized` field, so no value given by the caller survives
    // it.
    QCOMPARE(info.customized, 0);
    QVERIFY(!info.version.empty());
}

ORVANE_TEST(TestSessions);
#include "tst_sessions.moc"
