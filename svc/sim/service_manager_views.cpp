// CServiceManager: favourites, saved views and sequence resources.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_views.h"

using sim::SimCore;

namespace {

// Edits the logged-in user's favourites and the site's saved views and patrols, and reports each
// change as service events. Every change runs through Site().Change by way of three helpers.
// ChangeFavourites puts one event per changed item into the event list handed to Change.
// ChangeRecords posts one event to a group when the change itself answered SVC_OK. RunBatch
// answers each entry of a batch and posts one event for the whole batch. Views with ids 1 to
// kDefaultViewCount are built in and refused by modify and delete, and new views and patrols take
// their ids from counters in the site data.
sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// lParam[0] usually carries the record id; l1 defaults to 0.
CEventBean MakeEvent(int type, long long l0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

// One change of the favourites of the logged-in user, saved with the site;
// `change` lists the folders or channels it changed.
int ChangeFavourites(int eventType, const std::function<int(sim::SiteData&, long long, std::vector<long long>&)>& change)
{
    // A viewer id of 0 or less means no one is logged in, and this is checked before any change
    // runs.
    const long long user = Site().Viewer();
    if (user <= 0)
        return SVC_ERR_NOT_LOGGED_IN;
    return Site().Change([&](sim::SiteData& site, std::vector<CEventBean>& events) {
        std::vector<long long> changed;
        const int rc = change(site, user, changed);
        if (rc != SVC_OK)
            return rc;
        for (long long id : changed) {
            // Folder changes carry the folder id; channel changes carry the channel's device id
            // from DevIdOf, then the channel id.
            events.push_back(eventType == EVENT_FAVOURITES_CHANGED
                    ? MakeEvent(eventType, id)
                    : MakeEvent(eventType, CChannelBean::DevIdOf(id), id));
        }
        return SVC_OK;
    });
}

// A change of views or sequence resources, saved and announced to `group`
// when `change` answered 0.
int ChangeRecords(int group, int eventType, long long id, const std::function<int(sim::SiteData&)>& change)
{
    // changeRc starts as SVC_ERR_FAILED, so no event is posted unless the lambda ran and answered
    // SVC_OK.
    int changeRc = SVC_ERR_FAILED;
    const int rc = Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) { return changeRc = change(site); });
    if (changeRc == SVC_OK)
        SimCore::Instance().PostServiceEvent(group, MakeEvent(eventType, id));
    return rc;
}

// The names of favourite folders, for the log (an unknown one by its id).
std::vector<std::string> FavouriteFolderNames(const std::list<long long>& ids)
{
    std::vector<std::string> names;
    // An unknown folder is logged by its number, so id 12 with no folder gives "12".
    Site().Read([&](const sim::SiteData& site) {
        for (long long id : ids) {
            const auto it = site.favourites.folders.find(id);
            names.push_back(it != site.favourites.folders.end() ? it->second.org.name : std::to_string(id));
        }
    });
    return names;
}

// Answers each entry of a batch; `one` changes one record.
int RunBatch(const char* op, int group, int eventType, std::list<CBatchTaskResult>& items,
    const std::function<int(sim::SiteData&, long long)>& one)
{
    if (items.empty())
        return SVC_ERR_INVALID_ARG;
    bool any = false;
    const int rc = Site().Change([&](sim::SiteData& site, std::vector<CEventBean>&) {
        for (CBatchTaskResult& item : items) {
            // TakeEntryFault can fail an entry before it is touched; only entries it passes reach
            // one.
            item.result = sim::TakeEntryFault(op, item.id);
            if (item.result == SVC_OK)
                item.result = one(site, item.id);
            any = any || item.result == SVC_OK;
        }
        return any ? SVC_OK : SVC_ERR_FAILED; // nothing to save
    });
    // A single entry's event carries its id; any larger batch carries 0. Deleting [5] posts 5, and
    // deleting [5, 6] posts 0, even if 6 failed.
    if (any)
        SimCore::Instance().PostServiceEvent(group, MakeEvent(eventType, items.size() == 1 ? items.front().id : 0));
    // When no entry succeeded the batch still answers SVC_OK, and the per-entry results tell why.
    return any ? rc : SVC_OK;
}

} // namespace

