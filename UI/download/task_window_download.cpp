// TaskWindow: the recording-download tab.
#include "download/task_window.h"

#include "common/txt_err_code.h"
#include "download/download_info_model.h"
#include "download/download_task_item.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {

// Shows a task pop-up that carries TAB_RECORDING_DOWNLOAD, so every download notice here is tied
// to the Recording Download tab.
void ShowTaskMsg(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_TASK, text, std::string(), TaskWindow::TAB_RECORDING_DOWNLOAD));
}

} // namespace

// Returns a negative value for a task that is not listed. The row it returns also indexes m_tasks,
// so the model's rows and m_tasks must stay in the same order.
int TaskWindow::RowOf(quint32 taskId) const
{
    return m_pDownloadModel->RowOfTask(taskId);
}

void TaskWindow::OnDownloadEvent(const CDownloadTaskBean& task)
{
    // A report for a listed task updates that row in place. Any other report can only add a new
    // row.
    const int row = RowOf(task.taskId);
    if (row >= 0) {
        DownloadTaskItem* item = m_tasks.at(row);
        // Both flags are taken before the copy below overwrites the old values, so the model knows
        // which parts of the row changed.
        const bool nameChanged = item->m_task.fileName != task.fileName;
        const bool stateChanged = item->m_task.state != task.state;
        item->m_task = task;
        m_pDownloadModel->TaskChanged(row, nameChanged, stateChanged);
        // Each stopped report raises a pop-up, whether the user asked for the stop or the service
        // stopped on an error.
        if (task.state == DOWNLOAD_STATE_STOPPED) {
            QString text = tr("Recording download(%1) stopped.").arg(item->ChannelName());
            // A task that failed says why.
            if (task.errorCode != SVC_OK)
                text += QLatin1Char(' ') + TxtErrCode::GetInstance()->GetErrText(task.errorCode);
            ShowTaskMsg(text);
        } else if (task.state == DOWNLOAD_STATE_FINISHED) {
            ShowTaskMsg(tr("Recording download(%1) completed.").arg(item->ChannelName()));
        }
        return;
    }
    // A task is listed from its first report as waiting; others are not ours.
    if (task.state != DOWNLOAD_STATE_WAITING)
        return;
    // If GetChnInfo fails, chn keeps its default-constructed name, and the row is still added with
    // it.
    CChannelBean chn;
    if (const int rc = CServiceManager::GetInstance()->GetChnInfo(task.chnId, chn))
        ORVANE_LOG(3, "GetChnInfo(%lld) failed: %d; the download is listed without its channel name", task.chnId, rc);
    auto* item = new DownloadTaskItem(task, chn.name);
    // Inserting at the front keeps the rows newest first, as DownloadTasks promises.
    m_pDownloadModel->InsertFront(item);
    ShowTaskMsg(tr("A recording download task is created(%1).").arg(item->ChannelName()));
}

// The play column only opens a stopped download. The operate column stops a running download,
// opens a finished one and resumes a stopped one.
void TaskWindow::OnBtnOpeartor(int row, int column)
{
    if (row < 0 || row >= m_tasks.size())
        return;
    const DownloadTaskItem* item = m_tasks.at(row);
    QString converted;
    CCommonUtil::ConvertFolderPath(item->Folder() + item->FileName(), converted);
    // An empty conversion falls back to the plain folder plus file name.
    const QString path = converted.isEmpty() ? item->Folder() + item->FileName() : converted;
    const int state = item->m_task.state;
    if (column == DownloadInfoModel::COL_PLAY) {
        if (state == DOWNLOAD_STATE_STOPPED)
            OpenLocalPath(path);
        return;
    }
    if (column != DownloadInfoModel::COL_OPERATE)
        return;
    // IsRunning is tested before the state, so a running item is always stopped here, never opened
    // or resumed.
    if (item->IsRunning()) {
        // The row changes when the service reports the stop.
        if (const int rc = CServiceManager::GetInstance()->BatchTaskStop(item->m_task.taskId))
            ShowFailure(rc);
    } else if (state == DOWNLOAD_STATE_FINISHED) {
        OpenLocalPath(path);
    } else if (state == DOWNLOAD_STATE_STOPPED) {
        Resume(*item);
    }
}

