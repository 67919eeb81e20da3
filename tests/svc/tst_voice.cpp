// Voice broadcast, the voice-state pushes to their observers, and what a
// channel going offline or away does to a talk or broadcast.
#include <atomic>
#include <mutex>
#include <thread>

#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Keeps every pushed state; optionally detaches itself inside a call-back.
class VoiceRecorder : public IObserver<CVoiceStateInfo> {
public:
    // Records the pushed state and the calling thread under the lock, then bumps the atomic
    // counter, so once calls reads N at least N states are stored. With detachInside set it
    // detaches itself from within its own call-back, after recording, so such a recorder counts
    // exactly one call.
    void OnServiceEvent(const CVoiceStateInfo& state) override
    {
        {
            // One lock covers both vectors, so states[i] and threads[i] always belong to the same
            // call while the test thread reads them and the event thread keeps pushing.
            std::lock_guard<std::mutex> lock(mutex);
            states.push_back(state);
            threads.push_back(std::this_thread::get_id());
        }
        calls.fetch_add(1);
        if (detachInside)
            Svc()->AvDetachVoiceTalkManager(this);
    }
    // Returns a default-constructed CVoiceStateInfo when nothing has been pushed yet, so a check
    // on an empty recorder compares against default fields.
    CVoiceStateInfo Last() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states.empty() ? CVoiceStateInfo() : states.back();
    }
    // Mutable so that the const Last() can still take the lock.
    mutable std::mutex mutex;
    std::vector<CVoiceStateInfo> states;
    // One thread id per call, in arrival order; statesArePushedWhole compares the first against
    // the test thread.
    std::vector<std::thread::id> threads;
    std::atomic<int> calls { 0 };
    // A plain bool, set before attaching and then only read inside the call-back.
    bool detachInside = false;
};

// Finds the first entry for `chn` in the broadcast list and returns its per-channel result. It
// returns -1 when the channel is absent, so a check for 0 fails on a missing entry rather than
// passing.
int ResultOf(const CVoiceStateInfo& state, CHN_ID chn)
{
    for (const CBatchTaskResult& e : state.lstBroadcast) {
        if (e.id == chn)
            return e.result;
    }
    return -1;
}

// Takes a synchronous snapshot of the voice state; the status call's return code is not checked.
CVoiceStateInfo Voice()
{
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    return state;
}

} // namespace

class TestVoice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statesArePushedWhole();
    void detachStopsCallbacks();
    void broadcastAnswersEachChannel_data();
    void broadcastAnswersEachChannel();
    void broadcastLimits_data();
    void broadcastLimits();
    void modifyKeepsAudioSwitches();
    void talkAndBroadcastReplaceEachOther();
    void audioSwitchOfAChannel();
    void offlineEndsTalkAndFailsEntry_data();
    void offlineEndsTalkAndFailsEntry();
    void removedChannelLeavesTheList();
    void keepTalkAndTakenChannels();
};

// Qt runs init before each test function and each data row, so every case starts from a freshly
// built demo site.
void TestVoice::init()
{
    svctest::FreshDemoSite();
}

void TestVoice::cleanup()
{
    // Injected faults are cleared before the site is reset, so none of them is left for the next
    // case.
    simctl::ClearFaults();
    simctl::ResetSite();
}

