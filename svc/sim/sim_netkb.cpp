/*
 * Keeps the keyboard numbers of cameras and video walls in the site data and announces changes to
 * observers. Reads go through m_site.Read. Edits go through m_site.UpdateData with a callback that
 * returns 0 on success or an error code otherwise, and an announcement is posted only after it
 * returned 0. Both tables stay sorted by number because every insertion goes through Insert, and
 * LowestFree relies on that order to find free numbers.
 */
#include "sim_netkb.h"

#include <algorithm>

#include "event_dispatcher.h"
#include "observer.h"
#include "sim_groups.h"
#include "sim_site.h"
#include "sim_walls_least.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Finds the smallest number in [min, max] that no entry uses by walking the entries in ascending
// order. For example, with numbers 1, 2, 4 and min 1 it returns 3; with 1, 2, 3 and max 3 it
// returns -1.
template <typename Entry> int LowestFree(const std::vector<Entry>& entries, int min, int max)
{
    int n = min;
    for (const Entry& e : entries) { // ascending
        if (e.number > n)
            break;
        if (e.number == n)
            ++n;
    }
    return n <= max ? n : -1;
}

template <typename Entry> void Insert(std::vector<Entry>& entries, const Entry& entry)
{
    // lower_bound keeps the vector in ascending order. An equal number is placed before the
    // existing one, because duplicates are checked by the callers, not here.
    const auto at = std::lower_bound(entries.begin(), entries.end(), entry,
        [](const Entry& a, const Entry& b) { return a.number < b.number; });
    entries.insert(at, entry);
}

template <typename Entry> bool Remove(std::vector<Entry>& entries, int number)
{
    // Removes only the first entry with that number.
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.number == number; });
    if (it == entries.end())
        return false;
    entries.erase(it);
    return true;
}

bool WallExists(const SiteData& site, long long wallId)
{
    CVideoWallInfo wall;
    return WallById(site, wallId, wall) == 0;
}

} // namespace

// Removes cameras whose channel no longer resolves (CameraChannelOf gives 0) and walls that are no
// longer found. It returns a mask holding NETKB_UPDATE_CAMERAS and/or NETKB_UPDATE_WALLS for each
// table that shrank, or 0 when nothing changed.
long long DropOrphanEntries(SiteData& site)
{
    long long kinds = 0;
    auto& cams = site.netkb.cameras;
    const size_t cameras = cams.size();
    cams.erase(std::remove_if(cams.begin(), cams.end(),
                   [&](const NetKBCameraEntry& e) { return CameraChannelOf(site, e.chnId) == 0; }),
        cams.end());
    if (cams.size() != cameras)
        kinds |= NETKB_UPDATE_CAMERAS;
    auto& walls = site.netkb.walls;
    const size_t wallCount = walls.size();
    walls.erase(std::remove_if(walls.begin(), walls.end(),
                    [&](const NetKBWallEntry& e) { return !WallExists(site, e.wallId); }),
        walls.end());
    if (walls.size() != wallCount)
        kinds |= NETKB_UPDATE_WALLS;
    return kinds;
}

SimNetKB::SimNetKB(SimSite& site, EventDispatcher& events)
    : m_site(site)
    , m_events(events)
{
}

// Each member id is looked up from the stored channel at read time, since it follows the camera's
// group. The call always returns 0.
int SimNetKB::Cameras(std::list<CNetKBCameraInfo>& entries)
{
    entries.clear();
    m_site.Read([&](const SiteData& site) {
        for (const NetKBCameraEntry& e : site.netkb.cameras) {
            CNetKBCameraInfo info;
            info.number = e.number;
            info.streamType = e.stream;
            info.cameraId = MemberIdOf(site, e.chnId);
            entries.push_back(info);
        }
    });
    return 0;
}

