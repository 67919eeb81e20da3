/*
 * Simulates the cloud device service on top of the shared site data. Each SimCloudDevices call
 * runs inside SimSite::Read or SimSite::Change, which hand it the SiteData and, for changes, an
 * event list to raise. The logged-in cloud user is kept in site.cloud.user, and every list, manage
 * and share call is scoped to that user. Cloud records live in site.cloud.devices. Managing one
 * copies it into site.devices under the same id with its channels, and unmanaging erases that
 * copy. Shares give another account access until validUntil, and SeedCloudData fills the cloud
 * records once from the built-in accounts and the site's shared devices.
 */
#include "sim_cloud_devices.h"

#include <algorithm>
#include <mutex>

#include <QDateTime>
#include <QString>

#include "sim_cloud.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {

// These are the choices a share may grant; Share splits the list on ';' and accepts only an exact
// match of one entry.
const char* const kCloudPermissions = "Live View;Playback;Live View and Playback";

namespace {

// Counted in QString units by AddByCode and Rename, so a 63-character name passes and a
// 64-character one is rejected.
constexpr int kMaxNameLength = 63;

// Guards g_webRequests, the process-wide list of pages asked for by GotoWebUrl and read back by
// WebUrlRequests.
std::mutex g_webMutex;
std::vector<int> g_webRequests;

// Share validity here is compared with the system clock directly, so a clock pinned through
// ClockNow does not affect it.
long long Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

CEventBean Event(int type, long long l0 = 0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

bool IsNvr(int type)
{
    return type == DEVICE_TYPE_CLOUD_NVR || type == DEVICE_TYPE_CLOUD_SHARED_NVR;
}

// Linear search by id; the pointer points into site.cloud.devices, and a later push_back or erase
// there invalidates it.
CloudDevice* Find(SiteData& site, long long id)
{
    for (CloudDevice& d : site.cloud.devices) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

// Returns the first share of the device to the user that has not expired; a share whose validUntil
// equals now already counts as expired.
const CloudShare* ShareTo(const SiteData& site, long long devId, const std::string& user, long long now)
{
    for (const CloudShare& s : site.cloud.shares) {
        if (s.devId == devId && s.user == user && s.validUntil > now)
            return &s;
    }
    return nullptr;
}

bool Managed(const SiteData& site, long long id)
{
    return site.FindDevice(id) != nullptr;
}

// A managed device reports its live status from the site; an unmanaged one falls back to the
// status stored in the cloud record.
int StatusOf(const SiteData& site, const CloudDevice& d)
{
    const SimDevice* dev = site.FindDevice(d.id);
    return dev ? dev->bean.status : d.status;
}

// Builds the row a cloud list shows. With a share, the device appears as a shared cloud device:
// its type is mapped to the shared NVR or IPC type, and its owner and expiry are filled in.
// Without one, it is an own encoding device with its cloud type.
CDeviceBean BeanOf(const SiteData& site, const CloudDevice& d, const CloudShare* share)
{
    CDeviceBean b;
    b.id = d.id;
    b.name = d.name;
    b.ip = d.ip;
    b.permissions = d.permissions;
    b.status = StatusOf(site, d);
    b.online = IsOnlineStatus(b.status) ? 1 : 0;
    b.managed = Managed(site, d.id) ? 1 : 0;
    b.devText = std::to_string(d.id);
    b.serial = d.serial;
    b.model = d.model;
    b.configuration = d.configuration;
    b.channelCount = d.channels;
    if (share) {
        b.category = DEVICE_KIND_SHARED_CLOUD;
        b.type = IsNvr(d.type) ? DEVICE_TYPE_CLOUD_SHARED_NVR : DEVICE_TYPE_CLOUD_SHARED_IPC;
        b.owner = d.account;
        // Clamped to the largest int, so a far-future expiry still fits the bean's int field.
        b.validUntil = static_cast<int>(std::min<long long>(share->validUntil, 0x7FFFFFFF));
    } else {
        b.category = DEVICE_KIND_ENCODING;
        b.type = d.type;
    }
    return b;
}

// Finds the organisation named kCloudOrgName directly under the physical root and creates it when
// absent; ManageInSite treats a result of 0 or less as failure.
long long CloudOrg(SiteData& site)
{
    for (const auto& item : site.orgs) {
        if (item.second.parentId == kPhysicalRootId && item.second.name == kCloudOrgName)
            return item.first;
    }
    return sim::AddOrg(site, kPhysicalRootId, kCloudOrgName);
}

// The erase is the only check, so an id not in site.devices raises no events. The list event's
// second lParam is 1 for a removal, where ManageInSite passes 0 for an addition.
void Unmanage(SiteData& site, long long id, std::vector<CEventBean>& events)
{
    if (site.devices.erase(id) == 0)
        return;
    events.push_back(Event(EVENT_DEVICE_LIST_CHANGED, id, 1));
    events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
}

// Counts the user's devices that are managed in the site, whether own or shared to them by a live
// share; UpdateManageState and AddByCode compare this count with CLOUD_MANAGED_LIMIT.
int ManagedCount(const SiteData& site, const std::string& user, long long now)
{
    int count = 0;
    for (const CloudDevice& d : site.cloud.devices) {
        if (Managed(site, d.id) && (d.account == user || ShareTo(site, d.id, user, now)))
            ++count;
    }
    return count;
}

// Hands out the next device id and advances the counter; past kMaxDeviceId it returns -1 and
// leaves nextDevId unchanged.
long long ReserveId(SiteData& site)
{
    if (site.nextDevId > kMaxDeviceId)
        return -1;
    return site.nextDevId++;
}

// The id is left for the caller to set.
CloudDevice FromCamera(const CloudCamera& cam, const std::string& account)
{
    CloudDevice d;
    d.account = account;
    d.serial = cam.serial;
    d.name = cam.name;
    d.type = cam.type;
    d.model = cam.model;
    // An NVR gets a configuration such as "4CH/1HDD" for four channels; every other type gets
    // "1CH".
    d.configuration = cam.type == DEVICE_TYPE_CLOUD_NVR ? std::to_string(cam.channels) + "CH/1HDD" : "1CH";
    d.ip = "0.0.0.0";
    d.channels = cam.channels;
    d.channelPrefix = cam.channelPrefix;
    d.status = cam.status;
    d.permissions = kCloudPermissions;
    return d;
}

} // namespace

const std::vector<CloudRegistryEntry>& CloudRegistry()
{
    static const std::vector<CloudRegistryEntry> entries {
        { "ORVR-2026-0001", "Cloud Cam Patio", DEVICE_TYPE_CLOUD_IPC, "OIP-C20", 1, 0 },
        { "ORVR-2026-0002", "Cloud NVR Shed", DEVICE_TYPE_CLOUD_NVR, "ONV-1104C", 4, 0 },
        { "ORVR-2026-0003", "Cloud Cam Gate", DEVICE_TYPE_CLOUD_IPC, "OIP-C20", 1, kDeviceOffline },
    };
    return entries;
}

// Runs once per site: the seeded flag is set first, so later Login or AddByCode calls skip the
// work.
void SeedCloudData(SiteData& site)
{
    if (site.cloud.seeded)
        return;
    site.cloud.seeded = true;
    for (const CloudAccount& account : CloudAccounts()) {
        for (const CloudCamera& cam : account.cameras) {
            CloudDevice d = FromCamera(cam, account.name);
            d.id = 0;
            // A camera whose serial already names a site device takes that device's id, so its
            // cloud record is the device already in the site and counts as managed. Otherwise a
            // fresh id is reserved. When ids run out, the camera is left out.
            for (const auto& item : site.devices) {
                if (!cam.serial.empty() && item.second.bean.serial == cam.serial)
                    d.id = item.first;
            }
            if (d.id == 0)
                d.id = ReserveId(site);
            if (d.id > 0)
                site.cloud.devices.push_back(d);
        }
    }
    // The site's shared cloud devices are the China account's, shared with the demo account.
    const std::string owner = CloudAccounts().size() > 1 ? CloudAccounts()[1].name : std::string();
    const std::string to = CloudAccounts().empty() ? std::string() : CloudAccounts()[0].name;
    int n = 0;
    for (auto& item : site.devices) {
        CDeviceBean& b = item.second.bean;
        if (b.category != DEVICE_KIND_SHARED_CLOUD || owner.empty())
            continue;
        // A shared device without a serial gets one from a counter starting at 201, zero-padded to
        // eight digits; the first becomes "ORVC00000201". The counter advances for every shared
        // device, with or without a serial.
        if (b.serial.empty())
            b.serial = QStringLiteral("ORVC%1").arg(201 + n, 8, 10, QLatin1Char('0')).toStdString();
        ++n;
        CloudDevice d;
        d.id = item.first;
        d.account = owner;
        d.serial = b.serial;
        d.name = b.name;
        d.type = b.type == DEVICE_TYPE_CLOUD_SHARED_NVR ? DEVICE_TYPE_CLOUD_NVR : DEVICE_TYPE_CLOUD_IPC;
        d.model = b.model;
        // Only video channels count, and a device with none still records one channel.
        int channels = 0;
        for (const SimChannel& chn : item.second.channels)
            channels += chn.bean.type == CHANNEL_TYPE_VIDEO ? 1 : 0;
        d.channels = std::max(1, channels);
        d.configuration = std::to_string(d.channels) + "CH";
        d.ip = b.ip;
        d.channelPrefix = b.name;
        d.status = b.status;
        d.permissions = kCloudPermissions;
        site.cloud.devices.push_back(d);
        CloudShare share;
        share.devId = d.id;
        share.user = to;
        share.permission = "Live View";
        share.validUntil = QDateTime(QDate(2036, 12, 31), QTime(0, 0)).toSecsSinceEpoch();
        share.description = "Shop and street";
        site.cloud.shares.push_back(share);
    }
}

// Brings the device into the site under its own id.
bool ManageInSite(SiteData& site, const CloudDevice& d, bool shared, std::vector<CEventBean>& events)
{
    if (Managed(site, d.id))
        return true;
    const long long org = CloudOrg(site);
    if (org <= 0)
        return false;
    CDeviceBean bean;
    bean.id = d.id;
    bean.orgId = org;
    const auto alias = site.cloud.aliases.find(d.id);
    bean.name = alias != site.cloud.aliases.end() && !alias->second.empty() ? alias->second : d.name;
    bean.category = shared ? DEVICE_KIND_SHARED_CLOUD : DEVICE_KIND_ENCODING;
    bean.type = shared ? (IsNvr(d.type) ? DEVICE_TYPE_CLOUD_SHARED_NVR : DEVICE_TYPE_CLOUD_SHARED_IPC) : d.type;
    bean.status = d.status;
    bean.ip = d.ip;
    bean.model = d.model;
    bean.serial = d.serial;
    bean.configuration = d.configuration;
    bean.version = "V5.2.0 build 260101";
    SimDevice dev;
    dev.bean = bean;
    dev.rights = DefaultDeviceRights(bean);
    site.devices[d.id] = dev;
    // Keeps nextDevId above every id placed in site.devices, so a later ReserveId cannot hand this
    // id out again.
    if (site.nextDevId <= d.id)
        site.nextDevId = d.id + 1;
    for (int n = 1; n <= d.channels; ++n) {
        const std::string name = d.channels == 1
            ? d.channelPrefix
            : d.channelPrefix + (n < 10 ? " 0" : " ") + std::to_string(n);
        // Channels of an online device get status 0 and the others kChannelOffline; the names
        // follow the same prefix-and-number rule as SyncCloudCameras.
        sim::AddChannel(site, d.id, CHANNEL_TYPE_VIDEO, name, IsOnlineStatus(d.status) ? 0 : kChannelOffline);
    }
    events.push_back(Event(EVENT_DEVICE_LIST_CHANGED, d.id, 0));
    events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, d.id, 0));
    return true;
}

