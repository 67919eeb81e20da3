// What the operation log says of linkage saves, of the actions an alarm
// sets off and of a playback: a linkage or plan save logs one record per
// action kind and target it changes, each with its own text and names,
// refusals too; a deleted alarm-to-wall task is logged as leaving each plan
// that played it; the service logs each preset, output, live view, mail,
// wall play and recording it carries out for an alarm, with its result; a
// playback record carries the camera and the span its text names; favourite
// folders are logged as they are added, renamed and deleted.
#include <QtTest>

#include <algorithm>
#include <set>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// A record as the table rows write it: "text|param1|param2|result".
QString RecordText(const CLogBean& r)
{
    // The first arg fills %1 with the text id, the two-string arg fills %2 and %3 in one pass, and
    // the last fills %4 with the result. For example, text 21 on "Fisheye Hall" and "PTZ Dome
    // Entrance" with result 0 gives "21|Fisheye Hall|PTZ Dome Entrance|0".
    return QStringLiteral("%1|%2|%3|%4")
        .arg(r.logTextId)
        .arg(QString::fromStdString(r.logParam1), QString::fromStdString(r.logParam2))
        .arg(r.logResult);
}

// Callers take LogRecordCount just before the call under test, so only the records that call wrote
// are compared, oldest first. A count at or past the end gives an empty list.
QStringList RecordsSince(size_t before)
{
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QStringList out;
    for (size_t i = before; i < logs.size(); ++i)
        out << RecordText(logs[i]);
    return out;
}

// Text and result only, for the records of alarm actions (names differ by channel).
QStringList ActionsSince(size_t before, const std::set<int>& texts)
{
    // Only the listed text ids are kept, as "text|result". The list is sorted as strings so the
    // comparison does not depend on the order the records were written. For example "117|0" sorts
    // before "13|0", since '1' is less than '3' at the second character.
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QStringList out;
    for (size_t i = before; i < logs.size(); ++i) {
        if (texts.count(logs[i].logTextId))
            out << QStringLiteral("%1|%2").arg(logs[i].logTextId).arg(logs[i].logResult);
    }
    out.sort();
    return out;
}

// Every other field keeps its default, so each named linkage carries only the actions it sets.
CAlarmLinkActBean LinkTo(long long devId)
{
    CAlarmLinkActBean a;
    a.devId = devId;
    return a;
}

// The device linkages the rows save: by name, built on the demo's devices.
CAlarmLinkActCfg NamedLinkage(const QString& name)
{
    // The map is keyed by device id, so all the actions on one device sit in one entry. A name
    // that matches no branch, the empty string included, gives a configuration with no entries and
    // no mail; the "everything removed" row saves that.
    const long long dome = DeviceNamed("PTZ Dome Entrance");
    const long long lobby = DeviceNamed("NVR Lobby");
    CAlarmLinkActCfg cfg;
    if (name == QLatin1String("live and preset on the dome")) {
        CAlarmLinkActBean a = LinkTo(dome);
        a.liveTime = 30;
        a.presetNo = 3;
        cfg.linkMap[dome] = a;
    } else if (name == QLatin1String("another preset, an output on the lobby")) {
        CAlarmLinkActBean a = LinkTo(dome);
        a.presetNo = 4;
        cfg.linkMap[dome] = a;
        CAlarmLinkActBean out = LinkTo(lobby);
        out.switchNo = 1;
        cfg.linkMap[lobby] = out;
    } else if (name == QLatin1String("mail and live on the dome")) {
        cfg.sendMail = 1;
        CAlarmLinkActBean a = LinkTo(dome);
        a.liveTime = 30;
        cfg.linkMap[dome] = a;
    } else if (name == QLatin1String("live and wall on the dome")) {
        CAlarmLinkActBean a = LinkTo(dome);
        a.liveTime = 30;
        a.qvWall = 1;
        cfg.linkMap[dome] = a;
    }
    return cfg;
}

