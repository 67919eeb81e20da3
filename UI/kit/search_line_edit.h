#pragma once

#include <QLineEdit>

// Keyword edit that shows the prompt "Enter Keywords" as its own italic text
// while empty and unfocused; input_changed never carries the prompt, and a
// clear button, when enabled, is offered for typed text only.
class SearchLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    void SetDefaultText();
    bool IsPromptShown() const { return m_promptShown; }

signals:
    void input_changed(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onEditChanged(const QString& str);

private:
    void ShowPrompt();
    void LeavePrompt();

    bool m_promptShown = true;
    bool m_clearButtonWanted = false;
};
