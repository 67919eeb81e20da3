#pragma once
// Face libraries of the simulated site: libraries with their members (photos
// kept as files in the data folder "face/"), the custom attributes and the
// monitoring tasks, the rules a change passes and their form in site.json
// (key "face").

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "records_device.h"
#include "records_face.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;
struct SiteData;

// Ids start above 32 bits: a client that narrows one shows it at once.
constexpr long long kFirstFaceId = (1LL << 32) + 1;
constexpr size_t kMaxFaceLibs = 64;
constexpr size_t kMaxFaceMembers = 100000;
constexpr size_t kMaxFaceTasks = 64;
constexpr int kMaxFaceNameChars = 20;

struct FaceMember {
    CFaceInfo info; // photoData kept empty: it lives in photoFile
    std::string photoFile; // in the photo folder; empty: drawn from the id (demo members)
};

struct FaceLib {
    CFaceLibInfo info;
    std::vector<FaceMember> members; // in the order added
};

struct FaceData {
    std::vector<FaceLib> libs; // in the order added
    std::vector<CCustomProperty> properties; // by id
    std::vector<CFaceTaskInfo> tasks; // in the order added
    long long nextLibId = kFirstFaceId;
    long long nextMemberId = kFirstFaceId;
    long long nextTaskId = kFirstFaceId;
};

QString FacePhotoDir();
QString FacePhotoPath(const std::string& file);
// The stored photo's bytes (a demo member's drawn portrait when it has no file).
QByteArray FacePhotoOf(const FaceMember& member);

FaceLib* FindFaceLib(FaceData& data, long long id);
const FaceLib* FindFaceLib(const FaceData& data, long long id);
bool FaceLibInUse(const FaceData& data, long long libId);
bool FaceChnInUse(const FaceData& data, long long chnId);
// The names' length in characters, 1 to kMaxFaceNameChars.
bool FaceNameFits(const std::string& utf8);

// A JPEG that reaches its end-of-image marker (Qt shows a cut one as far as it goes).
bool JpegHasEnd(const QByteArray& data);
// A photo: JPEG or PNG, size read before decoding; 0, SVC_ERR_IMAGE_TOO_LARGE
// or SVC_ERR_IMAGE_UNREADABLE. `format` gets "jpg" or "png".
int FaceCheckPicture(const QByteArray& bytes, QByteArray* format = nullptr);
// A task to add (selfId -1) or modify: 0 or the code of the first rule it breaks.
int FaceCheckTask(const SiteData& site, const CFaceTaskInfo& task, long long selfId);

// The demo: the five attributes, a blacklist and a whitelist with a few members.
void SeedDemoFace(FaceData& data);
// The demo's task: the blacklist watching one camera.
void SeedDemoFaceTask(SiteData& site, long long cameraId);

QJsonObject FaceToJson(const FaceData& data);
// A missing key (a site file from before face libraries) reads as the demo;
// broken entries are noted and dropped.
FaceData FaceFromJson(const QJsonValue& value, JsonFields& fields);

// Pictures (sim_face_pictures.cpp).
// A portrait for a member without a photo file, the same for the same id.
QByteArray DrawFacePortrait(long long memberId, const std::string& name);

} // namespace sim
