// Live play sessions of the stand-in: requests, refusals, events per window,
// offline cameras, streams by layout, capability words and stream figures.
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

// Qt Test case for live play through Svc(). Each private slot runs as one test, and a slot ending
// in _data fills the rows that the slot of the same name reads with QFETCH, once per row.
class TestVideo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wndCountByLayout_data();
    void wndCountByLayout();
    void screensKeepTheirState();
    void playLive_data();
    void playLive();
    void invalidRequestsAreRefusedAtOnce_data();
    void invalidRequestsAreRefusedAtOnce();
    void eventsNameTheirWindow();
    void stopEndsThePicture();
    void playingAgainReplacesThePicture();
    void userRightsDecide();
    void offlineTurnsPlayBackToRequested_data();
    void offlineTurnsPlayBackToRequested();
    void automaticStreamFollowsTheLayout_data();
    void automaticStreamFollowsTheLayout();
    void changeStream_data();
    void changeStream();
    void capabilityWords_data();
    void capabilityWords();
    void streamFigures_data();
    void streamFigures();
    void packetLossAndReset();
    void zoomToggles();
    void fisheyeModes();
    void localFile();
    void handedBackEventsAreRecorded();
    void everyOperationCanFail_data();
    void everyOperationCanFail();
    void refusedLiveRequestSaysWhy_data();
    void refusedLiveRequestSaysWhy();
};

// Qt Test runs init before every test function and every data row, so each row starts on a freshly
// built demo site instead of on whatever the previous row left behind.
void TestVideo::init()
{
    svctest::FreshDemoSite();
}

// Runs after every test function and row. Armed failures are cleared first so none is left over
// for the next row. Then the session is logged out, since userRightsDecide logs in, and the site
// is reset.
void TestVideo::cleanup()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
    simctl::ResetSite();
}

// Each row pairs a layout value with the number of panes it should open. The first 21 layout
// values come from a table; the remaining rows are values that open no panes.
void TestVideo::wndCountByLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("panes");
    // The table is indexed by layout value: layout 0 gives 1 pane, layout 2 gives 3, layout 7
    // gives 5 and layout 20 gives 64. Its 21 entries match the loop bound below, so the table and
    // the bound must grow together.
    const int panes[] = { 1, 4, 3, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64 };
    for (int layout = 0; layout < 21; ++layout)
        QTest::addRow("layout %d", layout) << layout << panes[layout];
    // The M x N layout, the none layout and a negative value all expect 0 panes, the same answer
    // as any layout outside the table.
    QTest::newRow("M x N") << int(VIDEO_LAYOUT_M_N) << 0;
    QTest::newRow("none") << int(VIDEO_LAYOUT_NONE) << 0;
    QTest::newRow("negative") << -1 << 0;
}

// Compares the helper's pane count with the row's count; no session or play is involved.
void TestVideo::wndCountByLayout()
{
    QFETCH(int, layout);
    QFETCH(int, panes);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout), panes);
}

void TestVideo::screensKeepTheirState()
{
    // Zero-filled to AV_SCREEN_WND_COUNT entries with only slots 0 to 3 set, so slot 4 onwards
    // must read back as 0.
    N_HWND hwnds[AV_SCREEN_WND_COUNT] = {};
    for (int i = 0; i < 4; ++i)
        hwnds[i] = Wnd(i);
    // Every setter here acts on screen 3. Screen 4 is never touched and is checked at the end.
    QCOMPARE(Svc()->AvSetScreenWnd(3, hwnds), 0);
    QCOMPARE(Svc()->AvSetLayout(3, VIDEO_LAYOUT_16), 0);
    // The last-screen state is kept apart from the current layout: layout 9 and view id 42 are
    // stored while the current layout stays 16.
    QCOMPARE(Svc()->SetLastScreenState(3, VIDEO_LAYOUT_9, 42), 0);
    // M x N and a null window array are both refused with SVC_ERR_INVALID_ARG. The checks below
    // show that neither refusal altered the stored windows or layout.
    QCOMPARE(Svc()->AvSetLayout(3, VIDEO_LAYOUT_M_N), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvSetScreenWnd(3, nullptr), SVC_ERR_INVALID_ARG);

    simctl::ScreenState state;
    QVERIFY(simctl::GetScreenState(3, state));
    // The stored window list is kept at the full AV_SCREEN_WND_COUNT length, including the zeros
    // that were passed in.
    QCOMPARE(state.hwnds.size(), size_t(AV_SCREEN_WND_COUNT));
    QCOMPARE(state.hwnds[2], Wnd(2));
    QCOMPARE(state.hwnds[4], 0ULL);
    QCOMPARE(state.layout, int(VIDEO_LAYOUT_16)); // the refused layout changed nothing
    QCOMPARE(state.lastLayout, int(VIDEO_LAYOUT_9));
    QCOMPARE(state.lastViewId, 42LL);
    // A screen that was never set reports no state.
    QVERIFY(!simctl::GetScreenState(4, state));
}

// Columns are the channel (device name and number), the requested stream (255 asks for an
// automatic choice), the play type window 1 should end in, and the trace of window 1's events.
void TestVideo::playLive_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("playType");
    QTest::addColumn<QStringList>("trace");

    // A request that plays leaves a one-entry trace. The refused rows below still return 0 from
    // AvPlayLive and end in VIDEO_PLAY_LIVE_REQUESTED. Their two-entry trace ends with the same
    // entry a running play gives.
    const QStringList running { "62" };
    QTest::newRow("camera, main") << "NVR Lobby" << 1 << 0 << int(VIDEO_PLAY_LIVE) << running;
    QTest::newRow("camera, automatic") << "NVR Lobby" << 2 << 255 << int(VIDEO_PLAY_LIVE) << running;
    // Stream 2 plays on the PTZ dome but is refused for channel 1 of the recorder in the last row,
    // which has a trace of its own.
    QTest::newRow("third stream of a camera")
        << "PTZ Dome Entrance" << 1 << 2 << int(VIDEO_PLAY_LIVE) << running;
    // An offline channel and an offline device give the same trace. An unknown channel number (40)
    // and a channel that is not a camera (17) share a different trace.
    QTest::newRow("offline channel") << "NVR Lobby" << 14 << 255 << int(VIDEO_PLAY_LIVE_REQUESTED)
                                     << QStringList { "63:2020", "62" };
    QTest::newRow("offline device") << "Bullet Corridor" << 1 << 255 << int(VIDEO_PLAY_LIVE_REQUESTED)
                                    << QStringList { "63:2020", "62" };
    QTest::newRow("no such camera") << "NVR Lobby" << 40 << 255 << int(VIDEO_PLAY_LIVE_REQUESTED)
                                    << QStringList { "63:2019", "62" };
    QTest::newRow("not a camera") << "NVR Lobby" << 17 << 255 << int(VIDEO_PLAY_LIVE_REQUESTED)
                                  << QStringList { "63:2019", "62" };
    QTest::newRow("no third stream on a recorder") << "NVR Lobby" << 1 << 2
                                                   << int(VIDEO_PLAY_LIVE_REQUESTED)
                                                   << QStringList { "63:5004", "62" };
}

