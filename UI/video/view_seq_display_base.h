#pragma once
// What the two view sequences of a live grid share: the repeating timer, the
// interval, the paused, running and position state, and pausing.

#include <QObject>

class QTimer;

class ViewSeqDisplayBase : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultIntervalSeconds = 5;

    explicit ViewSeqDisplayBase(QObject* parent = nullptr);
    ~ViewSeqDisplayBase() override;

    bool IsRunning() const { return m_nRunning != 0; }
    bool IsPaused() const { return m_nPaused != 0; }
    int GetPosition() const { return m_nPosition; }
    int GetInterval() const { return m_nInterval; }
    bool IsTimerActive() const;

    virtual void Stop() = 0;
    virtual void Next() = 0;
    virtual void Prev() = 0;
    // A running sequence stops its timer; a paused one restarts it.
    void PauseResume();

public slots:
    void OnTimeout();

protected:
    // Running from position 0 with the interval (seconds, at least 1).
    void Begin(int intervalSeconds);
    // Position, paused and running back to 0; timer stopped.
    void Reset();
    void StartTimer();
    // Starts the interval again from now, unless paused.
    void RestartTimer();

    int m_nInterval = kDefaultIntervalSeconds;
    int m_nPaused = 0;
    int m_nRunning = 0;
    int m_nPosition = 0;

private:
    QTimer* m_pTimer;
};
