#pragma once

#include <QTextEdit>

// Multi-line plain-text edit that keeps at most a given number of characters
// (UTF-16 code units); what goes over the limit is dropped as it is typed.
class MulitLineEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit MulitLineEdit(QWidget* parent = nullptr);

    void SetLength(int max, int min);
    QString GetText() const;

    int Limit() const { return m_limit; }

public slots:
    void OnTextChanged();

private:
    int m_limit = 0;
    int m_minimum = 0;
};
