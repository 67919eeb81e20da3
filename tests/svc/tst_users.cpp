// The account operations: password forms, rank rules, grants, rights words
// and the stored form of the rights.
#include <QtTest>

#include "test_registry.h"
#include "users_test_util.h"

using namespace usertest;

// Qt runs init before and cleanup after each test function and each data row. Every row therefore
// starts from a fresh demo site with no session and no injected faults, and sees no accounts or
// logins left by another row.
class TestUsers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void permissionNumbers_data();
    void permissionNumbers();
    void encryptTagsEveryPassword();
    void addRules_data();
    void addRules();
    void administratorGrants_data();
    void administratorGrants();
    void markerStandsForThePassword();
    void ownAccountOnlyPassword_data();
    void ownAccountOnlyPassword();
    void modifyRules_data();
    void modifyRules();
    void deleteRules_data();
    void deleteRules();
    void queryHidesWhatCannotBeManaged();
    void rightsWordFollowsTheLists();
    void administratorListExcludes();
    void permissionQuestionFollowsTheLists();
    void rightsSurviveAReload();
    void olderSiteFileMigrates();
};

void TestUsers::init()
{
    // The fresh site holds the demo accounts "admin" and "operator", which the tables below use as
    // callers and targets next to the accounts each test adds.
    svctest::FreshDemoSite(false);
}

void TestUsers::cleanup()
{
    Svc()->SessionLogout();
    // A FailNext a test armed but did not spend would otherwise make the first matching call of
    // the next test fail.
    simctl::ClearFaults();
}

// Each row maps a permission id and variant to its flat number, or to -1 where the pair has none,
// and says whether the id is a menu permission. Rows whose names say devices use variant 1. With
// it, two-way audio gets a number of its own (39 against 5), device configuration gives 45 either
// way, and broadcast and user management give none.
void TestUsers::permissionNumbers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("menu");
    QTest::newRow("live view") << 100 << 0 << 0 << false;
    QTest::newRow("playback") << 201 << 0 << 1 << false;
    QTest::newRow("alarm configuration, cameras") << 800 << 0 << 2 << false;
    QTest::newRow("alarm configuration, devices") << 800 << 1 << 47 << false;
    QTest::newRow("edit e-map") << 300 << 0 << 3 << true;
    QTest::newRow("two-way audio, cameras") << 500 << 0 << 5 << false;
    QTest::newRow("two-way audio, devices") << 500 << 1 << 39 << false;
    QTest::newRow("broadcast has no device list") << 501 << 1 << -1 << false;
    QTest::newRow("device configuration, either variant") << 700 << 0 << 45 << false;
    QTest::newRow("device configuration, devices") << 700 << 1 << 45 << false;
    QTest::newRow("device management") << 605 << 0 << 28 << true;
    QTest::newRow("user management") << 1000 << 0 << 29 << true;
    QTest::newRow("alarm acknowledgement") << 801 << 0 << 31 << true;
    QTest::newRow("client configuration") << 1100 << 0 << 32 << true;
    QTest::newRow("exit") << 1101 << 0 << 33 << true;
    QTest::newRow("people counting") << 1200 << 0 << 13 << true;
    QTest::newRow("menu without devices") << 1000 << 1 << -1 << true;
    QTest::newRow("unknown id") << 999 << 0 << -1 << false;
    QTest::newRow("unknown variant") << 100 << 2 << -1 << false;
}

void TestUsers::permissionNumbers()
{
    QFETCH(int, id);
    QFETCH(int, variant);
    QFETCH(int, number);
    QFETCH(bool, menu);
    // The flat number is the index the other tests use for menuPermissions, resourcePermissions
    // and SessionQueryUserPermission. For example, live view 100 with variant 0 gives 0, the slot
    // an account's camera list for live view sits in.
    QCOMPARE(CCommonUtil::ConvertPermToNormal(id, variant), number);
    // IsMenuPermissionType takes the id alone and yields an int, hence the != 0. User management
    // counts as a menu right even in the "menu without devices" row, whose variant has no number.
    QCOMPARE(CCommonUtil::IsMenuPermissionType(id) != 0, menu);
}

