// Pane commands of the stand-in: PTZ moves of the synthetic view, cruises,
// area zoom and optics, digital zoom, fisheye modes and mouse, render scale,
// analysis rules, the smart area, picture values, the manual alarm, alarm
// outputs, pending voice requests, the processor load, and their failures.
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// PTZ position as read from the simulation. Every field starts at zero, so a read that writes
// nothing leaves zeros. The tests compare these values only with each other or with values they
// set themselves.
struct View {
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    int preset = 0;
};

// The return code of GetPtzView is ignored. A failed read shows up only through the zero defaults
// of View.
View ViewOf(CHN_ID chn)
{
    View v;
    simctl::GetPtzView(chn, v.pan, v.tilt, v.zoom, v.preset);
    return v;
}

// The PTZ camera that most tests drive. It is looked up again on each call, so it always follows
// the site that init rebuilt.
CHN_ID Dome()
{
    return Chn("PTZ Dome Entrance", 1);
}

// The return code is ignored. If the call fails, the caller gets a default-constructed CVideoData,
// and the later comparisons on it fail.
CVideoData Frame(N_HWND hwnd)
{
    CVideoData data;
    Svc()->AvGetVideoData(hwnd, data);
    return data;
}

// The Y plane is row-major with width as its stride. For example, (2, 1) in a 320-wide frame is
// byte 322. The cast through unsigned char keeps bytes 128..255 from turning negative, so the
// result is always 0..255.
int Luma(const CVideoData& f, int x, int y)
{
    return static_cast<unsigned char>(f.yData.at(y * f.width + x));
}

// An empty Y plane returns 0 instead of dividing by zero.
double MeanLuma(const CVideoData& f)
{
    double sum = 0;
    for (char c : f.yData)
        sum += static_cast<unsigned char>(c);
    return f.yData.isEmpty() ? 0 : sum / f.yData.size();
}

// Window flags as the simulation keeps them. The tests check these for effects that the frames
// alone do not show, such as zoomWidth, iva, smartArea and optics.
simctl::WindowState StateOf(N_HWND hwnd)
{
    simctl::WindowState state;
    simctl::GetWindowState(hwnd, state);
    return state;
}

} // namespace

// Each private slot is one Qt Test case. Qt Test runs init before every case and cleanup after it,
// so no case depends on another's leftovers.
class TestPaneCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ptzMovesUntilStopped_data();
    void ptzMovesUntilStopped();
    void ptzRefusals_data();
    void ptzRefusals();
    void ptzMoveShowsInTheFrames();
    void cruiseState();
    void areaZoomAndOptics();
    void digitalZoomPaintsAPart();
    void fisheyeMouseSteersTheDewarpedView();
    void renderScaleRulesAndSmartArea();
    void pictureValuesApplyToFrames();
    void manualAlarm();
    void alarmOutputs();
    void pendingVoiceRequests();
    void processorLoad();
    void failOnDemand_data();
    void failOnDemand();
};

// With the frame clock driven, time moves only through simctl::AdvanceFrameClock. This makes PTZ
// travel and frame content depend only on the steps each test takes.
void TestPaneCommands::init()
{
    svctest::FreshDemoSite();
    simctl::SetFrameClockDriven(true);
}

// Faults armed by FailNext, changed rights, offline devices and cruise or voice settings are all
// dropped here. Otherwise they would reach the next case.
void TestPaneCommands::cleanup()
{
    simctl::ClearFaults();
    simctl::ResetSite();
}

// The stop column pairs each move with the stop that ends it: pan and tilt moves end with
// PTZ_CMD_STOP, and zoom ends with PTZ_CMD_ZOOM_STOP. The sign columns give the expected direction
// of each axis.
void TestPaneCommands::ptzMovesUntilStopped_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("pan"); // direction of the change: -1, 0, 1
    QTest::addColumn<int>("tilt");
    QTest::addColumn<int>("zoom");
    QTest::newRow("up") << int(PTZ_CMD_UP) << int(PTZ_CMD_STOP) << 0 << 1 << 0;
    QTest::newRow("down left") << int(PTZ_CMD_DOWN_LEFT) << int(PTZ_CMD_STOP) << -1 << -1 << 0;
    QTest::newRow("right") << int(PTZ_CMD_RIGHT) << int(PTZ_CMD_STOP) << 1 << 0 << 0;
    QTest::newRow("up right") << int(PTZ_CMD_UP_RIGHT) << int(PTZ_CMD_STOP) << 1 << 1 << 0;
    QTest::newRow("zoom in") << int(PTZ_CMD_ZOOM_IN) << int(PTZ_CMD_ZOOM_STOP) << 0 << 0 << 1;
}

