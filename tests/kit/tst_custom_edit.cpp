/*
 * Tests for CustomEdit and DevAddrEdit. Data-driven rows set an input type, type text through
 * TypeText and compare what the edit keeps, its echo mode, its tooltip and whether it has a
 * validator. Range mode is set with SetRange. It limits the digit count while typing and clamps
 * the number when Return is pressed or focus leaves. Other tests cover password input methods
 * switching with focus, and the 128-character limit of DevAddrEdit.
 */
#include <QLabel>
#include <QRegExpValidator>
#include <QtTest>

#include "controls_test_util.h"
#include "kit/custom_edit.h"
#include "kit/dev_addr_edit.h"
#include "test_registry.h"

using controlstest::TypeText;

class TestCustomEdit : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void toolTips_data();
    void toolTips();
    void keepsMaxLengthAcrossTypes_data();
    void keepsMaxLengthAcrossTypes();
    void rangeClampsOnReturn_data();
    void rangeClampsOnReturn();
    void rangeClampsOnFocusLoss();
    void rangeHintAndToolTip();
    void emptyNumberLeftAlone();
    void passwordSwitchesInputMethodsWhileFocused();
    void devAddrEditLength();
};

void TestCustomEdit::typing_data()
{
    // Type codes are plain ints. Row 4 is the password type, matching the
    // CustomEdit::InputPassword check in typing().
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<int>("minLen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The forbidden list comes from the class itself, so the rows below follow it. Each character
    // gets its own row expecting empty text, and one row wraps the whole list in "a" and "b" and
    // expects only "ab".
    const QString forbidden = CustomEdit::NameForbiddenChars();
    // The number type drops non-digits and refuses digits past maxLen. For example, "1a2-3 4" with
    // maxLen 5 leaves "1234".
    QTest::newRow("number: digits only") << 0 << 5 << 1 << "1a2-3 4" << "1234";
    QTest::newRow("number: no more than maxLen digits") << 0 << 3 << 1 << "12345" << "123";
    QTest::newRow("text: anything") << 1 << 20 << 0 << "a b/@:中" << "a b/@:中";
    QTest::newRow("text: max length") << 1 << 5 << 0 << "abcdefg" << "abcde";
    QTest::newRow("name: twelve characters refused") << 2 << 40 << 1 << ("a" + forbidden + "b") << "ab";
    for (const QChar c : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("name: refuses %1").arg(c))) << 2 << 40 << 1 << QString(c) << "";
    QTest::newRow("name: non-Latin letters and punctuation") << 2 << 40 << 1 << "摄像机 Ä-1.#(x)" << "摄像机 Ä-1.#(x)";
    // For the name type, the length limit comes from its pattern rather than from maxLength;
    // keepsMaxLengthAcrossTypes relies on this difference.
    QTest::newRow("name: length bound by the pattern") << 2 << 5 << 1 << "abcdefg" << "abcde";
    QTest::newRow("identifier: allowed set") << 3 << 40 << 1 << "Cam_01-a+b.c" << "Cam_01-a+b.c";
    QTest::newRow("identifier: refuses / : space") << 3 << 40 << 1 << "a/b:c d\\e<f>" << "abcdef";
    // With minLen 0, the identifier type accepts "@" along with letters, digits, "+", "-" and ".".
    QTest::newRow("identifier: mail address") << 3 << 40 << 0 << "vms+1@site-2.example" << "vms+1@site-2.example";
    QTest::newRow("identifier: refuses non-Latin") << 3 << 40 << 1 << "a中b" << "ab";
    QTest::newRow("identifier: length bound") << 3 << 4 << 1 << "abcdef" << "abcd";
    QTest::newRow("identifier with spaces: space allowed") << 6 << 40 << 1 << "a b_c.d" << "a b_c.d";
    QTest::newRow("identifier with spaces: at sign allowed") << 6 << 40 << 1 << "a @b/" << "a @b";
    QTest::newRow("password: max length") << 4 << 8 << 0 << "secret12345" << "secret12";
    // For the plain type and the unknown type 9, the 3-character maxLen is not applied, and the
    // whole string is kept unfiltered.
    QTest::newRow("plain: no rule") << 5 << 3 << 0 << "a@b/c 中 long" << "a@b/c 中 long";
    QTest::newRow("unknown type: as plain") << 9 << 3 << 0 << "a@b/c 中 long" << "a@b/c 中 long";
}

void TestCustomEdit::typing()
{
    QFETCH(int, type);
    QFETCH(int, maxLen);
    QFETCH(int, minLen);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    CustomEdit edit;
    edit.SetInputType(type, maxLen, minLen);
    TypeText(&edit, typed);
    QCOMPARE(edit.text(), shown);
    // Only the password type switches the echo mode to Password; every other row stays Normal.
    QCOMPARE(edit.echoMode(), type == CustomEdit::InputPassword ? QLineEdit::Password : QLineEdit::Normal);
}

void TestCustomEdit::toolTips_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("hasValidator");

    // Every row uses min 2 and max 16. With no SetRange call, the number type's tooltip reads "0
    // to 0".
    QTest::newRow("number") << 0 << "0 to 0" << true;
    QTest::newRow("text") << 1 << "2 to 16 characters" << false;
    QTest::newRow("name") << 2 << "2 to 16 characters, excluding /\\:*?'\"<>|%&" << true;
    QTest::newRow("identifier") << 3
                                << "2 to 16 characters, including letters (a-z, A-Z), digits (0-9), underscores "
                                   "(_), hyphens (-), plus signs (+) and dots (.)."
                                << true;
    QTest::newRow("password") << 4 << "" << false;
    QTest::newRow("plain") << 5 << "" << false;
    QTest::newRow("identifier with spaces")
        << 6
        << "2 to 16 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
           "plus signs (+), dots (.) and spaces."
        << true;
}

