// The stand-in's stored wall scenes (list, add, save, rename, delete, recall
// with plays resuming where the decoder is online), the whole-wall sequence
// walking on the library's clock, the server version the LED dialog reads
// and the walls' alarm events.
#include <QtTest>

#include <functional>
#include <thread>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "wall_test_util.h"

namespace {

constexpr int U = WALL_POS_UNITS_PER_SCREEN;
// Patrol steps below are set as offsets from this time, so the time of day at which the run starts
// plays no part.
constexpr long long kTime = 1767000000; // a pinned clock

WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

// The service's return is ignored, so an unknown id yields a default-constructed info.
CVideoWallInfo Wall(WALL_ID id)
{
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(id, info);
    return info;
}

// Builds the id of channel n on the lobby NVR from the device id, with no channel listing.
CHN_ID Camera(int n)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), n);
}

// Returns the service's code unchanged so callers can compare it against 0.
int PlayLive(WALL_ID wall, long long wndId, int sub, CHN_ID chn)
{
    CVideoWallLiveParam live;
    live.wallId = wall;
    live.wndId = wndId;
    live.subWndIndex = sub;
    live.chnId = chn;
    return Svc()->VideoWallRealPlay(live);
}

// A new scene of the name holding what the wall shows now (Save As).
COMMON_ID SaveAs(WALL_ID wall, const std::string& name)
{
    // Save runs only when Add succeeded; either failure gives -1, which the callers' id checks
    // reject.
    CVideoWallSceneInfo info;
    info.wallId = wall;
    info.name = name;
    if (Svc()->VideoWallAddScene(wall, info) != 0 || Svc()->VideoWallSaveScene(wall, info.id) != 0)
        return -1;
    return info.id;
}

// Names come back in the service's order, and the expected lists below are in creation order, so
// that order is part of what is checked.
QStringList SceneNames(WALL_ID wall)
{
    std::list<CVideoWallSceneInfo> scenes;
    Svc()->VideoWallGetSceneList(wall, scenes);
    QStringList names;
    for (const CVideoWallSceneInfo& s : scenes)
        names << QString::fromStdString(s.name);
    return names;
}

// Reads the wall's present content, meaning its scene id, windows and LED areas, through simctl
// rather than the service.
CVideoWallScene Current(WALL_ID wall)
{
    CVideoWallScene scene;
    simctl::GetWallScene(wall, scene);
    return scene;
}

// The channels the sub-windows show, window by window.
QList<CHN_ID> Showing(WALL_ID wall)
{
    QList<CHN_ID> chns;
    for (const CVideoWallSceneWndBean& wnd : Current(wall).windows) {
        for (const auto& sub : wnd.subWnds)
            chns << sub.second.chnId;
    }
    return chns;
}

// Keeps the events of one type in the order they arrived.
std::vector<WallEvents::Seen> OfType(const std::vector<WallEvents::Seen>& seen, int type)
{
    std::vector<WallEvents::Seen> out;
    for (const auto& e : seen) {
        if (e.type == type)
            out.push_back(e);
    }
    return out;
}

// A two-screen decoder wall whose screens are outputs of two decoders; the decoders' ids.
WALL_ID TwoDecoderWall(long long& first, long long& second)
{
    // The helper walls exist only to create two decoders with one screen each; their devIds are
    // the decoders, and their screen-1 bindings become screens 1 and 2 of the new 2x1 wall.
    CADUCapability cap;
    cap.windowLimit = 2;
    cap.openMode = 1;
    cap.splitMode = 2;
    const WALL_ID a = simctl::AddWallWithDecoder("Helper A", VIDEO_WALL_TYPE_DC, 1, 1, cap);
    const WALL_ID b = simctl::AddWallWithDecoder("Helper B", VIDEO_WALL_TYPE_DC, 1, 1, cap);
    first = Wall(a).devId;
    second = Wall(b).devId;
    CVideoWallInfo info;
    info.wallType = VIDEO_WALL_TYPE_DC;
    // The new wall's own device is the first decoder, which recallOnTwoDecoders relies on when it
    // takes that decoder offline.
    info.devId = first;
    info.name = "Two Decoders";
    info.columns = 2;
    info.rows = 1;
    info.screenFormat = 20;
    info.bindings = { { 1, Wall(a).bindings.at(1) }, { 2, Wall(b).bindings.at(1) } };
    return simctl::AddWall(info, cap);
}

// The two-decoder wall with a window per screen, each playing a camera, saved as "Both".
struct TwoDecoderScene {
    WALL_ID wall = -1;
    long long first = 0;
    long long second = 0;
    long long left = 0; // the window on the first decoder
    COMMON_ID scene = -1;
};

