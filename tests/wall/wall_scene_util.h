#pragma once
// Stored scenes of a wall as another client would make them.

#include "service_manager.h"

namespace walltest {

// A new empty scene of the name; its id, or -1 when the service refused it.
inline COMMON_ID AddStoredScene(WALL_ID wall, const char* name)
{
    CVideoWallSceneInfo info;
    info.wallId = wall;
    info.name = name;
    return CServiceManager::GetInstance()->VideoWallAddScene(wall, info) == 0 ? info.id : -1;
}

} // namespace walltest