int CServiceManager::GetCollectRoot(long long& id)
{
    SIM_ENTER();
    // A non-zero session check result is returned before the viewer is read.
    if (const int rc = SimCore::Instance().Sessions().CheckSession())
        return rc;
    const long long user = Site().Viewer();
    if (user <= 0)
        return SVC_ERR_NOT_LOGGED_IN;
    id = sim::FavouriteRoot(user);
    return 0;
}

int CServiceManager::AddOrgInfo(COrgBean& org)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(org.name));
    // The change works on a copy, so the caller's org.id is set only on success.
    COrgBean added = org;
    const int rc = ChangeFavourites(EVENT_FAVOURITES_CHANGED,
        [&added](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            const int result = sim::AddFavouriteFolder(site, user, added);
            if (result == SVC_OK)
                changed.push_back(added.id);
            return result;
        });
    if (rc == SVC_OK)
        org.id = added.id;
    return simAudit_.Finish(rc);
}

int CServiceManager::ModifyOrgInfo(COrgBean org)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(org.name));
    return simAudit_.Finish(ChangeFavourites(EVENT_FAVOURITES_CHANGED,
        [&org](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            const int result = sim::RenameFavouriteFolder(site, user, org);
            if (result == SVC_OK)
                changed.push_back(org.id);
            return result;
        }));
}

int CServiceManager::BatchDeleteOrgInfo(const std::list<long long>& ids)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    // The folders go together or not at all: each is logged with the call's result.
    for (const std::string& name : FavouriteFolderNames(ids))
        simAudit_.Expect(-1, name);
    return simAudit_.Finish(ChangeFavourites(EVENT_FAVOURITES_CHANGED,
        [&ids](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            const int result = sim::DeleteFavouriteFolders(site, user, ids);
            // On success every requested id counts as changed and gets its own event.
            if (result == SVC_OK)
                changed.assign(ids.begin(), ids.end());
            return result;
        }));
}

int CServiceManager::AvAddChnsByOrg(long long folderId, const std::list<long long>& chnIds)
{
    SIM_ENTER();
    return ChangeFavourites(EVENT_DEVICE_DATA_CHANGED,
        [&](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            // AddFavouriteChannels fills the changed list itself, and each entry becomes an
            // EVENT_DEVICE_DATA_CHANGED event with device and channel id.
            return sim::AddFavouriteChannels(site, user, folderId, chnIds, changed);
        });
}

int CServiceManager::AvDelChnsByOrg(long long folderId, const std::list<long long>& chnIds)
{
    SIM_ENTER();
    return ChangeFavourites(EVENT_DEVICE_DATA_CHANGED,
        [&](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            return sim::RemoveFavouriteChannels(site, user, folderId, chnIds, changed);
        });
}

int CServiceManager::AvDelOneChn(long long chnId)
{
    SIM_ENTER();
    return ChangeFavourites(EVENT_DEVICE_DATA_CHANGED,
        [chnId](sim::SiteData& site, long long user, std::vector<long long>& changed) {
            return sim::RemoveFavouriteChannel(site, user, chnId, changed);
        });
}

int CServiceManager::ViewGetElement(long long id, CViewBean& view)
{
    SIM_ENTER();
    return Site().ReadData([&](const sim::SiteData& site) { return sim::GetView(site, id, view); });
}

int CServiceManager::ViewAddElement(CViewBean& view)
{
    SIM_ENTER();
    if (const int rc = sim::CheckView(view))
        return rc;
    CViewBean added = view;
    // Views added here are always type 1, while type 0 entries cannot be modified.
    added.type = 1;
    const int rc = ChangeRecords(EVENT_GROUP_VIEW, EVENT_VIEWS_CHANGED, 0, [&added](sim::SiteData& site) {
        // Post-increment: the view takes the current counter value, and the counter moves on for
        // the next add.
        added.id = site.nextViewId++;
        site.views[added.id] = added;
        return SVC_OK;
    });
    if (rc == SVC_OK) {
        view.id = added.id;
        view.type = added.type;
    }
    return rc;
}

