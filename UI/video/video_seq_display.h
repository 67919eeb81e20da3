#pragma once
// The pane's channel sequence: cycles the channels of a sequence resource
// through its one pane, one at a time at the resource's interval. Its timer
// lives in the pane's worker thread (VideoBackThread); the object itself, and
// every field, stays on the UI thread. While no sequence runs the timer ticks
// every 30 s and a live pane that lost its play asks for it again.

#include <QObject>

#include <memory>

class CPatrolBean;

class VideoPlay;

class VideoSeqDisplay : public QObject {
    Q_OBJECT

public:
    static constexpr int kIdleIntervalMs = 30000;

    explicit VideoSeqDisplay(VideoPlay* owner, QObject* parent = nullptr);
    ~VideoSeqDisplay() override;

    // Loads the sequence and shows its first element; a sequence the library
    // cannot give, or an empty one, leaves the pane idle.
    void Start(qint64 id);
    void Stop();
    void Next();
    void Prev();
    void PauseResume();

    // Positive while a sequence runs, -1 otherwise.
    qint64 GetId() const;
    bool IsRunning() const { return GetId() > 0; }
    bool IsPaused() const { return m_bPaused; }
    int GetPosition() const { return m_nPosition; }
    const CPatrolBean& GetSequence() const { return *m_pSequence; }

public slots:
    void OnTimeout();

signals:
    void start_timer(int ms);
    void stop_timer();

private:
    void ShowCurrent();
    int IntervalMs() const;

    int m_nPosition = 0;
    std::unique_ptr<CPatrolBean> m_pSequence;
    bool m_bPaused = false;
    VideoPlay* m_pOwner;
};
