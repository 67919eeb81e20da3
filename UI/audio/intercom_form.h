#pragma once
// The two-way audio tab: the channel tree on the left; on the right the talk
// area (the linked camera live in a video pane, or the device picture for a
// channel without video), the status strip and the control bar. What it
// shows follows the library's voice states, which the audio page hands over.

#include <QWidget>

#include <atomic>

#include "records_device.h"
#include "records_video.h"

class IntercomDevice;
class IntercomPanel;
class IntercomPlayCtrl;
class IntercomStatus;
class QShowEvent;
class VideoPlay;

namespace Ui {
class IntercomForm;
}

class IntercomForm : public QWidget {
    Q_OBJECT

public:
    explicit IntercomForm(QWidget* parent = nullptr);
    ~IntercomForm() override;

    // User-interface thread: mirrors a new state.
    void UpdateVoiceStatus(const CVoiceStateInfo& state);
    // Library thread, before UpdateVoiceStatus: stops the pane at once when
    // no talk with video runs.
    void StopIdlePane(const CVoiceStateInfo& state);
    // The page's tab closed: stops a talk unless the library keeps it.
    void StopOnClose();
    // A login: stops a talk whatever keeps it, reloads the tree.
    void ResetForm();

    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }
    IntercomDevice* GetDevicePicture() const { return m_pDevice; }
    IntercomPanel* GetPanel() const;
    IntercomPlayCtrl* GetPlayCtrl() const;
    bool IsAudioOnly() const { return m_bAudioOnly.load(); }
    const CVoiceStateInfo& GetVoiceState() const { return m_voiceState; }

public slots:
    void OnPlayAudio(CHN_ID chn);
    void OnCtrlIntercom(bool start, bool forced);
    void OnSetMute(bool micOff);
    void OnSetSilent(bool outputOff);
    void OnSetMicVol(int value);
    void OnSetSpeakerVol(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshView();
    bool ConfirmBroadcastInUse();
    void StopTalk();
    void ClosePane();
    static void ShowFailure(int code);

    Ui::IntercomForm* ui;
    VideoPlay* m_pVideoPlay = nullptr;
    IntercomDevice* m_pDevice = nullptr;
    // The talking channel; its id is -1 when none (mirrored in m_talkChnId
    // for the library thread).
    CChannelBean m_talkChannel;
    std::atomic<CHN_ID> m_talkChnId { -1 };
    // The talk's channel has no video: the device picture stands in.
    std::atomic<bool> m_bAudioOnly { false };
    // The video channel this tab last asked the pane to play; -1 once closed.
    CHN_ID m_playingChnId = -1;
    CVoiceStateInfo m_voiceState;
};
