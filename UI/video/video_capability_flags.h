#pragma once
// What a pane's stream and screen allow, derived by VideoPlayStatusBean from
// the stream's capability word (AvPlayGetCapability) at each status refresh.

struct VideoCapabilityFlags {
    bool ptzAllowed = false;
    bool digitalZoomAllowed = false;
    bool snapshotAllowed = false;
    bool localRecordAllowed = false;
    bool clipAllowed = false;
    bool alarmOutAllowed = false;
    bool soundCapable = false;
    bool intercomCapable = false;
    bool instantPlaybackAllowed = false;
    bool fisheye = false;
    bool fisheyeMode = false; // a dewarped display mode is on
    bool centralRecordAllowed = false;
    bool videoSettingsAllowed = false;
    bool snapAllAllowed = false; // set once the pane was seen unrestricted; never cleared
};
