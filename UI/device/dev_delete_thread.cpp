/*
 * Deletes a batch of devices on the task thread and gives every requested id a result, even when
 * the one service call fails.
 */
#include "device/dev_delete_thread.h"

#include "service_manager.h"

DevDeleteThread::DevDeleteThread(const QList<qint64>& deviceIds)
    : m_ids(deviceIds)
{
}

DevDeleteThread::~DevDeleteThread() = default;

int DevDeleteThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids(m_ids.begin(), m_ids.end());
    const int rc = svc->DevDelElements(ids);
    if (rc != 0)
        ORVANE_LOG(3, "DevDelElements(%d devices) failed: %d", int(ids.size()), rc);
    for (qint64 id : m_ids) {
        CDeviceBean left;
        // After a failed call, each device is looked up again; a lookup that fails counts as
        // deleted, with code 0.
        const bool gone = rc == 0 || svc->DevGetElement(id, left) != 0;
        m_results.emplace_back(id, gone ? 0 : rc);
    }
    return rc;
}
