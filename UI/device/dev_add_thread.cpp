/*
 * Runs the device-adding task. Work() runs on the task thread, calls the service once per device
 * and records a (list position, code) pair for each. After the task ends, the starter calls
 * ReportResults(), which turns the failures into messages through FailureTexts().
 */
#include "device/dev_add_thread.h"

#include <QCoreApplication>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"

DevAddThread::DevAddThread(const QList<CDeviceBean>& devices, qint64 groupId, int freeRoom)
    : DevAddThread(devices, groupId, freeRoom, true)
{
}

DevAddThread::DevAddThread(const QList<CDeviceBean>& devices, qint64 groupId, int freeRoom, bool newIds)
    : m_devices(devices)
    , m_groupId(groupId)
    , m_freeRoom(freeRoom)
    , m_newIds(newIds)
{
}

DevAddThread::~DevAddThread() = default;

int DevAddThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Stops at cancellation or once the free room is used up, and later devices get no result.
    // With room 2 and four devices, where the first fails and the next two succeed, three results
    // are left and the fourth device is never tried.
    for (int i = 0; i < m_devices.size() && m_freeRoom > 0; ++i) {
        if (IsCancelled())
            break;
        CDeviceBean device = m_devices.at(i);
        // -1 makes each record a new one; the decoder task keeps the ids as given.
        if (m_newIds)
            device.id = -1;
        const int rc = svc->DevAddElement(device, m_groupId);
        m_results.emplace_back(i, rc);
        if (rc == 0)
            --m_freeRoom;
        else
            ORVANE_LOG(3, "DevAddElement(%s) failed: %d", device.ip.c_str(), rc);
    }
    // The task itself always succeeds; each device's failure lives only in the results.
    return 0;
}

QStringList DevAddThread::FailureTexts() const
{
    QStringList texts;
    for (const CBatchTaskResult& r : m_results) {
        // Successes, and positions outside the list, give no sentence.
        if (r.result == 0 || r.id < 0 || r.id >= m_devices.size())
            continue;
        const CDeviceBean& device = m_devices.at(static_cast<int>(r.id));
        // A device is named by its IP, or by its name when the IP is empty.
        const QString which = QString::fromStdString(device.ip.empty() ? device.name : device.ip);
        texts << QCoreApplication::translate("DevAddThread", "Failed to add %1: %2")
                     .arg(which, TxtErrCode::GetInstance()->GetErrText(r.result));
    }
    return texts;
}

void DevAddThread::ReportResults() const
{
    PopInfo* pop = PopInfo::GetInstance();
    pop->ShowBatchResult(m_results, true);
    for (const QString& text : FailureTexts())
        pop->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}
