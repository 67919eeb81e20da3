// user_shots: logs in as admin over a fresh demo site with a few accounts and
// operation-log records, opens the user page, the user dialog on its Camera
// tab, the operation log and a record's details in the real main window, and
// saves a picture of the screen after each step.
//
//   user_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "host_support/tool_app.h"
#include "kit/device_panel.h"
#include "kit/kit_resources.h"
#include "kit/treeviewex.h"
#include "kit/page_form.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "sim_control.h"
#include "user/log_form.h"
#include "user/privilege_view.h"
#include "user/user_form.h"
#include "user/user_info.h"

namespace {

// Set from argv[1] in main before any Shot runs.
QString g_out;

// qWait processes events for 600 ms so pending repaints land. Then the whole primary screen,
// window id 0, is grabbed and saved as <out>/<name>.png.
void Shot(const QString& name)
{
    QTest::qWait(600);
    const QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(0);
    pixmap.save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs one admin session that adds three accounts and 40 log records, then logs out so main can
// log in afresh.
void Seed()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogin("admin", "wrong", 0);
    svc->SessionLogin("admin", "Orvane#2026", 0);
    // The password is stored only in its encrypted form. rights fills the permissions before the
    // account is added.
    auto add = [svc](const char* name, int level, const char* password, std::function<void(CUserBean&)> rights) {
        CUserBean user;
        user.userName = name;
        user.userLevel = level;
        CCommonUtil::Encrypt(password, user.password);
        rights(user);
        svc->UserAddElement(user);
    };
    // The first device simctl lists; viewer's camera rights point at its channels 1 and 2.
    const long long nvr = simctl::DeviceIds().front();
    // Every capability that converts to a non-negative id is granted. Menu types go to
    // menuPermissions; any other type becomes a resource entry keyed and valued by that id.
    add("manager", USER_LEVEL_ADMIN, "Manager#1", [](CUserBean& u) {
        for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
            const int n = CCommonUtil::ConvertPermToNormal(PERMISSION_CAPABILITY_SET[i], 0);
            if (n < 0)
                continue;
            if (CCommonUtil::IsMenuPermissionType(PERMISSION_CAPABILITY_SET[i]))
                u.menuPermissions.push_back(n);
            else
                u.resourcePermissions[n].permission = n;
        }
    });
    add("viewer", USER_LEVEL_OPERATOR, "Viewer#1", [nvr](CUserBean& u) {
        u.resourcePermissions[0].permission = 0;
        u.resourcePermissions[0].resourceIds = { CChannelBean::MakeId(nvr, 1), CChannelBean::MakeId(nvr, 2) };
        u.menuPermissions.push_back(31);
    });
    // A second account under the name "viewer" with no rights.
    add("viewer", USER_LEVEL_OPERATOR, "again", [](CUserBean&) {});
    std::vector<simctl::LogEntry> entries;
    const char* devices[] = { "NVR Lobby", "PTZ Dome Entrance", "Fisheye Hall" };
    // Even i gives module 8, text 63 and param2 "3"; odd i gives module 0, text 42 and an empty
    // param2. When i % 3 is 0 the record is manager's at level 1, otherwise viewer's at level 2. i
    // = 0, 7, 14, 21, 28 and 35 carry the offline error, six records in all.
    for (int i = 0; i < 40; ++i) {
        simctl::LogEntry e;
        e.bean.logType = 2;
        e.bean.logModule = i % 2 ? 0 : 8;
        e.bean.logTextId = i % 2 ? 42 : 63;
        e.bean.logUser = i % 3 ? "viewer" : "manager";
        e.bean.logParam1 = devices[i % 3];
        e.bean.logParam2 = i % 2 ? "" : "3";
        e.bean.logDevName = devices[i % 3];
        e.bean.logResult = i % 7 == 0 ? SVC_ERR_CHANNEL_OFFLINE : 0;
        e.level = i % 3 ? 2 : 1;
        // i = 0 is stamped 40 hours ago and i = 39 one hour ago, so the newest record is an hour
        // old.
        e.time = QDateTime::currentSecsSinceEpoch() - 3600 * (40 - i);
        entries.push_back(e);
    }
    simctl::AddLogRecords(entries);
    svc->SessionLogout();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Checked after QApplication is built. A missing folder argument exits with 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: user_shots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    // Creates the folder and any missing parents.
    QDir().mkpath(g_out);
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->StartupService();
    Seed();
    // Logs in again because Seed ended with a logout.
    svc->SessionLogin("admin", "Orvane#2026", 0);
    auto* frame = new Frame;
    frame->InitShow();
    frame->show();
    // Only warns; the shots are still taken.
    if (!QTest::qWaitForWindowExposed(frame))
        std::fprintf(stderr, "main window not shown\n");
    QTest::qWait(500);

    // Clicks the home page tile for the button, falling back to its icon when the tile is missing
    // or hidden. Nothing is clicked when neither exists.
    auto click = [frame](int button) {
        CustomForm* home = frame->GetHomePage();
        QWidget* target = home->Tile(button);
        if (!target || !target->isVisible())
            target = reinterpret_cast<QWidget*>(home->Icon(button));
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    };

    click(13); // users
    Shot(QStringLiteral("user_page"));

    UserForm* users = frame->findChild<UserForm*>();
    // Armed before exec below, so it fires 300 ms later inside the dialog's modal loop. There it
    // clicks cell (0, 2) of the privilege view, expands the camera tree and shoots. The reject
    // then lets exec return.
    QTimer::singleShot(300, [] {
        auto* dialog = qobject_cast<UserInfo*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
        const QRect cell = view->visualRect(view->model()->index(0, 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        if (auto* cameras = dialog->findChild<DevicePanel*>(QStringLiteral("oCamera")))
            cameras->GetTreeView()->expandAll();
        Shot(QStringLiteral("user_dialog_camera"));
        dialog->reject();
    });
    if (users) {
        const QList<CUserBean>& list = users->Users();
        for (const CUserBean& u : list) {
            if (u.userName == "viewer") {
                // The dialog reads the account through a pointer into the list held by reference.
                // exec blocks until the dialog is closed.
                UserInfo dialog(&u, users);
                dialog.exec();
            }
        }
    }

    click(15); // operation log
    Shot(QStringLiteral("log_page"));
    LogForm* log = frame->findChild<LogForm*>();
    if (log) {
        auto* table = log->findChild<QTableView*>(QStringLiteral("logTableView"));
        // Row 1, the second record, becomes current before its details are asked for.
        table->setCurrentIndex(table->model()->index(1, 0));
        // Armed before the details slot is invoked. It shoots whatever is up 300 ms later and
        // closes the active modal widget.
        QTimer::singleShot(300, [] { Shot(QStringLiteral("log_details")); QApplication::activeModalWidget()->close(); });
        // Called by name; in the same thread this runs the slot directly.
        QMetaObject::invokeMethod(log, "on_detailInfoBtn_clicked");
    }
    // The frame is deleted before logout and service cleanup.
    delete frame;
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
