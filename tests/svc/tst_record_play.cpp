// Recorded play of the stand-in in a window: from a time, across gaps, speed,
// pause, steps, seeks, the source, transfer play, local files, the events of
// every change and the failures.
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Being a week in the past, every timestamp built from this day lies before the current time. It
// is computed once, so all At() calls in one run name the same date.
const QDate kDay = QDate::currentDate().addDays(-7);

// Returns seconds since the epoch for a local wall-clock time on kDay. For example, At(10, 29, 59)
// - At(10, 0) is 1799.
long long At(int hour, int minute, int second = 0)
{
    return QDateTime(kDay, QTime(hour, minute, second)).toSecsSinceEpoch();
}

// Only begin and end are set and every other field keeps its default, so a caller that needs a
// channel on the record sets chnId itself, as recordsGivenArePlayed does.
CRecordBean Record(long long begin, long long end)
{
    CRecordBean r;
    r.beginTime = begin;
    r.endTime = end;
    return r;
}

CHN_ID Camera()
{
    return Chn("NVR Lobby", 1);
}

// Builds a request spanning the whole of kDay, from 00:00:00 to 23:59:59, for every record type.
// The cast lets refusals pass raw source values straight from its data table.
CVideoRecordParam Param(long long playTime, int src = RECORD_SRC_DEVICE)
{
    CVideoRecordParam p;
    p.chnId = Camera();
    p.dayBegin = At(0, 0);
    p.dayEnd = At(23, 59, 59);
    p.playTime = playTime;
    p.recordSrc = static_cast<tagRecordSrc>(src);
    p.recordType = RECORD_TYPE_ALL;
    return p;
}

// Yields -1 when the query fails, not only when it reports -1, so comparing with -1 checks that
// nothing is playing, as after AvStopPlay.
long long PlayTime(N_HWND hwnd)
{
    N_TIME_T time = -1;
    return Svc()->AvGetPlayTime(hwnd, time) == 0 ? time : -1;
}

// Yields -1 on failure. Tests compare frame numbers across clock advances to tell a held picture
// from one that makes new frames.
long long FrameNo(N_HWND hwnd)
{
    CVideoData data;
    return Svc()->AvGetVideoData(hwnd, data) == 0 ? data.frameNo : -1;
}

} // namespace

class TestRecordPlay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void playsFromATimeAndShowsIt();
    void kindByScreen_data();
    void kindByScreen();
    void startTimes_data();
    void startTimes();
    void playCrossesGaps();
    void speeds_data();
    void speeds();
    void pauseAndSteps();
    void seeks_data();
    void seeks();
    void recordsGivenArePlayed();
    void transferPlayOfASpan();
    void eachChangeIsAnnounced();
    void refusals_data();
    void refusals();
    void centreRecordingsOfAnOfflineCamera();
    void localFileTimeIsWithinTheFile();
    void failOnDemand_data();
    void failOnDemand();
};

// The frame clock is made to move only through AdvanceFrameClock, so each play-time assertion
// below is an exact product of the milliseconds advanced.
void TestRecordPlay::init()
{
    svctest::FreshDemoSite();
    simctl::SetFrameClockDriven(true);
    // Two recordings on the device with a gap between them, none the day before.
    QCOMPARE(simctl::SetDayRecords(Camera(), RECORD_SRC_DEVICE, At(12, 0),
                 { Record(At(10, 0), At(10, 29, 59)), Record(At(11, 0), At(11, 29, 59)) }),
        0);
    // Names the previous day by a time inside it, 86400 seconds before noon, and gives that day no
    // recordings.
    QCOMPARE(simctl::SetDayRecords(Camera(), RECORD_SRC_DEVICE, At(12, 0) - 86400, {}), 0);
}

// Undoes the faults, the seeded recordings and the site, so the next test starts again from init's
// state.
void TestRecordPlay::cleanup()
{
    simctl::ClearFaults();
    simctl::ClearDayRecords();
    simctl::ResetSite();
}

