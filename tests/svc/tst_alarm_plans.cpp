// Client alarm plans of the stand-in: what a plan keeps (64-bit ids, rules,
// carried action lists), what it is refused, batch deletes and enables, the
// time templates, alarm sub-types and alarm-to-wall tasks, with the events of
// group EVENT_GROUP_ALARM_CFG and what survives a restart.
#include <QtTest>

#include <functional>

#include "test_registry.h"
#include "video_test_util.h"
#include "wall_test_util.h"

using namespace videotest;
using svctest::Batch;

namespace {

// Every id the service hands out must exceed this, proving ids are kept as 64-bit values.
constexpr long long kHigh = 1LL << 32;
// Id of the template named "Work Day", as templatesAndADeletedOne reads back.
constexpr long long kWorkDay = 2;

using PlanChange = std::function<void(CAlarmPlanBean&)>;

bool Restart()
{
    // A started service has no session, so a restart needs a new login before anything can be
    // changed.
    return Svc()->CleanupService() == 0 && Svc()->StartupService() == 0 && svctest::LoginSuper() == 0;
}

long long Wall()
{
    return simctl::WallIdByName("Control Room Wall");
}

CLinkLiveBean Live(long long chn, int seconds)
{
    CLinkLiveBean l;
    l.chnId = chn;
    l.duration = seconds;
    return l;
}

// The rule id is left as the bean's default, so the service treats the rule as new and numbers it.
CAlarmLinkRule Rule(int type, int sub, long long source)
{
    CAlarmLinkRule r;
    r.source = CAlarmSrcBean(type, sub, source);
    return r;
}

// A plan on "Work Day" with the sound on and one rule for a camera's motion.
CAlarmPlanBean BasePlan(const char* name = "Lobby motion")
{
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = kWorkDay;
    plan.soundOn = 1;
    // The placeholders are stored and handed on unexpanded: alarmMeetsThePlans expects this exact
    // text in the sound event.
    plan.soundText = "${1} ${3}";
    plan.rules.push_back(Rule(ALARM_TYPE_MOTION_START, 0, Chn("NVR Lobby", 1)));
    return plan;
}

// Windows sit side by side, each 100 wide (left 0, 100, 200 and so on) and 100 high, with the
// first sub-window showing NVR Lobby channel 2. Negative window ids are local ones the service
// numbers 1, 2 and so on.
CVideoWallScene Task(const char* name, long long wallId, std::vector<long long> wndIds)
{
    CVideoWallScene task;
    task.name = name;
    task.wallId = wallId;
    int left = 0;
    for (long long id : wndIds) {
        CVideoWallSceneWndBean wnd;
        wnd.wndId = id;
        wnd.left = left;
        wnd.right = left + 100;
        wnd.bottom = 100;
        wnd.layout = VIDEO_LAYOUT_4;
        wnd.subWnds[0].chnId = Chn("NVR Lobby", 2);
        task.windows.push_back(wnd);
        left += 100;
    }
    return task;
}

// Per-entry codes in the list's order, for comparing a whole batch at once.
std::vector<int> Results(const std::list<CBatchTaskResult>& items)
{
    std::vector<int> codes;
    for (const CBatchTaskResult& i : items)
        codes.push_back(i.result);
    return codes;
}

std::vector<std::string> PlanNames()
{
    std::list<CAlarmPlanInfo> plans;
    Svc()->AlarmGetAllPlans(plans);
    std::vector<std::string> names;
    for (const CAlarmPlanInfo& p : plans)
        names.push_back(p.name);
    return names;
}

std::vector<long long> RuleIds(const CAlarmPlanBean& plan)
{
    std::vector<long long> ids;
    for (const CAlarmLinkRule& r : plan.rules)
        ids.push_back(r.ruleId);
    return ids;
}

bool SamePlan(const CAlarmPlanBean& a, const CAlarmPlanBean& b)
{
    // Compares the plan's own fields through its base part, then the rules pairwise in order; the
    // size check first keeps ra from running past the end of a.rules.
    if (static_cast<const CAlarmPlanInfo&>(a) != b || a.rules.size() != b.rules.size())
        return false;
    auto ra = a.rules.begin();
    for (const CAlarmLinkRule& rb : b.rules) {
        const CAlarmPlanActCfg& x = ra->actions;
        const CAlarmPlanActCfg& y = rb.actions;
        bool livesSame = x.lives.size() == y.lives.size();
        // Live views are compared field by field: channel, duration and extra.
        for (auto i = x.lives.begin(), j = y.lives.begin(); livesSame && i != x.lives.end(); ++i, ++j)
            livesSame = i->chnId == j->chnId && i->duration == j->duration && i->extra == j->extra;
        if (ra->ruleId != rb.ruleId || ra->source != rb.source || !livesSame || x.walls != y.walls
            || x.presets != y.presets || x.switches != y.switches || x.tvwalls != y.tvwalls
            || x.qvTvwalls != y.qvTvwalls || x.stores != y.stores || x.texts != y.texts)
            return false;
        ++ra;
    }
    return true;
}

std::vector<std::pair<int, long long>> CfgEvents(const svctest::RecordingObserver& seen)
{
    // Waits for delivery first, so events still queued from the step just done are included.
    simctl::WaitEventsDelivered();
    std::vector<std::pair<int, long long>> out;
    for (const CEventBean& e : seen.Events())
        out.emplace_back(e.type, e.lParam[0]);
    return out;
}

// What the alarm follow-ups carried: sound texts, live-view channels, failed actions.
class FollowUps : public IObserver<CEventBean> {
public:
    void OnServiceEvent(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (e->type == EVENT_ALARM_SOUND_TEXTS) {
            // For sound events lParam[1] holds the address of a list of texts, and for live-view
            // events a list of live-view beans; both lists are copied out while the event is being
            // delivered.
            const auto* list = reinterpret_cast<const std::list<std::string>*>(e->lParam[1]);
            texts.insert(texts.end(), list->begin(), list->end());
            ++soundEvents;
        } else if (e->type == EVENT_ALARM_LIVE_VIEW) {
            for (const CLinkLiveBean& l : *reinterpret_cast<const std::list<CLinkLiveBean>*>(e->lParam[1]))
                live.push_back(l.chnId);
        } else if (e->type == EVENT_ALARM_PRESET_FAILED || e->type == EVENT_ALARM_OUTPUT_FAILED) {
            // Failure events carry nothing the tests check beyond their type.
            failed.push_back(e->type);
        }
    }
    std::mutex mutex;
    int soundEvents = 0;
    std::vector<std::string> texts;
    std::vector<long long> live;
    std::vector<int> failed;
};

long long LocalTime(int year, int month, int day, int hour)
{
    // Seconds since the epoch of a local time on the hour, so the template rows depend on the
    // local clock and not on UTC.
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

} // namespace

// Lets a plan change be stored in a QTest data column.
Q_DECLARE_METATYPE(PlanChange)

class TestAlarmPlans : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoPlansKeepTheAlarmsSounding();
    void planKeepsEverythingWith64BitIds();
    void modifyNumbersOnlyNewRules();
    void refusedPlansStoreNothing_data();
    void refusedPlansStoreNothing();
    void nameCheck_data();
    void nameCheck();
    void deleteAndEnableReportEachEntry();
    void templatesAndADeletedOne();
    void subTypesLeaveAndReturn_data();
    void subTypesLeaveAndReturn();
    void subTypeWithoutName();
    void tasksNumberLocalWindowsAndOutliveTheirWall();
    void deletedTaskLeavesThePlans();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void actionsOnAnOfflineDeviceFail();
    void wallTasksPlayWhileTheirWallStands();
    void alarmMeetsThePlans_data();
    void alarmMeetsThePlans();

private:
    // Waits for delivery before clearing, so late events of earlier steps do not show up among
    // those of the next step.
    void ClearEvents()
    {
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(m_events.mutex);
        m_events.events.clear();
    }

