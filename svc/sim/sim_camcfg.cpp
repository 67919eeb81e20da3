/*
 * Serves per-channel camera image and video-stream settings for simulated devices. Defaults depend
 * on the device type, writes are checked against a capability built the same way, and stored
 * changes live in the site data under the site's lock, through Read and Change. A second map,
 * g_shown, under its own mutex, records what the pictures show, so frame drawing never needs the
 * site's lock. Failure codes and call counts can be set per operation and channel. Stored settings
 * convert to and from JSON.
 */
#include "sim_camcfg.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

#include <QJsonArray>

#include "sim_osd_areas.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

struct Size {
    unsigned int w;
    unsigned int h;
};

// Frame rates a changed stream may use; Offered also caps them at the stream's maximum.
const unsigned int kFrameRates[] = { 1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60 };

// Writes at most `max` codes from firstWord and stores how many were written; any beyond `max` are
// dropped. Example: { 1, 2, 0 } with a max of 3 or more gives a count of 3.
void SetCodes(unsigned int* header, int countWord, int firstWord, int max, std::initializer_list<unsigned int> codes)
{
    int n = 0;
    for (unsigned int c : codes)
        if (n < max)
            header[firstWord + n++] = c;
    header[countWord] = static_cast<unsigned int>(n);
}

// Appends at the index given by the header's stream count, then raises that count. Resolutions are
// stored as width/height pairs, CAP_STREAM_RESOLUTION_STRIDE words apart.
void AddCapStream(tagVideoCapabilityInfo& cap, unsigned int type, unsigned int maxFps, unsigned int maxMjpeg,
    std::initializer_list<Size> sizes, unsigned int tandro)
{
    const unsigned int i = cap.header[CAP_STREAM_COUNT]++;
    unsigned int* w = cap.streams[i].words;
    w[CAP_STREAM_TYPE] = type;
    w[CAP_STREAM_MAX_FPS] = maxFps;
    w[CAP_STREAM_MAX_FPS_MJPEG] = maxMjpeg;
    int k = 0;
    for (const Size& s : sizes) {
        w[CAP_STREAM_RESOLUTIONS + CAP_STREAM_RESOLUTION_STRIDE * k] = s.w;
        w[CAP_STREAM_RESOLUTIONS + CAP_STREAM_RESOLUTION_STRIDE * k + 1] = s.h;
        ++k;
    }
    w[CAP_STREAM_RESOLUTION_COUNT] = static_cast<unsigned int>(k);
    w[CAP_STREAM_TANDRO] = tandro;
}

struct StreamSpec {
    unsigned int type, enable, format;
    Size size;
    unsigned int bitRate, bitRateType, frameRate, gop, iFrame, quality, smoothing, tandro;
};

// The record is zeroed first, so selector and reserved start at 0. StreamSpec's order is type,
// enable, format, size, bit rate, bit-rate type, frame rate, gop, I-frame interval, quality,
// smoothing, tandro; so { 0, 1, 2, { 1920, 1080 }, 3072, ... } is an enabled main stream in format
// 2.
void AddStream(tagVideoStreamInfoList& list, const StreamSpec& s)
{
    tagVideoStreamInfo& r = list.streams[list.count++];
    r = tagVideoStreamInfo {};
    r.enable = s.enable;
    r.streamType = s.type;
    r.encodeType = s.format;
    r.width = s.size.w;
    r.height = s.size.h;
    r.bitRate = s.bitRate;
    r.bitRateType = s.bitRateType;
    r.frameRate = s.frameRate;
    r.gop = s.gop;
    r.iFrameInterval = s.iFrame;
    r.quality = s.quality;
    r.smoothing = s.smoothing;
    r.tandro = s.tandro;
}

bool Listed(const unsigned int* codes, unsigned int count, unsigned int value)
{
    return std::find(codes, codes + count, value) != codes + count;
}