void TestRecordPlay::playsFromATimeAndShowsIt()
{
    VideoEvents events;
    // Starting play yields exactly one entry in the window's trace.
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 10))), 0);
    QCOMPARE(events.Trace(Wnd(1)), QStringList { "62" });
    const CPlayStatusBean status = Status(Wnd(1));
    QCOMPARE(status.playType, int(VIDEO_PLAY_RECORD_BY_TIME));
    QCOMPARE(status.chnId, Camera());
    QCOMPARE(status.playing, 1);
    QCOMPARE(status.paused, 0);
    // Before the clock moves, the play time is exactly the requested 10:10:00.
    QCOMPARE(PlayTime(Wnd(1)), At(10, 10));
    int src = 0;
    QCOMPARE(Svc()->AvGetPlaySrc(Wnd(1), src), 0);
    QCOMPARE(src, int(RECORD_SRC_DEVICE));

    // Frames show the recorded time, not the clock's.
    simctl::AdvanceFrameClock(40);
    // A 40 ms advance is one frame at the 25 frames per second that pauseAndSteps relies on, and
    // that frame carries the requested time.
    QCOMPARE(simctl::FrameShownTime(Wnd(1)), At(10, 10));
    CVideoData first;
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), first), 0);
    QCOMPARE(first.width, 960);
    // One second of clock moves recorded time by one second, from 10:10:00 to 10:10:01.
    simctl::AdvanceFrameClock(1000);
    QCOMPARE(PlayTime(Wnd(1)), At(10, 10, 1));
    QCOMPARE(simctl::FrameShownTime(Wnd(1)), At(10, 10, 1));
    CVideoData later;
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), later), 0);
    // The compared tail of yData is band*width bytes. For a height of 540 that is 38 + 19 = 57
    // times the width.
    const int band = first.height / 14 + first.height / 28;
    QVERIFY(later.yData.right(band * first.width) != first.yData.right(band * first.width)); // the time line

    // Another window plays live meanwhile and shows no recorded time.
    QCOMPARE(Svc()->AvPlayLive(Camera(), Wnd(2), 1), 0);
    simctl::AdvanceFrameClock(40);
    // The literal is long long so QCOMPARE sees matching types. A live picture carries no recorded
    // time.
    QCOMPARE(simctl::FrameShownTime(Wnd(2)), -1LL);
    QCOMPARE(Svc()->AvGetPlaySrc(Wnd(2), src), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    // Once stopped, the play-time query fails and PlayTime falls back to -1.
    QCOMPARE(PlayTime(Wnd(1)), -1LL);
}

// Recorded play runs by time on every screen: the playback page steps its
// frames, and in a window of a live screen it is that pane's instant playback.
void TestRecordPlay::kindByScreen_data()
{
    // Any screen other than -2 first places the window in that screen's window set.
    QTest::addColumn<int>("screen"); // -2: the window is on no screen
    QTest::addColumn<int>("type");
    QTest::newRow("no screen") << -2 << int(VIDEO_PLAY_RECORD_BY_TIME);
    QTest::newRow("live") << 0 << int(VIDEO_PLAY_RECORD_BY_TIME);
    QTest::newRow("second live") << 3 << int(VIDEO_PLAY_RECORD_BY_TIME);
    QTest::newRow("playback") << 1 << int(VIDEO_PLAY_RECORD_BY_TIME);
    QTest::newRow("map playback") << 10 << int(VIDEO_PLAY_RECORD_BY_TIME);
    QTest::newRow("wall record query") << -1 << int(VIDEO_PLAY_RECORD_BY_TIME);
}

void TestRecordPlay::kindByScreen()
{
    QFETCH(int, screen);
    QFETCH(int, type);
    if (screen != -2) {
        // Only the first two slots are given, and the rest are zero-initialised, so Wnd(1) sits in
        // the second slot.
        N_HWND hwnds[AV_SCREEN_WND_COUNT] = { Wnd(9), Wnd(1) };
        QCOMPARE(Svc()->AvSetScreenWnd(screen, hwnds), 0);
    }
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 10))), 0);
    QCOMPARE(Status(Wnd(1)).playType, type);
    // A span played by time stays of that kind anywhere.
    QCOMPARE(Svc()->AvPlayTransByTime(Wnd(1), Camera(), At(10, 0), At(10, 20), RECORD_SRC_DEVICE, 1), 0);
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_RECORD_BY_TIME));
}