SimCloudDevices::SimCloudDevices(SimSite& site)
    : m_site(site)
{
}

// Account and password are checked before the site is touched, so a failed login leaves the
// current cloud user in place. A successful one seeds the cloud data if needed and replaces the
// user.
int SimCloudDevices::Login(const std::string& user, const std::string& password)
{
    const CloudAccount* account = FindCloudAccount(user);
    if (!account || !CheckPassword(account->password, password))
        return SVC_ERR_WRONG_CREDENTIALS;
    m_site.Change(
        [&](SiteData& site, std::vector<CEventBean>& events) {
            SeedCloudData(site);
            site.cloud.user = user;
            events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
            return 0;
        },
        true);
    return 0;
}

// Only reports whether a cloud user is logged in; nothing changes.
int SimCloudDevices::Refresh()
{
    int rc = SVC_ERR_NOT_LOGGED_IN;
    m_site.Read([&](const SiteData& site) { rc = site.cloud.user.empty() ? SVC_ERR_NOT_LOGGED_IN : 0; });
    return rc;
}

// Only the user is cleared; managed cloud devices stay in the site and the cloud records are kept.
int SimCloudDevices::Logout()
{
    return m_site.Change(
        [&](SiteData& site, std::vector<CEventBean>& events) {
            if (site.cloud.user.empty())
                return SVC_ERR_NOT_LOGGED_IN;
            site.cloud.user.clear();
            events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
            return 0;
        },
        false);
}

