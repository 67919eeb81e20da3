#include "kit/search_line_edit.h"

namespace {
const char kPromptStyle[] = "QLineEdit{font: italic;}";
const char kEditingStyle[] = "QLineEdit{font: 微软雅黑;}";
} // namespace

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::onEditChanged);
    setStyleSheet(QLatin1String(kPromptStyle));
}

void SearchLineEdit::SetDefaultText()
{
    if (hasFocus()) {
        // The prompt would be typed into; start an empty keyword instead and
        // let the focus leaving bring the prompt back.
        clear();
        LeavePrompt();
        return;
    }
    ShowPrompt();
}

void SearchLineEdit::ShowPrompt()
{
    // Flag first, so the text change reaches listeners as an empty keyword.
    m_promptShown = true;
    // Qt's clear button follows the text: it would offer to clear the prompt
    // and start its fade each time the prompt comes back.
    if (isClearButtonEnabled()) {
        m_clearButtonWanted = true;
        setClearButtonEnabled(false);
    }
    setText(tr("Enter Keywords"));
    setStyleSheet(QLatin1String(kPromptStyle));
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_promptShown) {
        setText(QString());
        LeavePrompt();
    }
    QLineEdit::focusInEvent(event);
}

// The text is already the keyword (empty), so the button comes back hidden.
void SearchLineEdit::LeavePrompt()
{
    m_promptShown = false;
    setStyleSheet(QString::fromUtf8(kEditingStyle));
    if (m_clearButtonWanted)
        setClearButtonEnabled(true);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty())
        ShowPrompt();
    else
        m_promptShown = false;
    QLineEdit::focusOutEvent(event);
}

void SearchLineEdit::onEditChanged(const QString& str)
{
    emit input_changed(m_promptShown ? QString() : str);
}

#include "moc_search_line_edit.cpp"