void TestRecordPlay::startTimes_data()
{
    // Examples: 10:45 falls between 10:29:59 and 11:00:00, so play starts at 11:00. 20:00 is after
    // the last end, so play starts at 11:29:59.
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<qint64>("starts");
    QTest::newRow("inside a recording") << qint64(At(11, 5)) << qint64(At(11, 5));
    QTest::newRow("in the gap: the next recording") << qint64(At(10, 45)) << qint64(At(11, 0));
    QTest::newRow("before the first") << qint64(At(6, 0)) << qint64(At(10, 0));
    QTest::newRow("after the last: its end, for backward play") << qint64(At(20, 0)) << qint64(At(11, 29, 59));
}

void TestRecordPlay::startTimes()
{
    QFETCH(qint64, asked);
    QFETCH(qint64, starts);
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(asked)), 0);
    QCOMPARE(PlayTime(Wnd(1)), starts);
}

void TestRecordPlay::playCrossesGaps()
{
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 29, 58))), 0);
    // Crossing the gap from 10:29:59 to 11:00:00 costs no clock time, so three seconds of clock
    // cover only three seconds of recording.
    simctl::AdvanceFrameClock(3000);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 0, 1)); // two seconds to the end, one into the next
    // At the end of the last recording the picture stays.
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), At(11, 29, 58)), 0);
    // Five seconds of clock from 11:29:58 would reach 11:30:03, but play stops at the last
    // recording's end.
    simctl::AdvanceFrameClock(5000);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 29, 59));
    const long long frame = FrameNo(Wnd(1));
    // An unchanged frame number after another 40 ms shows that the picture is held and no new
    // frames are made.
    simctl::AdvanceFrameClock(40);
    QCOMPARE(FrameNo(Wnd(1)), frame);
}

void TestRecordPlay::speeds_data()
{
    // The moved column is the expected change in play time, in seconds, after advanceMs of clock.
    // For example, the quarter row gives 4000 ms × 1/4 = 1 s.
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("advanceMs");
    QTest::addColumn<int>("moved");
    QTest::newRow("normal") << int(PLAYBACK_SPEED_NORMAL) << 2000 << 2;
    QTest::newRow("quarter") << int(PLAYBACK_SPEED_QUARTER) << 4000 << 1;
    QTest::newRow("4 times") << int(PLAYBACK_SPEED_4X) << 1000 << 4;
    QTest::newRow("16 times") << int(PLAYBACK_SPEED_16X) << 1000 << 16;
    QTest::newRow("backward") << int(PLAYBACK_SPEED_BACK_1X) << 2000 << -2;
    QTest::newRow("backward 8 times") << int(PLAYBACK_SPEED_BACK_8X) << 1000 << -8;
    // The codes the wall's record dialog sends for 4 times either way.
    QTest::newRow("4 times, wall code") << int(PLAYBACK_SPEED_4X_FAST) << 1000 << 4;
    QTest::newRow("backward 4 times, wall code") << int(PLAYBACK_SPEED_BACK_4X_FAST) << 1000 << -4;
}

void TestRecordPlay::speeds()
{
    QFETCH(int, speed);
    QFETCH(int, advanceMs);
    QFETCH(int, moved);
    // Starting at 11:10 inside the 11:00–11:29:59 recording keeps every row inside it: 16 seconds
    // forward reaches 11:10:16 and 8 back reaches 11:09:52.
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(11, 10))), 0);
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), speed), 0);
    int got = 0;
    QCOMPARE(Svc()->AvGetPlaySpeed(Wnd(1), got), 0);
    // The speed code reads back unchanged through both the getter and the status.
    QCOMPARE(got, speed);
    QCOMPARE(Status(Wnd(1)).speed, speed);
    simctl::AdvanceFrameClock(advanceMs);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 10) + moved);
}

