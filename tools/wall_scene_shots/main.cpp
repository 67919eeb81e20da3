// wall_scene_shots: the scene panel of the wall page beside the QV wall's tab,
// the wall sequence overlay over the tab, and the scene dialogs, over the demo
// site as the administrator. The panel's requests go to the tab as the
// operation tab sends them; the overlay's buttons drive the stand-in's
// sequence.
//
//   wall_scene_shots                  interactive
//   wall_scene_shots --shots <folder> pictures, then quit
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_shots.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_video_wall.h"

namespace {

// Shorthand for the service singleton; every handler below reaches the service through it.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

class Host : public QWidget {
public:
    // Builds a fixed 280 px column holding the scene panel and a sequence button, with the wall
    // tab taking the rest of the width at stretch 1.
    explicit Host(WALL_ID wall)
        : m_wall(wall)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* side = new QWidget(this);
        side->setFixedWidth(280);
        auto* column = new QVBoxLayout(side);
        column->setContentsMargins(0, 0, 0, 0);
        m_panel = new WallScenePanel(side);
        column->addWidget(m_panel);
        auto* sequence = new QPushButton(QStringLiteral("Sequence over the wall"), side);
        column->addWidget(sequence);
        row->addWidget(side);

        m_wallPanel = new QWidget(this);
        m_wallPanel->setObjectName(QStringLiteral("oVideoWallPanel"));
        auto* inner = new QVBoxLayout(m_wallPanel);
        inner->setContentsMargins(0, 0, 0, 0);
        CVideoWallInfo info;
        // If the wall lookup fails, the tab is built from a default-constructed info.
        Svc()->VideoWallGetWall(wall, info);
        m_tab = new WallVideoWall(SCENE_MODE_OPERATE, info, true, m_wallPanel);
        inner->addWidget(m_tab);
        row->addWidget(m_wallPanel, 1);
        // The cover is a child of the wall container but is not added to its layout, so it keeps
        // its own geometry. Because it is created after the tab, Qt stacks it above its earlier
        // sibling.
        m_cover = new WallPatrolProgress(m_wallPanel);

        // A refused switch is only printed. The tab is refreshed either way, so it shows whichever
        // scene the service now holds as current.
        connect(m_panel, &WallScenePanel::switch_scene, this, [this](COMMON_ID id) {
            if (const int rc = Svc()->VideoWallEnableScene(m_wall, id))
                std::fprintf(stderr, "switch refused: %d\n", rc);
            m_tab->GetScene()->RefreshCurScene();
        });
        // The panel's COMMON_ID is narrowed to int because AddScene takes an int.
        connect(m_panel, &WallScenePanel::add_scene, this, [this](COMMON_ID n) { m_tab->AddScene(static_cast<int>(n)); });
        connect(m_panel, &WallScenePanel::edit_scene, this, [this](COMMON_ID id) { m_tab->EditScene(id); });
        connect(m_panel, &WallScenePanel::del_scene, this, [this](COMMON_ID id) { m_tab->DelScene(id); });
        connect(sequence, &QPushButton::clicked, this, [this] { StartSequence(); });
        // Pause and stop go straight to the simulator. ShowState then re-reads the service, so the
        // cover and panel follow what it reports rather than what was requested.
        connect(m_cover, &WallPatrolProgress::pause_patrol, this, [this](bool pause) {
            simctl::PauseWallPatrol(m_wall, pause);
            ShowState();
        });
        connect(m_cover, &WallPatrolProgress::stop_patrol, this, [this] {
            simctl::StopWallPatrol(m_wall);
            ShowState();
        });
        // Set after the connections, so any signal the panel emits while loading this wall is
        // already routed to the handlers above.
        m_panel->SetWallId(wall);
    }

    void StartSequence()
    {
        // Takes the first patrol from the query with argument 1. It gives up when the list is
        // empty or when the simulator returns non-zero, and then leaves the cover and panel as
        // they were.
        std::list<CPatrolBean> patrols;
        Svc()->PatrolQueryElement(patrols, 1);
        if (patrols.empty() || simctl::StartWallPatrol(m_wall, patrols.front().id) != 0) {
            std::fprintf(stderr, "no sequence could start\n");
            return;
        }
        ShowState();
    }

    // As the page shows the state it reads.
    void ShowState()
    {
        // While running is non-zero, the cover shows and the panel with its buttons is disabled.
        // Any status other than playing, stopped included, shows as paused. The pause button is
        // always re-enabled here, which undoes a disabling done by hand in TakeShots.
        int running = 0;
        tagPatrolStatus status = PATROL_STATUS_STOPPED;
        Svc()->GetPatrolStatus(m_wall, running, status);
        m_cover->setVisible(running != 0);
        m_panel->SetButtonsDisabled(running != 0);
        m_panel->setDisabled(running != 0);
        m_cover->SetPaused(status != PATROL_STATUS_PLAYING);
        m_cover->SetPauseDisabled(false);
    }

