#pragma once
// What a linkage save changes, as the operation log names it: one entry per
// action kind and linked camera or device that the save adds, removes or
// changes (live view, preset, recording, alarm output, mail, wall output,
// alarm-to-wall task), each with its own text: the source as the first
// parameter, the linked camera, device or task as the second.

#include <functional>
#include <string>
#include <vector>

#include "records_alarm.h"
#include "records_alarmplan.h"

namespace sim {

struct SiteData;

struct LinkLogEntry {
    int textId = 0;
    std::string param1;
    std::string param2;
};

// Text ids of the first of each kind's add, delete and modify texts.
enum LinkLogKind {
    LINK_LOG_LIVE = 21,
    LINK_LOG_PRESET = 24,
    LINK_LOG_RECORD = 27,
    LINK_LOG_OUTPUT = 30,
    LINK_LOG_MAIL = 33,
    LINK_LOG_WALL = 114,
    LINK_LOG_WALL_TASK = 118
};

using LinkNamer = std::function<std::string(long long id)>;

// A device's linkage of one source before and after a save; `deviceName`
// names a linked device by its id.
std::vector<LinkLogEntry> DeviceLinkChanges(const std::string& source, const CAlarmLinkActCfg& before,
    const CAlarmLinkActCfg& after, const LinkNamer& deviceName);

// A plan's rules before and after a save (an added plan has none before, a
// deleted one none after).
std::vector<LinkLogEntry> PlanLinkChanges(
    const SiteData& site, const std::list<CAlarmLinkRule>& before, const std::list<CAlarmLinkRule>& after);
// A plan switched on or off: every action it holds changes.
std::vector<LinkLogEntry> PlanLinkHeld(const SiteData& site, const std::list<CAlarmLinkRule>& rules);

// Names for the log: a channel's or a device's name, else its id.
std::string LinkResourceName(const SiteData& site, long long id);

} // namespace sim