// Takes the last alarm-output channel of the device, or 0 when it has none. Both the plan and the
// expected record's target name come from this, so the two agree.
long long AlarmOutput(const char* device)
{
    std::list<CChannelBean> outs;
    Svc()->DevGetChannelList(DeviceNamed(device), CHANNEL_TYPE_ALARM_OUT, 0, outs);
    return outs.empty() ? 0 : outs.back().id;
}

CAlarmPlanBean PlanOnLobbyMotion()
{
    // The plan has one rule: motion start on the lobby recorder's first channel sets off three
    // kinds of action (a 30-second live view and preset 2 on the dome, and the lobby's alarm
    // output). That is why the "add" row expects three records.
    CAlarmPlanBean plan;
    plan.name = "Lobby watch";
    plan.templateId = 1; // all day
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, Chn("NVR Lobby", 1));
    CLinkLiveBean live;
    live.chnId = Chn("PTZ Dome Entrance", 1);
    live.duration = 30;
    rule.actions.lives.push_back(live);
    rule.actions.presets.push_back({ Chn("PTZ Dome Entrance", 1), 2, "", "" });
    rule.actions.switches.push_back({ AlarmOutput("NVR Lobby"), -1, "", "" });
    plan.rules.push_back(rule);
    return plan;
}

std::string ChannelName(long long chnId)
{
    // The return code is not checked. A failed lookup leaves the expected text with an unfilled
    // name, and the comparison that uses it then fails.
    CChannelBean chn;
    Svc()->GetChnInfo(chnId, chn);
    return chn.name;
}

// An alarm-to-wall task of the demo's control room wall; its id, -1 when refused.
long long AddWallTask(const char* name)
{
    // The task has one window spanning 0 to 100 each way, in a four-way layout, showing the lobby
    // recorder's second channel.
    CVideoWallScene task;
    task.name = name;
    task.wallId = simctl::WallIdByName("Control Room Wall");
    CVideoWallSceneWndBean wnd;
    wnd.wndId = -1;
    wnd.right = 100;
    wnd.bottom = 100;
    wnd.layout = VIDEO_LAYOUT_4;
    wnd.subWnds[0].chnId = Chn("NVR Lobby", 2);
    task.windows.push_back(wnd);
    // This relies on AlarmAddTask writing the new id into task.sceneId on success.
    return Svc()->AlarmAddTask(task) == 0 ? task.sceneId : -1;
}

// A plan whose only action plays a task when the camera's motion starts.
int AddPlanPlaying(const char* name, long long sourceChn, long long taskId)
{
    // The plan's rule has a single wall action. The service's code is returned unchanged, and
    // callers expect 0.
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = 1;
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, sourceChn);
    rule.actions.walls.push_back({ taskId, 45 });
    plan.rules.push_back(rule);
    return Svc()->AlarmAddPlan(plan);
}

long long FavouriteFolder(const char* name)
{
    // The folder goes under the favourites root. The result is -1 when the root cannot be read or
    // the add is refused; otherwise it is the id AddOrgInfo writes back into org.
    long long root = 0;
    if (Svc()->GetCollectRoot(root) != 0)
        return -1;
    COrgBean org;
    org.parentId = root;
    org.type = 3;
    org.name = name;
    return Svc()->AddOrgInfo(org) == 0 ? org.id : -1;
}

} // namespace

// QtTest runs init before and cleanup after each slot, and runs each slot once per row of its
// _data function.
class TestOpLogTexts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linkageSaveLogsEachKindItChanges_data();
    void linkageSaveLogsEachKindItChanges();
    void linkageCopyLogsEachTarget();
    void deletedTaskLeavesThePlansThatPlayedIt_data();
    void deletedTaskLeavesThePlansThatPlayedIt();
    void favouriteFoldersAreLogged_data();
    void favouriteFoldersAreLogged();
    void planSaveLogsEachKindItChanges_data();
    void planSaveLogsEachKindItChanges();
    void alarmActionsAreLogged_data();
    void alarmActionsAreLogged();
    void playbackRecordNamesCameraAndSpan_data();
    void playbackRecordNamesCameraAndSpan();
};

