/*
 * Manages registered devices, groups and a simulated network of answering devices, all kept in the
 * site data through m_site.Read and m_site.Change. A registered device is matched to the network
 * entry at its address by ApplyConnection, which decides its status: offline, wrong password or
 * online. Reconnect reapplies that for every device at an address whenever the network changes.
 * Delayed work runs on one lazily started scheduler thread: reboot returns and spaced-out
 * discovery answers. Generation counters cancel stale jobs and threads. m_mutex guards the
 * scheduler, reboot tokens, pending-answer count, request logs and disk overrides, never the site
 * itself.
 */
#include "sim_devmgmt.h"

#include <algorithm>

#include <QString>

#include "common_util.h"
#include "event_dispatcher.h"
#include "observer.h"
#include "sim_network.h"
#include "sim_sessions.h"
#include "sim_site.h"
#include "site_data.h"

namespace sim {
namespace {

constexpr int kMaxNameLength = 64;
constexpr int kMaxGeneratedDevices = 5;
constexpr long long kMbPerDisk = 2097152; // 2 TB

CEventBean Event(int type, long long l0, long long l1)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

bool SameAddress(const std::string& a, const std::string& b)
{
    // An empty `a` never matches, and the comparison ignores case, so a name matches whatever its
    // capitals.
    return !a.empty() && QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

bool IsRecorder(int type)
{
    return type == DEVICE_TYPE_NVR || type == DEVICE_TYPE_CLOUD_NVR;
}

bool InList(const CDeviceBean& b, int kind)
{
    // The encoding list takes encoders and plate cameras but leaves out the cloud device types in
    // the range shown. Every other list kind is compared directly with the device's category.
    if (kind == DEVICE_LIST_ENCODING) {
        const bool cloud = b.type >= DEVICE_TYPE_CLOUD_NEW && b.type <= DEVICE_TYPE_CLOUD_SHARED_IPC;
        return (b.category == DEVICE_KIND_ENCODING || b.category == DEVICE_KIND_PLATE_CAMERA) && !cloud;
    }
    return b.category == kind;
}

int CountList(const SiteData& site, int kind)
{
    return static_cast<int>(std::count_if(site.devices.begin(), site.devices.end(),
        [kind](const std::pair<const long long, SimDevice>& d) { return InList(d.second.bean, kind); }));
}

// The registered device at an address (its own or the one it answers at).
const SimDevice* RegisteredAt(const SiteData& site, const std::string& where, long long exceptId)
{
    // `exceptId` lets Modify skip the device being edited. Passing -1 checks every device.
    for (const auto& item : site.devices) {
        const CDeviceBean& b = item.second.bean;
        if (b.id != exceptId && (SameAddress(b.ip, where) || SameAddress(b.displayAddress, where)))
            return &item.second;
    }
    return nullptr;
}

bool PlaceholderType(int type)
{
    // A device whose type is still one of these takes the type and details the network reports
    // once it connects.
    return type == DEVICE_TYPE_NEW_ENCODER || type == DEVICE_TYPE_NEW_DECODER || type == 0;
}

// Connects a registered device to whatever answers at its address: its status,
// the address it answers at, and what a device that never connected reports.
void ApplyConnection(SiteData& site, SimDevice& dev)
{
    CDeviceBean& b = dev.bean;
    // The checks run in order: nothing answering or a silent entry means offline, and then
    // credentials that differ from the network's mean wrong password. Only a device passing both
    // is online.
    const SimNetDevice* net = FindOnNetwork(site.network, b.ip);
    if (!net || net->silent) {
        b.status = kDeviceOffline;
        return;
    }
    if (net->userName != b.userName || net->password.Clear() != dev.clearPassword.Clear()) {
        b.status = SVC_ERR_WRONG_DEVICE_PASSWORD;
        return;
    }
    b.status = DEVICE_STATUS_ONLINE;
    // The answer address is shown only when it differs from the registered one, for instance when
    // the device was registered under another name.
    b.displayAddress = b.ip == net->answer.address ? std::string() : net->answer.address;
    if (PlaceholderType(b.type)) {
        b.type = net->type;
        b.model = net->answer.model;
        b.serial = net->answer.serial;
        b.version = net->answer.version;
        b.configuration = net->answer.configuration;
    }
}

quint32 Ip(const std::string& text)
{
    return static_cast<quint32>(CCommonUtil::ToULongIp(text));
}

bool ContiguousMask(quint32 mask)
{
    const quint32 inverted = ~mask;
    return mask != 0 && mask != 0xFFFFFFFFu && (inverted & (inverted + 1)) == 0;
}

// An address a host may take in the subnet: not the network or broadcast
// address, not 0/8, loopback, multicast or reserved.
bool HostIn(quint32 ip, quint32 mask)
{
    const quint32 first = ip >> 24;
    const quint32 host = ip & ~mask;
    return first >= 1 && first <= 223 && first != 127 && host != 0 && host != ~mask;
}

// splitmix64: a stable hash of the recording schedule's inputs.
quint64 Mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

bool ParseCode(const std::string& code, long long& id)
{
    bool ok = false;
    id = QString::fromStdString(code).toLongLong(&ok);
    // Text that is not a whole number, or a number of 0 or less, is refused.
    return ok && id > 0;
}

} // namespace

SimDevMgmt::SimDevMgmt(SimSite& site, SimSessions& sessions, EventDispatcher& events)
    : m_site(site)
    , m_sessions(sessions)
    , m_events(events)
{
}

SimDevMgmt::~SimDevMgmt()
{
    // A probe that came in while stopping may have started a newer thread.
    for (;;) {
        Stop();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            break;
    }
}

int SimDevMgmt::DeviceList(int kind, std::list<long long>& ids)
{
    // The output is cleared first, so a refused call leaves it empty.
    ids.clear();
    if (kind < 0)
        return SVC_ERR_INVALID_ARG;
    m_site.Read([&](const SiteData& site) {
        for (const auto& item : site.devices) {
            if (InList(item.second.bean, kind))
                ids.push_back(item.first);
        }
    });
    return 0;
}

int SimDevMgmt::Add(CDeviceBean& device, long long groupId)
{
    const bool decoding = device.category == DEVICE_KIND_DECODING;
    const bool encoding = device.category == DEVICE_KIND_ENCODING || device.category == DEVICE_KIND_PLATE_CAMERA;
    // Unlike Modify, port 0 is allowed here. It is later replaced by the port the device answers
    // on.
    if ((!decoding && !encoding) || device.ip.empty() || device.port < 0 || device.port > 65535
        || QString::fromStdString(device.name).size() > kMaxNameLength)
        return SVC_ERR_INVALID_ARG;
    // A group of -1 means the default group. The root group itself may not hold devices.
    const long long group = groupId == -1 ? kDefaultGroupId : groupId;
    long long newId = -1;
    const int rc = m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        if (group == kGroupRootId || site.groups.find(group) == site.groups.end())
            return SVC_ERR_NOT_FOUND;
        const int kind = decoding ? DEVICE_LIST_DECODING : DEVICE_LIST_ENCODING;
        // The checks come in this order: device limit, registered address, reachable device,
        // registered answer address, credentials and kind. Each failure returns its own code
        // before anything is added.
        if (CountList(site, kind) >= (decoding ? MAX_DECODING_DEVICES : MAX_ENCODING_DEVICES))
            return SVC_ERR_DEVICE_LIMIT;
        if (RegisteredAt(site, device.ip, -1))
            return SVC_ERR_ADDRESS_REGISTERED;
        const SimNetDevice* net = FindOnNetwork(site.network, device.ip);
        if (!net || net->silent)
            return SVC_ERR_DEVICE_OFFLINE;
        if (RegisteredAt(site, net->answer.address, -1))
            return SVC_ERR_ADDRESS_REGISTERED;
        if (net->userName != device.userName || net->password.Clear() != device.password)
            return SVC_ERR_WRONG_DEVICE_PASSWORD;
        if ((net->category == DEVICE_KIND_DECODING) != decoding)
            return SVC_ERR_NOT_MATCH;

        CDeviceBean bean = device;
        bean.orgId = kPhysicalRootId;
        bean.type = net->type;
        bean.status = DEVICE_STATUS_ONLINE;
        bean.notice = 0;
        bean.faceCaps = 0;
        bean.addressKind = device.addressKind == ADDRESS_KIND_DDNS ? ADDRESS_KIND_DDNS : ADDRESS_KIND_IP;
        bean.displayAddress = device.ip == net->answer.address ? std::string() : net->answer.address;
        if (bean.port == 0)
            bean.port = net->answer.port;
        // An empty name becomes the answered model and address joined by a space.
        if (bean.name.empty())
            bean.name = net->answer.model + " " + net->answer.address;
        bean.model = net->answer.model;
        bean.serial = net->answer.serial;
        bean.version = net->answer.version;
        bean.configuration = net->answer.configuration;
        newId = sim::AddDevice(site, bean, device.password);
        if (newId < 0)
            return SVC_ERR_DEVICE_LIMIT; // no id left
        const int kindOfChannel = decoding ? CHANNEL_TYPE_DECODE : CHANNEL_TYPE_VIDEO;
        for (int n = 1; n <= net->channels; ++n) {
            // A single channel takes the device's name. Several get two-digit numbers, so the
            // third channel of "Gate" is "Gate 03".
            const std::string name = net->channels == 1
                ? bean.name
                : QStringLiteral("%1 %2").arg(QString::fromStdString(bean.name)).arg(n, 2, 10, QLatin1Char('0')).toStdString();
            const long long chnId = sim::AddChannel(site, newId, kindOfChannel, name, 0);
            // Only encoding channels are placed in the chosen group. Decode channels keep their
            // default.
            if (!decoding && chnId > 0)
                site.FindChannel(chnId)->bean.logicOrgId = group;
        }
        events.push_back(Event(EVENT_DEVICE_LIST_CHANGED, newId, 0));
        events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, newId, 0));
        return 0;
    });
    // The caller's device id is set only on success.
    if (newId > 0)
        device.id = newId;
    return rc;
}

