// Linkages by source key, and carrying one out when its alarm is raised.
#include "sim_alarm_link.h"

#include <algorithm>

#include "service_manager.h"
#include "service_manager_wall_util.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_site.h"
#include "site_data.h"

// The alarm types a device-side linkage can be set for: device, disk and
// temperature alarms, the video and VCA alarms of cameras, alarm inputs and
// the manual alarm.
const int ALARM_CAPABILITY_SET[] = { ALARM_TYPE_DEVICE_ONLINE, ALARM_TYPE_DEVICE_OFFLINE, ALARM_TYPE_DISK_ONLINE,
    ALARM_TYPE_DISK_OFFLINE, ALARM_TYPE_DISK_ABNORMAL, ALARM_TYPE_ARRAY_DAMAGED, ALARM_TYPE_ARRAY_DEGRADED,
    ALARM_TYPE_ARRAY_NORMAL, ALARM_TYPE_HIGH_TEMPERATURE, ALARM_TYPE_LOW_TEMPERATURE,
    ALARM_TYPE_TEMPERATURE_CLEARED, ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_END, ALARM_TYPE_TAMPERING_START,
    ALARM_TYPE_TAMPERING_END, ALARM_TYPE_ALARM_INPUT_START, ALARM_TYPE_ALARM_INPUT_END, ALARM_TYPE_AUDIO_START,
    ALARM_TYPE_AUDIO_END, ALARM_TYPE_FACE_DETECTION, ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE,
    ALARM_TYPE_DEFOCUS_START, ALARM_TYPE_SCENE_CHANGE, ALARM_TYPE_AUTO_TRACKING,
    ALARM_TYPE_AUTO_TRACKING_CLEARED, ALARM_TYPE_MANUAL };
// Derived from the array's size, so it follows any entry added or removed; with the list above it
// is 27.
const int ALARM_CAPABILITY_COUNT = sizeof(ALARM_CAPABILITY_SET) / sizeof(ALARM_CAPABILITY_SET[0]);

