// The shipped translations: every text of the interface is in the Chinese
// file and translated, placeholders survive the translation, and the compiled
// files beside the executable load.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "test_registry.h"

namespace {

// One message of a Linguist file: context name, source text, translation, and whether the
// translation counts as done.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // Stays true unless the translation is typed unfinished, vanished or obsolete.
    bool finished = true;
};

// Reads a Qt Linguist file; an unreadable one fails the calling test.
bool ReadTs(const QString& path, QVector<TsMessage>& out, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    QXmlStreamReader xml(&f);
    // Holds the latest name element's text, copied into each message that follows it.
    QString context;
    TsMessage msg;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A message start resets the pending message, so fields of the previous message do not
            // carry over.
            msg = TsMessage { context, {}, {}, true };
        } else if (name == QLatin1String("source")) {
            msg.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            msg.finished = type != QLatin1String("unfinished") && type != QLatin1String("vanished")
                && type != QLatin1String("obsolete");
            // IncludeChildElements gathers the text of nested elements too, instead of stopping
            // with an error at the first child.
            msg.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A message is recorded at its translation element, so a message without one is not
            // collected.
            out.append(msg);
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return false;
    }
    return true;
}

QStringList Placeholders(const QString& text)
{
    // Matches %1, %L1 and %n forms. Sorting means only which placeholders appear and how often
    // matters, so "%2 of %1" and "%1 … %2" both give [%1, %2].
    static const QRegularExpression re(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Context and source together identify a message, so the same source in two contexts counts twice.
QString Key(const TsMessage& m) { return m.context + QLatin1String(" | ") + m.source; }

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private:
    const QString m_chs = QStringLiteral(ORVANE_SOURCE_DIR "/lang/lang_Chs.ts");

private slots:
    void chineseFileTranslatesEveryTextOfTheCode()
    {
        // The texts the code has now, scanned the way scripts/update_translations.sh does.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString scanned = dir.filePath(QStringLiteral("scan.ts"));
        QProcess lupdate;
        // lupdate scans the UI sources into a temporary file that lists the texts the code uses
        // now.
        lupdate.start(QStringLiteral(ORVANE_LUPDATE),
            { QStringLiteral("-silent"), QStringLiteral("-recursive"), QStringLiteral(ORVANE_SOURCE_DIR "/UI"),
                QStringLiteral("-ts"), scanned });
        // Waits up to 120 s. A process still running at the timeout, or a nonzero exit, fails the
        // test.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QVector<TsMessage> code, chs;
        QString error;
        QVERIFY2(ReadTs(scanned, code, error), qPrintable(error));
        QVERIFY2(ReadTs(m_chs, chs, error), qPrintable(error));
        QVERIFY(!code.isEmpty());

        // Only finished, non-empty translations count, so an unfinished entry is reported as
        // missing.
        QSet<QString> translated;
        for (const auto& m : chs)
            if (m.finished && !m.translation.isEmpty())
                translated.insert(Key(m));
        QStringList missing;
        for (const auto& m : code)
            if (!translated.contains(Key(m)))
                missing << Key(m);
        QVERIFY2(missing.isEmpty(),
            qPrintable(QStringLiteral("run scripts/update_translations.sh and translate in lang/lang_Chs.ts:\n")
                + missing.join(QLatin1Char('\n'))));
    }

    void placeholdersSurviveTranslation()
    {
        QVector<TsMessage> chs;
        QString error;
        QVERIFY2(ReadTs(m_chs, chs, error), qPrintable(error));
        QStringList broken;
        // Only finished entries are checked. Each must hold the same multiset of placeholders as
        // its source.
        for (const auto& m : chs)
            if (m.finished && Placeholders(m.source) != Placeholders(m.translation))
                broken << Key(m) + QLatin1String(" -> ") + m.translation;
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void compiledFilesLoad_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Chinese") << "Chs"
                                 << "LoginDlg"
                                 << "Login" << QString::fromUtf8("登录");
        // English is the source language: the file is there, texts stay.
        QTest::newRow("English") << "Eng"
                                 << "LoginDlg"
                                 << "Login" << QString();
    }

    void compiledFilesLoad()
    {
        QFETCH(QString, code);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QString path
            = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/lang_%1.qm").arg(code);
        // A missing or empty .qm file fails here, with its path in the message.
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        QTranslator t;
        QVERIFY(t.load(path));
        // The English file has no translation for the text, so translate returns an empty string,
        // which is what the row expects.
        QCOMPARE(t.translate(qPrintable(context), qPrintable(source)), expected);
    }
};

ORVANE_TEST(TestTranslations);
#include "tst_translations.moc"