void TestOpLogTexts::init()
{
    // A fresh demo site for each test means every test starts from the same devices, names and log
    // count, with the admin logged in.
    svctest::FreshDemoSite(false);
    QCOMPARE(LoginAs("admin"), 0);
    // The demo's plans would add their own actions to an alarm.
    std::list<CAlarmPlanInfo> plans;
    Svc()->AlarmGetAllPlans(plans);
    // Every demo plan is deleted in one batch, so that only the linkage or plan a test sets reacts
    // to a raised alarm. Each item starts with result -1, and the service fills it in.
    std::list<CBatchTaskResult> items;
    for (const CAlarmPlanInfo& p : plans)
        items.emplace_back(p.planId, -1);
    // When the site has no plans, no empty batch is sent.
    if (!items.empty())
        QCOMPARE(Svc()->AlarmDelPlan(items), 0);
}

void TestOpLogTexts::cleanup()
{
    // Logging out and clearing injected faults keeps a FailEntriesOnce from one test out of the
    // next.
    Svc()->SessionLogout();
    simctl::ClearFaults();
}

void TestOpLogTexts::linkageSaveLogsEachKindItChanges_data()
{
    // Rows write "source|text|target|result"; the test reorders them into the log's field order.
    QTest::addColumn<QString>("before"); // saved by the admin first ("" none)
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("who"); // who saves: "admin", "operator", or the admin "locked"
    QTest::addColumn<QStringList>("records");
    const QString src = QStringLiteral("Fisheye Hall");
    // Nothing is saved first, so both kinds on the dome count as added.
    QTest::newRow("two kinds added")
        << QString() << "live and preset on the dome" << "admin"
        << QStringList { src + "|21|PTZ Dome Entrance|0", src + "|24|PTZ Dome Entrance|0" };
    // Moving from a live view plus preset 3 to preset 4 plus a lobby output gives three records:
    // two naming the dome and one naming the lobby.
    QTest::newRow("one removed, one changed, one added")
        << "live and preset on the dome" << "another preset, an output on the lobby" << "admin"
        << QStringList { src + "|22|PTZ Dome Entrance|0", src + "|26|PTZ Dome Entrance|0",
               src + "|30|NVR Lobby|0" };
    QTest::newRow("mail off, wall on")
        << "mail and live on the dome" << "live and wall on the dome" << "admin"
        << QStringList { src + "|34||0", src + "|114|PTZ Dome Entrance|0" };
    QTest::newRow("everything removed")
        << "live and wall on the dome" << QString() << "admin"
        << QStringList { src + "|22|PTZ Dome Entrance|0", src + "|115|PTZ Dome Entrance|0" };
    // The row has no source: "|23||0" splits into "", "23", "", "0" and becomes "23|||0", a single
    // record naming nothing.
    QTest::newRow("nothing changed") << "live and preset on the dome" << "live and preset on the dome" << "admin"
                                     << QStringList { "|23||0" };
    // The demo operator holds no alarm configuration: each kind is logged refused.
    QTest::newRow("refused")
        << QString() << "live and preset on the dome" << "operator"
        << QStringList { src + "|21|PTZ Dome Entrance|" + QString::number(SVC_ERR_NO_PERMISSION),
               src + "|24|PTZ Dome Entrance|" + QString::number(SVC_ERR_NO_PERMISSION) };
    // A locked client is refused before the save is looked at, yet each kind is named.
    QTest::newRow("refused while locked")
        << "live and preset on the dome" << "another preset, an output on the lobby" << "locked"
        << QStringList { src + "|22|PTZ Dome Entrance|" + QString::number(SVC_ERR_NOT_LOGGED_IN),
               src + "|26|PTZ Dome Entrance|" + QString::number(SVC_ERR_NOT_LOGGED_IN),
               src + "|30|NVR Lobby|" + QString::number(SVC_ERR_NOT_LOGGED_IN) };
}

