// PTZ presets, patrol routes, the recorded patrol and the guard of the
// stand-in's PTZ cameras, and the patrol events they raise.
#include <QtTest>

#include <QTemporaryDir>

#include "svc_test_util.h"
#include "test_registry.h"
#include "video_test_util.h"

using videotest::Svc;

namespace {

// Channel 1 of the PTZ dome. Every test of routes, presets and the guard steers this camera.
CHN_ID Dome()
{
    return videotest::Chn("PTZ Dome Entrance", 1);
}

// Builds a route whose tracks are numbered from 0 in the order given. Each pair is a preset number
// followed by a stay.
CCruiseBean Route(int number, const std::string& name, std::initializer_list<std::pair<int, int>> points)
{
    CCruiseBean route;
    route.number = number;
    route.name = name;
    int i = 0;
    for (const auto& p : points) {
        CTrackBean t;
        t.index = i++;
        t.preset = p.first;
        t.stay = p.second;
        route.tracks.push_back(t);
    }
    return route;
}

// Of the camera's current view, only the preset it shows is returned.
int PresetShown(CHN_ID chn)
{
    int pan = 0, tilt = 0, zoom = 0, preset = 0;
    simctl::GetPtzView(chn, pan, tilt, zoom, preset);
    return preset;
}

} // namespace

