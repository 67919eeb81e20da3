#include "kit/mulit_line_edit.h"

#include <QTextCursor>

MulitLineEdit::MulitLineEdit(QWidget* parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &MulitLineEdit::OnTextChanged);
}

void MulitLineEdit::SetLength(int max, int min)
{
    setToolTip(tr("%1 to %2 characters").arg(min).arg(max));
    m_limit = max;
    m_minimum = min;
}

QString MulitLineEdit::GetText() const
{
    return toPlainText();
}

void MulitLineEdit::OnTextChanged()
{
    QString text = toPlainText();
    const int n = text.size();
    const int limit = qMax(0, m_limit);
    if (n <= limit)
        return;

    const int excess = n - limit;
    // The excess is what was just typed or pasted: the run ending at the cursor.
    int start = textCursor().position() - excess;
    if (start < 0) {
        // Text set by the program: the cursor does not stand behind the
        // excess, so keep the beginning and drop the tail.
        start = limit;
    }
    int count = excess;
    // Never cut a surrogate pair in half: take the whole pair.
    if (start > 0 && text.at(start).isLowSurrogate()) {
        --start;
        ++count;
    }
    if (start + count < n && text.at(start + count).isLowSurrogate())
        ++count;

    text.remove(start, count);
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(start, text.size()));
    setTextCursor(cursor);
}

#include "moc_mulit_line_edit.cpp"