// The order matters. The earlier linkage is saved as the admin, then the user is switched or the
// session locked, and only then is the count taken, so the setup save's records are not compared.
void TestOpLogTexts::linkageSaveLogsEachKindItChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, who);
    QFETCH(QStringList, records);
    const bool asOperator = who == QLatin1String("operator");
    const bool locked = who == QLatin1String("locked");
    const long long source = DeviceNamed("Fisheye Hall");
    CAlarmLinkActCfg first = NamedLinkage(before);
    if (!before.isEmpty())
        QCOMPARE(Svc()->AlarmSetLink(source, "", ALARM_TYPE_MOTION_START, "", first), 0);
    if (asOperator)
        QCOMPARE(LoginAs("operator"), 0);
    if (locked)
        QCOMPARE(Svc()->SessionLock(), 0);
    const size_t count = simctl::LogRecordCount();
    CAlarmLinkActCfg cfg = NamedLinkage(after);
    const int rc = Svc()->AlarmSetLink(source, "", ALARM_TYPE_MOTION_START, "", cfg);
    // An operator is refused for lack of permission, a locked session as not logged in, and an
    // admin save returns 0.
    QCOMPARE(rc, asOperator ? int(SVC_ERR_NO_PERMISSION) : locked ? int(SVC_ERR_NOT_LOGGED_IN) : 0);
    // Rows name the source first: "source|text|target|result" reads as the log's "text|p1|p2|result".
    QStringList expected;
    // Each row's first two fields are swapped, for example "Fisheye Hall|21|PTZ Dome Entrance|0"
    // becomes "21|Fisheye Hall|PTZ Dome Entrance|0".
    for (const QString& row : records) {
        const QStringList f = row.split(QLatin1Char('|'));
        expected << QStringLiteral("%1|%2|%3|%4").arg(f[1], f[0], f[2], f[3]);
    }
    QCOMPARE(RecordsSince(count), expected);
    // A locked session still belongs to the admin, so only the operator row expects another user
    // on the last record.
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QCOMPARE(logs.back().logUser, std::string(asOperator ? "operator" : "admin"));
    QCOMPARE(logs.back().logModule, int(LOG_MODULE_ALARM));
}

void TestOpLogTexts::linkageCopyLogsEachTarget()
{
    // The same configuration is copied onto two channels. The records come target by target, each
    // naming the target first: one record naming the dome, then one with no second name.
    CAlarmLinkActCfg cfg = NamedLinkage(QStringLiteral("mail and live on the dome"));
    std::list<long long> targets { Chn("NVR Lobby", 1), Chn("Fisheye Hall", 1) };
    const size_t count = simctl::LogRecordCount();
    QCOMPARE(Svc()->CopyAlarmCfg(targets, ALARM_TYPE_MOTION_START, "", cfg), 0);
    QCOMPARE(RecordsSince(count),
        (QStringList { "21|NVR Lobby|PTZ Dome Entrance|0", "33|NVR Lobby||0", "21|Fisheye Hall|PTZ Dome Entrance|0",
            "33|Fisheye Hall||0" }));
}

void TestOpLogTexts::deletedTaskLeavesThePlansThatPlayedIt_data()
{
    // Plans are keyed by short names that the test maps to the real channels and tasks.
    QTest::addColumn<QStringList>("plans"); // "source camera:task" for each plan, in the order added
    QTest::addColumn<bool>("deletionFails");
    QTest::addColumn<QStringList>("records"); // after the task's own: "source|task|result" per plan
    const QString busy = QString::number(SVC_ERR_BUSY);
    QTest::newRow("played by no plan") << QStringList() << false << QStringList();
    QTest::newRow("played by two plans") << QStringList { "lobby:deleted", "hall:deleted" } << false
                                         << QStringList { "lobby|deleted|0", "hall|deleted|0" };
    QTest::newRow("a plan of another task is left alone")
        << QStringList { "lobby:deleted", "hall:kept" } << false << QStringList { "lobby|deleted|0" };
    // The plans keep the task: nothing is logged of them.
    QTest::newRow("deletion fails") << QStringList { "lobby:deleted" } << true << QStringList();
}

