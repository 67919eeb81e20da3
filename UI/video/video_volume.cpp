/*
 * Builds the volume pop-up, hiding the rows the caller did not ask for, and forwards button
 * toggles and slider moves straight to the service library's speaker and microphone calls.
 * SetState loads the current state into the controls, and UpdateToolTips makes the button tooltips
 * follow the checked states.
 */
#include "video/video_volume.h"

#include <QEvent>

#include "service_manager.h"
#include "ui_video_volume.h"

VideoVolume::VideoVolume(bool bSpeaker, bool bMic, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoVolume)
{
    ui->setupUi(this);
    // Style-sheet names; the button slots stay connected under the form's names.
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->btnMic->setObjectName(QStringLiteral("Mic"));
    ui->btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    ui->btnMic->setCheckable(true);
    ui->btnSpeaker->setCheckable(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Both sliders take 0 to 255; setValue clamps anything outside that range.
    for (QSlider* slider : {ui->sldSpeaker, ui->sldMic}) {
        slider->setRange(0, 255);
        slider->setSingleStep(1);
    }
    // A single row shows its slider alone; the buttons only with both rows.
    if (!bMic) {
        ui->btnMic->hide();
        ui->sldMic->hide();
        ui->btnSpeaker->hide();
    }
    if (!bSpeaker) {
        ui->btnSpeaker->hide();
        ui->sldSpeaker->hide();
        ui->btnMic->hide();
    }
    // Both sliders share one object name, so their slots are connected here explicitly rather than
    // found by name.
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(ui->sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    // The filter watches the pop-up itself for deactivation.
    installEventFilter(this);
    // Sizes the window to the rows left visible.
    adjustSize();
}

VideoVolume::~VideoVolume()
{
    delete ui;
}

void VideoVolume::SetState(bool speakerOn, int speakerVolume, bool micOn, int micVolume)
{
    ui->btnSpeaker->setChecked(speakerOn);
    ui->sldSpeaker->setEnabled(speakerOn);
    // setValue emits valueChanged when the value changes, so this also runs the slider slot and
    // sends the volume to the library.
    ui->sldSpeaker->setValue(speakerVolume);
    ui->btnMic->setChecked(micOn);
    ui->sldMic->setEnabled(micOn);
    ui->sldMic->setValue(micVolume);
    // The value is read back from the slider, so the tooltip shows the clamped value.
    ui->sldSpeaker->setToolTip(QString::number(ui->sldSpeaker->value()));
    ui->sldMic->setToolTip(QString::number(ui->sldMic->value()));
    UpdateToolTips();
}

void VideoVolume::UpdateToolTips()
{
    ui->btnMic->setToolTip(ui->btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    ui->btnSpeaker->setToolTip(ui->btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

// The device calls' results are not shown: the pop-up keeps what the operator chose.
void VideoVolume::on_btnSpeaker_clicked(bool checked)
{
    auto* svc = CServiceManager::GetInstance();
    // checked is the button's new state: true opens the device, false closes it.
    const int rc = checked ? svc->AvSpeakerOpen() : svc->AvSpeakerClose();
    if (rc != SVC_OK)
        ORVANE_LOG(4, "Speaker %s failed: %d", checked ? "open" : "close", rc);
    // The slider follows the button even when the call failed.
    ui->sldSpeaker->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::on_btnMic_clicked(bool checked)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = checked ? svc->AvMicOpen() : svc->AvMicClose();
    if (rc != SVC_OK)
        ORVANE_LOG(4, "Microphone %s failed: %d", checked ? "open" : "close", rc);
    ui->sldMic->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int)
{
    const int value = ui->sldSpeaker->value();
    ui->sldSpeaker->setToolTip(QString::number(value));
    // The pop-up keeps its activation while the slider is dragged.
    ui->sldSpeaker->activateWindow();
    // Every value change, including each step of a drag, reaches the library.
    const int rc = CServiceManager::GetInstance()->AvSetSpeakerVolume(value);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetSpeakerVolume(%d) failed: %d", value, rc);
}

void VideoVolume::OnSldMicValueChanged(int)
{
    const int value = ui->sldMic->value();
    ui->sldMic->setToolTip(QString::number(value));
    ui->sldMic->activateWindow();
    // As for the speaker: every step is sent, and a failure is only logged.
    const int rc = CServiceManager::GetInstance()->AvSetMicVolume(value);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetMicVolume(%d) failed: %d", value, rc);
}

bool VideoVolume::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}

#include "moc_video_volume.cpp"
