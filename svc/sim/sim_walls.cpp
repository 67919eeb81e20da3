/*
 * Checks and applies changes to the windows of a simulated video wall's current scene. FindWall
 * and FindWindow locate the wall and the window. AddWindow, EditWindow and SetWindowLayout run
 * their checks before they touch the scene, so a refused call leaves the scene as it was. The
 * checks are: decoder online, layout in range, resource, area on bound screens, limits and
 * overlap. PutWindow writes a window without checks. Every change lists the affected window ids in
 * the caller's WallChanges, and FitSubWindows makes each window's sub-window map match its layout.
 * Positions are measured in WALL_POS_UNITS_PER_SCREEN units per screen side.
 */
#include "sim_walls.h"

#include <algorithm>

#include "common_util.h"
#include "records_video.h"
#include "site_data.h"

namespace sim {
namespace {

// Panes a wall window places per layout where that is more than the library's
// count (layout 6 places five).
int PlacedPanes(int layout)
{
    // Only VIDEO_LAYOUT_4_ALT3 gives a count here; the 0 for every other layout lets SubWndCount's
    // std::max fall back to the library's count.
    return layout == VIDEO_LAYOUT_4_ALT3 ? 5 : 0;
}

// Compares open interiors, so rectangles that only share an edge do not meet: with a.right 100 and
// left 100, the test left < a.right fails.
bool Interiors(const CVideoWallSceneWndInfo& a, int left, int top, int right, int bottom)
{
    return a.left < right && left < a.right && a.top < bottom && top < a.bottom;
}

// The screen number is 1-based. A missing binding, or one of 0 or less, counts as unbound. On
// walls other than DC, the output must also belong to the wall's own device.
bool BoundChannel(const SiteData& site, const SimWall& wall, long long screen)
{
    const auto it = wall.info.bindings.find(screen);
    if (it == wall.info.bindings.end() || it->second <= 0)
        return false;
    const SimChannel* chn = site.FindChannel(it->second);
    // A decoder wall may gather outputs of several decoders.
    return chn && chn->bean.type == CHANNEL_TYPE_DECODE
        && (wall.info.wallType == VIDEO_WALL_TYPE_DC || chn->bean.devId == wall.info.devId);
}

// The rectangle lies on the wall, is not empty and covers only bound screens.
int CheckArea(const SiteData& site, const SimWall& wall, const CVideoWallSceneWndInfo& wnd)
{
    // Computed in long long so that columns times the units per screen cannot overflow int.
    const long long maxX = static_cast<long long>(wall.info.columns) * WALL_POS_UNITS_PER_SCREEN;
    const long long maxY = static_cast<long long>(wall.info.rows) * WALL_POS_UNITS_PER_SCREEN;
    // The window must lie within 0..maxX by 0..maxY and have a positive width and height.
    if (wnd.left < 0 || wnd.top < 0 || wnd.right > maxX || wnd.bottom > maxY || wnd.right <= wnd.left
        || wnd.bottom <= wnd.top)
        return SVC_ERR_INVALID_ARG;
    // Every screen whose interior the window covers must be bound to a valid output; screens it
    // only touches at an edge are skipped. The screen number is row * columns + column + 1, so on
    // a 3-column wall row 1, column 2 is screen 6.
    for (int row = 0; row < wall.info.rows; ++row) {
        for (int column = 0; column < wall.info.columns; ++column) {
            const int l = column * WALL_POS_UNITS_PER_SCREEN;
            const int t = row * WALL_POS_UNITS_PER_SCREEN;
            if (!Interiors(wnd, l, t, l + WALL_POS_UNITS_PER_SCREEN, t + WALL_POS_UNITS_PER_SCREEN))
                continue;
            if (!BoundChannel(site, wall, static_cast<long long>(row) * wall.info.columns + column + 1))
                return SVC_ERR_INVALID_ARG;
        }
    }
    return SVC_OK;
}

// self is the window being edited, which is left out of the comparison. AddWindow passes 0, which
// no stored window carries.
int CheckOverlap(const SimWall& wall, const CVideoWallSceneWndInfo& wnd, long long self)
{
    // A capability that allows overlap skips the check entirely.
    if (wall.cap.overlap != 0)
        return SVC_OK;
    for (const CVideoWallSceneWndBean& other : wall.scene.windows) {
        if (other.wndId != self && Interiors(other, wnd.left, wnd.top, wnd.right, wnd.bottom))
            return SVC_ERR_WINDOW_OVERLAP;
    }
    return SVC_OK;
}

// An output of the wall's device, or on a decoder wall one bound to its screens
// (such a wall may gather outputs of several decoders).
bool IsOwnOutput(const SiteData& site, const SimWall& wall, long long resId)
{
    const SimChannel* chn = site.FindChannel(resId);
    if (!chn || chn->bean.type != CHANNEL_TYPE_DECODE)
        return false;
    if (chn->bean.devId == wall.info.devId)
        return true;
    // On a DC wall, an output of another decoder is accepted when any screen binding points at it.
    return wall.info.wallType == VIDEO_WALL_TYPE_DC
        && std::any_of(wall.info.bindings.begin(), wall.info.bindings.end(),
            [resId](const std::pair<const long long, long long>& b) { return b.second == resId; });
}

void FitSubWindows(CVideoWallSceneWndBean& wnd)
{
    // Sub-windows with an index outside 0..count-1 are erased, and missing indexes get default
    // entries carrying only their index; the kept ones keep what they play. Going from nine panes
    // to four erases indexes 4 to 8.
    const int count = SubWndCount(wnd.layout);
    for (auto it = wnd.subWnds.begin(); it != wnd.subWnds.end();)
        it = it->first >= count || it->first < 0 ? wnd.subWnds.erase(it) : std::next(it);
    for (int i = 0; i < count; ++i) {
        if (wnd.subWnds.find(i) == wnd.subWnds.end()) {
            CVideoWallSceneSubWndInfo sub;
            sub.index = i;
            wnd.subWnds[i] = sub;
        }
    }
}

} // namespace

SimWall* FindWall(SiteData& site, WALL_ID id)
{
    // Reuses the const lookup; the const_cast only restores the constness the caller already had.
    return const_cast<SimWall*>(FindWall(static_cast<const SiteData&>(site), id));
}

// A wall record stays in the map, but it is only found while its device exists and is a decoding
// device.
const SimWall* FindWall(const SiteData& site, WALL_ID id)
{
    const auto it = site.walls.walls.find(id);
    if (it == site.walls.walls.end())
        return nullptr;
    const SimDevice* dev = site.FindDevice(it->second.info.devId);
    return dev && dev->bean.category == DEVICE_KIND_DECODING ? &it->second : nullptr;
}

CVideoWallSceneWndBean* FindWindow(SimWall& wall, long long wndId)
{
    for (CVideoWallSceneWndBean& wnd : wall.scene.windows) {
        if (wnd.wndId == wndId)
            return &wnd;
    }
    return nullptr;
}

int DecoderGate(const SiteData& site, const SimWall& wall)
{
    const SimDevice* dev = site.FindDevice(wall.info.devId);
    // A device missing from the site counts as offline.
    return dev && IsOnlineStatus(dev->bean.status) ? SVC_OK : SVC_ERR_DECODER_OFFLINE;
}

int DeviceWindowLimit(const SiteData& site, const SimWall& wall)
{
    // Walls other than QV use the capability's limit as is, and AddWindow compares it with the
    // number of windows.
    if (wall.info.wallType != VIDEO_WALL_TYPE_QV)
        return wall.cap.windowLimit;
    const SimDevice* dev = site.FindDevice(wall.info.devId);
    long long outputs = 0;
    if (dev) {
        outputs = std::count_if(dev->channels.begin(), dev->channels.end(),
            [](const SimChannel& c) { return c.bean.type == CHANNEL_TYPE_DECODE; });
    }
    // Scales by the number of binding entries over the device's decoding outputs, with integer
    // division. For example, a limit of 8, 3 bindings and 4 outputs give 8 * 3 / 4 = 6. With no
    // device or no outputs the limit is 0, so every QV add is refused.
    return outputs > 0
        ? static_cast<int>(static_cast<long long>(wall.cap.windowLimit) * wall.info.bindings.size() / outputs)
        : 0;
}

int SubWndCount(int layout)
{
    // Takes the larger of the library's pane count and the panes a wall window places.
    return std::max(CCommonUtil::GetWndCountByViewLayout(layout), PlacedPanes(layout));
}

std::vector<int> ControllerLayouts()
{
    // Every layout but the second arrangement of four.
    std::vector<int> layouts;
    // Walks every integer from VIDEO_LAYOUT_1 to VIDEO_LAYOUT_64 and skips only
    // VIDEO_LAYOUT_4_ALT2.
    for (int l = VIDEO_LAYOUT_1; l <= VIDEO_LAYOUT_64; ++l) {
        if (l != VIDEO_LAYOUT_4_ALT2)
            layouts.push_back(l);
    }
    return layouts;
}

std::vector<int> WindowLayouts(const SiteData& site, const SimWall& wall, const CVideoWallSceneWndInfo& wnd)
{
    if (wall.info.wallType == VIDEO_WALL_TYPE_QV)
        return ControllerLayouts();
    // The layouts are taken from the channel named by the window's resId. An unknown channel
    // yields no layouts, and SetWindowLayout then refuses every layout.
    const SimChannel* chn = site.FindChannel(wnd.resId);
    if (!chn)
        return {};
    return std::vector<int>(chn->bean.layouts.begin(), chn->bean.layouts.end());
}

int AddWindow(SiteData& site, SimWall& wall, CVideoWallSceneWndInfo& wnd, WallChanges& changes)
{
    // The decoder gate comes first, so an offline decoder is reported as SVC_ERR_DECODER_OFFLINE
    // even when the window itself is malformed.
    if (const int rc = DecoderGate(site, wall))
        return rc;
    if (wnd.layout < VIDEO_LAYOUT_1 || wnd.layout > VIDEO_LAYOUT_64)
        return SVC_ERR_INVALID_ARG;
    // The resource is either the wall's device itself or one of its own decoding outputs.
    if (wnd.resId != wall.info.devId && !IsOwnOutput(site, wall, wnd.resId))
        return SVC_ERR_INVALID_ARG;
    if (const int rc = CheckArea(site, wall, wnd))
        return rc;
    if (wall.info.wallType != VIDEO_WALL_TYPE_QV) {
        for (const CVideoWallSceneWndBean& other : wall.scene.windows) {
            // On these walls each output feeds at most one window; windows on the wall's device
            // itself are exempt.
            if (other.resId == wnd.resId && wnd.resId != wall.info.devId)
                return SVC_ERR_OUTPUT_IN_USE;
        }
        if (static_cast<int>(wall.scene.windows.size()) >= DeviceWindowLimit(site, wall))
            return SVC_ERR_DECODE_LIMIT;
    } else {
        // QV walls count panes rather than windows, using the library's count per layout. With a
        // limit of 6, an existing four-pane window plus a new four-pane one makes 8 panes, which
        // is refused.
        int panes = CCommonUtil::GetWndCountByViewLayout(wnd.layout);
        for (const CVideoWallSceneWndBean& other : wall.scene.windows)
            panes += CCommonUtil::GetWndCountByViewLayout(other.layout);
        if (panes > DeviceWindowLimit(site, wall))
            return SVC_ERR_DECODE_LIMIT;
    }
    if (const int rc = CheckOverlap(wall, wnd, 0))
        return rc;
    // The id is assigned only after every check has passed, so refused adds use up no ids; the id
    // is also written back into the caller's wnd.
    wnd.wndId = wall.nextWndId++;
    CVideoWallSceneWndBean bean;
    // Copies only the info part into the bean; the sub-windows are then created by FitSubWindows.
    static_cast<CVideoWallSceneWndInfo&>(bean) = wnd;
    FitSubWindows(bean);
    wall.scene.windows.push_back(bean);
    changes.added.push_back(wnd.wndId);
    return SVC_OK;
}

int EditWindow(SiteData& site, SimWall& wall, const CVideoWallSceneWndInfo& wnd, WallChanges& changes)
{
    // The window is looked up before the decoder gate, so an unknown id reports SVC_ERR_NOT_FOUND
    // even while the decoder is offline. Unlike AddWindow, this edit checks only the layout range,
    // the area and the overlap.
    CVideoWallSceneWndBean* held = FindWindow(wall, wnd.wndId);
    if (!held)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = DecoderGate(site, wall))
        return rc;
    if (wnd.layout < VIDEO_LAYOUT_1 || wnd.layout > VIDEO_LAYOUT_64)
        return SVC_ERR_INVALID_ARG;
    if (const int rc = CheckArea(site, wall, wnd))
        return rc;
    if (const int rc = CheckOverlap(wall, wnd, wnd.wndId))
        return rc;
    // Assigning only the info base keeps the held sub-windows, which FitSubWindows then trims or
    // fills to the new layout.
    static_cast<CVideoWallSceneWndInfo&>(*held) = wnd;
    FitSubWindows(*held);
    changes.modified.push_back(wnd.wndId);
    return SVC_OK;
}

