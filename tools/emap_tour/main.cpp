// emap_tour: the real main window on the e-map page, brought into one scene and
// left there, for looking at it and taking screenshots under Xvfb
// (import -window root).
//
//   emap_tour --scene review|edit|pictures|editor|playback [--quit-after <ms>]
//
//   review    the demo floor plan with two alarms blinking, their texts and two live pop-ups
//   edit      edit mode with the placing tree and a hot spot selected
//   pictures  Picture Management
//   editor    the map editor on the server room's hot zone
//   playback  the playback dialog on a camera of the map
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/mapwidget.h"
#include "host_support/tool_app.h"
#include "host_support/tool_main_window.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"

namespace {

long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

MapGraphicsItem* ItemOf(MapWidget* canvas, long long channel)
{
    for (MapGraphicsItem* item : canvas->Items()) {
        if (!item->IsHotZone() && item->point.linkedId == channel)
            return item;
    }
    return nullptr;
}

MapGraphicsItem* Zone(MapWidget* canvas)
{
    for (MapGraphicsItem* item : canvas->Items()) {
        if (item->IsHotZone())
            return item;
    }
    return nullptr;
}

QPushButton* ModeButton(MapForm* page, const QString& text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"))) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();

    QApplication app(argc, argv);
    const toolapp::TourOptions options = toolapp::ParseTourOptions(
        app, QStringLiteral("review, edit, pictures, editor or playback."), QStringLiteral("review"));
    toolapp::ApplyLook(app);
    if (!toolapp::StartAndLogin())
        return 1;
    Frame* frame = toolapp::OpenMainWindow(true);
    auto* page = toolapp::OpenModulePage<MapForm>(frame, PAGE_BTN_EMAP, TAB_PAGE_EMAP, "e-map");
    if (!page)
        return 1;
    const QString name = options.scene;
    QTimer::singleShot(1200, [page, name] {
        MapWidget* canvas = page->Canvas();
        MapGraphicsItem* cam1 = ItemOf(canvas, Camera("NVR Lobby", 1));
        MapGraphicsItem* cam2 = ItemOf(canvas, Camera("NVR Lobby", 2));
        if (!cam1 || !cam2 || !ItemOf(canvas, Camera("NVR Lobby", 3)) || !ItemOf(canvas, Camera("Fisheye Hall", 1))) {
            qWarning("the demo floor plan has no Lobby cameras");
            return;
        }
        if (name == QLatin1String("review")) {
            simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
            simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_VIDEO_LOSS_START);
            simctl::RaiseAlarmOn(Camera("NVR Lobby", 5), ALARM_TYPE_MOTION_START);
            QTimer::singleShot(1500, [canvas, cam1, cam2] {
                // Two pop-ups apart from each other; the alarm texts near the alarmed camera.
                ItemOf(canvas, Camera("NVR Lobby", 3))->preview();
                ItemOf(canvas, Camera("Fisheye Hall", 1))->preview();
                QCursor::setPos(canvas->mapToGlobal(canvas->mapFromScene(cam1->scenePos())) + QPoint(260, 60));
                cam1->ReviewMenu()->actions().at(2)->trigger();
            });
        } else if (name == QLatin1String("edit")) {
            ModeButton(page, QStringLiteral("Edit Map"))->click();
            cam2->setSelected(true);
        } else if (name == QLatin1String("pictures")) {
            ModeButton(page, QStringLiteral("Edit Map"))->click();
            QTimer::singleShot(0, [page] { page->findChild<QPushButton*>(QStringLiteral("btnStep"))->click(); });
        } else if (name == QLatin1String("editor")) {
            ModeButton(page, QStringLiteral("Edit Map"))->click();
            Zone(canvas)->setSelected(true);
            QTimer::singleShot(0, [page] { page->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click(); });
        } else if (name == QLatin1String("playback")) {
            QTimer::singleShot(0, [cam1] { cam1->ReviewMenu()->actions().at(1)->trigger(); });
        }
    });
    toolapp::RunTour(app, options);
    delete frame;
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
