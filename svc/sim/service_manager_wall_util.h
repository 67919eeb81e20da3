#pragma once
// What the wall operations share: one change of a wall under the site's lock,
// saved and announced (EVENT_WALL_WINDOWS_CHANGED, EVENT_WALL_ALARM_LINK_ENDED),
// and reads of one wall.

#include <functional>
#include <vector>

#include "records_wall.h"
#include "sim_walls.h"

namespace sim {
struct SiteData;
}

namespace simwall {

using WallChange = std::function<int(sim::SiteData&, sim::SimWall&, sim::WallChanges&)>;
using WindowChange = std::function<int(sim::SiteData&, sim::SimWall&, CVideoWallSceneWndBean&)>;

// One event of the type with a list of {id, wall} entries (lParam[0]) and the kind (lParam[1]).
void PostChangeList(int type, WALL_ID wallId, const std::vector<long long>& ids, int kind);
// Posts the events of what a change did.
void Announce(WALL_ID wallId, const sim::WallChanges& changes);
// SVC_ERR_NOT_FOUND for an unknown wall; the change's code otherwise.
int ChangeWall(WALL_ID wallId, const WallChange& change);
// One window of the wall, with the decoder online; a change that answers 0
// reports the window modified.
int ChangeWindow(WALL_ID wallId, long long wndId, const WindowChange& change);
// EVENT_WALL_ALARM_LINKED for the channel, its halves in lParam[0] and lParam[1].
// With liveSeconds > 0 the channel's alarm-linked lives on every wall end that
// many seconds later, each window's end announced (EVENT_WALL_ALARM_LINK_ENDED).
void PostWallAlarm(CHN_ID chnId, int liveSeconds = 0);
// The channel's alarm-linked lives end in `seconds` (sim_wall_alarm_ends.cpp).
void ScheduleAlarmLinkEnd(CHN_ID chnId, int seconds);
// Forgets the ends still due; a running one finishes first (reset, stop).
void CancelAlarmLinkEnds();
// EVENT_WALL_SEQUENCE_CHANGED for the wall.
void AnnounceSequence(WALL_ID wallId);
int ReadWall(WALL_ID wallId, const std::function<int(const sim::SiteData&, const sim::SimWall&)>& read);

} // namespace simwall