void TestVideo::playLive()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, stream);
    QFETCH(int, playType);
    QFETCH(QStringList, trace);
    VideoEvents events;
    // The QByteArray returned by toUtf8 is a temporary that lives until the end of the full
    // expression, so the pointer stays valid for the Chn call. A zero id stops the row at the
    // QVERIFY.
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    QVERIFY(chn);

    // The request is taken; what becomes of it is told by events.
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), stream), 0);
    // QCOMPARE on QStringList requires window 1's trace to match the row entry for entry, in
    // order.
    QCOMPARE(events.Trace(Wnd(1)), trace);
    const CPlayStatusBean status = Status(Wnd(1));
    QCOMPARE(status.playType, playType);
    QCOMPARE(status.chnId, chn);
    // playing is 1 only for a running live play. A requested play still keeps the channel id in
    // chnId but reports 0 here.
    QCOMPARE(status.playing, playType == VIDEO_PLAY_LIVE ? 1 : 0);
    // autoStream follows the request even when the play is refused: 255 gives 1, and any fixed
    // stream gives 0.
    QCOMPARE(status.autoStream, stream == 255 ? 1 : 0);
    // The running stream is checked only for a fixed stream that plays. With 255 the stream
    // depends on the screen layout, which automaticStreamFollowsTheLayout covers.
    if (playType == VIDEO_PLAY_LIVE && stream != 255)
        QCOMPARE(status.streamType, stream);
}

// Rows that must fail before anything is played: window handle 0, and streams 3 and -1. Streams 0,
// 1, 2 and 255 are accepted in playLive_data.
void TestVideo::invalidRequestsAreRefusedAtOnce_data()
{
    QTest::addColumn<unsigned long long>("hwnd");
    QTest::addColumn<int>("stream");
    QTest::newRow("no window") << 0ULL << 255;
    QTest::newRow("stream 3") << Wnd(1) << 3;
    QTest::newRow("negative stream") << Wnd(1) << -1;
}

void TestVideo::invalidRequestsAreRefusedAtOnce()
{
    QFETCH(unsigned long long, hwnd);
    QFETCH(int, stream);
    VideoEvents events;
    // Unlike a refusal by the device, which returns 0 and reports through events, these calls
    // return SVC_ERR_INVALID_ARG at once. They raise no event for the given window and leave
    // window 1 idle. For the first row, the events checked are those of window 0.
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), hwnd, stream), SVC_ERR_INVALID_ARG);
    QVERIFY(events.For(hwnd).empty());
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_IDLE));
}

// Window 1 plays and stops, window 2 asks for channel 15, and window 3 is left alone. Each
// window's trace must hold only its own entries.
void TestVideo::eventsNameTheirWindow()
{
    VideoEvents events;
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 255), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 15), Wnd(2), 255), 0);
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    // Stopping adds an entry equal to the one playing added, so window 1 holds the same entry
    // twice.
    QCOMPARE(events.Trace(Wnd(1)), (QStringList { "62", "62" }));
    // Channel 15 gives the same trace as the offline rows of playLive_data.
    QCOMPARE(events.Trace(Wnd(2)), (QStringList { "63:2020", "62" }));
    QVERIFY(events.For(Wnd(3)).empty());
}

void TestVideo::stopEndsThePicture()
{
    VideoEvents events;
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    const CPlayStatusBean status = Status(Wnd(1));
    QCOMPARE(status.playType, int(VIDEO_PLAY_IDLE));
    // chnId falls back to -1 once the window is idle, unlike a requested play, which keeps its
    // channel.
    QCOMPARE(status.chnId, -1LL);
    // Seeded with a non-zero value so that reading back 0 proves the call wrote to it after the
    // stop.
    unsigned int caps = 0xFFFF;
    QCOMPARE(Svc()->AvPlayGetCapability(Wnd(1), &caps), 0);
    QCOMPARE(caps, 0u);
    // Stopping an idle window is no error and tells nobody anything.
    events.Clear();
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    QVERIFY(events.For(Wnd(1)).empty());
    // Window 0 is refused here too. Afterwards no window is left in the play table.
    QCOMPARE(Svc()->AvStopPlay(0), SVC_ERR_INVALID_ARG);
    QVERIFY(simctl::PlayWindows().empty());
}

// A second live request on a playing window replaces its channel and stream without a stop in
// between, and the play table still holds one window.
void TestVideo::playingAgainReplacesThePicture()
{
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 2), Wnd(1), 1), 0);
    QCOMPARE(Status(Wnd(1)).chnId, Chn("NVR Lobby", 2));
    QCOMPARE(Status(Wnd(1)).streamType, 1);
    QCOMPARE(simctl::PlayWindows().size(), size_t(1));
}