int SimDevMgmt::Modify(const CDeviceBean& device)
{
    // Modify requires a name and a port from 1 to 65535. Unlike Add, it neither fills them in nor
    // allows port 0.
    if (device.name.empty() || QString::fromStdString(device.name).size() > kMaxNameLength || device.ip.empty()
        || device.port < 1 || device.port > 65535)
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        SimDevice* dev = site.FindDevice(device.id);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        if (RegisteredAt(site, device.ip, device.id))
            return SVC_ERR_ADDRESS_REGISTERED;
        CDeviceBean& b = dev->bean;
        b.name = device.name;
        b.ip = device.ip;
        b.port = device.port;
        b.userName = device.userName;
        b.addressKind = device.addressKind == ADDRESS_KIND_DDNS ? ADDRESS_KIND_DDNS : ADDRESS_KIND_IP;
        // Both forms of the password are replaced: the clear copy used for matching the network
        // and the encrypted one in the bean.
        dev->clearPassword = LazyClearText(device.password);
        b.password = CCommonUtil::EncryptPassword(device.password);
        const int before = b.status;
        ApplyConnection(site, *dev);
        // ApplyConnection may change status, answer address and type. A status event is queued
        // only when the status changed, but a data event is queued every time.
        if (b.status != before)
            events.push_back(Event(EVENT_DEVICE_STATUS_CHANGED, b.id, b.status));
        events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, b.id, 0));
        return 0;
    });
}

