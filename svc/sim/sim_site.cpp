/*
 * Holds the site's organisations, devices, groups, users and configuration in memory under a
 * shared mutex, loading site.json on first use, or seeding a demo site when it is missing or
 * damaged. Readers take ReadLock and writers WriteLock; changes pass through Change, UpdateConfig
 * or Replace, announce their events to the sink once the lock is dropped, then save. Save gathers
 * bursts: a request soon after a write marks changes pending, and a saver thread writes them once
 * after a quiet spell or a latest bound. m_saveMutex keeps writes in order, and m_saveRefused
 * stops every write once the file on disk must not be overwritten.
 */
#include "sim_site.h"

#include <algorithm>

#include <QByteArray>

#include "service_manager.h"
#include "sim_groups.h"
#include "sim_persist.h"

namespace sim {
namespace {

// A bulk change (a member file imported row by row) is written once, not per row.
constexpr int kDefaultSaveDelayMs = 250;
// Bound counted from the first gathered request, so a steady stream of changes is still written
// within two seconds.
constexpr int kLatestSaveMs = 2000;

// Relies on the channel type constants running without gaps from VIDEO to RING.
bool ValidKind(int type)
{
    return type >= CHANNEL_TYPE_VIDEO && type <= CHANNEL_TYPE_RING;
}

CDeviceBean ClientCopy(const SimDevice& stored)
{
    CDeviceBean copy = stored.bean;
    // The stored bean's password is replaced by the clear one kept beside it, and the device code
    // is worked out from the copy.
    copy.password = stored.clearPassword.Clear();
    copy.deviceCode = DeviceCodeOf(copy);
    copy.lDevId = copy.id;
    return copy;
}

// A video channel as the element the device-and-camera map names it by: its
// channel id, never a device id.
CDeviceBean CameraElement(const SimDevice& dev, const SimChannel& chn)
{
    CDeviceBean camera;
    camera.id = chn.bean.id;
    camera.orgId = dev.bean.orgId;
    camera.name = chn.bean.name;
    camera.category = dev.bean.category;
    // Cloud cameras keep their device's type: pages tell them by it.
    camera.type = dev.bean.type >= DEVICE_TYPE_CLOUD_NEW && dev.bean.type <= DEVICE_TYPE_CLOUD_SHARED_IPC
        ? dev.bean.type
        : DEVICE_TYPE_IPC;
    // A camera of an online device shows its own status; otherwise it takes the device's status,
    // so an offline device shows all its cameras offline.
    camera.status = IsOnlineStatus(dev.bean.status) ? chn.bean.status : dev.bean.status;
    camera.ip = dev.bean.ip;
    camera.port = dev.bean.port;
    camera.model = dev.bean.model;
    camera.channelCount = 1;
    // The code is the channel id written in decimal.
    camera.deviceCode = std::to_string(chn.bean.id);
    camera.lDevId = dev.bean.id;
    return camera;
}

// Children of one parent in display order.
std::list<COrgBean> ChildrenOf(const std::map<long long, COrgBean>& map, long long parentId)
{
    std::vector<COrgBean> found;
    for (const auto& item : map) {
        // An entry naming itself as parent is skipped, so a root never lists itself as its own
        // child.
        if (item.second.parentId == parentId && item.first != parentId)
            found.push_back(item.second);
    }
    // Ordered by sortIndex, then by id: entries with (sortIndex 2, id 9), (1, 12) and (1, 4) come
    // out as 4, 12, 9.
    std::stable_sort(found.begin(), found.end(), [](const COrgBean& a, const COrgBean& b) {
        return a.sortIndex != b.sortIndex ? a.sortIndex < b.sortIndex : a.id < b.id;
    });
    return std::list<COrgBean>(found.begin(), found.end());
}

} // namespace

SimSite::SimSite(EventSink sink)
    : m_sink(std::move(sink))
{
}

SimSite::~SimSite()
{
    // Stops the saver and writes anything still pending, so gathered changes are not lost at
    // shutdown.
    Flush();
}

QString SimSite::FilePath()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("site.json");
}

