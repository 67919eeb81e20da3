#include "download/task_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "download/task_tree_model.h"
#include "download/task_tree_view_ex.h"
#include "service_manager.h"

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
    , m_pTabs(new QTabWidget(this))
    , m_pBatchTree(new TaskTreeViewEx(m_pTabs))
    , m_pBatchModel(new TaskTreeModel(m_pBatchTree, this))
{
    setWindowTitle(tr("Task Management"));
    resize(900, 560);
    m_pBatchTree->setObjectName(QStringLiteral("treeView_device"));
    m_pBatchTree->setModel(m_pBatchModel);
    m_pTabs->addTab(new QLabel(tr("No recording download task."), m_pTabs), tr("Recording Download"));
    m_pTabs->addTab(m_pBatchTree, tr("Batch Configuration"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 40, 10, 10);
    layout->addWidget(m_pTabs);

    qRegisterMetaType<TaskEvent>("TaskEvent");
    connect(this, &TaskWindow::report_event, this, &TaskWindow::onEventReport, Qt::QueuedConnection);
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no task is followed", EVENT_GROUP_TASK, rc);
}

TaskWindow::~TaskWindow()
{
    // First: once this returns no call-back runs on a half-destroyed window.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_TASK, rc);
}

void TaskWindow::ShowTab(int tab)
{
    if (tab == TAB_RECORDING_DOWNLOAD)
        m_pTabs->setCurrentIndex(0);
    else if (tab == TAB_BATCH_CONFIG)
        m_pTabs->setCurrentIndex(1);
}

int TaskWindow::CurrentTab() const
{
    return m_pTabs->currentIndex() == 0 ? TAB_RECORDING_DOWNLOAD : TAB_BATCH_CONFIG;
}

void TaskWindow::StopRunningTasks()
{
    SetRunningTaskCount(0);
}

void TaskWindow::SetRunningTaskCount(int count)
{
    m_nRunning = qMax(0, count);
    emit update_status();
}
