// Users of the site and lookups by key.
#include "sim_site.h"

#include <algorithm>

#include "permission_table.h"

namespace sim {

// Linear scan under the read lock, returning on the first account with this id. With a null user
// it only reports whether the id exists.
bool SimSite::UserById(long long id, SimUser* user)
{
    auto lock = ReadLock();
    for (const SimUser& u : m_data.users) {
        if (u.id == id) {
            if (user)
                *user = u;
            return true;
        }
    }
    return false;
}

// Same scan by exact, case-sensitive name. Add calls it with nullptr as a quick existence check
// before it takes the write lock.
bool SimSite::UserByName(const std::string& name, SimUser* user)
{
    auto lock = ReadLock();
    for (const SimUser& u : m_data.users) {
        if (u.name == name) {
            if (user)
                *user = u;
            return true;
        }
    }
    return false;
}

// change runs while the write lock is held. Afterwards permissions is sorted and deduplicated
// whatever change did, so {3,1,3} is stored as {1,3}. Save is called only after the lock's scope
// closes, and its result is returned. SVC_ERR_NOT_FOUND returns before anything is saved.
int SimSite::UpdateUser(const std::string& name, const std::function<void(SimUser&)>& change)
{
    {
        auto lock = WriteLock();
        const auto it = std::find_if(
            m_data.users.begin(), m_data.users.end(), [&](const SimUser& u) { return u.name == name; });
        if (it == m_data.users.end())
            return SVC_ERR_NOT_FOUND;
        change(*it);
        std::sort(it->permissions.begin(), it->permissions.end());
        it->permissions.erase(
            std::unique(it->permissions.begin(), it->permissions.end()), it->permissions.end());
    }
    return Save();
}

long long SimSite::DeviceIdBySerial(const std::string& serial)
{
    // 0 stands for no device, so an empty serial returns at once and never matches a device whose
    // serial is empty.
    if (serial.empty())
        return 0;
    auto lock = ReadLock();
    for (const auto& item : m_data.devices) {
        if (item.second.bean.serial == serial)
            return item.first;
    }
    return 0;
}

long long SimSite::OrgIdByName(long long parentId, const std::string& name)
{
    auto lock = ReadLock();
    for (const auto& item : m_data.orgs) {
        // The item.first != parentId test keeps an organisation whose parentId equals its own id
        // from matching itself. 0 means no match.
        if (item.second.parentId == parentId && item.second.name == name && item.first != parentId)
            return item.first;
    }
    return 0;
}

int SimSite::Org(long long orgId, COrgBean& org)
{
    auto lock = ReadLock();
    const auto it = m_data.orgs.find(orgId);
    if (it == m_data.orgs.end())
        return SVC_ERR_NOT_FOUND;
    org = it->second;
    return 0;
}

} // namespace sim

namespace sim {

void SimSite::SetViewer(long long userId)
{
    m_viewer = userId;
}

// Reads m_data.users without taking a lock itself. A viewer of 0, or a viewer id with no account,
// gets the channel's own rights. When the viewer has channelRights {chn.id: 5}, UserRightsWord
// starts from 5 instead of chn.rights.
int SimSite::RightsLocked(const CChannelBean& chn) const
{
    const long long viewer = m_viewer;
    if (viewer == 0)
        return chn.rights;
    for (const SimUser& user : m_data.users) {
        if (user.id != viewer)
            continue;
        // A word set for this user and channel stands for the channel's own;
        // the user's permission lists then withhold what they do not cover.
        const auto own = user.channelRights.find(chn.id);
        return UserRightsWord(user, chn, own == user.channelRights.end() ? chn.rights : own->second);
    }
    return chn.rights;
}

// change gets the whole SiteData under the write lock. A nonzero result is returned as it is, and
// Save is not called.
int SimSite::UpdateUsers(const std::function<int(SiteData&)>& change)
{
    {
        auto lock = WriteLock();
        if (const int rc = change(m_data))
            return rc;
    }
    return Save();
}

// Returns a copy, so callers can iterate over it after the read lock is released.
std::vector<SimUser> SimSite::Users()
{
    auto lock = ReadLock();
    return m_data.users;
}

} // namespace sim
