// Wall definitions of the simulated site: the limits a new wall gets, the
// checks of an added or edited record, and the screen power of QV walls.
#include <algorithm>

#include "records_video.h"
#include "sim_clock.h"
#include "sim_walls.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// The largest side of a new wall; CapFrom also caps loaded maxRows and maxColumns at 36.
constexpr int kMaxWallSide = 36;
// The number of walls a controller device takes, set as maxWalls for QV walls.
constexpr int kControllerWalls = 4;

// The device types a QV wall must be defined on.
bool IsController(int type)
{
    return type == DEVICE_TYPE_WALL_ADU || type == DEVICE_TYPE_WALL_CDU;
}

// The decoding device a DC or card wall is driven by: its first bound channel's.
long long FirstBoundDevice(const CVideoWallInfo& info)
{
    // The bindings are ordered by screen number, so this finds the output on the lowest bound
    // screen. It gives 0 when no binding is positive.
    for (const auto& b : info.bindings) {
        if (b.second > 0)
            return CChannelBean::DevIdOf(b.second);
    }
    return 0;
}

} // namespace

// Builds the capability from the device's decoding outputs. Formats are the union of the outputs'
// formats, sorted and without duplicates. Three outputs give a windowLimit of 6 on a QV wall and 3
// otherwise. A missing device gives 0 outputs, a windowLimit of 0 and no formats.
CADUCapability DefinitionCap(const SiteData& site, int wallType, long long devId)
{
    CADUCapability cap;
    cap.maxRows = kMaxWallSide;
    cap.maxColumns = kMaxWallSide;
    cap.splitMode = 2;
    const SimDevice* dev = site.FindDevice(devId);
    std::vector<int> formats;
    long long outputs = 0;
    if (dev) {
        for (const SimChannel& chn : dev->channels) {
            if (chn.bean.type != CHANNEL_TYPE_DECODE)
                continue;
            ++outputs;
            formats.insert(formats.end(), chn.bean.formats.begin(), chn.bean.formats.end());
        }
    }
    // std::unique only removes adjacent duplicates, so the sort must come first.
    std::sort(formats.begin(), formats.end());
    formats.erase(std::unique(formats.begin(), formats.end()), formats.end());
    cap.formats.assign(formats.begin(), formats.end());
    if (wallType == VIDEO_WALL_TYPE_QV) {
        cap.maxWalls = kControllerWalls;
        cap.ledSupport = 1;
        cap.windowLimit = static_cast<int>(outputs * 2);
        cap.overlap = 1;
        cap.freeWindow = 1;
        cap.openMode = 2;
        cap.ledLimit = 4;
        cap.ledLines = 4;
        cap.ledBytes = 384;
    } else {
        cap.maxWalls = 1;
        cap.windowLimit = static_cast<int>(outputs);
        cap.openMode = 1;
    }
    return cap;
}

void FillDefinitionLimits(const SiteData& site, SimWall& wall)
{
    // A record with a positive maxRows counts as filled already and is left alone.
    if (wall.cap.maxRows > 0)
        return;
    const CADUCapability limits = DefinitionCap(site, wall.info.wallType, wall.info.devId);
    // Only the definition limits are copied; the loaded windowLimit and the other window and LED
    // values stay as read. Formats are taken only when the record has none.
    wall.cap.maxWalls = limits.maxWalls;
    wall.cap.maxRows = limits.maxRows;
    wall.cap.maxColumns = limits.maxColumns;
    wall.cap.ledSupport = limits.ledSupport;
    if (wall.cap.formats.empty())
        wall.cap.formats = limits.formats;
}

int DeviceRefusal(const SiteData& site, long long devId)
{
    const auto it = site.walls.refusals.find(devId);
    // Gives 0 for a device with no refusal set.
    return it == site.walls.refusals.end() ? 0 : it->second;
}

long long WallBinding(const SiteData& site, long long chnId, WALL_ID except)
{
    // Walls whose device is not currently a decoding device are skipped. The first match in id
    // order is returned. An except of 0 skips no wall, since loaded ids start at 1.
    for (const auto& item : site.walls.walls) {
        if (item.first == except || !FindWall(site, item.first))
            continue;
        for (const auto& b : item.second.info.bindings) {
            if (b.second == chnId)
                return item.first;
        }
    }
    return 0;
}

