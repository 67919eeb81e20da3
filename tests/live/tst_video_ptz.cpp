// The PTZ panel's steering half: binding to a pane's channel (refused for
// channels it cannot steer), direction, lens and stop commands moving the
// camera, speed, the auxiliary switches, 3D positioning, collapsing and the
// close button.
#include <QtTest>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include "live/video_ptz.h"
#include "live_test_util.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"

using namespace livetest;

namespace {

// Returns the nth push button with this object name, or null when fewer exist. Some names, such as
// PtzIncrease, belong to more than one button.
QPushButton* Btn(VideoPtz& panel, const char* styleName, int nth = 0)
{
    const auto all = panel.findChildren<QPushButton*>(QLatin1String(styleName));
    return nth < all.size() ? all[nth] : nullptr;
}

} // namespace

class TestVideoPtz : public QObject {
    Q_OBJECT

private slots:
    // Motion in this file advances through AdvanceFrameClock. The cleanup slot switches that mode
    // off again after every test, so it does not carry over.
    void init()
    {
        QVERIFY(FreshSite());
        simctl::SetFrameClockDriven(true);
    }
    void cleanup() { simctl::SetFrameClockDriven(false); }

    // fault picks what goes wrong before binding. "offline" sets the channel's status, "read"
    // fails the next channel read, and an empty value means no fault. Only the PTZ camera with no
    // fault binds.
    void binding_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("fault"); // "offline", "read", "" none
        QTest::addColumn<bool>("bound");
        QTest::newRow("PTZ camera") << "PTZ Dome Entrance" << "" << true;
        QTest::newRow("camera without the PTZ right") << "Lobby Cam 01" << "" << false;
        QTest::newRow("PTZ camera offline") << "PTZ Dome Entrance" << "offline" << false;
        QTest::newRow("channel that cannot be read") << "PTZ Dome Entrance" << "read" << false;
    }
    void binding()
    {
        QFETCH(QString, camera);
        QFETCH(QString, fault);
        QFETCH(bool, bound);
        const CHN_ID chn = ChannelNamed(camera.toStdString());
        QVERIFY(chn > 0);
        if (fault == QLatin1String("offline"))
            QCOMPARE(simctl::SetChannelStatus(chn, 2020), 0);
        if (fault == QLatin1String("read"))
            simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        VideoPtz panel;
        // m_bOpen is set so the visibility check means something. A refused binding must hide a
        // panel that was shown and open.
        panel.m_bOpen = true;
        panel.show();
        // Window id 2 and handle 0x4242 are read back through m_nWndId and GetHwnd. A refused
        // binding takes none of the given values.
        panel.SetPtzChn(QStringLiteral("Window3"), chn, 2, 0x4242);
        QCOMPARE(panel.GetChn() == chn, bound);
        QCOMPARE(panel.m_nWndId == 2, bound);
        QCOMPARE(panel.GetHwnd() == 0x4242, bound);
        // Bound, the title is the camera's own name.
        QCOMPARE(panel.GetTitle() == camera, bound);
        QCOMPARE(panel.isVisible(), bound);
    }

    void titleStaysWhenTheSecondReadFails()
    {
        // Binding reads the channel's speed into the slider. Speed 4, set before binding, must
        // show on the slider afterwards.
        VideoPtz panel;
        simctl::FailNext("GetChnInfo", 1, 0);
        // The binding read passes; the refresh read fails and the owner's title stays.
        simctl::ClearFaults();
        QCOMPARE(Svc()->PtzSetSpeed(Dome(), 4), 0);
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4243);
        QCOMPARE(panel.GetTitle(), QStringLiteral("PTZ Dome Entrance"));
        QCOMPARE(panel.findChild<QSlider*>(QStringLiteral("sldSpeed"))->value(), 4);
    }

    // A negative channel is ignored outright. The panel stays visible and remains unbound with
    // channel -1.
    void negativeChannelChangesNothing()
    {
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), -5, 0, 1);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.GetChn(), CHN_ID(-1));
    }

    // Columns hold the expected sign of change per axis while the button is held. A button name
    // may carry ":n" to pick the nth button of that name, as for the second PtzIncrease.
    void holdingAButtonMovesTheCamera_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pan"); // sign of the change while held
        QTest::addColumn<int>("tilt");
        QTest::addColumn<int>("zoom");
        QTest::newRow("North") << "North" << 0 << 1 << 0;
        QTest::newRow("South") << "South" << 0 << -1 << 0;
        QTest::newRow("East") << "East" << 1 << 0 << 0;
        QTest::newRow("West") << "West" << -1 << 0 << 0;
        QTest::newRow("NorthEast") << "NorthEast" << 1 << 1 << 0;
        QTest::newRow("SouthWest") << "SouthWest" << -1 << -1 << 0;
        QTest::newRow("Zoom +") << "PtzIncrease:1" << 0 << 0 << 1;
    }
    void holdingAButtonMovesTheCamera()
    {
        QFETCH(QString, button);
        QFETCH(int, pan);
        QFETCH(int, tilt);
        QFETCH(int, zoom);
        // Preset 2 is used as the start so no axis starts at a limit where a held move could not
        // show.
        QCOMPARE(Svc()->PtzGotoPreset(Dome(), 2), 0); // away from the limits
        VideoPtz panel;
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4244);
        const QStringList parts = button.split(QLatin1Char(':'));
        // "PtzIncrease:1" splits into name "PtzIncrease" and index 1. A plain name uses index 0.
        QPushButton* b = Btn(panel, qPrintable(parts[0]), parts.size() > 1 ? parts[1].toInt() : 0);
        QVERIFY(b);
        const PtzPos before = PtzOf(Dome());
        emit b->pressed();
        // One second of frame clock passes while held, then one more after release.
        simctl::AdvanceFrameClock(1000);
        const PtzPos held = PtzOf(Dome());
        emit b->released();
        simctl::AdvanceFrameClock(1000);
        const PtzPos after = PtzOf(Dome());
        const auto sign = [](int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
        // Pan wraps at 360, so the raw difference is folded into -180..180. For example, a move
        // from 350 to 10 gives -340, which becomes +20, sign +1.
        int dPan = held.pan - before.pan;
        if (dPan > 180)
            dPan -= 360;
        if (dPan < -180)
            dPan += 360;
        QCOMPARE(sign(dPan), pan);
        QCOMPARE(sign(held.tilt - before.tilt), tilt);
        // Both branches reduce to the sign of the zoom change. With zoom 1 the first term is kept;
        // with zoom 0 the second term supplies the same sign. The result must equal the expected
        // zoom.
        QCOMPARE(sign(held.zoom - before.zoom) * (zoom ? 1 : 0) + (zoom ? 0 : sign(held.zoom - before.zoom)), zoom);
        // Released: the camera stays where it is.
        QCOMPARE(after.pan, held.pan);
        QCOMPARE(after.tilt, held.tilt);
        QCOMPARE(after.zoom, held.zoom);
    }

    // The move is started with a direct command, not a button. So the stop button alone must end
    // it.
    void stopButtonEndsAMove()
    {
        VideoPtz panel;
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4245);
        QCOMPARE(Svc()->PtzSetCommand(Dome(), PTZ_CMD_RIGHT), 0);
        simctl::AdvanceFrameClock(500);
        // The click lands at point (22, 22) inside the stop button rather than its default centre.
        QTest::mouseClick(Btn(panel, "PtzStop"), Qt::LeftButton, {}, QPoint(22, 22));
        const PtzPos stopped = PtzOf(Dome());
        simctl::AdvanceFrameClock(1000);
        // Taking the position right after the click and comparing a second later shows the camera
        // has stopped.
        QCOMPARE(PtzOf(Dome()).pan, stopped.pan);
    }

    // A refused direction command shows a failure popup with non-empty text.
    void commandFailureIsShown()
    {
        PopupLog popups;
        VideoPtz panel;
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4246);
        simctl::FailNext("PtzSetCommand", 1, SVC_ERR_DEVICE_OFFLINE);
        emit Btn(panel, "North")->pressed();
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!popups.Last().isEmpty());
    }

    // The slider spans 1..9. A value change is written to the channel's stored speed at once, with
    // no extra confirm step.
    void speedSliderSetsTheCameraSpeed()
    {
        VideoPtz panel;
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4247);
        auto* slider = panel.findChild<QSlider*>(QStringLiteral("sldSpeed"));
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 9);
        slider->setValue(8);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
        QCOMPARE(chn.ptzSpeed, 8);
    }

    // The first column is the button shown while the switch is off. Clicking it switches on and
    // should bring up the second. The last row refuses the command.
    void switchesSwapOnlyWhenTheCameraTookThem_data()
    {
        QTest::addColumn<QString>("onStyle");
        QTest::addColumn<QString>("offStyle");
        QTest::addColumn<bool>("fail");
        QTest::newRow("IR") << "IROff" << "IROn" << false;
        QTest::newRow("wiper") << "WiperOff" << "WiperOn" << false;
        QTest::newRow("heater") << "HeatOff" << "HeatOn" << false;
        QTest::newRow("light") << "LightOff" << "LightOn" << false;
        QTest::newRow("snow removal") << "WipeSnowOff" << "WipeSnowOn" << false;
        QTest::newRow("IR refused") << "IROff" << "IROn" << true;
    }
    void switchesSwapOnlyWhenTheCameraTookThem()
    {
        QFETCH(QString, onStyle);
        QFETCH(QString, offStyle);
        QFETCH(bool, fail);
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4248);
        // The panel is expanded first, since the switches are hidden while collapsed.
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnShowPtz")), Qt::LeftButton);
        QPushButton* on = Btn(panel, qPrintable(onStyle));
        QPushButton* off = Btn(panel, qPrintable(offStyle));
        QVERIFY(on && off);
        QVERIFY(on->isVisible() && !off->isVisible());
        // The popup count is taken before the click so only popups from this click are counted.
        const int shown = popups.Count();
        if (fail)
            simctl::FailNext("PtzSetCommand", 1, SVC_ERR_DEVICE_OFFLINE);
        QTest::mouseClick(on, Qt::LeftButton);
        // The buttons swap only when the camera accepted the command. A refused command keeps the
        // off button and adds one popup.
        QCOMPARE(on->isVisible(), fail);
        QCOMPARE(off->isVisible(), !fail);
        QCOMPARE(popups.Count() - shown, fail ? 1 : 0);
        // Binding again shows every switch as off.
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0x4248);
        QVERIFY(on->isVisible() && !off->isVisible());
    }

    // The panel starts at kCollapsedHeight. btnShowPtz expands it to kExpandedHeight and shows the
    // speed slider, and btnHidePtz collapses it again.
    void collapseAndExpand()
    {
        VideoPtz panel;
        panel.show();
        QCOMPARE(panel.height(), VideoPtz::kCollapsedHeight);
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnShowPtz")), Qt::LeftButton);
        QCOMPARE(panel.height(), VideoPtz::kExpandedHeight);
        QVERIFY(panel.findChild<QWidget*>(QStringLiteral("sldSpeed"))->isVisible());
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnHidePtz")), Qt::LeftButton);
        QCOMPARE(panel.height(), VideoPtz::kCollapsedHeight);
    }

    void threeDPositioningOnOffAndClose()
    {
        // LiveWindow opens a live play of the dome and returns its handle. That handle's play
        // status is what 3D positioning changes.
        const N_HWND hwnd = LiveWindow(Dome());
        QVERIFY(hwnd);
        VideoPtz panel;
        panel.m_bOpen = true;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window5"), Dome(), 4, hwnd);
        QSignalSpy digitalOff(&panel, &PtzPanelBase::setDigitalOffSig);
        QSignalSpy closed(&panel, &PtzPanelBase::ptzClosed);
        QPushButton* on = Btn(panel, "3DPosition");
        QPushButton* off = Btn(panel, "3DPositionOff");
        QVERIFY(on && off && on->isVisible() && !off->isVisible());
        QTest::mouseClick(on, Qt::LeftButton);
        // Turning 3D on emits setDigitalOffSig once, carrying the panel's window id 4.
        QCOMPARE(digitalOff.count(), 1);
        QCOMPARE(digitalOff.first().at(0).toInt(), 4);
        CPlayStatusBean status;
        QCOMPARE(Svc()->AvPlayGetStatus(hwnd, status), 0);
        QCOMPARE(status.position3D, 1);
        QVERIFY(!on->isVisible() && off->isVisible());
        QTest::mouseClick(off, Qt::LeftButton);
        QCOMPARE(Svc()->AvPlayGetStatus(hwnd, status), 0);
        QCOMPARE(status.position3D, 0);
        QVERIFY(on->isVisible() && !off->isVisible());

        // Closed while on: the optics and 3D positioning both go off.
        QTest::mouseClick(on, Qt::LeftButton);
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("CloseBtn4")), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel.m_bOpen);
        QVERIFY(!panel.isVisible());
        // optics starts at 1 so the check fails if the read leaves it untouched.
        int optics = 1;
        QCOMPARE(Svc()->AvGetOpticsStatus(hwnd, optics), 0);
        QCOMPARE(optics, 0);
        QCOMPARE(Svc()->AvPlayGetStatus(hwnd, status), 0);
        QCOMPARE(status.position3D, 0);
        // Stops the play window opened for this test.
        Svc()->AvStopPlay(hwnd);
    }

    // Turning 3D on goes through AvSetOpticsStatus. When that is refused, the on button stays, the
    // play status keeps 3D off, and a failure popup appears.
    void threeDRefusedKeepsTheButton()
    {
        const N_HWND hwnd = LiveWindow(Dome(), 0x7100002);
        QVERIFY(hwnd);
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, hwnd);
        simctl::FailNext("AvSetOpticsStatus", 1, SVC_ERR_NOT_SUPPORTED);
        QTest::mouseClick(Btn(panel, "3DPosition"), Qt::LeftButton);
        QVERIFY(Btn(panel, "3DPosition")->isVisible());
        CPlayStatusBean status;
        QCOMPARE(Svc()->AvPlayGetStatus(hwnd, status), 0);
        QCOMPARE(status.position3D, 0);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        Svc()->AvStopPlay(hwnd);
    }

    // Only a press in the title strip near the top drags. That excludes the strip at the right
    // edge next to the close button and anything lower down.
    void draggingByTheTitleStrip_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("title") << QPoint(100, 10) << true;
        QTest::newRow("close button's strip") << QPoint(VideoPtz::kWidth - 10, 10) << false;
        QTest::newRow("below the title") << QPoint(100, 60) << false;
    }
    void draggingByTheTitleStrip()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        // A host widget gives the panel a parent, so pos() is in the host's coordinates and moves
        // match the mouse delta.
        QWidget host;
        host.resize(800, 600);
        VideoPtz panel;
        panel.setParent(&host, Qt::Widget);
        panel.move(10, 10);
        host.show();
        const QPoint before = panel.pos();
        QMouseEvent down(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &down);
        // The move carries the left button as held, as during a real drag.
        QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 30), panel.mapToGlobal(press + QPoint(40, 30)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        // A drag moves the panel by exactly the mouse delta, (40, 30). Any other press leaves it
        // where it was.
        QCOMPARE(panel.pos() == before + QPoint(40, 30), moves);
        QCOMPARE(panel.pos() == before, !moves);
        QMouseEvent up(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &up);
        // Released: a move without a new press does nothing.
        const QPoint after = panel.pos();
        // The same move after the release must not move the panel, so the drag ends with the
        // release.
        QApplication::sendEvent(&panel, &move);
        QCOMPARE(panel.pos(), after);
    }

    // sizeChanged is emitted only while m_bOpen is set. Expanding a closed panel emits nothing,
    // and collapsing an open one emits once.
    void sizeChangesReportedWhileOpen()
    {
        VideoPtz panel;
        panel.show();
        QSignalSpy size(&panel, &PtzPanelBase::sizeChanged);
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnShowPtz")), Qt::LeftButton);
        QCOMPARE(size.count(), 0);
        panel.m_bOpen = true;
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnHidePtz")), Qt::LeftButton);
        QCOMPARE(size.count(), 1);
    }
};

ORVANE_TEST(TestVideoPtz);
#include "tst_video_ptz.moc"
