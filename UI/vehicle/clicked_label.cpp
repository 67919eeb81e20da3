/*
 * A label that emits Clicked on every mouse release and, while the mouse is over it, shows a
 * 2-pixel grey solid border.
 */
#include "vehicle/clicked_label.h"

ClickedLabel::ClickedLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickedLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit Clicked();
}

void ClickedLabel::enterEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("border-width: 2px;border-style: solid;border-color: #b0b0b0;"));
}

void ClickedLabel::leaveEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("border-width: 0px;"));
}

#include "moc_clicked_label.cpp"
