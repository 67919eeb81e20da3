/*
 * Lets the user type a card number for one person and sends it to the service as a new card for
 * that person's id, closing with accept only when the service reports success and otherwise
 * staying open with the error text shown.
 */
#include "access/accessctrl_carddlg.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_accessctrl_carddlg.h"

AccessCtrlCardDlg::AccessCtrlCardDlg(COMMON_ID personId, const QString& name, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AccessCtrlCardDlg)
    , m_personId(personId)
{
    ui->setupUi(this);
    ui->lineEditCardNo->SetInputType(CustomEdit::InputText, 20, 1);
    ui->lblName->setText(name);
    SetMaxEnabled(false);
}

AccessCtrlCardDlg::~AccessCtrlCardDlg()
{
    delete ui;
}

void AccessCtrlCardDlg::on_btnOk_clicked()
{
    const QString number = ui->lineEditCardNo->text();
    // Only a blank check uses the trimmed text; the number is sent exactly as typed, surrounding
    // spaces included.
    if (number.trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please enter the card number.")));
        return;
    }
    CAcsPersonCard card;
    card.strCardNo = number.toUtf8().toStdString();
    const int rc = CServiceManager::GetInstance()->AddACSPersonCardInfo(m_personId, card);
    // On failure the dialog stays open with the typed number so the user can correct it or cancel.
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    accept();
}

void AccessCtrlCardDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_accessctrl_carddlg.cpp"
