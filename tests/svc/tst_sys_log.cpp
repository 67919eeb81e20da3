/*
 * Checks the service's log writer by reading back today's log file from the data directory and
 * finding the line that contains a marker unique to each test. Timestamps, level, the two ids and
 * the source position are checked by their place in the line. The tests cover the printf-style
 * call, the text macro that folds line breaks, and the clamping of levels.
 */
#include <QDate>
#include <QFile>
#include <QtTest>

#include "svc_test_util.h"
#include "test_registry.h"

namespace {
QByteArray TodaysLog()
{
    QFile f(svctest::DataDir() + QStringLiteral("log/client_")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    // A file that is missing or cannot be opened gives an empty array, so a write that never
    // happened shows up as an empty entry and not as an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the first line containing the marker, or an empty array if none does.
QByteArray LineWith(const QByteArray& log, const QByteArray& marker)
{
    for (const QByteArray& line : log.split('\n')) {
        if (line.contains(marker))
            return line;
    }
    return QByteArray();
}
} // namespace

class TestSysLog : public QObject {
    Q_OBJECT
private slots:
    void formatWritesOneLine();
    void textWritesOneLine();
    void levelsAreClamped_data();
    void levelsAreClamped();
};

void TestSysLog::formatWritesOneLine()
{
    // Taken one line before the call, so it matches the line of the SysLog call that the entry
    // must cite as file:line.
    const unsigned int line = __LINE__ + 1;
    CServiceManager::SysLog(4321, 8765, 3, __FILE__, line, "marker-format %d %s", 42, "ok");
    const QByteArray entry = LineWith(TodaysLog(), "marker-format");
    QVERIFY(!entry.isEmpty());
    QVERIFY(entry.endsWith("marker-format 42 ok"));
    QVERIFY(entry.contains(" 3 4321 8765 tests/svc/tst_sys_log.cpp:" + QByteArray::number(line) + ' '));
    // The timestamp takes the first 23 characters: 10 for the date, one space, 8 for the time, a
    // dot and 3 for the milliseconds.
    const QDateTime stamp = QDateTime::fromString(
        QString::fromLatin1(entry.left(23)), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    QVERIFY(stamp.isValid());
}

void TestSysLog::textWritesOneLine()
{
    ORVANE_LOG(2, QStringLiteral("marker-text first\nsecond \u00e9"));
    const QByteArray log = TodaysLog();
    const QByteArray entry = LineWith(log, "marker-text");
    QVERIFY(entry.endsWith(QStringLiteral("marker-text first second \u00e9").toUtf8()));
    // Finding "second" on the marker's line shows the line break was replaced by a space and did
    // not start a new line.
    QVERIFY(LineWith(log, "second").contains("marker-text")); // no line break inside an entry
}

void TestSysLog::levelsAreClamped_data()
{
    QTest::addColumn<uint>("level");
    QTest::addColumn<QByteArray>("written");
    // Levels below 1 are written as 1 and levels above 5 as 5: 0 becomes 1, 9 becomes 5, and 1 and
    // 5 stay as they are.
    QTest::newRow("0") << 0u << QByteArray(" 1 ");
    QTest::newRow("1") << 1u << QByteArray(" 1 ");
    QTest::newRow("5") << 5u << QByteArray(" 5 ");
    QTest::newRow("9") << 9u << QByteArray(" 5 ");
}

void TestSysLog::levelsAreClamped()
{
    QFETCH(uint, level);
    QFETCH(QByteArray, written);
    const QByteArray marker = "marker-level-" + QByteArray::number(level);
    CServiceManager::SysLog(1, 2, level, "x.cpp", 1, "%s", marker.constData());
    const QByteArray entry = LineWith(TodaysLog(), marker);
    // The level comes right after the 23-character timestamp, so the slice starting at offset 23
    // holds the level with a space on each side.
    QCOMPARE(entry.mid(23, written.size()), written);
}

ORVANE_TEST(TestSysLog);
#include "tst_sys_log.moc"