void TaskWindow::Resume(const DownloadTaskItem& item)
{
    // The request is a copy with its file name, progress, counters and error reset and its state
    // set to waiting. The listed row itself stays as it is until the service reports on it.
    CDownloadTaskBean request = item.m_task;
    request.fileName = CCommonUtil::GetRecordFileChnName(request.fileName);
    request.progress = 0;
    request.state = DOWNLOAD_STATE_WAITING;
    request.errorCode = 0;
    request.downloadedBytes = 0;
    request.downloadedSeconds = 0;
    request.totalSeconds = 0;
    if (const int rc = CServiceManager::GetInstance()->AvRecordReDownload(request))
        ShowFailure(rc);
}

// The folder column reveals the file. The delete column stops a running task first; if that stop
// fails, nothing is cleared and the row stays.
void TaskWindow::OnBtnOpenFolderAndDel(int row, int column)
{
    if (row < 0 || row >= m_tasks.size())
        return;
    const DownloadTaskItem* item = m_tasks.at(row);
    if (column == DownloadInfoModel::COL_FOLDER) {
        RevealFile(*item);
        return;
    }
    if (column != DownloadInfoModel::COL_DELETE)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const quint32 id = item->m_task.taskId;
    if (item->IsRunning()) {
        if (const int rc = svc->BatchTaskStop(id)) {
            ShowFailure(rc);
            return;
        }
    }
    // A task the service still keeps stays listed.
    const int rc = svc->AvRecordDownloadTaskClear(id);
    // SVC_ERR_NOT_FOUND means the service no longer holds the task, so the row goes. Any other
    // error keeps the row.
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND) {
        ShowFailure(rc);
        return;
    }
    RemoveTaskRow(row);
}

void TaskWindow::RemoveTaskRow(int row)
{
    if (row < 0 || row >= m_tasks.size())
        return;
    const quint32 id = m_tasks.at(row)->m_task.taskId;
    // The row is unchecked through setData before it is removed, so the model handles the uncheck
    // for that row the same way as a user click.
    if (m_pDownloadModel->IsChecked(id))
        m_pDownloadModel->setData(m_pDownloadModel->index(row, DownloadInfoModel::COL_CHECK), Qt::Unchecked,
            Qt::CheckStateRole);
    m_pDownloadModel->RemoveTaskRow(row);
    emit update_status();
}

// Only rows that are both checked and running are stopped. Only the first failure is shown. The
// checks are cleared even when a stop failed.
void TaskWindow::on_pushButtonStopAll_clicked()
{
    const QList<quint32> checked = m_pDownloadModel->CheckedIds();
    if (checked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select at least one record.")));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    int failure = SVC_OK;
    for (const DownloadTaskItem* item : m_tasks) {
        if (!item->IsRunning() || !checked.contains(item->m_task.taskId))
            continue;
        const int rc = svc->BatchTaskStop(item->m_task.taskId);
        if (rc != SVC_OK && failure == SVC_OK)
            failure = rc;
    }
    if (failure != SVC_OK)
        ShowFailure(failure);
    m_pDownloadModel->ClearChecks();
}

void TaskWindow::on_pushButton_CleanFinishedTask_clicked()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int failure = SVC_OK;
    // The loop walks from the last row up, so removing a row never shifts the rows still to be
    // visited.
    for (int row = m_tasks.size() - 1; row >= 0; --row) {
        if (m_tasks.at(row)->IsRunning())
            continue;
        const int rc = svc->AvRecordDownloadTaskClear(m_tasks.at(row)->m_task.taskId);
        if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND) {
            if (failure == SVC_OK)
                failure = rc;
            continue;
        }
        // Rows are removed through the model directly, and update_status is emitted once after the
        // loop rather than once per row.
        m_pDownloadModel->RemoveTaskRow(row);
    }
    if (failure != SVC_OK)
        ShowFailure(failure);
    emit update_status();
}

void TaskWindow::OnSelectAll()
{
    emit check_event();
}

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index)
{
    // Tracks the hovered row for the model; -1 from OnMouseLeaveView means no row is hovered.
    m_pDownloadModel->SetHoverRow(index.row());
}

void TaskWindow::OnMouseLeaveView()
{
    m_pDownloadModel->SetHoverRow(-1);
}
