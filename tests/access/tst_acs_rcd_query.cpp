// The records tab's arithmetic: paging, quick ranges, the query conditions
// and the texts of a record.
#include <QSet>
#include <QtTest>

#include "access/accessctrl_rcdform.h"
#include "access/acs_rcd_query.h"
#include "access_test_util.h"
#include "service_manager.h"
#include "test_registry.h"

// Registers QuickRange with Qt's meta-type system so it can be a test data column and be read back
// with QFETCH in quickRange.
Q_DECLARE_METATYPE(acsrcd::QuickRange)

class TstAcsRcdQuery : public QObject {
    Q_OBJECT

private slots:
    // Page counts are the ceiling of total over page size, with at least one page even when there
    // is nothing to show or the page size is zero.
    void pageCount_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("pages");
        QTest::newRow("45 by 20") << 45 << 20 << 3;
        QTest::newRow("40 by 20") << 40 << 20 << 2;
        QTest::newRow("41 by 20") << 41 << 20 << 3;
        QTest::newRow("nothing") << 0 << 20 << 1;
        QTest::newRow("one") << 1 << 50 << 1;
        QTest::newRow("no page size") << 45 << 0 << 1;
        // INT_MAX over 20 is 107374182 with 7 left over, so the ceiling is 107374183. The row
        // checks that this comes out right at the largest total, where adding pageSize - 1 to
        // total first would pass INT_MAX.
        QTest::newRow("largest total") << INT_MAX << 20 << 107374183;
    }
    void pageCount()
    {
        QFETCH(int, total);
        QFETCH(int, pageSize);
        QFETCH(int, pages);
        QCOMPARE(acsrcd::PageCount(total, pageSize), pages);
    }

    // RequestOf pulls the page into 1..PageCount and asks for the rows left from its offset, up to
    // one page. For example, page 3 of 45 by 20 starts at offset 40 and asks for 5 rows.
    void request_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("offset");
        QTest::newRow("first of three") << 1 << 20 << 45 << 20 << 0;
        QTest::newRow("middle") << 2 << 20 << 45 << 20 << 20;
        QTest::newRow("last holds the rest") << 3 << 20 << 45 << 5 << 40;
        QTest::newRow("last, full") << 2 << 20 << 40 << 20 << 20;
        // Page 9 of a three-page result is treated as page 3, so it gets offset 40 and 5 rows
        // rather than an empty request.
        QTest::newRow("beyond the last") << 9 << 20 << 45 << 5 << 40;
        // Page 0 is raised to page 1: offset 0 and a full page of 30 rows.
        QTest::newRow("below the first") << 0 << 30 << 45 << 30 << 0;
        // With no records the single page asks for 0 rows at offset 0.
        QTest::newRow("empty") << 1 << 20 << 0 << 0 << 0;
    }
    void request()
    {
        QFETCH(int, page);
        QFETCH(int, pageSize);
        QFETCH(int, total);
        QFETCH(int, count);
        QFETCH(int, offset);
        const acsrcd::PageRequest r = acsrcd::RequestOf(page, pageSize, total);
        QCOMPARE(r.count, count);
        QCOMPARE(r.offset, offset);
    }

    // Day ranges count whole days back from today (March 31 minus 30 is March 1). The three-month
    // range steps back by calendar months and clamps to the last day of a shorter month.
    void quickRange_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<acsrcd::QuickRange>("range");
        QTest::addColumn<QDate>("start");
        QTest::newRow("30 days from a 31st") << QDate(2024, 3, 31) << acsrcd::LAST_30_DAYS << QDate(2024, 3, 1);
        // May 31 minus three months lands in February. 2024 is a leap year, so it clamps to the
        // 29th, and the common year 2023 below clamps to the 28th.
        QTest::newRow("3 months into a leap February") << QDate(2024, 5, 31) << acsrcd::LAST_3_MONTHS
                                                      << QDate(2024, 2, 29);
        QTest::newRow("3 months, common year") << QDate(2023, 5, 31) << acsrcd::LAST_3_MONTHS << QDate(2023, 2, 28);
        // March 3 minus 7 days crosses the 29 days of February 2024 and reaches February 25.
        QTest::newRow("7 days over a month end") << QDate(2024, 3, 3) << acsrcd::LAST_7_DAYS << QDate(2024, 2, 25);
        QTest::newRow("30 days over a year end") << QDate(2024, 1, 5) << acsrcd::LAST_30_DAYS << QDate(2023, 12, 6);
        QTest::newRow("3 months over a year end") << QDate(2024, 1, 31) << acsrcd::LAST_3_MONTHS
                                                 << QDate(2023, 10, 31);
    }
    void quickRange()
    {
        QFETCH(QDate, today);
        QFETCH(acsrcd::QuickRange, range);
        QFETCH(QDate, start);
        QCOMPARE(acsrcd::QuickRangeStart(today, range), start);
    }

    // Conditions in their order, each only when it has a value; texts as LIKE
    // texts, so that what is typed is searched for literally.
    void conditions_data()
    {
        // Only the rows' non-empty texts, and the times when set, become conditions. Each expected
        // item is the condition's field, compare and value numbers joined by commas.
        QTest::addColumn<bool>("times");
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("expected"); // "field,compare,value"
        // Both the expected epoch seconds and the filter's times come from the same UTC instant,
        // so the row holds whatever the machine's time zone is. The end value is 86399 seconds
        // later, the last second of that day.
        const QDateTime start(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
        const QString s = QString::number(start.toSecsSinceEpoch());
        const QString e = QString::number(start.toSecsSinceEpoch() + 86399);
        // The times come first as two conditions on field 2, then door (field 1), person (field 0)
        // and card (field 3), each with compare 5.
        QTest::newRow("times only") << true << "" << "" << "" << QStringList { "2,3," + s, "2,4," + e };
        QTest::newRow("everything") << true << "Door" << "Chen" << "100"
                                    << QStringList { "2,3," + s, "2,4," + e, "1,5,Door", "0,5,Chen", "3,5,100" };
        // An unset Filter has invalid start and end, which yields no time conditions. The person
        // text is passed on untrimmed, spaces included.
        QTest::newRow("no valid times") << false << "" << " a " << "" << QStringList { "0,5, a " };
        // LIKE wildcards % and _ get a backslash before them, and an existing backslash is
        // doubled. Only what was typed can then match.
        QTest::newRow("wildcards go escaped") << false << "%" << "_" << "5\\1"
                                              << QStringList { "1,5,\\%", "0,5,\\_", "3,5,5\\\\1" };
        // A single quote is doubled, so it stays inside the value.
        QTest::newRow("quotes go doubled") << false << "O'B" << "" << "" << QStringList { "1,5,O''B" };
    }
    void conditions()
    {
        QFETCH(bool, times);
        QFETCH(QString, door);
        QFETCH(QString, person);
        QFETCH(QString, card);
        QFETCH(QStringList, expected);
        acsrcd::Filter f;
        if (times) {
            // Converted to local time because the filter holds local date-times; the same instant
            // is kept.
            f.start = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC).toLocalTime();
            f.end = f.start.addSecs(86399);
        }
        f.doorName = door;
        f.personName = person;
        f.cardNo = card;
        // The 30 passed in becomes the query's row count. A built query always starts at offset 0
        // here.
        const CAcsLogQueryInfo q = acsrcd::BuildQuery(f, 30);
        QCOMPARE(q.nCount, 30);
        QCOMPARE(q.nOffset, 0);
        QCOMPARE(q.nCondCount, expected.size());
        QStringList got;
        for (const CAcsLogQueryCond& c : q.conds)
            got << QStringLiteral("%1,%2,%3").arg(c.nField).arg(c.nCompare).arg(QString::fromStdString(c.strValue));
        QCOMPARE(got, expected);
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("locks");
        QTest::addColumn<QString>("text");
        // The text is "--" only when both period and locks are empty. Otherwise both labels
        // appear, two spaces apart, and an empty part stays empty after its label.
        QTest::newRow("nothing") << "" << "" << "--";
        QTest::newRow("locks only") << "" << "A" << "Period:  Locks:A";
        QTest::newRow("period only") << "2026-01-01~2026-12-31" << "" << "Period:2026-01-01~2026-12-31  Locks:";
        QTest::newRow("both") << "P" << "Door 01,Door 02" << "Period:P  Locks:Door 01,Door 02";
    }
    void authorization()
    {
        QFETCH(QString, period);
        QFETCH(QString, locks);
        QFETCH(QString, text);
        QCOMPARE(AccessCtrlRcdForm::GetAuthorizationText(period.toStdString(), locks.toStdString()), text);
    }

    // A maker gives every record of a run the texts it gives alone, whatever
    // types, people and authorizations come before it.
    void makerGivesEachRecordItsOwnTexts()
    {
        // Starts the service, resets the demo site and logs in as admin, then makes the simulator
        // write 40 access logs per door per day. That gives enough records of mixed kinds.
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        accesstest::FreshSite();
        QVERIFY(accesstest::LoginAdmin());
        QCOMPARE(simctl::SetAcsLogsPerDoorDay(40), 0);
        const auto days = accesstest::DaysBack(3, 1);
        // No door, person or card text, so only the time conditions apply, with room for up to
        // 1000 rows in one request.
        CAcsLogQueryInfo query = acsrcd::BuildQuery({ days.first, days.second, {}, {}, {} }, 1000);
        std::list<CAcsLog> records;
        int total = 0;
        QCOMPARE(CServiceManager::GetInstance()->FindACSLogs(query, records, &total), 0);
        QVERIFY(records.size() > 100);
        acsrcd::RecordTextMaker maker;
        QSet<QString> types;
        QSet<QString> authorizations;
        for (const CAcsLog& log : records) {
            const QStringList texts = maker.Texts(log);
            // Each maker result must equal the stand-alone RecordTexts of the same record. This
            // holds whatever the maker kept from earlier records in the loop.
            QCOMPARE(texts, acsrcd::RecordTexts(log));
            types << texts[3];
            authorizations << texts[9];
        }
        // The variety checks make sure the loop really mixes several event types, records without
        // authorization ("--") and several different authorizations. Without them the comparison
        // above would prove little.
        QVERIFY(types.size() > 2);
        QVERIFY(authorizations.contains(QStringLiteral("--")));
        QVERIFY(authorizations.size() > 2);
        // Stops the extra logs and logs out, so later tests start from the usual site.
        simctl::SetAcsLogsPerDoorDay(0);
        CServiceManager::GetInstance()->SessionLogout();
    }

    // The record is filled by hand, so no site or login is needed. The texts come out as ten
    // columns: door name, door number, person, event type text, time and so on.
    void recordTexts()
    {
        CServiceManager::GetInstance()->StartupService();
        CAcsLog log;
        log.nEventCode = 100406;
        log.nEventTime = 0;
        log.strDoorName = "Door 01";
        log.nDoorNo = 3;
        // The name is stored as UTF-8 bytes in a std::string. It must come out as the same two
        // characters in the QString.
        log.strPersonName = "\xe5\xbc\xa0\xe4\xbc\x9f";
        log.strCardNo = "10000002";
        log.strCompany = "Smith, Jones & Co.";
        const QStringList texts = acsrcd::RecordTexts(log);
        QCOMPARE(texts.size(), 10);
        QCOMPARE(texts[0], QStringLiteral("Door 01"));
        QCOMPARE(texts[1], QStringLiteral("3"));
        QCOMPARE(texts[2], QString::fromUtf8("张伟"));
        QCOMPARE(texts[3], QStringLiteral("Card Accepted"));
        // Time 0 is shown as local time in yyyy-MM-dd HH:mm:ss, so the expected text is built the
        // same way rather than written out.
        QCOMPARE(texts[4], QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(texts[7], QStringLiteral("Smith, Jones & Co."));
        // A record with no period and no locks shows "--" in the authorization column, as
        // GetAuthorizationText does.
        QCOMPARE(texts[9], QStringLiteral("--"));
    }
};

ORVANE_TEST(TstAcsRcdQuery);
#include "tst_acs_rcd_query.moc"
