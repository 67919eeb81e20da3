// CServiceManager: e-maps, map pictures and what a drop on a map places.
#include "service_manager.h"

#include <algorithm>

#include <QFile>

#include "sim_core.h"
#include "sim_emap.h"
#include "sim_oprules.h"

using sim::EmapChange;
using sim::SimCore;
using sim::SiteData;

namespace {

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// Audit lines by what is added or changed.
enum { kSelRootMap = 0, kSelHotZone = 1, kSelHotSpot = 2 };

// A map with parentId 0 gives kSelRootMap, and a map with parent 5 gives kSelHotZone. Any element
// whose kind is not EMAP_KIND_MAP gives kSelHotSpot.
int SelectorOf(const CEmapPointBean& point)
{
    if (point.kind != EMAP_KIND_MAP)
        return kSelHotSpot;
    return point.parentId == 0 ? kSelRootMap : kSelHotZone;
}

void Announce(const std::set<EmapChange>& changes)
{
    // One EVENT_EMAP_CHANGED is posted per change, with the map id and flag in lParam. Because the
    // changes are a set, duplicate entries collapse into one event.
    for (const EmapChange& c : changes) {
        CEventBean e;
        e.type = EVENT_EMAP_CHANGED;
        e.lParam[0] = c.mapId;
        e.lParam[1] = c.flag;
        SimCore::Instance().PostServiceEvent(EVENT_GROUP_EMAP, e);
    }
}

// A change of the e-maps under the site's lock, saved, then announced.
int ChangeEmap(const std::function<int(SiteData&, std::set<EmapChange>&)>& change)
{
    // Changes are gathered inside the site update. They are posted only after UpdateData returns,
    // and whatever it returned.
    std::set<EmapChange> changes;
    const int rc = Site().UpdateData([&](SiteData& site) { return change(site, changes); });
    Announce(changes);
    return rc;
}

// Deletes each entry of the kind; `names` gets the name of each entry (empty when unknown).
int DeleteEach(std::list<CBatchTaskResult>& entries, int kind, std::vector<std::string>& names)
{
    // An empty list is rejected before the site is touched, so names stays empty.
    if (entries.empty())
        return SVC_ERR_INVALID_ARG;
    std::set<EmapChange> changes;
    const int saved = Site().UpdateData([&](SiteData& site) {
        for (CBatchTaskResult& entry : entries) {
            // The name is read before EmapDelete, because the element may no longer exist
            // afterwards.
            const sim::EmapElement* e = sim::FindEmap(site.emap, entry.id);
            names.push_back(e ? e->point.name : std::string());
            // Each entry keeps its own result code, so one missing id does not stop the others
            // from being deleted.
            entry.result = sim::EmapDelete(site.emap, entry.id, kind, changes);
        }
        // When no entry changed anything, the closure returns SVC_ERR_NOT_FOUND. The return below
        // maps that to SVC_OK, so per-entry failures show only in entry.result.
        return changes.empty() ? SVC_ERR_NOT_FOUND : SVC_OK;
    });
    Announce(changes);
    // Entries carry their own answers; only a failed write fails the call.
    return saved == SVC_ERR_NOT_FOUND ? SVC_OK : saved;
}

int DeleteAudited(sim::OpAudit& audit, std::list<CBatchTaskResult>& entries, int kind)
{
    std::vector<std::string> names;
    const int rc = DeleteEach(entries, kind, names);
    // DeleteEach pushes one name per entry in list order, so names[i] pairs with the i-th entry.
    // When names is empty (an empty list), nothing is recorded.
    size_t i = 0;
    for (const CBatchTaskResult& entry : entries) {
        if (i < names.size())
            audit.Record(entry.result, names[i++]);
    }
    return audit.Finish(rc);
}

// The hot spots' element ids of a channel: by the channel itself, or by its
// cloud device's register code.
const sim::EmapElement* PointOfChannel(const SiteData& site, long long chnId)
{
    // The device may be unknown; then dev is null and only points without a deviceKey can match.
    const sim::SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
    for (const auto& item : site.emap.elements) {
        const CEmapPointBean& p = item.second.point;
        if (p.kind != EMAP_KIND_POINT)
            continue;
        const bool byKey = dev && p.deviceKey == dev->bean.serial
            && CChannelBean::NumberOf(p.linkedId) == CChannelBean::NumberOf(chnId);
        // A point with a deviceKey matches when that key equals the device's serial and the
        // channel numbers agree. A point without one must have linkedId equal to chnId exactly.
        // The first match in map order wins.
        if (p.deviceKey.empty() ? p.linkedId == chnId : byKey)
            return &item.second;
    }
    return nullptr;
}

CDeviceBean SubDevice(const CDeviceBean& dev, const CChannelBean& chn)
{
    // The channel is presented as a device. It starts as a copy of the parent, then takes the
    // channel's id, name and status, and records the parent's id in parentDevId and lDevId.
    CDeviceBean sub = dev;
    sub.id = chn.id;
    sub.parentDevId = dev.id;
    sub.lDevId = dev.id;
    sub.name = chn.name;
    sub.status = chn.status;
    // channelCount is 1 for a video channel and 0 for alarm-in, alarm-point and door channels.
    sub.channelCount = chn.type == CHANNEL_TYPE_VIDEO ? 1 : 0;
    return sub;
}

} // namespace