// Each row checks four things: the move goes the right way, it leaves the preset, the mismatched
// stop does not hold it, and only the matching stop freezes it.
void TestPaneCommands::ptzMovesUntilStopped()
{
    QFETCH(int, command);
    QFETCH(int, stop);
    QFETCH(int, pan);
    QFETCH(int, tilt);
    QFETCH(int, zoom);
    // Starting from preset 2 gives a known start view. It also lets the later check see the preset
    // number drop to 0 once the camera moves away.
    QCOMPARE(Svc()->PtzGotoPreset(Dome(), 2), 0);
    const View start = ViewOf(Dome());
    QCOMPARE(start.preset, 2);
    QCOMPARE(Svc()->PtzSetCommand(Dome(), command), 0);
    simctl::AdvanceFrameClock(3000);
    const View moved = ViewOf(Dome());
    auto sign = [](int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
    // Pan wraps at 360 degrees, so the raw difference is folded into -180..180 before its sign is
    // taken. For example, a move from 350 to 10 gives -340, which becomes +20, sign 1.
    int panMove = moved.pan - start.pan;
    if (panMove > 180)
        panMove -= 360;
    if (panMove < -180)
        panMove += 360;
    QCOMPARE(sign(panMove), pan);
    QCOMPARE(sign(moved.tilt - start.tilt), tilt);
    QCOMPARE(sign(moved.zoom - start.zoom), zoom);
    QCOMPARE(moved.preset, 0); // it looks elsewhere now
    // The other stop leaves it moving; its own stop holds it.
    QCOMPARE(Svc()->PtzSetCommand(Dome(), stop == PTZ_CMD_STOP ? PTZ_CMD_ZOOM_STOP : PTZ_CMD_STOP), 0);
    simctl::AdvanceFrameClock(1000);
    const View still = ViewOf(Dome());
    // Only some axis has to change here. That is enough to show the mismatched stop left the
    // motion running through the next 1000 ms.
    QVERIFY(still.pan != moved.pan || still.tilt != moved.tilt || still.zoom != moved.zoom);
    QCOMPARE(Svc()->PtzSetCommand(Dome(), stop), 0);
    // The view is read right after the matching stop, with no clock step. After 2000 more ms it
    // must be identical on all three axes.
    const View stopped = ViewOf(Dome());
    simctl::AdvanceFrameClock(2000);
    const View later = ViewOf(Dome());
    QCOMPARE(later.pan, stopped.pan);
    QCOMPARE(later.tilt, stopped.tilt);
    QCOMPARE(later.zoom, stopped.zoom);
    // Switches and focus are taken and move nothing.
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_WIPER_ON), 0);
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_FOCUS_FAR), 0);
    simctl::AdvanceFrameClock(1000);
    QCOMPARE(ViewOf(Dome()).pan, stopped.pan);
}

void TestPaneCommands::ptzRefusals_data()
{
    // CHN_ID values travel through the data column as qint64.
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("code");
    QTest::newRow("no PTZ camera") << qint64(Chn("NVR Lobby", 1)) << int(PTZ_CMD_UP) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown command") << qint64(Dome()) << 0x1234 << int(SVC_ERR_INVALID_ARG);
    // The device id 9999 is not part of the demo site, so the lookup fails before the command is
    // checked.
    QTest::newRow("unknown camera") << qint64(CChannelBean::MakeId(9999, 1)) << int(PTZ_CMD_UP)
                                    << int(SVC_ERR_CAMERA_NOT_FOUND);
}

void TestPaneCommands::ptzRefusals()
{
    QFETCH(qint64, chn);
    QFETCH(int, command);
    QFETCH(int, code);
    QCOMPARE(Svc()->PtzSetCommand(chn, command), code);
}

void TestPaneCommands::ptzMoveShowsInTheFrames()
{
    QCOMPARE(Svc()->AvPlayLive(Dome(), Wnd(1), 0), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData before = Frame(Wnd(1));
    // band is h/14 + h/28. For a 360-row frame that is 25 + 12 = 37. The slice below then takes
    // rows 37 to 73, that is, band rows starting at row band.
    const int band = before.height / 14 + before.height / 28;
    const QByteArray line = before.yData.mid(band * before.width, band * before.width); // where it looks
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_LEFT), 0);
    simctl::AdvanceFrameClock(2000);
    const CVideoData after = Frame(Wnd(1));
    // After 2000 ms of PTZ_CMD_LEFT the same rows must hold different luma. This shows the PTZ
    // view drives the rendered picture.
    QVERIFY(after.yData.mid(band * after.width, band * after.width) != line);

    // Without the PTZ right the camera is not moved.
    QCOMPARE(simctl::SetChannelRights(Dome(), CHANNEL_RIGHT_LIVE | CHANNEL_RIGHT_PLAYBACK), 0);
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_STOP), SVC_ERR_NO_PERMISSION);
    // An offline camera neither.
    QCOMPARE(simctl::SetChannelRights(Dome(), CHANNEL_RIGHT_LIVE | CHANNEL_RIGHT_PTZ), 0);
    QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(Dome()), SVC_ERR_DEVICE_OFFLINE), 0);
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_STOP), SVC_ERR_CHANNEL_OFFLINE);
}