// The first capability stream of that type, or null when the device offers none.
const tagVideoStreamCapability* CapOfType(const tagVideoCapabilityInfo& cap, unsigned int type)
{
    for (unsigned int i = 0; i < cap.StreamCount(); ++i)
        if (cap.streams[i].words[CAP_STREAM_TYPE] == type)
            return &cap.streams[i];
    return nullptr;
}

// A value is checked only when it differs from the held one, so an unchanged value passes even
// when out of range. Example: a face camera holds 24 fps; keeping 24 passes, but changing another
// camera to 24 fails because 24 is not in kFrameRates. `ok` is cleared by any failure and
// returned.
bool Offered(const tagVideoCapabilityInfo& cap, const tagVideoStreamCapability& sc, const tagVideoStreamInfo& r,
    const tagVideoStreamInfo& held, bool& ok)
{
    auto check = [&](unsigned int value, unsigned int was, bool offered) {
        if (value != was && !offered)
            ok = false;
    };
    check(r.enable, held.enable, r.enable <= 1);
    // The format count is clamped to CAP_FORMAT_MAX, so the search never reads past the format
    // words.
    check(r.encodeType, held.encodeType,
        Listed(cap.header + CAP_FORMATS, std::min<unsigned int>(cap.header[CAP_FORMAT_COUNT], CAP_FORMAT_MAX),
            r.encodeType));
    bool size = false;
    for (unsigned int k = 0; k < sc.ResolutionCount(); ++k)
        size = size || (sc.Width(static_cast<int>(k)) == r.width && sc.Height(static_cast<int>(k)) == r.height);
    if ((r.width != held.width || r.height != held.height) && !size)
        ok = false;
    unsigned int maxFps = r.encodeType == ENCODE_FORMAT_MJPEG ? sc.words[CAP_STREAM_MAX_FPS_MJPEG]
                                                               : sc.words[CAP_STREAM_MAX_FPS];
    // A maximum of 0 falls back to 5 fps for MJPEG and 30 otherwise.
    if (maxFps == 0)
        maxFps = r.encodeType == ENCODE_FORMAT_MJPEG ? 5 : 30;
    check(r.frameRate, held.frameRate, r.frameRate <= maxFps && Listed(kFrameRates, 13, r.frameRate));
    check(r.bitRate, held.bitRate, r.bitRate >= 128 && r.bitRate <= 16384);
    check(r.bitRateType, held.bitRateType, r.bitRateType <= ENCODE_BITRATE_VBR);
    const unsigned int gops = std::min<unsigned int>(cap.header[CAP_GOP_COUNT], CAP_GOP_MAX);
    // With no GOP codes listed, as for recorders, only ENCODE_GOP_IP is accepted.
    check(r.gop, held.gop, gops == 0 ? r.gop == ENCODE_GOP_IP : Listed(cap.header + CAP_GOPS, gops, r.gop));
    check(r.iFrameInterval, held.iFrameInterval, r.iFrameInterval >= 5 && r.iFrameInterval <= 250);
    check(r.quality, held.quality, r.quality >= 1 && r.quality <= 9);
    check(r.smoothing, held.smoothing, r.smoothing >= 1 && r.smoothing <= 9);
    const unsigned int tandro = sc.words[CAP_STREAM_TANDRO];
    // A non-zero tandro is allowed only when the capability's tandro is above 1.
    check(r.tandro, held.tandro, r.tandro == 0 || (tandro > 1 && r.tandro <= ENCODE_TANDRO_ADVANCED));
    return ok;
}

// What the pictures show, apart from the site's lock: frames are drawn under the video lock.
std::mutex g_shownMutex;
// Entries are created by the Remember functions, read by Picture and PictureImage, and cleared by
// ForgetPictures.
std::map<long long, PictureSettings> g_shown;

void RememberShown(long long chnId, const CImageBean& image)
{
    std::lock_guard<std::mutex> lock(g_shownMutex);
    PictureSettings& p = g_shown[chnId];
    p.hasImage = true;
    p.image = image;
}