    // Kept across cases; init clears it and attaches it to EVENT_GROUP_ALARM_CFG, and cleanup
    // detaches it.
    svctest::RecordingObserver m_events;
};

// The demo's plans and tasks out of the way: each case starts with none.
static void ClearDemoPlans()
{
    // Deletes every plan, then every task; per-entry results are ignored.
    std::list<CAlarmPlanInfo> plans;
    Svc()->AlarmGetAllPlans(plans);
    std::list<CBatchTaskResult> items;
    for (const CAlarmPlanInfo& p : plans)
        items.emplace_back(p.planId, -1);
    Svc()->AlarmDelPlan(items);
    std::list<CVideoWallSceneInfo> tasks;
    Svc()->AlarmGetAllTasks(tasks);
    items.clear();
    for (const CVideoWallSceneInfo& t : tasks)
        items.emplace_back(t.id, -1);
    Svc()->AlarmDelTask(items);
}

void TestAlarmPlans::init()
{
    svctest::FreshDemoSite();
    // LoginAs comes from the video test helpers; the case must start with the admin session.
    QCOMPARE(LoginAs("admin"), 0);
    // The demo-plan case keeps the demo's plans; every other case starts with no plans and no
    // tasks.
    if (QTest::currentTestFunction() != QLatin1String("demoPlansKeepTheAlarmsSounding"))
        ClearDemoPlans();
    // Events of the demo clean-up are cleared before the observer is attached, so each case sees
    // only its own changes.
    ClearEvents();
    QCOMPARE(Svc()->AttachServiceEvent(&m_events, EVENT_GROUP_ALARM_CFG), 0);
}

void TestAlarmPlans::cleanup()
{
    Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_ALARM_CFG);
    simctl::ClearFaults();
    Svc()->SessionLogout();
    // Starts the service again in case a case left it stopped, then resets the site for the next
    // case.
    Svc()->StartupService();
    simctl::ResetSite();
}

void TestAlarmPlans::demoPlansKeepTheAlarmsSounding()
{
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
    QVERIFY(!plans.empty());
    for (const CAlarmPlanInfo& p : plans) {
        // Demo plan ids lie above 32 bits too, and every demo plan has its sound on with a text.
        QVERIFY(p.planId > kHigh);
        QCOMPARE(p.soundOn, 1);
        QVERIFY(!p.soundText.empty());
    }
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    QCOMPARE(tasks.size(), size_t(1));

    // An alarm a demo plan covers sounds with the same text as one no plan covers.
    FollowUps seen;
    QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND), 0);
    // A Monday at 10 local time, inside the work-day template.
    simctl::SetCurTime(LocalTime(2026, 12, 14, 10));
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    simctl::RaiseAlarmOn(Chn("PTZ Dome Entrance", 1), ALARM_TYPE_MOTION_START);
    simctl::WaitEventsDelivered();
    Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND);
    // Undoes the simulated time set above before the checks run.
    simctl::SetCurTime(0);
    QCOMPARE(seen.soundEvents, 2);
    QCOMPARE(seen.texts.size(), size_t(2));
    // Two sound events with equal texts: the demo plan's text is the same as the fixed text of an
    // alarm no plan covers.
    QCOMPARE(seen.texts.back(), seen.texts.front());
}