TwoDecoderScene PlayingOnTwoDecoders()
{
    TwoDecoderScene two;
    two.wall = TwoDecoderWall(two.first, two.second);
    const CVideoWallInfo info = Wall(two.wall);
    // Left covers screen 1 (0 to U) on screen 1's output and right covers screen 2 (U to 2U) on
    // screen 2's output; each has one pane.
    CVideoWallSceneWndInfo left = Window(0, 0, U, U, info.bindings.at(1), VIDEO_LAYOUT_1);
    CVideoWallSceneWndInfo right = Window(U, 0, 2 * U, U, info.bindings.at(2), VIDEO_LAYOUT_1);
    // Any failed step returns with scene still -1, which the callers' QVERIFY(two.scene > 0)
    // reports.
    if (Svc()->VideoWallAddSceneWnd(two.wall, left) != 0 || Svc()->VideoWallAddSceneWnd(two.wall, right) != 0
        || PlayLive(two.wall, left.wndId, 0, Camera(1)) != 0 || PlayLive(two.wall, right.wndId, 0, Camera(2)) != 0)
        return two;
    two.left = left.wndId;
    two.scene = SaveAs(two.wall, "Both");
    return two;
}

// Live on the first decoder's window, the second's idle with its camera kept.
void ExpectFirstDecoderOnly(const TwoDecoderScene& two)
{
    // Expects exactly the two windows: the one on the first decoder live with Camera(1), and the
    // other idle but still holding Camera(2).
    const CVideoWallScene now = Current(two.wall);
    QCOMPARE(now.windows.size(), size_t(2));
    for (const CVideoWallSceneWndBean& wnd : now.windows) {
        const CVideoWallSceneSubWndInfo& sub = wnd.subWnds.at(0);
        const bool onFirst = wnd.wndId == two.left;
        QCOMPARE(sub.chnId, onFirst ? Camera(1) : Camera(2));
        QCOMPARE(sub.playStatus, onFirst ? int(WALL_PLAY_LIVE) : int(WALL_PLAY_IDLE));
    }
}

} // namespace

