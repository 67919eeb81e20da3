#pragma once
// Polls, row by row, whether each device and camera of the status window
// records and the disks of every recorder; reports differences from the rows
// it was handed. A new list handed over during a pass restarts the pass on it.

#include <QList>
#include <QMutex>

#include <atomic>

#include "device/dev_status_bean.h"
#include "kit/waitingdlg.h"

class RefreshStatusThread : public TaskThread {
    Q_OBJECT

public:
    RefreshStatusThread();
    ~RefreshStatusThread() override;

    // The rows of the next pass; a running pass starts over with them.
    void SetRows(const QList<CDevStatusBean>& rows);
    void RequestStop() { m_stop = true; }
    void ClearStop() { m_stop = false; }

    static bool IsRecording(const std::string& code);

signals:
    void rec_status_changed(QString code, bool recording);
    void disk_status_changed(qint64 devId, CDiskListInfo info);

protected:
    int Work() override;

private:
    QMutex m_mutex;
    QList<CDevStatusBean> m_rows;
    bool m_restart = false;
    std::atomic<bool> m_stop { false };
};
