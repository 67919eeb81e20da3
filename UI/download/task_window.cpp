/*
 * Task management dialog with two tabs: recording downloads in a table and batch schedule
 * configuration in a tree. Service events reach it through a TaskEventInbox, either handed in by
 * the owner or created here. TakeReports drains the inbox on the window's thread, and
 * onEventReport dispatches each report by kind to the download list or the configuration tree,
 * then emits update_status. The window also opens and reveals downloaded files and stops running
 * downloads.
 */
#include "download/task_window.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QHeaderView>
#include <QPushButton>
#include <QUrl>

#include "common/txt_err_code.h"
#include "download/download_info_model.h"
#include "download/download_task_item.h"
#include "download/rec_download_table_view.h"
#include "download/task_event_inbox.h"
#include "download/task_tree_model.h"
#include "download/task_tree_view_ex.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_task_window.h"

namespace {

TaskWindow::FileRevealer& Revealer()
{
    // A replaceable function that shows a file in the desktop's file manager; it is a
    // function-local static so that SetFileRevealer and RevealFile share one instance.
    static TaskWindow::FileRevealer revealer = [](const QString& file) {
        return CCommonUtil::SelectAssignedFile(file);
    };
    return revealer;
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent, TaskEventInbox* inbox)
    : DialogEx(parent)
    , ui(new Ui::TaskWindow)
    , m_pTabGroup(new QButtonGroup(this))
    , m_pDownloadModel(nullptr)
    , m_pBatchModel(nullptr)
    , m_pInbox(inbox)
{
    ui->setupUi(this);
    setWindowTitle(tr("Task Management"));

    ui->btn_Config->setCheckable(true);
    ui->btn_Download->setCheckable(true);
    m_pTabGroup->setExclusive(true);
    m_pTabGroup->addButton(ui->btn_Config);
    m_pTabGroup->addButton(ui->btn_Download);
    // The download tab starts selected, matching tab_devmaintenance being hidden below.
    ui->btn_Download->setChecked(true);

    m_pDownloadModel = new DownloadInfoModel(ui->tableView_RecDownload, &m_tasks);
    ui->tableView_RecDownload->setModel(m_pDownloadModel);
    // The tree model has the window as its parent, so unlike the download model it is not deleted
    // in the destructor.
    m_pBatchModel = new TaskTreeModel(ui->treeView_device, this);
    ui->treeView_device->setModel(m_pBatchModel);

    ui->tab_devmaintenance->hide();
    // As wide as the header buttons above them ("Download Progress" whole).
    const int widths[] = { 20, 330, 200, 170, 60, 50, 50, 40 };
    // The font's own minimum would widen the check box column past its title.
    ui->tableView_RecDownload->horizontalHeader()->setMinimumSectionSize(widths[0]);
    // The loop indexes widths by column, so COL_COUNT must not exceed its eight entries.
    for (int column = 0; column < DownloadInfoModel::COL_COUNT; ++column)
        ui->tableView_RecDownload->setColumnWidth(column, widths[column]);
    ui->tableView_RecDownload->verticalHeader()->setDefaultSectionSize(46);
    ui->tableView_RecDownload->horizontalHeader()->hide();
    ui->tableView_RecDownload->setAlternatingRowColors(false);
    ui->tableView_RecDownload->setSelectionMode(QAbstractItemView::NoSelection);

    connect(ui->btn_Config, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(ui->btn_Download, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    connect(ui->tableView_RecDownload, &RecDownloadTableView::mouse_over_reset, this, &TaskWindow::OnMouseLeaveView);
    connect(ui->tableView_RecDownload, &RecDownloadTableView::btn_operator, this, &TaskWindow::OnBtnOpeartor);
    connect(ui->tableView_RecDownload, &RecDownloadTableView::btn_openfolder_del, this,
        &TaskWindow::OnBtnOpenFolderAndDel);
    connect(ui->btn_Check, &QPushButton::clicked, this, &TaskWindow::OnSelectAll);
    connect(this, &TaskWindow::check_event, m_pDownloadModel, &DownloadInfoModel::CheckAll);
    if (!m_pInbox)
        m_pInbox = m_pOwnInbox = new TaskEventInbox;
    // Events wake the window; those that waited for it to be built its
    // owner hands on (TakeReports).
    connect(m_pInbox, &TaskEventInbox::reports_waiting, this, &TaskWindow::TakeReports, Qt::QueuedConnection);

    // Object names select style-sheet rules; both tab buttons share one name.
    ui->btn_Config->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->btn_Download->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->pushButtonClose->setObjectName(QStringLiteral("btnOk"));
    ui->pushButton_CleanFinishedTask->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->pushButtonStopAll->setObjectName(QStringLiteral("IconToolBtn"));
    for (QPushButton* header :
        { ui->btn_Check, ui->btn_ProjectName, ui->btn_StartEndTime, ui->btn_DownStatus, ui->btn_Operator })
        header->setObjectName(QStringLiteral("HeaderBtn"));
    ui->pushButtonStopAll->setIcon(QIcon(QStringLiteral(":/pic/minibtn/stop_normal.png")));
}

TaskWindow::~TaskWindow()
{
    // First: once this returns no call-back reaches a half-destroyed window.
    delete m_pOwnInbox;
    delete m_pDownloadModel;
    // Deleted after the model that points at this list, so the model never refers to freed items.
    qDeleteAll(m_tasks);
    delete ui;
}

RecDownloadTableView* TaskWindow::DownloadTable() const
{
    return ui->tableView_RecDownload;
}

TaskTreeViewEx* TaskWindow::BatchTree() const
{
    return ui->treeView_device;
}

void TaskWindow::ShowTab(int tab)
{
    // Any other value leaves the tab unchanged.
    if (tab == TAB_RECORDING_DOWNLOAD)
        OnShowDownloadTab();
    else if (tab == TAB_BATCH_CONFIG)
        OnShowConfigTab();
}

int TaskWindow::CurrentTab() const
{
    // Only tab_devmaintenance is looked at; OnShowConfigTab and OnShowDownloadTab always switch
    // both tabs together.
    return ui->tab_devmaintenance->isHidden() ? TAB_RECORDING_DOWNLOAD : TAB_BATCH_CONFIG;
}

void TaskWindow::OnShowConfigTab()
{
    ui->tab_download->hide();
    ui->tab_devmaintenance->show();
    ui->btn_Config->setChecked(true);
}

void TaskWindow::OnShowDownloadTab()
{
    ui->tab_devmaintenance->hide();
    ui->tab_download->show();
    ui->btn_Download->setChecked(true);
}

void TaskWindow::on_pushButtonClose_clicked()
{
    close();
}

bool TaskWindow::HasRunningTask() const
{
    // Returns true at the first running task.
    for (const DownloadTaskItem* item : m_tasks) {
        if (item->IsRunning())
            return true;
    }
    return false;
}

void TaskWindow::StopRunningTasks()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const DownloadTaskItem* item : m_tasks) {
        if (!item->IsRunning())
            continue;
        // On the way out nobody would read a pop-up: the log keeps it.
        if (const int rc = svc->BatchTaskStop(item->m_task.taskId))
            ORVANE_LOG(3, "BatchTaskStop(%u) failed: %d", item->m_task.taskId, rc);
    }
}

void TaskWindow::OnServiceEvent(CEventBean* event)
{
    // Events handed to the window go through the same queue as the inbox's own, keeping one order.
    m_pInbox->OnServiceEvent(event);
}

void TaskWindow::TakeReports()
{
    // One at a time: a report handled here may not overtake an earlier one,
    // even if a pop-up lets the loop run again.
    TaskEvent event;
    while (m_pInbox->Take(event))
        onEventReport(event);
}

void TaskWindow::onEventReport(const TaskEvent& event)
{
    if (event.kind == TASK_PAYLOAD_DOWNLOAD) {
        OnDownloadEvent(event.download);
    } else if (event.kind == TASK_PAYLOAD_BATCH_RESULT) {
        UpdateConfigResult(event.result.nTaskId, event.result.lDevId, event.result.nResult);
    } else if (event.kind == TASK_PAYLOAD_BATCH_START) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_TASK, tr("Started to configure recording schedules."), std::string(), TAB_BATCH_CONFIG));
        AddConfigTask(event.taskId, event.devIds);
    }
    // Emitted once per report, whatever its kind, including kinds none of the branches handle.
    emit update_status();
}

