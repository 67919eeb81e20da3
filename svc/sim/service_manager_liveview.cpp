// CServiceManager: what the live pages read and write besides playing and
// views: the last screen state, camera group and camera names and a device's
// channel refresh.
#include "service_manager.h"
#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

constexpr int kRefreshMs = 600; // how long a device takes to list its channels again

CEventBean DataChanged(long long devId, long long chnId)
{
    CEventBean e;
    e.type = EVENT_DEVICE_DATA_CHANGED;
    e.lParam[0] = devId;
    e.lParam[1] = chnId;
    return e;
}

} // namespace

int CServiceManager::GetLastScreenState(int screenId, int& layout, long long& viewId)
{
    SIM_ENTER();
    sim::SimVideo::Screen screen;
    if (!SimCore::Instance().Video().ScreenState(screenId, screen) || screen.lastLayout == VIDEO_LAYOUT_NONE)
        return SVC_ERR_NOT_FOUND;
    layout = screen.lastLayout;
    viewId = screen.lastViewId;
    return SVC_OK;
}

int CServiceManager::DevRefreshElements(long long devId)
{
    SIM_ENTER();
    const auto mark = [devId](int state) {
        return Site().Change([devId, state](sim::SiteData& data, std::vector<CEventBean>& events) {
            sim::SimDevice* dev = data.FindDevice(devId);
            if (!dev)
                return SVC_ERR_NOT_FOUND;
            dev->bean.refreshState = state;
            events.push_back(DataChanged(devId, 0));
            return 0;
        }, false);
    };
    const int rc = mark(1);
    if (rc != SVC_OK)
        return rc;
    SimCore::Instance().PtzRoutes().Later(kRefreshMs, [mark] { mark(0); });
    return SVC_OK;
}

int CServiceManager::GroupSetCamera(long long chnId, CChannelBean& chn)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    CChannelBean stored;
    if (Site().Channel(chnId, stored) != SVC_OK || stored.type != CHANNEL_TYPE_VIDEO)
        return simAudit_.Finish(SVC_ERR_NOT_FOUND);
    return simAudit_.Finish(Site().RenameChannel(chnId, chn.name));
}
