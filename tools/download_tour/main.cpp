// download_tour: the real main window with one of the download windows
// brought into a scene and left there, for looking at it and taking
// screenshots under Xvfb (import -window root).
//
//   download_tour --scene tasks|batch|search|dialog|clip [--quit-after <ms>]
//
//   tasks   Task Management with a download in every state
//   batch   its batch configuration tab after a schedule copy
//   search  Recording Download after a search of four channels over a day
//   dialog  the playback page's Download Recording dialog on a day's files
//   clip    the Clip dialog of a pane
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "download/multi_download_chn_panel.h"
#include "download/multi_download_window.h"
#include "download/record_cut.h"
#include "download/record_download.h"
#include "download/task_window.h"
#include "host_support/tool_app.h"
#include "host_support/tool_main_window.h"
#include "kit/custom_date_time_edit.h"
#include "kit/custom_table_wdt.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "shell/frame_statue.h"
#include "shell/module_btn.h"
#include "sim_control.h"

namespace {

const QDate kDay = QDate::currentDate().addDays(-2);

CHN_ID Lobby(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), number);
}

N_TIME_T At(int hour, int minute = 0)
{
    return QDateTime(kDay, QTime(hour, minute)).toSecsSinceEpoch();
}

void Later(int ms, std::function<void()> step)
{
    QTimer::singleShot(ms, step);
}

// Downloads in every state: finished, stopped, failed, without recording,
// downloading and waiting.
void StartTasks()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    simctl::SetDownloadPace(0);
    svc->AvRecordStartDownload(Lobby(1), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, At(8), At(9), 1);
    simctl::WaitDownloads(30000);
    simctl::FailDownloadAt(40, SVC_ERR_DISK_FULL);
    svc->AvRecordStartDownload(Lobby(2), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, At(8), At(9), 1);
    simctl::WaitDownloads(30000);
    simctl::SetDayRecords(Lobby(3), RECORD_SRC_DEVICE, At(0), {});
    svc->AvRecordStartDownload(Lobby(3), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, At(8), At(9), 1);
    simctl::WaitDownloads(30000);
    simctl::SetDownloadPace(60);
    // Four transfer at once: the last of these waits.
    for (int n = 4; n <= 10; ++n)
        svc->AvRecordStartDownload(Lobby(n), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, At(0), At(23, 59), 0);
    Later(1500, [] {
        // The last one started stops with what it holds.
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        for (const CDownloadTaskBean& t : tasks) {
            if (t.chnId == Lobby(4))
                CServiceManager::GetInstance()->BatchTaskStop(t.taskId);
        }
    });
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();

    QApplication app(argc, argv);
    const toolapp::TourOptions options = toolapp::ParseTourOptions(
        app, QStringLiteral("tasks, batch, search, dialog or clip."), QStringLiteral("tasks"));
    toolapp::ApplyLook(app);
    if (!toolapp::StartAndLogin())
        return 1;
    Frame* frame = toolapp::OpenMainWindow();
    FrameStatue* status = frame->GetStatus();
    const QString name = options.scene;
    std::unique_ptr<QDialog> dialog;
    Later(800, [&dialog, status, name, frame] {
        if (name == QLatin1String("tasks") || name == QLatin1String("batch")) {
            StartTasks();
            if (name == QLatin1String("batch")) {
                simctl::SetRecordPlanCopyPace(200);
                simctl::FailRecordPlanCopy(simctl::DeviceIdByName("NVR Parking"), SVC_ERR_CHANNEL_OFFLINE);
                std::list<long long> chns { Lobby(3), CChannelBean::MakeId(simctl::DeviceIdByName("NVR Parking"), 2),
                    CChannelBean::MakeId(simctl::DeviceIdByName("Fisheye Hall"), 1) };
                CLocalRecordPlanBean plan;
                plan.nEnable = 1;
                CServiceManager::GetInstance()->CopyRecplan(chns, plan, 0);
                std::list<long long> more { Lobby(5), Lobby(6) };
                CServiceManager::GetInstance()->CopyRecplan(more, plan, 0);
            }
            Later(2500, [status, name] {
                status->OnShowTask(name == QLatin1String("batch") ? TaskWindow::TAB_BATCH_CONFIG
                                                                  : TaskWindow::TAB_RECORDING_DOWNLOAD);
            });
        } else if (name == QLatin1String("search")) {
            status->showMultiDownLoadWin_slot();
            MultiDownloadWindow* window = status->GetDownloadWindow();
            TreeModel* tree = window->findChild<MultiDownloadChnPanel*>(QStringLiteral("oGroupPanel"))->GetTreeModel();
            for (int n = 1; n <= 4; ++n)
                tree->setData(tree->FindIndexById(Lobby(n), TREE_NODE_VIDEO), Qt::Checked, Qt::CheckStateRole);
            const auto edits = window->findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
            edits.at(0)->setDateTime(QDateTime(kDay, QTime(0, 0)));
            edits.at(1)->setDateTime(QDateTime(kDay, QTime(23, 59, 59)));
            window->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
            Later(2000, [window] { window->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1); });
        } else if (name == QLatin1String("dialog")) {
            CHN_SOURCE_RECORD_MAP records;
            for (int n = 1; n <= 2; ++n) {
                for (int src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE }) {
                    RECORD_LIST list;
                    CServiceManager::GetInstance()->AvSearchRecord(Lobby(n), src, RECORD_TYPE_ALL, At(0), At(23, 59), list);
                    records[Lobby(n)][RECORD_SRC_E(src)] = list;
                }
            }
            RecordDownloadRequest request;
            request.chnId = Lobby(1);
            request.beginTime = At(0);
            request.endTime = At(23, 59) + 59;
            request.recordType = RECORD_TYPE_ALL;
            CHN_TAG_MAP tags;
            CHN_LOCK_MAP locks;
            // Opened over the playback page, as the page opens it.
            frame->GetHomePage()->Tile(PAGE_BTN_PLAYBACK)->click();
            QWidget* page = frame->GetPage(TAB_PAGE_PLAYBACK);
            dialog = std::make_unique<RecordDownload>(records, request, tags, locks, 0, page ? page : frame);
            dialog->show();
            auto* table = dialog->findChild<CustomTableWdt*>(QStringLiteral("FileTableWdt"));
            table->SetRowChecked(1, true);
            table->SetRowChecked(2, true);
        } else {
            dialog = std::make_unique<RecordCut>(Lobby(2), At(10, 15), At(10, 45), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, frame);
            dialog->show();
        }
    });
    toolapp::RunTour(app, options);
    dialog.reset();
    delete frame;
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
