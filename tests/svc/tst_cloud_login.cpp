/*
 * Tests the two-step cloud login. SessionLoginCloud first signs an account into a service area,
 * and SessionLoginCloudDev then opens a service session on one of that account's VMS devices.
 * Without the account, the device calls are refused. With it, the device list reports states, and
 * a device login fills the user info, adds the account's cloud devices to the site only once, and
 * survives SessionLogout so another device can be chosen. Each test starts from
 * FreshDemoSite(false) and ends with ResetSite.
 */
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

const char* const kAccount = "demo@orvane.example";
const char* const kCloudPassword = "Cloud#2026";

// Devices of the site with a type, by serial.
std::map<std::string, CDeviceBean> DevicesOfType(std::initializer_list<int> types)
{
    // Ids that DevGetElement cannot read are skipped, and a repeated serial keeps the last device
    // found.
    std::map<std::string, CDeviceBean> found;
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0
            && std::find(types.begin(), types.end(), dev.type) != types.end())
            found[dev.serial] = dev;
    }
    return found;
}

// Returns the first cloud device with an exactly equal name, or a default-constructed bean if none
// matches.
CCloudDevBean VmsNamed(const std::list<CCloudDevBean>& list, const std::string& name)
{
    for (const CCloudDevBean& d : list) {
        if (d.name == name)
            return d;
    }
    return CCloudDevBean();
}

} // namespace

class TestCloudLogin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void accountLogin_data();
    void accountLogin();
    void devicesNeedTheAccount();
    void deviceList();
    void deviceLogin_data();
    void deviceLogin();
    void loginAddsTheCloudDevices();
    void accountSurvivesLogout();
    void unlockWithTheCloudPassword();
    void noClearTextAfterLoginWithSave();
};

void TestCloudLogin::init()
{
    svctest::FreshDemoSite(false);
}

void TestCloudLogin::cleanup()
{
    simctl::ResetSite();
}

void TestCloudLogin::accountLogin_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("injected");
    QTest::addColumn<int>("expected");
    // area selects the service area, and each account logs in only within its own area. So
    // kAccount in area 0 gets the same error as a wrong password, an area of 5 gives 2, and a
    // nonzero injected code must come back unchanged.
    QTest::newRow("right") << 1 << kAccount << kCloudPassword << 0 << 0;
    QTest::newRow("china account") << 0 << "demo-cn@orvane.example" << kCloudPassword << 0 << 0;
    QTest::newRow("wrong password") << 1 << kAccount << "cloud#2026" << 0 << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("other area") << 0 << kAccount << kCloudPassword << 0 << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("unknown account") << 1 << "nobody@orvane.example" << kCloudPassword << 0
                                     << SVC_ERR_WRONG_CREDENTIALS;
    QTest::newRow("invalid area") << 5 << kAccount << kCloudPassword << 0 << 2;
    QTest::newRow("cloud unreachable") << 1 << kAccount << kCloudPassword << 5093 << 5093;
}

void TestCloudLogin::accountLogin()
{
    QFETCH(int, area);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(int, injected);
    QFETCH(int, expected);
    // FailNext makes the next SessionLoginCloud call fail once with the injected code.
    if (injected)
        simctl::FailNext("SessionLoginCloud", 1, injected);
    QCOMPARE(Svc()->SessionLoginCloud(area, account.toUtf8().constData(), password.toUtf8().constData()),
        expected);
    // The account counts as logged in only when the login succeeded.
    QCOMPARE(simctl::IsCloudLoggedIn(), expected == 0);
    // The account alone is no session of the service.
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_OUT);
}

void TestCloudLogin::devicesNeedTheAccount()
{
    // The list starts with one element so the test can see that a refused call clears it.
    std::list<CCloudDevBean> list { CCloudDevBean() };
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(list), SVC_ERR_NOT_LOGGED_IN);
    QVERIFY(list.empty());
    CCloudDevBean dev;
    dev.devId = "ORVVMS0001";
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), SVC_ERR_NOT_LOGGED_IN);
}

