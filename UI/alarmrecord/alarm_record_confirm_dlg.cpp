#include "alarmrecord/alarm_record_confirm_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/mulit_line_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmRecordConfirmDlg"));
    setWindowTitle(tr("Acknowledge Alarm "));
    resize(416, 329);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(20, 44, 20, 20);
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    auto* userLabel = new QLabel(tr("Acknowledged By"), this);
    userLabel->setObjectName(QStringLiteral("label"));
    m_pUserEdit = new QLineEdit(this);
    m_pUserEdit->setObjectName(QStringLiteral("userEdit"));
    m_pUserEdit->setEnabled(false);
    m_pUserEdit->setMinimumWidth(150);
    auto* remarkLabel = new QLabel(tr("Remarks"), this);
    remarkLabel->setObjectName(QStringLiteral("label_2"));
    m_pRemarkEdit = new MulitLineEdit(this);
    m_pRemarkEdit->setObjectName(QStringLiteral("descriptionEdit"));
    m_pRemarkEdit->setMinimumWidth(150);
    m_pRemarkEdit->SetLength(kMaxRemark, 0);
    form->addRow(userLabel, m_pUserEdit);
    form->addRow(remarkLabel, m_pRemarkEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->addStretch();
    m_pOkBtn = new QPushButton(tr("OK"), this);
    m_pCancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(m_pOkBtn);
    buttons->addWidget(m_pCancelBtn);
    layout->addLayout(buttons);
    connect(m_pOkBtn, &QPushButton::clicked, this, &AlarmRecordConfirmDlg::on_okBtn_clicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &AlarmRecordConfirmDlg::on_cancleBtn_clicked);
    m_pOkBtn->setObjectName(QStringLiteral("btnOk"));
    m_pCancelBtn->setObjectName(QStringLiteral("btnCancel"));
}

bool AlarmRecordConfirmDlg::SetAlarmIds(const std::list<long long>& ids)
{
    CUserBean user;
    const int rc = LoginSession::QueryUser(user);
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        m_bUserKnown = false;
        return false;
    }
    m_pUserEdit->setText(QString::fromStdString(user.userName));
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
    const QByteArray remark = m_pRemarkEdit->toPlainText().toUtf8();
    const int rc = CServiceManager::GetInstance()->AlarmCheck(m_ids, remark.constData());
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    reject();
}