// Every change reaches every observer, whole and in order, on the event thread.
void TestVoice::statesArePushedWhole()
{
    VoiceRecorder first;
    VoiceRecorder second;
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&first), 0);
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&second), 0);
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID lobby = Chn("NVR Lobby", 23);
    // Three state changes are made, and each must give exactly one push, which is why calls must
    // be 3 below. The last state must carry all three: mic 77, speaker 33 and the two-channel
    // broadcast.
    QCOMPARE(Svc()->AvSetMicVolume(77), 0);
    QCOMPARE(Svc()->AvStartBroadcast({ unit, lobby }), 0);
    QCOMPARE(Svc()->AvSetSpeakerVolume(33), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    for (VoiceRecorder* r : { &first, &second }) {
        QCOMPARE(r->calls.load(), 3);
        const CVoiceStateInfo last = r->Last();
        QCOMPARE(last.nMicVolume, 77);
        QCOMPARE(last.nSpeakerVolume, 33);
        QVERIFY(last.BroadcastInUse());
        QCOMPARE(last.lstBroadcast.size(), size_t(2));
        // The broadcast list keeps the order of the request: unit was passed first.
        QCOMPARE(last.lstBroadcast.front().id, unit);
        // Call-backs arrive on a thread other than the test thread.
        QVERIFY(r->threads.front() != std::this_thread::get_id());
    }
    // A refresh pushes even with nothing changed, taking the count from 3 to 4.
    QCOMPARE(Svc()->AvRefreshBroadcastStatus(), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(first.calls.load(), 4);
    // The recorders are detached before they leave scope, because the service holds only their
    // addresses.
    Svc()->AvDetachVoiceTalkManager(&first);
    Svc()->AvDetachVoiceTalkManager(&second);
}

void TestVoice::detachStopsCallbacks()
{
    VoiceRecorder inside;
    inside.detachInside = true;
    VoiceRecorder outside;
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&inside), 0);
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&outside), 0);
    // A null observer is refused with SVC_ERR_INVALID_ARG rather than being stored.
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(nullptr), int(SVC_ERR_INVALID_ARG));
    // A flood of pushes while the second detaches from this thread.
    std::thread pusher([] {
        for (int i = 0; i < 2000; ++i)
            simctl::PushVoiceState();
    });
    // Polls until at least one call-back has arrived, so the detach below really happens in the
    // middle of the flood.
    QTRY_VERIFY(outside.calls.load() > 0);
    QCOMPARE(Svc()->AvDetachVoiceTalkManager(&outside), 0);
    // The count is taken right after the detach returns and must not move after every push is
    // delivered. Detach therefore must not return while a further call to `outside` can still
    // start.
    const int seen = outside.calls.load();
    pusher.join();
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(outside.calls.load(), seen);
    QCOMPARE(inside.calls.load(), 1); // detached inside its first call-back, without a deadlock
}

void TestVoice::broadcastAnswersEachChannel_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expected");
    // Each row pairs one channel with the working Audio Unit 1 and gives the per-entry result
    // expected for that channel.
    QTest::newRow("audio unit") << "Audio Unit" << 1 << 0;
    QTest::newRow("camera audio") << "PTZ Dome Entrance" << 2 << 0;
    QTest::newRow("offline channel") << "Audio Unit" << 2 << int(SVC_ERR_CHANNEL_OFFLINE);
    QTest::newRow("talk only") << "Audio Unit Mini" << 1 << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("video channel") << "NVR Lobby" << 1 << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("no such channel") << "Audio Unit" << 9 << int(SVC_ERR_NOT_FOUND);
}

// One failing channel does not fail the broadcast; its entry says why.
void TestVoice::broadcastAnswersEachChannel()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, expected);
    const CHN_ID good = Chn("Audio Unit", 1);
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    // The broadcast as a whole succeeds even when the first channel's entry fails.
    QCOMPARE(Svc()->AvStartBroadcast({ chn, good }), 0);
    const CVoiceStateInfo state = Voice();
    QVERIFY(state.BroadcastInUse());
    QCOMPARE(ResultOf(state, chn), expected);
    QCOMPARE(ResultOf(state, good), 0);
    CChannelBean bean;
    // For audio channels that GetChnInfo finds, the open flag must match the entry's success. For
    // example, the offline row expects SVC_ERR_CHANNEL_OFFLINE and so a cleared flag.
    if (Svc()->GetChnInfo(chn, bean) == 0 && bean.type == CHANNEL_TYPE_AUDIO)
        QCOMPARE(bool(bean.audioFlags & AUDIO_FLAG_OPEN), expected == 0);
}

void TestVoice::broadcastLimits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    // 0 channels is invalid, 128 is accepted and 129 hits SVC_ERR_BROADCAST_LIMIT.
    QTest::newRow("none") << 0 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("the limit") << 128 << 0;
    QTest::newRow("one past") << 129 << int(SVC_ERR_BROADCAST_LIMIT);
}

void TestVoice::broadcastLimits()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    const long long unit = DeviceNamed("Audio Unit");
    std::list<long long> channels;
    // Channel numbers 1..count on the Audio Unit device, built straight from the device id.
    for (int i = 0; i < count; ++i)
        channels.push_back(CChannelBean::MakeId(unit, 1 + i));
    QCOMPARE(Svc()->AvStartBroadcast(channels), expected);
    // lBroadcastOn is non-zero only when the start succeeded.
    QCOMPARE(Voice().lBroadcastOn != 0, expected == 0);
    if (expected == 0) {
        // Repeats count once.
        channels.push_back(channels.front());
        QCOMPARE(Svc()->AvModifyBroadcast(channels), 0);
        QCOMPARE(Voice().lstBroadcast.size(), size_t(count));
    }
    QCOMPARE(Svc()->AvStopBroadcast(), 0);
    // Stopping an idle broadcast is not an error.
    QCOMPARE(Svc()->AvStopBroadcast(), 0); // nothing runs
    // Modifying when no broadcast runs gives SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvModifyBroadcast({ Chn("Audio Unit", 1) }), int(SVC_ERR_NOT_FOUND));
}