int CServiceManager::EmapGetElement(long long id, CEmapPointBean& point)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const sim::EmapElement* e = sim::FindEmap(site.emap, id);
        if (!e)
            return SVC_ERR_NOT_FOUND;
        point = e->point;
        return SVC_OK;
    });
}

int CServiceManager::EmapGetElement(long long id, CEmapBean& map)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const sim::EmapElement* e = sim::FindEmap(site.emap, id);
        // Only maps are returned here; the id of a hot spot gives SVC_ERR_NOT_FOUND.
        if (!e || e->point.kind != EMAP_KIND_MAP)
            return SVC_ERR_NOT_FOUND;
        map = sim::EmapMapOut(site.emap, *e);
        return SVC_OK;
    });
}

int CServiceManager::EmapGetHotZone(long long mapId, std::list<CEmapPointBean>& points)
{
    SIM_ENTER();
    points.clear();
    return Site().ReadData([&](const SiteData& site) {
        // mapId 0 is accepted without a lookup and lists the top-level elements. Any other id must
        // exist.
        if (mapId != 0 && !sim::FindEmap(site.emap, mapId))
            return SVC_ERR_NOT_FOUND;
        for (const CEmapPointBean& p : sim::EmapChildren(site.emap, mapId))
            points.push_back(p);
        return SVC_OK;
    });
}

int CServiceManager::EmapAddElement(CEmapPointBean& point)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(SelectorOf(point), point.name));
    // EmapAdd gets a const copy, so the caller's point is left as it was passed in.
    const CEmapPointBean copy = point;
    return simAudit_.Finish(
        ChangeEmap([&](SiteData& site, std::set<EmapChange>& changes) { return sim::EmapAdd(site, copy, changes); }));
}

int CServiceManager::EmapModifyElement(CEmapPointBean& point)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Selected(SelectorOf(point), point.name));
    // Unlike EmapAddElement, the caller's own point is passed to EmapModify.
    return simAudit_.Finish(ChangeEmap(
        [&](SiteData& site, std::set<EmapChange>& changes) { return sim::EmapModify(site.emap, point, changes); }));
}

int CServiceManager::EmapDelHotZones(std::list<CBatchTaskResult>& maps)
{
    SIM_ENTER();
    // A root map (no parent) has its own text; the client deletes one at a time.
    int selector = 1;
    // The selector defaults to 1 (hot zone) and becomes 0 only when the first entry is an existing
    // root map. Later entries are never looked at.
    if (!maps.empty()) {
        Site().ReadData([&](const SiteData& site) {
            const auto it = site.emap.elements.find(maps.front().id);
            if (it != site.emap.elements.end() && it->second.point.parentId == 0)
                selector = 0;
            return 0;
        });
    }
    SIM_AUDIT(sim::OpCall::Selected(selector));
    return DeleteAudited(simAudit_, maps, EMAP_KIND_MAP);
}

int CServiceManager::EmapDelHotPoints(std::list<CBatchTaskResult>& points)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return DeleteAudited(simAudit_, points, EMAP_KIND_POINT);
}

int CServiceManager::EmapGetRelatedPoint(long long chnId, CEmapPointBean& point)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const sim::EmapElement* e = PointOfChannel(site, chnId);
        if (!e)
            return SVC_ERR_NOT_FOUND;
        point = e->point;
        return SVC_OK;
    });
}

