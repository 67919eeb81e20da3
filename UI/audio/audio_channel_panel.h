#pragma once
// The audio channel tree shared by two-way audio and broadcast: devices of
// kind 0, 4 or 5 with the audio channels the library lists for one rights
// filter, and a voice observer whose states reach ApplyVoiceState on the
// user-interface thread.

#include "audio/voice_state_copies.h"
#include "kit/logic_device_panel.h"
#include "observer.h"

class CVoiceStateInfo;

class AudioChannelPanel : public LogicDevicePanel, public IObserver<CVoiceStateInfo> {
    Q_OBJECT

public:
    // filter: the rights word asked of the channel lists.
    AudioChannelPanel(int filter, QWidget* parent);
    ~AudioChannelPanel() override;

    // Kinds whose devices the audio trees show.
    static bool IsAudioDeviceKind(int category);

    using DevicePanel::OnServiceEvent;
    // Library thread: copies the state and hands it on.
    void OnServiceEvent(const CVoiceStateInfo& state) override;

signals:
    void voice_status(CVoiceStateInfo* state);

public slots:
    void OnVoiceStatus(CVoiceStateInfo* pBean);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
    // A voice state on the user-interface thread.
    virtual void ApplyVoiceState(const CVoiceStateInfo& state);
    // Registers the voice observer: the last step of a subclass's constructor.
    void AttachVoice();
    // Ends the registration: the first step of a subclass's destructor.
    void DetachVoice();

private:
    // Channels of an offline device show offline, with the device's reason.
    void TakeDeviceStatus(std::list<CChannelBean>& channels);

    int m_nFilter;
    bool m_bAttached = false;
    VoiceStateCopies m_copies;
};