// The operator may not watch one parking camera; a right taken away mid-play
// stops the picture.
void TestVideo::userRightsDecide()
{
    VideoEvents events;
    // Channel 12 of NVR Parking is withheld from the operator but not from admin.
    const CHN_ID withheld = Chn("NVR Parking", 12);
    QCOMPARE(LoginAs("operator"), 0);
    QCOMPARE(Svc()->AvPlayLive(withheld, Wnd(1), 255), 0);
    // A refusal for missing rights returns 0 and leaves the window requested, with a trace unlike
    // the offline one.
    QCOMPARE(events.Trace(Wnd(1)), (QStringList { "63:2026", "62" }));
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LIVE_REQUESTED));

    // Logging in as admin in the same session leaves window 1 as it was. Window 2 then plays the
    // same channel.
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->AvPlayLive(withheld, Wnd(2), 255), 0);
    QCOMPARE(Status(Wnd(2)).playType, int(VIDEO_PLAY_LIVE));

    // Cutting admin's rights on the channel down to playback while window 2 plays turns it back
    // into a request. Events were not cleared, so the trace starts with the play's entry, followed
    // by the same two entries the operator's refusal gave.
    QCOMPARE(simctl::SetUserChannelRights("admin", withheld, CHANNEL_RIGHT_PLAYBACK), 0);
    QCOMPARE(events.Trace(Wnd(2)), (QStringList { "62", "63:2026", "62" }));
    QCOMPARE(Status(Wnd(2)).playType, int(VIDEO_PLAY_LIVE_REQUESTED));
    CChannelBean chn;
    // GetChnInfo reports the channel's rights as they now stand for the logged-in user.
    QCOMPARE(Svc()->GetChnInfo(withheld, chn), 0);
    QCOMPARE(chn.rights, int(CHANNEL_RIGHT_PLAYBACK));
    // Setting rights for an unknown user is refused with SVC_ERR_NOT_FOUND.
    QCOMPARE(simctl::SetUserChannelRights("nobody", withheld, 0), SVC_ERR_NOT_FOUND);
}

void TestVideo::offlineTurnsPlayBackToRequested_data()
{
    QTest::addColumn<bool>("wholeDevice");
    QTest::newRow("channel") << false;
    QTest::newRow("device") << true;
}

void TestVideo::offlineTurnsPlayBackToRequested()
{
    QFETCH(bool, wholeDevice);
    VideoEvents events;
    // Channel 2 and its neighbour, channel 3, are on the same device. Window 3 plays a channel of
    // another device and must receive nothing in either row.
    const CHN_ID chn = Chn("NVR Lobby", 2);
    const CHN_ID neighbour = Chn("NVR Lobby", 3);
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 255), 0);
    QCOMPARE(Svc()->AvPlayLive(neighbour, Wnd(2), 255), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("PTZ Dome Entrance", 1), Wnd(3), 255), 0);
    // Cleared so that the traces below hold only what the status change caused.
    events.Clear();

    // DevIdOf gives the channel's device, so the device row takes down both channels on it.
    if (wholeDevice)
        QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(chn), SVC_ERR_DEVICE_OFFLINE), 0);
    else
        QCOMPARE(simctl::SetChannelStatus(chn, SVC_ERR_CHANNEL_OFFLINE), 0);
    // The playing window gets the same trace as a request for an offline channel, and it keeps the
    // channel id while it waits.
    QCOMPARE(events.Trace(Wnd(1)), (QStringList { "63:2020", "62" }));
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LIVE_REQUESTED));
    QCOMPARE(Status(Wnd(1)).chnId, chn);
    // The neighbour is affected only when the whole device goes down. When just one channel goes
    // offline, the neighbour keeps playing and raises no events.
    QCOMPARE(events.Trace(Wnd(2)), wholeDevice ? (QStringList { "63:2020", "62" }) : QStringList());
    QVERIFY(events.For(Wnd(3)).empty());
    CVideoData frame;
    // A window that is waiting for its channel has no frames to hand out.
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), frame), SVC_ERR_NOT_FOUND);

    // Back online, nothing plays by itself: the client asks again.
    events.Clear();
    if (wholeDevice)
        QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(chn), 0), 0);
    else
        QCOMPARE(simctl::SetChannelStatus(chn, 0), 0);
    // Coming back online raises nothing and leaves the window requested until AvPlayLive is called
    // again.
    QVERIFY(events.For(Wnd(1)).empty());
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LIVE_REQUESTED));
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 255), 0);
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LIVE));
}

void TestVideo::automaticStreamFollowsTheLayout_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stream");
    QTest::newRow("one pane") << "PTZ Dome Entrance" << int(VIDEO_LAYOUT_1) << 0;
    QTest::newRow("four panes") << "PTZ Dome Entrance" << int(VIDEO_LAYOUT_4) << 0;
    QTest::newRow("nine panes") << "PTZ Dome Entrance" << int(VIDEO_LAYOUT_9) << 1;
    QTest::newRow("sixteen panes") << "PTZ Dome Entrance" << int(VIDEO_LAYOUT_16) << 1;
    QTest::newRow("64 panes") << "PTZ Dome Entrance" << int(VIDEO_LAYOUT_64) << 2;
    QTest::newRow("64 panes, two streams") << "NVR Lobby" << int(VIDEO_LAYOUT_64) << 1;
}

void TestVideo::automaticStreamFollowsTheLayout()
{
    QFETCH(QString, device);
    QFETCH(int, layout);
    QFETCH(int, stream);
    // Window 1 is pane 0 of screen 0, and the other slots are 0. The layout is set before the
    // request, with these rows: for the PTZ dome, 1 or 4 panes give stream 0, 9 or 16 give stream
    // 1, and 64 give stream 2. NVR Lobby, which has no third stream, gets stream 1 at 64 panes.
    N_HWND hwnds[AV_SCREEN_WND_COUNT] = { Wnd(1) };
    QCOMPARE(Svc()->AvSetScreenWnd(0, hwnds), 0);
    QCOMPARE(Svc()->AvSetLayout(0, layout), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn(device.toUtf8().constData(), 1), Wnd(1), 255), 0);
    QCOMPARE(Status(Wnd(1)).streamType, stream);
    QCOMPARE(Status(Wnd(1)).autoStream, 1);

    // A maximised pane is told as layout 0; the stream changes only when asked.
    QCOMPARE(Svc()->AvSetLayout(0, VIDEO_LAYOUT_1), 0);
    QCOMPARE(Status(Wnd(1)).streamType, stream);
    // STREAM_TYPE_BY_LAYOUT applies the pick again at the current one-pane layout, which gives
    // stream 0 in every row.
    QCOMPARE(Svc()->AvRealPlayChangeStream(Wnd(1), STREAM_TYPE_BY_LAYOUT), 0);
    QCOMPARE(Status(Wnd(1)).streamType, 0);
}

