#pragma once
// Camera channels' own settings: image values and stream encoding, with the
// encoding capability that bounds them. A channel holds defaults of its kind
// until written; written channels are kept with the site ("cameraSettings").

#include <map>
#include <string>

#include <QJsonObject>

#include "json_fields.h"
#include "records_camcfg.h"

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

    // The main stream's resolution, frame rate and bit rate; false for no such channel.
    bool MainStream(long long chnId, int& width, int& height, int& frameRate, int& bitRate);
    // The image values the picture shows; false while the channel holds its defaults.
    bool ShownImage(long long chnId, CImageBean& image);

    // The written image values the channel's pictures show; false for defaults.
    static bool PictureImage(long long chnId, CImageBean& image);
    // A new site: its pictures show defaults until a channel is read or written.
    static void ForgetPictures();

    // A failure of one operation ("DevGetImageInfo" ...) for one channel; code 0 ends it.
    static void FailForChannel(const std::string& op, long long chnId, int code);
    static void ClearFailures();
    static int InjectedFailure(const char* op, long long chnId);

private:
    SimSite& m_site;
};

QJsonObject CamCfgToJson(const CamCfgData& data);
void CamCfgFromJson(const QJsonObject& o, CamCfgData& data, JsonFields& fields);

} // namespace sim
