/*
 * Implements the mouse handling of a wall rectangle that can be moved and resized. Hovering sets
 * m_nZone, the zone under the cursor, and the cursor shape. A left press starts a drag in that
 * zone, and each move while pressed goes to Drag, which changes only the widget geometry, clamped
 * to the canvas. On release the new pixel corners are converted back into position units through
 * the conversion signals, clamped to the maxima, and reported with pane_moved if they differ.
 * SetPosRect works the other way: it stores a position and asks the canvas for the pixel
 * rectangle.
 */
#include "wall/wall_pane_base.h"

#include <QMouseEvent>

#include "service_manager.h"
#include "ui_wall_pane_base.h"
#include "wall/wall_scene.h"

namespace {

// Screen and local positions are QPointF; each coordinate is rounded to the nearest int. For
// example, (10.6, 3.4) becomes (11, 3).
QPoint Rounded(const QPointF& p)
{
    return QPoint(qRound(p.x()), qRound(p.y()));
}

} // namespace

// Only the pointers are stored, so a later change to the canvas's maxima takes effect at the next
// use. m_pScene stays null when the parent is not a WallScene; every use checks it.
WallPaneBase::WallPaneBase(const int* maxXPos, const int* maxYPos, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneBase)
    , m_pMaxXPos(maxXPos)
    , m_pMaxYPos(maxYPos)
    , m_pScene(qobject_cast<WallScene*>(parent))
{
    ui->setupUi(this);
}

WallPaneBase::~WallPaneBase()
{
    delete ui;
}

// A null maximum counts as 0. In that case the call returns early and both the stored position and
// the geometry stay as they were.
void WallPaneBase::SetPosRect(const QRect& pos)
{
    const int maxX = m_pMaxXPos ? *m_pMaxXPos : 0;
    const int maxY = m_pMaxYPos ? *m_pMaxYPos : 0;
    if (maxX == 0 || maxY == 0) {
        ORVANE_LOG(4, "Invalid param: %d %d", maxX, maxY);
        return;
    }
    // The position is stored before conversion so that RefreshGeometry can convert it again later.
    m_oPosRect = pos;
    QRect out;
    emit convert_pos_2_screen(pos, out);
    setGeometry(out);
}

// Converts the stored position again, so a change in the canvas's conversion shows without a new
// position.
void WallPaneBase::RefreshGeometry()
{
    SetPosRect(m_oPosRect);
}

// Each band covers three pixels inward from an edge: x from tl.x() to tl.x()+2 is left. Corners
// are tested before edges. Example: tl (100,50), br (299,149) and m (101,149) give left (101 is in
// 100..102) and bottom (149 is in 147..149), so the result is PZ_BOTTOM_LEFT.
PANE_ZONE_E WallPaneBase::ZoneAt(const QPoint& m, const QPoint& tl, const QPoint& br)
{
    const bool left = m.x() >= tl.x() && m.x() <= tl.x() + 2;
    const bool right = m.x() >= br.x() - 2 && m.x() <= br.x();
    const bool top = m.y() >= tl.y() && m.y() <= tl.y() + 2;
    const bool bottom = m.y() >= br.y() - 2 && m.y() <= br.y();
    if (top && left)
        return PZ_TOP_LEFT;
    if (bottom && right)
        return PZ_BOTTOM_RIGHT;
    if (bottom && left)
        return PZ_BOTTOM_LEFT;
    if (top && right)
        return PZ_TOP_RIGHT;
    if (left)
        return PZ_LEFT;
    if (right)
        return PZ_RIGHT;
    if (top)
        return PZ_TOP;
    if (bottom)
        return PZ_BOTTOM;
    return PZ_INSIDE;
}