// Encrypt returns 0 in every case. Its output for the same text differs between calls and does not
// contain the text. Even an empty password seals to something non-empty.
void TestUsers::encryptTagsEveryPassword()
{
    std::string a, b, empty;
    QCOMPARE(CCommonUtil::Encrypt("secret", a), 0);
    QCOMPARE(CCommonUtil::Encrypt("secret", b), 0);
    QCOMPARE(CCommonUtil::Encrypt("", empty), 0);
    QVERIFY(!empty.empty());
    QVERIFY(a != b); // a fresh nonce each time
    QVERIFY(a.find("secret") == std::string::npos);
    // The stored-password helpers do not take it for one of theirs.
    QVERIFY(CCommonUtil::DecryptPassword(a).empty());
}

// Rows cover name length and characters, the level given against the caller's own, and the
// password form. An empty password is taken for an Operator but refused for an Administrator. 32
// characters is accepted and 33 refused. Level 0, the caller's own rank, cannot be given, and
// level 3 is outside the known levels.
void TestUsers::addRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("password"); // "<raw>" sends a text Encrypt did not make
    QTest::addColumn<int>("expected");
    QTest::newRow("operator") << "op_1" << 2 << "pw" << 0;
    QTest::newRow("operator without password") << "op.2" << 2 << "" << 0;
    QTest::newRow("administrator") << "adm-1" << 1 << "pw" << 0;
    QTest::newRow("administrator without password") << "adm2" << 1 << "" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("name taken") << "operator" << 2 << "pw" << int(SVC_ERR_USER_EXISTS);
    QTest::newRow("empty name") << "" << 2 << "pw" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << 2 << "pw" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << 2 << "pw" << 0;
    QTest::newRow("quote in name") << "o'brien" << 2 << "pw" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("space in name") << "a b" << 2 << "pw" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("plain password") << "op3" << 2 << "<raw>" << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("own rank") << "super2" << 0 << "pw" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("unknown level") << "op4" << 3 << "pw" << int(SVC_ERR_INVALID_ARG);
}

void TestUsers::addRules()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(QString, password);
    QFETCH(int, expected);
    // Every row adds under the same LoginAdmin session, so only the row's own values decide the
    // outcome.
    QCOMPARE(LoginAdmin(), 0);
    CUserBean user = NewUser(name.toStdString(), level, password.toStdString());
    // For the "<raw>" row the sealed value NewUser made is overwritten with plain "pw". The
    // service then receives a password Encrypt did not produce and must refuse it as an invalid
    // argument.
    if (password == QLatin1String("<raw>"))
        user.password = "pw";
    const long long id = Add(user);
    // Add yields the new id, or a negative number whose magnitude is the error. Negating turns it
    // into the table's code: a taken name comes back as -SVC_ERR_USER_EXISTS and compares equal to
    // SVC_ERR_USER_EXISTS. Any id of zero or more counts as 0.
    QCOMPARE(id < 0 ? int(-id) : 0, expected);
    // Each accepted account must check out against the row's clear-text password, including the
    // empty one of "op.2".
    if (expected == 0)
        QVERIFY(simctl::CheckUserPassword(name.toStdString(), password.toStdString()));
}

// Each row has an Administrator, boss, create an account. Boss lacks people counting and has
// camera 3 excluded from live view. Only an Operator given a right boss holds, on cameras not
// excluded for him, is accepted. Another Administrator, the menu rights user management and edit
// e-map, people counting, or a list naming camera 3 are refused.
void TestUsers::administratorGrants_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("permissionId");
    QTest::addColumn<bool>("deniedCamera"); // the Operator's list names the camera the caller is denied
    QTest::addColumn<int>("expected");
    QTest::newRow("operator with live view") << 2 << 100 << false << 0;
    QTest::newRow("another administrator") << 1 << 100 << false << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("a camera the caller is denied") << 2 << 100 << true << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("user management to an operator") << 2 << 1000 << false << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("edit e-map to an operator") << 2 << 300 << false << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("a right the caller lacks") << 2 << 1200 << false << int(SVC_ERR_NO_PERMISSION);
}

