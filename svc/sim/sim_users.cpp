/*
 * Runs the account operations on top of SimSite's user list and the current login from
 * SimSessions. Each public operation first resolves the caller through Caller. It then checks rank
 * and grants against copies of the users read outside the site lock. Finally it applies the change
 * in one UpdateUsers call, which repeats the name and id checks under the write lock. Passwords
 * are hashed before that call. m_markers, guarded by m_mutex, maps account ids to random texts
 * that are shown instead of stored passwords. Sending a marker back to Modify keeps the password,
 * and a successful password change or deletion drops the marker.
 */
#include "sim_users.h"

#include <algorithm>
#include <set>

#include <QRandomGenerator>

#include "permission_table.h"
#include "service_manager.h"
#include "sim_sessions.h"
#include "sim_site.h"

namespace sim {
namespace {

constexpr size_t kMaxNameLength = 32;
constexpr int kMarkerLength = 24;

bool ValidLevel(int level)
{
    return level >= USER_LEVEL_SUPER_ADMIN && level <= USER_LEVEL_OPERATOR;
}

bool IsExcludedForOperators(int number)
{
    const std::vector<int>& excluded = OperatorExcludedNumbers();
    return std::find(excluded.begin(), excluded.end(), number) != excluded.end();
}

std::vector<int> SortedMenu(const std::list<int>& menu)
{
    std::vector<int> sorted(menu.begin(), menu.end());
    std::sort(sorted.begin(), sorted.end());
    // Sorted and deduplicated for comparison, so [5,2,5] becomes [2,5].
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

std::map<int, std::vector<long long>> Resources(const std::map<int, CUserPermissionParam>& in)
{
    std::map<int, std::vector<long long>> out;
    for (const auto& entry : in) {
        // The set sorts and deduplicates each list, so {9,3,9} is stored as [3,9]. CheckGrant's
        // binary_search over a caller's stored list depends on this order.
        std::set<long long> ids(entry.second.resourceIds.begin(), entry.second.resourceIds.end());
        out[entry.first] = std::vector<long long>(ids.begin(), ids.end());
    }
    return out;
}

// Whether the record asks for exactly the rights the account holds.
bool SameRights(const CUserBean& wanted, const SimUser& held)
{
    // Stored menus keep request order from MenuInOrder, so they are normalised the same way before
    // being compared.
    std::vector<int> heldMenu = held.menuPermissions;
    std::sort(heldMenu.begin(), heldMenu.end());
    heldMenu.erase(std::unique(heldMenu.begin(), heldMenu.end()), heldMenu.end());
    return SortedMenu(wanted.menuPermissions) == heldMenu
        && Resources(wanted.resourcePermissions) == held.resourcePermissions;
}

// Keeps the first occurrence of each number in request order, so [4,1,4,2] becomes [4,1,2].
std::vector<int> MenuInOrder(const std::list<int>& menu)
{
    std::vector<int> out;
    for (int n : menu) {
        if (std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    }
    return out;
}

} // namespace

bool IsValidUserName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    // Only ASCII ranges are accepted, so any byte outside them, including non-ASCII, fails.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '+' || c == '.';
    });
}

SimUsers::SimUsers(SimSite& site, SimSessions& sessions)
    : m_site(site)
    , m_sessions(sessions)
{
}

std::string SimUsers::Marker(const SimUser& user)
{
    if (user.noPassword)
        return std::string();
    // The marker is created on first use: 24 characters from the 62-character alphabet. The sizeof
    // - 1 leaves out the terminating NUL. The same marker is returned until Reset or until the
    // password changes or the account is deleted. Accounts without a password get "".
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string& marker = m_markers[user.id];
    if (marker.empty()) {
        static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int i = 0; i < kMarkerLength; ++i)
            marker += kChars[QRandomGenerator::system()->bounded(static_cast<int>(sizeof(kChars) - 1))];
    }
    return marker;
}

void SimUsers::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_markers.clear();
}