int SimDevMgmt::Delete(const std::list<long long>& ids)
{
    std::set<CHN_ID> channels;
    std::vector<long long> gone;
    const int rc = m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        bool missing = false;
        // Unknown ids do not stop the loop. The others are still deleted, and the call then
        // returns not-found.
        for (long long id : ids) {
            const auto it = site.devices.find(id);
            if (it == site.devices.end()) {
                missing = true;
                continue;
            }
            for (const SimChannel& chn : it->second.channels)
                channels.insert(chn.bean.id);
            site.devices.erase(it);
            gone.push_back(id);
            events.push_back(Event(EVENT_DEVICE_LIST_CHANGED, id, 1));
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
        }
        return missing ? SVC_ERR_NOT_FOUND : 0;
    });
    // Recent channels of the session; nobody logged in keeps none.
    if (!channels.empty())
        m_sessions.RemoveHistory(channels);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Erasing the reboot token makes any return job already scheduled for a deleted device find no
    // entry and do nothing.
    for (long long id : gone)
        m_rebooting.erase(id);
    return rc;
}

int SimDevMgmt::Reboot(const std::list<long long>& ids)
{
    int first = 0;
    std::vector<std::pair<long long, int>> started; // id, status before
    // Devices that are unknown or offline are skipped, and only the first such refusal code is
    // returned. The others are still taken offline.
    m_site.Change(
        [&](SiteData& site, std::vector<CEventBean>& events) {
            for (long long id : ids) {
                SimDevice* dev = site.FindDevice(id);
                const int refusal = !dev ? SVC_ERR_NOT_FOUND
                                         : (!IsOnlineStatus(dev->bean.status) ? SVC_ERR_DEVICE_OFFLINE : 0);
                if (refusal) {
                    first = first ? first : refusal;
                    continue;
                }
                started.emplace_back(id, dev->bean.status);
                dev->bean.status = kDeviceOffline;
                events.push_back(Event(EVENT_DEVICE_STATUS_CHANGED, id, kDeviceOffline));
                events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
            }
            return 0;
        },
        false);
    for (const auto& s : started) {
        long long generation = 0;
        int ms = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Every reboot gets a new generation. If a device is rebooted again before it returns,
            // the older job sees a different token and skips, so only the latest delay counts.
            generation = ++m_rebootGeneration;
            m_rebooting[s.first] = generation;
            ms = m_rebootMs;
        }
        const long long id = s.first;
        const int status = s.second;
        Schedule(Clock::now() + std::chrono::milliseconds(ms), [this, id, generation, status] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto it = m_rebooting.find(id);
                if (it == m_rebooting.end() || it->second != generation)
                    return;
                m_rebooting.erase(it);
            }
            // Back with the state it had, unless something else changed it meanwhile.
            m_site.Change(
                [&](SiteData& site, std::vector<CEventBean>& events) {
                    SimDevice* dev = site.FindDevice(id);
                    // A device that is gone, or whose status changed from offline in the meantime,
                    // is left alone.
                    if (!dev || dev->bean.status != kDeviceOffline)
                        return 0;
                    dev->bean.status = status;
                    events.push_back(Event(EVENT_DEVICE_STATUS_CHANGED, id, status));
                    events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
                    return 0;
                },
                false);
        });
    }
    return first;
}