void TestPaneCommands::cruiseState()
{
    CIpcCruiseStatus status;
    // state is preset to 7 so that the 0 read back must come from PtzGetCruiseStatus writing the
    // field.
    status.state = 7;
    QCOMPARE(Svc()->PtzGetCruiseStatus(Dome(), status), 0);
    QCOMPARE(status.state, 0);
    // A nonzero cruise number makes state 1 and is reported back in cruiseNo. Setting cruise 0
    // returns state to 0.
    simctl::SetCruise(Dome(), 3);
    QCOMPARE(Svc()->PtzGetCruiseStatus(Dome(), status), 0);
    QCOMPARE(status.state, 1);
    QCOMPARE(status.cruiseNo, 3);
    simctl::SetCruise(Dome(), 0);
    QCOMPARE(Svc()->PtzGetCruiseStatus(Dome(), status), 0);
    QCOMPARE(status.state, 0);
}

void TestPaneCommands::areaZoomAndOptics()
{
    QCOMPARE(Svc()->AvPlayLive(Dome(), Wnd(1), 0), 0);
    // Window 2 plays a camera without PTZ. It serves only for the SVC_ERR_NOT_SUPPORTED checks
    // below.
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(2), 0), 0);
    int status = -1;
    QCOMPARE(Svc()->AvGetAreaZoomStatus(Wnd(1), status), 0);
    QCOMPARE(status, 0);
    const View before = ViewOf(Dome());
    // A small rectangle right of the middle: the camera turns right and zooms in.
    CZoomAreaBean area;
    area.centerX = 600;
    area.centerY = 180;
    area.width = 80;
    area.height = 45;
    // The rectangle is 80x45 inside a 640x360 area, one eighth of each side, so zoom grows by 640
    // / 80 = 8. Its center, x 600, lies right of the middle at 320, so pan increases.
    area.areaWidth = 640;
    area.areaHeight = 360;
    QCOMPARE(Svc()->AvAreaZoom(Wnd(1), 0, area), 0);
    const View zoomed = ViewOf(Dome());
    QVERIFY(zoomed.pan > before.pan);
    QCOMPARE(zoomed.zoom, before.zoom * 8);
    QCOMPARE(Svc()->AvGetAreaZoomStatus(Wnd(1), status), 0);
    QCOMPARE(status, 1);
    // The second argument is the draw direction. With 1 the same rectangle halves the zoom instead
    // of multiplying it.
    QCOMPARE(Svc()->AvAreaZoom(Wnd(1), 1, area), 0); // drawn upward: out by half
    QCOMPARE(ViewOf(Dome()).zoom, zoomed.zoom / 2);
    // The next PTZ command ends it.
    QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_STOP), 0);
    QCOMPARE(Svc()->AvGetAreaZoomStatus(Wnd(1), status), 0);
    QCOMPARE(status, 0);
    QCOMPARE(Svc()->AvAreaZoom(Wnd(2), 0, area), SVC_ERR_NOT_SUPPORTED);
    // A zero area width is refused with SVC_ERR_INVALID_ARG. Window 3 plays nothing, so its status
    // query gets SVC_ERR_NOT_FOUND.
    area.areaWidth = 0;
    QCOMPARE(Svc()->AvAreaZoom(Wnd(1), 0, area), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvGetAreaZoomStatus(Wnd(3), status), SVC_ERR_NOT_FOUND);

    int on = -1;
    QCOMPARE(Svc()->AvGetOpticsStatus(Wnd(1), on), 0);
    QCOMPARE(on, 0);
    // AvSetOpticsStatus takes no value. Each call flips the flag, so two calls bring it back to 0.
    // The non-PTZ window refuses it.
    QCOMPARE(Svc()->AvSetOpticsStatus(Wnd(1)), 0);
    QCOMPARE(Svc()->AvGetOpticsStatus(Wnd(1), on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(Svc()->AvSetOpticsStatus(Wnd(1)), 0);
    QCOMPARE(Svc()->AvGetOpticsStatus(Wnd(1), on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(Svc()->AvSetOpticsStatus(Wnd(2)), SVC_ERR_NOT_SUPPORTED);
}

void TestPaneCommands::digitalZoomPaintsAPart()
{
    // A real native widget is needed here because the frame is painted into its winId. The pane is
    // 320x180, with the parent a little larger around it.
    QWidget top;
    top.resize(340, 200);
    QWidget* render = new QWidget(&top);
    render->setGeometry(0, 0, 320, 180);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const N_HWND hwnd = static_cast<N_HWND>(render->winId());
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), hwnd, 0), 0);
    // Stretch makes the 320x180 pane map the frame without borders, so pane and source coordinates
    // scale simply in the zoom check below.
    QCOMPARE(Svc()->AvSetRenderScale(hwnd, RENDER_SCALE_STRETCH), 0);
    simctl::AdvanceFrameClock(40);
    // The pattern and the texts: the picture is painted.
    QTRY_VERIFY(qGray(render->grab().toImage().pixel(160, 175)) < 60);
    const QImage whole = render->grab().toImage();
    QVERIFY(qGray(whole.pixel(160, 150)) > 40); // above the clock line: the pattern

    // The zoom rectangle only counts while digital zoom is on.
    QCOMPARE(Svc()->AvDigitalZoom(hwnd, QRectF(160, 90, 160, 90), QRectF(0, 0, 320, 180)), 0);
    QCOMPARE(Svc()->AvSetDigitalZoom(hwnd, 1), 0);
    // The source rectangle (160, 90, 160, 90) is the bottom-right quarter of the 320x180 frame.
    // Stretched over the whole pane, it is scaled by 2.
    QCOMPARE(Svc()->AvDigitalZoom(hwnd, QRectF(160, 90, 160, 90), QRectF(0, 0, 320, 180)), 0);
    QCOMPARE(StateOf(hwnd).zoomWidth, 160.0);
    simctl::AdvanceFrameClock(40);
    // The bottom right quarter fills the pane: the clock line, dark, now covers its bottom fifth.
    QTRY_VERIFY(qGray(render->grab().toImage().pixel(160, 150)) < 40);
    // Switching digital zoom off resets zoomWidth to 0.
    QCOMPARE(Svc()->AvSetDigitalZoom(hwnd, 0), 0);
    QCOMPARE(StateOf(hwnd).zoomWidth, 0.0);
    // A negative width is refused. After AvStopPlay the window is unknown, so even a valid
    // rectangle gets SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvDigitalZoom(hwnd, QRectF(0, 0, -1, 5), QRectF(0, 0, 320, 180)), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvStopPlay(hwnd), 0);
    QCOMPARE(Svc()->AvDigitalZoom(hwnd, QRectF(0, 0, 1, 5), QRectF(0, 0, 320, 180)), SVC_ERR_NOT_FOUND);
}

