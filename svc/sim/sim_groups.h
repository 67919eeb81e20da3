#pragma once
// Camera groups on the site's logical groups: members, moves between groups,
// renaming groups and cameras. Every camera (video channel) sits in one
// group (its logicOrgId); group 1 is the default group and stays.
//
// A camera's element id is the 32-bit number -(device id * 256 + channel
// number): negative, so it never reads as a device id. Cameras of devices
// beyond kMaxElementDevice or with a number beyond 255 have none (0) and
// cannot join a group.

#include <list>
#include <vector>

#include "records_devmgmt.h"
#include "records_event.h"
#include "records_group.h"

namespace sim {

struct SiteData;
class SimSite;

constexpr long long kMaxElementDevice = 0x7FFFFF;

long long ElementIdOf(long long chnId);
// The channel of an element id; 0 when the value is none.
long long ChannelOfElement(long long elementId);
// The channel a member id names (its group part is not checked).
long long ChannelOfMember(long long memberId);
// The member id of a video channel in its current group; 0 when it has none.
long long MemberIdOf(const SiteData& site, long long chnId);
// A channel id, or a camera's element id, or the id of a single-camera device,
// as the video channel it stands for; 0 when none.
long long CameraChannelOf(const SiteData& site, long long id);

// Fills group.cameras from group.chnList.
void FillMembers(const SiteData& site, CGroupBean& group);

// The operations, each in one change of the site.
class SimGroups {
public:
    explicit SimGroups(SimSite& site);

    int Get(long long id, CGroupBean& group);
    int Modify(const CGroupBean& group);
    int Delete(long long id);
    int Import(long long groupId, const std::list<CCameraInfo>& cameras);
    int RemoveMembers(const std::list<long long>& memberIds);
    int RenameCamera(long long elementId, const std::string& name);
    int Camera(long long memberId, CCameraBean& camera);
    int MaxStreams(long long elementId, int& count);

private:
    SimSite& m_site;
};

} // namespace sim