// The user is copied out even when empty, and then the not-logged-in error is returned.
int SimCloudDevices::LoginUser(std::string& user)
{
    m_site.Read([&](const SiteData& site) { user = site.cloud.user; });
    return user.empty() ? SVC_ERR_NOT_LOGGED_IN : 0;
}

// Accepts only the register and forgot-password pages and records each request in order,
// duplicates included.
int SimCloudDevices::GotoWebUrl(int page)
{
    if (page != CLOUD_WEB_REGISTER && page != CLOUD_WEB_FORGOT_PASSWORD)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(g_webMutex);
    g_webRequests.push_back(page);
    return 0;
}

// Returns a copy taken under the lock.
std::vector<int> SimCloudDevices::WebUrlRequests()
{
    std::lock_guard<std::mutex> lock(g_webMutex);
    return g_webRequests;
}

// kind is used directly as an index into the four lists, in the order own, shared, own managed,
// shared managed. An out-of-range kind is rejected before anything is built.
int SimCloudDevices::List(int kind, std::list<CDeviceBean>& devices)
{
    devices.clear();
    if (kind < DEV_CLOUD_OWN || kind > DEV_CLOUD_SHARED_MANAGED)
        return SVC_ERR_INVALID_ARG;
    std::list<CDeviceBean> lists[4];
    const int rc = Lists(lists[0], lists[1], lists[2], lists[3]);
    devices.swap(lists[kind]);
    return rc;
}

