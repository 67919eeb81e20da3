/*
 * Groups the cameras of a simulated site into named groups: it reads the site through
 * SimSite::Read and changes it through SimSite::Change, whose lambda returns the result code and
 * appends the events a change raises. A camera's group is the logicOrgId of its video channel, so
 * membership lives on the channels, not in the group record. A camera is addressed three ways: a
 * channel id, a negative element id packing device id and channel number, and a member id built
 * from a group and an element. Import and RemoveMembers check every input before changing any
 * channel, so one bad id leaves the site as it was.
 */
#include "sim_groups.h"

#include <QString>

#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Counted in UTF-16 units of the untrimmed text, so surrounding spaces count toward the limit.
constexpr int kMaxNameLength = 63;

// Unused parameters stay 0.
CEventBean Event(int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

bool IsCamera(const SimChannel* chn)
{
    return chn && chn->bean.type == CHANNEL_TYPE_VIDEO;
}

// A name of only spaces is refused, as is one longer than kMaxNameLength; Modify stores the
// trimmed form.
bool ValidName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    return !text.trimmed().isEmpty() && text.size() <= kMaxNameLength;
}

// Case-insensitive match against every group except `except` and the root: renaming group 5 to
// "Lobby" succeeds when only group 5 itself is called "lobby".
bool NameTaken(const SiteData& site, const std::string& name, long long except)
{
    const QString text = QString::fromStdString(name).trimmed();
    for (const auto& item : site.groups) {
        if (item.first != except && item.first != kGroupRootId
            && QString::fromStdString(item.second.name).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The root is present in site.groups but never counts as a group, so Get, Modify, Delete and
// Import all answer not found for it.
bool IsGroup(const SiteData& site, long long id)
{
    return id != kGroupRootId && site.groups.find(id) != site.groups.end();
}

} // namespace

// Packs device and channel number into a negative value: device 3, channel 2 gives -((3 << 8) | 2)
// = -770. Returns 0 when either is out of range, so 0 means no element.
long long ElementIdOf(long long chnId)
{
    const long long devId = CChannelBean::DevIdOf(chnId);
    const int number = CChannelBean::NumberOf(chnId);
    if (devId <= 0 || devId > kMaxElementDevice || number < 1 || number > 255)
        return 0;
    return -((devId << 8) | number);
}

// Reverses ElementIdOf: -770 gives v = 770, device 770 >> 8 = 3, number 770 & 0xFF = 2. Zero,
// positive and too-negative ids give 0.
long long ChannelOfElement(long long elementId)
{
    if (elementId >= 0 || elementId < -0x7FFFFFFFLL)
        return 0;
    const long long v = -elementId;
    return CChannelBean::MakeId(v >> 8, static_cast<int>(v & 0xFF));
}

long long ChannelOfMember(long long memberId)
{
    return ChannelOfElement(CCameraBean::ElementOf(memberId));
}

// Built from the channel's current group, so a camera's member id changes when it moves to another
// group.
long long MemberIdOf(const SiteData& site, long long chnId)
{
    const SimChannel* chn = site.FindChannel(chnId);
    const long long element = ElementIdOf(chnId);
    if (!IsCamera(chn) || element == 0)
        return 0;
    return CCameraBean::MemberId(chn->bean.logicOrgId, element);
}

// Takes an element id, a channel id, or a device id (channel number 0); the result is 0 unless it
// ends at an existing video channel.
long long CameraChannelOf(const SiteData& site, long long id)
{
    long long chnId = id;
    if (id < 0)
        chnId = ChannelOfElement(id);
    else if (CChannelBean::NumberOf(id) == 0) {
        // A single-camera device stands for its one camera.
        const SimDevice* dev = site.FindDevice(id);
        if (!dev)
            return 0;
        chnId = 0;
        for (const SimChannel& chn : dev->channels) {
            if (chn.bean.type == CHANNEL_TYPE_VIDEO) {
                // A second video channel makes the device ambiguous, so it stands for no camera.
                if (chnId != 0)
                    return 0;
                chnId = chn.bean.id;
            }
        }
    }
    return IsCamera(site.FindChannel(chnId)) ? chnId : 0;
}

// Rebuilds cameras from chnList, skipping ids that are not cameras or that cannot be packed into
// an element id.
void FillMembers(const SiteData& site, CGroupBean& group)
{
    group.cameras.clear();
    for (long long chnId : group.chnList) {
        const SimChannel* chn = site.FindChannel(chnId);
        const long long element = ElementIdOf(chnId);
        if (!IsCamera(chn) || element == 0)
            continue;
        const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
        CCameraBean camera;
        camera.id = CCameraBean::MemberId(group.id, element);
        camera.name = chn->bean.name;
        // An offline device's status overrides the channel's own.
        camera.status = dev && !IsOnlineStatus(dev->bean.status) ? dev->bean.status : chn->bean.status;
        camera.chnId = chnId;
        group.cameras.push_back(camera);
    }
}

SimGroups::SimGroups(SimSite& site)
    : m_site(site)
{
}

int SimGroups::Get(long long id, CGroupBean& group)
{
    group = CGroupBean();
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        if (!IsGroup(site, id))
            return;
        const COrgBean& org = site.groups.at(id);
        group.id = org.id;
        group.name = org.name;
        group.parentId = org.parentId;
        // Members are found by scanning every channel for this group id; the group record keeps no
        // list of its own.
        for (const auto& dev : site.devices) {
            for (const SimChannel& chn : dev.second.channels) {
                if (chn.bean.type == CHANNEL_TYPE_VIDEO && chn.bean.logicOrgId == id)
                    group.chnList.push_back(chn.bean.id);
            }
        }
        FillMembers(site, group);
        rc = 0;
    });
    return rc;
}

