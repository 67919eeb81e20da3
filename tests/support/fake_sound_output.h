#pragma once
// A sound output that records what it is asked to play and ends each sound
// when the test says so (or by itself after a while).

#include <algorithm>
#include <memory>
#include <vector>

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "kit/alarm_sound_output.h"

namespace soundtest {

class FakeSoundOutput : public IAlarmSoundOutput {
public:
    // autoFinishMs >= 0: every sound ends by itself after that long.
    explicit FakeSoundOutput(int autoFinishMs = -1)
        : m_autoFinishMs(autoFinishMs)
    {
    }

    bool Start(const QString& path) override
    {
        QMutexLocker lock(&m_mutex);
        if (m_playing)
            ++m_overlaps;
        m_started << path;
        if (m_log) {
            QMutexLocker logLock(&m_log->mutex);
            m_log->paths << path;
        }
        m_playing = true;
        if (m_autoFinishMs >= 0)
            QTimer::singleShot(m_autoFinishMs, this, &FakeSoundOutput::FinishCurrent);
        return true;
    }

    // Ends the sound playing now; call on the output's thread (or queue it there).
    void FinishCurrent()
    {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_playing)
                return;
            m_playing = false;
        }
        emit finished();
    }

    void FinishFromAnyThread()
    {
        QMetaObject::invokeMethod(this, [this] { FinishCurrent(); }, Qt::QueuedConnection);
    }

    QStringList Started() const
    {
        QMutexLocker lock(&m_mutex);
        return m_started;
    }
    // A list shared with other outputs that also gets every path.
    struct Log {
        QMutex mutex;
        QStringList paths;
    };
    void SetLog(std::shared_ptr<Log> log) { m_log = std::move(log); }
    int StartCount() const { return Started().size(); }
    int Overlaps() const
    {
        QMutexLocker lock(&m_mutex);
        return m_overlaps;
    }
    bool IsPlaying() const
    {
        QMutexLocker lock(&m_mutex);
        return m_playing;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_started;
    bool m_playing = false;
    int m_overlaps = 0;
    int m_autoFinishMs;
    std::shared_ptr<Log> m_log;
};

// While it lives, every output the client creates is a FakeSoundOutput that
// finishes at once; all of them are listed here.
class FakeOutputs {
public:
    // finishMs: how long each sound plays.
    explicit FakeOutputs(int finishMs = 0)
    {
        alarmsound::SetOutputFactory([this, finishMs] {
            auto* output = new FakeSoundOutput(finishMs);
            output->SetLog(m_log);
            m_outputs.emplace_back(output);
            return output;
        });
    }
    ~FakeOutputs() { alarmsound::SetOutputFactory(nullptr); }
    // Every file started, in order.
    QStringList Started() const
    {
        QMutexLocker lock(&m_log->mutex);
        return m_log->paths;
    }
    int Created() const { return int(m_outputs.size()); }
    // Outputs the client has not deleted yet.
    int Alive() const
    {
        return int(std::count_if(
            m_outputs.begin(), m_outputs.end(), [](const QPointer<FakeSoundOutput>& o) { return !o.isNull(); }));
    }

private:
    std::shared_ptr<FakeSoundOutput::Log> m_log = std::make_shared<FakeSoundOutput::Log>();
    std::vector<QPointer<FakeSoundOutput>> m_outputs;
};

} // namespace soundtest
