/*
 * Keeps the simulated site's e-map tree: maps, hot zones and hot spots live by id in one flat map
 * of elements, each pointing up by parentId (0 for the root level), beside the map pictures kept
 * by id. Reads rebuild children and descendants by scanning every element for a matching parentId.
 * Changes check all their rules before touching anything, then record in a set of EmapChange which
 * map's viewers should hear of it, with flag 1 where a picture is involved. Deleting a picture
 * removes the maps drawn on it and hands the picture file's path back to the caller.
 */
#include "sim_emap.h"

#include <algorithm>

#include <QDir>

#include "common_util.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

bool IsMap(const EmapElement& e)
{
    return e.point.kind == EMAP_KIND_MAP;
}

// Maps share their names with no sibling map.
bool NameTaken(const EmapData& data, const CEmapPointBean& map)
{
    for (const auto& item : data.elements) {
        const CEmapPointBean& other = item.second.point;
        if (other.id != map.id && other.kind == EMAP_KIND_MAP && other.parentId == map.parentId
            && other.name == map.name)
            return true;
    }
    return false;
}

// Depth first: each element is pushed before its own descendants, and only maps are descended
// into, since only maps hold elements. An element naming itself as parent is skipped so it cannot
// recurse into itself.
void CollectBelow(const EmapData& data, long long mapId, std::vector<long long>& out)
{
    for (const auto& item : data.elements) {
        if (item.second.point.parentId != mapId || item.first == mapId)
            continue;
        out.push_back(item.first);
        if (IsMap(item.second))
            CollectBelow(data, item.first, out);
    }
}

} // namespace

QString EmapPictureDir()
{
    // Created on every call so the folder exists before any picture is read or copied into it.
    const QString dir = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("emap/");
    QDir().mkpath(dir);
    return dir;
}

QString EmapPicturePath(const QString& fileName)
{
    return QDir(EmapPictureDir()).filePath(fileName);
}

CEmapPic EmapPicOut(const CEmapPic& stored)
{
    CEmapPic pic = stored;
    pic.LocalFileName = EmapPicturePath(stored.fileName);
    return pic;
}

const EmapElement* FindEmap(const EmapData& data, long long id)
{
    const auto it = data.elements.find(id);
    return it == data.elements.end() ? nullptr : &it->second;
}

CEmapBean EmapMapOut(const EmapData& data, const EmapElement& map)
{
    CEmapBean out;
    // Assigns only the CEmapPointBean part of the CEmapBean; the view fields and points follow.
    static_cast<CEmapPointBean&>(out) = map.point;
    out.hPos = map.hPos;
    out.vPos = map.vPos;
    out.zoom = map.zoom;
    out.layer = map.layer;
    for (const CEmapPointBean& p : EmapChildren(data, map.point.id))
        out.points.push_back(p);
    return out;
}

std::vector<CEmapPointBean> EmapChildren(const EmapData& data, long long mapId)
{
    std::vector<CEmapPointBean> out;
    // Id 0 lists the root level without a lookup; a nonzero id that is missing or not a map yields
    // an empty list, so a hot spot never has children.
    if (mapId != 0) {
        const EmapElement* map = FindEmap(data, mapId);
        if (!map || !IsMap(*map))
            return out;
    }
    for (const auto& item : data.elements) {
        if (item.second.point.parentId == mapId)
            out.push_back(item.second.point);
    }
    return out;
}

std::vector<long long> EmapDescendants(const EmapData& data, long long mapId)
{
    std::vector<long long> out;
    CollectBelow(data, mapId, out);
    return out;
}

std::set<long long> EmapChannelsOf(const EmapData& data, long long id)
{
    std::set<long long> channels;
    const EmapElement* e = FindEmap(data, id);
    if (!e)
        return channels;
    // A map's own linkedId is its picture, so only non-map elements contribute channels; the set
    // merges a channel placed more than once.
    if (!IsMap(*e)) {
        channels.insert(e->point.linkedId);
        return channels;
    }
    for (long long below : EmapDescendants(data, id)) {
        const EmapElement* b = FindEmap(data, below);
        if (b && !IsMap(*b))
            channels.insert(b->point.linkedId);
    }
    return channels;
}

bool EmapIsPlaced(const EmapData& data, long long chnId)
{
    return std::any_of(data.elements.begin(), data.elements.end(), [chnId](const auto& item) {
        return item.second.point.kind == EMAP_KIND_POINT && item.second.point.linkedId == chnId;
    });
}

