#pragma once
// PTZ patrol records: routes along presets, the recorded patrol, the patrol
// state and the automatic guard (service_manager.h, "PTZ presets, patrol
// routes, recorded patrol and guard").

#include <list>
#include <string>

// One point of a route.
class CTrackBean {
public:
    int index = 0; // position in the route, from 0
    int stay = 0; // seconds at the preset
    int speed = 5; // the camera's own travel speed; left as it is by the client
    int preset = 0; // preset number 1 to 255
    int reserved = 0;
};

// A patrol route (cruise): number 1 to 15, 2 to 32 points.
class CCruiseBean {
public:
    int number = 0;
    std::string name; // UTF-8
    std::list<CTrackBean> tracks; // patrol order
};

// The recorded patrol: a movement track recorded on the camera.
class CTrackCruiseBean {
public:
    int number = 0;
    std::string name = "Recorded Patrol";
};

// A camera's patrol state.
class CCruiseStatus {
public:
    int recording = 0; // non-zero while the recorded patrol is being recorded
    int running = 0; // non-zero while a route or the recorded patrol runs
    int number = 0; // the route concerned; 0 the recorded patrol
};

// Automatic guard: what the camera does after `idle` seconds without operation.
class CWatchBean {
public:
    int enable = 0;
    int mode = 0; // 0 preset, 1 route, 2 recorded patrol
    int target = 0; // preset number, route number, 16 for the recorded patrol
    int idle = 0; // seconds
};