int CServiceManager::EmapModifyMapPos(long long mapId, int hPos, int vPos, int zoom)
{
    SIM_ENTER();
    // Only the view position and zoom change here. On success, saving is left to Emap().SaveSoon.
    const int rc = Site().Change(
        [&](SiteData& site, std::vector<CEventBean>&) { return sim::EmapSetView(site.emap, mapId, hPos, vPos, zoom); },
        false);
    if (rc == SVC_OK)
        SimCore::Instance().Emap().SaveSoon();
    return rc;
}

int CServiceManager::EmapGetRelatedAlarm(long long id, std::list<long long>& alarmIds)
{
    SIM_ENTER();
    alarmIds.clear();
    std::set<long long> channels;
    // Channels are collected under the read lock, and Related is called after the lock is
    // released.
    const int rc = Site().ReadData([&](const SiteData& site) {
        if (!sim::FindEmap(site.emap, id))
            return SVC_ERR_NOT_FOUND;
        channels = sim::EmapChannelsOf(site.emap, id);
        return SVC_OK;
    });
    // On failure alarmIds stays empty.
    if (rc == SVC_OK)
        alarmIds = SimCore::Instance().Emap().Related(channels);
    return rc;
}

int CServiceManager::EmapClearAlarm(long long id)
{
    SIM_ENTER();
    std::string name;
    std::set<long long> channels;
    const int rc = Site().ReadData([&](const SiteData& site) {
        const sim::EmapElement* e = sim::FindEmap(site.emap, id);
        if (!e)
            return SVC_ERR_NOT_FOUND;
        name = e->point.name;
        channels = sim::EmapChannelsOf(site.emap, id);
        return SVC_OK;
    });
    // The audit starts only after the lookup, so it can name the element. For an unknown id the
    // name is empty, and Clear is skipped.
    SIM_AUDIT(sim::OpCall::Params(name));
    if (rc == SVC_OK)
        SimCore::Instance().Emap().Clear(channels);
    return simAudit_.Finish(rc);
}

int CServiceManager::PicAddElement(CEmapPic& pic)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(pic.name.toStdString()));
    long long id = 0;
    Site().Change(
        [&](SiteData& site, std::vector<CEventBean>&) {
            // The picture id is taken before the file is stored. If a later step fails, that id is
            // left unused, because nextPicId has already moved on.
            id = site.emap.nextPicId++;
            return SVC_OK;
        },
        false);
    CEmapPic stored;
    stored.name = pic.name;
    // Only the copy is kept: the chosen file is read here and never again.
    if (const int rc = sim::EmapStorePicture(pic.LocalFileName, id, stored))
        return simAudit_.Finish(rc);
    const int rc = Site().UpdateData([&](SiteData& site) {
        site.emap.pictures[id] = stored;
        return SVC_OK;
    });
    // If the record cannot be kept, the copied file is deleted, so no stored file is left without
    // a record.
    if (rc != SVC_OK) {
        QFile::remove(sim::EmapPicturePath(stored.fileName));
        return simAudit_.Finish(rc);
    }
    // On success the caller's pic is replaced by the output form of the stored record.
    pic = sim::EmapPicOut(stored);
    return simAudit_.Finish(SVC_OK);
}

int CServiceManager::PicGetElement(long long id, CEmapPic& pic)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const auto it = site.emap.pictures.find(id);
        if (it == site.emap.pictures.end())
            return SVC_ERR_NOT_FOUND;
        pic = sim::EmapPicOut(it->second);
        return SVC_OK;
    });
}

int CServiceManager::PicQueryElement(std::list<CEmapPic>& pics)
{
    SIM_ENTER();
    pics.clear();
    return Site().ReadData([&](const SiteData& site) {
        for (const auto& item : site.emap.pictures)
            pics.push_back(sim::EmapPicOut(item.second));
        return SVC_OK;
    });
}

