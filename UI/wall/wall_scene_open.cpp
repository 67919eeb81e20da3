// WallScene: opening windows by a right-button drag or by typed pixels,
// moving and resizing them, snapping and the minimum size.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <set>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/wall_custom_screen.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_screen_info.h"

namespace {

// Local scenes number their windows -1, -2, ... with one counter for the program.
qint64 g_nextLocalWndId = -1;

constexpr int kSnapUnits = 499; // about 5% of a screen

void Fail(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

QPoint Rounded(const QPointF& p)
{
    return QPoint(qRound(p.x()), qRound(p.y()));
}

} // namespace

// Returns the id the next local window will get without using it up; TakeLocalWndId uses it up, as
// CreateWindow does.
qint64 WallScene::PeekLocalWndId()
{
    return g_nextLocalWndId;
}

qint64 WallScene::TakeLocalWndId()
{
    return g_nextLocalWndId--;
}

// ---- the gesture

void WallScene::mousePressEvent(QMouseEvent* event)
{
    // A right drag starts only when the right button alone is held and the canvas is not a
    // selection.
    m_pressPoint = Rounded(event->localPos());
    m_drawPressPoint = m_pressPoint;
    m_bDragAccepted = false;
    if (m_nSceneMode != SCENE_MODE_SELECT && event->buttons() == Qt::RightButton)
        SetRightDrag(true);
    WaitTaskWidget::mousePressEvent(event);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = Rounded(event->localPos());
    m_lastMovePoint = p;
    // Acceptance is judged again on every move past the drag distance, so a later refusal, such as
    // reaching a window where overlap is unsupported, hides the band again.
    if ((p - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()
        && (m_nShowType == SHOW_WINDOWS || m_nShowType == SHOW_LEDS) && m_bRightDrag)
        m_bDragAccepted = CanStartDrag();
    if (m_bDragAccepted) {
        m_bBandVisible = true;
        // The band end is clamped to the canvas; the press point is not.
        m_bandPoint = QPoint(std::max(0, std::min(p.x(), CanvasWidth() - 1)),
            std::max(0, std::min(p.y(), CanvasHeight() - 1)));
    }
    update();
    WaitTaskWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint press = m_pressPoint;
    const QPoint band = m_bandPoint;
    m_lastMovePoint = m_bandPoint;
    m_bBandVisible = false;
    m_drawPressPoint = QPoint();
    m_bandPoint = QPoint();
    if (m_bDragAccepted) {
        QRect r;
        // Normalised, so any drag direction gives the same rectangle: press (200,150) and band
        // (50,300) give (50,150)-(200,300).
        r.setCoords(std::min(press.x(), band.x()), std::min(press.y(), band.y()), std::max(press.x(), band.x()),
            std::max(press.y(), band.y()));
        if (m_nShowType == SHOW_WINDOWS)
            OpenFromDrag(r);
        else if (m_nShowType == SHOW_LEDS)
            AddLedFromDrag(r);
    }
    update();
    m_bDragAccepted = false;
    SetRightDrag(false);
    WaitTaskWidget::mouseReleaseEvent(event);
}

void WallScene::SetRightDrag(bool on)
{
    m_bRightDrag = on;
    for (WallScreen* screen : m_screens)
        screen->SetRightDrag(on);
    // The crosshair shows only in the window view.
    setCursor(m_nShowType == SHOW_WINDOWS && on ? Qt::CrossCursor : Qt::ArrowCursor);
}

bool WallScene::CanStartDrag()
{
    // The LED view only needs the press inside the canvas; the window checks below do not apply to
    // it.
    if (m_nShowType == SHOW_LEDS)
        return m_pressPoint.x() >= 0 && m_pressPoint.y() >= 0 && m_pressPoint.x() <= CanvasWidth() - 1
            && m_pressPoint.y() <= CanvasHeight() - 1;
    if (m_cap.openMode == 0) {
        Fail(tr("Window opening is not supported."));
        return false;
    }
    if (m_pressPoint.x() < 0 || m_pressPoint.y() < 0 || m_pressPoint.x() > CanvasWidth() - 1
        || m_pressPoint.y() > CanvasHeight() - 1)
        return false;
    if (m_cap.overlap != 0)
        return true;
    // Without overlap support neither the press nor the last move point may lie on an existing
    // window.
    for (WallScreen* screen : m_screens) {
        if (screen->geometry().contains(m_pressPoint) || screen->geometry().contains(m_lastMovePoint)) {
            Fail(tr("Overlapping windows is not supported."));
            return false;
        }
    }
    return true;
}

void WallScene::OpenFromDrag(const QRect& canvasRect)
{
    // Canvas pixels become position units, clamped to the wall.
    QRect area = PosRect(std::max(0, Screen2PosX(canvasRect.left())), std::max(0, Screen2PosY(canvasRect.top())),
        std::min(Screen2PosX(canvasRect.right()), m_coords.MaxX()),
        std::min(Screen2PosY(canvasRect.bottom()), m_coords.MaxY()));
    CHN_ID resource = 0;
    if (CheckOpenArea(area, resource))
        CreateWindow(area, resource, false);
}

// ---- the checks

bool WallScene::IsAreaUnbound(const QRect& area) const
{
    // Every screen the area covers counts, not only the screens of its
    // corners: a wide window may span an unbound screen between bound ones.
    for (const ScreenCell& cell : m_cells) {
        // Bound cells never refuse; only unbound ones are tested.
        if (cell.chnId > 0)
            continue;
        const QRect& c = cell.rect;
        // Strict comparisons: an area that only shares an edge line with an unbound cell is not
        // inside it.
        const bool inside = area.left() < c.right() && c.left() < area.right() && area.top() < c.bottom()
            && c.top() < area.bottom();
        const bool corner = RectHolds(c, area.topLeft()) || RectHolds(c, area.bottomRight())
            || RectHolds(c, area.bottomLeft()) || RectHolds(c, area.topRight());
        // A corner lying exactly on an unbound screen's edge touches it only
        // when the area has no extent into a bound neighbour.
        if (inside || (corner && (area.width() <= 1 || area.height() <= 1)))
            return true;
    }
    return false;
}

// Mode 1 takes the whole cell of the top-left corner and its channel, returning false without a
// message when no cell holds it. Mode 2 widens to the cells of both corners; with cells
// (0,0)-(9999,9999) and (10000,0)-(19999,9999), area (3000,2000)-(14000,8000) becomes
// (0,0)-(19999,9999). Mode 3 keeps the area. Modes 2 and 3 use the wall's device as resource.
bool WallScene::CheckOpenArea(QRect& area, CHN_ID& resource)
{
    if (IsAreaUnbound(area)) {
        Fail(tr("Window opening is not allowed on areas that are not bound to any decoding channel."));
        return false;
    }
    switch (m_cap.openMode) {
    case 1:
        for (const ScreenCell& cell : m_cells) {
            if (RectHolds(cell.rect, area.topLeft())) {
                resource = cell.chnId;
                area = cell.rect;
                return true;
            }
        }
        return false;
    case 2: {
        if (m_wall.wallType != VIDEO_WALL_TYPE_QV) {
            ORVANE_LOG(4, "Open window multi monitor, but is not adu.");
            return false;
        }
        resource = m_wall.devId;
        QRect out = area;
        for (const ScreenCell& cell : m_cells) {
            if (RectHolds(cell.rect, area.topLeft())) {
                out.setLeft(cell.rect.left());
                out.setTop(cell.rect.top());
            }
            if (RectHolds(cell.rect, area.bottomRight())) {
                out.setRight(cell.rect.right());
                out.setBottom(cell.rect.bottom());
            }
        }
        area = out;
        return true;
    }
    case 3:
        if (m_wall.wallType != VIDEO_WALL_TYPE_QV) {
            ORVANE_LOG(4, "Open window anywhere, but is not adu.");
            return false;
        }
        resource = m_wall.devId;
        return true;
    default:
        return false;
    }
}

// Counts panes, not windows: each window adds the pane count of its layout.
int WallScene::CountWndPanes() const
{
    int panes = 0;
    for (WallScreen* screen : m_screens)
        panes += CCommonUtil::GetWndCountByViewLayout(screen->GetLayout());
    return panes;
}

// Each corner is moved onto the nearer edges of every cell holding it, the left and top edges
// winning when both are in range. Example: cell (0,0)-(9999,9999), corner (300,9700) becomes
// (0,9999).
void WallScene::SnapToScreens(QRect& area) const
{
    const auto snap = [this](QPoint p) {
        for (const ScreenCell& cell : m_cells) {
            const QRect& c = cell.rect;
            if (!RectHolds(c, p))
                continue;
            if (p.x() - c.left() <= kSnapUnits)
                p.setX(c.left());
            else if (c.right() - p.x() <= kSnapUnits)
                p.setX(c.right());
            if (p.y() - c.top() <= kSnapUnits)
                p.setY(c.top());
            else if (c.bottom() - p.y() <= kSnapUnits)
                p.setY(c.bottom());
        }
        return p;
    };
    const QPoint tl = snap(area.topLeft());
    const QPoint br = snap(area.bottomRight());
    area.setCoords(tl.x(), tl.y(), br.x(), br.y());
}

void WallScene::ApplyMinSize(QRect& area) const
{
    // Skipped when either minimum is 0 or the screen format's pixel size is unknown.
    int w = 0;
    int h = 0;
    if (m_cap.minWindowWidth == 0 || m_cap.minWindowHeight == 0
        || !CCommonUtil::GetRealPixel(m_wall.screenFormat, w, h) || w <= 0 || h <= 0)
        return;
    // A span below min gets hi = lo + min, shifted back when it passes the limit: lo 100, hi 150,
    // min 200, limit 1000 gives hi 300; lo 900 gives 800..1000.
    const auto widen = [](int& lo, int& hi, int min, int limit) {
        if (hi - lo + 1 < min) {
            hi = lo + min;
            if (hi > limit) {
                hi = limit;
                lo = limit - min;
            }
        }
    };
    int l = area.left();
    int t = area.top();
    int r = area.right();
    int b = area.bottom();
    // Custom-size walls widen in wall pixels and convert back; other walls convert the minimum
    // into position units.
    if (m_wall.customSize != 0) {
        const QRect px = m_coords.Pos2Pixel(area);
        l = px.left();
        t = px.top();
        r = px.right();
        b = px.bottom();
        widen(l, r, m_cap.minWindowWidth, m_coords.PixelWidth() - 1);
        widen(t, b, m_cap.minWindowHeight, m_coords.PixelHeight() - 1);
        QRect grown;
        grown.setCoords(l, t, r, b);
        area = m_coords.Pixel2Pos(grown);
        return;
    }
    // 64-bit product; a minimum of 320 on a 1920-pixel format is one sixth of
    // POS_UNITS_PER_SCREEN.
    const int mw = static_cast<int>(static_cast<long long>(m_cap.minWindowWidth) * POS_UNITS_PER_SCREEN / w);
    const int mh = static_cast<int>(static_cast<long long>(m_cap.minWindowHeight) * POS_UNITS_PER_SCREEN / h);
    widen(l, r, mw, m_coords.MaxX());
    widen(t, b, mh, m_coords.MaxY());
    area.setCoords(l, t, r, b);
}

bool WallScene::CreateWindow(QRect& area, CHN_ID& resource, bool noSnap)
{
    // Order matters: snapping, then the minimum size, so a snapped window still meets the minimum.
    if (!noSnap)
        SnapToScreens(area);
    ApplyMinSize(area);
    // The limit is checked only on QV walls, counted in panes.
    if (m_wall.wallType == VIDEO_WALL_TYPE_QV && CountWndPanes() >= m_cap.windowLimit) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No more windows allowed.")));
        return false;
    }
    CVideoWallSceneWndBean record;
    record.left = area.left();
    record.top = area.top();
    record.right = area.right();
    record.bottom = area.bottom();
    record.resId = resource;
    std::set<int> used;
    for (const CVideoWallSceneWndBean& wnd : m_scene.windows)
        used.insert(wnd.wndNo);
    // The lowest unused positive number: with 1, 2 and 4 taken, the window gets 3.
    int number = 1;
    while (used.count(number) != 0)
        ++number;
    record.wndNo = number;
    // The layer counter advances even when the device call below fails.
    record.layer = m_nNextLayer++;
    // Local windows get negative ids, so they never need the device; a refused device add shows
    // its error and creates nothing.
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        record.wndId = g_nextLocalWndId--;
    } else if (const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnd(m_wall.id, record)) {
        Fail(TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    WallScreen* screen = CreateScreen(record);
    if (!screen)
        return false;
    SyncSceneWindows();
    SortScreensByLayer();
    SelectNew(screen);
    return true;
}

void WallScene::SelectNew(WallScreen* screen)
{
    // The new window is selected before the old one is cleared; a window with a tour announces its
    // sequence.
    screen->SetSelected(true);
    if (m_pCurScreen && m_pCurScreen != screen)
        m_pCurScreen->SetSelected(false);
    m_pCurScreen = screen;
    if (screen->GetSeqId() > 0)
        emit sel_patrol(screen->GetSeqId());
    emit select_changed();
}

// ---- typed coordinates

bool WallScene::RunCoordDialog(const QRect* preset, QRect& area)
{
    // The dialog takes pointers, so the minimums are copied to locals that outlive it.
    int minW = m_cap.minWindowWidth;
    int minH = m_cap.minWindowHeight;
    WallScreenInfo dialog(&minW, &minH, m_coords.PixelWidthPtr(), m_coords.PixelHeightPtr(), nullptr);
    if (preset)
        dialog.SetArea(m_coords.Pos2Pixel(*preset));
    const QPointer<WallScene> self(this);
    connect(&dialog, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    // The overlay and the windows' pixel coordinates show while the dialog runs.
    m_pOverlay->resize(0, 0);
    m_pOverlay->show();
    m_pOverlay->BringToFront();
    emit show_screen_coord(true);
    const int result = dialog.exec();
    if (!self)
        return false; // the canvas went with its page meanwhile
    emit show_screen_coord(false);
    m_pOverlay->hide();
    // Disconnected before the dialog, a local, is destroyed; on rejection the area is left
    // untouched.
    disconnect(&dialog, nullptr, this, nullptr);
    if (result != QDialog::Accepted)
        return false;
    QRect pixels;
    dialog.GetArea(pixels);
    area = m_coords.Pixel2Pos(pixels);
    return true;
}

void WallScene::OpenWndByCoord()
{
    QRect area;
    if (!RunCoordDialog(nullptr, area))
        return;
    // Typed coordinates pass the same opening rules as a drawn window.
    CHN_ID resource = 0;
    if (CheckOpenArea(area, resource))
        CreateWindow(area, resource, true);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& record)
{
    // The dialog runs from the event loop, not inside the window's own call:
    // a change event may delete the window while it is open.
    const qint64 wndId = record.wndId;
    // Only the id is captured, not the record, which may not outlive the window.
    QTimer::singleShot(0, this, [this, wndId] { RunEditScreen(wndId); });
}

void WallScene::RunEditScreen(qint64 wndId)
{
    // The window is looked up by id before and again after the dialog.
    WallScreen* screen = FindScreen(wndId);
    if (!screen)
        return;
    const QRect held = PosRect(screen->Record().left, screen->Record().top, screen->Record().right,
        screen->Record().bottom);
    QRect area;
    if (!RunCoordDialog(&held, area))
        return;
    // The window may have gone while the dialog was open.
    screen = FindScreen(wndId);
    if (!screen) {
        ORVANE_LOG(4, "Wnd %lld is gone", static_cast<long long>(wndId));
        return;
    }
    CVideoWallSceneWndInfo record = screen->Record();
    record.left = area.left();
    record.top = area.top();
    record.right = area.right();
    record.bottom = area.bottom();
    ApplyWndRect(record, true);
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& record)
{
    // A copy, so the caller's record is left unchanged; moves are snapped, typed edits are not.
    CVideoWallSceneWndInfo copy = record;
    ApplyWndRect(copy, false);
}

// Local scenes always accept. A device refusal puts the stored area back into both the scene entry
// and the window; success stores the new one.
void WallScene::ApplyWndRect(CVideoWallSceneWndInfo& record, bool noSnap)
{
    QRect area = PosRect(record.left, record.top, record.right, record.bottom);
    if (!noSnap)
        SnapToScreens(area);
    ApplyMinSize(area);
    record.left = area.left();
    record.top = area.top();
    record.right = area.right();
    record.bottom = area.bottom();
    int rc = SVC_OK;
    if (m_nSceneMode != SCENE_MODE_LOCAL)
        rc = CServiceManager::GetInstance()->VideoWallEditSceneWnd(m_wall.id, record);
    for (CVideoWallSceneWndBean& wnd : m_scene.windows) {
        if (wnd.wndId != record.wndId)
            continue;
        if (rc == SVC_OK) {
            wnd.left = area.left();
            wnd.top = area.top();
            wnd.right = area.right();
            wnd.bottom = area.bottom();
        } else {
            area = PosRect(wnd.left, wnd.top, wnd.right, wnd.bottom);
        }
    }
    if (rc != SVC_OK)
        Fail(TxtErrCode::GetInstance()->GetErrText(rc));
    for (WallScreen* screen : m_screens) {
        if (screen->GetWndId() == record.wndId)
            screen->SetWndRect(area, true);
    }
}

// Scales a wall pixel rectangle to the canvas. Example: canvas 960x540, wall 3840x2160, area
// (960,540)-(2879,1619) gives an overlay of 480x270 at (240,135).
void WallScene::OnWndAreaChanged(QRect& area)
{
    const int pw = m_coords.PixelWidth();
    const int ph = m_coords.PixelHeight();
    if (pw == 0 || ph == 0) {
        ORVANE_LOG(4, "Invalid param");
        return;
    }
    const long long cw = CanvasWidth();
    const long long ch = CanvasHeight();
    // Products are done in 64 bits before dividing.
    m_pOverlay->resize(static_cast<int>((area.right() - area.left() + 1) * cw / pw),
        static_cast<int>((area.bottom() - area.top() + 1) * ch / ph));
    m_pOverlay->move(static_cast<int>(cw * area.left() / pw), static_cast<int>(ch * area.top() / ph));
}