// Both tasks are made on every row, so that the "kept" task's plans exist to be left out of the
// log.
void TestOpLogTexts::deletedTaskLeavesThePlansThatPlayedIt()
{
    QFETCH(QStringList, plans);
    QFETCH(bool, deletionFails);
    QFETCH(QStringList, records);
    const QMap<QString, long long> tasks { { "deleted", AddWallTask("Lobby to wall") },
        { "kept", AddWallTask("Hall to wall") } };
    // AddWallTask gives -1 on refusal; both tasks must exist before any plan refers to them.
    QVERIFY(tasks["deleted"] > 0 && tasks["kept"] > 0);
    const QMap<QString, long long> sources { { "lobby", Chn("NVR Lobby", 1) }, { "hall", Chn("Fisheye Hall", 1) } };
    // Plans are named "Plan 1", "Plan 2" and so on, in the order of the row.
    int n = 0;
    for (const QString& plan : plans) {
        const QStringList f = plan.split(QLatin1Char(':'));
        const QByteArray name = QByteArray("Plan ") + QByteArray::number(++n);
        QCOMPARE(AddPlanPlaying(name.constData(), sources[f[0]], tasks[f[1]]), 0);
    }
    const long long taskId = tasks["deleted"];
    // The deletion of this one task fails once with a busy code. The batch call still returns 0,
    // and the code shows up in the item's result.
    if (deletionFails)
        simctl::FailEntriesOnce("AlarmDelTask", { taskId }, SVC_ERR_BUSY);
    const size_t count = simctl::LogRecordCount();
    std::list<CBatchTaskResult> items { CBatchTaskResult(taskId, -1) };
    QCOMPARE(Svc()->AlarmDelTask(items), 0);
    QCOMPARE(items.front().result, deletionFails ? int(SVC_ERR_BUSY) : 0);
    // The task's own record comes first, naming the task and its wall, with the item's result.
    // Then comes one record per plan: "lobby|deleted|0" becomes "119|<lobby camera's name>|Lobby
    // to wall|0".
    QStringList expected { QStringLiteral("119|Lobby to wall|Control Room Wall|%1").arg(items.front().result) };
    const QMap<QString, QString> names { { "lobby", QString::fromStdString(ChannelName(sources["lobby"])) },
        { "hall", QString::fromStdString(ChannelName(sources["hall"])) }, { "deleted", "Lobby to wall" } };
    for (const QString& row : records) {
        const QStringList f = row.split(QLatin1Char('|'));
        expected << QStringLiteral("119|%1|%2|%3").arg(names[f[0]], names[f[1]], f[2]);
    }
    QCOMPARE(RecordsSince(count), expected);
}

void TestOpLogTexts::favouriteFoldersAreLogged_data()
{
    // Rows give "text|param1|result"; the test inserts an empty second parameter.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("records"); // "text|param1|result"
    QTest::newRow("add") << "add" << QStringList { "6|Night|0" };
    QTest::newRow("rename") << "rename" << QStringList { "7|Late night|0" };
    QTest::newRow("rename onto a sibling's name")
        << "rename taken" << QStringList { "7|Day|" + QString::number(SVC_ERR_NAME_EXISTS) };
    // Both folders go in one call, each named.
    QTest::newRow("delete two") << "delete" << QStringList { "8|Night|0", "8|Day|0" };
}