int SimGroups::Modify(const CGroupBean& group)
{
    if (!ValidName(group.name))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        if (!IsGroup(site, group.id))
            return SVC_ERR_NOT_FOUND;
        if (NameTaken(site, group.name, group.id))
            return SVC_ERR_NAME_TAKEN;
        // Stored trimmed, which keeps NameTaken's comparison of stored names against trimmed text
        // consistent.
        site.groups[group.id].name = QString::fromStdString(group.name).trimmed().toStdString();
        events.push_back(Event(EVENT_DEVICE_DATA_CHANGED));
        return 0;
    });
}

int SimGroups::Delete(long long id)
{
    // Cameras of deleted groups and removed members fall back to the default group, so it must
    // stay.
    if (id == kDefaultGroupId)
        return SVC_ERR_NOT_SUPPORTED;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        if (!IsGroup(site, id))
            return SVC_ERR_NOT_FOUND;
        const long long parent = site.groups[id].parentId;
        // Child groups move up to the deleted group's parent; the id test skips a group listed as
        // its own parent.
        for (auto& item : site.groups) {
            if (item.second.parentId == id && item.first != id)
                item.second.parentId = parent;
        }
        bool moved = false;
        // Cameras of the deleted group move to the default group; only then is a device-data event
        // needed.
        for (auto& dev : site.devices) {
            for (SimChannel& chn : dev.second.channels) {
                if (chn.bean.logicOrgId == id) {
                    chn.bean.logicOrgId = kDefaultGroupId;
                    moved = true;
                }
            }
        }
        site.groups.erase(id);
        std::vector<long long>& roots = site.logicRoots;
        roots.erase(std::remove(roots.begin(), roots.end(), id), roots.end());
        events.push_back(Event(EVENT_GROUP_LIST_CHANGED));
        if (moved)
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED));
        return 0;
    });
}

int SimGroups::Import(long long groupId, const std::list<CCameraInfo>& cameras)
{
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        if (!IsGroup(site, groupId))
            return SVC_ERR_NOT_FOUND;
        std::vector<long long> ids;
        for (const CCameraInfo& camera : cameras) {
            long long id = camera.id;
            // Without a numeric id the camera code is parsed as one; a code that is not a number
            // fails the whole import.
            if (id == 0 && !camera.cameraCode.empty()) {
                bool ok = false;
                id = QString::fromStdString(camera.cameraCode).toLongLong(&ok);
                if (!ok)
                    return SVC_ERR_NOT_FOUND;
            }
            const long long chnId = CameraChannelOf(site, id);
            if (chnId == 0)
                return SVC_ERR_NOT_FOUND;
            // A channel whose device or number cannot form an element id cannot be a group member.
            if (ElementIdOf(chnId) == 0)
                return SVC_ERR_OUT_OF_RANGE;
            ids.push_back(chnId);
        }
        // Applied only once every camera resolved; CameraChannelOf already found each channel in
        // this same site.
        for (long long chnId : ids)
            site.FindChannel(chnId)->bean.logicOrgId = groupId;
        if (!ids.empty())
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED));
        return 0;
    });
}

int SimGroups::RemoveMembers(const std::list<long long>& memberIds)
{
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        std::vector<long long> ids;
        for (long long member : memberIds) {
            const long long chnId = ChannelOfMember(member);
            SimChannel* chn = site.FindChannel(chnId);
            // The member id must name the camera's current group, so an id made before the camera
            // moved is not found.
            if (!IsCamera(chn) || chn->bean.logicOrgId != CCameraBean::GroupOf(member))
                return SVC_ERR_NOT_FOUND;
            // The default group is where removed members go, so its own members cannot be removed.
            if (chn->bean.logicOrgId == kDefaultGroupId)
                return SVC_ERR_NOT_SUPPORTED;
            ids.push_back(chnId);
        }
        for (long long chnId : ids)
            site.FindChannel(chnId)->bean.logicOrgId = kDefaultGroupId;
        if (!ids.empty())
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED));
        return 0;
    });
}

int SimGroups::RenameCamera(long long elementId, const std::string& name)
{
    if (!ValidName(name))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const long long chnId = CameraChannelOf(site, elementId);
        if (chnId == 0)
            return SVC_ERR_NOT_FOUND;
        site.FindChannel(chnId)->bean.name = name;
        // Carries device and channel id so listeners can tell which camera was renamed.
        events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId));
        return 0;
    });
}

int SimGroups::Camera(long long memberId, CCameraBean& camera)
{
    camera = CCameraBean();
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        const long long chnId = ChannelOfMember(memberId);
        const SimChannel* chn = site.FindChannel(chnId);
        if (!IsCamera(chn))
            return;
        const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
        // Rebuilt from the camera's current group, which may differ from the group inside
        // memberId.
        camera.id = CCameraBean::MemberId(chn->bean.logicOrgId, ElementIdOf(chnId));
        camera.name = chn->bean.name;
        camera.status = dev && !IsOnlineStatus(dev->bean.status) ? dev->bean.status : chn->bean.status;
        camera.chnId = chnId;
        rc = 0;
    });
    return rc;
}

int SimGroups::MaxStreams(long long elementId, int& count)
{
    count = 0;
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        const long long chnId = CameraChannelOf(site, elementId);
        if (chnId == 0)
            return;
        // A channel reporting no streams still counts as having one.
        count = std::max(1, site.FindChannel(chnId)->bean.streamCount);
        rc = 0;
    });
    return rc;
}

} // namespace sim
