/*
 * Renames one custom attribute. The constructor copies the property and shows its name. OK writes
 * the edited name back into that copy and hands it to the service, and the dialog closes only when
 * the service accepts it. Cancel closes without any service call.
 */
#include "face/face_custom_property_dlg.h"

#include "face/face_popups.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_custom_property_dlg.h"

FaceCustomPropertyDlg::FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceCustomPropertyDlg)
    , m_property(property)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->setText(QString::fromStdString(property.name));
}

FaceCustomPropertyDlg::~FaceCustomPropertyDlg()
{
    delete ui;
}

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please enter a name."));
        return;
    }
    // The copy keeps the id and the other fields from the caller; only the name is replaced before
    // the service call.
    m_property.name = ui->lineEdit->text().toStdString();
    // A nonzero return is an error code shown by facepop::Failure, and the dialog stays open for
    // another try.
    if (const int rc = CServiceManager::GetInstance()->FaceEditProperty(m_property)) {
        facepop::Failure(rc);
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_custom_property_dlg.cpp"
