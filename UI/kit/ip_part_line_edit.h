#pragma once

#include <QLineEdit>

// One octet of IpAddress: up to three digits, 0 to 255. The period key moves to
// the next part, Backspace in an empty part to the previous one.
class IpPartLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget* parent = nullptr);

    // Whether text is a whole octet a part holds: 1 to 3 decimal digits, at most 255.
    static bool IsOctetText(const QString& text);

signals:
    // A whole dotted address was pasted into this part.
    void addressPasted(const QString& address);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void text_edited(const QString& text);

private:
    IpPartLineEdit* NeighbourPart(bool next) const;
    IpPartLineEdit* FocusNext();

    // Set when a complete octet in the previous part moved the focus here, so
    // the period the operator types next does not skip this part too.
    bool m_arrivedByAdvance = false;
};
