// Alarm types by group, their levels and the alarm sub-types.
#include <algorithm>

#include "sim_alarms.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// One alarm group with its type numbers. GroupOf and GroupTypes search the table below linearly,
// in this order.
struct TypeGroup {
    int group;
    std::vector<long long> types;
};

const std::vector<TypeGroup>& TypeTable()
{
    // The same number may appear in two groups: 1 is in both the device and the external groups.
    // GroupOf skips external, so it answers device for 1.
    static const std::vector<TypeGroup> table {
        { ALARM_GROUP_DEVICE, { 1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24 } },
        { ALARM_GROUP_SYSTEM, { 300, 301, 302, 303 } },
        { ALARM_GROUP_VIDEO, { 501, 502, 503, 504, 505, 506, 507, 508 } },
        { ALARM_GROUP_VCA,
            { 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915, 916, 917, 918, 919,
                920, 921, 922 } },
        { ALARM_GROUP_ALARM_INPUT, { 601, 602 } },
        { ALARM_GROUP_ALARM_PANEL, { 701 } },
        { ALARM_GROUP_DOOR, { 801 } },
        { ALARM_GROUP_EXTERNAL, { 0, 1 } }, // emergency-bell kinds
        { ALARM_GROUP_EVENT, { 1200 } },
    };
    return table;
}

struct SubType {
    long long id;
    const char* name;
};

// Alarm panel sub-types lie below 100400, door sub-types from 100400 to 100999.
constexpr long long kDoorFirst = 100400;
constexpr long long kDoorLast = 100999;

const std::vector<SubType>& SubTypes()
{
    // A null name marks an id that counts as known but has no name; SubTypeName reports such an id
    // as not found.
    static const std::vector<SubType> table {
        { 100001, "Zone Intrusion" },
        { 100002, "Zone Fire" },
        { 100003, "Zone Panic" },
        { 100004, "Zone Gas Leak" },
        { 100005, "Zone Tamper" },
        { 100006, "Zone Fault" },
        { 100007, nullptr }, // reported by panels, but the library has no name for it
        { 100400, "Door Forced Open" },
        { 100401, "Door Held Open" },
        { 100402, "Invalid Card" },
        { 100403, "Duress Code" },
        { 100404, "Door Opened by Button" },
        { 100405, "Door Closed" },
        { 100406, "Card Accepted" },
        { 100407, "Door Opened Remotely" },
        { 100408, "Door Closed Remotely" },
    };
    return table;
}

bool KnownSubType(long long id)
{
    const auto& table = SubTypes();
    // Linear search. The table is small and fixed, and built only once.
    return std::any_of(table.begin(), table.end(), [id](const SubType& s) { return s.id == id; });
}

bool IsDoorSubType(long long id)
{
    // Uses the range alone, so callers pair it with KnownSubType to reject ids inside the range
    // that are not in the table.
    return id >= kDoorFirst && id <= kDoorLast;
}

// Known ids of the right kind, first occurrence only, in the given order.
std::vector<long long> Filtered(const std::list<long long>& ids, bool door)
{
    std::vector<long long> kept;
    for (long long id : ids) {
        // With door=false, {100002, 100400, 100002, 5} keeps only {100002}: 100400 is a door id,
        // the second 100002 is a duplicate and 5 is unknown.
        if (KnownSubType(id) && IsDoorSubType(id) == door
            && std::find(kept.begin(), kept.end(), id) == kept.end())
            kept.push_back(id);
    }
    return kept;
}

} // namespace

// Returns the first group in table order that holds the type, or 0 when none does. Type 0 gives 0,
// because only the skipped external group lists it.
int SimAlarms::GroupOf(long long alarmType)
{
    for (const TypeGroup& g : TypeTable()) {
        if (g.group == ALARM_GROUP_EXTERNAL)
            continue; // its numbers are bell kinds, not types
        if (std::find(g.types.begin(), g.types.end(), alarmType) != g.types.end())
            return g.group;
    }
    return 0;
}

bool SimAlarms::IsDeviceType(long long alarmType)
{
    const int group = GroupOf(alarmType);
    // System alarm types count as device types too.
    return group == ALARM_GROUP_DEVICE || group == ALARM_GROUP_SYSTEM;
}