void TestVideo::changeStream_data()
{
    QTest::addColumn<int>("first"); // stream of the play request
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("stream"); // running afterwards
    QTest::addColumn<int>("autoStream");
    QTest::addColumn<QStringList>("trace"); // of the change
    // The request plays at 4 panes and the change is made at 16. Changing to the fixed stream
    // already running raises nothing. Asking for 255 while stream 1 runs keeps stream 1 but still
    // raises one entry and sets autoStream.
    QTest::newRow("main to sub") << 0 << 1 << 1 << 0 << QStringList { "62" };
    QTest::newRow("to automatic") << 1 << 255 << 1 << 1 << QStringList { "62" };
    QTest::newRow("same stream") << 1 << 1 << 1 << 0 << QStringList();
    // Rows with change -1 are the by-layout rows. A fixed stream is kept with no event, while an
    // automatic one is picked again at 16 panes, moving from 0 to 1.
    QTest::newRow("by layout keeps a chosen stream") << 0 << -1 << 0 << 0 << QStringList();
    QTest::newRow("by layout, automatic, 16 panes") << 255 << -1 << 1 << 1 << QStringList { "62" };
    // This recorder has no stream 2. The call still returns 0, the refusal arrives as a single
    // entry, and stream 0 keeps playing.
    QTest::newRow("no third stream") << 0 << 2 << 0 << 0 << QStringList { "63:5004" };
}

void TestVideo::changeStream()
{
    QFETCH(int, first);
    QFETCH(int, change);
    QFETCH(int, stream);
    QFETCH(int, autoStream);
    QFETCH(QStringList, trace);
    N_HWND hwnds[AV_SCREEN_WND_COUNT] = { Wnd(1) };
    // Screen 2 holds window 1. The layout is 4 panes at the request and 16 afterwards; changing
    // the layout alone does not touch the stream.
    QCOMPARE(Svc()->AvSetScreenWnd(2, hwnds), 0);
    QCOMPARE(Svc()->AvSetLayout(2, VIDEO_LAYOUT_4), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 4), Wnd(1), first), 0);
    QCOMPARE(Svc()->AvSetLayout(2, VIDEO_LAYOUT_16), 0);
    // Set up after the play and the layout change; the trace compared is that of the change alone.
    VideoEvents events;
    QCOMPARE(Svc()->AvRealPlayChangeStream(Wnd(1), change), 0);
    QCOMPARE(events.Trace(Wnd(1)), trace);
    QCOMPARE(Status(Wnd(1)).streamType, stream);
    QCOMPARE(Status(Wnd(1)).autoStream, autoStream);
    // Regardless of the row, a window with nothing playing gives SVC_ERR_NOT_FOUND, and stream 7
    // gives SVC_ERR_INVALID_ARG.
    QCOMPARE(Svc()->AvRealPlayChangeStream(Wnd(9), 0), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvRealPlayChangeStream(Wnd(1), 7), SVC_ERR_INVALID_ARG);
}

void TestVideo::capabilityWords_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<unsigned int>("caps");
    // Bits shared by every channel in the rows; each row adds its own bits. Only the NVR Lobby
    // channels add STREAM_CAP_ALARM_OUTPUT, and the other devices' channels do not.
    const unsigned int base = STREAM_CAP_SNAPSHOT | STREAM_CAP_LOCAL_RECORD | STREAM_CAP_DIGITAL_ZOOM
        | STREAM_CAP_INSTANT_PLAYBACK | STREAM_CAP_CENTRAL_RECORD | STREAM_CAP_VIDEO_SETTINGS;
    QTest::newRow("recorder camera with audio and talk")
        << "NVR Lobby" << 1
        << (base | STREAM_CAP_SOUND | STREAM_CAP_TWO_WAY_AUDIO | STREAM_CAP_ALARM_OUTPUT);
    QTest::newRow("recorder PTZ camera") << "NVR Lobby" << 3 << (base | STREAM_CAP_PTZ | STREAM_CAP_ALARM_OUTPUT);
    QTest::newRow("recorder fisheye") << "NVR Lobby" << 5 << (base | STREAM_CAP_FISHEYE | STREAM_CAP_ALARM_OUTPUT);
    QTest::newRow("PTZ dome with camera audio")
        << "PTZ Dome Entrance" << 1 << (base | STREAM_CAP_PTZ | STREAM_CAP_SOUND | STREAM_CAP_TWO_WAY_AUDIO);
    QTest::newRow("fisheye camera") << "Fisheye Hall" << 1 << (base | STREAM_CAP_FISHEYE);
    QTest::newRow("plate camera") << "Plate Gate" << 1 << base;
}

void TestVideo::capabilityWords()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(unsigned int, caps);
    const CHN_ID chn = Chn(device.toUtf8().constData(), number);
    unsigned int word = 0;
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 255), 0);
    QCOMPARE(Svc()->AvPlayGetCapability(Wnd(1), &word), 0);
    // Compared as hexadecimal strings so that a failure prints both words in hex, which makes the
    // differing bits easy to see.
    QCOMPARE(QString::number(word, 16), QString::number(caps, 16));
    // A null out-pointer is refused.
    QCOMPARE(Svc()->AvPlayGetCapability(Wnd(1), nullptr), SVC_ERR_INVALID_ARG);

    // Without the PTZ right the PTZ bit goes; the window hears of it.
    VideoEvents events;
    CChannelBean bean;
    QCOMPARE(Svc()->GetChnInfo(chn, bean), 0);
    // Only the PTZ right is removed from the channel, while window 1 is playing.
    QCOMPARE(simctl::SetChannelRights(chn, bean.rights & ~CHANNEL_RIGHT_PTZ), 0);
    QCOMPARE(Svc()->AvPlayGetCapability(Wnd(1), &word), 0);
    // The word loses STREAM_CAP_PTZ and keeps every other bit, so rows without PTZ read the same
    // word as before.
    QCOMPARE(word, caps & ~unsigned(STREAM_CAP_PTZ));
    // One entry is raised only when the word actually changed, so channels without PTZ raise none.
    QCOMPARE(events.Trace(Wnd(1)), (caps & STREAM_CAP_PTZ) ? (QStringList { "62" }) : QStringList());
}

