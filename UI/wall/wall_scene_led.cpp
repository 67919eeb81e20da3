// WallScene: the checks, sizes and service calls of the wall's LED areas.
#include <algorithm>

#include <QPointer>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_custom_screen.h"
#include "wall/wall_led_fit.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_scene.h"

namespace {

void Fail(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// Converts between the bean's four edges and a rectangle in position units.
QRect LedRect(const CVideoWallLEDBean& led)
{
    return PosRect(led.left, led.top, led.right, led.bottom);
}

void SetLedRect(CVideoWallLEDBean& led, const QRect& area)
{
    led.left = area.left();
    led.top = area.top();
    led.right = area.right();
    led.bottom = area.bottom();
}

} // namespace

// Refuses areas touching an unbound screen or overlapping another LED. The area is shrunk by one
// unit on each side, so LEDs sharing an edge pass; the LED's own stored entry is skipped, so a
// moved LED does not collide with itself.
bool WallScene::CheckLedArea(COMMON_ID ledId, QRect& area)
{
    if (IsAreaUnbound(area)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, tr("Cannot create LED on areas not bound to a decoding channel.")));
        return false;
    }
    const QRect inner = area.adjusted(1, 1, -1, -1);
    for (const CVideoWallLEDBean& led : m_scene.leds) {
        if (led.ledId != ledId && inner.intersects(LedRect(led))) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Cannot overlap LEDs.")));
            return false;
        }
    }
    return true;
}

// Slot form of CheckLedArea for the dialog, which reads the answer through ok.
void WallScene::OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok)
{
    ok = CheckLedArea(ledId, area);
}

// Grows only when bit value 2 is set in flags (0x22 has it). The bottom moves down by amount,
// capped at the pixel limit, then up to the top of any other LED it meets. Example: top 100,
// bottom 149, amount 30 gives bottom 179; an LED starting at 160 pulls it back to 160. An LED
// starting at or above the top leaves an empty rectangle.
QRect WallScene::GrowLedArea(COMMON_ID ledId, QRect pixels, int flags, int amount)
{
    if ((flags & 2) == 0)
        return pixels;
    // Never below the wall's own pixel height.
    const int limit = m_coords.PixelHeight() > 0 ? m_coords.PixelHeight() : m_wall.rows * WALL_POS_UNITS_PER_SCREEN;
    const int height = std::min(pixels.height() + amount, limit - pixels.top());
    pixels.setBottom(pixels.top() + height - 1);
    for (const CVideoWallLEDBean& led : m_scene.leds) {
        if (led.ledId == ledId)
            continue;
        QRect other;
        OnPos2Pixel(LedRect(led), other);
        if (!other.intersects(pixels))
            continue;
        pixels.setBottom(other.top() > pixels.top() ? other.top() : pixels.top() - 1);
    }
    return pixels;
}

// Lines are counted by splitting on '\r', so empty content still counts as one line. The height in
// pixels picks a size code; a positive overflow grows the area by that many pixels, and the result
// goes back to position units with the bottom clamped to the wall.
void WallScene::OnCalcAutoSize(CVideoWallLEDBean& led)
{
    const int lines = QString::fromStdString(led.content).split(QLatin1Char('\r')).size();
    QRect pixels;
    OnPos2Pixel(LedRect(led), pixels);
    const LedFontFit fit = CalcAutoFontSize(pixels.bottom() - pixels.top() + 1, lines, 8, 0);
    led.autoSize = fit.sizeCode;
    if (fit.overflow <= 0)
        return;
    const QRect grown = GrowLedArea(led.ledId, pixels, 0x22, fit.overflow);
    QRect pos;
    OnPixel2Pos(grown, pos);
    led.left = pos.left();
    led.top = pos.top();
    led.right = pos.right();
    led.bottom = std::min(pos.bottom(), m_coords.MaxY());
}

