/*
 * Reports a mouse press, then hands it to QLineEdit unchanged.
 */
#include "camcfg/custom_line_edit.h"

#include <QMouseEvent>

CustomLineEdit::CustomLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QLineEdit::mousePressEvent(event);
}

#include "moc_custom_line_edit.cpp"
