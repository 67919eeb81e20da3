// alarmplan_shots: the alarm plan page in the page host, as admin of the demo
// site, and a picture of the screen for each scene asked for (all by default).
//
//   alarmplan_shots <output folder> [--scene plans|tasks|wizard|subtype|task]...
//
//   plans    the plan list, one plan ticked
//   tasks    the alarm-to-video-wall task list
//   wizard   the wizard's three steps on "Entrance motion" (wizard_step0..2)
//   subtype  the sub-type dialog of the door access control group
//   task     the task dialog on the demo's task
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_form.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "alarmplan/alarmconfig_subtype.h"
#include "alarmplan/alarmconfig_walldlg.h"
#include "host_support/tool_app.h"
#include "host_support/tool_shots.h"
#include "kit/page_host_window.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {

// The output folder, set once in main before any scene runs. Every shot is saved there.
QString g_out;

// Index 0 is the plan list and index 1 the alarm-to-wall task list.
void ShowTab(AlarmConfigForm* page, int index)
{
    page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(index);
}

// Scans the service's plans for an exact name match and returns -1 when none matches.
qint64 PlanNamed(const char* name)
{
    std::list<CAlarmPlanInfo> plans;
    CServiceManager::GetInstance()->AlarmGetAllPlans(plans);
    for (const CAlarmPlanInfo& plan : plans) {
        if (plan.name == name)
            return plan.planId;
    }
    return -1;
}

void ScenePlans(AlarmConfigForm* page)
{
    ShowTab(page, 0);
    AlarmConfigPlan* list = page->GetPlanTab();
    AlarmConfigPlanModel* model = list->GetModel();
    // Clicks each row named "Entrance motion", which ticks that plan before the shot.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == QStringLiteral("Entrance motion")) {
            TableViewEx* view = list->GetTableView();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                view->visualRect(model->index(row, 1)).center());
        }
    }
    toolapp::Shot(g_out, QStringLiteral("plans"));
}

void SceneTasks(AlarmConfigForm* page)
{
    ShowTab(page, 1);
    toolapp::Shot(g_out, QStringLiteral("tasks"));
}

void SceneWizard(QWidget* host)
{
    // The wizard lives on the stack and is shown without exec. Each step is switched to and shot
    // in turn, and the dialog is gone before the next scene starts.
    AlarmConfigDialog wizard(PlanNamed("Entrance motion"), host);
    wizard.show();
    for (int step = 0; step < 3; ++step) {
        wizard.ShowStep(step);
        toolapp::Shot(g_out, QStringLiteral("wizard_step%1").arg(step));
    }
}

void SceneSubType(QWidget* host)
{
    AlarmConfigSubType dialog(false, host);
    dialog.show();
    toolapp::Shot(g_out, QStringLiteral("subtype"));
}

void SceneTask(QWidget* host)
{
    std::list<CVideoWallSceneInfo> tasks;
    CServiceManager::GetInstance()->AlarmGetAllTasks(tasks);
    // With no task there is nothing to open, so this scene leaves no picture.
    if (tasks.empty()) {
        std::fprintf(stderr, "no alarm-to-wall task\n");
        return;
    }
    AlarmConfigWallDlg dialog(tasks.front().id, -1, host);
    dialog.show();
    toolapp::Shot(g_out, QStringLiteral("task"));
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go."));
    const QCommandLineOption scene(
        QStringLiteral("scene"), QStringLiteral("plans|tasks|wizard|subtype|task"), QStringLiteral("name"));
    parser.addOption(scene);
    parser.process(app);
    // Exactly one positional argument, the folder, is accepted. Any other count prints the usage
    // and exits with 2.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: alarmplan_shots <output folder> [--scene <name>]...\n");
        return 2;
    }
    g_out = parser.positionalArguments().first();
    QDir().mkpath(g_out);
    // --scene may be repeated. Scenes run in the order given, and a name given twice is shot
    // twice, overwriting the same file.
    QStringList scenes = parser.values(scene);
    if (scenes.isEmpty())
        scenes = QStringList { "plans", "tasks", "wizard", "subtype", "task" };

    toolapp::ApplyLook(app);
    // Start-up or login failing ends the tool with 1 before any window is built.
    if (!toolapp::StartAndLogin())
        return 1;
    PageHostWindow host(kAlarmConfigPageKey);
    auto* page = qobject_cast<AlarmConfigForm*>(host.GetPage());
    if (!page) {
        std::fprintf(stderr, "no alarm plan page\n");
        return 1;
    }
    host.resize(1600, 900);
    host.move(0, 0);
    host.OnLogin();
    host.show();
    // A window that is not exposed in time is only reported. The scenes still run and may capture
    // an empty screen.
    if (!QTest::qWaitForWindowExposed(&host))
        std::fprintf(stderr, "the page host did not show\n");

    // Each scene runs synchronously and takes its own shots, so no event loop is entered here, and
    // main ends once the last scene is done.
    for (const QString& name : scenes) {
        if (name == QLatin1String("plans"))
            ScenePlans(page);
        else if (name == QLatin1String("tasks"))
            SceneTasks(page);
        else if (name == QLatin1String("wizard"))
            SceneWizard(&host);
        else if (name == QLatin1String("subtype"))
            SceneSubType(&host);
        else if (name == QLatin1String("task"))
            SceneTask(&host);
        else
            std::fprintf(stderr, "unknown scene %s\n", qPrintable(name));
    }
    return 0;
}
