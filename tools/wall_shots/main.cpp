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
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "kit/custom_calendar.h"
#include "playback/play_back_timeline_form.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"
#include "wall/wall_area.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "views/patrol_panel.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_video_wall.h"
#include "wall/custom_wall.h"
#include "wall/wall_query_record.h"
#include "wall/wall_wnd_info.h"

namespace {

// Output folder for every Shot. It is set in main before the first picture.
QString g_out;
// Wall positions are in units of U per screen, so screen column c spans c*U to (c+1)*U.
constexpr int U = WALL_POS_UNITS_PER_SCREEN;

void Shot(const QString& name)
{
    toolapp::ShootScreen(g_out, name);
}

// Builds a channel id from a device found by name and a channel number, e.g. Chn("NVR Lobby", 3).
CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

void Mouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event is delivered synchronously through sendEvent and carries both the local point and
    // its global mapping.
    QMouseEvent event(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QPoint Center(WallScene* scene, int column, int row)
{
    QRect out;
    // Maps one screen's unit rectangle to widget pixels. For example, column 1, row 0 becomes
    // PosRect(U, 0, 2U, U), and its pixel center is returned.
    scene->OnPos2Screen(PosRect(column * U, row * U, (column + 1) * U, (row + 1) * U), out);
    return out.center();
}

// A window opened by a right-drag from one screen to another.
WallScreen* Open(WallScene* scene, int c1, int r1, int c2, int r2)
{
    // The drag starts 20 by 15 px up-left of the first screen's center and ends as far down-right
    // of the last one, so both centers fall inside the band. The current screen is returned;
    // callers check it for null.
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
    // The 200 ms wait lets the stream start before the next step.
    QTest::qWait(200);
}

// "Search Recording" on a recorded day, previewing its first recording.
void ShootSearchRecording(CHN_ID chn, QDate day)
{
    WallQueryRecord search;
    // The calendar date is set before the channel, on a dialog placed at a fixed spot on the
    // screen.
    search.GetCalendar()->SetDateTime(QDateTime(day, QTime(0, 0)));
    search.SetChannel(chn);
    search.move(294, 103);
    search.show();
    QTest::qWait(1000);
    Shot(QStringLiteral("wall_search_recording_idle"));
    const SOURCE_RECORD_MAP& shown = search.GetTimeline()->GetResults();
    // Plays the first source with any recording, starting 600 s (ten minutes) after that recording
    // begins; the loop stops after one. When no source has a recording, the second picture shows
    // the dialog without a played recording.
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (it.value().empty())
            continue;
        search.OnPlayRecord(it.value().front().beginTime + 600, it.key());
        break;
    }
    QTest::qWait(1500);
    Shot(QStringLiteral("wall_search_recording"));
    // The dialog lives on the stack; reject only closes it.
    search.reject();
}

} // namespace