// Returns 0 even with no cloud user, leaving all four lists empty. Each managed list holds copies
// of rows from its full list.
int SimCloudDevices::Lists(std::list<CDeviceBean>& own, std::list<CDeviceBean>& shared,
    std::list<CDeviceBean>& ownManaged, std::list<CDeviceBean>& sharedManaged)
{
    own.clear();
    shared.clear();
    ownManaged.clear();
    sharedManaged.clear();
    const long long now = Now();
    m_site.Read([&](const SiteData& site) {
        const std::string& user = site.cloud.user;
        if (user.empty())
            return;
        for (const CloudDevice& d : site.cloud.devices) {
            if (d.account == user) {
                own.push_back(BeanOf(site, d, nullptr));
                if (own.back().managed)
                    ownManaged.push_back(own.back());
            } else if (const CloudShare* share = ShareTo(site, d.id, user, now)) {
                shared.push_back(BeanOf(site, d, share));
                if (shared.back().managed)
                    sharedManaged.push_back(shared.back());
            }
        }
    });
    return 0;
}

int SimCloudDevices::UpdateManageState(const std::list<long long>& ids, int manage)
{
    const long long now = Now();
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        if (user.empty())
            return SVC_ERR_NOT_LOGGED_IN;
        // Every id is checked before anything changes. An unknown device, or one neither owned nor
        // shared live to the user, fails the whole call with no change. adding counts only ids not
        // yet managed, though a repeated unmanaged id counts twice. For example, with L-1 managed
        // devices and two new ids, the total L+1 exceeds the limit L and is refused.
        std::vector<std::pair<const CloudDevice*, bool>> chosen; // device, shared
        int adding = 0;
        for (long long id : ids) {
            const CloudDevice* d = Find(site, id);
            const bool shared = d && d->account != user;
            if (!d || (shared && !ShareTo(site, id, user, now)))
                return SVC_ERR_NOT_FOUND;
            if (!Managed(site, id))
                ++adding;
            chosen.push_back({ d, shared });
        }
        if (manage && ManagedCount(site, user, now) + adding > CLOUD_MANAGED_LIMIT)
            return SVC_ERR_DEVICE_LIMIT;
        // With manage 0 each chosen device is erased from the site; ManageInSite's result is
        // ignored.
        for (const auto& c : chosen) {
            if (manage)
                ManageInSite(site, *c.first, c.second, events);
            else
                Unmanage(site, c.first->id, events);
        }
        return 0;
    });
}