bool SimSite::IsLoaded() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_loaded;
}

void SimSite::EnsureLoaded()
{
    WriteLock();
}

std::shared_lock<std::shared_mutex> SimSite::ReadLock()
{
    // If the site is not loaded, the shared lock is dropped and WriteLock loads it; its lock is
    // released at once. The loop then tries again, because Unload can run in between.
    for (;;) {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (m_loaded)
            return lock;
        lock.unlock();
        WriteLock();
    }
}

std::unique_lock<std::shared_mutex> SimSite::WriteLock()
{
    // Loading happens under the exclusive lock, so only one thread reads the file and no reader
    // sees half-loaded data.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!m_loaded)
        LoadLocked();
    return lock;
}

void SimSite::LoadLocked()
{
    const QString path = FilePath();
    QString error;
    QStringList repairs;
    SiteData data;
    // Cleared first, so a refusal from an earlier load does not carry over once Unload has run.
    m_saveRefused.clear();
    switch (ReadSiteFile(path, data, &error, &repairs)) {
    case LoadResult::Loaded:
        m_data = std::move(data);
        if (!repairs.isEmpty())
            KeepOriginalOf(path, repairs);
        break;
    case LoadResult::Missing:
        // A missing file is seeded with the demo site and written at once.
        m_data = MakeDemoSite();
        WriteSiteFile(path, m_data);
        break;
    case LoadResult::Unreadable: {
        // An unreadable file is moved aside first. If that fails, saves are refused so the damaged
        // file is never overwritten.
        const QString aside = MoveAside(path);
        ORVANE_LOG(4, "site file %s unreadable (%s); kept as %s; demo site seeded", qUtf8Printable(path),
            qUtf8Printable(error), aside.isEmpty() ? "nothing (cannot move it)" : qUtf8Printable(aside));
        m_data = MakeDemoSite();
        if (aside.isEmpty())
            m_saveRefused = QStringLiteral("the unreadable %1 could not be moved aside").arg(path);
        else
            WriteSiteFile(path, m_data);
        break;
    }
    case LoadResult::Inaccessible:
        // Not a damaged site: left as it is, and never written over.
        ORVANE_LOG(4, "site file %s %s; left as it is; demo site seeded in memory, changes are not saved",
            qUtf8Printable(path), qUtf8Printable(error));
        m_data = MakeDemoSite();
        m_saveRefused = QStringLiteral("%1 %2").arg(path, error);
        break;
    }
    // Set in every case, so loading is not tried again until Unload.
    m_loaded = true;
}

// The site loaded with values replaced: each is logged, and the file as it was
// is copied aside before the next save writes over it.
void SimSite::KeepOriginalOf(const QString& path, const QStringList& repairs)
{
    constexpr int kMaxLogged = 50;
    // At most 50 replacements are logged one by one; the rest are reported as a count.
    for (int i = 0; i < repairs.size() && i < kMaxLogged; ++i)
        ORVANE_LOG(4, "site file %s: %s", qUtf8Printable(path), qUtf8Printable(repairs[i]));
    if (repairs.size() > kMaxLogged)
        ORVANE_LOG(4, "site file %s: %d more values replaced", qUtf8Printable(path),
            int(repairs.size()) - kMaxLogged);
    const QString copy = CopyAside(path);
    if (copy.isEmpty()) {
        ORVANE_LOG(4, "site file %s: cannot keep a copy of the original; changes are not saved",
            qUtf8Printable(path));
        // Without a copy of the original, every later save is refused rather than overwriting it.
        m_saveRefused = QStringLiteral("no copy of the original %1 could be kept").arg(path);
        return;
    }
    ORVANE_LOG(4, "site file %s: %d values replaced by defaults; original kept as %s", qUtf8Printable(path),
        int(repairs.size()), qUtf8Printable(copy));
}

