// live_tour: a live page (screen 0) of the demo site with four cameras
// playing in a 2 x 2 grid, admin logged in.
//
//   live_tour [--ptz] [--route] [--quit-after <ms>]
//
// --ptz opens the PTZ panel, expanded, on the dome's pane; --route also
// writes a route of three presets and opens the patrol route dialog on it
// with its preview running. Without ORVANE_DATA_DIR the site lives in a
// temporary folder, so each run starts from the demo site.
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "host_support/tool_app.h"
#include "live/live_form.h"
#include "live/live_patrol_route.h"
#include "live/video_ptz.h"
#include "service_manager.h"
#include "video/live_video_manager.h"
#include "video/video_play_types.h"

namespace {

CHN_ID ChannelNamed(const std::string& name)
{
    for (long long dev = 1; dev < 200; ++dev) {
        std::list<CChannelBean> chns;
        if (CServiceManager::GetInstance()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns) != 0)
            continue;
        for (const CChannelBean& chn : chns) {
            if (chn.name == name)
                return chn.id;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("live_tour"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption ptz(QStringLiteral("ptz"), QStringLiteral("Open the PTZ panel on the dome."));
    const QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Open the patrol route dialog."));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    parser.addOptions({ ptz, route, quitAfter });
    parser.process(app);
    toolapp::ApplyLook(app);
    RegisterVideoMetaTypes();

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        qWarning("cannot log in to the demo site");
        return 1;
    }
    LiveForm page(0);
    page.setWindowFlags(Qt::Window);
    page.resize(1600, 900);
    page.move(0, 0);
    page.show();
    page.InitPage();
    LiveVideoManager* grid = page.GetVideoManager();
    grid->SetPaneLayout(VIDEO_LAYOUT_4);
    const CHN_ID dome = ChannelNamed("PTZ Dome Entrance");
    const std::string cameras[] = { "Lobby Cam 01", "Lobby Cam 02", "Lobby Cam 05" };
    grid->SetSelPane(0);
    grid->OnPlayStream(dome, STREAM_TYPE_AUTO);
    for (int i = 0; i < 3; ++i)
        grid->OnPlayDragVideoChn(i + 1, ChannelNamed(cameras[i]));

    if (parser.isSet(ptz) || parser.isSet(route)) {
        QTimer::singleShot(1500, &page, [&] {
            grid->SetSelPane(0);
            grid->OnShowPtz(0);
            if (auto* panel = grid->GetPtzPanel())
                if (auto* show = panel->findChild<QPushButton*>(QStringLiteral("btnShowPtz")))
                    show->click();
            if (!parser.isSet(route))
                return;
            CCruiseBean r;
            r.number = 1;
            r.name = "Entrance round";
            for (int p : { 1, 2, 3 }) {
                CTrackBean t;
                t.index = static_cast<int>(r.tracks.size());
                t.preset = p;
                t.stay = 5;
                r.tracks.push_back(t);
            }
            svc->PtzAddCruise(dome, r);
            // As the operator does: the patrol tab, the route, its edit button.
            auto* panel = dynamic_cast<VideoPtz*>(grid->GetPtzPanel());
            if (!panel)
                return;
            panel->findChild<QPushButton*>(QStringLiteral("btnPatrol"))->click();
            auto* routes = panel->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1);
            routes->showPopup();
            routes->hidePopup();
            routes->setCurrentIndex(routes->findData(1));
            emit routes->activated(routes->currentIndex());
            panel->findChild<QPushButton*>(QStringLiteral("PtzEdit"))->click();
            LivePatrolRoute* dialog = panel->GetPatrolRouteDlg();
            if (!dialog)
                return;
            dialog->move(270, 160);
            // The route runs on the camera while the dialog is open.
            QTimer::singleShot(500, dialog, [dialog] { dialog->on_btnPreview_clicked(); });
        });
    }
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QApplication::quit);
    const int rc = app.exec();
    svc->SessionLogout();
    return rc;
}