void TestPaneCommands::fisheyeMouseSteersTheDewarpedView()
{
    const CHN_ID fisheye = Chn("Fisheye Hall", 1);
    QCOMPARE(Svc()->AvPlayLive(fisheye, Wnd(1), 1), 0);
    // Window 2 plays a camera without fisheye, used for the SVC_ERR_NOT_SUPPORTED check.
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(2), 1), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData original = Frame(Wnd(1));
    // This is the same band of rows as in ptzMoveShowsInTheFrames. Comparing one slice is enough
    // to tell whether the dewarped view changed.
    const int band = original.height / 14 + original.height / 28;
    auto line = [band](const CVideoData& f) { return f.yData.mid(band * f.width, band * f.width); };
    // In the original picture the mouse steers nothing.
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_DOWN, 1, 0, QPoint(1000, 1000)), 0);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(Wnd(1), FISHEYE_PTZ_360_1PTZ, FISHEYE_FIX_CEILING), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData dewarped = Frame(Wnd(1));
    QVERIFY(line(dewarped) != line(original)); // the mode is shown

    // A press, a move and a release with button 1 form a drag. The dewarped view follows it.
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_DOWN, 1, 0, QPoint(1000, 1000)), 0);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_MOVE, 1, 0, QPoint(3000, 2000)), 0);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_UP, 1, 0, QPoint(3000, 2500)), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData dragged = Frame(Wnd(1));
    QVERIFY(line(dragged) != line(dewarped));
    // A move without a press moves nothing; the wheel zooms.
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_MOVE, 0, 0, QPoint(9000, 9000)), 0);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(line(Frame(Wnd(1))), line(dragged));
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_WHEEL, 0, 120, QPoint(5000, 5000)), 0);
    simctl::AdvanceFrameClock(40);
    QVERIFY(line(Frame(Wnd(1))) != line(dragged));

    // A window without fisheye gets SVC_ERR_NOT_SUPPORTED. Event type 4 and a negative coordinate
    // are refused as arguments. Window 3 has nothing playing and gets SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(2), FISHEYE_MOUSE_DOWN, 1, 0, QPoint(1, 1)), SVC_ERR_NOT_SUPPORTED);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), 4, 1, 0, QPoint(1, 1)), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(1), FISHEYE_MOUSE_MOVE, 1, 0, QPoint(-1, 1)), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvFishEyeOnMouseEvent(Wnd(3), FISHEYE_MOUSE_MOVE, 1, 0, QPoint(1, 1)), SVC_ERR_NOT_FOUND);
}

