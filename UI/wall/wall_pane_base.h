#pragma once
// A rectangle on a wall canvas that the operator moves and resizes with the
// mouse: the base of the wall windows (and of the LED areas to come). It
// keeps its widget geometry in canvas pixels and its position on the wall in
// position units, and never converts between them itself: it asks its canvas
// through the conversion signals, which must reach the canvas directly (their
// out-parameters are read as soon as the emission returns). A move changes
// only the geometry; on release it reports the new position with pane_moved
// and leaves the decision to its owner.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "records_wall.h"

class WallScene;
namespace Ui {
class WallPaneBase;
}

// The part of the rectangle under the cursor: an edge or corner resizes,
// inside moves.
enum PANE_ZONE_E : int {
    PZ_TOP = 0,
    PZ_BOTTOM = 1,
    PZ_LEFT = 2,
    PZ_RIGHT = 3,
    PZ_TOP_LEFT = 4,
    PZ_BOTTOM_LEFT = 5,
    PZ_BOTTOM_RIGHT = 6,
    PZ_TOP_RIGHT = 7,
    PZ_INSIDE = 8
};

class WallPaneBase : public QWidget {
    Q_OBJECT

public:
    // The maxima are the canvas's columns x 10080 and rows x 10080, read at
    // every use; the parent is the canvas.
    WallPaneBase(const int* maxXPos, const int* maxYPos, QWidget* parent);
    ~WallPaneBase() override;

    // Places the rectangle at a position (nothing, logged, while the canvas
    // knows no wall size).
    void SetPosRect(const QRect& pos);
    void RefreshGeometry();
    const QRect& GetPosRect() const { return m_oPosRect; }
    void SetFixed(bool fixed) { m_bFixed = fixed; }
    bool IsFixed() const { return m_bFixed; }
    PANE_ZONE_E GetZone() const { return m_nZone; }

    // The zone of a cursor position M with the widget's corners TL and BR on
    // the screen: bands three pixels wide along each edge, corners first.
    static PANE_ZONE_E ZoneAt(const QPoint& m, const QPoint& topLeft, const QPoint& bottomRight);
    static Qt::CursorShape CursorOf(PANE_ZONE_E zone);

signals:
    void pane_moved(QRect& oArea);
    void convert_screen_2_pos_x(int nPosX, qint32& lPosX);
    void convert_screen_2_pos_y(int nPosY, qint32& lPosY);
    void convert_pos_2_screen(QRect oArea, QRect& oRect);
    void convert_pos_2_pixel(QRect oArea, QRect& oRect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint32 ConvX(int x);
    qint32 ConvY(int y);
    void Drag(QMouseEvent* event);

    Ui::WallPaneBase* ui;
    bool m_bPressed = false;
    QPoint m_oPressOffset;
    PANE_ZONE_E m_nZone = PZ_INSIDE;
    bool m_bFixed = false;
    bool m_bMoved = false;
    QRect m_oPosRect;
    const int* m_pMaxXPos;
    const int* m_pMaxYPos;
    WallScene* m_pScene;
    CVideoWallInfo m_wall;
};
