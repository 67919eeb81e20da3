/*
 * Keeps two copies of a camera's schedule: m_oOrgPlanBean holds what was last read or stored, and
 * m_oPlanBean is the working copy the editor's grid is pulled into through GetPlan. Tree selection
 * goes through SelectChannel, which first runs AskSaveChanges to compare the two copies. Save
 * stores the working copy and then makes it the saved one. Copy To sends the working copy to the
 * cameras picked in the dialog. The Enable box either swaps in the service's default plan or
 * clears the grid.
 */
#include "recplan/rec_plan_form.h"

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "recplan/rec_plan_chn_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/recplan_edit.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_rec_plan_form.h"

namespace {

// Two schedules are the same when the switch, the device's abilities, the
// storage source and the plan are.
bool SamePlan(const CLocalRecordPlanBean& a, const CLocalRecordPlanBean& b)
{
    // The store source and plan structs are compared only through their != operators.
    return a.nEnable == b.nEnable && a.nStorage == b.nStorage && a.nHoliday == b.nHoliday
        && !(a.oStoreSrc != b.oStoreSrc) && !(a.oPlan != b.oPlan);
}

// A channel's device: its id's low 32 bits, sign extended.
DEV_ID DeviceOf(CHN_ID chnId)
{
    // Only the low half of the id is kept, read as a signed 32-bit value. For example,
    // 0x0000000500000003 gives device 3, and a low half of 0xFFFFFFFF gives -1.
    return static_cast<DEV_ID>(static_cast<qint32>(static_cast<quint32>(chnId & 0xFFFFFFFFLL)));
}

} // namespace

RecPlanForm::RecPlanForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::RecPlanForm)
{
    ui->setupUi(this);
    ui->openCheckBox->setText(tr("Enable"));
    ui->frameRecPlanSptLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->label_3->setObjectName(QStringLiteral("PanelCtrl"));
    ui->rpf_group1->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->localStorageBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oLocalSaveBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->oLocalCopyBtn->setObjectName(QStringLiteral("btnFour"));
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);

    // Every control starts locked and the storage button hidden until a camera is loaded; the
    // editor is given the still empty working plan.
    ui->oLocalCopyBtn->setEnabled(false);
    ui->oLocalSaveBtn->setEnabled(false);
    ui->openCheckBox->setEnabled(false);
    ui->localStorageBtn->hide();
    ui->oLocalPlan->SetEditEnabled(false);
    ui->oLocalPlan->SetPlan(m_oPlanBean.oPlan);

    connect(ui->groupPanelWidget, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
}

RecPlanForm::~RecPlanForm()
{
    delete ui;
}

RecPlanChnPanel* RecPlanForm::ChannelPanel() const
{
    return ui->groupPanelWidget;
}

RecPlanEdit* RecPlanForm::Editor() const
{
    return ui->oLocalPlan;
}

void RecPlanForm::ShowFailure(int code) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void RecPlanForm::InitPage()
{
    // The tree refresh is only requested here. ClearCamera locks Save, so the next AskSaveChanges
    // returns at once without comparing plans.
    ui->groupPanelWidget->RequestRefresh();
    ClearCamera();
    m_lChnId = -1;
    m_lDevId = -1;
}

void RecPlanForm::OnSelChanged()
{
    SelectChannel(ui->groupPanelWidget->GetCurrentId(TREE_NODE_VIDEO));
}

void RecPlanForm::SetControlsEnabled(bool on)
{
    ui->oLocalCopyBtn->setEnabled(on);
    ui->oLocalSaveBtn->setEnabled(on);
    ui->openCheckBox->setEnabled(on);
    ui->oLocalPlan->SetEditEnabled(on);
    ui->localStorageBtn->setVisible(on);
}

void RecPlanForm::ClearCamera()
{
    ui->openCheckBox->setChecked(false);
    SetControlsEnabled(false);
    ui->oLocalPlan->ResetPlan();
}

bool RecPlanForm::AskSaveChanges()
{
    // A locked Save means no camera is loaded or it is read-only, so nothing can be pending.
    if (!ui->oLocalSaveBtn->isEnabled())
        return true;
    // The grid is pulled into the working copy first, so the comparison sees strokes that have not
    // been saved.
    ui->oLocalPlan->GetPlan(m_oPlanBean.oPlan);
    if (SamePlan(m_oPlanBean, m_oOrgPlanBean))
        return true;
    const int answer = MyMessagBox::ShowMsg(
        MyMessagBox::MSG_YES_NO, tr("The recording schedule has been changed. Save the settings?"));
    // Busy keeps the current camera. Any answer other than Accepted discards the edits and lets
    // the switch go ahead.
    if (answer == MyMessagBox::Busy)
        return false;
    if (answer != QDialog::Accepted)
        return true;
    const int ret = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_oPlanBean);
    if (ret != SVC_OK) {
        ShowFailure(ret);
        return false;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Configuration succeeded")));
    return true;
}

