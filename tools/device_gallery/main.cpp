// device_gallery: the device management page in the real main window against
// the demo site, with its add dialog and status window, each step saved as a
// screenshot of the whole screen.
//
//   device_gallery --out <folder> [--step-ms <ms>]
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCursor>
#include <QTableView>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "host_support/tool_app.h"
#include "device/dev_encode.h"
#include "device/dev_encode_info.h"
#include "device/dev_manage_form.h"
#include "device/encode_dev_status_model_ex.h"
#include "device/status_window.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "shell/frame.h"

namespace {

// Returns false when there is no primary screen or the save fails; `name` already carries its
// extension, and the callers ignore the result.
bool Shot(const QString& folder, const QString& name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs before the application object, as the helper requires; `dataDir` keeps any temporary
    // site alive until main returns.
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("out"), QStringLiteral("Folder of the screenshots."), QStringLiteral("folder"),
        QStringLiteral(".") });
    parser.addOption({ QStringLiteral("step-ms"), QStringLiteral("Pause before each screenshot."), QStringLiteral("ms"),
        QStringLiteral("2500") });
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    // Text that is not a number reads as 0, which makes the timer fire as fast as the event loop
    // allows.
    const int step = parser.value(QStringLiteral("step-ms")).toInt();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return 1;
    auto* frame = new Frame;
    frame->InitShow();
    frame->show();
    frame->showTab_slot(12); // device management
    auto* page = qobject_cast<DevManageForm*>(frame->GetPage(TAB_PAGE_DEVICE));
    if (!page)
        return 1;

    DevEncodeInfo* addDialog = nullptr;
    // One step runs per timer tick. Each change is followed by a separate shot step, so every
    // picture is taken a full interval after the change it shows.
    std::vector<std::function<void()>> steps {
        [&] { Shot(out, QStringLiteral("page14_encoding.png")); },
        [&] {
            // The add dialog is parented to the encode tab and kept in `addDialog`, so it can be
            // closed by the next step and deleted after the loop.
            addDialog = new DevEncodeInfo(page->GetEncodeTab());
            addDialog->show();
        },
        [&] { Shot(out, QStringLiteral("add_dialog.png")); },
        [&] {
            addDialog->close();
            page->GetEncodeTab()->findChild<QPushButton*>(QStringLiteral("btnShowStatus"))->click();
            CStatusWindow* status = page->GetEncodeTab()->GetStatusWindow();
            status->move(260, 160);
            status->OnExpandRow(0);
        },
        [&] {
            CStatusWindow* status = page->GetEncodeTab()->GetStatusWindow();
            // Targets row 0's disk cell. The cursor is placed on that cell, and the hover handler
            // is called directly so that cell's hover content is showing when the next step
            // shoots.
            const QModelIndex disk = status->GetModel()->index(0, EncodeDevStatusModelEx::ColDisk);
            QTableView* table = status->findChild<QTableView*>(QStringLiteral("tableView"));
            QCursor::setPos(table->viewport()->mapToGlobal(table->visualRect(disk).center()));
            status->mouseEnterDevView(disk);
        },
        [&] {
            Shot(out, QStringLiteral("status_window.png"));
        },
        [&] {
            page->GetEncodeTab()->GetStatusWindow()->hide();
            page->GetKindList()->setCurrentRow(1);
        },
        [&] { Shot(out, QStringLiteral("page14_decoding.png")); },
        [&] { page->GetTabWidget()->setCurrentIndex(1); },
        [&] { Shot(out, QStringLiteral("page14_group.png")); },
        [&] { app.quit(); },
    };
    int next = 0;
    QTimer timer;
    timer.setInterval(step);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (next < int(steps.size()))
            steps[next++]();
    });
    timer.start();
    const int rc = app.exec();
    // The dialog is deleted before the frame because it lives inside the frame's widget tree;
    // deleting the frame first would delete it and leave `addDialog` dangling.
    delete addDialog;
    delete frame;
    svc->SessionLogout();
    svc->CleanupService();
    return rc;
}