namespace sim {
namespace {

// The cloud gives a shared device's own alarms a key of its own, apart from
// the device ids of the site.
constexpr long long kAltIdBase = 0x40000000LL;
// Upper bound for a linked live view's duration: 24 * 3600 = 86400 seconds, one day; ValidActions
// rejects any larger liveTime.
constexpr int kMaxLiveSeconds = 24 * 3600;

// Only these two alarm types are keyed by altId for shared-NVR and 36866 devices in LinkKeyOf.
bool IsOnOffType(int type)
{
    return type == ALARM_TYPE_DEVICE_ONLINE || type == ALARM_TYPE_DEVICE_OFFLINE;
}

// A range check, so it takes every device type constant whose value lies from
// DEVICE_TYPE_CLOUD_IPC to DEVICE_TYPE_CLOUD_SHARED_IPC inclusive.
bool IsCloudType(int type)
{
    return type >= DEVICE_TYPE_CLOUD_IPC && type <= DEVICE_TYPE_CLOUD_SHARED_IPC;
}

// The device a key's id names: its own id, or the altId of a device that has one.
const SimDevice* KeyDevice(const SiteData& site, long long id)
{
    // A plain device id (channel number 0) is tried directly first; an id carrying a channel
    // number skips straight to the altId search.
    if (CChannelBean::NumberOf(id) == 0) {
        if (const SimDevice* dev = site.FindDevice(id))
            return dev;
    }
    // Otherwise a device whose altId equals the id is searched for; devices whose altId is their
    // own id are skipped, since the direct lookup covered them. A 36866 device with id 5 is found
    // here by key id 0x40000000 + 5.
    for (const auto& item : site.devices) {
        const CDeviceBean& b = item.second.bean;
        if (b.id != id && LinkAltIdOf(b) == id)
            return &item.second;
    }
    return nullptr;
}

// Fills deviceCode from the current bean, so LinkKeyOf uses a freshly derived code instead of
// whatever was stored.
CDeviceBean WithCode(const SimDevice& dev)
{
    CDeviceBean bean = dev.bean;
    bean.deviceCode = DeviceCodeOf(bean);
    return bean;
}

// Rules: sendMail is 0 or 1; each entry's devId equals its map key; qvWall is 0 or 1; liveTime is
// -1 (none) or 1 to 86400; presetNo is -1 or positive; switchNo is -1 or more, so output 0 is
// allowed but preset 0 is not.
bool ValidActions(const CAlarmLinkActCfg& cfg)
{
    if (cfg.sendMail != 0 && cfg.sendMail != 1)
        return false;
    for (const auto& item : cfg.linkMap) {
        const CAlarmLinkActBean& a = item.second;
        if (a.devId != item.first || (a.qvWall != 0 && a.qvWall != 1)
            || (a.liveTime != -1 && (a.liveTime <= 0 || a.liveTime > kMaxLiveSeconds))
            || (a.presetNo != -1 && a.presetNo <= 0) || a.switchNo < -1)
            return false;
    }
    return true;
}

// No mail and no linked device means no linkage: the setters erase the key instead of storing such
// a config.
bool IsEmpty(const CAlarmLinkActCfg& cfg)
{
    return cfg.sendMail == 0 && cfg.linkMap.empty();
}

CEventBean Event(int type, long long l0, long long l1 = 0)
{
    CEventBean e;
    e.type = type;
    e.lParam[0] = l0;
    e.lParam[1] = l1;
    return e;
}

} // namespace

std::string DeviceCodeOf(const CDeviceBean& dev)
{
    // Cloud devices are known by their register code, the others by their id.
    if (IsCloudType(dev.type) && !dev.serial.empty())
        return dev.serial;
    return std::to_string(dev.id);
}

// Unconnected device types give -1; 36866 and shared NVRs are offset by kAltIdBase, so id 7 gives
// 1073741824 + 7 = 1073741831; all others use their own id.
long long LinkAltIdOf(const CDeviceBean& dev)
{
    if (dev.type == DEVICE_TYPE_NEW_ENCODER || dev.type == DEVICE_TYPE_NEW_DECODER
        || dev.type == DEVICE_TYPE_CLOUD_NEW)
        return -1; // not connected yet
    if (dev.type == DEVICE_TYPE_CLOUD_36866 || dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR)
        return kAltIdBase + dev.id;
    return dev.id;
}

AlarmLinkKey LinkKeyOf(const CDeviceBean& dev, int alarmType, const std::string& input)
{
    AlarmLinkKey key;
    key.id = dev.id;
    key.type = alarmType;
    key.input = input;
    // A stored deviceCode is preferred; it is derived only when empty.
    const std::string code = dev.deviceCode.empty() ? DeviceCodeOf(dev) : dev.deviceCode;
    // On/off alarms of a shared NVR are keyed by altId and the code minus its last two characters,
    // so "ABCDEF01" gives "ABCDEF"; a code of two characters or fewer gives an empty code.
    if (IsOnOffType(alarmType) && dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR) {
        key.id = LinkAltIdOf(dev);
        key.code = code.size() > 2 ? code.substr(0, code.size() - 2) : std::string();
    } else if (IsOnOffType(alarmType) && dev.type == DEVICE_TYPE_CLOUD_36866) {
        key.id = LinkAltIdOf(dev);
    } else if (IsCloudType(dev.type)) {
        key.code = code;
    }
    return key;
}

SimAlarmLink::SimAlarmLink(SimSite& site)
    : m_site(site)
{
}

int SimAlarmLink::GetLink(const AlarmLinkKey& key, CAlarmLinkActCfg& cfg)
{
    // Cleared first, so a known device without a rule gives an empty config and 0; only an unknown
    // device gives SVC_ERR_NOT_FOUND.
    cfg.Clear();
    int rc = 0;
    m_site.Read([&](const SiteData& site) {
        if (!KeyDevice(site, key.id)) {
            rc = SVC_ERR_NOT_FOUND;
            return;
        }
        const auto it = site.alarmLink.rules.find(key);
        if (it != site.alarmLink.rules.end())
            cfg = it->second;
    });
    return rc;
}

int SimAlarmLink::SetLink(const AlarmLinkKey& key, const CAlarmLinkActCfg& cfg)
{
    // Checked before the write lock is taken; the alarm type must be positive.
    if (key.type <= 0 || !ValidActions(cfg))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const SimDevice* dev = KeyDevice(site, key.id);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        if (IsEmpty(cfg))
            site.alarmLink.rules.erase(key);
        else
            site.alarmLink.rules[key] = cfg;
        // The event names the device's own id even when key.id is its altId.
        events.push_back(Event(EVENT_ALARM_LINK_CHANGED, dev->bean.id));
        return 0;
    });
}

