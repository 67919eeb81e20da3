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

protected:
    void run() override;

private:
    VideoSeqDisplay* m_pSequence;
    QTimer* m_pTimer = nullptr;
};
