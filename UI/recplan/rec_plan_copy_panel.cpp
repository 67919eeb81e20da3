/*
 * Narrows the logic device tree to the cameras a schedule can be copied to. Each rebuild starts in
 * RefreshTree, which reads the source device once and records whether the read succeeded and which
 * parent it has. The overridden filters all depend on that state, so they must run after it.
 * IsDeviceShown, GetLogicChannels and IsChannelShown test the success flag, and IsChannelShown
 * also keeps only online channels under the source's parent.
 */
#include "recplan/rec_plan_copy_panel.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "recplan/schedule_cameras.h"
#include "service_manager.h"
#include "svc_codes.h"

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_bShowCount = false;
    SetTreeMode(true, false, false, false);
}

void RecPlanCopyPanel::SetSourceDevice(DEV_ID devId)
{
    // The id is stored before ReloadTree so that the rebuild reads the new source.
    m_lSourceDev = devId;
    ReloadTree();
}

void RecPlanCopyPanel::RefreshTree(bool reset)
{
    // The flag is cleared first. A negative source id or a failed read therefore hides every
    // device and channel for this rebuild.
    m_bSourceRead = false;
    if (m_lSourceDev >= 0) {
        CDeviceBean source;
        const int ret = CServiceManager::GetInstance()->DevGetElement(m_lSourceDev, source);
        if (ret == SVC_OK) {
            m_bSourceRead = true;
            m_lSourceParent = source.parentDevId;
        } else {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(ret)));
        }
    }
    // The base rebuild runs last, so the filters it calls see the source state set above.
    LogicDevicePanel::RefreshTree(reset);
}

bool RecPlanCopyPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    return m_bSourceRead && LogicDevicePanel::IsDeviceShown(dev, force);
}

// Cameras only, and only those whose schedule the user may set: no alarm
// input or door ever receives a schedule.
void RecPlanCopyPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Any failed schedule camera query is passed to ReportQueryFailure.
    ReportQueryFailure(schedulecameras::OfDevice(devId, channels));
}

void RecPlanCopyPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    // The list is cleared even without a readable source, so the group then yields no channels.
    channels.clear();
    if (m_bSourceRead)
        ReportQueryFailure(schedulecameras::OfGroup(orgId, channels));
}

bool RecPlanCopyPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // The cheap state checks come before the base filter, so hidden channels never reach it.
    if (!m_bSourceRead || !IsOnlineStatus(chn.status) || chn.parentDevId != m_lSourceParent)
        return false;
    return LogicDevicePanel::IsChannelShown(chn, overlayIcons);
}

#include "moc_rec_plan_copy_panel.cpp"
