// devalarm_shots: logs in as admin over a fresh demo site, opens the alarm
// configuration page on a camera's and a recorder's linkage, the add-source
// dialog, a camera's alarm output dialog and the alarm host page, saving a
// picture of the screen after each step.
//
//   devalarm_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_cfg_device_panel.h"
#include "devalarm/alarm_config_link_cfg.h"
#include "devalarm/alarm_host_chn_form.h"
#include "devalarm/alarm_host_ctrl_panel.h"
#include "devalarm/alarm_host_form.h"
#include "devalarm/alarm_host_group_form.h"
#include "devalarm/alarm_out_ctrl_dlg.h"
#include "devalarm/velk_alarm_config_form.h"
#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "kit/page_host_window.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"

namespace {

QString g_out;

void Shot(const QString& name)
{
    // Waits 700 ms while the event loop keeps running, so the last change is painted, then grabs
    // the whole primary screen (window id 0) and saves it as a PNG under g_out; a failed save is
    // ignored.
    QTest::qWait(700);
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Shoots the modal dialog that comes up, then runs `answer` on it.
void OnDialog(const QString& name, std::function<void(QWidget*)> answer)
{
    // The timer is armed before the call that opens the modal dialog, because that call blocks in
    // the dialog's own event loop; the timer then fires inside that loop 600 ms later. If no modal
    // widget is active by then, no shot is taken and `answer` is not run.
    QTimer::singleShot(600, [name, answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        Shot(name);
        answer(w);
    });
}

void Click(DevicePanel* panel, qint64 id, int nodeType)
{
    // Collects the panel's tree items, starting from the null parent, and picks the first one
    // whose id and node type both match.
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.Id64() != id || item->bean.nodeType != nodeType)
            continue;
        TreeViewEx* view = panel->GetTreeView();
        // Expanding every branch and scrolling to the row gives it a real on-screen rectangle, so
        // the mouse click lands on its centre and goes through the panel's normal click handling.
        view->expandAll();
        const QModelIndex index = panel->GetTreeModel()->FindIndex(item);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        return;
    }
    // When no item matches, nothing is clicked and the caller's next steps work on whatever the
    // panel already shows.
    std::fprintf(stderr, "node %lld not found\n", id);
}

void ChooseType(AlarmConfigLinkCfg* editor, int type)
{
    // A type the editor has no action for returns null and leaves the editor unchanged.
    if (QAction* action = editor->TypeAction(type))
        action->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: devalarm_shots <output folder>\n");
        return 2;
    }
    // The output folder is created with any missing parents before the first shot is saved into
    // it.
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    // The returned folder, when one was made, is removed when `data` goes out of scope at the end
    // of main.
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    toolapp::StartAndLogin();
    const long long lobby = simctl::DeviceIdByName("NVR Lobby");
    const long long dome = simctl::DeviceIdByName("PTZ Dome Entrance");
    // The dome's motion linkage: the lobby recorder's siren, the hall live.
    CAlarmLinkActCfg cfg;
    CAlarmLinkActBean siren;
    siren.devId = lobby;
    siren.switchNo = 1;
    siren.switchName = "Lobby Alarm Out 02";
    siren.devCode = std::to_string(lobby);
    cfg.linkMap[lobby] = siren;
    const long long hall = simctl::DeviceIdByName("Fisheye Hall");
    CAlarmLinkActBean live;
    live.devId = hall;
    live.liveTime = 60;
    live.qvWall = 1;
    live.devCode = std::to_string(hall);
    cfg.linkMap[hall] = live;
    cfg.sendMail = 1;
    // The motion linkage is stored before the main window exists, so it is already in place when
    // the camera tab is opened below.
    svc->AlarmSetLink(dome, "", ALARM_TYPE_MOTION_START, "", cfg);

    auto* frame = new Frame;
    frame->InitShow();
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame))
        std::fprintf(stderr, "main window not shown\n");
    QTest::qWait(500);
    frame->ShowPage(TAB_PAGE_ALARM_CFG);
    auto* page = qobject_cast<VelkAlarmConfigForm*>(frame->GetPage(TAB_PAGE_ALARM_CFG));
    if (!page)
        return 1;
    QTest::qWait(800);
    // The dome's channel 1, as a video node, is the row clicked in the camera tree.
    Click(page->CameraTree(), CChannelBean::MakeId(dome, 1), TREE_NODE_VIDEO);
    ChooseType(page->CameraEditor(), ALARM_TYPE_MOTION_START);
    page->CameraEditor()->findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"))->setCurrentIndex(1);
    Shot(QStringLiteral("devalarm_camera_tab"));

    OnDialog(QStringLiteral("devalarm_add_dialog"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // The click opens the add-source dialog modally and returns only after the timer armed above
    // has shot it and rejected it.
    QTest::mouseClick(page->CameraEditor()->findChild<QPushButton*>(QStringLiteral("oAddBtn")), Qt::LeftButton);

    // Index 1 of the page's outer tabs is the device side, which uses a separate tree and editor.
    page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QTest::qWait(500);
    Click(page->DeviceTree(), lobby, TREE_NODE_DEVICE);
    ChooseType(page->DeviceEditor(), ALARM_TYPE_ALARM_INPUT_START);
    Shot(QStringLiteral("devalarm_device_tab_inputs"));
    page->DeviceEditor()->findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"))->setCurrentIndex(1);
    Shot(QStringLiteral("devalarm_device_tab"));

    // A camera's alarm outputs, one triggered.
    std::list<CBatchTaskResult> items;
    std::list<CChannelBean> outputs;
    // The alarm outputs related to the lobby recorder's channel 3; the first one is triggered so
    // the dialog shows one output in the triggered state.
    svc->GetRelatedChnList(CChannelBean::MakeId(lobby, 3), CHANNEL_TYPE_ALARM_OUT, outputs);
    items.emplace_back(outputs.front().id, 0);
    svc->AlarmOutTrigger(ALARM_OUT_TRIGGER, items);
    OnDialog(QStringLiteral("devalarm_output_dialog"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    {
        // The dialog is a stack object parented to the frame, so this block must end before
        // `delete frame`; otherwise the frame would delete it and its destructor would run twice.
        AlarmOutCtrlDlg dialog(CChannelBean::MakeId(lobby, 3), frame);
        dialog.exec();
    }
    delete frame;

    // The alarm host page in a page host.
    {
        PageHostWindow host(kAlarmHostPageKey);
        host.resize(1600, 900);
        host.OnLogin();
        host.show();
        QTest::qWait(800);
        // If the hosted page is not an AlarmHostForm, both host shots are skipped and the tool
        // still logs out and exits with 0.
        auto* hostPage = qobject_cast<AlarmHostForm*>(host.GetPage());
        if (hostPage) {
            const long long alarmHost = simctl::DeviceIdByName("Alarm Host");
            Click(hostPage->PartitionTab()->findChild<AlarmHostCtrlPanel*>(), alarmHost, TREE_NODE_DEVICE);
            Shot(QStringLiteral("devalarm_host_partition"));
            // Index 1 switches to the zone tab; the 300 ms wait lets it appear before its own
            // panel is clicked.
            hostPage->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
            QTest::qWait(300);
            Click(hostPage->ZoneTab()->findChild<AlarmHostCtrlPanel*>(), alarmHost, TREE_NODE_DEVICE);
            Shot(QStringLiteral("devalarm_host_zone"));
        }
    }
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