void TestUsers::administratorGrants()
{
    QFETCH(int, level);
    QFETCH(int, permissionId);
    QFETCH(bool, deniedCamera);
    QFETCH(int, expected);
    // An Administrator without people counting, denied live view on camera 3.
    QCOMPARE(LoginAdmin(), 0);
    // The super administrator creates boss first; boss then logs in and becomes the caller for the
    // add under test.
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    // Removing number 13, people counting, from boss's menu rights makes the "a right the caller
    // lacks" row ask for something boss does not hold.
    boss.menuPermissions.remove(CCommonUtil::ConvertPermToNormal(1200, 0));
    // For an Administrator the live-view list names what is excluded, as administratorListExcludes
    // shows, so this list withholds camera 3 alone.
    boss.resourcePermissions[0].resourceIds = { LobbyCamera(3) };
    QVERIFY(Add(boss) > 0);
    QCOMPARE(Login("boss", "Boss#1"), 0);

    CUserBean user = NewUser("new1", level, "pw");
    // The new account gets the row's right on camera 1 and on either camera 2 or the camera
    // excluded for boss.
    Grant(user, permissionId, 0, { LobbyCamera(1), deniedCamera ? LobbyCamera(3) : LobbyCamera(2) });
    const long long id = Add(user);
    QCOMPARE(id < 0 ? int(-id) : 0, expected);
}

void TestUsers::markerStandsForThePassword()
{
    QCOMPARE(LoginAdmin(), 0);
    CUserBean op = NewUser("op1", USER_LEVEL_OPERATOR, "First#1");
    Grant(op, 100, 0, { LobbyCamera(1) });
    const long long id = Add(op);
    QVERIFY(id > 0);

    CUserBean got;
    QCOMPARE(Svc()->UserGetElement(id, got), 0);
    // Right after the add, the value handed out is non-empty, at most 32 characters, and unlike
    // the sealed text Add sent.
    QVERIFY(!got.password.empty());
    QVERIFY(got.password.size() <= 32);
    QVERIFY(got.password != op.password);
    // Unchanged marker: the password stays.
    Grant(got, 201, 0, { LobbyCamera(1) });
    QCOMPARE(Svc()->UserModifyElement(got), 0);
    QVERIFY(simctl::CheckUserPassword("op1", "First#1"));
    // A typed one replaces it, and the old marker means nothing any more.
    const std::string oldMarker = got.password;
    got.password = Sealed("Second#2");
    QCOMPARE(Svc()->UserModifyElement(got), 0);
    QVERIFY(simctl::CheckUserPassword("op1", "Second#2"));
    // Once the password has changed, the marker read before the change no longer stands for it and
    // is refused as an invalid argument.
    got.password = oldMarker;
    QCOMPARE(Svc()->UserModifyElement(got), int(SVC_ERR_INVALID_ARG));
    // An Operator's password may be emptied: then it hands out no marker.
    got.password = Sealed("");
    QCOMPARE(Svc()->UserModifyElement(got), 0);
    QCOMPARE(Svc()->UserGetElement(id, got), 0);
    QVERIFY(got.password.empty());
    // Sending back the empty value just read keeps the password empty, as the check that follows
    // confirms.
    QCOMPARE(Svc()->UserModifyElement(got), 0);
    QVERIFY(simctl::CheckUserPassword("op1", ""));
}

// Rows change one field of boss's own account at a time. Only a new password is accepted. Raising
// his own rank, renaming himself, adding a right or removing his own camera exclusion is refused
// with no permission.
void TestUsers::ownAccountOnlyPassword_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("password") << "password" << 0;
    QTest::newRow("level") << "level" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("name") << "name" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("one more right") << "right" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("one camera less excluded") << "resource" << int(SVC_ERR_NO_PERMISSION);
}

