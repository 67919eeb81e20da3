#pragma once
// One element on the map canvas: a hot spot (a channel: pin with the
// channel's icon) or a hot zone (a map on the map: tag). It keeps its size in
// screen pixels at every zoom, shows its name under it and, in review mode,
// blinks an alarm dot while its element has alarms. In edit mode it is
// dragged (inside the picture; every moved item is saved), recoloured and
// deleted; in review mode a hot spot opens live video in a pop-up, playback,
// its alarm texts, and clears its alarms.

#include <QAction>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include "records_emap.h"
#include "svc_types.h"

class MapWidget;
class QActionGroup;
class QGraphicsPixmapItem;
class QMenu;
class WidgetForm;

class MapGraphicsItem : public QObject, public QGraphicsItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    MapGraphicsItem(const CEmapPointBean& point, bool isCloud);
    ~MapGraphicsItem() override;

    // Replaces the record and reloads the icon.
    void SetPoint(const CEmapPointBean& point);
    // Blinks (600 ms) while alarming.
    void SetAlarmState(bool alarming);
    // The dot is blinking: the item is on the blink clock.
    bool IsBlinking() const;
    // The icon and the channel state from the service.
    void UpdateIcon();
    // Shows or hides the alarm dot (the blink's phase).
    void SetDotShown(bool shown);
    QString LabelText() const { return m_label; }
    // Stores the colour and saves it; a refused save puts the old colour back.
    void SetColor(int index);
    bool IsHotZone() const { return point.kind != EMAP_KIND_POINT; }

    // Where the name goes under the icon: as wide as the name needs, from the
    // icon's width plus 40 up to kLabelMaxWidth; longer names are elided.
    QRectF LabelRect() const;
    static constexpr int kLabelMaxWidth = 200;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // What the canvas reads (and, for mapWidget, sets).
    bool isReviewMode = false;
    bool isDotShown = false; // written through SetDotShown
    QRect iconRect;
    QPixmap icon;
    QPixmap alarmDot;
    CEmapPointBean point;
    int chnType = CHANNEL_TYPE_NONE;
    QPointer<WidgetForm> liveWdt;
    MapWidget* mapWidget = nullptr;
    bool isLiveWdtHidden = true;
    bool isAlarming = false;
    bool isCloud = false;

    QMenu* EditMenu() const { return editMenu; }
    QMenu* ReviewMenu() const { return reviewMenu; }

signals:
    void backToSlefMap(COMMON_ID id);
    void clearAlarmSig(MapGraphicsItem* item, bool showMsg);
    void deleteItemSelf(MapGraphicsItem* item);
    void showAlarmDlgSig(COMMON_ID id);
    void playbackSig(COMMON_ID chnId);
    void openVideo(WidgetForm* liveWdt, MapGraphicsItem* item);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* item);
    void selectOrignals();
    void wdtStatusChanged();

public slots:
    void deleteActionTriggered();
    void setReviewMode(bool isReviewMode);
    void ShowHideDot();
    void clearAlarmActionTriggered();
    void showAlarmActionTriggered();
    void preview();
    void playback();
    void wdtClosedSlot(WidgetForm* form);
    void showVideoSlot(bool show);
    void onChangeColor(QAction* action);
    void closePlayView();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void InitMenus();
    // The marker's outline for the icon's size; the label's text for the name.
    void UpdateMarker();
    void UpdateLabel();
    // Opens a menu as a right press would select, then hands the press on.
    void RunMenu(QMenu* menu, QGraphicsSceneMouseEvent* event);
    // The selected items (this one included) and where each stood at the press.
    void RememberDragStart();
    // The icon's extent in scene units at the canvas's zoom.
    QSizeF IconSceneSize() const;
    // Saves the item's position; a refused save puts it back to `before`.
    bool SavePosition(const QPointF& before);
    static void ShowFailure(int code);
    // The marker filled and outlined in these colours; `origin` is where its
    // top-left goes in item coordinates.
    QPixmap MarkerPicture(const QColor& pen, const QColor& brush, qreal dpr, QPoint& origin) const;
    void DrawMarker(QPainter* painter, const QColor& pen, const QColor& brush) const;
    // Measures the name for LabelRect, once per name.
    void MeasureLabel();
    // The label's text in this colour, laid out once; `origin` is where its
    // top-left goes in item coordinates.
    QPixmap LabelPicture(const QColor& pen, qreal dpr, QPoint& origin) const;
    qreal labelTextWidth = 0;
    qreal labelHeight = 15;

    QMenu* editMenu = nullptr;
    QMenu* reviewMenu = nullptr;
    QMenu* colorMenu = nullptr;
    QAction* deleteAction = nullptr;
    QAction* showAlarmAction = nullptr;
    QAction* clearAlarmAction = nullptr;
    QAction* liveViewAction = nullptr;
    QAction* playbackAction = nullptr;
    QAction* colorActions[7] = {};
    QActionGroup* colorGroup = nullptr;

    // A drag: the cursor's scene position at the press and each dragged item's start.
    QPointF m_pressScenePos;
    QHash<MapGraphicsItem*, QPair<QPointer<MapGraphicsItem>, QPointF>> m_dragStart;
    bool m_dragging = false;

    // Made when the icon or the name changes, not on every paint.
    QPainterPath m_marker;
    // The marker as last drawn (shared with items alike); remade when the
    // shape, the colours or the screen's pixel ratio change.
    QPixmap m_markerPicture;
    QPoint m_markerOrigin;
    QColor m_markerPen;
    QColor m_markerBrush;
    QString m_label;
    QFont m_labelFont;
    // The label as last drawn; remade when the text, the font, the colour or
    // the screen's pixel ratio change.
    QPixmap m_labelPicture;
    QPoint m_labelOrigin;
    QColor m_labelPen;
    QGraphicsPixmapItem* m_pDot = nullptr; // a child: deleted with the item
};
