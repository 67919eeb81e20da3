/*
 * Adds or renames a face library. An id of zero or less means a new library, any other id an
 * existing one. OK sends the copied info with the entered name to FaceAddLib or FaceEditLib, and
 * the dialog closes only when the service returns zero.
 */
#include "face/face_lib_dlg.h"

#include "face/face_lib_form.h"
#include "face/face_popups.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_lib_dlg.h"

FaceLibDlg::FaceLibDlg(const CFaceLibInfo& info, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLibDlg)
    , m_info(info)
    , m_bAdd(info.id <= 0)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->SetInputType(1, 20, 1);
    // The type is shown read-only, so the library keeps the type the caller gave.
    ui->lblType->setText(FaceLibForm::GetLibTypeText(info.type));
    ui->lineEdit->setText(QString::fromStdString(info.name));
}

FaceLibDlg::~FaceLibDlg()
{
    delete ui;
}

void FaceLibDlg::on_btnOK_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please enter a name."));
        return;
    }
    m_info.name = ui->lineEdit->text().toStdString();
    CServiceManager* svc = CServiceManager::GetInstance();
    // A nonzero code is shown by facepop::Failure and keeps the dialog open.
    const int rc = m_bAdd ? svc->FaceAddLib(m_info) : svc->FaceEditLib(m_info);
    if (rc != 0) {
        facepop::Failure(rc);
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_lib_dlg.cpp"