void TestUsers::ownAccountOnlyPassword()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    QCOMPARE(LoginAdmin(), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    // This is the same boss as in administratorGrants, without people counting and with camera 3
    // excluded. The "right" and "resource" rows each try to widen his own rights.
    boss.menuPermissions.remove(CCommonUtil::ConvertPermToNormal(1200, 0));
    boss.resourcePermissions[0].resourceIds = { LobbyCamera(3) };
    const long long id = Add(boss);
    QVERIFY(id > 0);
    QCOMPARE(Login("boss", "Boss#1"), 0);

    CUserBean self;
    // Editing starts from what the service hands out, so every field the row leaves alone, the
    // password marker among them, carries its current value.
    QCOMPARE(Svc()->UserGetElement(id, self), 0);
    if (change == QLatin1String("password"))
        self.password = Sealed("Boss#2");
    else if (change == QLatin1String("level"))
        self.userLevel = USER_LEVEL_SUPER_ADMIN;
    else if (change == QLatin1String("name"))
        self.userName = "chief";
    else if (change == QLatin1String("right"))
        Grant(self, 1200, 0);
    else
        self.resourcePermissions[0].resourceIds.clear();
    QCOMPARE(Svc()->UserModifyElement(self), expected);
    CUserBean stored;
    QCOMPARE(simctl::GetUser(expected == 0 ? "boss" : "boss", stored), 0);
    // Whatever the outcome, the stored rank and exclusion list are still those boss was created
    // with. Only the password row makes Boss#2 the valid password.
    QCOMPARE(stored.userLevel, int(USER_LEVEL_ADMIN));
    QCOMPARE(stored.resourcePermissions[0].resourceIds, std::list<long long> { LobbyCamera(3) });
    QCOMPARE(simctl::CheckUserPassword("boss", "Boss#2"), expected == 0);
}

// Rows pair a caller and a target with one change. An Operator edits no one else. An Administrator
// edits Operators but not peers, and cannot promote. The super administrator can promote and
// rename, but not onto a name in use. An unknown target is not found. Promoting op2, which has no
// password, is refused because an Administrator needs one.
void TestUsers::modifyRules_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("operator edits another operator") << "operator" << "op1" << "password" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("administrator edits an administrator") << "boss" << "adm2" << "password" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("administrator edits an operator") << "boss" << "op1" << "password" << 0;
    QTest::newRow("administrator promotes an operator") << "boss" << "op1" << "promote" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("super administrator promotes an operator") << "admin" << "op1" << "promote" << 0;
    QTest::newRow("rename onto another account") << "admin" << "op1" << "rename" << int(SVC_ERR_USER_EXISTS);
    QTest::newRow("unknown account") << "admin" << "nobody" << "password" << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("promoted without password") << "admin" << "op2" << "promote" << int(SVC_ERR_INVALID_ARG);
}

