// site.json "alarmLinkage": linkages by source key, written alarm input
// settings and the input numbers devices give; and the demo's linkages.
#include <QJsonArray>
#include <QJsonObject>

#include "sim_alarm_link.h"
#include "site_data.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// JSON numbers are doubles. Ids go out through here and come back through JsonWholeNumber with a
// range check.
double Num(long long v)
{
    return static_cast<double>(v);
}

// Every field is written, including the -1 values the reader treats as "none".
QJsonObject ActionToJson(const CAlarmLinkActBean& a)
{
    return QJsonObject { { "devId", Num(a.devId) }, { "qvWall", a.qvWall }, { "presetNo", a.presetNo },
        { "liveTime", a.liveTime }, { "switchNo", a.switchNo }, { "devCode", Str(a.devCode) },
        { "presetName", Str(a.presetName) }, { "switchName", Str(a.switchName) } };
}

// An action without a devId in 1..kMaxDeviceId is noted as replaced by nothing, and false tells
// the caller to skip it. Every other field falls back to its default instead.
bool ActionFromJson(const QJsonValue& v, CAlarmLinkActBean& a, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    if (!JsonWholeNumber(o.value(QLatin1String("devId")), 1, kMaxDeviceId, a.devId)) {
        fields.Replaced("actions", v, QStringLiteral("nothing"));
        return false;
    }
    a.qvWall = fields.Int(o, "qvWall", 0, 0, 1);
    a.presetNo = fields.Int(o, "presetNo", -1, -1, INT_MAX);
    a.liveTime = fields.Int(o, "liveTime", -1, -1, 24 * 3600);
    a.switchNo = fields.Int(o, "switchNo", -1, -1, INT_MAX);
    // 0 passes the range check but is stored as -1, the same as a missing key. For example,
    // presetNo 0 reads back as -1.
    if (a.presetNo == 0)
        a.presetNo = -1;
    if (a.liveTime == 0)
        a.liveTime = -1;
    a.devCode = fields.Str(o, "devCode");
    a.presetName = fields.Str(o, "presetName");
    a.switchName = fields.Str(o, "switchName");
    return true;
}

// The device code comes from the site's device. For an unknown id, devCode keeps its
// default-constructed value.
CAlarmLinkActBean Action(const SiteData& site, long long devId)
{
    CAlarmLinkActBean a;
    a.devId = devId;
    if (const SimDevice* dev = site.FindDevice(devId))
        a.devCode = DeviceCodeOf(dev->bean);
    return a;
}

// Returns the first device whose name matches exactly, in the container's iteration order. 0 means
// there is no such device.
long long DeviceNamed(const SiteData& site, const char* name)
{
    for (const auto& item : site.devices) {
        if (item.second.bean.name == name)
            return item.first;
    }
    return 0;
}

} // namespace

// The linkMap key is not written: on reading, each action is keyed by its own devId. The nested
// inputs map, keyed by device and then by input index, is flattened into one array with a "device"
// field on each entry.
QJsonValue AlarmLinkToJson(const AlarmLinkData& data)
{
    QJsonArray rules;
    for (const auto& rule : data.rules) {
        QJsonArray actions;
        for (const auto& item : rule.second.linkMap)
            actions.append(ActionToJson(item.second));
        rules.append(QJsonObject { { "id", Num(rule.first.id) }, { "code", Str(rule.first.code) },
            { "type", rule.first.type }, { "input", Str(rule.first.input) }, { "sendMail", rule.second.sendMail },
            { "actions", actions } });
    }
    QJsonArray inputs;
    for (const auto& dev : data.inputs) {
        for (const auto& item : dev.second) {
            const tagAlarmInputParam& p = item.second;
            inputs.append(QJsonObject { { "device", Num(dev.first) }, { "input", Num(p.inputIndex) },
                { "enable", p.enable }, { "extra", p.extra }, { "status", p.status }, { "name", Str(p.alarmName) },
                { "idText", Str(p.alarmIdText) } });
        }
    }
    QJsonArray numbers;
    for (const auto& item : data.inputNumbers)
        numbers.append(QJsonObject { { "channel", Num(item.first) }, { "number", Num(item.second) } });
    return QJsonObject { { "rules", rules }, { "inputs", inputs }, { "inputNumbers", numbers } };
}

