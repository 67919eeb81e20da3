#pragma once
// PTZ, zoom, fisheye and image records of the picture operations
// (service_manager.h, "Picture, PTZ and pane commands").

#include "svc_types.h"

// PtzSetCommand codes. A direction or zoom runs until its stop code.
enum tagPtzCmd {
    PTZ_CMD_FOCUS_STOP = 0x0201,
    PTZ_CMD_FOCUS_NEAR = 0x0202,
    PTZ_CMD_FOCUS_FAR = 0x0204,
    PTZ_CMD_ZOOM_IN = 0x0302,
    PTZ_CMD_ZOOM_OUT = 0x0304,
    PTZ_CMD_UP = 0x0402,
    PTZ_CMD_DOWN = 0x0404,
    PTZ_CMD_RIGHT = 0x0502,
    PTZ_CMD_LEFT = 0x0504,
    PTZ_CMD_UP_LEFT = 0x0702,
    PTZ_CMD_DOWN_LEFT = 0x0704,
    PTZ_CMD_UP_RIGHT = 0x0802,
    PTZ_CMD_DOWN_RIGHT = 0x0804,
    PTZ_CMD_STOP = 0x0908, // ends a direction
    PTZ_CMD_ZOOM_STOP = 0x0909, // ends a zoom
    PTZ_CMD_WIPER_ON = 0x0A01,
    PTZ_CMD_WIPER_OFF = 0x0A02,
    PTZ_CMD_LIGHT_ON = 0x0B01,
    PTZ_CMD_LIGHT_OFF = 0x0B02,
    PTZ_CMD_HEATER_ON = 0x0C01,
    PTZ_CMD_HEATER_OFF = 0x0C02,
    PTZ_CMD_IR_ON = 0x0D01,
    PTZ_CMD_IR_OFF = 0x0D02,
    PTZ_CMD_SNOW_REMOVAL_ON = 0x1301,
    PTZ_CMD_SNOW_REMOVAL_OFF = 0x1302
};

// A camera's cruise (PtzGetCruiseStatus).
class CIpcCruiseStatus {
public:
    int cruiseNo = 0; // the route running; 0 none
    int state = 0; // 0 no cruise runs, 1 a cruise runs
};

// An area zoom (AvAreaZoom): the drawn rectangle in play-area pixels.
class CZoomAreaBean {
public:
    int centerX = 0;
    int centerY = 0;
    int width = 0;
    int height = 0;
    int areaWidth = 0; // the play area the rectangle was drawn on
    int areaHeight = 0;
};

// Picture values of a channel (GetImageEnhanceInfo), each 0 to 255, 128 neutral.
class CImageEnhanceInfo {
public:
    int brightness = 128;
    int contrast = 128;
    int saturation = 128;
    int sharpness = 128;

    bool operator==(const CImageEnhanceInfo& o) const
    {
        return brightness == o.brightness && contrast == o.contrast && saturation == o.saturation
            && sharpness == o.sharpness;
    }
    bool operator!=(const CImageEnhanceInfo& o) const { return !(*this == o); }
};

// What a fisheye mouse call reports (AvFishEyeOnMouseEvent); points are in
// ten-thousandths of the pane's width and height.
enum tagFisheyeMouseMoveMode {
    FISHEYE_MOUSE_MOVE = 0, // also: forget a drag (point 0, 0)
    FISHEYE_MOUSE_DOWN = 1,
    FISHEYE_MOUSE_UP = 2,
    FISHEYE_MOUSE_WHEEL = 3
};

// Render scale of a window (AvSetRenderScale).
enum tagRenderScale {
    RENDER_SCALE_STRETCH = 0,
    RENDER_SCALE_KEEP_RATIO = 1
};

// Alarm outputs (AlarmOutTrigger) and their states (CChannelBean::outputState).
enum tagAlarmOutAction {
    ALARM_OUT_TRIGGER = 0,
    ALARM_OUT_CLEAR = 1
};
