#pragma once
// Video walls as the keyboard tables name them: a wall of a decoding device.

#include <string>

#include "svc_types.h"

class CVideoWallInfo {
public:
    WALL_ID id = -1;
    std::string name; // UTF-8
    long long devId = 0; // the decoding device that drives it
};
