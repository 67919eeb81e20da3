/*
 * Background poller. SetRows hands over a row list under the mutex and raises a restart flag. Each
 * pass of Work copies the list, asks the recording state of every row and the disks of each
 * recorder, and emits recording values only where they differ from the copy. A restart flag seen
 * between rows begins a new pass on the latest list.
 */
#include "device/refresh_status_thread.h"

#include <QDateTime>

#include "service_manager.h"

RefreshStatusThread::RefreshStatusThread()
{
    // Registered so that CDiskListInfo can travel through the queued disk signal.
    qRegisterMetaType<CDiskListInfo>("CDiskListInfo");
}

RefreshStatusThread::~RefreshStatusThread()
{
    // The running pass ends before its next row.
    m_stop = true;
    wait();
}

void RefreshStatusThread::SetRows(const QList<CDevStatusBean>& rows)
{
    QMutexLocker lock(&m_mutex);
    m_rows = rows;
    m_restart = true;
}

bool RefreshStatusThread::IsRecording(const std::string& code)
{
    int result = 0;
    const int rc = CServiceManager::GetInstance()->AvIsRecording(code, QDateTime::currentSecsSinceEpoch(), result);
    // A failed query is logged and read as not recording, so a row stored as recording then gets a
    // change to false.
    if (rc != 0)
        ORVANE_LOG(2, "AvIsRecording(%s): %d; counted as not recording", code.c_str(), rc);
    return rc == 0 && result != 0;
}

int RefreshStatusThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CDevStatusBean> rows;
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            rows = m_rows; // this pass works on its own copy
            m_restart = false;
        }
        bool restarted = false;
        for (int i = 0; i < rows.size() && !restarted; ++i) {
            if (m_stop)
                return 0;
            {
                QMutexLocker lock(&m_mutex);
                restarted = m_restart;
            }
            if (restarted)
                break;
            const CDevStatusBean& row = rows.at(i);
            const bool recording = IsRecording(row.Code());
            if (recording != (row.nRecording != 0))
                emit rec_status_changed(QString::fromStdString(row.Code()), recording);
            if (row.nIsDevice && CDevStatusBean::IsRecorder(row.devInfo.type)) {
                CDiskListInfo info;
                // A failed disk query still emits, with empty info marked unavailable.
                if (svc->DevGetDiskStatus(row.devInfo.id, info) != 0) {
                    info = CDiskListInfo();
                    info.state = DISK_LIST_UNAVAILABLE;
                }
                emit disk_status_changed(row.devInfo.id, info);
            }
        }
        if (!restarted)
            return 0;
    }
}

#include "moc_refresh_status_thread.cpp"
