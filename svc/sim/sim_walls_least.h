#pragma once
// The least of video walls that the keyboard tables need: each decoding
// device drives named walls, one per four decoding outputs (at least one),
// derived from the device and its outputs, so nothing is stored. The wall
// management replaces this with walls of their own.

#include <list>

#include "records_wall.h"

namespace sim {

struct SiteData;

// SVC_ERR_NOT_FOUND when the device is unknown; no walls for other devices.
int WallsOfDevice(const SiteData& site, long long devId, std::list<CVideoWallInfo>& walls);
int WallById(const SiteData& site, WALL_ID id, CVideoWallInfo& wall);

} // namespace sim
