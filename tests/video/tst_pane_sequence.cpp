// A pane's channel sequence through a real pane and the stand-in: stepping
// and wrapping, pausing, replacing, refusals, presets, devices named by
// register code, and the idle tick that asks again for lost live play.
#include <QtTest>

#include <QSignalSpy>

#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"
#include "video_test_util.h"

namespace {

// Reads the service side of the pane's window: an idle window gives -1, otherwise the channel
// asked for.
CHN_ID Requested(const VideoPlay& pane)
{
    const CPlayStatusBean status = videotest::StatusOf(pane.GetHwnd());
    return status.playType == VIDEO_PLAY_IDLE ? -1 : status.chnId;
}

// Builds a patrol of the cameras in order, each on the auto stream. An element takes the preset at
// its index, or 0 when the list is shorter. The interval is in seconds, so 7 gives the 7000 ms
// timer checked in stepsWrapBothWays. Returns the id from AddPatrol, which slots expect to be
// above 0.
long long Tour(const std::vector<CHN_ID>& cams, int interval = 10, std::vector<int> presets = {})
{
    CPatrolBean tour;
    tour.name = "Pane tour";
    tour.interval = interval;
    for (size_t i = 0; i < cams.size(); ++i)
        tour.chnList.push_back({ cams[i], STREAM_TYPE_AUTO, i < presets.size() ? presets[i] : 0, std::string() });
    return simctl::AddPatrol(tour);
}

// The members must stay in this order: seq comes from the constructed pane, and the timer spy
// needs seq, so it records every start_timer from the first play on.
struct Pane {
    Pane()
        : pane(true, 0, 0)
        , seq(pane.GetSeqDisplay())
        , timer(seq, &VideoSeqDisplay::start_timer)
    {
        // The pane is sized and shown so it has a real window to play in.
        pane.resize(320, 240);
        pane.show();
    }
    VideoPlay pane;
    VideoSeqDisplay* seq;
    QSignalSpy timer;
};

} // namespace

