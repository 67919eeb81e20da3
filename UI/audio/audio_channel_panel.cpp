/*
 * Limits the logic device tree to audio channels of devices that pass IsAudioDeviceKind, querying
 * the service with the stored rights filter. It also copies an offline device's status onto its
 * channels. Voice states are copied on the service thread, queued through voice_status and applied
 * by the overridable ApplyVoiceState on the panel's thread, after which the copy is released.
 * Subclasses call AttachVoice and DetachVoice. The m_bAttached flag makes the destructor's detach
 * do nothing when the panel was never attached or is already detached.
 */
#include "audio/audio_channel_panel.h"

#include "service_manager.h"

AudioChannelPanel::AudioChannelPanel(int filter, QWidget* parent)
    : LogicDevicePanel(parent)
    , m_nFilter(filter)
{
    // The connection is queued so that ApplyVoiceState runs on the panel's thread, not the
    // library's.
    connect(this, &AudioChannelPanel::voice_status, this, &AudioChannelPanel::OnVoiceStatus, Qt::QueuedConnection);
}

AudioChannelPanel::~AudioChannelPanel()
{
    DetachVoice();
}

void AudioChannelPanel::AttachVoice()
{
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
    m_bAttached = true;
}

void AudioChannelPanel::DetachVoice()
{
    if (!m_bAttached)
        return;
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    m_bAttached = false;
}

bool AudioChannelPanel::IsAudioDeviceKind(int category)
{
    return category == DEVICE_KIND_ENCODING || category == DEVICE_KIND_SHARED_CLOUD
        || category == DEVICE_KIND_PLATE_CAMERA;
}

void AudioChannelPanel::OnServiceEvent(const CVoiceStateInfo& state)
{
    emit voice_status(m_copies.Take(state));
}

void AudioChannelPanel::OnVoiceStatus(CVoiceStateInfo* pBean)
{
    if (pBean)
        ApplyVoiceState(*pBean);
    // Release is called for every pointer the signal carried, null included, and only after
    // ApplyVoiceState has finished with it.
    m_copies.Release(pBean);
}

void AudioChannelPanel::ApplyVoiceState(const CVoiceStateInfo&)
{
}

void AudioChannelPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_AUDIO, m_nFilter, channels);
    // A failed query is reported, but whatever the list holds still goes through the status pass.
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
    TakeDeviceStatus(channels);
}

void AudioChannelPanel::TakeDeviceStatus(std::list<CChannelBean>& channels)
{
    // A channel can be talked to only through its device: an offline device
    // leaves its channels offline too, whatever they last reported.
    for (CChannelBean& chn : channels) {
        CDeviceBean dev;
        // A channel is overwritten only when it reports online and its device does not. A device
        // that cannot be read leaves its channels as they reported.
        if (GetDeviceOnce(CChannelBean::DevIdOf(chn.id), dev) == SVC_OK && !IsOnlineStatus(dev.status)
            && IsOnlineStatus(chn.status))
            chn.status = dev.status;
    }
}

bool AudioChannelPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    if (!IsAudioDeviceKind(dev.category))
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

void AudioChannelPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    const int rc
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_AUDIO, m_nFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
    // A group lists channels of any device: those of other kinds stay out here too.
    channels.remove_if([this](const CChannelBean& chn) {
        CDeviceBean dev;
        // Channels whose device cannot be read are removed as well.
        return GetDeviceOnce(chn.devId, dev) != SVC_OK || !IsAudioDeviceKind(dev.category);
    });
    TakeDeviceStatus(channels);
}

#include "moc_audio_channel_panel.cpp"
