/*
 * Edits one access-control person, or creates one when given id -1, and writes the fields back to
 * the service when OK is pressed. For an existing person the constructor reads the record first;
 * if that read fails the dialog is marked unloaded, its fields are cleared, exec returns Rejected
 * without showing it, and OK does nothing. On success it fills the form through ShowPerson, and on
 * OK it copies the form into m_person and sends it as an add or a modify.
 */
#include "access/accessctrl_persondlg.h"

#include <QButtonGroup>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_accessctrl_persondlg.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

AccessCtrlPersonDlg::AccessCtrlPersonDlg(COMMON_ID personId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AccessCtrlPersonDlg)
    , m_bAdd(personId == -1)
{
    ui->setupUi(this);
    m_pGender = new QButtonGroup(this);
    m_pGender->addButton(ui->radioBtnMale);
    m_pGender->addButton(ui->radioBtnFemale);
    m_pGender->setExclusive(true);
    for (CustomEdit* edit : { ui->lineEditPersonName, ui->lineEditIdentityNo, ui->lineEdittTelephone,
             ui->lineEditCompany, ui->lineEditDepartment })
        edit->SetInputType(CustomEdit::InputText, 20, 1);
    ui->textEditDescription->SetLength(40, 0);
    ui->star->setObjectName(QStringLiteral("Star"));
    SetMaxEnabled(false);

    if (!m_bAdd) {
        m_person.lPersonId = personId;
        const int rc = CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_GET, m_person);
        // A failed read sets m_bLoaded false, which exec, ShowPerson and on_btnOk_clicked all
        // check.
        if (rc != SVC_OK) {
            m_bLoaded = false;
            ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        }
    }
    ShowPerson();
}

AccessCtrlPersonDlg::~AccessCtrlPersonDlg()
{
    delete ui;
}

int AccessCtrlPersonDlg::exec()
{
    // An unloaded dialog is never shown; callers see Rejected and refresh nothing.
    if (!m_bLoaded)
        return QDialog::Rejected;
    return DialogEx::exec();
}

void AccessCtrlPersonDlg::ShowPerson()
{
    // Add mode and a failed read both start from blank fields with Male chosen.
    if (m_bAdd || !m_bLoaded) {
        ui->lineEditPersonName->clear();
        ui->radioBtnMale->setChecked(true);
        ui->lineEditIdentityNo->clear();
        ui->lineEdittTelephone->clear();
        ui->lineEditCompany->clear();
        ui->lineEditDepartment->clear();
        ui->textEditDescription->clear();
        return;
    }
    ui->lineEditPersonName->setText(FromUtf8(m_person.strName));
    // Any non-zero gender shows as Male, matching GetGenderText; 0 shows as Female.
    if (m_person.nGender != 0)
        ui->radioBtnMale->setChecked(true);
    else
        ui->radioBtnFemale->setChecked(true);
    ui->lineEditIdentityNo->setText(FromUtf8(m_person.strIdNumber));
    ui->lineEdittTelephone->setText(FromUtf8(m_person.strPhone));
    ui->lineEditCompany->setText(FromUtf8(m_person.strCompany));
    ui->lineEditDepartment->setText(FromUtf8(m_person.strDepartment));
    ui->textEditDescription->setText(FromUtf8(m_person.strRemarks));
}

void AccessCtrlPersonDlg::on_btnOk_clicked()
{
    if (!m_bLoaded)
        return;
    // Only the name is required; the trimmed check rejects a name of just spaces, but the text is
    // stored untrimmed.
    if (ui->lineEditPersonName->text().trimmed().isEmpty()) {
        ShowFailure(tr("Please enter the name."));
        return;
    }
    m_person.strName = Utf8(ui->lineEditPersonName->text());
    // Male is written as 1 and Female as 0, so a stored value such as 2 becomes 1 after an edit.
    m_person.nGender = ui->radioBtnMale->isChecked() ? 1 : 0;
    m_person.strIdNumber = Utf8(ui->lineEditIdentityNo->text());
    m_person.strPhone = Utf8(ui->lineEdittTelephone->text());
    m_person.strCompany = Utf8(ui->lineEditCompany->text());
    m_person.strDepartment = Utf8(ui->lineEditDepartment->text());
    m_person.strRemarks = Utf8(ui->textEditDescription->GetText());
    // On failure the dialog stays open with the entered values; only success accepts it.
    const int rc = CServiceManager::GetInstance()->ACSPersonCtrl(m_bAdd ? ACS_PERSON_ADD : ACS_PERSON_MODIFY, m_person);
    if (rc != SVC_OK) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AccessCtrlPersonDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_accessctrl_persondlg.cpp"
