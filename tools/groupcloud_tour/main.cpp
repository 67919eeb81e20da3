// groupcloud_tour: page 14's Group tab, Network Keyboard and Cloud Device
// entries in the real main window against the demo site, and the cloud device
// details window; each step saved as a screenshot of the whole screen.
//
//   groupcloud_tour --out <folder> [--step-ms <ms>]
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder, so each run
// starts from the demo site and leaves nothing behind.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "host_support/tool_app.h"
#include "cloud/cloud_login_config.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_detail.h"
#include "device/dev_manage_form.h"
#include "group/dev_manage_group.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "sim_control.h"

namespace {

bool Shot(const QString& folder, const QString& name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(QDir(folder).filePath(name));
}

// Some keyboard numbers to show: the cameras of Entrances and two walls.
void NumberSomeEntries(CServiceManager* svc)
{
    CGroupBean entrances;
    if (svc->GroupGetElement(2, entrances) == 0) {
        std::list<long long> members;
        for (const CCameraBean& c : entrances.cameras)
            members.push_back(c.id);
        svc->NetKBSetCamera(members);
    }
    std::list<CVideoWallInfo> walls;
    svc->VideoWallGetListOfDev(simctl::DeviceIdByName("Wall Controller"), walls);
    std::list<long long> ids;
    for (const CVideoWallInfo& w : walls)
        ids.push_back(w.id);
    svc->NetKBSetRTWall(ids);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("out"), QStringLiteral("Folder of the screenshots."), QStringLiteral("folder"),
        QStringLiteral(".") });
    parser.addOption({ QStringLiteral("step-ms"), QStringLiteral("Pause before each screenshot."), QStringLiteral("ms"),
        QStringLiteral("2500") });
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    const int step = parser.value(QStringLiteral("step-ms")).toInt();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return 1;
    NumberSomeEntries(svc);
    // The cloud page logs in by itself with a remembered account.
    CloudLoginConfig cloud;
    cloud.user = QStringLiteral("demo@orvane.example");
    cloud.password = QStringLiteral("Cloud#2026");
    cloud.remember = true;
    cloud.Save();

    auto* frame = new Frame;
    frame->InitShow();
    frame->show();
    frame->showTab_slot(12); // device management
    auto* page = qobject_cast<DevManageForm*>(frame->GetPage(TAB_PAGE_DEVICE));
    if (!page)
        return 1;

    std::vector<std::function<void()>> steps {
        [&] {
            page->GetTabWidget()->setCurrentIndex(1);
            DevManageGroup* groups = page->GetGroupList();
            const QModelIndex entrances = groups->GetTreeModel()->FindIndexById(2, TREE_NODE_GROUP);
            groups->GetTreeView()->setCurrentIndex(entrances);
            emit groups->sendGroupId(2);
        },
        [&] { Shot(out, QStringLiteral("page14_group_tab.png")); },
        [&] {
            page->GetTabWidget()->setCurrentIndex(0);
            page->GetKindList()->setCurrentRow(DevManageForm::PageKeyboard);
        },
        [&] { Shot(out, QStringLiteral("page14_keyboard.png")); },
        [&] { page->GetKindList()->setCurrentRow(DevManageForm::PageCloud); },
        [&] { Shot(out, QStringLiteral("page14_cloud.png")); },
        [&] {
            auto* devCloud = qobject_cast<DevCloud*>(page->GetStack()->currentWidget());
            for (QPushButton* b : devCloud ? devCloud->findChildren<QPushButton*>() : QList<QPushButton*>()) {
                if (b->text() == DevCloud::tr("Device Details")) // modal: the next steps run in its loop
                    QTimer::singleShot(0, b, &QPushButton::click);
            }
        },
        [&] { Shot(out, QStringLiteral("cloud_device_details.png")); },
        [&] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        },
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
    delete frame;
    svc->SessionLogout();
    svc->CleanupService();
    return rc;
}