int WallCountOf(const SiteData& site, long long devId, int wallType)
{
    int count = 0;
    for (const auto& item : site.walls.walls) {
        // A wallType below 0 counts walls of every type; walls that FindWall cannot find are not
        // counted.
        if (item.second.info.devId == devId && (wallType < 0 || item.second.info.wallType == wallType)
            && FindWall(site, item.first))
            ++count;
    }
    return count;
}

int CheckDefinition(const SiteData& site, CVideoWallInfo& info, const SimWall* held)
{
    // The name must have a size from 1 to 63.
    if (info.name.empty() || info.name.size() > 63)
        return SVC_ERR_INVALID_ARG;
    // Names must be unique across every stored wall, including walls whose device is gone; an edit
    // skips only its own record.
    for (const auto& item : site.walls.walls) {
        if (item.second.info.name == info.name && (!held || item.first != held->info.id))
            return SVC_ERR_NAME_EXISTS;
    }
    // An edit cannot change the wall type, and a QV wall also keeps its device. For other types,
    // the device is taken from the bindings, which writes into info even when a later check fails.
    if (held) {
        info.wallType = held->info.wallType;
        if (info.wallType == VIDEO_WALL_TYPE_QV)
            info.devId = held->info.devId;
    }
    if (info.wallType != VIDEO_WALL_TYPE_QV)
        info.devId = FirstBoundDevice(info);
    const SimDevice* dev = site.FindDevice(info.devId);
    if (!dev || dev->bean.category != DEVICE_KIND_DECODING)
        return SVC_ERR_INVALID_ARG;
    const int type = dev->bean.type;
    if ((info.wallType == VIDEO_WALL_TYPE_QV && !IsController(type))
        || (info.wallType == VIDEO_WALL_TYPE_CARD && type != DEVICE_TYPE_DECODING_CARD)
        || (info.wallType == VIDEO_WALL_TYPE_DC && (type & 0x20c) == 0))
        return SVC_ERR_INVALID_ARG;
    // A refusal set for the device wins over the online check that follows.
    if (const int refusal = DeviceRefusal(site, info.devId))
        return refusal;
    if (!IsOnlineStatus(dev->bean.status))
        return SVC_ERR_DECODER_OFFLINE;
    // Edits are judged against the held wall's capability, and adds against a fresh one from the
    // device.
    const CADUCapability cap = held ? held->cap : DefinitionCap(site, info.wallType, info.devId);
    if (info.rows < 1 || info.columns < 1 || info.rows > cap.maxRows || info.columns > cap.maxColumns)
        return SVC_ERR_INVALID_ARG;
    // The device's wall count is checked only when adding.
    if (!held && WallCountOf(site, info.devId) >= cap.maxWalls)
        return SVC_ERR_DEVICE_LIMIT;
    const long long screens = static_cast<long long>(info.rows) * info.columns;
    // For example, on a 2 x 3 wall each binding's screen must be 1 to 6, and its channel must be a
    // decoding output that no other wall binds. On walls other than DC, that output must also
    // belong to the wall's device.
    for (const auto& b : info.bindings) {
        if (b.first < 1 || b.first > screens)
            return SVC_ERR_INVALID_ARG;
        const SimChannel* chn = site.FindChannel(b.second);
        if (!chn || chn->bean.type != CHANNEL_TYPE_DECODE)
            return SVC_ERR_INVALID_ARG;
        if (info.wallType != VIDEO_WALL_TYPE_DC && chn->bean.devId != info.devId)
            return SVC_ERR_INVALID_ARG;
        if (WallBinding(site, b.second, held ? held->info.id : 0) != 0)
            return SVC_ERR_OUTPUT_IN_USE;
    }
    return SVC_OK;
}

std::vector<unsigned int> SerialPorts(const SiteData& site, long long devId)
{
    const SimDevice* dev = site.FindDevice(devId);
    // A device that is missing or is not a controller has no serial ports.
    if (!dev || !IsController(dev->bean.type))
        return {};
    return { 11u, 12u };
}

void SettlePower(SimWall& wall)
{
    // An offDueAt of 0 means no turn-off is pending. Once the clock reaches the due time, the
    // screens go off and the due time is cleared.
    if (wall.offDueAt > 0 && ClockNow() >= wall.offDueAt) {
        wall.screensOn = 0;
        wall.offDueAt = 0;
    }
}

} // namespace sim