void TestAlarmPlans::planKeepsEverythingWith64BitIds()
{
    // The task must exist before a plan's wall action can name it.
    CVideoWallScene task = Task("Lobby to wall", Wall(), { -1 });
    QCOMPARE(Svc()->AlarmAddTask(task), 0);

    CAlarmPlanBean plan = BasePlan();
    CAlarmLinkRule& motion = plan.rules.front();
    motion.actions.lives = { Live(Chn("NVR Lobby", 1), 60), Live(Chn("NVR Lobby", 2), 60) };
    motion.actions.presets.push_back({ Chn("NVR Lobby", 1), 3, "", "" });
    motion.actions.switches.push_back({ Chn("NVR Lobby", 1), -1, "", "" });
    // A wall action names a stored task with a duration of 120 seconds.
    motion.actions.walls.push_back({ task.sceneId, 120 });
    motion.actions.tvwalls.push_back({ Chn("NVR Lobby", 1), 7, 45 });
    motion.actions.qvTvwalls.push_back({ Chn("NVR Lobby", 2), 8, 50 });
    motion.actions.stores.push_back({ Chn("NVR Lobby", 1), 5, 10 });
    motion.actions.texts = { "kept", "as is" };
    plan.rules.push_back(Rule(ALARM_TYPE_DOOR_ACCESS, 100400, Chn("NVR Lobby", 3)));
    plan.rules.push_back(Rule(ALARM_TYPE_ALARM_INPUT_START, 0, Chn("NVR Lobby", 4)));

    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    QVERIFY(plan.planId > kHigh);
    const std::vector<long long> ids = RuleIds(plan);
    QCOMPARE(ids.size(), size_t(3));
    for (long long id : ids)
        QVERIFY(id > kHigh);
    QVERIFY(ids[0] != ids[1] && ids[1] != ids[2] && ids[0] != ids[2]);
    // The task's addition and the plan's addition each announce themselves once, in that order,
    // carrying the task's and the plan's ids.
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_TASKS_CHANGED, task.sceneId },
                                      { EVENT_ALARM_PLAN_ADDED, plan.planId } }));

    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, read), 0);
    QVERIFY(SamePlan(read, plan));
    // The low 32 bits name no plan.
    CAlarmPlanBean cut;
    // The id with only its low 32 bits is not found, so lookups use the whole 64-bit id.
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId & 0xFFFFFFFFLL, cut), SVC_ERR_NOT_FOUND);

    QVERIFY(Restart());
    CAlarmPlanBean after;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, after), 0);
    QVERIFY(SamePlan(after, plan));
    // Ids handed out after a restart are new.
    CAlarmPlanBean second = BasePlan("Second");
    QCOMPARE(Svc()->AlarmAddPlan(second), 0);
    // Ids handed out after the restart are greater than every id handed out before it, both for
    // plans and for rules.
    QVERIFY(second.planId > plan.planId);
    QVERIFY(second.rules.front().ruleId > ids[2]);
}

void TestAlarmPlans::modifyNumbersOnlyNewRules()
{
    CAlarmPlanBean plan = BasePlan();
    plan.rules.front().actions.texts = { "carried" };
    plan.rules.front().actions.stores.push_back({ Chn("NVR Lobby", 1), 1, 2 });
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    const long long kept = plan.rules.front().ruleId;

    CAlarmPlanBean edit;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, edit), 0);
    edit.name = "Renamed";
    edit.enabled = 0;
    // A rule added to an existing plan has no id yet; the stored rule keeps its id.
    edit.rules.push_back(Rule(ALARM_TYPE_TAMPERING_START, 0, Chn("NVR Lobby", 2)));
    edit.rules.front().actions.lives.push_back(Live(Chn("NVR Lobby", 2), 3600));
    ClearEvents();
    QCOMPARE(Svc()->AlarmModifyPlan(plan.planId, edit), 0);
    // One plan-changed event with the plan's id.
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_PLANS_CHANGED, plan.planId } }));

    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, read), 0);
    QCOMPARE(read.name, std::string("Renamed"));
    QCOMPARE(read.enabled, 0);
    const std::vector<long long> ids = RuleIds(read);
    // The kept rule keeps its id and the added one gets a greater one; actions carried on the kept
    // rule survive the edit, and the new rule has none.
    QCOMPARE(ids.front(), kept);
    QVERIFY(ids.back() > kept);
    QCOMPARE(read.rules.front().actions.texts, std::list<std::string> { "carried" });
    QCOMPARE(read.rules.front().actions.stores.size(), size_t(1));
    QVERIFY(read.rules.back().actions.stores.empty());

    // A dropped rule goes; its id is not reused for a new one.
    read.rules.pop_front();
    // The new rule has no id; after the edit it must not be given the dropped rule's id.
    read.rules.push_back(Rule(ALARM_TYPE_MOTION_START, 0, Chn("NVR Lobby", 1)));
    QCOMPARE(Svc()->AlarmModifyPlan(plan.planId, read), 0);
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, read), 0);
    QCOMPARE(read.rules.size(), size_t(2));
    QVERIFY(read.rules.back().ruleId != kept);
}

