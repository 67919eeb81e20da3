// camcfg_host: the camera configuration dialog against the demo site.
//
//   camcfg_host --device "PTZ Dome Entrance" [--channel <index>] [--tab 0|1|2]
//               [--open-list] [--out shot.png] [--step-ms <ms>]
//
// --channel picks an entry of a recorder's channel list; --tab 2 puts the OSD
// page back into the tabs (the dialog itself keeps it out); --open-list opens
// the channel list. With --out the screen is saved and the host quits.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "camcfg/dev_encode_cfg.h"
#include "camcfg/dev_encode_cfg_form.h"
#include "ui_dev_encode_cfg.h" // made for this target from the dialog's form
#include "host_support/tool_app.h"
#include "service_manager.h"
#include "sim_control.h"

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("device"), QStringLiteral("Device name."), QStringLiteral("name"),
        QStringLiteral("PTZ Dome Entrance") });
    parser.addOption({ QStringLiteral("channel"), QStringLiteral("Entry of the channel list."), QStringLiteral("index"),
        QStringLiteral("0") });
    parser.addOption({ QStringLiteral("tab"), QStringLiteral("Tab to show; 2 the OSD page."), QStringLiteral("tab"),
        QStringLiteral("0") });
    parser.addOption({ QStringLiteral("open-list"), QStringLiteral("Open the channel list.") });
    parser.addOption({ QStringLiteral("out"), QStringLiteral("Screenshot file."), QStringLiteral("file") });
    parser.addOption({ QStringLiteral("step-ms"), QStringLiteral("Pause before the screenshot."), QStringLiteral("ms"),
        QStringLiteral("2000") });
    parser.process(app);
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return 1;
    CDeviceBean device;
    if (svc->DevGetElement(simctl::DeviceIdByName(parser.value(QStringLiteral("device")).toStdString()), device) != 0)
        return 2;

    CDevEncodeCfg dialog(nullptr);
    dialog.SetDevice(device);
    CDevEncodeCfgForm* form = dialog.Form();
    const int channel = parser.value(QStringLiteral("channel")).toInt();
    if (channel > 0 && channel < form->oNvrChanlistcombo->count())
        form->oNvrChanlistcombo->setCurrentIndex(channel);
    const int tab = parser.value(QStringLiteral("tab")).toInt();
    if (tab == 2 && form->tabWidget->indexOf(form->oOsdTab) < 0)
        form->tabWidget->addTab(form->oOsdTab, QStringLiteral("OSD"));
    form->tabWidget->setCurrentIndex(tab);
    dialog.move(300, 120);
    dialog.show();
    if (parser.isSet(QStringLiteral("open-list")))
        QTimer::singleShot(300, form->oNvrChanlistcombo, &QComboBox::showPopup);

    const QString out = parser.value(QStringLiteral("out"));
    if (!out.isEmpty()) {
        QTimer::singleShot(parser.value(QStringLiteral("step-ms")).toInt(), &app, [&] {
            QScreen* screen = QGuiApplication::primaryScreen();
            const bool saved = screen && screen->grabWindow(0).save(out);
            app.exit(saved ? 0 : 3);
        });
    }
    return app.exec();
}