// The inside zone, and any value not listed, gets the arrow cursor.
Qt::CursorShape WallPaneBase::CursorOf(PANE_ZONE_E zone)
{
    switch (zone) {
    case PZ_TOP:
    case PZ_BOTTOM:
        return Qt::SizeVerCursor;
    case PZ_LEFT:
    case PZ_RIGHT:
        return Qt::SizeHorCursor;
    case PZ_TOP_LEFT:
    case PZ_BOTTOM_RIGHT:
        return Qt::SizeFDiagCursor;
    case PZ_BOTTOM_LEFT:
    case PZ_TOP_RIGHT:
        return Qt::SizeBDiagCursor;
    case PZ_INSIDE:
        break;
    }
    return Qt::ArrowCursor;
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return; // swallowed: the canvas draws new windows with the right button
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A fixed pane never enters the pressed state, so later moves only hover.
    if (m_bFixed)
        return;
    m_bPressed = true;
    m_bMoved = false;
    // Stores the cursor's offset from the top-left. Drag subtracts it from later screen positions,
    // so the widget follows the cursor's travel exactly. Pressed at screen (500,300) with the
    // widget at (120,80), the offset is (380,220); the cursor at (530,310) then places the widget
    // at (150,90).
    if (m_nZone == PZ_INSIDE)
        m_oPressOffset = Rounded(event->screenPos()) - frameGeometry().topLeft();
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    // While pressed, the zone is not recomputed, so a drag keeps the edge it grabbed even when the
    // cursor leaves the band.
    if (m_bPressed) {
        Drag(event);
        return;
    }
    if (m_bFixed)
        return;
    m_nZone = ZoneAt(Rounded(event->screenPos()), mapToGlobal(QPoint(0, 0)),
        mapToGlobal(QPoint(width() - 1, height() - 1)));
    setCursor(CursorOf(m_nZone));
}

void WallPaneBase::Drag(QMouseEvent* event)
{
    // Without a scene, both canvas limits are 0.
    const int cw = m_pScene ? m_pScene->CanvasWidth() : 0;
    const int ch = m_pScene ? m_pScene->CanvasHeight() : 0;
    if (m_nZone == PZ_INSIDE) {
        if (m_bFixed)
            return;
        m_bMoved = true;
        QPoint p = Rounded(event->screenPos()) - m_oPressOffset;
        // Keeps the moved widget inside the canvas. With cw 800 and width 200, x 650 becomes 600.
        if (p.x() < 0)
            p.setX(0);
        else if (p.x() + width() > cw)
            p.setX(cw - width());
        if (p.y() < 0)
            p.setY(0);
        else if (p.y() + height() > ch)
            p.setY(ch - height());
        move(p);
        event->accept();
        return;
    }
    m_bMoved = true;
    const QPoint tl = mapToParent(QPoint(0, 0));
    const QPoint br = mapToParent(QPoint(width() - 1, height() - 1));
    QRect r;
    r.setCoords(tl.x(), tl.y(), br.x(), br.y());
    const QPoint p = mapToParent(Rounded(event->localPos()));
    // The top edge follows the cursor only while the remaining height exceeds minimumHeight().
    // With bottom 300 and a minimum of 20, a cursor at y 285 leaves 15, so the top stays put. The
    // left lambda does the same for widths.
    const auto top = [&] {
        if (r.bottom() - p.y() > minimumHeight())
            r.setTop(p.y());
    };
    const auto left = [&] {
        if (r.right() - p.x() > minimumWidth())
            r.setLeft(p.x());
    };
    switch (m_nZone) {
    case PZ_TOP:
        top();
        break;
    case PZ_BOTTOM:
        // Bottom and right edges take the cursor position minus one, with no minimum-size check.
        r.setBottom(p.y() - 1);
        break;
    case PZ_LEFT:
        left();
        break;
    case PZ_RIGHT:
        r.setRight(p.x() - 1);
        break;
    case PZ_TOP_LEFT:
        left();
        top();
        break;
    case PZ_BOTTOM_LEFT:
        r.setLeft(p.x());
        r.setBottom(p.y() - 1);
        break;
    case PZ_BOTTOM_RIGHT:
        r.setRight(p.x() - 1);
        r.setBottom(p.y() - 1);
        break;
    case PZ_TOP_RIGHT:
        r.setRight(p.x() - 1);
        r.setTop(p.y());
        break;
    case PZ_INSIDE:
        break;
    }
    if (r.left() < 0)
        r.setLeft(0);
    else if (r.right() > cw)
        r.setRight(cw);
    if (r.top() < 0)
        r.setTop(0);
    else if (r.bottom() > ch)
        r.setBottom(ch);
    // Only the widget moves here; m_oPosRect is untouched until release.
    setGeometry(r);
}