void TestVideo::streamFigures_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("enc");
    QTest::addColumn<int>("bitRate"); // at least, below + 100000
    // A live main stream reports what the camera's main stream is set to.
    QTest::newRow("camera main") << "PTZ Dome Entrance" << 0 << 1920 << 1080 << int(VIDEO_ENC_H265) << 3072000;
    QTest::newRow("recorder main") << "NVR Lobby" << 0 << 1920 << 1080 << int(VIDEO_ENC_H264) << 4096000;
    QTest::newRow("sub") << "NVR Lobby" << 1 << 352 << 198 << int(VIDEO_ENC_H264) << 1024000;
    QTest::newRow("third") << "PTZ Dome Entrance" << 2 << 176 << 100 << int(VIDEO_ENC_MJPEG) << 256000;
}

void TestVideo::streamFigures()
{
    QFETCH(QString, device);
    QFETCH(int, stream);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, enc);
    QFETCH(int, bitRate);
    QCOMPARE(Svc()->AvPlayLive(Chn(device.toUtf8().constData(), 1), Wnd(1), stream), 0);
    int w = 0;
    int h = 0;
    QCOMPARE(Svc()->AvVideoGetPictureSize(Wnd(1), w, h), 0);
    QCOMPARE(QSize(w, h), QSize(width, height));
    tagVideoEnc code = VIDEO_ENC_NONE;
    QCOMPARE(Svc()->AvVideoGetEncodeType(Wnd(1), code), 0);
    QCOMPARE(int(code), enc);
    CStreamStatBean stat;
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(1), stat), 0);
    // Every row expects 25 frames per second and no lost packets.
    QCOMPARE(stat.frameRate, 25);
    // bitRate is a lower bound with a window of 100000. For example, the recorder main row passes
    // from 4096000 up to 4195999. On failure, the message prints the measured rate.
    QVERIFY2(stat.bitRate >= bitRate && stat.bitRate < bitRate + 100000, qPrintable(QString::number(stat.bitRate)));
    QCOMPARE(stat.packetLoss, 0);

    // An idle window has no figures.
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(2), stat), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvVideoGetPictureSize(Wnd(2), w, h), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvVideoGetEncodeType(Wnd(2), code), SVC_ERR_NOT_FOUND);
}

void TestVideo::packetLossAndReset()
{
    // Two windows play the same channel on the main and sub streams, so loss set on the channel
    // shows in both.
    const CHN_ID chn = Chn("NVR Lobby", 6);
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(2), 1), 0);
    simctl::SetPacketLoss(chn, 1234);
    CStreamStatBean stat;
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(1), stat), 0);
    QCOMPARE(stat.packetLoss, 1234);
    // The reset is per window: window 1 reads 0 after it, while window 2 still reads 1234.
    QCOMPARE(Svc()->AvVideoResetLostPacketRate(Wnd(1)), 0);
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(1), stat), 0);
    QCOMPARE(stat.packetLoss, 0);
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(2), stat), 0);
    QCOMPARE(stat.packetLoss, 1234); // the other window counts on
    // A new figure on the channel shows in window 1 as it is, 50, not reduced by the 1234 seen
    // before the reset.
    simctl::SetPacketLoss(chn, 50);
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(1), stat), 0);
    QCOMPARE(stat.packetLoss, 50);
    // Resetting a window that plays nothing gives SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvVideoResetLostPacketRate(Wnd(3)), SVC_ERR_NOT_FOUND);
}

void TestVideo::zoomToggles()
{
    // Seeded with -1 so that each read below must be written by the call.
    int on = -1;
    QCOMPARE(Svc()->AvSetDigitalStatus(Wnd(1)), SVC_ERR_NOT_FOUND); // nothing plays
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 3), Wnd(1), 0), 0);
    // AvSetDigitalStatus takes no on or off value and toggles: the first call turns zoom on, and
    // the second turns it off.
    QCOMPARE(Svc()->AvSetDigitalStatus(Wnd(1)), 0);
    QCOMPARE(Svc()->AvGetDigitalStatus(Wnd(1), on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(Status(Wnd(1)).digitalZoom, 1);
    QCOMPARE(Svc()->AvSetDigitalStatus(Wnd(1)), 0);
    QCOMPARE(Svc()->AvGetDigitalStatus(Wnd(1), on), 0);
    QCOMPARE(on, 0);
    // AvStopDigital turns zoom off after AvSetDigitalZoom, as the status then shows.
    QCOMPARE(Svc()->AvSetDigitalZoom(Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvStopDigital(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).digitalZoom, 0);
    QCOMPARE(Svc()->AvStopDigital(Wnd(5)), 0); // stopping what does not run is no error

    // 3D positioning works on channel 3, which is the recorder's PTZ camera in
    // capabilityWords_data, and is refused with SVC_ERR_NOT_SUPPORTED on channel 4.
    QCOMPARE(Svc()->AvSet3DPosition(Wnd(1), 1), 0);
    QCOMPARE(Status(Wnd(1)).position3D, 1);
    QCOMPARE(Svc()->AvSet3DPosition(Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 4), Wnd(2), 0), 0);
    QCOMPARE(Svc()->AvSet3DPosition(Wnd(2), 1), SVC_ERR_NOT_SUPPORTED); // no PTZ

    QCOMPARE(Svc()->AvSetPlayAreaRect(Wnd(1), QRect(0, 0, 320, 200)), 0);
    QCOMPARE(Svc()->AvSetCtrlPanel(Wnd(1), 30.f, 20.f, 48.f), 0);
    // A negative first value in AvSetCtrlPanel is refused. The rect and panel calls are checked
    // only for their return codes.
    QCOMPARE(Svc()->AvSetCtrlPanel(Wnd(1), -1.f, 0.f, 0.f), SVC_ERR_INVALID_ARG);
}

void TestVideo::fisheyeModes()
{
    // Seeded with values other than the defaults, so the first read must write the original PTZ
    // mode and ceiling mounting.
    tagFisheyePlayerPtzMode ptz = FISHEYE_PTZ_180;
    tagFisheyePlayerfFixMode fix = FISHEYE_FIX_WALL;
    QCOMPARE(Svc()->AvPlayLive(Chn("Fisheye Hall", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvGetFishEyePtzFixMode(Wnd(1), ptz, fix), 0);
    QCOMPARE(int(ptz), int(FISHEYE_PTZ_ORIGINAL));
    QCOMPARE(int(fix), int(FISHEYE_FIX_CEILING));
    // A mode set on the fisheye is read back unchanged.
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(Wnd(1), FISHEYE_PTZ_PANORAMA, FISHEYE_FIX_WALL), 0);
    QCOMPARE(Svc()->AvGetFishEyePtzFixMode(Wnd(1), ptz, fix), 0);
    QCOMPARE(int(ptz), int(FISHEYE_PTZ_PANORAMA));
    QCOMPARE(int(fix), int(FISHEYE_FIX_WALL));
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(2), 0), 0);
    // The same get on the recorder's non-fisheye channel 1 gives SVC_ERR_NOT_SUPPORTED.
    QCOMPARE(Svc()->AvGetFishEyePtzFixMode(Wnd(2), ptz, fix), SVC_ERR_NOT_SUPPORTED);
}