int SimDevMgmt::SyncTime(long long id)
{
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        if (const SimDevice* dev = site.FindDevice(id))
            rc = IsOnlineStatus(dev->bean.status) ? 0 : SVC_ERR_DEVICE_OFFLINE;
    });
    // A time sync is logged only for an online device. TimeSyncRequests returns the log.
    if (rc == 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_timeSyncs.push_back(id);
    }
    return rc;
}

int SimDevMgmt::RemoteConfig(long long id, int flag)
{
    bool known = false;
    m_site.Read([&](const SiteData& site) { known = site.FindDevice(id) != nullptr; });
    if (!known)
        return SVC_ERR_NOT_FOUND;
    // Remote config does not check the device's status. Any known device is logged with its flag.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remoteConfigs.emplace_back(id, flag);
    return 0;
}

int SimDevMgmt::CheckExist(const CDeviceBean& device)
{
    if (device.ip.empty())
        return SVC_ERR_INVALID_ARG;
    bool registered = false;
    m_site.Read([&](const SiteData& site) { registered = RegisteredAt(site, device.ip, -1) != nullptr; });
    return registered ? DEVICE_CHECK_REGISTERED : 0;
}

int SimDevMgmt::Cameras(std::map<long long, std::list<CCameraInfo>>& cameras)
{
    cameras.clear();
    m_site.Read([&](const SiteData& site) {
        for (const auto& item : site.devices) {
            const SimDevice& dev = item.second;
            // Every device gets an entry, so one with no video channels maps to an empty list.
            std::list<CCameraInfo>& list = cameras[item.first];
            for (const SimChannel& chn : dev.channels) {
                if (chn.bean.type != CHANNEL_TYPE_VIDEO)
                    continue;
                CCameraInfo camera;
                camera.id = chn.bean.id;
                // The camera code is the channel id in decimal, the same form that IsRecording
                // parses back.
                camera.cameraCode = std::to_string(chn.bean.id);
                camera.name = chn.bean.name;
                camera.online = IsOnlineStatus(dev.bean.status) && IsOnlineStatus(chn.bean.status) ? 1 : 0;
                list.push_back(camera);
            }
        }
    });
    return 0;
}