int SimUsers::Caller(SimUser& caller)
{
    CUserBean session;
    if (const int rc = m_sessions.UserInfo(session))
        return rc;
    // Cloud sessions are not looked up in the site. They get a made-up Super Administrator with
    // the session's id and name and empty permission lists. A local session whose account no
    // longer exists gives SVC_ERR_NOT_LOGGED_IN.
    if (m_sessions.IsCloud()) {
        caller = SimUser();
        caller.id = session.userId;
        caller.name = session.userName;
        caller.level = USER_LEVEL_SUPER_ADMIN;
        return 0;
    }
    return m_site.UserById(session.userId, &caller) ? SVC_OK : SVC_ERR_NOT_LOGGED_IN;
}

CUserBean SimUsers::ToBean(const SimUser& user, bool full)
{
    CUserBean bean;
    bean.userId = user.id;
    bean.userName = user.name;
    bean.userLevel = user.level;
    // Without full, only id, name and level are filled. With full, the marker replaces the
    // password, and the menu and resource lists are added.
    if (!full)
        return bean;
    bean.password = Marker(user);
    bean.menuPermissions.assign(user.menuPermissions.begin(), user.menuPermissions.end());
    for (const auto& entry : user.resourcePermissions) {
        CUserPermissionParam param;
        param.permission = entry.first;
        param.resourceIds.assign(entry.second.begin(), entry.second.end());
        bean.resourcePermissions[entry.first] = param;
    }
    return bean;
}

int SimUsers::Query(std::list<CUserBean>& users)
{
    users.clear();
    SimUser caller;
    if (const int rc = Caller(caller))
        return rc;
    // Full details are given for the caller's own account and for accounts with a greater level
    // number, meaning lower rank. Peers and higher ranks get the short form.
    for (const SimUser& u : m_site.Users())
        users.push_back(ToBean(u, u.id == caller.id || u.level > caller.level));
    return 0;
}

int SimUsers::Get(long long id, CUserBean& user)
{
    SimUser caller;
    if (const int rc = Caller(caller))
        return rc;
    SimUser found;
    if (!m_site.UserById(id, &found))
        return SVC_ERR_NOT_FOUND;
    user = ToBean(found, found.id == caller.id || found.level > caller.level);
    return 0;
}

int SimUsers::CheckGrant(const SimUser& caller, int level, const CUserBean& wanted)
{
    for (int n : wanted.menuPermissions) {
        if (!IsMenuNumber(n))
            return SVC_ERR_INVALID_ARG;
        if (!UserHoldsNumber(caller, n) || (level == USER_LEVEL_OPERATOR && IsExcludedForOperators(n)))
            return SVC_ERR_NO_PERMISSION;
    }
    for (const auto& entry : wanted.resourcePermissions) {
        const int n = entry.first;
        // Each resource entry's key must equal its permission field, and every id must be
        // positive. Super Administrators skip the resource comparison below.
        if (!IsResourceNumber(n) || entry.second.permission != n)
            return SVC_ERR_INVALID_ARG;
        if (!UserHoldsNumber(caller, n) || (level == USER_LEVEL_OPERATOR && IsExcludedForOperators(n)))
            return SVC_ERR_NO_PERMISSION;
        if (std::any_of(entry.second.resourceIds.begin(), entry.second.resourceIds.end(),
                [](long long id) { return id <= 0; }))
            return SVC_ERR_INVALID_ARG;
        if (caller.level <= USER_LEVEL_SUPER_ADMIN)
            continue;
        // An Administrator gives only resources it is not denied itself.
        const std::vector<long long>& denied = caller.resourcePermissions.at(n);
        // For an Operator, the ids are taken as granted and none may appear in the caller's sorted
        // list for n. For other levels, the list must contain every id in the caller's list. With
        // a caller list of {7}: an Operator given [7] is refused; an Administrator given [3] is
        // refused, and one given [3,7] is accepted.
        if (level == USER_LEVEL_OPERATOR) {
            for (long long id : entry.second.resourceIds) {
                if (std::binary_search(denied.begin(), denied.end(), id))
                    return SVC_ERR_NO_PERMISSION;
            }
        } else {
            // An exclusion list of the account must at least exclude what the caller lacks.
            const std::set<long long> listed(entry.second.resourceIds.begin(), entry.second.resourceIds.end());
            for (long long id : denied) {
                if (!listed.count(id))
                    return SVC_ERR_NO_PERMISSION;
            }
        }
    }
    return 0;
}

