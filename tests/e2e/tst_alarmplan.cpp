// The alarm plan page end to end in the page host, as admin: a whole plan
// built through the wizard, stored with 64-bit ids, read back the same after
// a restart and run by the camera's alarm; the wizard's gates; plans edited,
// deleted, enabled and disabled by their ticks, filtered and ticked at once;
// the tabs read again when the library reports a change.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "alarmplan/alarm_src_panel.h"
#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_form.h"
#include "alarmplan/alarmconfig_linkaction.h"
#include "alarmplan/alarmconfig_linkinfo.h"
#include "alarmplan/alarmconfig_linklive.h"
#include "alarmplan/alarmconfig_linkpreset.h"
#include "alarmplan/alarmconfig_linkswitch.h"
#include "alarmplan/alarmconfig_linkwall.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "alarmplan/alarmconfig_source.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmplan/alarmconfig_wall.h"
#include "alarmplan/alarmtask_panel.h"
#include "common/txt_err_code.h"
#include "kit/page_host_window.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_checks.h"
#include "test_registry.h"
#include "tree_clicks.h"

#include <mutex>

namespace {

constexpr long long kWorkDay = 2;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

long long AddPlan(const char* name)
{
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = kWorkDay;
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, Camera("NVR Lobby", 1));
    plan.rules.push_back(rule);
    return Svc()->AlarmAddPlan(plan) == 0 ? plan.planId : -1;
}

// name -> stored enabled flag; -1 for a plan the library no longer has.
int StoredEnabled(long long id)
{
    CAlarmPlanBean plan;
    return Svc()->AlarmGetPlan(id, plan) == 0 ? plan.enabled : -1;
}

// Live views as (channel, seconds) pairs: the record has no comparison of its own.
QList<QPair<qint64, int>> Lives(const CAlarmLinkRule& rule)
{
    QList<QPair<qint64, int>> out;
    for (const CLinkLiveBean& l : rule.actions.lives)
        out << qMakePair(static_cast<qint64>(l.chnId), l.duration);
    return out;
}

long long LocalTime(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

// What an alarm brought: its sound texts (group 3 type 43) and live views (group 4 type 42).
class FollowUps : public IObserver<CEventBean> {
public:
    void OnServiceEvent(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (e->type == EVENT_ALARM_SOUND_TEXTS) {
            for (const std::string& t : *reinterpret_cast<const std::list<std::string>*>(e->lParam[1]))
                texts << QString::fromStdString(t);
        } else if (e->type == EVENT_ALARM_LIVE_VIEW) {
            for (const CLinkLiveBean& l : *reinterpret_cast<const std::list<CLinkLiveBean>*>(e->lParam[1]))
                live << l.chnId;
        }
    }
    std::mutex mutex;
    QStringList texts;
    QList<qint64> live;
};

QPushButton* NamedButton(QWidget* w, const QString& name)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName() == name && b->isVisible())
            return b;
    }
    return nullptr;
}

QPushButton* TextButton(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// The wizard's steps as the operator drives them.
// A click on a button that must be there; a missing one fails the test.
void ClickOn(QPushButton* button, const char* what)
{

    QVERIFY2(button, what);
    QTest::mouseClick(button, Qt::LeftButton);
}

struct Wizard {
    AlarmConfigDialog* dlg;
    AlarmConfigLinkInfo* Info() const { return dlg->GetInfoStep(); }
    AlarmConfigSource* Source() const { return dlg->GetSourceStep(); }
    AlarmConfigLinkAction* Action() const { return dlg->GetActionStep(); }
    void Next() const { ClickOn(TextButton(dlg, QStringLiteral("Next")), "Next"); }
    void Ok() const { ClickOn(NamedButton(dlg, QStringLiteral("btnOk")), "OK"); }
    void Cancel() const { ClickOn(NamedButton(dlg, QStringLiteral("btnCancel")), "Cancel"); }
    void StepButton(const char* name) const
    {
        ClickOn(dlg->findChild<QPushButton*>(QLatin1String(name)), name);
    }
    void SetName(const QString& name) const
    {
        auto* edit = Info()->findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
        edit->clear();
        QTest::keyClicks(edit, name);
    }
    void SetTemplate(const QString& name) const
    {
        auto* box = Info()->findChild<QComboBox*>(QStringLiteral("cbxTemplate"));
        box->setCurrentIndex(box->findText(name));
    }
    void Expression(const QString& token) const
    {
        for (QAction* action : Info()->ExpressionMenu()->actions()) {
            if (action->text() == token)
                action->trigger();
        }
    }
    // Picks a type under a group of the type tree by the node's name.
    bool PickType(const QString& group, const QString& type) const
    {
        TreeModel* model = Source()->GetTypeModel();
        auto* view = Source()->findChild<TreeViewEx*>(QStringLiteral("oAlarmTypeTree"));
        view->expandAll();
        for (int r = 0; r < model->rowCount(); ++r) {
            TreeItem* node = TreeModel::ItemFromIndex(model->index(r, 0));
            if (!node || node->bean.name != group)
                continue;
            for (TreeItem* child : node->children) {
                if (child->bean.name != type)
                    continue;
                const QModelIndex index = model->FindIndex(child);
                view->scrollTo(index);
                QTest::qWait(20);
                const QRect rect = view->visualRect(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(rect.left() + 30, rect.center().y()));
                return true;
            }
        }
        return false;
    }
    void AddSources() const { Source()->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click(); }
};

} // namespace

class TestAlarmPlanPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageHostWindow> m_host;
    AlarmConfigForm* Page() { return qobject_cast<AlarmConfigForm*>(m_host->GetPage()); }
    AlarmConfigPlan* List() { return Page()->GetPlanTab(); }
    AlarmConfigPlanModel* Model() { return List()->GetModel(); }

    int Row(const QString& name)
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    qint64 IdOf(const QString& name)
    {
        const int row = Row(name);
        return row < 0 ? -1 : List()->GetPlans().at(row)->planId;
    }
    // A click on a plan's name: that plan alone ticked, or added to the ticks with Ctrl.
    void ClickPlan(const QString& name, bool add = false)
    {
        const int row = Row(name);
        QVERIFY2(row >= 0, qPrintable(name));
        TableViewEx* view = List()->GetTableView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
            view->visualRect(Model()->index(row, 1)).center());
    }
    void ClickButton(const char* name)
    {
        auto* button = List()->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickCheckHeader()
    {
        QHeaderView* header = List()->GetTableView()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    }
    void Open()
    {
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_host.reset(new PageHostWindow(kAlarmConfigPageKey));
        QVERIFY(Page());
        m_host->resize(1600, 900);
        m_host->OnLogin();
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        ORVANE_CHECKED(Open());
    }
    void cleanup()
    {
        m_host.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // A whole plan through the wizard: stored with 64-bit ids, read back the
    // same when reopened and after a restart, run by the camera's alarm
    // inside its template and by nothing outside it.
    void fullPlanThroughTheWizard()
    {
        PopupLog pop;
        const qint64 lobby1 = Camera("NVR Lobby", 1);
        const qint64 lobby2 = Camera("NVR Lobby", 2);
        const qint64 lobby3 = Camera("NVR Lobby", 3);
        const qint64 dome = Camera("PTZ Dome Entrance", 1);
        const qint64 door = Camera("Door Controller", 1);
        std::list<CVideoWallSceneInfo> tasks;
        QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
        QVERIFY(!tasks.empty());
        const qint64 taskId = tasks.front().id;
        qint64 bell = -1;
        qint64 output = -1;
        int presetNo = 0;

        {
            ModalSteps modals;
            modals.Then([&](QWidget* w) {
                auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
                QVERIFY2(dlg, w->metaObject()->className());
                const Wizard wz { dlg };
                wz.SetName(QStringLiteral("Lobby alarm"));
                wz.SetTemplate(QStringLiteral("Work Day"));
                auto* soundOn = wz.Info()->findChild<QRadioButton*>(QStringLiteral("btnEnableSound"));
                QVERIFY(soundOn);
                QTest::mouseClick(soundOn, Qt::LeftButton);
                auto* text = wz.Info()->findChild<QLineEdit*>(QStringLiteral("oSoundTextEdit"));
                wz.Expression(QStringLiteral("${Device}"));
                QTest::keyClick(text, Qt::Key_Space);
                wz.Expression(QStringLiteral("${Alarm Time}"));
                QCOMPARE(text->text(), QStringLiteral("${Device} ${Alarm Time}"));
                wz.Next();
                QCOMPARE(dlg->CurrentStep(), 1);

                // Sources: a camera's motion, a door sub-type on a door, a bell.
                AlarmSrcPanel* panel = wz.Source()->GetSrcPanel();
                QVERIFY(
                    wz.PickType(QStringLiteral("Video Channel"), QStringLiteral("Motion Detection Started")));
                QVERIFY(treetest::Tick(panel, lobby1, TREE_NODE_VIDEO));
                wz.AddSources();
                QVERIFY(
                    wz.PickType(QStringLiteral("Door Access Control"), QStringLiteral("Door Forced Open")));
                QVERIFY(treetest::Tick(panel, door, TREE_NODE_DOOR));
                wz.AddSources();
                QVERIFY(wz.PickType(QStringLiteral("External Alarm"), QStringLiteral("Seho Emergency Bell")));
                QList<TreeItem*> nodes;
                panel->GetTreeModel()->GetChildItems(nullptr, nodes);
                for (TreeItem* node : nodes) {
                    if (node->bean.nodeType == TREE_NODE_ALARM_IN && bell < 0)
                        bell = node->bean.Id64();
                }
                QVERIFY(bell > 0);
                QVERIFY(treetest::Tick(panel, bell, TREE_NODE_ALARM_IN));
                wz.AddSources();
                QList<CAlarmSrcBean> listed;
                wz.Source()->GetSrcList(listed);
                QCOMPARE(listed,
                    (QList<CAlarmSrcBean> { CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1),
                        CAlarmSrcBean(801, 100400, door), CAlarmSrcBean(601, 0, bell) }));
                wz.Next();
                QCOMPARE(dlg->CurrentStep(), 2);

                // The camera's actions: two live views of 60 s, a preset, an output, a wall task.
                QCOMPARE(wz.Action()->CurrentSource(), CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1));
                auto* tabs = wz.Action()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
                auto* live = wz.Action()->findChild<AlarmConfigLinkLive*>(QStringLiteral("oLinkLive"));
                tabs->setCurrentWidget(live);
                auto* liveTree = live->findChild<DevicePanel*>(QStringLiteral("oTree"));
                QVERIFY(treetest::Tick(liveTree, lobby2, TREE_NODE_VIDEO));
                QVERIFY(treetest::Tick(liveTree, lobby3, TREE_NODE_VIDEO));
                live->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
                auto* liveTable = live->findChild<QTableWidget*>(QStringLiteral("oTable"));
                QCOMPARE(liveTable->rowCount(), 2);
                for (int row = 0; row < 2; ++row) {
                    auto* box = qobject_cast<QComboBox*>(liveTable->cellWidget(row, 2));
                    QVERIFY(box);
                    box->setCurrentIndex(box->findData(60));
                }

                auto* preset = wz.Action()->findChild<AlarmConfigLinkPreset*>(QStringLiteral("oLinkPreset"));
                tabs->setCurrentWidget(preset);
                QVERIFY(treetest::Tick(
                    preset->findChild<DevicePanel*>(QStringLiteral("oTree")), dome, TREE_NODE_VIDEO));
                preset->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
                auto* presetBox = qobject_cast<QComboBox*>(
                    preset->findChild<QTableWidget*>(QStringLiteral("oTable"))->cellWidget(0, 2));
                QVERIFY(presetBox);
                presetBox->showPopup(); // the box reads the camera's presets when opened
                presetBox->hidePopup();
                QVERIFY(presetBox->count() > 1);
                presetBox->setCurrentIndex(1);
                presetNo = presetBox->currentData().toInt();
                QVERIFY(presetNo > 0);

                auto* outputs = wz.Action()->findChild<AlarmConfigLinkSwitch*>(QStringLiteral("oLinkSwitch"));
                tabs->setCurrentWidget(outputs);
                auto* outputTree = outputs->findChild<DevicePanel*>(QStringLiteral("oTree"));
                QList<TreeItem*> outs;
                outputTree->GetTreeModel()->GetChildItems(nullptr, outs);
                for (TreeItem* node : outs) {
                    if (node->bean.nodeType == TREE_NODE_ALARM_OUT && output < 0)
                        output = node->bean.Id64();
                }
                QVERIFY(output > 0);
                QVERIFY(treetest::Tick(outputTree, output, TREE_NODE_ALARM_OUT));
                outputs->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();

                auto* wall = wz.Action()->findChild<AlarmConfigLinkWall*>(QStringLiteral("oLinkWall"));
                tabs->setCurrentWidget(wall);
                auto* taskPanel = wall->findChild<AlarmTaskPanel*>();
                QList<TreeItem*> taskNodes;
                taskPanel->GetTreeModel()->GetChildItems(nullptr, taskNodes);
                QModelIndex taskIndex;
                for (TreeItem* node : taskNodes) {
                    if (node->bean.nodeType == TREE_NODE_WALL_TASK && node->bean.Id64() == taskId)
                        taskIndex = taskPanel->GetTreeModel()->FindIndex(node);
                }
                QVERIFY(taskIndex.isValid());
                taskPanel->on_pushTreeItemButton(-1, taskIndex);
                wz.Ok();
            });
            ORVANE_CHECKED(ClickButton("btnAdd"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
            QVERIFY2(modals.unexpected.isEmpty(), qPrintable(modals.unexpected.join(',')));
        }
        QTRY_VERIFY(Row(QStringLiteral("Lobby alarm")) >= 0);
        QCOMPARE(pop.Count(), 0);

        // What the library holds: 64-bit ids, stored tokens, one rule per source.
        const qint64 planId = IdOf(QStringLiteral("Lobby alarm"));
        QVERIFY(planId > (1LL << 32));
        CAlarmPlanBean stored;
        QCOMPARE(Svc()->AlarmGetPlan(planId, stored), 0);
        QCOMPARE(stored.planId, planId);
        QCOMPARE(stored.templateId, kWorkDay);
        QCOMPARE(stored.soundOn, 1);
        QCOMPARE(stored.enabled, 1);
        QCOMPARE(stored.soundText, std::string("${1} ${3}"));
        QCOMPARE(int(stored.rules.size()), 3);
        for (const CAlarmLinkRule& rule : stored.rules)
            QVERIFY(rule.ruleId > (1LL << 32));
        const CAlarmLinkRule& camera = stored.rules.front();
        QCOMPARE(camera.source, CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1));
        QCOMPARE(int(camera.actions.lives.size()), 2);
        for (const CLinkLiveBean& l : camera.actions.lives)
            QCOMPARE(l.duration, 60);
        QCOMPARE(camera.actions.lives.front().chnId, lobby2);
        QCOMPARE(camera.actions.lives.back().chnId, lobby3);
        QCOMPARE(int(camera.actions.presets.size()), 1);
        QCOMPARE(camera.actions.presets.front().chnId, dome);
        QCOMPARE(camera.actions.presets.front().presetNo, presetNo);
        QCOMPARE(int(camera.actions.switches.size()), 1);
        QCOMPARE(camera.actions.switches.front().chnId, output);
        QCOMPARE(int(camera.actions.walls.size()), 1);
        QCOMPARE(camera.actions.walls.front().taskId, taskId);

        // Reopened, and again after a restart, the wizard reads the same plan.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                m_host.reset();
                Svc()->SessionLogout();
                QCOMPARE(Svc()->CleanupService(), 0);
                QCOMPARE(Svc()->StartupService(), 0);
                ORVANE_CHECKED(Open());
            }
            ORVANE_CHECKED(ClickPlan(QStringLiteral("Lobby alarm")));
            ModalSteps reopen;
            reopen.Then([&](QWidget* w) {
                auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
                QVERIFY2(dlg, w->metaObject()->className());
                const Wizard wz { dlg };
                const CAlarmPlanBean& read = dlg->GetPlan();
                QVERIFY(
                    static_cast<const CAlarmPlanInfo&>(read) == static_cast<const CAlarmPlanInfo&>(stored));
                QCOMPARE(read.rules.size(), stored.rules.size());
                QCOMPARE(wz.Info()->findChild<QLineEdit*>(QStringLiteral("oSoundTextEdit"))->text(),
                    QStringLiteral("${Device} ${Alarm Time}"));
                QCOMPARE(wz.Info()->findChild<QComboBox*>(QStringLiteral("cbxTemplate"))->currentText(),
                    QStringLiteral("Work Day"));
                QList<CAlarmSrcBean> listed;
                wz.Source()->GetSrcList(listed);
                QCOMPARE(listed.size(), 3);
                wz.Cancel();
            });
            ORVANE_CHECKED(ClickButton("btnEdit"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(reopen.Done());
        }
        CAlarmPlanBean restarted;
        QCOMPARE(Svc()->AlarmGetPlan(planId, restarted), 0);
        QVERIFY(static_cast<const CAlarmPlanInfo&>(restarted) == static_cast<const CAlarmPlanInfo&>(stored));
        QCOMPARE(restarted.rules.front().ruleId, stored.rules.front().ruleId);
        QCOMPARE(Lives(restarted.rules.front()), Lives(stored.rules.front()));

        // The camera's alarm: inside Work Day the text and both live views; after hours nothing of the plan.
        struct Case {
            long long time;
            bool inside;
        };
        for (const Case& c :
            { Case { LocalTime(2026, 12, 14, 10), true }, Case { LocalTime(2026, 12, 14, 19), false } }) {
            FollowUps seen;
            QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND), 0);
            QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE), 0);
            simctl::SetCurTime(c.time);
            simctl::RaiseAlarmOn(lobby1, ALARM_TYPE_MOTION_START);
            simctl::WaitEventsDelivered();
            Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND);
            Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE);
            simctl::SetCurTime(0);
            QCOMPARE(seen.texts.contains(QStringLiteral("${1} ${3}")), c.inside);
            QCOMPARE(seen.live, c.inside ? (QList<qint64> { lobby2, lobby3 }) : QList<qint64>());
        }
    }

    // The wizard's gates: what each refuses, with its text, and where it leaves the wizard.
    void wizardGates()
    {
        PopupLog pop;
        CAlarmPlanInfo taken;
        taken.planId = -1;
        taken.name = "entrance MOTION";
        const int takenCode = Svc()->CheckAlarmNameExit(taken);
        QVERIFY(takenCode != 0);
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
            QVERIFY2(dlg, w->metaObject()->className());
            const Wizard wz { dlg };
            wz.Next();
            QCOMPARE(pop.Last(), QStringLiteral("Please enter alarm plan name."));
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetName(QStringLiteral("entrance MOTION"));
            wz.StepButton("btnSrc");
            QCOMPARE(pop.Last(), TxtErrCode::GetInstance()->GetErrText(takenCode));
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetName(QStringLiteral("Lobby alarm"));
            wz.Info()->ClearTemplate();
            wz.Next(); // the message box, answered below
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetTemplate(QStringLiteral("Work Day"));
            wz.Next();
            QCOMPARE(dlg->CurrentStep(), 1);
            // No source: neither step 2 nor OK.
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (attempt == 0)
                    wz.Next();
                else if (attempt == 1)
                    wz.StepButton("btnLink");
                else
                    wz.Ok();
                QCOMPARE(pop.Last(), QStringLiteral("Please add at least one alarm source."));
                QCOMPARE(dlg->CurrentStep(), 1);
                QVERIFY(dlg->isVisible());
            }
            wz.Cancel();
        });
        modals.Answer(true);
        ORVANE_CHECKED(ClickButton("btnAdd"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { QStringLiteral("Please select one time template.") });
        QCOMPARE(IdOf(QStringLiteral("Lobby alarm")), -1LL);
    }

    // A template deleted while the wizard is open: found on OK, back on step 0 with none chosen.
    void deletedTemplate()
    {
        const qint64 night = IdOf(QStringLiteral("Parking at night"));
        CAlarmPlanBean before;
        QCOMPARE(Svc()->AlarmGetPlan(night, before), 0);
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
            QVERIFY2(dlg, w->metaObject()->className());
            const Wizard wz { dlg };
            wz.Next();
            QCOMPARE(dlg->CurrentStep(), 1);
            QCOMPARE(simctl::RemovePlanTemplate(before.templateId), 0);
            wz.Ok(); // the message box, answered below
            QCOMPARE(dlg->CurrentStep(), 0);
            QCOMPARE(wz.Info()->GetTemplateIndex(), -1);
            QVERIFY(dlg->isVisible());
            wz.Next(); // no template: refused again
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.Cancel();
        });
        modals.Answer(true);
        modals.Answer(true);
        ORVANE_CHECKED(ClickButton("btnEdit"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages,
            (QStringList { QStringLiteral("The time template has been deleted."),
                QStringLiteral("Please select one time template.") }));
        CAlarmPlanBean after;
        QCOMPARE(Svc()->AlarmGetPlan(night, after), 0);
        QCOMPARE(after.templateId, before.templateId);
    }

    // Steps 1, 2, 1, 2 and OK: every rule keeps its id and its actions.
    void stepsKeepRules()
    {
        const qint64 entrance = IdOf(QStringLiteral("Entrance motion"));
        CAlarmPlanBean before;
        QCOMPARE(Svc()->AlarmGetPlan(entrance, before), 0);
        QVERIFY(!before.rules.front().actions.presets.empty());
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion")));
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
            QVERIFY2(dlg, w->metaObject()->className());
            const Wizard wz { dlg };
            for (const char* step : { "btnSrc", "btnLink", "btnSrc", "btnLink" })
                wz.StepButton(step);
            QCOMPARE(dlg->CurrentStep(), 2);
            wz.Ok();
        });
        ORVANE_CHECKED(ClickButton("btnEdit"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        CAlarmPlanBean after;
        QCOMPARE(Svc()->AlarmGetPlan(entrance, after), 0);
        QCOMPARE(after.rules.size(), before.rules.size());
        QCOMPARE(after.rules.front().ruleId, before.rules.front().ruleId);
        QVERIFY(after.rules.front().actions.presets == before.rules.front().actions.presets);
        QVERIFY(after.rules.front().actions.walls == before.rules.front().actions.walls);
        QCOMPARE(Lives(after.rules.front()), Lives(before.rules.front()));
    }

    // Over 128 sources, 16 actions of a kind on a source or 256 in the plan:
    // the library refuses, its text is shown, the wizard stays with what was entered.
    void libraryLimits_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<int>("livesEach");
        QTest::newRow("129 sources") << 129 << 0;
        QTest::newRow("17 live views on a source") << 1 << 17;
        QTest::newRow("272 live views in the plan") << 17 << 16;
    }
    void libraryLimits()
    {
        QFETCH(int, sources);
        QFETCH(int, livesEach);
        PopupLog pop;
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
            QVERIFY2(dlg, w->metaObject()->className());
            const Wizard wz { dlg };
            wz.SetName(QStringLiteral("Too much"));
            wz.SetTemplate(QStringLiteral("Work Day"));
            // Past what the steps let the operator pick: the library has the last word.
            QList<CAlarmSrcBean> list;
            for (int i = 0; i < sources; ++i)
                list << CAlarmSrcBean(
                    ALARM_TYPE_MOTION_START + 2 * (i / 64), 0, Camera("NVR Lobby", 1 + i % 64));
            wz.Source()->GetSrcListWidget()->AddSrcList(list);
            wz.StepButton("btnLink");
            QCOMPARE(dlg->CurrentStep(), 2);
            if (livesEach > 0) {
                CAlarmPlanActCfg actions;
                for (int n = 0; n < livesEach; ++n) {
                    CLinkLiveBean live;
                    live.chnId = Camera("NVR Lobby", 1 + n);
                    live.duration = 60;
                    actions.lives.push_back(live);
                }
                for (CAlarmSrcBean& src : list) {
                    wz.Action()->OnSelAlarmSrc(src);
                    wz.Action()->LoadActions(actions);
                }
            }
            wz.Ok();
            QCOMPARE(pop.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_OUT_OF_RANGE));
            QVERIFY(dlg->isVisible());
            QCOMPARE(wz.Info()->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(),
                QStringLiteral("Too much"));
            wz.Cancel();
        });
        ORVANE_CHECKED(ClickButton("btnAdd"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(IdOf(QStringLiteral("Too much")), -1LL);
    }

    // Edit, enable, disable and delete act on the ticked plans.
    void listActsOnTicks()
    {
        PopupLog pop;
        auto* tabs = Page()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Alarm Plan"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Alarm to Video Wall Task"));
        const qint64 entrance = IdOf(QStringLiteral("Entrance motion"));
        const qint64 night = IdOf(QStringLiteral("Parking at night"));
        QVERIFY(entrance > 0 && night > 0);

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });
        ORVANE_CHECKED(ClickButton("btnEnable"));
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Parking at night")), 3).data().toString(),
            QStringLiteral("Enabled"));
        QCOMPARE(StoredEnabled(night), 1);
        QVERIFY(Model()->CheckedIds().isEmpty());

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion"), true));
        QCOMPARE(Model()->CheckedIds().size(), 2);
        ORVANE_CHECKED(ClickButton("btnDisable"));
        QTRY_COMPARE(StoredEnabled(entrance), 0);
        QCOMPARE(StoredEnabled(night), 0);
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Entrance motion")), 3).data().toString(),
            QStringLiteral("Disabled"));

        // Edit wants exactly one plan, and opens the wizard on it.
        ORVANE_CHECKED(ClickButton("btnEdit"));
        QCOMPARE(pop.Last(), QStringLiteral("Please select one item."));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion"), true));
        ORVANE_CHECKED(ClickButton("btnEdit"));
        QCOMPARE(pop.Last(), QStringLiteral("Please select one item."));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        {
            ModalSteps modals;
            modals.Then([&](QWidget* w) {
                auto* wizard = qobject_cast<AlarmConfigDialog*>(w);
                QVERIFY2(wizard, w->metaObject()->className());
                QCOMPARE(wizard->GetPlan().planId, night);
                QCOMPARE(wizard->GetPlan().name, std::string("Parking at night"));
                QTest::mouseClick(
                    wizard->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
            });
            ORVANE_CHECKED(ClickButton("btnEdit"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        // Cancelled: nothing read again, the tick stays.
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });

        // Delete asks first; No keeps plan and tick.
        {
            ModalSteps modals;
            modals.Answer(false);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
            QCOMPARE(modals.messages,
                QStringList {
                    QStringLiteral("Deleting the plan(s) may affect existing services. Continue?") });
        }
        QCOMPARE(StoredEnabled(night), 0);
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });
        {
            ModalSteps modals;
            modals.Answer(true);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        QTRY_COMPARE(Row(QStringLiteral("Parking at night")), -1);
        QCOMPARE(StoredEnabled(night), -1);
        QCOMPARE(StoredEnabled(entrance), 0);

        // Nothing ticked.
        for (const char* button : { "btnDel", "btnEnable", "btnDisable" }) {
            ORVANE_CHECKED(ClickButton(button));
            QCOMPARE(pop.Last(), QStringLiteral("Please select at least one item."));
        }
    }

    // The search hides plans; the check column's header ticks the shown ones;
    // a plan that fails alone is summed up with the rest.
    void filterCheckAllAndOneFailure()
    {
        PopupLog pop;
        const qint64 one = AddPlan("Lobby one");
        const qint64 two = AddPlan("Lobby two");
        QTRY_VERIFY(Row(QStringLiteral("Lobby two")) >= 0);
        auto* search = List()->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        QVERIFY(search);
        QApplication::setActiveWindow(m_host.get());
        search->setFocus(); // the prompt text goes
        QTest::keyClicks(search, QStringLiteral("lobby"));
        TableViewEx* view = List()->GetTableView();
        QVERIFY(view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        QVERIFY(!view->isRowHidden(Row(QStringLiteral("Lobby one"))));
        ORVANE_CHECKED(ClickCheckHeader());
        QList<qint64> ticked = Model()->CheckedIds();
        std::sort(ticked.begin(), ticked.end());
        QCOMPARE(ticked, QList<qint64>({ one, two }));

        simctl::FailEntriesOnce("AlarmDelPlan", { two }, SVC_ERR_BUSY);
        {
            ModalSteps modals;
            modals.Answer(true);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        QCOMPARE(pop.Last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
        QTRY_COMPARE(Row(QStringLiteral("Lobby one")), -1);
        QVERIFY(Row(QStringLiteral("Lobby two")) >= 0);
        QVERIFY(StoredEnabled(two) >= 0);
        // The filter holds over the reload.
        QVERIFY(view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        search->clear();
        QVERIFY(!view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        ORVANE_CHECKED(ClickCheckHeader());
        QCOMPARE(Model()->CheckedIds().size(), Model()->rowCount());
        ORVANE_CHECKED(ClickCheckHeader());
        QVERIFY(Model()->CheckedIds().isEmpty());
    }

    // Types 70 and 71 read the plans again (ticks dropped); 72 leaves them.
    void eventsReloadTheirTab_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plansRead");
        QTest::newRow("70 plan added") << EVENT_ALARM_PLAN_ADDED << true;
        QTest::newRow("71 plans changed") << EVENT_ALARM_PLANS_CHANGED << true;
        QTest::newRow("72 tasks changed") << EVENT_ALARM_TASKS_CHANGED << false;
        QTest::newRow("other type") << EVENT_ALARM_TASKS_CHANGED + 1 << false;
    }
    void eventsReloadTheirTab()
    {
        QFETCH(int, type);
        QFETCH(bool, plansRead);
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion")));
        simctl::RaiseAlarmCfgEvent(type);
        if (plansRead) {
            QTRY_VERIFY(Model()->CheckedIds().isEmpty());
        } else {
            QTest::qWait(300);
            QCOMPARE(Model()->CheckedIds().size(), 1);
        }
    }
};

ORVANE_TEST(TestAlarmPlanPage);

#include "tst_alarmplan.moc"
