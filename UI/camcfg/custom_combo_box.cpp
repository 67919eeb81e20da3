/*
 * Reports a press before the base handling and drops wheel events.
 */
#include "camcfg/custom_combo_box.h"

#include <QMouseEvent>
#include <QWheelEvent>

CustomComboBox::CustomComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Skipping the base handler leaves the current index unchanged.
    event->accept();
}

#include "moc_custom_combo_box.cpp"
