/*
 * Configures a line edit from one input type and enforces that type's input rules. SetInputType
 * picks the validator, tool tip and length limit for the type. SetRange stores numeric bounds,
 * then switches to the number type with a digit count taken from the maximum. Once editing
 * finishes, OnEditEnd clamps number text into those bounds. For the password type, the input
 * method is switched off while the edit has focus.
 */
#include "kit/custom_edit.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRegExp>
#include <QRegExpValidator>

CustomEdit::CustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Each finished edit (Return or focus loss) runs the clamp for number input.
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
}

QString CustomEdit::NameForbiddenChars()
{
    // The InputName pattern repeats these characters in its own negated class, so a change here
    // must be made there as well.
    return QStringLiteral("/\\:*?'\"<>|%&");
}

void CustomEdit::SetInputType(int type, int maxLen, int minLen)
{
    m_inputType = type;

    QString toolTip;
    QString pattern;
    switch (type) {
    case InputNumber:
        // The tool tip reads the stored bounds as they are at this moment, so SetRange stores them
        // before calling in; a direct call before any SetRange shows "0 to 0".
        toolTip = tr("%1 to %2").arg(m_rangeMin).arg(m_rangeMax);
        // This limits how many digits can be typed, not the value: a maximum of 500 gives
        // "[0-9]{1,3}", so 999 can be typed and is only clamped when editing ends.
        pattern = QStringLiteral("[0-9]{%1,%2}").arg(minLen).arg(maxLen);
        break;
    case InputText:
        toolTip = tr("%1 to %2 characters").arg(minLen).arg(maxLen);
        // No pattern is set here, so the validator is removed; only the maximum length is
        // enforced, and minLen appears only in the tool tip.
        setMaxLength(maxLen);
        break;
    case InputName:
        toolTip = tr("%1 to %2 characters, excluding %3").arg(minLen).arg(maxLen).arg(NameForbiddenChars());
        // Inside a character class only the backslash needs escaping.
        pattern = QStringLiteral("[^/\\\\:*?'\"<>|%&]{%1,%2}").arg(minLen).arg(maxLen);
        break;
    case InputIdentifier:
        toolTip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                     "hyphens (-), plus signs (+) and dots (.).")
                      .arg(minLen)
                      .arg(maxLen);
        // "@" too, so that mail addresses can be typed.
        pattern = QStringLiteral("[a-zA-Z0-9_+.@\\-]{%1,%2}").arg(minLen).arg(maxLen);
        break;
    case InputPassword:
        // The tool tip stays empty and the validator is removed; only echo mode, input hints and
        // maximum length change.
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        setMaxLength(maxLen);
        break;
    case InputIdentifierSpace:
        toolTip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                     "hyphens (-), plus signs (+), dots (.) and spaces.")
                      .arg(minLen)
                      .arg(maxLen);
        pattern = QStringLiteral("[a-zA-Z0-9_+.@ \\-]{%1,%2}").arg(minLen).arg(maxLen);
        break;
    default:
        break;
    }

    setToolTip(toolTip);
    // An empty pattern removes any validator; a new one is parented to the edit, so Qt deletes it
    // together with the edit.
    if (pattern.isEmpty())
        setValidator(nullptr);
    else
        setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this));
}

void CustomEdit::SetRange(quint64 max, quint64 min, QLabel* hint)
{
    m_rangeMax = max;
    m_rangeMin = min;
    // The digit count of the maximum becomes the pattern's upper length, e.g. 65535 gives 5 and
    // "[0-9]{1,5}"; at least one digit is always required.
    const int digits = QString::number(max).size();
    SetInputType(InputNumber, digits, 1);
    // The optional label shows the range, e.g. "[1-65535]".
    if (hint)
        hint->setText(QStringLiteral("[%1-%2]").arg(min).arg(max));
}

void CustomEdit::OnEditEnd()
{
    const QString current = text();
    // Empty text is left empty rather than being set to the minimum.
    if (current.isEmpty() || m_inputType != InputNumber)
        return;
    bool ok = false;
    // Text that does not parse, such as a value too large for quint64, is treated as 0 and then
    // raised to the minimum.
    quint64 value = current.toULongLong(&ok, 10);
    if (!ok)
        value = 0;
    if (value < m_rangeMin)
        value = m_rangeMin;
    else if (value > m_rangeMax)
        value = m_rangeMax;
    const QString clamped = QString::number(value);
    // Rewriting happens only on a change: "007" in the range 1 to 10 parses as 7 and becomes "7".
    if (clamped != current)
        setText(clamped);
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    // The flag records that this edit turned the input method off, so focus-out re-enables only
    // what focus-in disabled, and a repeated focus-in does nothing.
    if (m_inputType == InputPassword && !m_inputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_inputMethodOff = true;
    }
    QLineEdit::focusInEvent(event);
    // Runs after the base handler, so the whole text is selected on arrival and the first
    // keystroke replaces it.
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_inputType == InputPassword && m_inputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_inputMethodOff = false;
    }
    QLineEdit::focusOutEvent(event);
}

#include "moc_custom_edit.cpp"