class TestPtzRoutes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh demo site and an admin session.
        svctest::FreshDemoSite();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        // A stay unit of 10 instead of 1000 makes each stay pass a hundred times faster, so routes
        // move within the QTRY waits. cleanup restores 1000.
        simctl::SetCruiseStayUnit(10);
    }
    void cleanup() { simctl::SetCruiseStayUnit(1000); }

    // The valid row sits inside every bound: route number 1 to 15, 2 to 32 points, stay 1 to 1800,
    // a non-empty name and existing presets. Each other row crosses one bound. A missing preset
    // gives SVC_ERR_NOT_FOUND rather than SVC_ERR_INVALID_ARG.
    void routeChecks_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("stay");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("code");
        QTest::newRow("valid") << 3 << "Round" << 3 << 10 << 1 << 0;
        QTest::newRow("number 0") << 0 << "Round" << 3 << 10 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("number 16") << 16 << "Round" << 3 << 10 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("one point") << 3 << "Round" << 1 << 10 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("33 points") << 3 << "Round" << 33 << 10 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("stay of 0") << 3 << "Round" << 3 << 0 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("stay of 1801") << 3 << "Round" << 3 << 1801 << 1 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("missing preset") << 3 << "Round" << 3 << 10 << 99 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("empty name") << 3 << "" << 3 << 10 << 1 << int(SVC_ERR_INVALID_ARG);
    }
    void routeChecks()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(int, stay);
        QFETCH(int, preset);
        QFETCH(int, code);
        // The route starts with no points. The first point uses the row's preset, and the rest use
        // preset 2, which the dome has.
        CCruiseBean route = Route(number, name.toStdString(), {});
        for (int i = 0; i < points; ++i) {
            CTrackBean t;
            t.index = i;
            t.preset = i == 0 ? preset : 2;
            t.stay = stay;
            route.tracks.push_back(t);
        }
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), code);
        std::list<CCruiseBean> routes;
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        // A refused route leaves nothing behind: the list holds one route only when the add
        // succeeded.
        QCOMPARE(routes.size(), size_t(code == 0 ? 1 : 0));
    }

    void addGetModifyDelete()
    {
        CCruiseBean route = Route(2, "Gate run", { { 1, 5 }, { 2, 6 } });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        // Adding the same route number a second time gives SVC_ERR_NAME_TAKEN.
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), int(SVC_ERR_NAME_TAKEN));
        CCruiseBean read;
        // PtzGetCruise finds the route by the number set in the bean it is given.
        read.number = 2;
        QCOMPARE(Svc()->PtzGetCruise(Dome(), read), 0);
        QCOMPARE(read.name, std::string("Gate run"));
        QCOMPARE(read.tracks.size(), size_t(2));
        QCOMPARE(read.tracks.back().stay, 6);
        CCruiseBean changed = Route(2, "Gate [A]", { { 3, 7 }, { 4, 8 }, { 5, 9 } });
        // Modify replaces the name and every track, going from two points to three. The brackets
        // in the name are kept.
        QCOMPARE(Svc()->PtzModifyCruise(Dome(), changed), 0);
        QCOMPARE(Svc()->PtzGetCruise(Dome(), read), 0);
        QCOMPARE(read.name, std::string("Gate [A]"));
        QCOMPARE(read.tracks.size(), size_t(3));
        QCOMPARE(Svc()->PtzDelCruise(Dome(), 2), 0);
        // Once gone, the route is reported gone to every call that names it.
        QCOMPARE(Svc()->PtzModifyCruise(Dome(), changed), int(SVC_ERR_ROUTE_NOT_FOUND));
        QCOMPARE(Svc()->PtzGetCruise(Dome(), read), int(SVC_ERR_ROUTE_NOT_FOUND));
        QCOMPARE(Svc()->PtzDelCruise(Dome(), 2), int(SVC_ERR_ROUTE_NOT_FOUND));
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 2), int(SVC_ERR_ROUTE_NOT_FOUND));
    }

    void runningRouteVisitsItsPresetsAndRaisesEvents()
    {
        svctest::RecordingObserver events;
        // The observer hears only the PTZ event group.
        QCOMPARE(Svc()->AttachServiceEvent(&events, EVENT_GROUP_PTZ), 0);
        CCruiseBean route = Route(4, "Tour", { { 1, 5 }, { 3, 5 }, { 6, 5 } });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 4), 0);
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.running, 1);
        QCOMPARE(status.number, 4);
        // The route moves through presets 3 and 6 and then back to 1, so it loops until it is
        // stopped.
        QTRY_COMPARE(PresetShown(Dome()), 3);
        QTRY_COMPARE(PresetShown(Dome()), 6);
        // Round and round until stopped.
        QTRY_COMPARE(PresetShown(Dome()), 1);
        QCOMPARE(Svc()->PtzStopCruise(Dome(), 4), 0);
        // After the stop, UpdateCruiseStatus reports that no route is running.
        QCOMPARE(Svc()->UpdateCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.running, 0);
        // Events arrive asynchronously, so the test waits for delivery before counting them.
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.Count(EVENT_CRUISE_STARTED), 1);
        QCOMPARE(events.Count(EVENT_CRUISE_ENDED), 1);
        // The last event carries the channel in lParam[0] and the route number in nParam[0].
        QCOMPARE(events.Events().back().lParam[0], Dome());
        QCOMPARE(events.Events().back().nParam[0], 4);
        QCOMPARE(Svc()->DetachServiceEvent(&events, EVENT_GROUP_PTZ), 0);
    }

    void anotherClientStopsTheRoute()
    {
        svctest::RecordingObserver events;
        QCOMPARE(Svc()->AttachServiceEvent(&events, EVENT_GROUP_PTZ), 0);
        CCruiseBean route = Route(1, "A", { { 1, 5 }, { 2, 5 } });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        // With no route running, a stop from another client gives SVC_ERR_NOT_FOUND.
        QCOMPARE(simctl::StopCruiseElsewhere(Dome()), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 1), 0);
        // A stop from another client ends the running route, and this client then sees exactly one
        // ended event.
        QCOMPARE(simctl::StopCruiseElsewhere(Dome()), 0);
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.running, 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.Count(EVENT_CRUISE_ENDED), 1);
        QCOMPARE(Svc()->DetachServiceEvent(&events, EVENT_GROUP_PTZ), 0);
    }

    void recordedPatrolRecordsAndReplaysTheMoves()
    {
        CTrackCruiseBean track;
        // Replaying before anything has been recorded gives SVC_ERR_ROUTE_NOT_FOUND.
        QCOMPARE(Svc()->PtzRecordCruiseTrackStart(Dome(), track), int(SVC_ERR_ROUTE_NOT_FOUND));
        QCOMPARE(Svc()->PtzRecordCruiseTrackRec(Dome(), track), 0);
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.recording, 1);
        // Nothing else runs while recording.
        QCOMPARE(Svc()->PtzRecordCruiseTrackRec(Dome(), track), int(SVC_ERR_BUSY));
        int pan0 = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(Dome(), pan0, tilt, zoom, preset);
        // About 150 ms of turning right is what gets recorded.
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_RIGHT), 0);
        QTest::qWait(150);
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_STOP), 0);
        QCOMPARE(Svc()->PtzRecordCruiseTrackRecStop(Dome(), track), 0);
        std::list<CCruiseBean> routes;
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        QCOMPARE(routes.size(), size_t(1));
        // The recorded patrol appears in the route list under number 0.
        QCOMPARE(routes.front().number, 0);
        int pan1 = 0;
        simctl::GetPtzView(Dome(), pan1, tilt, zoom, preset);
        // Going to preset 1 moves the camera, and pan0 is read there, so the replay's own movement
        // can be seen against that starting point.
        QCOMPARE(Svc()->PtzGotoPreset(Dome(), 1), 0);
        simctl::GetPtzView(Dome(), pan0, tilt, zoom, preset);
        QCOMPARE(Svc()->PtzRecordCruiseTrackStart(Dome(), track), 0);
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.running, 1);
        QCOMPARE(status.number, 0);
        // The replay moves the camera as recorded and then ends by itself.
        const auto panNow = [] {
            int pan = 0, t = 0, z = 0, p = 0;
            simctl::GetPtzView(Dome(), pan, t, z, p);
            return pan;
        };
        QTRY_VERIFY(panNow() != pan0);
        // The replay ends by itself, without a stop call.
        QTRY_VERIFY(Svc()->GetCruiseStatus(Dome(), status) == 0 && status.running == 0);
        // Deleting the recording empties the route list again.
        QCOMPARE(Svc()->PtzRecordCruiseTrackDel(Dome(), track), 0);
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        QVERIFY(routes.empty());
    }

    void presetsStoreWhereTheCameraLooks()
    {
        // Turning left for about 100 ms makes the view differ from the stored presets.
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_LEFT), 0);
        QTest::qWait(100);
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_STOP), 0);
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(Dome(), pan, tilt, zoom, preset);
        CResourceBean added;
        added.number = 42;
        added.name = "Fence";
        // Preset 42 stores the current view.
        QCOMPARE(Svc()->PtzSetPreset(Dome(), added), 0);
        // Going to preset 1 and then to 42 proves the view comes back from what was stored rather
        // than staying where it was.
        QCOMPARE(Svc()->PtzGotoPreset(Dome(), 1), 0);
        QCOMPARE(Svc()->PtzGotoPreset(Dome(), 42), 0);
        int pan2 = 0, tilt2 = 0, zoom2 = 0, preset2 = 0;
        simctl::GetPtzView(Dome(), pan2, tilt2, zoom2, preset2);
        QCOMPARE(pan2, pan);
        QCOMPARE(tilt2, tilt);
        QCOMPARE(preset2, 42);
        std::list<CResourceBean> presets;
        QCOMPARE(Svc()->PtzGetPresetList(Dome(), presets), 0);
        // Seven presets: 42 and six others.
        QCOMPARE(presets.size(), size_t(7));
        QCOMPARE(Svc()->PtzDelPreset(Dome(), 42), 0);
        // Deleting the same preset a second time gives SVC_ERR_NOT_FOUND.
        QCOMPARE(Svc()->PtzDelPreset(Dome(), 42), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(Svc()->PtzGetPresetList(Dome(), presets), 0);
        QCOMPARE(presets.size(), size_t(6));
    }

    // Routes, the recorded patrol, the guard and the speed are kept with the site.
    void keptWithTheSite()
    {
        CCruiseBean route = Route(6, "Kept", { { 2, 8 }, { 4, 9 } });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        CTrackCruiseBean track;
        QCOMPARE(Svc()->PtzRecordCruiseTrackRec(Dome(), track), 0);
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_UP), 0);
        QCOMPARE(Svc()->PtzRecordCruiseTrackRecStop(Dome(), track), 0);
        CWatchBean guard;
        guard.enable = 1;
        guard.target = 2;
        guard.idle = 90;
        QCOMPARE(Svc()->PtzSetGuard(Dome(), guard), 0);
        QCOMPARE(Svc()->PtzSetSpeed(Dome(), 3), 0);
        // Cleanup and startup reload the site from what was stored. The admin login is then
        // repeated.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        CCruiseBean read;
        read.number = 6;
        QCOMPARE(Svc()->PtzGetCruise(Dome(), read), 0);
        QCOMPARE(read.name, std::string("Kept"));
        QCOMPARE(read.tracks.back().preset, 4);
        QCOMPARE(read.tracks.back().stay, 9);
        std::list<CCruiseBean> routes;
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        QCOMPARE(routes.size(), size_t(2)); // the route and the recorded patrol
        CWatchBean kept;
        QCOMPARE(Svc()->PtzGetGuard(Dome(), kept), 0);
        QCOMPARE(kept.idle, 90);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        QCOMPARE(chn.ptzSpeed, 3);
    }

    void unreadableEntriesAreDropped()
    {
        CCruiseBean route = Route(6, "Kept", { { 2, 8 }, { 4, 9 } });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        QCOMPARE(Svc()->CleanupService(), 0);
        QByteArray json = svctest::ReadFile(svctest::SitePath());
        // A camera entry without an id, beside the good one.
        json.replace("\"ptz\":[", "\"ptz\":[{\"routes\":[]},");
        QVERIFY(svctest::WriteFile(svctest::SitePath(), json));
        // Counts the files set aside before the restart, so exactly one more is expected after it.
        const int keptBefore = svctest::BadFiles().size();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        // The rest loads; the original file is kept aside, nothing is lost.
        QCOMPARE(svctest::BadFiles().size(), keptBefore + 1);
        std::list<CCruiseBean> routes;
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        // The dome's route still loads next to the unreadable entry.
        QCOMPARE(routes.size(), size_t(1));
    }

    // A fixed camera gives SVC_ERR_NOT_SUPPORTED, and an id that names no device gives
    // SVC_ERR_NOT_FOUND.
    void callsNeedASteerableCamera_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("code");
        QTest::newRow("fixed camera") << "NVR Lobby" << int(SVC_ERR_NOT_SUPPORTED);
        QTest::newRow("unknown channel") << "" << int(SVC_ERR_NOT_FOUND);
    }
    void callsNeedASteerableCamera()
    {
        QFETCH(QString, camera);
        QFETCH(int, code);
        const CHN_ID chn = camera.isEmpty() ? CChannelBean::MakeId(0x7654321, 5) : videotest::Chn(qPrintable(camera), 1);
        std::list<CCruiseBean> routes;
        CCruiseStatus status;
        CWatchBean guard;
        // The same code is expected from every one of the four calls, whether it reads or writes.
        QCOMPARE(Svc()->PtzGetCruiseList(chn, routes), code);
        QCOMPARE(Svc()->GetCruiseStatus(chn, status), code);
        QCOMPARE(Svc()->PtzGetGuard(chn, guard), code);
        QCOMPARE(Svc()->PtzSetSpeed(chn, 3), code);
    }

    void guardAndSpeed()
    {
        CWatchBean guard;
        guard.enable = 1;
        guard.mode = 2;
        guard.target = 16;
        guard.idle = 9;
        // An idle time of 9 is refused, and 60 is accepted, along with mode 2 and target 16.
        QCOMPARE(Svc()->PtzSetGuard(Dome(), guard), int(SVC_ERR_INVALID_ARG));
        guard.idle = 60;
        QCOMPARE(Svc()->PtzSetGuard(Dome(), guard), 0);
        CWatchBean read;
        QCOMPARE(Svc()->PtzGetGuard(Dome(), read), 0);
        QCOMPARE(read.mode, 2);
        QCOMPARE(read.target, 16);
        QCOMPARE(read.idle, 60);
        // A speed of 10 is refused, and 7 is accepted and shows up in the channel info.
        QCOMPARE(Svc()->PtzSetSpeed(Dome(), 10), int(SVC_ERR_INVALID_ARG));
        QCOMPARE(Svc()->PtzSetSpeed(Dome(), 7), 0);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        QCOMPARE(chn.ptzSpeed, 7);
        // recordCruise reports whether the camera can record a patrol. Once simctl turns that off,
        // recording gives SVC_ERR_NOT_SUPPORTED.
        QCOMPARE(chn.recordCruise, 1);
        simctl::SetRecordCruiseCapable(Dome(), false);
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        QCOMPARE(chn.recordCruise, 0);
        CTrackCruiseBean track;
        QCOMPARE(Svc()->PtzRecordCruiseTrackRec(Dome(), track), int(SVC_ERR_NOT_SUPPORTED));
    }
};