class TestWallScenes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(StartWallCase(&m_events));
        // Drains the setup's events so each case counts only its own.
        m_events.Take();
    }
    void cleanup()
    {
        // Runs even after a failed check, so simulated faults set by one case do not reach the
        // next.
        Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    // Save As "Day", rearrange, Save As "Night", recall "Day": its windows,
    // plays and LED areas come back; the list changes are announced.
    void saveAsAndRecall()
    {
        const WALL_ID wall = QvWall();
        const long long dev = Wall(wall).devId;
        CVideoWallSceneInfo none;
        // Before any save the call still succeeds, reporting an id below 1.
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, none), 0);
        QVERIFY(none.id < 1); // windows nobody saved have no scene
        QVERIFY(SceneNames(wall).isEmpty());

        CVideoWallSceneWndInfo day = Window(0, 0, U, U, dev, VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, day), 0);
        // The day layout is a four-pane window with Camera(3) live on pane 2, plus an LED area
        // across the top quarter of the first screen.
        QCOMPARE(PlayLive(wall, day.wndId, 2, Camera(3)), 0);
        CVideoWallLEDBean led;
        led.right = U;
        led.bottom = U / 4;
        led.content = "Day shift";
        QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
        // Drained before the save, so exactly one scene-list event, naming the wall in l0, is
        // expected from SaveAs.
        m_events.Take();
        const COMMON_ID dayId = SaveAs(wall, "Day");
        QVERIFY(dayId > 0xFFFFFFFFLL); // scene ids need 64 bits
        const auto added = OfType(m_events.Take(), EVENT_WALL_SCENES_CHANGED);
        QCOMPARE(added.size(), size_t(1));
        QCOMPARE(added.front().l0, wall);
        CVideoWallSceneInfo cur;
        // Saving makes the saved scene the current one.
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, cur), 0);
        QCOMPARE(cur.id, dayId);
        QCOMPARE(cur.name, std::string("Day"));

        // Rearranged: another window with another camera, no LED.
        std::list<CBatchTaskResult> gone { CBatchTaskResult(day.wndId, 0) };
        QCOMPARE(Svc()->VideoWallDelSceneWnd(wall, gone), 0);
        std::list<CBatchTaskResult> leds { CBatchTaskResult(led.ledId, 0) };
        QCOMPARE(Svc()->VideoWallDelLED(wall, leds), 0);
        // The night layout is a single-pane window on the second screen, U to 2U, with Camera(5)
        // and no LED area.
        CVideoWallSceneWndInfo night = Window(U, 0, 2 * U, U, dev, VIDEO_LAYOUT_1);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, night), 0);
        QCOMPARE(PlayLive(wall, night.wndId, 0, Camera(5)), 0);
        const COMMON_ID nightId = SaveAs(wall, "Night");
        QVERIFY(nightId > 0 && nightId != dayId);
        QCOMPARE(SceneNames(wall), (QStringList { "Day", "Night" }));
        m_events.Take();

        // Recalling Day must bring back its window under the same id, its layout, the live camera
        // on pane 2 and its LED text, in place of Night's window.
        QCOMPARE(Svc()->VideoWallEnableScene(wall, dayId), 0);
        const CVideoWallScene scene = Current(wall);
        QCOMPARE(scene.sceneId, dayId);
        QCOMPARE(scene.windows.size(), size_t(1));
        const CVideoWallSceneWndBean& back = scene.windows.front();
        QCOMPARE(back.wndId, day.wndId);
        QCOMPARE(back.layout, int(VIDEO_LAYOUT_4));
        QCOMPARE(back.subWnds.at(2).chnId, Camera(3));
        QCOMPARE(back.subWnds.at(2).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(scene.leds.size(), size_t(1));
        QCOMPARE(scene.leds.front().content, std::string("Day shift"));
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, cur), 0);
        QCOMPARE(cur.id, dayId);

        // What went goes out before what came: the ids may be the same.
        const auto seen = m_events.Take();
        const auto windows = OfType(seen, EVENT_WALL_WINDOWS_CHANGED);
        // Exactly two window events, Night's window deleted and then Day's added, and one LED add.
        QCOMPARE(windows.size(), size_t(2));
        QCOMPARE(windows.at(0).kind, WALL_CHANGE_DELETED);
        QCOMPARE(windows.at(0).entries.front().id, night.wndId);
        QCOMPARE(windows.at(1).kind, WALL_CHANGE_ADDED);
        QCOMPARE(windows.at(1).entries.front().id, day.wndId);
        const auto ledEvents = OfType(seen, EVENT_WALL_LEDS_CHANGED);
        QCOMPARE(ledEvents.size(), size_t(1));
        QCOMPARE(ledEvents.front().kind, WALL_CHANGE_ADDED);
        QVERIFY(OfType(seen, EVENT_WALL_SCENES_CHANGED).empty()); // the list itself is the same
    }

    // Each refusal leaves the scenes, the current scene and the list as they were.
    void refusalsChangeNothing_data()
    {
        // step picks the refused operation, and code is the return expected from it; 5123 is a
        // decoder code that must come back as is.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("empty name") << 0 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("name taken") << 1 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("renamed to a taken name") << 2 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("renamed to nothing") << 3 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("unknown scene saved") << 4 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown scene recalled") << 5 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("scene id cut to 32 bits") << 6 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown scene read") << 7 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown wall") << 8 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("decoder refuses an add") << 9 << 5123;
        QTest::newRow("decoder refuses a recall") << 10 << 5123;
        QTest::newRow("decoder offline on save") << 11 << int(SVC_ERR_DECODER_OFFLINE);
        QTest::newRow("decoder offline on recall") << 12 << int(SVC_ERR_DECODER_OFFLINE);
        QTest::newRow("add fails on demand") << 13 << int(SVC_ERR_SERVER_BUSY);
        QTest::newRow("rename fails on demand") << 14 << int(SVC_ERR_SERVER_BUSY);
        QTest::newRow("decoder refuses the list") << 15 << 5123;
        QTest::newRow("decoder refuses the current scene") << 16 << 5123;
        QTest::newRow("decoder refuses a delete") << 17 << 5123;
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        const WALL_ID wall = QvWall();
        const long long dev = Wall(wall).devId;
        // Day is saved with an idle window, then Camera(1) is played and the result saved as
        // Night, so Night is current and Day differs from it only in play status.
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, dev, VIDEO_LAYOUT_1);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        const COMMON_ID dayId = SaveAs(wall, "Day");
        QCOMPARE(PlayLive(wall, wnd.wndId, 0, Camera(1)), 0);
        const COMMON_ID nightId = SaveAs(wall, "Night");
        const CVideoWallScene before = Current(wall);
        m_events.Take();

        CVideoWallSceneInfo info;
        info.wallId = wall;
        info.name = "Evening";
        int rc = 0;
        switch (step) {
        case 0:
            info.name.clear();
            rc = Svc()->VideoWallAddScene(wall, info);
            break;
        case 1:
            info.name = "Night";
            rc = Svc()->VideoWallAddScene(wall, info);
            break;
        case 2:
        case 3:
            // Night's stored info is fetched first so the rename keeps its id and changes only the
            // name, to a taken name (step 2) or to an empty one (step 3).
            QCOMPARE(Svc()->VideoWallGetSceneInfo(wall, nightId, info), 0);
            info.name = step == 2 ? "Day" : "";
            rc = Svc()->VideoWallEditSceneName(wall, info);
            break;
        case 4:
            // An id 1000 past Night's names no scene.
            rc = Svc()->VideoWallSaveScene(wall, nightId + 1000);
            break;
        case 5:
            rc = Svc()->VideoWallEnableScene(wall, nightId + 1000);
            break;
        case 6:
            // dayId exceeds 0xFFFFFFFF, so the qint32 cast drops its upper half; for 0x100000005
            // the call gets 5, which must not find Day.
            rc = Svc()->VideoWallEnableScene(wall, static_cast<qint32>(dayId));
            break;
        case 7:
            rc = Svc()->VideoWallGetSceneInfo(wall, dayId + 1000, info);
            break;
        case 8: {
            // The list starts with one entry, so its being empty afterwards shows the call
            // replaces the list instead of appending.
            std::list<CVideoWallSceneInfo> scenes { info };
            rc = Svc()->VideoWallGetSceneList(wall + 999, scenes);
            QVERIFY(scenes.empty()); // the list is replaced, also by a refusal
            break;
        }
        case 9:
        case 10:
            QCOMPARE(simctl::SetDecoderRefusal(dev, code), 0);
            rc = step == 9 ? Svc()->VideoWallAddScene(wall, info) : Svc()->VideoWallEnableScene(wall, dayId);
            break;
        case 11:
        case 12:
            QCOMPARE(simctl::SetDecoderOnline(dev, false), 0);
            rc = step == 11 ? Svc()->VideoWallSaveScene(wall, dayId) : Svc()->VideoWallEnableScene(wall, dayId);
            break;
        case 13:
            // The next call of this name is made to fail once with code, with no decoder involved.
            simctl::FailNext("VideoWallAddScene", 1, code);
            rc = Svc()->VideoWallAddScene(wall, info);
            break;
        case 14:
            simctl::FailNext("VideoWallEditSceneName", 1, code);
            // Renames Day to Evening, a free name, so only the injected failure can refuse it.
            info.id = dayId;
            rc = Svc()->VideoWallEditSceneName(wall, info);
            break;
        case 15: {
            QCOMPARE(simctl::SetDecoderRefusal(dev, code), 0);
            std::list<CVideoWallSceneInfo> scenes { info };
            rc = Svc()->VideoWallGetSceneList(wall, scenes);
            QVERIFY(scenes.empty());
            break;
        }
        case 16:
            QCOMPARE(simctl::SetDecoderRefusal(dev, code), 0);
            // 42 is a marker value that a refused read must leave in place.
            info.id = 42;
            rc = Svc()->VideoWallGetCurSceneInfo(wall, info);
            QCOMPARE(info.id, 42LL); // untouched
            break;
        case 17: {
            QCOMPARE(simctl::SetDecoderRefusal(dev, code), 0);
            // The entry's result starts at -1, so the call has to write it.
            std::list<CBatchTaskResult> del { CBatchTaskResult(dayId, -1) };
            rc = Svc()->VideoWallDelScene(wall, del);
            break;
        }
        default:
            QFAIL("no such step");
        }
        QCOMPARE(rc, code);
        simctl::SetDecoderRefusal(dev, 0);
        simctl::SetDecoderOnline(dev, true);
        // Whatever the step, the list, the current scene id, the windows and the absence of
        // scene-list events must match the state before the step.
        QCOMPARE(SceneNames(wall), (QStringList { "Day", "Night" }));
        const CVideoWallScene after = Current(wall);
        QCOMPARE(after.sceneId, before.sceneId);
        QVERIFY(after.windows == before.windows);
        QVERIFY(OfType(m_events.Take(), EVENT_WALL_SCENES_CHANGED).empty());
        // Day still holds the window without the later play.
        QCOMPARE(Svc()->VideoWallEnableScene(wall, dayId), 0);
        QCOMPARE(Current(wall).windows.front().subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    // Scenes stop at the device's limit; a deleted one makes room again.
    void sceneLimit()
    {
        CADUCapability cap;
        CVideoWallInfo demo = Wall(QvWall());
        // The demo wall allows more than two scenes, so the limit of two hit below comes from the
        // new wall's capability and not from a shared default.
        QCOMPARE(Svc()->VideoWallGetCap(demo, cap), 0);
        QVERIFY(cap.maxScenes > 2);
        // Starts from a default capability so nothing read from the demo wall carries into the new
        // wall.
        cap = CADUCapability();
        cap.windowLimit = 4;
        cap.openMode = 1;
        cap.maxScenes = 2;
        const WALL_ID wall = simctl::AddWallWithDecoder("Small", VIDEO_WALL_TYPE_DC, 2, 1, cap);
        QVERIFY(wall > 0);
        QCOMPARE(Svc()->VideoWallGetCap(Wall(wall), cap), 0);
        QCOMPARE(cap.maxScenes, 2);
        CVideoWallSceneInfo one;
        one.name = "One";
        CVideoWallSceneInfo two;
        two.name = "Two";
        CVideoWallSceneInfo three;
        three.name = "Three";
        QCOMPARE(Svc()->VideoWallAddScene(wall, one), 0);
        QCOMPARE(Svc()->VideoWallAddScene(wall, two), 0);
        // The third add is refused and its id stays 0.
        QCOMPARE(Svc()->VideoWallAddScene(wall, three), SVC_ERR_DECODE_LIMIT);
        QCOMPARE(three.id, 0LL);
        // Deleting One frees a slot; the list then reads Two, Three, in creation order.
        std::list<CBatchTaskResult> del { CBatchTaskResult(one.id, 0) };
        QCOMPARE(Svc()->VideoWallDelScene(wall, del), 0);
        QCOMPARE(Svc()->VideoWallAddScene(wall, three), 0);
        QCOMPARE(SceneNames(wall), (QStringList { "Two", "Three" }));
    }

    // Deleting answers per entry; the deleted current scene leaves the windows without one.
    void deleteEachEntry()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, Wall(wall).devId, VIDEO_LAYOUT_1);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        const COMMON_ID night = SaveAs(wall, "Night");
        // Saved last, so Day is the current scene.
        const COMMON_ID day = SaveAs(wall, "Day"); // current
        m_events.Take();
        // Night's entry fails once with busy, so the three entries end deleted, busy and not found
        // (an id no scene has).
        simctl::FailEntriesOnce("VideoWallDelScene", { night }, SVC_ERR_SERVER_BUSY);
        std::list<CBatchTaskResult> del { CBatchTaskResult(day, -1), CBatchTaskResult(night, -1),
            CBatchTaskResult(day + 77, -1) };
        // The call as a whole succeeds; the outcomes are read from each entry's result.
        QCOMPARE(Svc()->VideoWallDelScene(wall, del), 0);
        auto it = del.begin();
        QCOMPARE((it++)->result, 0);
        QCOMPARE((it++)->result, int(SVC_ERR_SERVER_BUSY));
        QCOMPARE(it->result, int(SVC_ERR_NOT_FOUND));
        QCOMPARE(SceneNames(wall), QStringList { "Night" });
        CVideoWallSceneInfo cur;
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, cur), 0);
        // Deleting the current scene leaves no current scene, while its one window stays on the
        // wall.
        QVERIFY(cur.id < 1);
        QCOMPARE(Current(wall).windows.size(), size_t(1));
        const auto seen = OfType(m_events.Take(), EVENT_WALL_SCENES_CHANGED);
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front().l0, wall);
        std::list<CBatchTaskResult> empty;
        // An empty list is refused as a whole.
        QCOMPARE(Svc()->VideoWallDelScene(wall, empty), SVC_ERR_INVALID_ARG);
    }

    // A rename of the current scene shows in its current name too.
    void renameCurrent()
    {
        const WALL_ID wall = QvWall();
        const COMMON_ID day = SaveAs(wall, "Day");
        CVideoWallSceneInfo info;
        // The read fills in wallId and keeps the id, so only the name differs in the edit that
        // follows.
        QCOMPARE(Svc()->VideoWallGetSceneInfo(wall, day, info), 0);
        QCOMPARE(info.wallId, wall);
        info.name = "Morning";
        m_events.Take();
        QCOMPARE(Svc()->VideoWallEditSceneName(wall, info), 0);
        QCOMPARE(OfType(m_events.Take(), EVENT_WALL_SCENES_CHANGED).size(), size_t(1));
        CVideoWallSceneInfo cur;
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, cur), 0);
        QCOMPARE(cur.name, std::string("Morning"));
        QCOMPARE(SceneNames(wall), QStringList { "Morning" });
        // Its own name again is no clash.
        QCOMPARE(Svc()->VideoWallEditSceneName(wall, info), 0);
    }

    // A recalled scene plays again only on windows whose decoder is online;
    // the others keep their channels, idle.
    void recallOnTwoDecoders()
    {
        const TwoDecoderScene two = PlayingOnTwoDecoders();
        QVERIFY(two.scene > 0);
        // Both plays are stopped first, so a live pane after the recall shows the recall restarted
        // it.
        for (const CVideoWallSceneWndBean& wnd : Current(two.wall).windows)
            QCOMPARE(Svc()->VideoWallStopPlay(two.wall, wnd.wndId, 0), 0);
        // Only the second decoder goes offline: its window comes back idle with its camera, and
        // the first plays again.
        QCOMPARE(simctl::SetDecoderOnline(two.second, false), 0);
        QCOMPARE(Svc()->VideoWallEnableScene(two.wall, two.scene), 0);
        ExpectFirstDecoderOnly(two);
        // The wall's own decoder offline: the recall is refused as a whole.
        QCOMPARE(simctl::SetDecoderOnline(two.first, false), 0);
        // With the wall's own decoder offline, the recall is refused as a whole.
        QCOMPARE(Svc()->VideoWallEnableScene(two.wall, two.scene), SVC_ERR_DECODER_OFFLINE);
    }

    // A decoder wall's windows may sit on any decoder's output bound to its
    // screens, not on an output it does not bind.
    void windowsOnBoundOutputsOnly()
    {
        long long first = 0;
        long long second = 0;
        const WALL_ID wall = TwoDecoderWall(first, second);
        const CVideoWallInfo info = Wall(wall);
        CVideoWallSceneWndInfo stray
            = Window(U, 0, 2 * U, U, CChannelBean::MakeId(simctl::DeviceIdByName("Decoder Mini"), 1), VIDEO_LAYOUT_1);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, stray), SVC_ERR_INVALID_ARG);
        CVideoWallSceneWndInfo bound = Window(U, 0, 2 * U, U, info.bindings.at(2), VIDEO_LAYOUT_1);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, bound), 0);
        QVERIFY(bound.wndId > 0);
    }

    // The second decoder goes offline while a recall waits on the device:
    // the recall ends with the scene, its screens idle.
    void decoderLostMidRecall()
    {
        const TwoDecoderScene two = PlayingOnTwoDecoders();
        QVERIFY(two.scene > 0);
        // The recall is held on the device long enough for the 100 ms wait below to take the
        // second decoder offline while it is in flight.
        simctl::SetLatency("VideoWallEnableScene", 400);
        int rc = -1;
        // rc is written by the thread and read only after join.
        std::thread recall([&] { rc = Svc()->VideoWallEnableScene(two.wall, two.scene); });
        QTest::qWait(100);
        const int lost = simctl::SetDecoderOnline(two.second, false);
        // A failed QCOMPARE returns from the function, and destroying a std::thread that is still
        // joinable calls std::terminate.
        recall.join(); // before any check can leave the case
        QCOMPARE(lost, 0);
        QCOMPARE(rc, 0);
        ExpectFirstDecoderOnly(two);
    }

    // Scenes are kept with the site and numbered on after a restart.
    void keptWithTheSite()
    {
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, Wall(wall).devId, VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        QCOMPARE(PlayLive(wall, wnd.wndId, 1, Camera(2)), 0);
        const COMMON_ID day = SaveAs(wall, "Day");
        // The window is deleted after the save, so Day is still current but the wall shows no
        // windows.
        std::list<CBatchTaskResult> gone { CBatchTaskResult(wnd.wndId, 0) };
        QCOMPARE(Svc()->VideoWallDelSceneWnd(wall, gone), 0);
        QVERIFY(RestartWallCase(&m_events));
        QCOMPARE(SceneNames(wall), QStringList { "Day" });
        CVideoWallSceneInfo cur;
        QCOMPARE(Svc()->VideoWallGetCurSceneInfo(wall, cur), 0);
        QCOMPARE(cur.id, day);
        // After the restart the current scene id is still Day's while the windows stay as left,
        // empty, until Day is recalled.
        QVERIFY(Current(wall).windows.empty());
        QCOMPARE(Svc()->VideoWallEnableScene(wall, day), 0);
        QCOMPARE(Current(wall).windows.front().subWnds.at(1).chnId, Camera(2));
        CVideoWallSceneInfo next;
        next.name = "Night";
        QCOMPARE(Svc()->VideoWallAddScene(wall, next), 0);
        // A new scene gets an id above Day's, so numbering continues after the restart and does
        // not start over.
        QVERIFY(next.id > day);
    }

    // A whole-wall sequence walks its channels over every pane on the
    // library's clock, stands still while paused, and is announced at each
    // change, whichever client makes it.
    void patrolWalks_data()
    {
        QTest::addColumn<bool>("anotherClient");
        QTest::newRow("this client") << false;
        QTest::newRow("another client") << true;
    }
    void patrolWalks()
    {
        QFETCH(bool, anotherClient);
        const WALL_ID wall = QvWall();
        simctl::SetCurTime(kTime);
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, Wall(wall).devId, VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        // The sequence runs on the current scene, the one holding the four-pane window added
        // above.
        const COMMON_ID scene = Current(wall).sceneId;
        CPatrolBean tour;
        // Six cameras stepping every 10 seconds over four panes.
        tour.name = "Six";
        tour.interval = 10;
        for (int n = 1; n <= 6; ++n) {
            CPatrolRes res;
            res.chnId = Camera(n);
            tour.chnList.push_back(res);
        }
        const long long tourId = simctl::AddPatrol(tour);
        QVERIFY(tourId > 0);
        // Marker values, so the read has to write both.
        int running = -1;
        tagPatrolStatus status = static_cast<tagPatrolStatus>(255);
        QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), 0);
        QCOMPARE(running, 0);
        m_events.Take();

        // The other-client path drives the sequence through simctl; this client turns the group
        // patrol mode on before starting and off after stopping.
        const std::function<void(int)> act = [&](int what) { // 0 start, 1 pause, 2 resume, 3 stop
            if (anotherClient) {
                switch (what) {
                case 0: QCOMPARE(simctl::StartWallPatrol(wall, tourId), 0); break;
                case 1: QCOMPARE(simctl::PauseWallPatrol(wall, true), 0); break;
                case 2: QCOMPARE(simctl::PauseWallPatrol(wall, false), 0); break;
                default: QCOMPARE(simctl::StopWallPatrol(wall), 0); break;
                }
                return;
            }
            switch (what) {
            case 0:
                QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, scene, 1), 0);
                QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, scene, tourId, RESOURCE_TYPE_SCENE), 0);
                break;
            case 1: QCOMPARE(Svc()->VideoWallPauseSeqDisplay(wall, scene, RESOURCE_TYPE_SCENE), 0); break;
            case 2: QCOMPARE(Svc()->VideoWallResumeSeqDisplay(wall, scene, RESOURCE_TYPE_SCENE), 0); break;
            default:
                QCOMPARE(Svc()->VideoWallStopSeqDisplay(wall, scene, RESOURCE_TYPE_SCENE), 0);
                QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, scene, 0), 0);
                break;
            }
        };
        // Pane k shows Camera((first - 1 + k) % 6 + 1); for first 5 the panes show cameras 5, 6, 1
        // and 2.
        const auto expect = [&](int first, int paused) {
            QList<CHN_ID> chns;
            for (int k = 0; k < 4; ++k)
                chns << Camera((first - 1 + k) % 6 + 1);
            QCOMPARE(Showing(wall), chns);
            QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), 0);
            QCOMPARE(running, 1);
            QCOMPARE(int(status), paused ? int(PATROL_STATUS_PAUSED) : int(PATROL_STATUS_PLAYING));
        };

        act(0);
        expect(1, false);
        // Nine seconds in, still inside the first 10-second step.
        simctl::SetCurTime(kTime + 9);
        expect(1, false);
        simctl::SetCurTime(kTime + 10); // each step moves every pane on by four
        expect(5, false);
        act(1);
        // Paused at +10, so at +40 the panes still show the step that began with camera 5.
        simctl::SetCurTime(kTime + 40);
        expect(5, true);
        act(2);
        // Resumed at +40, so +50 is one step on: (5 - 1 + 4) % 6 + 1 = 3; the paused time does not
        // count.
        simctl::SetCurTime(kTime + 50);
        expect(3, false);
        CVideoWallSceneWndBean read;
        // The service's own window read agrees: pane 0 shows Camera(3), live.
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd.wndId, read), 0);
        QCOMPARE(read.subWnds.at(0).chnId, Camera(3));
        QCOMPARE(read.subWnds.at(0).playStatus, int(WALL_PLAY_LIVE));
        act(3);
        QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), 0);
        QCOMPARE(running, 0);
        QCOMPARE(int(status), int(PATROL_STATUS_STOPPED));
        QCOMPARE(Showing(wall), (QList<CHN_ID> { 0, 0, 0, 0 })); // the windows' own content again

        const auto seen = OfType(m_events.Take(), EVENT_WALL_SEQUENCE_CHANGED);
        QVERIFY(seen.size() >= 4); // start, pause, resume, stop (and the mode for this client)
        for (const auto& e : seen) {
            // Every sequence event has the same kind and names the wall, whichever path made the
            // change.
            QCOMPARE(e.kind, WALL_SEQUENCE_STATE_CHANGED);
            QCOMPARE(e.entries.front().id, wall);
        }
    }

    // Editing or deleting the wall stops its sequence, announced for the wall.
    void patrolEndsWithTheWall_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("edited") << false;
        QTest::newRow("deleted") << true;
    }
    void patrolEndsWithTheWall()
    {
        QFETCH(bool, deleted);
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd = Window(0, 0, U, U, Wall(wall).devId, VIDEO_LAYOUT_4);
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        std::list<CPatrolBean> tours;
        // Starts the first tour the service lists.
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        QCOMPARE(simctl::StartWallPatrol(wall, tours.front().id), 0);
        m_events.Take();
        if (deleted) {
            std::list<CBatchTaskResult> walls { CBatchTaskResult(wall, -1) };
            QCOMPARE(Svc()->VideoWallDelWall(walls), 0);
            QCOMPARE(walls.front().result, 0);
        } else {
            CVideoWallInfo info = Wall(wall);
            info.name = "Control Room Wall II";
            QCOMPARE(Svc()->VideoWallEditWall(info), 0);
            int running = -1;
            tagPatrolStatus status = PATROL_STATUS_PLAYING;
            QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), 0);
            QCOMPARE(running, 0);
        }
        const auto seen = m_events.Take();
        const auto sequence = OfType(seen, EVENT_WALL_SEQUENCE_CHANGED);
        // Exactly one sequence event and one wall-definition event, both naming the wall.
        QCOMPARE(sequence.size(), size_t(1));
        QCOMPARE(sequence.front().entries.front().id, wall);
        const auto definition = OfType(seen, EVENT_WALL_DEFINITION_CHANGED);
        QCOMPARE(definition.size(), size_t(1));
        QCOMPARE(definition.front().l0, wall);
        // Nothing runs any more: stopping again is no news.
        if (!deleted) {
            // On the edited wall, pausing finds no sequence to act on.
            QCOMPARE(simctl::PauseWallPatrol(wall, true), SVC_ERR_NOT_FOUND);
        } else {
            int running = 0;
            tagPatrolStatus status = PATROL_STATUS_PLAYING;
            // The deleted wall is itself unknown to the status read.
            QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), SVC_ERR_NOT_FOUND);
        }
    }

    // A refusing decoder answers the status read with its code.
    void patrolStatusRefused()
    {
        const WALL_ID wall = QvWall();
        QCOMPARE(simctl::SetDecoderRefusal(Wall(wall).devId, 5123), 0);
        int running = 7;
        tagPatrolStatus status = static_cast<tagPatrolStatus>(255);
        QCOMPARE(Svc()->GetPatrolStatus(wall, running, status), 5123);
        // The refused read leaves both marker values as they were.
        QCOMPARE(running, 7);
        QCOMPARE(int(status), 255);
        // 987654321 is an id no tour has; while the decoder refuses, its code is returned before
        // the tour is looked up, and afterwards the unknown tour gives SVC_ERR_NOT_FOUND.
        QCOMPARE(simctl::StartWallPatrol(wall, 987654321), 5123); // another client's call reaches it too
        simctl::SetDecoderRefusal(Wall(wall).devId, 0);
        QCOMPARE(simctl::StartWallPatrol(wall, 987654321), SVC_ERR_NOT_FOUND);
    }

    // The LED dialog picks its fonts by the server version's first field.
    void serverVersion_data()
    {
        QTest::addColumn<int>("customized");
        QTest::newRow("Chinese fonts") << 0;
        QTest::newRow("Latin fonts") << 1;
    }
    void serverVersion()
    {
        QFETCH(int, customized);
        CDeviceVerInfo given;
        given.customized = customized;
        given.version = "V9";
        simctl::SetServerVersion(given);
        CDeviceVerInfo got;
        QCOMPARE(Svc()->GetDevVersion(got), 0);
        QCOMPARE(got.customized, customized);
        QCOMPARE(got.version, std::string("V9"));
        // Resetting the site drops the set version: customized goes back to 0 and the version
        // string to a non-empty one other than V9.
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->GetDevVersion(got), 0);
        QCOMPARE(got.customized, 0);
        QVERIFY(!got.version.empty() && got.version != "V9");
    }

    // A wall-linked alarm names its channel in two 32-bit halves.
    void wallAlarm()
    {
        // The id is 0x500000007, so l0 carries the low half 7 and l1 the high half 5.
        const long long big = (5LL << 32) + 7;
        simctl::RaiseWallAlarm(big);
        auto seen = OfType(m_events.Take(), EVENT_WALL_ALARM_LINKED);
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front().l0, 7LL);
        QCOMPARE(seen.front().l1, 5LL);
        // The demo's turnstile input links the face camera to the walls.
        std::list<CChannelBean> inputs;
        QCOMPARE(Svc()->DevGetChannelList(simctl::DeviceIdByName("NVR Lobby"), CHANNEL_TYPE_ALARM_IN, 0, inputs), 0);
        QVERIFY(inputs.size() >= 4);
        std::list<CChannelBean> faces;
        QCOMPARE(Svc()->DevGetChannelList(simctl::DeviceIdByName("Face Gate"), CHANNEL_TYPE_VIDEO, 0, faces), 0);
        QVERIFY(!faces.empty());
        // The fourth alarm input of the lobby NVR is raised, and one wall event is expected for
        // each face camera.
        simctl::RaiseAlarmOn(std::next(inputs.begin(), 3)->id, ALARM_TYPE_ALARM_INPUT_START);
        seen = OfType(m_events.Take(), EVENT_WALL_ALARM_LINKED);
        QCOMPARE(seen.size(), faces.size());
        // The first event carries the first face camera's id split into its low and high 32 bits,
        // like the 5 and 7 above.
        const unsigned long long id = static_cast<unsigned long long>(faces.front().id);
        QCOMPARE(seen.front().l0, static_cast<long long>(id & 0xFFFFFFFFULL));
        QCOMPARE(seen.front().l1, static_cast<long long>(id >> 32));
    }

private:
    // Collects wall events between Take() calls; init attaches it and cleanup detaches it.
    WallEvents m_events;
};

ORVANE_TEST(TestWallScenes);
#include "tst_wall_scenes.moc"
