/*
 * A dialog with two tabs, each holding only a label, and a running-task count that update_status
 * announces. ShowTab and CurrentTab map the Tab values 1 and 2 to the tab indexes 0 and 1, and
 * StopRunningTasks only sets the count to zero.
 */
#include "shell/task_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Task Management"));
    resize(900, 560);
    m_pTabs = new QTabWidget(this);
    m_pTabs->addTab(new QLabel(tr("No recording download task."), m_pTabs), tr("Recording Download"));
    m_pTabs->addTab(new QLabel(tr("No batch configuration task."), m_pTabs), tr("Batch Configuration"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 40, 10, 10);
    layout->addWidget(m_pTabs);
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
    // Any index other than 0 reads as TAB_BATCH_CONFIG.
    return m_pTabs->currentIndex() == 0 ? TAB_RECORDING_DOWNLOAD : TAB_BATCH_CONFIG;
}

void TaskWindow::StopRunningTasks()
{
    SetRunningTaskCount(0);
}

void TaskWindow::SetRunningTaskCount(int count)
{
    // A negative count is stored as 0.
    m_nRunning = qMax(0, count);
    emit update_status();
}
