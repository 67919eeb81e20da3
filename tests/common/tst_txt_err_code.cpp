/*
 * Checks the error-text table returned by TxtErrCode::GetInstance: which codes have texts, their
 * exact English wording, the shorter reason from GetErrReason, the batch summary from
 * GetBatchResultText, and how translations reach the table. A code counts as present when its text
 * differs from the fallback "Unknown error(%1)." filled with that same code. The table keeps the
 * texts it was built with on first GetInstance, so tests that install a translation call
 * DelInstance before reading. Cleanup removes both the translator and the table, so each test
 * starts from a table built without translation.
 */
#include <QtTest>

#include <climits>
#include <list>

#include "common/txt_err_code.h"
#include "map_translator.h"
#include "records_device.h"
#include "test_registry.h"

namespace {

// Fallback format returned for a code with no entry; %1 is filled with the code, so 2002 gives
// "Unknown error(2002).".
const QString kUnknown = QStringLiteral("Unknown error(%1).");

// A code has its own text only if GetErrText differs from the fallback for that same code. Passing
// a translated fallback lets the check still work after the fallback itself is translated.
bool HasText(int code, const QString& unknown = kUnknown)
{
    return TxtErrCode::GetInstance()->GetErrText(code) != unknown.arg(code);
}

// Scans every code from -100 to 20000 inclusive, so entries outside that range are not counted.
int CountTexts(const QString& unknown = kUnknown)
{
    int count = 0;
    for (int code = -100; code <= 20000; ++code)
        count += HasText(code, unknown) ? 1 : 0;
    return count;
}

} // namespace

class TstTxtErrCode : public QObject {
    Q_OBJECT

private slots:
    // The translator is removed before the table is deleted, so the next GetInstance, in the next
    // test, builds the table from untranslated texts.
    void cleanup()
    {
        m_translator.reset();
        TxtErrCode::DelInstance();
    }

    // 229 is the sum of the block counts in blocks_data, 19 + 4 + 97 + 83 + 19 + 7, so no code in
    // the scanned range lies outside those blocks.
    void tableHoldsEveryCode() { QCOMPARE(CountTexts(), 229); }

