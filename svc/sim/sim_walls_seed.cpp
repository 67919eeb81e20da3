// The demo's video walls and the fixture walls of the control.
#include <algorithm>

#include "records_video.h"
#include "sim_walls.h"
#include "site_data.h"

namespace sim {
namespace {

// Defined walls are numbered from here on their device, clear of the walls
// the keyboard tables derive from a decoder's outputs.
constexpr long long kFirstDefinedWall = 501;

const SimDevice* DeviceNamed(const SiteData& site, const std::string& name)
{
    // Returns the first device whose name matches exactly, in id order, or nullptr; the seeding
    // below skips any wall whose device is absent.
    for (const auto& item : site.devices) {
        if (item.second.bean.name == name)
            return &item.second;
    }
    return nullptr;
}

std::vector<long long> Outputs(const SimDevice& dev)
{
    // Collects the decoding output ids in the device's channel order, which the seeded bindings
    // take screen by screen.
    std::vector<long long> ids;
    for (const SimChannel& chn : dev.channels) {
        if (chn.bean.type == CHANNEL_TYPE_DECODE)
            ids.push_back(chn.bean.id);
    }
    return ids;
}

long long NextWallId(const SiteData& site, long long devId)
{
    // Defined walls start at device id times kWallsPerDevice plus 501 and step past any id already
    // taken.
    long long id = devId * kWallsPerDevice + kFirstDefinedWall;
    while (site.walls.walls.count(id) != 0)
        ++id;
    return id;
}

void SetOutputLayouts(SiteData& site, long long devId, const std::vector<int>& layouts)
{
    SimDevice* dev = site.FindDevice(devId);
    if (!dev)
        return;
    // Every decoding output on the device gets the same layout list; other channel types are
    // untouched, and an unknown device is ignored.
    for (SimChannel& chn : dev->channels) {
        if (chn.bean.type == CHANNEL_TYPE_DECODE)
            chn.bean.layouts.assign(layouts.begin(), layouts.end());
    }
}

} // namespace

long long AddWall(SiteData& site, CVideoWallInfo info, const CADUCapability& cap)
{
    const SimDevice* dev = site.FindDevice(info.devId);
    // A missing or non-decoding device, or an empty grid, is refused with -1, and nothing is
    // stored.
    if (!dev || dev->bean.category != DEVICE_KIND_DECODING || info.columns <= 0 || info.rows <= 0)
        return -1;
    // A missing or clashing id is replaced rather than refused, so callers must use the returned
    // id.
    if (info.id <= 0 || site.walls.walls.count(info.id) != 0)
        info.id = NextWallId(site, info.devId);
    SimWall wall;
    wall.info = info;
    wall.cap = cap;
    wall.scene.wallId = info.id;
    // A new wall shows no stored scene: 0 until one is saved or started.
    wall.scene.sceneId = 0;
    // Runs once info and cap are on the wall and before the wall is stored.
    FillDefinitionLimits(site, wall);
    if (info.wallType == VIDEO_WALL_TYPE_QV) {
        const std::vector<unsigned int> ports = SerialPorts(site, info.devId);
        // A QV wall takes the device's first serial port for screen control, or 0 when the device
        // has none.
        wall.screenCtrl.comPort = ports.empty() ? 0 : ports.front();
    }
    site.walls.walls[info.id] = wall;
    return info.id;
}

long long AddWallWithDecoder(SiteData& site, const std::string& name, int wallType, int columns, int rows,
    const CADUCapability& cap, int format)
{
    // Checked before the device is added, so a bad grid leaves no stray decoder behind.
    if (columns <= 0 || rows <= 0)
        return -1;
    CDeviceBean dev;
    dev.orgId = kPhysicalRootId;
    dev.name = name + " Decoder";
    dev.category = DEVICE_KIND_DECODING;
    // The wall type picks the decoder's device type; any type other than QV or card becomes a
    // plain decoder.
    dev.type = wallType == VIDEO_WALL_TYPE_QV ? DEVICE_TYPE_WALL_ADU
        : wallType == VIDEO_WALL_TYPE_CARD    ? DEVICE_TYPE_DECODING_CARD
                                              : DEVICE_TYPE_DECODER;
    dev.ip = "192.168.9." + std::to_string(site.nextDevId % 250 + 1);
    const long long devId = AddDevice(site, dev, "Cam#2026!");
    if (devId < 0)
        return -1;
    CVideoWallInfo info;
    info.wallType = wallType;
    info.devId = devId;
    info.name = name;
    info.columns = columns;
    info.rows = rows;
    info.screenFormat = format;
    // Creates one decoding output per screen and binds it to screen number n, so a 3 by 2 wall
    // gets outputs bound to screens 1 to 6.
    for (int n = 1; n <= columns * rows; ++n) {
        const long long chn = AddChannel(site, devId, CHANNEL_TYPE_DECODE, "Output " + std::to_string(n));
        info.bindings[n] = chn;
    }
    SetOutputLayouts(site, devId, { VIDEO_LAYOUT_1, VIDEO_LAYOUT_4, VIDEO_LAYOUT_9, VIDEO_LAYOUT_16 });
    // Returns AddWall's id, or -1 if it refuses; the decoder and its outputs stay in the site
    // either way.
    return AddWall(site, info, cap);
}

void SeedDemoWalls(SiteData& site)
{
    if (const SimDevice* ctrl = DeviceNamed(site, "Wall Controller")) {
        const std::vector<long long> outputs = Outputs(*ctrl);
        CVideoWallInfo info;
        info.wallType = VIDEO_WALL_TYPE_QV;
        info.devId = ctrl->bean.id;
        info.name = "Control Room Wall";
        info.columns = 3;
        info.rows = 2;
        info.screenFormat = 20; // 1920*1080/60Hz
        // Screens 1, 2 (top left) and 4, 5 (below them) are bound; 3 and 6 are not.
        const long long screens[] = { 1, 2, 4, 5 };
        // Binds at most four screens, and fewer if the controller has fewer outputs; any outputs
        // beyond the fourth stay unbound.
        for (size_t i = 0; i < 4 && i < outputs.size(); ++i)
            info.bindings[screens[i]] = outputs[i];
        CADUCapability cap;
        cap.windowLimit = 32; // scaled to 8 panes by its 4 of 16 outputs
        cap.minWindowWidth = 480;
        cap.minWindowHeight = 270;
        cap.ledLimit = 4;
        cap.ledLines = 4;
        cap.ledBytes = 384;
        cap.overlap = 1;
        cap.splitMode = 2;
        cap.freeWindow = 1;
        cap.openMode = 2;
        cap.formats = { 7, 18, 20, 25 };
        AddWall(site, info, cap);
        const std::vector<int> layouts = ControllerLayouts();
        SetOutputLayouts(site, ctrl->bean.id, layouts);
    }
    if (const SimDevice* decoder = DeviceNamed(site, "Decoder Wall")) {
        const std::vector<long long> outputs = Outputs(*decoder);
        CVideoWallInfo info;
        info.wallType = VIDEO_WALL_TYPE_DC;
        info.devId = decoder->bean.id;
        info.name = "Lobby Decoder Wall";
        info.columns = 2;
        info.rows = 2;
        info.screenFormat = 18; // 1920*1080/50Hz
        // Screens 1 to 4 take the first four outputs in order, as far as the decoder has them.
        for (size_t i = 0; i < 4 && i < outputs.size(); ++i)
            info.bindings[static_cast<long long>(i) + 1] = outputs[i];
        CADUCapability cap;
        cap.windowLimit = 4;
        cap.splitMode = 2;
        cap.openMode = 1;
        cap.formats = { 18, 20 };
        AddWall(site, info, cap);
        SetOutputLayouts(site, decoder->bean.id, { VIDEO_LAYOUT_1, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_ALT3,
            VIDEO_LAYOUT_9, VIDEO_LAYOUT_16 });
    }
    if (const SimDevice* card = DeviceNamed(site, "Decoding Card")) {
        // Two of the card's four outputs side by side; the other two stay free.
        const std::vector<long long> outputs = Outputs(*card);
        CVideoWallInfo info;
        info.wallType = VIDEO_WALL_TYPE_CARD;
        info.devId = card->bean.id;
        info.name = "Card Wall";
        info.columns = 2;
        info.rows = 1;
        info.screenFormat = 18; // 1920*1080/50Hz
        for (size_t i = 0; i < 2 && i < outputs.size(); ++i)
            info.bindings[static_cast<long long>(i) + 1] = outputs[i];
        CADUCapability cap;
        cap.windowLimit = 2;
        cap.splitMode = 2;
        cap.openMode = 1;
        cap.formats = { 14, 18, 20 };
        AddWall(site, info, cap);
        SetOutputLayouts(site, card->bean.id, { VIDEO_LAYOUT_1, VIDEO_LAYOUT_4 });
    }
}

} // namespace sim
