#pragma once
// The wall benchmarks' fixture: a QV wall of its own decoder, every screen
// bound, limits high enough for any window the benchmark puts on it.

#include "records_wall.h"
#include "service_manager.h"
#include "sim_control.h"

namespace benchwall {

inline WALL_ID AddFixtureWall(int columns, int rows, CVideoWallInfo& wall)
{
    CADUCapability cap;
    cap.windowLimit = 1024;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    const WALL_ID id = simctl::AddWallWithDecoder("Fixture", VIDEO_WALL_TYPE_QV, columns, rows, cap);
    CServiceManager::GetInstance()->VideoWallGetWall(id, wall);
    return id;
}

} // namespace benchwall
