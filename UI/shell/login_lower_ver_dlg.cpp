/*
 * Shows a notice naming VersionTag() and ends it with one of three results. Each button and the
 * close paths go through Finish, which sets the result and hides the dialog, and hiding a QDialog
 * ends its exec() with that result. Cancel, OnCloseWindow and reject() all end as ResultCancel.
 */
#include "shell/login_lower_ver_dlg.h"

#include "ui_login_lower_ver_dlg.h"

LoginLowerVerDlg::LoginLowerVerDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginLowerVerDlg)
{
    ui->setupUi(this);
    // Renamed only after setupUi, which has already bound the on_btn..._clicked slots by the old
    // names; renaming earlier would break those connections.
    ui->btnContinue->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnDownload->setObjectName(QStringLiteral("btnStep"));
    ui->label->setText(tr("A new VMS version (%1) is available. Please upgrade.").arg(VersionTag()));
}

LoginLowerVerDlg::~LoginLowerVerDlg()
{
    delete ui;
}

QString LoginLowerVerDlg::VersionTag()
{
    return QStringLiteral("DOrvane_B1001-1.0.0");
}

void LoginLowerVerDlg::on_btnDownload_clicked()
{
    Finish(ResultDownload);
}

void LoginLowerVerDlg::on_btnContinue_clicked()
{
    Finish(ResultContinue);
}

void LoginLowerVerDlg::on_btnCancel_clicked()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::OnCloseWindow()
{
    Finish(ResultCancel);
}

void LoginLowerVerDlg::reject()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::Finish(int result)
{
    // The result is set before hide(), because hiding is what returns exec().
    setResult(result);
    hide();
}

#include "moc_login_lower_ver_dlg.cpp"
