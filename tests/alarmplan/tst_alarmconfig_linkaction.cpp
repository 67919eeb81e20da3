// The trigger action step: rules handed over, kept in step with the sources,
// actions moved between the rules and the tabs on every source change, the
// count queries behind the plan-wide limits; and the video wall tab's tasks
// and play time.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <list>

#include "alarmplan/alarmconfig_linkaction.h"
#include "alarm_link_test_util.h"
#include "alarmplan/alarmconfig_linklive.h"
#include "alarmplan/alarmconfig_linkpreset.h"
#include "alarmplan/alarmconfig_linkswitch.h"
#include "alarmplan/alarmconfig_linkwall.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmplan/alarmtask_panel.h"
#include "kit/custom_edit.h"
#include "kit/device_panel.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_codes.h"
#include "test_registry.h"

namespace {

using linktest::Chn;
using linktest::Svc;

// Sources A, B, C, D: a camera's motion each, ids beyond 32 bits.
CAlarmSrcBean Src(QChar name)
{
    return CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, Chn("NVR Lobby", name.unicode() - 'A' + 1));
}

QList<CAlarmSrcBean> Sources(const QString& names)
{
    QList<CAlarmSrcBean> list;
    for (const QChar c : names)
        list << Src(c);
    return list;
}

// A rule with an id of its own and actions of every kind that tell it apart.
CAlarmLinkRule Rule(QChar name, int lives)
{
    CAlarmLinkRule rule;
    const int n = name.unicode() - 'A';
    rule.ruleId = 0x100000000LL + n;
    rule.source = Src(name);
    for (int i = 0; i < lives; ++i) {
        CLinkLiveBean live;
        live.chnId = Chn("NVR Parking", i + 1);
        live.duration = 60;
        rule.actions.lives.push_back(live);
    }
    rule.actions.presets.push_back({ Chn("PTZ Dome Entrance", 1), n + 1, std::string(), std::string() });
    rule.actions.switches.push_back({ Chn("NVR Lobby", 1), -1, std::string(), std::string() });
    rule.actions.stores.push_back({ Chn("NVR Lobby", 5), n, n });
    rule.actions.texts.push_back(std::string("carried ") + char('A' + n));
    return rule;
}

QString Describe(const CAlarmLinkRule& r)
{
    QStringList lives;
    for (const CLinkLiveBean& l : r.actions.lives)
        lives << QStringLiteral("%1/%2").arg(l.chnId).arg(l.duration);
    QStringList presets;
    for (const CLinkPresetBean& p : r.actions.presets)
        presets << QStringLiteral("%1/%2").arg(p.chnId).arg(p.presetNo);
    QStringList outputs;
    for (const CLinkSwitchBean& s : r.actions.switches)
        outputs << QStringLiteral("%1/%2").arg(s.chnId).arg(s.reserved);
    QStringList walls;
    for (const CLinkWallBean& w : r.actions.walls)
        walls << QStringLiteral("%1/%2").arg(w.taskId).arg(w.playTime);
    QStringList carried;
    for (const CLinkStoreBean& s : r.actions.stores)
        carried << QString::number(s.chnId);
    for (const std::string& t : r.actions.texts)
        carried << QString::fromStdString(t);
    return QStringLiteral("rule %1 src %2/%3/%4 live[%5] preset[%6] out[%7] wall[%8] carried[%9]")
        .arg(r.ruleId)
        .arg(r.source.alarmType)
        .arg(r.source.subType)
        .arg(r.source.sourceId)
        .arg(lives.join(','), presets.join(','), outputs.join(','), walls.join(','), carried.join(','));
}

QStringList Describe(const std::list<CAlarmLinkRule>& rules)
{
    QStringList all;
    for (const CAlarmLinkRule& r : rules)
        all << Describe(r);
    return all;
}

