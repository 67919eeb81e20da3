#pragma once
// Camera channels' own settings: image values, stream encoding and on-screen
// display, with the capabilities that bound them. A channel holds defaults of
// its kind until written; written channels are kept with the site
// ("cameraSettings").

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "json_fields.h"
#include "records_camcfg.h"
#include "records_osd.h"

namespace sim {

class SimSite;
struct SiteData;
struct SimDevice;
struct SimChannel;

struct CamCfgChannel {
    bool hasImage = false;
    CImageBean image;
    bool hasStreams = false;
    tagVideoStreamInfoList streams;
    std::shared_ptr<tagOsdContent> osd; // written contents, else none
    bool hasOsdStyle = false;
    tagOsdContentStyle osdStyle;

    bool Empty() const { return !hasImage && !hasStreams && !osd && !hasOsdStyle; }
};

// What a camera draws over its picture: the shown areas with their contents,
// in the style it holds. Texts of the clock types are made per frame.
struct OsdPicture {
    struct Line {
        int type = 0; // tagOsdContentType
        QString text; // custom text or camera name as held
    };
    struct Area {
        int x = 0; // OSD units
        int y = 0;
        bool right = false; // lines aligned right
        std::vector<Line> lines;
    };
    std::vector<Area> areas;
    int fontSize = 2;
    int dateFormat = 0;
    int timeFormat = 0;
};

// What a channel's pictures show of its settings: written image values, the
// main stream's figures and the on-screen display.
struct PictureSettings {
    bool hasImage = false;
    CImageBean image;
    bool hasMain = false;
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int bitRate = 0; // Kbps
    int format = 0; // tagEncodeFormat
    std::shared_ptr<const OsdPicture> osd; // none: nothing drawn
};

struct CamCfgData {
    std::map<long long, CamCfgChannel> channels; // written channels only
};

// Defaults by channel kind: the PTZ dome three streams with both smart
// encoding modes, recorder channels main and sub, other cameras (the plate
// camera two streams; the face camera holds a frame rate its capability does
// not list), encoders main and sub in D1.
CImageBean DefaultImage();
void DefaultCapability(const SimDevice& dev, const SimChannel& chn, tagVideoCapabilityInfo& cap);
void DefaultStreams(const SimDevice& dev, const SimChannel& chn, tagVideoStreamInfoList& list);
bool IsRecorderType(int type);
bool IsCameraType(int type);

// The channel a camera setting names, or the code that refuses it: unknown or
// not video SVC_ERR_NOT_FOUND, offline the device's or channel's status.
int FindCameraChannel(const SiteData& site, long long chnId, const SimDevice** dev, const SimChannel** chn);

// On-screen display by channel kind (sim_osd.cpp): the PTZ dome eight free
// areas with a font size; other cameras four (the face camera holds a date and
// a time format its capability does not list; the plate camera offers only the
// style); recorder channels the fixed name, time and, on channels 1-8, people
// counting areas; the rest no OSD.
void DefaultOsdCapability(const SimDevice& dev, const SimChannel& chn, tagOsdCapabilities& cap);
void DefaultOsdContent(const SimDevice& dev, const SimChannel& chn, tagOsdContent& content);
void DefaultOsdStyle(const SimDevice& dev, const SimChannel& chn, tagOsdContentStyle& style);
int CheckOsdContent(const tagOsdCapabilities& cap, const tagOsdContent& held, const tagOsdContent& wanted);
int CheckOsdStyle(const tagOsdCapabilities& cap, const tagOsdContentStyle& held, const tagOsdContentStyle& wanted);
// Whether the bytes up to the first zero within `size` are valid UTF-8 (false without a zero).
bool IsTerminatedUtf8(const char* text, int size);
std::shared_ptr<const OsdPicture> MakeOsdPicture(const tagOsdContent& content, const tagOsdContentStyle& style);

// Why a stream list may not be written over `held` under `cap`: 0 or SVC_ERR_INVALID_ARG.
int CheckStreams(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& held,
    const tagVideoStreamInfoList& wanted);
int CheckImage(const CImageBean& image);

class SimCamCfg {
public:
    explicit SimCamCfg(SimSite& site);

    int GetImage(long long chnId, CImageBean& image);
    int SetImage(long long chnId, const CImageBean& image);
    int GetCapability(long long chnId, tagVideoCapabilityInfo& cap);
    int GetStreams(long long chnId, tagVideoStreamInfoList& list);
    // Words the client does not set (selector, reserved, count, types) stay as held.
    int SetStreams(long long chnId, const tagVideoStreamInfoList& list);

    // On-screen display (sim_osd.cpp). A camera without OSD reads an empty
    // capability and refuses writes with SVC_ERR_NOT_SUPPORTED.
    int GetOsdCapability(long long chnId, tagOsdCapabilities& cap);
    int GetOsdContent(long long chnId, tagOsdContent& content);
    int SetOsdContent(long long chnId, const tagOsdContent& content);
    int GetOsdStyle(long long chnId, tagOsdContentStyle& style);
    int SetOsdStyle(long long chnId, const tagOsdContentStyle& style);

    // The image values the picture shows; false while the channel holds its defaults.
    bool ShownImage(long long chnId, CImageBean& image);

    // Reads what the channel's pictures show from the site (a picture starts:
    // values kept from an earlier run show at once).
    void NotePicture(long long chnId);
    // What the channel's pictures show, without the site's lock (frames are
    // drawn under the video lock); false when nothing was noted.
    static bool Picture(long long chnId, PictureSettings& settings);
    // The written image values the channel's pictures show; false for defaults.
    static bool PictureImage(long long chnId, CImageBean& image);
    // A new site: its pictures show defaults until a channel is read or written.
    static void ForgetPictures();

    // A failure of one operation ("DevGetImageInfo" ...) for one channel; code 0 ends it.
    static void FailForChannel(const std::string& op, long long chnId, int code);
    static void ClearFailures();
    // Counts the call and gives its steered failure, or 0.
    static int InjectedFailure(const char* op, long long chnId);
    // Calls of an operation for a channel since the last ClearFailures.
    static int Calls(const std::string& op, long long chnId);

private:
    using Reader = std::function<void(const SimDevice&, const SimChannel&, const CamCfgChannel* stored)>;
    using Changer = std::function<int(const SimDevice&, const SimChannel&, CamCfgChannel& stored)>;
    // A reachable camera channel's written settings (null while it holds its
    // defaults), or the channel's refusal.
    int Read(long long chnId, const Reader& read);
    // Changes a reachable channel's settings; saved when `change` gives 0.
    int Change(long long chnId, const Changer& change);

    SimSite& m_site;
};

// What the pictures of a channel show of its display, once it changed.
void RememberOsd(long long chnId, const tagOsdContent& content, const tagOsdContentStyle& style);

QJsonObject CamCfgToJson(const CamCfgData& data);
QJsonObject OsdContentToJson(const tagOsdContent& content);
bool OsdContentFromJson(const QJsonObject& o, tagOsdContent& content, JsonFields& fields);
QJsonArray OsdStyleToJson(const tagOsdContentStyle& style);
bool OsdStyleFromJson(const QJsonArray& a, tagOsdContentStyle& style);
void CamCfgFromJson(const QJsonObject& o, CamCfgData& data, JsonFields& fields);

} // namespace sim
