/*
 * Read-only dialog for one log row: SetLogInfo copies the time, user and description into members
 * and into the edits, and the button closes it.
 */
#include "user/log_detail_info_dlg.h"

#include "ui_log_detail_info_dlg.h"

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LogDetailInfoDlg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->pushButton->setObjectName(QStringLiteral("btnPublic"));
    ui->userNameEdit->setObjectName(QStringLiteral("editPublic"));
    ui->logTimeEdit->setObjectName(QStringLiteral("editPublic"));
    setWindowTitle(tr("Log Details"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // setFixedSize sets both the minimum and the maximum size, so the user cannot resize the
    // dialog.
    setFixedSize(412, 300);
}

LogDetailInfoDlg::~LogDetailInfoDlg()
{
    delete ui;
}

void LogDetailInfoDlg::SetLogInfo(const QString& time, const QString& user, const QString& description)
{
    m_time = time;
    m_user = user;
    m_description = description;
    ui->logTimeEdit->setText(time);
    ui->userNameEdit->setText(user);
    ui->detailEdit->setPlainText(description); // device and user names are text, never markup
}

void LogDetailInfoDlg::on_pushButton_clicked()
{
    // Closing ends the modal exec() that the log page runs.
    close();
}

#include "moc_log_detail_info_dlg.cpp"