// Only the first main record with selector 0 is remembered, so the encoder's second main stream
// (selector 1) is skipped. The lock is taken only once a record is found.
void RememberMain(long long chnId, const tagVideoStreamInfoList& list)
{
    for (unsigned int i = 0; i < list.count && i < VIDEO_STREAM_RECORDS; ++i) {
        const tagVideoStreamInfo& r = list.streams[i];
        if (r.streamType != ENCODE_STREAM_MAIN || r.selector != 0)
            continue;
        std::lock_guard<std::mutex> lock(g_shownMutex);
        PictureSettings& p = g_shown[chnId];
        p.hasMain = true;
        p.width = static_cast<int>(r.width);
        p.height = static_cast<int>(r.height);
        p.frameRate = static_cast<int>(r.frameRate);
        p.bitRate = static_cast<int>(r.bitRate);
        p.format = static_cast<int>(r.encodeType);
        return;
    }
}

std::mutex g_failMutex;
// Failure codes keyed by operation name and channel; g_calls counts every InjectedFailure call
// under the same keys.
std::map<std::pair<std::string, long long>, int> g_failures;
std::map<std::pair<std::string, long long>, int> g_calls; // every call, failed or not

} // namespace

bool IsRecorderType(int type)
{
    return type == DEVICE_TYPE_NVR || type == DEVICE_TYPE_CLOUD_NVR || type == DEVICE_TYPE_CLOUD_SHARED_NVR;
}

bool IsCameraType(int type)
{
    return type == DEVICE_TYPE_IPC || type == DEVICE_TYPE_CLOUD_IPC || type == DEVICE_TYPE_CLOUD_SHARED_IPC
        || type == DEVICE_TYPE_IPC_256 || type == DEVICE_TYPE_IPC_1024 || type == DEVICE_TYPE_IPC_2048;
}

// The OSD picture is built before the lock is taken, so building it never holds up frame drawing.
void RememberOsd(long long chnId, const tagOsdContent& content, const tagOsdContentStyle& style)
{
    std::shared_ptr<const OsdPicture> picture = MakeOsdPicture(content, style);
    std::lock_guard<std::mutex> lock(g_shownMutex);
    g_shown[chnId].osd = std::move(picture);
}

// Both pointers are set before any check, so a caller gets them whatever the result. An offline
// device or channel returns its own status as the code; callers treat any non-zero code as
// failure.
int FindCameraChannel(const SiteData& site, long long chnId, const SimDevice** dev, const SimChannel** chn)
{
    *dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
    *chn = site.FindChannel(chnId);
    if (*dev == nullptr || *chn == nullptr || (*chn)->bean.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!IsOnlineStatus((*dev)->bean.status))
        return (*dev)->bean.status;
    if (!IsOnlineStatus((*chn)->bean.status))
        return (*chn)->bean.status;
    return SVC_OK;
}

// Fields not set here keep CImageBean's defaults. PictureImage treats an image equal to this one
// as nothing to show.
CImageBean DefaultImage()
{
    CImageBean image;
    image.brightness = 128;
    image.saturation = 128;
    image.contrast = 128;
    image.sharpness = 128;
    image.denoise2D = 64;
    image.denoise3D = 64;
    return image;
}