// Scales the device font height to the canvas. Example: canvas 540 high, font 32 pixels, wall 1080
// pixels gives 16.0. An unknown wall height gives 0 rather than dividing.
void WallScene::OnCalRealPointSize(int sizeCode, double& size)
{
    if (m_coords.PixelHeight() == 0) {
        size = 0;
        return;
    }
    size = static_cast<double>(CanvasHeight() * GetLedFontPixels(sizeCode)) / m_coords.PixelHeight();
}

// Local scenes skip this entirely. Only a copy is edited and sent; the stored entry is left for
// the device's change event.
void WallScene::onLedPaneMoved(COMMON_ID ledId, QRect& area)
{
    if (m_nSceneMode == SCENE_MODE_LOCAL)
        return;
    auto it = std::find_if(
        m_scene.leds.begin(), m_scene.leds.end(), [ledId](const CVideoWallLEDBean& l) { return l.ledId == ledId; });
    if (it == m_scene.leds.end())
        return;
    // The scene copy follows the device's change event; a refusal keeps the stored area.
    if (CheckLedArea(ledId, area)) {
        CVideoWallLEDBean moved = *it;
        SetLedRect(moved, area);
        if (moved.fontSize == LED_FONT_AUTO)
            OnCalcAutoSize(moved);
        const int rc = CServiceManager::GetInstance()->VideoWallEditLED(m_wall.id, moved);
        if (rc == SVC_OK)
            return;
        Fail(rc);
    }
    // Refused: the pane goes back to the stored area.
    if (WallLedPane* pane = FindLedPane(ledId))
        pane->RefreshGeometry();
}

// Only sends the request; the scene list is not touched here.
void WallScene::OnDellLed(COMMON_ID ledId)
{
    std::list<CBatchTaskResult> items { CBatchTaskResult(ledId, 0) };
    if (const int rc = CServiceManager::GetInstance()->VideoWallDelLED(m_wall.id, items))
        Fail(rc);
}

// Enabling first rechecks the stored area against bound screens and other LEDs; disabling, or an
// id not in the list, goes straight to the device.
void WallScene::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    if (enable) {
        for (const CVideoWallLEDBean& led : m_scene.leds) {
            if (led.ledId != ledId)
                continue;
            QRect area = LedRect(led);
            if (!CheckLedArea(ledId, area))
                return;
        }
    }
    if (const int rc = CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_wall.id, ledId, enable ? 1 : 0))
        Fail(rc);
}

// Unlike a single delete, this clears the local list itself, and only after the device accepted.
void WallScene::DelAllLed()
{
    if (m_scene.leds.empty())
        return;
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& led : m_scene.leds)
        items.emplace_back(led.ledId, 0);
    if (const int rc = CServiceManager::GetInstance()->VideoWallDelLED(m_wall.id, items)) {
        Fail(rc);
        return;
    }
    m_scene.leds.clear();
}

// One request per LED; each failure is shown and the loop goes on.
void WallScene::SetAllLedEnable(bool enable)
{
    for (const CVideoWallLEDBean& led : m_scene.leds) {
        if (const int rc = CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_wall.id, led.ledId, enable ? 1 : 0))
            Fail(rc);
    }
}

// Converts the dragged canvas rectangle to position units; OnAddLed checks the limit again.
void WallScene::AddLedFromDrag(const QRect& canvasRect)
{
    if (m_ledPanes.size() >= m_cap.ledLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No more LEDs allowed.")));
        return;
    }
    QRect area = PosRect(Screen2PosX(canvasRect.left()), Screen2PosY(canvasRect.top()),
        Screen2PosX(canvasRect.right()), Screen2PosY(canvasRect.bottom()));
    OnAddLed(area);
}