class TestLiveViewOps : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }

    void lastScreenState()
    {
        int layout = -7;
        long long viewId = -7;
        // An unknown screen gives SVC_ERR_NOT_FOUND and leaves both outputs untouched.
        QCOMPARE(Svc()->GetLastScreenState(3, layout, viewId), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(layout, -7);
        // Stores layout 5 and view 12 for screen 3, and they are read back unchanged.
        QCOMPARE(Svc()->SetLastScreenState(3, 5, 12), 0);
        QCOMPARE(Svc()->GetLastScreenState(3, layout, viewId), 0);
        QCOMPARE(layout, 5);
        QCOMPARE(viewId, 12LL);
    }

    void renamesAndRefresh()
    {
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        chn.name = "Dome at the gate";
        // GroupSetCamera renames the channel, and GetChnInfo shows the new name.
        QCOMPARE(Svc()->GroupSetCamera(Dome(), chn), 0);
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        QCOMPARE(chn.name, std::string("Dome at the gate"));

        std::list<CGroupBean> groups;
        QCOMPARE(Svc()->GroupQueryElement(groups, 0), 0);
        QVERIFY(groups.size() >= 2);
        CGroupBean first = groups.front();
        CGroupBean second = *std::next(groups.begin());
        CGroupBean read;
        QCOMPARE(Svc()->GroupGetElement(second.id, read), 0);
        read.name = first.name;
        // A group may not take another group's name, which gives SVC_ERR_NAME_TAKEN.
        QCOMPARE(Svc()->GroupModifyElement(read), int(SVC_ERR_NAME_TAKEN));
        read.name = "Renamed";
        QCOMPARE(Svc()->GroupModifyElement(read), 0);
        QCOMPARE(Svc()->GroupGetElement(second.id, read), 0);
        QCOMPARE(read.name, std::string("Renamed"));

        const long long nvr = videotest::DeviceNamed("NVR Lobby");
        QVERIFY(nvr > 0);
        // A refresh sets refreshState to 1 at once and back to 0 later on its own.
        QCOMPARE(Svc()->DevRefreshElements(nvr), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(nvr, dev), 0);
        QCOMPARE(dev.refreshState, 1);
        QTRY_VERIFY(Svc()->DevGetElement(nvr, dev) == 0 && dev.refreshState == 0);
    }
};

