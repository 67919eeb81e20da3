// The log table's sentences, the model's contract and the CSV form of an export.
#include <QAbstractItemModelTester>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "test_registry.h"
#include "user/log_csv_writer.h"
#include "user/log_model.h"
#include "user_test_util.h"

// Lets CLogBean be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CLogBean)

namespace {

// The user and time are fixed, so every expected description can start with "User op1".
CLogBean Record(int type, int module, int textId, const char* p1, const char* p2, int result = 0)
{
    CLogBean r;
    r.logType = type;
    r.logModule = module;
    r.logTextId = textId;
    r.logParam1 = p1;
    r.logParam2 = p2;
    r.logResult = result;
    r.logUser = "op1";
    r.logTime = "2026-01-01 08:00:00";
    return r;
}

// An RFC 4180 reader: fields of each line, quotes and line breaks inside quotes kept.
QList<QStringList> ReadCsv(const QByteArray& data)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(data);
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TestLogModel : public QObject {
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void modelContract();
    void sortReordersTheRecords();
    void csvFields_data();
    void csvFields();
    void csvRoundTrip();
    void csvWriteFailureLeavesNoFile();
};

void TestLogModel::description_data()
{
    QTest::addColumn<CLogBean>("record");
    QTest::addColumn<QString>("expected");
    TxtLogStr* texts = TxtLogStr::GetInstance();
    // The sentence of every operation record: the user, the text, and the result appended to it.
    const QString ok = QStringLiteral("User op1 %1, operation result: succeeded");
    // A login record (type 0) gives its text alone, with the user filled in and no result
    // appended.
    QTest::newRow("login record: its text alone") << Record(0, 7, 0, "op1", "") << texts->GetLogText(0).arg("op1");
    QTest::newRow("operation with two arguments")
        << Record(2, 1, 3, "Cam", "10.0.0.1") << ok.arg(texts->GetLogText(3).arg("Cam").arg("10.0.0.1"));
    // A non-zero result adds the reason for the code and the code itself in parentheses, e.g.
    // "(2026)".
    QTest::newRow("failed operation")
        << Record(2, 1, 3, "Cam", "10.0.0.1", 2026)
        << QStringLiteral("User op1 %1, operation result: failed, reason:%2(2026)")
               .arg(texts->GetLogText(3).arg("Cam").arg("10.0.0.1"), TxtErrCode::GetInstance()->GetErrReason(2026));
    // For user management the second argument is a level: "2" names Operator, and an empty one
    // names Super Administrator.
    QTest::newRow("user management names the level")
        << Record(1, 4, 9, "viewer", "2") << ok.arg(texts->GetLogText(9).arg("viewer").arg("Operator"));
    QTest::newRow("user management, empty level")
        << Record(1, 4, 9, "viewer", "") << ok.arg(texts->GetLogText(9).arg("viewer").arg("Super Administrator"));
    QTest::newRow("configuration fills its placeholders")
        << Record(1, 5, 39, "a", "b") << ok.arg(texts->GetLogText(39).arg("a", "b"));
    QTest::newRow("missing second argument leaves no placeholder")
        << Record(2, 1, 3, "1", "") << ok.arg(QStringLiteral("add device(1)()"));
    // Arguments are put in once. A "%1" inside an argument is not filled again.
    QTest::newRow("argument holding a placeholder stays literal")
        << Record(2, 1, 3, "Gate %1", "10.0.0.1") << ok.arg(QStringLiteral("add device(Gate %1)(10.0.0.1)"));
    // The preset text takes the second argument first: "(3)" comes before "[Dome]".
    QTest::newRow("arguments in the text's own order")
        << Record(2, 8, 63, "Dome", "3") << ok.arg(QStringLiteral("activate preset (3) for device [Dome]"));
    QTest::newRow("one argument") << Record(2, 0, 42, "Lobby Cam 01", "") << ok.arg(texts->GetLogText(42).arg("Lobby Cam 01"));
    QTest::newRow("no argument") << Record(2, 0, 44, "", "") << ok.arg(texts->GetLogText(44));
    const QDateTime from = QDateTime::fromSecsSinceEpoch(1767254400);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(1767258000);
    const QLocale locale = QLocale::system();
    // The first argument "name/s<begin>/e<end>" is split into the camera and two epoch seconds,
    // one hour apart here. Each is formatted as the short date and the long time of the system
    // locale.
    QTest::newRow("playback span")
        << Record(2, 0, 45, "Cam/s1767254400/e1767258000", "")
        << ok.arg(texts->GetLogText(45).arg("Cam", locale.toString(from.date(), QLocale::ShortFormat),
               locale.toString(from.time(), QLocale::LongFormat), locale.toString(to.date(), QLocale::ShortFormat),
               locale.toString(to.time(), QLocale::LongFormat)));
    // Without all three parts, the whole argument stands as the name and the four times stay
    // empty.
    QTest::newRow("playback without three parts")
        << Record(2, 0, 45, "Cam/s1767254400", "")
        << ok.arg(texts->GetLogText(45).arg("Cam/s1767254400", QString(), QString(), QString(), QString()));
    // A text id with no text gives an empty sentence inside the result template.
    QTest::newRow("unknown text id") << Record(2, 0, 999, "x", "") << ok.arg(QString());
}

void TestLogModel::description()
{
    QFETCH(CLogBean, record);
    QFETCH(QString, expected);
    QCOMPARE(LogModel::Description(record), expected);
}

void TestLogModel::modelContract()
{
    QTableView view;
    QList<CLogBean> records { Record(0, 7, 0, "a", ""), Record(2, 0, 42, "b", "") };
    LogModel model(&view, &records);
    // The tester checks the model's invariants on every change and reports any breach as a QtTest
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    // Column 1 is the user, which Record sets to "op1".
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("op1"));
    QVERIFY(!model.index(5, 0).data().isValid());
    // setData reports success, yet the records behind the model keep their arguments.
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("changed")));
    QCOMPARE(records.at(0).logParam1, std::string("a"));
    // Rows carry no check box.
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable));
}

