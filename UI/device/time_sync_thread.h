#pragma once
// Sets the clocks of devices to this computer's, one device after another,
// on its own thread; reused for every synchronisation of the encoding tab.

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <list>

#include "records_device.h"

class TimeSyncThread : public QThread {
    Q_OBJECT

public:
    TimeSyncThread();
    ~TimeSyncThread() override;

    // Before start, on the user-interface thread.
    virtual void SetDevices(const QList<qint64>& ids);
    // The run ends before its next device.
    virtual void Stop();

    // Per device served: (device id, code). Complete once the thread finished.
    std::list<CBatchTaskResult> GetResults() const;

protected:
    void run() override;

private:
    QList<qint64> m_ids;
    std::atomic<bool> m_stop { false };
    mutable QMutex m_mutex;
    std::list<CBatchTaskResult> m_results;
};
