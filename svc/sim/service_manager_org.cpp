// CServiceManager: organisations, logical groups, devices and channels.
#include "service_manager.h"

#include <algorithm>

#include "sim_core.h"
#include "sim_live_marks.h"
#include "sim_oprules.h"
#include "sim_views.h"

using sim::SimCore;

namespace {
sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// The element of an id with the device's key for its alarms filled in.
int Element(long long devId, CDeviceBean& dev)
{
    const int rc = Site().Device(devId, dev);
    if (rc != SVC_OK)
        return rc;
    CDeviceBean owner = dev;
    if (CChannelBean::NumberOf(devId) > 0 && Site().Device(CChannelBean::DevIdOf(devId), owner) == SVC_OK
        && owner.channelCount <= 1)
        dev.type = owner.type;
    dev.altId = sim::LinkAltIdOf(owner);
    return rc;
}

// Favourites folders answer the logical-group questions for their owner only.
int FavouritesRead(const std::function<int(const sim::SiteData&, long long)>& read)
{
    const long long user = Site().Viewer();
    if (user <= 0)
        return SVC_ERR_NOT_LOGGED_IN;
    return Site().ReadData([&](const sim::SiteData& site) { return read(site, user); });
}
} // namespace

int CServiceManager::OrgGetOrgList(long long orgId, std::list<COrgBean>& orgs)
{
    SIM_ENTER();
    return Site().OrgList(orgId, orgs);
}

int CServiceManager::OrgGetDevList(long long orgId, std::list<CDeviceBean>& devs)
{
    SIM_ENTER();
    const int rc = Site().DevList(orgId, devs);
    sim::HideDeviceSecrets(devs);
    return rc;
}

int CServiceManager::OrgGetRootOrgList(std::list<long long>& ids)
{
    SIM_ENTER();
    return Site().LogicRoots(ids);
}

int CServiceManager::OrgGetLogicOrgBean(long long id, COrgBean& org)
{
    SIM_ENTER();
    if (sim::IsFavouriteId(id))
        return FavouritesRead([&](const sim::SiteData& site, long long user) {
            return sim::FavouriteFolderOf(site, user, id, org);
        });
    return Site().LogicGroup(id, org);
}

// Direct sub-groups of a logical group, whatever the depth flag (callers pass 3).
int CServiceManager::OrgGetSubOrgList(long long id, std::list<COrgBean>& orgs, int depthFlag)
{
    (void)depthFlag;
    SIM_ENTER();
    if (sim::IsFavouriteId(id))
        return FavouritesRead([&](const sim::SiteData& site, long long user) {
            return sim::FavouriteSubFolders(site, user, id, orgs);
        });
    return Site().SubGroups(id, orgs);
}

// Flag 0: every channel of the kind; any other flag: the channels whose rights
// share a bit with it (-1: any right). Ascending number.
int CServiceManager::DevGetChannelList(
    long long devId, tagChannelType type, int flag, std::list<CChannelBean>& chns)
{
    SIM_ENTER();
    const int rc = Site().Channels(devId, type, chns, flag);
    if (rc == SVC_OK)
        sim::MarkForViewer(Site(), SimCore::Instance().PtzRoutes(), chns);
    return rc;
}

int CServiceManager::DevGetLogicChannelList(
    long long groupId, tagChannelType type, int flag, std::list<CChannelBean>& chns)
{
    SIM_ENTER();
    // A favourites folder lists its channels whatever kind and filter (the module type) is asked.
    if (sim::IsFavouriteId(groupId))
        return FavouritesRead([&](const sim::SiteData& site, long long user) {
            return sim::FavouriteChannels(site, user, groupId, chns);
        });
    const int rc = Site().LogicChannels(groupId, type, chns, flag);
    if (rc == SVC_OK)
        sim::MarkForViewer(Site(), SimCore::Instance().PtzRoutes(), chns);
    return rc;
}

// A camera's channel id answers the camera's element; the camera of a
// single-camera device carries that device's type. Either way altId is the
// device's key for the alarms it reports: its id, -1 until it has connected,
// and a key of the cloud's own for shared cloud recorders (36866, 36870).
int CServiceManager::DevGetElement(long long devId, CDeviceBean& dev)
{
    SIM_ENTER();
    const int rc = Element(devId, dev);
    sim::HideDeviceSecrets(dev);
    return rc;
}

// By register code (serial) or by the device's code (CDeviceBean::deviceCode).
int CServiceManager::DevGetElement(const std::string& code, CDeviceBean& dev)
{
    SIM_ENTER();
    const int bySerial = Site().DeviceBySerial(code, dev);
    if (bySerial != SVC_ERR_NOT_FOUND) {
        const int rc = bySerial == SVC_OK ? Element(dev.id, dev) : bySerial;
        sim::HideDeviceSecrets(dev);
        return rc;
    }
    const bool digits = !code.empty() && code.size() < 19
        && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return SVC_ERR_NOT_FOUND;
    const long long id = std::stoll(code);
    CDeviceBean found;
    if (Element(id, found) != SVC_OK || found.deviceCode != code)
        return SVC_ERR_NOT_FOUND;
    dev = found;
    sim::HideDeviceSecrets(dev);
    return SVC_OK;
}

// A camera without presets (or not a PTZ camera) gives an empty list; a
// device id the presets of the device's first PTZ camera.
int CServiceManager::PtzGetPresetList(long long chnId, std::list<CResourceBean>& presets)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    if (chnId > 0 && CChannelBean::NumberOf(chnId) == 0) {
        presets.clear();
        std::list<CChannelBean> video;
        const int rc = Site().Channels(chnId, CHANNEL_TYPE_VIDEO, video);
        if (rc != SVC_OK)
            return rc;
        for (const CChannelBean& chn : video) {
            if (chn.ptz)
                return Site().Presets(chn.id, presets);
        }
        return 0;
    }
    return Site().Presets(chnId, presets);
}

// A device id (channel number 0) gives the device's own rights word.
int CServiceManager::GetChnInfo(long long chnId, CChannelBean& chn)
{
    SIM_ENTER();
    const int rc = Site().Channel(chnId, chn);
    if (rc == SVC_OK) {
        SimCore::Instance().Video().ApplyVoiceFlags(chn);
        sim::MarkForViewer(Site(), SimCore::Instance().PtzRoutes(), chn);
    }
    return rc;
}

int CServiceManager::OrgGetOrgBean(long long orgId, COrgBean& org)
{
    SIM_ENTER();
    return Site().Org(orgId, org);
}