void TestVideo::localFile()
{
    QTemporaryDir dir;
    // A real clip is recorded into a temporary directory, which is removed when dir goes out of
    // scope. An empty path stops the test.
    const QString ts = RecordClip(dir.path(), 10);
    QVERIFY(!ts.isEmpty());
    // Transport stream packets without any video in them, and text.
    const QString empty = dir.filePath(QStringLiteral("empty.ts"));
    // Four 188-byte packets, each starting with the 0x47 sync byte of an MPEG transport stream and
    // otherwise zero, so the file has the shape of a stream with no video in it.
    QByteArray packets(188 * 4, '\0');
    for (int i = 0; i < 4; ++i)
        packets[i * 188] = 0x47;
    QVERIFY(svctest::WriteFile(empty, packets));
    const QString text = dir.filePath(QStringLiteral("notes.ts"));
    // 400 bytes of text with a .ts name; the name alone does not make a file playable.
    QVERIFY(svctest::WriteFile(text, QByteArray(400, 'x')));

    VideoEvents events;
    // Each refusal returns at once: a file without video gives SVC_ERR_NOT_SUPPORTED, a missing
    // path SVC_ERR_NOT_FOUND, and a null path SVC_ERR_INVALID_ARG. None of them raises an event.
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), QFile::encodeName(text).constData()), SVC_ERR_NOT_SUPPORTED);
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), QFile::encodeName(empty).constData()), SVC_ERR_NOT_SUPPORTED);
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), "/nonexistent/clip.ts"), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), nullptr), SVC_ERR_INVALID_ARG);
    QVERIFY(events.For(Wnd(1)).empty());
    // The recorded clip plays with a single entry, like a live play, and the window becomes
    // VIDEO_PLAY_LOCAL_FILE.
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), QFile::encodeName(ts).constData()), 0);
    QCOMPARE(events.Trace(Wnd(1)), QStringList { "62" });
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_LOCAL_FILE));
    // The figures of a file are its own (a sub stream's clip, kept at the
    // main stream's 960x540), not a camera stream's (1920x1080 for this one).
    int w = 0;
    int h = 0;
    QCOMPARE(Svc()->AvVideoGetPictureSize(Wnd(1), w, h), 0);
    QCOMPARE(QSize(w, h), QSize(960, 540));
    CStreamStatBean stat;
    QCOMPARE(Svc()->AvVideoGetStatistics(Wnd(1), stat), 0);
    // The file's bit rate only has to lie between 0 and 1000000, both excluded. On failure, the
    // message prints it.
    QVERIFY2(stat.bitRate > 0 && stat.bitRate < 1000000, qPrintable(QString::number(stat.bitRate)));
    int speed = 0;
    // A file starts at normal speed. PLAYBACK_SPEED_16X_FILE is accepted and read back, 8 is
    // refused, and a window that plays nothing gives SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvGetPlaySpeed(Wnd(1), speed), 0);
    QCOMPARE(speed, int(PLAYBACK_SPEED_NORMAL));
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), PLAYBACK_SPEED_16X_FILE), 0);
    QCOMPARE(Svc()->AvGetPlaySpeed(Wnd(1), speed), 0);
    QCOMPARE(speed, int(PLAYBACK_SPEED_16X_FILE));
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), 8), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvGetPlaySpeed(Wnd(2), speed), SVC_ERR_NOT_FOUND);
}

void TestVideo::handedBackEventsAreRecorded()
{
    CEventBean event;
    event.type = EVENT_PLAYBACK_INTERRUPTED;
    // The event names window 4 in lParam[2], the slot the library's own events use below.
    event.lParam[2] = static_cast<long long>(Wnd(4));
    // A handed-back event is recorded, while the null one is refused and not recorded, so exactly
    // one is found.
    QCOMPARE(Svc()->AvOnReportEvent(Wnd(4), &event), 0);
    QCOMPARE(Svc()->AvOnReportEvent(Wnd(4), nullptr), SVC_ERR_INVALID_ARG);
    const std::vector<CEventBean> reported = simctl::ReportedEvents();
    QCOMPARE(reported.size(), size_t(1));
    QCOMPARE(reported.front().type, EVENT_PLAYBACK_INTERRUPTED);
    QCOMPARE(reported.front().lParam[2], static_cast<long long>(Wnd(4)));

    // The library's own 64 and 65 name the window in the third slot.
    svctest::RecordingObserver observer;
    // The observer is attached to the video group only for the duration of the raised event.
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_VIDEO), 0);
    simctl::RaisePlayEvent(EVENT_PLAY_NOTICE, Wnd(4), Chn("NVR Lobby", 1));
    // Waits until raised events are delivered before detaching, so the observer is still attached
    // when the event arrives.
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_VIDEO), 0);
    QCOMPARE(observer.Count(EVENT_PLAY_NOTICE), 1);
    // The window is in lParam[2] and the channel in lParam[0]. The play errors in
    // refusedLiveRequestSaysWhy carry the window in lParam[0] instead.
    QCOMPARE(observer.Events().front().lParam[2], static_cast<long long>(Wnd(4)));
    QCOMPARE(observer.Events().front().lParam[0], Chn("NVR Lobby", 1));
}

