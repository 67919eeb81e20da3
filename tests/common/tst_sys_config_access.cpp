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

template <typename Record, typename = void>
struct CanGet : std::false_type {
};
template <typename Record>
struct CanGet<Record, std::void_t<decltype(SysConfigAccess::Get(std::declval<Record&>()))>> : std::true_type {
};

template <typename Record, typename = void>
struct CanSet : std::false_type {
};
template <typename Record>
struct CanSet<Record, std::void_t<decltype(SysConfigAccess::Set(std::declval<const Record&>()))>>
    : std::true_type {
};

static_assert(CanGet<CStartupParam>::value && CanGet<CAlarmParam>::value && CanGet<CEmailParam>::value
        && CanGet<CCustomizedInfo>::value && CanGet<std::string>::value,
    "every configuration record can be read");
static_assert(!CanGet<int>::value && !CanGet<CEmailLetter>::value, "no configuration for other types");
static_assert(CanSet<CStartupParam>::value && CanSet<CAlarmParam>::value && CanSet<CEmailParam>::value
        && CanSet<std::string>::value,
    "the writable records can be written");
static_assert(!CanSet<CCustomizedInfo>::value, "the branding is read only");
static_assert(!CanSet<CEmailLetter>::value, "no configuration for other types");

// Writes `record` through the helper and reads it back by the id the
// service documents for it.
template <typename Record>
bool StoredUnder(int id, const Record& record)
{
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
    void init() { simctl::ResetSite(); }

    void recordsReachTheirOwnConfiguration_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("start-up") << int(SYSCONFIG_STARTUP);
        QTest::newRow("alarm") << int(SYSCONFIG_ALARM);
        QTest::newRow("mail") << int(SYSCONFIG_MAIL);
        QTest::newRow("language") << int(SYSCONFIG_LANGUAGE);
    }

    void recordsReachTheirOwnConfiguration()
    {
        QFETCH(int, id);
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
        default:
            QVERIFY(StoredUnder(id, std::string("Chs")));
            break;
        }
    }

    void brandingReadsTheBrandingRecord()
    {
        CCustomizedInfo expected;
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