void TestPaneCommands::renderScaleRulesAndSmartArea()
{
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvSetRenderScale(Wnd(1), RENDER_SCALE_STRETCH), 0);
    // With stretch, the reported displayRatio is 0.
    QCOMPARE(Status(Wnd(1)).displayRatio, 0);
    // Value 2 and an idle window are both refused. The recheck of displayRatio shows neither
    // failed call changed window 1.
    QCOMPARE(Svc()->AvSetRenderScale(Wnd(1), 2), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvSetRenderScale(Wnd(2), RENDER_SCALE_KEEP_RATIO), SVC_ERR_NOT_FOUND);
    QCOMPARE(Status(Wnd(1)).displayRatio, 0);

    simctl::AdvanceFrameClock(40);
    const CVideoData plain = Frame(Wnd(1));
    // Enabling the analysis rules sets the window's iva flag. The next frame then carries the rule
    // drawing at the sampled point.
    QCOMPARE(Svc()->AvSetIvaState(Wnd(1), 1), 0);
    QCOMPARE(StateOf(Wnd(1)).iva, 1);
    simctl::AdvanceFrameClock(40);
    const CVideoData rule = Frame(Wnd(1));
    QCOMPARE(Luma(rule, plain.width / 2, plain.height / 3), 82); // the rule's top edge

    // One value per grid cell, with only cell 0 marked. That cell sits at the frame's top-left,
    // which is where the outline is sampled.
    std::vector<int> cells(SMART_GRID_CELLS, 0);
    cells[0] = 1;
    QCOMPARE(Svc()->AvSetSmartArea(Wnd(1), 1, cells.data()), 0);
    // The cells alone draw nothing. The outline appears only while the smart area status is 1, and
    // turning it back to 0 removes it from the next frame.
    QCOMPARE(Svc()->AvSetSmartAreaStatus(Wnd(1), 1), 0);
    QVERIFY(StateOf(Wnd(1)).smartArea);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(Luma(Frame(Wnd(1)), 0, 0), 210); // the marked cell's outline over the name
    QCOMPARE(Svc()->AvSetSmartAreaStatus(Wnd(1), 0), 0);
    simctl::AdvanceFrameClock(40);
    QVERIFY(Luma(Frame(Wnd(1)), 0, 0) != 210);
    // A null cell pointer is refused. The calls after it are checked only for their return codes,
    // and an unknown window is refused with SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AvSetSmartArea(Wnd(1), 1, nullptr), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvSetSmartPaneStatus(Wnd(1), cells.data()), 0);
    QCOMPARE(Svc()->AvCirSmartPaneCoord(Wnd(1), QRect(0, 0, 320, 180)), 0);
    QCOMPARE(Svc()->AvMouseLBtnDown(Wnd(1), QPointF(1, 1)), 0);
    QCOMPARE(Svc()->AvMouseMove(Wnd(1), QPointF(5, 5)), 0);
    QCOMPARE(Svc()->AvMouseLBtnUp(Wnd(1), QPointF(9, 9)), 0);
    QCOMPARE(Svc()->AvMouseLBtnUp(Wnd(4), QPointF(9, 9)), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvRefreshDisplay(Wnd(1), 320, 180), 0);
}

