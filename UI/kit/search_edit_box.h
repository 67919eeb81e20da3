#pragma once

#include <QLineEdit>

// The line edit of SearchEdit. Shows its hint as its own grey italic text; the
// flag tells the hint from a keyword that happens to read the same.
class SearchEditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchEditBox(QWidget* parent = nullptr);

    void ResetText();
    bool IsHintShown() const { return m_hintShown; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowHint();

    bool m_hintShown = false;
};
