/*
 * Prepares channels for the live trees. Each channel's favorite flag is set from the favourites of
 * the logged-in user, and SimPtzRoutes::Decorate adds its PTZ details. Both overloads compute the
 * favourite set once per call.
 */
#include "sim_live_marks.h"

#include <set>

#include "sim_ptzroute.h"
#include "sim_site.h"
#include "site_data.h"

namespace sim {
namespace {

// The channels in any favourites folder of the logged-in user.
std::set<long long> ViewerFavourites(SimSite& site)
{
    std::set<long long> ids;
    const long long user = site.Viewer();
    // With no logged-in user (an id of 0 or below), the set is empty and every flag becomes 0.
    if (user <= 0)
        return ids;
    site.Read([&](const SiteData& data) {
        for (const auto& item : data.favourites.channels) {
            const auto folder = data.favourites.folders.find(item.first);
            // A folder counts when it is the user's root folder, or when it is a known folder the
            // user owns.
            const bool mine = item.first == FavouriteRoot(user)
                || (folder != data.favourites.folders.end() && folder->second.owner == user);
            if (mine)
                ids.insert(item.second.begin(), item.second.end());
        }
    });
    return ids;
}

} // namespace

void MarkForViewer(SimSite& site, SimPtzRoutes& ptz, std::list<CChannelBean>& chns)
{
    const std::set<long long> favourites = ViewerFavourites(site);
    for (CChannelBean& chn : chns) {
        chn.favorite = favourites.count(chn.id) ? 1 : 0;
        ptz.Decorate(chn);
    }
}

void MarkForViewer(SimSite& site, SimPtzRoutes& ptz, CChannelBean& chn)
{
    chn.favorite = ViewerFavourites(site).count(chn.id) ? 1 : 0;
    ptz.Decorate(chn);
}

} // namespace sim
