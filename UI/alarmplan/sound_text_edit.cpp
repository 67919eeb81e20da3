/*
 * Keeps excluded characters out of the edit: refused keys, key text, the paste shortcut, drops,
 * the context menu, middle-click paste and input-method commits are all filtered. Placeholders are
 * found by FindToken, which scans from a position out to the enclosing '$' and '}'. Clicks,
 * Backspace and the arrow keys use it, so a placeholder is selected, erased and stepped over
 * whole. Drag selection is turned off.
 */
#include "alarmplan/sound_text_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace {

constexpr int kMaxLength = 128;
const QString kExcluded = QStringLiteral("/\\*<>|&${}");

// Keys of the excluded characters are refused outright, and so is Delete, leaving Backspace for
// erasing.
bool IsRefusedKey(int key)
{
    switch (key) {
    case Qt::Key_Dollar:
    case Qt::Key_Ampersand:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Backslash:
    case Qt::Key_BraceLeft:
    case Qt::Key_Bar:
    case Qt::Key_BraceRight:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool HasExcludedChar(const QString& text)
{
    for (const QChar c : text) {
        if (kExcluded.contains(c))
            return true;
    }
    return false;
}

} // namespace

SoundTextEdit::SoundTextEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
    setToolTip(tr("%1 to %2 characters, excluding %3").arg(0).arg(kMaxLength).arg(kExcluded));
    // No context menu, so its Paste entry cannot bring text in.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text would bring the excluded characters past the key filter.
    setAcceptDrops(false);
}

bool SoundTextEdit::IsExcludedChar(QChar c)
{
    return kExcluded.contains(c);
}

// g walks left to the '$' and i walks right to the '}'; each stops once it is on its mark. The
// scan fails past either end, when i meets a '$', when g meets an earlier '}', and when pos is on
// the '$' itself. For "x${ab}y", pos 3 gives first 1 and last 5, while pos 6 gives false.
bool SoundTextEdit::FindToken(const QString& text, int pos, int* first, int* last)
{
    if (pos < 0)
        return false;
    int g = pos;
    int i = pos;
    const QChar dollar('$');
    const QChar brace('}');
    for (;;) {
        if (i >= text.size())
            return false;
        if (text.at(g) == dollar && text.at(i) == brace) {
            if (first)
                *first = g;
            if (last)
                *last = i;
            return true;
        }
        if (text.at(i) == dollar)
            return false;
        if (g != pos && text.at(g) == brace)
            return false;
        if (text.at(i) != brace)
            ++i;
        if (text.at(g) != dollar)
            --g;
        if (g < 0)
            return false;
    }
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection clipboard, excluded characters and all.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    int first = 0;
    int last = 0;
    // A left click inside a placeholder selects it whole: in "x${ab}y" a click that leaves the
    // cursor at 3 selects "${ab}".
    if (event->button() == Qt::LeftButton && FindToken(text(), cursorPosition(), &first, &last)) {
        setSelection(first, last - first + 1);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    const QString selected = selectedText();
    // A word selection holding only one of '$' and '}' would split a placeholder, so the whole
    // text is selected instead.
    if (selected.contains(QLatin1Char('$')) != selected.contains(QLatin1Char('}')))
        selectAll();
}

void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    // No drag selection: a drag could end inside a placeholder.
    event->accept();
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    // The typed text is checked as well as the key code, since a layout may type an excluded
    // character with another key.
    if (IsRefusedKey(event->key()) || event->matches(QKeySequence::Paste)
        || HasExcludedChar(event->text())) {
        event->accept();
        return;
    }
    // Backspace right after a placeholder erases it whole; otherwise the base class handles it.
    if (event->key() == Qt::Key_Backspace && EraseTokenBeforeCursor()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const bool right = event->key() == Qt::Key_Right;
        const bool mark = event->modifiers().testFlag(Qt::ShiftModifier);
        // Right and Left (Shift extends the selection) first try to jump over a placeholder the
        // cursor would enter.
        if (StepOverToken(right, mark)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        // A word jump (Ctrl) may stop inside a placeholder's name.
        LeaveToken(right, mark);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QString commit = event->commitString();
    bool changed = false;
    // Removes from the end so earlier indexes stay valid.
    for (int k = commit.size() - 1; k >= 0; --k) {
        if (IsExcludedChar(commit.at(k))) {
            commit.remove(k, 1);
            changed = true;
        }
    }
    // Commits with nothing removed pass through as they came.
    if (!changed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Rebuilt with the same preedit, attributes and replacement range; only the commit string is
    // filtered.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

bool SoundTextEdit::EraseTokenBeforeCursor()
{
    // A selection is deleted as it is; only a whole placeholder right before
    // the cursor goes at once (a stray brace is an ordinary character).
    if (hasSelectedText())
        return false;
    const QString current = text();
    const int p = cursorPosition();
    int first = 0;
    int last = 0;
    // The '}' just before the cursor must close a placeholder. In "x${ab}y" with the cursor at 6,
    // the text becomes "xy" and the cursor moves to 1.
    if (p <= 0 || current.at(p - 1) != QLatin1Char('}') || !FindToken(current, p - 1, &first, &last)
        || last != p - 1)
        return false;
    setText(current.left(first) + current.mid(p));
    setCursorPosition(first);
    return true;
}

bool SoundTextEdit::StepOverToken(bool right, bool mark)
{
    const int p = cursorPosition();
    // Looks at the character the cursor would step onto. Moving right from 1 in "x${ab}y" looks at
    // 2, which is inside, so the cursor goes to 6. Moving left from 6 looks at 5, so it goes to 1.
    const int target = right ? p + 1 : p - 1;
    int first = 0;
    int last = 0;
    if (target < 0 || !FindToken(text(), target, &first, &last))
        return false;
    const int to = right ? last + 1 : first;
    MoveCursor(to, mark);
    return true;
}

void SoundTextEdit::LeaveToken(bool right, bool mark)
{
    const int p = cursorPosition();
    int first = 0;
    int last = 0;
    // A cursor left inside a placeholder goes to its end when moving right, or to its start when
    // moving left.
    if (!FindToken(text(), p, &first, &last) || p == first)
        return;
    const int to = right ? last + 1 : first;
    MoveCursor(to, mark);
}

void SoundTextEdit::MoveCursor(int to, bool mark)
{
    // With Shift the selection grows by the distance; a negative count moves left.
    if (mark)
        cursorForward(true, to - cursorPosition());
    else
        setCursorPosition(to);
}

#include "moc_sound_text_edit.cpp"
