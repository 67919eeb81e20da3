// Local date-and-time texts: the same text QDateTime's local time gives, in
// zones with clock changes and half-hour offsets, before 1970 and past 2038,
// and after the zone itself changes while the process runs.
#include <QDateTime>
#include <QtTest>

#include <ctime>

#include "common/local_time_text.h"
#include "test_registry.h"

namespace {

// Sets or clears TZ, then calls tzset so the C library rereads the zone at once. An empty value
// unsets the variable, so cleanup restores an unset TZ rather than an empty one.
void UseZone(const QByteArray& zone)
{
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// Reference text from QDateTime's local time, in the pattern the tested function is compared
// against.
QString QtText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class TstLocalTimeText : public QObject {
    Q_OBJECT

private:
    // TZ as it was before the first test, empty when it was unset. It is restored after every test
    // function.
    QByteArray m_oldTz;

private slots:
    void initTestCase() { m_oldTz = qgetenv("TZ"); }
    void cleanup() { UseZone(m_oldTz); }

    void sameAsQt_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Berlin: 30 March 2025 02:00 CET becomes 03:00 CEST; 26 October 2025
        // 03:00 CEST becomes 02:00 CET, so 02:30 comes twice.
        QTest::newRow("Berlin, last second of winter time")
            << QByteArray("Europe/Berlin") << qint64(1743296399) << "2025-03-30 01:59:59";
        QTest::newRow("Berlin, first second of summer time")
            << QByteArray("Europe/Berlin") << qint64(1743296400) << "2025-03-30 03:00:00";
        QTest::newRow("Berlin, 02:30 in summer time")
            << QByteArray("Europe/Berlin") << qint64(1761438600) << "2025-10-26 02:30:00";
        QTest::newRow("Berlin, 02:30 again in winter time")
            << QByteArray("Europe/Berlin") << qint64(1761442200) << "2025-10-26 02:30:00";
        QTest::newRow("Berlin, new year")
            << QByteArray("Europe/Berlin") << qint64(1767222000) << "2026-01-01 00:00:00";
        // The Berlin spring-change instant is 01:00 UTC. At UTC+5:30 it reads 06:30.
        QTest::newRow("Kolkata, half-hour offset")
            << QByteArray("Asia/Kolkata") << qint64(1743296400) << "2025-03-30 06:30:00";
        QTest::newRow("Lord Howe, half an hour back")
            << QByteArray("Australia/Lord_Howe") << qint64(1743865200) << "2025-04-06 01:30:00";
        QTest::newRow("UTC, the epoch") << QByteArray("UTC") << qint64(0) << "1970-01-01 00:00:00";
        // 2147483748 is 2^31 + 100, so a signed 32-bit time_t cannot hold it. 2^31 − 1 is
        // 03:14:07, so this instant is 03:15:48.
        QTest::newRow("UTC, past 32 bits")
            << QByteArray("UTC") << qint64(2147483748) << "2038-01-19 03:15:48";
        QTest::newRow("Berlin, before 1970") << QByteArray("Europe/Berlin") << qint64(-86400) << QString();
    }
    void sameAsQt()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        UseZone(zone);
        QCOMPARE(localtimetext::DateTime(seconds), QtText(seconds));
        // Rows with an empty expected text, like the pre-1970 one, only have to match QDateTime.
        // The other rows are also checked against the literal text.
        if (!text.isEmpty())
            QCOMPARE(localtimetext::DateTime(seconds), text);
    }

    // The zone read once is not kept past a change of it.
    void followsAZoneChange()
    {
        // The same instant, 01:00 UTC, is read in two zones: 03:00 in Berlin, then 10:00 in Tokyo.
        // A result cached from the first zone would fail the second compare.
        UseZone("Europe/Berlin");
        QCOMPARE(localtimetext::DateTime(1743296400), QStringLiteral("2025-03-30 03:00:00"));
        UseZone("Asia/Tokyo");
        QCOMPARE(localtimetext::DateTime(1743296400), QStringLiteral("2025-03-30 10:00:00"));
        QCOMPARE(localtimetext::DateTime(1743296400), QtText(1743296400));
    }
};

ORVANE_TEST(TstLocalTimeText);
#include "tst_local_time_text.moc"