void TestRecordPlay::pauseAndSteps()
{
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(11, 10))), 0);
    simctl::AdvanceFrameClock(40);
    // One frame is shown before pausing, so FrameNo has a real value to hold.
    QCOMPARE(Svc()->AvPausePlay(Wnd(1), 1), 0);
    QCOMPARE(Status(Wnd(1)).paused, 1);
    const long long frame = FrameNo(Wnd(1));
    simctl::AdvanceFrameClock(2000);
    // Two seconds of clock while paused leave the play time at 11:10:00.
    QCOMPARE(PlayTime(Wnd(1)), At(11, 10));
    QCOMPARE(FrameNo(Wnd(1)), frame); // a paused picture makes no new frames

    // A step shows the next frame and stays paused; 25 steps are a second.
    QCOMPARE(Svc()->AvStepForward(Wnd(1)), 0);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(FrameNo(Wnd(1)), frame + 1);
    // Together with the first step, these 24 make 25 steps, moving from 11:10:00 to 11:10:01.
    for (int i = 1; i < 25; ++i)
        QCOMPARE(Svc()->AvStepForward(Wnd(1)), 0);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 10, 1));
    // Fifty back steps are two seconds, taking 11:10:01 to 11:09:59, still paused.
    for (int i = 0; i < 50; ++i)
        QCOMPARE(Svc()->AvStepBack(Wnd(1)), 0);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 9, 59));
    QCOMPARE(Status(Wnd(1)).paused, 1);

    // After resuming, one second of clock brings 11:09:59 back to 11:10:00.
    QCOMPARE(Svc()->AvPausePlay(Wnd(1), 0), 0);
    simctl::AdvanceFrameClock(1000);
    QCOMPARE(PlayTime(Wnd(1)), At(11, 10));
    // Steps and pause of a live picture have nothing to do.
    QCOMPARE(Svc()->AvPlayLive(Camera(), Wnd(2), 1), 0);
    // A live window refuses stepping and pausing with not-found, not with success.
    QCOMPARE(Svc()->AvStepForward(Wnd(2)), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvPausePlay(Wnd(2), 1), SVC_ERR_NOT_FOUND);
}

void TestRecordPlay::seeks_data()
{
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("code");
    // A refused seek leaves play at 10:05, where seeks() started it.
    QTest::addColumn<qint64>("at");
    QTest::newRow("same recording") << qint64(At(10, 20)) << 0 << qint64(At(10, 20));
    QTest::newRow("next recording") << qint64(At(11, 25)) << 0 << qint64(At(11, 25));
    // A seek into the gap lands on the next recording's start, the same rule as the start times.
    QTest::newRow("into the gap") << qint64(At(10, 40)) << 0 << qint64(At(11, 0));
    QTest::newRow("before the day's recordings") << qint64(At(9, 0)) << int(SVC_ERR_OUT_OF_RANGE) << qint64(At(10, 5));
    // 12:00 is past the last end at 11:29:59, so the seek is out of range.
    QTest::newRow("after them") << qint64(At(12, 0)) << int(SVC_ERR_OUT_OF_RANGE) << qint64(At(10, 5));
}

void TestRecordPlay::seeks()
{
    QFETCH(qint64, to);
    QFETCH(int, code);
    QFETCH(qint64, at);
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 5))), 0);
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), to), code);
    QCOMPARE(PlayTime(Wnd(1)), at);
}

void TestRecordPlay::recordsGivenArePlayed()
{
    // The caller's list wins over what the library would find.
    CVideoRecordParam p = Param(At(14, 0));
    // A ten-second record at 14:00, an hour when the device has nothing seeded.
    p.records = { Record(At(14, 0), At(14, 0, 10)) };
    p.records.front().chnId = Camera();
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), p), 0);
    QCOMPARE(PlayTime(Wnd(1)), At(14, 0));
    // The device does hold 10:10, yet the seek is refused, because only the given list bounds
    // play.
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), At(10, 10)), SVC_ERR_OUT_OF_RANGE);
    // Twenty seconds of clock would pass 14:00:20, but play holds at the given record's end.
    simctl::AdvanceFrameClock(20000);
    QCOMPARE(PlayTime(Wnd(1)), At(14, 0, 10));
}

void TestRecordPlay::transferPlayOfASpan()
{
    QCOMPARE(Svc()->AvPlayTransByTime(Wnd(1), Camera(), At(10, 20), At(10, 25), RECORD_SRC_DEVICE, 7), 0);
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_RECORD_BY_TIME));
    QCOMPARE(PlayTime(Wnd(1)), At(10, 20));
    // 10:27 lies within a device recording but beyond the span's end at 10:25.
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), At(10, 27)), SVC_ERR_OUT_OF_RANGE); // outside the span
    // No recording overlaps 12:00–13:00, because the last one ends at 11:29:59, so the failed call
    // leaves Wnd(2) idle.
    QCOMPARE(Svc()->AvPlayTransByTime(Wnd(2), Camera(), At(12, 0), At(13, 0), RECORD_SRC_DEVICE, 7),
        SVC_ERR_NOT_FOUND); // nothing recorded then
    QCOMPARE(Status(Wnd(2)).playType, int(VIDEO_PLAY_IDLE));
}

