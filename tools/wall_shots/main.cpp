// wall_shots: logs in as admin over a fresh demo site, opens the video wall
// page of the real main window and saves a picture of the screen after each
// step: windows split into layouts, cameras playing, a tour on a window, the
// alarm window with an alarm-linked live, a rubber band being drawn, and the
// decoder wall.
//
//   wall_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_video_wall.h"

namespace {

QString g_out;
constexpr int U = WALL_POS_UNITS_PER_SCREEN;

void Shot(const QString& name)
{
    toolapp::ShootScreen(g_out, name);
}

CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

void Mouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QPoint Center(WallScene* scene, int column, int row)
{
    QRect out;
    scene->OnPos2Screen(PosRect(column * U, row * U, (column + 1) * U, (row + 1) * U), out);
    return out.center();
}

// A window opened by a right-drag from one screen to another.
WallScreen* Open(WallScene* scene, int c1, int r1, int c2, int r2)
{
    const QPoint a = Center(scene, c1, r1) - QPoint(20, 15);
    const QPoint b = Center(scene, c2, r2) + QPoint(20, 15);
    Mouse(scene, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    Mouse(scene, QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
    Mouse(scene, QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    return scene->GetCurScreen();
}

void Play(WallPane* pane, CHN_ID chn)
{
    pane->PlayStream(chn, STREAM_TYPE_AUTO, 0);
    QTest::qWait(200);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: wall_shots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    Frame* frame = toolapp::StartLoggedIn();
    toolapp::ClickModule(frame, PAGE_BTN_WALL);
    auto* page = dynamic_cast<WallForm*>(frame->GetPage(TAB_PAGE_WALL));
    if (!page) {
        std::fprintf(stderr, "no wall page\n");
        return 1;
    }
    QTest::qWait(300);
    WallArea* area = page->GetWallArea();
    const WALL_ID qvId = simctl::WallIdByName("Control Room Wall");
    area->SetCurWall(qvId);
    WallScene* qv = area->GetWall(qvId)->GetScene();
    Shot(QStringLiteral("wall_empty"));

    // Layouts: a wide window of nine, one of four, one single.
    WallScreen* wide = Open(qv, 0, 0, 1, 0);
    WallScreen* four = Open(qv, 0, 1, 0, 1);
    WallScreen* single = Open(qv, 1, 1, 1, 1);
    if (wide)
        wide->SetLayout(VIDEO_LAYOUT_4);
    if (four)
        four->SetLayout(VIDEO_LAYOUT_4_ALT1);
    Shot(QStringLiteral("wall_layouts"));

    // Live: cameras on the panes, one selected.
    if (wide) {
        const int cams[] = { 1, 2, 3, 5 };
        for (int i = 0; i < 4; ++i)
            Play(wide->GetPanes().at(i), Chn("NVR Lobby", cams[i]));
        QTest::mouseClick(wide->GetPanes().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    if (four)
        Play(four->GetPanes().first(), Chn("PTZ Dome Entrance", 1));
    QTest::qWait(600);
    Shot(QStringLiteral("wall_live"));

    // A tour on the single window.
    std::list<CPatrolBean> tours;
    svc->PatrolQueryElement(tours, 1);
    if (single && !tours.empty()) {
        single->SetLayout(VIDEO_LAYOUT_4);
        single->StartPatrol(tours.front().id);
    }
    Shot(QStringLiteral("wall_tour"));

    // The alarm window: marked, then an alarm-linked live in it.
    if (four) {
        four->SetAlarmWnd(true);
        area->PlayAlarmLink(Chn("NVR Lobby", 4));
    }
    QTest::qWait(400);
    Shot(QStringLiteral("wall_alarm"));

    // A rubber band being drawn over the free screens.
    const QPoint a = Center(qv, 1, 1) + QPoint(-60, -40);
    const QPoint b = Center(qv, 2, 1) + QPoint(30, 40);
    Mouse(qv, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    Mouse(qv, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::RightButton);
    Mouse(qv, QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
    Shot(QStringLiteral("wall_band"));
    Mouse(qv, QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    Shot(QStringLiteral("wall_band_refused"));

    // The decoder wall with a window per screen.
    area->SetCurWall(simctl::WallIdByName("Lobby Decoder Wall"));
    WallScene* dc = area->GetCurWall()->GetScene();
    QTest::qWait(300);
    WallScreen* dcWindow = Open(dc, 0, 0, 0, 0);
    if (dcWindow) {
        dcWindow->SetLayout(VIDEO_LAYOUT_4);
        Play(dcWindow->GetPanes().first(), Chn("NVR Parking", 1));
    }
    Open(dc, 1, 1, 1, 1);
    Shot(QStringLiteral("wall_decoder"));

    toolapp::StopLoggedIn(frame);
    return 0;
}
