// The in-pane PTZ, digital zoom and area zoom handler behind a real pane over
// the stand-in: the border regions, region steering and the wheel zoom of a
// PTZ camera, the digital zoom rectangle, wheel and pan geometry, the area
// zoom of 3D positioning, fisheye points, and the pointer shapes.
#include <QPushButton>
#include <QtTest>

#include "common/sys_config_access.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptzmanager.h"

using namespace panetest;

namespace {

const QRect kArea(0, 0, 400, 300);

bool SetShortPtz(bool on)
{
    CVideoParam video;
    if (SysConfigAccess::Get(video) != SVC_OK)
        return false;
    video.shortPtzCtrl = on ? 1 : 0;
    return SysConfigAccess::Set(video) == SVC_OK;
}

int Pan(CHN_ID chn)
{
    int pan = 0, tilt = 0, zoom = 0, preset = 0;
    simctl::GetPtzView(chn, pan, tilt, zoom, preset);
    return pan;
}

int ZoomTimes(CHN_ID chn)
{
    int pan = 0, tilt = 0, zoom = 0, preset = 0;
    simctl::GetPtzView(chn, pan, tilt, zoom, preset);
    return zoom;
}

simctl::WindowState Window(const VideoPlay& pane)
{
    simctl::WindowState state;
    simctl::GetWindowState(pane.GetHwnd(), state);
    return state;
}

// A shown pane playing the channel live, its play area 400 x 300.
struct PlayingPane {
    VideoPlay pane { true, 0, VIDEO_SCREEN_LIVE1 };
    VideoPtzManager* ptz = pane.GetPtzManager();

    bool Play(CHN_ID chn)
    {
        pane.resize(420, 320);
        pane.show();
        if (!PlayAndWait(pane, chn, STREAM_TYPE_SUB))
            return false;
        pane.RefreshPlayStatus();
        ptz->SetPlayArea(kArea);
        return true;
    }
    // Digital zoom switched on through the pane, as its button does.
    bool DigitalZoomOn()
    {
        pane.onClickZoom();
        ptz->SetPlayArea(kArea);
        return pane.GetPlayStatus().digitalZoom == 1 && ptz->IsZoomSelecting() && ptz->IsZoomFull();
    }
};

} // namespace

class TestVideoPtzManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init()
    {
        simctl::ClearFaults();
        QVERIFY(SetShortPtz(true));
    }
    void cleanup()
    {
        simctl::SetFrameClockDriven(false);
        simctl::SetCruise(Channel("PTZ Dome Entrance", 1), 0);
    }

    void regions_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("command");
        const QRect a(0, 0, 100, 80); // columns 0-24, 25-74, 75-99; rows 0-19, 20-59, 60-79
        QTest::newRow("top left") << a << QPoint(24, 19) << int(PTZ_CMD_UP_LEFT);
        QTest::newRow("top") << a << QPoint(25, 0) << int(PTZ_CMD_UP);
        QTest::newRow("top right") << a << QPoint(99, 19) << int(PTZ_CMD_UP_RIGHT);
        QTest::newRow("left") << a << QPoint(0, 20) << int(PTZ_CMD_LEFT);
        QTest::newRow("bottom left") << a << QPoint(10, 79) << int(PTZ_CMD_DOWN_LEFT);
        QTest::newRow("bottom") << a << QPoint(74, 60) << int(PTZ_CMD_DOWN);
        QTest::newRow("bottom right") << a << QPoint(75, 60) << int(PTZ_CMD_DOWN_RIGHT);
        QTest::newRow("right") << a << QPoint(75, 59) << int(PTZ_CMD_RIGHT);
        QTest::newRow("centre") << a << QPoint(50, 40) << int(PTZ_CMD_STOP);
        QTest::newRow("outside") << a << QPoint(100, 10) << int(PTZ_CMD_STOP);
        QTest::newRow("negative") << a << QPoint(-1, 10) << int(PTZ_CMD_STOP);
        // A width of 15: columns 0-2, 3-9 and 11-13; 10 and 14 lie in none.
        const QRect narrow(0, 0, 15, 80);
        QTest::newRow("gap between middle and right") << narrow << QPoint(10, 5) << int(PTZ_CMD_STOP);
        QTest::newRow("gap at the right edge") << narrow << QPoint(14, 5) << int(PTZ_CMD_STOP);
        QTest::newRow("right of a narrow area") << narrow << QPoint(13, 5) << int(PTZ_CMD_UP_RIGHT);
    }
    void regions()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, point);
        QFETCH(int, command);
        VideoPlay pane(true, 0, VIDEO_SCREEN_LIVE1);
        pane.GetPtzManager()->SetPlayArea(area);
        QCOMPARE(int(pane.GetPtzManager()->GetRegionCmd(point)), command);
    }

    // A press held in a border region turns the camera; the release stops it
    // unless a cruise runs. A press in the centre sends nothing.
    void regionSteering()
    {
        simctl::SetFrameClockDriven(true);
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        PlayingPane p;
        QVERIFY(p.Play(dome));
        p.ptz->Enter();
        QVERIFY(p.ptz->IsShortPtz());
        const int start = Pan(dome);
        p.ptz->MousePress(QPoint(200, 150)); // centre: nothing moves
        simctl::AdvanceFrameClock(1000);
        QCOMPARE(Pan(dome), start);
        p.ptz->MousePress(QPoint(350, 150)); // right
        simctl::AdvanceFrameClock(1000);
        const int moved = Pan(dome);
        QCOMPARE(moved, (start + 30) % 360);
        // A move into another region turns the other way.
        QVERIFY(p.ptz->MouseMove(QPoint(20, 150)));
        simctl::AdvanceFrameClock(1000);
        QCOMPARE(Pan(dome), start);
        QVERIFY(!p.ptz->MouseMove(QPoint(200, 150)));
        // The release stops it, wherever it is.
        p.ptz->MouseRelease(QPoint(200, 150));
        simctl::AdvanceFrameClock(1000);
        QCOMPARE(Pan(dome), start);
        simctl::AdvanceFrameClock(1000);
        QCOMPARE(Pan(dome), start);
        // While a cruise runs the release leaves the camera moving.
        simctl::SetCruise(dome, 2);
        p.ptz->MousePress(QPoint(350, 150));
        p.ptz->MouseRelease(QPoint(350, 150));
        simctl::AdvanceFrameClock(1000);
        QCOMPARE(Pan(dome), (start + 30) % 360);
    }

    // Short control is off without the setting, on a restricted screen and
    // while digital zoom is on.
    void shortControlGates()
    {
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        PlayingPane p;
        QVERIFY(p.Play(dome));
        QVERIFY(SetShortPtz(false));
        p.ptz->UpdateShortPtz();
        QVERIFY(!p.ptz->IsShortPtz());
        QVERIFY(SetShortPtz(true));
        p.ptz->UpdateShortPtz();
        QVERIFY(p.ptz->IsShortPtz());
        QVERIFY(p.DigitalZoomOn());
        p.ptz->UpdateShortPtz();
        QVERIFY(!p.ptz->IsShortPtz());
    }

    // Wheel steps zoom the lens; the zoom stops 400 to 500 ms after the last.
    void wheelZoom()
    {
        simctl::SetFrameClockDriven(true);
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        PlayingPane p;
        QVERIFY(p.Play(dome));
        p.ptz->Enter();
        for (int i = 0; i < 3; ++i)
            p.ptz->Wheel(QPoint(200, 150), 120);
        QVERIFY(p.ptz->IsWheelZooming());
        simctl::AdvanceFrameClock(1000);
        const int zoomed = ZoomTimes(dome);
        QVERIFY(zoomed >= 2);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ptz->IsWheelZooming(), 1000);
        simctl::AdvanceFrameClock(2000);
        QCOMPARE(ZoomTimes(dome), zoomed);
    }

    // Leaving within 400 ms stops the timer: the zoom stop waits for the
    // first tick after the pointer comes back.
    void wheelZoomLeaveAndEnter()
    {
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        PlayingPane p;
        QVERIFY(p.Play(dome));
        p.ptz->Enter();
        p.ptz->Wheel(QPoint(200, 150), -120);
        p.ptz->Leave();
        QVERIFY(!p.ptz->IsTimerActive());
        QTest::qWait(600);
        QVERIFY(p.ptz->IsWheelZooming());
        p.ptz->Enter();
        QTRY_VERIFY_WITH_TIMEOUT(!p.ptz->IsWheelZooming(), 500);
    }

    void wheelZoomFailure()
    {
        PopupLog popups;
        PlayingPane p;
        QVERIFY(p.Play(Channel("PTZ Dome Entrance", 1)));
        p.ptz->Enter();
        simctl::FailNext("PtzSetCommand", 1, SVC_ERR_DEVICE_OFFLINE);
        p.ptz->Wheel(QPoint(200, 150), 120);
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
    }

    void rectangleZoom_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRectF>("zoom");
        QTest::addColumn<double>("scale");
        QTest::newRow("a quarter") << QPoint(100, 75) << QPoint(200, 150) << QRectF(100, 75, 100, 75) << 4.0;
        QTest::newRow("drawn backwards") << QPoint(200, 150) << QPoint(100, 75) << QRectF(100, 75, 100, 75) << 4.0;
        QTest::newRow("tiny: at most 20 times") << QPoint(10, 10) << QPoint(12, 12) << QRectF(10, 10, 20, 15) << 20.0;
        QTest::newRow("at the right edge") << QPoint(380, 10) << QPoint(390, 60) << QRectF(380, 10, 20, 50) << 20.0;
        QTest::newRow("released outside: clamped, cut at the edge")
            << QPoint(300, 200) << QPoint(900, 900) << QRectF(300, 200, 100, 100) << 4.0;
        QTest::newRow("no width: nothing") << QPoint(50, 50) << QPoint(50, 90) << QRectF(kArea) << 1.0;
    }
    void rectangleZoom()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRectF, zoom);
        QFETCH(double, scale);
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        QVERIFY(p.DigitalZoomOn());
        p.ptz->MousePress(press);
        p.ptz->MouseRelease(release);
        QCOMPARE(p.ptz->GetZoomRect(), zoom);
        QVERIFY(qFuzzyCompare(double(p.ptz->GetScale()), scale));
        const bool zoomed = zoom != QRectF(kArea);
        QCOMPARE(p.ptz->IsZoomSelecting(), !zoomed);
        if (zoomed) {
            const simctl::WindowState w = Window(p.pane);
            QCOMPARE(QRectF(w.zoomX, w.zoomY, w.zoomWidth, w.zoomHeight), zoom);
        }
    }

    // Zoomed, a drag pans; the visible part never leaves the picture.
    void panStaysInArea()
    {
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        QVERIFY(p.DigitalZoomOn());
        p.ptz->MousePress(QPoint(100, 75));
        p.ptz->MouseRelease(QPoint(200, 150));
        p.ptz->MousePress(QPoint(200, 150));
        QVERIFY(p.ptz->MouseMove(QPoint(0, 0)));
        QCOMPARE(p.ptz->GetZoomRect(), QRectF(150, 113, 100, 75)); // 200 / 4, 150 / 4 rounded
        QVERIFY(p.ptz->MouseMove(QPoint(-4000, -4000)));
        QCOMPARE(p.ptz->GetZoomRect(), QRectF(300, 225, 100, 75));
        p.ptz->MousePress(QPoint(0, 0));
        QVERIFY(p.ptz->MouseMove(QPoint(4000, 4000)));
        QCOMPARE(p.ptz->GetZoomRect(), QRectF(0, 0, 100, 75));
    }

    // The wheel zooms about the pointer without an upper limit; zooming out
    // to 1 returns to the whole picture and to drawing a rectangle.
    void wheelDigitalZoom()
    {
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        QVERIFY(p.DigitalZoomOn());
        p.ptz->Wheel(QPoint(200, 150), 120); // out, at 1
        QVERIFY(p.ptz->IsZoomFull());
        QVERIFY(p.ptz->IsZoomSelecting());
        for (int i = 0; i < 300; ++i)
            p.ptz->Wheel(QPoint(200, 150), -120);
        QVERIFY(p.ptz->GetScale() > 20.0f);
        QVERIFY(!p.ptz->IsZoomSelecting());
        const QRectF zoom = p.ptz->GetZoomRect();
        // The point under the pointer stays: the centre.
        QVERIFY(qAbs(zoom.center().x() - 200) < 0.5);
        QVERIFY(qAbs(zoom.center().y() - 150) < 0.5);
        for (int i = 0; i < 400; ++i)
            p.ptz->Wheel(QPoint(10, 10), 120);
        QVERIFY(p.ptz->IsZoomFull());
        QVERIFY(p.ptz->IsZoomSelecting());
    }

    // The second release of a double click finishes no rectangle.
    void doubleClickKeepsSelecting()
    {
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        QVERIFY(p.DigitalZoomOn());
        p.ptz->MousePress(QPoint(100, 75));
        p.ptz->DoubleClick();
        p.ptz->MouseRelease(QPoint(200, 150));
        QVERIFY(p.ptz->IsZoomSelecting());
        QVERIFY(p.ptz->IsZoomFull());
    }

    void closeDigitalZoom()
    {
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        p.ptz->CloseDigitalZoom();
        QVERIFY(TodaysLog().contains("Digital not open"));
        QVERIFY(p.DigitalZoomOn());
        p.ptz->CloseDigitalZoom();
        int on = 1;
        QCOMPARE(CServiceManager::GetInstance()->AvGetDigitalStatus(p.pane.GetHwnd(), on), 0);
        QCOMPARE(on, 0);
        QVERIFY(!p.pane.GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("ZoomStart"))->isChecked());
    }

    // 3D positioning with the PTZ panel open: a rectangle becomes an area zoom
    // 200 ms after the release; with the panel closed none is sent.
    void areaZoom_data()
    {
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<int>("areaZoom");
        QTest::newRow("panel open") << true << 1;
        QTest::newRow("panel closed") << false << 0;
    }
    void areaZoom()
    {
        QFETCH(bool, panelOpen);
        QFETCH(int, areaZoom);
        PlayingPane p;
        QVERIFY(p.Play(Channel("PTZ Dome Entrance", 1)));
        QCOMPARE(CServiceManager::GetInstance()->AvSet3DPosition(p.pane.GetHwnd(), 1), 0);
        p.pane.RefreshPlayStatus();
        QCOMPARE(p.pane.GetPlayStatus().position3D, 1);
        if (panelOpen)
            p.ptz->ptzOpenedSlot();
        p.ptz->MousePress(QPoint(10, 40));
        p.ptz->MouseRelease(QPoint(110, 20));
        QTest::qWait(VideoPtzManager::kAreaZoomDelayMs + 100);
        QCOMPARE(Window(p.pane).areaZoom, areaZoom);
    }

    // The area-zoom status asked after a release fails: the operator is told.
    void areaZoomStatusFailure()
    {
        PopupLog popups;
        PlayingPane p;
        QVERIFY(p.Play(Channel("NVR Lobby", 1)));
        simctl::FailNext("AvGetAreaZoomStatus", 1, SVC_ERR_DEVICE_OFFLINE);
        p.ptz->MousePress(QPoint(10, 10));
        p.ptz->MouseRelease(QPoint(10, 10));
        QTRY_COMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
    }

    // A pane without a channel keeps the points but asks nothing afterwards.
    void idlePaneRecordsOnly()
    {
        VideoPlay pane(true, 0, VIDEO_SCREEN_LIVE1);
        VideoPtzManager* ptz = pane.GetPtzManager();
        simctl::FailNext("AvGetAreaZoomStatus", 1, SVC_ERR_DEVICE_OFFLINE);
        ptz->MousePress(QPoint(5, 6));
        ptz->MouseRelease(QPoint(7, 8));
        QCOMPARE(ptz->m_pressPoint, QPoint(5, 6));
        QCOMPARE(ptz->m_releasePoint, QPoint(7, 8));
        QTest::qWait(VideoPtzManager::kAreaZoomDelayMs + 100);
        int status = 0;
        QCOMPARE(CServiceManager::GetInstance()->AvGetAreaZoomStatus(pane.GetHwnd(), status), SVC_ERR_DEVICE_OFFLINE);
    }

    void fisheyePoint_data()
    {
        QTest::addColumn<QSize>("pane");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QSize(200, 100) << QPoint(50, 25) << QPoint(2500, 2500);
        QTest::newRow("beyond the right edge") << QSize(200, 100) << QPoint(300, 50) << QPoint(10000, 5000);
        QTest::newRow("negative x") << QSize(200, 100) << QPoint(-5, 10) << QPoint(0, 1000);
        QTest::newRow("no size yet") << QSize(0, 0) << QPoint(5, 5) << QPoint(0, 0);
    }
    void fisheyePoint()
    {
        QFETCH(QSize, pane);
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        VideoPlay play(true, 0, VIDEO_SCREEN_LIVE1);
        play.GetPtzManager()->SetPaneSize(pane.width(), pane.height());
        QCOMPARE(play.GetPtzManager()->FisheyePoint(point), expected);
    }

    void cursors()
    {
        PlayingPane p;
        QVERIFY(p.Play(Channel("PTZ Dome Entrance", 1)));
        p.ptz->UpdateShortPtz();
        QCOMPARE(p.ptz->GetCursor(QPoint(5, 5)).shape(), Qt::BitmapCursor);
        QCOMPARE(p.ptz->GetCursor(QPoint(200, 150)).shape(), Qt::OpenHandCursor);
        QVERIFY(p.DigitalZoomOn());
        p.ptz->DisableShortPtz();
        QCOMPARE(p.ptz->GetCursor(QPoint(200, 150)).shape(), Qt::ArrowCursor);
        p.ptz->MousePress(QPoint(100, 75));
        p.ptz->MouseRelease(QPoint(200, 150));
        QCOMPARE(p.ptz->GetCursor(QPoint(200, 150)).shape(), Qt::OpenHandCursor);
    }
};

ORVANE_TEST(TestVideoPtzManager);
#include "tst_video_ptzmanager.moc"
