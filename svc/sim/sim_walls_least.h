#pragma once
// The walls the keyboard tables name: each decoding device drives named walls,
// one per four decoding outputs (at least one), derived from the device and
// its outputs; a wall defined on the site (sim_walls.h) answers by its own id.

#include <list>

#include "records_wall.h"

namespace sim {

struct SiteData;

// SVC_ERR_NOT_FOUND when the device is unknown; no walls for other devices.
int WallsOfDevice(const SiteData& site, long long devId, std::list<CVideoWallInfo>& walls);
// A defined wall first, else a derived one.
int WallById(const SiteData& site, WALL_ID id, CVideoWallInfo& wall);

} // namespace sim