    // Each row gives an inclusive code range, the codes in it that must have no text, and how many
    // do have one. The count is the range size minus the absent list: 2000-2111 holds 112 codes,
    // 15 are absent, and 97 remain.
    void blocks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("absent");
        QTest::addColumn<int>("count");
        QTest::newRow("1-19") << 1 << 19 << QList<int>() << 19;
        QTest::newRow("1000-1003") << 1000 << 1003 << QList<int>() << 4;
        QTest::newRow("2000-2111") << 2000 << 2111
                                   << QList<int> { 2002, 2006, 2011, 2012, 2017, 2018, 2024, 2046, 2047, 2048,
                                          2058, 2066, 2067, 2072, 2098 }
                                   << 97;
        // 14 scattered gaps plus the 17 codes 5075 to 5091 make 31 absent out of 114, which leaves
        // 83.
        QList<int> absent5000 { 5017, 5033, 5036, 5039, 5046, 5047, 5048, 5050, 5052, 5059, 5073, 5094, 5095,
            5112 };
        for (int code = 5075; code <= 5091; ++code)
            absent5000 << code;
        QTest::newRow("5000-5113") << 5000 << 5113 << absent5000 << 83;
        QTest::newRow("8000-8020") << 8000 << 8020 << QList<int> { 8005, 8014 } << 19;
        QTest::newRow("11000-11006") << 11000 << 11006 << QList<int>() << 7;
    }
    void blocks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, absent);
        QFETCH(int, count);
        int present = 0;
        for (int code = first; code <= last; ++code) {
            // A code must have text exactly when it is not in the absent list; the failing code
            // number becomes the failure message.
            QVERIFY2(HasText(code) != absent.contains(code), qPrintable(QString::number(code)));
            present += HasText(code) ? 1 : 0;
        }
        QCOMPARE(present, count);
    }

    void errText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Failed.";
        QTest::newRow("9") << 9 << "Timeout.";
        QTest::newRow("19") << 19 << "No more devices are allowed.";
        QTest::newRow("1003") << 1003 << "Database operation exception.";
        QTest::newRow("2000") << 2000 << "SDK initialization failed.";
        QTest::newRow("2042") << 2042 << "Failed to send the email. Please check the recipient's address.";
        // The trailing space is part of the expected text, so any trimming in the table would fail
        // this row.
        QTest::newRow("2056 ends in a space") << 2056 << "Invalid window number. ";
        QTest::newRow("2094") << 2094 << "Failure. Too may windows overlap.";
        QTest::newRow("2107") << 2107 << "The camera is in use by a monitoring task.";
        QTest::newRow("5092") << 5092 << "Incorrect Username or Password.";
        QTest::newRow("5113") << 5113 << "P2P access failed. Please contact technical support.";
        QTest::newRow("8020") << 8020 << "Capacity is full.";
        QTest::newRow("11006")
            << 11006
            << "The system detected that slot 1 disk has been removed. Please insert the disk first.";
        // Code 0 has no entry and gets the fallback like any other unknown code.
        QTest::newRow("success has none") << 0 << "Unknown error(0).";
        QTest::newRow("negative") << -1 << "Unknown error(-1).";
        QTest::newRow("gap 2002") << 2002 << "Unknown error(2002).";
        QTest::newRow("gap 5095") << 5095 << "Unknown error(5095).";
        // The fallback is filled even for the smallest int, printed in full with its sign.
        QTest::newRow("INT_MIN") << INT_MIN << "Unknown error(-2147483648).";
    }
    void errText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(code), text);
    }

    // Two different codes may map to one text, and both codes of each pair must return it.
    void sharedTexts_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("7/2033") << 7 << 2033 << "The name already exists.";
        QTest::newRow("5011/5071") << 5011 << 5071 << "The number of users reached the upper limit.";
    }
    void sharedTexts()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(a), text);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(b), text);
    }

    // Expected reasons: a single-sentence text loses its final period and gets a lowercase first
    // letter, unless its first word is an abbreviation such as SDK, I/O or IP. Text with two
    // sentences is returned unchanged. The fallback comes back lowercased with no period.
    void errReason_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("9") << 9 << "timeout";
        QTest::newRow("2020") << 2020 << "camera offline";
        QTest::newRow("ellipsis kept") << 2004 << "connecting...";
        // Two sentences stay exactly as the text is, capital and final period included.
        QTest::newRow("two sentences 15") << 15
                                          << "Storage in MJPEG and JPEG format is not supported. Please "
                                             "check the video compression format.";
        QTest::newRow("two sentences 2063")
            << 2063 << "Login failed. Please change the password into a strong one locally and try again.";
        QTest::newRow("two sentences 5113") << 5113 << "P2P access failed. Please contact technical support.";
        // An opening abbreviation keeps its capitals; only the stop is removed.
        QTest::newRow("abbreviation kept 5015") << 5015 << "SDK not initialized";
        QTest::newRow("abbreviation kept 6") << 6 << "I/O failed";
        // Only the first letter is lowered, so an abbreviation later in the text keeps its
        // capitals.
        QTest::newRow("abbreviation kept 2032") << 2032 << "the IP address already exists";
        // The period here is not the last character, so it stays and only the first letter is
        // lowered.
        QTest::newRow("trailing space") << 2056 << "invalid window number. ";
        QTest::newRow("unknown") << 12345 << "unknown error(12345)";
        QTest::newRow("unknown negative") << -1 << "unknown error(-1)";
    }
    void errReason()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrReason(code), reason);
    }

    // The clause rules hold for any language: a translated message goes the same way.
    void translatedReason_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("reason");
        // A single ideographic full stop counts as a sentence end and is removed, while two of
        // them mark two sentences and leave the text unchanged.
        QTest::newRow("ideographic stop") << QString::fromUtf8("超时。") << QString::fromUtf8("超时");
        QTest::newRow("two ideographic stops")
            << QString::fromUtf8("超时。请重试。") << QString::fromUtf8("超时。请重试。");
        // Lowering the first letter also works on non-ASCII capitals.
        QTest::newRow("accented capital") << QString::fromUtf8("Échec.") << QString::fromUtf8("échec");
        QTest::newRow("greek capital") << QString::fromUtf8("Ωmega.") << QString::fromUtf8("ωmega");
        QTest::newRow("ellipsis among sentences") << "Wait... now."
                                                  << "Wait... now.";
        QTest::newRow("lone ellipsis") << "Warte..."
                                       << "warte...";
        // A digit has no case to change, so only the stop is removed.
        QTest::newRow("digit first") << "5 s."
                                     << "5 s";
        QTest::newRow("opens with an abbreviation")
            << QString::fromUtf8("IP地址已存在。") << QString::fromUtf8("IP地址已存在");
        // Only the first letter is lowered; a later capitalised word keeps its case.
        QTest::newRow("capital word") << "Échec Total." << "échec Total";
    }
    void translatedReason()
    {
        QFETCH(QString, translation);
        QFETCH(QString, reason);
        // A fresh translator maps only the timeout text of code 9, in the TxtErrCode context, to
        // the row's translation.
        m_translator.reset(new MapTranslator);
        m_translator->Add("TxtErrCode", QStringLiteral("Timeout."), translation);
        m_translator->Install();
        // The table keeps the texts it was built with, so it must be deleted before the next
        // GetInstance can pick up the translation.
        TxtErrCode::DelInstance();
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(9), translation);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrReason(9), reason);
    }

    // An empty list, or one holding only code 0, gives an empty string. Otherwise each code 0
    // counts as succeeded and any other code, negative ones included, as failed: 0, 5, 0, 2009
    // gives 2 and 2.
    void batchResult_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QList<int>() << QString();
        QTest::newRow("all succeeded") << QList<int> { 0, 0, 0 } << QString();
        QTest::newRow("mixed") << QList<int> { 0, 5, 0, 2009 } << "Result: 2 succeeded, 2 failed.";
        QTest::newRow("all failed") << QList<int> { -1 } << "Result: 0 succeeded, 1 failed.";
    }
    void batchResult()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, text);
        std::list<CBatchTaskResult> results;
        // Ids start at 2 to the 40th, 1099511627776, which does not fit in an int; the expected
        // texts show that ids play no part in the summary.
        long long id = 1LL << 40;
        for (int code : codes)
            results.emplace_back(id++, code);
        QCOMPARE(TxtErrCode::GetInstance()->GetBatchResultText(results), text);
    }

    void translatedWhenBuilt()
    {
        // Given a table built in English,
        TxtErrCode* before = TxtErrCode::GetInstance();
        // GetInstance returns the same table until that table is deleted.
        QCOMPARE(before, TxtErrCode::GetInstance());
        m_translator.reset(new MapTranslator);
        m_translator->Add("TxtErrCode", QStringLiteral("Timeout."), QStringLiteral("Zeitüberschreitung."));
        m_translator->Add(
            "TxtErrCode", QStringLiteral("Unknown error(%1)."), QStringLiteral("Unbekannt(%1)."));
        // The result format is translated with its placeholders swapped, to check that the counts
        // still go to %1 and %2 by number and not by position.
        m_translator->Add("TxtErrCode", QStringLiteral("Result: %1 succeeded, %2 failed."),
            QStringLiteral("%2 fehlgeschlagen, %1 erfolgreich."));
        m_translator->Install();

        // a new translation does not reach it
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(9), QStringLiteral("Timeout."));

        // until the table is deleted and built again.
        TxtErrCode::DelInstance();
        // Deleting twice in a row must still leave GetInstance able to build a new table.
        TxtErrCode::DelInstance();
        TxtErrCode* after = TxtErrCode::GetInstance();
        QCOMPARE(after->GetErrText(9), QStringLiteral("Zeitüberschreitung."));
        // A gap code gets the translated fallback, filled with the code.
        QCOMPARE(after->GetErrText(2002), QStringLiteral("Unbekannt(2002)."));
        // A text with no translation stays in English.
        QCOMPARE(after->GetErrText(1), QStringLiteral("Failed."));
        // Codes 0, 9 and 9 give 1 succeeded and 2 failed; %2 is filled with 2 and comes first in
        // the translated form.
        QCOMPARE(after->GetBatchResultText(
                     { CBatchTaskResult(1, 0), CBatchTaskResult(2, 9), CBatchTaskResult(3, 9) }),
            QStringLiteral("2 fehlgeschlagen, 1 erfolgreich."));
        // Counted against the translated fallback, the rebuilt table still has all 229 entries.
        QCOMPARE(CountTexts(QStringLiteral("Unbekannt(%1).")), 229);
    }

private:
    // Owned by the test object so the installed translator outlives the test body; cleanup resets
    // it.
    std::unique_ptr<MapTranslator> m_translator;
};

ORVANE_TEST(TstTxtErrCode);
#include "tst_txt_err_code.moc"
