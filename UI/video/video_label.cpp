/*
 * Forwards each pointer move as mouseMoveSig with its position, then lets QLabel handle it.
 */
#include "video/video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent)
    : QLabel(parent)
{
}

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->pos());
    QLabel::mouseMoveEvent(event);
}

#include "moc_video_label.cpp"
