// sysconfig_host: the client configuration dialog, or one page the dialog does
// not show, on the dark theme against the demo site.
//
//   sysconfig_host [--page <0-8>] [--select <tree text>] [--serial | --audio] [--quit-after <ms>]
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "kit/dialog_ex.h"
#include "service_manager.h"
#include "sysconfig/sys_config_audio.h"
#include "sysconfig/sys_config_dlg.h"
#include "sysconfig/sys_config_serial.h"
#include "host_support/tool_app.h"

namespace {

// A page in a dialog frame of the configuration dialog's size.
class PageHost : public DialogEx {
public:
    PageHost(QWidget* page, const QString& title)
    {
        setWindowTitle(title);
        setProperty("clientConfig", true); // styled as in the dialog
        SetMaxEnabled(false);
        resize(682, 492);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 31, 1, 1);
        layout->addWidget(page);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sysconfig_host"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Dialog page <0-8>."), QStringLiteral("n"), "0");
    const QCommandLineOption select(
        QStringLiteral("select"), QStringLiteral("Click the tree item of this text."), QStringLiteral("text"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("The serial keyboard page."));
    const QCommandLineOption audio(QStringLiteral("audio"), QStringLiteral("The audio page."));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"), QStringLiteral("Quit after <ms>."), QStringLiteral("ms"));
    parser.addOptions({ page, select, serial, audio, quitAfter });
    parser.process(app);

    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int started = svc->StartupService()) {
        qWarning("service start-up failed: %d", started);
        return 1;
    }
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, [] { QApplication::exit(0); });

    int rc = 0;
    if (parser.isSet(serial) || parser.isSet(audio)) {
        QWidget* content = parser.isSet(serial) ? static_cast<QWidget*>(new SysConfigSerial)
                                                : static_cast<QWidget*>(new SysConfigAudio);
        PageHost host(content, parser.isSet(serial) ? QStringLiteral("Serial Keyboard") : QStringLiteral("Audio"));
        host.show();
        rc = app.exec();
    } else {
        SysConfigDlg dlg(parser.value(page).toInt());
        QObject::connect(&dlg, &QDialog::finished, &app, [] { QApplication::exit(0); });
        dlg.show();
        if (parser.isSet(select)) {
            auto* tree = dlg.findChild<QTreeWidget*>(QStringLiteral("oTreeWidget"));
            const auto found = tree->findItems(parser.value(select), Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty()) {
                tree->setCurrentItem(found.first());
                dlg.showSelectedView(found.first(), 0);
            }
        }
        rc = app.exec();
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