// Deletes without the decoder gate and removes the first window with the id.
int DeleteWindow(SimWall& wall, long long wndId, WallChanges& changes)
{
    auto& windows = wall.scene.windows;
    const auto it = std::find_if(
        windows.begin(), windows.end(), [wndId](const CVideoWallSceneWndBean& w) { return w.wndId == wndId; });
    if (it == windows.end())
        return SVC_ERR_NOT_FOUND;
    windows.erase(it);
    changes.deleted.push_back(wndId);
    return SVC_OK;
}

int SetWindowLayout(SiteData& site, SimWall& wall, long long wndId, int layout, WallChanges& changes)
{
    CVideoWallSceneWndBean* wnd = FindWindow(wall, wndId);
    if (!wnd)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = DecoderGate(site, wall))
        return rc;
    // Checks against the layouts offered for the window's stored resource.
    const std::vector<int> offered = WindowLayouts(site, wall, *wnd);
    if (std::find(offered.begin(), offered.end(), layout) == offered.end())
        return SVC_ERR_INVALID_ARG;
    wnd->layout = layout;
    FitSubWindows(*wnd);
    changes.modified.push_back(wndId);
    return SVC_OK;
}

// Takes the bean by value, so the caller's copy never changes. A wndId of 0 or less gets the next
// id. An unknown positive id is added under that id, and nextWndId is raised past it so later ids
// cannot collide. A known id replaces the whole held bean, sub-windows included, before the fit.
long long PutWindow(SimWall& wall, CVideoWallSceneWndBean wnd, WallChanges& changes)
{
    if (wnd.wndId <= 0) {
        wnd.wndId = wall.nextWndId++;
        FitSubWindows(wnd);
        wall.scene.windows.push_back(wnd);
        changes.added.push_back(wnd.wndId);
        return wnd.wndId;
    }
    CVideoWallSceneWndBean* held = FindWindow(wall, wnd.wndId);
    if (!held) {
        wall.nextWndId = std::max(wall.nextWndId, wnd.wndId + 1);
        FitSubWindows(wnd);
        wall.scene.windows.push_back(wnd);
        changes.added.push_back(wnd.wndId);
        return wnd.wndId;
    }
    *held = wnd;
    FitSubWindows(*held);
    changes.modified.push_back(wnd.wndId);
    return wnd.wndId;
}

void EndAlarmLinks(SimWall& wall, WallChanges& changes, long long onlyChn)
{
    // Each window that had at least one alarm-linked sub-window ended is listed once in modified
    // and once in alarmEnded.
    for (CVideoWallSceneWndBean& wnd : wall.scene.windows) {
        bool ended = false;
        for (auto& item : wnd.subWnds) {
            // An onlyChn of 0 or less matches every channel.
            if (item.second.playStatus != WALL_PLAY_ALARM_LINK || (onlyChn > 0 && item.second.chnId != onlyChn))
                continue;
            // An ended sub-window becomes idle with task number 0.
            item.second.playStatus = WALL_PLAY_IDLE;
            item.second.taskNo = 0;
            ended = true;
        }
        if (ended) {
            changes.modified.push_back(wnd.wndId);
            changes.alarmEnded.push_back(wnd.wndId);
        }
    }
}

} // namespace sim