// The serial carries the registration code. It must match a CloudRegistry entry, and no cloud
// device may already use it. On success the caller's bean receives the new id; on failure the bean
// is untouched.
int SimCloudDevices::AddByCode(CDeviceBean& device)
{
    const QString name = QString::fromStdString(device.name);
    if (name.isEmpty() || name.size() > kMaxNameLength || device.serial.empty())
        return SVC_ERR_INVALID_ARG;
    const long long now = Now();
    long long newId = 0;
    const int rc = m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        SeedCloudData(site);
        const std::string& user = site.cloud.user;
        if (user.empty())
            return SVC_ERR_NOT_LOGGED_IN;
        for (const CloudDevice& d : site.cloud.devices) {
            if (d.serial == device.serial)
                return SVC_ERR_DEVICE_REGISTERED;
        }
        const CloudRegistryEntry* entry = nullptr;
        for (const CloudRegistryEntry& e : CloudRegistry()) {
            if (device.serial == e.code)
                entry = &e;
        }
        if (!entry)
            return SVC_ERR_REGISTER_CODE_UNKNOWN;
        CloudDevice d;
        d.id = ReserveId(site);
        if (d.id < 0)
            return SVC_ERR_DEVICE_LIMIT;
        d.account = user;
        d.serial = device.serial;
        d.name = device.name;
        // Until it connects a device keeps the placeholder type and stays offline.
        d.type = IsOnlineStatus(entry->status) ? entry->type : DEVICE_TYPE_CLOUD_NEW;
        d.model = entry->model;
        d.channels = entry->channels;
        d.configuration = std::to_string(entry->channels) + "CH";
        d.ip = "0.0.0.0";
        d.channelPrefix = device.name;
        d.status = entry->status;
        d.permissions = kCloudPermissions;
        site.cloud.devices.push_back(d);
        // Added devices come under management while the limit allows.
        if (ManagedCount(site, user, now) < CLOUD_MANAGED_LIMIT)
            ManageInSite(site, d, false, events);
        events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        newId = d.id;
        return 0;
    });
    if (rc == 0)
        device.id = newId;
    return rc;
}

