// WallScene: painting the screens, the grid, the margins, the window outlines
// of the LED view, the hint and the rubber band.
#include <QPainter>
#include <QPixmap>

#include "wall/wall_scene.h"

namespace {

// kCellFill is the brush of offline screens and of the grid pass. kDim is the pen of offline
// captions and window outlines, and kCaption the pen of online captions and the hint text.
const QColor kCellFill(0x37, 0x44, 0x57);
const QColor kBlack(0, 0, 0);
const QColor kCaption(0xff, 0xff, 0xff);
const QColor kDim(0x6f, 0x7b, 0x8c);
const QColor kHintBack(0x23, 0x3f, 0x62);
const QColor kBandPen(0x64, 0x64, 0x64);

} // namespace

// With no columns or rows nothing of the wall is drawn. Otherwise the cached background is copied
// into the damaged area, and the LED outlines and rubber band are drawn live over it, so a moving
// band never rebuilds the cache.
void WallScene::paintEvent(QPaintEvent* event)
{
    if (m_wall.columns != 0 && m_wall.rows != 0) {
        // Screens, captions, grid, margins and hint change only with the wall,
        // its captions, the size or the mode: drawn once, then copied.
        const qreal dpr = devicePixelRatioF();
        // The cache is sized in device pixels: an 800 by 600 widget at ratio 1.5 needs a 1200 by
        // 900 pixmap, and a change of either value rebuilds it.
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        if (m_bBackgroundDirty || m_background.size() != pixels || m_nBackgroundMode != m_nSceneMode) {
            m_background = QPixmap(pixels);
            m_background.setDevicePixelRatio(dpr);
            m_background.fill(QColor(0x1b, 0x27, 0x38));
            {
                QPainter painter(&m_background);
                PaintScreens(painter);
            }
            {
                QPainter painter(&m_background);
                PaintGrid(painter);
            }
            {
                QPainter painter(&m_background);
                PaintMargins(painter);
            }
            // This is the same test as for the rubber band below: the hint shows only where a band
            // can be dragged.
            if (m_nSceneMode != SCENE_MODE_SELECT && m_cap.freeWindow != 0) {
                QPainter painter(&m_background);
                PaintHint(painter);
            }
            m_bBackgroundDirty = false;
            m_nBackgroundMode = m_nSceneMode;
        }
        QPainter painter(this);
        // The pixmap is addressed in device pixels, so the source is the event rectangle scaled:
        // at ratio 2 the area at (10,20), 100 by 50, reads the pixmap from (20,40), 200 by 100.
        painter.drawPixmap(event->rect(), m_background,
            QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
        if (m_nShowType == SHOW_LEDS) {
            QPainter outlines(this);
            PaintOutlines(outlines);
        }
        if (m_nSceneMode != SCENE_MODE_SELECT && m_cap.freeWindow != 0 && m_bBandVisible) {
            QPainter band(this);
            PaintRubberBand(band);
        }
    }
    // The base widget paints last, over the scene, whether or not a wall is set.
    WaitTaskWidget::paintEvent(event);
}

// Cells in position units are mapped to widget pixels corner by corner. Only offline cells get a
// filled rectangle with a black border; online cells keep the background colour under a white
// caption.
void WallScene::PaintScreens(QPainter& painter)
{
    painter.setBrush(kCellFill);
    for (int i = 0; i < m_cells.size(); ++i) {
        const ScreenCell& cell = m_cells.at(i);
        QRect r;
        r.setCoords(Pos2ScreenX(cell.rect.left()), Pos2ScreenY(cell.rect.top()),
            Pos2ScreenX(cell.rect.right()), Pos2ScreenY(cell.rect.bottom()));
        // The flag and caption lists may be shorter than the cell list: a missing flag counts as
        // offline and a missing caption as empty.
        const bool online = i < m_cellOnline.size() && m_cellOnline.at(i);
        if (online) {
            painter.setPen(kCaption);
        } else {
            painter.setPen(kBlack);
            painter.drawRect(r);
            painter.setPen(kDim);
        }
        // A caption wider than its screen is cut at its end, not at both.
        const QString caption = i < m_captions.size() ? m_captions.at(i) : QString();
        painter.drawText(
            r, Qt::AlignCenter, painter.fontMetrics().elidedText(caption, Qt::ElideRight, r.width() - 4));
    }
}

void WallScene::PaintGrid(QPainter& painter)
{
    painter.setBrush(kCellFill);
    painter.setPen(kBlack);
    const int cw = CanvasWidth();
    const int ch = CanvasHeight();
    for (int i = 0; i < m_wall.rows; ++i) {
        // A line follows every row and column, the last one included. Three rows draw lines at
        // one, two and three screens' worth of units, and the top and left edges get none.
        const int y = Pos2ScreenY((i + 1) * POS_UNITS_PER_SCREEN);
        painter.drawLine(0, y, cw, y);
    }
    for (int j = 0; j < m_wall.columns; ++j) {
        const int x = Pos2ScreenX((j + 1) * POS_UNITS_PER_SCREEN);
        painter.drawLine(x, 0, x, ch);
    }
}

void WallScene::PaintMargins(QPainter& painter)
{
    painter.setBrush(kBlack);
    QRect right;
    // The strip right of the canvas and the strip below it are blacked out to the widget's edge;
    // the two overlap in the bottom-right corner.
    right.setCoords(CanvasWidth(), 0, width(), height());
    QRect below;
    below.setCoords(0, CanvasHeight(), width(), height());
    painter.drawRect(right);
    painter.drawRect(below);
}

void WallScene::PaintOutlines(QPainter& painter)
{
    painter.setPen(kDim);
    painter.setBrush(kBlack);
    for (const CVideoWallSceneWndBean& wnd : m_scene.windows) {
        QRect r;
        r.setCoords(
            Pos2ScreenX(wnd.left), Pos2ScreenY(wnd.top), Pos2ScreenX(wnd.right), Pos2ScreenY(wnd.bottom));
        painter.drawRect(r);
        if (!m_bCoordOverlay)
            continue;
        // The overlay shows the window's corners in wall pixels, converted by m_coords, not the
        // widget pixels it is drawn at.
        const QRect px = m_coords.Pos2Pixel(PosRect(wnd.left, wnd.top, wnd.right, wnd.bottom));
        // setCoords keeps right and bottom inclusive, hence the +1 in the text box's width and
        // height.
        painter.drawText(QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1),
            Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                .arg(px.left())
                .arg(px.top())
                .arg(px.right())
                .arg(px.bottom()));
    }
}