// Except on the add step, both folders are made before the count, so only the step's own records
// are compared.
void TestOpLogTexts::favouriteFoldersAreLogged()
{
    QFETCH(QString, step);
    QFETCH(QStringList, records);
    long long night = 0;
    long long day = 0;
    if (step != QLatin1String("add")) {
        night = FavouriteFolder("Night");
        day = FavouriteFolder("Day");
        QVERIFY(night > 0 && day > 0);
    }
    const size_t count = simctl::LogRecordCount();
    if (step == QLatin1String("add")) {
        // The folder is created after the count, so its own add record is the one compared.
        QVERIFY(FavouriteFolder("Night") > 0);
    } else if (step.startsWith(QLatin1String("rename"))) {
        COrgBean org;
        QCOMPARE(Svc()->OrgGetLogicOrgBean(night, org), 0);
        // The "rename taken" step renames Night to its sibling's name and expects the refusal,
        // whose record names the attempted name "Day".
        org.name = step == QLatin1String("rename") ? "Late night" : "Day";
        QCOMPARE(Svc()->ModifyOrgInfo(org), step == QLatin1String("rename") ? 0 : int(SVC_ERR_NAME_EXISTS));
    } else {
        // Both folders go in one call; the "delete two" row expects their records in the order
        // given.
        QCOMPARE(Svc()->BatchDeleteOrgInfo({ night, day }), 0);
    }
    QStringList expected;
    for (const QString& row : records) {
        const QStringList f = row.split(QLatin1Char('|'));
        // For example "6|Night|0" becomes "6|Night||0".
        expected << QStringLiteral("%1|%2||%3").arg(f[0], f[1], f[2]);
    }
    QCOMPARE(RecordsSince(count), expected);
    const std::vector<CLogBean> logs = simctl::LogRecords();
    QCOMPARE(logs.back().logUser, std::string("admin"));
    // On the delete step the last record is the one for Day.
    QCOMPARE(logs.back().logType, int(LOG_TYPE_CONFIG));
}

void TestOpLogTexts::planSaveLogsEachKindItChanges_data()
{
    QTest::addColumn<QString>("step");
    // "dome" and "output" pick the target channel's name, and "none" leaves both names empty.
    QTest::addColumn<QStringList>("records"); // "text|target|result", the source being the lobby camera
    QTest::newRow("add") << "add" << QStringList { "21|dome|0", "24|dome|0", "30|output|0" };
    QTest::newRow("modify") << "modify" << QStringList { "22|dome|0", "26|dome|0" };
    QTest::newRow("disable") << "disable" << QStringList { "23|dome|0", "26|dome|0", "32|output|0" };
    QTest::newRow("delete") << "delete" << QStringList { "22|dome|0", "25|dome|0", "31|output|0" };
    // Refused before the plan is read: the operation's own text, naming nothing.
    QTest::newRow("refused add")
        << "refused add" << QStringList { "21|none|" + QString::number(SVC_ERR_NO_PERMISSION) };
}