void TestVoice::modifyKeepsAudioSwitches()
{
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID dome = Chn("PTZ Dome Entrance", 2);
    const CHN_ID lobby = Chn("NVR Lobby", 23);
    QCOMPARE(Svc()->AvStartBroadcast({ unit, dome }), 0);
    // dome's audio is switched off before the modify. Because dome stays in the list, its closed
    // switch survives; lobby joins with audio open; unit leaves and its flag clears.
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(dome, 0), 0);
    QCOMPARE(Svc()->AvModifyBroadcast({ dome, lobby }), 0);
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(dome, bean), 0);
    QCOMPARE(bean.audioFlags & AUDIO_FLAG_OPEN, 0);
    QCOMPARE(Svc()->GetChnInfo(lobby, bean), 0);
    QCOMPARE(bean.audioFlags & AUDIO_FLAG_OPEN, int(AUDIO_FLAG_OPEN));
    QCOMPARE(Svc()->GetChnInfo(unit, bean), 0);
    QCOMPARE(bean.audioFlags & AUDIO_FLAG_OPEN, 0); // left the broadcast
    // An empty list ends it.
    QCOMPARE(Svc()->AvModifyBroadcast({}), 0);
    QVERIFY(!Voice().BroadcastInUse());
}

void TestVoice::talkAndBroadcastReplaceEachOther()
{
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID mini = Chn("Audio Unit Mini", 1);
    // Starting a broadcast ends the running intercom, and starting the intercom again ends the
    // broadcast. Only one of the two runs at a time.
    QCOMPARE(Svc()->AvStartIntercom(mini), 0);
    QCOMPARE(Svc()->AvStartBroadcast({ unit }), 0);
    CVoiceStateInfo state = Voice();
    QVERIFY(!state.TalkRuns());
    QVERIFY(state.BroadcastInUse());
    QCOMPARE(Svc()->AvStartIntercom(mini), 0);
    state = Voice();
    QVERIFY(state.TalkRuns());
    QVERIFY(!state.BroadcastInUse());
    // A pending request refuses both.
    simctl::SetVoiceRequest(VOICE_REQUEST_CLOSING, mini);
    QCOMPARE(Svc()->AvStartBroadcast({ unit }), int(SVC_ERR_VOICE_BUSY));
    simctl::SetVoiceRequest(VOICE_REQUEST_NONE, mini);
    QCOMPARE(Svc()->AvStartBroadcast({ unit }), 0);
}

void TestVoice::audioSwitchOfAChannel()
{
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID offline = Chn("Audio Unit", 2);
    // Switching a channel's audio needs a running broadcast; without one the answer is
    // SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(unit, 0), int(SVC_ERR_NOT_FOUND)); // no broadcast
    QCOMPARE(Svc()->AvStartBroadcast({ unit, offline }), 0);
    CChannelBean bean;
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(unit, 0), 0);
    QCOMPARE(Svc()->GetChnInfo(unit, bean), 0);
    QCOMPARE(bean.audioFlags & AUDIO_FLAG_OPEN, 0);
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(unit, 1), 0);
    QCOMPARE(Svc()->GetChnInfo(unit, bean), 0);
    QCOMPARE(bean.audioFlags & AUDIO_FLAG_OPEN, int(AUDIO_FLAG_OPEN));
    // A member whose entry failed because it is offline cannot be switched on.
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(offline, 1), int(SVC_ERR_CHANNEL_OFFLINE));
    // A channel outside the broadcast gives SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvCtrlBroadcastVoice(Chn("Audio Unit Mini", 1), 1), int(SVC_ERR_NOT_FOUND));
}

void TestVoice::offlineEndsTalkAndFailsEntry_data()
{
    QTest::addColumn<bool>("wholeDevice");
    QTest::newRow("channel") << false;
    QTest::newRow("device") << true;
}