int main(int argc, char* argv[])
{
    // QApplication is created before the argument check; a missing folder ends the program with
    // status 2.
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
    // Null when the wall tab's page is not a WallForm.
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
    // The first window spans columns 0 and 1 of row 0; this one and the next each cover a single
    // screen of row 1.
    WallScreen* four = Open(qv, 0, 1, 0, 1);
    WallScreen* single = Open(qv, 1, 1, 1, 1);
    // A layout is set only on a window that actually opened.
    if (wide)
        wide->SetLayout(VIDEO_LAYOUT_4);
    if (four)
        four->SetLayout(VIDEO_LAYOUT_4_ALT1);
    Shot(QStringLiteral("wall_layouts"));

    // Live: cameras on the panes, one selected.
    if (wide) {
        // The four panes of the wide window play cameras 1, 2, 3 and 5. The click at (10, 10) then
        // selects the second pane.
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
    // The tour is started only when a single window exists and at least one patrol is defined. The
    // window is first set to a four-pane layout.
    if (single && !tours.empty()) {
        single->SetLayout(VIDEO_LAYOUT_4);
        single->StartPatrol(tours.front().id);
    }
    Shot(QStringLiteral("wall_tour"));

    // The alarm window: marked, then an alarm-linked live in it.
    if (four) {
        // The window is marked as the alarm window before the alarm-linked live on channel 4 is
        // played.
        four->SetAlarmWnd(true);
        area->PlayAlarmLink(Chn("NVR Lobby", 4));
    }
    QTest::qWait(400);
    Shot(QStringLiteral("wall_alarm"));

    // A rubber band being drawn over the free screens.
    const QPoint a = Center(qv, 1, 1) + QPoint(-60, -40);
    const QPoint b = Center(qv, 2, 1) + QPoint(30, 40);
    // Press and two moves, with no release yet, so the first picture shows the band mid-drag. The
    // release comes between the two pictures.
    Mouse(qv, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    Mouse(qv, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::RightButton);
    Mouse(qv, QEvent::MouseMove, b, Qt::NoButton, Qt::RightButton);
    Shot(QStringLiteral("wall_band"));
    Mouse(qv, QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    Shot(QStringLiteral("wall_band_refused"));

    // The decoder wall with a window per screen.
    area->SetCurWall(simctl::WallIdByName("Lobby Decoder Wall"));
    // After SetCurWall, the current wall is the decoder wall.
    WallScene* dc = area->GetCurWall()->GetScene();
    QTest::qWait(300);
    // The first window gets a four-pane layout playing "NVR Parking" channel 1. The second, at
    // column 1, row 1, is only opened.
    WallScreen* dcWindow = Open(dc, 0, 0, 0, 0);
    if (dcWindow) {
        dcWindow->SetLayout(VIDEO_LAYOUT_4);
        Play(dcWindow->GetPanes().first(), Chn("NVR Parking", 1));
    }
    Open(dc, 1, 1, 1, 1);
    Shot(QStringLiteral("wall_decoder"));

    // A fixture wall of 3 x 2 bound screens on a canvas of its own: split, then
    // one window maximised over its screens; a playback, a preview and the dialogs.
    CADUCapability cap;
    // Capabilities handed to the simulator for a 3 by 2 wall. After the wall is added, the
    // service's own capabilities are read back into the same struct before the canvas uses them.
    cap.windowLimit = 64;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    cap.minWindowWidth = 480;
    cap.minWindowHeight = 270;
    cap.ledLimit = 4;
    cap.ledLines = 4;
    cap.ledBytes = 384;
    const WALL_ID fixture = simctl::AddWallWithDecoder("Split Wall", VIDEO_WALL_TYPE_QV, 3, 2, cap);
    CVideoWallInfo info;
    svc->VideoWallGetWall(fixture, info);
    svc->VideoWallGetCap(info, cap);
    // A standalone scene, separate from the page, that shows as its own top-level window.
    WallScene canvas(true);
    canvas.setWindowTitle(QStringLiteral("Split Wall"));
    canvas.SetWallInfo(info, cap);
    canvas.RefreshCurScene();
    canvas.setGeometry(100, 100, 1400, 700);
    canvas.show();
    QTest::qWait(300);
    // The scene is split first and the windows unlocked before one is maximised. big and small are
    // the first two screens, each null when absent.
    canvas.SplitScene(8);
    canvas.UnlockAllWnd();
    QTest::qWait(200);
    WallScreen* big = canvas.GetScreens().isEmpty() ? nullptr : canvas.GetScreens().first();
    WallScreen* small = canvas.GetScreens().size() > 1 ? canvas.GetScreens().at(1) : nullptr;
    if (small)
        canvas.MaximizeWnd(small);
    QTest::qWait(300);
    Shot(QStringLiteral("wall_split_max"));

    if (big) {
        big->SetLayout(VIDEO_LAYOUT_4);
        Play(big->GetPanes().at(0), Chn("NVR Lobby", 1));
        Play(big->GetPanes().at(1), Chn("NVR Lobby", 2));
        // The query's fields are filled directly: yesterday, from 08:00, center recordings. The
        // pane's channel is set to channel 3 before PlaybackFromQuery, so the playback uses that
        // channel.
        WallQueryRecord query;
        query.SetChannel(Chn("NVR Lobby", 3));
        const QDate day = QDate::currentDate().addDays(-1);
        query.m_selDate = day;
        query.m_nBeginTime = QDateTime(day, QTime(8, 0)).toSecsSinceEpoch();
        query.m_nRecordSrc = RECORD_SRC_CENTER;
        big->GetPanes().at(2)->SearchRecord(-1); // logged and ignored
        CVideoWallSceneSubWndInfo sub = big->GetPanes().at(2)->GetSubWndInfo();
        sub.chnId = Chn("NVR Lobby", 3);
        big->GetPanes().at(2)->SetSubWndInfo(sub);
        big->GetPanes().at(2)->PlaybackFromQuery(&query);
        QTest::qWait(300);
        Shot(QStringLiteral("wall_playback"));
        // The preview gets 1200 ms before the picture is taken.
        big->GetPanes().at(0)->OnPreview();
        QTest::qWait(1200);
        Shot(QStringLiteral("wall_preview"));
        ShootSearchRecording(Chn("NVR Lobby", 1), day);

        CVideoWallWndDeCodeInfo decode;
        // The packet loss is set before the decode info is read, so the info dialog reflects it.
        // The dialog belongs to pane 1 and deletes itself on close.
        simctl::SetWallPacketLoss(fixture, 0.5f);
        svc->VideoWallGetWndDeCodeInfo(fixture, static_cast<int>(big->GetWndId()), 1, decode);
        auto* wndInfo = new WallWndInfo(big->GetPanes().at(1)->GetSubWndInfo(), decode, big->GetPanes().at(1));
        wndInfo->setAttribute(Qt::WA_DeleteOnClose);
        wndInfo->show();
        QTest::qWait(300);
        Shot(QStringLiteral("wall_wndinfo"));
        wndInfo->close();
    }
    // LED areas: one enabled, one disabled, then with their coordinates.
    {
        // The exit area spans columns 0 and 1 over the top third of row 0. The notice spans
        // columns 1 and 2 over the lower half of row 1, and is stored disabled through enabled =
        // 0.
        CVideoWallLEDBean exit;
        exit.right = 2 * U;
        exit.bottom = U / 3;
        exit.content = "Exit\rGate 2";
        exit.fontColor = 0xFF3030;
        exit.backColor = 0x101820;
        exit.transparency = 20;
        svc->VideoWallAddLED(fixture, exit);
        CVideoWallLEDBean notice;
        notice.left = U;
        notice.top = U + U / 2;
        notice.right = 3 * U;
        notice.bottom = 2 * U;
        notice.content = "Maintenance";
        notice.enabled = 0;
        svc->VideoWallAddLED(fixture, notice);
        // The scene is refreshed so the added areas are read before it switches to showing LEDs.
        canvas.RefreshCurScene();
        canvas.SetShowType(SHOW_LEDS);
        QTest::qWait(300);
        Shot(QStringLiteral("wall_leds"));
        // The coordinates are toggled by emitting the canvas's own signal, then turned off again
        // after the picture.
        emit canvas.show_led_coord(true);
        QTest::qWait(200);
        Shot(QStringLiteral("wall_leds_coord"));
        emit canvas.show_led_coord(false);
        // The configuration dialog over an area, the canvas showing coordinates meanwhile.
        QTimer::singleShot(400, [] {
            Shot(QStringLiteral("wall_led_info"));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // Edits the area by the id that VideoWallAddLED left in exit.
        canvas.OnEditlLed(exit.ledId);
        canvas.SetShowType(SHOW_WINDOWS);
    }
    // Child of the canvas; it deletes itself when closed.
    auto* custom = new CustomWall(2, 3, 4, 6, &canvas);
    custom->setAttribute(Qt::WA_DeleteOnClose);
    custom->show();
    QTest::qWait(300);
    Shot(QStringLiteral("wall_custom"));
    custom->close();
    // The canvas is a stack object; close only hides it.
    canvas.close();

    // The page on the QV wall with its LED areas listed, then a sequence
    // running over the whole wall under its overlay.
    {
        WallOperateForm* tab = page->GetOperateForm();
        area->SetCurWall(qvId);
        CVideoWallLEDBean led;
        led.left = U;
        led.right = 2 * U;
        led.bottom = U / 3;
        led.content = "Lobby open 8:00-20:00";
        led.fontColor = 0x30FF60;
        svc->VideoWallAddLED(qvId, led);
        QTest::qWait(300);
        // Finds a control-panel button named "btnWindowPanel" by its text. It returns null when
        // none matches, and the click is then skipped.
        const auto tabButton = [tab](const QString& text) {
            for (QPushButton* b : tab->GetCtrlPanel()->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel"))) {
                if (b->text() == text)
                    return b;
            }
            return static_cast<QPushButton*>(nullptr);
        };
        if (QPushButton* leds = tabButton(QStringLiteral("Virtual LED")))
            leds->click();
        Shot(QStringLiteral("wall_page_leds"));
        if (QPushButton* windows = tabButton(QStringLiteral("Window")))
            windows->click();
        std::list<CPatrolBean> tours;
        svc->PatrolQueryElement(tours, 1);
        // The first patrol is selected and sent to the whole wall, pictured, and then stopped.
        if (!tours.empty()) {
            tab->GetPatrolPanel()->SetSelPatrol(tours.front().id);
            tab->OnPatrolToWall();
            QTest::qWait(300);
            Shot(QStringLiteral("wall_page_sequence"));
            tab->OnStopPatrol();
        }
        // No wall left: the add-wall panel alone.
        std::list<CVideoWallInfo> walls;
        // Every wall is deleted in one batch call; each entry carries only the wall id. The page
        // is given 6 s before the picture.
        svc->VideoWallGetList(walls);
        std::list<CBatchTaskResult> ids;
        for (const CVideoWallInfo& w : walls) {
            ids.emplace_back();
            ids.back().id = w.id;
        }
        svc->VideoWallDelWall(ids);
        QTest::qWait(6000);
        Shot(QStringLiteral("wall_page_no_walls"));
    }

    // Logs out and shuts down the frame before main returns.
    toolapp::StopLoggedIn(frame);
    return 0;
}
