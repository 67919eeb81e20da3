/*
 * Keeps each user's favourites folders and channel lists inside SiteData, answers the built-in and
 * stored saved views, checks views and patrols, and holds a table of failures injected per batch
 * entry. Every favourites operation first checks ownership through IsOwnFolder, and only then
 * reads or changes site.favourites. FavouritesFromJson rebuilds FavouritesData from the
 * "favourites" key: it drops entries that fail their range checks and folders cut off from their
 * owner's root, then sets the next folder id above every kept one. The failure table is shared
 * across the process and has its own mutex, apart from any site data.
 */
#include "sim_views.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "json_fields.h"
#include "records_video.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// The user's root is accepted without being stored among the folders; any other id must be a
// stored folder owned by this user.
bool IsOwnFolder(const SiteData& site, long long user, long long id)
{
    if (id == FavouriteRoot(user))
        return true;
    const auto it = site.favourites.folders.find(id);
    return it != site.favourites.folders.end() && it->second.owner == user;
}

// Counts 1, plus one for each stored folder met while walking up through parents, and stops at the
// first id that is not stored, such as a root. Example: a folder directly under a root gives 2,
// and a root gives 1.
int LevelOf(const SiteData& site, long long id)
{
    int level = 1;
    for (auto it = site.favourites.folders.find(id); it != site.favourites.folders.end();
         it = site.favourites.folders.find(it->second.org.parentId))
        ++level;
    return level;
}

// self is skipped so that renaming a folder to its own name is no clash; adding passes 0. Names
// are compared exactly.
bool SiblingNamed(const SiteData& site, long long parent, long long self, const std::string& name)
{
    for (const auto& item : site.favourites.folders) {
        const COrgBean& org = item.second.org;
        if (org.parentId == parent && org.id != self && org.name == name)
            return true;
    }
    return false;
}

// Only the empty string counts as blank; a name of spaces passes.
bool IsBlank(const std::string& text)
{
    return text.empty();
}

struct DefaultView {
    const char* name;
    int layout;
};
// Indexed by view id minus 1, so ids 1-5 map to entries 0-4.
const DefaultView kDefaultViews[kDefaultViewCount] = { { "1-Split", VIDEO_LAYOUT_1 },
    { "4-Split", VIDEO_LAYOUT_4 }, { "9-Split", VIDEO_LAYOUT_9 }, { "16-Split", VIDEO_LAYOUT_16 },
    { "25-Split", VIDEO_LAYOUT_25 } };

// Valid only for ids 1 to kDefaultViewCount. The view comes back with no panes and type 0.
CViewBean MakeDefaultView(int id)
{
    CViewBean view;
    view.id = id;
    view.type = 0;
    view.name = kDefaultViews[id - 1].name;
    view.layout = kDefaultViews[id - 1].layout;
    return view;
}

std::mutex g_entryMutex;
// Op name to entry id to a queue of codes, consumed from the front.
std::map<std::string, std::map<long long, std::vector<int>>> g_entryFaults;

} // namespace

int FavouriteFolderOf(const SiteData& site, long long user, long long id, COrgBean& org)
{
    if (user <= 0 || !IsOwnFolder(site, user, id))
        return SVC_ERR_NOT_FOUND;
    // The root is not stored, so it is made up here: parent -1, the folder type and an empty name.
    if (id == FavouriteRoot(user)) {
        org = COrgBean();
        org.id = id;
        org.parentId = -1;
        org.type = kFavouriteFolderType;
        return 0;
    }
    // IsOwnFolder has already shown that this id is stored.
    org = site.favourites.folders.at(id).org;
    return 0;
}

int FavouriteSubFolders(const SiteData& site, long long user, long long id, std::list<COrgBean>& orgs)
{
    orgs.clear();
    if (user <= 0 || !IsOwnFolder(site, user, id))
        return SVC_ERR_NOT_FOUND;
    // Found by scanning every folder for this parent, so they come back in ascending id order.
    for (const auto& item : site.favourites.folders) {
        if (item.second.org.parentId == id)
            orgs.push_back(item.second.org);
    }
    return 0;
}