void TestUsers::modifyRules()
{
    QFETCH(QString, caller);
    QFETCH(QString, target);
    QFETCH(QString, change);
    QFETCH(int, expected);
    QCOMPARE(LoginAdmin(), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    QVERIFY(Add(boss) > 0);
    CUserBean adm2 = NewUser("adm2", USER_LEVEL_ADMIN, "Adm#2");
    QVERIFY(Add(adm2) > 0);
    QVERIFY(Add(NewUser("op1", USER_LEVEL_OPERATOR, "Op#1")) > 0);
    // op2 is created without a password for the "promoted without password" row.
    QVERIFY(Add(NewUser("op2", USER_LEVEL_OPERATOR, "")) > 0);
    // These are the passwords of the three callers the table names: the demo accounts admin and
    // operator, and boss created above.
    const QMap<QString, QString> passwords { { "admin", "Orvane#2026" }, { "boss", "Boss#1" },
        { "operator", "Operator#2026" } };
    QCOMPARE(Login(caller.toStdString(), passwords.value(caller).toStdString()), 0);

    CUserBean edited;
    // A target not in the site gets id 999999, which the "unknown account" row expects to be
    // reported as not found.
    if (simctl::GetUser(target.toStdString(), edited) != 0)
        edited.userId = 999999;
    CUserBean shown;
    // Taking the marker the caller is shown keeps the password unchanged for the promote and
    // rename rows. If the caller cannot read the target, the password field stays as GetUser
    // filled it.
    if (Svc()->UserGetElement(edited.userId, shown) == 0)
        edited.password = shown.password;
    if (change == QLatin1String("password"))
        edited.password = Sealed("Changed#1");
    else if (change == QLatin1String("promote"))
        edited.userLevel = USER_LEVEL_ADMIN;
    else if (change == QLatin1String("rename"))
        edited.userName = "operator";
    QCOMPARE(Svc()->UserModifyElement(edited), expected);
}

// An empty list succeeds. The last super administrator cannot be deleted. An Administrator may
// delete neither himself nor a peer, and an Operator deletes no one. One unknown id fails the
// whole call, even though op1 listed before it exists.
void TestUsers::deleteRules_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing") << "admin" << QStringList() << 0;
    QTest::newRow("operators") << "admin" << QStringList { "op1", "operator" } << 0;
    QTest::newRow("the last super administrator") << "admin" << QStringList { "admin" }
                                                  << int(SVC_ERR_LAST_SUPER_ADMIN);
    QTest::newRow("oneself among others") << "boss" << QStringList { "op1", "boss" } << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("a peer") << "boss" << QStringList { "adm2" } << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("an operator, as an operator") << "operator" << QStringList { "op1" } << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("an unknown id") << "admin" << QStringList { "op1", "<unknown>" } << int(SVC_ERR_NOT_FOUND);
}