void RecPlanForm::SelectChannel(CHN_ID chnId)
{
    if (!AskSaveChanges()) {
        // The tree follows the camera that stays loaded.
        ui->groupPanelWidget->OnSetSelectChn(m_lChnId);
        return;
    }
    // The page is cleared before loading, so every early return below leaves it empty and locked.
    // m_lChnId is still set to the new camera.
    ClearCamera();
    m_lChnId = chnId;
    if (chnId == -1)
        return;

    m_lDevId = DeviceOf(chnId);
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    int ret = svc->DevGetElement(m_lDevId, device);
    if (ret != SVC_OK) {
        ShowFailure(ret);
        return;
    }
    // An offline device leaves the page cleared and locked, without a message.
    if (!IsOnlineStatus(device.status))
        return;

    CLocalRecordPlanBean plan;
    ret = svc->CameraGetLocalRecordPlan(m_lChnId, plan);
    // Not supported counts as a successful read of a plan that can only be viewed. Every other
    // failure stops here with a message.
    if (ret != SVC_OK && ret != SVC_ERR_NOT_SUPPORTED) {
        ShowFailure(ret);
        return;
    }
    // Both copies come from the same read, so SamePlan holds until the grid or the Enable box
    // changes.
    m_oOrgPlanBean = plan;
    m_oPlanBean = plan;
    if (ret == SVC_ERR_NOT_SUPPORTED) {
        // Shown read-only, without a message.
        ui->oLocalPlan->SetPlan(m_oPlanBean.oPlan);
        SetControlsEnabled(false);
        return;
    }
    // The holiday setting follows the plan's nHoliday value before the plan is shown.
    ui->oLocalPlan->SetHolidayEnabled(m_oPlanBean.nHoliday != 0);
    ui->oLocalPlan->SetPlan(m_oPlanBean.oPlan);
    SetControlsEnabled(true);
    if (m_oPlanBean.nEnable != 0) {
        ui->openCheckBox->setChecked(true);
        ui->localStorageBtn->setVisible(m_oPlanBean.nStorage != 0);
        return;
    }
    // A switched-off schedule unlocks only Save, Enable and Copy To. The editor stays locked and
    // the storage button stays hidden.
    SetControlsEnabled(false);
    ui->oLocalSaveBtn->setEnabled(true);
    ui->openCheckBox->setEnabled(true);
    ui->oLocalCopyBtn->setEnabled(true);
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (ui->openCheckBox->isChecked()) {
        // The controls are unlocked before the defaults are read, so a failed read leaves them
        // unlocked with the earlier working plan.
        SetControlsEnabled(true);
        CLocalRecordPlanBean defaults;
        const int ret = CServiceManager::GetInstance()->CameraGetDefaultLocalRecordPlan(m_lChnId, defaults);
        if (ret != SVC_OK) {
            ShowFailure(ret);
            return;
        }
        m_oPlanBean = defaults;
        // The defaults replace the whole working copy; then the store source type is set to 0 and
        // the schedule marked enabled.
        m_oPlanBean.oStoreSrc.nSrcType = 0;
        m_oPlanBean.nEnable = 1;
        ui->localStorageBtn->setVisible(m_oPlanBean.nStorage != 0);
        ui->oLocalPlan->SetHolidayEnabled(m_oPlanBean.nHoliday != 0);
        ui->oLocalPlan->SetPlan(m_oPlanBean.oPlan);
        return;
    }
    // Switching off keeps the rest of the working copy but empties the grid. A later Save pulls
    // that empty grid into the plan it stores.
    m_oPlanBean.nEnable = 0;
    SetControlsEnabled(false);
    ui->oLocalPlan->ResetPlan();
    ui->oLocalSaveBtn->setEnabled(true);
    ui->openCheckBox->setEnabled(true);
    ui->oLocalCopyBtn->setEnabled(true);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    // The saved copy changes only after the store succeeds, so a failed store still counts as
    // unsaved for AskSaveChanges.
    ui->oLocalPlan->GetPlan(m_oPlanBean.oPlan);
    const int ret = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_oPlanBean);
    if (ret != SVC_OK) {
        ShowFailure(ret);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Configuration succeeded")));
    m_oOrgPlanBean = m_oPlanBean;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    // The loaded camera's device is the source, so the dialog's tree lists cameras under the same
    // parent.
    RecPlanCopyTo dialog(QList<DEV_ID> { m_lDevId }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<CHN_ID> chosen;
    dialog.GetSelectedChns(chosen);
    // The picked ids are converted to the std::list the service call takes.
    std::list<long long> ids(chosen.cbegin(), chosen.cend());
    // The copied plan includes unsaved grid strokes, without storing them on this camera.
    ui->oLocalPlan->GetPlan(m_oPlanBean.oPlan);
    // The task's per-device results follow in Task Management; a copy the
    // service refuses is said here.
    const int ret = CServiceManager::GetInstance()->CopyRecplan(ids, m_oPlanBean, 0);
    if (ret != SVC_OK)
        ShowFailure(ret);
}

// What the capacity should show is not settled: the device is only read.
void RecPlanForm::on_localStorageBtn_clicked()
{
    CDeviceBean device;
    // The device read only logs a non-zero result; nothing is shown to the operator.
    if (const int ret = CServiceManager::GetInstance()->DevGetElement(m_lDevId, device))
        ORVANE_LOG(3, "DevGetElement(%lld) failed: %d", m_lDevId, ret);
}

#include "moc_rec_plan_form.cpp"