struct Step {
    Step()
    {
        step.resize(1200, 640);
        step.show();
    }
    AlarmConfigSrcList* List() const { return step.findChild<AlarmConfigSrcList*>(QStringLiteral("oSrcList")); }
    AlarmConfigLinkLive* Live() const { return step.findChild<AlarmConfigLinkLive*>(QStringLiteral("oLinkLive")); }
    AlarmConfigLinkPreset* Preset() const
    {
        return step.findChild<AlarmConfigLinkPreset*>(QStringLiteral("oLinkPreset"));
    }
    AlarmConfigLinkWall* Wall() const { return step.findChild<AlarmConfigLinkWall*>(QStringLiteral("oLinkWall")); }
    QTableWidget* LiveTable() const { return Live()->findChild<QTableWidget*>(QStringLiteral("oTable")); }

    // A click on a row of the source list, as the operator picks a source.
    void ClickSource(int row)
    {
        auto* view = List()->findChild<QTableView*>(QStringLiteral("oAlarmSrcTable"));
        const QRect rect = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QList<long long> LiveRows() const
    {
        std::list<CLinkLiveBean> lives;
        Live()->GetActions(lives);
        QList<long long> ids;
        for (const auto& l : lives)
            ids << l.chnId;
        return ids;
    }
    std::list<CAlarmLinkRule> Rules()
    {
        std::list<CAlarmLinkRule> rules;
        step.GetRules(rules);
        return rules;
    }

    AlarmConfigLinkAction step;
};

CVideoWallScene Task(const char* name, long long wallId)
{
    CVideoWallScene task;
    task.name = name;
    task.wallId = wallId;
    CVideoWallSceneWndBean wnd;
    wnd.wndId = 1;
    wnd.right = 100;
    wnd.bottom = 100;
    wnd.layout = VIDEO_LAYOUT_1;
    wnd.subWnds[0].chnId = Chn("NVR Lobby", 2);
    task.windows.push_back(wnd);
    return task;
}

} // namespace

class TstAlarmConfigLinkAction : public QObject {
    Q_OBJECT

private:
    // Two walls with stored tasks: two on the first, one on the second.
    QList<long long> m_walls;
    QList<long long> m_tasks;

    void AddTasks()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetList(walls), 0);
        QVERIFY(walls.size() >= 2);
        m_walls = { walls.front().id, std::next(walls.begin())->id };
        m_tasks.clear();
        for (const auto& [name, wall] : { std::pair("first on one", 0), std::pair("second on one", 0),
                 std::pair("on two", 1) }) {
            CVideoWallScene task = Task(name, m_walls.at(wall));
            QCOMPARE(Svc()->AlarmAddTask(task), 0);
            QVERIFY(task.sceneId > 0xFFFFFFFFLL);
            m_tasks << task.sceneId;
        }
    }