// Every operation fails on demand, leaving the window as it was.
void TestVideo::everyOperationCanFail_data()
{
    // Each name must also be a key of the map in everyOperationCanFail; the QVERIFY there stops a
    // row whose name is missing.
    QTest::addColumn<QString>("op");
    // AvPlayLive is refused with a play error instead (refusedLiveRequestSaysWhy).
    for (const char* op : { "AvSetScreenWnd", "AvSetLayout", "SetLastScreenState", "AvRealPlayChangeStream", "AvStopPlay", "AvPlayGetStatus", "AvPlayGetCapability", "AvGetPlaySpeed",
             "AvSpeedPlay", "AvFilePlay", "AvSetPlayAreaRect", "AvSetCtrlPanel", "AvSetDigitalStatus",
             "AvGetDigitalStatus", "AvSetDigitalZoom", "AvStopDigital", "AvSet3DPosition",
             "AvGetFishEyePtzFixMode", "AvSetFishEyePtzFixMode", "AvVideoGetStatistics", "AvVideoGetEncodeType",
             "AvVideoGetPictureSize", "AvVideoResetLostPacketRate", "AvGetVideoData", "AvSnapshot", "AvOnReportEvent",
             "GroupQueryElement", "ViewQueryElement", "PatrolQueryElement", "PatrolGetElement",
             "DevGetElement", "AvStartSound", "AvStopSound", "AvStartIntercom", "AvStopIntercom",
             "AvGetVoiceStatus", "QueryVoiceStatus", "AvSpeakerOpen", "AvSpeakerClose", "AvMicOpen",
             "AvMicClose", "AvSetSpeakerVolume", "AvSetMicVolume", "PtzGotoPreset" })
        QTest::newRow(op) << QString::fromLatin1(op);
}

void TestVideo::everyOperationCanFail()
{
    QFETCH(QString, op);
    N_HWND hwnds[AV_SCREEN_WND_COUNT] = { Wnd(1) };
    const N_HWND w = Wnd(1);
    // A fisheye channel plays on window 1, so the window-bound calls below act on a playing window
    // that has fisheye modes.
    QCOMPARE(Svc()->AvPlayLive(Chn("Fisheye Hall", 1), w, 0), 0);
    // The window's state before the failure, compared field by field afterwards.
    const CPlayStatusBean before = Status(w);
    // Out-arguments for the calls. The lambdas capture them by reference, and all of them outlive
    // the map.
    CPlayStatusBean status;
    unsigned int caps = 0;
    int n = 0;
    int m = 0;
    tagFisheyePlayerPtzMode ptz = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode fix = FISHEYE_FIX_CEILING;
    CStreamStatBean stat;
    tagVideoEnc enc = VIDEO_ENC_NONE;
    CVideoData data;
    CEventBean event;
    std::list<CGroupBean> groups;
    std::list<CViewBean> views;
    std::list<CPatrolBean> patrols;
    CPatrolBean patrol;
    CDeviceBean dev;
    CVoiceStateInfo voice;
    CVoiceOpenState request;
    std::string path;
    // Maps each operation name to one call, keyed by the same name that FailNext arms.
    const std::map<QString, std::function<int()>> calls {
        { "AvSetScreenWnd", [&] { return Svc()->AvSetScreenWnd(0, hwnds); } },
        { "AvSetLayout", [&] { return Svc()->AvSetLayout(0, 3); } },
        { "SetLastScreenState", [&] { return Svc()->SetLastScreenState(0, 3, -1); } },
        { "AvRealPlayChangeStream", [&] { return Svc()->AvRealPlayChangeStream(w, 1); } },
        { "AvStopPlay", [&] { return Svc()->AvStopPlay(w); } },
        { "AvPlayGetStatus", [&] { return Svc()->AvPlayGetStatus(w, status); } },
        { "AvPlayGetCapability", [&] { return Svc()->AvPlayGetCapability(w, &caps); } },
        { "AvGetPlaySpeed", [&] { return Svc()->AvGetPlaySpeed(w, n); } },
        { "AvSpeedPlay", [&] { return Svc()->AvSpeedPlay(w, 4); } },
        { "AvFilePlay", [&] { return Svc()->AvFilePlay(w, "/tmp/x.ts"); } },
        { "AvSetPlayAreaRect", [&] { return Svc()->AvSetPlayAreaRect(w, QRect(0, 0, 9, 9)); } },
        { "AvSetCtrlPanel", [&] { return Svc()->AvSetCtrlPanel(w, 1, 1, 1); } },
        { "AvSetDigitalStatus", [&] { return Svc()->AvSetDigitalStatus(w); } },
        { "AvGetDigitalStatus", [&] { return Svc()->AvGetDigitalStatus(w, n); } },
        { "AvSetDigitalZoom", [&] { return Svc()->AvSetDigitalZoom(w, 1); } },
        { "AvStopDigital", [&] { return Svc()->AvStopDigital(w); } },
        { "AvSet3DPosition", [&] { return Svc()->AvSet3DPosition(w, 0); } },
        { "AvGetFishEyePtzFixMode", [&] { return Svc()->AvGetFishEyePtzFixMode(w, ptz, fix); } },
        { "AvSetFishEyePtzFixMode",
            [&] { return Svc()->AvSetFishEyePtzFixMode(w, FISHEYE_PTZ_180, FISHEYE_FIX_DESKTOP); } },
        { "AvVideoGetStatistics", [&] { return Svc()->AvVideoGetStatistics(w, stat); } },
        { "AvVideoGetEncodeType", [&] { return Svc()->AvVideoGetEncodeType(w, enc); } },
        { "AvVideoGetPictureSize", [&] { return Svc()->AvVideoGetPictureSize(w, n, m); } },
        { "AvVideoResetLostPacketRate", [&] { return Svc()->AvVideoResetLostPacketRate(w); } },
        { "AvGetVideoData", [&] { return Svc()->AvGetVideoData(w, data); } },
        { "AvSnapshot", [&] { return Svc()->AvSnapshot(w, 1, path); } },
        { "AvOnReportEvent", [&] { return Svc()->AvOnReportEvent(w, &event); } },
        { "GroupQueryElement", [&] { return Svc()->GroupQueryElement(groups, 0); } },
        { "ViewQueryElement", [&] { return Svc()->ViewQueryElement(views, 1); } },
        { "PatrolQueryElement", [&] { return Svc()->PatrolQueryElement(patrols, 1); } },
        { "PatrolGetElement", [&] { return Svc()->PatrolGetElement(1, patrol); } },
        { "DevGetElement", [&] { return Svc()->DevGetElement(std::string("ORV00000003"), dev); } },
        { "AvStartSound", [&] { return Svc()->AvStartSound(w); } },
        { "AvStopSound", [&] { return Svc()->AvStopSound(); } },
        { "AvStartIntercom", [&] { return Svc()->AvStartIntercom(Chn("Audio Unit", 1)); } },
        { "AvStopIntercom", [&] { return Svc()->AvStopIntercom(); } },
        { "AvGetVoiceStatus", [&] { return Svc()->AvGetVoiceStatus(voice); } },
        { "QueryVoiceStatus", [&] { return Svc()->QueryVoiceStatus(request); } },
        { "AvSpeakerOpen", [&] { return Svc()->AvSpeakerOpen(); } },
        { "AvSpeakerClose", [&] { return Svc()->AvSpeakerClose(); } },
        { "AvMicOpen", [&] { return Svc()->AvMicOpen(); } },
        { "AvMicClose", [&] { return Svc()->AvMicClose(); } },
        { "AvSetSpeakerVolume", [&] { return Svc()->AvSetSpeakerVolume(10); } },
        { "AvSetMicVolume", [&] { return Svc()->AvSetMicVolume(10); } },
        { "PtzGotoPreset", [&] { return Svc()->PtzGotoPreset(Chn("PTZ Dome Entrance", 1), 2); } },
    };
    // A row whose name has no call stops here instead of throwing std::out_of_range from at().
    QVERIFY(calls.count(op));
    // Arms one failure, SVC_ERR_TIMEOUT, for the next call by this name only.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
    QCOMPARE(calls.at(op)(), SVC_ERR_TIMEOUT);
    // The failed call must leave play type, channel, stream and digital zoom as they were.
    const CPlayStatusBean after = Status(w);
    QCOMPARE(after.playType, before.playType);
    QCOMPARE(after.chnId, before.chnId);
    QCOMPARE(after.streamType, before.streamType);
    QCOMPARE(after.digitalZoom, before.digitalZoom);
    // No handed-back event is recorded, not even for the AvOnReportEvent row.
    QVERIFY(simctl::ReportedEvents().empty());
    CVoiceStateInfo voiceAfter;
    // Voice stays at its defaults, talk off and speaker volume 100, so a failed intercom start or
    // volume set changed nothing.
    QCOMPARE(Svc()->AvGetVoiceStatus(voiceAfter), 0);
    QCOMPARE(voiceAfter.lTalkOn, 0);
    QCOMPARE(voiceAfter.nSpeakerVolume, 100);
    // The PTZ dome's preset stays 0 after a failed PtzGotoPreset to preset 2.
    int pan = 0, tilt = 0, zoom = 0, preset = -1;
    simctl::GetPtzView(Chn("PTZ Dome Entrance", 1), pan, tilt, zoom, preset);
    QCOMPARE(preset, 0);
    // The armed failure is used up, so the same call no longer times out. Its effect is not
    // checked, since it runs after the state checks.
    QCOMPARE(calls.at(op)() == SVC_ERR_TIMEOUT, false); // only the next call failed
}

