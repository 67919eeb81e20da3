#pragma once
// A camera channel's own settings, kept by the device: its image values and
// the encoding of its streams, with the encoding capability that bounds them.

#include <cstring>

// Image values of one channel; each 0-255, rotation 0-5 (IMAGE_ROTATION_...).
class CImageBean {
public:
    int brightness = 0;
    int saturation = 0;
    int contrast = 0;
    int sharpness = 0;
    int denoise2D = 0;
    int denoise3D = 0;
    int mirrorMode = 0;

    bool operator==(const CImageBean& o) const
    {
        return brightness == o.brightness && saturation == o.saturation && contrast == o.contrast
            && sharpness == o.sharpness && denoise2D == o.denoise2D && denoise3D == o.denoise3D
            && mirrorMode == o.mirrorMode;
    }
    bool operator!=(const CImageBean& o) const { return !(*this == o); }
};

enum tagImageRotation {
    IMAGE_ROTATION_NORMAL = 0,
    IMAGE_ROTATION_FLIP_VERTICAL = 1,
    IMAGE_ROTATION_FLIP_HORIZONTAL = 2,
    IMAGE_ROTATION_180 = 3,
    IMAGE_ROTATION_90_CW = 4,
    IMAGE_ROTATION_90_CCW = 5
};

constexpr int IMAGE_VALUE_MAX = 255;
constexpr int IMAGE_ROTATION_MAX = IMAGE_ROTATION_90_CCW;

// Stream kinds and codes of the encoding records.
enum tagEncodeStream { ENCODE_STREAM_MAIN = 0, ENCODE_STREAM_SUB = 1, ENCODE_STREAM_THIRD = 2 };
enum tagEncodeFormat { ENCODE_FORMAT_MJPEG = 0, ENCODE_FORMAT_H264 = 1, ENCODE_FORMAT_H265 = 2 };
enum tagEncodeBitrateType { ENCODE_BITRATE_CBR = 0, ENCODE_BITRATE_VBR = 1 };
enum tagEncodeGop { ENCODE_GOP_IP = 0, ENCODE_GOP_IBP = 1, ENCODE_GOP_IBBP = 2, ENCODE_GOP_I = 3 };
enum tagEncodeTandro { ENCODE_TANDRO_OFF = 0, ENCODE_TANDRO_BASIC = 1, ENCODE_TANDRO_ADVANCED = 2 };

// One stream's settings: fifteen words.
struct tagVideoStreamInfo {
    unsigned int enable; // 1 on
    unsigned int streamType; // tagEncodeStream; other types are the device's own
    unsigned int selector; // main stream shown: type 0 with selector 0
    unsigned int reserved; // the device's own, sent back as read
    unsigned int encodeType; // tagEncodeFormat
    unsigned int width;
    unsigned int height;
    unsigned int bitRate; // Kbps
    unsigned int bitRateType; // tagEncodeBitrateType
    unsigned int frameRate;
    unsigned int gop; // tagEncodeGop
    unsigned int iFrameInterval; // frames
    unsigned int quality; // 1 (best picture) to 9
    unsigned int smoothing; // 1 to 9
    unsigned int tandro; // tagEncodeTandro
};

constexpr int VIDEO_STREAM_RECORDS = 16;

struct tagVideoStreamInfoList {
    unsigned int count;
    tagVideoStreamInfo streams[VIDEO_STREAM_RECORDS];

    tagVideoStreamInfoList() { Clear(); }
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

// Capability words of one stream (189 words).
constexpr int CAP_STREAM_WORDS = 189;
constexpr int CAP_STREAM_TYPE = 0;
constexpr int CAP_STREAM_RESOLUTION_COUNT = 1;
constexpr int CAP_STREAM_MAX_FPS = 3; // H.264 and H.265; 0 not given
constexpr int CAP_STREAM_MAX_FPS_MJPEG = 4; // 0 not given
constexpr int CAP_STREAM_RESOLUTIONS = 21; // entry k: width at 21 + 5k, height at 22 + 5k
constexpr int CAP_STREAM_RESOLUTION_STRIDE = 5;
constexpr int CAP_STREAM_RESOLUTION_MAX = 32;
constexpr int CAP_STREAM_TANDRO = 181; // 0 none, 1 off only, else all three modes

// Header words of the capability (64 words).
constexpr int CAP_HEADER_WORDS = 64;
constexpr int CAP_FORMAT_COUNT = 3;
constexpr int CAP_FORMATS = 4; // up to 5 codes
constexpr int CAP_FORMAT_MAX = 5;
constexpr int CAP_GOP_COUNT = 9;
constexpr int CAP_GOPS = 10; // up to 4 codes
constexpr int CAP_GOP_MAX = 4;
constexpr int CAP_STREAM_COUNT = 63;

struct tagVideoStreamCapability {
    unsigned int words[CAP_STREAM_WORDS];

    unsigned int ResolutionCount() const
    {
        return words[CAP_STREAM_RESOLUTION_COUNT] < CAP_STREAM_RESOLUTION_MAX ? words[CAP_STREAM_RESOLUTION_COUNT]
                                                                              : CAP_STREAM_RESOLUTION_MAX;
    }
    unsigned int Width(int k) const { return words[CAP_STREAM_RESOLUTIONS + CAP_STREAM_RESOLUTION_STRIDE * k]; }
    unsigned int Height(int k) const { return words[CAP_STREAM_RESOLUTIONS + CAP_STREAM_RESOLUTION_STRIDE * k + 1]; }
};

struct tagVideoCapabilityInfo {
    unsigned int header[CAP_HEADER_WORDS];
    tagVideoStreamCapability streams[VIDEO_STREAM_RECORDS];

    tagVideoCapabilityInfo() { Clear(); }
    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
    unsigned int StreamCount() const
    {
        return header[CAP_STREAM_COUNT] < VIDEO_STREAM_RECORDS ? header[CAP_STREAM_COUNT] : VIDEO_STREAM_RECORDS;
    }
};
