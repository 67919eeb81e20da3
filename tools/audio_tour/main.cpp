// audio_tour: the audio page as admin of the demo site, brought into one
// scene and left there, for looking at it and taking screenshots under Xvfb
// (import -window root).
//
//   audio_tour --scene video|device|broadcast [--quit-after <ms>]
//
//   video      a talk with "PTZ Dome Entrance Audio": the dome live in the pane
//   device     a talk with "Intercom" of the Audio Unit Mini: the device picture
//   broadcast  the broadcast page (page host) with four channels, one offline
//              and one with its audio switched off
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_form.h"
#include "host_support/tool_app.h"
#include "kit/page_host_window.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

void Tick(BroadcastPanel* panel, CHN_ID chn, int nodeType)
{
    TreeModel* model = panel->GetTreeModel();
    model->setData(model->FindIndexById(chn, nodeType), Qt::Checked, Qt::CheckStateRole);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption scene(
        QStringLiteral("scene"), QStringLiteral("video, device or broadcast."), QStringLiteral("name"));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    parser.addOptions({ scene, quitAfter });
    parser.process(app);
    const QString name = parser.value(scene);
    if (name != QLatin1String("video") && name != QLatin1String("device") && name != QLatin1String("broadcast")) {
        std::fprintf(stderr, "--scene video|device|broadcast\n");
        return 2;
    }
    toolapp::ApplyLook(app);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "service start-up or login failed\n");
        return 1;
    }
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, [] { QApplication::exit(0); });

    int rc = 0;
    if (name == QLatin1String("broadcast")) {
        PageHostWindow host(kBroadcastPageKey);
        host.resize(1600, 900);
        host.OnLogin();
        host.show();
        auto* page = qobject_cast<AudioForm*>(host.GetPage());
        BroadcastForm* form = page->GetBroadcastForm();
        BroadcastPanel* panel = form->GetPanel();
        panel->GetTreeView()->expandAll();
        Tick(panel, Chn("Audio Unit", 1), TREE_NODE_AUDIO);
        Tick(panel, Chn("Audio Unit", 2), TREE_NODE_AUDIO);
        Tick(panel, Chn("PTZ Dome Entrance", 2), TREE_NODE_CAM_AUDIO);
        Tick(panel, Chn("NVR Lobby", 23), TREE_NODE_AUDIO);
        QTimer::singleShot(300, [] {
            CServiceManager::GetInstance()->AvStartBroadcast({ Chn("Audio Unit", 1), Chn("Audio Unit", 2), Chn("PTZ Dome Entrance", 2),
                Chn("NVR Lobby", 23) });
        });
        QTimer::singleShot(700, [] { CServiceManager::GetInstance()->AvCtrlBroadcastVoice(Chn("NVR Lobby", 23), 0); });
        rc = app.exec();
    } else {
        QWidget window;
        window.resize(1600, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new AudioForm(&window);
        layout->addWidget(page);
        page->InitPage();
        window.show();
        const CHN_ID talk = name == QLatin1String("video") ? Chn("PTZ Dome Entrance", 2) : Chn("Audio Unit Mini", 1);
        QTimer::singleShot(300, page, [page, talk] { page->GetIntercomForm()->OnPlayAudio(talk); });
        rc = app.exec();
    }
    svc->AvStopIntercom();
    svc->AvStopBroadcast();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