int SimDevMgmt::DiskStatus(long long devId, CDiskListInfo& info)
{
    info = CDiskListInfo();
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        if (const SimDevice* dev = site.FindDevice(devId)) {
            if (!IsRecorder(dev->bean.type))
                rc = SVC_ERR_NOT_SUPPORTED;
            else
                rc = IsOnlineStatus(dev->bean.status) ? 0 : SVC_ERR_DEVICE_OFFLINE;
        }
    });
    if (rc != 0)
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An override from SetDiskStatus replaces the generated disks, but only after the device
    // checks above have passed.
    const auto it = m_diskOverrides.find(devId);
    if (it != m_diskOverrides.end()) {
        info = it->second;
        return 0;
    }
    // Two disks; every second recorder has a failed one.
    info.state = DISK_LIST_NORMAL;
    long long total = 0;
    long long used = 0;
    for (int n = 1; n <= 2; ++n) {
        CDiskInfo disk;
        disk.number = n;
        disk.capacity = static_cast<int>(kMbPerDisk);
        disk.state = DISK_STATE_RUNNING;
        // Free space is 20 to 79 percent of the disk. For device 3 and disk 1, (111 + 11) % 60 +
        // 20 = 22, giving 2097152 × 22 / 100 = 461373 MB.
        disk.freeSpace = static_cast<int>(kMbPerDisk * ((devId * 37 + n * 11) % 60 + 20) / 100);
        // On even device ids the second disk is abnormal with no free space, and that marks the
        // whole list abnormal.
        if (n == 2 && devId % 2 == 0) {
            disk.state = DISK_STATE_ABNORMAL;
            disk.freeSpace = 0;
            info.state = DISK_LIST_ABNORMAL;
        }
        total += disk.capacity;
        used += disk.capacity - disk.freeSpace;
        info.disks.push_back(disk);
    }
    info.totalCapacity = static_cast<int>(total);
    info.usedCapacity = static_cast<int>(used);
    return 0;
}

bool SimDevMgmt::RecordingAt(long long chnId, long long time)
{
    // Half-hour spans; about one in four is a gap, the same on every run.
    const long long day = time >= 0 ? time / 86400 : -1;
    // A negative time falls into day -1, slot 0. Slots run from 0 to 47, so day × 64 + slot never
    // repeats within a channel.
    const long long slot = time >= 0 ? (time % 86400) / 1800 : 0;
    const quint64 h = Mix(Mix(static_cast<quint64>(chnId)) ^ Mix(static_cast<quint64>(day) * 64 + slot));
    // About three in four half-hours count as recording. The result depends only on channel and
    // time, so it is the same on every run.
    return h % 4 != 0;
}

int SimDevMgmt::IsRecording(const std::string& code, long long time, int& recording)
{
    recording = 0;
    long long id = 0;
    // Any code that passes parsing but names an unknown device, or a channel that is not video,
    // leaves rc at not-found and recording at 0.
    if (!ParseCode(code, id))
        return SVC_ERR_INVALID_ARG;
    int rc = SVC_ERR_NOT_FOUND;
    m_site.Read([&](const SiteData& site) {
        const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(id));
        if (!dev)
            return;
        const bool devOnline = IsOnlineStatus(dev->bean.status);
        // Channel number 0 asks about the whole device: it counts as recording if any online video
        // channel records at that time.
        if (CChannelBean::NumberOf(id) == 0) {
            rc = 0;
            for (const SimChannel& chn : dev->channels) {
                if (chn.bean.type == CHANNEL_TYPE_VIDEO && devOnline && IsOnlineStatus(chn.bean.status)
                    && RecordingAt(chn.bean.id, time))
                    recording = 1;
            }
            return;
        }
        const SimChannel* chn = site.FindChannel(id);
        if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
            return;
        rc = 0;
        recording = devOnline && IsOnlineStatus(chn->bean.status) && RecordingAt(id, time) ? 1 : 0;
    });
    return rc;
}

int SimDevMgmt::AddGroup(CGroupBean& group)
{
    const QString name = QString::fromStdString(group.name).trimmed();
    if (name.isEmpty())
        return SVC_ERR_INVALID_ARG;
    if (name.size() > kMaxNameLength)
        return SVC_ERR_OUT_OF_RANGE;
    long long id = -1;
    const int rc = m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        // Names must be unique across all groups, not only siblings, ignoring case, and are
        // compared after trimming.
        for (const auto& item : site.groups) {
            if (QString::fromStdString(item.second.name).compare(name, Qt::CaseInsensitive) == 0)
                return SVC_ERR_NAME_TAKEN;
        }
        // A parent of 0 means the root group. An unknown parent makes sim::AddGroup fail, which
        // returns not-found.
        const long long parent = group.parentId == 0 ? kGroupRootId : group.parentId;
        id = sim::AddGroup(site, parent, name.toStdString());
        if (id < 0)
            return SVC_ERR_NOT_FOUND;
        events.push_back(Event(EVENT_GROUP_LIST_CHANGED, 0, 0));
        return 0;
    });
    if (id > 0)
        group.id = id;
    return rc;
}

