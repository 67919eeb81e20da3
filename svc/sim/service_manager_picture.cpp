// CServiceManager: picture, PTZ and pane commands, picture values, the manual
// alarm and alarm outputs.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {
// All picture, pane and PTZ calls go through the core's shared video object.
sim::SimVideo& Video()
{
    return SimCore::Instance().Video();
}
} // namespace

int CServiceManager::PtzSetCommand(CHN_ID chnId, int command)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    const int rc = Video().PtzCommand(chnId, command);
    // The PTZ route is noted only when the command succeeds. The audit records the result either
    // way.
    if (rc == SVC_OK)
        SimCore::Instance().PtzRoutes().NoteCommand(chnId, command);
    return simAudit_.Finish(rc);
}

int CServiceManager::PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status)
{
    SIM_ENTER();
    return Video().CruiseStatus(chnId, status);
}

int CServiceManager::AvDigitalZoom(N_HWND hwnd, const QRectF& zoom, const QRectF& area)
{
    SIM_ENTER();
    return Video().SetDigitalZoomRect(hwnd, zoom, area);
}

int CServiceManager::AvRefreshDisplay(N_HWND hwnd, int width, int height)
{
    SIM_ENTER();
    return Video().RefreshDisplay(hwnd, width, height);
}

// Mouse down, move and up all reduce to the same MouseCall on the window, so the point is not
// used.
int CServiceManager::AvMouseLBtnDown(N_HWND hwnd, const QPointF& point)
{
    (void)point; // the rubber band is the library's drawing; the stand-in draws none
    SIM_ENTER();
    return Video().MouseCall(hwnd);
}

int CServiceManager::AvMouseMove(N_HWND hwnd, const QPointF& point)
{
    (void)point;
    SIM_ENTER();
    return Video().MouseCall(hwnd);
}

int CServiceManager::AvMouseLBtnUp(N_HWND hwnd, const QPointF& point)
{
    (void)point;
    SIM_ENTER();
    return Video().MouseCall(hwnd);
}

int CServiceManager::AvGetOpticsStatus(N_HWND hwnd, int& on)
{
    SIM_ENTER();
    return Video().OpticsStatus(hwnd, on);
}

int CServiceManager::AvSetOpticsStatus(N_HWND hwnd)
{
    SIM_ENTER();
    return Video().ToggleOptics(hwnd);
}

int CServiceManager::AvGetAreaZoomStatus(N_HWND hwnd, int& status)
{
    SIM_ENTER();
    return Video().AreaZoomStatus(hwnd, status);
}

int CServiceManager::AvAreaZoom(N_HWND hwnd, int direction, CZoomAreaBean& area)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    return simAudit_.Finish(Video().AreaZoom(hwnd, direction, area));
}

int CServiceManager::AvFishEyeOnMouseEvent(N_HWND hwnd, int mode, int button, int delta, const QPoint& point)
{
    (void)button;
    SIM_ENTER();
    return Video().FisheyeMouse(hwnd, mode, delta, point);
}

int CServiceManager::AvSetRenderScale(N_HWND hwnd, int scale)
{
    SIM_ENTER();
    return Video().SetRenderScale(hwnd, scale);
}

int CServiceManager::AvSetIvaState(N_HWND hwnd, int on)
{
    SIM_ENTER();
    return Video().SetIvaState(hwnd, on);
}

int CServiceManager::AvSetSmartAreaStatus(N_HWND hwnd, int on)
{
    SIM_ENTER();
    // Any non-zero value turns the smart area on.
    return Video().SetSmartAreaStatus(hwnd, on != 0);
}

int CServiceManager::AvSetSmartArea(N_HWND hwnd, int on, const int* cells)
{
    SIM_ENTER();
    return Video().SetSmartArea(hwnd, on != 0, cells);
}

int CServiceManager::AvSetSmartPaneStatus(N_HWND hwnd, const int* cells)
{
    SIM_ENTER();
    // A null cell array is rejected. Otherwise the cells are not passed on, and only MouseCall
    // runs.
    if (!cells)
        return SVC_ERR_INVALID_ARG;
    return Video().MouseCall(hwnd);
}

int CServiceManager::AvCirSmartPaneCoord(N_HWND hwnd, const QRect& pane)
{
    SIM_ENTER();
    // Negative sizes are rejected; a zero-width or zero-height pane is accepted.
    if (pane.width() < 0 || pane.height() < 0)
        return SVC_ERR_INVALID_ARG;
    return Video().MouseCall(hwnd);
}

int CServiceManager::GetImageEnhanceInfo(CHN_ID chnId, CImageEnhanceInfo& info)
{
    SIM_ENTER();
    return Video().ImageValues(chnId, info);
}

int CServiceManager::SetImageEnhanceInfo(CHN_ID chnId, const CImageEnhanceInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Video().SetImageValues(chnId, info));
}

int CServiceManager::AlarmTriggerEmergency(CHN_ID chnId)
{
    SIM_ENTER();
    CChannelBean chn;
    // A manual alarm needs a positive id that names an existing video channel. Anything else
    // returns SVC_ERR_NOT_FOUND.
    if (chnId <= 0 || SimCore::Instance().Site().Channel(chnId, chn) != SVC_OK || chn.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    CAlarmBean alarm;
    alarm.alarmType = ALARM_TYPE_MANUAL;
    alarm.sourceId = chnId;
    // Any positive result from Raise maps to 0; zero or less becomes SVC_ERR_FAILED.
    return SimCore::Instance().Alarms().Raise(alarm) > 0 ? 0 : SVC_ERR_FAILED;
}

int CServiceManager::GetRelatedChnList(long long chnId, tagChannelType type, std::list<CChannelBean>& chns)
{
    SIM_ENTER();
    // The list is cleared first, so an unknown channel returns SVC_ERR_NOT_FOUND with an empty
    // list.
    chns.clear();
    CChannelBean chn;
    if (SimCore::Instance().Site().Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    // The lookup uses the channel's device id, so the results are channels of the same device.
    return Video().RelatedChannels(chn.devId, type, chns);
}

int CServiceManager::AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& items)
{
    SIM_ENTER();
    const int rc = Video().TriggerAlarmOutputs(action, items);
    // The trees and tables that show the outputs read them again.
    for (const CBatchTaskResult& item : items) {
        // If the batch as a whole fails, no events are posted, even for items that report success.
        // Otherwise only successful items post an event.
        if (rc != SVC_OK || item.result != SVC_OK)
            continue;
        CEventBean changed;
        changed.type = EVENT_DEVICE_DATA_CHANGED;
        // The device id is derived from the output's id and sent first, then the output's own id.
        changed.lParam[0] = CChannelBean::DevIdOf(item.id);
        changed.lParam[1] = item.id;
        SimCore::Instance().PostServiceEvent(EVENT_GROUP_DEVICE, changed);
    }
    return rc;
}
