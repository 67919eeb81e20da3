// Sound, the one voice connection, speaker and microphone, and presets that
// turn a PTZ camera's picture.
#include <thread>

#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

class TestVideoAudio : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void soundFollowsOneWindow();
    void soundNeedsAudio_data();
    void soundNeedsAudio();
    void intercomByWindow();
    void intercomByChannel_data();
    void intercomByChannel();
    void oneVoiceConnection();
    void pendingRequestsAreBusy();
    void speakerAndMicrophone();
    void presetTurnsTheCamera_data();
    void presetTurnsTheCamera();
};

void TestVideoAudio::init()
{
    svctest::FreshDemoSite();
}

void TestVideoAudio::cleanup()
{
    simctl::ClearFaults();
    simctl::ResetSite();
}

void TestVideoAudio::soundFollowsOneWindow()
{
    VideoEvents events;
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("PTZ Dome Entrance", 1), Wnd(2), 0), 0);
    events.Clear();
    // Sound belongs to one window at a time, so starting it on window 2 clears window 1's flag.
    // That is why window 1's trace holds two "62" events, one from each start call, while window
    // 2's holds one.
    QCOMPARE(Svc()->AvStartSound(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).sound, 1);
    QCOMPARE(Svc()->AvStartSound(Wnd(2)), 0);
    QCOMPARE(Status(Wnd(1)).sound, 0);
    QCOMPARE(Status(Wnd(2)).sound, 1);
    QCOMPARE(events.Trace(Wnd(1)), (QStringList { "62", "62" }));
    QCOMPARE(events.Trace(Wnd(2)), QStringList { "62" });
    // The voice status names the single window that has sound. Zero means no window has it, which
    // the stop below checks.
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.soundWnd, Wnd(2));

    // Stopping the window ends its sound.
    QCOMPARE(Svc()->AvStopPlay(Wnd(2)), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.soundWnd, 0ULL);
    // AvStopSound takes no window: it ends sound on whichever window has it. A second call with
    // nothing playing still returns 0 rather than an error.
    QCOMPARE(Svc()->AvStartSound(Wnd(1)), 0);
    QCOMPARE(Svc()->AvStopSound(), 0);
    QCOMPARE(Status(Wnd(1)).sound, 0);
    QCOMPARE(Svc()->AvStopSound(), 0); // nothing to stop
}

void TestVideoAudio::soundNeedsAudio_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expected");
    // Each row plays its channel in window 1 before asking for sound. Offline channel 14 must
    // still accept AvPlayLive with 0, so its failure shows only in AvStartSound.
    QTest::newRow("camera without audio") << "NVR Lobby" << 2 << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("offline camera") << "NVR Lobby" << 14 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("idle window") << QString() << 0 << int(SVC_ERR_NOT_FOUND);
}

void TestVideoAudio::soundNeedsAudio()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, expected);
    // With an empty device the window is never played, so the last row asks for sound on a window
    // that has no stream.
    if (!device.isEmpty())
        QCOMPARE(Svc()->AvPlayLive(Chn(device.toUtf8().constData(), number), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvStartSound(Wnd(1)), expected);
    // A refused start must leave the sound flag at 0, whatever error code it returned.
    QCOMPARE(Status(Wnd(1)).sound, 0);
}

// Two-way audio with a window's camera talks through the camera's audio
// channel; every window of that camera shows it.
void TestVideoAudio::intercomByWindow()
{
    // Windows 1 and 2 show the same camera, with different third arguments. Window 3 shows channel
    // 2, which has no talk channel.
    const CHN_ID cam = Chn("NVR Lobby", 1);
    QCOMPARE(Svc()->AvPlayLive(cam, Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvPlayLive(cam, Wnd(2), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 2), Wnd(3), 1), 0);
    VideoEvents events;
    // An intercom started from a window talks on the camera's talkChnId from its channel info, not
    // on the camera channel itself. Window 2 gets the flag and one "62" event only because it
    // shows the same camera.
    QCOMPARE(Svc()->AvStartIntercom(Wnd(1)), 0);
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(cam, bean), 0);
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.lTalkOn, 1LL);
    QCOMPARE(voice.lTalkChnId, bean.talkChnId);
    QCOMPARE(Status(Wnd(1)).intercom, 1);
    QCOMPARE(Status(Wnd(2)).intercom, 1);
    QCOMPARE(Status(Wnd(3)).intercom, 0);
    QCOMPARE(events.Trace(Wnd(2)), QStringList { "62" });
    // Channel 2 has no talk channel, so the start is refused even while another intercom runs.
    QCOMPARE(Svc()->AvStartIntercom(Wnd(3)), SVC_ERR_NOT_SUPPORTED); // no talk channel

    // Stopping the window it was started from ends it.
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.lTalkOn, 0LL);
    QCOMPARE(voice.lTalkChnId, -1LL);
    QCOMPARE(Status(Wnd(2)).intercom, 0);
}