private slots:
    void init() { QVERIFY(linktest::FreshSiteAsAdmin()); }
    void cleanup() { simctl::ClearFaults(); }

    void form()
    {
        Step s;
        auto* tabs = s.step.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->currentIndex(), 0);
        const QStringList names { "oLinkLive", "oLinkPreset", "oLinkSwitch", "oLinkWall" };
        const QStringList titles { "Live View", "Goto Preset", "Alarm Output", "Alarm to Video Wall" };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
            QCOMPARE(tabs->tabText(i), titles.at(i));
        }
        // The list is the read-only one: no delete button, no check column.
        QVERIFY(!s.List()->IsCheckable());
        QVERIFY(s.step.findChild<QWidget*>(QStringLiteral("TableViewframe")));
        QVERIFY(s.step.findChild<QWidget*>(QStringLiteral("PanelCtrl")));
    }

    // Rules handed over come back unchanged: ids beyond 32 bits, the actions
    // the tabs show and the lists they do not.
    void setAndGetRules()
    {
        Step s;
        const std::list<CAlarmLinkRule> rules { Rule('A', 2), Rule('B', 3) };
        s.step.SetRules(rules);
        QVERIFY(s.step.CurrentSource() == Src('A'));
        QCOMPARE(s.List()->GetSrcCount(), 2);
        QCOMPARE(s.LiveRows(), QList<long long>({ Chn("NVR Parking", 1), Chn("NVR Parking", 2) }));
        QCOMPARE(Describe(s.Rules()), Describe(rules));
    }

    // The tabs follow the selected source; edits reach the rule when another
    // source is selected; selecting the current one again keeps them.
    void selectingSources()
    {
        Step s;
        s.step.SetRules({ Rule('A', 2), Rule('B', 3) });
        s.ClickSource(1);
        QVERIFY(s.step.CurrentSource() == Src('B'));
        QCOMPARE(s.LiveRows().size(), 3);

        // Untick nothing, delete B's first row; then pick B again: unsaved edit kept.
        qobject_cast<QCheckBox*>(s.LiveTable()->cellWidget(0, 0))->setChecked(true);
        QTest::mouseClick(s.Live()->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del")), Qt::LeftButton);
        s.ClickSource(1);
        QCOMPARE(s.LiveRows().size(), 2);

        s.ClickSource(0);
        QCOMPARE(s.LiveRows().size(), 2);
        s.ClickSource(1);
        QCOMPARE(s.LiveRows(), QList<long long>({ Chn("NVR Parking", 2), Chn("NVR Parking", 3) }));

        const std::list<CAlarmLinkRule> rules = s.Rules();
        QCOMPARE(int(rules.back().actions.lives.size()), 2);
        QCOMPARE(rules.back().ruleId, Rule('B', 0).ruleId);
    }

    void syncSources_data()
    {
        QTest::addColumn<QString>("before"); // sources of the rules handed over
        QTest::addColumn<QString>("after"); // the source step's list
        QTest::addColumn<QString>("rules"); // the rules' sources afterwards, in rule order
        QTest::addColumn<QString>("fresh"); // those with a new empty rule

        QTest::newRow("unchanged: back and forth") << "AB" << "AB" << "AB" << "";
        QTest::newRow("one added") << "AB" << "ABC" << "ABC" << "C";
        QTest::newRow("added first") << "AB" << "CAB" << "ABC" << "C";
        QTest::newRow("one removed") << "ABC" << "AC" << "AC" << "";
        QTest::newRow("current removed") << "ABC" << "BC" << "BC" << "";
        QTest::newRow("reordered: rules keep their order") << "ABC" << "CBA" << "ABC" << "";
        QTest::newRow("all replaced") << "AB" << "CD" << "CD" << "CD";
    }
    void syncSources()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, rules);
        QFETCH(QString, fresh);

        Step s;
        std::list<CAlarmLinkRule> given;
        for (const QChar c : before)
            given.push_back(Rule(c, 2));
        s.step.SetRules(given);
        // An edit of the current source not yet written back.
        s.LiveTable()->removeRow(0);

        s.step.SyncSources(Sources(after));
        QVERIFY(s.step.CurrentSource() == Src(after.at(0)));
        QCOMPARE(s.List()->GetSrcCount(), after.size());

        const std::list<CAlarmLinkRule> result = s.Rules();
        QString order;
        for (const CAlarmLinkRule& r : result) {
            const QChar name = QChar('A' + int(CChannelBean::NumberOf(r.source.sourceId)) - 1);
            order += name;
            CAlarmLinkRule expected = Rule(name, 2);
            if (fresh.contains(name)) {
                expected = CAlarmLinkRule();
                expected.source = Src(name);
            } else if (name == before.at(0)) {
                // The first source was current: its unsaved edit went into its rule.
                expected.actions.lives.pop_front();
            }
            QCOMPARE(Describe(r), Describe(expected));
        }
        QCOMPARE(order, rules);
    }

    // The plan's sources through a real plan: read, steps 1 -> 2 -> 1 -> 2,
    // stored, read again: every rule keeps its id and actions.
    void stepsKeepRulesThroughTheService()
    {
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
        QVERIFY(!plans.empty());
        CAlarmPlanBean plan;
        long long planId = -1;
        for (const CAlarmPlanInfo& p : plans) {
            QCOMPARE(Svc()->AlarmGetPlan(p.planId, plan), 0);
            if (!plan.rules.empty()) {
                planId = p.planId;
                break;
            }
        }
        QVERIFY(planId > 0);
        // A second source with actions of its own.
        CAlarmLinkRule extra = Rule('D', 2);
        extra.ruleId = -1;
        plan.rules.push_back(extra);
        QCOMPARE(Svc()->AlarmModifyPlan(planId, plan), 0);
        QCOMPARE(Svc()->AlarmGetPlan(planId, plan), 0);
        const QStringList stored = Describe(plan.rules);

        Step s;
        s.step.SetRules(plan.rules);
        QList<CAlarmSrcBean> sources;
        for (const CAlarmLinkRule& r : plan.rules)
            sources << r.source;
        s.step.SyncSources(sources);
        s.ClickSource(1);
        s.step.SyncSources(sources);
        s.step.GetRules(plan.rules);
        QCOMPARE(Svc()->AlarmModifyPlan(planId, plan), 0);

        CAlarmPlanBean again;
        QCOMPARE(Svc()->AlarmGetPlan(planId, again), 0);
        QCOMPARE(Describe(again.rules), stored);
    }

    // Each query counts the other sources' rules, never the current one's,
    // even when it holds stored actions.
    void countQueries_data()
    {
        QTest::addColumn<int>("kind"); // 0 live, 1 preset, 2 output, 3 wall
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");

        // A: 2 lives, B: 5, C: 7; one preset, one output each; walls: C has 2.
        QTest::newRow("live, A current") << 0 << 0 << 12;
        QTest::newRow("live, C current") << 0 << 2 << 7;
        QTest::newRow("preset") << 1 << 1 << 2;
        QTest::newRow("output") << 2 << 0 << 2;
        QTest::newRow("wall, C current") << 3 << 2 << 0;
        QTest::newRow("wall, A current") << 3 << 0 << 2;
    }
    void countQueries()
    {
        QFETCH(int, kind);
        QFETCH(int, current);
        QFETCH(int, expected);

        Step s;
        CAlarmLinkRule c = Rule('C', 7);
        c.actions.walls = { { 1, 30 }, { 2, 30 } };
        s.step.SetRules({ Rule('A', 2), Rule('B', 5), c });
        s.ClickSource(current);

        const std::function<void(qint32&)> answer[] = {
            [&](qint32& n) { s.step.OnLinkLiveActionChanged(n); },
            [&](qint32& n) { s.step.OnLinkPresetActionChanged(n); },
            [&](qint32& n) { s.step.OnLinkSwitchActionChanged(n); },
            [&](qint32& n) { s.step.OnLinkWallActionChanged(n); },
        };
        qint32 count = -5;
        answer[kind](count);
        QCOMPARE(count, expected);
    }

    // The live view tab asks the step: the other sources' 254 actions leave
    // room for one more in the plan.
    void planLimitAcrossSources()
    {
        PopupLog log;
        Step s;
        CAlarmLinkRule big = Rule('B', 0);
        for (int i = 0; i < 254; ++i) {
            CLinkLiveBean live;
            live.chnId = Chn("NVR Parking", 1);
            live.duration = 30;
            big.actions.lives.push_back(live);
        }
        s.step.SetRules({ Rule('A', 1), big });
        auto* tree = s.Live()->findChild<DevicePanel*>(QStringLiteral("oTree"));
        QList<CHN_ID> tick { Chn("NVR Lobby", 7), Chn("NVR Lobby", 8) };
        tree->SetCheckedChns(tick, TREE_NODE_VIDEO, false);
        QTest::mouseClick(s.Live()->findChild<QPushButton*>(QStringLiteral("btnStep1")), Qt::LeftButton);
        QCOMPARE(s.LiveRows(), QList<long long>({ Chn("NVR Parking", 1), Chn("NVR Lobby", 7) }));
        QVERIFY(log.Last().startsWith(QStringLiteral("Up to 256 triggered actions of the same type")));
    }

    void wallPlayTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave"); // editing finished before the read-back
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");

        QTest::newRow("in range") << "90" << true << "90" << 90;
        QTest::newRow("10 corrected on leaving") << "10" << true << "30" << 30;
        QTest::newRow("5000 corrected on leaving") << "5000" << true << "3600" << 3600;
        QTest::newRow("empty edit") << "" << true << "" << 30;
        QTest::newRow("still typing 10") << "10" << false << "10" << 30;
        QTest::newRow("still typing 5000") << "5000" << false << "5000" << 3600;
    }
    void wallPlayTime()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        AddTasks();

        AlarmConfigLinkWall tab;
        tab.show();
        CAlarmPlanActCfg stored;
        stored.walls = { { m_tasks.at(0), 60 } };
        tab.SetActions(stored);
        auto* edit = tab.findChild<CustomEdit*>(QStringLiteral("oTime"));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);
        if (leave)
            emit edit->editingFinished();
        QCOMPARE(edit->text(), shown);

        CAlarmPlanActCfg back;
        back.walls = { { 99, 99 } };
        tab.GetActions(back);
        QCOMPARE(int(back.walls.size()), 1);
        QCOMPARE(back.walls.front().taskId, m_tasks.at(0));
        QCOMPARE(back.walls.front().playTime, saved);
    }

    void wallTasks()
    {
        AddTasks();
        AlarmConfigLinkWall tab;
        auto* edit = tab.findChild<CustomEdit*>(QStringLiteral("oTime"));
        QCOMPARE(edit->text(), QStringLiteral("60"));

        // Two walls' tasks with 30 and 120 s: the last time shows and both keep it;
        // a second task of the first wall is not taken.
        CAlarmPlanActCfg stored;
        stored.walls = { { m_tasks.at(2), 30 }, { m_tasks.at(0), 120 }, { m_tasks.at(1), 45 } };
        tab.SetActions(stored);
        QCOMPARE(edit->text(), QStringLiteral("45"));
        stored.walls = { { m_tasks.at(2), 30 }, { m_tasks.at(0), 120 } };
        tab.SetActions(stored);
        QCOMPARE(edit->text(), QStringLiteral("120"));
        CAlarmPlanActCfg back;
        tab.GetActions(back);
        QList<long long> ids;
        for (const CLinkWallBean& w : back.walls) {
            ids << w.taskId;
            QCOMPARE(w.playTime, 120);
        }
        // By ascending wall id.
        const QList<long long> expected = m_walls.at(0) < m_walls.at(1)
            ? QList<long long>({ m_tasks.at(0), m_tasks.at(2) })
            : QList<long long>({ m_tasks.at(2), m_tasks.at(0) });
        QCOMPARE(ids, expected);

        // A source without wall actions: no task chosen, the time stays.
        tab.SetActions(CAlarmPlanActCfg());
        QCOMPARE(edit->text(), QStringLiteral("120"));
        tab.GetActions(back);
        QVERIFY(back.walls.empty());
    }

    // The task list cannot be read when a source is shown: its wall actions
    // survive the read-back.
    void wallTaskListFailure()
    {
        AddTasks();
        PopupLog log;
        AlarmConfigLinkWall tab;
        CAlarmPlanActCfg stored;
        stored.walls = { { m_tasks.at(0), 90 } };
        simctl::FailNext("AlarmGetAllTasks", 1, SVC_ERR_TIMEOUT);
        tab.SetActions(stored);
        QVERIFY(log.Count() > 0);
        CAlarmPlanActCfg back;
        tab.GetActions(back);
        QCOMPARE(int(back.walls.size()), 1);
        QCOMPARE(back.walls.front().taskId, m_tasks.at(0));
        QCOMPARE(back.walls.front().playTime, 90);
    }

    // The step moves wall actions with the source like the other tabs.
    void wallActionsFollowTheSource()
    {
        AddTasks();
        Step s;
        CAlarmLinkRule a = Rule('A', 1);
        a.actions.walls = { { m_tasks.at(0), 300 } };
        s.step.SetRules({ a, Rule('B', 1) });
        auto* edit = s.Wall()->findChild<CustomEdit*>(QStringLiteral("oTime"));
        QCOMPARE(edit->text(), QStringLiteral("300"));
        s.ClickSource(1);
        s.ClickSource(0);
        const std::list<CAlarmLinkRule> rules = s.Rules();
        QCOMPARE(int(rules.front().actions.walls.size()), 1);
        QCOMPARE(rules.front().actions.walls.front().taskId, m_tasks.at(0));
        QCOMPARE(rules.front().actions.walls.front().playTime, 300);
        QVERIFY(rules.back().actions.walls.empty());
    }
};

ORVANE_TEST(TstAlarmConfigLinkAction);
#include "tst_alarmconfig_linkaction.moc"
