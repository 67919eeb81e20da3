// SysConfigAccess: each record type reaches its own configuration; a type
// without one, or a read-only one written, does not compile.
#include <QtTest>

#include <type_traits>
#include <utility>

#include "common/sys_config_access.h"
#include "records_mail.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

// Detection idiom: the true specialization is chosen only when SysConfigAccess::Get accepts a
// Record lvalue. A type without such an overload yields false instead of a compile error.
template <typename Record, typename = void>
struct CanGet : std::false_type {
};
template <typename Record>
struct CanGet<Record, std::void_t<decltype(SysConfigAccess::Get(std::declval<Record&>()))>> : std::true_type {
};

// The same check for Set with a const Record. It is true only where a writing overload accepts the
// type.
template <typename Record, typename = void>
struct CanSet : std::false_type {
};
template <typename Record>
struct CanSet<Record, std::void_t<decltype(SysConfigAccess::Set(std::declval<const Record&>()))>>
    : std::true_type {
};

// Every record read in the runtime tests must have a Get. A missing overload fails the build here,
// not at run time.
static_assert(CanGet<CStartupParam>::value && CanGet<CAlarmParam>::value && CanGet<CEmailParam>::value
        && CanGet<CCustomizedInfo>::value && CanGet<std::string>::value && CanGet<CVideoParam>::value
        && CanGet<CAudioParam>::value && CanGet<CSnapshotParam>::value && CanGet<CRecordParam>::value
        && CanGet<CCommParam>::value && CanGet<CLogParam>::value && CanGet<CServiceParam>::value,
    "every configuration record can be read");
static_assert(!CanGet<int>::value && !CanGet<CEmailLetter>::value, "no configuration for other types");
static_assert(CanSet<CStartupParam>::value && CanSet<CAlarmParam>::value && CanSet<CEmailParam>::value
        && CanSet<std::string>::value,
    "the writable records can be written");
// CCustomizedInfo can be read but not written, so Set on it must not compile.
static_assert(!CanSet<CCustomizedInfo>::value, "the branding is read only");
static_assert(!CanSet<tagGpuAbleState>::value, "no configuration for other types");
static_assert(!CanSet<CEmailLetter>::value, "no configuration for other types");

// Writes `record` through the helper and reads it back by the id the
// service documents for it.
template <typename Record>
bool StoredUnder(int id, const Record& record)
{
    // Passes only when all of these hold: Set succeeds, the service holds the record under the
    // given id, Get returns what the service holds, and that equals what was written. A Set that
    // went to another id leaves stored unequal to record.
    if (SysConfigAccess::Set(record) != SVC_OK)
        return false;
    Record stored;
    if (CServiceManager::GetInstance()->GetSysConfig(id, &stored) != SVC_OK)
        return false;
    Record read;
    return SysConfigAccess::Get(read) == SVC_OK && read == stored && stored == record;
}

} // namespace

class TestSysConfigAccess : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from a reset site, so values written by an earlier test cannot leak in.
        simctl::ResetSite();
        // Settings are changed by a logged-in user.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }

    void recordsReachTheirOwnConfiguration_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("start-up") << int(SYSCONFIG_STARTUP);
        QTest::newRow("alarm") << int(SYSCONFIG_ALARM);
        QTest::newRow("mail") << int(SYSCONFIG_MAIL);
        QTest::newRow("language") << int(SYSCONFIG_LANGUAGE);
        QTest::newRow("video") << int(SYSCONFIG_VIDEO);
        QTest::newRow("audio") << int(SYSCONFIG_AUDIO);
        QTest::newRow("snapshot") << int(SYSCONFIG_SNAPSHOT);
        QTest::newRow("recording") << int(SYSCONFIG_RECORD);
        QTest::newRow("serial keyboard") << int(SYSCONFIG_COMM);
        QTest::newRow("log") << int(SYSCONFIG_LOG);
        QTest::newRow("time sync") << int(SYSCONFIG_SERVICE);
    }

    void recordsReachTheirOwnConfiguration()
    {
        QFETCH(int, id);
        // Each case fills a record with a non-default value. A write to the wrong id, or no write
        // at all, then shows as a mismatch.
        switch (id) {
        case SYSCONFIG_STARTUP: {
            CStartupParam record;
            record.serverAddr = "10.0.0.7";
            record.port = 7001;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_ALARM: {
            CAlarmParam record;
            record.repeatTimes = 3;
            record.soundFile = "/sounds/siren.wav";
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_MAIL: {
            CEmailParam record;
            record.smtpServer = "mail.orvane.example";
            record.sender = "vms@orvane.example";
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_VIDEO: {
            CVideoParam record;
            record.processMode = 3;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_AUDIO: {
            CAudioParam record;
            record.audioCompression = 1;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_SNAPSHOT: {
            CSnapshotParam record;
            record.snapNumber = 7;
            record.imgPath = CCommonUtil::GetDefaultDataPath();
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_RECORD: {
            CRecordParam record;
            record.downloadSpeed = 2;
            record.localPath = record.downloadPath = CCommonUtil::GetDefaultDataPath();
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_COMM: {
            CCommParam record;
            record.comNum = 2;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_LOG: {
            CLogParam record;
            record.alarmLogRetention = 3;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        case SYSCONFIG_SERVICE: {
            CServiceParam record;
            record.syncInterval = 720;
            QVERIFY(StoredUnder(id, record));
            break;
        }
        // The language row lands here: its configuration is a plain std::string.
        default:
            QVERIFY(StoredUnder(id, std::string("Chs")));
            break;
        }
    }

    // Reset restores the record of the type's own id and no other.
    void resetReachesItsOwnConfiguration()
    {
        CLogParam log;
        log.operationLogRetention = 3;
        QCOMPARE(SysConfigAccess::Set(log), SVC_OK);
        CServiceParam service;
        service.syncInterval = 5;
        QCOMPARE(SysConfigAccess::Set(service), SVC_OK);
        // Reset<CLogParam> must restore only the log record. Its field returns to the CLogParam
        // default, while the service record keeps syncInterval 5.
        QCOMPARE(SysConfigAccess::Reset<CLogParam>(), SVC_OK);
        CLogParam logAfter;
        CServiceParam serviceAfter;
        QCOMPARE(SysConfigAccess::Get(logAfter), SVC_OK);
        QCOMPARE(SysConfigAccess::Get(serviceAfter), SVC_OK);
        QCOMPARE(logAfter.operationLogRetention, CLogParam().operationLogRetention);
        QCOMPARE(serviceAfter.syncInterval, 5);
    }

    void brandingReadsTheBrandingRecord()
    {
        CCustomizedInfo expected;
        // Branding is read both through the service by its id and through Get. The two must agree,
        // and the name must not be empty.
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_CUSTOMIZED, &expected), SVC_OK);
        CCustomizedInfo branding;
        QCOMPARE(SysConfigAccess::Get(branding), SVC_OK);
        QVERIFY(!branding.appName.empty());
        QCOMPARE(branding.appName, expected.appName);
        QCOMPARE(branding.langTable, expected.langTable);
    }
};

ORVANE_TEST(TestSysConfigAccess);
#include "tst_sys_config_access.moc"
