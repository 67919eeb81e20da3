#include "wall/pause_and_resume_btn.h"

#include <QMouseEvent>

PauseAndResumeBtn::PauseAndResumeBtn(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    // The base press is never run: no toggle, no clicked().
    if (event->button() == Qt::LeftButton && isEnabled())
        emit btn_left_clicked(!isChecked());
    event->accept();
}

#include "moc_pause_and_resume_btn.cpp"