int SimDevMgmt::AttachDiscovery(void* observer)
{
    return m_events.Attach(kDiscoveryChannel, observer);
}

int SimDevMgmt::DetachDiscovery(void* observer)
{
    return m_events.Detach(kDiscoveryChannel, observer);
}

int SimDevMgmt::Discover(bool ranged, unsigned long start, unsigned long end)
{
    // A range needs both ends nonzero and in order. Without a range, every non-silent device
    // answers.
    if (ranged && (start == 0 || end == 0 || start > end))
        return SVC_ERR_INVALID_IP;
    std::vector<CDiscoveryBean> answers;
    m_site.Read([&](const SiteData& site) {
        for (const SimNetDevice& d : site.network) {
            const unsigned long ip = CCommonUtil::ToULongIp(d.answer.address);
            if (!d.silent && (!ranged || (ip >= start && ip <= end)))
                answers.push_back(d.answer);
        }
    });
    int spanMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        spanMs = m_discoverySpanMs;
        // The pending count rises before any answer is scheduled, so WaitDiscoveryAnswered cannot
        // see zero between the two steps.
        m_pendingAnswers += static_cast<int>(answers.size());
    }
    const auto now = Clock::now();
    const size_t count = answers.size();
    for (size_t i = 0; i < count; ++i) {
        // Answers are spread evenly over the span. With 1000 ms and four answers, they arrive at
        // 0, 250, 500 and 750 ms.
        const auto when = now + std::chrono::milliseconds(static_cast<long long>(spanMs) * static_cast<long long>(i) / static_cast<long long>(count));
        const CDiscoveryBean answer = answers[i];
        Schedule(when, [this, answer] {
            m_events.Post(kDiscoveryChannel, [answer](void* observer) {
                CDiscoveryBean copy = answer; // each observer gets its own copy for the call
                static_cast<IObserver<CDiscoveryBean>*>(observer)->OnServiceEvent(&copy);
            });
            std::lock_guard<std::mutex> lock(m_mutex);
            // The last answer posted wakes WaitDiscoveryAnswered. Stop also sets the count to 0
            // when it drops the jobs.
            if (m_pendingAnswers > 0 && --m_pendingAnswers == 0)
                m_answered.notify_all();
        });
    }
    return 0;
}

int SimDevMgmt::ModifyNetwork(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                              const CDeviceAddrBean& address)
{
    const quint32 ip = Ip(address.address);
    const quint32 mask = Ip(address.mask);
    const quint32 gateway = Ip(address.gateway);
    // All address checks happen before the site is touched. A bad mask is an invalid argument,
    // while a host address outside the rules is an invalid IP.
    if (!ContiguousMask(mask))
        return SVC_ERR_INVALID_ARG;
    if (!HostIn(ip, mask))
        return SVC_ERR_INVALID_IP;
    // The gateway must be a valid host in the same subnet and differ from the new address.
    if (!HostIn(gateway, mask) || (gateway & mask) != (ip & mask) || gateway == ip)
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        // The device is found by serial, and the address the caller saw must still be its current
        // one. Otherwise it counts as offline.
        SimNetDevice* net = FindBySerial(site.network, marker.serial);
        if (!net || net->silent || net->answer.address != marker.address)
            return SVC_ERR_DEVICE_OFFLINE;
        if (net->userName != user || net->password.Clear() != password)
            return SVC_ERR_WRONG_DEVICE_PASSWORD;
        const SimNetDevice* other = FindOnNetwork(site.network, address.address);
        if (other && other != net)
            return SVC_ERR_DEVICE_IP_CONFLICT;
        const std::string old = net->answer.address;
        net->answer.address = address.address;
        net->mask = address.mask;
        net->gateway = address.gateway;
        // Both addresses are reconnected: devices registered at the old one lose it, and any
        // registered at the new one now find it.
        Reconnect(site, old, events);
        Reconnect(site, address.address, events);
        return 0;
    });
}

