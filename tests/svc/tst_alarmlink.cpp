// Device alarm linkage in the stand-in: linkages kept per source key and with
// the site, copies, a device's alarm inputs and their settings, alarm points,
// and a raised alarm carrying out its source's linkage.
#include <QtTest>

#include <set>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Checks device alarm linkage in the service. AlarmSetLink and AlarmGetLink keep a configuration
// per source id, code, alarm type and input text; the configuration survives a service restart and
// is removed when set empty. CopyAlarmCfg writes the configuration under each target's own key,
// and the tests also read and change device alarm inputs and outputs, input settings, presets and
// alarm-host point commands. A raised alarm carries out its stored linkage as a live-view event,
// triggered outputs and preset calls, or as failure events when the target is offline. Each test
// starts on a fresh demo site logged in as admin. Events are observed by attaching a recording
// observer, acting, waiting for delivery and detaching before counting.
long long Device(const char* name)
{
    return simctl::DeviceIdByName(name);
}

long long Chn(const char* device, int number)
{
    // Builds the channel id that raising alarms, PTZ reads and related-channel lookups take.
    return CChannelBean::MakeId(Device(device), number);
}

std::list<CChannelBean> Channels(long long devId, tagChannelType type)
{
    std::list<CChannelBean> chns;
    // The return code is not checked, so callers check the list's size or contents.
    Svc()->DevGetChannelList(devId, type, 0, chns);
    return chns;
}

CAlarmLinkActBean Action(long long devId)
{
    // Only the target device is set. Each test adds the switch, preset or live time its case
    // needs.
    CAlarmLinkActBean a;
    a.devId = devId;
    return a;
}

// The live-view entries of the alarms reported on group 4.
struct LiveSeen {
    long long alarmId = 0;
    // Pairs of channel id and live duration, in the order the event's list gives them.
    std::vector<std::pair<long long, int>> channels;
};

} // namespace

