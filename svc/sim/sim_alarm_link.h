#pragma once
// Device-side alarm linkage: what a device does when one of its alarms occurs
// (live view, preset, alarm output, video wall, mail per linked device), kept
// with the site per source key; a device's alarm inputs with their settings;
// alarm points armed, disarmed and bypassed. A raised alarm whose source has a
// linkage carries it out: live-view entries come back for EVENT_ALARM_LIVE_VIEW,
// presets are called and outputs triggered, and a linked device that is
// offline gives EVENT_ALARM_PRESET_FAILED or EVENT_ALARM_OUTPUT_FAILED.

#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QJsonValue>

#include "json_fields.h"
#include "records_alarm.h"
#include "records_device.h"
#include "sim_link_audit.h"

namespace sim {

class SimSite;
struct SiteData;

struct AlarmLinkKey {
    long long id = 0; // a device id, or the altId of a device of type 36866 or 36870
    std::string code;
    int type = 0; // tagAlarmType
    std::string input; // the alarm input's text for the alarm input types

    bool operator<(const AlarmLinkKey& o) const
    {
        return std::tie(id, code, type, input) < std::tie(o.id, o.code, o.type, o.input);
    }
    bool operator==(const AlarmLinkKey& o) const
    {
        return std::tie(id, code, type, input) == std::tie(o.id, o.code, o.type, o.input);
    }
};

struct AlarmLinkData {
    std::map<AlarmLinkKey, CAlarmLinkActCfg> rules;
    // Written alarm input settings by device and input number; unwritten inputs read their defaults.
    std::map<long long, std::map<long long, tagAlarmInputParam>> inputs;
    // Alarm input channels a device numbers otherwise than by their order (0, 1, 2 ...).
    std::map<long long, long long> inputNumbers;
};

// The key a device's alarm of a type is kept under: the cloud devices' own
// alarms by their altId and code, the others by the device id.
AlarmLinkKey LinkKeyOf(const CDeviceBean& dev, int alarmType, const std::string& input);
// The device's key for the alarms it reports (CDeviceBean::altId).
long long LinkAltIdOf(const CDeviceBean& dev);
// The device's code (CDeviceBean::deviceCode).
std::string DeviceCodeOf(const CDeviceBean& dev);

// The demo's linkages for the alarm inputs of the lobby recorder.
void SeedDemoAlarmLinks(SiteData& site);

QJsonValue AlarmLinkToJson(const AlarmLinkData& data);
AlarmLinkData AlarmLinkFromJson(const QJsonValue& value, JsonFields& fields);

class SimAlarmLink {
public:
    explicit SimAlarmLink(SimSite& site);

    int GetLink(const AlarmLinkKey& key, CAlarmLinkActCfg& cfg);
    int SetLink(const AlarmLinkKey& key, const CAlarmLinkActCfg& cfg);
    int CopyLink(const std::list<long long>& targets, int type, const std::string& input,
        const CAlarmLinkActCfg& cfg);
    // What saving `cfg` under the key (or copying it onto the targets) would
    // change, for the operation log: one entry per action kind and linked device.
    std::vector<LinkLogEntry> SaveChanges(const AlarmLinkKey& key, const CAlarmLinkActCfg& cfg);
    std::vector<LinkLogEntry> CopyChanges(
        const std::list<long long>& targets, int type, const std::string& input, const CAlarmLinkActCfg& cfg);
    // Every key that holds a linkage, in key order.
    std::vector<AlarmLinkKey> Keys();

    int SwitchInputs(long long devId, std::list<CResourceBean>& inputs);
    int SwitchOutputs(long long devId, std::list<CResourceBean>& outputs);
    int InputSettings(long long devId, std::list<tagAlarmInputParam>& inputs);
    int SetInputSettings(long long devId, const tagAlarmInputParam& input);
    // Numbers for the device's alarm input channels in channel order.
    int SetInputNumbers(long long devId, const std::vector<long long>& numbers);

    int PointCommand(int action, std::list<CBatchTaskResult>& points);
    // Any state (tests): 0 or SVC_ERR_NOT_FOUND.
    int SetPoint(long long chnId, int partitionFlag, int state);

    // Carries out the linkage of the alarm's source; false when it has none.
    // `live` receives the live-view entries.
    bool CarryOut(const CAlarmBean& alarm, std::list<CLinkLiveBean>& live, bool& sendMail);

private:
    SimSite& m_site;
};

} // namespace sim
