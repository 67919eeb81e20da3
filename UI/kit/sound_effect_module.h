#pragma once
// The sound module (libOrvaneSound) plays sounds through QtMultimedia, which
// brings the audio libraries with it. The client loads the module when it
// plays its first alarm sound, not at start-up. This header is all the two
// share: plain virtual calls, no Qt object crossing between them.

#include <QUrl>

#include <functional>

class ISoundEffect {
public:
    virtual ~ISoundEffect() = default;
    virtual void SetSource(const QUrl& url) = 0;
    virtual QUrl Source() const = 0;
    virtual void SetLoopCount(int count) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsFailed() const = 0;
    virtual bool IsPlaying() const = 0;
};

// Called on the thread that created the effect when its load status or its
// playing state changed.
using SoundEffectChanged = std::function<void()>;

// The module's one entry: a new effect living on the calling thread.
using CreateSoundEffectFn = ISoundEffect* (*)(SoundEffectChanged onStatus, SoundEffectChanged onPlaying);
constexpr const char kCreateSoundEffect[] = "OrvaneCreateSoundEffect";
constexpr const char kSoundModule[] = "OrvaneSound";
