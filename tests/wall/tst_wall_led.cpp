// LED areas on the canvas: size codes and fitting, the area checks, growth,
// moves with automatic size, enabling, disabling and deleting, the stand-in
// holding each change.
#include <QtTest>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_led_fit.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_pane_led_status.h"
#include <QLabel>
#include <QPushButton>
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A QV wall of 2 x 1 1080p screens, the second unbound, with room for 4 LED areas.
WALL_ID LedWall()
{
    CADUCapability cap;
    cap.windowLimit = 16;
    cap.openMode = 2;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.ledLimit = 4;
    cap.ledLines = 4;
    cap.ledBytes = 384;
    const WALL_ID full = simctl::AddWallWithDecoder("Led Source", VIDEO_WALL_TYPE_QV, 2, 1, cap);
    CVideoWallInfo info = Wall(full);
    info.id = -1;
    info.name = "Led Wall";
    info.bindings.erase(2);
    return simctl::AddWall(info, cap);
}

CVideoWallLEDBean Led(const QRect& pos, const char* text = "Exit")
{
    CVideoWallLEDBean led;
    led.left = pos.left();
    led.top = pos.top();
    led.right = pos.right();
    led.bottom = pos.bottom();
    led.content = text;
    return led;
}

// Adds the area through the stand-in and hands the canvas its change event.
COMMON_ID AddLed(WallScene* scene, WALL_ID wall, CVideoWallLEDBean led)
{
    if (Svc()->VideoWallAddLED(wall, led) != 0)
        return -1;
    CVideoWallObjChange change;
    change.id = led.ledId;
    change.wallId = wall;
    scene->OnLedListChanged({ change }, WALL_CHANGE_ADDED);
    return led.ledId;
}

CVideoWallLEDBean Held(WALL_ID wall, COMMON_ID id)
{
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(wall, leds);
    for (const CVideoWallLEDBean& l : leds) {
        if (l.ledId == id)
            return l;
    }
    return CVideoWallLEDBean();
}

constexpr int H = U / 2;

} // namespace

