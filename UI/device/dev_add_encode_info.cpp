/*
 * Asks for one user name and password and stores them in the public fields only when OK is pressed
 * with a non-empty name. The caller reads the fields after exec().
 */
#include "device/dev_add_encode_info.h"

#include <QPushButton>

#include "kit/custom_edit.h"
#include "kit/dialog_title.h"
#include "kit/pop_info.h"
#include "ui_dev_add_encode_info.h"

Dev_AddEncodeInfo::Dev_AddEncodeInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::Dev_AddEncodeInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    // The user name is an identifier of 1 to 32 characters; the password may be empty, up to 32.
    ui->oUserEdit->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->oPasswordEdit->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();
}

Dev_AddEncodeInfo::~Dev_AddEncodeInfo()
{
    delete ui;
}

void Dev_AddEncodeInfo::on_btnOK_clicked()
{
    const QString user = ui->oUserEdit->text();
    // An empty name keeps the dialog open with a hint, and the fields keep their old values.
    if (user.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The username cannot be empty.")));
        return;
    }
    m_strUserName = user;
    m_strPassword = ui->oPasswordEdit->text();
    accept();
}

void Dev_AddEncodeInfo::on_btnCancel_clicked()
{
    // Closing writes nothing, so both fields stay as they were.
    close();
}

#include "moc_dev_add_encode_info.cpp"