// The branches are a PTZ camera, a fixed camera, a recorder and any other device. Recorders list
// no GOP codes, so only the IP GOP passes Offered. A plate camera gets no third stream, and only
// the PTZ streams with tandro 2 allow a non-zero tandro.
void DefaultCapability(const SimDevice& dev, const SimChannel& chn, tagVideoCapabilityInfo& cap)
{
    cap.Clear();
    const int type = dev.bean.type;
    unsigned int* h = cap.header;
    if (IsCameraType(type) && chn.bean.ptz) {
        SetCodes(h, CAP_FORMAT_COUNT, CAP_FORMATS, CAP_FORMAT_MAX, { 1, 2, 0 });
        SetCodes(h, CAP_GOP_COUNT, CAP_GOPS, CAP_GOP_MAX, { 0, 1, 3 });
        AddCapStream(cap, 0, 30, 0, { { 3840, 2160 }, { 1920, 1080 }, { 1280, 720 } }, 2);
        AddCapStream(cap, 1, 25, 0, { { 720, 576 }, { 704, 288 }, { 352, 288 } }, 2);
        AddCapStream(cap, 2, 25, 10, { { 1280, 720 }, { 720, 576 }, { 352, 288 } }, 1);
    } else if (IsCameraType(type)) {
        SetCodes(h, CAP_FORMAT_COUNT, CAP_FORMATS, CAP_FORMAT_MAX, { 1, 2 });
        SetCodes(h, CAP_GOP_COUNT, CAP_GOPS, CAP_GOP_MAX, { 0, 1 });
        AddCapStream(cap, 0, 30, 0, { { 2592, 2048 }, { 1920, 1080 }, { 1280, 720 } }, 1);
        AddCapStream(cap, 1, 30, 0, { { 720, 576 }, { 352, 288 } }, 1);
        if (dev.bean.category != DEVICE_KIND_PLATE_CAMERA)
            AddCapStream(cap, 2, 15, 0, { { 352, 288 } }, 0);
    } else if (IsRecorderType(type)) {
        SetCodes(h, CAP_FORMAT_COUNT, CAP_FORMATS, CAP_FORMAT_MAX, { 1, 2 });
        AddCapStream(cap, 0, 30, 0, { { 1920, 1080 }, { 1280, 720 }, { 720, 576 } }, 0);
        AddCapStream(cap, 1, 15, 0, { { 720, 576 }, { 352, 288 } }, 0);
    } else {
        SetCodes(h, CAP_FORMAT_COUNT, CAP_FORMATS, CAP_FORMAT_MAX, { 1 });
        SetCodes(h, CAP_GOP_COUNT, CAP_GOPS, CAP_GOP_MAX, { 0 });
        AddCapStream(cap, 0, 25, 0, { { 720, 576 } }, 0);
        AddCapStream(cap, 1, 25, 0, { { 352, 288 } }, 0);
    }
}

// Each branch matches DefaultCapability's branch for the same device, stream for stream, apart
// from the encoder's extra record.
void DefaultStreams(const SimDevice& dev, const SimChannel& chn, tagVideoStreamInfoList& list)
{
    list.Clear();
    const int type = dev.bean.type;
    if (IsCameraType(type) && chn.bean.ptz) {
        AddStream(list, { 0, 1, 2, { 1920, 1080 }, 3072, 1, 25, 0, 50, 3, 5, 1 });
        AddStream(list, { 1, 1, 1, { 720, 576 }, 512, 1, 25, 1, 50, 5, 5, 2 });
        AddStream(list, { 2, 1, 1, { 352, 288 }, 256, 0, 25, 0, 50, 5, 5, 0 });
    } else if (IsCameraType(type)) {
        // The face camera was set to 24 fps by its own web page.
        const unsigned int mainFps = dev.bean.faceCaps != 0 ? 24 : 25;
        AddStream(list, { 0, 1, 1, { 1920, 1080 }, 4096, 0, mainFps, 0, 50, 5, 5, 0 });
        AddStream(list, { 1, 1, 1, { 720, 576 }, 1024, 0, 25, 0, 50, 5, 5, 0 });
        if (dev.bean.category != DEVICE_KIND_PLATE_CAMERA)
            AddStream(list, { 2, 0, 1, { 352, 288 }, 256, 0, 15, 0, 30, 5, 5, 0 });
    } else if (IsRecorderType(type)) {
        AddStream(list, { 0, 1, 1, { 1920, 1080 }, 4096, 0, 25, 0, 50, 5, 5, 0 });
        AddStream(list, { 1, 1, 1, { 352, 288 }, 512, 0, 15, 0, 30, 5, 5, 0 });
    } else {
        AddStream(list, { 0, 1, 1, { 720, 576 }, 1024, 0, 25, 0, 50, 5, 5, 0 });
        AddStream(list, { 1, 1, 1, { 352, 288 }, 256, 0, 25, 0, 50, 5, 5, 0 });
        // The encoder's second main stream (its own recording): no page shows it.
        AddStream(list, { 0, 1, 1, { 720, 576 }, 2048, 0, 12, 0, 50, 5, 5, 0 });
        // AddStream zeroed the selector, so it is set afterwards; RememberMain skips this record
        // because of it.
        list.streams[list.count - 1].selector = 1;
    }
}

