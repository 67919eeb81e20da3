/*
 * Draws a voice state on the bar and turns the operator's clicks and slider moves into signals; it
 * never calls the library. SetVoiceState picks its layout by m_bIntercomMode: talk mode shows the
 * start/stop talk button with both switches and both sliders, broadcast mode shows the broadcast
 * button with the microphone switch and slider only. A checked switch button means off, and a
 * slider is enabled only while its switch is unchecked, so the volume handlers drop moves of a
 * disabled slider.
 */
#include "audio/intercom_play_ctrl.h"

#include "records_video.h"
#include "ui_intercom_play_ctrl.h"

IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomPlayCtrl)
{
    // The slots by name connect before the style sheet's names are set.
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnSpeakerVol->setObjectName(QStringLiteral("Speaker1"));
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->btnMicVol->setObjectName(QStringLiteral("Mic1"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    ui->btnSpeaker->setObjectName(QStringLiteral("SpeakerOn"));
    ui->btnMic->setObjectName(QStringLiteral("MicOn"));
    // Checkable buttons hold the state the click handlers send: isChecked goes out as micOff,
    // outputOff or start.
    for (QPushButton* button : { ui->btnMicVol, ui->btnSpeakerVol, ui->btnMic, ui->btnSpeaker })
        button->setCheckable(true);
    for (QSlider* slider : { ui->sldMic, ui->sldSpeaker }) {
        // 0 to 255 in steps of one; the owners pass these values straight to the library's volume
        // calls.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
    }
    connect(ui->sldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
    m_bIntercomMode = true;
}

IntercomPlayCtrl::~IntercomPlayCtrl()
{
    delete ui;
}

void IntercomPlayCtrl::SetVoiceState(const CVoiceStateInfo& state)
{
    if (m_bIntercomMode) {
        const bool talk = state.TalkRuns();
        // With no talk the switch is forced to the checked, off look and disabled; during a talk
        // it is checked only when the library reports the microphone off (nMicOn 0).
        ui->btnMicVol->setChecked(!talk || state.nMicOn == 0);
        ui->btnMicVol->setEnabled(talk);
        ui->btnSpeakerVol->setChecked(!talk || state.nSpeakerOn == 0);
        ui->btnSpeakerVol->setEnabled(talk);
        ui->btnMic->setChecked(talk);
        ui->btnMic->setEnabled(talk);
        ui->btnMic->setToolTip(talk ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
        ui->btnMic->show();
        ui->btnSpeaker->hide();
        // The tooltip and slider read the button after setChecked, so they follow the state just
        // set.
        ui->btnSpeakerVol->setToolTip(ui->btnSpeakerVol->isChecked() ? tr("Turn Audio On") : tr("Turn Audio Off"));
        ui->sldSpeaker->setEnabled(!ui->btnSpeakerVol->isChecked());
        ShowVolume(ui->sldSpeaker, state.nSpeakerVolume);
    } else {
        const bool broadcast = state.BroadcastInUse();
        ui->btnMicVol->setChecked(!broadcast || state.nBroadcastMicOn == 0);
        ui->btnMicVol->setEnabled(broadcast);
        ui->btnSpeaker->setChecked(broadcast);
        // The broadcast button stays enabled while idle, since it is what starts a broadcast.
        ui->btnSpeaker->setEnabled(true);
        ui->btnSpeaker->setToolTip(broadcast ? tr("Stop Voice Broadcast") : tr("Start Voice Broadcast"));
        ui->btnSpeakerVol->hide();
        ui->sldSpeaker->hide();
        ui->btnSpeaker->show();
        ui->btnMic->hide();
    }
    ui->btnMicVol->setToolTip(ui->btnMicVol->isChecked() ? tr("Turn MIC On") : tr("Turn MIC Off"));
    ui->sldMic->setEnabled(!ui->btnMicVol->isChecked());
    ShowVolume(ui->sldMic, state.nMicVolume);
}

// The library's value is shown, not sent back: an echo of a state still on
// its way would undo the operator's newer move.
void IntercomPlayCtrl::ShowVolume(QSlider* slider, int value)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
    slider->setToolTip(QString::number(slider->value()));
}

void IntercomPlayCtrl::onMicVolChanged(int value)
{
    // A slider disabled because its switch is off sends nothing.
    if (!ui->sldMic->isEnabled())
        return;
    ui->sldMic->setToolTip(QString::number(value));
    emit set_mic_vol(value);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int value)
{
    if (!ui->sldSpeaker->isEnabled())
        return;
    ui->sldSpeaker->setToolTip(QString::number(value));
    emit set_speaker_vol(value);
}

void IntercomPlayCtrl::on_btnSpeakerVol_clicked()
{
    emit set_silent(ui->btnSpeakerVol->isChecked());
}

void IntercomPlayCtrl::on_btnMicVol_clicked()
{
    emit set_mute(ui->btnMicVol->isChecked());
}

void IntercomPlayCtrl::on_btnSpeaker_clicked()
{
    emit ctrl_broadcast(ui->btnSpeaker->isChecked());
}

void IntercomPlayCtrl::on_btnMic_clicked()
{
    // The bar's stop always overrides keep-talk.
    emit ctrl_intercom(ui->btnMic->isChecked(), true);
}

#include "moc_intercom_play_ctrl.cpp"
