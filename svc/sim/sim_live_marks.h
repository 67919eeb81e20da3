#pragma once
// What the live channel trees show on a channel besides the site's own
// record: the favourite flag of the logged-in user, and the PTZ speed and
// recorded-patrol capability.

#include <list>

#include "records_device.h"

namespace sim {

class SimSite;
class SimPtzRoutes;

void MarkForViewer(SimSite& site, SimPtzRoutes& ptz, std::list<CChannelBean>& chns);
void MarkForViewer(SimSite& site, SimPtzRoutes& ptz, CChannelBean& chn);

} // namespace sim