// Six picture values must lie in 0..IMAGE_VALUE_MAX and the mirror mode in 0..IMAGE_ROTATION_MAX.
int CheckImage(const CImageBean& image)
{
    for (int v : { image.brightness, image.saturation, image.contrast, image.sharpness, image.denoise2D,
             image.denoise3D })
        if (v < 0 || v > IMAGE_VALUE_MAX)
            return SVC_ERR_INVALID_ARG;
    return image.mirrorMode >= 0 && image.mirrorMode <= IMAGE_ROTATION_MAX ? SVC_OK : SVC_ERR_INVALID_ARG;
}

// The wanted list must have the same count and the same stream types in the same order as the held
// one. Records whose type has no capability are not checked. Every main record, whichever its
// selector, must stay enabled.
int CheckStreams(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& held,
    const tagVideoStreamInfoList& wanted)
{
    if (wanted.count != held.count || held.count > VIDEO_STREAM_RECORDS)
        return SVC_ERR_INVALID_ARG;
    for (unsigned int i = 0; i < held.count; ++i) {
        const tagVideoStreamInfo& r = wanted.streams[i];
        const tagVideoStreamInfo& was = held.streams[i];
        if (r.streamType != was.streamType)
            return SVC_ERR_INVALID_ARG;
        const tagVideoStreamCapability* sc = CapOfType(cap, r.streamType);
        if (sc == nullptr)
            continue; // the device's own record: kept as held
        bool ok = true;
        if (!Offered(cap, *sc, r, was, ok))
            return SVC_ERR_INVALID_ARG;
        if (r.streamType == ENCODE_STREAM_MAIN && r.enable != 1)
            return SVC_ERR_INVALID_ARG;
    }
    return SVC_OK;
}

SimCamCfg::SimCamCfg(SimSite& site)
    : m_site(site)
{
}

// Runs under the site's read lock. `read` gets the stored entry, or null when there is none, and
// is not called when the channel lookup fails.
int SimCamCfg::Read(long long chnId, const Reader& read)
{
    return m_site.ReadData([&](const SiteData& site) {
        const SimDevice* dev = nullptr;
        const SimChannel* chn = nullptr;
        if (const int rc = FindCameraChannel(site, chnId, &dev, &chn))
            return rc;
        const auto it = site.camcfg.channels.find(chnId);
        read(*dev, *chn, it != site.camcfg.channels.end() ? &it->second : nullptr);
        return SVC_OK;
    });
}

// operator[] creates an entry on first use, so a refused change that leaves it empty erases it
// again.
int SimCamCfg::Change(long long chnId, const Changer& change)
{
    return m_site.UpdateData([&](SiteData& site) {
        const SimDevice* dev = nullptr;
        const SimChannel* chn = nullptr;
        if (const int rc = FindCameraChannel(site, chnId, &dev, &chn))
            return rc;
        CamCfgChannel& stored = site.camcfg.channels[chnId];
        const int rc = change(*dev, *chn, stored);
        if (rc != SVC_OK && stored.Empty())
            site.camcfg.channels.erase(chnId); // a refused first write leaves nothing behind
        return rc;
    });
}

