// CSV fields and lines as RFC 4180 has them, read back by a strict reader.
#include <QtTest>

#include "common/csv_writer.h"
#include "csv_reader.h"
#include "test_registry.h"

class TstCsvWriter : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs raw text with its written form. A field holding a comma, a quote, CR, LF or a
    // leading blank is wrapped in quotes, and inner quotes are doubled, so Anna "Annie" Berg
    // becomes "Anna ""Annie"" Berg". Plain, empty, Chinese and %/_ text is written unchanged.
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Door 01" << "Door 01";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "O'Brien, Pat" << "\"O'Brien, Pat\"";
        QTest::newRow("quotes doubled") << "Anna \"Annie\" Berg" << "\"Anna \"\"Annie\"\" Berg\"";
        QTest::newRow("line break") << "Harbour\nLtd" << "\"Harbour\nLtd\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("leading blank kept") << " x" << "\" x\"";
        QTest::newRow("chinese as is") << QString::fromUtf8("张伟") << QString::fromUtf8("张伟");
        QTest::newRow("percent and underscore") << "Temp 50%_" << "Temp 50%_";
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(csv::Field(text), written);
    }

    void lineIsUtf8WithCrlf()
    {
        // Fields are joined by commas and the line ends in CR LF. The empty last field leaves a
        // trailing comma before the CR LF. The first field appears as raw UTF-8 bytes with no
        // byte-order mark in front.
        const QByteArray line = csv::Line({ QString::fromUtf8("张伟"), QStringLiteral("a,b"), QString() });
        QCOMPARE(line, QByteArray("\xe5\xbc\xa0\xe4\xbc\x9f,\"a,b\",\r\n"));
        QVERIFY(!line.startsWith("\xef\xbb\xbf"));
    }

    // Whatever the fields hold, a reader gets them back exactly.
    void roundTrip()
    {
        const QList<QStringList> rows {
            { QStringLiteral("Door Name"), QStringLiteral("Person Name") },
            { QStringLiteral("a,\"b\"\r\nc"), QString() },
            { QString(), QStringLiteral(" trailing ") },
            { QString::fromUtf8("Zoë \"Z\", Müller"), QStringLiteral("--") },
        };
        // The lines are concatenated into one file and must split back into the same rows. So a CR
        // LF quoted inside a field must not be taken as a line end.
        QByteArray file;
        for (const QStringList& row : rows)
            file += csv::Line(row);
        QList<QStringList> read;
        QVERIFY(csvtest::Read(file, read));
        QCOMPARE(read, rows);
    }
};

ORVANE_TEST(TstCsvWriter);
#include "tst_csv_writer.moc"
