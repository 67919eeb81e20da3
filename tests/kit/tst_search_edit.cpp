/*
 * Exercises two search boxes. The first is SearchEdit, which wraps a SearchEditBox named lineEdit
 * and a ResetBtn button; the second is SearchLineEdit. Both show the hint "Enter Keywords" in
 * italics while empty and unfocused, empty it on focus, and report typed text through
 * input_changed without emitting the hint while it is shown. Each test places the widget in a
 * window with a second line edit, moves focus by clicking or setFocus and waits for it with QTRY.
 * It then types with TypeText and compares the recorded keywords, the text, the hint state and the
 * style sheet.
 */
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "controls_test_util.h"
#include "kit/search_edit.h"
#include "kit/search_edit_box.h"
#include "kit/search_line_edit.h"
#include "test_registry.h"

using controlstest::TypeText;

namespace {

// The first argument of each recorded input_changed emission, in order.
QStringList Keywords(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString();
    return out;
}

// Qt's clear button of a line edit, when it is shown.
QToolButton* ShownClearButton(QLineEdit* edit)
{
    // The first visible tool button child is taken as the clear button, so a hidden one counts as
    // absent.
    for (QToolButton* button : edit->findChildren<QToolButton*>()) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

// Qt fades the clear button in and out; its animation, when cut short by the
// edit's end, is freed only by a later event loop.
qreal ClearButtonOpacity(QLineEdit* edit)
{
    QToolButton* button = ShownClearButton(edit);
    // Returns -1 when no button is shown, so a QTRY_COMPARE against 1.0 keeps waiting until the
    // fade-in has finished.
    return button ? button->property("opacity").toReal() : -1.0;
}

// A window holding the widget under test and a second focus target.
struct Window {
    QWidget window;
    // Placed 60 pixels down so it sits below the widget under test at the window's origin.
    QLineEdit* other = new QLineEdit(&window);
    Window() { other->move(0, 60); }
    bool Show()
    {
        window.show();
        // Clicks and focus changes in the tests need the window to be active first.
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class TestSearchEdit : public QObject {
    Q_OBJECT
private slots:
    void newBoxShowsHintAndEmitsNothing();
    void flow_data();
    void flow();
    void typingTheHintIsAKeyword();
    void resetWhileFocusedKeepsTheHint();
    void keywordKeepsEditingStyle();

    void lineEditPrompt();
    void lineEditSetDefaultWhileFocused();
    void lineEditClearsTypedTextOnly();
};

// With no window or focus, a new box already shows the italic hint and has the height of 25.
void TestSearchEdit::newBoxShowsHintAndEmitsNothing()
{
    SearchEdit edit;
    auto* box = edit.findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(box);
    QVERIFY(edit.findChild<QPushButton*>(QStringLiteral("ResetBtn")));
    QCOMPARE(box->text(), QStringLiteral("Enter Keywords"));
    QVERIFY(box->IsHintShown());
    QVERIFY(box->styleSheet().contains(QLatin1String("italic")));
    QCOMPARE(edit.height(), 25);
}

// Steps: "focus" clicks into the box, "type:x" types, "leave" moves the focus
// away, "reset" presses the Reset button, "reset()" calls SearchEdit::ResetText.
void TestSearchEdit::flow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hint");

    // Focus alone emits an empty keyword as the hint is cleared; each typed character then emits
    // the text so far.
    QTest::newRow("click in empties the hint") << QStringList{ "focus" } << QStringList{ "" } << "" << false;
    QTest::newRow("typing") << QStringList{ "focus", "type:abc" } << QStringList{ "", "a", "ab", "abc" } << "abc"
                            << false;
    QTest::newRow("leaving empty brings the hint back")
        << QStringList{ "focus", "leave" } << QStringList{ "", "" } << "Enter Keywords" << true;
    QTest::newRow("leaving with a keyword keeps it")
        << QStringList{ "focus", "type:ab", "leave" } << QStringList{ "", "a", "ab" } << "ab" << false;
    QTest::newRow("reset button once")
        << QStringList{ "focus", "type:ab", "reset" } << QStringList{ "", "a", "ab", "" } << "Enter Keywords" << true;
    // A second Reset press emits nothing more, since the hint is already back.
    QTest::newRow("reset button twice")
        << QStringList{ "focus", "type:ab", "reset", "reset" } << QStringList{ "", "a", "ab", "" }
        << "Enter Keywords" << true;
    // ResetText also works after focus has left, and it emits the same single empty keyword as the
    // button.
    QTest::newRow("reset by program") << QStringList{ "focus", "type:ab", "leave", "reset()" }
                                      << QStringList{ "", "a", "ab", "" } << "Enter Keywords" << true;
}

void TestSearchEdit::flow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, emitted);
    QFETCH(QString, text);
    QFETCH(bool, hint);

    Window w;
    auto* edit = new SearchEdit(&w.window);
    auto* box = edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    auto* reset = edit->findChild<QPushButton*>(QStringLiteral("ResetBtn"));
    QVERIFY(w.Show());
    // Focus starts on the other edit, so the first click into the box is a real focus change that
    // clears the hint.
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());

    // The spy is created after setup, so only emissions caused by the steps are recorded.
    QSignalSpy spy(edit, &SearchEdit::input_changed);
    for (const QString& step : steps) {
        if (step == QLatin1String("focus")) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTRY_VERIFY(box->hasFocus());
        } else if (step.startsWith(QLatin1String("type:"))) {
            TypeText(box, step.mid(5));
        } else if (step == QLatin1String("leave")) {
            w.other->setFocus();
            QTRY_VERIFY(w.other->hasFocus());
        } else if (step == QLatin1String("reset")) {
            QTest::mouseClick(reset, Qt::LeftButton);
        } else if (step == QLatin1String("reset()")) {
            edit->ResetText();
        }
    }
    QCOMPARE(Keywords(spy), emitted);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->IsHintShown(), hint);
    // In every row the italic style follows the hint state.
    QCOMPARE(box->styleSheet().contains(QLatin1String("italic")), hint);
}

