// LED areas on the canvas: size codes and fitting, the area checks, growth,
// moves with automatic size, enabling, disabling and deleting, the stand-in
// holding each change.
#include <QtTest>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "modal_script.h"
#include "wall/wall_area.h"
#include "wall/wall_custom_screen.h"
#include "wall/wall_led_fit.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_pane_led_status.h"
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A QV wall of 2 x 1 1080p screens, the second unbound unless asked, with room for 4 LED areas.
CADUCapability LedCapability()
{
    // ledLimit caps the wall at 4 areas and ledLines at 4 lines; ledBytes of 384 is what the
    // content tests turn into 128 characters. The least window size is left to LedWall.
    CADUCapability cap;
    cap.windowLimit = 16;
    cap.openMode = 2;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.ledLimit = 4;
    cap.ledLines = 4;
    cap.ledBytes = 384;
    return cap;
}

// Builds a 2 x 1 wall with both screens bound; unless bothBound, a copy named "Led Wall" with
// screen 2's binding erased is added and returned instead, so areas reaching screen 2 fail the
// binding check. minWidth and minHeight set the device's least window size.
WALL_ID LedWall(bool bothBound = false, int minWidth = 0, int minHeight = 0)
{
    CADUCapability cap = LedCapability();
    cap.minWindowWidth = minWidth;
    cap.minWindowHeight = minHeight;
    const WALL_ID full = simctl::AddWallWithDecoder("Led Source", VIDEO_WALL_TYPE_QV, 2, 1, cap);
    if (bothBound)
        return full;
    CVideoWallInfo info = Wall(full);
    info.id = -1;
    info.name = "Led Wall";
    // Only screen 2 loses its channel; screen 1 keeps the decoder's.
    info.bindings.erase(2);
    return simctl::AddWall(info, cap);
}

// QRect's right() and bottom() are inclusive, left + width - 1, so those edges are stored, not the
// sizes.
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
    // The call fills ledId in this local copy, which then serves both as the change's id and as
    // the return; -1 means the add failed.
    if (Svc()->VideoWallAddLED(wall, led) != 0)
        return -1;
    CVideoWallObjChange change;
    change.id = led.ledId;
    change.wallId = wall;
    // The canvas learns of the area only from this change event, so its panes and area checks see
    // it only afterwards.
    scene->OnLedListChanged({ change }, WALL_CHANGE_ADDED);
    return led.ledId;
}

// An id the service no longer lists yields a default record, which the tests recognise by ledId
// -1.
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

// H is half of U: PosRect(0, 0, U, H) is the upper half of screen 1 and PosRect(0, H, U, U) its
// lower half.
constexpr int H = U / 2;

template <typename T> T* Field(QWidget* dialog, const char* name)
{
    // Yields null when the dialog has no child of that name and type.
    return dialog->findChild<T*>(QLatin1String(name));
}

// The four coordinate edits in order X, Y, width, height.
void SetCoords(QWidget* dialog, const QStringList& coords)
{
    const char* names[] = { "leLeft", "leTop", "leWidth", "leHeight" };
    // coords.value(i) is empty for a missing entry, so a shorter list clears the remaining edits.
    for (int i = 0; i < 4; ++i)
        Field<CustomEdit>(dialog, names[i])->setText(coords.value(i));
}

QStringList Coords(QWidget* dialog)
{
    QStringList out;
    for (const char* name : { "leLeft", "leTop", "leWidth", "leHeight" })
        out << Field<CustomEdit>(dialog, name)->text();
    return out;
}

void ClickOk(QWidget* dialog)
{
    Field<QPushButton>(dialog, "btnOk")->click();
}

int LedCount(WALL_ID wall)
{
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(wall, leds);
    return static_cast<int>(leds.size());
}

// The pixel edits a dialog shows for an area in position units.
QStringList PixelCoords(WallScene* scene, const QRect& pos)
{
    // Width and height are right minus left and bottom minus top, the form the tests compare with
    // the dialog's edits.
    QRect px;
    scene->OnPos2Pixel(pos, px);
    return { QString::number(px.left()), QString::number(px.top()), QString::number(px.right() - px.left()),
        QString::number(px.bottom() - px.top()) };
}

