#pragma once
// E-maps of the simulated site: maps, hot zones and hot spots with the view
// kept per map, the map pictures (files copied into the data folder), the
// rules a change passes and their form in site.json (key "emap").

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "records_device.h"
#include "records_emap.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;
struct SiteData;

// Element and picture ids start above 32 bits: a client that narrows one shows it at once.
constexpr long long kFirstEmapId = (1LL << 32) + 1;

struct EmapElement {
    CEmapPointBean point;
    // Maps only: the view kept for the map and its depth.
    int hPos = 0;
    int vPos = 0;
    int zoom = 0; // none kept yet
    int layer = 0;
};

struct EmapData {
    std::map<long long, EmapElement> elements; // by id: ascending ids are the order added
    std::map<long long, CEmapPic> pictures; // LocalFileName kept empty: it follows from fileName
    long long nextId = kFirstEmapId;
    long long nextPicId = kFirstEmapId;
};

// One change of the e-maps: what EVENT_EMAP_CHANGED should say about it.
struct EmapChange {
    long long mapId = 0; // the map holding the changed element; 0 for root maps
    int flag = 0; // 1 when a picture changed
    bool operator<(const EmapChange& o) const { return mapId != o.mapId ? mapId < o.mapId : flag < o.flag; }
};

// The folder of the map pictures (data folder "emap/"), and a picture's file there.
QString EmapPictureDir();
QString EmapPicturePath(const QString& fileName);
// The record as handed out: LocalFileName is the copy in the picture folder.
CEmapPic EmapPicOut(const CEmapPic& stored);

// Reads.
const EmapElement* FindEmap(const EmapData& data, long long id);
// The map with its view and the elements on it.
CEmapBean EmapMapOut(const EmapData& data, const EmapElement& map);
std::vector<CEmapPointBean> EmapChildren(const EmapData& data, long long mapId);
// Every element below a map (its hot zones' elements too), without the map.
std::vector<long long> EmapDescendants(const EmapData& data, long long mapId);
// The channels of the hot spots of an element: its own channel, or every one below a map.
std::set<long long> EmapChannelsOf(const EmapData& data, long long id);
bool EmapIsPlaced(const EmapData& data, long long chnId);

// Changes; 0 or a service code, with what the event should say. A new hot
// spot names a channel of the site, or a device by its register code.
int EmapAdd(SiteData& site, CEmapPointBean point, std::set<EmapChange>& changes, long long* newId = nullptr);
int EmapModify(EmapData& data, const CEmapPointBean& point, std::set<EmapChange>& changes);
// Deletes one element of the kind (a map with everything below it).
int EmapDelete(EmapData& data, long long id, int kind, std::set<EmapChange>& changes);
int EmapSetView(EmapData& data, long long mapId, int hPos, int vPos, int zoom);
// Deletes a picture, its file and every map drawn on it.
int EmapDeletePicture(EmapData& data, long long picId, std::set<EmapChange>& changes, std::vector<QString>& files);

// Pictures. Checks the file (it exists, its size, that its header names a
// format and dimensions within the bound, that it decodes) and copies it
// into the picture folder under a new name; 0 and the stored record, or a code.
int EmapStorePicture(const QString& source, long long id, CEmapPic& stored);
// Dimensions beyond this many pixels are refused before decoding.
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

// The demo's root map "Ground Floor": a floor plan drawn into the picture
// folder, a hot zone "Server Room" and hot spots of the lobby cameras, a door
// and an alarm input.
void SeedDemoEmap(SiteData& site);
// Draws the demo floor plan (and its hot zone's room plan) when the files are missing.
void EnsureDemoEmapPictures(const EmapData& data);

QJsonObject EmapToJson(const EmapData& data);
// Entries that cannot be read are dropped and noted; so are elements whose
// parent or picture is gone.
EmapData EmapFromJson(const QJsonValue& value, JsonFields& fields);

} // namespace sim