void TestAlarmPlans::refusedPlansStoreNothing_data()
{
    QTest::addColumn<PlanChange>("change");
    QTest::addColumn<int>("code");

    // A plan with n rules, each on a different channel (devices 901 and up, channel 1), to probe
    // the limit on sources; 128 pass and 129 are refused.
    auto sources = [](int n) {
        return [n](CAlarmPlanBean& p) {
            p.rules.clear();
            for (int i = 1; i <= n; ++i)
                p.rules.push_back(Rule(ALARM_TYPE_MOTION_START, 0, CChannelBean::MakeId(900 + i, 1)));
        };
    };
    // `perSource` actions of `kind` on each of `rules` rules.
    auto actions = [](int rules, int perSource, int kind) {
        // kind 0 adds live views, 1 presets, 2 outputs; each rule gets perSource actions on
        // channel 2 of devices 1 to perSource.
        return [=](CAlarmPlanBean& p) {
            p.rules.clear();
            for (int r = 1; r <= rules; ++r) {
                CAlarmLinkRule rule = Rule(ALARM_TYPE_MOTION_START, 0, CChannelBean::MakeId(r, 1));
                for (int a = 1; a <= perSource; ++a) {
                    const long long chn = CChannelBean::MakeId(a, 2);
                    if (kind == 0)
                        rule.actions.lives.push_back(Live(chn, 30));
                    else if (kind == 1)
                        rule.actions.presets.push_back({ chn, 1, "", "" });
                    else
                        rule.actions.switches.push_back({ chn, -1, "", "" });
                }
                p.rules.push_back(rule);
            }
        };
    };
    QTest::newRow("128 sources") << PlanChange(sources(128)) << 0;
    QTest::newRow("129 sources") << PlanChange(sources(129)) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("16 live views of a source") << PlanChange(actions(1, 16, 0)) << 0;
    QTest::newRow("17 live views of a source") << PlanChange(actions(1, 17, 0)) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("17 presets of a source") << PlanChange(actions(1, 17, 1)) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("17 outputs of a source") << PlanChange(actions(1, 17, 2)) << SVC_ERR_OUT_OF_RANGE;
    // Sixteen rules of sixteen presets make 256 and pass; seventeen rules make 272 and are
    // refused, the same for outputs.
    QTest::newRow("256 presets in the plan") << PlanChange(actions(16, 16, 1)) << 0;
    QTest::newRow("272 presets in the plan") << PlanChange(actions(17, 16, 1)) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("272 outputs in the plan") << PlanChange(actions(17, 16, 2)) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("blank name") << PlanChange([](CAlarmPlanBean& p) { p.name = "  "; }) << SVC_ERR_INVALID_ARG;
    // Names clash regardless of case: "EXISTING" is taken by the stored "Existing".
    QTest::newRow("taken name, other case")
        << PlanChange([](CAlarmPlanBean& p) { p.name = "EXISTING"; }) << SVC_ERR_NAME_EXISTS;
    QTest::newRow("unknown template") << PlanChange([](CAlarmPlanBean& p) { p.templateId = 99; })
                                      << SVC_ERR_NOT_FOUND;
    QTest::newRow("no template") << PlanChange([](CAlarmPlanBean& p) { p.templateId = -1; }) << SVC_ERR_NOT_FOUND;
    // Live views may last from 10 to 3600 seconds, both ends included; 9 and 3601 are refused.
    QTest::newRow("live view 10 s")
        << PlanChange([](CAlarmPlanBean& p) { p.rules.front().actions.lives.push_back(Live(1LL << 16, 10)); }) << 0;
    QTest::newRow("live view 9 s")
        << PlanChange([](CAlarmPlanBean& p) { p.rules.front().actions.lives.push_back(Live(1LL << 16, 9)); })
        << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("wall task 29 s") << PlanChange([](CAlarmPlanBean& p) {
        // Runs once for the plan being added and once for the edit, so each wall row stores two
        // tasks before the checks; a wall duration of 29 seconds is refused, and 30 passes in
        // deletedTaskLeavesThePlans.
        CVideoWallScene task = Task("T", Wall(), { -1 });
        Svc()->AlarmAddTask(task);
        p.rules.front().actions.walls.push_back({ task.sceneId, 29 });
    }) << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("live view 3601 s")
        << PlanChange([](CAlarmPlanBean& p) { p.rules.front().actions.lives.push_back(Live(1LL << 16, 3601)); })
        << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("wall task 0 s") << PlanChange([](CAlarmPlanBean& p) {
        CVideoWallScene task = Task("T", Wall(), { -1 });
        Svc()->AlarmAddTask(task);
        p.rules.front().actions.walls.push_back({ task.sceneId, 0 });
    }) << SVC_ERR_OUT_OF_RANGE;
    // A task id nobody stored is refused as not found.
    QTest::newRow("wall task not stored")
        << PlanChange([](CAlarmPlanBean& p) { p.rules.front().actions.walls.push_back({ kHigh + 5, 60 }); })
        << SVC_ERR_NOT_FOUND;
    QTest::newRow("rule id of another plan") << PlanChange([](CAlarmPlanBean& p) {
        // When the change runs for the plan being added, only "Existing" is stored, so its first
        // rule id is taken; a rule id owned by another plan is refused as not found.
        CAlarmPlanBean existing;
        std::list<CAlarmPlanInfo> all;
        Svc()->AlarmGetAllPlans(all);
        Svc()->AlarmGetPlan(all.front().planId, existing);
        p.rules.front().ruleId = existing.rules.front().ruleId;
    }) << SVC_ERR_NOT_FOUND;
    QTest::newRow("same source twice")
        << PlanChange([](CAlarmPlanBean& p) {
               CAlarmLinkRule again = p.rules.front();
               // The copy has a fresh id but the same source; two rules on one source are refused.
               again.ruleId = -1;
               p.rules.push_back(again);
           }) << SVC_ERR_INVALID_ARG;
    QTest::newRow("sound switch 2") << PlanChange([](CAlarmPlanBean& p) { p.soundOn = 2; }) << SVC_ERR_INVALID_ARG;
}

void TestAlarmPlans::refusedPlansStoreNothing()
{
    QFETCH(PlanChange, change);
    QFETCH(int, code);
    CAlarmPlanBean existing = BasePlan("Existing");
    QCOMPARE(Svc()->AlarmAddPlan(existing), 0);

    // Adding, and the same change made to a stored plan.
    CAlarmPlanBean added = BasePlan();
    // The same change goes into a new plan and into an edit of a stored one; both must give the
    // same code.
    change(added);
    CAlarmPlanBean target = BasePlan("Target");
    QCOMPARE(Svc()->AlarmAddPlan(target), 0);
    CAlarmPlanBean edit = target;
    change(edit);
    ClearEvents();
    // The site file's bytes before the calls; a refused call must leave the file byte for byte as
    // it was.
    const QByteArray before = svctest::ReadFile(svctest::SitePath());

    QCOMPARE(Svc()->AlarmAddPlan(added), code);
    QCOMPARE(Svc()->AlarmModifyPlan(target.planId, edit), code);
    if (code != 0) {
        // After a refusal only the two plans stored by this case exist, the target is unchanged
        // and no event was sent.
        QCOMPARE(PlanNames(), (std::vector<std::string> { "Existing", "Target" }));
        CAlarmPlanBean read;
        QCOMPARE(Svc()->AlarmGetPlan(target.planId, read), 0);
        QVERIFY(SamePlan(read, target));
        QCOMPARE(svctest::ReadFile(svctest::SitePath()), before);
        QVERIFY(CfgEvents(m_events).empty());
    } else {
        // An accepted row gives one event for the add and one for the modify.
        QCOMPARE(CfgEvents(m_events).size(), size_t(2));
    }
}

