// SimSite: the viewer's channel rights, camera groups, saved views and
// sequence resources.
#include <algorithm>

#include "records_video.h"
#include "sim_groups.h"
#include "sim_site.h"

namespace sim {

int SimSite::SetUserChannelRights(const std::string& user, long long chnId, int rights)
{
    {
        // This read lock is released before UpdateUser takes the write lock.
        auto lock = ReadLock();
        if (!m_data.FindChannel(chnId))
            return SVC_ERR_NOT_FOUND;
    }
    // A negative rights value removes the per-user word, so RightsLocked falls back to chn.rights.
    // Zero or more stores the word. The change event names the channel's device and is sent only
    // on SVC_OK.
    const int result = UpdateUser(user, [chnId, rights](SimUser& u) {
        if (rights < 0)
            u.channelRights.erase(chnId);
        else
            u.channelRights[chnId] = rights;
    });
    if (result == SVC_OK)
        Announce({ Event(EVENT_DEVICE_DATA_CHANGED, CChannelBean::DevIdOf(chnId), chnId) });
    return result;
}

// Groups are bucketed by parentId and ordered by sortIndex. The stable_sort keeps the map's id
// order among equal indexes. Only video channels are attached, each under its logicOrgId. Groups
// that cannot be reached from kGroupRootId are not output.
int SimSite::CameraGroups(std::list<CGroupBean>& groups)
{
    groups.clear();
    auto lock = ReadLock();
    std::map<long long, std::vector<const COrgBean*>> children;
    for (const auto& item : m_data.groups)
        children[item.second.parentId].push_back(&item.second);
    for (auto& item : children) {
        std::stable_sort(item.second.begin(), item.second.end(),
            [](const COrgBean* a, const COrgBean* b) { return a->sortIndex < b->sortIndex; });
    }
    std::map<long long, std::list<CHN_ID>> channels;
    for (const auto& dev : m_data.devices) {
        for (const SimChannel& chn : dev.second.channels) {
            if (chn.bean.type == CHANNEL_TYPE_VIDEO)
                channels[chn.bean.logicOrgId].push_back(chn.bean.id);
        }
    }
    // Depth first below the root, as the tree shows them.
    std::vector<const COrgBean*> stack;
    const auto roots = children.find(kGroupRootId);
    if (roots != children.end())
        stack.assign(roots->second.rbegin(), roots->second.rend());
    while (!stack.empty()) {
        const COrgBean* node = stack.back();
        stack.pop_back();
        CGroupBean group;
        group.id = node->id;
        group.name = node->name;
        group.parentId = node->parentId;
        // operator[] gives an empty list to groups without video channels. The map is local, so
        // nothing else sees the inserted entries.
        group.chnList = channels[node->id];
        FillMembers(m_data, group);
        groups.push_back(group);
        const auto below = children.find(node->id);
        if (below != children.end())
            stack.insert(stack.end(), below->second.rbegin(), below->second.rend());
    }
    return 0;
}

int SimSite::Views(std::list<CViewBean>& views)
{
    auto lock = ReadLock();
    QueryViews(m_data, views);
    return 0;
}

int SimSite::Patrols(std::list<CPatrolBean>& patrols)
{
    patrols.clear();
    auto lock = ReadLock();
    for (const auto& item : m_data.patrols)
        patrols.push_back(item.second);
    return 0;
}

int SimSite::Patrol(long long id, CPatrolBean& patrol)
{
    auto lock = ReadLock();
    const auto it = m_data.patrols.find(id);
    if (it == m_data.patrols.end())
        return SVC_ERR_NOT_FOUND;
    patrol = it->second;
    return 0;
}

int SimSite::DeviceBySerial(const std::string& serial, CDeviceBean& dev)
{
    // An empty serial is reported as SVC_ERR_INVALID_ARG here, whereas DeviceIdBySerial only
    // returns 0. The id lookup and Device take separate locks.
    if (serial.empty())
        return SVC_ERR_INVALID_ARG;
    const long long id = DeviceIdBySerial(serial);
    return id ? Device(id, dev) : SVC_ERR_NOT_FOUND;
}

long long SimSite::AddView(CViewBean view)
{
    // A view is rejected with -1 before an id is taken, so a refused view uses no id. Save's
    // result is ignored, and the view stays in memory either way.
    if (view.layout < 0 || view.layout >= VIDEO_LAYOUT_COUNT)
        return -1;
    {
        auto lock = WriteLock();
        view.id = m_data.nextViewId++;
        m_data.views[view.id] = view;
    }
    Save();
    return view.id;
}

long long SimSite::AddPatrol(CPatrolBean patrol)
{
    // The interval must be positive. Id assignment and saving work as in AddView.
    if (patrol.interval <= 0)
        return -1;
    {
        auto lock = WriteLock();
        patrol.id = m_data.nextPatrolId++;
        m_data.patrols[patrol.id] = patrol;
    }
    Save();
    return patrol.id;
}

} // namespace sim