// pos starts at 0 and is written by the canvas's slot during the emission. If no slot is
// connected, the result is 0.
qint32 WallPaneBase::ConvX(int x)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_x(x, pos);
    return pos;
}

qint32 WallPaneBase::ConvY(int y)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_y(y, pos);
    return pos;
}

// Other buttons return here, so a right click never ends a left drag.
void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
    const QPoint tl = mapToParent(QPoint(0, 0));
    const QPoint br = mapToParent(QPoint(width() - 1, height() - 1));
    // Starts from the stored position and replaces only the edges that the grabbed zone changed.
    QRect n = m_oPosRect;
    switch (m_nZone) {
    case PZ_TOP:
        n.setTop(ConvY(tl.y()));
        break;
    case PZ_BOTTOM:
        n.setBottom(ConvY(br.y()));
        break;
    case PZ_LEFT:
        n.setLeft(ConvX(tl.x()));
        break;
    case PZ_RIGHT:
        n.setRight(ConvX(br.x()));
        break;
    case PZ_TOP_LEFT:
        n.setLeft(ConvX(tl.x()));
        n.setTop(ConvY(tl.y()));
        break;
    case PZ_BOTTOM_LEFT:
        n.setLeft(ConvX(tl.x()));
        n.setBottom(ConvY(br.y()));
        break;
    case PZ_BOTTOM_RIGHT:
        n.setRight(ConvX(br.x()));
        n.setBottom(ConvY(br.y()));
        break;
    case PZ_TOP_RIGHT:
        n.setRight(ConvX(br.x()));
        n.setTop(ConvY(tl.y()));
        break;
    case PZ_INSIDE:
        if (!m_bMoved)
            break;
        n.setLeft(ConvX(tl.x()));
        n.setTop(ConvY(tl.y()));
        // The wall info is re-read at each release; without a scene, the last copy is used.
        if (m_pScene)
            m_wall = m_pScene->GetWallInfo();
        if (m_wall.customSize != 0) {
            n.setRight(ConvX(br.x()));
            n.setBottom(ConvY(br.y()));
        } else {
            // A move keeps the size in position units.
            n.setRight(m_oPosRect.right() + (n.left() - m_oPosRect.left()));
            // Example: stored (0,0)-(10079,10079), moved to left 2000 and top 500, gives right
            // 12079 and bottom 10579.
            n.setBottom(m_oPosRect.bottom() + (n.top() - m_oPosRect.top()));
        }
        break;
    }
    releaseMouse();
    setCursor(Qt::ArrowCursor);
    // The zone is reset so that a press with no hover in between counts as a move from inside.
    m_nZone = PZ_INSIDE;
    if (m_bFixed || !m_bMoved)
        return;
    const int mx = m_pMaxXPos ? *m_pMaxXPos : 0;
    const int my = m_pMaxYPos ? *m_pMaxYPos : 0;
    // Pulls the rectangle back inside 0..max. Example: left -300 and right 9779 give a span of
    // 10080, so right becomes 10080 (if within mx) and left becomes 0.
    if (n.left() < 0) {
        n.setRight(qMin(n.right() - n.left() + 1, mx));
        n.setLeft(0);
    } else if (n.right() > mx) {
        n.setLeft(qMax(0, mx - (n.right() - n.left() + 1)));
        n.setRight(mx);
    }
    if (n.top() < 0) {
        n.setBottom(qMin(n.bottom() - n.top() + 1, my));
        n.setTop(0);
    } else if (n.bottom() > my) {
        n.setTop(qMax(0, my - (n.bottom() - n.top() + 1)));
        n.setBottom(my);
    }
    // m_oPosRect is not changed here. The owner decides whether to call SetPosRect; until it does,
    // RefreshGeometry puts the widget back at the old position.
    if (n.left() != m_oPosRect.left() || n.top() != m_oPosRect.top() || n.right() != m_oPosRect.right()
        || n.bottom() != m_oPosRect.bottom())
        emit pane_moved(n);
}

#include "moc_wall_pane_base.cpp"