class TestAlarmLink : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        // Every test runs logged in as admin. Tests that restart the service log in again through
        // LoginSuper.
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    void cleanup() { Svc()->SessionLogout(); }

    void linkageKeptUnderItsKey()
    {
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        CAlarmLinkActCfg cfg;
        cfg.sendMail = 1;
        CAlarmLinkActBean act = Action(lobby);
        act.switchNo = 1;
        act.switchName = "Lobby Alarm Out 02";
        // linkMap is keyed by the target device id, the same id the action carries.
        // refusedLinkages shows that an entry under another key is refused.
        cfg.linkMap[lobby] = act;
        svctest::RecordingObserver device;
        QCOMPARE(Svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE), 0);
        QCOMPARE(Svc()->AlarmSetLink(dome, "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        // Waiting lets the change event arrive before the observer is detached and counted.
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);
        QCOMPARE(device.Count(EVENT_ALARM_LINK_CHANGED), 1);
        // The change event's lParam[0] is the source id the linkage was set for.
        QCOMPARE(device.Events().back().lParam[0], dome);

        CAlarmLinkActCfg read;
        QCOMPARE(Svc()->AlarmGetLink(dome, "", ALARM_TYPE_MOTION_START, "", read), 0);
        QVERIFY(read == cfg);
        // Another type, code or input is another key.
        QCOMPARE(Svc()->AlarmGetLink(dome, "", ALARM_TYPE_MOTION_END, "", read), 0);
        QVERIFY(read.linkMap.empty());
        QCOMPARE(Svc()->AlarmGetLink(dome, "x", ALARM_TYPE_MOTION_START, "", read), 0);
        QVERIFY(read.linkMap.empty());

        // Kept with the site: there after the service starts again.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        QCOMPARE(Svc()->AlarmGetLink(dome, "", ALARM_TYPE_MOTION_START, "", read), 0);
        QVERIFY(read == cfg);

        // An empty linkage removes the key.
        CAlarmLinkActCfg empty;
        // Setting an empty configuration succeeds and leaves no key with this source and type.
        QCOMPARE(Svc()->AlarmSetLink(dome, "", ALARM_TYPE_MOTION_START, "", empty), 0);
        for (const simctl::AlarmLinkKey& key : simctl::AlarmLinkKeys())
            QVERIFY(!(key.id == dome && key.type == ALARM_TYPE_MOTION_START));
    }

    void refusedLinkages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown source") << 0 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("entry under another key") << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("live time 0") << 2 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("preset 0") << 3 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("no alarm type") << 4 << int(SVC_ERR_INVALID_ARG);
    }
    void refusedLinkages()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        const long long lobby = Device("NVR Lobby");
        long long source = lobby;
        // Every case but the type-0 row sets under DEVICE_ONLINE, and the read below also uses
        // DEVICE_ONLINE, so a refused set shows up as an empty map.
        int type = ALARM_TYPE_DEVICE_ONLINE;
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act = Action(lobby);
        act.liveTime = 30;
        switch (kind) {
        case 0:
            source = 0x7FFF0000LL;
            break;
        case 1:
            // The action now names a device other than the lobby key it is filed under.
            act.devId = Device("Fisheye Hall");
            break;
        case 2:
            act.liveTime = 0;
            break;
        case 3:
            act.presetNo = 0;
            break;
        default:
            type = 0;
            break;
        }
        cfg.linkMap[lobby] = act;
        QCOMPARE(Svc()->AlarmSetLink(source, "", type, "", cfg), result);
        CAlarmLinkActCfg read;
        // For a known source, the refused set left nothing stored. For the unknown source, even
        // the read is not found.
        if (kind != 0) {
            QCOMPARE(Svc()->AlarmGetLink(source, "", ALARM_TYPE_DEVICE_ONLINE, "", read), 0);
            QVERIFY(read.linkMap.empty());
        } else {
            QCOMPARE(Svc()->AlarmGetLink(source, "", ALARM_TYPE_DEVICE_ONLINE, "", read), int(SVC_ERR_NOT_FOUND));
        }
    }

    // The keys devices carry: shared cloud recorders report under a key of
    // their own, cloud devices by their code; codes also find the device.
    void devicesCarryTheirKeys_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("ownAltId");
        QTest::addColumn<bool>("registerCode");
        QTest::newRow("recorder") << "NVR Lobby" << false << false;
        QTest::newRow("camera") << "PTZ Dome Entrance" << false << false;
        QTest::newRow("cloud recorder") << "Cloud NVR Home" << false << true;
        QTest::newRow("shared recorder") << "Shared NVR Shop" << true << true;
        QTest::newRow("shared camera") << "Shared Cam Street" << false << true;
    }
    void devicesCarryTheirKeys()
    {
        QFETCH(QString, device);
        QFETCH(bool, ownAltId);
        QFETCH(bool, registerCode);
        const long long id = Device(device.toUtf8().constData());
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(id, dev), 0);
        // Of the rows, only the shared recorder has an altId different from its id.
        QCOMPARE(dev.altId != id, ownAltId);
        // altId fits in 31 bits for every kind of device.
        QVERIFY(dev.altId > 0 && dev.altId <= 0x7FFFFFFFLL);
        // Cloud and shared devices use their serial as their code; local devices have a different
        // code.
        QCOMPARE(dev.deviceCode == dev.serial, registerCode);
        CDeviceBean byCode;
        // Looking up by the code text returns the same device with the same altId.
        QCOMPARE(Svc()->DevGetElement(dev.deviceCode, byCode), 0);
        QCOMPARE(byCode.id, id);
        QCOMPARE(byCode.altId, dev.altId);
        // A source key by altId reaches the device.
        CAlarmLinkActCfg cfg;
        // The read by altId succeeds, so altId is accepted as a source key.
        QCOMPARE(Svc()->AlarmGetLink(dev.altId, "", ALARM_TYPE_DEVICE_OFFLINE, "", cfg), 0);
    }

    void unknownCodesAreNotFound_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("no such id") << QStringLiteral("987654");
        QTest::newRow("not digits") << QStringLiteral("12a");
        // Twenty-four digits exceed the range of a 64-bit integer.
        QTest::newRow("too long") << QStringLiteral("123456789012345678901234");
    }
    void unknownCodesAreNotFound()
    {
        QFETCH(QString, code);
        CDeviceBean dev;
        // Any non-zero result is accepted; the rows do not pin one error code.
        QVERIFY(Svc()->DevGetElement(code.toStdString(), dev) != 0);
    }

    void copyWritesEachTargetsKey()
    {
        const long long lobby = Device("NVR Lobby");
        const long long shop = Device("Shared NVR Shop");
        const long long home = Device("Cloud NVR Home");
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act = Action(lobby);
        act.switchNo = 0;
        cfg.linkMap[lobby] = act;
        // A camera stands for its device; one unknown target stops the copy.
        std::list<long long> targets { CChannelBean::MakeId(home, 2), shop, 0x7FFF0000LL };
        QCOMPARE(Svc()->CopyAlarmCfg(targets, ALARM_TYPE_DEVICE_OFFLINE, "", cfg), int(SVC_ERR_NOT_FOUND));
        // Keys are counted after the refused copy. Two more after the good copy shows that the
        // refused copy wrote neither target.
        const size_t before = simctl::AlarmLinkKeys().size();
        targets.pop_back();
        QCOMPARE(Svc()->CopyAlarmCfg(targets, ALARM_TYPE_DEVICE_OFFLINE, "", cfg), 0);
        QCOMPARE(simctl::AlarmLinkKeys().size(), before + 2);
        CDeviceBean shopDev;
        CDeviceBean homeDev;
        Svc()->DevGetElement(shop, shopDev);
        Svc()->DevGetElement(home, homeDev);
        CAlarmLinkActCfg read;
        // The shared recorder's key is its altId with its code less the last two characters.
        const std::string shortCode = shopDev.deviceCode.substr(0, shopDev.deviceCode.size() - 2);
        QCOMPARE(Svc()->AlarmGetLink(shopDev.altId, shortCode, ALARM_TYPE_DEVICE_OFFLINE, "", read), 0);
        QVERIFY(read == cfg);
        // The cloud recorder's key is its own id with its full code.
        QCOMPARE(Svc()->AlarmGetLink(home, homeDev.deviceCode, ALARM_TYPE_DEVICE_OFFLINE, "", read), 0);
        QVERIFY(read == cfg);
        std::list<long long> none;
        // An empty target list is refused as invalid.
        QCOMPARE(Svc()->CopyAlarmCfg(none, ALARM_TYPE_DEVICE_OFFLINE, "", cfg), int(SVC_ERR_INVALID_ARG));
    }

    void switchInputsAndOutputs()
    {
        const long long lobby = Device("NVR Lobby");
        std::list<CResourceBean> inputs;
        QCOMPARE(Svc()->DevGetSwitchInList(lobby, inputs), 0);
        // By default the four inputs are numbered from 0 and carry the demo names.
        QCOMPARE(int(inputs.size()), 4);
        QCOMPARE(inputs.front().number, 0LL);
        QCOMPARE(inputs.front().name, std::string("Lobby Alarm In 01"));
        QCOMPARE(inputs.back().number, 3LL);
        std::list<CResourceBean> outputs;
        QCOMPARE(Svc()->DevGetSwitchOutList(lobby, outputs), 0);
        QCOMPARE(int(outputs.size()), 2);
        QCOMPARE(outputs.back().number, 1LL);
        QCOMPARE(outputs.back().name, std::string("Lobby Alarm Out 02"));
        // A camera without alarm inputs answers an empty list with success; an unknown device is
        // not found.
        QCOMPARE(Svc()->DevGetSwitchInList(Device("PTZ Dome Entrance"), inputs), 0);
        QVERIFY(inputs.empty());
        QCOMPARE(Svc()->DevGetSwitchInList(0x7FFF0000LL, inputs), int(SVC_ERR_NOT_FOUND));

        // A device that numbers its inputs itself.
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, { 1, 3, 4, 6 }), 0);
        QCOMPARE(Svc()->DevGetSwitchInList(lobby, inputs), 0);
        std::vector<long long> numbers;
        for (const CResourceBean& r : inputs)
            numbers.push_back(r.number);
        QCOMPARE(numbers, (std::vector<long long> { 1, 3, 4, 6 }));
        // Repeated numbers are refused, and so is a list of only two numbers for the four inputs.
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, { 1, 1, 2, 3 }), int(SVC_ERR_INVALID_ARG));
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, { 1, 2 }), int(SVC_ERR_INVALID_ARG));
    }

    void inputSettingsPerInput()
    {
        const long long lobby = Device("NVR Lobby");
        QCOMPARE(simctl::SetAlarmInputNumbers(lobby, { 1, 3, 4, 6 }), 0);
        std::list<tagAlarmInputParam> inputs;
        QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, inputs), 0);
        QCOMPARE(int(inputs.size()), 4);
        std::set<int> words;
        for (const tagAlarmInputParam& p : inputs)
            words.insert(p.extra);
        QCOMPARE(int(words.size()), 4); // each input its own word
        // The second entry carries number 3 after the renumbering.
        tagAlarmInputParam third = *std::next(inputs.begin(), 1);
        QCOMPARE(third.inputIndex, 3LL);
        third.alarmName = "Back Door";
        third.status = 2;
        third.enable = 0;
        // Only the entry with index 3 is expected to change; the first entry stays as it was.
        QCOMPARE(Svc()->DevSetAlarmInputConfig(lobby, third), 0);
        QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, inputs), 0);
        const tagAlarmInputParam stored = *std::next(inputs.begin(), 1);
        QCOMPARE(stored.alarmName, std::string("Back Door"));
        QCOMPARE(stored.status, 2);
        QCOMPARE(stored.enable, 0);
        // The per-input extra value is kept through the set.
        QCOMPARE(stored.extra, third.extra);
        QCOMPARE(inputs.front().alarmName, std::string("Lobby Alarm In 01")); // the others unchanged
    }

    void inputSettingsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("no such input") << 0 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("status 3") << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("empty name") << 2 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("id of 21 characters") << 3 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("device offline") << 4 << int(SVC_ERR_DEVICE_OFFLINE);
    }
    void inputSettingsRefused()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        const long long lobby = Device("NVR Lobby");
        std::list<tagAlarmInputParam> inputs;
        QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, inputs), 0);
        tagAlarmInputParam p = inputs.front();
        switch (kind) {
        case 0:
            // No input has index 9.
            p.inputIndex = 9;
            break;
        case 1:
            p.status = 3;
            break;
        case 2:
            p.alarmName.clear();
            break;
        case 3:
            p.alarmIdText = std::string(21, 'x');
            break;
        default:
            // Once the device is offline, both the set and the read are refused with the offline
            // code.
            QCOMPARE(simctl::SetDeviceStatus(lobby, SVC_ERR_DEVICE_OFFLINE), 0);
            break;
        }
        QCOMPARE(Svc()->DevSetAlarmInputConfig(lobby, p), result);
        if (kind == 4) {
            QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, inputs), int(SVC_ERR_DEVICE_OFFLINE));
            return;
        }
        QCOMPARE(Svc()->DevGetAlarmInputConfig(lobby, inputs), 0);
        // A refused set leaves the first input unchanged, with status 1 and its demo name.
        QCOMPARE(inputs.front().status, 1);
        QCOMPARE(inputs.front().alarmName, std::string("Lobby Alarm In 01"));
    }

    void presetsOfADevice()
    {
        std::list<CResourceBean> presets;
        QCOMPARE(Svc()->PtzGetPresetList(Device("PTZ Dome Entrance"), presets), 0);
        // The dome has six presets, the first named Gate. The fisheye camera answers an empty list
        // with success.
        QCOMPARE(int(presets.size()), 6);
        QCOMPARE(presets.front().name, std::string("Gate"));
        QCOMPARE(Svc()->PtzGetPresetList(Device("Fisheye Hall"), presets), 0);
        QVERIFY(presets.empty());
    }

    void pointCommands_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("point"); // alarm host point number (1, 2 partitions)
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("state"); // afterwards
        // On success the last column is the point's state after the command. On refusal it is the
        // state the demo gives that point, so the command must change nothing.
        QTest::newRow("arm a partition") << int(ALARM_POINT_ARM) << 2 << 0 << 0;
        QTest::newRow("disarm a partition") << int(ALARM_POINT_DISARM) << 1 << 0 << 1;
        QTest::newRow("bypass a zone") << int(ALARM_POINT_BYPASS) << 4 << 0 << 2;
        QTest::newRow("unbypass a zone") << int(ALARM_POINT_UNBYPASS) << 3 << 0 << 3;
        QTest::newRow("arm a zone") << int(ALARM_POINT_ARM) << 3 << int(SVC_ERR_INVALID_ARG) << 2;
        QTest::newRow("bypass a partition") << int(ALARM_POINT_BYPASS) << 1 << int(SVC_ERR_INVALID_ARG) << 0;
        QTest::newRow("not a point") << int(ALARM_POINT_ARM) << -1 << int(SVC_ERR_INVALID_ARG) << -1;
        QTest::newRow("unknown") << int(ALARM_POINT_ARM) << 0 << int(SVC_ERR_NOT_FOUND) << -1;
    }
    void pointCommands()
    {
        QFETCH(int, action);
        QFETCH(int, point);
        QFETCH(int, result);
        QFETCH(int, state);
        const long long host = Device("Alarm Host");
        std::vector<CChannelBean> points;
        for (const CChannelBean& chn : Channels(host, CHANNEL_TYPE_ALARM_POINT))
            points.push_back(chn);
        // The host lists eight alarm points; the first two are partitions and the rest zones.
        QCOMPARE(int(points.size()), 8);
        long long id = 0;
        // A positive row picks a listed point. A negative row picks a door channel, which is a
        // channel but not an alarm point. Zero builds channel 99, which the host does not list.
        if (point > 0)
            id = points[point - 1].id;
        else if (point < 0)
            id = Channels(host, CHANNEL_TYPE_DOOR).front().id;
        else
            id = CChannelBean::MakeId(host, 99);
        svctest::RecordingObserver device;
        QCOMPARE(Svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE), 0);
        // The result starts at -1, so the value written by the call is what gets compared.
        std::list<CBatchTaskResult> items { CBatchTaskResult(id, -1) };
        // The batch call itself succeeds, and each item's result carries its own outcome.
        QCOMPARE(Svc()->AlarmPointSetCommand(static_cast<tagAlarmPointAction>(action), items), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);
        QCOMPARE(items.front().result, result);
        // A data-changed event follows only a successful command.
        QCOMPARE(device.Count(EVENT_DEVICE_DATA_CHANGED), result == 0 ? 1 : 0);
        if (state >= 0) {
            CChannelBean after;
            QCOMPARE(Svc()->GetChnInfo(id, after), 0);
            QCOMPARE(after.pointState, state);
        }
    }

    void pointCommandsOfflineAndRefused()
    {
        const long long host = Device("Alarm Host");
        const std::list<CChannelBean> points = Channels(host, CHANNEL_TYPE_ALARM_POINT);
        // The fourth and fifth listed points, both zones.
        const long long zone = std::next(points.begin(), 3)->id;
        const long long other = std::next(points.begin(), 4)->id;
        QCOMPARE(simctl::SetChannelStatus(zone, SVC_ERR_CHANNEL_OFFLINE), 0);
        std::list<CBatchTaskResult> items { CBatchTaskResult(zone, 0), CBatchTaskResult(other, 0) };
        QCOMPARE(Svc()->AlarmPointSetCommand(ALARM_POINT_BYPASS, items), 0);
        QCOMPARE(items.front().result, int(SVC_ERR_CHANNEL_OFFLINE));
        // The offline zone fails alone, and the other item in the same batch still succeeds.
        QCOMPARE(items.back().result, 0);
        std::list<CBatchTaskResult> none;
        QCOMPARE(Svc()->AlarmPointSetCommand(ALARM_POINT_BYPASS, none), int(SVC_ERR_INVALID_ARG));
        // An empty batch and an action value the call does not accept are both refused as a whole.
        QCOMPARE(Svc()->AlarmPointSetCommand(static_cast<tagAlarmPointAction>(7), items), int(SVC_ERR_INVALID_ARG));
        // Kept with the site.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CChannelBean after;
        QCOMPARE(Svc()->GetChnInfo(other, after), 0);
        // The bypass set on the other zone survives the restart.
        QCOMPARE(after.pointState, int(ALARM_POINT_BYPASS));
    }

    void outputsRaiseDataChanged()
    {
        const long long out = Channels(Device("NVR Lobby"), CHANNEL_TYPE_ALARM_OUT).front().id;
        svctest::RecordingObserver device;
        QCOMPARE(Svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE), 0);
        // 12345 is no output of the site. It fails on its own, and one data-changed event comes
        // for the real output.
        std::list<CBatchTaskResult> items { CBatchTaskResult(out, 0), CBatchTaskResult(12345, 0) };
        QCOMPARE(Svc()->AlarmOutTrigger(ALARM_OUT_TRIGGER, items), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);
        QCOMPARE(device.Count(EVENT_DEVICE_DATA_CHANGED), 1);
        // The event's lParam[1] is the id of the output channel that changed.
        QCOMPARE(device.Events().back().lParam[1], out);
    }

    // A raised alarm carries out its source's linkage: live view of the
    // linked devices' cameras, outputs triggered, presets called.
    void raisedAlarmCarriesOutItsLinkage()
    {
        const long long dome = Device("PTZ Dome Entrance");
        const long long lobby = Device("NVR Lobby");
        const long long fisheye = Device("Fisheye Hall");
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean onDome = Action(dome);
        onDome.liveTime = 30;
        onDome.presetNo = 3;
        onDome.presetName = "Parking";
        cfg.linkMap[dome] = onDome;
        CAlarmLinkActBean onLobby = Action(lobby);
        onLobby.switchNo = 1;
        cfg.linkMap[lobby] = onLobby;
        CAlarmLinkActBean onHall = Action(fisheye);
        onHall.liveTime = 60;
        cfg.linkMap[fisheye] = onHall;
        // The linkage is stored under the dome device's id, while the alarm below is raised on its
        // channel 1. The raise must therefore find the linkage through the channel's device.
        QCOMPARE(Svc()->AlarmSetLink(dome, "", ALARM_TYPE_INTRUSION, "", cfg), 0);

        svctest::RecordingObserver live;
        LiveSeen seen;
        live.before = [&seen](CEventBean* e) {
            seen.alarmId = reinterpret_cast<const CAlarmBean*>(static_cast<intptr_t>(e->lParam[0]))->alarmId;
            for (const CLinkLiveBean& a :
                *reinterpret_cast<const std::list<CLinkLiveBean>*>(static_cast<intptr_t>(e->lParam[1])))
                seen.channels.emplace_back(a.chnId, a.duration);
        };
        QCOMPARE(Svc()->AttachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE), 0);
        const long long id = simctl::RaiseAlarmOn(Chn("PTZ Dome Entrance", 1), ALARM_TYPE_INTRUSION);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE);
        QCOMPARE(live.Count(EVENT_ALARM_LIVE_VIEW), 1);
        QCOMPARE(seen.alarmId, id);
        QCOMPARE(seen.channels,
            (std::vector<std::pair<long long, int>> { { Chn("PTZ Dome Entrance", 1), 30 }, { Chn("Fisheye Hall", 1), 60 } }));
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(Chn("PTZ Dome Entrance", 1), pan, tilt, zoom, preset);
        // Preset 3 of the dome action was called on its camera.
        QCOMPARE(preset, 3);
        const std::list<CChannelBean> outputs = Channels(lobby, CHANNEL_TYPE_ALARM_OUT);
        std::list<CChannelBean> states;
        // The lobby's first output stays clear, and its second, switch 1, is triggered.
        QCOMPARE(Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, states), 0);
        QCOMPARE(states.front().outputState, int(ALARM_OUT_CLEAR));
        QCOMPARE(states.back().outputState, int(ALARM_OUT_TRIGGER));
        // Another type of the same camera has no linkage.
        svctest::RecordingObserver quiet;
        QCOMPARE(Svc()->AttachServiceEvent(&quiet, EVENT_GROUP_ALARM_LIVE), 0);
        // A cross-line alarm on the same camera has no stored linkage, so no live-view event
        // comes.
        simctl::RaiseAlarmOn(Chn("PTZ Dome Entrance", 1), ALARM_TYPE_CROSS_LINE);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&quiet, EVENT_GROUP_ALARM_LIVE);
        QCOMPARE(quiet.Count(EVENT_ALARM_LIVE_VIEW), 0);
    }

    void offlineTargetsReportFailures_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("type");
        QTest::newRow("preset") << true << EVENT_ALARM_PRESET_FAILED;
        QTest::newRow("output") << false << EVENT_ALARM_OUTPUT_FAILED;
    }
    void offlineTargetsReportFailures()
    {
        QFETCH(bool, preset);
        QFETCH(int, type);
        const long long fisheye = Device("Fisheye Hall");
        const long long target = preset ? Device("PTZ Dome Entrance") : Device("NVR Lobby");
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act = Action(target);
        act.liveTime = 30;
        // The action has a live time and either preset 1 on the dome or switch 0 on the lobby. Its
        // target then goes offline before the alarm.
        if (preset)
            act.presetNo = 1;
        else
            act.switchNo = 0;
        cfg.linkMap[target] = act;
        QCOMPARE(Svc()->AlarmSetLink(fisheye, "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        QCOMPARE(simctl::SetDeviceStatus(target, SVC_ERR_DEVICE_OFFLINE), 0);
        svctest::RecordingObserver linkage;
        svctest::RecordingObserver live;
        QCOMPARE(Svc()->AttachServiceEvent(&linkage, EVENT_GROUP_ALARM_LINKAGE), 0);
        QCOMPARE(Svc()->AttachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE), 0);
        simctl::RaiseAlarmOn(Chn("Fisheye Hall", 1), ALARM_TYPE_MOTION_START);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&linkage, EVENT_GROUP_ALARM_LINKAGE);
        Svc()->DetachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE);
        QCOMPARE(int(linkage.Events().size()), 1);
        // One failure event of the row's type carries the target device id and the offline code.
        QCOMPARE(linkage.Events().front().type, type);
        QCOMPARE(linkage.Events().front().lParam[0], target);
        QCOMPARE(linkage.Events().front().lParam[1], static_cast<long long>(SVC_ERR_DEVICE_OFFLINE));
        QCOMPARE(live.Count(EVENT_ALARM_LIVE_VIEW), 0); // nothing to watch offline
    }

    // The demo's alarm inputs come with linkages, keyed by the input's text.
    void demoInputsAreLinked()
    {
        const long long lobby = Device("NVR Lobby");
        for (const char* input : { "Lobby Alarm In 01", "Lobby Alarm In 02", "Lobby Alarm In 03", "Lobby Alarm In 04" }) {
            CAlarmLinkActCfg cfg;
            // The input part of the key is the input's name text.
            QCOMPARE(Svc()->AlarmGetLink(lobby, "", ALARM_TYPE_ALARM_INPUT_START, input, cfg), 0);
            QVERIFY2(!cfg.linkMap.empty(), input);
        }
        svctest::RecordingObserver live;
        std::vector<long long> channels;
        live.before = [&channels](CEventBean* e) {
            for (const CLinkLiveBean& a :
                *reinterpret_cast<const std::list<CLinkLiveBean>*>(static_cast<intptr_t>(e->lParam[1])))
                channels.push_back(a.chnId);
        };
        QCOMPARE(Svc()->AttachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE), 0);
        // Raising on the lobby's first alarm-input channel produces a live view of the dome's
        // channel 1 only.
        simctl::RaiseAlarmOn(Channels(lobby, CHANNEL_TYPE_ALARM_IN).front().id, ALARM_TYPE_ALARM_INPUT_START);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&live, EVENT_GROUP_ALARM_LIVE);
        QCOMPARE(channels, (std::vector<long long> { Chn("PTZ Dome Entrance", 1) }));
    }

    // A shared recorder going offline: its linkage is found under its altId and short code.
    void sharedRecorderOfflineAlarm()
    {
        const long long shop = Device("Shared NVR Shop");
        const long long lobby = Device("NVR Lobby");
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(shop, dev), 0);
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act = Action(lobby);
        act.switchNo = 0;
        cfg.linkMap[lobby] = act;
        // The key is the altId with the code less its last two characters, the same form that
        // CopyAlarmCfg writes.
        QCOMPARE(Svc()->AlarmSetLink(dev.altId, dev.deviceCode.substr(0, dev.deviceCode.size() - 2),
                     ALARM_TYPE_DEVICE_OFFLINE, "", cfg),
            0);
        // No explicit raise follows: the device going offline raises the alarm that runs the
        // linkage.
        QCOMPARE(simctl::SetDeviceStatus(shop, SVC_ERR_DEVICE_OFFLINE), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        std::list<CChannelBean> states;
        QCOMPARE(Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, states), 0);
        // The linkage's switch 0 triggered the lobby's first output.
        QCOMPARE(states.front().outputState, int(ALARM_OUT_TRIGGER));
    }

    void faultsOnDemand_data()
    {
        QTest::addColumn<QString>("op");
        for (const char* op : { "AlarmGetLink", "AlarmSetLink", "CopyAlarmCfg", "DevGetSwitchInList",
                 "DevGetSwitchOutList", "DevGetAlarmInputConfig", "DevSetAlarmInputConfig", "AlarmPointSetCommand" })
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void faultsOnDemand()
    {
        QFETCH(QString, op);
        const long long lobby = Device("NVR Lobby");
        // One timeout is queued for the row's operation only.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        CAlarmLinkActCfg cfg;
        std::list<long long> targets { lobby };
        std::list<CResourceBean> resources;
        std::list<tagAlarmInputParam> inputs;
        tagAlarmInputParam input;
        std::list<CBatchTaskResult> points { CBatchTaskResult(1, 0) };
        int rc = 0;
        // Several calls get arguments that would otherwise be refused, such as an empty
        // configuration or a default input setting. The expected timeout shows that the injected
        // fault is answered before those arguments are checked.
        if (op == QLatin1String("AlarmGetLink"))
            rc = Svc()->AlarmGetLink(lobby, "", 18, "", cfg);
        else if (op == QLatin1String("AlarmSetLink"))
            rc = Svc()->AlarmSetLink(lobby, "", 18, "", cfg);
        else if (op == QLatin1String("CopyAlarmCfg"))
            rc = Svc()->CopyAlarmCfg(targets, 18, "", cfg);
        else if (op == QLatin1String("DevGetSwitchInList"))
            rc = Svc()->DevGetSwitchInList(lobby, resources);
        else if (op == QLatin1String("DevGetSwitchOutList"))
            rc = Svc()->DevGetSwitchOutList(lobby, resources);
        else if (op == QLatin1String("DevGetAlarmInputConfig"))
            rc = Svc()->DevGetAlarmInputConfig(lobby, inputs);
        else if (op == QLatin1String("DevSetAlarmInputConfig"))
            rc = Svc()->DevSetAlarmInputConfig(lobby, input);
        else
            rc = Svc()->AlarmPointSetCommand(ALARM_POINT_ARM, points);
        QCOMPARE(rc, int(SVC_ERR_TIMEOUT));
    }
};

// Registers the class with the test registry so the suite runs it.
ORVANE_TEST(TestAlarmLink);
#include "tst_alarmlink.moc"