int SimUsers::Add(CUserBean& user)
{
    SimUser caller;
    if (const int rc = Caller(caller))
        return rc;
    if (!ValidLevel(user.userLevel) || !IsValidUserName(user.userName))
        return SVC_ERR_INVALID_ARG;
    // Only a level number greater than the caller's is accepted, so a caller never creates a peer.
    if (user.userLevel <= caller.level)
        return SVC_ERR_NO_PERMISSION;
    std::string plain;
    if (!DecryptAccountPassword(user.password, plain))
        return SVC_ERR_INVALID_ARG;
    // Only Operator accounts may have an empty password.
    if (plain.empty() && user.userLevel != USER_LEVEL_OPERATOR)
        return SVC_ERR_INVALID_ARG;
    if (const int rc = CheckGrant(caller, user.userLevel, user))
        return rc;
    // This early check refuses duplicates quickly. UpdateUsers repeats it under the write lock,
    // because another Add may insert the same name in between.
    if (m_site.UserByName(user.userName, nullptr))
        return SVC_ERR_USER_EXISTS;

    SimUser added;
    added.name = user.userName;
    added.level = user.userLevel;
    added.password = HashPassword(plain); // slow: outside the site's lock
    if (!IsUsableHash(added.password))
        return SVC_ERR_FAILED; // an account nobody could log in to
    added.noPassword = plain.empty();
    added.permissions = DefaultPermissions(added.level);
    added.menuPermissions = MenuInOrder(user.menuPermissions);
    added.resourcePermissions = Resources(user.resourcePermissions);
    added.hiddenCapabilities = DefaultHiddenCapabilities(added.level);
    long long id = 0;
    const int rc = m_site.UpdateUsers([&](SiteData& site) {
        for (const SimUser& u : site.users) {
            if (u.name == added.name)
                return SVC_ERR_USER_EXISTS;
        }
        // The id comes from nextUserId under the lock and is copied to user.userId only on SVC_OK.
        added.id = id = site.nextUserId++;
        site.users.push_back(added);
        return 0;
    });
    if (rc == SVC_OK)
        user.userId = id;
    return rc;
}