void TestCloudLogin::deviceList()
{
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    std::list<CCloudDevBean> list;
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(list), 0);
    // The account has 3 VMS devices, each naming the account it belongs to. Headquarters starts
    // online (state 1) and Warehouse offline (state 0).
    QCOMPARE(int(list.size()), 3);
    for (const CCloudDevBean& d : list) {
        QVERIFY(!d.devId.empty());
        QCOMPARE(d.accountName, std::string(kAccount));
    }
    QCOMPARE(VmsNamed(list, "VMS Headquarters").state, 1);
    QCOMPARE(VmsNamed(list, "VMS Warehouse").state, 0);

    // A state changed through simctl is seen on the next query, and an unknown device id gives 8.
    QCOMPARE(simctl::SetCloudDeviceState("ORVVMS0003", 1), 0);
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(list), 0);
    QCOMPARE(VmsNamed(list, "VMS Warehouse").state, 1);
    QCOMPARE(simctl::SetCloudDeviceState("NOPE", 1), 8);
}

void TestCloudLogin::deviceLogin_data()
{
    QTest::addColumn<QString>("vms");
    QTest::addColumn<int>("expected");
    // Only online devices of the logged-in account can be opened. An offline one gives
    // SVC_ERR_DEVICE_OFFLINE, while an unknown id, another account's device and an empty id all
    // give 8.
    QTest::newRow("online") << "ORVVMS0001" << 0;
    QTest::newRow("second online") << "ORVVMS0002" << 0;
    QTest::newRow("offline") << "ORVVMS0003" << SVC_ERR_DEVICE_OFFLINE;
    QTest::newRow("unknown") << "ORVVMS9999" << 8;
    QTest::newRow("of another account") << "ORVVMS0101" << 8;
    QTest::newRow("none chosen") << QString() << 8;
}

void TestCloudLogin::deviceLogin()
{
    QFETCH(QString, vms);
    QFETCH(int, expected);
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    CCloudDevBean dev;
    dev.devId = vms.toStdString();
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), expected);
    CUserBean user;
    // User info exists only after a successful device login. The user is then the account, the
    // server address is the VMS device id, the password is the cloud password, and permission 33
    // must report 1.
    QCOMPARE(Svc()->SessionQueryUserInfo(user), expected == 0 ? 0 : SVC_ERR_NOT_LOGGED_IN);
    if (expected == 0) {
        QCOMPARE(user.userName, std::string(kAccount));
        QCOMPARE(user.serverAddr, vms.toStdString());
        QCOMPARE(user.password, std::string(kCloudPassword));
        QCOMPARE(Svc()->SessionQueryUserPermission(33), 1);
    }
}

void TestCloudLogin::loginAddsTheCloudDevices()
{
    // Starting from an empty site shows that the cloud devices come from the device login itself.
    QCOMPARE(simctl::ClearSite(), 0);
    QVERIFY(DevicesOfType({ DEVICE_TYPE_CLOUD_NVR, DEVICE_TYPE_CLOUD_IPC }).empty());
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    CCloudDevBean vms;
    vms.devId = "ORVVMS0001";
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);

    const auto cloud = DevicesOfType({ DEVICE_TYPE_CLOUD_NVR, DEVICE_TYPE_CLOUD_IPC });
    QCOMPARE(int(cloud.size()), 3);
    // The account's own devices are encoding devices: 36869 the recorder, 36868 a camera.
    QCOMPARE(cloud.at("ORVC00000001").type, 36869);
    // Both devices have category 0, and the recorder has 4 channels.
    QCOMPARE(cloud.at("ORVC00000001").category, 0);
    QCOMPARE(cloud.at("ORVC00000001").channelCount, 4);
    QCOMPARE(cloud.at("ORVC00000003").type, 36868);
    QCOMPARE(cloud.at("ORVC00000003").category, 0);
    CChannelBean word;
    // GetChnInfo is asked with the device id, and the rights word is compared exactly, so any
    // change to the rights given to cloud devices breaks these checks.
    QCOMPARE(Svc()->GetChnInfo(cloud.at("ORVC00000001").id, word), 0);
    QCOMPARE(word.rights, 0x1C000);
    QCOMPARE(Svc()->GetChnInfo(cloud.at("ORVC00000003").id, word), 0);
    QCOMPARE(word.rights, 0x18000);
    // The cloud devices are placed in an organisation named Cloud.
    COrgBean org;
    QCOMPARE(Svc()->OrgGetOrgBean(cloud.at("ORVC00000003").orgId, org), 0);
    QCOMPARE(org.name, std::string("Cloud"));

    // A second login finds them there.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);
    // The second device login does not add the devices again, so the count stays at 3.
    QCOMPARE(int(DevicesOfType({ DEVICE_TYPE_CLOUD_NVR, DEVICE_TYPE_CLOUD_IPC }).size()), 3);
}

