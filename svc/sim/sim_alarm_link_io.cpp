// A device's alarm inputs and outputs, the inputs' settings and the alarm
// points' commands.
#include <QString>

#include <algorithm>
#include <set>

#include "sim_alarm_link.h"
#include "sim_site.h"
#include "site_data.h"

namespace sim {
namespace {

// Limit in QChars for an input's name and id text: DefaultInput truncates to it, ValidText rejects
// longer text.
constexpr int kMaxInputText = 20;
// Each input's own word, as a device reports it: distinct per input.
constexpr int kInputWordBase = 0x1100;

// Keeps channel order; the pointers point into dev.channels and are only good while the site lock
// is held.
std::vector<const SimChannel*> OfKind(const SimDevice& dev, int type)
{
    std::vector<const SimChannel*> found;
    for (const SimChannel& chn : dev.channels) {
        if (chn.bean.type == type)
            found.push_back(&chn);
    }
    return found;
}

const SimDevice* DeviceOfId(const SiteData& site, long long devId)
{
    // Ids with a nonzero channel number are rejected, so only device ids match.
    return CChannelBean::NumberOf(devId) == 0 ? site.FindDevice(devId) : nullptr;
}

// The device's alarm inputs as numbered resources (id: the channel).
std::list<CResourceBean> InputsOf(const SiteData& site, const SimDevice& dev)
{
    std::list<CResourceBean> inputs;
    long long position = 0;
    for (const SimChannel* chn : OfKind(dev, CHANNEL_TYPE_ALARM_IN)) {
        CResourceBean input;
        input.id = chn->bean.id;
        const auto numbered = site.alarmLink.inputNumbers.find(chn->bean.id);
        // An explicit number from inputNumbers wins; otherwise the position among the alarm
        // inputs, so the third input without an entry gets 2.
        input.number = numbered != site.alarmLink.inputNumbers.end() ? numbered->second : position;
        input.name = chn->bean.name;
        inputs.push_back(input);
        // Counted for every input, so an explicit number on one input does not shift the positions
        // of the others.
        ++position;
    }
    return inputs;
}

tagAlarmInputParam DefaultInput(const CResourceBean& input)
{
    tagAlarmInputParam p;
    p.enable = 1;
    // Input number 3 gives 0x1103; distinct numbers give distinct words.
    p.extra = kInputWordBase + static_cast<int>(input.number);
    p.status = 1;
    p.alarmName = QString::fromStdString(input.name).left(kMaxInputText).toStdString();
    // One-based, two digits, zero padded: number 0 gives "AI-01", number 11 gives "AI-12".
    p.alarmIdText = QStringLiteral("AI-%1").arg(input.number + 1, 2, 10, QLatin1Char('0')).toStdString();
    p.inputIndex = input.number;
    return p;
}

bool ValidText(const std::string& text, int minLength)
{
    const QString s = QString::fromStdString(text);
    // Length counts QChars (UTF-16 units), not bytes; minLength 0 lets the id text be empty while
    // the name needs at least 1.
    if (s.size() < minLength || s.size() > kMaxInputText)
        return false;
    for (const QChar c : s) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

CEventBean DataChanged(long long devId, long long chnId)
{
    CEventBean e;
    e.type = EVENT_DEVICE_DATA_CHANGED;
    e.lParam[0] = devId;
    e.lParam[1] = chnId;
    return e;
}

// Whether the action suits the point: partitions are armed, zones bypassed.
bool SuitsPoint(int action, const CChannelBean& point)
{
    const bool partitionAction = action == ALARM_POINT_ARM || action == ALARM_POINT_DISARM;
    // Arm and disarm need a partition; every other action in range needs a non-partition point.
    return partitionAction == (point.partitionFlag != 0);
}

} // namespace

int SimAlarmLink::SwitchInputs(long long devId, std::list<CResourceBean>& inputs)
{
    inputs.clear();
    int rc = 0;
    m_site.Read([&](const SiteData& site) {
        const SimDevice* dev = DeviceOfId(site, devId);
        if (!dev)
            rc = SVC_ERR_NOT_FOUND;
        else
            inputs = InputsOf(site, *dev);
    });
    return rc;
}

int SimAlarmLink::SwitchOutputs(long long devId, std::list<CResourceBean>& outputs)
{
    outputs.clear();
    int rc = 0;
    m_site.Read([&](const SiteData& site) {
        const SimDevice* dev = DeviceOfId(site, devId);
        if (!dev) {
            rc = SVC_ERR_NOT_FOUND;
            return;
        }
        // Outputs are numbered only by position; unlike inputs there is no override map.
        long long number = 0;
        for (const SimChannel* chn : OfKind(*dev, CHANNEL_TYPE_ALARM_OUT)) {
            CResourceBean output;
            output.id = chn->bean.id;
            output.number = number++;
            output.name = chn->bean.name;
            outputs.push_back(output);
        }
    });
    return rc;
}

int SimAlarmLink::InputSettings(long long devId, std::list<tagAlarmInputParam>& inputs)
{
    inputs.clear();
    int rc = 0;
    m_site.Read([&](const SiteData& site) {
        const SimDevice* dev = DeviceOfId(site, devId);
        if (!dev) {
            rc = SVC_ERR_NOT_FOUND;
            return;
        }
        // An offline device returns its own status as the result code.
        if (!IsOnlineStatus(dev->bean.status)) {
            rc = dev->bean.status;
            return;
        }
        // Settings are found by input number, so after SetInputNumbers a stored setting belongs to
        // whichever input now has that number.
        const auto written = site.alarmLink.inputs.find(devId);
        for (const CResourceBean& input : InputsOf(site, *dev)) {
            if (written != site.alarmLink.inputs.end()) {
                const auto it = written->second.find(input.number);
                if (it != written->second.end()) {
                    inputs.push_back(it->second);
                    continue;
                }
            }
            inputs.push_back(DefaultInput(input));
        }
    });
    return rc;
}

int SimAlarmLink::SetInputSettings(long long devId, const tagAlarmInputParam& input)
{
    // Checked before the write lock: status 1 or 2, enable 0 or 1, the name 1 to 20 QChars, the id
    // text 0 to 20, neither with control characters.
    if ((input.status != 1 && input.status != 2) || (input.enable != 0 && input.enable != 1)
        || !ValidText(input.alarmName, 1) || !ValidText(input.alarmIdText, 0))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>&) {
        const SimDevice* dev = DeviceOfId(site, devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        if (!IsOnlineStatus(dev->bean.status))
            return dev->bean.status;
        const std::list<CResourceBean> inputs = InputsOf(site, *dev);
        // inputIndex must equal one of the inputs' current numbers, explicit or positional.
        const bool known = std::any_of(inputs.begin(), inputs.end(),
            [&input](const CResourceBean& r) { return r.number == input.inputIndex; });
        if (!known)
            return SVC_ERR_NOT_FOUND;
        // Replaces the whole stored setting; no event is posted.
        site.alarmLink.inputs[devId][input.inputIndex] = input;
        return 0;
    });
}

int SimAlarmLink::SetInputNumbers(long long devId, const std::vector<long long>& numbers)
{
    const std::set<long long> distinct(numbers.begin(), numbers.end());
    // The numbers must be distinct and none negative; only the set's smallest needs checking.
    if (distinct.size() != numbers.size() || (!numbers.empty() && *distinct.begin() < 0))
        return SVC_ERR_INVALID_ARG;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        const SimDevice* dev = DeviceOfId(site, devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        const std::vector<const SimChannel*> inputs = OfKind(*dev, CHANNEL_TYPE_ALARM_IN);
        // One number per alarm input, given in channel order; a count mismatch rejects them all.
        if (inputs.size() != numbers.size())
            return SVC_ERR_INVALID_ARG;
        for (size_t i = 0; i < inputs.size(); ++i)
            site.alarmLink.inputNumbers[inputs[i]->bean.id] = numbers[i];
        events.push_back(DataChanged(devId, 0));
        return 0;
    });
}