AlarmLinkData AlarmLinkFromJson(const QJsonValue& value, JsonFields& fields)
{
    AlarmLinkData data;
    // Set before the early return, so any later repair is placed under "alarmLinkage".
    fields.SetPlace(QStringLiteral("alarmLinkage"));
    if (value.isUndefined())
        return data;
    const QJsonObject root = value.toObject();
    for (const QJsonValue& v : fields.Array(root, "rules")) {
        const QJsonObject o = v.toObject();
        AlarmLinkKey key;
        long long type = 0;
        // A rule needs an id in 1..kJsonIdLimit and a type of at least 1. Type is read as long
        // long and bounded by INT_MAX, so the narrowing cast below cannot overflow.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, key.id)
            || !JsonWholeNumber(o.value(QLatin1String("type")), 1, INT_MAX, type)) {
            fields.Replaced("rules", v, QStringLiteral("nothing"));
            continue;
        }
        key.type = static_cast<int>(type);
        key.code = fields.Str(o, "code");
        key.input = fields.Str(o, "input");
        CAlarmLinkActCfg cfg;
        cfg.sendMail = fields.Int(o, "sendMail", 0, 0, 1);
        for (const QJsonValue& a : fields.Array(o, "actions")) {
            CAlarmLinkActBean action;
            // emplace keeps the first action for each device. Later actions for the same devId are
            // dropped without a note.
            if (ActionFromJson(a, action, fields))
                cfg.linkMap.emplace(action.devId, action);
        }
        // A later rule with an equal key replaces the earlier one.
        data.rules[key] = cfg;
    }
    for (const QJsonValue& v : fields.Array(root, "inputs")) {
        const QJsonObject o = v.toObject();
        long long devId = 0;
        tagAlarmInputParam p;
        // Input index 0 is valid, while device 0 is not.
        if (!JsonWholeNumber(o.value(QLatin1String("device")), 1, kMaxDeviceId, devId)
            || !JsonWholeNumber(o.value(QLatin1String("input")), 0, kJsonIdLimit, p.inputIndex)) {
            fields.Replaced("inputs", v, QStringLiteral("nothing"));
            continue;
        }
        p.enable = fields.Int(o, "enable", 1, 0, 1);
        // "extra" has no range limit.
        p.extra = fields.Int(o, "extra", 0);
        p.status = fields.Int(o, "status", 1, 1, 2);
        p.alarmName = fields.Str(o, "name");
        p.alarmIdText = fields.Str(o, "idText");
        data.inputs[devId][p.inputIndex] = p;
    }
    for (const QJsonValue& v : fields.Array(root, "inputNumbers")) {
        const QJsonObject o = v.toObject();
        long long chnId = 0;
        long long number = 0;
        // A channel must be at least 1; a number may be 0.
        if (!JsonWholeNumber(o.value(QLatin1String("channel")), 1, kJsonIdLimit, chnId)
            || !JsonWholeNumber(o.value(QLatin1String("number")), 0, kJsonIdLimit, number)) {
            fields.Replaced("inputNumbers", v, QStringLiteral("nothing"));
            continue;
        }
        data.inputNumbers[chnId] = number;
    }
    return data;
}

// Does nothing unless all four named demo devices exist and the recorder has at least four alarm
// inputs and two alarm outputs. Each rule is keyed by the recorder's id and the name of an input
// channel.
void SeedDemoAlarmLinks(SiteData& site)
{
    const long long lobby = DeviceNamed(site, "NVR Lobby");
    const long long dome = DeviceNamed(site, "PTZ Dome Entrance");
    const long long fisheye = DeviceNamed(site, "Fisheye Hall");
    const long long face = DeviceNamed(site, "Face Gate");
    const SimDevice* recorder = site.FindDevice(lobby);
    if (!recorder || !dome || !fisheye || !face)
        return;
    std::vector<const SimChannel*> inputs;
    std::vector<const SimChannel*> outputs;
    for (const SimChannel& chn : recorder->channels) {
        if (chn.bean.type == CHANNEL_TYPE_ALARM_IN)
            inputs.push_back(&chn);
        else if (chn.bean.type == CHANNEL_TYPE_ALARM_OUT)
            outputs.push_back(&chn);
    }
    if (inputs.size() < 4 || outputs.size() < 2)
        return;
    // operator[] creates the rule when it is missing. For an existing rule, the linkMap
    // assignments below replace its actions.
    auto rule = [&](const SimChannel* input) -> CAlarmLinkActCfg& {
        AlarmLinkKey key;
        key.id = lobby;
        key.type = ALARM_TYPE_ALARM_INPUT_START;
        key.input = input->bean.name;
        return site.alarmLink.rules[key];
    };
    // switchNo is the output's position among the recorder's alarm outputs, so 0 or 1 here.
    auto output = [&](int n) {
        CAlarmLinkActBean a = Action(site, lobby);
        a.switchNo = n;
        a.switchName = outputs[n]->bean.name;
        return a;
    };
    // The front door: the dome looks at the gate for half a minute and the first siren sounds.
    CAlarmLinkActBean gate = Action(site, dome);
    gate.liveTime = 30;
    gate.presetNo = 1;
    gate.presetName = "Gate";
    // linkMap is keyed by device id, so each device gets one action per rule: the dome's preset
    // and the recorder's first output.
    rule(inputs[0]).linkMap = { { dome, gate }, { lobby, output(0) } };
    // The back door: the second siren and a mail.
    rule(inputs[1]).linkMap = { { lobby, output(1) } };
    // A second lookup with the same key reaches the same rule as the line above.
    rule(inputs[1]).sendMail = 1;
    // The stairs: the hall's fisheye for ten seconds.
    CAlarmLinkActBean hall = Action(site, fisheye);
    hall.liveTime = 10;
    rule(inputs[2]).linkMap = { { fisheye, hall } };
    // The turnstile: the face camera live and on the wall.
    CAlarmLinkActBean turnstile = Action(site, face);
    turnstile.liveTime = 60;
    turnstile.qvWall = 1;
    rule(inputs[3]).linkMap = { { face, turnstile } };
}

} // namespace sim
