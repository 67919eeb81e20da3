// The sound module: QSoundEffect behind the plain interface the client loads.
#include <QSoundEffect>

#include <memory>

#include "kit/sound_effect_module.h"

namespace {

// Owns one QSoundEffect, which is destroyed along with this wrapper.
class SoundEffect : public ISoundEffect {
public:
    SoundEffect(SoundEffectChanged onStatus, SoundEffectChanged onPlaying)
        : m_effect(std::make_unique<QSoundEffect>())
    {
        // The effect is the context object, so the callbacks run on the effect's thread and are
        // disconnected when the effect is destroyed.
        QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(), std::move(onStatus));
        QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, m_effect.get(), std::move(onPlaying));
    }

    void SetSource(const QUrl& url) override { m_effect->setSource(url); }
    QUrl Source() const override { return m_effect->source(); }
    void SetLoopCount(int count) override { m_effect->setLoopCount(count); }
    void Play() override { m_effect->play(); }
    void Stop() override { m_effect->stop(); }
    // Only the Error status counts as failed; an effect that is still loading reports false.
    bool IsFailed() const override { return m_effect->status() == QSoundEffect::Error; }
    bool IsPlaying() const override { return m_effect->isPlaying(); }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

// extern "C" with default visibility exports the name unmangled, so the client can look it up as
// kCreateSoundEffect. The caller owns the returned effect and deletes it through the virtual
// destructor.
extern "C" __attribute__((visibility("default"))) ISoundEffect* OrvaneCreateSoundEffect(
    SoundEffectChanged onStatus, SoundEffectChanged onPlaying)
{
    return new SoundEffect(std::move(onStatus), std::move(onPlaying));
}
