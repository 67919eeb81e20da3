// The stand-in's wall definitions: adding, editing and deleting walls with
// their checks and events, the limits of wall controllers, the binding state
// of decoding channels, screen power of QV walls, and keeping it all.
#include <QtTest>

#include <algorithm>
#include <mutex>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common_util.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "wall_test_util.h"

namespace {

// Wall definition and sequence events in the order they came.
class DefEvents : public IObserver<CEventBean> {
public:
    // Keeps only wall definition and sequence events. For definition events it takes the wall from
    // lParam[0] and the kind from lParam[1]; sequence events are stored with wall 0 and kind -1.
    void OnServiceEvent(CEventBean* event) override
    {
        if (event->type != EVENT_WALL_DEFINITION_CHANGED && event->type != EVENT_WALL_SEQUENCE_CHANGED)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back({ event->type, event->type == EVENT_WALL_DEFINITION_CHANGED ? event->lParam[0] : 0,
            event->type == EVENT_WALL_DEFINITION_CHANGED ? static_cast<int>(event->lParam[1]) : -1 });
    }
    struct Seen {
        int type;
        long long wall;
        int kind;
    };
    // Waits until queued events are delivered, then swaps the vector out. Each call returns only
    // what arrived since the previous Take, which is why cases call Take() first to discard older
    // events.
    std::vector<Seen> Take()
    {
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Seen> out;
        out.swap(seen);
        return out;
    }

private:
    std::mutex mutex;
    std::vector<Seen> seen;
};

long long Controller()
{
    return simctl::DeviceIdByName("Wall Controller");
}

// Builds a channel id from a demo device found by name and an output number.
CHN_ID Output(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

// A card wall of 2 x 1 screens on the demo's decoding card; its id.
WALL_ID AddCardWall()
{
    // Returns -1 when the add fails, otherwise the id that the add filled in. No devId is set;
    // capabilitiesAndCounts checks that the add supplies the card's device itself.
    CVideoWallInfo wall;
    wall.wallType = VIDEO_WALL_TYPE_CARD;
    wall.name = "Card Wall";
    wall.columns = 2;
    wall.rows = 1;
    wall.screenFormat = 18;
    wall.bindings = { { 1, Output("Decoding Card", 1) }, { 2, Output("Decoding Card", 2) } };
    return CServiceManager::GetInstance()->VideoWallAddWall(wall) == 0 ? wall.id : -1;
}

// A QV wall on the controller of 2 x 1 screens bound to outputs `first` and `first + 1`.
CVideoWallInfo NewQv(const char* name, int first = 9)
{
    // With the default first = 9, screens 1 and 2 bind outputs 9 and 10, which
    // capabilitiesAndCounts shows as unbound. Output 1 already belongs to Control Room Wall.
    CVideoWallInfo wall;
    wall.wallType = VIDEO_WALL_TYPE_QV;
    wall.devId = Controller();
    wall.name = name;
    wall.columns = 2;
    wall.rows = 1;
    wall.screenFormat = 20;
    wall.bindings = { { 1, Output("Wall Controller", first) }, { 2, Output("Wall Controller", first + 1) } };
    return wall;
}

// One screen's span in window coordinates: a window of 2 * U by U covers a whole 2 x 1 wall.
constexpr int U = WALL_POS_UNITS_PER_SCREEN;

} // namespace

class TestWallDefs : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Starts each case and attaches m_events for wall events. cleanup detaches it again from
        // EVENT_GROUP_WALL_RES.
        QVERIFY(StartWallCase(&m_events));
    }
    void cleanup()
    {
        Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        simctl::ClearFaults();
        // The library clock is put back after screenPower moves it.
        simctl::SetCurTime(0);
        Svc()->SessionLogout();
    }

    void defaultLayoutAndPixels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // Expected rows by columns for a screen count: 0 gives the same 1 x 1 as 1, 5 gives 2 x 3,
        // and 12 gives 3 x 4.
        QTest::newRow("none") << 0 << 1 << 1;
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("five") << 5 << 2 << 3;
        QTest::newRow("nine") << 9 << 3 << 3;
        QTest::newRow("twelve") << 12 << 3 << 4;
        QTest::newRow("sixteen") << 16 << 4 << 4;
    }
    void defaultLayoutAndPixels()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, columns);
        int gotRows = 0;
        int gotColumns = 0;
        CCommonUtil::GetDefaultWallLayout(static_cast<unsigned int>(count), gotRows, gotColumns);
        QCOMPARE(gotRows, rows);
        QCOMPARE(gotColumns, columns);
    }

    // The demo: the controller's limits, the card's wall, what carries which wall.
    void capabilitiesAndCounts()
    {
        // The demo's card wall goes first, so that the add below fills in its device.
        QCOMPARE(Svc()->GetCardVideoWallCount(), 1);
        // Collects every card wall as a batch entry with result 0 and deletes them, leaving a
        // count of 0 before the new card wall is added.
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetList(walls), 0);
        std::list<CBatchTaskResult> demoCard;
        for (const CVideoWallInfo& wall : walls) {
            if (wall.wallType == VIDEO_WALL_TYPE_CARD)
                demoCard.emplace_back(wall.id, 0);
        }
        QCOMPARE(Svc()->VideoWallDelWall(demoCard), 0);
        QCOMPARE(Svc()->GetCardVideoWallCount(), 0);
        const WALL_ID card = AddCardWall();
        QVERIFY(card > 0);
        CVideoWallInfo held;
        QCOMPARE(Svc()->VideoWallGetWall(card, held), 0);
        QCOMPARE(held.devId, simctl::DeviceIdByName("Decoding Card"));
        CADUCapability cap;
        // The controller reports its limits; maxWalls 4 is what controllerWallLimit runs into.
        QCOMPARE(Svc()->QvDevGetCap(Controller(), cap), 0);
        QCOMPARE(cap.maxWalls, 4);
        QCOMPARE(cap.maxRows, 36);
        QCOMPARE(cap.maxColumns, 36);
        QVERIFY(cap.ledSupport != 0);
        QCOMPARE(cap.openMode, 2);
        QCOMPARE(cap.formats, (std::list<int> { 7, 18, 20, 25 }));
        // The Decoder Wall device has no QV capability and answers SVC_ERR_NOT_SUPPORTED.
        QCOMPARE(Svc()->QvDevGetCap(simctl::DeviceIdByName("Decoder Wall"), cap), SVC_ERR_NOT_SUPPORTED);
        QCOMPARE(Svc()->GetCardVideoWallCount(), 1);
        QCOMPARE(Svc()->VideoWallGetDevWallNum(Controller()), 1);
        // CheckDecDevWallExist returns 1 or 0 for whether a wall of that type is on the device,
        // not an error code.
        QCOMPARE(Svc()->CheckDecDevWallExist(simctl::DeviceIdByName("Decoding Card"), VIDEO_WALL_TYPE_CARD), 1);
        QCOMPARE(Svc()->CheckDecDevWallExist(simctl::DeviceIdByName("Decoding Card"), VIDEO_WALL_TYPE_DC), 0);
        // A channel bound on a wall counts as bound, except for that wall itself.
        int status = -1;
        // With wall 0, output 1 reports 1 because Control Room Wall binds it. Passing that wall's
        // own id reports 0, so a wall being edited does not see its own outputs as taken.
        QCOMPARE(Svc()->DevGetChannelStatus(Output("Wall Controller", 1), 0, status), 0);
        QCOMPARE(status, 1);
        QCOMPARE(Svc()->DevGetChannelStatus(Output("Wall Controller", 1), QvWall(), status), 0);
        QCOMPARE(status, 0);
        QCOMPARE(Svc()->DevGetChannelStatus(Output("Wall Controller", 9), 0, status), 0);
        QCOMPARE(status, 0);
    }

    void addRefusals_data()
    {
        // The `change` keyword selects exactly one fault to put into an otherwise valid NewQv
        // wall.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        QTest::newRow("no name") << "name" << SVC_ERR_INVALID_ARG;
        QTest::newRow("name taken") << "taken" << SVC_ERR_NAME_EXISTS;
        QTest::newRow("37 columns") << "wide" << SVC_ERR_INVALID_ARG;
        QTest::newRow("output of another wall") << "bound" << SVC_ERR_OUTPUT_IN_USE;
        QTest::newRow("output of another device") << "foreign" << SVC_ERR_INVALID_ARG;
        QTest::newRow("screen off the wall") << "screen" << SVC_ERR_INVALID_ARG;
        QTest::newRow("controller offline") << "offline" << SVC_ERR_DECODER_OFFLINE;
        QTest::newRow("controller refusing") << "refusing" << SVC_ERR_TIMEOUT;
    }
    void addRefusals()
    {
        QFETCH(QString, change);
        QFETCH(int, code);
        CVideoWallInfo wall = NewQv("New Wall");
        if (change == "name")
            wall.name.clear();
        else if (change == "taken")
            wall.name = "Control Room Wall";
        else if (change == "wide")
            wall.columns = 37;
        else if (change == "bound")
            wall.bindings[2] = Output("Wall Controller", 1);
        else if (change == "foreign")
            wall.bindings[2] = Output("Decoder Wall", 1);
        else if (change == "screen")
            wall.bindings[3] = Output("Wall Controller", 12);
        else if (change == "offline")
            QCOMPARE(simctl::SetDecoderOnline(Controller(), false), 0);
        else if (change == "refusing")
            QCOMPARE(simctl::SetDecoderRefusal(Controller(), SVC_ERR_TIMEOUT), 0);
        // Earlier events are discarded so the emptiness check below sees only this add.
        m_events.Take();
        QCOMPARE(Svc()->VideoWallAddWall(wall), code);
        // A refused add leaves the id at -1, the wall list stays at its three walls, and no event
        // is announced.
        QCOMPARE(wall.id, -1LL);
        std::list<CVideoWallInfo> walls;
        Svc()->VideoWallGetList(walls);
        QCOMPARE(walls.size(), size_t(3));
        QVERIFY(m_events.Take().empty());
    }

    // A controller carries four walls at most.
    void controllerWallLimit()
    {
        // The extras take outputs 5-6, 7-8 and 9-10, which together with Control Room Wall makes
        // four walls. The fifth uses free outputs 13-14, so only the wall limit can refuse it.
        for (int n = 0; n < 3; ++n) {
            CVideoWallInfo wall = NewQv(qPrintable(QStringLiteral("Extra %1").arg(n)), 5 + 2 * n);
            QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
        }
        CVideoWallInfo fifth = NewQv("Fifth", 13);
        QCOMPARE(Svc()->VideoWallAddWall(fifth), SVC_ERR_DEVICE_LIMIT);
        QCOMPARE(Svc()->VideoWallGetDevWallNum(Controller()), 4);
    }

    // Adding fills the id, keeps the record and announces it; windows go on it.
    void addEditDelete()
    {
        m_events.Take();
        CVideoWallInfo wall = NewQv("Second Wall");
        // A per-screen format for screen 2, which must come back unchanged.
        wall.screenFormats = { { 2, 18 } };
        QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
        QVERIFY(wall.id > 0);
        CVideoWallInfo held;
        QCOMPARE(Svc()->VideoWallGetWall(wall.id, held), 0);
        QCOMPARE(held.name, std::string("Second Wall"));
        QCOMPARE(held.bindings, wall.bindings);
        QCOMPARE(held.screenFormats, wall.screenFormats);
        // CheckWallExist returns 0 for a held wall and SVC_ERR_NOT_FOUND once it is deleted.
        QCOMPARE(Svc()->VideoWallCheckWallExist(held), 0);
        auto seen = m_events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front().wall, wall.id);
        QCOMPARE(seen.front().kind, int(WALL_DEF_ADDED));
        // The window covers both screens; after the edit to one column it no longer fits and is
        // removed.
        std::list<CVideoWallSceneWndInfo> wnds(1);
        wnds.front().right = 2 * U;
        wnds.front().bottom = U;
        wnds.front().resId = Controller();
        QCOMPARE(Svc()->VideoWallAddSceneWnds(wall.id, wnds), 0);
        std::list<CVideoWallSceneWndBean> read;
        QCOMPARE(Svc()->VideoWallGetSceneWndList(wall.id, read), 0);
        QCOMPARE(read.size(), size_t(1));

        // Editing keeps the type and controller; a narrower wall drops windows off it.
        held.wallType = VIDEO_WALL_TYPE_DC;
        held.devId = 1;
        held.name = "Renamed";
        held.columns = 1;
        held.bindings = { { 1, Output("Wall Controller", 9) } };
        QCOMPARE(Svc()->VideoWallEditWall(held), 0);
        CVideoWallInfo edited;
        Svc()->VideoWallGetWall(wall.id, edited);
        QCOMPARE(edited.wallType, int(VIDEO_WALL_TYPE_QV));
        QCOMPARE(edited.devId, Controller());
        QCOMPARE(edited.name, std::string("Renamed"));
        QCOMPARE(Svc()->VideoWallGetSceneWndList(wall.id, read), 0);
        QVERIFY(read.empty());
        seen = m_events.Take();
        QCOMPARE(seen.back().kind, int(WALL_DEF_EDITED));

        // Deleting answers per entry; its keyboard entry goes with it.
        std::list<long long> ids { wall.id };
        // Registers the wall as a keyboard real-time wall, to show that deleting the wall removes
        // that entry too.
        QCOMPARE(Svc()->NetKBSetRTWall(ids), 0);
        // A batch of the real wall and an unknown id: the call itself returns 0 and each entry
        // carries its own result.
        std::list<CBatchTaskResult> doomed(2);
        doomed.front().id = wall.id;
        doomed.back().id = 987654;
        QCOMPARE(Svc()->VideoWallDelWall(doomed), 0);
        QCOMPARE(doomed.front().result, 0);
        QCOMPARE(doomed.back().result, SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallCheckWallExist(held), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallEditWall(held), SVC_ERR_NOT_FOUND);
        std::list<CNetKBRTWallInfo> keyboard;
        Svc()->NetKBGetRTWall(keyboard);
        for (const CNetKBRTWallInfo& entry : keyboard)
            QVERIFY(entry.wallId != wall.id);
        seen = m_events.Take();
        QCOMPARE(seen.back().wall, wall.id);
        QCOMPARE(seen.back().kind, int(WALL_DEF_DELETED));
    }

    // An edit while a whole-wall sequence runs stops it first (46 before 44).
    void editStopsWholeWallSequence()
    {
        // Puts a window on the wall, starts the group sequence on its current scene, then edits
        // with unchanged data. The sequence stops, and its event comes before the definition
        // event.
        const WALL_ID wall = QvWall();
        CVideoWallSceneWndInfo wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.resId = Controller();
        QCOMPARE(Svc()->VideoWallAddSceneWnd(wall, wnd), 0);
        CVideoWallScene scene;
        Svc()->VideoWallGetCurScene(wall, VIDEO_WALL_TYPE_QV, scene);
        QCOMPARE(Svc()->VideoWallSetGroupPatrolStatus(wall, scene.sceneId, 1), 0);
        m_events.Take();
        CVideoWallInfo info;
        Svc()->VideoWallGetWall(wall, info);
        QCOMPARE(Svc()->VideoWallEditWall(info), 0);
        int patrol = -1;
        int paused = -1;
        QCOMPARE(simctl::GetWallSequenceState(wall, patrol, paused), 0);
        QCOMPARE(patrol, 0);
        const auto seen = m_events.Take();
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen.at(0).type, EVENT_WALL_SEQUENCE_CHANGED);
        QCOMPARE(seen.at(1).type, EVENT_WALL_DEFINITION_CHANGED);
    }

    // A wall that has never saved or started a scene names none as its
    // current one, in memory and in the kept site, after a restart too.
    void newWallNamesNoScene_data()
    {
        QTest::addColumn<QString>("wall"); // empty: a wall added now
        QTest::newRow("demo controller wall") << "Control Room Wall";
        QTest::newRow("demo decoder wall") << "Lobby Decoder Wall";
        QTest::newRow("demo card wall") << "Card Wall";
        QTest::newRow("added wall") << QString();
    }
    void newWallNamesNoScene()
    {
        QFETCH(QString, wall);
        CVideoWallInfo added = NewQv("Added Wall");
        // A named row uses the existing demo wall; an empty name adds NewQv("Added Wall") and uses
        // the id filled in, or -1 on failure.
        const WALL_ID id = !wall.isEmpty()     ? simctl::WallIdByName(wall.toStdString())
            : Svc()->VideoWallAddWall(added) == 0 ? added.id
                                                : -1;
        QVERIFY(id > 0);
        // A QCOMPARE failing inside the lambda only returns from the lambda, so
        // currentTestFailed() is checked afterwards to skip the restart.
        const auto expectNone = [id] {
            CVideoWallInfo info;
            QCOMPARE(Svc()->VideoWallGetWall(id, info), 0);
            CVideoWallScene scene;
            QCOMPARE(Svc()->VideoWallGetCurScene(id, info.wallType, scene), 0);
            QCOMPARE(scene.sceneId, COMMON_ID(0));
            std::list<CVideoWallSceneInfo> stored;
            QCOMPARE(Svc()->VideoWallGetSceneList(id, stored), 0);
            QVERIFY(stored.empty());
        };
        expectNone();
        if (QTest::currentTestFailed())
            return;
        // Restarts the library so the scene state is read back from the kept site.
        QVERIFY(RestartWallCase(&m_events));
        expectNone();
        // Reads the kept site file and finds this wall in videoWalls.walls by id; its "scene"
        // field must be 0. Going through QVariant gives a long long for the comparison.
        const QJsonObject site = QJsonDocument::fromJson(svctest::ReadFile(svctest::SitePath())).object();
        const QJsonArray kept = site.value("videoWalls").toObject().value("walls").toArray();
        const auto it = std::find_if(kept.begin(), kept.end(),
            [id](const QJsonValue& w) { return w.toObject().value("id").toVariant().toLongLong() == id; });
        QVERIFY(it != kept.end());
        QCOMPARE(it->toObject().value("scene").toVariant().toLongLong(), 0LL);
    }

    // Screen power: ports by the controller, protocol and times checked, on,
    // off, a delayed turn-off on the library's clock and its cancel.
    void screenPower()
    {
        const WALL_ID wall = QvWall();
        std::list<CVideoWallComCfgInfo> ports;
        // Two ports are listed, and the wall's current control port is the first.
        QCOMPARE(Svc()->VideoWallGetComInfoList(wall, ports), 0);
        QCOMPARE(ports.size(), size_t(2));
        CVideoWallScreenCtrlInfo ctrl;
        QCOMPARE(Svc()->VideoWallGetScreenCtrlInfo(wall, ctrl), 0);
        QCOMPARE(ctrl.comPort, ports.front().port);
        ctrl.comPort = ports.back().port;
        // Protocol 2 is accepted while 3 is refused, and port 99 is refused because it is not
        // among the listed ports.
        ctrl.protocol = 2;
        QCOMPARE(Svc()->VideoWallSetScreenCtrlInfo(wall, ctrl), 0);
        CVideoWallScreenCtrlInfo wrong = ctrl;
        wrong.protocol = 3;
        QCOMPARE(Svc()->VideoWallSetScreenCtrlInfo(wall, wrong), SVC_ERR_INVALID_ARG);
        wrong = ctrl;
        wrong.comPort = 99;
        QCOMPARE(Svc()->VideoWallSetScreenCtrlInfo(wall, wrong), SVC_ERR_INVALID_ARG);
        CVideoWallTimingSwitchInfo timing;
        timing.onEnabled = 1;
        timing.onTime = "07:30:00";
        QCOMPARE(Svc()->VideoWallSetTimingSwitchInfo(wall, timing), 0);
        timing.offEnabled = 1;
        timing.offTime = "25:00:00";
        // An on-time alone is accepted, but an off-time of 25:00:00 is refused, leaving the
        // earlier setting in place.
        QCOMPARE(Svc()->VideoWallSetTimingSwitchInfo(wall, timing), SVC_ERR_INVALID_ARG);

        // Fixes the library clock in seconds. With no delayed turn-off pending, deleting one gives
        // SVC_ERR_NOT_FOUND.
        simctl::SetCurTime(1'800'000'000);
        QCOMPARE(Svc()->VideoWallDelDelaySwitchPower(wall), SVC_ERR_NOT_FOUND);
        CVideoWallDelaySwitchInfo delay;
        delay.enabled = 1;
        delay.minutes = 5;
        QCOMPARE(Svc()->VideoWallDelaySwitchPower(wall, delay), 0);
        simctl::WallPowerState state;
        QCOMPARE(simctl::GetWallPower(wall, state), 0);
        QCOMPARE(state.screensOn, 1);
        // 5 minutes after 1,800,000,000 gives 1,800,000,000 + 5 * 60 = 1,800,000,300, while the
        // screens stay on until then.
        QCOMPARE(state.offDueAt, 1'800'000'300LL);
        QCOMPARE(Svc()->VideoWallDelDelaySwitchPower(wall), 0);
        QCOMPARE(Svc()->VideoWallDelaySwitchPower(wall, delay), 0);
        // After a cancel and a fresh request, moving the clock exactly to the due time turns the
        // screens off and clears offDueAt.
        simctl::SetCurTime(1'800'000'300);
        QCOMPARE(simctl::GetWallPower(wall, state), 0);
        QCOMPARE(state.screensOn, 0);
        QCOMPARE(state.offDueAt, 0LL);
        QCOMPARE(Svc()->VideoWallManualSwitchPower(wall, SCREEN_SWITCH_ON), 0);
        QCOMPARE(simctl::GetWallPower(wall, state), 0);
        QCOMPARE(state.screensOn, 1);
        // A delay of 721 minutes is refused.
        delay.minutes = 721;
        QCOMPARE(Svc()->VideoWallDelaySwitchPower(wall, delay), SVC_ERR_INVALID_ARG);
        // Decoder walls have no screen power.
        QCOMPARE(Svc()->VideoWallManualSwitchPower(simctl::WallIdByName("Lobby Decoder Wall"), 0),
            SVC_ERR_NOT_SUPPORTED);

        // Kept with the site.
        QVERIFY(RestartWallCase(&m_events));
        // Protocol, port and on-time come back from the kept site after the restart.
        QCOMPARE(simctl::GetWallPower(wall, state), 0);
        QCOMPARE(state.ctrl.protocol, 2);
        QCOMPARE(state.ctrl.comPort, ports.back().port);
        QCOMPARE(state.timing.onTime, std::string("07:30:00"));
    }

    // A refusing controller answers every call that reaches it and changes nothing.
    void refusingController()
    {
        const WALL_ID wall = QvWall();
        // Every call that reaches the controller returns the injected SVC_ERR_TIMEOUT, including
        // the edit, and the wall keeps its name. Setting the refusal to 0 restores normal answers.
        QCOMPARE(simctl::SetDecoderRefusal(Controller(), SVC_ERR_TIMEOUT), 0);
        CADUCapability cap;
        QCOMPARE(Svc()->QvDevGetCap(Controller(), cap), SVC_ERR_TIMEOUT);
        std::list<CVideoWallSceneWndBean> wnds;
        QCOMPARE(Svc()->VideoWallGetSceneWndList(wall, wnds), SVC_ERR_TIMEOUT);
        QCOMPARE(Svc()->VideoWallManualSwitchPower(wall, SCREEN_SWITCH_OFF), SVC_ERR_TIMEOUT);
        CVideoWallInfo info;
        Svc()->VideoWallGetWall(wall, info);
        info.name = "Other";
        QCOMPARE(Svc()->VideoWallEditWall(info), SVC_ERR_TIMEOUT);
        Svc()->VideoWallGetWall(wall, info);
        QCOMPARE(info.name, std::string("Control Room Wall"));
        QCOMPARE(simctl::SetDecoderRefusal(Controller(), 0), 0);
        QCOMPARE(Svc()->QvDevGetCap(Controller(), cap), 0);
    }

private:
    // m_events lives for the whole test object; each case attaches it in init and detaches it in
    // cleanup.
    DefEvents m_events;
};

ORVANE_TEST(TestWallDefs);
#include "tst_wall_defs.moc"