void SimDevMgmt::Reconnect(SiteData& site, const std::string& address, std::vector<CEventBean>& events)
{
    const SimNetDevice* net = FindOnNetwork(site.network, address);
    for (auto& item : site.devices) {
        SimDevice& dev = item.second;
        CDeviceBean& b = dev.bean;
        // A device also matches through the domain of the network entry at this address, so one
        // registered by name follows its device.
        const bool there = SameAddress(b.ip, address) || SameAddress(b.displayAddress, address)
            || (net && !net->domain.empty() && SameAddress(b.ip, net->domain));
        if (!there)
            continue;
        const int before = b.status;
        ApplyConnection(site, dev);
        if (b.status != before) {
            events.push_back(Event(EVENT_DEVICE_STATUS_CHANGED, b.id, b.status));
            events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, b.id, 0));
        }
    }
}

int SimDevMgmt::AddNetworkDevice(const CDiscoveryBean& answer, const std::string& password, int channels,
                                 const std::string& domain)
{
    // An address that converts to 0, or an empty serial, is refused before the site is locked.
    if (CCommonUtil::ToULongIp(answer.address) == 0 || answer.serial.empty())
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        // The address, the domain and the serial must each be new to the network. Otherwise it is
        // an IP conflict.
        if (FindOnNetwork(site.network, answer.address) || FindOnNetwork(site.network, domain)
            || FindBySerial(site.network, answer.serial))
            return SVC_ERR_DEVICE_IP_CONFLICT;
        site.network.push_back(MakeNetDevice(answer, password, channels, domain));
        Reconnect(site, answer.address, events);
        return 0;
    });
}

int SimDevMgmt::RemoveNetworkDevice(const std::string& address)
{
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        // The address must match exactly, case included. The reconnect that follows takes
        // registered devices at that address offline.
        const auto it = std::find_if(site.network.begin(), site.network.end(),
            [&](const SimNetDevice& d) { return d.answer.address == address; });
        if (it == site.network.end())
            return SVC_ERR_NOT_FOUND;
        site.network.erase(it);
        Reconnect(site, address, events);
        return 0;
    });
}

int SimDevMgmt::SilenceNetworkDevice(const std::string& address, bool silent)
{
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        SimNetDevice* net = FindOnNetwork(site.network, address);
        if (!net)
            return SVC_ERR_NOT_FOUND;
        net->silent = silent;
        Reconnect(site, net->answer.address, events);
        return 0;
    });
}

std::vector<CDiscoveryBean> SimDevMgmt::NetworkDevices()
{
    std::vector<CDiscoveryBean> answers;
    m_site.Read([&](const SiteData& site) {
        for (const SimNetDevice& d : site.network)
            answers.push_back(d.answer);
    });
    return answers;
}

long long SimDevMgmt::AddDeviceWithChannels(const CDeviceBean& device, int videoChannels)
{
    long long id = -1;
    // This skips every network check. Channel status follows the device: online devices get status
    // 0 channels, the rest offline ones.
    m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        id = sim::AddDevice(site, device, device.password);
        if (id < 0)
            return SVC_ERR_INVALID_ARG;
        const bool online = IsOnlineStatus(device.status);
        for (int n = 1; n <= videoChannels; ++n)
            sim::AddChannel(site, id, CHANNEL_TYPE_VIDEO,
                QStringLiteral("%1 %2").arg(QString::fromStdString(device.name)).arg(n, 2, 10, QLatin1Char('0')).toStdString(),
                online ? 0 : kChannelOffline);
        events.push_back(Event(EVENT_DEVICE_LIST_CHANGED, id, 0));
        events.push_back(Event(EVENT_DEVICE_DATA_CHANGED, id, 0));
        return 0;
    });
    return id;
}

int SimDevMgmt::SetDiskStatus(long long devId, const CDiskListInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The override is kept until Reset and is returned in place of the generated disks.
    m_diskOverrides[devId] = info;
    return 0;
}

void SimDevMgmt::SetDiscoverySpan(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_discoverySpanMs = std::max(ms, 0);
}

bool SimDevMgmt::WaitDiscoveryAnswered(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns false when answers are still pending at the timeout.
    return m_answered.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_pendingAnswers == 0; });
}

void SimDevMgmt::SetRebootDuration(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rebootMs = std::max(ms, 0);
}

std::vector<std::pair<long long, int>> SimDevMgmt::RemoteConfigRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_remoteConfigs;
}

std::vector<long long> SimDevMgmt::TimeSyncRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timeSyncs;
}