int FavouriteChannels(const SiteData& site, long long user, long long id, std::list<CChannelBean>& chns)
{
    chns.clear();
    if (user <= 0 || !IsOwnFolder(site, user, id))
        return SVC_ERR_NOT_FOUND;
    const auto it = site.favourites.channels.find(id);
    if (it == site.favourites.channels.end())
        return 0;
    // Ids keep the order they were added in; a channel no longer on the site is reported with only
    // its id and device id.
    for (long long chnId : it->second) {
        const SimChannel* chn = site.FindChannel(chnId);
        if (chn) {
            chns.push_back(chn->bean);
        } else {
            CChannelBean gone;
            gone.id = chnId;
            gone.devId = CChannelBean::DevIdOf(chnId);
            chns.push_back(gone);
        }
    }
    return 0;
}

int AddFavouriteFolder(SiteData& site, long long user, COrgBean& org)
{
    if (user <= 0 || !IsOwnFolder(site, user, org.parentId))
        return SVC_ERR_NOT_FOUND;
    if (org.type != kFavouriteFolderType || IsBlank(org.name))
        return SVC_ERR_INVALID_ARG;
    // Example: the root is level 1, so a parent at level 9 may still take a child at level 10, and
    // a parent at level 10 is refused.
    if (LevelOf(site, org.parentId) >= kMaxFavouriteLevel)
        return SVC_ERR_OUT_OF_RANGE;
    if (SiblingNamed(site, org.parentId, 0, org.name))
        return SVC_ERR_NAME_EXISTS;
    // org is filled in for the caller: it comes back carrying its new id.
    org.id = site.favourites.nextFolderId++;
    site.favourites.folders[org.id] = FavouriteFolder { org, user };
    return 0;
}

int RenameFavouriteFolder(SiteData& site, long long user, const COrgBean& org)
{
    const auto it = site.favourites.folders.find(org.id);
    if (user <= 0 || it == site.favourites.folders.end() || it->second.owner != user)
        return SVC_ERR_NOT_FOUND;
    if (IsBlank(org.name))
        return SVC_ERR_INVALID_ARG;
    // Siblings are looked up under the stored parent, never under org.parentId.
    if (SiblingNamed(site, it->second.org.parentId, org.id, org.name))
        return SVC_ERR_NAME_EXISTS;
    it->second.org.name = org.name; // where a folder hangs is not the caller's to change
    return 0;
}

int DeleteFavouriteFolders(SiteData& site, long long user, const std::list<long long>& ids)
{
    if (ids.empty())
        return SVC_ERR_INVALID_ARG;
    // Repeated ids collapse. The first pass checks every id before the second erases anything, so
    // any refusal leaves all folders in place. A child that is itself being deleted does not block
    // its parent. Roots are never stored, so a root id is refused as not found.
    const std::set<long long> doomed(ids.begin(), ids.end());
    for (long long id : doomed) {
        const auto it = site.favourites.folders.find(id);
        if (user <= 0 || it == site.favourites.folders.end() || it->second.owner != user)
            return SVC_ERR_NOT_FOUND;
        for (const auto& item : site.favourites.folders) {
            if (item.second.org.parentId == id && !doomed.count(item.first))
                return SVC_ERR_FAILED;
        }
    }
    for (long long id : doomed) {
        site.favourites.folders.erase(id);
        // The folder's channel list goes with it.
        site.favourites.channels.erase(id);
    }
    return 0;
}

int AddFavouriteChannels(SiteData& site, long long user, long long folder, const std::list<long long>& ids,
    std::vector<long long>& changed)
{
    if (user <= 0 || !IsOwnFolder(site, user, folder))
        return SVC_ERR_NOT_FOUND;
    if (ids.empty())
        return SVC_ERR_INVALID_ARG;
    // Every channel is checked before any is added, so an unknown one leaves the folder unchanged.
    for (long long id : ids) {
        if (!site.FindChannel(id))
            return SVC_ERR_NOT_FOUND;
    }
    // The list is created on first use, for example for a root. An id repeated in ids is added,
    // and listed in changed, only once.
    std::vector<long long>& held = site.favourites.channels[folder];
    std::set<long long> present(held.begin(), held.end());
    for (long long id : ids) {
        if (present.insert(id).second) {
            held.push_back(id);
            changed.push_back(id);
        }
    }
    return 0;
}