void TestAlarmPlans::nameCheck_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("blank") << false << "" << SVC_ERR_INVALID_ARG;
    QTest::newRow("spaces") << false << "   " << SVC_ERR_INVALID_ARG;
    QTest::newRow("new name") << false << "Fresh" << 0;
    QTest::newRow("another plan's, other case") << false << "gate ALARM" << SVC_ERR_NAME_EXISTS;
    QTest::newRow("its own name") << true << "Gate alarm" << 0;
    QTest::newRow("its own name, other case") << true << "GATE ALARM" << 0;
    QTest::newRow("the other plan's name") << true << "yard" << SVC_ERR_NAME_EXISTS;
}

void TestAlarmPlans::nameCheck()
{
    QFETCH(bool, own);
    QFETCH(QString, name);
    QFETCH(int, code);
    CAlarmPlanBean gate = BasePlan("Gate alarm");
    CAlarmPlanBean yard = BasePlan("Yard");
    QCOMPARE(Svc()->AlarmAddPlan(gate), 0);
    QCOMPARE(Svc()->AlarmAddPlan(yard), 0);
    CAlarmPlanInfo info;
    // A plan id of -1 checks the name for a new plan; a plan's own id lets it keep its own name in
    // any case, while another plan's name in any case clashes.
    info.planId = own ? gate.planId : -1;
    info.name = name.toStdString();
    QCOMPARE(Svc()->CheckAlarmNameExit(info), code);
}

void TestAlarmPlans::deleteAndEnableReportEachEntry()
{
    CAlarmPlanBean a = BasePlan("A");
    CAlarmPlanBean b = BasePlan("B");
    CAlarmPlanBean c = BasePlan("C");
    QCOMPARE(Svc()->AlarmAddPlan(a), 0);
    QCOMPARE(Svc()->AlarmAddPlan(b), 0);
    QCOMPARE(Svc()->AlarmAddPlan(c), 0);
    ClearEvents();

    // Only b's entry fails, once, with a busy code; the id kHigh + 99 is no plan.
    simctl::FailEntriesOnce("AlarmEnablePlan", { b.planId }, SVC_ERR_BUSY);
    std::list<CBatchTaskResult> items = Batch({ a.planId, b.planId, kHigh + 99 });
    QCOMPARE(Svc()->AlarmEnablePlan(0, items), 0);
    QCOMPARE(Results(items), (std::vector<int> { 0, SVC_ERR_BUSY, SVC_ERR_NOT_FOUND }));
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
    std::vector<int> enabled;
    for (const CAlarmPlanInfo& p : plans)
        enabled.push_back(p.enabled);
    // Plans come back in the order they were added: only a was disabled, b kept its state because
    // its entry failed, and c was not in the batch.
    QCOMPARE(enabled, (std::vector<int> { 0, 1, 1 }));
    // A batch announces itself once with 0 in lParam[0], not once per entry.
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_PLANS_CHANGED, 0 } }));

    // Nothing succeeding announces nothing; a bad switch value is refused.
    ClearEvents();
    items = Batch({ kHigh + 99 });
    QCOMPARE(Svc()->AlarmEnablePlan(1, items), 0);
    QCOMPARE(Results(items), (std::vector<int> { SVC_ERR_NOT_FOUND }));
    items = Batch({ a.planId });
    // Switch values other than 0 and 1 are refused for the whole call.
    QCOMPARE(Svc()->AlarmEnablePlan(2, items), SVC_ERR_INVALID_ARG);
    QVERIFY(CfgEvents(m_events).empty());

    simctl::FailEntriesOnce("AlarmDelPlan", { c.planId }, SVC_ERR_BUSY);
    items = Batch({ a.planId, c.planId });
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(Results(items), (std::vector<int> { 0, SVC_ERR_BUSY }));
    // a is gone and c stayed because its entry failed; the same two plans are still there after a
    // restart.
    QCOMPARE(PlanNames(), (std::vector<std::string> { "B", "C" }));
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_PLANS_CHANGED, 0 } }));
    QVERIFY(Restart());
    QCOMPARE(PlanNames(), (std::vector<std::string> { "B", "C" }));
}

void TestAlarmPlans::templatesAndADeletedOne()
{
    std::list<long long> ids;
    // TempQueryElement's ids come in the same order as TemplateGetAll's list, so the loop walks
    // both together.
    QCOMPARE(Svc()->TempQueryElement(ids), 0);
    std::list<CPlanTemplateInfo> all;
    QCOMPARE(Svc()->TemplateGetAll(all), 0);
    QCOMPARE(all.size(), ids.size());
    auto id = ids.begin();
    for (const CPlanTemplateInfo& t : all) {
        CPlanTemplateBean bean;
        QCOMPARE(Svc()->TempGetElement(*id++, bean), 0);
        QCOMPARE(t.templateId, bean.lTempId);
        QCOMPARE(t.name, bean.strTempName);
        QCOMPARE(t.description, bean.oPlan.strInfo);
    }
    CPlanTemplateInfo info;
    QCOMPARE(Svc()->TempGetInfo(kWorkDay, info), 0);
    QCOMPARE(info.name, std::string("Work Day"));

    CAlarmPlanBean plan = BasePlan();
    plan.templateId = 4;
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    // Removing template 4 a second time reports it as not found, showing the first call took it
    // out.
    QCOMPARE(simctl::RemovePlanTemplate(4), 0);
    QCOMPARE(simctl::RemovePlanTemplate(4), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->TempGetInfo(4, info), SVC_ERR_NOT_FOUND);
    // The plan still names it; storing it again needs a template that exists.
    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, read), 0);
    // The plan keeps naming the removed template, but storing it again is refused until it names a
    // template that exists.
    QCOMPARE(read.templateId, 4LL);
    QCOMPARE(Svc()->AlarmModifyPlan(plan.planId, read), SVC_ERR_NOT_FOUND);
    read.templateId = kWorkDay;
    QCOMPARE(Svc()->AlarmModifyPlan(plan.planId, read), 0);
}

