#pragma once
// A camera channel's on-screen display: what the camera offers, the areas it
// draws with their contents, and how it draws them. Positions are OSD units:
// 0 to 9999 across (down) the picture, the area's top-left corner. The three
// records keep the device's byte layout (little-endian 32-bit words).

#include <cstdint>
#include <cstring>

#include <QRect>
#include <QString>

// Content types of a slot (0 an empty slot).
enum tagOsdContentType {
    OSD_CONTENT_NONE = 0,
    OSD_CONTENT_CUSTOM = 1, // the slot's own text
    OSD_CONTENT_DATE_TIME = 2,
    OSD_CONTENT_PTZ_CONTROLLER = 3,
    OSD_CONTENT_PTZ_COORDINATES = 4,
    OSD_CONTENT_PATROL = 5,
    OSD_CONTENT_ZOOM = 6,
    OSD_CONTENT_PRESET = 7,
    OSD_CONTENT_ALARM = 8,
    OSD_CONTENT_ENCODE = 9,
    OSD_CONTENT_SERIAL_PORT = 10,
    OSD_CONTENT_DIRECTION = 11,
    OSD_CONTENT_NAME = 12,
    OSD_CONTENT_DEBUG = 13,
    OSD_CONTENT_PEOPLE_COUNTING = 14,
    OSD_CONTENT_NETWORK_PORT = 15,
    OSD_CONTENT_TIME = 16,
    OSD_CONTENT_DATE = 17,
    OSD_CONTENT_SMART = 18,
    OSD_CONTENT_BATTERY = 19,
    OSD_CONTENT_SCROLL = 20,
    OSD_CONTENT_PICTURE = 21,
    OSD_CONTENT_VEHICLE_FLOW = 22,
    OSD_CONTENT_NON_VEHICLE_FLOW = 23,
    OSD_CONTENT_PEDESTRIAN_FLOW = 24,
    OSD_CONTENT_LAST = OSD_CONTENT_PEDESTRIAN_FLOW
};

constexpr int OSD_UNITS_MAX = 9999;
constexpr int OSD_AREAS_MAX = 32; // areas a contents record holds
constexpr int OSD_SLOTS_MAX = 8; // content slots of one area
constexpr int OSD_TEXT_BYTES = 68; // a slot's text with its terminating zero
constexpr int OSD_DATE_FORMATS_MAX = 15;
constexpr int OSD_TIME_FORMATS_MAX = 7;
constexpr int OSD_CONTENT_TYPES_MAX = 26;
constexpr int OSD_ALIGN_AREAS = 8;
constexpr int OSD_FONT_SIZES = 4; // ids 0 X-large to 3 Small

struct tagOsdCapabilities {
    int32_t supported; // 1: the camera draws OSD
    int32_t fontSizeSettable;
    int32_t reserved0;
    uint32_t areaCount;
    uint32_t rowCount; // content rows offered
    int32_t contentsOffered; // 0: no contents to edit
    uint32_t contentTypeCount;
    uint32_t timeFormatCount;
    uint32_t dateFormatCount;
    int32_t dateFormats[OSD_DATE_FORMATS_MAX];
    int32_t timeFormats[OSD_TIME_FORMATS_MAX];
    int32_t contentTypes[OSD_CONTENT_TYPES_MAX];

    tagOsdCapabilities() { Clear(); }
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(tagOsdCapabilities) == 228, "the device's capability layout");

struct tagOsdContentStyle {
    int32_t reserved0;
    int32_t fontSize;
    int32_t reserved1;
    int32_t dateFormat;
    int32_t timeFormat;
    int32_t align[OSD_ALIGN_AREAS]; // 0 left, 1 right
    int32_t reserved2;

    tagOsdContentStyle() { Clear(); }
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(tagOsdContentStyle) == 56, "the device's style layout");

struct tagOsdSlot {
    int32_t type; // tagOsdContentType
    char text[OSD_TEXT_BYTES]; // UTF-8, zero-terminated: a custom text or the camera name
};

struct tagOsdArea {
    int32_t shown;
    int32_t reserved; // the device's own, sent back as read
    uint32_t slotCount;
    int32_t x;
    int32_t y;
    tagOsdSlot contents[OSD_SLOTS_MAX];
};

struct tagOsdContent {
    uint32_t areaCount;
    tagOsdArea areas[OSD_AREAS_MAX];

    tagOsdContent() { Clear(); }
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(tagOsdArea) == 596, "the device's area layout");
static_assert(sizeof(tagOsdContent) == 19076, "the device's contents layout");

// One area of a preview window (AvSetOSDAreaRect). The library keeps the
// address of the window's eight areas, reads them whenever it draws, draws
// each shown one with its text and gives its rectangle a size; the client
// moves the rectangles and changes texts and flags in place.
constexpr int OSD_PREVIEW_AREAS = 8;

class COSDArea {
public:
    QRect rect; // widget pixels
    QString text; // an area without text cannot be picked
    int show = 0;
    long long textLength = 0; // bytes of text in the local 8-bit encoding
};