int SimSite::Save()
{
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (!m_loaded)
            return 0;
        if (!m_saveRefused.isEmpty()) {
            ORVANE_LOG(4, "site not saved: %s", qUtf8Printable(m_saveRefused));
            return SVC_ERR_IO;
        }
    }
    {
        std::lock_guard<std::mutex> pend(m_pendMutex);
        const int delay = SaveDelayMs();
        const auto now = std::chrono::steady_clock::now();
        const bool recent = now - m_lastWrite < std::chrono::milliseconds(delay);
        // A write is deferred if the delay is above 0, the last write did not fail, and changes
        // are already pending or the last write was within the delay. With 250 ms and a write 100
        // ms ago, the request waits for the saver; a second later it writes at once.
        if (delay > 0 && !m_lastWriteFailed && (m_pending || recent)) {
            // The first request of a batch starts the two-second bound; later requests only move
            // the quiet point.
            if (!m_pending)
                m_firstPending = now;
            m_pending = true;
            m_lastRequest = now;
            StartSaverLocked();
            m_pendWake.notify_all();
            return SVC_OK;
        }
    }
    return SaveNow();
}

int SimSite::SaveNow()
{
    {
        std::lock_guard<std::mutex> pend(m_pendMutex);
        // The write about to run includes everything gathered, so the saver has nothing left to
        // do.
        m_pending = false; // this write takes what was gathered
    }
    return WriteNow();
}

int SimSite::Flush()
{
    // The saver is stopped first, so no deferred write can run after this one.
    StopSaver();
    bool pending = false;
    {
        std::lock_guard<std::mutex> pend(m_pendMutex);
        pending = m_pending;
        m_pending = false;
    }
    return pending ? WriteNow() : SVC_OK;
}

void SimSite::SetSaveDelay(int quietMs, int latestMs)
{
    std::lock_guard<std::mutex> pend(m_pendMutex);
    // A negative value falls back: the quiet delay to the environment or 250 ms, the latest bound
    // to 2000 ms.
    m_saveDelayMs = quietMs;
    m_latestSaveMs = latestMs;
    m_pendWake.notify_all();
}

// Under m_pendMutex.
int SimSite::SaveDelayMs() const
{
    // The environment is read once per process; a value that is missing, unparsable or negative
    // gives 250. A delay of 0 turns deferral off.
    static const int fromEnvironment = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("ORVANE_SITE_SAVE_DELAY_MS", &ok);
        return ok && ms >= 0 ? ms : kDefaultSaveDelayMs;
    }();
    const int set = m_saveDelayMs;
    return set >= 0 ? set : fromEnvironment;
}

int SimSite::WriteNow()
{
    // The state is taken and written under one lock, so writes land in the order of their states.
    std::lock_guard<std::mutex> save(m_saveMutex);
    QByteArray json;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (!m_loaded)
            return SVC_OK;
        if (!m_saveRefused.isEmpty()) {
            ORVANE_LOG(4, "site not saved: %s", qUtf8Printable(m_saveRefused));
            return SVC_ERR_IO;
        }
        json = SiteToJson(m_data);
    }
    const int rc = WriteSiteJson(FilePath(), json);
    // Counts every attempt, failed or not.
    ++m_writes;
    std::lock_guard<std::mutex> pend(m_pendMutex);
    m_lastWrite = std::chrono::steady_clock::now();
    // A failed write makes the next Save write at once instead of deferring.
    m_lastWriteFailed = rc != SVC_OK;
    return rc;
}

void SimSite::StartSaverLocked()
{
    // A saver runs until StopSaver changes the generation, so later Saves find it running and only
    // wake it.
    if (m_saver.joinable())
        return;
    const unsigned long long generation = m_saverGeneration;
    m_saver = std::thread([this, generation] { SaverLoop(generation); });
}