void TestUsers::deleteRules()
{
    QFETCH(QString, caller);
    QFETCH(QStringList, targets);
    QFETCH(int, expected);
    QCOMPARE(LoginAdmin(), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    QVERIFY(Add(boss) > 0);
    QVERIFY(Add(NewUser("adm2", USER_LEVEL_ADMIN, "Adm#2")) > 0);
    QVERIFY(Add(NewUser("op1", USER_LEVEL_OPERATOR, "Op#1")) > 0);
    const QMap<QString, QString> passwords { { "admin", "Orvane#2026" }, { "boss", "Boss#1" },
        { "operator", "Operator#2026" } };
    QCOMPARE(Login(caller.toStdString(), passwords.value(caller).toStdString()), 0);

    std::list<long long> ids;
    for (const QString& name : targets) {
        CUserBean user;
        // Names not in the site map to 424242, which the "an unknown id" row expects to come back
        // as not found.
        ids.push_back(simctl::GetUser(name.toStdString(), user) == 0 ? user.userId : 424242);
    }
    QCOMPARE(Svc()->UserDelElements(ids), expected);
    // All or nothing.
    for (const QString& name : targets) {
        CUserBean user;
        // Each named account must be gone after success and still present after any refusal, so
        // op1 survives every row where the call fails.
        if (name != QLatin1String("<unknown>"))
            QCOMPARE(simctl::GetUser(name.toStdString(), user) == 0, expected != 0);
    }
}

// Logged in as the Administrator boss, the query lists all three accounts. The super
// administrator's entry comes without rights lists or password marker, while boss's own entry and
// the Operator's are not all empty.
void TestUsers::queryHidesWhatCannotBeManaged()
{
    QCOMPARE(LoginAdmin(), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    QVERIFY(Add(boss) > 0);
    QCOMPARE(Login("boss", "Boss#1"), 0);
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    QCOMPARE(users.size(), size_t(3));
    for (const CUserBean& u : users) {
        const bool manageable = u.userName != "admin";
        QCOMPARE(u.menuPermissions.empty() && u.resourcePermissions.empty() && u.password.empty(), !manageable);
        QVERIFY(u.password.size() <= 32);
    }
    // An injected failure is handed back unchanged by the query. After logout the same query
    // reports that no session exists.
    simctl::FailNext("UserQueryElement", 1, SVC_ERR_SYSTEM);
    QCOMPARE(Svc()->UserQueryElement(users), int(SVC_ERR_SYSTEM));
    Svc()->SessionLogout();
    QCOMPARE(Svc()->UserQueryElement(users), int(SVC_ERR_NOT_LOGGED_IN));
}

void TestUsers::rightsWordFollowsTheLists()
{
    // An Operator given live view on two cameras sees those two in the live
    // list, and the third's word lacks the live bit.
    QCOMPARE(LoginAdmin(), 0);
    CUserBean op = NewUser("viewer", USER_LEVEL_OPERATOR, "View#1");
    Grant(op, 100, 0, { LobbyCamera(1), LobbyCamera(2) });
    QVERIFY(Add(op) > 0);
    QCOMPARE(Login("viewer", "View#1"), 0);
    const long long devId = CChannelBean::DevIdOf(LobbyCamera(1));
    std::list<CChannelBean> live;
    // Camera 1's device is listed with the live bit as filter, and only the two cameras granted
    // live view pass.
    QCOMPARE(Svc()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_LIVE, live), 0);
    QCOMPARE(live.size(), size_t(2));
    CChannelBean third;
    QCOMPARE(Svc()->GetChnInfo(LobbyCamera(3), third), 0);
    // For a logged-in Operator, a camera outside the list lacks the live bit. It also lacks
    // playback, which was never granted.
    QCOMPARE(third.rights & CHANNEL_RIGHT_LIVE, 0);
    QCOMPARE(third.rights & CHANNEL_RIGHT_PLAYBACK, 0);
    CChannelBean device;
    QCOMPARE(Svc()->GetChnInfo(devId, device), 0);
    // No device configuration was granted, so the device's own rights word lacks that bit as well.
    QCOMPARE(device.rights & CHANNEL_RIGHT_DEVICE_CONFIG, 0);
    // Nobody logged in: the channels' own words.
    Svc()->SessionLogout();
    QCOMPARE(Svc()->GetChnInfo(LobbyCamera(3), third), 0);
    QVERIFY(third.rights & CHANNEL_RIGHT_LIVE);
}

void TestUsers::administratorListExcludes()
{
    QCOMPARE(LoginAdmin(), 0);
    CUserBean boss = NewUser("boss", USER_LEVEL_ADMIN, "Boss#1");
    GiveAll(boss);
    // For an Administrator the lists name exclusions. Slot 0 takes live view from camera 2 alone,
    // and slot 45 takes device configuration from camera 1's device alone. Playback on camera 2
    // and time sync on the device stay.
    boss.resourcePermissions[0].resourceIds = { LobbyCamera(2) };
    boss.resourcePermissions[45].resourceIds = { CChannelBean::DevIdOf(LobbyCamera(1)) };
    QVERIFY(Add(boss) > 0);
    QCOMPARE(Login("boss", "Boss#1"), 0);
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(LobbyCamera(1), chn), 0);
    QVERIFY(chn.rights & CHANNEL_RIGHT_LIVE);
    QCOMPARE(Svc()->GetChnInfo(LobbyCamera(2), chn), 0);
    QCOMPARE(chn.rights & CHANNEL_RIGHT_LIVE, 0);
    QVERIFY(chn.rights & CHANNEL_RIGHT_PLAYBACK);
    QCOMPARE(Svc()->GetChnInfo(CChannelBean::DevIdOf(LobbyCamera(1)), chn), 0);
    QCOMPARE(chn.rights & CHANNEL_RIGHT_DEVICE_CONFIG, 0);
    QVERIFY(chn.rights & CHANNEL_RIGHT_TIME_SYNC);
}

void TestUsers::permissionQuestionFollowsTheLists()
{
    QCOMPARE(LoginAdmin(), 0);
    CUserBean op = NewUser("op1", USER_LEVEL_OPERATOR, "Op#1");
    // Alarm acknowledgement is the menu right numbered 31. Two-way audio with variant 1 is the
    // device form, numbered 39, given here with an empty device list.
    Grant(op, 801, 0);
    Grant(op, 500, 1, {});
    QVERIFY(Add(op) > 0);
    QCOMPARE(Login("op1", "Op#1"), 0);
    // The question is asked by flat number. 31 and 39 hold, while 5, the camera form of two-way
    // audio, and 0, live view, were never granted.
    QCOMPARE(Svc()->SessionQueryUserPermission(31), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(39), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(5), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(9), 1); // views: not the dialog's
}