int CServiceManager::ViewModifyElement(CViewBean& view)
{
    SIM_ENTER();
    if (const int rc = sim::CheckView(view))
        return rc;
    // Built-in views are refused before any change is attempted.
    if (view.id >= 1 && view.id <= sim::kDefaultViewCount)
        return SVC_ERR_NOT_SUPPORTED; // the default views are built in
    return ChangeRecords(EVENT_GROUP_VIEW, EVENT_VIEWS_CHANGED, view.id, [&view](sim::SiteData& site) {
        const auto it = site.views.find(view.id);
        // A type 0 view answers as if it were missing.
        if (it == site.views.end() || it->second.type == 0)
            return SVC_ERR_NOT_FOUND;
        it->second = view;
        // The type is forced back to 1 whatever the caller sent.
        it->second.type = 1;
        return SVC_OK;
    });
}

int CServiceManager::ViewDelElements(std::list<CBatchTaskResult>& items)
{
    SIM_ENTER();
    return RunBatch("ViewDelElements", EVENT_GROUP_VIEW, EVENT_VIEWS_CHANGED, items,
        [](sim::SiteData& site, long long id) {
            if (id >= 1 && id <= sim::kDefaultViewCount)
                return SVC_ERR_NOT_SUPPORTED;
            // erase returns the number removed, so 0 becomes SVC_ERR_NOT_FOUND.
            return site.views.erase(id) ? SVC_OK : SVC_ERR_NOT_FOUND;
        });
}

int CServiceManager::PatrolAddElement(CPatrolBean& patrol)
{
    SIM_ENTER();
    if (const int rc = sim::CheckPatrol(patrol))
        return rc;
    CPatrolBean added = patrol;
    const int rc = ChangeRecords(
        EVENT_GROUP_SEQUENCE, EVENT_SEQUENCES_CHANGED, 0, [&added](sim::SiteData& site) {
            // The patrol id comes from its own counter, the same way view ids do.
            added.id = site.nextPatrolId++;
            site.patrols[added.id] = added;
            return SVC_OK;
        });
    if (rc == SVC_OK)
        patrol.id = added.id;
    return rc;
}

int CServiceManager::PatrolModifyElement(CPatrolBean& patrol)
{
    SIM_ENTER();
    if (const int rc = sim::CheckPatrol(patrol))
        return rc;
    return ChangeRecords(EVENT_GROUP_SEQUENCE, EVENT_SEQUENCES_CHANGED, patrol.id,
        [&patrol](sim::SiteData& site) {
            const auto it = site.patrols.find(patrol.id);
            if (it == site.patrols.end())
                return SVC_ERR_NOT_FOUND;
            it->second = patrol;
            return SVC_OK;
        });
}

int CServiceManager::PatrolDelElements(std::list<CBatchTaskResult>& items)
{
    SIM_ENTER();
    return RunBatch("PatrolDelElements", EVENT_GROUP_SEQUENCE, EVENT_SEQUENCES_CHANGED, items,
        [](sim::SiteData& site, long long id) { return site.patrols.erase(id) ? SVC_OK : SVC_ERR_NOT_FOUND; });
}

int CServiceManager::PatrolEnable(int enable, std::list<CBatchTaskResult>& items)
{
    SIM_ENTER();
    return RunBatch("PatrolEnable", EVENT_GROUP_SEQUENCE, EVENT_SEQUENCES_CHANGED, items,
        [enable](sim::SiteData& site, long long id) {
            const auto it = site.patrols.find(id);
            if (it == site.patrols.end())
                return SVC_ERR_NOT_FOUND;
            // Any non-zero enable is stored as 1.
            it->second.enable = enable ? 1 : 0;
            return SVC_OK;
        });
}
