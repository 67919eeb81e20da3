#include <QApplication>
#include <QMainWindow>

#include "kit/kit_resources.h"
#include "service_manager.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InitKitResources();
    QApplication::setStyle(QStringLiteral("Fusion"));

    CServiceManager::TakeImportCfgEffect();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int started = svc->StartupService();
    if (started != 0) {
        ORVANE_LOG(5, "service starup failed");
        return started;
    }

    // The main window arrives with the shell; until then an empty one.
    int rc = 0;
    {
        // Destroyed before cleanup: windows detach from the service in their destructors.
        QMainWindow window;
        window.setWindowTitle(QObject::tr("Orvane Client"));
        window.resize(1280, 800);
        window.show();
        rc = app.exec();
    }

    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