int SimUsers::Modify(const CUserBean& user)
{
    SimUser caller;
    if (const int rc = Caller(caller))
        return rc;
    SimUser target;
    if (!m_site.UserById(user.userId, &target))
        return SVC_ERR_NOT_FOUND;
    const bool self = target.id == caller.id;
    if (self) {
        // The last Super Administrator keeps the level: someone must manage the site.
        if (user.userLevel != target.level && target.level == USER_LEVEL_SUPER_ADMIN) {
            const std::vector<SimUser> all = m_site.Users();
            const auto supers = std::count_if(all.begin(), all.end(),
                [](const SimUser& u) { return u.level == USER_LEVEL_SUPER_ADMIN; });
            // Counted over a copy of the users. A count of 1 or less means the caller is the only
            // Super Administrator. This test runs before the password-only check, so the more
            // specific error is returned.
            if (supers <= 1)
                return SVC_ERR_LAST_SUPER_ADMIN;
        }
        // Of one's own account only the password.
        if (user.userName != target.name || user.userLevel != target.level || !SameRights(user, target))
            return SVC_ERR_NO_PERMISSION;
    } else {
        if (target.level <= caller.level)
            return SVC_ERR_NO_PERMISSION;
        if (!ValidLevel(user.userLevel) || !IsValidUserName(user.userName))
            return SVC_ERR_INVALID_ARG;
        if (user.userLevel <= caller.level)
            return SVC_ERR_NO_PERMISSION;
        if (const int rc = CheckGrant(caller, user.userLevel, user))
            return rc;
    }
    // keep is true when the client sent the current marker back unchanged. The stored hash and
    // noPassword flag then carry over, and nothing is decrypted or hashed.
    const bool keep = user.password == Marker(target);
    std::string plain;
    if (!keep && !DecryptAccountPassword(user.password, plain))
        return SVC_ERR_INVALID_ARG;
    const bool noPassword = keep ? target.noPassword : plain.empty();
    if (noPassword && user.userLevel != USER_LEVEL_OPERATOR)
        return SVC_ERR_INVALID_ARG;
    const PasswordHash hash = keep ? target.password : HashPassword(plain);
    if (!keep && !IsUsableHash(hash))
        return SVC_ERR_FAILED;

    // Under the lock the target is found again by id, and its new name must not belong to any
    // other account. Keeping its own name passes because the id match is tested first.
    const int rc = m_site.UpdateUsers([&](SiteData& site) {
        SimUser* stored = nullptr;
        for (SimUser& u : site.users) {
            if (u.id == user.userId)
                stored = &u;
            else if (u.name == user.userName)
                return SVC_ERR_USER_EXISTS;
        }
        if (!stored)
            return SVC_ERR_NOT_FOUND;
        if (!self) {
            // Permissions and hidden capabilities are reset to the level's defaults only when the
            // level changes. A same-level edit keeps what UpdateUser stored.
            if (stored->level != user.userLevel) {
                stored->permissions = DefaultPermissions(user.userLevel);
                stored->hiddenCapabilities = DefaultHiddenCapabilities(user.userLevel);
            }
            stored->name = user.userName;
            stored->level = user.userLevel;
            stored->menuPermissions = MenuInOrder(user.menuPermissions);
            stored->resourcePermissions = Resources(user.resourcePermissions);
        }
        // For the caller's own account, only these two password fields are written.
        stored->password = hash;
        stored->noPassword = noPassword;
        return 0;
    });
    // The marker is dropped only when a new password was stored, so the next Marker call makes a
    // fresh one.
    if (rc == SVC_OK && !keep) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_markers.erase(target.id); // the old marker stands for the old password
    }
    return rc;
}

int SimUsers::Delete(const std::list<long long>& ids, std::map<long long, SimUser>* targets)
{
    SimUser caller;
    if (const int rc = Caller(caller))
        return rc;
    // After the caller check, an empty request succeeds without touching the site.
    if (ids.empty())
        return 0;
    std::map<long long, SimUser> found;
    int refusal = 0;
    std::set<long long> wanted(ids.begin(), ids.end());
    // Counts Super Administrators that are not in the request. Deleting accounts 1 and 2 when they
    // are the only two leaves 0, so both are refused.
    int superAdminsLeft = 0;
    for (const SimUser& u : m_site.Users()) {
        if (wanted.count(u.id))
            found[u.id] = u;
        else if (u.level == USER_LEVEL_SUPER_ADMIN)
            ++superAdminsLeft;
    }
    // The set removes duplicate ids and fixes ascending order. The first refusal in that order is
    // returned, and then nothing is deleted.
    for (long long id : wanted) {
        const auto it = found.find(id);
        int rc = 0;
        if (it == found.end())
            rc = SVC_ERR_NOT_FOUND;
        else if (it->second.level == USER_LEVEL_SUPER_ADMIN && superAdminsLeft == 0)
            rc = SVC_ERR_LAST_SUPER_ADMIN;
        else if (it->second.level <= caller.level)
            rc = SVC_ERR_NO_PERMISSION;
        if (rc && !refusal)
            refusal = rc;
    }
    // Filled before the refusal check, so the log gets names and levels even when the deletion is
    // refused.
    if (targets)
        *targets = found;
    if (refusal)
        return refusal;
    // The checks above used a copy taken outside the lock. Here every account whose id is in
    // wanted is removed, and the markers go only on SVC_OK.
    const int rc = m_site.UpdateUsers([&](SiteData& site) {
        site.users.erase(std::remove_if(site.users.begin(), site.users.end(),
                             [&](const SimUser& u) { return wanted.count(u.id) > 0; }),
            site.users.end());
        return 0;
    });
    if (rc == SVC_OK) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (long long id : wanted)
            m_markers.erase(id);
    }
    return rc;
}

} // namespace sim