void TestAlarmPlans::subTypesLeaveAndReturn_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<qlonglong>("subType");
    QTest::newRow("alarm panel") << int(ALARM_GROUP_ALARM_PANEL) << 100002LL;
    QTest::newRow("door") << int(ALARM_GROUP_DOOR) << 100401LL;
}

void TestAlarmPlans::subTypesLeaveAndReturn()
{
    QFETCH(int, group);
    QFETCH(qlonglong, subType);
    // The other group's list is read before and after to show that the changes touch one group
    // only.
    const int other = group == ALARM_GROUP_DOOR ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR;
    std::list<long long> otherBefore;
    QCOMPARE(Svc()->GetAlarmType(other, otherBefore), 0);
    std::list<long long> types;
    QCOMPARE(Svc()->GetAlarmType(group, types), 0);
    QVERIFY(std::find(types.begin(), types.end(), subType) != types.end());

    // The removal is kept across a restart.
    QCOMPARE(Svc()->RemoveAlarmSubType(subType), 0);
    QVERIFY(Restart());
    QCOMPARE(Svc()->GetAlarmType(group, types), 0);
    QVERIFY(std::find(types.begin(), types.end(), subType) == types.end());
    // A plan using it puts it back, once.
    QCOMPARE(Svc()->CheckAlarmSubType(subType), 0);
    QCOMPARE(Svc()->CheckAlarmSubType(subType), 0);
    QCOMPARE(Svc()->GetAlarmType(group, types), 0);
    QCOMPARE(std::count(types.begin(), types.end(), subType), 1L);
    std::list<long long> otherAfter;
    QCOMPARE(Svc()->GetAlarmType(other, otherAfter), 0);
    QCOMPARE(otherAfter, otherBefore);

    // A sub-type never listed is not found for removal or for checking.
    QCOMPARE(Svc()->RemoveAlarmSubType(42), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->CheckAlarmSubType(42), SVC_ERR_NOT_FOUND);
}

void TestAlarmPlans::subTypeWithoutName()
{
    std::list<long long> ids;
    QCOMPARE(Svc()->AlarmGetSubTypeList(ids), 0);
    int unnamed = 0;
    for (long long id : ids) {
        std::string name;
        unnamed += Svc()->AlarmGetSubTypeName(id, name) == SVC_ERR_NOT_FOUND ? 1 : 0;
    }
    // Exactly one listed sub-type has no name.
    QCOMPARE(unnamed, 1);
}

void TestAlarmPlans::tasksNumberLocalWindowsAndOutliveTheirWall()
{
    CVideoWallScene task = Task("Lobby to wall", Wall(), { -1, -2 });
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    QVERIFY(task.sceneId > kHigh);
    std::vector<long long> wnds;
    for (const CVideoWallSceneWndBean& w : task.windows)
        wnds.push_back(w.wndId);
    // The local ids -1 and -2 are numbered 1 and 2 within the task.
    QCOMPARE(wnds, (std::vector<long long> { 1, 2 }));

    // A window added on the local copy gets an id of its own; the others keep theirs.
    CVideoWallScene edit;
    QCOMPARE(Svc()->AlarmGetTask(task.sceneId, edit), 0);
    // Borrows a window with local id -1 from a throwaway task; only the window is used.
    edit.windows.push_back(Task("", 0, { -1 }).windows.front());
    edit.name = "Renamed";
    QCOMPARE(Svc()->AlarmModifyTask(edit), 0);
    CVideoWallScene read;
    QCOMPARE(Svc()->AlarmGetTask(task.sceneId, read), 0);
    wnds.clear();
    for (const CVideoWallSceneWndBean& w : read.windows)
        wnds.push_back(w.wndId);
    // The added window gets 3 while the others keep 1 and 2, and the window contents are kept.
    QCOMPARE(wnds, (std::vector<long long> { 1, 2, 3 }));
    QCOMPARE(read.windows.front().subWnds.at(0).chnId, Chn("NVR Lobby", 2));
    // Adding and modifying the task each send one tasks-changed event with the task's id.
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_TASKS_CHANGED, task.sceneId },
                                      { EVENT_ALARM_TASKS_CHANGED, task.sceneId } }));

    // A task for an unknown wall is refused as not found, and one with a blank name as invalid.
    CVideoWallScene bad = Task("Nowhere", kHigh + 7, { -1 });
    QCOMPARE(Svc()->AlarmAddTask(bad), SVC_ERR_NOT_FOUND);
    bad = Task(" ", Wall(), { -1 });
    QCOMPARE(Svc()->AlarmAddTask(bad), SVC_ERR_INVALID_ARG);

    std::list<CBatchTaskResult> walls = Batch({ Wall() });
    // Deleting the wall leaves the task in place, and it survives a restart with its name and
    // three windows.
    QCOMPARE(Svc()->VideoWallDelWall(walls), 0);
    QVERIFY(Restart());
    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(Svc()->AlarmGetAllTasks(all), 0);
    QCOMPARE(all.size(), size_t(1));
    QCOMPARE(all.front().id, task.sceneId);
    QCOMPARE(all.front().name, std::string("Renamed"));
    QCOMPARE(Svc()->AlarmGetTask(task.sceneId, read), 0);
    QCOMPARE(read.windows.size(), size_t(3));
}