// The three channel names are read here while the admin from init is still logged in, before the
// refused row switches to the operator.
void TestOpLogTexts::planSaveLogsEachKindItChanges()
{
    QFETCH(QString, step);
    QFETCH(QStringList, records);
    CAlarmPlanBean plan = PlanOnLobbyMotion();
    const std::string source = ChannelName(Chn("NVR Lobby", 1));
    const std::string dome = ChannelName(Chn("PTZ Dome Entrance", 1));
    const std::string output = ChannelName(AlarmOutput("NVR Lobby"));
    // For the modify, disable and delete steps the plan is saved first. AlarmAddPlan is relied on
    // to set plan.planId, which the batch item below carries.
    if (step != QLatin1String("add") && step != QLatin1String("refused add"))
        QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    if (step == QLatin1String("refused add"))
        QCOMPARE(LoginAs("operator"), 0);
    const size_t count = simctl::LogRecordCount();
    // The batch item is used only by the disable and delete steps; on the add steps it holds the
    // id of a plan not yet saved.
    std::list<CBatchTaskResult> items { CBatchTaskResult(plan.planId, -1) };
    int rc = -1;
    if (step == QLatin1String("add") || step == QLatin1String("refused add")) {
        rc = Svc()->AlarmAddPlan(plan);
    } else if (step == QLatin1String("modify")) {
        // The live view is removed and the preset moved from 2 to 5. The output is unchanged, so
        // the row expects two records, both naming the dome.
        plan.rules.front().actions.lives.clear();
        plan.rules.front().actions.presets.front().presetNo = 5;
        rc = Svc()->AlarmModifyPlan(plan.planId, plan);
    } else if (step == QLatin1String("disable")) {
        // The disable step passes 0 as the first argument.
        rc = Svc()->AlarmEnablePlan(0, items);
    } else {
        rc = Svc()->AlarmDelPlan(items);
    }
    QCOMPARE(rc, step == QLatin1String("refused add") ? int(SVC_ERR_NO_PERMISSION) : 0);
    QStringList expected;
    for (const QString& row : records) {
        const QStringList f = row.split(QLatin1Char('|'));
        // For example "21|none|<code>" becomes "21|||<code>". Any key other than "dome" picks the
        // output, but for "none" that name goes unused.
        const bool named = f[1] != QLatin1String("none");
        const std::string& target = f[1] == QLatin1String("dome") ? dome : output;
        expected << QStringLiteral("%1|%2|%3|%4")
                        .arg(f[0], named ? QString::fromStdString(source) : QString(),
                            named ? QString::fromStdString(target) : QString(), f[2]);
    }
    QCOMPARE(RecordsSince(count), expected);
}

void TestOpLogTexts::alarmActionsAreLogged_data()
{
    QTest::addColumn<QString>("setup");
    // The offline rows list their actions unsorted; the test sorts them before comparing.
    QTest::addColumn<QStringList>("actions"); // "text|result", sorted
    const QString offline = QString::number(SVC_ERR_DEVICE_OFFLINE);
    QTest::newRow("device linkage")
        << "linkage" << QStringList { "13|0", "14|0", "15|0", "16|0", "117|0" };
    QTest::newRow("device linkage, dome offline")
        << "linkage offline" << QStringList { "117|" + offline, "13|" + offline, "14|" + offline, "15|0", "16|0" };
    QTest::newRow("plan") << "plan" << QStringList { "121|0", "13|0", "14|0", "15|0" };
    QTest::newRow("plan, dome offline") << "plan offline" << QStringList { "121|0", "13|0", "14|" + offline, "15|0" };
}

