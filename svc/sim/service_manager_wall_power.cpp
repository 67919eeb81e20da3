// CServiceManager: screen power of QV walls through the controller's serial
// ports: how the screens are driven, daily times, on and off, delayed off.
#include "service_manager.h"

#include <algorithm>

#include <QTime>

#include "service_manager_wall_util.h"
#include "sim_clock.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_walls.h"

namespace {

// Upper limit for VideoWallDelaySwitchPower: 720 minutes is twelve hours, so the longest accepted
// delay ends 43200 seconds after the call.
constexpr int kMaxDelayMinutes = 720;

// One QV wall's power state, read or changed with the controller answering.
int PowerRead(WALL_ID wallId, const std::function<int(const sim::SiteData&, const sim::SimWall&)>& read)
{
    // A wall that is not QV is refused before the controller is asked, so a non-QV wall whose
    // device is offline still answers SVC_ERR_NOT_SUPPORTED, not the device's refusal.
    return simwall::ReadWall(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        if (wall.info.wallType != VIDEO_WALL_TYPE_QV)
            return SVC_ERR_NOT_SUPPORTED;
        if (const int refusal = sim::DeviceRefusal(site, wall.info.devId))
            return refusal;
        return read(site, wall);
    });
}

int PowerChange(WALL_ID wallId, const std::function<int(const sim::SiteData&, sim::SimWall&)>& change)
{
    // The checks run in order: wall type, then decoder gate, then SettlePower, then the caller's
    // change. A refusal at any step returns before the wall is touched.
    return simwall::ChangeWall(wallId, [&](sim::SiteData& site, sim::SimWall& wall, sim::WallChanges&) {
        if (wall.info.wallType != VIDEO_WALL_TYPE_QV)
            return SVC_ERR_NOT_SUPPORTED;
        if (const int gate = sim::DecoderGate(site, wall))
            return gate;
        sim::SettlePower(wall);
        return change(site, wall);
    });
}

bool ValidTime(const std::string& text)
{
    // Requires the exact hh:mm:ss layout and a real time of day, so "08:30:00" passes while
    // "24:00:00" or "08:30" is rejected.
    return QTime::fromString(QString::fromStdString(text), QStringLiteral("hh:mm:ss")).isValid();
}

} // namespace

int CServiceManager::VideoWallGetComInfoList(WALL_ID wallId, std::list<CVideoWallComCfgInfo>& ports)
{
    SIM_ENTER();
    ports.clear();
    return PowerRead(wallId, [&](const sim::SiteData& site, const sim::SimWall& wall) {
        // Entries are numbered from 1 in the order SerialPorts gives them; the numbers are not
        // kept anywhere and are rebuilt on each call.
        int index = 1;
        for (unsigned int port : sim::SerialPorts(site, wall.info.devId)) {
            CVideoWallComCfgInfo info;
            info.index = index++;
            info.port = port;
            ports.push_back(info);
        }
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info)
{
    SIM_ENTER();
    return PowerRead(wallId, [&](const sim::SiteData&, const sim::SimWall& wall) {
        info = wall.screenCtrl;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallSetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(PowerChange(wallId, [&](const sim::SiteData& site, sim::SimWall& wall) {
        const std::vector<unsigned int> ports = sim::SerialPorts(site, wall.info.devId);
        // The protocol must be 0, 1 or 2, and comPort must be one of the controller's own serial
        // ports. A wall whose controller lists no ports can never accept a setting.
        if (info.protocol < 0 || info.protocol > 2
            || std::find(ports.begin(), ports.end(), info.comPort) == ports.end())
            return SVC_ERR_INVALID_ARG;
        wall.screenCtrl = info;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallGetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info)
{
    SIM_ENTER();
    return PowerRead(wallId, [&](const sim::SiteData&, const sim::SimWall& wall) {
        info = wall.timing;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallSetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(PowerChange(wallId, [&](const sim::SiteData&, sim::SimWall& wall) {
        // A time is checked only when its switch is enabled, so a disabled on or off entry is
        // stored with whatever text it carries.
        if ((info.onEnabled && !ValidTime(info.onTime)) || (info.offEnabled && !ValidTime(info.offTime)))
            return SVC_ERR_INVALID_ARG;
        wall.timing = info;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallManualSwitchPower(WALL_ID wallId, int type)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(PowerChange(wallId, [&](const sim::SiteData&, sim::SimWall& wall) {
        if (type != SCREEN_SWITCH_ON && type != SCREEN_SWITCH_OFF)
            return SVC_ERR_INVALID_ARG;
        // Switching on leaves any pending delayed turn-off in place, so the screens still go off
        // when offDueAt is reached.
        wall.screensOn = type == SCREEN_SWITCH_ON ? 1 : 0;
        // Turning off now ends a pending delayed turn-off.
        if (type == SCREEN_SWITCH_OFF)
            wall.offDueAt = 0;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallDelaySwitchPower(WALL_ID wallId, CVideoWallDelaySwitchInfo& info)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(PowerChange(wallId, [&](const sim::SiteData&, sim::SimWall& wall) {
        // Only enabled == 1 is accepted; a call with the flag cleared is an error, not a cancel,
        // and VideoWallDelDelaySwitchPower is the way to cancel.
        if (info.enabled != 1 || info.minutes < 1 || info.minutes > kMaxDelayMinutes)
            return SVC_ERR_INVALID_ARG;
        // offDueAt is an absolute clock time in seconds: 90 minutes from a clock of 1000 gives
        // 1000 + 5400 = 6400. A second call replaces the earlier deadline.
        wall.offDueAt = sim::ClockNow() + static_cast<long long>(info.minutes) * 60;
        return SVC_OK;
    }));
}

int CServiceManager::VideoWallDelDelaySwitchPower(WALL_ID wallId)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(PowerChange(wallId, [&](const sim::SiteData&, sim::SimWall& wall) {
        // Zero or less means no turn-off is pending, so cancelling twice answers SVC_ERR_NOT_FOUND
        // the second time.
        if (wall.offDueAt <= 0)
            return SVC_ERR_NOT_FOUND;
        wall.offDueAt = 0;
        return SVC_OK;
    }));
}
