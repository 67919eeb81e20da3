#include "shell/play_sound_handle.h"

#include "common/alarm_sound_choice.h"
#include "common/sys_config_access.h"
#include "kit/alarm_sound_output.h"
#include "service_manager.h"
#include "svc_codes.h"

PlaySoundHandle::PlaySoundHandle(IAlarmSoundOutput* output, QObject* parent)
    : QObject(parent)
    , m_pOutput(output ? output : alarmsound::CreateOutput())
{
    m_pOutput->setParent(this);
    connect(m_pOutput, &IAlarmSoundOutput::finished, this, &PlaySoundHandle::OnOutputFinished);
}

PlaySoundHandle::~PlaySoundHandle() = default;

// The text is not spoken: the client has no speech engine, so text-to-speech
// mode plays the sound file like the local-sound mode.
void PlaySoundHandle::OnPlayAlarmSound(QString strSoundText, qint64 alarmType)
{
    Q_UNUSED(strSoundText);
    CAlarmParam param;
    const int result = SysConfigAccess::Get(param);
    if (result != SVC_OK) {
        emit playFailed(result);
        return;
    }
    if (param.enableSound != 1)
        return;
    const QString path = alarmsound::SoundFileFor(param, alarmType);
    int dropped = 0;
    for (int i = 0; i < param.repeatTimes; ++i) {
        if (m_listPending.size() >= kMaxPending) {
            ++dropped;
            continue;
        }
        m_listPending.append(path);
    }
    if (dropped > 0)
        ORVANE_LOG(3, "Alarm sounds waiting exceed %d; %d plays dropped", kMaxPending, dropped);
    if (!m_bPlaying)
        PlayNext();
}

void PlaySoundHandle::PlayNext()
{
    while (!m_listPending.isEmpty()) {
        // Switching the sound off also silences the repeats still waiting.
        CAlarmParam param;
        if (SysConfigAccess::Get(param) == SVC_OK && param.enableSound != 1) {
            m_listPending.clear();
            break;
        }
        const QString path = m_listPending.takeFirst();
        if (path.isEmpty()) {
            ORVANE_LOG(4, "No alarm sound file is set");
            m_listPending.removeAll(path);
            continue;
        }
        if (m_pOutput->Start(path)) {
            m_bPlaying = true;
            return;
        }
        // The output logged why; the same file would fail again.
        m_listPending.removeAll(path);
    }
    m_bPlaying = false;
}

void PlaySoundHandle::OnOutputFinished()
{
    m_bPlaying = false;
    PlayNext();
}

#include "moc_play_sound_handle.cpp"