void TestAlarmPlans::deletedTaskLeavesThePlans()
{
    CVideoWallScene kept = Task("Kept", Wall(), { -1 });
    CVideoWallScene gone = Task("Gone", Wall(), { -1 });
    QCOMPARE(Svc()->AlarmAddTask(kept), 0);
    QCOMPARE(Svc()->AlarmAddTask(gone), 0);
    CAlarmPlanBean plan = BasePlan();
    // Both durations lie at the ends of the allowed range, 30 and 3600 seconds.
    plan.rules.front().actions.walls = { { kept.sceneId, 30 }, { gone.sceneId, 3600 } };
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    ClearEvents();

    std::list<CBatchTaskResult> items = Batch({ gone.sceneId, kHigh + 3 });
    // Deleting a task removes its wall action from every plan that named it, with one
    // tasks-changed and one plans-changed event, both with 0.
    QCOMPARE(Svc()->AlarmDelTask(items), 0);
    QCOMPARE(Results(items), (std::vector<int> { 0, SVC_ERR_NOT_FOUND }));
    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(plan.planId, read), 0);
    QCOMPARE(read.rules.front().actions.walls, (std::list<CLinkWallBean> { { kept.sceneId, 30 } }));
    QCOMPARE(CfgEvents(m_events), (std::vector<std::pair<int, long long>> { { EVENT_ALARM_TASKS_CHANGED, 0 },
                                      { EVENT_ALARM_PLANS_CHANGED, 0 } }));
    CVideoWallScene task;
    QCOMPARE(Svc()->AlarmGetTask(gone.sceneId, task), SVC_ERR_NOT_FOUND);
}

void TestAlarmPlans::failuresChangeNothing_data()
{
    QTest::addColumn<QString>("op");
    // One row per operation that can be made to fail; each name must have an entry in the call map
    // of failuresChangeNothing.
    for (const char* op : { "AlarmGetAllPlans", "AlarmGetPlan", "AlarmAddPlan", "AlarmModifyPlan", "AlarmDelPlan",
             "AlarmEnablePlan", "CheckAlarmNameExit", "TemplateGetAll", "TempGetInfo", "RemoveAlarmSubType",
             "CheckAlarmSubType", "AlarmGetAllTasks", "AlarmGetTask", "AlarmAddTask", "AlarmModifyTask",
             "AlarmDelTask" })
        QTest::newRow(op) << QString::fromLatin1(op);
}

void TestAlarmPlans::failuresChangeNothing()
{
    QFETCH(QString, op);
    CVideoWallScene task = Task("T", Wall(), { -1 });
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    CAlarmPlanBean plan = BasePlan();
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    ClearEvents();
    const QByteArray before = svctest::ReadFile(svctest::SitePath());
    std::list<long long> panelBefore;
    Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panelBefore);

    // Only the next call of the named operation fails with a busy code.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_BUSY);
    CAlarmPlanBean bean = plan;
    CAlarmPlanBean fresh = BasePlan("Fresh");
    CAlarmPlanInfo info = plan;
    CPlanTemplateInfo tmpl;
    CVideoWallScene scene = task;
    CVideoWallScene freshTask = Task("Fresh", Wall(), { -1 });
    std::list<CAlarmPlanInfo> plans;
    std::list<CPlanTemplateInfo> templates;
    std::list<CVideoWallSceneInfo> tasks;
    std::list<CBatchTaskResult> planItems = Batch({ plan.planId });
    std::list<CBatchTaskResult> taskItems = Batch({ task.sceneId });
    // Maps each row's operation name to one call of it; at() throws for a name that is missing.
    const std::map<QString, std::function<int()>> calls {
        { "AlarmGetAllPlans", [&] { return Svc()->AlarmGetAllPlans(plans); } },
        { "AlarmGetPlan", [&] { return Svc()->AlarmGetPlan(plan.planId, bean); } },
        { "AlarmAddPlan", [&] { return Svc()->AlarmAddPlan(fresh); } },
        { "AlarmModifyPlan", [&] { return Svc()->AlarmModifyPlan(plan.planId, bean); } },
        { "AlarmDelPlan", [&] { return Svc()->AlarmDelPlan(planItems); } },
        { "AlarmEnablePlan", [&] { return Svc()->AlarmEnablePlan(0, planItems); } },
        { "CheckAlarmNameExit", [&] { return Svc()->CheckAlarmNameExit(info); } },
        { "TemplateGetAll", [&] { return Svc()->TemplateGetAll(templates); } },
        { "TempGetInfo", [&] { return Svc()->TempGetInfo(kWorkDay, tmpl); } },
        { "RemoveAlarmSubType", [&] { return Svc()->RemoveAlarmSubType(panelBefore.front()); } },
        { "CheckAlarmSubType", [&] { return Svc()->CheckAlarmSubType(100005); } },
        { "AlarmGetAllTasks", [&] { return Svc()->AlarmGetAllTasks(tasks); } },
        { "AlarmGetTask", [&] { return Svc()->AlarmGetTask(task.sceneId, scene); } },
        { "AlarmAddTask", [&] { return Svc()->AlarmAddTask(freshTask); } },
        { "AlarmModifyTask", [&] { return Svc()->AlarmModifyTask(scene); } },
        { "AlarmDelTask", [&] { return Svc()->AlarmDelTask(taskItems); } },
    };
    QCOMPARE(calls.at(op)(), SVC_ERR_BUSY);
    QCOMPARE(svctest::ReadFile(svctest::SitePath()), before);
    // A failed add leaves the bean's id at its default: -1 for plans and 0 for tasks.
    QCOMPARE(fresh.planId, -1LL);
    QCOMPARE(freshTask.sceneId, 0LL);
    std::list<long long> panelAfter;
    Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panelAfter);
    // The alarm panel sub-types must be untouched too, which covers the failed sub-type removal.
    QCOMPARE(panelAfter, panelBefore);
    QVERIFY(CfgEvents(m_events).empty());
    // The next call runs.
    QCOMPARE(calls.at(op)(), 0);
}

void TestAlarmPlans::actionsOnAnOfflineDeviceFail()
{
    FollowUps seen;
    QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_LINKAGE), 0);
    CAlarmPlanBean plan = BasePlan();
    // Template 1 holds at every time, so the test does not depend on the clock.
    plan.templateId = 1; // all day
    plan.rules.front().actions.presets.push_back({ Chn("PTZ Dome Entrance", 1), 2, "", "" });
    plan.rules.front().actions.switches.push_back({ Chn("NVR Parking", 1), -1, "", "" });
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);

    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    simctl::WaitEventsDelivered();
    // With the devices online the alarm runs the preset and the output without failures.
    QVERIFY(seen.failed.empty());
    QCOMPARE(simctl::SetDeviceStatus(DeviceNamed("PTZ Dome Entrance"), SVC_ERR_DEVICE_OFFLINE), 0);
    QCOMPARE(simctl::SetDeviceStatus(DeviceNamed("NVR Parking"), SVC_ERR_DEVICE_OFFLINE), 0);
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    simctl::WaitEventsDelivered();
    Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_LINKAGE);
    // With both devices offline the alarm reports a failed preset and then a failed output, in
    // that order.
    QCOMPARE(seen.failed, (std::vector<int> { EVENT_ALARM_PRESET_FAILED, EVENT_ALARM_OUTPUT_FAILED }));
}