class TestWallLed : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void fontPixels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pixels");
        const int pixels[] = { 48, 64, 96, 128, 192, 256, 512 };
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%dx", i + 1) << i << pixels[i];
        QTest::newRow("automatic is no size") << 7 << 96;
        QTest::newRow("negative") << -1 << 96;
    }
    void fontPixels()
    {
        QFETCH(int, code);
        QFETCH(int, pixels);
        QCOMPARE(GetLedFontPixels(code), pixels);
    }

    void fitting_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("leftover");
        QTest::newRow("three lines in 300") << 300 << 3 << 1 << 300 - 16 - 3 * 64;
        QTest::newRow("three lines in 400") << 400 << 3 << 3 << 400 - 16 - 3 * 128;
        QTest::newRow("two lines in 80: 32 missing") << 80 << 2 << 0 << -32;
        QTest::newRow("three lines in 200") << 200 << 3 << 0 << 40;
        QTest::newRow("three lines in 150") << 150 << 3 << 0 << -10;
        QTest::newRow("no lines count as one") << 600 << 0 << 6 << 584 - 512;
    }
    void fitting()
    {
        QFETCH(int, length);
        QFETCH(int, lines);
        QFETCH(int, code);
        QFETCH(int, leftover);
        const LedFontFit fit = CalcAutoFontSize(length, lines, 8, 0);
        QCOMPARE(fit.sizeCode, code);
        QCOMPARE(fit.leftover, leftover);
        QCOMPARE(fit.overflow, -leftover);
    }

    // Areas may touch; one unit of overlap, or an unbound screen, is refused.
    void areaChecks_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("message");
        QTest::newRow("touching below") << PosRect(0, H, U, U) << "";
        QTest::newRow("one unit over") << PosRect(0, H - 1, U, U) << "Cannot overlap LEDs.";
        QTest::newRow("the same id may stay") << PosRect(0, 0, U, H) << "";
        QTest::newRow("on the unbound screen") << PosRect(U / 2, H, U + 100, U)
                                               << "Cannot create LED on areas not bound to a decoding channel.";
    }
    void areaChecks()
    {
        QFETCH(QRect, area);
        QFETCH(QString, message);
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        const COMMON_ID first = AddLed(scene.get(), wall, Led(PosRect(0, 0, U, H)));
        QVERIFY(first > 0);
        PopupLog popups;
        const COMMON_ID id = QTest::currentDataTag() == QLatin1String("the same id may stay") ? first : 0;
        QCOMPARE(scene->CheckLedArea(id, area), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(popups.Last(), PopupLog::AsShown(message));
        else
            QCOMPARE(popups.Count(), 0);
    }

    // Grown downwards until the next area, never past the wall's pixels.
    void growth_data()
    {
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("bottom");
        // The other area starts at pixel row 540.
        QTest::newRow("free room") << QRect(0, 0, 1920, 100) << 32 << 131;
        QTest::newRow("stops at the next area") << QRect(0, 400, 1920, 100) << 200 << 540;
        QTest::newRow("at the wall's foot") << QRect(1940, 1000, 100, 50) << 200 << 1079;
        QTest::newRow("inside another: nothing left") << QRect(0, 600, 1920, 100) << 10 << 599;
    }
    void growth()
    {
        QFETCH(QRect, pixels);
        QFETCH(int, amount);
        QFETCH(int, bottom);
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        QVERIFY(AddLed(scene.get(), wall, Led(PosRect(0, H, U, U))) > 0);
        QCOMPARE(scene->GrowLedArea(0, pixels, 0x22, amount).bottom(), bottom);
        QCOMPARE(scene->GrowLedArea(0, pixels, 0, amount), pixels);
    }

    // A move with automatic size: the size is worked out (and the area grown) before it is sent.
    void moveWithAutomaticSize()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        CVideoWallLEDBean led = Led(PosRect(0, 0, U, U / 4), "One\rTwo");
        led.fontSize = LED_FONT_AUTO;
        const COMMON_ID id = AddLed(scene.get(), wall, led);
        // 80 pixels high for two lines: code 0, 32 pixels more.
        QRect pixels(0, 200, 1920, 80);
        QRect area;
        scene->OnPixel2Pos(pixels, area);
        scene->onLedPaneMoved(id, area);
        const CVideoWallLEDBean held = Held(wall, id);
        QCOMPARE(held.autoSize, 0);
        QRect heldPixels;
        scene->OnPos2Pixel(PosRect(held.left, held.top, held.right, held.bottom), heldPixels);
        QVERIFY(qAbs(heldPixels.top() - 200) <= 2); // truncated both ways
        QVERIFY2(qAbs(heldPixels.height() - 112) <= 2, qPrintable(QString::number(heldPixels.height())));
    }

    void moveRefused()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        const COMMON_ID id = AddLed(scene.get(), wall, Led(PosRect(0, 0, U, H)));
        AddLed(scene.get(), wall, Led(PosRect(0, H, U, U)));
        PopupLog popups;
        QRect over = PosRect(0, 100, U, H + 100);
        scene->onLedPaneMoved(id, over);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Cannot overlap LEDs.")));
        QCOMPARE(Held(wall, id).top, 0);
        simctl::FailNext("VideoWallEditLED", 1, SVC_ERR_TIMEOUT);
        QRect up = PosRect(0, 0, U, H - 100);
        scene->onLedPaneMoved(id, up);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(Held(wall, id).bottom, H);
        // A local scene changes nothing on the device.
        auto local = MakeCanvas(wall, SCENE_MODE_LOCAL);
        local->onLedPaneMoved(id, up);
        QCOMPARE(Held(wall, id).bottom, H);
    }

    void enableDisableDelete()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        const COMMON_ID a = AddLed(scene.get(), wall, Led(PosRect(0, 0, U, H)));
        CVideoWallLEDBean off = Led(PosRect(0, H - 100, U, U));
        off.enabled = 0;
        const COMMON_ID b = AddLed(scene.get(), wall, off);
        PopupLog popups;
        // Enabling an area that overlaps another is refused; disabling never checks.
        scene->OnEnablelLed(b, true);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Cannot overlap LEDs.")));
        QCOMPARE(Held(wall, b).enabled, 0);
        const int shown = popups.Count();
        scene->OnEnablelLed(a, false);
        QCOMPARE(Held(wall, a).enabled, 0);
        QCOMPARE(popups.Count(), shown);
        scene->SetAllLedEnable(true);
        QCOMPARE(Held(wall, a).enabled, 1);
        QCOMPARE(Held(wall, b).enabled, 1);
        // A refused delete keeps the area.
        simctl::FailNext("VideoWallDelLED", 1, SVC_ERR_TIMEOUT);
        scene->OnDellLed(a);
        QCOMPARE(Held(wall, a).ledId, a);
        scene->OnDellLed(a);
        QCOMPARE(Held(wall, a).ledId, -1LL);
        scene->DelAllLed();
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(Svc()->VideoWallGetLEDList(wall, leds), 0);
        QVERIFY(leds.empty());
        QVERIFY(scene->GetSceneInfo()->leds.empty());
    }

    void alpha_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("alpha");
        QTest::newRow("opaque") << 0 << 255;
        QTest::newRow("half") << 50 << 128;
        QTest::newRow("clear") << 100 << 0;
    }
    void alpha()
    {
        QFETCH(int, transparency);
        QFETCH(int, alpha);
        QCOMPARE(WallLedPane::AlphaOf(transparency), alpha);
    }

    // Panes follow the records: shown with the LED areas, enabled and disabled
    // looks, the bar's buttons reaching the stand-in, coordinates while asked.
    void panesOnTheCanvas()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        CVideoWallLEDBean led = Led(PosRect(0, 0, U, H), "Gate\rExit");
        led.fontColor = 0xFF0000;
        led.alignH = 0;
        const COMMON_ID id = AddLed(scene.get(), wall, led);
        WallLedPane* pane = scene->FindLedPane(id);
        QVERIFY(pane);
        QCOMPARE(pane->TextLabel()->text(), QStringLiteral("Gate\nExit"));
        QVERIFY(pane->TextLabel()->styleSheet().contains(QStringLiteral("color: #ff0000")));
        QVERIFY(pane->TextLabel()->alignment() & Qt::AlignLeft);
        scene->SetShowType(SHOW_LEDS);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->geometry(), CanvasRect(scene.get(), PosRect(0, 0, U, H)));
        // Disable from the bar: the stand-in holds it, the change event brings the look.
        QVERIFY(!pane->StatusBar()->DisableButton()->isChecked());
        pane->StatusBar()->DisableButton()->click();
        QCOMPARE(Held(wall, id).enabled, 0);
        CVideoWallObjChange change;
        change.id = id;
        change.wallId = wall;
        QVERIFY(scene->OnLedListChanged({ change }, WALL_CHANGE_MODIFIED));
        QVERIFY(!pane->IsLedEnabled());
        QVERIFY(pane->StatusBar()->DisableButton()->isChecked());
        QVERIFY(pane->TextLabel()->styleSheet().contains(QStringLiteral("Dashed")));
        pane->StatusBar()->DisableButton()->click();
        QCOMPARE(Held(wall, id).enabled, 1);
        QVERIFY(scene->OnLedListChanged({ change }, WALL_CHANGE_MODIFIED));
        QVERIFY(pane->IsLedEnabled());
        QVERIFY(!pane->TextLabel()->styleSheet().contains(QStringLiteral("Dashed")));
        // Coordinates while the dialog would be open.
        emit scene->show_led_coord(true);
        QVERIFY(pane->StatusBar()->isVisible());
        QVERIFY(pane->StatusBar()->Label()->text().startsWith(QStringLiteral("(X1:0,Y1:0),(X2:")));
        QVERIFY(!pane->StatusBar()->CloseButton()->isVisible());
        emit scene->show_led_coord(false);
        QVERIFY(!pane->StatusBar()->isVisible());
        // Close deletes on the device; the event takes the pane away.
        pane->StatusBar()->CloseButton()->click();
        QCOMPARE(Held(wall, id).ledId, -1LL);
        QVERIFY(scene->OnLedListChanged({ change }, WALL_CHANGE_DELETED));
        QVERIFY(!scene->FindLedPane(id));
    }

    void refusedMovePutsThePaneBack()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        const COMMON_ID id = AddLed(scene.get(), wall, Led(PosRect(0, 0, U, H)));
        AddLed(scene.get(), wall, Led(PosRect(0, H, U, U)));
        scene->SetShowType(SHOW_LEDS);
        WallLedPane* pane = scene->FindLedPane(id);
        const QRect before = pane->geometry();
        pane->move(before.topLeft() + QPoint(0, 40));
        QRect over = PosRect(0, 1000, U, H + 1000);
        PopupLog popups;
        emit pane->led_moved(id, over);
        QCOMPARE(pane->geometry(), before);
    }

    void pointSizeOnTheCanvas()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        double size = -1;
        scene->OnCalRealPointSize(LED_FONT_3X, size);
        QCOMPARE(size, double(scene->CanvasHeight() * 96) / 1080);
    }
};

ORVANE_TEST(TestWallLed);
#include "tst_wall_led.moc"