// Typing the hint's own text makes it a keyword: it is emitted, and leaving keeps it as text
// instead of treating it as the hint.
void TestSearchEdit::typingTheHintIsAKeyword()
{
    Window w;
    auto* edit = new SearchEdit(&w.window);
    auto* box = edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(w.Show());
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());

    QSignalSpy spy(edit, &SearchEdit::input_changed);
    TypeText(box, QStringLiteral("Enter Keywords"));
    QCOMPARE(Keywords(spy).last(), QStringLiteral("Enter Keywords"));
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QVERIFY(!box->IsHintShown());
}

void TestSearchEdit::resetWhileFocusedKeepsTheHint()
{
    // A tree panel resets its box while the operator is typing in it: the
    // hint must stay a hint, so the next click empties it again.
    Window w;
    auto* edit = new SearchEdit(&w.window);
    auto* box = edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(w.Show());
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    TypeText(box, QStringLiteral("cam"));

    QSignalSpy spy(edit, &SearchEdit::input_changed);
    edit->ResetText();
    // ResetText moves focus off the box and emits one empty keyword.
    QVERIFY(!box->hasFocus());
    QVERIFY(box->IsHintShown());
    QCOMPARE(Keywords(spy), QStringList{ QString() });

    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->text(), QString());
    TypeText(box, QStringLiteral("x"));
    QCOMPARE(Keywords(spy).last(), QStringLiteral("x"));
}

void TestSearchEdit::keywordKeepsEditingStyle()
{
    Window w;
    auto* edit = new SearchEdit(&w.window);
    auto* box = edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(w.Show());
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    TypeText(box, QStringLiteral("gate"));
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    // A keyword left behind keeps the plain style, without italics.
    QCOMPARE(box->styleSheet(), QStringLiteral("QLineEdit{border-style:outset;border-width:0;}"));
}

void TestSearchEdit::lineEditPrompt()
{
    Window w;
    auto* edit = new SearchLineEdit(&w.window);
    QVERIFY(w.Show());
    // A fresh SearchLineEdit counts as showing the prompt although its text stays empty until
    // SetDefaultText.
    QVERIFY(edit->IsPromptShown());
    QCOMPARE(edit->text(), QString());

    QSignalSpy spy(edit, &SearchLineEdit::input_changed);
    edit->SetDefaultText();
    QCOMPARE(edit->text(), QStringLiteral("Enter Keywords"));

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString());
    TypeText(edit, QStringLiteral("abc"));
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    // Setting the prompt and then focusing account for the two leading empty keywords, and typing
    // accounts for the rest.
    QCOMPARE(Keywords(spy), (QStringList{ "", "", "a", "ab", "abc" }));
    QVERIFY(!edit->IsPromptShown());

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Deleting all text and leaving brings back the prompt and its italic style; the prompt itself
    // is never emitted.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("Enter Keywords"));
    QVERIFY(edit->IsPromptShown());
    QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit{font: italic;}"));
    QVERIFY(!Keywords(spy).contains(QStringLiteral("Enter Keywords")));
}

void TestSearchEdit::lineEditSetDefaultWhileFocused()
{
    Window w;
    auto* edit = new SearchLineEdit(&w.window);
    QVERIFY(w.Show());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    TypeText(edit, QStringLiteral("ab"));

    QSignalSpy spy(edit, &SearchLineEdit::input_changed);
    // Done while focused, this emits one empty keyword and leaves the box empty and editable, so
    // the next key types c instead of appending to the prompt, and leaving keeps c.
    edit->SetDefaultText();
    TypeText(edit, QStringLiteral("c"));
    QCOMPARE(Keywords(spy), (QStringList{ "", "c" }));
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("c"));
}

// The playback tag search enables Qt's clear button: it is offered for what
// the operator typed, never for the prompt.
void TestSearchEdit::lineEditClearsTypedTextOnly()
{
    Window w;
    auto* edit = new SearchLineEdit(&w.window);
    edit->setClearButtonEnabled(true);
    QSignalSpy spy(edit, &SearchLineEdit::input_changed);
    edit->SetDefaultText();
    QVERIFY(w.Show());
    QCOMPARE(edit->text(), QStringLiteral("Enter Keywords"));
    QVERIFY(!ShownClearButton(edit));

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    TypeText(edit, QStringLiteral("gate"));
    QTRY_VERIFY(ShownClearButton(edit));
    // The clear button empties the text and emits an empty keyword without bringing back the
    // prompt while focus stays.
    QTest::mouseClick(ShownClearButton(edit), Qt::LeftButton);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(Keywords(spy).last(), QString());
    TypeText(edit, QStringLiteral("g"));
    // Typing fades the button back in. Waiting for full opacity lets the animation finish before
    // the edit is destroyed.
    QTRY_COMPARE(ClearButtonOpacity(edit), 1.0);

    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("g"));
    QVERIFY(ShownClearButton(edit));
    // After focus has left, SetDefaultText replaces the keyword with the prompt and hides the
    // clear button without emitting the prompt.
    edit->SetDefaultText();
    QCOMPARE(edit->text(), QStringLiteral("Enter Keywords"));
    QVERIFY(!ShownClearButton(edit));
    QVERIFY(!Keywords(spy).contains(QStringLiteral("Enter Keywords")));
}

ORVANE_TEST(TestSearchEdit);
#include "tst_search_edit.moc"
