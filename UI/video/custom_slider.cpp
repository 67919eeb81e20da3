#include "video/custom_slider.h"

#include <QMouseEvent>

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A zero-width slider (not laid out yet) has no position to report.
    if (width() > 0)
        emit moveToPos(static_cast<int>(event->localPos().x() / width() * 1000));
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::showEvent(QShowEvent* event)
{
    QSlider::showEvent(event);
    emit setCtrlPanel();
}

#include "moc_custom_slider.cpp"