void TestRecordPlay::eachChangeIsAnnounced()
{
    VideoEvents events;
    // The seven expected entries come from the start, the first speed change, the seek, the first
    // pause, the forward step, the back step and the span play. The repeated speed, the repeated
    // pause and the refused seek add nothing.
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 5))), 0);
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), PLAYBACK_SPEED_2X), 0);
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), PLAYBACK_SPEED_2X), 0); // no change
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), At(10, 6)), 0);
    QCOMPARE(Svc()->AvPausePlay(Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvPausePlay(Wnd(1), 1), 0); // no change
    QCOMPARE(Svc()->AvStepForward(Wnd(1)), 0);
    QCOMPARE(Svc()->AvStepBack(Wnd(1)), 0);
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), At(3, 0)), SVC_ERR_OUT_OF_RANGE); // refused: no change
    QCOMPARE(Svc()->AvPlayTransByTime(Wnd(1), Camera(), At(10, 0), At(10, 10), RECORD_SRC_DEVICE, 1), 0);
    QCOMPARE(events.Trace(Wnd(1)), QStringList({ "62", "62", "62", "62", "62", "62", "62" }));
}

void TestRecordPlay::refusals_data()
{
    // The channel column is a plain qint64 and is written straight into chnId, so rows can name
    // channels that the site does not have.
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("src");
    QTest::addColumn<qint64>("playTime");
    QTest::addColumn<int>("code");
    const qint64 cam = Camera();
    QTest::newRow("two sources") << cam << 3 << qint64(At(10, 5)) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("unknown camera") << qint64(CChannelBean::MakeId(9999, 1)) << 2 << qint64(At(10, 5))
                                    << int(SVC_ERR_CAMERA_NOT_FOUND);
    QTest::newRow("a camera without device recordings") << qint64(Chn("PTZ Dome Entrance", 1)) << 2
                                                         << qint64(At(10, 5)) << int(SVC_ERR_NOT_FOUND);
    // A negative play time is refused as an invalid argument, before any lookup.
    QTest::newRow("no time") << cam << 2 << qint64(-5) << int(SVC_ERR_INVALID_ARG);
}

void TestRecordPlay::refusals()
{
    QFETCH(qint64, chn);
    QFETCH(int, src);
    QFETCH(qint64, playTime);
    QFETCH(int, code);
    VideoEvents events;
    CVideoRecordParam p = Param(playTime, src);
    p.chnId = chn;
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), p), code);
    // Every refusal leaves the window idle and records no event for it.
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_IDLE));
    QVERIFY(events.For(Wnd(1)).empty());
    // A zero window handle is refused whatever the row.
    QCOMPARE(Svc()->AvRecordPlay(0, Param(At(10, 5))), SVC_ERR_INVALID_ARG);
}

void TestRecordPlay::centreRecordingsOfAnOfflineCamera()
{
    // Only the camera's device is marked offline. Device recordings then fail with
    // channel-offline, while the centre source still plays.
    QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(Camera()), SVC_ERR_DEVICE_OFFLINE), 0);
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 5), RECORD_SRC_DEVICE)), SVC_ERR_CHANNEL_OFFLINE);
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 5), RECORD_SRC_CENTER)), 0);
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_RECORD_BY_TIME));
}