    WallScenePanel* Panel() const { return m_panel; }
    WallVideoWall* Tab() const { return m_tab; }
    WallPatrolProgress* Cover() const { return m_cover; }

private:
    // The wall that every handler and query of this host targets.
    WALL_ID m_wall;
    WallScenePanel* m_panel = nullptr;
    QWidget* m_wallPanel = nullptr;
    WallVideoWall* m_tab = nullptr;
    WallPatrolProgress* m_cover = nullptr;
};

using toolapp::Shot;
using toolapp::ShootNextDialog;

// Windows playing cameras, stored as the scenes "Day" and "Night".
void Furnish(WALL_ID wall)
{
    // Window edges are given in whole screens and scaled by U. For example, put(1, 0, 2, 1, 2)
    // covers column 1 of row 0, giving left U and right 2U.
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(wall, info);
    const long long nvr = simctl::DeviceIdByName("NVR Lobby");
    constexpr int U = WALL_POS_UNITS_PER_SCREEN;
    auto put = [&](int l, int t, int r, int b, int n) {
        CVideoWallSceneWndBean wnd;
        wnd.left = l * U;
        wnd.top = t * U;
        wnd.right = r * U;
        wnd.bottom = b * U;
        wnd.wndNo = n;
        // Each window gets its own layer, 1024 plus its number, e.g. 1025 for window 1.
        wnd.layer = 1024 + n;
        wnd.resId = info.devId;
        const std::vector<long long> ids = simctl::PutWallWindows(wall, { wnd });
        // When the simulator places no window, nothing is played for it.
        if (ids.empty())
            return;
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = ids.front();
        live.subWndIndex = 0;
        // Window n plays channel n of "NVR Lobby".
        live.chnId = CChannelBean::MakeId(nvr, n);
        Svc()->VideoWallRealPlay(live);
    };
    auto save = [&](const char* name) {
        CVideoWallSceneInfo scene;
        scene.wallId = wall;
        scene.name = name;
        // The scene is saved under the id it carries after the add, and only when the add returned
        // 0.
        if (Svc()->VideoWallAddScene(wall, scene) == 0)
            Svc()->VideoWallSaveScene(wall, scene.id);
    };
    // "Day" is saved with windows 1 and 2. "Night" is saved after windows 3 (column 2, two screens
    // tall) and 4 (two screens wide on row 1) are also put. "Lobby Watch" is saved with no change
    // after "Night".
    put(0, 0, 1, 1, 1);
    put(1, 0, 2, 1, 2);
    save("Day");
    put(2, 0, 3, 2, 3);
    put(0, 1, 2, 2, 4);
    save("Night");
    save("Lobby Watch");
}

void TakeShots(Host& host, const QString& folder)
{
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(folder);
    Shot(folder, QStringLiteral("scene_panel"));
    // A scene selected: its start button shows.
    host.Panel()->GetTreeView()->setCurrentIndex(host.Panel()->GetTreeModel()->index(0, 0));
    Shot(folder, QStringLiteral("scene_selected"));
    // The hook is armed before the call that opens the dialog. When the dialog shows, its
    // "lineEdit" is filled with "Evening" before the picture is taken.
    ShootNextDialog(folder, QStringLiteral("scene_info"), [](QWidget* w) {
        if (auto* edit = w->findChild<CustomEdit*>(QStringLiteral("lineEdit")))
            edit->setText(QStringLiteral("Evening"));
    });
    host.Tab()->AddScene(3);
    ShootNextDialog(folder, QStringLiteral("save_scene"));
    host.Tab()->SaveScene();
    host.StartSequence();
    Shot(folder, QStringLiteral("sequence_running"));
    // Forces the starting look by hand, paused with the pause button disabled, without touching
    // the running sequence. The next ShowState undoes this.
    host.Cover()->SetPaused(true);
    host.Cover()->SetPauseDisabled(true);
    Shot(folder, QStringLiteral("sequence_starting"));
    // The wall is looked up by name again; ShowState then reads the paused status back from the
    // service.
    simctl::PauseWallPatrol(simctl::WallIdByName("Control Room Wall"), true);
    host.ShowState();
    Shot(folder, QStringLiteral("sequence_paused"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Holds the temporary site folder, if any, until main returns. It is prepared before
    // QApplication exists.
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    QApplication app(argc, argv);
    toolapp::ApplyLook(app);
    // A failed start or login ends the program with status 1.
    if (!toolapp::StartAndLogin())
        return 1;
    const WALL_ID wall = simctl::WallIdByName("Control Room Wall");
    Furnish(wall);
    Host host(wall);
    host.resize(1600, 900);
    host.show();
    // Registers the host window as PopInfo's main frame, with a width of 1600.
    PopInfo::GetInstance()->SetMainFrame(&host, 1600);
    const QStringList args = app.arguments();
    // The index must be above 0, since index 0 is the program itself, and a folder argument must
    // follow. Otherwise the program runs interactively.
    const int shots = args.indexOf(QStringLiteral("--shots"));
    if (shots > 0 && shots + 1 < args.size()) {
        // If the window is never exposed, this is only printed and the pictures are still taken.
        if (!QTest::qWaitForWindowExposed(&host))
            std::fprintf(stderr, "host not shown\n");
        TakeShots(host, args.at(shots + 1));
        return 0;
    }
    return app.exec();
}
