/*
 * Acknowledges a list of alarms for the logged-in user. SetAlarmIds must run before exec: it reads
 * the user into the user field and stores the ids. OK sends the ids with the remark in one service
 * call. Only a successful call emits the two data signals and accepts; any failure shows its error
 * text and keeps the dialog open.
 */
#include "alarmrecord/alarm_record_confirm_dlg.h"

#include <QLineEdit>

#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/mulit_line_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarm_record_confirm_dlg.h"

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmRecordConfirmDlg)
{
    ui->setupUi(this);
    ui->descriptionEdit->SetLength(kMaxRemark, 0);
    // Drops the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The style sheet's names; the by-name slots stay with the form's names.
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
}

AlarmRecordConfirmDlg::~AlarmRecordConfirmDlg()
{
    delete ui;
}

bool AlarmRecordConfirmDlg::SetAlarmIds(const std::list<long long>& ids)
{
    CUserBean user;
    // On failure the previous ids stay, but OK refuses while the user is unknown.
    const int rc = LoginSession::QueryUser(user);
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        m_bUserKnown = false;
        return false;
    }
    ui->userEdit->setText(QString::fromStdString(user.userName));
    m_ids = ids;
    m_bUserKnown = true;
    return true;
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    if (!m_bUserKnown) {
        // Without the user nothing may be sent: an empty list answered with
        // success would make the callers drop alarms nobody acknowledged.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE,
            TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_LOGGED_IN)));
        return;
    }
    // Kept in a named array, so the pointer handed to the service stays valid through the call.
    const QByteArray remark = ui->descriptionEdit->toPlainText().toUtf8();
    const int rc = CServiceManager::GetInstance()->AlarmCheck(m_ids, remark.constData());
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // Both signals go out before accept(), while the dialog is still open.
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    reject();
}

#include "moc_alarm_record_confirm_dlg.cpp"