int SimNetKB::AddCameras(const std::list<long long>& memberIds)
{
    bool added = false;
    // All member ids are resolved first, so one unknown id fails the whole call before any number
    // is given out.
    const int rc = m_site.UpdateData([&](SiteData& site) {
        std::vector<long long> chnIds;
        for (long long member : memberIds) {
            const long long chnId = CameraChannelOf(site, ChannelOfMember(member));
            if (chnId == 0)
                return SVC_ERR_NOT_FOUND;
            chnIds.push_back(chnId);
        }
        // The edits are made on a copy that is assigned only at the end, so running out of numbers
        // partway leaves site.netkb as it was.
        NetKBData next = site.netkb;
        for (long long chnId : chnIds) {
            // A camera that already has a number is skipped, so repeating a call or an id adds
            // nothing twice.
            const bool has = std::any_of(next.cameras.begin(), next.cameras.end(),
                [&](const NetKBCameraEntry& e) { return e.chnId == chnId; });
            if (has)
                continue;
            const int number = LowestFree(next.cameras, NETKB_CAMERA_NUMBER_MIN, NETKB_CAMERA_NUMBER_MAX);
            if (number < 0)
                return SVC_ERR_KEYBOARD_CAMERA_NUMBER;
            Insert(next.cameras, NetKBCameraEntry { number, 0, chnId });
            added = true;
        }
        site.netkb = next;
        return 0;
    });
    // Nothing is announced when every camera already had a number.
    if (rc == 0 && added)
        Announce(NETKB_UPDATE_CAMERAS);
    return rc;
}

int SimNetKB::ModifyCamera(const CNetKBCameraInfo& entry)
{
    // Only stream types 0, 1 and 2 are accepted.
    if (entry.streamType < 0 || entry.streamType > 2)
        return SVC_ERR_INVALID_ARG;
    if (entry.number < NETKB_CAMERA_NUMBER_MIN || entry.number > NETKB_CAMERA_NUMBER_MAX)
        return SVC_ERR_KEYBOARD_CAMERA_NUMBER;
    const int rc = m_site.UpdateData([&](SiteData& site) {
        const long long chnId = ChannelOfMember(entry.cameraId);
        auto& cams = site.netkb.cameras;
        // The camera is found by its channel and may get a new number. Its entry is erased and
        // reinserted so the table stays in ascending order.
        const auto own = std::find_if(cams.begin(), cams.end(), [&](const NetKBCameraEntry& e) { return e.chnId == chnId; });
        if (chnId == 0 || own == cams.end())
            return SVC_ERR_NOT_FOUND;
        // A number held by another camera is a conflict; the same camera keeping its own number is
        // not.
        const bool taken = std::any_of(cams.begin(), cams.end(),
            [&](const NetKBCameraEntry& e) { return e.number == entry.number && e.chnId != chnId; });
        if (taken)
            return SVC_ERR_KEYBOARD_CAMERA_NUMBER;
        cams.erase(own);
        Insert(cams, NetKBCameraEntry { entry.number, entry.streamType, chnId });
        return 0;
    });
    // Announced on every success, even when the number and stream did not change.
    if (rc == 0)
        Announce(NETKB_UPDATE_CAMERAS);
    return rc;
}

int SimNetKB::RemoveCamera(int number)
{
    const int rc = m_site.UpdateData(
        [&](SiteData& site) { return Remove(site.netkb.cameras, number) ? 0 : SVC_ERR_NOT_FOUND; });
    if (rc == 0)
        Announce(NETKB_UPDATE_CAMERAS);
    return rc;
}

int SimNetKB::Walls(std::list<CNetKBRTWallInfo>& entries)
{
    entries.clear();
    m_site.Read([&](const SiteData& site) {
        for (const NetKBWallEntry& e : site.netkb.walls) {
            CNetKBRTWallInfo info;
            info.wallId = e.wallId;
            info.number = e.number;
            entries.push_back(info);
        }
    });
    return 0;
}

