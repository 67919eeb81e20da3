// The alarm content edit keeps "${...}" placeholders whole under keys and clicks.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "alarmplan/sound_text_edit.h"
#include "test_registry.h"

namespace {

// Exposes where a cursor position is drawn, to click between characters.
class ProbeEdit : public SoundTextEdit {
public:
    // Moves the cursor to pos just long enough to read the x of its drawn rectangle, then restores
    // the old position, so probing never changes the cursor the test is about to check.
    int XAt(int pos)
    {
        const int keep = cursorPosition();
        setCursorPosition(pos);
        const int x = cursorRect().center().x();
        setCursorPosition(keep);
        return x;
    }
    // Middle of character pos.
    QPoint CharPoint(int pos) { return QPoint((XAt(pos) + XAt(pos + 1)) / 2, height() / 2); }
    // The point on the boundary in front of character pos, at mid-height, so a click there asks
    // for cursor position pos; in "ab${Device}cd", GapPoint(2) lies between 'b' and '$'.
    QPoint GapPoint(int pos) { return QPoint(XAt(pos), height() / 2); }
    // Sets the text and shows the edit, then waits for the window to be exposed; cursorRect
    // positions and mouse clicks depend on a laid-out, visible widget, so callers QVERIFY the
    // result before probing.
    bool ShowWith(const QString& text)
    {
        resize(400, 30);
        setText(text);
        show();
        return QTest::qWaitForWindowExposed(this);
    }
};

// One step of a key script: "L", "R", "BS", "Del", "Home", "End", "S+L" (Shift),
// "C+L" (Control), "C+V", "S+Ins", or "t:text" typed character by character.
void Press(QWidget* w, const QString& step)
{
    // A typed step sends each character as its own key event, the way a user types.
    if (step.startsWith(QLatin1String("t:"))) {
        for (const QChar c : step.mid(2)) {
            // For ASCII, QTest derives both the key code and the text from the character.
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
            } else {
                // Characters without a key code arrive as text only.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                // The event goes straight to the widget, with no focus needed, and there is no
                // matching release.
                QApplication::sendEvent(w, &press);
            }
        }
        // Typed text must not reach the key-name lookup below.
        return;
    }
    // Only one prefix is read, "S+" or "C+", so "C+S+L" would leave "S+L" as the key name and fail
    // the lookup.
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString key = step;
    if (key.startsWith(QLatin1String("S+"))) {
        mods = Qt::ShiftModifier;
        key = key.mid(2);
    } else if (key.startsWith(QLatin1String("C+"))) {
        mods = Qt::ControlModifier;
        key = key.mid(2);
    }
    // Built once and shared by every call; the names are the ones used in the step scripts.
    static const QHash<QString, Qt::Key> keys = {
        {"L", Qt::Key_Left}, {"R", Qt::Key_Right}, {"BS", Qt::Key_Backspace}, {"Del", Qt::Key_Delete},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"V", Qt::Key_V}, {"Ins", Qt::Key_Insert},
        {"A", Qt::Key_A}};
    // An unknown name records a failure with the step as its message, but it returns only from
    // Press, so the calling test goes on with its script.
    QVERIFY2(keys.contains(key), qPrintable(step));
    // Sends a press and a release with the parsed modifier.
    QTest::keyClick(w, keys.value(key), mods);
}

// True when the cursor sits strictly inside a placeholder.
bool CursorInsideToken(const QLineEdit& edit)
{
    // Only the token's start is needed, so the end output is passed as nullptr.
    int first = 0;
    // FindToken reports a token for positions from one past '$' through the gap before '}', as the
    // tokenScan rows show; in "x ${Alarm Time} yz", cursors 3 through 14 count as inside, while 2
    // and 15 do not.
    return SoundTextEdit::FindToken(edit.text(), edit.cursorPosition(), &first, nullptr)
           && first < edit.cursorPosition();
}

} // namespace

// Each row uses a new SoundTextEdit and checks text, cursor and selection after the script. Only
// the click and double-click cases need a shown window, which they get through ProbeEdit.
class TstSoundTextEdit : public QObject {
    Q_OBJECT

private slots:
    // An ordinary test slot, not one of QTest's init hooks. It checks the defaults the constructor
    // sets, with no input involved.
    void setup()
    {
        SoundTextEdit edit;
        QCOMPARE(edit.maxLength(), 128);
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        // In C++, "\\" is a single backslash, so the tooltip lists /\*<>|&${} once each.
        QCOMPARE(edit.toolTip(), QStringLiteral("0 to 128 characters, excluding /\\*<>|&${}"));
        // A drop would be one more way for excluded characters to get in.
        QVERIFY(!edit.acceptDrops());
    }

