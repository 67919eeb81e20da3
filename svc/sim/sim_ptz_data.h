#pragma once
// What PTZ cameras keep of their patrols, saved with the site (key "ptz"):
// routes, the recorded patrol, the guard and the steering speed.

#include <map>
#include <vector>

#include "records_ptz.h"

namespace sim {

struct PtzRecordedMove {
    long long offsetMs = 0; // since the recording started
    int command = 0; // tagPtzCmd
};

struct PtzChannelData {
    std::map<int, CCruiseBean> routes; // by number
    bool hasRecorded = false;
    std::vector<PtzRecordedMove> recorded;
    CWatchBean guard;
    int speed = 5;
};

using PtzData = std::map<long long, PtzChannelData>; // by channel id

} // namespace sim