void TaskWindow::OpenLocalPath(const QString& path)
{
    // A path with "#", "?" or "%" is still the same file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Failed to open.")));
}

void TaskWindow::SetFileRevealer(FileRevealer revealer)
{
    // An empty function restores the default, so Revealer() never holds an empty function.
    Revealer() = revealer ? std::move(revealer) : [](const QString& file) {
        return CCommonUtil::SelectAssignedFile(file);
    };
}

void TaskWindow::RevealFile(const DownloadTaskItem& item)
{
    const QString folder = item.Folder();
    QString converted;
    CCommonUtil::ConvertFolderPath(folder, converted);
    // The converted folder wins when ConvertFolderPath produces one; the file name is appended
    // with no separator added.
    const QString path = (converted.isEmpty() ? folder : converted) + item.FileName();
    const int state = item.m_task.state;
    QString target;
    if (state == DOWNLOAD_STATE_FINISHED || state == DOWNLOAD_STATE_STOPPED || state == DOWNLOAD_STATE_DOWNLOADING) {
        // FindFileExists gives 1 when the file is found; any other result counts as absent.
        if (CCommonUtil::FindFileExists(path.toLocal8Bit().toStdString()) == 1) {
            target = path;
        } else if (state == DOWNLOAD_STATE_DOWNLOADING) {
            // Still being written: the name lacks its extension.
            const int dot = path.lastIndexOf(QLatin1Char('.'));
            // A dot only counts after the last slash: /rec/a.b/file is kept whole, while
            // /rec/file.mp4 becomes /rec/file.
            const QString partial = dot > path.lastIndexOf(QLatin1Char('/')) ? path.left(dot) : path;
            if (CCommonUtil::FindFileExists(partial.toLocal8Bit().toStdString()) == 1)
                target = partial;
        }
    }
    // Without a file, or a desktop that cannot show one, the folder opens.
    if (target.isEmpty() || Revealer()(target) != SVC_OK)
        OpenLocalPath(folder);
}

void TaskWindow::ShowFailure(int code)
{
    // The service code is turned into text by TxtErrCode and shown as a failure pop-up.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

#include "moc_task_window.cpp"