int SimAlarmLink::PointCommand(int action, std::list<CBatchTaskResult>& points)
{
    // An empty list or an action outside ALARM_POINT_ARM to ALARM_POINT_UNBYPASS fails as a whole;
    // otherwise errors are given per item.
    if (action < ALARM_POINT_ARM || action > ALARM_POINT_UNBYPASS || points.empty())
        return SVC_ERR_INVALID_ARG;
    // Checked with the caller's rights first; the states then change at once.
    std::set<long long> allowed;
    for (CBatchTaskResult& item : points) {
        CChannelBean chn;
        CDeviceBean dev;
        // The first failing check sets the item's result: missing, wrong type or action, device
        // offline, point offline, then no control right.
        if (CChannelBean::NumberOf(item.id) == 0 || m_site.Channel(item.id, chn) != SVC_OK
            || m_site.Device(chn.devId, dev) != SVC_OK)
            item.result = SVC_ERR_NOT_FOUND;
        else if (chn.type != CHANNEL_TYPE_ALARM_POINT || !SuitsPoint(action, chn))
            item.result = SVC_ERR_INVALID_ARG;
        else if (!IsOnlineStatus(dev.status))
            item.result = dev.status;
        else if (!IsOnlineStatus(chn.status))
            item.result = chn.status;
        else if (!(chn.rights & CHANNEL_RIGHT_POINT_CONTROL))
            item.result = SVC_ERR_NO_PERMISSION;
        else
            item.result = 0;
        if (item.result == 0)
            allowed.insert(item.id);
    }
    // When no point passes, the call still returns 0; the items' results carry the errors.
    if (allowed.empty())
        return 0;
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        for (long long id : allowed) {
            SimChannel* chn = site.FindChannel(id);
            if (!chn)
                continue; // removed meanwhile
            // The point's state becomes the action value itself.
            chn->bean.pointState = action;
            events.push_back(DataChanged(chn->bean.devId, id));
        }
        return 0;
    });
}

int SimAlarmLink::SetPoint(long long chnId, int partitionFlag, int state)
{
    // Neither the flag nor the state is checked, so a point can be put in any state.
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>& events) {
        SimChannel* chn = site.FindChannel(chnId);
        if (!chn || chn->bean.type != CHANNEL_TYPE_ALARM_POINT)
            return SVC_ERR_NOT_FOUND;
        chn->bean.partitionFlag = partitionFlag;
        chn->bean.pointState = state;
        events.push_back(DataChanged(chn->bean.devId, chnId));
        return 0;
    });
}

} // namespace sim