void SimSite::StopSaver()
{
    std::thread saver;
    {
        std::lock_guard<std::mutex> pend(m_pendMutex);
        // A saver started after this one is stopped keeps running: it holds the next generation.
        ++m_saverGeneration;
        saver = std::move(m_saver);
    }
    m_pendWake.notify_all();
    if (saver.joinable())
        saver.join();
}

void SimSite::SaverLoop(unsigned long long generation)
{
    std::unique_lock<std::mutex> pend(m_pendMutex);
    while (m_saverGeneration == generation) {
        if (!m_pending) {
            m_pendWake.wait(pend);
            continue;
        }
        // The write is due at the earlier of the quiet point and the latest bound. With 250 and
        // 2000 ms and requests every 100 ms from time 0, the quiet point keeps moving, so the
        // write happens at 2000 ms.
        const auto due = std::min(m_lastRequest + std::chrono::milliseconds(SaveDelayMs()),
            m_firstPending + std::chrono::milliseconds(m_latestSaveMs >= 0 ? m_latestSaveMs : kLatestSaveMs));
        if (std::chrono::steady_clock::now() < due) {
            m_pendWake.wait_until(pend, due);
            continue;
        }
        // Pending is cleared before the lock is dropped, so requests made during the write start a
        // new batch. The lock must be released because WriteNow takes m_pendMutex itself.
        m_pending = false;
        pend.unlock();
        const int rc = WriteNow();
        if (rc != SVC_OK && m_sink) {
            // The calls that made these changes have answered: the client hears of it as a service error.
            ORVANE_LOG(5, "site changes gathered for one write were not saved (%d)", rc);
            CEventBean e;
            e.type = EVENT_SERVICE_ERROR;
            // The second parameter carries the write's error code.
            e.lParam[1] = rc;
            m_sink(EVENT_GROUP_SERVICE, e);
        }
        pend.lock();
    }
}

