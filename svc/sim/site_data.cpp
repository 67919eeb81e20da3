/*
 * Holds the lookups and builders of the simulated site. Devices are found by id in the devices
 * map, and channels through the device id carried in the channel id. AddOrg, AddGroup, AddDevice
 * and AddChannel number new entries from the site's counters and fill in default rights, streams
 * and attributes. The permission helpers turn a flat list of numbers into a user's plain, menu and
 * per-resource sets, filling operators' resource lists from the site's cameras or devices.
 */
#include "site_data.h"

#include <algorithm>

#include "common_util.h"
#include "permission_table.h"

namespace sim {

SimDevice* SiteData::FindDevice(long long devId)
{
    const auto it = devices.find(devId);
    return it == devices.end() ? nullptr : &it->second;
}

const SimDevice* SiteData::FindDevice(long long devId) const
{
    const auto it = devices.find(devId);
    return it == devices.end() ? nullptr : &it->second;
}

SimChannel* SiteData::FindChannel(long long chnId)
{
    // The channel id carries its device id, so only that device's channels are scanned; an id
    // whose device is unknown gives nullptr.
    SimDevice* dev = FindDevice(CChannelBean::DevIdOf(chnId));
    if (!dev)
        return nullptr;
    for (SimChannel& chn : dev->channels) {
        if (chn.bean.id == chnId)
            return &chn;
    }
    return nullptr;
}

const SimChannel* SiteData::FindChannel(long long chnId) const
{
    return const_cast<SiteData*>(this)->FindChannel(chnId);
}

std::vector<int> DefaultPermissions(int level)
{
    (void)level;
    // What the user dialog governs is given there; the rest every level holds.
    std::vector<int> held;
    // Collects every number from 0 to kMaxPermission that IsGovernedNumber rejects.
    for (int p = 0; p <= kMaxPermission; ++p) {
        if (!IsGovernedNumber(p))
            held.push_back(p);
    }
    return held;
}

std::vector<int> DefaultHiddenCapabilities(int level)
{
    // Recording schedules and the operation log, which no permission gates.
    // People counting has its own permission (13), so it stays offered.
    return level >= 2 ? std::vector<int> { 15, 16 } : std::vector<int> {};
}

bool HoldsPermission(const SimUser& user, int permission)
{
    return UserHoldsNumber(user, permission);
}

std::vector<int> HeldNumbers(const SimUser& user)
{
    std::vector<int> held;
    // Checks each number in turn, so the result is ascending.
    for (int p = 0; p <= kMaxPermission; ++p) {
        if (UserHoldsNumber(user, p))
            held.push_back(p);
    }
    return held;
}

void AssignNumbers(SimUser& user, const std::vector<int>& numbers, const SiteData& site)
{
    std::vector<int> menu;
    std::map<int, std::vector<long long>> resources;
    std::vector<int> others;
    // Numbers out of range are dropped; each remaining one goes to exactly one set: unknown ones
    // to others, menu definitions to the menu list, and the rest to resources.
    for (int n : numbers) {
        if (n < 0 || n > kMaxPermission)
            continue;
        int variant = 0;
        const PermissionDef* def = PermissionOfNumber(n, &variant);
        if (!def) {
            others.push_back(n);
        } else if (def->menu) {
            // The menu list keeps first-seen order without duplicates.
            if (std::find(menu.begin(), menu.end(), n) == menu.end())
                menu.push_back(n);
        } else if (resources.count(n) == 0) {
            // A resource permission the user already holds keeps its list; a new one gets every
            // device or camera for an operator and an empty list for other levels.
            const auto held = user.resourcePermissions.find(n);
            if (held != user.resourcePermissions.end()) {
                resources[n] = held->second;
            } else if (user.level == USER_LEVEL_OPERATOR) {
                // Device-only permissions keep devices in both variants.
                const bool devices
                    = variant == PERMISSION_VARIANT_DEVICE || (def->deviceRights && !def->channelRights);
                resources[n] = devices ? AllDeviceIds(site) : AllCameraIds(site);
            } else {
                // Creates an empty list, so the permission is held with no resources.
                resources[n];
            }
        }
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    // All three sets are replaced, so any permission absent from numbers is revoked, resource
    // lists included.
    user.permissions = others;
    user.menuPermissions = menu;
    user.resourcePermissions = resources;
}

std::vector<long long> AllCameraIds(const SiteData& site)
{
    std::vector<long long> ids;
    for (const auto& dev : site.devices) {
        for (const SimChannel& chn : dev.second.channels) {
            if (chn.bean.type == CHANNEL_TYPE_VIDEO)
                ids.push_back(chn.bean.id);
        }
    }
    // Sorted, since the ids are gathered device by device.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<long long> AllDeviceIds(const SiteData& site)
{
    std::vector<long long> ids;
    for (const auto& dev : site.devices)
        ids.push_back(dev.first);
    return ids; // map order: ascending
}

int DefaultChannelRights(int kind)
{
    switch (kind) {
    case CHANNEL_TYPE_VIDEO:
        return CHANNEL_RIGHT_LIVE | CHANNEL_RIGHT_PLAYBACK | CHANNEL_RIGHT_DOWNLOAD
            | CHANNEL_RIGHT_LOCAL_PLAYBACK | CHANNEL_RIGHT_RECORD_SCHEDULE;
    case CHANNEL_TYPE_AUDIO:
        return CHANNEL_RIGHT_TWO_WAY_AUDIO | CHANNEL_RIGHT_BROADCAST;
    case CHANNEL_TYPE_ALARM_POINT:
        return CHANNEL_RIGHT_POINT_CONTROL;
    case CHANNEL_TYPE_DOOR:
        return CHANNEL_RIGHT_DOOR_CONTROL;
    default:
        return 0;
    }
}

int DefaultDeviceRights(const CDeviceBean& dev)
{
    // Only encoding devices and plate cameras get device rights, and NVR types also get linkage.
    if (dev.category != DEVICE_KIND_ENCODING && dev.category != DEVICE_KIND_PLATE_CAMERA)
        return 0;
    const int word = CHANNEL_RIGHT_DEVICE_CONFIG | CHANNEL_RIGHT_TIME_SYNC;
    const bool recorder = dev.type == DEVICE_TYPE_NVR || dev.type == DEVICE_TYPE_CLOUD_NVR;
    return recorder ? word | CHANNEL_RIGHT_DEVICE_LINKAGE : word;
}

int DefaultStreamCount(int deviceType)
{
    switch (deviceType) {
    case DEVICE_TYPE_IPC:
    case DEVICE_TYPE_CLOUD_IPC:
    case DEVICE_TYPE_CLOUD_SHARED_IPC:
        return 3;
    default:
        return 2;
    }
}

int DefaultChannelAttribute(int deviceType)
{
    // The two camera types whose alarm preview plays recordings keep them on the device too.
    const bool recorder = deviceType == DEVICE_TYPE_NVR || deviceType == DEVICE_TYPE_CLOUD_NVR
        || deviceType == DEVICE_TYPE_CLOUD_SHARED_NVR || deviceType == DEVICE_TYPE_CLOUD_36865
        || deviceType == DEVICE_TYPE_CLOUD_SHARED_IPC;
    return recorder ? CHANNEL_ATTR_CENTER_RECORD | CHANNEL_ATTR_DEVICE_RECORD : CHANNEL_ATTR_CENTER_RECORD;
}

namespace {
long long AddNode(std::map<long long, COrgBean>& nodes, long long& nextId, long long parentId, int type,
                  const std::string& name)
{
    // A missing parent fails with -1 and leaves nextId unchanged.
    if (nodes.find(parentId) == nodes.end())
        return -1;
    COrgBean node;
    node.id = nextId++;
    node.parentId = parentId;
    node.type = type;
    node.name = name;
    // The sort index is the node count before insertion, so a new node follows the existing ones.
    node.sortIndex = static_cast<int>(nodes.size());
    nodes[node.id] = node;
    return node.id;
}
} // namespace

long long AddOrg(SiteData& site, long long parentId, const std::string& name)
{
    return AddNode(site.orgs, site.nextOrgId, parentId, 0, name);
}

long long AddGroup(SiteData& site, long long parentId, const std::string& name)
{
    return AddNode(site.groups, site.nextGroupId, parentId, 2, name);
}

long long AddDevice(SiteData& site, CDeviceBean bean, const std::string& clearPassword)
{
    // Fails with -1 for an unknown org or once the id counter passes kMaxDeviceId.
    if (site.orgs.find(bean.orgId) == site.orgs.end() || site.nextDevId > kMaxDeviceId)
        return -1;
    bean.id = site.nextDevId++;
    // The bean keeps the encrypted password, while the clear text is kept separately through
    // LazyClearText.
    bean.password = CCommonUtil::EncryptPassword(clearPassword);
    bean.channelCount = 0;
    SimDevice dev;
    dev.bean = bean;
    dev.clearPassword = LazyClearText(clearPassword);
    dev.rights = DefaultDeviceRights(bean);
    site.devices[bean.id] = dev;
    return bean.id;
}

long long AddChannel(SiteData& site, long long devId, int type, const std::string& name, int status)
{
    SimDevice* dev = site.FindDevice(devId);
    if (!dev || type < CHANNEL_TYPE_VIDEO || type > CHANNEL_TYPE_RING)
        return -1;
    // Numbers continue from the last appended channel's number rather than the count; the first
    // channel is 1.
    const int number = dev->channels.empty() ? 1 : dev->channels.back().bean.number + 1;
    SimChannel chn;
    chn.bean.id = CChannelBean::MakeId(devId, number);
    chn.bean.devId = devId;
    chn.bean.type = type;
    chn.bean.number = number;
    chn.bean.name = name;
    chn.bean.status = status;
    chn.bean.rights = DefaultChannelRights(type);
    chn.bean.logicOrgId = kDefaultGroupId;
    if (type == CHANNEL_TYPE_VIDEO) {
        chn.bean.streamCount = DefaultStreamCount(dev->bean.type);
        chn.bean.attribute = DefaultChannelAttribute(dev->bean.type);
    }
    chn.bean.parentDevId = dev->bean.parentDevId;
    dev->channels.push_back(chn);
    // channelCount counts only video channels, unlike the channels list.
    if (type == CHANNEL_TYPE_VIDEO)
        ++dev->bean.channelCount;
    return chn.bean.id;
}

} // namespace sim
