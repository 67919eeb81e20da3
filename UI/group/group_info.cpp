#include "group/group_info.h"

#include <QPushButton>

#include "kit/custom_edit.h"
#include "kit/dialog_title.h"
#include "kit/pop_info.h"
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
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->nameEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancelBtn->setObjectName(QStringLiteral("btnCancel"));
    m_pTitle->GetMaxButton()->hide();
}

GroupInfo::~GroupInfo()
{
    delete ui;
}

QString GroupInfo::GetGroupName() const
{
    return ui->nameEdit->text();
}

void GroupInfo::on_okBtn_clicked()
{
    const QString name = ui->nameEdit->text();
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The name cannot be empty.")));
        return;
    }
    if (name.size() >= kMaxNameLength) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The name too long.")));
        return;
    }
    accept();
}

void GroupInfo::on_cancelBtn_clicked()
{
    reject();
}