void TestPaneCommands::pictureValuesApplyToFrames()
{
    // Channel 2 is used here, apart from channel 1, which the other tests play.
    const CHN_ID chn = Chn("NVR Lobby", 2);
    CImageEnhanceInfo info;
    // brightness is preset to 7 so that the equality with the defaults proves GetImageEnhanceInfo
    // overwrote it.
    info.brightness = 7;
    QCOMPARE(Svc()->GetImageEnhanceInfo(chn, info), 0);
    QVERIFY(info == CImageEnhanceInfo()); // 128 each until changed
    // Two windows play the same channel. This shows the picture values belong to the channel, not
    // to a window.
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(2), 1), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData neutral = Frame(Wnd(1));

    // Brightness 200 must lift the mean luma by more than 30. Saturation 0 must turn every U byte
    // into 128, the neutral chroma value of 8-bit YUV.
    info.brightness = 200;
    info.saturation = 0;
    QCOMPARE(Svc()->SetImageEnhanceInfo(chn, info), 0);
    CImageEnhanceInfo read;
    QCOMPARE(Svc()->GetImageEnhanceInfo(chn, read), 0);
    QVERIFY(read == info);
    simctl::AdvanceFrameClock(40);
    const CVideoData brighter = Frame(Wnd(1));
    QVERIFY(MeanLuma(brighter) > MeanLuma(neutral) + 30);
    QVERIFY(std::all_of(brighter.uData.begin(), brighter.uData.end(), [](char c) { return c == char(128); }));
    QCOMPARE(Frame(Wnd(2)).yData, brighter.yData); // every window of the channel

    // 256 is refused. The stored brightness stays at 200 from the last accepted set.
    info.brightness = 256;
    QCOMPARE(Svc()->SetImageEnhanceInfo(chn, info), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->GetImageEnhanceInfo(chn, read), 0);
    QCOMPARE(read.brightness, 200);
}

void TestPaneCommands::manualAlarm()
{
    const CHN_ID chn = Chn("NVR Lobby", 3);
    QCOMPARE(Svc()->AlarmTriggerEmergency(chn), 0);
    // LatestAlarms is read with the newest first. Its front entry must be the manual alarm just
    // raised for this channel, carrying a source name.
    const std::vector<CAlarmBean> alarms = simctl::LatestAlarms();
    QVERIFY(!alarms.empty());
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(alarms.front().alarmType, (long long)(ALARM_TYPE_MANUAL));
    QCOMPARE(alarms.front().sourceId, chn);
    QVERIFY(!alarms.front().sourceName.empty());
    // Both the unknown device id and -1 are refused with SVC_ERR_NOT_FOUND.
    QCOMPARE(Svc()->AlarmTriggerEmergency(CChannelBean::MakeId(9999, 1)), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AlarmTriggerEmergency(-1), SVC_ERR_NOT_FOUND);
}

void TestPaneCommands::alarmOutputs()
{
    std::list<CChannelBean> outputs;
    // The demo site gives the lobby camera two related alarm outputs. Both start cleared.
    QCOMPARE(Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, outputs), 0);
    QCOMPARE(outputs.size(), size_t(2));
    for (const CChannelBean& o : outputs)
        QCOMPARE(o.outputState, int(ALARM_OUT_CLEAR));
    // Each result is preset to -1 so that every item must be written by the call. The three items
    // are a real output, an unknown id and a camera.
    std::list<CBatchTaskResult> items { CBatchTaskResult(outputs.front().id, -1),
        CBatchTaskResult(CChannelBean::MakeId(9999, 1), -1), CBatchTaskResult(Chn("NVR Lobby", 1), -1) };
    // The batch call itself returns 0 even when some items fail. Each failure is reported only in
    // its own item's result.
    QCOMPARE(Svc()->AlarmOutTrigger(ALARM_OUT_TRIGGER, items), 0);
    QCOMPARE(items.front().result, 0);
    QCOMPARE(std::next(items.begin())->result, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(items.back().result, int(SVC_ERR_NOT_FOUND)); // a camera is no output
    // The list is fetched again so the state check sees values from after the trigger. Only the
    // first output changed.
    QCOMPARE(Svc()->GetRelatedChnList(Chn("NVR Lobby", 1), CHANNEL_TYPE_ALARM_OUT, outputs), 0);
    QCOMPARE(outputs.front().outputState, int(ALARM_OUT_TRIGGER));
    QCOMPARE(outputs.back().outputState, int(ALARM_OUT_CLEAR));
    // An output of an offline device cannot be switched.
    QCOMPARE(simctl::SetDeviceStatus(CChannelBean::DevIdOf(outputs.back().id), SVC_ERR_DEVICE_OFFLINE), 0);
    // The batch now holds just the second output, whose device was set offline. Its result becomes
    // SVC_ERR_CHANNEL_OFFLINE while the call still returns 0.
    items = { CBatchTaskResult(outputs.back().id, -1) };
    QCOMPARE(Svc()->AlarmOutTrigger(ALARM_OUT_TRIGGER, items), 0);
    QCOMPARE(items.front().result, int(SVC_ERR_CHANNEL_OFFLINE));
    // An unknown action rejects the whole call, not only its items.
    QCOMPARE(Svc()->AlarmOutTrigger(static_cast<tagAlarmOutAction>(5), items), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->GetRelatedChnList(CChannelBean::MakeId(9999, 1), CHANNEL_TYPE_ALARM_OUT, outputs),
        SVC_ERR_NOT_FOUND);
}