void TestCloudLogin::accountSurvivesLogout()
{
    // Switching the cloud device: log out, then log in to another device of the account.
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    CCloudDevBean vms;
    vms.devId = "ORVVMS0001";
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);
    // SessionLogout ends only the service session. The cloud account stays logged in, so the next
    // device login needs no new SessionLoginCloud.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QVERIFY(simctl::IsCloudLoggedIn());
    vms.devId = "ORVVMS0002";
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.serverAddr, std::string("ORVVMS0002"));
}

void TestCloudLogin::unlockWithTheCloudPassword()
{
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    CCloudDevBean vms;
    vms.devId = "ORVVMS0001";
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);
    QCOMPARE(Svc()->SessionLock(), 0);
    // After a cloud login, the lock opens with the cloud password, and the password of the local
    // admin login is refused.
    QCOMPARE(Svc()->SessionUnlock("Orvane#2026"), SVC_ERR_WRONG_CREDENTIALS);
    QCOMPARE(Svc()->SessionUnlock(kCloudPassword), 0);
}

void TestCloudLogin::noClearTextAfterLoginWithSave()
{
    // What the login dialog does after a cloud login with "Save Password".
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, kCloudPassword), 0);
    std::list<CCloudDevBean> list;
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(list), 0);
    CCloudDevBean vms = VmsNamed(list, "VMS Headquarters");
    QCOMPARE(Svc()->SessionLoginCloudDev(vms), 0);
    // The startup record is filled the way the login dialog does, including the cloud password in
    // clear text, and is written back with SetSysConfig.
    CStartupParam startup;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &startup), 0);
    startup.autoLogin = 1;
    startup.savePassword = 1;
    startup.cloudLogin = 1;
    startup.serviceArea = 1;
    startup.cloudAccount = kAccount;
    startup.cloudPassword = kCloudPassword;
    startup.cloudDevId = vms.devId;
    startup.userName = vms.accountName;
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup), 0);
    QCOMPARE(Svc()->SessionLock(), 0);
    QCOMPARE(Svc()->SessionUnlock("wrong-Cloud#2026"), SVC_ERR_WRONG_CREDENTIALS);
    QCOMPARE(Svc()->SessionUnlock(kCloudPassword), 0);
    // A local login too, and the service ends (everything is written).
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    // After CleanupService, StartupService runs the service again on the files it wrote.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);

    // No data file may hold either password as clear text; each failure names the file.
    for (const auto& file : svctest::DataFiles()) {
        QVERIFY2(!file.second.contains(kCloudPassword), qPrintable(file.first));
        QVERIFY2(!file.second.contains("Orvane#2026"), qPrintable(file.first));
    }
    // And the record still gives it back for the automatic login.
    CStartupParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &read), 0);
    // The cloud password still comes back in clear text from the record, so it is stored in a form
    // that can be turned back. The chosen VMS device id is kept as well.
    QCOMPARE(read.cloudPassword, std::string(kCloudPassword));
    QCOMPARE(read.cloudDevId, std::string("ORVVMS0001"));
}

ORVANE_TEST(TestCloudLogin);
#include "tst_cloud_login.moc"