// Works like AddCameras: every wall id is checked first, edits are made on a copy, and walls that
// already have a number are skipped.
int SimNetKB::AddWalls(const std::list<long long>& wallIds)
{
    bool added = false;
    const int rc = m_site.UpdateData([&](SiteData& site) {
        for (long long id : wallIds) {
            if (!WallExists(site, id))
                return SVC_ERR_NOT_FOUND;
        }
        NetKBData next = site.netkb;
        for (long long id : wallIds) {
            const bool has = std::any_of(
                next.walls.begin(), next.walls.end(), [&](const NetKBWallEntry& e) { return e.wallId == id; });
            if (has)
                continue;
            const int number = LowestFree(next.walls, NETKB_WALL_NUMBER_MIN, NETKB_WALL_NUMBER_MAX);
            if (number < 0)
                return SVC_ERR_KEYBOARD_WINDOW_NUMBER;
            Insert(next.walls, NetKBWallEntry { number, id });
            added = true;
        }
        site.netkb = next;
        return 0;
    });
    if (rc == 0 && added)
        Announce(NETKB_UPDATE_WALLS);
    return rc;
}

// Works like ModifyCamera, with the wall found by its id.
int SimNetKB::ModifyWall(const CNetKBRTWallInfo& entry)
{
    if (entry.number < NETKB_WALL_NUMBER_MIN || entry.number > NETKB_WALL_NUMBER_MAX)
        return SVC_ERR_KEYBOARD_WINDOW_NUMBER;
    const int rc = m_site.UpdateData([&](SiteData& site) {
        auto& walls = site.netkb.walls;
        const auto own = std::find_if(
            walls.begin(), walls.end(), [&](const NetKBWallEntry& e) { return e.wallId == entry.wallId; });
        if (own == walls.end())
            return SVC_ERR_NOT_FOUND;
        const bool taken = std::any_of(walls.begin(), walls.end(),
            [&](const NetKBWallEntry& e) { return e.number == entry.number && e.wallId != entry.wallId; });
        if (taken)
            return SVC_ERR_KEYBOARD_WINDOW_NUMBER;
        walls.erase(own);
        Insert(walls, NetKBWallEntry { entry.number, entry.wallId });
        return 0;
    });
    if (rc == 0)
        Announce(NETKB_UPDATE_WALLS);
    return rc;
}

int SimNetKB::RemoveWall(int number)
{
    const int rc
        = m_site.UpdateData([&](SiteData& site) { return Remove(site.netkb.walls, number) ? 0 : SVC_ERR_NOT_FOUND; });
    if (rc == 0)
        Announce(NETKB_UPDATE_WALLS);
    return rc;
}

int SimNetKB::Attach(void* observer)
{
    return m_events.Attach(kNetKBChannel, observer);
}

int SimNetKB::Detach(void* observer)
{
    return m_events.Detach(kNetKBChannel, observer);
}

// Posts one event per kind set in the mask, cameras before walls. The callback captures only
// `kind` by value and passes it to each observer in lParam[2], with type 0.
void SimNetKB::Announce(long long kinds)
{
    for (long long kind : { NETKB_UPDATE_CAMERAS, NETKB_UPDATE_WALLS }) {
        if ((kinds & kind) == 0)
            continue;
        m_events.Post(kNetKBChannel, [kind](void* observer) {
            CEventBean event;
            event.type = 0;
            event.lParam[2] = kind;
            static_cast<IObserver<CEventBean>*>(observer)->OnServiceEvent(&event);
        });
    }
}

void SimNetKB::DropOrphans()
{
    long long kinds = 0;
    // `kinds` is set inside the callback and read after it, so an announcement follows only an
    // actual drop.
    m_site.UpdateData([&](SiteData& site) {
        kinds = DropOrphanEntries(site);
        return kinds != 0 ? 0 : -1; // save only when something went
    });
    if (kinds != 0)
        Announce(kinds);
}

} // namespace sim