void TestPaneCommands::pendingVoiceRequests()
{
    CVoiceOpenState state;
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    QCOMPARE(state.state, int(VOICE_REQUEST_NONE));
    const CHN_ID chn = Chn("NVR Lobby", 1);
    // Both pending request kinds are reported with the channel they belong to. While either is
    // pending, starting an intercom fails with SVC_ERR_VOICE_BUSY.
    for (int pending : { int(VOICE_REQUEST_STARTING), int(VOICE_REQUEST_CLOSING) }) {
        simctl::SetVoiceRequest(pending, chn);
        QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
        QCOMPARE(state.state, pending);
        QCOMPARE(state.chnId, chn);
        QCOMPARE(Svc()->AvStartIntercom(chn), SVC_ERR_VOICE_BUSY); // the one connection is taken
    }
    // Clearing the pending request frees the connection, so the intercom then starts.
    simctl::SetVoiceRequest(VOICE_REQUEST_NONE, chn);
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    QCOMPARE(state.state, int(VOICE_REQUEST_NONE));
    QCOMPARE(Svc()->AvStartIntercom(chn), 0);
    // Broadcasts come from the control, as a broadcast page would start them.
    simctl::SetBroadcast({ chn });
    CVoiceStateInfo info;
    // lBroadcastOn reads 1 and lstBroadcast holds exactly the one channel passed to SetBroadcast.
    QCOMPARE(Svc()->AvGetVoiceStatus(info), 0);
    QCOMPARE(info.lBroadcastOn, 1LL);
    QCOMPARE(info.lstBroadcast.size(), size_t(1));
    QCOMPARE(info.lstBroadcast.front().id, chn);
}

void TestPaneCommands::processorLoad()
{
    int load = -1;
    // The initial load is 0..85, which keeps it below the 86 set next. The exact 86 read back then
    // shows the set value is reported unchanged.
    QCOMPARE(Svc()->QueryCpuUtilization(&load), 0);
    QVERIFY(load >= 0 && load < 86);
    simctl::SetCpuUtilization(86);
    QCOMPARE(Svc()->QueryCpuUtilization(&load), 0);
    QCOMPARE(load, 86);
    // A null output pointer is refused with SVC_ERR_INVALID_ARG.
    QCOMPARE(Svc()->QueryCpuUtilization(nullptr), SVC_ERR_INVALID_ARG);
}

void TestPaneCommands::failOnDemand_data()
{
    QTest::addColumn<QString>("op");
    // Each name must also be a key of the calls map in failOnDemand, because calls.at throws
    // std::out_of_range for a missing key.
    for (const char* op : { "PtzSetCommand", "PtzGetCruiseStatus", "AvDigitalZoom", "AvRefreshDisplay",
             "AvMouseLBtnDown", "AvMouseMove", "AvMouseLBtnUp", "AvGetOpticsStatus", "AvSetOpticsStatus",
             "AvGetAreaZoomStatus", "AvAreaZoom", "AvFishEyeOnMouseEvent", "AvSetRenderScale", "AvSetIvaState",
             "AvSetSmartAreaStatus", "AvSetSmartArea", "AvSetSmartPaneStatus", "AvCirSmartPaneCoord",
             "GetImageEnhanceInfo", "SetImageEnhanceInfo", "AlarmTriggerEmergency", "GetRelatedChnList",
             "AlarmOutTrigger", "QueryVoiceStatus", "QueryCpuUtilization" })
        QTest::newRow(op) << op;
}