int SimAlarmLink::CopyLink(
    const std::list<long long>& targets, int type, const std::string& input, const CAlarmLinkActCfg& cfg)
{
    if (targets.empty() || type <= 0 || !ValidActions(cfg))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        std::vector<const SimDevice*> devices;
        // Every target is resolved before anything changes, so one unknown target leaves all rules
        // untouched. Targets may be channel ids; DevIdOf maps them to their device.
        for (long long target : targets) {
            const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(target));
            if (!dev)
                return SVC_ERR_NOT_FOUND;
            devices.push_back(dev);
        }
        for (const SimDevice* dev : devices) {
            // Built through LinkKeyOf, so a cloud target gets its altId or code key, not simply
            // its id.
            const AlarmLinkKey key = LinkKeyOf(WithCode(*dev), type, input);
            if (IsEmpty(cfg))
                site.alarmLink.rules.erase(key);
            else
                site.alarmLink.rules[key] = cfg;
            events.push_back(Event(EVENT_ALARM_LINK_CHANGED, dev->bean.id));
        }
        return 0;
    });
}

namespace {

// The changes of one source's linkage; the source is named by its device (and alarm input).
std::vector<LinkLogEntry> LinkSaveChangesOf(
    const SiteData& site, const SimDevice& dev, const AlarmLinkKey& key, const CAlarmLinkActCfg& cfg)
{
    // Defaults to an empty config, so a new rule shows up as only additions.
    CAlarmLinkActCfg before;
    const auto it = site.alarmLink.rules.find(key);
    if (it != site.alarmLink.rules.end())
        before = it->second;
    // For an alarm input the label is device name, a space, then input text, e.g. "Lobby NVR Door
    // 1".
    const std::string source = key.input.empty() ? dev.bean.name : dev.bean.name + " " + key.input;
    return DeviceLinkChanges(
        source, before, cfg, [&site](long long id) { return LinkResourceName(site, id); });
}

} // namespace

// Only reads: the result compares cfg with the rule stored now, so it describes the save only when
// taken before SetLink changes that rule. An unknown device gives an empty list.
std::vector<LinkLogEntry> SimAlarmLink::SaveChanges(const AlarmLinkKey& key, const CAlarmLinkActCfg& cfg)
{
    std::vector<LinkLogEntry> changes;
    m_site.Read([&](const SiteData& site) {
        if (const SimDevice* dev = KeyDevice(site, key.id))
            changes = LinkSaveChangesOf(site, *dev, key, cfg);
    });
    return changes;
}

std::vector<LinkLogEntry> SimAlarmLink::CopyChanges(
    const std::list<long long>& targets, int type, const std::string& input, const CAlarmLinkActCfg& cfg)
{
    std::vector<LinkLogEntry> changes;
    m_site.Read([&](const SiteData& site) {
        for (long long target : targets) {
            const SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(target));
            // Unknown targets are skipped here, whereas CopyLink fails on them.
            if (!dev)
                continue;
            std::vector<LinkLogEntry> one
                = LinkSaveChangesOf(site, *dev, LinkKeyOf(WithCode(*dev), type, input), cfg);
            changes.insert(changes.end(), one.begin(), one.end());
        }
    });
    return changes;
}

std::vector<AlarmLinkKey> SimAlarmLink::Keys()
{
    std::vector<AlarmLinkKey> keys;
    m_site.Read([&](const SiteData& site) {
        // The map is ordered by AlarmLinkKey::operator<, so keys come out sorted by id, code,
        // type, input.
        for (const auto& item : site.alarmLink.rules)
            keys.push_back(item.first);
    });
    return keys;
}

