/*
 * Specialises the logical device tree for the recording schedule page: the constructor turns off
 * all four tree mode flags, and both channel queries go through schedulecameras with the outcome
 * passed to ReportQueryFailure.
 */
#include "recplan/rec_plan_chn_panel.h"

#include "recplan/schedule_cameras.h"

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(false, false, false, false);
}

void RecPlanChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    ReportQueryFailure(schedulecameras::OfDevice(devId, channels));
}

void RecPlanChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    ReportQueryFailure(schedulecameras::OfGroup(orgId, channels));
}

#include "moc_rec_plan_chn_panel.cpp"
