/*
 * A modal dialog around one text field: the caller seeds it with SetName, runs exec and, when exec
 * returns Accepted, reads GetName back unchanged.
 */
#include "recplan/rec_plan_template_rename.h"

#include "kit/custom_edit.h"
#include "ui_rec_plan_template_rename.h"

namespace {
constexpr int kMaxNameLength = 64;
}

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecPlanTemplateRename)
{
    ui->setupUi(this);
    ui->lineEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    ui->oOkBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnPublic"));
    // Drops the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

RecPlanTemplateRename::~RecPlanTemplateRename()
{
    delete ui;
}

void RecPlanTemplateRename::SetName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString RecPlanTemplateRename::GetName() const
{
    return ui->lineEdit->text();
}

CustomEdit* RecPlanTemplateRename::NameEdit() const
{
    return ui->lineEdit;
}

// Connected by name in setupUi; accept() makes exec return Accepted.
void RecPlanTemplateRename::on_oOkBtn_clicked()
{
    accept();
}

void RecPlanTemplateRename::on_oCancelBtn_clicked()
{
    // Closing a dialog rejects it, so exec does not return Accepted and the caller keeps the old
    // name.
    close();
}

#include "moc_rec_plan_template_rename.cpp"
