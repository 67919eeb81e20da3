/*
 * Saves and loads a user's rights inside the user entry of site.json, and carries older entries
 * forward. Writing stores the held numbers, the menu numbers and the resource id lists for each
 * permission. Reading tells older entries, which lack both the menu and the resource lists, from
 * current ones. An older entry keeps its numbers unsorted in user.permissions and returns true.
 * The caller then runs MigrateUserRights once the site is read; it removes the Operator-excluded
 * numbers and passes the rest to AssignNumbers. A current entry is split here straight away, and
 * each list keeps only the numbers it accepts.
 */
#include "sim_persist_users.h"

#include <algorithm>
#include <set>

#include "permission_table.h"

namespace sim {
namespace {

QJsonArray Ints(const std::vector<int>& values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Numbers within 0..kMaxPermission, in file order without repeats.
std::vector<int> Numbers(const QJsonArray& array, const char* key, JsonFields& fields)
{
    // Example: [5, "x", 5, 2] gives [5, 2]; "x" is noted and the repeated 5 is dropped silently.
    std::vector<int> out;
    for (const QJsonValue& item : array) {
        long long n = 0;
        if (!JsonWholeNumber(item, 0, kMaxPermission, n)) {
            fields.Replaced(key, item, QStringLiteral("nothing"));
            continue;
        }
        if (std::find(out.begin(), out.end(), static_cast<int>(n)) == out.end())
            out.push_back(static_cast<int>(n));
    }
    return out;
}

// What accounts held before the rights lists: every number, Operators all
// but these.
std::vector<int> LegacyDefaults(int level)
{
    static const std::set<int> operatorDenied { 2, 4, 5, 7, 28, 29, 32, 33 };
    std::vector<int> held;
    for (int p = 0; p <= kMaxPermission; ++p) {
        // A level below USER_LEVEL_OPERATOR gets every number from 0 to kMaxPermission; Operator
        // and any higher level gets every number except the eight listed.
        if (level < USER_LEVEL_OPERATOR || operatorDenied.count(p) == 0)
            held.push_back(p);
    }
    return held;
}

} // namespace

void UserRightsToJson(const SimUser& user, QJsonObject& o)
{
    QJsonArray resources;
    for (const auto& entry : user.resourcePermissions) {
        QJsonArray ids;
        for (long long id : entry.second)
            ids.append(static_cast<double>(id));
        resources.append(QJsonObject { { "permission", entry.first }, { "resources", ids } });
    }
    o.insert(QStringLiteral("permissions"), Ints(HeldNumbers(user)));
    o.insert(QStringLiteral("menuPermissions"), Ints(user.menuPermissions));
    o.insert(QStringLiteral("resourcePermissions"), resources);
    o.insert(QStringLiteral("noPassword"), user.noPassword);
}

bool UserRightsFromJson(const QJsonObject& o, SimUser& user, JsonFields& fields)
{
    user.noPassword = fields.Bool(o, "noPassword", false);
    const bool hasLists = o.contains(QLatin1String("menuPermissions"))
        || o.contains(QLatin1String("resourcePermissions"));
    if (!hasLists) {
        // When the lists are absent, a stored "permissions" array is taken as it is; without one
        // the defaults for the user's level apply.
        user.permissions = o.contains(QLatin1String("permissions"))
            ? Numbers(fields.Array(o, "permissions"), "permissions", fields)
            : LegacyDefaults(user.level);
        return true;
    }
    user.permissions.clear();
    // Only numbers that IsGovernedNumber rejects stay in the plain list, which is then sorted.
    for (int n : Numbers(fields.Array(o, "permissions"), "permissions", fields)) {
        if (!IsGovernedNumber(n))
            user.permissions.push_back(n);
    }
    std::sort(user.permissions.begin(), user.permissions.end());
    user.menuPermissions.clear();
    for (int n : Numbers(fields.Array(o, "menuPermissions"), "menuPermissions", fields)) {
        // A menu number that IsMenuNumber rejects is noted and dropped.
        if (IsMenuNumber(n))
            user.menuPermissions.push_back(n);
        else
            fields.Replaced("menuPermissions", n, QStringLiteral("nothing"));
    }
    user.resourcePermissions.clear();
    for (const QJsonValue& item : fields.Array(o, "resourcePermissions")) {
        const QJsonObject entry = item.toObject();
        long long n = -1;
        if (!JsonWholeNumber(entry.value(QLatin1String("permission")), 0, kMaxPermission, n)
            || !IsResourceNumber(static_cast<int>(n))) {
            fields.Replaced("resourcePermissions", item, QStringLiteral("nothing"));
            continue;
        }
        // The set removes repeats and sorts: ids [9, 3, 9] are stored as [3, 9]. Ids outside
        // 1..kJsonIdLimit are noted.
        std::set<long long> ids;
        for (const QJsonValue& id : entry.value(QLatin1String("resources")).toArray()) {
            long long value = 0;
            if (JsonWholeNumber(id, 1, kJsonIdLimit, value))
                ids.insert(value);
            else
                fields.Replaced("resources", id, QStringLiteral("nothing"));
        }
        // A second entry for the same permission number replaces the first.
        user.resourcePermissions[static_cast<int>(n)] = std::vector<long long>(ids.begin(), ids.end());
    }
    // False tells the caller that nothing is left for MigrateUserRights to do.
    return false;
}

void MigrateUserRights(SimUser& user, const SiteData& site, JsonFields& fields)
{
    std::vector<int> numbers = user.permissions;
    if (user.level == USER_LEVEL_OPERATOR) {
        // Operators are no longer given these; say which ones went.
        const std::vector<int>& excluded = OperatorExcludedNumbers();
        for (int n : excluded) {
            if (std::find(numbers.begin(), numbers.end(), n) != numbers.end())
                fields.Replaced("permissions", n, QStringLiteral("nothing (not for Operators)"));
        }
        // Removes every excluded number from the copy, after the loop above has noted each one the
        // user held.
        numbers.erase(std::remove_if(numbers.begin(), numbers.end(),
                          [&](int n) { return std::find(excluded.begin(), excluded.end(), n) != excluded.end(); }),
            numbers.end());
    }
    // All three lists are emptied so that AssignNumbers rebuilds them from the numbers and the
    // site's devices alone.
    user.permissions.clear();
    user.menuPermissions.clear();
    user.resourcePermissions.clear();
    AssignNumbers(user, numbers, site);
}

} // namespace sim