bool SimAlarmLink::CarryOut(const CAlarmBean& alarm, std::list<CLinkLiveBean>& live, bool& sendMail)
{
    // Reset first, so a false return always leaves no live entries and sendMail false.
    live.clear();
    sendMail = false;
    CDeviceBean source;
    if (alarm.devId <= 0 || m_site.Device(alarm.devId, source) != SVC_OK)
        return false;
    std::string input;
    // Alarm input alarms are keyed by the input channel's name; if the source is not an alarm
    // input channel, input stays empty and the key matches a device-wide rule.
    if (alarm.alarmType == ALARM_TYPE_ALARM_INPUT_START || alarm.alarmType == ALARM_TYPE_ALARM_INPUT_END) {
        CChannelBean chn;
        if (CChannelBean::NumberOf(alarm.sourceId) > 0 && m_site.Channel(alarm.sourceId, chn) == SVC_OK
            && chn.type == CHANNEL_TYPE_ALARM_IN)
            input = chn.name;
    }
    CAlarmLinkActCfg cfg;
    bool found = false;
    const AlarmLinkKey key = LinkKeyOf(source, static_cast<int>(alarm.alarmType), input);
    // The config is copied under the read lock; the actions below run outside it, each through its
    // own site call.
    m_site.Read([&](const SiteData& site) {
        const auto it = site.alarmLink.rules.find(key);
        if (it != site.alarmLink.rules.end()) {
            cfg = it->second;
            found = true;
        }
    });
    if (!found)
        return false;
    sendMail = cfg.sendMail == 1;

    SimCore& core = SimCore::Instance();
    // Each linked device is handled on its own; a failure is logged or posted and the next device
    // still runs.
    for (const auto& item : cfg.linkMap) {
        const CAlarmLinkActBean& act = item.second;
        CDeviceBean target;
        if (m_site.Device(item.first, target) != SVC_OK)
            continue; // removed since
        const bool online = IsOnlineStatus(target.status);
        std::list<CChannelBean> video;
        m_site.Channels(target.id, CHANNEL_TYPE_VIDEO, video);
        // Live entries are made only for online video channels of an online device; the log entry
        // records the device's status as result when it is offline.
        if (act.liveTime > 0) {
            if (online) {
                for (const CChannelBean& chn : video) {
                    if (!IsOnlineStatus(chn.status))
                        continue;
                    CLinkLiveBean entry;
                    entry.chnId = chn.id;
                    entry.duration = act.liveTime;
                    entry.sourceId = alarm.sourceId;
                    live.push_back(entry);
                }
            }
            LogAlarmAction(13, std::string(), online ? SVC_OK : target.status);
        }
        // Each online camera of an online device is posted to the walls and logged by channel; an
        // offline device gives one failure entry under its own name.
        if (act.qvWall == 1) {
            // The walls' alarm window plays the linked device's cameras.
            for (const CChannelBean& chn : video) {
                if (online && IsOnlineStatus(chn.status)) {
                    simwall::PostWallAlarm(chn.id, act.liveTime);
                    LogAlarmAction(117, chn.name, SVC_OK);
                }
            }
            if (!online)
                LogAlarmAction(117, target.name, target.status);
        }
        if (act.presetNo > 0) {
            // The first PTZ video channel receives the preset; the log shows presetName, or the
            // number as text when unnamed. An online device without a PTZ channel does nothing and
            // logs nothing.
            const auto ptz = std::find_if(video.begin(), video.end(), [](const CChannelBean& c) { return c.ptz != 0; });
            const std::string preset = act.presetName.empty() ? std::to_string(act.presetNo) : act.presetName;
            if (!online) {
                core.PostServiceEvent(
                    EVENT_GROUP_ALARM_LINKAGE, Event(EVENT_ALARM_PRESET_FAILED, target.id, target.status));
                LogAlarmAction(14, target.name + ": " + preset, target.status);
            } else if (ptz != video.end()) {
                const int rc = core.Video().GotoPreset(ptz->id, act.presetNo);
                if (rc != SVC_OK)
                    ORVANE_LOG(3, "alarm preset %d of %lld not called: %d", act.presetNo, ptz->id, rc);
                LogAlarmAction(14, ptz->name + ": " + preset, rc);
            }
        }
        if (act.switchNo >= 0) {
            std::list<CResourceBean> outputs;
            SwitchOutputs(target.id, outputs);
            // The output is found by its number among the device's outputs, which SwitchOutputs
            // numbers by position from 0.
            const auto output = std::find_if(outputs.begin(), outputs.end(),
                [&act](const CResourceBean& r) { return r.number == act.switchNo; });
            CChannelBean outChn;
            const bool known = output != outputs.end() && m_site.Channel(output->id, outChn) == SVC_OK;
            // Name shown: the output channel's name when known, else switchName, else the number
            // as text.
            const std::string outName = target.name + ": "
                + (known ? outChn.name : act.switchName.empty() ? std::to_string(act.switchNo) : act.switchName);
            // Failure when the device is offline or the known output is offline; the status
            // reported is the device's when offline, otherwise the output's.
            if (!online || (known && !IsOnlineStatus(outChn.status))) {
                const int status = online ? outChn.status : target.status;
                core.PostServiceEvent(EVENT_GROUP_ALARM_LINKAGE, Event(EVENT_ALARM_OUTPUT_FAILED, target.id, status));
                LogAlarmAction(15, outName, status);
            } else if (known) {
                std::list<CBatchTaskResult> items { CBatchTaskResult(outChn.id, 0) };
                int rc = core.Video().TriggerAlarmOutputs(ALARM_OUT_TRIGGER, items);
                // The item's own result replaces a successful overall code, so a per-output
                // failure is what gets logged.
                if (rc == SVC_OK && !items.empty())
                    rc = items.front().result;
                // Posted whether or not the trigger succeeded.
                core.PostServiceEvent(EVENT_GROUP_DEVICE, Event(EVENT_DEVICE_DATA_CHANGED, target.id, outChn.id));
                LogAlarmAction(15, outName, rc);
            }
        }
    }
    // True means a linkage was found and attempted, not that every action succeeded.
    return true;
}

} // namespace sim