void WallScene::OnAddLed(QRect& area)
{
    if (m_ledPanes.size() >= m_cap.ledLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No more LEDs allowed.")));
        return;
    }
    // The bean is filled from the area and handed to the dialog, which does the adding.
    CVideoWallLEDBean led;
    // The list's add button hands no area (a null rectangle or all zeros).
    if (area.isNull() || (area.left() == 0 && area.top() == 0 && area.right() == 0 && area.bottom() == 0))
        area = DefaultLedArea();
    SetLedRect(led, area);
    RunLedDialog(led);
}

// The upper half of the whole wall is tried first, then the upper half of all bound screens
// together, and when that union still spans an unbound screen (bound, unbound, bound in a row),
// the upper half of the first bound screen. For a rectangle from top 0, 10000 high, the half ends
// at 5000.
QRect WallScene::DefaultLedArea() const
{
    const auto topHalf = [](const QRect& r) { return PosRect(r.left(), r.top(), r.right(), r.top() + r.height() / 2); };
    const QRect wall = topHalf(PosRect(0, 0, m_coords.MaxX(), m_coords.MaxY()));
    if (!IsAreaUnbound(wall))
        return wall;
    // A default the check itself refuses helps nobody: keep to the bound screens.
    QRect bound;
    QRect first;
    for (const ScreenCell& cell : m_cells) {
        if (cell.chnId <= 0)
            continue;
        bound = bound.isNull() ? cell.rect : bound.united(cell.rect);
        if (first.isNull())
            first = cell.rect;
    }
    if (first.isNull())
        return wall; // nothing bound: refused with its reason
    const QRect boundHalf = topHalf(bound);
    return IsAreaUnbound(boundHalf) ? topHalf(first) : boundHalf;
}

void WallScene::OnEditlLed(COMMON_ID ledId)
{
    auto it = std::find_if(
        m_scene.leds.begin(), m_scene.leds.end(), [ledId](const CVideoWallLEDBean& l) { return l.ledId == ledId; });
    if (it == m_scene.leds.end())
        return;
    CVideoWallLEDBean led = *it;
    RunLedDialog(led);
}

// OnEditlLed passes a copy, so the dialog never changes the stored list directly.
void WallScene::RunLedDialog(CVideoWallLEDBean& led)
{
    // On the heap: the canvas may go with its page while the dialog runs.
    QPointer<WallLedInfo> dialog = new WallLedInfo(this);
    const QPointer<WallScene> self(this);
    connect(dialog, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    connect(dialog, &WallLedInfo::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(dialog, &WallLedInfo::convert_pixel_2_pos, this, &WallScene::OnPixel2Pos);
    connect(dialog, &WallLedInfo::sign_CalcAutoSize, this, &WallScene::OnCalcAutoSize);
    connect(dialog, &WallLedInfo::sign_CheckLedArea, this, &WallScene::OnCheckLedArea);
    // The overlay starts with no size and follows the area the dialog reports through
    // OnWndAreaChanged.
    m_pOverlay->resize(0, 0);
    m_pOverlay->show();
    m_pOverlay->BringToFront();
    emit show_led_coord(true);
    m_bCoordOverlay = true;
    update();
    qint64 wallId = m_wall.id;
    CADUCapability cap = m_cap;
    qint32 width = m_coords.PixelWidth();
    qint32 height = m_coords.PixelHeight();
    dialog->SetLedInfo(wallId, led, cap, width, height);
    dialog->exec();
    if (!self)
        return;
    m_bCoordOverlay = false;
    update();
    emit show_led_coord(false);
    m_pOverlay->hide();
    // The dialog is deleted explicitly once it returns; if the canvas went meanwhile, the dialog,
    // as its child, went with it.
    delete dialog.data();
}

// The window minimum size is applied to the area first; the caller's bean keeps its own
// coordinates.
void WallScene::createLedPaneSlot(CVideoWallLEDBean& led)
{
    QRect area = LedRect(led);
    ApplyMinSize(area);
    CVideoWallLEDBean sized = led;
    SetLedRect(sized, area);
    CreateLedPane(sized);
}
