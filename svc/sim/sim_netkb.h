#pragma once
// Network keyboard tables of the site: keyboard numbers of cameras (with the
// stream to show) and of video walls, kept with the site. Changes are
// announced to the update observers on their own dispatcher channel with the
// update kind in lParam[2].

#include <list>
#include <vector>

#include "records_event.h"
#include "records_netkb.h"

namespace sim {

class EventDispatcher;
class SimSite;
struct SiteData;

constexpr int kNetKBChannel = 1004;

struct NetKBCameraEntry {
    int number = 0;
    int stream = 0;
    long long chnId = 0; // the camera; its member id follows its group
};

struct NetKBWallEntry {
    int number = 0;
    long long wallId = 0;
};

struct NetKBData {
    std::vector<NetKBCameraEntry> cameras; // ascending number
    std::vector<NetKBWallEntry> walls; // ascending number
};

// Drops the entries whose camera or wall is gone; the update kinds that changed.
long long DropOrphanEntries(SiteData& site);

class SimNetKB {
public:
    SimNetKB(SimSite& site, EventDispatcher& events);

    int Cameras(std::list<CNetKBCameraInfo>& entries);
    int AddCameras(const std::list<long long>& memberIds);
    int ModifyCamera(const CNetKBCameraInfo& entry);
    int RemoveCamera(int number);
    int Walls(std::list<CNetKBRTWallInfo>& entries);
    int AddWalls(const std::list<long long>& wallIds);
    int ModifyWall(const CNetKBRTWallInfo& entry);
    int RemoveWall(int number);

    int Attach(void* observer);
    int Detach(void* observer);
    // Announces changed tables (a mask of NETKB_UPDATE_... kinds).
    void Announce(long long kinds);
    // After devices left the site: drops their entries and announces it.
    void DropOrphans();

private:
    SimSite& m_site;
    EventDispatcher& m_events;
};

} // namespace sim
