/*
 * Lists and looks up the walls derived from a decoding device. A derived wall's id is the device
 * id times kWallsPerDevice plus a 1-based wall number. WallById therefore splits an id back into
 * device and number, but only after preferring a wall defined on the site under that id.
 */
#include "sim_walls_least.h"

#include "sim_walls.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

constexpr int kOutputsPerWall = 4;

int WallCount(const SimDevice& dev)
{
    if (dev.bean.category != DEVICE_KIND_DECODING)
        return 0;
    int outputs = 0;
    for (const SimChannel& chn : dev.channels) {
        if (chn.bean.type == CHANNEL_TYPE_DECODE)
            ++outputs;
    }
    // Rounds the decoding outputs up to whole walls of four: 5 outputs give (5+3)/4 = 2 walls, and
    // a decoder with no outputs still gets 1.
    return std::max(1, (outputs + kOutputsPerWall - 1) / kOutputsPerWall);
}

CVideoWallInfo Wall(const SimDevice& dev, int number)
{
    CVideoWallInfo wall;
    wall.id = dev.bean.id * kWallsPerDevice + number;
    wall.name = "Video Wall " + std::to_string(number);
    wall.devId = dev.bean.id;
    return wall;
}

} // namespace

int WallsOfDevice(const SiteData& site, long long devId, std::list<CVideoWallInfo>& walls)
{
    walls.clear();
    const SimDevice* dev = site.FindDevice(devId);
    if (!dev || CChannelBean::NumberOf(devId) != 0)
        return SVC_ERR_NOT_FOUND;
    const int count = WallCount(*dev);
    for (int n = 1; n <= count; ++n)
        walls.push_back(Wall(*dev, n));
    return 0;
}

int WallById(const SiteData& site, WALL_ID id, CVideoWallInfo& wall)
{
    wall = CVideoWallInfo();
    if (id <= 0)
        return SVC_ERR_NOT_FOUND;
    if (const SimWall* defined = FindWall(site, id)) {
        wall = defined->info;
        return 0;
    }
    const SimDevice* dev = site.FindDevice(id / kWallsPerDevice);
    const int number = static_cast<int>(id % kWallsPerDevice);
    if (!dev || number < 1 || number > WallCount(*dev))
        return SVC_ERR_NOT_FOUND;
    wall = Wall(*dev, number);
    return 0;
}

} // namespace sim
