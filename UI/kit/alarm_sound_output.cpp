#include "kit/alarm_sound_output.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QUrl>

#include "service_manager.h"
#include "kit/sound_effect_module.h"

namespace {

quint32 Le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

} // namespace

// QtMultimedia's loader waits for ever on a file it cannot decode, and the
// sound effect then blocks when it is destroyed. So only complete PCM WAV
// files are handed to it.
qint64 SoundEffectOutput::WavDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    char head[12];
    if (file.read(head, 12) != 12 || memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "WAVE", 4) != 0)
        return -1;
    bool pcmFormat = false;
    qint64 byteRate = 0;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        char chunk[8];
        if (!file.seek(pos) || file.read(chunk, 8) != 8)
            return -1;
        const qint64 length = Le32(chunk + 4);
        if (memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (length < 16 || file.read(fmt, 16) != 16)
                return -1;
            const int format = quint8(fmt[0]) | quint8(fmt[1]) << 8;
            const int channels = quint8(fmt[2]) | quint8(fmt[3]) << 8;
            const int bits = quint8(fmt[14]) | quint8(fmt[15]) << 8;
            byteRate = Le32(fmt + 8);
            pcmFormat = format == 1 && channels > 0 && (bits == 8 || bits == 16) && byteRate > 0;
            if (!pcmFormat)
                return -1;
        } else if (memcmp(chunk, "data", 4) == 0) {
            if (!pcmFormat || length <= 0 || pos + 8 + length > size)
                return -1;
            return length * 1000 / byteRate;
        }
        pos += 8 + length + (length & 1);
    }
    return -1;
}

SoundEffectOutput::SoundEffectOutput(QObject* parent)
    : IAlarmSoundOutput(parent)
{
}

SoundEffectOutput::~SoundEffectOutput()
{
    // The effect may still report while it goes: nothing is active any more.
    m_bActive = false;
    m_pEffect.reset();
}

bool SoundEffectOutput::CreateEffect()
{
    // Loaded once and kept: effects of the module may live until the end.
    static QLibrary module(CCommonUtil::GetModulePath() + QLatin1String(kSoundModule));
    const auto create = reinterpret_cast<CreateSoundEffectFn>(module.resolve(kCreateSoundEffect));
    if (!create) {
        ORVANE_LOG(4, "Alarm sound module not loaded: %s", qUtf8Printable(module.errorString()));
        return false;
    }
    m_pEffect.reset(create([this] { OnStatusChanged(); }, [this] { OnPlayingChanged(); }));
    return m_pEffect != nullptr;
}

bool SoundEffectOutput::Start(const QString& path)
{
    if (m_bActive) {
        ORVANE_LOG(4, "Alarm sound %s asked while another plays", qUtf8Printable(path));
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        ORVANE_LOG(4, "Alarm sound file not found: %s", qUtf8Printable(path));
        return false;
    }
    const qint64 durationMs = WavDurationMs(path);
    if (durationMs < 0) {
        ORVANE_LOG(4, "Alarm sound file is not a PCM WAV file: %s", qUtf8Printable(path));
        return false;
    }
    // Created here, on the sound thread, where its timers and device live.
    if (!m_pEffect) {
        if (!CreateEffect())
            return false;
        m_pGuard = new QTimer(this);
        m_pGuard->setSingleShot(true);
        connect(m_pGuard, &QTimer::timeout, this, &SoundEffectOutput::OnGuardTimeout);
    }
    m_strPath = path;
    m_bActive = true;
    m_bStarted = false;
    // Without an audio device the effect may claim to play for ever.
    m_pGuard->start(static_cast<int>(qMin<qint64>(durationMs + kEndMarginMs, kMaxPlayMs)));
    m_pEffect->SetLoopCount(1);
    const QUrl url = QUrl::fromLocalFile(path);
    if (m_pEffect->Source() != url)
        m_pEffect->SetSource(url);
    m_pEffect->Play();
    // A source that failed to load before stays failed and sends no new status.
    OnStatusChanged();
    return true;
}

void SoundEffectOutput::OnStatusChanged()
{
    if (m_bActive && m_pEffect->IsFailed()) {
        ORVANE_LOG(4, "Alarm sound %s cannot be played", qUtf8Printable(m_strPath));
        Finish();
    }
}

void SoundEffectOutput::OnPlayingChanged()
{
    if (!m_bActive)
        return;
    if (m_pEffect->IsPlaying())
        m_bStarted = true;
    else if (m_bStarted)
        Finish();
}

void SoundEffectOutput::OnGuardTimeout()
{
    if (!m_bActive)
        return;
    ORVANE_LOG(2, "Alarm sound %s did not report its end (no audio device?)", qUtf8Printable(m_strPath));
    m_pEffect->Stop();
    Finish();
}

void SoundEffectOutput::Finish()
{
    // Stopping the effect may report the end once more.
    if (!m_bActive)
        return;
    m_bActive = false;
    m_bStarted = false;
    m_pGuard->stop();
    // Never from inside Start(): the player may start the next sound on it.
    QMetaObject::invokeMethod(this, &IAlarmSoundOutput::finished, Qt::QueuedConnection);
}

namespace alarmsound {
namespace {
OutputFactory& Factory()
{
    static OutputFactory factory;
    return factory;
}
} // namespace

void SetOutputFactory(OutputFactory factory)
{
    Factory() = std::move(factory);
}

IAlarmSoundOutput* CreateOutput()
{
    const OutputFactory& factory = Factory();
    return factory ? factory() : new SoundEffectOutput;
}

bool PlayOnce(const QString& path)
{
    IAlarmSoundOutput* output = CreateOutput();
    QObject::connect(output, &IAlarmSoundOutput::finished, output, &QObject::deleteLater);
    if (output->Start(path))
        return true;
    delete output;
    return false;
}

} // namespace alarmsound

#include "moc_alarm_sound_output.cpp"