// A dialog filled as the canvas fills it, for a wall of 3840 x 1080 pixels.
struct BareDialog {
    // Fills the dialog for wall 1, a capability with only lines and bytes set, and a wall of 3840
    // x 1080 pixels; SetLedInfo is given named locals, not literals.
    explicit BareDialog(CVideoWallLEDBean led = CVideoWallLEDBean(), int lines = 4, int bytes = 384)
    {
        qint64 wall = 1;
        CADUCapability cap;
        cap.ledLines = lines;
        cap.ledBytes = bytes;
        qint32 w = 3840;
        qint32 h = 1080;
        dialog.SetLedInfo(wall, led, cap, w, h);
    }
    WallLedInfo dialog;
};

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
        // Codes 0 to 6 give these sizes; the automatic code 7 and codes outside 0 to 7 all give
        // 96, the size of code 2.
        const int pixels[] = { 48, 64, 96, 128, 192, 256, 512 };
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%dx", i + 1) << i << pixels[i];
        QTest::newRow("automatic is no size") << 7 << 96;
        QTest::newRow("negative") << -1 << 96;
        QTest::newRow("past the last") << 8 << 96;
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
        // Each leftover is the length minus 16 minus lines times the code's pixels: 300 leaves
        // 284, which holds 3 * 64 = 192 but not 3 * 96 = 288, so code 1 with 92 left.
        QTest::newRow("three lines in 300") << 300 << 3 << 1 << 300 - 16 - 3 * 64;
        // 400 leaves 384, exactly 3 * 128, so code 3 with nothing left.
        QTest::newRow("three lines in 400") << 400 << 3 << 3 << 400 - 16 - 3 * 128;
        // When not even code 0 fits, code 0 is kept with a negative leftover: 80 - 16 - 2 * 48 =
        // -32.
        QTest::newRow("two lines in 80: 32 missing") << 80 << 2 << 0 << -32;
        QTest::newRow("three lines in 200") << 200 << 3 << 0 << 40;
        QTest::newRow("three lines in 150") << 150 << 3 << 0 << -10;
        // No lines counts as one: 584 holds 512, code 6, with 72 left.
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
        // The overflow is the leftover negated in every row.
        QCOMPARE(fit.overflow, -leftover);
    }

    // Areas may touch; one unit of overlap, or an unbound screen, is refused.
    void areaChecks_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("message");
        // The first area ends at H, so one starting at H only touches it and passes, while H - 1
        // overlaps by one unit.
        QTest::newRow("touching below") << PosRect(0, H, U, U) << "";
        QTest::newRow("one unit over") << PosRect(0, H - 1, U, U) << "Cannot overlap LEDs.";
        // Checking the first area's own id against its own place passes, so an area is not
        // measured against itself.
        QTest::newRow("the same id may stay") << PosRect(0, 0, U, H) << "";
        // The right edge U + 100 reaches screen 2, which LedWall() leaves unbound.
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
        // Every row but one checks as a new area with id 0.
        const COMMON_ID id = QTest::currentDataTag() == QLatin1String("the same id may stay") ? first : 0;
        // CheckLedArea returns true on acceptance; a refusal shows exactly one popup, an
        // acceptance none.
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
        // Bottom 499 plus 200 would pass 540, so it stops at the other area's first row.
        QTest::newRow("stops at the next area") << QRect(0, 400, 1920, 100) << 200 << 540;
        // At x 1940 on screen 2 no area lies below; 1049 plus 200 is held to 1079, the last row of
        // a 1080-pixel wall.
        QTest::newRow("at the wall's foot") << QRect(1940, 1000, 100, 50) << 200 << 1079;
        // Starting at 600, inside the other area, the bottom becomes 599, above its top: an empty
        // rect.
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
        // With the third argument 0x22 the area grows; with 0 the pixel rect comes back exactly as
        // given.
        QCOMPARE(scene->GrowLedArea(0, pixels, 0x22, amount).bottom(), bottom);
        QCOMPARE(scene->GrowLedArea(0, pixels, 0, amount), pixels);
    }

    // A move with automatic size: the size is worked out (and the area grown) before it is sent.
    void moveWithAutomaticSize()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        // Stored content separates lines with \r, so this text has two lines.
        CVideoWallLEDBean led = Led(PosRect(0, 0, U, U / 4), "One\rTwo");
        led.fontSize = LED_FONT_AUTO;
        const COMMON_ID id = AddLed(scene.get(), wall, led);
        // 80 pixels high for two lines: code 0, 32 pixels more.
        QRect pixels(0, 200, 1920, 80);
        QRect area;
        // The pixel rect is turned into position units as the canvas does for a drop.
        scene->OnPixel2Pos(pixels, area);
        scene->onLedPaneMoved(id, area);
        const CVideoWallLEDBean held = Held(wall, id);
        // The worked-out code, 0, is stored as autoSize.
        QCOMPARE(held.autoSize, 0);
        QRect heldPixels;
        scene->OnPos2Pixel(PosRect(held.left, held.top, held.right, held.bottom), heldPixels);
        // Pixels to units and back truncate, so each edge is allowed 2 pixels; 80 plus the missing
        // 32 is 112.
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
        // This place overlaps the second area, which starts at H.
        QRect over = PosRect(0, 100, U, H + 100);
        scene->onLedPaneMoved(id, over);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Cannot overlap LEDs.")));
        QCOMPARE(Held(wall, id).top, 0);
        // Only the next edit call fails, so the move is sent and refused by the service.
        simctl::FailNext("VideoWallEditLED", 1, SVC_ERR_TIMEOUT);
        QRect up = PosRect(0, 0, U, H - 100);
        scene->onLedPaneMoved(id, up);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // After the failure the record keeps its old bottom of H.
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
        // Area b starts 100 units above H, overlapping a, and is added disabled.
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
        // SetAllLedEnable(true) enables both even though they overlap, without the check
        // OnEnablelLed makes.
        scene->SetAllLedEnable(true);
        QCOMPARE(Held(wall, a).enabled, 1);
        QCOMPARE(Held(wall, b).enabled, 1);
        // A refused delete keeps the area.
        simctl::FailNext("VideoWallDelLED", 1, SVC_ERR_TIMEOUT);
        scene->OnDellLed(a);
        QCOMPARE(Held(wall, a).ledId, a);
        // The second delete succeeds and the record is gone.
        scene->OnDellLed(a);
        QCOMPARE(Held(wall, a).ledId, -1LL);
        // DelAllLed empties both the device's list and the scene info's list.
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
        // Transparency in percent maps to alpha from 255 down to 0; 50 lands on 128, half of 255
        // rounded up.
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
        // fontColor 0xFF0000 should show as #ff0000 and alignH 0 as left alignment.
        CVideoWallLEDBean led = Led(PosRect(0, 0, U, H), "Gate\rExit");
        led.fontColor = 0xFF0000;
        led.alignH = 0;
        const COMMON_ID id = AddLed(scene.get(), wall, led);
        WallLedPane* pane = scene->FindLedPane(id);
        QVERIFY(pane);
        // The stored \r is shown as a line break in the label.
        QCOMPARE(pane->TextLabel()->text(), QStringLiteral("Gate\nExit"));
        QVERIFY(pane->TextLabel()->styleSheet().contains(QStringLiteral("color: #ff0000")));
        QVERIFY(pane->TextLabel()->alignment() & Qt::AlignLeft);
        // The pane is visible only once LED areas are shown.
        scene->SetShowType(SHOW_LEDS);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->geometry(), CanvasRect(scene.get(), PosRect(0, 0, U, H)));
        // Disable from the bar: the stand-in holds it, the change event brings the look.
        QVERIFY(!pane->StatusBar()->DisableButton()->isChecked());
        // The button writes to the service only; the pane changes its look after the MODIFIED
        // event.
        pane->StatusBar()->DisableButton()->click();
        QCOMPARE(Held(wall, id).enabled, 0);
        CVideoWallObjChange change;
        change.id = id;
        change.wallId = wall;
        QVERIFY(scene->OnLedListChanged({ change }, WALL_CHANGE_MODIFIED));
        QVERIFY(!pane->IsLedEnabled());
        QVERIFY(pane->StatusBar()->DisableButton()->isChecked());
        // A disabled area's label is drawn with a dashed style.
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
        // The pane is moved 40 pixels by hand; the overlapping place sent with led_moved is
        // refused and the pane goes back to its former geometry.
        pane->move(before.topLeft() + QPoint(0, 40));
        QRect over = PosRect(0, 1000, U, H + 1000);
        PopupLog popups;
        emit pane->led_moved(id, over);
        QCOMPARE(pane->geometry(), before);
    }

    // Pressing OK: the dialog's own refusals, the canvas's area check, and
    // what passes held by the stand-in. The wall is 3840 x 1080 pixels with
    // an area on the lower half of its first screen.
    void savingANewArea_data()
    {
        QTest::addColumn<QStringList>("coords");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Width and content are both missing; the completeness check comes first, so only its
        // message shows.
        QTest::newRow("width missing, content too") << QStringList { "0", "0", "", "100" } << ""
                                                    << "Please complete the settings.";
        QTest::newRow("no content") << QStringList { "0", "0", "100", "100" } << ""
                                    << "The content cannot be empty.";
        // 3000 + 840 = 3840 fills the wall's width exactly; 841 goes one pixel past it.
        QTest::newRow("up to the right edge") << QStringList { "3000", "0", "840", "100" } << "Exit" << "";
        QTest::newRow("one pixel past the right edge") << QStringList { "3000", "0", "841", "100" } << "Exit"
                                                       << "Width/height exceeds the range.";
        // 980 + 101 = 1081 rows, one past the wall's 1080.
        QTest::newRow("one pixel past the foot") << QStringList { "2000", "980", "100", "101" } << "Exit"
                                                 << "Width/height exceeds the range.";
        // Rows 500 to 600 cross row 540, where the other area starts.
        QTest::newRow("over the other area") << QStringList { "0", "500", "1000", "100" } << "Exit"
                                             << "Cannot overlap LEDs.";
        // Rows 0 to 500 end above 540; the \n typed is stored as \r.
        QTest::newRow("above the other area") << QStringList { "0", "0", "1000", "500" } << "Gate\nExit" << "";
    }
    void savingANewArea()
    {
        QFETCH(QStringList, coords);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const WALL_ID wall = LedWall(true);
        auto scene = MakeCanvas(wall);
        QVERIFY(AddLed(scene.get(), wall, Led(PosRect(0, H, U, U))) > 0);
        PopupLog popups;
        // ModalScript runs the lambda on the next modal dialog; when OK left it open, reject ends
        // its loop so OnAddLed returns.
        bool open = false;
        ModalScript script;
        script.Then([&](QWidget* w) {
            QVERIFY(qobject_cast<WallLedInfo*>(w));
            SetCoords(w, coords);
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(text);
            ClickOk(w);
            open = w->isVisible();
            if (open)
                static_cast<QDialog*>(w)->reject();
        });
        QRect none;
        scene->OnAddLed(none);
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(open, !message.isEmpty());
        // A save adds a second area; a refusal leaves only the first.
        QCOMPARE(LedCount(wall), message.isEmpty() ? 2 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(popups.Last(), PopupLog::AsShown(message));
            return;
        }
        std::list<CVideoWallLEDBean> leds;
        Svc()->VideoWallGetLEDList(wall, leds);
        const CVideoWallLEDBean& added = leds.back();
        QCOMPARE(QString::fromStdString(added.content), QString(text).replace('\n', '\r'));
        QCOMPARE(added.third, 1);
        // The saved X, mapped back to pixels, equals the X typed.
        QCOMPARE(PixelCoords(scene.get(), PosRect(added.left, added.top, added.right, added.bottom)).value(0),
            coords.value(0));
    }

    // A refused add or edit leaves the dialog open with what was typed; OK again saves.
    void standInRefusalKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("add") << "VideoWallAddLED";
        QTest::newRow("edit") << "VideoWallEditLED";
    }
    void standInRefusalKeepsTheDialog()
    {
        QFETCH(QString, call);
        const WALL_ID wall = LedWall(true);
        auto scene = MakeCanvas(wall);
        const COMMON_ID id = AddLed(scene.get(), wall, Led(PosRect(0, 0, U, H), "Old"));
        PopupLog popups;
        // Only the first call fails, so the second OK goes through.
        simctl::FailNext(call.toStdString().c_str(), 1, SVC_ERR_TIMEOUT);
        bool openAfterRefusal = false;
        ModalScript script;
        script.Then([&](QWidget* w) {
            if (call.endsWith(QLatin1String("AddLED")))
                SetCoords(w, { "2000", "0", "500", "200" });
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("New"));
            ClickOk(w);
            openAfterRefusal = w->isVisible();
            // After the refusal the text typed is still in the edit.
            QCOMPARE(Field<MulitLineEdit>(w, "ledTxt")->toPlainText(), QStringLiteral("New"));
            ClickOk(w);
            QVERIFY(!w->isVisible());
        });
        if (call.endsWith(QLatin1String("AddLED"))) {
            QRect none;
            scene->OnAddLed(none);
        } else {
            scene->OnEditlLed(id);
        }
        QVERIFY(openAfterRefusal);
        // The first popup is the service's timeout text.
        QCOMPARE(popups.Texts().value(0), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        std::list<CVideoWallLEDBean> leds;
        Svc()->VideoWallGetLEDList(wall, leds);
        QCOMPARE(static_cast<int>(leds.size()), call.endsWith(QLatin1String("AddLED")) ? 2 : 1);
        QCOMPARE(QString::fromStdString(leds.back().content), QStringLiteral("New"));
    }

    // Editing shows the stored record, shows coordinates on the canvas while
    // open, and stores the change; a font the list lacks is stored as 0.
    void editShowsAndStoresTheRecord()
    {
        const WALL_ID wall = LedWall(true);
        auto scene = MakeCanvas(wall);
        scene->SetShowType(SHOW_LEDS);
        CVideoWallLEDBean led = Led(PosRect(0, 0, U, H), "Gate\rExit");
        // Font 3 is not among the fonts 0 to 2 a non-customised server offers, so the box shows
        // none and the saved record gets font 0.
        led.font = 3;
        led.fontSize = LED_FONT_4X;
        led.moveMode = 2;
        led.transparency = 40;
        led.moveSpeed = 5;
        led.fontColor = 0x00FF00;
        const COMMON_ID id = AddLed(scene.get(), wall, led);
        WallLedPane* pane = scene->FindLedPane(id);
        QVERIFY(pane);
        ModalScript script;
        script.Then([&](QWidget* w) {
            QCOMPARE(Field<MulitLineEdit>(w, "ledTxt")->toPlainText(), QStringLiteral("Gate\nExit"));
            QCOMPARE(Field<QComboBox>(w, "cbxShowMode")->currentIndex(), -1);
            QCOMPARE(Field<QComboBox>(w, "cbxFontSize")->currentData().toInt(), int(LED_FONT_4X));
            // moveMode 2 shows as "From Left to Right"; choiceLists shows the codes and the order
            // differ.
            QCOMPARE(Field<QComboBox>(w, "cbxMoveMode")->currentText(), QStringLiteral("From Left to Right"));
            QCOMPARE(Field<QLabel>(w, "label_BackParency")->text(), QStringLiteral("40%"));
            QCOMPARE(Field<QLabel>(w, "label_MovingSpeed")->text(), QStringLiteral("5x"));
            QVERIFY(Field<QPushButton>(w, "btnFontColor")->styleSheet().contains(QStringLiteral("#00ff00")));
            QCOMPARE(Coords(w), PixelCoords(scene.get(), PosRect(0, 0, U, H)));
            // The status bar shows coordinates while the dialog is open and hides after it closes.
            QVERIFY(pane->StatusBar()->isVisible());
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("One\nTwo"));
            auto* size = Field<QComboBox>(w, "cbxFontSize");
            // Auto is picked by its stored code, not by its position.
            size->setCurrentIndex(size->findData(int(LED_FONT_AUTO)));
            ClickOk(w);
        });
        scene->OnEditlLed(id);
        QCOMPARE(script.Handled(), 1);
        QVERIFY(!pane->StatusBar()->isVisible());
        const CVideoWallLEDBean held = Held(wall, id);
        QCOMPARE(QString::fromStdString(held.content), QStringLiteral("One\rTwo"));
        QCOMPARE(held.font, 0);
        QCOMPARE(held.fontSize, int(LED_FONT_AUTO));
        QCOMPARE(held.moveMode, 2);
        QCOMPARE(held.transparency, 40);
        QCOMPARE(held.fontColor, 0x00FF00u);
        // About 540 pixels for two lines: 256-pixel letters.
        QCOMPARE(held.autoSize, int(LED_FONT_6X));
        // An id the canvas does not hold opens nothing.
        scene->OnEditlLed(id + 1000);
        // qWait gives a queued dialog time to appear; the handled count stays at 1.
        QTest::qWait(50);
        QCOMPARE(script.Handled(), 1);
    }

    // While the dialog is open the canvas's outline follows the four
    // coordinate edits as they are typed; an incomplete set shows nothing.
    void outlineFollowsTheCoordinates()
    {
        const WALL_ID wall = LedWall(true);
        auto scene = MakeCanvas(wall);
        scene->SetShowType(SHOW_LEDS);
        // The WallCustomScreen child is the outline drawn over the canvas.
        auto* outline = scene->findChild<WallCustomScreen*>();
        QVERIFY(outline);
        QList<QRect> seen;
        QRect expected;
        ModalScript script;
        script.Then([&](QWidget* w) {
            // The outline is recorded before typing, after all four coordinates and after the
            // width is cleared.
            seen << outline->geometry();
            SetCoords(w, { "1920", "270", "960", "540" });
            seen << outline->geometry();
            QVERIFY(outline->isVisible());
            Field<CustomEdit>(w, "leWidth")->clear();
            seen << outline->geometry();
            static_cast<QDialog*>(w)->reject();
        });
        QRect none;
        scene->OnAddLed(none);
        QCOMPARE(script.Handled(), 1);
        QRect pos;
        // The expected corners are 1920 + 960 = 2880 and 270 + 540 = 810.
        scene->OnPixel2Pos(QRect(QPoint(1920, 270), QPoint(2880, 810)), pos);
        expected = CanvasRect(scene.get(), pos);
        const QRect typed = seen.value(1);
        // Truncation allows one pixel each way on every edge.
        QVERIFY2(qAbs(typed.left() - expected.left()) <= 1 && qAbs(typed.top() - expected.top()) <= 1
                && qAbs(typed.width() - expected.width()) <= 1 && qAbs(typed.height() - expected.height()) <= 1,
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(typed.x()).arg(typed.y()).arg(typed.width()).arg(typed.height())));
        // With the width cleared the outline collapses to at most 1 x 1 at the origin and hides.
        QCOMPARE(seen.value(2).topLeft(), QPoint(0, 0));
        QVERIFY(seen.value(2).width() <= 1 && seen.value(2).height() <= 1);
        QVERIFY(!outline->isVisible());
    }

    // Right-dragging with the LED areas shown opens the dialog over the
    // dragged area; an empty area stands for the wall's top half; at the
    // device's limit nothing opens.
    void newAreaOpensTheDialog_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::addColumn<bool>("full");
        QTest::newRow("dragged") << true << false;
        QTest::newRow("from the list's button") << false << false;
        QTest::newRow("all zeros") << false << false;
        QTest::newRow("dragged at the limit") << true << true;
        QTest::newRow("button at the limit") << false << true;
    }
    void newAreaOpensTheDialog()
    {
        QFETCH(bool, drag);
        QFETCH(bool, full);
        const WALL_ID wall = LedWall(true);
        auto scene = MakeCanvas(wall);
        scene->SetShowType(SHOW_LEDS);
        if (full) {
            // Four small areas on screen 2 fill the limit of 4.
            for (int i = 0; i < 4; ++i)
                QVERIFY(AddLed(scene.get(), wall, Led(PosRect(U + i * 100, 0, U + i * 100 + 50, 50))) > 0);
        }
        const QRect canvas = CanvasRect(scene.get(), PosRect(0, 0, U, H));
        // A drag expects the units of the dragged canvas corners; the button expects the wall's
        // top half, 0 to MaxX by 0 to MaxY / 2.
        const QRect expectPos = drag ? PosRect(scene->Screen2PosX(canvas.left()), scene->Screen2PosY(canvas.top()),
                                           scene->Screen2PosX(canvas.right()), scene->Screen2PosY(canvas.bottom()))
                                     : PosRect(0, 0, scene->Coords().MaxX(), scene->Coords().MaxY() / 2);
        PopupLog popups;
        QStringList shown;
        ModalScript script;
        script.Then([&](QWidget* w) {
            shown = Coords(w);
            static_cast<QDialog*>(w)->reject();
        });
        if (drag) {
            RightDrag(scene.get(), canvas.topLeft(), canvas.bottomRight());
        } else {
            QRect none;
            if (QTest::currentDataTag() == QLatin1String("all zeros"))
                none.setCoords(0, 0, 0, 0);
            scene->OnAddLed(none);
        }
        // qWait lets a queued dialog open before the count is read.
        QTest::qWait(50);
        if (full) {
            QCOMPARE(script.Handled(), 0);
            QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No more LEDs allowed.")));
            return;
        }
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(shown, PixelCoords(scene.get(), expectPos));
        // Every dialog is rejected, so nothing is saved.
        QCOMPARE(LedCount(wall), 0);
    }

    // The list's add button on walls with unbound screens: the area the
    // dialog opens with lies on bound screens, so OK with a text saves it;
    // only a wall with nothing bound is refused, with the reason.
    void defaultAreaOnBoundScreens_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("bound"); // screen numbers; empty: the demo's control room wall
        QTest::addColumn<QRect>("area");
        QTest::newRow("all bound: the wall's top half") << 2 << 1 << QList<int> { 1, 2 } << PosRect(0, 0, 2 * U, H);
        QTest::newRow("demo control room wall") << 3 << 2 << QList<int> {} << PosRect(0, 0, 2 * U, U);
        QTest::newRow("second of two unbound") << 2 << 1 << QList<int> { 1 } << PosRect(0, 0, U, H);
        QTest::newRow("a gap between the bound") << 3 << 1 << QList<int> { 1, 3 } << PosRect(0, 0, U, H);
        QTest::newRow("lower row only") << 2 << 2 << QList<int> { 3, 4 } << PosRect(0, U, 2 * U, U + H);
        QTest::newRow("nothing bound") << 2 << 1 << QList<int> { 0 } << PosRect(0, 0, 2 * U, H);
    }
    void defaultAreaOnBoundScreens()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, bound);
        QFETCH(QRect, area);
        // An empty list uses QvWall(); the others copy a new wall and erase every screen not
        // listed, and {0} lists no real screen, so nothing stays bound.
        WALL_ID wall = QvWall();
        if (!bound.isEmpty()) {
            const CADUCapability cap = LedCapability();
            const WALL_ID full = simctl::AddWallWithDecoder("Led Source", VIDEO_WALL_TYPE_QV, columns, rows, cap);
            CVideoWallInfo info = Wall(full);
            info.id = -1;
            info.name = "Led Wall";
            for (int n = 1; n <= columns * rows; ++n) {
                if (!bound.contains(n))
                    info.bindings.erase(n);
            }
            wall = simctl::AddWall(info, cap);
        }
        QVERIFY(wall > 0);
        auto scene = MakeCanvas(wall);
        scene->SetShowType(SHOW_LEDS);
        PopupLog popups;
        QStringList shown;
        ModalScript script;
        script.Then([&](QWidget* w) {
            shown = Coords(w);
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("Exit"));
            ClickOk(w);
            // When OK leaves the dialog open it is rejected so OnAddLed returns.
            if (w->isVisible())
                static_cast<QDialog*>(w)->reject();
        });
        QRect none;
        scene->OnAddLed(none);
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(shown, PixelCoords(scene.get(), area));
        // Only the wall with nothing bound refuses: the dialog still opens with the top half, and
        // OK shows the reason and saves nothing.
        const bool refused = bound == QList<int> { 0 };
        QCOMPARE(LedCount(wall), refused ? 0 : 1);
        if (refused)
            QCOMPARE(popups.Last(),
                PopupLog::AsShown(QStringLiteral("Cannot create LED on areas not bound to a decoding channel.")));
        else
            QCOMPARE(popups.Count(), 0);
    }

    // On the wall page: an area drawn with the right button is saved from the
    // dialog and comes back as a pane with the LED event; dragging the pane
    // moves the LED on the device and the pane stays where it was dropped.
    void drawnThenDraggedOnThePage()
    {
        const WALL_ID wall = LedWall(true);
        auto page = MakePage();
        page->GetWallArea()->SetCurWall(wall);
        WallScene* scene = CanvasOf(page.get(), wall);
        QVERIFY(scene);
        // The page shows the canvas after it is set up, so QTRY waits for it.
        QTRY_VERIFY(scene->isVisible());
        scene->SetShowType(SHOW_LEDS);
        QStringList typed;
        ModalScript script;
        script.Then([&](QWidget* w) {
            typed = Coords(w);
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("Drawn"));
            ClickOk(w);
            if (w->isVisible())
                static_cast<QDialog*>(w)->reject();
        });
        const QRect canvas = CanvasRect(scene, PosRect(0, 0, U, H));
        // A right drag over screen 1's upper half opens the dialog on that area.
        RightDrag(scene, canvas.topLeft(), canvas.bottomRight());
        QTRY_COMPARE(script.Handled(), 1);
        // The pane arrives with the LED event, so QTRY waits for it.
        QTRY_COMPARE(scene->GetLedPanes().size(), 1);
        WallLedPane* pane = scene->GetLedPanes().first();
        const CVideoWallLEDBean drawn = Held(wall, pane->m_ledId);
        QCOMPARE(QString::fromStdString(drawn.content), QStringLiteral("Drawn"));
        // Pixels to units and back truncate: a pixel may go.
        const QStringList held = PixelCoords(scene, PosRect(drawn.left, drawn.top, drawn.right, drawn.bottom));
        QCOMPARE(typed.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(held.value(i).toInt() - typed.value(i).toInt()) <= 1, qPrintable(held.join(',') + " / " + typed.join(',')));
        QVERIFY(pane->isVisible());

        // The press lands on the pane's centre and the drag moves it by half the dragged area's
        // width, half a screen, or U / 2.
        const QPoint start(pane->width() / 2, pane->height() / 2);
        const int shift = canvas.width() / 2;
        Move(pane, start, Qt::NoButton);
        Press(pane, start, Qt::LeftButton, Qt::LeftButton);
        Move(pane, start + QPoint(shift, 0), Qt::LeftButton);
        Release(pane, start + QPoint(shift, 0), Qt::LeftButton);
        const CVideoWallLEDBean moved = Held(wall, pane->m_ledId);
        // The left edge may differ from U / 2 by under U / 50 through pixel truncation; the width
        // stays.
        QVERIFY2(qAbs(moved.left - (drawn.left + U / 2)) < U / 50, qPrintable(QString::number(moved.left)));
        QCOMPARE(moved.right - moved.left, drawn.right - drawn.left);
        // The scene info catches up later, so QTRY waits; the pane's rect then agrees with the
        // device.
        QTRY_COMPARE(scene->GetSceneInfo()->leds.front().left, moved.left);
        QCOMPARE(pane->GetPosRect().left(), moved.left);
    }

    // The fonts follow the server's version: a customised server offers Arial
    // only. A new area keeps the list's first font, an edited one its own.
    void fontList_data()
    {
        QTest::addColumn<int>("customized");
        QTest::addColumn<qint64>("ledId");
        QTest::addColumn<int>("font");
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<int>("current");
        const QList<int> chinese { 0, 1, 2 };
        // Customized 0 offers fonts 0 to 2 and any nonzero value, 1 or 5, offers only 3. A new
        // area with id -1 gets the first offered font whatever its own; an edited one keeps its
        // font only if offered, else the box shows none.
        QTest::newRow("new area") << 0 << qint64(-1) << 2 << chinese << 0;
        QTest::newRow("edited area") << 0 << qint64(7) << 2 << chinese << 2;
        QTest::newRow("edited, font not listed") << 0 << qint64(7) << 3 << chinese << -1;
        QTest::newRow("customised server, new area") << 1 << qint64(-1) << 0 << QList<int> { 3 } << 3;
        QTest::newRow("customised server, edited Arial") << 5 << qint64(7) << 3 << QList<int> { 3 } << 3;
        QTest::newRow("customised server, edited 宋体") << 1 << qint64(7) << 0 << QList<int> { 3 } << -1;
    }
    void fontList()
    {
        QFETCH(int, customized);
        QFETCH(qint64, ledId);
        QFETCH(int, font);
        QFETCH(QList<int>, offered);
        QFETCH(int, current);
        CDeviceVerInfo version;
        // The current version is read and only customized changed before it is set back.
        Svc()->GetDevVersion(version);
        version.customized = customized;
        simctl::SetServerVersion(version);
        CVideoWallLEDBean led;
        led.ledId = ledId;
        led.font = font;
        PopupLog popups;
        BareDialog bare(led);
        auto* box = Field<QComboBox>(&bare.dialog, "cbxShowMode");
        QList<int> codes;
        for (int i = 0; i < box->count(); ++i)
            codes << box->itemData(i).toInt();
        QCOMPARE(codes, offered);
        QCOMPARE(box->currentIndex() < 0 ? -1 : box->currentData().toInt(), current);
        QCOMPARE(popups.Count(), 0);
    }

    // A version the server will not give is said, and the dialog still works
    // with the Chinese list.
    void versionRefused()
    {
        CDeviceVerInfo version;
        version.customized = 1;
        simctl::SetServerVersion(version);
        PopupLog popups;
        // GetDevVersion fails once; the customized value set above is then not seen, the box
        // offers three fonts and the font size starts at 3X.
        simctl::FailNext("GetDevVersion", 1, SVC_ERR_TIMEOUT);
        BareDialog bare;
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(Field<QComboBox>(&bare.dialog, "cbxShowMode")->count(), 3);
        QCOMPARE(Field<QComboBox>(&bare.dialog, "cbxFontSize")->currentData().toInt(), int(LED_FONT_3X));
    }

    // The choices the dialog offers, in order, with the code each stores;
    // the record's value is the current one, a value no choice has leaves none.
    void choiceLists_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("current");
        // Each entry reads shown text = stored code.
        QTest::newRow("font size") << "cbxFontSize"
                                   << QStringList { "1x=0", "2x=1", "3x=2", "4x=3", "5x=4", "6x=5", "7x=6", "Auto=7" }
                                   << 7 << 7;
        // Value 9 matches no choice, so the index is -1; the list itself is not checked.
        QTest::newRow("font size unknown") << "cbxFontSize" << QStringList() << 9 << -1;
        // Spacing codes start at 1, so value 3 is index 2 and 0 matches none.
        QTest::newRow("spacing") << "cbxFontCap" << QStringList { "1x=1", "2x=2", "3x=3", "4x=4", "5x=5" } << 3 << 2;
        QTest::newRow("spacing 0 is none") << "cbxFontCap" << QStringList() << 0 << -1;
        QTest::newRow("horizontal") << "cbxLeftRight"
                                    << QStringList { "Align Left=0", "Align Center=1", "Align Right=2" } << 2 << 2;
        QTest::newRow("vertical") << "cbxUpDown" << QStringList { "Align Top=0", "Align Center=1", "Align Bottom=2" }
                                  << 0 << 0;
        // The moving choices are ordered unlike their codes, so value 1 is the third entry.
        QTest::newRow("moving") << "cbxMoveMode"
                                << QStringList { "Static=0", "From Left to Right=2", "From Right to Left=1",
                                       "From Top to Bottom=4", "From Bottom to Top=3" }
                                << 1 << 2;
    }
    void choiceLists()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, choices);
        QFETCH(int, value);
        QFETCH(int, current);
        CVideoWallLEDBean led;
        led.ledId = 5;
        // One value goes into all five fields, so each box is checked against the same number.
        led.fontSize = value;
        led.fontSpacing = value;
        led.alignH = value;
        led.alignV = value;
        led.moveMode = value;
        BareDialog bare(led);
        auto* combo = Field<QComboBox>(&bare.dialog, box.toLatin1().constData());
        QVERIFY(combo);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << QStringLiteral("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt());
        if (!choices.isEmpty())
            QCOMPARE(shown, choices);
        QCOMPARE(combo->currentIndex(), current);
    }

    // Finishing X (or Y) narrows the width (height) to what is left of the wall.
    void startNarrowsTheSize_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint64>("max");
        // The width may run to 3840 minus X and the height to 1080 minus Y; at the edge the
        // maximum stays 1, not 0.
        QTest::newRow("x 0") << "leLeft" << "0" << quint64(3840);
        QTest::newRow("x 3000") << "leLeft" << "3000" << quint64(840);
        QTest::newRow("x at the edge") << "leLeft" << "3840" << quint64(1);
        QTest::newRow("y 1000") << "leTop" << "1000" << quint64(80);
        QTest::newRow("y at the foot") << "leTop" << "1080" << quint64(1);
    }
    void startNarrowsTheSize()
    {
        QFETCH(QString, start);
        QFETCH(QString, value);
        QFETCH(quint64, max);
        BareDialog bare;
        auto* edit = Field<CustomEdit>(&bare.dialog, start.toLatin1().constData());
        edit->setText(value);
        // The narrowing runs on editingFinished, so it is emitted after setText.
        emit edit->editingFinished();
        auto* size = Field<CustomEdit>(&bare.dialog, start == QLatin1String("leLeft") ? "leWidth" : "leHeight");
        QCOMPARE(size->RangeMax(), max);
        QCOMPARE(size->RangeMin(), quint64(1));
    }

    // The content keeps to the device's lines and a third of its bytes as characters.
    void contentLimits()
    {
        // Two lines and 64 bytes: 64 / 3 gives 21 characters.
        BareDialog bare(CVideoWallLEDBean(), 2, 64);
        auto* text = Field<MulitLineEdit>(&bare.dialog, "ledTxt");
        QCOMPARE(text->Limit(), 21);
        QTest::keyClicks(text, QStringLiteral("a"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("b"));
        QTest::keyClick(text, Qt::Key_Return);
        // A third line is refused: Return and Enter after "a\nb" add nothing.
        QTest::keyClick(text, Qt::Key_Enter);
        QCOMPARE(text->toPlainText(), QStringLiteral("a\nb"));
    }

    // A cancelled colour dialog changes nothing; a chosen colour goes into the record and the button.
    void colours()
    {
        CVideoWallLEDBean led;
        led.fontColor = 0x123456;
        BareDialog bare(led);
        auto* button = Field<QPushButton>(&bare.dialog, "btnFontColor");
        const QString before = button->styleSheet();
        ModalScript script;
        // A rejected colour dialog leaves the style and the record unchanged.
        script.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        button->click();
        QCOMPARE(button->styleSheet(), before);
        QCOMPARE(bare.dialog.Record().fontColor, 0x123456u);
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<QColorDialog*>(w);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        button->click();
        QVERIFY(button->styleSheet().contains(QStringLiteral("rgb(1,2,3)")));
        // The chosen colour is stored as 0xRRGGBB, so QColor(1, 2, 3) becomes 0x010203.
        QCOMPARE(bare.dialog.Record().fontColor, 0x010203u);
    }

    // A pane made for a record is held to the device's least window size.
    void paneHeldToTheLeastSize()
    {
        // A least window of 192 x 108 pixels on 1920 x 1080 screens is a tenth of a screen each
        // way.
        const WALL_ID wall = LedWall(true, 192, 108);
        auto scene = MakeCanvas(wall);
        CVideoWallLEDBean led = Led(PosRect(0, 0, 10, 10));
        led.ledId = 99;
        // createLedPaneSlot builds the pane from the record directly; the 10 x 10 unit record is
        // raised to U / 10 both ways.
        scene->createLedPaneSlot(led);
        WallLedPane* pane = scene->FindLedPane(99);
        QVERIFY(pane);
        QCOMPARE(pane->GetPosRect(), PosRect(0, 0, U / 10, U / 10));
    }

    void pointSizeOnTheCanvas()
    {
        const WALL_ID wall = LedWall();
        auto scene = MakeCanvas(wall);
        double size = -1;
        scene->OnCalRealPointSize(LED_FONT_3X, size);
        // 3X is 96 pixels of a 1080-row wall, scaled to the canvas's height.
        QCOMPARE(size, double(scene->CanvasHeight() * 96) / 1080);
    }

    // A text stored elsewhere, longer or with more lines than the edit offers
    // (384 bytes: 128 characters, 4 lines), opens whole; the limit comes down
    // as it is shortened and never below the device's.
    void storedTextOverTheLimitOpensWhole()
    {
        CVideoWallLEDBean led;
        // 200 letters and five more lines make six lines of 210 characters, past both the 4 lines
        // and the 128 characters.
        const QString longText = QString(200, QLatin1Char('a'));
        led.content = (longText + QStringLiteral("\r2\r3\r4\r5\r6")).toStdString();
        BareDialog bare(led);
        auto* edit = Field<MulitLineEdit>(&bare.dialog, "ledTxt");
        const QString shown = longText + QStringLiteral("\n2\n3\n4\n5\n6");
        QCOMPARE(edit->toPlainText(), shown);
        // The limit starts at the text's own length, so the stored text opens whole.
        QCOMPARE(edit->Limit(), shown.length());
        QTextCursor cursor(edit->document());
        cursor.movePosition(QTextCursor::End);
        edit->setTextCursor(cursor);
        // At the limit, typing at the end adds nothing.
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QCOMPARE(edit->toPlainText(), shown);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Backspace lowers the limit to one less than before, so a new letter is refused.
        QCOMPARE(edit->Limit(), shown.length() - 1);
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->toPlainText(), shown.left(shown.length() - 1));
        edit->setPlainText(QStringLiteral("short"));
        // A short text brings the limit back to the device's 128 and no lower.
        QCOMPARE(edit->Limit(), 128);

        BareDialog fits(CVideoWallLEDBean(), 4, 384);
        // A fresh dialog with 384 bytes allows 384 / 3 = 128 characters.
        QCOMPARE(Field<MulitLineEdit>(&fits.dialog, "ledTxt")->Limit(), 128);
    }
};

ORVANE_TEST(TestWallLed);
#include "tst_wall_led.moc"
