#pragma once
// The simulated site as plain data: what SimSite guards and what site.json holds.

#include <map>
#include <string>
#include <vector>

#include "lazy_clear_text.h"
#include "password_hash.h"
#include "records_device.h"
#include "records_patrol.h"
#include "records_view.h"
#include "sim_access.h"
#include "sim_alarm_link.h"
#include "sim_alarm_plans.h"
#include "sim_camcfg.h"
#include "sim_emap.h"
#include "sim_face.h"
#include "sim_vehicle.h"
#include "sim_cloud_devices.h"
#include "sim_netkb.h"
#include "sim_recplan.h"
#include "sim_views.h"
#include "sim_walls.h"
#include "sim_network.h"
#include "sim_ptz_data.h"
#include "sim_records.h"
#include "sys_config.h"

namespace sim {

// The reasons the site gives for an offline device or channel.
constexpr int kDeviceOffline = SVC_ERR_DEVICE_OFFLINE;
constexpr int kChannelOffline = SVC_ERR_CHANNEL_OFFLINE;

constexpr long long kPhysicalRootId = 1;
constexpr long long kGroupRootId = -1;
constexpr long long kDefaultGroupId = 1;
constexpr long long kMaxDeviceId = 0x7FFFFFFF; // device ids fit 31 bits

struct SimChannel {
    CChannelBean bean; // id = CChannelBean::MakeId(devId, number)
    std::vector<CResourceBean> presets; // PTZ presets in display order
};

struct SimDevice {
    CDeviceBean bean; // bean.password holds the encrypted password
    LazyClearText clearPassword; // in memory only, for the records handed out
    int rights = 0; // the device's own word (tagChannelRight), given by GetChnInfo(device id)
    std::vector<SimChannel> channels; // ascending number
};

// The rights a new channel of a kind and a new device get: video may be
// watched, played back, downloaded and scheduled; audio talks and broadcasts;
// points and doors are controlled; encoding devices are configured and
// timed, recorders also linked to alarms.
int DefaultChannelRights(int kind);
int DefaultDeviceRights(const CDeviceBean& dev);
// Streams and recording places of a new video channel of a device type:
// cameras offer three streams, other encoders two; recorders keep recordings
// on the device too.
int DefaultStreamCount(int deviceType);
int DefaultChannelAttribute(int deviceType);
// The list filter of DevGetChannelList: 0 passes every channel, any other
// value the channels whose rights share a bit with it.
inline bool PassesFilter(int rights, int filter)
{
    return filter == CHANNEL_FILTER_ALL || (rights & filter) != 0;
}

// Service permission numbers run from 0 to kMaxPermission.
constexpr int kMaxPermission = 63;

struct SiteData;

struct SimUser {
    long long id = 0;
    std::string name;
    int level = 2; // tagUserLevel: 0 super administrator, 1 administrator, 2 operator
    std::string description;
    PasswordHash password;
    bool noPassword = false; // the hash is that of the empty password
    // Rights; level 0 holds every one (permission_table.h). Service numbers
    // the user dialog does not govern, ascending:
    std::vector<int> permissions;
    std::vector<int> menuPermissions; // held menu permission numbers, in the order granted
    // Held resource permission numbers with their resources, ascending:
    // denied ones for levels 0 and 1, given ones for Operators.
    std::map<int, std::vector<long long>> resourcePermissions;
    std::vector<int> hiddenCapabilities; // UI capabilities this user is not offered
    // Channel rights words of this user that differ from the channel's own.
    std::map<long long, int> channelRights;
    bool locked = false; // a locked account cannot log in
};

// The numbers outside the user dialog's table that a new user of a level holds.
std::vector<int> DefaultPermissions(int level);
std::vector<int> DefaultHiddenCapabilities(int level);
bool HoldsPermission(const SimUser& user, int permission);
// Every service number the user holds, ascending.
std::vector<int> HeldNumbers(const SimUser& user);
// Gives the user exactly the numbers (any mix of governed and other ones).
// Resource permissions already held keep their lists; new ones cover every
// resource: an empty list for levels 0-1, every camera or device of the site
// for an Operator.
void AssignNumbers(SimUser& user, const std::vector<int>& numbers, const SiteData& site);

struct SiteData {
    std::map<long long, COrgBean> orgs; // physical tree, root 1 with parent 0
    std::map<long long, COrgBean> groups; // logical groups, root -1 with parent 0
    std::vector<long long> logicRoots; // OrgGetRootOrgList; 1 stands for the physical tree
    std::map<long long, SimDevice> devices;
    std::vector<SimUser> users;
    SysConfigData config;
    std::map<long long, CViewBean> views; // saved views by id
    std::map<long long, CPatrolBean> patrols; // sequence resources by id
    long long nextViewId = kFirstStoredViewId;
    long long nextPatrolId = kFirstStoredPatrolId;
    FavouritesData favourites; // per user (sim_views.h)
    RecPlanData recplans;
    AcsData access; // persons, cards, door command records
    std::vector<SimNetDevice> network; // what discovery and registration reach
    NetKBData netkb; // network keyboard tables
    CloudData cloud; // the cloud accounts' devices and sharings
    RecordsData records; // tags, locks and what the windows recorded
    PtzData ptz; // PTZ cameras' routes, recorded patrols, guards and speeds
    CamCfgData camcfg; // camera channels' written image and encoding settings
    AlarmLinkData alarmLink; // device alarm linkages, alarm input settings
    AlarmPlanData alarmPlans; // client alarm plans and alarm-to-wall tasks
    WallsData walls; // defined video walls with their current scenes
    EmapData emap; // maps, hot zones, hot spots and map pictures
    FaceData face; // face libraries, custom attributes, monitoring tasks
    VehicleData vehicle; // vehicle watch-list tasks
    long long nextOrgId = 2;
    long long nextGroupId = 2;
    long long nextDevId = 1;
    long long nextUserId = 1;

    SimDevice* FindDevice(long long devId);
    const SimDevice* FindDevice(long long devId) const;
    SimChannel* FindChannel(long long chnId);
    const SimChannel* FindChannel(long long chnId) const;
};

// Every camera (video channel) and every device of the site, ascending.
std::vector<long long> AllCameraIds(const SiteData& site);
std::vector<long long> AllDeviceIds(const SiteData& site);

// The physical root, the "Group" root with its default group, two users, default configuration.
SiteData MakeEmptySite();
// The demonstration site (see README "Demo site").
SiteData MakeDemoSite();

// The demo's camera views and sequence resource, over the demo devices.
void SeedVideoResources(SiteData& site);

// Builders used by the seed and by sim_control. AddChannel gives the next free
// number and the kind's default rights; the logical group defaults to the
// default group. AddDevice gives the device its default word.
long long AddOrg(SiteData& site, long long parentId, const std::string& name);
long long AddGroup(SiteData& site, long long parentId, const std::string& name);
long long AddDevice(SiteData& site, CDeviceBean bean, const std::string& clearPassword);
long long AddChannel(SiteData& site, long long devId, int type, const std::string& name, int status = 0);

} // namespace sim