void SimDevMgmt::ActivityTick(std::mt19937& rng)
{
    std::uniform_int_distribution<int> dice(0, 8);
    const int roll = dice(rng);
    // A roll of 0 to 8 leaves three outcomes in play, so six ticks in nine change nothing.
    if (roll > 2)
        return; // most ticks leave the network alone
    m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        // Only devices registered neither by address nor by domain are touched, so registered
        // devices never change here.
        std::vector<SimNetDevice*> free; // not registered
        int generated = 0;
        for (SimNetDevice& d : site.network) {
            if (!RegisteredAt(site, d.answer.address, -1) && (d.domain.empty() || !RegisteredAt(site, d.domain, -1)))
                free.push_back(&d);
            generated += d.generated ? 1 : 0;
        }
        // A roll of 0 toggles silence on one free device and reconnects its address. With no free
        // device, it falls through to the removal loop, where nothing matches.
        if (roll == 0 && !free.empty()) {
            SimNetDevice* d = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(rng)];
            d->silent = !d->silent;
            Reconnect(site, d->answer.address, events);
            return 0;
        }
        // A roll of 1 adds one device at the first free host from 130 to 199, with a fixed model
        // and a serial built from the host number, up to five generated ones. At five, it falls
        // through and removes one instead.
        if (roll == 1 && generated < kMaxGeneratedDevices) {
            for (int host = 130; host < 200; ++host) {
                const std::string address = "192.168.1." + std::to_string(host);
                if (FindOnNetwork(site.network, address))
                    continue;
                CDiscoveryBean answer;
                answer.address = address;
                answer.port = 80;
                answer.model = "OIP-D12";
                answer.configuration = "1CH";
                answer.serial = "ORVG" + std::to_string(10000000 + host);
                answer.version = "V5.2.0 build 260101";
                answer.kind = "IPC";
                SimNetDevice d = MakeNetDevice(answer, "Cam#2026!", 1, std::string());
                d.generated = true;
                site.network.push_back(d);
                return 0;
            }
            return 0;
        }
        // Removes the first generated device that nobody registered, if there is one.
        for (auto it = site.network.begin(); it != site.network.end(); ++it) {
            if (it->generated && std::find(free.begin(), free.end(), &*it) != free.end()) {
                site.network.erase(it);
                return 0;
            }
        }
        return 0;
    });
}

void SimDevMgmt::Schedule(Clock::time_point when, std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The thread starts on the first job after construction or after Stop. It carries the current
    // generation, so it ends when Stop raises the generation again.
    if (!m_thread.joinable())
        m_thread = std::thread(&SimDevMgmt::RunScheduler, this, m_schedulerGeneration);
    // Jobs are kept by due time, and the earliest is taken first. The notify wakes the thread in
    // case this job is due sooner.
    m_jobs.emplace(when, std::move(job));
    m_wake.notify_all();
}

void SimDevMgmt::RunScheduler(long long generation)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (generation == m_schedulerGeneration) {
        if (m_jobs.empty()) {
            // Each wait is followed by a fresh check of the generation and the queue, so stray
            // wake-ups and newly added jobs are both handled.
            m_wake.wait(lock);
            continue;
        }
        const auto due = m_jobs.begin()->first;
        if (Clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> job = std::move(m_jobs.begin()->second);
        m_jobs.erase(m_jobs.begin());
        // The job runs without the lock. Jobs take m_mutex themselves, and they may call the site
        // or Schedule.
        lock.unlock();
        job();
        lock.lock();
    }
}

void SimDevMgmt::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A job scheduled from now on starts a thread of its own; this one ends.
        ++m_schedulerGeneration;
        m_jobs.clear();
        m_pendingAnswers = 0; // dropped with their jobs
        m_rebooting.clear();
        // The thread is moved out under the lock but joined after it, because a running job may
        // need m_mutex in order to finish.
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    // Anyone waiting for discovery answers wakes up and sees the count at zero.
    m_answered.notify_all();
    if (thread.joinable())
        thread.join();
}

void SimDevMgmt::Reset()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Back to the defaults: answers spread over one second and reboots lasting four seconds. The
    // request logs and disk overrides are emptied.
    m_discoverySpanMs = 1000;
    m_rebootMs = 4000;
    m_remoteConfigs.clear();
    m_timeSyncs.clear();
    m_diskOverrides.clear();
}

} // namespace sim