void TestAlarmPlans::wallTasksPlayWhileTheirWallStands()
{
    WallEvents walls;
    QCOMPARE(Svc()->AttachServiceEvent(&walls, EVENT_GROUP_WALL_RES), 0);
    CVideoWallScene task = Task("Lobby to wall", Wall(), { -1, -2 });
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    CAlarmPlanBean plan = BasePlan();
    plan.templateId = 1; // all day
    plan.rules.front().actions.walls.push_back({ task.sceneId, 45 });
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    // Drops the wall events caused by setting up the task and the plan.
    walls.Take();

    auto linkedChannels = [&walls] {
        std::vector<long long> chns;
        // Each linked event carries a channel id split in two, the high 32 bits in l1 and the low
        // 32 bits in l0, joined back here.
        for (const WallEvents::Seen& e : walls.Take()) {
            if (e.type == EVENT_WALL_ALARM_LINKED)
                chns.push_back(static_cast<long long>((static_cast<unsigned long long>(e.l1) << 32)
                    | static_cast<unsigned long long>(e.l0)));
        }
        return chns;
    };
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    // One linked channel per window of the task, both showing NVR Lobby channel 2.
    QCOMPARE(linkedChannels(), (std::vector<long long> { Chn("NVR Lobby", 2), Chn("NVR Lobby", 2) }));

    std::list<CBatchTaskResult> gone = Batch({ Wall() });
    QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
    walls.Take();
    // With the wall deleted the task still exists, but the alarm links nothing to it.
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    QVERIFY(linkedChannels().empty());
    Svc()->DetachServiceEvent(&walls, EVENT_GROUP_WALL_RES);
}

void TestAlarmPlans::alarmMeetsThePlans_data()
{
    QTest::addColumn<PlanChange>("change");
    QTest::addColumn<qlonglong>("time");
    // Each row's expected sound texts and number of live-view channels; an empty list means no
    // sound event at all.
    QTest::addColumn<QStringList>("texts"); // "fixed": the text of alarms without a plan
    QTest::addColumn<int>("liveCount");

    const PlanChange none = [](CAlarmPlanBean&) {};
    const qlonglong monday10 = LocalTime(2026, 12, 14, 10);
    // A Monday at 10, inside the work-day template, so the plan applies and its two live views are
    // sent.
    QTest::newRow("inside the template") << none << monday10 << QStringList { "${1} ${3}" } << 2;
    // The same Monday at 19, and the Saturday after it at 10, both fall outside the work-day
    // template.
    QTest::newRow("after hours") << none << qlonglong(LocalTime(2026, 12, 14, 19)) << QStringList { "fixed" } << 0;
    QTest::newRow("saturday") << none << qlonglong(LocalTime(2026, 12, 19, 10)) << QStringList { "fixed" } << 0;
    QTest::newRow("disabled plan") << PlanChange([](CAlarmPlanBean& p) { p.enabled = 0; }) << monday10
                                   << QStringList { "fixed" } << 0;
    // With the sound off there is no sound event, but the live views still come.
    QTest::newRow("sound off") << PlanChange([](CAlarmPlanBean& p) { p.soundOn = 0; }) << monday10
                               << QStringList() << 2;
    // Moving the rule to another source or alarm type means the raised alarm meets no plan.
    QTest::newRow("another source") << PlanChange([](CAlarmPlanBean& p) {
        p.rules.front().source.sourceId = Chn("NVR Lobby", 2);
    }) << monday10 << QStringList { "fixed" } << 0;
    QTest::newRow("another type") << PlanChange([](CAlarmPlanBean& p) {
        p.rules.front().source.alarmType = ALARM_TYPE_TAMPERING_START;
    }) << monday10 << QStringList { "fixed" } << 0;
}

void TestAlarmPlans::alarmMeetsThePlans()
{
    QFETCH(PlanChange, change);
    QFETCH(qlonglong, time);
    QFETCH(QStringList, texts);
    QFETCH(int, liveCount);
    FollowUps seen;
    QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND), 0);
    QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE), 0);

    // The fixed text of an alarm that meets no plan.
    simctl::SetCurTime(time);
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    simctl::WaitEventsDelivered();
    QCOMPARE(seen.soundEvents, 1);
    const std::string fixed = seen.texts.front();
    seen.texts.clear();
    seen.soundEvents = 0;

    CAlarmPlanBean plan = BasePlan();
    plan.rules.front().actions.lives = { Live(Chn("NVR Lobby", 2), 60), Live(Chn("NVR Lobby", 3), 60) };
    // The row's change comes last, after the live views are set.
    change(plan);
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    simctl::RaiseAlarmOn(Chn("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
    simctl::WaitEventsDelivered();
    Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND);
    Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE);
    simctl::SetCurTime(0);

    std::vector<std::string> expected;
    // Replaces "fixed" with the text learned above.
    for (const QString& t : texts)
        expected.push_back(t == QLatin1String("fixed") ? fixed : t.toStdString());
    QCOMPARE(seen.texts, expected);
    QCOMPARE(seen.soundEvents, texts.isEmpty() ? 0 : 1);
    QCOMPARE(int(seen.live.size()), liveCount);
    // When the plan applies, the channels come in the order the plan lists them.
    if (liveCount == 2)
        QCOMPARE(seen.live, (std::vector<long long> { Chn("NVR Lobby", 2), Chn("NVR Lobby", 3) }));
}

ORVANE_TEST(TestAlarmPlans);
#include "tst_alarm_plans.moc"
