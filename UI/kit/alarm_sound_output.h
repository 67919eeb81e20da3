#pragma once
// Where alarm sounds are played. The alarm player hands one file at a time to
// an output and starts the next when the output reports the end of the last
// one; the settings' sound tests play a file once each. Outputs come from
// alarmsound::CreateOutput, where tests put a recording fake; the client uses
// SoundEffectOutput.

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

class ISoundEffect;
class QTimer;

class IAlarmSoundOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts playing the file. false: nothing was started and finished() will
    // not follow. true: finished() follows exactly once, when the sound ended
    // or failed on the way.
    virtual bool Start(const QString& path) = 0;

signals:
    void finished();
};

// Plays WAV files through QtMultimedia. QSound cannot tell when a sound ends,
// which sequential repeats need, so this uses the QSoundEffect behind it,
// from the sound module loaded with the first sound. A missing audio device,
// module or an unreadable file is logged, never fatal.
class SoundEffectOutput : public IAlarmSoundOutput {
    Q_OBJECT
public:
    explicit SoundEffectOutput(QObject* parent = nullptr);
    ~SoundEffectOutput() override;
    bool Start(const QString& path) override;
    // The length of a complete PCM WAV file (8 or 16 bits), the only kind
    // QSoundEffect plays; -1 for any other file.
    static qint64 WavDurationMs(const QString& path);

    // A sound that has not reported its end this long after its length is
    // taken as ended.
    static constexpr int kEndMarginMs = 1500;
    // No alarm sound plays longer than this.
    static constexpr int kMaxPlayMs = 10 * 60 * 1000;

private:
    void OnStatusChanged();
    void OnPlayingChanged();
    void OnGuardTimeout();
    void Finish();

    bool CreateEffect();

    std::unique_ptr<ISoundEffect> m_pEffect;
    QTimer* m_pGuard = nullptr;
    QString m_strPath;
    bool m_bActive = false;
    bool m_bStarted = false;
};

namespace alarmsound {

using OutputFactory = std::function<IAlarmSoundOutput*()>;
// The outputs that CreateOutput makes from now on; an empty factory brings
// back SoundEffectOutput.
void SetOutputFactory(OutputFactory factory);
// A new output without parent.
IAlarmSoundOutput* CreateOutput();
// Plays the file once on an output of its own, so that sounds started one
// after the other play over each other; the output goes away when the sound
// has ended. false when nothing could be started (missing or unplayable
// file: the output logged why).
bool PlayOnce(const QString& path);

} // namespace alarmsound