int CServiceManager::PicDelElements(std::list<CBatchTaskResult>& pics)
{
    SIM_ENTER();
    // The audit logs the entry count before the empty check, so an empty call is audited too.
    SIM_AUDIT(sim::OpCall::Params(std::to_string(pics.size())));
    if (pics.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    std::vector<QString> files;
    const int rc = ChangeEmap([&](SiteData& site, std::set<EmapChange>& changes) {
        for (CBatchTaskResult& entry : pics)
            entry.result = sim::EmapDeletePicture(site.emap, entry.id, changes, files);
        return SVC_OK;
    });
    // The records are gone (and saved) before their files.
    if (rc == SVC_OK) {
        for (const QString& file : files)
            QFile::remove(file);
    }
    return simAudit_.Finish(rc);
}

int CServiceManager::GetSubDevList(long long devId, std::list<CDeviceBean>& subDevices)
{
    SIM_ENTER();
    subDevices.clear();
    CDeviceBean dev;
    // An unknown device returns Site().Device's error with an empty list.
    if (const int rc = Site().Device(devId, dev))
        return rc;
    std::list<CChannelBean> chns;
    Site().Channels(devId, CHANNEL_TYPE_VIDEO, chns);
    // Video channels take precedence. Only a device with none lists its alarm-in, alarm-point and
    // door channels, in that order.
    if (chns.empty()) {
        for (int type : { CHANNEL_TYPE_ALARM_IN, CHANNEL_TYPE_ALARM_POINT, CHANNEL_TYPE_DOOR }) {
            std::list<CChannelBean> ofType;
            Site().Channels(devId, type, ofType);
            chns.splice(chns.end(), ofType);
        }
    }
    for (const CChannelBean& chn : chns)
        subDevices.push_back(SubDevice(dev, chn));
    // SubDevice copies every device field, so secrets are masked here as they are in the device
    // lists.
    sim::HideDeviceSecrets(subDevices);
    return SVC_OK;
}

int CServiceManager::GroupGetCameraList(long long orgId, std::list<CCameraBean>& cameras, int flag)
{
    SIM_ENTER();
    cameras.clear();
    // Bit 0 adds all descendants of orgId, and bit 1 switches to the logical group tree. For
    // example, flag 3 lists cameras in orgId's logical group and in every group below it.
    const bool below = (flag & 1) != 0;
    const bool logical = (flag & 2) != 0;
    return Site().ReadData([&](const SiteData& site) {
        const auto& tree = logical ? site.groups : site.orgs;
        if (tree.find(orgId) == tree.end())
            return SVC_ERR_NOT_FOUND;
        std::set<long long> orgs { orgId };
        // Parents are listed before their children often enough, not always: repeat until stable.
        for (size_t before = 0; below && before != orgs.size();) {
            before = orgs.size();
            for (const auto& item : tree) {
                if (orgs.count(item.second.parentId))
                    orgs.insert(item.first);
            }
        }
        for (const auto& item : site.devices) {
            const sim::SimDevice& dev = item.second;
            for (const sim::SimChannel& chn : dev.channels) {
                if (chn.bean.type != CHANNEL_TYPE_VIDEO)
                    continue;
                // The physical tree matches the device's orgId, and the logical tree matches each
                // channel's logicOrgId.
                if (!orgs.count(logical ? chn.bean.logicOrgId : dev.bean.orgId))
                    continue;
                CCameraBean camera;
                camera.id = chn.bean.id;
                camera.chnId = chn.bean.id;
                camera.name = chn.bean.name;
                camera.status = chn.bean.status;
                cameras.push_back(camera);
            }
        }
        return SVC_OK;
    });
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups)
{
    SIM_ENTER();
    if (!observer || groups.empty())
        return SVC_ERR_INVALID_ARG;
    // Every group is checked before any attach, so a bad group leaves the observer unattached. An
    // Attach failure midway leaves the earlier groups attached.
    for (tagEventGroup group : groups) {
        if (group < 0 || group >= EVENT_GROUP_COUNT)
            return SVC_ERR_INVALID_ARG;
    }
    for (tagEventGroup group : groups) {
        if (const int rc = SimCore::Instance().Events().Attach(group, observer))
            return rc;
    }
    return SVC_OK;
}

// Never fails (an injected delay applies), like the single-group detach.
int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups)
{
    SimCore& core = SimCore::Instance();
    core.Faults().Enter(__func__);
    // Out-of-range groups are skipped silently rather than failing the detach.
    if (!observer)
        return SVC_ERR_INVALID_ARG;
    for (tagEventGroup group : groups) {
        if (group >= 0 && group < EVENT_GROUP_COUNT)
            core.Events().Detach(group, observer);
    }
    return SVC_OK;
}
