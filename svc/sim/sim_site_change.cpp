// Changes of the site; each announces what changed (see sim_site.h).
#include "sim_site.h"

#include <algorithm>

namespace sim {

// Only the status in memory changes here: this method calls no Save, so the new status is written
// only when a later save writes the site. Setting the status it already has returns 0 and
// announces nothing, so repeated calls raise no duplicate events.
int SimSite::SetDeviceStatus(long long devId, int status)
{
    {
        auto lock = WriteLock();
        SimDevice* dev = m_data.FindDevice(devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        if (dev->bean.status == status)
            return 0;
        dev->bean.status = status;
    }
    // The events go out only after the write lock's block has closed, so the sink runs with no
    // site lock held. A device gets two events: the status change (type 0, carrying the new
    // status) and a data change for the device itself (channel id 0).
    Announce(
        { Event(EVENT_DEVICE_STATUS_CHANGED, devId, status), Event(EVENT_DEVICE_DATA_CHANGED, devId, 0) });
    return 0;
}

int SimSite::SetChannelStatus(long long chnId, int status)
{
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        if (!chn)
            return SVC_ERR_NOT_FOUND;
        if (chn->bean.status == status)
            return 0;
        chn->bean.status = status;
    }
    // A channel's status change is announced only as a data change of its device.
    // CChannelBean::DevIdOf recovers the owning device from the channel id.
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId) });
    return 0;
}

int SimSite::RenameDevice(long long devId, const std::string& name)
{
    // An empty name is rejected with 2 before any lock is taken. An unknown device then answers 8.
    if (name.empty())
        return SVC_ERR_INVALID_ARG;
    {
        auto lock = WriteLock();
        SimDevice* dev = m_data.FindDevice(devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        dev->bean.name = name;
    }
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, devId, 0) });
    // The rename is already in memory and announced whatever Save answers. The caller gets Save's
    // 0 or 6.
    return Save();
}

int SimSite::RenameChannel(long long chnId, const std::string& name)
{
    if (name.empty())
        return SVC_ERR_INVALID_ARG;
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        if (!chn)
            return SVC_ERR_NOT_FOUND;
        chn->bean.name = name;
    }
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId) });
    return Save();
}

long long SimSite::AddDevice(const CDeviceBean& bean)
{
    long long id = -1;
    {
        auto lock = WriteLock();
        // The password is copied out of the caller's bean and handed to sim::AddDevice as a
        // separate clear-text argument next to the copied bean.
        CDeviceBean copy = bean;
        const std::string clear = copy.password;
        id = sim::AddDevice(m_data, copy, clear);
    }
    // A negative id from sim::AddDevice is passed straight back, with no event and no save.
    if (id < 0)
        return id;
    Announce({ Event(EVENT_DEVICE_LIST_CHANGED, id, 0), Event(EVENT_DEVICE_DATA_CHANGED, id, 0) });
    // Save's answer is dropped: the caller gets the new id even when the write answers 6.
    Save();
    return id;
}

long long SimSite::AddChannel(long long devId, int type, const std::string& name, int status)
{
    long long id = -1;
    {
        auto lock = WriteLock();
        id = sim::AddChannel(m_data, devId, type, name, status);
    }
    if (id < 0)
        return id;
    // A new channel is announced as a data change of its device, naming the new channel.
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, devId, id) });
    Save();
    return id;
}

int SimSite::RemoveDevice(long long devId)
{
    {
        auto lock = WriteLock();
        // Devices are keyed by id, so an erase count of 0 means the id was unknown. The
        // list-change event then carries 1 for a removal.
        if (m_data.devices.erase(devId) == 0)
            return SVC_ERR_NOT_FOUND;
    }
    Announce({ Event(EVENT_DEVICE_LIST_CHANGED, devId, 1), Event(EVENT_DEVICE_DATA_CHANGED, devId, 0) });
    return Save();
}

long long SimSite::AddOrg(long long parentId, const std::string& name)
{
    long long id = -1;
    {
        auto lock = WriteLock();
        id = sim::AddOrg(m_data, parentId, name);
    }
    if (id >= 0) {
        // A new organization involves no device, so the data change names device 0 and channel 0.
        Announce({ Event(EVENT_DEVICE_DATA_CHANGED, 0, 0) });
        Save();
    }
    return id;
}

long long SimSite::AddGroup(long long parentId, const std::string& name)
{
    long long id = -1;
    {
        auto lock = WriteLock();
        id = sim::AddGroup(m_data, parentId, name);
    }
    if (id >= 0) {
        Announce({ Event(EVENT_DEVICE_DATA_CHANGED, 0, 0) });
        Save();
    }
    return id;
}

int SimSite::PlaceChannel(long long chnId, long long groupId)
{
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        if (!chn)
            return SVC_ERR_NOT_FOUND;
        // The channel is checked before the group, so both kinds of unknown id answer 8 and
        // nothing is changed.
        if (m_data.groups.find(groupId) == m_data.groups.end())
            return SVC_ERR_NOT_FOUND;
        chn->bean.logicOrgId = groupId;
    }
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId) });
    return Save();
}

int SimSite::SetLogicRoots(const std::vector<long long>& ids)
{
    {
        auto lock = WriteLock();
        // Every id is checked before anything is assigned, so one unknown id rejects the whole
        // list and leaves the roots as they were. The physical root is accepted even though it is
        // kept among the organizations rather than the groups. An empty list passes and clears the
        // roots, and duplicate ids are stored as given.
        for (long long id : ids) {
            if (id != kPhysicalRootId && m_data.groups.find(id) == m_data.groups.end())
                return SVC_ERR_NOT_FOUND;
        }
        m_data.logicRoots = ids;
    }
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, 0, 0) });
    return Save();
}

int SimSite::SetPresets(long long chnId, const std::vector<CResourceBean>& presets)
{
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        if (!chn)
            return SVC_ERR_NOT_FOUND;
        // The presets are replaced as a whole and saved, but no event is announced for them.
        chn->presets = presets;
    }
    return Save();
}

int SimSite::SetChannelFlags(long long chnId, int ptz, int fisheye, int audioSource)
{
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        if (!chn)
            return SVC_ERR_NOT_FOUND;
        // The three flags are stored as given, with no range check.
        chn->bean.ptz = ptz;
        chn->bean.fisheye = fisheye;
        chn->bean.audioSource = audioSource;
    }
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId) });
    return Save();
}

int SimSite::SetChannelRights(long long chnId, int rights)
{
    {
        auto lock = WriteLock();
        SimChannel* chn = m_data.FindChannel(chnId);
        // 8 is the unknown-object code and 35 the device-data-changed event type listed in the
        // header.
        if (!chn)
            return 8;
        chn->bean.rights = rights;
    }
    Announce({ Event(35, CChannelBean::DevIdOf(chnId), chnId) });
    return Save();
}

int SimSite::SetDeviceRights(long long devId, int rights)
{
    {
        auto lock = WriteLock();
        SimDevice* dev = m_data.FindDevice(devId);
        if (!dev)
            return 8;
        // The device's rights word lives on SimDevice, not on its bean. Channel number 0 of the
        // device reports it.
        dev->rights = rights;
    }
    Announce({ Event(35, devId, 0) });
    return Save();
}

} // namespace sim
