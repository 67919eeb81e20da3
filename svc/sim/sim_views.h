#pragma once
// Favourites, saved views and sequence resources of the simulated site: the
// favourites' store and its form in site.json (key "favourites"), and the
// checks and changes the service operations make on all three.
//
// Favourites belong to a user: the root of user u is kFavouriteRootBase + u;
// folders (type 3) hang below it and never show among the logical groups.
// Saved views 1-5 are the built-in default views (type 0); stored views and
// sequence resources get ids above 2^32.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "records_device.h"
#include "records_patrol.h"
#include "records_view.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;
struct SiteData;

constexpr long long kFavouriteRootBase = 1LL << 40;
constexpr long long kFavouriteFolderBase = 1LL << 41;
constexpr long long kFavouriteIdEnd = 1LL << 42;
constexpr int kFavouriteFolderType = 3;
constexpr int kMaxFavouriteLevel = 10; // the root is level 1
constexpr long long kFirstStoredViewId = (1LL << 32) + 1;
constexpr long long kFirstStoredPatrolId = (1LL << 32) + 1;
constexpr int kDefaultViewCount = 5;
constexpr int kMaxPatrolChannels = 256;
constexpr int kMinPatrolInterval = 5;
constexpr int kMaxPatrolInterval = 300;

struct FavouriteFolder {
    COrgBean org; // type 3
    long long owner = 0; // user id
};

struct FavouritesData {
    std::map<long long, FavouriteFolder> folders; // by id; ascending is creation order
    std::map<long long, std::vector<long long>> channels; // folder or root id -> channel ids, in order added
    long long nextFolderId = kFavouriteFolderBase;
};

inline bool IsFavouriteId(long long id)
{
    return id >= kFavouriteRootBase && id < kFavouriteIdEnd;
}
inline long long FavouriteRoot(long long userId)
{
    return kFavouriteRootBase + userId;
}

// Favourites of one user. Each answers 0 or a code: SVC_ERR_NOT_FOUND for a
// folder that is not the user's, SVC_ERR_INVALID_ARG for a blank name or a
// wrong type, SVC_ERR_NAME_EXISTS for a sibling folder's name,
// SVC_ERR_OUT_OF_RANGE below a folder of the deepest level.
int FavouriteFolderOf(const SiteData& site, long long user, long long id, COrgBean& org);
int FavouriteSubFolders(const SiteData& site, long long user, long long id, std::list<COrgBean>& orgs);
// Channels of a folder in the order added; a channel gone from the site comes
// with its id alone.
int FavouriteChannels(const SiteData& site, long long user, long long id, std::list<CChannelBean>& chns);
// The changes list what they changed in `changed` (folder ids, or channel ids).
int AddFavouriteFolder(SiteData& site, long long user, COrgBean& org);
int RenameFavouriteFolder(SiteData& site, long long user, const COrgBean& org);
// All or nothing: the root, an unknown folder or one holding folders refuses the whole call.
int DeleteFavouriteFolders(SiteData& site, long long user, const std::list<long long>& ids);
// Channels already in the folder stay where they are; an unknown channel refuses the whole call.
int AddFavouriteChannels(SiteData& site, long long user, long long folder, const std::list<long long>& ids,
    std::vector<long long>& changed);
int RemoveFavouriteChannels(SiteData& site, long long user, long long folder, const std::list<long long>& ids,
    std::vector<long long>& changed);
// The channel leaves every folder of the user.
int RemoveFavouriteChannel(SiteData& site, long long user, long long chnId, std::vector<long long>& changed);

QJsonObject FavouritesToJson(const FavouritesData& data);
FavouritesData FavouritesFromJson(const QJsonValue& value, JsonFields& fields);

// Views: the default views first (ids 1-5, type 0), then the stored custom ones.
void QueryViews(const SiteData& site, std::list<CViewBean>& views);
int GetView(const SiteData& site, long long id, CViewBean& view);
// 0 or SVC_ERR_INVALID_ARG (blank name, layout outside 0-20, pane outside 0-63).
int CheckView(const CViewBean& view);
int CheckPatrol(const CPatrolBean& patrol); // also SVC_ERR_OUT_OF_RANGE for the interval

// Entries of batch calls made to fail by tests: each listed id fails once.
void FailEntriesOnce(const std::string& op, const std::vector<long long>& ids, int code);
int TakeEntryFault(const std::string& op, long long id); // 0 when none
void ClearEntryFaults();

} // namespace sim
