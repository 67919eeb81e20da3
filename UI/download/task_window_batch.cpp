// TaskWindow: the batch configuration tab.
#include "download/task_window.h"

#include "common/txt_err_code.h"
#include "download/task_tree_model.h"
#include "download/task_tree_view_ex.h"
#include "service_manager.h"
#include "svc_codes.h"

void TaskWindow::AddConfigTask(int taskId, const std::list<long long>& devIds)
{
    QList<TaskItemValue> values;
    for (long long devId : devIds) {
        CDeviceBean device;
        // A device that cannot be read still gets its row, without texts.
        if (const int rc = CServiceManager::GetInstance()->DevGetElement(devId, device))
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d", devId, rc);
        TaskItemValue value;
        value.kind = TaskTreeItem::NODE_RECORD_PLAN;
        value.taskId = taskId;
        value.devType = QString::fromStdString(device.model);
        value.address = QString::fromStdString(device.ip);
        // The device's name first: that is how the operator knows it.
        value.title = QStringLiteral("%1  %2  %3").arg(QString::fromStdString(device.name), value.devType, value.address)
                          .trimmed();
        value.progress = 0;
        value.statusText = tr("Waiting");
        value.statusCode = TaskTreeItem::STATUS_PENDING;
        value.devId = devId;
        values.append(value);
    }
    // The rows are inserted, so earlier tasks keep their folding.
    TaskTreeItem* task = m_pBatchModel->AddTask(taskId, values, TaskTreeItem::NODE_RECORD_PLAN);
    m_pBatchModel->HideEmptyTasks();
    BatchTree()->expand(m_pBatchModel->FindTaskIndex(task));
    BatchTree()->viewport()->update();
}

void TaskWindow::UpdateConfigResult(int taskId, long long devId, int result)
{
    const QString text = result == SVC_OK ? tr("Succeeded.") : TxtErrCode::GetInstance()->GetErrText(result);
    const int code = result == SVC_OK ? TaskTreeItem::STATUS_SUCCEEDED : TaskTreeItem::STATUS_FAILED;
    if (!m_pBatchModel->SetResult(taskId, devId, text, code))
        ORVANE_LOG(3, "result %d of device %lld for unknown task %d", result, devId, taskId);
}