void TestCustomEdit::toolTips()
{
    QFETCH(int, type);
    QFETCH(QString, toolTip);
    QFETCH(bool, hasValidator);

    // Start from a type with a validator: a type without one must drop it.
    CustomEdit edit;
    edit.SetInputType(3, 16, 2);
    edit.SetInputType(type, 16, 2);
    QCOMPARE(edit.toolTip(), toolTip);
    QCOMPARE(edit.validator() != nullptr, hasValidator);
}

void TestCustomEdit::keepsMaxLengthAcrossTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("name") << 2;
    QTest::newRow("identifier") << 3;
    QTest::newRow("identifier with spaces") << 6;
}

void TestCustomEdit::keepsMaxLengthAcrossTypes()
{
    QFETCH(int, type);
    CustomEdit edit;
    edit.SetInputType(1, 20, 0);
    // After switching from text with maxLen 20 to a pattern type with 64, maxLength stays at 20.
    // These types bound length through their pattern instead.
    edit.SetInputType(type, 64, 1);
    QCOMPARE(edit.maxLength(), 20);
}

void TestCustomEdit::rangeClampsOnReturn_data()
{
    QTest::addColumn<quint64>("max");
    QTest::addColumn<quint64>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    // Each row gives max, min, typed text and the text expected after Return. For example, "00042"
    // loses its leading zeros and "256" with max 255 becomes "255".
    QTest::newRow("below min") << quint64(65535) << quint64(1) << "0" << "1";
    QTest::newRow("above max") << quint64(65535) << quint64(1) << "99999" << "65535";
    QTest::newRow("leading zeros dropped") << quint64(65535) << quint64(1) << "00042" << "42";
    // The number of digits allowed follows the digit count of max. 65535 has five digits, so
    // "123456" stops at "12345", while 99999999 allows eight.
    QTest::newRow("sixth digit refused") << quint64(65535) << quint64(1) << "123456" << "12345";
    QTest::newRow("in range") << quint64(600) << quint64(5) << "30" << "30";
    QTest::newRow("small range") << quint64(4) << quint64(1) << "7" << "4";
    QTest::newRow("zero allowed") << quint64(86400) << quint64(0) << "0" << "0";
    QTest::newRow("eight digits") << quint64(99999999) << quint64(1) << "99999999" << "99999999";
    QTest::newRow("octet range") << quint64(255) << quint64(1) << "256" << "255";
}

void TestCustomEdit::rangeClampsOnReturn()
{
    QFETCH(quint64, max);
    QFETCH(quint64, min);
    QFETCH(QString, typed);
    QFETCH(QString, result);

    CustomEdit edit;
    // A null hint label means SetRange has no label to write its range text into.
    edit.SetRange(max, min, nullptr);
    TypeText(&edit, typed);
    // Return ends the edit, which is when the typed value is clamped into [min, max].
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), result);
}

void TestCustomEdit::rangeClampsOnFocusLoss()
{
    QWidget window;
    auto* edit = new CustomEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->SetRange(255, 1, nullptr);
    window.show();
    // Focus changes only take effect in the active window, so the test waits for activation before
    // moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    // QTRY_VERIFY polls, because focus arrives through events rather than at once.
    QTRY_VERIFY(edit->hasFocus());
    TypeText(edit, "300");
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Moving focus away clamps "300" to 255, the same as pressing Return.
    QCOMPARE(edit->text(), QStringLiteral("255"));
}

void TestCustomEdit::rangeHintAndToolTip()
{
    CustomEdit edit;
    QLabel hint;
    edit.SetRange(65535, 1, &hint);
    // SetRange writes "[min-max]" into the hint label and "min to max" into the tooltip, and
    // switches the edit to InputNumber.
    QCOMPARE(hint.text(), QStringLiteral("[1-65535]"));
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 65535"));
    QCOMPARE(edit.InputTypeValue(), int(CustomEdit::InputNumber));

    // A max of 0 still allows one digit.
    edit.SetRange(0, 0, nullptr);
    // With max 0, one digit is still allowed, so "12" stops at "1". Return then clamps 1 down to
    // 0.
    TypeText(&edit, "12");
    QCOMPARE(edit.text(), QStringLiteral("1"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), QStringLiteral("0"));
}

void TestCustomEdit::emptyNumberLeftAlone()
{
    CustomEdit edit;
    edit.SetRange(10, 1, nullptr);
    // Ending the edit on empty text keeps it empty rather than raising it to the minimum of 1.
    edit.OnEditEnd();
    QCOMPARE(edit.text(), QString());
}

void TestCustomEdit::passwordSwitchesInputMethodsWhileFocused()
{
    QWidget window;
    auto* edit = new CustomEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->SetInputType(CustomEdit::InputPassword, 16, 0);
    // The hidden-text hint is set as soon as the password type is chosen, before the edit ever has
    // focus.
    QVERIFY(edit->inputMethodHints() & Qt::ImhHiddenText);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // While another widget has focus, input methods stay enabled on the password edit. Only
    // focusing the edit itself disables them, and moving focus away enables them again.
    QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestCustomEdit::devAddrEditLength()
{
    DevAddrEdit edit;
    // DevAddrEdit shows a 1-to-128 tooltip. It keeps exactly 128 typed characters and refuses the
    // 129th.
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 128 characters"));
    TypeText(&edit, QString(128, QLatin1Char('a')));
    QCOMPARE(edit.text().size(), 128);
    TypeText(&edit, "b");
    QCOMPARE(edit.text(), QString(128, QLatin1Char('a')));
}

ORVANE_TEST(TestCustomEdit);
#include "tst_custom_edit.moc"