void WallScene::PaintHint(QPainter& painter)
{
    const QPixmap icon(QStringLiteral(":/pic/status/right-click-icon.png"));
    const QString text = tr("Right-click and drag to open a window.");
    const QRect bound = painter.fontMetrics().boundingRect(text);
    // t is the text width plus 8 pixels of padding, and the strip is 16 pixels, icon, text, 16
    // pixels, centred at the canvas top. A 200-pixel text, a 24-pixel icon and a 1000-pixel canvas
    // give t = 208 and x = (1000 - 264) / 2 = 368.
    const int t = bound.right() - bound.left() + 1 + 8;
    const int i = icon.width();
    const int h = icon.height();
    const int x = (CanvasWidth() - (t + i + 32)) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHintBack);
    painter.drawRoundedRect(QRect(x, 0, t + i + 33, h + 1), 3, 3);
    painter.drawPixmap(x + 16, 0, icon);
    painter.setPen(kCaption);
    QRect textRect;
    textRect.setCoords(x + 16 + i, 0, x + 16 + i + t, h);
    painter.drawText(textRect, Qt::AlignCenter, text);
}

void WallScene::PaintRubberBand(QPainter& painter)
{
    painter.setBrush(kBlack);
    painter.setPen(QPen(kBandPen, 1, Qt::DotLine));
    painter.drawRect(GetRubberBand());
}

QRect WallScene::GetRubberBand() const
{
    // A hidden band yields an empty rectangle; otherwise the band spans from the press point to
    // the latest drag point.
    if (!m_bBandVisible)
        return QRect();
    QRect band;
    band.setCoords(m_drawPressPoint.x(), m_drawPressPoint.y(), m_bandPoint.x(), m_bandPoint.y());
    return band;
}