// With nothing stored, the default image is returned and also remembered as shown.
int SimCamCfg::GetImage(long long chnId, CImageBean& image)
{
    const int rc = Read(chnId, [&](const SimDevice&, const SimChannel&, const CamCfgChannel* stored) {
        image = stored && stored->hasImage ? stored->image : DefaultImage();
    });
    if (rc == SVC_OK)
        RememberShown(chnId, image);
    return rc;
}

// Values are checked before the site's lock is taken; a bad image never reaches the stored data.
int SimCamCfg::SetImage(long long chnId, const CImageBean& image)
{
    if (const int rc = CheckImage(image))
        return rc;
    const int rc = Change(chnId, [&](const SimDevice&, const SimChannel&, CamCfgChannel& stored) {
        stored.hasImage = true;
        stored.image = image;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        RememberShown(chnId, image);
    return rc;
}

// Always the defaults; no capability is stored.
int SimCamCfg::GetCapability(long long chnId, tagVideoCapabilityInfo& cap)
{
    return Read(chnId, [&](const SimDevice& dev, const SimChannel& chn, const CamCfgChannel*) {
        DefaultCapability(dev, chn, cap);
    });
}

int SimCamCfg::GetStreams(long long chnId, tagVideoStreamInfoList& list)
{
    return Read(chnId, [&](const SimDevice& dev, const SimChannel& chn, const CamCfgChannel* stored) {
        if (stored && stored->hasStreams)
            list = stored->streams;
        else
            DefaultStreams(dev, chn, list);
    });
}

// The held list is the stored one or the defaults. After CheckStreams, each record whose type has
// a capability takes the wanted values but keeps its held selector and reserved words. Other
// records stay as held.
int SimCamCfg::SetStreams(long long chnId, const tagVideoStreamInfoList& wanted)
{
    return Change(chnId, [&](const SimDevice& dev, const SimChannel& chn, CamCfgChannel& stored) {
        tagVideoStreamInfoList held;
        if (stored.hasStreams)
            held = stored.streams;
        else
            DefaultStreams(dev, chn, held);
        tagVideoCapabilityInfo cap;
        DefaultCapability(dev, chn, cap);
        if (const int rc = CheckStreams(cap, held, wanted))
            return rc;
        for (unsigned int i = 0; i < held.count; ++i) {
            tagVideoStreamInfo r = wanted.streams[i];
            const tagVideoStreamInfo& was = held.streams[i];
            if (CapOfType(cap, was.streamType) == nullptr)
                continue;
            r.selector = was.selector;
            r.reserved = was.reserved;
            held.streams[i] = r;
        }
        stored.hasStreams = true;
        stored.streams = held;
        // Runs inside the site update, so g_shownMutex is taken while the site's lock is held.
        RememberMain(chnId, held);
        return SVC_OK;
    });
}

// Only a stored image counts; the defaults do not, and on false `image` is left untouched.
bool SimCamCfg::ShownImage(long long chnId, CImageBean& image)
{
    bool stored = false;
    m_site.ReadData([&](const SiteData& site) {
        const auto it = site.camcfg.channels.find(chnId);
        stored = it != site.camcfg.channels.end() && it->second.hasImage;
        if (stored)
            image = it->second.image;
        return SVC_OK;
    });
    return stored;
}

// Refreshes g_shown from the stored settings. GetStreams falls back to the defaults but fails for
// an offline channel, and the OSD is remembered only when both content and style can be read.
void SimCamCfg::NotePicture(long long chnId)
{
    CImageBean image;
    if (ShownImage(chnId, image))
        RememberShown(chnId, image);
    tagVideoStreamInfoList streams;
    if (GetStreams(chnId, streams) == SVC_OK)
        RememberMain(chnId, streams);
    auto content = std::make_unique<tagOsdContent>();
    tagOsdContentStyle style;
    if (GetOsdContent(chnId, *content) == SVC_OK && GetOsdStyle(chnId, style) == SVC_OK)
        RememberOsd(chnId, *content, style);
}

// A copy taken under the lock; false when nothing has been remembered for the channel.
bool SimCamCfg::Picture(long long chnId, PictureSettings& settings)
{
    std::lock_guard<std::mutex> lock(g_shownMutex);
    const auto it = g_shown.find(chnId);
    if (it == g_shown.end())
        return false;
    settings = it->second;
    return true;
}

bool SimCamCfg::PictureImage(long long chnId, CImageBean& image)
{
    std::lock_guard<std::mutex> lock(g_shownMutex);
    const auto it = g_shown.find(chnId);
    if (it == g_shown.end() || !it->second.hasImage || it->second.image == DefaultImage())
        return false;
    image = it->second.image;
    return true;
}

// The shown lock is released before the preview areas are forgotten.
void SimCamCfg::ForgetPictures()
{
    {
        std::lock_guard<std::mutex> lock(g_shownMutex);
        g_shown.clear();
    }
    ForgetAllPreviewAreas();
}

// Code 0 removes the injected failure.
void SimCamCfg::FailForChannel(const std::string& op, long long chnId, int code)
{
    std::lock_guard<std::mutex> lock(g_failMutex);
    if (code == 0)
        g_failures.erase({ op, chnId });
    else
        g_failures[{ op, chnId }] = code;
}

// Clears the call counts as well as the failures.
void SimCamCfg::ClearFailures()
{
    std::lock_guard<std::mutex> lock(g_failMutex);
    g_failures.clear();
    g_calls.clear();
}

// The call is counted before the lookup, so counts include calls that fail.
int SimCamCfg::InjectedFailure(const char* op, long long chnId)
{
    std::lock_guard<std::mutex> lock(g_failMutex);
    ++g_calls[{ op, chnId }];
    const auto it = g_failures.find({ op, chnId });
    return it == g_failures.end() ? SVC_OK : it->second;
}

int SimCamCfg::Calls(const std::string& op, long long chnId)
{
    std::lock_guard<std::mutex> lock(g_failMutex);
    const auto it = g_calls.find({ op, chnId });
    return it == g_calls.end() ? 0 : it->second;
}

namespace {

// One name per word of tagVideoStreamInfo, in the record's word order; Words and the JSON keys
// rely on that order.
const char* const kStreamWords[] = { "enable", "type", "selector", "reserved", "format", "width", "height",
    "bitRate", "bitRateType", "frameRate", "gop", "iFrame", "quality", "smoothing", "tandro" };
static_assert(sizeof(kStreamWords) / sizeof(kStreamWords[0]) * sizeof(unsigned int) == sizeof(tagVideoStreamInfo),
    "one name per stream word");

// Treats the record as an array of unsigned words, the layout the static_assert above checks by
// size.
unsigned int* Words(tagVideoStreamInfo& r)
{
    return reinterpret_cast<unsigned int*>(&r);
}

} // namespace

// Channel ids are written as strings so large 64-bit ids stay exact in JSON numbers, which are
// doubles. The image is a seven-value array in a fixed order; each stream is an object with the 15
// named words. OSD parts appear only when present.
QJsonObject CamCfgToJson(const CamCfgData& data)
{
    QJsonArray channels;
    for (const auto& item : data.channels) {
        QJsonObject c;
        c.insert(QStringLiteral("channel"), QString::number(item.first));
        if (item.second.hasImage) {
            const CImageBean& i = item.second.image;
            c.insert(QStringLiteral("image"),
                QJsonArray { i.brightness, i.saturation, i.contrast, i.sharpness, i.denoise2D, i.denoise3D,
                    i.mirrorMode });
        }
        if (item.second.hasStreams) {
            QJsonArray streams;
            tagVideoStreamInfoList list = item.second.streams;
            for (unsigned int s = 0; s < list.count && s < VIDEO_STREAM_RECORDS; ++s) {
                QJsonObject o;
                for (int w = 0; w < 15; ++w)
                    o.insert(QLatin1String(kStreamWords[w]), static_cast<qint64>(Words(list.streams[s])[w]));
                streams.append(o);
            }
            c.insert(QStringLiteral("streams"), streams);
        }
        if (item.second.osd)
            c.insert(QStringLiteral("osd"), OsdContentToJson(*item.second.osd));
        if (item.second.hasOsdStyle)
            c.insert(QStringLiteral("osdStyle"), OsdStyleToJson(item.second.osdStyle));
        channels.append(c);
    }
    QJsonObject o;
    o.insert(QStringLiteral("channels"), channels);
    return o;
}

// Replaces all channels. An entry is kept only when at least one part survives, and each dropped
// part adds a note.
void CamCfgFromJson(const QJsonObject& o, CamCfgData& data, JsonFields& fields)
{
    data.channels.clear();
    for (const QJsonValue& v : fields.Array(o, "channels")) {
        const QJsonObject c = v.toObject();
        bool ok = false;
        const long long chnId = c.value(QLatin1String("channel")).toString().toLongLong(&ok);
        // Ids that do not parse, or are zero or negative, are dropped.
        if (!ok || chnId <= 0) {
            fields.Note(QStringLiteral("camera settings without a channel dropped"));
            continue;
        }
        fields.SetPlace(QStringLiteral("camera settings %1").arg(chnId));
        CamCfgChannel entry;
        if (c.contains(QLatin1String("image"))) {
            const QJsonArray a = fields.Array(c, "image");
            CImageBean i;
            int* values[] = { &i.brightness, &i.saturation, &i.contrast, &i.sharpness, &i.denoise2D, &i.denoise3D,
                &i.mirrorMode };
            for (int k = 0; k < 7; ++k)
                *values[k] = k < a.size() && a.at(k).isDouble() ? a.at(k).toInt(-1) : -1;
            if (a.size() == 7 && CheckImage(i) == SVC_OK) {
                entry.hasImage = true;
                entry.image = i;
            } else {
                fields.Note(QStringLiteral("image values out of range dropped"));
            }
        }
        if (c.contains(QLatin1String("streams"))) {
            const QJsonArray a = fields.Array(c, "streams");
            // One to VIDEO_STREAM_RECORDS streams are accepted. Each word is read in 0..0xFFFFFFFF
            // with 0 as default, with no check against the capability.
            if (!a.isEmpty() && a.size() <= VIDEO_STREAM_RECORDS) {
                for (const QJsonValue& sv : a) {
                    const QJsonObject so = sv.toObject();
                    tagVideoStreamInfo& r = entry.streams.streams[entry.streams.count++];
                    for (int w = 0; w < 15; ++w)
                        Words(r)[w] = static_cast<unsigned int>(fields.Number(so, kStreamWords[w], 0, 0, 0xFFFFFFFFLL));
                }
                entry.hasStreams = true;
            } else {
                fields.Note(QStringLiteral("stream settings dropped"));
            }
        }
        if (c.contains(QLatin1String("osd"))) {
            auto content = std::make_shared<tagOsdContent>();
            if (OsdContentFromJson(fields.Object(c, "osd"), *content, fields))
                entry.osd = content;
            else
                fields.Note(QStringLiteral("on-screen display dropped"));
        }
        if (c.contains(QLatin1String("osdStyle"))) {
            entry.hasOsdStyle = OsdStyleFromJson(fields.Array(c, "osdStyle"), entry.osdStyle);
            if (!entry.hasOsdStyle)
                fields.Note(QStringLiteral("on-screen display style dropped"));
        }
        if (!entry.Empty())
            data.channels[chnId] = entry;
    }
    // Clears the place so later notes are not reported under the last channel.
    fields.SetPlace(QString());
}

} // namespace sim