void TestVideoAudio::intercomByChannel_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rights"); // -1: as seeded
    QTest::addColumn<int>("expected");
    QTest::newRow("audio unit") << "Audio Unit" << 1 << -1 << 0;
    QTest::newRow("talk-only unit") << "Audio Unit Mini" << 1 << -1 << 0;
    QTest::newRow("camera with talk channel") << "PTZ Dome Entrance" << 1 << -1 << 0;
    QTest::newRow("offline audio") << "Audio Unit" << 2 << -1 << int(SVC_ERR_CHANNEL_OFFLINE);
    QTest::newRow("broadcast right only") << "Audio Unit" << 1 << int(CHANNEL_RIGHT_BROADCAST)
                                          << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("talk right") << "Audio Unit" << 1 << int(CHANNEL_RIGHT_TALK) << 0;
    QTest::newRow("camera without talk channel") << "NVR Lobby" << 2 << -1 << int(SVC_ERR_NOT_SUPPORTED);
    // NVR Lobby channel 17 is an alarm input and channel 60 is unknown. Both still reach
    // AvStartIntercom through Chn, and each fails with its own code.
    QTest::newRow("alarm input") << "NVR Lobby" << 17 << -1 << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown channel") << "NVR Lobby" << 60 << -1 << int(SVC_ERR_CAMERA_NOT_FOUND);
}

void TestVideoAudio::intercomByChannel()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, rights);
    QFETCH(int, expected);
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    // The seeded rights are replaced before the call. So the "talk right" row shows
    // CHANNEL_RIGHT_TALK alone is enough, and "broadcast right only" shows CHANNEL_RIGHT_BROADCAST
    // alone is not.
    if (rights >= 0)
        QCOMPARE(simctl::SetChannelRights(chn, rights), 0);
    QCOMPARE(Svc()->AvStartIntercom(chn), expected);
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    // Each successful row must leave talk on and each refused row must leave it off.
    QCOMPARE(voice.lTalkOn, expected == 0 ? 1LL : 0LL);
}

// One voice connection: a new talk replaces the running talk or broadcast (the
// client asks the operator first); a channel another client talks to is busy.
void TestVideoAudio::oneVoiceConnection()
{
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID mini = Chn("Audio Unit Mini", 1);
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvStartIntercom(unit), 0);
    // A second start while unit talks returns 0 and moves the one connection to mini instead of
    // answering busy.
    QCOMPARE(Svc()->AvStartIntercom(mini), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.lTalkChnId, mini);
    QCOMPARE(Svc()->AvStopIntercom(), 0);
    // A stop with nothing running still returns 0.
    QCOMPARE(Svc()->AvStopIntercom(), 0); // nothing runs

    // A broadcast set up by the simulator counts as the voice connection. Starting a talk replaces
    // it, so BroadcastInUse turns false and TalkRuns true.
    simctl::SetBroadcast({ unit });
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QVERIFY(voice.BroadcastInUse());
    QCOMPARE(Svc()->AvStartIntercom(mini), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QVERIFY(!voice.BroadcastInUse());
    QVERIFY(voice.TalkRuns());
    QCOMPARE(Svc()->AvStopIntercom(), 0);

    // Only a channel marked as taken by another client gives VOICE_BUSY here. Clearing the mark
    // lets the same start succeed.
    simctl::SetTalkTaken(mini, true);
    QCOMPARE(Svc()->AvStartIntercom(mini), SVC_ERR_VOICE_BUSY);
    simctl::SetTalkTaken(mini, false);
    QCOMPARE(Svc()->AvStartIntercom(mini), 0);
}

// While a start or stop is being processed, QueryVoiceStatus says so and other
// requests are refused.
void TestVideoAudio::pendingRequestsAreBusy()
{
    const CHN_ID unit = Chn("Audio Unit", 1);
    const CHN_ID mini = Chn("Audio Unit Mini", 1);
    // A 400 ms delay keeps each request pending long enough for this thread to see it. QTRY polls
    // QueryVoiceStatus for up to 2000 ms until the state reads STARTING.
    simctl::SetVoiceLatency(400);
    int started = -1;
    // The thread writes started, and the test reads it only after join, so the comparison sees the
    // call's final result.
    std::thread starter([&] { started = Svc()->AvStartIntercom(unit); });
    CVoiceOpenState state;
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->QueryVoiceStatus(state) == 0 && state.state == VOICE_REQUEST_STARTING, 2000);
    QCOMPARE(state.chnId, unit);
    // While unit is still starting, both a new start and a stop answer VOICE_BUSY. After join the
    // start has returned 0 and the pending state is back to NONE.
    QCOMPARE(Svc()->AvStartIntercom(mini), SVC_ERR_VOICE_BUSY);
    QCOMPARE(Svc()->AvStopIntercom(), SVC_ERR_VOICE_BUSY); // cannot stop what is still starting
    starter.join();
    QCOMPARE(started, 0);
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    QCOMPARE(state.state, int(VOICE_REQUEST_NONE));

    int stopped = -1;
    // The stop is checked the same way: a second stop during CLOSING is refused, and once the
    // first returns 0 the talk is off.
    std::thread stopper([&] { stopped = Svc()->AvStopIntercom(); });
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->QueryVoiceStatus(state) == 0 && state.state == VOICE_REQUEST_CLOSING, 2000);
    QCOMPARE(Svc()->AvStopIntercom(), SVC_ERR_VOICE_BUSY);
    stopper.join();
    QCOMPARE(stopped, 0);
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.lTalkOn, 0LL);
}

