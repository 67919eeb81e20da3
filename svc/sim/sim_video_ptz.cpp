// SimVideo: PTZ motion of the synthetic view, alarm outputs of a camera's device.
#include "sim_video.h"

#include <algorithm>

#include "records_picture.h"
#include "sim_frames.h"
#include "sim_site.h"

namespace sim {
namespace {

// Simulates PTZ for each channel as a PtzView: a pan, tilt and zoom, the rates they change at, and
// sinceMs, the clock time they hold for. At projects a view to a clock time. Every command first
// stores that projection and then changes rates, so motion is continuous without anything ticking.
// AreaZoom and StorePresetView freeze the view before setting it. Alarm output states are kept per
// channel in m_alarmOut and stamped onto channel lists by RelatedChannels.
constexpr int kPanRate = 30; // degrees a second
constexpr int kTiltRate = 20;
constexpr int kZoomRate = 10; // tenths of a time a second
constexpr int kMaxZoomTenths = 300;

// The rates a command starts; known marks a movement or zoom command.
struct Motion {
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    bool known = false;
};

Motion MotionOf(int command)
{
    Motion m;
    m.known = true;
    switch (command) {
    case PTZ_CMD_UP: m.tilt = kTiltRate; break;
    case PTZ_CMD_DOWN: m.tilt = -kTiltRate; break;
    case PTZ_CMD_LEFT: m.pan = -kPanRate; break;
    case PTZ_CMD_RIGHT: m.pan = kPanRate; break;
    case PTZ_CMD_UP_LEFT: m.pan = -kPanRate; m.tilt = kTiltRate; break;
    case PTZ_CMD_UP_RIGHT: m.pan = kPanRate; m.tilt = kTiltRate; break;
    case PTZ_CMD_DOWN_LEFT: m.pan = -kPanRate; m.tilt = -kTiltRate; break;
    case PTZ_CMD_DOWN_RIGHT: m.pan = kPanRate; m.tilt = -kTiltRate; break;
    case PTZ_CMD_ZOOM_IN: m.zoom = kZoomRate; break;
    case PTZ_CMD_ZOOM_OUT: m.zoom = -kZoomRate; break;
    default: m.known = false; break;
    }
    return m;
}

// Accepts movement and zoom commands, plus stop, focus and on/off switches. Of the extra ones,
// only the two stops change the view.
bool IsKnownCommand(int command)
{
    if (MotionOf(command).known)
        return true;
    switch (command) {
    case PTZ_CMD_STOP:
    case PTZ_CMD_ZOOM_STOP:
    case PTZ_CMD_FOCUS_STOP:
    case PTZ_CMD_FOCUS_NEAR:
    case PTZ_CMD_FOCUS_FAR:
    case PTZ_CMD_WIPER_ON:
    case PTZ_CMD_WIPER_OFF:
    case PTZ_CMD_LIGHT_ON:
    case PTZ_CMD_LIGHT_OFF:
    case PTZ_CMD_HEATER_ON:
    case PTZ_CMD_HEATER_OFF:
    case PTZ_CMD_IR_ON:
    case PTZ_CMD_IR_OFF:
    case PTZ_CMD_SNOW_REMOVAL_ON:
    case PTZ_CMD_SNOW_REMOVAL_OFF:
        return true;
    default:
        return false;
    }
}

// Where a moving view is at the clock; the motion goes on from there.
PtzView At(const PtzView& view, long long clockMs)
{
    PtzView at = view;
    const long long elapsed = std::max(0LL, clockMs - view.sinceMs);
    if (view.panRate)
        at.pan = static_cast<int>(((view.pan + view.panRate * elapsed / 1000) % 360 + 360) % 360);
    if (view.tiltRate)
        at.tilt = static_cast<int>(std::max(-90LL, std::min(90LL, view.tilt + view.tiltRate * elapsed / 1000)));
    if (view.zoomRate)
        at.zoomTenths = static_cast<int>(
            std::max(10LL, std::min<long long>(kMaxZoomTenths, view.zoomTenths + view.zoomRate * elapsed / 1000)));
    at.zoom = std::max(1, at.zoomTenths / 10);
    // Re-anchoring at clockMs lets the result be stored and the motion go on from it.
    at.sinceMs = clockMs;
    return at;
}

} // namespace

PtzView SimVideo::PtzOf(CHN_ID chnId)
{
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    return PtzAtLocked(chnId, clock);
}

PtzView SimVideo::PtzAtLocked(CHN_ID chnId, long long clockMs) const
{
    const auto it = m_ptz.find(chnId);
    return it == m_ptz.end() ? PtzView() : At(it->second, clockMs);
}

void SimVideo::StorePresetView(CHN_ID chnId, int preset)
{
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzView view = PtzAtLocked(chnId, clock);
    // The stored preset is a still view at the current position.
    view.panRate = view.tiltRate = view.zoomRate = 0;
    view.preset = preset;
    m_presetViews[{ chnId, preset }] = view;
    m_ptz[chnId] = view;
}

int SimVideo::PtzCommand(CHN_ID chnId, int command)
{
    if (!IsKnownCommand(command))
        return SVC_ERR_INVALID_ARG;
    const ChannelCheck check = Check(chnId, 0);
    // Errors are checked in this order: missing camera, no PTZ, no PTZ right, then any other
    // channel error.
    if (check.code == SVC_ERR_CAMERA_NOT_FOUND)
        return check.code;
    if (!check.chn.ptz)
        return SVC_ERR_NOT_SUPPORTED;
    if (!(check.chn.rights & CHANNEL_RIGHT_PTZ))
        return SVC_ERR_NO_PERMISSION;
    if (check.code)
        return check.code;
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    PtzView& view = m_ptz[chnId];
    view = At(view, clock);
    const Motion motion = MotionOf(command);
    // STOP halts pan and tilt but not zoom; ZOOM_STOP halts only zoom.
    if (command == PTZ_CMD_STOP) {
        view.panRate = 0;
        view.tiltRate = 0;
    } else if (command == PTZ_CMD_ZOOM_STOP) {
        view.zoomRate = 0;
    } else if (motion.known) {
        // A zoom command changes only the zoom rate. A movement sets both pan and tilt rates, so
        // UP also stops a running pan.
        if (motion.zoom) {
            view.zoomRate = motion.zoom;
        } else {
            view.panRate = motion.pan;
            view.tiltRate = motion.tilt;
        }
        view.preset = 0; // it looks elsewhere now
    }
    // The next PTZ command ends an area zoom in force on the camera's windows.
    for (auto& item : m_sessions) {
        if (item.second.chnId == chnId)
            item.second.areaZoom = 0;
    }
    return 0;
}

int SimVideo::AreaZoom(N_HWND hwnd, int direction, const CZoomAreaBean& area)
{
    if (!hwnd || area.areaWidth <= 0 || area.areaHeight <= 0 || area.width < 0 || area.height < 0
        || (direction != 0 && direction != 1))
        return SVC_ERR_INVALID_ARG;
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end() || it->second.playType != VIDEO_PLAY_LIVE)
        return SVC_ERR_NOT_FOUND;
    PlaySession& s = it->second;
    if (!(s.caps & STREAM_CAP_PTZ))
        return SVC_ERR_NOT_SUPPORTED;
    PtzView& view = m_ptz[s.chnId];
    view = At(view, clock);
    view.panRate = view.tiltRate = view.zoomRate = 0;
    // The picture spans 60 degrees across at 1x, less when zoomed.
    const double across = 60.0 * 10 / view.zoomTenths;
    // The area's centre as an offset from the picture's centre, between -0.5 and 0.5: centerX 480
    // of 640 gives 0.25, turning pan by 15 degrees at 1x.
    const double dx = static_cast<double>(area.centerX) / area.areaWidth - 0.5;
    const double dy = static_cast<double>(area.centerY) / area.areaHeight - 0.5;
    view.pan = ((view.pan + static_cast<int>(dx * across)) % 360 + 360) % 360;
    // The vertical span is 9/16 of the horizontal one, and a centre below the middle lowers tilt.
    view.tilt = std::max(-90, std::min(90, view.tilt - static_cast<int>(dy * across * 9 / 16)));
    // Direction 1 halves the zoom, not below 1x. Direction 0 zooms in by the smaller size ratio,
    // capped at 30x: a 160x120 box in 640x360 gives min(4, 3) = 3 times. A zero-sized box only
    // recentres.
    if (direction == 1) {
        view.zoomTenths = std::max(10, view.zoomTenths / 2);
    } else if (area.width > 0 && area.height > 0) {
        const double times = std::min(static_cast<double>(area.areaWidth) / area.width,
            static_cast<double>(area.areaHeight) / area.height);
        view.zoomTenths = std::max(10, std::min(kMaxZoomTenths, static_cast<int>(view.zoomTenths * times)));
    }
    view.zoom = std::max(1, view.zoomTenths / 10);
    view.preset = 0;
    s.areaZoom = 1;
    return 0;
}

