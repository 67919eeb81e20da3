/*
 * Drives the speed pop-up: the slider position indexes VideoPlayCtrl's speed tables, so a move
 * emits the matching speed code and relabels the pop-up. The window watches itself and hides on
 * deactivation.
 */
#include "video/video_speed.h"

#include <QEvent>

#include "common/common_def.h"
#include "ui_video_speed.h"
#include "video/video_play_ctrl.h"

VideoSpeed::VideoSpeed(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoSpeed)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    // Style-sheet names; the slot stays connected under the form's name.
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    // Slider positions are exactly the indexes of kSpeedCodes and FORWARD_SPEED_TEXTS.
    ui->verticalSlider->setRange(0, VideoPlayCtrl::kSpeedCount - 1);
}

VideoSpeed::~VideoSpeed()
{
    delete ui;
}

void VideoSpeed::SetSliderValue(int position)
{
    ui->verticalSlider->setValue(position);
}

int VideoSpeed::GetSliderValue() const
{
    return ui->verticalSlider->value();
}

QString VideoSpeed::GetLabelText() const
{
    return ui->labelSpeed->text();
}

void VideoSpeed::on_verticalSlider_valueChanged(int value)
{
    // Values outside the range are ignored, so neither table is read past its end.
    if (value < 0 || value >= VideoPlayCtrl::kSpeedCount)
        return;
    emit setPlaySpeed(VideoPlayCtrl::kSpeedCodes[value]);
    ui->labelSpeed->setText(FORWARD_SPEED_TEXTS[value] + QLatin1Char('x'));
}

bool VideoSpeed::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true consumes the deactivation once the pop-up is hidden.
        return true;
    }
    return false;
}

#include "moc_video_speed.cpp"
