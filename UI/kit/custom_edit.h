#pragma once

#include <QLineEdit>

class QLabel;

// Single-line edit configured by an input type: validator, tool tip and length
// rule in one call. Type 0 is a whole number clamped into its range when
// editing ends; type 4 is a password.
class CustomEdit : public QLineEdit {
    Q_OBJECT
public:
    enum InputType {
        InputNumber = 0,
        InputText = 1,
        InputName = 2,
        InputIdentifier = 3,
        InputPassword = 4,
        InputPlain = 5,
        InputIdentifierSpace = 6,
    };

    explicit CustomEdit(QWidget* parent = nullptr);

    void SetInputType(int type, int maxLen, int minLen);
    void SetRange(quint64 max, quint64 min, QLabel* hint = nullptr);

    int InputTypeValue() const { return m_inputType; }
    quint64 RangeMax() const { return m_rangeMax; }
    quint64 RangeMin() const { return m_rangeMin; }

    // The characters a name (type 2) may not hold, in tool-tip order.
    static QString NameForbiddenChars();

public slots:
    void OnEditEnd();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_inputType = InputText;
    quint64 m_rangeMax = 0;
    quint64 m_rangeMin = 0;
    bool m_inputMethodOff = false;
};