void TestUsers::rightsSurviveAReload()
{
    QCOMPARE(LoginAdmin(), 0);
    CUserBean op = NewUser("op1", USER_LEVEL_OPERATOR, "");
    Grant(op, 100, 0, { LobbyCamera(1), LobbyCamera(2) });
    Grant(op, 801, 0);
    QVERIFY(Add(op) > 0);
    CUserBean before;
    QCOMPARE(simctl::GetUser("op1", before), 0);
    // Stopping and starting the service loads the accounts again from the site file, so the
    // comparisons below check what was kept.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    CUserBean after;
    QCOMPARE(simctl::GetUser("op1", after), 0);
    QCOMPARE(after.menuPermissions, before.menuPermissions);
    QCOMPARE(after.resourcePermissions.size(), before.resourcePermissions.size());
    QCOMPARE(after.resourcePermissions[0].resourceIds, before.resourcePermissions[0].resourceIds);
    // The empty password survives the reload and still opens a session.
    QVERIFY(simctl::CheckUserPassword("op1", ""));
    QCOMPARE(Login("op1", ""), 0);
    // Logged in, it reads its own rights back; the others only by name and level.
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    for (const CUserBean& u : users)
        QCOMPARE(u.menuPermissions.empty(), u.userName != "op1");
}

void TestUsers::olderSiteFileMigrates()
{
    // A site file from before the rights lists: flat permission numbers.
    QCOMPARE(Svc()->CleanupService(), 0);
    QByteArray json = svctest::ReadFile(svctest::SitePath());
    QJsonDocument doc = QJsonDocument::fromJson(json);
    QJsonObject root = doc.object();
    // Every account loses its rights lists and the noPassword key. Only the demo operator gets a
    // flat permissions array, so the other accounts come with no rights data at all.
    QJsonArray users = root.value("users").toArray();
    for (int i = 0; i < users.size(); ++i) {
        QJsonObject u = users[i].toObject();
        u.remove("menuPermissions");
        u.remove("resourcePermissions");
        u.remove("noPassword");
        if (u.value("name").toString() == QLatin1String("operator"))
            u.insert("permissions", QJsonArray { 0, 1, 3, 6, 9, 31 });
        users[i] = u;
    }
    root.insert("users", users);
    QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
    // StartupService must turn the flat numbers into the lists the accounts now carry.
    QCOMPARE(Svc()->StartupService(), 0);

    CUserBean op;
    QCOMPARE(simctl::GetUser("operator", op), 0);
    QCOMPARE(Login("operator", "Operator#2026"), 0);
    // Flat 0 and 31 come through as live view and alarm acknowledgement. 2, alarm configuration
    // for cameras, was never in the array.
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(31), 1);
    QCOMPARE(Svc()->SessionQueryUserPermission(3), 0); // Operators no longer edit maps
    QCOMPARE(Svc()->SessionQueryUserPermission(2), 0);
    // It keeps watching every camera it watched.
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(LobbyCamera(16), chn), 0);
    QVERIFY(chn.rights & CHANNEL_RIGHT_LIVE);
    CUserBean admin;
    QCOMPARE(simctl::GetUser("admin", admin), 0);
    // The admin account had no flat array, yet still comes out with rights lists.
    QVERIFY(!admin.resourcePermissions.empty());
    // The right taken away is said, with the file as it was kept aside.
    const QStringList kept = svctest::BadFiles();
    QCOMPARE(kept.size(), 1);
    // The one kept copy is deleted so it does not stay in the data folder after this test.
    QVERIFY(QFile::remove(svctest::DataDir() + kept.first()));
}

ORVANE_TEST(TestUsers);
#include "tst_users.moc"