void TestRecordPlay::localFileTimeIsWithinTheFile()
{
    // The temporary directory, and the clip in it, are removed when the test returns.
    QTemporaryDir dir;
    // 75 frames at 25 per second give the three seconds that AvGetFileTime reports below.
    const QString clip = RecordClip(dir.path(), 75); // three seconds
    QVERIFY(!clip.isEmpty());
    QCOMPARE(Svc()->AvFilePlay(Wnd(1), QFile::encodeName(clip).constData()), 0);
    int seconds = 0;
    QCOMPARE(Svc()->AvGetFileTime(Wnd(1), &seconds), 0);
    QCOMPARE(seconds, 3);
    // File time counts seconds from the file's start, not the epoch.
    QCOMPARE(PlayTime(Wnd(1)), 0LL);
    simctl::AdvanceFrameClock(40);
    CVideoData data;
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), 0);
    // The file's own picture: a sub stream recorded at the main stream's size.
    QCOMPARE(QSize(data.width, data.height), QSize(960, 540));
    simctl::AdvanceFrameClock(1000);
    QCOMPARE(PlayTime(Wnd(1)), 1LL);
    QCOMPARE(simctl::FrameShownTime(Wnd(1)), 1LL);
    // The frame query's return code is not checked; only its picture bytes are used.
    const QByteArray second = [] {
        CVideoData d;
        Svc()->AvGetVideoData(Wnd(1), d);
        return d.yData;
    }();
    QVERIFY(second != data.yData); // the file moves on
    // Seek back to the start and forward again: the decoder follows.
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), 0), 0);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(simctl::FrameShownTime(Wnd(1)), 0LL);
    // At double speed, one second of clock moves the file from 0 to 2.
    QCOMPARE(Svc()->AvSpeedPlay(Wnd(1), PLAYBACK_SPEED_2X), 0);
    simctl::AdvanceFrameClock(1000);
    QCOMPARE(PlayTime(Wnd(1)), 2LL);
    // Five more seconds at double speed would reach 12, but play holds at the file's 3-second end.
    simctl::AdvanceFrameClock(5000);
    QCOMPARE(PlayTime(Wnd(1)), 3LL); // held at the end
    // 10 lies beyond the file's three seconds.
    QCOMPARE(Svc()->AvSetPlayTime(Wnd(1), 10), SVC_ERR_OUT_OF_RANGE);
    // Wnd(2) plays no file, and a null result pointer is refused separately.
    QCOMPARE(Svc()->AvGetFileTime(Wnd(2), &seconds), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvGetFileTime(Wnd(1), nullptr), SVC_ERR_INVALID_ARG);
}

void TestRecordPlay::failOnDemand_data()
{
    QTest::addColumn<QString>("op");
    // Each row's name and value are the same operation name, the one that FailNext is given.
    for (const char* op : { "AvRecordPlay", "AvPlayTransByTime", "AvSetPlayTime", "AvGetPlayTime", "AvGetPlaySrc",
             "AvPausePlay", "AvStepForward", "AvStepBack", "AvSpeedPlay" })
        QTest::newRow(op) << op;
}

void TestRecordPlay::failOnDemand()
{
    QFETCH(QString, op);
    // Play starts at 10:05 so the state after the failed call can be compared with a known start.
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), Param(At(10, 5))), 0);
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
    N_TIME_T time = 0;
    int src = 0;
    // Starting at -1, an operation name matching no branch fails the comparison below instead of
    // passing.
    int result = -1;
    if (op == QLatin1String("AvRecordPlay"))
        result = Svc()->AvRecordPlay(Wnd(1), Param(At(11, 5)));
    else if (op == QLatin1String("AvPlayTransByTime"))
        result = Svc()->AvPlayTransByTime(Wnd(1), Camera(), At(11, 0), At(11, 10), RECORD_SRC_DEVICE, 0);
    else if (op == QLatin1String("AvSetPlayTime"))
        result = Svc()->AvSetPlayTime(Wnd(1), At(11, 5));
    else if (op == QLatin1String("AvGetPlayTime"))
        result = Svc()->AvGetPlayTime(Wnd(1), time);
    else if (op == QLatin1String("AvGetPlaySrc"))
        result = Svc()->AvGetPlaySrc(Wnd(1), src);
    else if (op == QLatin1String("AvPausePlay"))
        result = Svc()->AvPausePlay(Wnd(1), 1);
    else if (op == QLatin1String("AvStepForward"))
        result = Svc()->AvStepForward(Wnd(1));
    else if (op == QLatin1String("AvStepBack"))
        result = Svc()->AvStepBack(Wnd(1));
    else if (op == QLatin1String("AvSpeedPlay"))
        result = Svc()->AvSpeedPlay(Wnd(1), PLAYBACK_SPEED_4X);
    QCOMPARE(result, SVC_ERR_SERVER_BUSY);
    // Nothing changed.
    QCOMPARE(PlayTime(Wnd(1)), At(10, 5));
    QCOMPARE(Status(Wnd(1)).paused, 0);
    QCOMPARE(Status(Wnd(1)).speed, int(PLAYBACK_SPEED_NORMAL));
    QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_RECORD_BY_TIME));
}

ORVANE_TEST(TestRecordPlay);
#include "tst_record_play.moc"
