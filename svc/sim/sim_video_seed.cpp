// The demo site's saved views and sequence resource.
#include "records_video.h"
#include "site_data.h"

namespace sim {
namespace {

// Scans every device and returns the first whose name matches exactly, in the map's order; returns
// nullptr when no device has that name.
const SimDevice* DeviceNamed(const SiteData& site, const char* name)
{
    for (const auto& item : site.devices) {
        if (item.second.bean.name == name)
            return &item.second;
    }
    return nullptr;
}

// A missing device gives channel id 0 and no error. Only the lobby, parking and dome devices are
// checked before seeding, so panes for "Face Gate", "People Counter Entrance" or "Plate Gate" can
// hold channel 0.
CHN_ID ChannelOf(const SiteData& site, const char* device, int number)
{
    const SimDevice* dev = DeviceNamed(site, device);
    return dev ? CChannelBean::MakeId(dev->bean.id, number) : 0;
}

// A pane bound to one channel; the defaults give the auto stream and preset 0.
CViewRes Live(CHN_ID chnId, int stream = STREAM_TYPE_AUTO, int preset = 0)
{
    CViewRes res;
    res.chnId = chnId;
    res.stream = stream;
    res.preset = preset;
    return res;
}

// Each call takes and advances site.nextViewId, so views seeded in one run get rising, distinct
// ids; a stored view already under that id is replaced.
void AddView(SiteData& site, const char* name, int type, int layout, std::map<int, CViewRes> resources)
{
    CViewBean view;
    view.id = site.nextViewId++;
    view.name = name;
    view.type = type;
    view.layout = layout;
    view.resMap = std::move(resources);
    site.views[view.id] = view;
}

} // namespace

// Seeds one patrol and three custom views (type 1), then takes the live right on one parking
// channel away from users of level 2 and up.
void SeedVideoResources(SiteData& site)
{
    const char* lobby = "NVR Lobby";
    const char* parking = "NVR Parking";
    const SimDevice* dome = DeviceNamed(site, "PTZ Dome Entrance");
    // Returns before any counter is advanced or any record is stored, so a site lacking one of
    // these three devices gets no patrol, no custom view and no rights change.
    if (!DeviceNamed(site, lobby) || !DeviceNamed(site, parking) || !dome)
        return;

    // A tour through the lobby, the dome at two presets and the parking; the
    // dome's second stop names its device by register code.
    CPatrolBean tour;
    // The id is fixed here because the Entrances view's sequence pane refers to it.
    tour.id = site.nextPatrolId++;
    tour.name = "Lobby Tour";
    tour.interval = 10;
    tour.remark = "Lobby and entrance cameras";
    for (int n = 1; n <= 3; ++n)
        tour.chnList.push_back({ ChannelOf(site, lobby, n), STREAM_TYPE_AUTO, 0, std::string() });
    // The dome is first visited on channel 1, sub stream, preset 1; the next stop comes back to it
    // at preset 3.
    tour.chnList.push_back({ ChannelOf(site, "PTZ Dome Entrance", 1), STREAM_TYPE_SUB, 1, std::string() });
    tour.chnList.push_back(
        { CChannelBean::MakeId(0, 1), STREAM_TYPE_AUTO, 3, dome->bean.serial }); // by register code
    tour.chnList.push_back({ ChannelOf(site, parking, 1), STREAM_TYPE_AUTO, 0, std::string() });
    site.patrols[tour.id] = tour;

    // The default views are built in; custom views bind panes.
    std::map<int, CViewRes> lobbyPanes;
    // Panes count from 0 and channels from 1, so pane 0 shows channel 1 and pane 3 shows channel
    // 4.
    for (int n = 1; n <= 4; ++n)
        lobbyPanes[n - 1] = Live(ChannelOf(site, lobby, n));
    AddView(site, "Lobby Overview", 1, VIDEO_LAYOUT_4, lobbyPanes);
    std::map<int, CViewRes> entrancePanes;
    entrancePanes[0] = Live(ChannelOf(site, "PTZ Dome Entrance", 1), STREAM_TYPE_MAIN, 2);
    entrancePanes[1] = Live(ChannelOf(site, "Face Gate", 1));
    entrancePanes[2] = Live(ChannelOf(site, "People Counter Entrance", 1));
    entrancePanes[3] = Live(ChannelOf(site, "Plate Gate", 1), STREAM_TYPE_SUB);
    // A pane with seqFlag set plays the patrol named in seqId in place of one channel; its chnId
    // keeps its default.
    CViewRes sequence;
    sequence.seqFlag = 1;
    sequence.seqId = tour.id;
    entrancePanes[4] = sequence;
    AddView(site, "Entrances", 1, VIDEO_LAYOUT_6, entrancePanes);
    std::map<int, CViewRes> parkingPanes;
    for (int n = 1; n <= 9; ++n)
        parkingPanes[n - 1] = Live(ChannelOf(site, parking, n));
    // Panes 0-8 hold channels 1-9, and pane 9 jumps to channel 13, leaving out channels 10-12.
    parkingPanes[9] = Live(ChannelOf(site, parking, 13)); // offline
    AddView(site, "Parking", 1, VIDEO_LAYOUT_10, parkingPanes);

    // The operator may not watch one parking camera live.
    for (SimUser& user : site.users) {
        if (user.level >= 2) {
            const CHN_ID withheld = ChannelOf(site, parking, 12);
            // Keeps every other default video right and drops only live; any entry the user
            // already had for this channel is overwritten.
            user.channelRights[withheld] = DefaultChannelRights(CHANNEL_TYPE_VIDEO) & ~CHANNEL_RIGHT_LIVE;
        }
    }
}

} // namespace sim