void TestPaneCommands::failOnDemand()
{
    QFETCH(QString, op);
    // Playing and reading the view happen before FailNext is armed, so neither uses up the armed
    // failure.
    QCOMPARE(Svc()->AvPlayLive(Dome(), Wnd(1), 0), 0);
    const View view = ViewOf(Dome());
    // This arms one failure for the named operation only. Building the map below calls nothing, so
    // the failure waits for the call made through calls.at.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
    const std::vector<int> cells(SMART_GRID_CELLS, 1);
    CIpcCruiseStatus cruise;
    CZoomAreaBean area;
    // The area sizes are nonzero because a zero areaWidth is refused with SVC_ERR_INVALID_ARG, as
    // areaZoomAndOptics shows.
    area.areaWidth = area.areaHeight = 100;
    area.width = area.height = 10;
    CImageEnhanceInfo image;
    std::list<CChannelBean> chns;
    std::list<CBatchTaskResult> items;
    CVoiceOpenState voice;
    int value = 0;
    const std::map<QString, std::function<int()>> calls {
        { "PtzSetCommand", [&] { return Svc()->PtzSetCommand(Dome(), PTZ_CMD_UP); } },
        { "PtzGetCruiseStatus", [&] { return Svc()->PtzGetCruiseStatus(Dome(), cruise); } },
        { "AvDigitalZoom", [&] { return Svc()->AvDigitalZoom(Wnd(1), QRectF(0, 0, 9, 9), QRectF(0, 0, 99, 99)); } },
        { "AvRefreshDisplay", [&] { return Svc()->AvRefreshDisplay(Wnd(1), 10, 10); } },
        { "AvMouseLBtnDown", [&] { return Svc()->AvMouseLBtnDown(Wnd(1), QPointF(1, 1)); } },
        { "AvMouseMove", [&] { return Svc()->AvMouseMove(Wnd(1), QPointF(1, 1)); } },
        { "AvMouseLBtnUp", [&] { return Svc()->AvMouseLBtnUp(Wnd(1), QPointF(1, 1)); } },
        { "AvGetOpticsStatus", [&] { return Svc()->AvGetOpticsStatus(Wnd(1), value); } },
        { "AvSetOpticsStatus", [&] { return Svc()->AvSetOpticsStatus(Wnd(1)); } },
        { "AvGetAreaZoomStatus", [&] { return Svc()->AvGetAreaZoomStatus(Wnd(1), value); } },
        { "AvAreaZoom", [&] { return Svc()->AvAreaZoom(Wnd(1), 0, area); } },
        { "AvFishEyeOnMouseEvent", [&] { return Svc()->AvFishEyeOnMouseEvent(Wnd(1), 0, 0, 0, QPoint()); } },
        { "AvSetRenderScale", [&] { return Svc()->AvSetRenderScale(Wnd(1), 0); } },
        { "AvSetIvaState", [&] { return Svc()->AvSetIvaState(Wnd(1), 1); } },
        { "AvSetSmartAreaStatus", [&] { return Svc()->AvSetSmartAreaStatus(Wnd(1), 1); } },
        { "AvSetSmartArea", [&] { return Svc()->AvSetSmartArea(Wnd(1), 1, cells.data()); } },
        { "AvSetSmartPaneStatus", [&] { return Svc()->AvSetSmartPaneStatus(Wnd(1), cells.data()); } },
        { "AvCirSmartPaneCoord", [&] { return Svc()->AvCirSmartPaneCoord(Wnd(1), QRect(0, 0, 9, 9)); } },
        { "GetImageEnhanceInfo", [&] { return Svc()->GetImageEnhanceInfo(Dome(), image); } },
        { "SetImageEnhanceInfo", [&] { return Svc()->SetImageEnhanceInfo(Dome(), image); } },
        { "AlarmTriggerEmergency", [&] { return Svc()->AlarmTriggerEmergency(Dome()); } },
        { "GetRelatedChnList", [&] { return Svc()->GetRelatedChnList(Dome(), CHANNEL_TYPE_ALARM_OUT, chns); } },
        { "AlarmOutTrigger", [&] { return Svc()->AlarmOutTrigger(ALARM_OUT_TRIGGER, items); } },
        { "QueryVoiceStatus", [&] { return Svc()->QueryVoiceStatus(voice); } },
        { "QueryCpuUtilization", [&] { return Svc()->QueryCpuUtilization(&value); } },
    };
    // Only the named call runs. It must return the armed SVC_ERR_SERVER_BUSY code.
    QCOMPARE(calls.at(op)(), SVC_ERR_SERVER_BUSY);
    // Nothing changed.
    simctl::AdvanceFrameClock(1000);
    // Tilt is compared because PTZ_CMD_UP would raise it within the 1000 ms just advanced.
    QCOMPARE(ViewOf(Dome()).tilt, view.tilt);
    const simctl::WindowState state = StateOf(Wnd(1));
    // Each flag is checked at the value it has right after AvPlayLive. The empty alarm list shows
    // AlarmTriggerEmergency raised nothing.
    QCOMPARE(state.renderScale, 1);
    QCOMPARE(state.iva, 0);
    QCOMPARE(state.smartArea, false);
    QCOMPARE(state.optics, false);
    QCOMPARE(state.areaZoom, 0);
    QVERIFY(simctl::LatestAlarms().empty());
}

ORVANE_TEST(TestPaneCommands);
#include "tst_pane_commands.moc"
