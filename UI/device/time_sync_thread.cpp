/*
 * Thread that syncs each device's clock in turn from a copied id list. It records (id, code) under
 * the mutex after every device, so GetResults called mid-run returns the devices done so far.
 */
#include "device/time_sync_thread.h"

#include "service_manager.h"

TimeSyncThread::TimeSyncThread() = default;

TimeSyncThread::~TimeSyncThread()
{
    Stop();
    wait();
}

void TimeSyncThread::SetDevices(const QList<qint64>& ids)
{
    QMutexLocker lock(&m_mutex);
    m_ids = ids;
    // Clearing here drops the results of the previous run.
    m_results.clear();
}

void TimeSyncThread::Stop()
{
    m_stop = true;
}

std::list<CBatchTaskResult> TimeSyncThread::GetResults() const
{
    QMutexLocker lock(&m_mutex);
    return m_results;
}

void TimeSyncThread::run()
{
    QList<qint64> ids;
    {
        QMutexLocker lock(&m_mutex);
        ids = m_ids;
    }
    for (qint64 id : ids) {
        // Stop is checked before each device, so a call already started still finishes and records
        // its result.
        if (m_stop)
            break;
        const int rc = CServiceManager::GetInstance()->DevSyncTime(id);
        if (rc != 0)
            ORVANE_LOG(3, "DevSyncTime(%lld) failed: %d", id, rc);
        QMutexLocker lock(&m_mutex);
        m_results.emplace_back(id, rc);
    }
}

#include "moc_time_sync_thread.cpp"
