// The software video widget: frames fetched from a live session of the
// stand-in and converted, frames of any size or with short planes, the
// digital zoom (selection, wheel, pan limits), the 3D-zoom rectangle, the
// motion cells and the aspect mode before the first frame.
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "video/video_play_widget.h"
#include "video/yuv_convert_table.h"

using namespace panetest;

namespace {

// Builds a frame with each plane filled with one constant byte, sized by LumaPlaneSize and
// ChromaPlaneSize; yShort bytes are taken off the luma plane only, so 64x48 with yShort 1 gives a
// luma plane one byte shorter than LumaPlaneSize(64, 48).
CVideoData Frame(int w, int h, int yShort = 0)
{
    CVideoData data;
    data.frameFlag = 1;
    data.width = w;
    data.height = h;
    data.yData = QByteArray(int(LumaPlaneSize(w, h)) - yShort, char(120));
    data.uData = QByteArray(int(ChromaPlaneSize(w, h)), char(90));
    data.vData = QByteArray(int(ChromaPlaneSize(w, h)), char(160));
    return data;
}

// Sends one vertical wheel step of delta at a widget-local point, with the matching global
// position; the tests use -120 to zoom in and 120 to zoom out.
void Wheel(QWidget& w, const QPoint& at, int delta)
{
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// A left-button drag from one point to another, ending with the release.
void Drag(QWidget& w, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    // The move reports LeftButton among the held buttons and NoButton as the changed one, so the
    // widget sees it as a drag still in progress before the release.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestVideoPlayWidget : public QObject {
    Q_OBJECT

private slots:
    // Every test depends on the site being up, so the whole case stops if it does not start.
    void initTestCase() { QVERIFY(StartSite()); }
    // Clears faults armed by FailNext in an earlier test so they cannot be used up here.
    void init() { simctl::ClearFaults(); }
    // Returns the frame clock to its normal mode after liveFrames, so later tests get frames
    // without advancing it by hand.
    void cleanup() { simctl::SetFrameClockDriven(false); }

    // A live session on the widget's own handle: its frames arrive converted.
    void liveFrames()
    {
        // With the clock driven by the test, frames move on only when AdvanceFrameClock is called.
        simctl::SetFrameClockDriven(true);
        VideoPlayWidget widget;
        widget.resize(320, 240);
        widget.show();
        const N_HWND hwnd = widget.GetHwnd();
        // The session plays on the widget's own handle; 0 means the library accepted it.
        QCOMPARE(CServiceManager::GetInstance()->AvPlayLive(Channel("NVR Lobby", 1), hwnd, STREAM_TYPE_SUB), 0);
        simctl::AdvanceFrameClock(40);
        widget.StartRender();
        QTRY_VERIFY(widget.IsFrameReady());
        CVideoData latest;
        // The library's latest frame for the same handle is converted here with the same tables,
        // giving the bytes the widget should hold.
        QCOMPARE(CServiceManager::GetInstance()->AvGetVideoData(hwnd, latest), 0);
        std::vector<unsigned char> expected(RgbBufferSize(latest.width, latest.height));
        QVERIFY(ConvertI420ToRgb24Tables(reinterpret_cast<const std::uint8_t*>(latest.yData.constData()),
            size_t(latest.yData.size()), reinterpret_cast<const std::uint8_t*>(latest.uData.constData()),
            size_t(latest.uData.size()), reinterpret_cast<const std::uint8_t*>(latest.vData.constData()),
            size_t(latest.vData.size()), latest.width, latest.height, expected.data()));
        QCOMPARE(widget.GetFrameSize(), QSize(latest.width, latest.height));
        // Only the first RgbBufferSize bytes are compared, because the widget's buffer may be
        // larger than one frame.
        QVERIFY(std::equal(expected.begin(), expected.end(), widget.GetRgbBuffer().begin()));
        widget.StopRender();
        // Stopping the render empties the buffer.
        QVERIFY(widget.GetRgbBuffer().empty());
        CServiceManager::GetInstance()->AvStopPlay(hwnd);
    }

    // Stopped, the widget never asks the library: the pending fault stays unused.
    void stoppedAsksNothing()
    {
        VideoPlayWidget widget;
        // Arms exactly one failure for the next AvGetVideoData call.
        simctl::FailNext("AvGetVideoData", 1, SVC_ERR_IO);
        QVERIFY(QMetaObject::invokeMethod(&widget, "updateVideo"));
        CVideoData data;
        // The failure is still pending and reaches this direct call, which shows that updateVideo
        // made no request.
        QCOMPARE(CServiceManager::GetInstance()->AvGetVideoData(widget.GetHwnd(), data), SVC_ERR_IO);
    }

    void frames_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("yShort");
        QTest::addColumn<bool>("shown");
        // 4800x3200 is larger than 4096x3072 in both dimensions and is still shown.
        QTest::newRow("larger than 4096x3072") << 4800 << 3200 << 0 << true;
        QTest::newRow("odd size") << 35 << 17 << 0 << true;
        // One missing luma byte makes ShowFrame refuse the frame, and IsFrameReady stays false.
        QTest::newRow("short luma plane") << 64 << 48 << 1 << false;
    }
    void frames()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, yShort);
        QFETCH(bool, shown);
        VideoPlayWidget widget;
        // ShowFrame reports whether the frame was taken; IsFrameReady must agree with it.
        QCOMPARE(widget.ShowFrame(Frame(width, height, yShort)), shown);
        QCOMPARE(widget.IsFrameReady(), shown);
        if (shown)
            QVERIFY(widget.GetRgbBuffer().size() >= RgbBufferSize(width, height));
        // Painting the frame (or the black picture) goes through.
        QVERIFY(!widget.grab().isNull());
    }

    // Keeping the aspect ratio before any frame: nothing to divide by, the widget is filled.
    void aspectBeforeFirstFrame()
    {
        VideoPlayWidget widget;
        widget.resize(300, 200);
        widget.SetDisplayMode(1);
        QVERIFY(!widget.grab().isNull());
        // With no frame yet, the source rect is the whole 300x200 widget.
        QCOMPARE(widget.GetSourceRect(), QRectF(0, 0, 300, 200));
        widget.ShowFrame(Frame(160, 160));
        // The grab paints the widget, and the rect is checked after that paint.
        widget.grab();
        // Wider than high: the picture's width follows the height, centred.
        QCOMPARE(widget.GetSourceRect(), QRectF(0, 0, 200, 200));
        // With a 160x160 frame in a 300x200 widget, the width follows the height: 200 * 160 / 160
        // = 200, centred at (300 - 200) / 2 = 50.
        QCOMPARE(widget.GetPictureOffset(), QPointF(50, 0));
    }

    void selectionZoom_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QPointF>("pan");
        // In a 200x100 widget, the selection (10,10)-(60,35) is 50x25, so the zoom is 200 / 50 =
        // 100 / 25 = 4 and the pan is the start times the zoom: 10 * 4 = 40.
        QTest::newRow("a quarter") << QPoint(10, 10) << QPoint(60, 35) << 4.0 << true << QPointF(40, 40);
        // A 1x1 selection would give 200, which is capped at 20; the pan is (100 * 20, 50 * 20) =
        // (2000, 1000).
        QTest::newRow("tiny: at most 20") << QPoint(100, 50) << QPoint(101, 51) << 20.0 << true << QPointF(2000, 1000);
        // A selection with zero width is ignored: the zoom stays at 1 and the pan stays at (0, 0).
        QTest::newRow("no width") << QPoint(30, 10) << QPoint(30, 60) << 1.0 << false << QPointF(0, 0);
    }
    void selectionZoom()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(double, zoom);
        QFETCH(bool, zoomed);
        QFETCH(QPointF, pan);
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.show();
        widget.grab();
        // Digital zoom must be on before a drag selects an area; without it nothing zooms, as
        // zoomOffLeavesView checks.
        widget.OnSetDigitalZoom(true);
        Drag(widget, from, to);
        QCOMPARE(widget.GetZoomFactor(), zoom);
        QCOMPARE(widget.IsZoomed(), zoomed);
        QCOMPARE(widget.GetPanOffset(), pan);
    }

    // Zoomed, a drag pans within the scaled picture; it never leaves it.
    void panStaysInPicture()
    {
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.show();
        widget.grab();
        widget.OnSetDigitalZoom(true);
        // (QTest takes the point (0, 0) for the widget's centre: drags start at (1, 1).)
        Drag(widget, QPoint(1, 1), QPoint(101, 51)); // zoom 2
        QCOMPARE(widget.GetZoomFactor(), 2.0);
        // The selection (1,1)-(101,51) is 100x50, so the zoom is 2 and the pan is (1 * 2, 1 * 2).
        QCOMPARE(widget.GetPanOffset(), QPointF(2, 2));
        Drag(widget, QPoint(150, 80), QPoint(1, 1));
        // Once zoomed, a drag pans against the pointer: moving by (-149, -79) adds (149, 79) to
        // the pan.
        QCOMPARE(widget.GetPanOffset(), QPointF(151, 81));
        Drag(widget, QPoint(150, 80), QPoint(1, 1));
        // The same drag again would reach (300, 160); it is clamped to the largest pan, (2 * 200 -
        // 200, 2 * 100 - 100) = (200, 100).
        QCOMPARE(widget.GetPanOffset(), QPointF(200, 100));
        Drag(widget, QPoint(1, 1), QPoint(199, 99));
        // Dragging by (198, 98) brings the pan from (200, 100) to (2, 2).
        QCOMPARE(widget.GetPanOffset(), QPointF(2, 2));
        // Turning digital zoom off resets the zoom, the zoomed flag and the pan together.
        widget.OnSetDigitalZoom(false);
        QCOMPARE(widget.GetZoomFactor(), 1.0);
        QVERIFY(!widget.IsZoomed());
        QCOMPARE(widget.GetPanOffset(), QPointF(0, 0));
    }

    void wheelLimits_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("zoom");
        QTest::newRow("in: at most 20") << -120 << 20.0;
        QTest::newRow("out: at least 1") << 120 << 1.0;
    }
    void wheelLimits()
    {
        QFETCH(int, delta);
        QFETCH(double, zoom);
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.grab();
        widget.OnSetDigitalZoom(true);
        // 400 steps is far more than needed to reach either limit, since each step in multiplies
        // the zoom by 1.07.
        for (int i = 0; i < 400; ++i)
            Wheel(widget, QPoint(50, 50), delta);
        QVERIFY(qFuzzyCompare(widget.GetZoomFactor(), zoom));
        QVERIFY(widget.IsZoomed());
        const QPointF pan = widget.GetPanOffset();
        // The pan stays between 0 and zoom * size - size; the 1e-6 allows for rounding, and at
        // zoom 1 the bound is 0.
        QVERIFY(pan.x() >= 0 && pan.x() <= zoom * 200 - 200 + 1e-6);
        QVERIFY(pan.y() >= 0 && pan.y() <= zoom * 100 - 100 + 1e-6);
    }

    // One wheel step in keeps the point under the pointer where it was.
    void wheelAboutPointer()
    {
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.grab();
        widget.OnSetDigitalZoom(true);
        Wheel(widget, QPoint(100, 50), -120);
        QVERIFY(qFuzzyCompare(widget.GetZoomFactor(), 1.07));
        // 100 * 1.07 - 100 = 7 and 50 * 1.07 - 50 = 3.5, which keeps the picture point under the
        // pointer in place.
        QVERIFY(qFuzzyCompare(widget.GetPanOffset().x(), 100 * 1.07 - 100));
        QVERIFY(qFuzzyCompare(widget.GetPanOffset().y(), 50 * 1.07 - 50));
    }

    void zoomOffLeavesView()
    {
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.grab();
        QSignalSpy area(&widget, &VideoPlayWidget::do3DZoomSignal);
        // Neither digital zoom nor 3D zoom is on, so this wheel step and the drag below change
        // nothing and emit nothing.
        Wheel(widget, QPoint(50, 50), -120);
        Drag(widget, QPoint(10, 10), QPoint(80, 60));
        QCOMPARE(widget.GetZoomFactor(), 1.0);
        QVERIFY(!widget.IsZoomed());
        QCOMPARE(area.count(), 0);
    }

    // A 3D-zoom drag ending outside: the start as clamped in the drag, the end as released.
    void areaZoomOutside()
    {
        VideoPlayWidget widget;
        widget.resize(200, 100);
        widget.show();
        widget.OnSet3DZoom(true);
        QSignalSpy area(&widget, &VideoPlayWidget::do3DZoomSignal);
        Drag(widget, QPoint(-20, 30), QPoint(260, 140));
        QCOMPARE(area.count(), 1);
        // The press at (-20, 30) is clamped to (0, 30) inside the widget, while the release at
        // (260, 140) is reported unclamped.
        QCOMPARE(area.at(0).at(0).toPoint(), QPoint(0, 30));
        QCOMPARE(area.at(0).at(1).toPoint(), QPoint(260, 140));
        // The selection is cleared once the signal has been emitted.
        QVERIFY(widget.GetSelection().isNull());
    }

    void motionCells()
    {
        VideoPlayWidget widget;
        widget.resize(230, 190);
        widget.grab();
        widget.SetMotionDetect(true);
        // 230 / 22 and 190 / 18 round to 10 and 11.
        QCOMPARE(widget.GetMotionCellRect(0, 0), QRect(QPoint(0, 0), QPoint(10, 11)));
        // Row 3, column 4 starts at (4 * 10, 3 * 11) = (40, 33).
        QCOMPARE(widget.GetMotionCellRect(3, 4), QRect(QPoint(40, 33), QPoint(50, 44)));
        // The last column and row end at the area's edge.
        QCOMPARE(widget.GetMotionCellRect(17, 21), QRect(QPoint(210, 187), QPoint(229, 189)));
        int cells[VideoPlayWidget::kMotionRows][VideoPlayWidget::kMotionColumns] = {};
        // Marks row 2, column 3; painting with a marked cell must still succeed.
        cells[2][3] = 1;
        widget.SetMotionCells(cells);
        QVERIFY(!widget.grab().isNull());
    }
};

ORVANE_TEST(TestVideoPlayWidget);
#include "tst_video_play_widget.moc"
