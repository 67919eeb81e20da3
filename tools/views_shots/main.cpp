// views_shots: logs in as admin over a fresh demo site, opens the View and
// Sequence Resource pages and their editors (View Info with a filled 4-pane
// layout) and the favourites dialogs in the real main window, then the view, sequence and favourites
// panels beside a live grid as the live page wires them, and saves a picture
// of the screen after each step.
//
//   views_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "kit/custom_edit.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"
#include "video/live_video_manager.h"
#include "views/add_channel_dialog.h"
#include "views/channel_collect_dialog.h"
#include "views/collect_panel.h"
#include "views/patrol_dlg.h"
#include "views/patrol_list.h"
#include "views/patrol_panel.h"
#include "views/view_config_dlg.h"
#include "views/view_config_pane.h"
#include "views/view_panel.h"

namespace {

// Output folder taken from argv[1]; main sets it before any Shot call.
QString g_out;

// Waits 700 ms so pending painting can finish, then grabs the whole primary screen (window 0), so
// modal dialogs appear too. Saves "<folder>/<name>.png" and overwrites any earlier picture of that
// name.
void Shot(const QString& name)
{
    QTest::qWait(700);
    const QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(0);
    pixmap.save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Builds a channel id from the simulated device's name and the channel number.
CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Clicks the home page tile for the button; falls back to its icon when the tile is missing or
// hidden, and does nothing when neither exists.
void Click(Frame* frame, int button)
{
    CustomForm* home = frame->GetHomePage();
    QWidget* target = home->Tile(button);
    if (!target || !target->isVisible())
        target = reinterpret_cast<QWidget*>(home->Icon(button));
    if (target)
        QTest::mouseClick(target, Qt::LeftButton);
}

// Creates two favourites folders under the collect root: Lobby with three channels and Gates with
// two.
void SeedFavourites()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long root = -1;
    svc->GetCollectRoot(root);
    COrgBean lobby;
    lobby.parentId = root;
    lobby.type = 3;
    lobby.name = "Lobby";
    svc->AddOrgInfo(lobby);
    svc->AvAddChnsByOrg(lobby.id, { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("NVR Lobby", 3) });
    // Gates starts as a copy of Lobby, so it keeps the same parent and type.
    COrgBean gates = lobby;
    gates.name = "Gates";
    svc->AddOrgInfo(gates);
    svc->AvAddChnsByOrg(gates.id, { Chn("Face Gate", 1), Chn("Plate Gate", 1) });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Exit code 2 signals a missing output folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: views_shots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    // The returned temporary folder lives until main returns, for the whole run.
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    toolapp::StartAndLogin();
    SeedFavourites();
    Frame* frame = toolapp::ShowMainWindow();

    Click(frame, PAGE_BTN_VIEW);
    Shot(QStringLiteral("view_page"));
    // The timer is armed before the dialog opens, because the dialog's exec blocks. The lambda
    // then fills the dialog, takes the picture and rejects it, which lets exec return.
    QTimer::singleShot(400, [] {
        auto* dialog = qobject_cast<ViewConfigDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Lobby and Gates"));
        dialog->OnSetLayout(VIDEO_LAYOUT_4);
        QList<CHN_ID> ids { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("PTZ Dome Entrance", 1) };
        dialog->OnDragAdd(ids, STREAM_TYPE_SUB, 0);
        std::list<CPatrolBean> tours;
        CServiceManager::GetInstance()->PatrolQueryElement(tours, 1);
        CViewRes tour;
        tour.seqFlag = 1;
        tour.seqId = tours.empty() ? 0 : tours.front().id;
        dialog->GetPane(3)->SetViewRes(tour);
        dialog->OnSelPane(dialog->GetPane(2));
        Shot(QStringLiteral("view_info"));
        dialog->reject();
    });
    // Clicking the page's btnAdd opens the View Info dialog that the timer above waits for.
    if (QWidget* page = frame->GetPage(TAB_PAGE_VIEW)) {
        if (auto* add = page->findChild<QPushButton*>(QStringLiteral("btnAdd")))
            add->click();
    }

    Click(frame, PAGE_BTN_SEQUENCE);
    Shot(QStringLiteral("sequence_page"));
    QTimer::singleShot(400, [] {
        auto* dialog = qobject_cast<PatrolDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        Shot(QStringLiteral("sequence_info"));
        dialog->reject();
    });
    std::list<CPatrolBean> tours;
    svc->PatrolQueryElement(tours, 1);
    if (!tours.empty()) {
        // Opens the first tour's dialog modally; the timer armed just above shoots it and rejects
        // it. Nothing opens when there are no tours.
        PatrolDlg dialog(&tours.front(), frame);
        dialog.exec();
    }
    // The favourites dialogs over the main window.
    QTimer::singleShot(600, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            Shot(QStringLiteral("select_favorites"));
            dialog->close();
        }
    });
    {
        // Each dialog block has a matching timer armed just before it that shoots and closes
        // whatever modal widget is active, ending exec.
        ChannelCollectDialog dialog(Chn("NVR Lobby", 5), 1, frame);
        dialog.exec();
    }
    QTimer::singleShot(600, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            Shot(QStringLiteral("select_channels"));
            dialog->close();
        }
    });
    {
        long long root = -1;
        svc->GetCollectRoot(root);
        AddChannelDialog dialog(root, 1, frame);
        dialog.exec();
    }
    // The main window is destroyed before the panel host is built, so only the host is on screen
    // for the last picture.
    delete frame;

    // The panels beside a live grid, as the live page wires them.
    QWidget host;
    host.setObjectName(QStringLiteral("PanelBackgroud"));
    auto* row = new QHBoxLayout(&host);
    auto* side = new QVBoxLayout;
    auto* views = new ViewPanel(&host);
    auto* patrols = new PatrolPanel(&host);
    auto* collect = new CollectPanel(&host);
    side->addWidget(views);
    side->addWidget(patrols);
    side->addWidget(collect);
    row->addLayout(side);
    auto* grid = new LiveVideoManager(&host);
    grid->Init(0, true, 0);
    row->addWidget(grid, 1);
    // Same signal wiring as the live page: the view panel plays views on the grid, the grid
    // reports back the current view, and patrols play on the grid.
    QObject::connect(views, &ViewPanel::play_view, grid, &LiveVideoManager::OnPlayView);
    QObject::connect(grid, &LiveVideoManager::setCurPlayView, views, &ViewPanel::setCurView);
    QObject::connect(patrols, &PatrolPanel::play_Patrol, grid, &LiveVideoManager::OnPlayPatrol);
    host.setGeometry(0, 0, 1600, 900); // Xvfb has no window manager to maximise it
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        std::fprintf(stderr, "panels not shown\n");
    std::list<CViewBean> all;
    svc->ViewQueryElement(all, 1);
    // Every view named "Lobby Overview" is played and marked as current.
    for (CViewBean& v : all) {
        if (v.name == "Lobby Overview") {
            grid->OnPlayView(v);
            views->setCurView(v);
        }
    }
    Shot(QStringLiteral("live_panels"));
    // Logs out and shuts the service down before exiting.
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