    void tokenScan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        // When first is -1, last is not compared.
        QTest::addColumn<int>("first"); // -1: not in a placeholder
        QTest::addColumn<int>("last");

        // "ab${Device}cd": '$' at 2, '}' at 10.
        const QString t = QStringLiteral("ab${Device}cd");
        QTest::newRow("before text") << t << 0 << -1 << -1;
        // pos is a gap index: gap 2 lies in front of '$', so it is outside the token.
        QTest::newRow("on dollar") << t << 2 << -1 << -1;
        QTest::newRow("on brace open") << t << 3 << 2 << 10;
        QTest::newRow("in name") << t << 6 << 2 << 10;
        // Gap 10 lies in front of '}' and is still inside; gap 11, the next row, is outside.
        QTest::newRow("on closing brace") << t << 10 << 2 << 10;
        QTest::newRow("after token") << t << 11 << -1 << -1;
        QTest::newRow("at end") << t << 13 << -1 << -1;
        // Positions beyond the text, or negative ones, give no token instead of an error.
        QTest::newRow("past end") << t << 14 << -1 << -1;
        QTest::newRow("negative") << t << -1 << -1 << -1;
        // The second token spans 4..7, so gap 5 falls inside it.
        QTest::newRow("adjacent second") << "${A}${B}" << 5 << 4 << 7;
        QTest::newRow("adjacent first brace") << "${A}${B}" << 3 << 0 << 3;
        // The gap where two tokens meet belongs to neither of them.
        QTest::newRow("between adjacent") << "${A}${B}" << 4 << -1 << -1;
        QTest::newRow("lone brace") << "ab}cd" << 1 << -1 << -1;
        QTest::newRow("lone dollar") << "ab$cd" << 3 << -1 << -1;
        // A '$' and '{' with no closing '}' do not form a token.
        QTest::newRow("unclosed") << "${abc" << 3 << -1 << -1;
        // A '$' inside the name means there is no token around gap 2.
        QTest::newRow("dollar inside") << "${a$b}" << 2 << -1 << -1;
        // Gap 4 comes right after the first '}'; the later stray '}' does not stretch the token to
        // reach it.
        QTest::newRow("brace before") << "${a}b}" << 4 << -1 << -1;
        // Positions count QChar units, and each of these characters is one unit, so '$' is at 2
        // and '}' at 6.
        QTest::newRow("chinese") << QStringLiteral("报警${设备}") << 4 << 2 << 6;
    }
    void tokenScan()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(int, first);
        QFETCH(int, last);
        // Both outputs start at -1, so an output FindToken leaves unwritten would show up as a
        // mismatch.
        int g = -1;
        int i = -1;
        const bool found = SoundTextEdit::FindToken(text, pos, &g, &i);
        // Whether a token is found must agree with whether a start was expected; the bounds are
        // compared only when one is found.
        QCOMPARE(found, first >= 0);
        if (found) {
            QCOMPARE(g, first);
            QCOMPARE(i, last);
        }
    }

    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");
        // An empty string here means nothing is selected after the script.
        QTest::addColumn<QString>("selected");

        // "ab${Device}cd": '$' at 2, '}' at 10, length 13.
        const QString t = QStringLiteral("ab${Device}cd");
        // At gap 2 (in front of '$'), one Right jumps over all nine characters of "${Device}" to
        // 11.
        QTest::newRow("right jumps token") << t << 2 << QStringList{"R"} << t << 11 << "";
        QTest::newRow("right before token") << t << 1 << QStringList{"R"} << t << 2 << "";
        QTest::newRow("right after token") << t << 11 << QStringList{"R"} << t << 12 << "";
        QTest::newRow("right at end") << t << 13 << QStringList{"R"} << t << 13 << "";
        QTest::newRow("left jumps token") << t << 11 << QStringList{"L"} << t << 2 << "";
        QTest::newRow("left after token") << t << 12 << QStringList{"L"} << t << 11 << "";
        QTest::newRow("left at start") << t << 0 << QStringList{"L"} << t << 0 << "";
        // 1 -> 2 -> 11 -> 2 -> 1: jumping over the token is reversible.
        QTest::newRow("left right round") << t << 1 << QStringList{"R", "R", "L", "L"} << t << 1 << "";
        // One Backspace just after '}' removes the whole token, 11 - 9 = 2.
        QTest::newRow("backspace token") << t << 11 << QStringList{"BS"} << "abcd" << 2 << "";
        QTest::newRow("backspace plain") << t << 12 << QStringList{"BS"} << "ab${Device}d" << 11 << "";
        // In front of the token, Backspace removes only 'b'.
        QTest::newRow("backspace before token") << t << 2 << QStringList{"BS"} << "a${Device}cd" << 1 << "";
        // Delete changes nothing, either in front of a token or, in the next row, in front of
        // plain 'c' at 11.
        QTest::newRow("delete refused") << t << 2 << QStringList{"Del"} << t << 2 << "";
        QTest::newRow("delete after refused") << t << 11 << QStringList{"Del", "Del"} << t << 11 << "";
        // Every excluded character is dropped as it is typed, so the text and the cursor stay
        // unchanged.
        QTest::newRow("excluded typed")
            << t << 1 << QStringList{"t:$&*/<>\\|{}"} << t << 1 << "";
        // The space is allowed; three characters inserted at 2 leave the cursor at 5.
        QTest::newRow("type before token") << t << 2 << QStringList{"t:x y"} << "abx y${Device}cd" << 5 << "";
        QTest::newRow("type after token") << t << 11 << QStringList{"t:Z"} << "ab${Device}Zcd" << 12 << "";
        // Right takes 1 to 2, a second Right jumps to 11, and '!' goes in after the token, so the
        // cursor ends at 12.
        QTest::newRow("arrow then type")
            << t << 1 << QStringList{"R", "R", "t:!"} << "ab${Device}!cd" << 12 << "";
        // Despite the row name, only Home is pressed here.
        QTest::newRow("home end") << t << 5 << QStringList{"Home"} << t << 0 << "";
        QTest::newRow("end") << t << 0 << QStringList{"End"} << t << 13 << "";
        QTest::newRow("shift right selects token")
            << t << 2 << QStringList{"S+R"} << t << 11 << "${Device}";
        QTest::newRow("shift left selects token")
            << t << 11 << QStringList{"S+L"} << t << 2 << "${Device}";
        // The selection grows one character or one whole token per press: 1 -> 2 ("b") -> 11 (the
        // token) -> 12 ("c").
        QTest::newRow("shift right extends")
            << t << 1 << QStringList{"S+R", "S+R", "S+R"} << t << 12 << "b${Device}c";
        QTest::newRow("shift end") << t << 2 << QStringList{"S+End"} << t << 13 << "${Device}cd";
        QTest::newRow("select all then backspace")
            << t << 13 << QStringList{"Home", "S+End", "BS"} << "" << 0 << "";
        // Shift+Right three times from 0 selects "ab${Device}" (0 -> 1 -> 2 -> 11), and Backspace
        // leaves "cd".
        QTest::newRow("selection after token then backspace")
            << t << 0 << QStringList{"S+R", "S+R", "S+R", "BS"} << "cd" << 0 << "";
        // Typing over a selected token replaces all of it: "ab" + "q" + "cd", with the cursor at
        // 3.
        QTest::newRow("typing replaces selected token")
            << t << 2 << QStringList{"S+R", "t:q"} << "abqcd" << 3 << "";

        const QString adj = QStringLiteral("${Device}${Alarm Time}"); // second '$' at 9, length 22
        // The first token spans 0..8 and the second 9..21, so two presses reach the end: 0 -> 9 ->
        // 22.
        QTest::newRow("adjacent right") << adj << 0 << QStringList{"R", "R"} << adj << 22 << "";
        QTest::newRow("adjacent left") << adj << 22 << QStringList{"L"} << adj << 9 << "";
        // Backspace at the boundary removes only the token before it.
        QTest::newRow("adjacent backspace first") << adj << 9 << QStringList{"BS"} << "${Alarm Time}" << 0 << "";
        // Each Backspace removes one whole token: 22 -> 9 -> 0.
        QTest::newRow("adjacent backspace both") << adj << 22 << QStringList{"BS", "BS"} << "" << 0 << "";

        // A '$' not followed by '{' is plain text, so the cursor moves one step at a time: 1 -> 2
        // -> 3.
        QTest::newRow("lone dollar plain") << "a$b" << 1 << QStringList{"R", "R"} << "a$b" << 3 << "";
        QTest::newRow("lone dollar backspace") << "a$b" << 2 << QStringList{"BS"} << "ab" << 1 << "";
        // A brace that closes no placeholder goes alone, not the text before it.
        QTest::newRow("lone brace backspace") << "ab}cd" << 3 << QStringList{"BS"} << "abcd" << 2 << "";
        // The '}' at 11 closes nothing, because the token already ended at 8, so Backspace removes
        // only that brace.
        QTest::newRow("stray brace after token")
            << "${Device} x}" << 12 << QStringList{"BS"} << "${Device} x" << 11 << "";
        // A lone '}' is plain text for arrow keys too: 0 -> 1 -> 2.
        QTest::newRow("lone brace arrows") << "a}b" << 0 << QStringList{"R", "R"} << "a}b" << 2 << "";

        const QString zh = QStringLiteral("报警${设备}发生"); // '$' at 2, '}' at 6
        QTest::newRow("chinese right") << zh << 2 << QStringList{"R"} << zh << 7 << "";
        QTest::newRow("chinese left") << zh << 7 << QStringList{"L"} << zh << 2 << "";
        QTest::newRow("chinese backspace") << zh << 7 << QStringList{"BS"} << QStringLiteral("报警发生") << 2 << "";
        // A non-ASCII character goes through Press's text-only event; it is appended at 9, leaving
        // the cursor at 10.
        QTest::newRow("chinese typed") << zh << 9 << QStringList{QStringLiteral("t:了")}
                                       << QStringLiteral("报警${设备}发生了") << 10 << "";
    }
    void keys()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);
        QFETCH(QString, selected);
        SoundTextEdit edit;
        // setText moves the cursor to the end, so the start position is set afterwards.
        edit.setText(text);
        edit.setCursorPosition(cursor);
        for (const QString& step : steps)
            Press(&edit, step);
        QCOMPARE(edit.text(), expected);
        QCOMPARE(edit.cursorPosition(), expectedCursor);
        QCOMPARE(edit.selectedText(), selected);
    }

    // Word jumps with Control never leave the cursor inside a placeholder's name.
    void wordJumps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("steps");
        // The text is 18 characters long, and six word jumps from the end pass over the token and
        // stop at the start.
        QTest::newRow("left") << "C+L" << 18 << 6;
        QTest::newRow("right") << "C+R" << 0 << 6;
        // Shift+Left steps back one unit at a time, 18 presses in all, checking the cursor at
        // every stop along the way.
        QTest::newRow("shift left") << "S+L" << 18 << 18;
    }
    void wordJumps()
    {
        QFETCH(QString, key);
        QFETCH(int, start);
        QFETCH(int, steps);
        SoundTextEdit edit;
        edit.setText(QStringLiteral("x ${Alarm Time} yz"));
        edit.setCursorPosition(start);
        // The check runs after every press, so an intermediate stop inside the token fails too,
        // with the cursor position as the message.
        for (int n = 0; n < steps; ++n) {
            Press(&edit, key);
            QVERIFY2(!CursorInsideToken(edit), qPrintable(QString::number(edit.cursorPosition())));
        }
        // Jumps move the cursor only; they never edit the text.
        QCOMPARE(edit.text(), QStringLiteral("x ${Alarm Time} yz"));
    }

    // Every paste path is closed: it would bring the excluded characters in.
    void pasteRefused_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("control v") << "C+V";
        QTest::newRow("shift insert") << "S+Ins";
    }
    void pasteRefused()
    {
        QFETCH(QString, step);
        // The clipboard holds excluded characters mixed with allowed ones.
        QApplication::clipboard()->setText(QStringLiteral("${3}&x"));
        SoundTextEdit edit;
        edit.setText(QStringLiteral("ab"));
        edit.setCursorPosition(1);
        Press(&edit, step);
        // The whole paste is refused, not filtered: the allowed '3' and 'x' do not arrive either.
        QCOMPARE(edit.text(), QStringLiteral("ab"));
    }

    void typesUpToLimit()
    {
        SoundTextEdit edit;
        // 120 plain characters plus the four-character token make 124, which leaves room for 4 of
        // the 128.
        edit.setText(QString(120, QLatin1Char('a')) + QStringLiteral("${1}"));
        // Moves the cursor to the end without selecting, so typing appends.
        edit.end(false);
        QTest::keyClicks(&edit, QStringLiteral("bcdefghij"));
        QCOMPARE(edit.text().size(), 128);
        // Of the nine typed characters, only "bcde" fit; the rest are dropped silently.
        QVERIFY(edit.text().endsWith(QLatin1String("${1}bcde")));
    }

    void inputMethodDropsExcluded()
    {
        SoundTextEdit edit;
        edit.setText(QStringLiteral("ab"));
        edit.setCursorPosition(1);
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("${报警}"));
        // Unlike a paste, an input method commit is filtered: '$', '{' and '}' are removed and the
        // allowed characters are inserted at 1.
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), QStringLiteral("a报警b"));
    }

    void click_data()
    {
        QTest::addColumn<QString>("text");
        // The row value is turned into a point by GapPoint in click().
        QTest::addColumn<int>("gap"); // cursor gap clicked
        QTest::addColumn<int>("expectedCursor");
        QTest::addColumn<QString>("selected");

        const QString t = QStringLiteral("ab${Device}cd"); // '$' at 2, '}' at 10
        // Gap 2 lies outside the token, so the click only places the cursor.
        QTest::newRow("before token") << t << 2 << 2 << "";
        QTest::newRow("after token") << t << 11 << 11 << "";
        // A click anywhere inside a token selects all of it and leaves the cursor after its '}'.
        QTest::newRow("after dollar") << t << 3 << 11 << "${Device}";
        QTest::newRow("in name") << t << 6 << 11 << "${Device}";
        QTest::newRow("before brace") << t << 10 << 11 << "${Device}";
        QTest::newRow("plain text") << t << 1 << 1 << "";
        const QString adj = QStringLiteral("${Device}${Alarm Time}");
        // A click on the shared boundary of two tokens selects neither.
        QTest::newRow("between adjacent") << adj << 9 << 9 << "";
        // Gap 12 lies in the second token (9..21), so that token is selected and the cursor moves
        // to 22.
        QTest::newRow("second adjacent") << adj << 12 << 22 << "${Alarm Time}";
        QTest::newRow("lone brace") << "ab}cd" << 2 << 2 << "";
        // Gap 4 lies inside the token at 2..6, so the cursor lands after '}' at 7.
        QTest::newRow("chinese") << QStringLiteral("报警${设备}") << 4 << 7 << QStringLiteral("${设备}");
    }
    void click()
    {
        QFETCH(QString, text);
        QFETCH(int, gap);
        QFETCH(int, expectedCursor);
        QFETCH(QString, selected);
        ProbeEdit edit;
        QVERIFY(edit.ShowWith(text));
        QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, edit.GapPoint(gap));
        QCOMPARE(edit.cursorPosition(), expectedCursor);
        QCOMPARE(edit.selectedText(), selected);
    }

    // Pressing at gap 0 and moving to gap 6 with the left button held (and never released) must
    // not start a drag selection through the token.
    void dragDoesNotSelect()
    {
        ProbeEdit edit;
        QVERIFY(edit.ShowWith(QStringLiteral("ab${Device}cd")));
        QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, edit.GapPoint(0));
        // The buttons argument says the left button is down during the move, which is what a drag
        // selection needs.
        QMouseEvent move(QEvent::MouseMove, edit.GapPoint(6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &move);
        QVERIFY(!edit.hasSelectedText());
        QCOMPARE(edit.cursorPosition(), 0);
    }

    void doubleClick_data()
    {
        QTest::addColumn<QString>("text");
        // The row value is a character index, hit at its middle through CharPoint.
        QTest::addColumn<int>("index"); // character double-clicked
        QTest::addColumn<QString>("selected");

        const QString t = QStringLiteral("ab ${Device} cd");
        QTest::newRow("plain word") << t << 0 << "ab";
        // Index 7 is the 'v' in "Device"; a double-click there selects only the name, without the
        // braces.
        QTest::newRow("name only") << t << 7 << "Device";
        // A double-click on '$' selects the entire text; so do the '}' and lone-brace rows.
        QTest::newRow("dollar") << t << 3 << t;
        QTest::newRow("closing brace") << t << 11 << t;
        QTest::newRow("lone brace") << "ab } cd" << 3 << "ab } cd";
    }
    void doubleClick()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, selected);
        ProbeEdit edit;
        QVERIFY(edit.ShowWith(text));
        QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, edit.CharPoint(index));
        QCOMPARE(edit.selectedText(), selected);
    }
};

// Registers the class with the runner from test_registry.h; the moc include supplies the Q_OBJECT
// code, because the class is defined in a .cpp file.
ORVANE_TEST(TstSoundTextEdit);
#include "tst_sound_text_edit.moc"
