#include <functional>

#include <QElapsedTimer>
#include <QtTest>

#include "fault_table.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// One call of a named operation with harmless arguments.
int CallOp(const QString& op)
{
    // Returns the chosen call's result code; a name it does not know gives -1, which no expected
    // code in these tests equals.
    std::list<COrgBean> orgs;
    std::list<long long> ids;
    std::list<CChannelBean> chns;
    CDeviceBean dev;
    CStartupParam startup;
    if (op == QLatin1String("OrgGetOrgList"))
        return Svc()->OrgGetOrgList(0, orgs);
    if (op == QLatin1String("OrgGetRootOrgList"))
        return Svc()->OrgGetRootOrgList(ids);
    if (op == QLatin1String("DevGetChannelList"))
        return Svc()->DevGetChannelList(1, CHANNEL_TYPE_VIDEO, 0, chns);
    if (op == QLatin1String("DevGetElement"))
        return Svc()->DevGetElement(1, dev);
    if (op == QLatin1String("GetSysConfig"))
        return Svc()->GetSysConfig(SYSCONFIG_STARTUP, &startup);
    return -1;
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nextCallsFailThenSucceed_data();
    void nextCallsFailThenSucceed();
    void failAlwaysUntilCleared();
    void otherOperationsUnaffected();
    void parseSpec_data();
    void parseSpec();
    void environmentSpecAtStartup();
    void startupCanBeFailed();
    void latencyDelaysTheCall();
};

// Each test starts from a freshly reset demo site.
void TestFaults::init()
{
    svctest::FreshDemoSite();
}

void TestFaults::cleanup()
{
    // The variable is unset as well as the table cleared, so a later StartupService does not read
    // the spec again.
    qunsetenv("ORVANE_SIM_FAIL");
    simctl::ClearFaults();
}

void TestFaults::nextCallsFailThenSucceed_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::newRow("org list once") << QString("OrgGetOrgList") << 1 << 1000;
    QTest::newRow("channels three times") << QString("DevGetChannelList") << 3 << 2005;
    QTest::newRow("element twice") << QString("DevGetElement") << 2 << 8;
    QTest::newRow("sysconfig once") << QString("GetSysConfig") << 1 << 13;
}

// The first count calls fail with the code; the two calls after them succeed, so the queued
// failure is used up and does not return.
void TestFaults::nextCallsFailThenSucceed()
{
    QFETCH(QString, op);
    QFETCH(int, count);
    QFETCH(int, code);
    simctl::FailNext(op.toStdString(), count, code);
    for (int i = 0; i < count; ++i)
        QCOMPARE(CallOp(op), code);
    QCOMPARE(CallOp(op), 0);
    QCOMPARE(CallOp(op), 0);
}

void TestFaults::failAlwaysUntilCleared()
{
    // The failure does not run out: five calls in a row all return 9.
    simctl::FailAlways("OrgGetRootOrgList", 9);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(CallOp("OrgGetRootOrgList"), 9);
    simctl::ClearFaults();
    QCOMPARE(CallOp("OrgGetRootOrgList"), 0);
}

void TestFaults::otherOperationsUnaffected()
{
    // A failure queued for OrgGetOrgList is not used up by calls to other operations; it waits for
    // the first OrgGetOrgList call.
    simctl::FailNext("OrgGetOrgList", 1, 3);
    QCOMPARE(CallOp("OrgGetRootOrgList"), 0);
    QCOMPARE(CallOp("DevGetElement"), 0);
    QCOMPARE(CallOp("OrgGetOrgList"), 3);
}

// Entries are split at commas and name from code at the colon, with surrounding spaces trimmed;
// empty entries are skipped without an error. A missing or non-numeric code, a code of 0, a
// missing name, a third field or a name with a space each add one error, while the valid entries
// in the same spec still parse, as "code not a number" keeps B=2.
void TestFaults::parseSpec_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("parsed"); // "Op=code"
    QTest::addColumn<int>("errors");
    QTest::newRow("one") << QString("OrgGetOrgList:5") << QStringList { "OrgGetOrgList=5" } << 0;
    QTest::newRow("two with spaces") << QString(" OrgGetOrgList : 5 , DevGetElement:2005 ")
                                     << QStringList { "OrgGetOrgList=5", "DevGetElement=2005" } << 0;
    QTest::newRow("negative code") << QString("StartupService:-1") << QStringList { "StartupService=-1" }
                                   << 0;
    QTest::newRow("empty") << QString("") << QStringList {} << 0;
    QTest::newRow("empty entries") << QString("A:1,,B:2,") << QStringList { "A=1", "B=2" } << 0;
    QTest::newRow("no code") << QString("OrgGetOrgList") << QStringList {} << 1;
    QTest::newRow("code not a number") << QString("OrgGetOrgList:x,B:2") << QStringList { "B=2" } << 1;
    QTest::newRow("code zero") << QString("OrgGetOrgList:0") << QStringList {} << 1;
    QTest::newRow("no name") << QString(":3") << QStringList {} << 1;
    QTest::newRow("three fields") << QString("A:1:2") << QStringList {} << 1;
    QTest::newRow("bad name") << QString("Org Get:1") << QStringList {} << 1;
}

void TestFaults::parseSpec()
{
    QFETCH(QString, spec);
    QFETCH(QStringList, parsed);
    QFETCH(int, errors);
    std::vector<std::string> bad;
    QStringList got;
    // ParseSpec returns name and code pairs and appends each rejected entry to bad.
    for (const auto& item : sim::FaultTable::ParseSpec(spec.toStdString(), &bad))
        got << QStringLiteral("%1=%2").arg(QString::fromStdString(item.first)).arg(item.second);
    QCOMPARE(got, parsed);
    QCOMPARE(int(bad.size()), errors);
}

void TestFaults::environmentSpecAtStartup()
{
    // The "garbage" entry has no code and is rejected, while the other two still apply.
    qputenv("ORVANE_SIM_FAIL", "OrgGetRootOrgList:13,DevGetElement:2005,garbage");
    // The spec is read when the service starts, so it is restarted after the variable is set.
    QCOMPARE(Svc()->CleanupService(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    // Spec faults fail on every call, not once: all three rounds fail.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(CallOp("OrgGetRootOrgList"), 13);
        QCOMPARE(CallOp("DevGetElement"), 2005);
    }
    QCOMPARE(CallOp("OrgGetOrgList"), 0);
}

void TestFaults::startupCanBeFailed()
{
    qputenv("ORVANE_SIM_FAIL", "StartupService:3");
    QCOMPARE(Svc()->CleanupService(), 0);
    // StartupService itself can be made to fail with the spec's code.
    QCOMPARE(Svc()->StartupService(), 3);
    qunsetenv("ORVANE_SIM_FAIL");
    simctl::ClearFaults();
    // After unsetting the variable and clearing the faults, a second start succeeds without a
    // cleanup in between.
    QCOMPARE(Svc()->StartupService(), 0);
}

void TestFaults::latencyDelaysTheCall()
{
    // A latency of 150 ms; the message shows the elapsed time when the check fails.
    simctl::SetLatency("OrgGetOrgList", 150);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CallOp("OrgGetOrgList"), 0);
    QVERIFY2(timer.elapsed() >= 150, qPrintable(QString::number(timer.elapsed())));
    // The latency is set back to 0 so later calls run at normal speed.
    simctl::SetLatency("OrgGetOrgList", 0);
}

ORVANE_TEST(TestFaults);
#include "tst_faults.moc"
