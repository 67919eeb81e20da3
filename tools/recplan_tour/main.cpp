// recplan_tour: the real main window on the recording schedule page, brought
// into one scene and left there, for looking at it and taking screenshots
// under Xvfb (import -window root).
//
//   recplan_tour --scene page|template|copy|tasks [--quit-after <ms>]
//
//   page      a camera with periods and holiday dates, the period editor open
//   template  the template dialog on an unnamed template
//   copy      the Copy To dialog with cameras checked
//   tasks     Task Management's batch tab after a copy, one device failing
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "download/task_window.h"
#include "host_support/tool_app.h"
#include "host_support/tool_main_window.h"
#include "kit/kit_resources.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "recplan/rec_plan_chn_panel.h"
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/recplan_edit.h"
#include "recplan/template_dlg.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "shell/frame_statue.h"
#include "shell/module_btn.h"
#include "sim_control.h"

namespace {

long long DeviceNamed(const std::string& name)
{
    return simctl::DeviceIdByName(name);
}

// Writes the pairs into consecutive slots from 0, so two pairs fill slots 0 and 1. Slots past the
// list keep what they held. The row is a bare pointer, so the caller must not pass more pairs than
// the row has slots.
void SetRow(CPlanSection* row, std::initializer_list<std::pair<const char*, const char*>> periods)
{
    int slot = 0;
    for (const auto& p : periods) {
        row[slot].strStart = p.first;
        row[slot].strEnd = p.second;
        ++slot;
    }
}

// Lobby Cam 3: a working week with breaks, a short weekend and three holidays.
long long PrepareCamera()
{
    // Channel 3 of the "NVR Lobby" device.
    const long long cam = CChannelBean::MakeId(DeviceNamed("NVR Lobby"), 3);
    CLocalRecordPlanBean plan;
    CServiceManager::GetInstance()->CameraGetDefaultLocalRecordPlan(cam, plan);
    // The default plan fills the other fields, then the schedule itself is reset so none of its
    // default periods remain.
    plan.oPlan = CPlanBean();
    // Days 1 to 5 each get the same two periods, with a break from 12:00 to 13:00.
    for (int day = 1; day <= 5; ++day)
        SetRow(plan.oPlan.oDays[day].oSections, { { "07:30:00", "12:00:00" }, { "13:00:00", "18:45:00" } });
    // Day 2 is overwritten afterwards. SetRow rewrites slots 0 and 1 only, so its second period
    // now runs to 24:00 while days 1 and 3 to 5 keep 18:45.
    SetRow(plan.oPlan.oDays[2].oSections, { { "07:30:00", "12:00:00" }, { "13:00:00", "24:00:00" } });
    SetRow(plan.oPlan.oDays[6].oSections, { { "09:00:00", "14:00:00" } });
    SetRow(plan.oPlan.oDays[0].oSections, { { "00:00:00", "06:00:00" }, { "20:00:00", "24:00:00" } });
    // Each of the three holiday dates gets a single 10:00 to 16:00 period, appended to the plan's
    // holiday list.
    for (const char* date : { "2026-05-01", "2026-10-01", "2026-12-25" }) {
        CExPlanBean h;
        h.strDate = date;
        SetRow(h.oSections, { { "10:00:00", "16:00:00" } });
        plan.oPlan.listHoliday.push_back(h);
    }
    // Stored before the main window is opened, so the page shows this plan when main selects the
    // camera.
    CServiceManager::GetInstance()->CameraSetLocalRecordPlan(cam, plan);
    return cam;
}

// Sends a left press, then a release, at the same point. The global position is mapped from the
// widget, and the release reports no button held.
void Click(QWidget* widget, const QPoint& pos)
{
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Runs `then` once a modal dialog of the class is up.
template <class Dialog> void WhenOpen(std::function<void(Dialog*)> then)
{
    // Polls every 300 ms, re-arming a fresh single shot with a copy of then until the active modal
    // widget is a Dialog. It never gives up, so it keeps polling if that dialog never opens.
    QTimer::singleShot(300, [then] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            then(dialog);
        else
            WhenOpen<Dialog>(then);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();

    QApplication app(argc, argv);
    const toolapp::TourOptions options = toolapp::ParseTourOptions(
        app, QStringLiteral("page, template, copy or tasks."), QStringLiteral("page"));
    toolapp::ApplyLook(app);
    if (!toolapp::StartAndLogin())
        return 1;
    const long long cam = PrepareCamera();

    Frame* frame = toolapp::OpenMainWindow();
    auto* page = toolapp::OpenModulePage<RecPlanForm>(
        frame, PAGE_BTN_RECPLAN, TAB_PAGE_RECPLAN, "recording schedule");
    if (!page)
        return 1;
    const QString name = options.scene;
    QTimer::singleShot(800, [page, cam, name, frame] {
        // Selects the camera in the channel tree by its id, then shows its plan.
        page->ChannelPanel()->GetTreeModel()->SetCurrentById(QVariant::fromValue<qlonglong>(cam), 8);
        page->SelectChannel(cam);
        RecPlanTableViewEx* grid = page->Editor()->Grid();
        // Ten pixels below the top of grid row 1, 60 px from the left; if row 1 starts at y 30,
        // the click lands at (60, 40). Every scene, tasks included, clicks this cell first.
        const QPoint tuesday(60, grid->rowViewportPosition(1) + 10);
        Click(grid->viewport(), tuesday);
        if (name == QLatin1String("template")) {
            // The poll is armed before the button is clicked.
            WhenOpen<TemplateDlg>([](TemplateDlg* dialog) {
                // Nothing is triggered when TemplateAction returns null.
                if (QAction* unnamed = dialog->Editor()->TemplateAction(3))
                    unnamed->trigger();
            });
            // Clicking from a zero timer lets this step return first. The 300 ms poll then fires
            // inside the dialog's own event loop and finds it.
            QTimer::singleShot(0, [page] { page->Editor()->findChild<QPushButton*>(QStringLiteral("CommandLinkBtn"))->click(); });
        } else if (name == QLatin1String("copy")) {
            WhenOpen<RecPlanCopyTo>([](RecPlanCopyTo* dialog) {
                TreeModel* model = dialog->Panel()->GetTreeModel();
                QList<qint64> ids;
                const long long lobby = DeviceNamed("NVR Lobby");
                // Four cameras end up checked: Lobby channels 4, 6 and 7, plus channel 1 of
                // "Fisheye Hall".
                for (int n : { 4, 6, 7 })
                    ids << CChannelBean::MakeId(lobby, n);
                ids << CChannelBean::MakeId(DeviceNamed("Fisheye Hall"), 1);
                model->SetCheckedIds(ids, 8);
                dialog->Panel()->GetTreeView()->expandAll();
            });
            QTimer::singleShot(0, [page] { page->findChild<QPushButton*>(QStringLiteral("btnFour"))->click(); });
        } else if (name == QLatin1String("tasks")) {
            // The simulator's pace and a failure code for "Fisheye Hall" are set before either
            // copy starts.
            simctl::SetRecordPlanCopyPace(1500);
            simctl::FailRecordPlanCopy(DeviceNamed("Fisheye Hall"), 2020);
            CLocalRecordPlanBean plan;
            // Reads back the plan PrepareCamera stored and copies it to three channels on three
            // devices.
            CServiceManager::GetInstance()->CameraGetLocalRecordPlan(cam, plan);
            std::list<long long> ids { CChannelBean::MakeId(DeviceNamed("NVR Lobby"), 4),
                CChannelBean::MakeId(DeviceNamed("Fisheye Hall"), 1), CChannelBean::MakeId(DeviceNamed("Face Gate"), 1) };
            CServiceManager::GetInstance()->CopyRecplan(ids, plan, 0);
            std::list<long long> more { CChannelBean::MakeId(DeviceNamed("NVR Parking"), 2) };
            // A second batch of one channel starts 200 ms later. more and plan are captured by
            // value because the locals are gone when the timer fires.
            QTimer::singleShot(200, [more, plan]() mutable { CServiceManager::GetInstance()->CopyRecplan(more, plan, 0); });
            // Shows the task window on its batch tab and raises it above the main window.
            TaskWindow* tasks = frame->GetStatus()->GetTaskWindow();
            tasks->ShowTab(TaskWindow::TAB_BATCH_CONFIG);
            tasks->show();
            tasks->raise();
        }
    });
    toolapp::RunTour(app, options);
    delete frame;
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
