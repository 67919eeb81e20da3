#pragma once
// Sequence resources: channels shown one after another in one pane.

#include <string>
#include <vector>

#include "svc_types.h"

// One channel of a sequence resource.
class CPatrolRes {
public:
    CHN_ID chnId = 0;
    int stream = 255; // tagStreamType; 255 automatic
    int preset = 0; // 0: none
    std::string regCode; // register code of a device bound by code; empty for a channel
};

class CPatrolBean {
public:
    COMMON_ID id = 0;
    int enable = 1; // non-zero: enabled
    int interval = 10; // seconds between channels
    std::string name; // UTF-8
    std::string remark; // UTF-8
    std::vector<CPatrolRes> chnList; // in tour order
};
