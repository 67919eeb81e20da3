#pragma once
// A combo box that reports a mouse press before it opens and ignores the
// mouse wheel, so that scrolling a table of them neither changes a value nor
// scrolls the table.

#include <QComboBox>

class CustomComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
