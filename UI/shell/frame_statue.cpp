/*
 * Runs the status bar: its buttons open the task window and the multi-channel download window,
 * both built on first need, and an animation replaces the task button while a download runs. Task
 * events collect in a TaskEventInbox made in the constructor. Its reports_waiting signal, queued
 * to this object's thread, builds the task window for the first report; the window then drains the
 * inbox itself through TakeReports. The task window's update_status drives the swap between button
 * and animation, and bringing either window forward asks the pop-up area to hide.
 */
#include "shell/frame_statue.h"

#include <QEvent>

#include "download/multi_download_window.h"
#include "download/task_event_inbox.h"
#include "download/task_window.h"
#include "kit/label_movie.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_frame_statue.h"

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameStatue)
{
    ui->setupUi(this);
    ui->alarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    ui->downBtn->setObjectName(QStringLiteral("FrameTask"));
    ui->multiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    ui->InfoBtn->hide();

    connect(ui->downBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(ui->multiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    connect(ui->alarmBtn, &QPushButton::clicked, this, &FrameStatue::alarm_clicked);

    // The task events are kept from the start; the first builds the window.
    m_pTaskInbox = new TaskEventInbox;
    // Queued, so the window is built on this object's thread whichever thread raised the signal.
    connect(m_pTaskInbox, &TaskEventInbox::reports_waiting, this, &FrameStatue::OnTaskReportsWaiting,
        Qt::QueuedConnection);

    ui->lblDownloading->hide();
    m_pMovie = new LabelMovie(ui->lblDownloading, QStringLiteral(":/pic/gif/downloading.gif"));
    // Presses on the animation are caught in eventFilter, so it opens the task window like the
    // button it replaces.
    ui->lblDownloading->installEventFilter(this);

    UpdateUserName();

    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
}

FrameStatue::~FrameStatue()
{
    // First: no task event arrives any more.
    delete m_pTaskInbox;
    delete m_pTaskWindow;
    delete m_pDownloadWindow;
    delete ui;
}

TaskWindow* FrameStatue::GetTaskWindow()
{
    if (!m_pTaskWindow) {
        m_pTaskWindow = new TaskWindow(this, m_pTaskInbox);
        m_pTaskWindow->hide();
        connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
        // What arrived before it was built, in order.
        m_pTaskWindow->TakeReports();
    }
    return m_pTaskWindow;
}

TaskWindow* FrameStatue::TaskWindowIfNeeded()
{
    // A waiting event also counts: the window is built to receive it rather than answering as if
    // nothing had been reported.
    if (m_pTaskWindow || !m_pTaskInbox->IsEmpty())
        return GetTaskWindow();
    return nullptr;
}

void FrameStatue::OnTaskReportsWaiting()
{
    // Built for the first report; once built it takes them itself.
    if (!m_pTaskWindow)
        GetTaskWindow();
}

bool FrameStatue::HasRunningDownloads()
{
    TaskWindow* window = TaskWindowIfNeeded();
    if (!window)
        return false;
    // Drains events that arrived since the window last took them, so the answer includes them.
    window->TakeReports();
    return window->HasRunningTask();
}

void FrameStatue::StopRunningDownloads()
{
    TaskWindow* window = TaskWindowIfNeeded();
    if (!window)
        return;
    window->TakeReports();
    window->StopRunningTasks();
}

MultiDownloadWindow* FrameStatue::GetDownloadWindow()
{
    if (m_pDownloadWindow)
        return m_pDownloadWindow;
    LoginSession* session = LoginSession::GetInstance();
    // Counts the session's listeners around the window's construction: e.g. 3 before and 4 after
    // means the window subscribed and missed the earlier values, so they are sent again; with no
    // new listener nothing is resent.
    const int listeners = session->Listeners();
    m_pDownloadWindow = new MultiDownloadWindow(this);
    m_pDownloadWindow->hide();
    // The login's values went out before the window listened.
    if (session->Listeners() > listeners)
        session->Resend();
    return m_pDownloadWindow;
}

QPushButton* FrameStatue::GetAlarmButton() const
{
    return ui->alarmBtn;
}

void FrameStatue::UpdateUserName()
{
    CUserBean user;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Built with the main window before the login: the name comes after it.
    if (svc->SessionGetLoginStatus() == SESSION_STATUS_LOGGED_IN) {
        if (const int rc = svc->SessionQueryUserInfo(user))
            ORVANE_LOG(4, "SessionQueryUserInfo failed: %d; no user name shown", rc);
    }
    ui->user->setText(QString::fromStdString(user.userName));
}

void FrameStatue::BringUp(QWidget* window)
{
    window->show();
    window->setWindowState(Qt::WindowActive);
    emit hide_frame_pop();
}

void FrameStatue::ToggleWindow(QWidget* window)
{
    if (window->isHidden())
        BringUp(window);
    else
        window->hide();
}

void FrameStatue::showDownLoadWin_slot()
{
    ToggleWindow(GetTaskWindow());
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    ToggleWindow(GetDownloadWindow());
}

void FrameStatue::OnShowTask(int lTaskType)
{
    TaskWindow* window = GetTaskWindow();
    // The tab is chosen before the window is shown; GetTaskWindow builds the window if it does not
    // exist yet.
    window->ShowTab(lTaskType);
    BringUp(window);
}

void FrameStatue::OnUpdateDownloadStatus()
{
    // Without the window no task was reported: nothing runs.
    const bool running = m_pTaskWindow && m_pTaskWindow->HasRunningTask();
    // Acts only on a change: the button hides and the animation shows when running starts, the
    // reverse when it stops; repeated updates leave the widgets alone.
    if (running && !ui->downBtn->isHidden()) {
        ui->downBtn->hide();
        ui->lblDownloading->show();
    } else if (!running && !ui->lblDownloading->isHidden()) {
        ui->downBtn->show();
        ui->lblDownloading->hide();
    }
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lblDownloading && event->type() == QEvent::MouseButtonPress)
        ToggleWindow(GetTaskWindow());
    // The press is not consumed: the base class answers, so the label still receives it.
    return QWidget::eventFilter(watched, event);
}

#include "moc_frame_statue.cpp"
