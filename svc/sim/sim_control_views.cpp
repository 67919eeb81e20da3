// sim_control: favourites and the entries of batch calls over views and sequences.
#include "sim_control.h"

#include "sim_core.h"
#include "sim_views.h"

namespace simctl {

// Forwards the operation, ids and code to the views simulation's FailEntriesOnce.
void FailEntriesOnce(const std::string& op, const std::vector<long long>& ids, int code)
{
    sim::FailEntriesOnce(op, ids, code);
}

// Returns 0 for an unknown user, which Favourites reads as "no tree".
long long FavouriteRootOf(const std::string& user)
{
    sim::SimUser found;
    if (!sim::SimCore::Instance().Site().UserByName(user, &found))
        return 0;
    return sim::FavouriteRoot(found.id);
}

// Always creates the root with parent -1, even when the user has no folders. Only folders whose
// owner maps to the same root are included. A channel list is attached only to a folder already in
// `out`, so lists for other users' folders are skipped.
std::map<long long, FavouriteFolderState> Favourites(const std::string& user)
{
    std::map<long long, FavouriteFolderState> out;
    const long long root = FavouriteRootOf(user);
    if (root == 0)
        return out;
    sim::SimCore::Instance().Site().ReadData([&](const sim::SiteData& site) {
        out[root].parentId = -1;
        for (const auto& item : site.favourites.folders) {
            if (sim::FavouriteRoot(item.second.owner) != root)
                continue;
            out[item.first].parentId = item.second.org.parentId;
            out[item.first].name = item.second.org.name;
        }
        for (const auto& item : site.favourites.channels) {
            const auto it = out.find(item.first);
            if (it != out.end())
                it->second.channels = item.second;
        }
        return 0;
    });
    return out;
}

} // namespace simctl
