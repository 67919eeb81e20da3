#include "shell/frame_statue.h"

#include <QEvent>

#include "download/multi_download_window.h"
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

    // The task window follows the service's task events from the start; the
    // download window is built when it is first opened.
    m_pTaskWindow = new TaskWindow(this);
    m_pTaskWindow->hide();

    ui->lblDownloading->hide();
    m_pMovie = new LabelMovie(ui->lblDownloading, QStringLiteral(":/pic/gif/downloading.gif"));
    ui->lblDownloading->installEventFilter(this);

    UpdateUserName();

    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
}

FrameStatue::~FrameStatue()
{
    delete m_pTaskWindow;
    delete m_pDownloadWindow;
    delete ui;
}

MultiDownloadWindow* FrameStatue::GetDownloadWindow()
{
    if (m_pDownloadWindow)
        return m_pDownloadWindow;
    LoginSession* session = LoginSession::GetInstance();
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
    ToggleWindow(m_pTaskWindow);
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    ToggleWindow(GetDownloadWindow());
}

void FrameStatue::OnShowTask(int lTaskType)
{
    m_pTaskWindow->ShowTab(lTaskType);
    BringUp(m_pTaskWindow);
}

void FrameStatue::OnUpdateDownloadStatus()
{
    const bool running = m_pTaskWindow->HasRunningTask();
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
        ToggleWindow(m_pTaskWindow);
    return QWidget::eventFilter(watched, event);
}

#include "moc_frame_statue.cpp"
