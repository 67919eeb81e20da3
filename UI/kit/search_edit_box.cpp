#include "kit/search_edit_box.h"

namespace {
const char kHintStyle[] = "QLineEdit{color: #4d5766; font: italic;border-style:outset;border-width:0;}";
const char kEditingStyle[] = "QLineEdit{border-style:outset;border-width:0;}";
} // namespace

SearchEditBox::SearchEditBox(QWidget* parent)
    : QLineEdit(parent)
{
    ResetText();
}

void SearchEditBox::ShowHint()
{
    // Flag first: the textChanged fired by setText is read against it.
    m_hintShown = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(QLatin1String(kHintStyle));
}

void SearchEditBox::ResetText()
{
    ShowHint();
    clearFocus();
}

void SearchEditBox::focusInEvent(QFocusEvent* event)
{
    if (m_hintShown) {
        m_hintShown = false;
        setText(QString());
        setStyleSheet(QLatin1String(kEditingStyle));
    }
    QLineEdit::focusInEvent(event);
}

void SearchEditBox::focusOutEvent(QFocusEvent* event)
{
    // A box that shows its hint keeps it as the hint: a reset while the box had
    // the focus must not turn the hint into a keyword.
    if (text().isEmpty())
        ShowHint();
    QLineEdit::focusOutEvent(event);
}

#include "moc_search_edit_box.cpp"
