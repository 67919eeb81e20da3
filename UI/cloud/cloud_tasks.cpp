/*
 * Each task's Work hands one cloud call to the service singleton and ends with that call's return
 * code. The time-sync thread instead walks a copy of its id list, records one result per device,
 * and checks the stop flag before each device, so a stop skips the devices not yet started.
 */
#include "cloud/cloud_tasks.h"

#include "service_manager.h"

DevCloudLoginThread::DevCloudLoginThread(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{
}

int DevCloudLoginThread::Work()
{
    return CServiceManager::GetInstance()->MyCloudLogin(
        m_user.toUtf8().constData(), m_password.toUtf8().constData());
}

int DevCloudRefreshThread::Work()
{
    return CServiceManager::GetInstance()->MyCloudRefresh();
}

int DevCloudLogoutThread::Work()
{
    return CServiceManager::GetInstance()->MyCloudLogout();
}

DevCloudManageThread::DevCloudManageThread(const std::list<DEV_ID>& ids, bool manage)
    : m_ids(ids)
    , m_manage(manage)
{
}

int DevCloudManageThread::Work()
{
    // The DEV_ID list is copied into a long long list for DevUpdateManageState, and the manage
    // flag becomes 1 or 0.
    std::list<long long> ids(m_ids.begin(), m_ids.end());
    return CServiceManager::GetInstance()->DevUpdateManageState(ids, m_manage ? 1 : 0);
}

void CloudTimeSyncThread::run()
{
    const std::list<qint64> ids = m_ids;
    m_results.clear();
    for (qint64 id : ids) {
        if (m_stop.load())
            return;
        m_results.emplace_back(id, CServiceManager::GetInstance()->DevSyncTime(id));
    }
}

#include "moc_cloud_tasks.cpp"