void TestLogModel::sortReordersTheRecords()
{
    QTableView view;
    QList<CLogBean> records { Record(0, 7, 0, "a", ""), Record(0, 7, 0, "b", ""), Record(0, 7, 0, "c", "") };
    records[0].logTime = "2026-01-02 00:00:00";
    records[1].logTime = "2026-01-03 00:00:00";
    records[2].logTime = "2026-01-01 00:00:00";
    LogModel model(&view, &records);
    view.setModel(&model);
    // Sorting on column 0, the time, reorders the caller's list in place: "c" (01-01), then "a",
    // then "b".
    model.sort(0, Qt::AscendingOrder);
    QCOMPARE(records.at(0).logParam1, std::string("c"));
    QCOMPARE(records.at(2).logParam1, std::string("b"));
    // A new page keeps the order asked for.
    records = { records.at(2), records.at(0), records.at(1) };
    // Refresh sorts the new contents again in the order last asked for, so "c" comes first again.
    model.Refresh();
    QCOMPARE(records.at(0).logParam1, std::string("c"));
}

void TestLogModel::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // A field is quoted when it holds a comma, a quote, '\n' or '\r', and each quote inside is
    // doubled. Other text, non-ASCII included, goes out as it is.
    QTest::newRow("plain") << "Lobby Cam" << "Lobby Cam";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    QTest::newRow("chinese") << QString::fromUtf8("大厅") << QString::fromUtf8("大厅");
}

void TestLogModel::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(LogCsvWriter::Field(text), field);
}

void TestLogModel::csvRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is longer than the export, so any leftover bytes would show up as extra
        // rows.
        old.write(QByteArray(10000, 'x')); // a longer file is replaced whole
    }
    // The description of the first record holds a comma and quotes, and the user of the second
    // holds a line break. Both must come back whole.
    std::list<CLogBean> records { Record(2, 0, 42, "Cam, \"west\"", ""), Record(0, 7, 0, "op1", "") };
    records.back().logUser = "o'neil\nnext";
    QString error;
    QVERIFY(LogCsvWriter::Write(path, { "Log Time", "Username", "Log Description" }, records, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    // The header plus one row per record.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0), QStringList({ "Log Time", "Username", "Log Description" }));
    // The description as the table words it: the sentence with its result.
    QCOMPARE(rows.at(1).at(2), LogModel::Description(records.front()));
    QVERIFY(rows.at(1).at(2).endsWith(QStringLiteral("operation result: succeeded")));
    // The line break survives inside the quoted user field.
    QCOMPARE(rows.at(2).at(1), QStringLiteral("o'neil\nnext"));
}

void TestLogModel::csvWriteFailureLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/log.csv"));
    QString error;
    // The folder does not exist. The write fails, an error text is filled in, and no file is left.
    QVERIFY(!LogCsvWriter::Write(path, { "a" }, {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

ORVANE_TEST(TestLogModel);
#include "tst_log_model.moc"
