// CServiceManager: camera groups, network keyboard tables and the walls they name.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_groups.h"
#include "sim_netkb.h"
#include "sim_oprules.h"
#include "sim_walls_least.h"

using sim::SimCore;

namespace {

// Builds a new SimGroups over the site held by the SimCore singleton on every call, so the group
// methods below share data only through that site.
sim::SimGroups Groups()
{
    return sim::SimGroups(SimCore::Instance().Site());
}

// The keyboard-table view gets the core's Events() object as well as the site, unlike Groups().
sim::SimNetKB NetKB()
{
    return sim::SimNetKB(SimCore::Instance().Site(), SimCore::Instance().Events());
}

// Gives the audit label for a group: its stored name when Get returns 0, otherwise the id in
// decimal. For example, an unknown id 42 gives "42", so actions on missing groups are still
// recorded.
std::string GroupName(long long id)
{
    CGroupBean group;
    return Groups().Get(id, group) == 0 ? group.name : std::to_string(id);
}

} // namespace

int CServiceManager::GroupGetElement(long long id, CGroupBean& group)
{
    SIM_ENTER();
    // This is a read, so no audit record is opened here.
    return Groups().Get(id, group);
}

int CServiceManager::GroupModifyElement(CGroupBean& group)
{
    SIM_ENTER();
    // The audit names the group by the name in the incoming bean, not the stored one.
    SIM_AUDIT(sim::OpCall::Params(group.name));
    return simAudit_.Finish(Groups().Modify(group));
}

int CServiceManager::GroupDelElement(long long id)
{
    SIM_ENTER();
    // The name is looked up before Delete runs. Once the group is gone, GroupName could only fall
    // back to the bare id.
    SIM_AUDIT(sim::OpCall::Params(GroupName(id)));
    return simAudit_.Finish(Groups().Delete(id));
}

int CServiceManager::GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(GroupName(groupId)));
    return simAudit_.Finish(Groups().Import(groupId, cameras));
}

int CServiceManager::GroupDeleteCamera(std::list<long long>& memberIds)
{
    SIM_ENTER();
    // Only the first member id is used, mapped to its group through CCameraBean::GroupOf. An empty
    // list records an empty parameter string, and RemoveMembers still runs.
    SIM_AUDIT(sim::OpCall::Params(
        memberIds.empty() ? std::string() : GroupName(CCameraBean::GroupOf(memberIds.front()))));
    return simAudit_.Finish(Groups().RemoveMembers(memberIds));
}

int CServiceManager::GroupSetCamera(long long elementId, const CDeviceBean& camera)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(camera.name));
    // Only camera.name is taken from the bean. The audit records the new name.
    return simAudit_.Finish(Groups().RenameCamera(elementId, camera.name));
}

int CServiceManager::GroupGetCamera(long long memberId, CCameraBean& camera)
{
    SIM_ENTER();
    return Groups().Camera(memberId, camera);
}

int CServiceManager::DevGetMaxStreamNum(long long elementId, int* count)
{
    // The null check runs before SIM_ENTER, so a null pointer returns SVC_ERR_INVALID_ARG without
    // reaching it.
    if (!count)
        return SVC_ERR_INVALID_ARG;
    SIM_ENTER();
    return Groups().MaxStreams(elementId, *count);
}

int CServiceManager::NetKBGetCamera(std::list<CNetKBCameraInfo>& entries)
{
    // The list is cleared first, so earlier contents are gone whatever Cameras returns.
    entries.clear();
    SIM_ENTER();
    return NetKB().Cameras(entries);
}

int CServiceManager::NetKBSetCamera(std::list<long long>& memberIds)
{
    SIM_ENTER();
    // Keyboard-table changes are audited with no parameters.
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().AddCameras(memberIds));
}

int CServiceManager::NetKBModifyCamera(CNetKBCameraInfo& entry)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().ModifyCamera(entry));
}

int CServiceManager::NetKBRemoveCamera(int number)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().RemoveCamera(number));
}

int CServiceManager::NetKBGetRTWall(std::list<CNetKBRTWallInfo>& entries)
{
    entries.clear();
    SIM_ENTER();
    return NetKB().Walls(entries);
}

int CServiceManager::NetKBSetRTWall(std::list<long long>& wallIds)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().AddWalls(wallIds));
}

int CServiceManager::NetKBModifyRTWall(CNetKBRTWallInfo& entry)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().ModifyWall(entry));
}

int CServiceManager::NetKBRemoveRTWall(int number)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(NetKB().RemoveWall(number));
}

int CServiceManager::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    SIM_ENTER();
    // A null observer is rejected with SVC_ERR_INVALID_ARG.
    return observer ? NetKB().Attach(observer) : SVC_ERR_INVALID_ARG;
}

// Never fails (an injected delay applies): an observer left attached after its
// owner is gone would be called through a dangling pointer.
int CServiceManager::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    // Only the fault hook's Enter runs here, keyed by the function name, in place of SIM_ENTER.
    SimCore::Instance().Faults().Enter(__func__);
    return observer ? NetKB().Detach(observer) : SVC_ERR_INVALID_ARG;
}

int CServiceManager::VideoWallGetListOfDev(long long devId, std::list<CVideoWallInfo>& walls)
{
    walls.clear();
    SIM_ENTER();
    // rc starts as SVC_ERR_NOT_FOUND, so that is the result if the Read callback never runs.
    int rc = SVC_ERR_NOT_FOUND;
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) { rc = sim::WallsOfDevice(site, devId, walls); });
    return rc;
}

int CServiceManager::VideoWallGetWall(WALL_ID id, CVideoWallInfo& wall)
{
    // The output is reset before the lookup, so a failed call leaves a default wall and no stale
    // values.
    wall = CVideoWallInfo();
    SIM_ENTER();
    int rc = SVC_ERR_NOT_FOUND;
    // The lookup runs inside the site's Read with const data, and rc is captured by reference.
    SimCore::Instance().Site().Read([&](const sim::SiteData& site) { rc = sim::WallById(site, id, wall); });
    return rc;
}