void SimSite::Unload()
{
    // Pending changes are dropped without being written, and the next lock reloads the site from
    // the file.
    StopSaver();
    {
        std::lock_guard<std::mutex> pend(m_pendMutex);
        m_pending = false;
        m_lastWriteFailed = false;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_data = SiteData();
    m_loaded = false;
    m_saveRefused.clear();
}

int SimSite::Replace(SiteData data)
{
    {
        // Marks the site loaded without reading the file, so a later lock will not load over the
        // new data.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_data = std::move(data);
        m_loaded = true;
    }
    // Written at once, bypassing deferral. The events are announced whether or not the write
    // succeeded, and the call returns the write's result.
    const int saved = SaveNow();
    Announce({ Event(EVENT_DEVICE_LIST_CHANGED, 0, 0), Event(EVENT_DEVICE_DATA_CHANGED, 0, 0) });
    return saved;
}

CEventBean SimSite::Event(int type, long long l0, long long l1)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

void SimSite::Announce(const std::vector<CEventBean>& events)
{
    if (!m_sink)
        return;
    for (const CEventBean& e : events)
        m_sink(EVENT_GROUP_DEVICE, e);
}

int SimSite::OrgList(long long parentId, std::list<COrgBean>& orgs)
{
    orgs.clear();
    auto lock = ReadLock();
    // Parent 0 asks for the top level and needs no matching organisation.
    if (parentId != 0 && m_data.orgs.find(parentId) == m_data.orgs.end())
        return SVC_ERR_NOT_FOUND;
    orgs = ChildrenOf(m_data.orgs, parentId);
    return 0;
}

int SimSite::DevList(long long orgId, std::list<CDeviceBean>& devs)
{
    devs.clear();
    auto lock = ReadLock();
    if (m_data.orgs.find(orgId) == m_data.orgs.end())
        return SVC_ERR_NOT_FOUND;
    for (const auto& item : m_data.devices) {
        if (item.second.bean.orgId == orgId)
            devs.push_back(ClientCopy(item.second));
    }
    return 0;
}

int SimSite::LogicRoots(std::list<long long>& ids)
{
    auto lock = ReadLock();
    ids.assign(m_data.logicRoots.begin(), m_data.logicRoots.end());
    return 0;
}

int SimSite::LogicGroup(long long id, COrgBean& group)
{
    auto lock = ReadLock();
    const auto it = m_data.groups.find(id);
    if (it == m_data.groups.end())
        return SVC_ERR_NOT_FOUND;
    group = it->second;
    return 0;
}

int SimSite::SubGroups(long long id, std::list<COrgBean>& groups)
{
    groups.clear();
    auto lock = ReadLock();
    if (m_data.groups.find(id) == m_data.groups.end())
        return SVC_ERR_NOT_FOUND;
    groups = ChildrenOf(m_data.groups, id);
    return 0;
}

int SimSite::Channels(long long devId, int type, std::list<CChannelBean>& chns, int filter)
{
    chns.clear();
    if (!ValidKind(type))
        return SVC_ERR_INVALID_ARG;
    auto lock = ReadLock();
    const SimDevice* dev = m_data.FindDevice(devId);
    if (!dev)
        return SVC_ERR_NOT_FOUND;
    for (const SimChannel& chn : dev->channels) {
        // Rights are worked out per channel, the filter is applied to them, and the handed-back
        // bean carries the worked-out rights.
        if (chn.bean.type == type && PassesFilter(RightsLocked(chn.bean), filter)) {
            chns.push_back(chn.bean);
            chns.back().rights = RightsLocked(chn.bean);
        }
    }
    return 0;
}

int SimSite::LogicChannels(long long groupId, int type, std::list<CChannelBean>& chns, int filter)
{
    chns.clear();
    if (!ValidKind(type))
        return SVC_ERR_INVALID_ARG;
    auto lock = ReadLock();
    if (m_data.groups.find(groupId) == m_data.groups.end())
        return SVC_ERR_NOT_FOUND;
    // Group membership is kept on each channel, so every channel of every device is scanned.
    for (const auto& item : m_data.devices) {
        for (const SimChannel& chn : item.second.channels) {
            if (chn.bean.type == type && chn.bean.logicOrgId == groupId
                && PassesFilter(RightsLocked(chn.bean), filter)) {
                chns.push_back(chn.bean);
                chns.back().rights = RightsLocked(chn.bean);
            }
        }
    }
    return 0;
}

int SimSite::Device(long long devId, CDeviceBean& dev)
{
    auto lock = ReadLock();
    // Three id forms are handled: a negative element id and an id with a channel number both give
    // a camera, and any other id gives a device. An element id is kept as the returned id.
    if (devId < 0) {
        // A camera by its element id (sim_groups.h), named by it.
        const SimChannel* chn = m_data.FindChannel(ChannelOfElement(devId));
        if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
            return SVC_ERR_NOT_FOUND;
        dev = CameraElement(*m_data.FindDevice(CChannelBean::DevIdOf(chn->bean.id)), *chn);
        dev.id = devId;
        return 0;
    }
    if (CChannelBean::NumberOf(devId) != 0) {
        const SimChannel* chn = m_data.FindChannel(devId);
        if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
            return SVC_ERR_NOT_FOUND;
        dev = CameraElement(*m_data.FindDevice(CChannelBean::DevIdOf(devId)), *chn);
        return 0;
    }
    const SimDevice* found = m_data.FindDevice(devId);
    if (!found)
        return SVC_ERR_NOT_FOUND;
    dev = ClientCopy(*found);
    return 0;
}

void SimSite::Read(const std::function<void(const SiteData&)>& read)
{
    // The callback runs under the shared lock; calling anything from it that takes WriteLock would
    // wait on the lock this thread holds.
    auto lock = ReadLock();
    read(m_data);
}

int SimSite::Change(const std::function<int(SiteData&, std::vector<CEventBean>&)>& change, bool save)
{
    std::vector<CEventBean> events;
    int rc = 0;
    {
        auto lock = WriteLock();
        // The change runs under the exclusive lock, and its events are only announced after the
        // lock is released.
        rc = change(m_data, events);
    }
    Announce(events);
    // A change that failed part way still keeps what it announced.
    if (save && (rc == 0 || !events.empty())) {
        // A change that failed keeps its own code; a save error is returned only for a change that
        // succeeded.
        const int saved = Save();
        return rc != 0 ? rc : saved;
    }
    return rc;
}

int SimSite::Channel(long long chnId, CChannelBean& chn)
{
    auto lock = ReadLock();
    // An id whose channel number is 0 names a device, so the device is returned dressed as a
    // channel with type NONE, its name, status and rights.
    if (CChannelBean::NumberOf(chnId) == 0) {
        const SimDevice* dev = m_data.FindDevice(chnId);
        if (!dev)
            return 8;
        chn = CChannelBean();
        chn.id = dev->bean.id;
        chn.devId = dev->bean.id;
        chn.type = CHANNEL_TYPE_NONE;
        chn.name = dev->bean.name;
        chn.status = dev->bean.status;
        chn.rights = dev->rights;
        chn.rights = RightsLocked(chn);
        return 0;
    }
    const SimChannel* found = m_data.FindChannel(chnId);
    if (!found)
        return SVC_ERR_NOT_FOUND;
    chn = found->bean;
    chn.rights = RightsLocked(found->bean);
    return 0;
}

int SimSite::Presets(long long chnId, std::list<CResourceBean>& presets)
{
    presets.clear();
    auto lock = ReadLock();
    const SimChannel* chn = m_data.FindChannel(chnId);
    if (!chn)
        return SVC_ERR_NOT_FOUND;
    presets.assign(chn->presets.begin(), chn->presets.end());
    return 0;
}

std::vector<long long> SimSite::DeviceIds()
{
    std::vector<long long> ids;
    auto lock = ReadLock();
    // Ids come out in the map's ascending key order.
    for (const auto& item : m_data.devices)
        ids.push_back(item.first);
    return ids;
}

QByteArray SimSite::ToJson()
{
    auto lock = ReadLock();
    return SiteToJson(m_data);
}

SysConfigData SimSite::Config()
{
    auto lock = ReadLock();
    // A copy, so the caller reads it without holding the lock.
    return m_data.config;
}

int SimSite::UpdateConfig(const std::function<int(SysConfigData&)>& change)
{
    SysConfigData previous;
    unsigned long long generation = 0;
    {
        auto lock = WriteLock();
        // The change edits a copy; if it returns non-zero, the site's configuration is untouched
        // and nothing is saved.
        SysConfigData copy = m_data.config;
        if (const int rc = change(copy))
            return rc;
        previous = m_data.config;
        m_data.config = copy;
        // Each change gets its own generation, so a rollback can tell whether a later change has
        // replaced it.
        generation = ++m_configGeneration;
    }
    // Answered with the write itself: a change that is not kept is undone.
    const int saved = SaveNow();
    if (saved != SVC_OK) {
        // Not kept, so not applied either; a later change stays.
        auto lock = WriteLock();
        // If change A (generation 5) fails to write after change B (generation 6) was applied, 6
        // is not 5, so A's rollback leaves B in place.
        if (m_configGeneration == generation)
            m_data.config = previous;
    }
    return saved;
}

bool SimSite::CheckUser(const std::string& name, const std::string& password, SimUser* user)
{
    SimUser found;
    {
        // The user is copied under the lock; the slow password check runs after the lock is
        // released. The output argument is filled only on success.
        auto lock = ReadLock();
        const auto it = std::find_if(
            m_data.users.begin(), m_data.users.end(), [&](const SimUser& u) { return u.name == name; });
        if (it == m_data.users.end())
            return false;
        found = *it;
    }
    if (!CheckPassword(found.password, password))
        return false;
    if (user)
        *user = found;
    return true;
}

} // namespace sim