// Any type not listed below gets level 4.
int SimAlarms::DefaultLevel(long long alarmType)
{
    switch (alarmType) {
    case ALARM_TYPE_ALARM_INPUT_START:
    case ALARM_TYPE_ALARM_PANEL:
    case ALARM_TYPE_MANUAL:
    case ALARM_TYPE_FACE_BLACKLIST:
        return 0;
    case ALARM_TYPE_DISK_OFFLINE:
    case ALARM_TYPE_DISK_ABNORMAL:
    case ALARM_TYPE_ARRAY_DAMAGED:
    case ALARM_TYPE_DEVICE_OFFLINE:
    case ALARM_TYPE_DOOR_ACCESS:
    case ALARM_TYPE_INTRUSION:
        return 1;
    case ALARM_TYPE_TAMPERING_START:
    case ALARM_TYPE_VIDEO_LOSS_START:
    case ALARM_TYPE_CROSS_LINE:
    case ALARM_TYPE_NETWORK_DISCONNECTED:
        return 2;
    case ALARM_TYPE_MOTION_START:
        return 3;
    default:
        return 4;
    }
}

int SimAlarms::GroupTypes(int group, std::list<long long>& types)
{
    // The panel and door groups answer with the site's stored sub-type choice, not with the fixed
    // table. The result is ReadData's return value.
    if (group == ALARM_GROUP_ALARM_PANEL || group == ALARM_GROUP_DOOR) {
        return m_site.ReadData([&](const SiteData& site) {
            const auto& chosen = group == ALARM_GROUP_DOOR ? site.alarmPlans.doorSubTypes : site.alarmPlans.panelSubTypes;
            types.assign(chosen.begin(), chosen.end());
            return 0;
        });
    }
    for (const auto& g : TypeTable()) {
        if (g.group == group) {
            types.assign(g.types.begin(), g.types.end());
            return 0;
        }
    }
    // For an unknown group, types is left as it was.
    return SVC_ERR_INVALID_ARG;
}

int SimAlarms::SetSubTypes(const std::list<long long>& panel, const std::list<long long>& door)
{
    // Filtering first means a repeated choice with duplicates or unknown ids compares equal to the
    // cleaned list already stored.
    std::vector<long long> keptPanel = Filtered(panel, false);
    std::vector<long long> keptDoor = Filtered(door, true);
    // Every login stores its choice again: what is stored already is not written.
    bool stored = false;
    m_site.ReadData([&](const SiteData& site) {
        stored = site.alarmPlans.panelSubTypes == keptPanel && site.alarmPlans.doorSubTypes == keptDoor;
        return 0;
    });
    // Skips the write when nothing would change.
    if (stored)
        return 0;
    return m_site.UpdateData([&](SiteData& site) {
        site.alarmPlans.panelSubTypes = std::move(keptPanel);
        site.alarmPlans.doorSubTypes = std::move(keptDoor);
        return 0;
    });
}

void SimAlarms::SubTypeIds(std::list<long long>& ids)
{
    ids.clear();
    // Every table id in table order, nameless ones included.
    for (const SubType& s : SubTypes())
        ids.push_back(s.id);
}

int SimAlarms::SubTypeName(long long id, std::string& name)
{
    for (const SubType& s : SubTypes()) {
        if (s.id == id && s.name) {
            name = s.name;
            return 0;
        }
    }
    // Also returned for a known id that has no name; name is then left unchanged.
    return SVC_ERR_NOT_FOUND;
}

int SimAlarms::RemoveSubType(long long id)
{
    // Only table ids are accepted. A known id that is not stored still runs the update, which then
    // removes nothing.
    if (!KnownSubType(id))
        return SVC_ERR_NOT_FOUND;
    return m_site.UpdateData([id](SiteData& site) {
        auto& chosen = IsDoorSubType(id) ? site.alarmPlans.doorSubTypes : site.alarmPlans.panelSubTypes;
        // Removes every occurrence of the id, not only the first.
        chosen.erase(std::remove(chosen.begin(), chosen.end(), id), chosen.end());
        return 0;
    });
}

int SimAlarms::KeepSubType(long long id)
{
    if (!KnownSubType(id))
        return SVC_ERR_NOT_FOUND;
    return m_site.UpdateData([id](SiteData& site) {
        auto& chosen = IsDoorSubType(id) ? site.alarmPlans.doorSubTypes : site.alarmPlans.panelSubTypes;
        if (std::find(chosen.begin(), chosen.end(), id) != chosen.end())
            return 0;
        // Appends at the end, so the stored order follows the order in which ids were kept.
        chosen.push_back(id);
        return 0;
    });
}

void SimAlarms::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clears only the cached m_latest entries; the stored sub-type choice in the site data stays.
    m_latest.clear();
}

} // namespace sim