void TestVoice::offlineEndsTalkAndFailsEntry()
{
    QFETCH(bool, wholeDevice);
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID dome = Chn("PTZ Dome Entrance", 2);
    // Takes either the whole device or just the channel offline, per data row. Both rows expect
    // the same SVC_ERR_CHANNEL_OFFLINE entry result later, even though the device path sets
    // SVC_ERR_DEVICE_OFFLINE.
    auto goOffline = [&](bool off) {
        if (wholeDevice)
            return simctl::SetDeviceStatus(CChannelBean::DevIdOf(unit), off ? SVC_ERR_DEVICE_OFFLINE : 0);
        return simctl::SetChannelStatus(unit, off ? SVC_ERR_CHANNEL_OFFLINE : 0);
    };
    svctest::RecordingObserver events;
    // Subscribes to the broadcast event group only.
    QCOMPARE(Svc()->AttachServiceEvent(&events, EVENT_GROUP_BROADCAST), 0);

    // An offline talk channel ends the intercom. The channel is brought back before the broadcast
    // phase, so the broadcast starts with both entries good.
    QCOMPARE(Svc()->AvStartIntercom(unit), 0);
    QCOMPARE(goOffline(true), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QVERIFY(!Voice().TalkRuns());
    QCOMPARE(goOffline(false), 0);

    QCOMPARE(Svc()->AvStartBroadcast({ unit, dome }), 0);
    QCOMPARE(goOffline(true), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    CVoiceStateInfo state = Voice();
    QCOMPARE(ResultOf(state, unit), int(SVC_ERR_CHANNEL_OFFLINE));
    QCOMPARE(ResultOf(state, dome), 0);
    // Only the broadcast entry change is counted here: ending the talk produced no event in this
    // group. lParam[0] carries the channel and lParam[1] the kind of change.
    QCOMPARE(events.Count(EVENT_BROADCAST_CHANGED), 1);
    const CEventBean e = events.Events().back();
    QCOMPARE(e.lParam[0], unit);
    QCOMPARE(e.lParam[1], static_cast<long long>(BROADCAST_CHANGE_STATE));
    // Back online, audio opens again.
    QCOMPARE(goOffline(false), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(ResultOf(Voice(), unit), 0);
    // Coming back online reopens the entry (result 0) and announces a second change.
    QCOMPARE(events.Count(EVENT_BROADCAST_CHANGED), 2);
    Svc()->DetachServiceEvent(&events, EVENT_GROUP_BROADCAST);
}

void TestVoice::removedChannelLeavesTheList()
{
    const long long unitDev = DeviceNamed("Audio Unit");
    const CHN_ID unit = CChannelBean::MakeId(unitDev, 1);
    const CHN_ID dome = Chn("PTZ Dome Entrance", 2);
    svctest::RecordingObserver events;
    QCOMPARE(Svc()->AttachServiceEvent(&events, EVENT_GROUP_BROADCAST), 0);
    QCOMPARE(Svc()->AvStartBroadcast({ unit, dome }), 0);
    // Removing the whole device drops its channel from the list rather than failing its entry, and
    // announces BROADCAST_CHANGE_REMOVED for that channel.
    QCOMPARE(simctl::RemoveDevice(unitDev), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    const CVoiceStateInfo state = Voice();
    QCOMPARE(state.lstBroadcast.size(), size_t(1));
    QCOMPARE(state.lstBroadcast.front().id, dome);
    QCOMPARE(events.Count(EVENT_BROADCAST_CHANGED), 1);
    QCOMPARE(events.Events().back().lParam[0], unit);
    QCOMPARE(events.Events().back().lParam[1], static_cast<long long>(BROADCAST_CHANGE_REMOVED));
    Svc()->DetachServiceEvent(&events, EVENT_GROUP_BROADCAST);
}

void TestVoice::keepTalkAndTakenChannels()
{
    VoiceRecorder recorder;
    QCOMPARE(Svc()->AvAttachVoiceTalkManager(&recorder), 0);
    // Switching keep-talk on alone is enough to push a state, with lKeepTalk set to 1.
    simctl::SetKeepTalk(true);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(recorder.Last().lKeepTalk, 1LL);
    const CHN_ID unit = Chn("Audio Unit", 1);
    // A taken talk channel refuses an intercom with SVC_ERR_VOICE_BUSY but can still join a
    // broadcast.
    simctl::SetTalkTaken(unit, true);
    QCOMPARE(Svc()->AvStartIntercom(unit), int(SVC_ERR_VOICE_BUSY));
    QCOMPARE(Svc()->AvStartBroadcast({ unit }), 0); // a broadcast still reaches it
    Svc()->AvDetachVoiceTalkManager(&recorder);
}

ORVANE_TEST(TestVoice);
#include "tst_voice.moc"
