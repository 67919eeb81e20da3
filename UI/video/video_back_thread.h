#pragma once
// The pane's worker thread. Besides the worker's queued requests it runs the
// timer of the pane's channel sequence, so that a busy UI thread cannot stall
// it; the ticks are queued back to the sequence on the UI thread.

#include <QThread>

class QTimer;
class VideoSeqDisplay;

class VideoBackThread : public QThread {
    Q_OBJECT

public:
    explicit VideoBackThread(VideoSeqDisplay* sequence, QObject* parent = nullptr);
    ~VideoBackThread() override;

    // The sequence timer's interval once the requests queued before this
    // question are served; 0 while it is stopped, -1 when the thread does not
    // run. Blocks the calling (UI) thread for that moment.
    int TimerInterval() const;

protected:
    void run() override;

private:
    VideoSeqDisplay* m_pSequence;
    QTimer* m_pTimer = nullptr;
};