int EmapAdd(SiteData& site, CEmapPointBean point, std::set<EmapChange>& changes, long long* newId)
{
    EmapData& data = site.emap;
    // Id -1 marks a new element. Layer is the parent's plus one, e.g. a root map is 0 and a map on
    // it 1; maps deeper than EMAP_MAX_LAYER are refused.
    if (point.id != -1 || (point.kind != EMAP_KIND_POINT && point.kind != EMAP_KIND_MAP) || point.name.empty())
        return SVC_ERR_INVALID_ARG;
    int layer = 0;
    if (point.parentId != 0) {
        const EmapElement* parent = FindEmap(data, point.parentId);
        if (!parent || !IsMap(*parent))
            return SVC_ERR_NOT_FOUND;
        layer = parent->layer + 1;
    } else if (point.kind == EMAP_KIND_POINT) {
        return SVC_ERR_INVALID_ARG; // a hot spot lies on a map
    }
    if (point.kind == EMAP_KIND_MAP) {
        if (layer > EMAP_MAX_LAYER)
            return SVC_ERR_OUT_OF_RANGE;
        if (data.pictures.find(point.linkedId) == data.pictures.end())
            return SVC_ERR_NOT_FOUND;
        if (NameTaken(data, point))
            return SVC_ERR_EMAP_NAME_EXISTS;
        // A map names no device, so these fields are emptied.
        point.deviceKey.clear();
        point.cloudUser.clear();
    } else if (point.deviceKey.empty() && !site.FindChannel(point.linkedId)) {
        return SVC_ERR_NOT_FOUND;
    }
    EmapElement e;
    e.point = point;
    // The id is taken only after every check passed, so a refusal uses no id.
    e.point.id = data.nextId++;
    e.layer = layer;
    data.elements[e.point.id] = e;
    changes.insert({ point.parentId, 0 });
    if (newId)
        *newId = e.point.id;
    return SVC_OK;
}

int EmapModify(EmapData& data, const CEmapPointBean& point, std::set<EmapChange>& changes)
{
    auto it = data.elements.find(point.id);
    if (it == data.elements.end())
        return SVC_ERR_NOT_FOUND;
    CEmapPointBean& held = it->second.point;
    if (point.kind != held.kind || point.name.empty())
        return SVC_ERR_INVALID_ARG;
    // Only the editable fields are copied, so kind, id and parentId stay as stored; deviceKey and
    // cloudUser change only for hot spots.
    CEmapPointBean next = held;
    next.name = point.name;
    next.x = point.x;
    next.y = point.y;
    next.colour = point.colour;
    next.linkedId = point.linkedId;
    if (held.kind == EMAP_KIND_MAP) {
        if (data.pictures.find(point.linkedId) == data.pictures.end())
            return SVC_ERR_NOT_FOUND;
        if (NameTaken(data, next))
            return SVC_ERR_EMAP_NAME_EXISTS;
    } else {
        next.deviceKey = point.deviceKey;
        next.cloudUser = point.cloudUser;
    }
    // Flag 1 is reported when a map is moved onto another picture.
    const bool pictureChanged = held.kind == EMAP_KIND_MAP && next.linkedId != held.linkedId;
    const bool same = next.name == held.name && next.x == held.x && next.y == held.y && next.colour == held.colour
        && next.linkedId == held.linkedId && next.deviceKey == held.deviceKey && next.cloudUser == held.cloudUser;
    // An edit that changes nothing records no change, so no event follows.
    if (same)
        return SVC_OK;
    held = next;
    changes.insert({ held.parentId, pictureChanged ? 1 : 0 });
    return SVC_OK;
}

int EmapDelete(EmapData& data, long long id, int kind, std::set<EmapChange>& changes)
{
    const EmapElement* e = FindEmap(data, id);
    if (!e)
        return SVC_ERR_NOT_FOUND;
    if (e->point.kind != kind)
        return SVC_ERR_INVALID_ARG;
    // Recorded before erasing, because e points into the elements the erase removes.
    changes.insert({ e->point.parentId, 0 });
    for (long long below : EmapDescendants(data, id))
        data.elements.erase(below);
    data.elements.erase(id);
    return SVC_OK;
}

int EmapSetView(EmapData& data, long long mapId, int hPos, int vPos, int zoom)
{
    auto it = data.elements.find(mapId);
    if (it == data.elements.end() || !IsMap(it->second))
        return SVC_ERR_NOT_FOUND;
    it->second.hPos = hPos;
    it->second.vPos = vPos;
    it->second.zoom = zoom;
    return SVC_OK;
}

int EmapDeletePicture(EmapData& data, long long picId, std::set<EmapChange>& changes, std::vector<QString>& files)
{
    const auto pic = data.pictures.find(picId);
    if (pic == data.pictures.end())
        return SVC_ERR_NOT_FOUND;
    std::vector<long long> maps;
    for (const auto& item : data.elements) {
        if (IsMap(item.second) && item.second.point.linkedId == picId)
            maps.push_back(item.first);
    }
    // The per-map changes are discarded; the single root-level change below replaces them.
    std::set<EmapChange> scratch;
    for (long long id : maps) {
        // A map may already be gone, deleted as a descendant of an earlier map on the same
        // picture.
        if (data.elements.count(id))
            EmapDelete(data, id, EMAP_KIND_MAP, scratch);
    }
    files.push_back(EmapPicturePath(pic->second.fileName));
    data.pictures.erase(pic);
    // Maps may have gone anywhere: the root level is told, as after a new picture.
    if (!maps.empty())
        changes.insert({ 0, 1 });
    return SVC_OK;
}

} // namespace sim