int SimVideo::RelatedChannels(long long devId, int type, std::list<CChannelBean>& chns)
{
    chns.clear();
    // The site lookup runs without m_mutex, which is taken only to read output states. A channel
    // never triggered reports ALARM_OUT_CLEAR.
    const int result = m_site.Channels(devId, type, chns);
    if (result != SVC_OK)
        return result;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CChannelBean& chn : chns) {
        const auto it = m_alarmOut.find(chn.id);
        chn.outputState = it == m_alarmOut.end() ? ALARM_OUT_CLEAR : it->second;
    }
    return 0;
}

int SimVideo::TriggerAlarmOutputs(int action, std::list<CBatchTaskResult>& items)
{
    if (action != ALARM_OUT_TRIGGER && action != ALARM_OUT_CLEAR)
        return SVC_ERR_INVALID_ARG;
    // Each item gets its own result and the call returns 0 whatever they are. NOT_FOUND means a
    // missing or non-alarm-output channel; CHANNEL_OFFLINE means the device or the channel is
    // offline.
    for (CBatchTaskResult& item : items) {
        CChannelBean chn;
        CDeviceBean dev;
        if (m_site.Channel(item.id, chn) != SVC_OK || chn.type != CHANNEL_TYPE_ALARM_OUT) {
            item.result = SVC_ERR_NOT_FOUND;
        } else if (m_site.Device(chn.devId, dev) != SVC_OK || !IsOnlineStatus(dev.status)
            || !IsOnlineStatus(chn.status)) {
            item.result = SVC_ERR_CHANNEL_OFFLINE;
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_alarmOut[chn.id] = action;
            item.result = 0;
        }
    }
    return 0;
}

} // namespace sim
