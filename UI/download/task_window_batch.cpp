// TaskWindow: the task events of the service and the batch configuration tab.
#include "download/task_window.h"

#include "common/txt_err_code.h"
#include "download/task_tree_model.h"
#include "download/task_tree_view_ex.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "svc_codes.h"

void TaskWindow::OnServiceEvent(CEventBean* event)
{
    // Service thread: copy what the call-back may keep, touch nothing else.
    if (!event || event->type != EVENT_TASK_PROGRESS || event->lParam[0] == 0)
        return;
    TaskEvent copy;
    copy.kind = event->nParam[0];
    if (copy.kind == TASK_PAYLOAD_BATCH_START) {
        copy.taskId = event->nParam[1];
        copy.devIds = *reinterpret_cast<const std::list<long long>*>(event->lParam[0]);
    } else if (copy.kind == TASK_PAYLOAD_BATCH_RESULT) {
        copy.result = *reinterpret_cast<const CNewSubRecplanBean*>(event->lParam[0]);
    } else {
        // Downloads are followed once the download tab is built.
        return;
    }
    emit report_event(copy);
}

void TaskWindow::onEventReport(const TaskEvent& event)
{
    if (event.kind == TASK_PAYLOAD_BATCH_RESULT) {
        UpdateConfigResult(event.result.nTaskId, event.result.lDevId, event.result.nResult);
    } else if (event.kind == TASK_PAYLOAD_BATCH_START) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_TASK, tr("Started to configure recording schedules."), std::string(), TAB_BATCH_CONFIG));
        AddConfigTask(event.taskId, event.devIds);
    }
    emit update_status();
}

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
    m_pBatchTree->expand(m_pBatchModel->FindTaskIndex(task));
    m_pBatchTree->viewport()->update();
}

void TaskWindow::UpdateConfigResult(int taskId, long long devId, int result)
{
    const QString text = result == SVC_OK ? tr("Succeeded.") : TxtErrCode::GetInstance()->GetErrText(result);
    const int code = result == SVC_OK ? TaskTreeItem::STATUS_SUCCEEDED : TaskTreeItem::STATUS_FAILED;
    if (!m_pBatchModel->SetResult(taskId, devId, text, code))
        ORVANE_LOG(3, "result %d of device %lld for unknown task %d", result, devId, taskId);
}
