/*
 * Checks the log-message formats returned by TxtLogStr::GetLogText for ids 0 to 121: that each id
 * has one, their exact English wording, how their %N placeholders are numbered and filled, and
 * when a new translation reaches them. The tests expect a single TxtLogStr whose pointer never
 * changes and whose formats are rebuilt in the current language when TxtErrCode::DelInstance is
 * called. For that reason cleanup deletes the error table after removing the translator.
 */
#include <QtTest>

#include <QRegularExpression>

#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "map_translator.h"
#include "test_registry.h"

namespace {

// Returns the format for an id, or an empty string for an id that has none.
QString Format(int id)
{
    return TxtLogStr::GetInstance()->GetLogText(id);
}

// Collects the distinct placeholder numbers. The pattern takes one digit after %, so %1 to %9 are
// seen, and a number used twice counts once.
QSet<int> Placeholders(const QString& format)
{
    QSet<int> numbers;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d)")).globalMatch(format);
    while (it.hasNext())
        numbers.insert(it.next().captured(1).toInt());
    return numbers;
}

} // namespace

class TstTxtLogStr : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        m_translator.reset();
        TxtErrCode::DelInstance();
    }

    // Each id from 0 to 121 must have a format. Finding exactly 122 non-empty ones in -1000 to
    // 1000 means no other id has one.
    void everyIdHasAFormat()
    {
        for (int id = 0; id <= 121; ++id)
            QVERIFY2(!Format(id).isEmpty(), qPrintable(QString::number(id)));
        int count = 0;
        for (int id = -1000; id <= 1000; ++id)
            count += Format(id).isEmpty() ? 0 : 1;
        QCOMPARE(count, 122);
    }

    void format_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("format");
        QTest::newRow("0") << 0 << "User %1 login, result: succeeded";
        QTest::newRow("1") << 1 << "User %1 login, result: failed, cause: incorrect password (%2)";
        QTest::newRow("45") << 45 << "start playback(%1)(start time:%2 %3, end time:%4 %5)";
        QTest::newRow("63") << 63 << "activate preset (%2) for device [%1]";
        // These formats end in a space, and the expected text keeps it.
        QTest::newRow("64 ends in a space") << 64 << "set home position(%2) for device[%1] ";
        QTest::newRow("68 ends in a space") << 68 << "start recording patrol route(%2) for device[%1] ";
        QTest::newRow("69 ends in a space") << 69 << "stop recording patrol route(%2) for device[%1] ";
        QTest::newRow("70 ends in a space") << 70 << "start patrol route(%2) for device[%1] ";
        QTest::newRow("71 ends in a space") << 71 << "stop patrol route(%2) for device[%1] ";
        QTest::newRow("76 ends in a space") << 76 << "set NTP Server(%2) for device[%1] ";
        QTest::newRow("112") << 112 << "modify the system configuration (File Management)";
        QTest::newRow("121") << 121 << "alarm triggered playing on video wall(%1)";
        // Ids just past either end give an empty string, not a fallback text.
        QTest::newRow("122") << 122 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void format()
    {
        QFETCH(int, id);
        QFETCH(QString, format);
        QCOMPARE(Format(id), format);
    }

    // Each pair of ids must return the same format.
    void sharedTexts_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("42/90") << 42 << 90;
        QTest::newRow("114/118") << 114 << 118;
        QTest::newRow("115/119") << 115 << 119;
        QTest::newRow("116/120") << 116 << 120;
        QTest::newRow("117/121") << 117 << 121;
    }
    void sharedTexts()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QCOMPARE(Format(a), Format(b));
    }

    // Placeholders are numbered from %1 without holes, at most two but in id 45.
    void placeholders()
    {
        int withoutAny = 0;
        for (int id = 0; id <= 121; ++id) {
            const QSet<int> numbers = Placeholders(Format(id));
            if (id == 45)
                QCOMPARE(numbers.size(), 5);
            else
                QVERIFY2(numbers.size() <= 2, qPrintable(QString::number(id)));
            // A set of size k that contains each of 1 to k is exactly 1 to k, so the numbering has
            // no holes. For example, {1, 3} fails because 2 is missing.
            for (int n = 1; n <= numbers.size(); ++n)
                QVERIFY2(numbers.contains(n), qPrintable(QString::number(id)));
            withoutAny += numbers.isEmpty() ? 1 : 0;
        }
        // 26 of the 122 formats take no argument.
        QCOMPARE(withoutAny, 26);
    }

    // The log page fills %1, %2, ... in number order, whatever their order in the text.
    void fill_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("text");
        // QString::arg replaces the lowest-numbered placeholder left, so the first argument fills
        // %1 wherever it stands. In id 61 the device name fills the bracket and 5 fills the
        // preset.
        QTest::newRow("61 device then preset")
            << 61 << QStringList { "Gate 1", "5" } << "set preset(5) for device[Gate 1]";
        QTest::newRow("64") << 64 << QStringList { "Hall", "2" } << "set home position(2) for device[Hall] ";
        QTest::newRow("75") << 75 << QStringList { "NVR", "2024-01-02 03:04:05" }
                            << "set System Time(2024-01-02 03:04:05) for device[NVR]";
        QTest::newRow("77 in order") << 77 << QStringList { "Disk A", "Cam 3" }
                                     << "configure storage resource(Disk A) for camera(Cam 3)";
        // Five arguments fill %1 to %5 one call at a time; the date and time of each bound are
        // passed as separate arguments.
        QTest::newRow("45 five")
            << 45 << QStringList { "Cam", "2024-01-02", "03:04:05", "2024-01-02", "04:00:00" }
            << "start playback(Cam)(start time:2024-01-02 03:04:05, end time:2024-01-02 04:00:00)";
    }
    void fill()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(QString, text);
        QString filled = Format(id);
        for (const QString& arg : args)
            filled = filled.arg(arg);
        QCOMPARE(filled, text);
    }

    void sameInstance()
    {
        // GetInstance returns a non-null pointer, and the same one on every call.
        TxtLogStr* first = TxtLogStr::GetInstance();
        QVERIFY(first);
        QCOMPARE(TxtLogStr::GetInstance(), first);
    }

    void followsLanguageChange()
    {
        const QString english = QStringLiteral("User %1 login, result: succeeded");
        const QString german = QStringLiteral("Benutzer %1 angemeldet, Ergebnis: erfolgreich");
        TxtLogStr* kept = TxtLogStr::GetInstance();
        // Builds the error table so that one exists for the DelInstance calls below to delete.
        TxtErrCode::GetInstance();

        // When a translation is installed, the built formats stay as they are
        m_translator.reset(new MapTranslator);
        m_translator->Add("TxtLogStr", english, german);
        m_translator->Install();
        // Installing the translator alone leaves the built formats in English.
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0), english);

        // until the error texts are rebuilt for the new language; a kept pointer stays valid.
        TxtErrCode::DelInstance();
        // Deleting the error table rebuilds the log formats in place: the kept pointer is
        // unchanged and now returns the translation.
        QCOMPARE(TxtLogStr::GetInstance(), kept);
        QCOMPARE(kept->GetLogText(0), german);
        // Id 2 has no entry in the translator, so it stays in English.
        QCOMPARE(kept->GetLogText(2), QStringLiteral("User %1 logout, result: succeeded"));

        // And back.
        m_translator.reset();
        TxtErrCode::DelInstance();
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0), english);
    }

private:
    // Owned by the test object so the installed translator lives through the test body; cleanup
    // resets it.
    std::unique_ptr<MapTranslator> m_translator;
};

ORVANE_TEST(TstTxtLogStr);
#include "tst_txt_log_str.moc"
