#pragma once
// Stops of many wall sub-windows and window sequences in one task. Each
// success goes back on its own; the last failure's code stays for the report.

#include <QList>

#include <atomic>

#include "kit/waitingdlg.h"
#include "records_wall.h"

class WallScreenStopAllThread : public TaskThread {
    Q_OBJECT

public:
    explicit WallScreenStopAllThread(const QList<CVideoWallStopParam>& requests);

    // Read once the task has finished.
    int GetErrorCode() const { return m_nError; }

signals:
    void stop_play_finished(int wndId, int index);

protected:
    int Work() override;

private:
    const QList<CVideoWallStopParam> m_requests;
    std::atomic<int> m_nError { 0 };
};
