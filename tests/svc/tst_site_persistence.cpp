/*
 * Tests that the demo site, device passwords and startup settings outlast a service restart, a
 * recreated instance, a missing or unreadable site file, and a staged import. QtTest runs init
 * before every test function, so each one starts on a fresh demo site. Most tests change state
 * through simctl or Svc(), then run CleanupService, StartupService and LoginSuper before reading
 * values back. An unreadable site file is renamed to site.json.bad-<14 digits> and the demo is
 * seeded in its place. cleanup removes those files and any staged .import, then restarts the
 * service.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include <thread>
#include <vector>

#include "sim_persist.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "sys_config.h"
#include "test_registry.h"

namespace {

using svctest::BadFiles;
using svctest::IsDemoSite;
using svctest::ReadFile;
using svctest::TodaysLog;
using svctest::WriteFile;

} // namespace

// Every slot is a separate QtTest function, and init and cleanup run around each one.
class TestSitePersistence : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoSiteJsonRoundTrip();
    void changesSurviveRestart();
    void devicePasswordsAfterRestart();
    void instanceCanBeRecreated();
    void missingFileSeedsDemo();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void noClearTextPasswordOnDisk();
    void undecryptableStoredPasswordReadsEmpty_data();
    void undecryptableStoredPasswordReadsEmpty();
    void importedConfigurationTakesEffect();
    void invalidImportIsKeptAside();
};

// Every test starts here, so changes made by one test never reach the next.
void TestSitePersistence::init()
{
    svctest::FreshDemoSite();
}

// QtTest runs this even after a failed check. A test that stopped between CleanupService and
// StartupService would otherwise leave the service down and leave stray bad or import files for
// BadFiles() to report.
void TestSitePersistence::cleanup()
{
    for (const QString& name : BadFiles())
        QFile::remove(svctest::DataDir() + name);
    QFile::remove(svctest::SitePath() + QStringLiteral(".import"));
    Svc()->StartupService();
}

// Serialises the demo site, parses it, then serialises the result again. Equal bytes show that
// SiteFromJson keeps every field SiteToJson writes, and that writing the same data twice gives the
// same output.
void TestSitePersistence::demoSiteJsonRoundTrip()
{
    const QByteArray json = sim::SiteToJson(sim::MakeDemoSite());
    sim::SiteData read;
    QString error;
    QVERIFY2(sim::SiteFromJson(json, read, &error), qPrintable(error));
    QCOMPARE(sim::SiteToJson(read), json);
}

void TestSitePersistence::instanceCanBeRecreated()
{
    // The rename is made before the singleton is destroyed, so the new instance from GetInstance
    // must bring it back.
    QCOMPARE(simctl::RenameDevice(3, "Survives DelInstance"), 0);
    CServiceManager::DelInstance();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    // The new instance is queried only after logging in again.
    QCOMPARE(svctest::LoginSuper(), 0);
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(3, dev), 0);
    QCOMPARE(dev.name, std::string("Survives DelInstance"));
}

void TestSitePersistence::changesSurviveRestart()
{
    // Channel number 7 of device 1. It is read back below as the seventh entry of device 1's video
    // list.
    const long long chnId = CChannelBean::MakeId(1, 7);
    QCOMPARE(simctl::RenameDevice(1, "Front Desk Recorder"), 0);
    QCOMPARE(simctl::SetChannelStatus(chnId, SVC_ERR_CHANNEL_OFFLINE), 0);
    QCOMPARE(simctl::SetDeviceStatus(2, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED), 0);
    CDeviceBean added;
    added.orgId = 1;
    added.name = "Kept Camera";
    added.type = DEVICE_TYPE_IPC;
    added.ip = "10.0.0.9";
    added.password = "kept-password";
    const long long addedId = simctl::AddDevice(added);
    QVERIFY(addedId > 0);
    const long long addedChn = simctl::AddChannel(addedId, CHANNEL_TYPE_VIDEO, "Kept Video");
    // The first channel added to a new device gets number 1.
    QCOMPARE(addedChn, CChannelBean::MakeId(addedId, 1));
    QCOMPARE(simctl::SetChannelRights(addedChn, 0x2001), 0);
    // Channel rights and the device word are stored apart. The device word is read back through
    // GetChnInfo with the device id, not a channel id.
    QCOMPARE(simctl::SetDeviceRights(addedId, 0x4000), 0);
    CStartupParam startup;
    startup.userName = "alice";
    startup.password = "alice-pw";
    startup.autoLogin = 1;
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup), 0);

    // Everything checked below must come back after a full cleanup and startup cycle.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("Front Desk Recorder"));
    QCOMPARE(Svc()->DevGetElement(2, dev), 0);
    QCOMPARE(dev.status, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED);
    QCOMPARE(Svc()->DevGetElement(addedId, dev), 0);
    QCOMPARE(dev.name, std::string("Kept Camera"));
    QCOMPARE(dev.password, std::string("kept-password"));
    std::list<CChannelBean> chns;
    QCOMPARE(Svc()->DevGetChannelList(1, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    // std::next(begin, 6) is the seventh element. Device 1's video channels are listed as numbers
    // 1 to 16, so this is channel 7.
    QCOMPARE(std::next(chns.begin(), 6)->status, SVC_ERR_CHANNEL_OFFLINE);
    QCOMPARE(Svc()->DevGetChannelList(addedId, CHANNEL_TYPE_VIDEO, 0, chns), 0);
    QCOMPARE(int(chns.size()), 1);
    QCOMPARE(chns.front().id, addedChn);
    QCOMPARE(chns.front().rights, 0x2001);
    CChannelBean word;
    QCOMPARE(Svc()->GetChnInfo(addedId, word), 0);
    QCOMPARE(word.rights, 0x4000);
    CStartupParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &read), 0);
    // Compares the whole struct, so every field must survive, the password included.
    QVERIFY(read == startup);
}

void TestSitePersistence::devicePasswordsAfterRestart()
{
    // Read back encrypted and opened when first asked for: by readers at
    // once, and by the simulated network checking what is typed.
    const char* const right = "Cam#2026!";
    // Finds the demo device by its address, so the test does not depend on which id it was given.
    long long id = -1;
    for (long long each : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(each, dev) == 0 && dev.ip == "192.168.1.20")
            id = each;
    }
    QVERIFY(id > 0);
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    // The vector is sized before any thread starts and is never resized, so each thread writes
    // only its own string and no slot moves while the threads run.
    std::vector<std::string> seen(8);
    std::vector<std::thread> readers;
    for (std::string& password : seen) {
        readers.emplace_back([id, &password] {
            CDeviceBean dev;
            if (Svc()->DevGetElement(id, dev) == 0)
                password = dev.password;
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    for (const std::string& password : seen)
        QCOMPARE(password, std::string(right));

    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(id, dev), 0);
    QCOMPARE(dev.status, DEVICE_STATUS_ONLINE);
    // Saving a wrong password makes the simulated device report SVC_ERR_WRONG_DEVICE_PASSWORD as
    // its status. Saving the right one brings it back online.
    dev.password = "wrong";
    QCOMPARE(Svc()->DevModifyElement(dev), 0);
    QCOMPARE(Svc()->DevGetElement(id, dev), 0);
    QCOMPARE(dev.status, SVC_ERR_WRONG_DEVICE_PASSWORD);
    dev.password = right;
    QCOMPARE(Svc()->DevModifyElement(dev), 0);
    QCOMPARE(Svc()->DevGetElement(id, dev), 0);
    QCOMPARE(dev.status, DEVICE_STATUS_ONLINE);
}

void TestSitePersistence::missingFileSeedsDemo()
{
    QCOMPARE(Svc()->CleanupService(), 0);
    // The file is removed while the service is stopped, so startup finds no site file at all.
    QVERIFY(QFile::remove(svctest::SitePath()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(IsDemoSite());
    QVERIFY(QFile::exists(svctest::SitePath()));
    // A missing file is seeded and written again without leaving a bad copy, unlike an unreadable
    // one.
    QVERIFY(BadFiles().isEmpty());
}

// Every row holds content that startup must reject as a whole: bytes that are not JSON, no bytes,
// wrong top-level type, missing devices, an unknown format, cut-off text, numbers too large for an
// integer, and a device in an organisation that is not listed.
void TestSitePersistence::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x01\x02 not json at all");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray("[1, 2, 3]");
    QTest::newRow("no devices") << QByteArray(R"({"format": 2, "orgs": [], "groups": [], "users": []})");
    QTest::newRow("future format") << QByteArray(R"({"format": 99})");
    // Format 1 holds the earlier device codes (cloud and door/panel types swapped).
    QTest::newRow("earlier device codes") << QByteArray(
        R"({"format": 1, "orgs": [{"id": 1, "parentId": 0}],
            "groups": [{"id": -1, "parentId": 0}, {"id": 1, "parentId": -1}], "users": [],
            "devices": [{"id": 3, "orgId": 1, "category": 4, "type": 36868, "channels": []}]})");
    QTest::newRow("truncated") << QByteArray(R"({"format": 2, "orgs": [{"id": 1, )");
    QTest::newRow("id beyond any integer") << QByteArray(
        R"({"format": 2, "orgs": [{"id": 1e23, "parentId": 0}],
            "groups": [{"id": -1, "parentId": 0}, {"id": 1, "parentId": -1}], "users": [], "devices": []})");
    QTest::newRow("format beyond any integer") << QByteArray(R"({"format": 1e300})");
    QTest::newRow("device in unknown organisation") << QByteArray(
        R"({"format": 2, "orgs": [{"id": 1, "parentId": 0}],
            "groups": [{"id": -1, "parentId": 0}, {"id": 1, "parentId": -1}], "users": [],
            "devices": [{"id": 3, "orgId": 42, "channels": []}]})");
}

// The file is written while the service is stopped, so the next startup has to read it.
void TestSitePersistence::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    QCOMPARE(Svc()->CleanupService(), 0);
    QVERIFY(WriteFile(svctest::SitePath(), content));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    const QStringList bad = BadFiles();
    // Exactly one file is kept aside per rejected load.
    QCOMPARE(bad.size(), 1);
    // The name is site.json.bad- followed by 14 digits, with an optional -N suffix.
    QVERIFY(
        QRegularExpression(QStringLiteral(R"(^site\.json\.bad-\d{14}(-\d+)?$)")).match(bad[0]).hasMatch());
    // The rejected content is kept byte for byte.
    QCOMPARE(ReadFile(svctest::DataDir() + bad[0]), content);
    QVERIFY(IsDemoSite());
    const QByteArray log = TodaysLog();
    // The log entry names the file that was kept aside.
    QVERIFY(log.contains(bad[0].toUtf8()));
    QVERIFY(log.contains(" 4 "));
}

void TestSitePersistence::noClearTextPasswordOnDisk()
{
    const QByteArray devicePassword("Dev1ce-Known-Pa55");
    CDeviceBean dev;
    dev.orgId = 1;
    dev.name = "Secret Camera";
    dev.type = DEVICE_TYPE_IPC;
    dev.password = devicePassword.toStdString();
    QVERIFY(simctl::AddDevice(dev) > 0);
    CStartupParam startup;
    startup.password = "Startup-Known-Pa55";
    startup.cloudPassword = "Cloud-Known-Pa55";
    startup.sysPassword = "System-Known-Pa55";
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup), 0);
    // Writes a log line so the log file is among the data files that get scanned.
    ORVANE_LOG(3, "a log line without secrets");
    // Every data file is scanned after CleanupService. The list also holds the demo passwords, so
    // the seeded users and devices are covered as well.
    QCOMPARE(Svc()->CleanupService(), 0);

    const QList<QByteArray> secrets { devicePassword, "Startup-Known-Pa55", "Cloud-Known-Pa55",
        "System-Known-Pa55", "Orvane#2026", "Operator#2026", "Cam#2026!" };
    const auto files = svctest::DataFiles();
    QVERIFY(files.size() >= 3); // site, key, log at least
    for (const auto& file : files) {
        for (const QByteArray& secret : secrets)
            QVERIFY2(!file.second.contains(secret),
                qPrintable(QStringLiteral("%1 holds %2").arg(file.first, QString(secret))));
    }
}

void TestSitePersistence::undecryptableStoredPasswordReadsEmpty_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("clear text") << "Orvane#2026";
    QTest::newRow("not base64") << "%%%not-a-cipher%%%";
    QTest::newRow("tampered") << "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
}

void TestSitePersistence::undecryptableStoredPasswordReadsEmpty()
{
    // A damaged record, or one from another installation's key, must not
    // hand its bytes to a login as the password.
    QFETCH(QString, stored);
    // Builds a config with a saved password, then swaps only the stored password field in its JSON
    // form.
    sim::SysConfigData config = sim::DefaultSysConfig();
    config.startup.userName = "admin";
    config.startup.savePassword = 1;
    config.startup.password = "Orvane#2026";
    config.startup.cloudPassword = "Cloud#2026";
    QJsonObject json = sim::SysConfigToJson(config);
    QJsonObject startup = json.value(QLatin1String("startup")).toObject();
    // The untampered round trip gives back the password, so the empty result below comes from the
    // swapped value alone.
    QCOMPARE(sim::SysConfigFromJson(json).startup.password, config.startup.password);
    startup.insert(QLatin1String("password"), stored);
    json.insert(QLatin1String("startup"), startup);

    const sim::SysConfigData read = sim::SysConfigFromJson(json);
    QVERIFY(read.startup.password.empty());
    // The other startup fields still load, so one bad field does not drop the whole record.
    QCOMPARE(read.startup.cloudPassword, config.startup.cloudPassword);
    QCOMPARE(read.startup.userName, config.startup.userName);
}

void TestSitePersistence::importedConfigurationTakesEffect()
{
    // Nothing staged: nothing to do.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);

    // The staged copy taken below holds this name.
    QCOMPARE(simctl::RenameDevice(1, "Imported Name"), 0);
    QCOMPARE(Svc()->CleanupService(), 0);
    // Copies the saved site with "Imported Name" to the .import path, staging it for
    // TakeImportCfgEffect.
    QVERIFY(QFile::copy(svctest::SitePath(), svctest::SitePath() + QStringLiteral(".import")));
    QCOMPARE(Svc()->StartupService(), 0);
    // No login here: a login would put the staged import in place itself.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 11); // not while running

    // This name goes only into the live file, so the check below shows the import replaced it.
    QCOMPARE(simctl::RenameDevice(1, "Later Name"), 0);
    QCOMPARE(Svc()->CleanupService(), 0);
    // With the service stopped, the staged file is applied.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("Imported Name"));
    QVERIFY(!QFile::exists(svctest::SitePath() + QStringLiteral(".import")));
    // The site that was replaced is kept as .before-import, and it holds the later name.
    QVERIFY(ReadFile(svctest::SitePath() + QStringLiteral(".before-import")).contains("Later Name"));
}

void TestSitePersistence::invalidImportIsKeptAside()
{
    QCOMPARE(Svc()->CleanupService(), 0);
    const QString staged = svctest::SitePath() + QStringLiteral(".import");
    QVERIFY(WriteFile(staged, "{ broken"));
    // A staged file that does not parse is rejected with SVC_ERR_CONFIG_INVALID.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), SVC_ERR_CONFIG_INVALID);
    // The broken file leaves the staged name and is kept as site.json.import.bad-*, so it is not
    // retried on the next attempt.
    QVERIFY(!QFile::exists(staged));
    QCOMPARE(QDir(svctest::DataDir()).entryList({ QStringLiteral("site.json.import.bad-*") }).size(), 1);
    // Removed here, as cleanup only removes the names BadFiles() returns.
    for (const QString& name :
        QDir(svctest::DataDir()).entryList({ QStringLiteral("site.json.import.bad-*") }))
        QFile::remove(svctest::DataDir() + name);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    // The rejected import changed nothing, so the site seeded by init is still the demo.
    QVERIFY(IsDemoSite());
}

ORVANE_TEST(TestSitePersistence);
#include "tst_site_persistence.moc"