// True only while a user is logged in and the device is theirs or shared to them by a live share.
bool SimCloudDevices::Knows(long long id)
{
    bool known = false;
    const long long now = Now();
    m_site.Read([&](const SiteData& site) {
        for (const CloudDevice& d : site.cloud.devices) {
            if (d.id == id && !site.cloud.user.empty()
                && (d.account == site.cloud.user || ShareTo(site, id, site.cloud.user, now)))
                known = true;
        }
    });
    return known;
}

// Needs the device in the cloud records, absent from site.devices, and known to the current user;
// the last check runs in a second Read after the first has ended.
bool SimCloudDevices::IsUnmanaged(long long id)
{
    bool unmanaged = false;
    m_site.Read([&](const SiteData& site) {
        for (const CloudDevice& d : site.cloud.devices) {
            if (d.id == id && !Managed(site, id))
                unmanaged = true;
        }
    });
    return unmanaged && Knows(id);
}

// Ids that cannot be resolved for the current user go to rest, and the call still returns 0. An
// owner's delete drops the device from the cloud with all its shares and its alias; a receiver's
// delete drops only their own share. Either way the site copy is unmanaged, and one change event
// is raised if any id was handled.
int SimCloudDevices::Delete(const std::list<long long>& ids, std::list<long long>& rest)
{
    rest.clear();
    const long long now = Now();
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        bool changed = false;
        for (long long id : ids) {
            CloudDevice* d = user.empty() ? nullptr : Find(site, id);
            if (!d || (d->account != user && !ShareTo(site, id, user, now))) {
                rest.push_back(id);
                continue;
            }
            Unmanage(site, id, events);
            auto& shares = site.cloud.shares;
            if (d->account == user) {
                shares.erase(std::remove_if(shares.begin(), shares.end(),
                                 [&](const CloudShare& s) { return s.devId == id; }),
                    shares.end());
                site.cloud.aliases.erase(id);
                auto& devs = site.cloud.devices;
                devs.erase(std::remove_if(devs.begin(), devs.end(), [&](const CloudDevice& x) { return x.id == id; }),
                    devs.end());
            } else {
                shares.erase(std::remove_if(shares.begin(), shares.end(),
                                 [&](const CloudShare& s) { return s.devId == id && s.user == user; }),
                    shares.end());
            }
            changed = true;
        }
        if (changed) {
            events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        }
        return 0;
    });
}

// The alias is stored for any user who can see the device, and the site copy, if managed, takes
// the new name even when sync is off.
int SimCloudDevices::Rename(long long id, const std::string& name, int sync)
{
    const QString text = QString::fromStdString(name);
    if (text.isEmpty() || text.size() > kMaxNameLength)
        return SVC_ERR_INVALID_ARG;
    const long long now = Now();
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        CloudDevice* d = user.empty() ? nullptr : Find(site, id);
        if (!d || (d->account != user && !ShareTo(site, id, user, now)))
            return SVC_ERR_NOT_FOUND;
        site.cloud.aliases[id] = name;
        // Only the owner renames a device in the cloud.
        if (sync && d->account == user)
            d->name = name;
        if (SimDevice* dev = site.FindDevice(id)) {
            dev->bean.name = name;
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
        }
        events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        return 0;
    });
}

std::string SimCloudDevices::Alias(long long id)
{
    std::string alias;
    m_site.Read([&](const SiteData& site) {
        const auto it = site.cloud.aliases.find(id);
        if (it != site.cloud.aliases.end())
            alias = it->second;
    });
    return alias;
}