void TestVideoAudio::speakerAndMicrophone()
{
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    // The fresh site starts with the speaker off at volume 100.
    QCOMPARE(voice.nSpeakerOn, 0);
    QCOMPARE(voice.nSpeakerVolume, 100);
    QCOMPARE(Svc()->AvSpeakerOpen(), 0);
    QCOMPARE(Svc()->AvMicOpen(), 0);
    // Volumes 200 and 0 are accepted, while 256 and -1 are refused with INVALID_ARG. The values
    // read back below are still 200 and 0, so a refused call changes nothing.
    QCOMPARE(Svc()->AvSetSpeakerVolume(200), 0);
    QCOMPARE(Svc()->AvSetMicVolume(0), 0);
    QCOMPARE(Svc()->AvSetMicVolume(256), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvSetSpeakerVolume(-1), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.nSpeakerOn, 1);
    QCOMPARE(voice.nMicOn, 1);
    QCOMPARE(voice.nSpeakerVolume, 200);
    QCOMPARE(voice.nMicVolume, 0);
    QCOMPARE(Svc()->AvSpeakerClose(), 0);
    QCOMPARE(Svc()->AvMicClose(), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    // The sum is 0 only when both flags are 0, given neither is negative.
    QCOMPARE(voice.nSpeakerOn + voice.nMicOn, 0);
}

void TestVideoAudio::presetTurnsTheCamera_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("change"); // "rights", "offline" or empty
    QTest::addColumn<int>("expected");
    // "rights" leaves the channel only CHANNEL_RIGHT_LIVE, so it loses its PTZ right; "offline"
    // sets its status. Preset 9 is valid but not stored, while preset 0 is refused as an argument.
    QTest::newRow("dome, preset 2") << "PTZ Dome Entrance" << 1 << 2 << QString() << 0;
    QTest::newRow("recorder PTZ camera") << "NVR Lobby" << 3 << 3 << QString() << 0;
    QTest::newRow("preset not set") << "PTZ Dome Entrance" << 1 << 9 << QString() << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("preset 0") << "PTZ Dome Entrance" << 1 << 0 << QString() << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("not a PTZ camera") << "NVR Lobby" << 2 << 1 << QString() << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("no PTZ right") << "PTZ Dome Entrance" << 1 << 2 << "rights" << int(SVC_ERR_NO_PERMISSION);
    QTest::newRow("offline") << "PTZ Dome Entrance" << 1 << 2 << "offline" << int(SVC_ERR_CHANNEL_OFFLINE);
}

void TestVideoAudio::presetTurnsTheCamera()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, preset);
    QFETCH(QString, change);
    QFETCH(int, expected);
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    if (change == QLatin1String("rights"))
        QCOMPARE(simctl::SetChannelRights(chn, CHANNEL_RIGHT_LIVE), 0);
    else if (change == QLatin1String("offline"))
        QCOMPARE(simctl::SetChannelStatus(chn, SVC_ERR_CHANNEL_OFFLINE), 0);
    QCOMPARE(Svc()->PtzGotoPreset(chn, preset), expected);
    // GetPtzView reads the simulated view and the last preset reached. A failed goto must leave
    // last at 0; for example, the "preset not set" row asks for 9 and still reads 0.
    int pan = -1, tilt = -1, zoom = -1, last = -1;
    simctl::GetPtzView(chn, pan, tilt, zoom, last);
    QCOMPARE(last, expected == 0 ? preset : 0);
    // After a success, going to preset 1 must change at least one of pan, tilt or zoom. For the
    // dome that compares preset 2 with preset 1, and for the recorder camera preset 3 with preset
    // 1.
    if (expected == 0) {
        // Each preset looks somewhere else.
        QVERIFY(Svc()->PtzGotoPreset(chn, 1) == 0);
        int pan1 = -1, tilt1 = -1, zoom1 = -1, last1 = -1;
        simctl::GetPtzView(chn, pan1, tilt1, zoom1, last1);
        QCOMPARE(last1, 1);
        QVERIFY(pan1 != pan || tilt1 != tilt || zoom1 != zoom);
    }
}

ORVANE_TEST(TestVideoAudio);
#include "tst_video_audio.moc"