class TestLiveNotices : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    // Frame-clock driving is turned off after each test, so the next one starts with it off.
    void cleanup() { simctl::SetFrameClockDriven(false); }

    // A pane's local recording file closing, and a central recording ending, reach the live pages.
    void recordingsAreAnnounced()
    {
        QTemporaryDir dir;
        svctest::RecordingObserver live;
        QCOMPARE(Svc()->AttachServiceEvent(&live, EVENT_GROUP_LIVE), 0);
        // The clip is made in the temporary directory, and its path must come back in the first
        // event.
        const QString clip = videotest::RecordClip(dir.path(), 10);
        QVERIFY(!clip.isEmpty());
        const N_HWND wnd = videotest::Wnd(62);
        QCOMPARE(Svc()->AvPlayLive(videotest::Chn("NVR Lobby", 1), wnd, STREAM_TYPE_SUB), 0);
        simctl::AdvanceFrameClock(40);
        QCOMPARE(Svc()->AvStartManualRec(wnd), 0);
        QCOMPARE(Svc()->AvStopManualRec(wnd), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        const std::vector<CEventBean> events = live.Events();
        // Exactly two events arrive, in this order: the local file written, with its path, and
        // then the central recording stopped.
        QCOMPARE(events.size(), size_t(2));
        QCOMPARE(events[0].type, EVENT_LOCAL_RECORD_WRITTEN);
        QCOMPARE(QString::fromStdString(events[0].strParam[0]), clip);
        QCOMPARE(events[1].type, EVENT_CENTRAL_RECORD_STOPPED);
        QCOMPARE(Svc()->DetachServiceEvent(&live, EVENT_GROUP_LIVE), 0);
    }
};

ORVANE_TEST(TestPtzRoutes);
ORVANE_TEST(TestLiveNotices);
ORVANE_TEST(TestLiveViewOps);
#include "tst_ptzroute.moc"
