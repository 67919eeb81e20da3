#pragma once
// The control bar under the talk area of both audio functions: start/stop of
// the function, the client's microphone and audio output with their volumes.
// It keeps no state of its own: its owner mirrors each voice state on it.

#include <QWidget>

class CVoiceStateInfo;
class QSlider;

namespace Ui {
class IntercomPlayCtrl;
}

class IntercomPlayCtrl : public QWidget {
    Q_OBJECT

public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);
    ~IntercomPlayCtrl() override;

    // Shows the state by the mode: two-way audio (true) or broadcast (false).
    void SetVoiceState(const CVoiceStateInfo& state);

    // Set by the owner right after construction; true: two-way audio mode.
    bool m_bIntercomMode = true;

signals:
    void ctrl_intercom(bool start, bool forced);
    void ctrl_broadcast(bool start);
    void set_mute(bool micOff);
    void set_silent(bool outputOff);
    void set_speaker_vol(int value);
    void set_mic_vol(int value);

public slots:
    void onMicVolChanged(int value);
    void onSpeakerVolChanged(int value);
    void on_btnSpeakerVol_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMic_clicked();

private:
    static void ShowVolume(QSlider* slider, int value);

    Ui::IntercomPlayCtrl* ui;
};
