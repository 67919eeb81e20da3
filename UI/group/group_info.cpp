/*
 * Dialog that asks for one name: the caller fills it with SetGroupName, runs exec and reads
 * GetGroupName once exec returns Accepted, which happens only when the name passes the OK checks.
 */
#include "group/group_info.h"

#include <QPushButton>

#include "group/group_widgets.h"
#include "kit/custom_edit.h"
#include "kit/dialog_title.h"
#include "ui_group_info.h"

namespace {
constexpr int kMaxNameLength = 64;
}

GroupInfo::GroupInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->oGroupInfoAddEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed after the slots were joined by the form names.
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    m_pTitle->GetMaxButton()->hide();
}

GroupInfo::~GroupInfo()
{
    delete ui;
}

void GroupInfo::SetGroupName(const QString& name)
{
    ui->oGroupInfoAddEdit->setText(name);
    // Filling in a name also sets the OK button's text, for callers that edit an existing name.
    ui->oOkBtn->setText(tr("OK"));
}

QString GroupInfo::GetGroupName() const
{
    return ui->oGroupInfoAddEdit->text();
}

void GroupInfo::on_oOkBtn_clicked()
{
    const int length = ui->oGroupInfoAddEdit->text().size();
    if (length == 0) {
        GroupWidgets::Fail(tr("The name cannot be empty."));
        return;
    }
    // A name of exactly 64 characters is refused, so accepted names are 1 to 63 characters long.
    if (length >= kMaxNameLength) {
        GroupWidgets::Fail(tr("The name too long."));
        return;
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked()
{
    // Closing does not accept, so exec does not report the dialog as accepted.
    close();
}

#include "moc_group_info.cpp"
