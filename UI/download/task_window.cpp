#include "download/task_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
    , m_pTabs(new QTabWidget(this))
{
    setWindowTitle(tr("Task Management"));
    resize(900, 560);
    m_pTabs->addTab(new QLabel(tr("Batch Configuration"), m_pTabs), tr("Batch Configuration"));
    m_pTabs->addTab(new QLabel(tr("Recording Download"), m_pTabs), tr("Recording Download"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 30, 0, 0);
    layout->addWidget(m_pTabs);
}

void TaskWindow::ShowTab(int tab)
{
    if (tab == 1)
        m_pTabs->setCurrentIndex(1);
    else if (tab == 2)
        m_pTabs->setCurrentIndex(0);
}

int TaskWindow::GetCurrentTab() const
{
    return m_pTabs->currentIndex() == 1 ? 1 : 2;
}

void TaskWindow::StopRunningTasks()
{
    SetRunningTask(false);
}

void TaskWindow::SetRunningTask(bool running)
{
    if (m_bRunning == running)
        return;
    m_bRunning = running;
    emit update_status();
}