class TestPaneSequence : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        QVERIFY(videotest::StartService());
    }
    // Drops failures queued in a slot so they cannot hit the next one.
    void cleanup() { simctl::ClearFaults(); }

    void stepsWrapBothWays()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(3);
        const long long id = Tour(cams, 7);
        QVERIFY(id > 0);
        Pane p;
        QVERIFY(p.seq);
        p.pane.PlayPatrol(id);
        QVERIFY(p.seq->IsRunning());
        QCOMPARE(p.seq->GetId(), qint64(id));
        QTRY_COMPARE(Requested(p.pane), cams[0]);
        // An interval of 7 seconds starts the timer at 7000 ms.
        QCOMPARE(p.timer.last().at(0).toInt(), 7000);
        p.seq->Prev(); // from the first to the last
        QTRY_COMPARE(Requested(p.pane), cams[2]);
        p.seq->Next(); // from the last to the first
        QTRY_COMPARE(Requested(p.pane), cams[0]);
        // A timer tick advances one step, from position 0 to 1.
        p.seq->OnTimeout();
        QTRY_COMPARE(Requested(p.pane), cams[1]);
        QCOMPARE(p.seq->GetPosition(), 1);
    }

    void oneElementShowsTheSameChannel()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(1);
        Pane p;
        p.pane.PlayPatrol(Tour(cams));
        // With one element, a tick, Next and Prev all stay at position 0.
        p.seq->OnTimeout();
        p.seq->Next();
        p.seq->Prev();
        QCOMPARE(p.seq->GetPosition(), 0);
        QTRY_COMPARE(Requested(p.pane), cams[0]);
    }

    // Paused, Next still steps but the timer stays stopped; resuming restarts the interval.
    void pauseStepResume()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(3);
        Pane p;
        // The spy is created before the sequence starts, so the one stop from pausing is counted.
        QSignalSpy stop(p.seq, &VideoSeqDisplay::stop_timer);
        p.pane.PlayPatrol(Tour(cams, 4));
        p.seq->PauseResume();
        QVERIFY(p.seq->IsPaused());
        QCOMPARE(stop.count(), 1);
        const int starts = p.timer.count();
        p.seq->Next();
        QTRY_COMPARE(Requested(p.pane), cams[1]);
        QCOMPARE(p.timer.count(), starts);
        p.seq->PauseResume();
        // Resuming starts the timer at the full interval of 4 seconds, which is 4000 ms.
        QCOMPARE(p.timer.last().at(0).toInt(), 4000);
        QVERIFY(!p.seq->IsPaused());
    }

    void secondSequenceReplacesTheFirst()
    {
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(4);
        const long long first = Tour({ cams[0], cams[1] });
        const long long second = Tour({ cams[2], cams[3] });
        Pane p;
        p.pane.PlayPatrol(first);
        p.pane.PlayPatrol(second);
        // Only the second sequence remains, and it plays from its first element.
        QCOMPARE(p.seq->GetId(), qint64(second));
        QTRY_COMPARE(Requested(p.pane), cams[2]);
    }

    void refusedSequencesLeaveThePaneIdle_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("empty");
        QTest::newRow("the library cannot give it") << true << false;
        QTest::newRow("no elements") << false << true;
    }

    void refusedSequencesLeaveThePaneIdle()
    {
        QFETCH(bool, fail);
        QFETCH(bool, empty);
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(2);
        const long long id = Tour(empty ? std::vector<CHN_ID>() : cams);
        QVERIFY(id > 0);
        // Only the next element lookup fails, with SVC_ERR_NOT_FOUND.
        if (fail)
            simctl::FailNext("PatrolGetElement", 1, SVC_ERR_NOT_FOUND);
        Pane p;
        p.pane.PlayPatrol(id);
        QVERIFY(!p.seq->IsRunning());
        QCOMPARE(p.seq->GetId(), qint64(-1));
        // A refused sequence leaves the timer running at the idle interval.
        QCOMPARE(p.timer.last().at(0).toInt(), VideoSeqDisplay::kIdleIntervalMs);
        // The wait gives a late play request time to show before the pane is checked for idle.
        QTest::qWait(100);
        QCOMPARE(Requested(p.pane), CHN_ID(-1));
    }

    void stepsWithoutASequence()
    {
        Pane p;
        p.seq->Next();
        p.seq->Prev();
        p.seq->PauseResume();
        QVERIFY(!p.seq->IsPaused());
        // Without a sequence, none of these calls starts the timer or sets paused.
        QCOMPARE(p.timer.count(), 0);
    }

    // A preset element turns the dome there after the play request; preset 0 sends none.
    void presetsOfElements()
    {
        QVERIFY(videotest::FreshDemoSite());
        const CHN_ID dome = videotest::ChannelNamed("PTZ Dome Entrance");
        QVERIFY(dome > 0);
        Pane p;
        // The first element turns the dome to preset 4; the second has preset 0.
        p.pane.PlayPatrol(Tour({ dome, dome }, 10, { 4, 0 }));
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        // The comma expression reads the dome's view on every try and then tests the preset.
        QTRY_VERIFY((simctl::GetPtzView(dome, pan, tilt, zoom, preset), preset == 4));
        p.seq->Next();
        // After stepping to the preset-0 element, the dome's preset is still 4, so no preset was
        // sent.
        QTest::qWait(100);
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QCOMPARE(preset, 4);
    }

    // The demo tour's fifth stop names the dome by its register code and
    // channel number 1: the dome's channel 1 plays, not the device's id.
    void elementOfADeviceByRegisterCode()
    {
        QVERIFY(videotest::FreshDemoSite());
        std::list<CPatrolBean> tours;
        QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(tours, 1), 0);
        QVERIFY(!tours.empty());
        const CPatrolBean tour = tours.front();
        QVERIFY(tour.chnList.size() >= 5);
        QVERIFY(!tour.chnList[4].regCode.empty());
        const CHN_ID dome = videotest::ChannelNamed("PTZ Dome Entrance");
        Pane p;
        p.pane.PlayPatrol(tour.id);
        // Four steps from position 0 reach the fifth element, index 4.
        for (int i = 0; i < 4; ++i)
            p.seq->Next();
        QTRY_COMPARE(Requested(p.pane), dome);
        // An empty error text shows the element resolved to a playable channel.
        QCOMPARE(p.pane.GetErrorText(), QString());
    }

    // Idle ticks ask again only for live play that was asked for and never came.
    void idleTickAsksAgainForLostLivePlay()
    {
        long long dev = 0;
        // The camera's device id comes back through dev so its status can be changed.
        const std::vector<CHN_ID> cams = videotest::SiteOfCameras(1, &dev);
        // With the device status at 2005, the live request stays at VIDEO_PLAY_LIVE_REQUESTED and
        // the pane shows an error text.
        QCOMPARE(simctl::SetDeviceStatus(dev, 2005), 0);
        Pane p;
        p.pane.ReplayLive(cams[0], STREAM_TYPE_AUTO);
        QTRY_COMPARE(p.pane.GetPlayStatus().playType, int(VIDEO_PLAY_LIVE_REQUESTED));
        QVERIFY(!p.pane.GetErrorText().isEmpty());
        QCOMPARE(simctl::SetDeviceStatus(dev, 0), 0);
        // After the device is set back to status 0, one idle tick asks again. The service side,
        // then the pane's own status, reach live, and the error text clears.
        p.seq->OnTimeout();
        QTRY_COMPARE(videotest::StatusOf(p.pane.GetHwnd()).playType, int(VIDEO_PLAY_LIVE));
        QTRY_COMPARE(p.pane.GetPlayStatus().playType, int(VIDEO_PLAY_LIVE));
        QTRY_COMPARE(p.pane.GetErrorText(), QString());

        // A playback pane never asks.
        VideoPlay playback(false, 0, 1);
        QSignalSpy asks(&playback, &VideoPlay::play_live);
        playback.GetSeqDisplay()->OnTimeout();
        QCOMPARE(asks.count(), 0);
    }
};

ORVANE_TEST(TestPaneSequence);
#include "tst_pane_sequence.moc"
