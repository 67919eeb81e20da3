/*
 * Checks that MulitLineEdit caps its text at the length given to SetLength, whether the text is
 * typed, pasted or set by the program, and that the limit shows in its tooltip. limit() is
 * table-driven. For each row from limit_data it builds a fresh edit, sets the limit, loads the
 * initial text and places the cursor. It then types or pastes through the system clipboard and
 * compares the resulting text and cursor position.
 */
#include <QClipboard>
#include <QtTest>

#include "controls_test_util.h"
#include "kit/mulit_line_edit.h"
#include "test_registry.h"

using controlstest::TypeText;

class TestMulitLineEdit : public QObject {
    Q_OBJECT
private slots:
    void limit_data();
    void limit();
    void programTextLongerThanLimit();
    void toolTip();
};

void TestMulitLineEdit::limit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursorAt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("cursorAfter");

    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    const QString eighteen = twenty.left(18);
    // The text is already full, so the typed x is dropped and the cursor stays at 10.
    QTest::newRow("typing into a full edit") << 20 << twenty << 10 << "x" << "" << twenty << 10;
    QTest::newRow("pasting into a full edit") << 20 << twenty << 20 << "" << "VWXYZ" << twenty << 20;
    // With 18 of 20 characters used there is room for 2, so "VWXYZ" is cut to "VW" and the cursor
    // ends at 18 + 2 = 20.
    QTest::newRow("paste cut to what fits") << 20 << eighteen << 18 << "" << "VWXYZ" << (eighteen + "VW") << 20;
    // A limit of 6 over "abcd" leaves 2 free, so "XY" goes in at position 2, giving "abXYcd" with
    // the cursor at 4.
    QTest::newRow("paste in the middle") << 6 << "abcd" << 2 << "" << "XYZ" << "abXYcd" << 4;
    QTest::newRow("under the limit") << 20 << "abc" << 3 << "de" << "" << "abcde" << 5;
    // Tags count as plain characters: "<b>x</b>" is 8, so only 2 characters of "<i>" fit, giving
    // "<b>x</b><i".
    QTest::newRow("markup stays literal") << 10 << "<b>x</b>" << 8 << "" << "<i>" << "<b>x</b><i" << 10;
    // With a limit of 0, the expected text is still empty after typing "a".
    QTest::newRow("limit never set") << 0 << "" << 0 << "a" << "" << "" << 0;
    // Four UTF-8 bytes decode to one character held as two UTF-16 units. With one unit of room the
    // whole character is refused rather than half of it kept.
    QTest::newRow("pair not split") << 3 << "ab" << 2 << "" << QString::fromUtf8("\xF0\x9F\x98\x80") << "ab" << 2;
    // Room is counted the same way for any script: 2 of 4 are used, so two of the three pasted
    // characters fit.
    QTest::newRow("non-Latin") << 4 << "摄像" << 2 << "" << "机器人" << "摄像机器" << 4;
}

void TestMulitLineEdit::limit()
{
    QFETCH(int, limit);
    QFETCH(QString, initial);
    QFETCH(int, cursorAt);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QFETCH(int, cursorAfter);

    MulitLineEdit edit;
    // The limit is set before the initial text so that the initial text is held to it too.
    edit.SetLength(limit, 0);
    edit.setPlainText(initial);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(cursorAt);
    edit.setTextCursor(cursor);

    // Each row fills only one of typed and pasted, so each row uses a single input path.
    if (!typed.isEmpty())
        TypeText(&edit, typed);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        edit.paste();
    }
    QCOMPARE(edit.GetText(), result);
    QCOMPARE(edit.textCursor().position(), cursorAfter);
}

void TestMulitLineEdit::programTextLongerThanLimit()
{
    MulitLineEdit edit;
    edit.SetLength(5, 1);
    QSignalSpy changed(&edit, &QTextEdit::textChanged);
    edit.setPlainText(QStringLiteral("abcdefghij"));
    QCOMPARE(edit.GetText(), QStringLiteral("abcde"));
    // The cut may itself change the text again, so a few textChanged signals are allowed, but no
    // more than three.
    QVERIFY(changed.count() <= 3);
}

void TestMulitLineEdit::toolTip()
{
    MulitLineEdit edit;
    edit.SetLength(128, 1);
    // SetLength(128, 1) gives the tooltip "1 to 128 characters", and Limit() returns the first
    // argument.
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 128 characters"));
    QCOMPARE(edit.Limit(), 128);
}

ORVANE_TEST(TestMulitLineEdit);
#include "tst_mulit_line_edit.moc"
