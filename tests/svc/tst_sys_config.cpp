/*
 * Exercises the service's system-configuration calls, which take a section id and a record passed
 * by pointer. Each test starts from a fresh demo site, so the values read first are that site's
 * defaults, and each reset is checked against them. The startup, alarm and language sections are
 * written, read back equal, reset and read back as they first were. The branding section can only
 * be read. Unknown ids, null records and out-of-range values must be refused, and every section
 * must stay as it was.
 */
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

class TestSysConfig : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startupWriteReadReset();
    void alarmWriteReadReset();
    void languageWriteReadReset();
    void brandingIsReadOnly();
    void unsupportedIds_data();
    void unsupportedIds();
    void invalidValuesAreRefused_data();
    void invalidValuesAreRefused();
};

// A fresh demo site for each test, so every case starts from the same defaults and no value
// written by an earlier test is read here; no login is made.
void TestSysConfig::init()
{
    svctest::FreshDemoSite();
}

void TestSysConfig::startupWriteReadReset()
{
    CStartupParam defaults;
    // The current values are read first, so only the fields set below differ, and this copy is
    // what the reset must bring back.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &defaults), 0);
    CStartupParam p = defaults;
    p.autoLogin = 1;
    p.savePassword = 1;
    p.serverAddr = "10.1.2.3";
    p.port = 7000;
    p.userName = "operator";
    p.password = "Operator#2026";
    p.cloudLogin = 1;
    p.serviceArea = 0;
    p.cloudDevId = "CLD-42";
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, &p), 0);
    CStartupParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &read), 0);
    // The whole record read back must equal what was written, using the record type's own
    // comparison, so a field that is dropped or altered on the way fails here.
    QVERIFY(read == p);

    // A reset must restore exactly the values read before the write.
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_STARTUP), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, &read), 0);
    QVERIFY(read == defaults);
}

void TestSysConfig::alarmWriteReadReset()
{
    CAlarmParam defaults;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_ALARM, &defaults), 0);
    // The alarm defaults carry a sound file, so the reset comparison below checks a filled record
    // and not an empty one.
    QVERIFY(!defaults.soundFile.empty());
    CAlarmParam p = defaults;
    p.enableSound = 0;
    p.playBeforeSec = 30;
    // 86400 seconds, one full day, is accepted as the upper edge; 86401 is refused in
    // invalidValuesAreRefused.
    p.playAfterSec = 86400;
    p.soundType = 1;
    p.repeatTimes = 5;
    p.motionDetectSound = "/tmp/motion.wav";
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_ALARM, &p), 0);
    CAlarmParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_ALARM, &read), 0);
    QVERIFY(read == p);
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_ALARM), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_ALARM, &read), 0);
    QVERIFY(read == defaults);
}

void TestSysConfig::languageWriteReadReset()
{
    std::string code;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_LANGUAGE, &code), 0);
    // The demo site starts in Eng, and a reset returns to Eng.
    QCOMPARE(code, std::string("Eng"));
    std::string chs = "Chs";
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LANGUAGE, &chs), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_LANGUAGE, &code), 0);
    QCOMPARE(code, std::string("Chs"));
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_LANGUAGE), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_LANGUAGE, &code), 0);
    QCOMPARE(code, std::string("Eng"));
}

void TestSysConfig::brandingIsReadOnly()
{
    CCustomizedInfo info;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_CUSTOMIZED, &info), 0);
    QVERIFY(!info.appName.empty());
    QVERIFY(info.langTable.count("Eng"));
    QVERIFY(info.langTable.count("Chs"));
    CCustomizedInfo changed = info;
    changed.appName = "Other";
    // Both a set and a reset of branding answer nonzero, and the name read afterwards is still the
    // original one.
    QVERIFY(Svc()->SetSysConfig(SYSCONFIG_CUSTOMIZED, &changed) != 0);
    QVERIFY(Svc()->ResetSysConfig(SYSCONFIG_CUSTOMIZED) != 0);
    CCustomizedInfo again;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_CUSTOMIZED, &again), 0);
    QCOMPARE(again.appName, info.appName);
}

void TestSysConfig::unsupportedIds_data()
{
    QTest::addColumn<int>("id");
    // Each of these ids lies outside the handled sections, including negative and very large
    // values.
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
    QTest::newRow("103") << 103;
    QTest::newRow("99999") << 99999;
}

void TestSysConfig::unsupportedIds()
{
    QFETCH(int, id);
    CStartupParam record;
    // Get, set and reset of an unknown id all answer 4.
    QCOMPARE(Svc()->GetSysConfig(id, &record), 4);
    QCOMPARE(Svc()->SetSysConfig(id, &record), 4);
    QCOMPARE(Svc()->ResetSysConfig(id), 4);
    // This check does not depend on the row: a known id with a null record answers 2 for get and
    // for set.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_STARTUP, nullptr), 2);
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_STARTUP, nullptr), 2);
}

void TestSysConfig::invalidValuesAreRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("playback before -1") << 0;
    QTest::newRow("playback after 86401") << 1;
    QTest::newRow("port 70000") << 2;
    QTest::newRow("empty language") << 3;
    QTest::newRow("language with slash") << 4;
}

void TestSysConfig::invalidValuesAreRefused()
{
    QFETCH(int, which);
    CAlarmParam alarm;
    // The return codes of these reads are not checked; the records they fill are the baseline that
    // the refused write must leave untouched.
    Svc()->GetSysConfig(SYSCONFIG_ALARM, &alarm);
    CStartupParam startup;
    Svc()->GetSysConfig(SYSCONFIG_STARTUP, &startup);
    const CAlarmParam alarmBefore = alarm;
    const CStartupParam startupBefore = startup;
    std::string lang;
    int rc = -1;
    switch (which) {
    case 0:
        alarm.playBeforeSec = -1;
        rc = Svc()->SetSysConfig(SYSCONFIG_ALARM, &alarm);
        break;
    case 1:
        alarm.playAfterSec = 86401;
        rc = Svc()->SetSysConfig(SYSCONFIG_ALARM, &alarm);
        break;
    case 2:
        startup.port = 70000;
        rc = Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup);
        break;
    case 3:
        lang = "";
        rc = Svc()->SetSysConfig(SYSCONFIG_LANGUAGE, &lang);
        break;
    case 4:
        // A language code containing a slash is refused, just as an empty code is.
        lang = "../x";
        rc = Svc()->SetSysConfig(SYSCONFIG_LANGUAGE, &lang);
        break;
    }
    // Every invalid value answers 2, the same code as a null record. After that, all three
    // sections are read back, not only the one written to.
    QCOMPARE(rc, 2);
    CAlarmParam alarmAfter;
    CStartupParam startupAfter;
    std::string langAfter;
    Svc()->GetSysConfig(SYSCONFIG_ALARM, &alarmAfter);
    Svc()->GetSysConfig(SYSCONFIG_STARTUP, &startupAfter);
    Svc()->GetSysConfig(SYSCONFIG_LANGUAGE, &langAfter);
    QVERIFY(alarmAfter == alarmBefore);
    QVERIFY(startupAfter == startupBefore);
    // The language is compared against the site default, because no language value is stored in a
    // before copy.
    QCOMPARE(langAfter, std::string("Eng"));
}

ORVANE_TEST(TestSysConfig);
#include "tst_sys_config.moc"