int RemoveFavouriteChannels(SiteData& site, long long user, long long folder, const std::list<long long>& ids,
    std::vector<long long>& changed)
{
    if (user <= 0 || !IsOwnFolder(site, user, folder))
        return SVC_ERR_NOT_FOUND;
    const auto it = site.favourites.channels.find(folder);
    if (it == site.favourites.channels.end())
        return 0;
    // Ids not in the folder are ignored; changed gets the removed ids in the folder's order.
    const std::set<long long> gone(ids.begin(), ids.end());
    std::vector<long long>& held = it->second;
    for (long long id : held) {
        if (gone.count(id))
            changed.push_back(id);
    }
    held.erase(std::remove_if(held.begin(), held.end(), [&gone](long long id) { return gone.count(id) > 0; }),
        held.end());
    return 0;
}

int RemoveFavouriteChannel(SiteData& site, long long user, long long chnId, std::vector<long long>& changed)
{
    if (user <= 0)
        return SVC_ERR_NOT_LOGGED_IN;
    bool removed = false;
    for (auto& item : site.favourites.channels) {
        // Lists of folders owned by other users are left alone; the root's list counts when it is
        // the user's own.
        if (!IsOwnFolder(site, user, item.first))
            continue;
        std::vector<long long>& held = item.second;
        const auto end = std::remove(held.begin(), held.end(), chnId);
        removed = removed || end != held.end();
        held.erase(end, held.end());
    }
    if (removed)
        changed.push_back(chnId);
    return removed ? 0 : SVC_ERR_NOT_FOUND;
}

QJsonObject FavouritesToJson(const FavouritesData& data)
{
    QJsonArray folders;
    for (const auto& item : data.folders) {
        const COrgBean& org = item.second.org;
        folders.append(QJsonObject { { "id", static_cast<double>(org.id) },
            { "parent", static_cast<double>(org.parentId) }, { "owner", static_cast<double>(item.second.owner) },
            { "name", QString::fromStdString(org.name) } });
    }
    QJsonArray members;
    for (const auto& item : data.channels) {
        QJsonArray ids;
        for (long long id : item.second)
            ids.append(static_cast<double>(id));
        members.append(QJsonObject { { "folder", static_cast<double>(item.first) }, { "channels", ids } });
    }
    return QJsonObject { { "next", static_cast<double>(data.nextFolderId) }, { "folders", folders },
        { "members", members } };
}

FavouritesData FavouritesFromJson(const QJsonValue& value, JsonFields& fields)
{
    FavouritesData data;
    fields.SetPlace(QStringLiteral("favourites"));
    if (value.isUndefined())
        return data; // a file from before favourites
    if (!value.isObject()) {
        fields.Replaced("favourites", value, QStringLiteral("none"));
        return data;
    }
    const QJsonObject root = value.toObject();
    for (const QJsonValue& v : fields.Array(root, "folders")) {
        const QJsonObject o = v.toObject();
        long long id = 0, parent = 0, owner = 0;
        // A folder must have an id in the folder range, a parent in the root or folder range, an
        // owner small enough that its root stays below the folder range, and a name. A failing
        // entry is reported and skipped, and a later entry with the same id replaces an earlier
        // one.
        if (!v.isObject() || !JsonWholeNumber(o.value(QLatin1String("id")), kFavouriteFolderBase, kFavouriteIdEnd - 1, id)
            || !JsonWholeNumber(o.value(QLatin1String("parent")), kFavouriteRootBase, kFavouriteIdEnd - 1, parent)
            || !JsonWholeNumber(o.value(QLatin1String("owner")), 1, kFavouriteFolderBase - kFavouriteRootBase - 1, owner)
            || o.value(QLatin1String("name")).toString().isEmpty()) {
            fields.Replaced("folders", v, QStringLiteral("nothing"));
            continue;
        }
        FavouriteFolder folder;
        folder.owner = owner;
        folder.org.id = id;
        folder.org.parentId = parent;
        folder.org.type = kFavouriteFolderType;
        folder.org.name = o.value(QLatin1String("name")).toString().toStdString();
        data.folders[id] = folder;
    }
    // A folder whose parent is neither its owner's root nor a kept folder of the owner goes too.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = data.folders.begin(); it != data.folders.end();) {
            const long long parent = it->second.org.parentId;
            const auto up = data.folders.find(parent);
            const bool ok = parent == FavouriteRoot(it->second.owner)
                || (up != data.folders.end() && up->second.owner == it->second.owner);
            if (ok) {
                ++it;
                continue;
            }
            fields.Note(QStringLiteral("favourites folder %1 without its parent dropped").arg(it->first));
            it = data.folders.erase(it);
            dropped = true;
        }
    }
    for (const QJsonValue& v : fields.Array(root, "members")) {
        const QJsonObject o = v.toObject();
        long long folder = 0;
        // A root's list is kept without checking its owner; a folder's list only when that folder
        // was kept.
        if (!v.isObject() || !JsonWholeNumber(o.value(QLatin1String("folder")), kFavouriteRootBase, kFavouriteIdEnd - 1, folder)
            || (folder >= kFavouriteFolderBase && !data.folders.count(folder))) {
            fields.Replaced("members", v, QStringLiteral("nothing"));
            continue;
        }
        std::vector<long long>& held = data.channels[folder];
        for (const QJsonValue& c : o.value(QLatin1String("channels")).toArray()) {
            long long id = 0;
            // Channel ids must lie in 1 to kJsonIdLimit; a repeat within the same folder is
            // reported and dropped.
            if (JsonWholeNumber(c, 1, kJsonIdLimit, id) && std::find(held.begin(), held.end(), id) == held.end())
                held.push_back(id);
            else
                fields.Replaced("channels", c, QStringLiteral("nothing"));
        }
    }
    long long next = fields.Number(root, "next", kFavouriteFolderBase, kFavouriteFolderBase, kFavouriteIdEnd - 1);
    if (!data.folders.empty())
        next = std::max(next, data.folders.rbegin()->first + 1);
    data.nextFolderId = next;
    fields.SetPlace(QString());
    return data;
}