// A live request refused before or by the device leaves the window asking for
// the channel and says why in a play error for the window, whatever refused it.
void TestVideo::refusedLiveRequestSaysWhy_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    // injected is the error armed for the next AvPlayLive, 0 for none; returned is what that call
    // gives back; reason is what the play error must carry.
    QTest::addColumn<int>("injected"); // 0: none
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("reason");
    // The offline camera is refused by the device: the call returns 0 and the reason comes only in
    // the event. In the injected rows the call itself fails with the armed code, and that same
    // code is the reason.
    QTest::newRow("offline camera") << "NVR Lobby" << 14 << 0 << 0 << int(SVC_ERR_CHANNEL_OFFLINE);
    QTest::newRow("refused call") << "NVR Lobby" << 1 << int(SVC_ERR_CHANNEL_OFFLINE)
                                  << int(SVC_ERR_CHANNEL_OFFLINE) << int(SVC_ERR_CHANNEL_OFFLINE);
    QTest::newRow("timed out") << "NVR Lobby" << 1 << int(SVC_ERR_TIMEOUT) << int(SVC_ERR_TIMEOUT)
                               << int(SVC_ERR_TIMEOUT);
}

void TestVideo::refusedLiveRequestSaysWhy()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, injected);
    QFETCH(int, returned);
    QFETCH(int, reason);
    const N_HWND w = Wnd(1);
    const CHN_ID chn = Chn(device.toLatin1().constData(), number);
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_VIDEO), 0);
    // Nothing is armed for the offline row, whose refusal comes from the channel's state.
    if (injected)
        simctl::FailNext("AvPlayLive", 1, injected);
    QCOMPARE(Svc()->AvPlayLive(chn, w, 0), returned);
    // Waits for delivery before detaching, so the play error is among the observer's events.
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_VIDEO), 0);
    const CPlayStatusBean status = Status(w);
    // In every row the window is left asking for the channel, with its id kept and nothing
    // playing.
    QCOMPARE(status.playType, int(VIDEO_PLAY_LIVE_REQUESTED));
    QCOMPARE(status.chnId, chn);
    QCOMPARE(status.playing, 0);
    int errors = 0;
    // Other video events are skipped. Exactly one play error must arrive, with window 1 in
    // lParam[0] and the reason in nParam[0].
    for (const CEventBean& e : observer.Events()) {
        if (e.type != EVENT_PLAY_ERROR)
            continue;
        ++errors;
        QCOMPARE(static_cast<N_HWND>(e.lParam[0]), w);
        QCOMPARE(e.nParam[0], reason);
    }
    QCOMPARE(errors, 1);
    // The next request plays.
    if (injected) {
        QCOMPARE(Svc()->AvPlayLive(chn, w, 0), 0);
        QCOMPARE(Status(w).playType, int(VIDEO_PLAY_LIVE));
    }
}

ORVANE_TEST(TestVideo);
#include "tst_video.moc"