// The linkage setup puts mail, a live view, preset 3 and a wall play on the dome, and an output on
// the lobby, all on the Fisheye Hall source. The plan setup adds a wall task play to the lobby
// plan.
void TestOpLogTexts::alarmActionsAreLogged()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, actions);
    actions.sort();
    const long long dome = DeviceNamed("PTZ Dome Entrance");
    const long long lobby = DeviceNamed("NVR Lobby");
    long long source = 0;
    if (setup.startsWith(QLatin1String("linkage"))) {
        CAlarmLinkActCfg cfg;
        cfg.sendMail = 1;
        CAlarmLinkActBean onDome = LinkTo(dome);
        onDome.liveTime = 30;
        onDome.presetNo = 3;
        onDome.qvWall = 1;
        cfg.linkMap[dome] = onDome;
        CAlarmLinkActBean onLobby = LinkTo(lobby);
        onLobby.switchNo = 1;
        cfg.linkMap[lobby] = onLobby;
        QCOMPARE(Svc()->AlarmSetLink(DeviceNamed("Fisheye Hall"), "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        source = Chn("Fisheye Hall", 1);
    } else {
        const long long taskId = AddWallTask("Lobby to wall");
        QVERIFY(taskId > 0);
        CAlarmPlanBean plan = PlanOnLobbyMotion();
        plan.rules.front().actions.walls.push_back({ taskId, 45 });
        QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
        source = Chn("NVR Lobby", 1);
    }
    // The dome is taken offline only after the setup saved successfully, so only the actions
    // carried out for the alarm meet the offline device.
    if (setup.endsWith(QLatin1String("offline")))
        QCOMPARE(simctl::SetDeviceStatus(dome, SVC_ERR_DEVICE_OFFLINE), 0);
    const size_t count = simctl::LogRecordCount();
    simctl::RaiseAlarmOn(source, ALARM_TYPE_MOTION_START);
    // Only the records of these text ids are compared, as sorted "text|result" pairs.
    QCOMPARE(ActionsSince(count, { 13, 14, 15, 16, 117, 121 }), actions);
    // Each names what it acted on, under the user logged in.
    const std::vector<CLogBean> logs = simctl::LogRecords();
    // Records of text 13 are exempt from the name check. Every other action record must name
    // something and carry the admin from init.
    for (size_t i = count; i < logs.size(); ++i) {
        if (logs[i].logTextId == 13)
            continue;
        QVERIFY2(!logs[i].logParam1.empty(), qPrintable(RecordText(logs[i])));
        QCOMPARE(logs[i].logUser, std::string("admin"));
        QCOMPARE(logs[i].logModule, int(LOG_MODULE_ALARM));
    }
    // Offline rows check no end state; online rows check that the dome reached the preset their
    // setup set.
    if (setup == QLatin1String("linkage")) {
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(Chn("PTZ Dome Entrance", 1), pan, tilt, zoom, preset);
        QCOMPARE(preset, 3);
    } else if (setup == QLatin1String("plan")) {
        // The plan's preset is called and its output switched on.
        int pan = 0, tilt = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(Chn("PTZ Dome Entrance", 1), pan, tilt, zoom, preset);
        QCOMPARE(preset, 2);
        // The lobby camera's last related alarm output must be in the triggered state after the
        // plan ran.
        std::list<CChannelBean> states;
        QCOMPARE(Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, states), 0);
        QCOMPARE(states.back().outputState, int(ALARM_OUT_TRIGGER));
    }
}

void TestOpLogTexts::playbackRecordNamesCameraAndSpan_data()
{
    QTest::addColumn<bool>("byTime");
    QTest::newRow("recorded play") << false;
    QTest::newRow("play by time") << true;
}

// The span ends ten minutes before now and lasts one hour. It is played either by time or from a
// record parameter, and play is stopped afterwards on both paths.
void TestOpLogTexts::playbackRecordNamesCameraAndSpan()
{
    QFETCH(bool, byTime);
    const CHN_ID chn = Chn("NVR Lobby", 1);
    const N_TIME_T end = QDateTime::currentSecsSinceEpoch() - 600;
    const N_TIME_T begin = end - 3600;
    const size_t count = simctl::LogRecordCount();
    int rc = 0;
    if (byTime) {
        rc = Svc()->AvPlayTransByTime(Wnd(1), chn, begin, end, RECORD_SRC_DEVICE, 0);
    } else {
        CVideoRecordParam param;
        param.chnId = chn;
        param.dayBegin = begin;
        param.dayEnd = end;
        param.playTime = begin;
        param.recordSrc = RECORD_SRC_DEVICE;
        rc = Svc()->AvRecordPlay(Wnd(1), param);
    }
    Svc()->AvStopPlay(Wnd(1));
    const std::vector<CLogBean> logs = simctl::LogRecords();
    // The offset is cast to the iterator's signed difference type. The first record of text 45
    // after the count is the one checked.
    const auto record = std::find_if(logs.begin() + static_cast<long>(count), logs.end(),
        [](const CLogBean& r) { return r.logTextId == 45; });
    QVERIFY(record != logs.end());
    // The record carries whatever code the play call returned, success or not.
    QCOMPARE(record->logResult, rc);
    // The log page splits the first parameter at "/": name, start and end, each time after a mark.
    QCOMPARE(QString::fromStdString(record->logParam1),
        QStringLiteral("%1/S%2/E%3").arg(QString::fromStdString(ChannelName(chn))).arg(begin).arg(end));
    QVERIFY(record->logParam2.empty());
}

ORVANE_TEST(TestOpLogTexts);
#include "tst_oplog_texts.moc"