void QueryViews(const SiteData& site, std::list<CViewBean>& views)
{
    views.clear();
    // Default views come first, then stored views in ascending id order; stored views of type 0
    // are left out.
    for (int id = 1; id <= kDefaultViewCount; ++id)
        views.push_back(MakeDefaultView(id));
    for (const auto& item : site.views) {
        if (item.second.type != 0)
            views.push_back(item.second);
    }
}

int GetView(const SiteData& site, long long id, CViewBean& view)
{
    // Ids 1-5 always give the built-in views and are never read from the store.
    if (id >= 1 && id <= kDefaultViewCount) {
        view = MakeDefaultView(static_cast<int>(id));
        return 0;
    }
    const auto it = site.views.find(id);
    if (it == site.views.end() || it->second.type == 0)
        return SVC_ERR_NOT_FOUND;
    view = it->second;
    return 0;
}

int CheckView(const CViewBean& view)
{
    if (view.name.empty() || view.layout < 0 || view.layout >= VIDEO_LAYOUT_COUNT)
        return SVC_ERR_INVALID_ARG;
    // Only pane keys are checked; what each pane is bound to is not.
    for (const auto& pane : view.resMap) {
        if (pane.first < 0 || pane.first >= AV_SCREEN_WND_COUNT)
            return SVC_ERR_INVALID_ARG;
    }
    return 0;
}

int CheckPatrol(const CPatrolBean& patrol)
{
    if (patrol.name.empty() || patrol.chnList.empty()
        || patrol.chnList.size() > static_cast<size_t>(kMaxPatrolChannels))
        return SVC_ERR_INVALID_ARG;
    if (patrol.interval < kMinPatrolInterval || patrol.interval > kMaxPatrolInterval)
        return SVC_ERR_OUT_OF_RANGE;
    return 0;
}

// Codes pile up: an id listed twice, or in two calls, fails that many times, in the order given.
void FailEntriesOnce(const std::string& op, const std::vector<long long>& ids, int code)
{
    std::lock_guard<std::mutex> lock(g_entryMutex);
    for (long long id : ids)
        g_entryFaults[op][id].push_back(code);
}

int TakeEntryFault(const std::string& op, long long id)
{
    std::lock_guard<std::mutex> lock(g_entryMutex);
    const auto byOp = g_entryFaults.find(op);
    if (byOp == g_entryFaults.end())
        return 0;
    const auto it = byOp->second.find(id);
    if (it == byOp->second.end() || it->second.empty())
        return 0;
    // Returns the oldest code and removes it; an id whose queue empties is removed, while the op's
    // map stays.
    const int code = it->second.front();
    it->second.erase(it->second.begin());
    if (it->second.empty())
        byOp->second.erase(it);
    return code;
}

void ClearEntryFaults()
{
    std::lock_guard<std::mutex> lock(g_entryMutex);
    g_entryFaults.clear();
}

} // namespace sim