// The receiver must be a known account and the expiry must lie in the future; both are checked
// before the site is touched. Only the owner may share, never with themselves, and the permission
// must be one of the device's ';'-separated choices.
int SimCloudDevices::Share(long long id, const CShareDevInfo& info)
{
    const long long now = Now();
    if (!FindCloudAccount(info.user))
        return SVC_ERR_NOT_FOUND;
    if (info.validUntil <= now)
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        CloudDevice* d = user.empty() ? nullptr : Find(site, id);
        if (!d || d->account != user)
            return SVC_ERR_NOT_FOUND;
        if (info.user == user)
            return SVC_ERR_SHARE_WITH_SELF;
        const QStringList choices = QString::fromStdString(d->permissions).split(QLatin1Char(';'));
        if (info.permission.empty() || !choices.contains(QString::fromStdString(info.permission)))
            return SVC_ERR_INVALID_ARG;
        auto& shares = site.cloud.shares;
        // A new sharing to the same account replaces the earlier one.
        shares.erase(std::remove_if(shares.begin(), shares.end(),
                         [&](const CloudShare& s) { return s.devId == id && s.user == info.user; }),
            shares.end());
        CloudShare share;
        share.devId = id;
        share.user = info.user;
        share.permission = info.permission;
        share.validUntil = info.validUntil;
        // The description is cut to its first 30 QString characters.
        share.description = QString::fromStdString(info.description).left(30).toStdString();
        shares.push_back(share);
        events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        return 0;
    });
}

// Lists the owner's live shares; expired ones stay stored but are skipped. Without a user the list
// stays empty and SVC_ERR_NOT_LOGGED_IN is returned.
int SimCloudDevices::ShareList(std::list<CShareDevInfo>& records)
{
    records.clear();
    const long long now = Now();
    int rc = 0;
    m_site.Read([&](const SiteData& site) {
        const std::string& user = site.cloud.user;
        if (user.empty()) {
            rc = SVC_ERR_NOT_LOGGED_IN;
            return;
        }
        for (const CloudShare& s : site.cloud.shares) {
            const auto d = std::find_if(site.cloud.devices.begin(), site.cloud.devices.end(),
                [&](const CloudDevice& x) { return x.id == s.devId; });
            if (d == site.cloud.devices.end() || d->account != user || s.validUntil <= now)
                continue;
            CShareDevInfo r;
            r.devName = d->name;
            r.devText = std::to_string(s.devId);
            r.user = s.user;
            r.permission = s.permission;
            r.validUntil = static_cast<int>(std::min<long long>(s.validUntil, 0x7FFFFFFF));
            r.description = s.description;
            records.push_back(r);
        }
    });
    return rc;
}

// The device is found by the decimal id in devText, as ShareList writes it, and text that does not
// parse counts as not found. Only the first matching share is removed, expired or not.
int SimCloudDevices::Unshare(const CShareDevInfo& record)
{
    bool ok = false;
    const long long devId = QString::fromStdString(record.devText).toLongLong(&ok);
    if (!ok)
        return SVC_ERR_NOT_FOUND;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        CloudDevice* d = user.empty() ? nullptr : Find(site, devId);
        if (!d || d->account != user)
            return SVC_ERR_NOT_FOUND;
        auto& shares = site.cloud.shares;
        const auto it = std::find_if(
            shares.begin(), shares.end(), [&](const CloudShare& s) { return s.devId == devId && s.user == record.user; });
        if (it == shares.end())
            return SVC_ERR_NOT_FOUND;
        shares.erase(it);
        events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        return 0;
    });
}

// The receiver returns a live share: every share of the device to this user is removed and the
// site copy unmanaged. An expired share gives SVC_ERR_NOT_FOUND.
int SimCloudDevices::GiveBack(long long id)
{
    const long long now = Now();
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const std::string& user = site.cloud.user;
        if (user.empty() || !ShareTo(site, id, user, now))
            return SVC_ERR_NOT_FOUND;
        auto& shares = site.cloud.shares;
        shares.erase(std::remove_if(shares.begin(), shares.end(),
                         [&](const CloudShare& s) { return s.devId == id && s.user == user; }),
            shares.end());
        Unmanage(site, id, events);
        events.push_back(Event(EVENT_CLOUD_DEVICES_CHANGED));
        return 0;
    });
}

} // namespace sim
