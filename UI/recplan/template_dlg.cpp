/*
 * Hosts a RecPlanEdit switched to template mode and stores its working copy through the service
 * manager whenever the editor emits click_ok. A failure pops up the error text for the returned
 * code and a success pops up a note. The outcome goes back to the editor through the slot's bool
 * reference.
 */
#include "recplan/template_dlg.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "recplan/recplan_edit.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_template_dlg.h"

namespace {
constexpr int kMinWidth = 1100;
}

TemplateDlg::TemplateDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TemplateDlg)
{
    ui->setupUi(this);
    // Drops the title bar's help button, since the dialog offers no context help.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(kMinWidth);
    ui->widget->SetMode(RecPlanEdit::MODE_TEMPLATE);
    connect(ui->widget, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk);
}

TemplateDlg::~TemplateDlg()
{
    delete ui;
}

RecPlanEdit* TemplateDlg::Editor() const
{
    return ui->widget;
}

void TemplateDlg::OnClickOk(bool& bResult)
{
    CPlanTemplateBean bean = ui->widget->WorkingCopy();
    const int ret = CServiceManager::GetInstance()->TempModifyElement(bean);
    if (ret != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(ret)));
        bResult = false;
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Configuration succeeded")));
    bResult = true;
}

#include "moc_template_dlg.cpp"
