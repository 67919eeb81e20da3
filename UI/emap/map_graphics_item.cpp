/*
 * Draws one point of a map on the canvas. The point is either a hot spot bound to a channel or a
 * hot zone that leads to another map, shown as a marker (a pin or a tag), an icon, a name label
 * and an alarm dot. UpdateIcon asks the service for the channel, and for the device when the point
 * is cloud, then derives the marker and label geometry from the icon's size. paint copies the
 * marker and the label from cached pictures. Every alarming item toggles its dot on one shared
 * EmapBlinkClock. In edit mode, a right click opens the colour/delete menu and a left drag moves
 * all selected items, saving their positions on release. In review mode, the item offers a live
 * pop-up per item and alarm actions.
 */
#include "emap/map_graphics_item.h"

#include <algorithm>

#include <QActionGroup>
#include <QApplication>
#include <QBasicTimer>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QTimerEvent>
#include <QVector>

#include <cmath>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "emap/emap_defs.h"
#include "emap/map_cloud.h"
#include "emap/map_colors.h"
#include "emap/mapwidget.h"
#include "kit/kit_resources.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

namespace {

constexpr int kBlinkMs = 600;
constexpr int kBlinkTickMs = 300;
// 600 / 300 gives 2 ticks per blink, so there are two phase slots.
constexpr int kBlinkTicks = kBlinkMs / kBlinkTickMs;

// Every blinking item of the client on one clock of 300 ms ticks. An item
// toggles its dot every second tick counted from the tick it started on, so
// it shows 600 ms and hides 600 ms in a phase of its own (to a tick), while
// the scene repaints the toggles of a tick in one pass: each pass walks every
// item of the map, so one pass per item and toggle is what a storm costs.
class EmapBlinkClock : public QObject {
public:
    // The clock, made on first use; `create` false: null when there is none.
    static EmapBlinkClock* Instance(bool create = true)
    {
        // A QPointer, so Instance returns null once the application object, as parent, has
        // destroyed the clock.
        static QPointer<EmapBlinkClock> clock;
        if (!clock && create)
            clock = new EmapBlinkClock(QCoreApplication::instance());
        return clock;
    }
    void Add(MapGraphicsItem* item)
    {
        // A second Add is ignored, so the item keeps its phase.
        if (m_phase.contains(item))
            return;
        // Example: an item added while m_tick is 7 gets phase 1. The next ticks are 8 (slot 0) and
        // 9 (slot 1), so its first toggle comes two ticks (600 ms) later and recurs every 600 ms.
        const int phase = static_cast<int>(m_tick % kBlinkTicks);
        m_phase.insert(item, phase);
        m_due[phase].append(item);
        // The timer runs only while at least one item blinks.
        if (!m_timer.isActive())
            m_timer.start(kBlinkTickMs, this);
    }
    void Remove(MapGraphicsItem* item)
    {
        const auto it = m_phase.find(item);
        // Unknown items are ignored; removing the last one stops the timer, and the next Add
        // starts it again.
        if (it == m_phase.end())
            return;
        m_due[it.value()].removeOne(item);
        m_phase.erase(it);
        if (m_phase.isEmpty())
            m_timer.stop();
    }
    bool Has(const MapGraphicsItem* item) const { return m_phase.contains(const_cast<MapGraphicsItem*>(item)); }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // Timers other than the blink timer go to the base class.
        if (event->timerId() != m_timer.timerId())
            return QObject::timerEvent(event);
        ++m_tick;
        // A copy: a toggle may end an item's blinking.
        const QVector<MapGraphicsItem*> due = m_due[m_tick % kBlinkTicks];
        for (MapGraphicsItem* item : due) {
            // Skips items removed after the copy was taken, including destroyed ones, since the
            // destructor removes itself from the clock.
            if (m_phase.contains(item))
                item->ShowHideDot();
        }
    }

private:
    explicit EmapBlinkClock(QObject* parent)
        : QObject(parent)
    {
    }
    QBasicTimer m_timer;
    qint64 m_tick = 0;
    QHash<MapGraphicsItem*, int> m_phase;
    QVector<MapGraphicsItem*> m_due[kBlinkTicks];
};

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

MapGraphicsItem::MapGraphicsItem(const CEmapPointBean& p, bool cloud)
{
    // ItemIgnoresTransformations keeps the item at screen size whatever the zoom, which is why
    // IconSceneSize divides by the view's scale.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    chnType = CHANNEL_TYPE_NONE;
    isCloud = cloud;
    point = p;
    // Measured before UpdateIcon, because a size change there calls UpdateLabel, which needs
    // labelTextWidth.
    MeasureLabel();
    UpdateIcon();
    UpdateMarker(); // also when the icon could not be read
    UpdateLabel();
    isDotShown = false;
    isAlarming = false;
    isReviewMode = false;
    isLiveWdtHidden = true;
    // Built after point is set, since the review menu depends on the channel's type.
    InitMenus();
    alarmDot = QPixmap(QStringLiteral(":/pic/status/alarm_dot.png"));
    // The blinking dot is an item of its own: a blink repaints the dot alone.
    m_pDot = new QGraphicsPixmapItem(alarmDot, this);
    m_pDot->setAcceptedMouseButtons(Qt::NoButton);
    m_pDot->setAcceptHoverEvents(false);
    m_pDot->setVisible(false);
    // The dot sits at the icon's right edge, 5 px above its top; UpdateIcon moves it when the icon
    // size changes.
    m_pDot->setPos(iconRect.width(), -5);
    setToolTip(QString::fromUtf8(point.name.c_str()));
}

MapGraphicsItem::~MapGraphicsItem()
{
    if (EmapBlinkClock* clock = EmapBlinkClock::Instance(false))
        clock->Remove(this);
    delete editMenu;
    delete reviewMenu;
    if (liveWdt)
        liveWdt->deleteLater();
}

void MapGraphicsItem::SetPoint(const CEmapPointBean& p)
{
    point = p;
    // Measured before UpdateIcon, and UpdateLabel is called regardless, because the name can
    // change while the icon's size stays the same.
    MeasureLabel();
    setToolTip(QString::fromUtf8(point.name.c_str()));
    UpdateIcon();
    UpdateLabel();
    update();
}

void MapGraphicsItem::UpdateIcon()
{
    // The type stays NONE for hot zones, for channels the service does not know, and when a cloud
    // device is gone.
    chnType = CHANNEL_TYPE_NONE;
    QPixmap loaded;
    if (IsHotZone()) {
        loaded = CompiledPicture(QStringLiteral(":/pic/minibtn/hot_area.png"));
    } else {
        CDeviceBean dev;
        if (isCloud) {
            // The device is found by its code; a device that is gone leaves the icon as it was.
            if (Svc()->DevGetElement(point.deviceKey, dev) != SVC_OK)
                return;
            // For a cloud point, linkedId is rewritten to the channel on the device that was
            // found, and the device's status replaces the channel's.
            point.linkedId = mapcloud::ChannelOnDevice(point.linkedId, dev);
        }
        CChannelBean chn;
        if (Svc()->GetChnInfo(point.linkedId, chn) != SVC_OK) {
            loaded = CompiledPicture(QStringLiteral(":/pic/minibtn/hot_point.png"));
        } else {
            if (isCloud)
                chn.status = dev.status;
            chnType = chn.type;
            loaded = CompiledPicture(TxtRc::GetChnIconPath(chn, isCloud));
        }
    }
    // A refresh of every item mostly finds the pictures they show: those are
    // not painted again.
    const bool changed = loaded.cacheKey() != icon.cacheKey();
    icon = loaded;
    const QRect rect = loaded.isNull() ? QRect(0, 0, 0, 0) : loaded.rect();
    // A state change mostly swaps a picture of the same size: the geometry,
    // the marker and the label stay.
    if (rect != iconRect) {
        prepareGeometryChange();
        iconRect = rect;
        UpdateMarker();
        UpdateLabel();
        if (m_pDot)
            m_pDot->setPos(iconRect.width(), -5);
    }
    if (changed)
        update();
}

void MapGraphicsItem::MeasureLabel()
{
    // labelTextWidth feeds LabelRect, which is part of boundingRect, so the scene must be told
    // before it changes.
    prepareGeometryChange();
    const QFontMetrics metrics(QApplication::font());
    // The text width gets 4 px of padding; the height is at least 15 px.
    labelTextWidth = metrics.horizontalAdvance(QString::fromUtf8(point.name.c_str())) + 4;
    labelHeight = std::max(15, metrics.height());
}

void MapGraphicsItem::UpdateMarker()
{
    // A pin (hot spot) or a tag (hot zone) around the icon, made once per icon.
    const qreal w = iconRect.width();
    const qreal h = iconRect.height();
    QPainterPath marker;
    if (IsHotZone()) {
        // The tag extends 3 px past the icon on each side and 2 px above and below it. A 12 px
        // wide tip starts 1 px inside the bottom edge and hangs 5 px below it.
        const QRectF frame(-3, -2, w + 6, h + 4);
        marker.addRect(frame);
        const qreal cx = frame.center().x();
        const qreal b = frame.bottom();
        QPolygonF tip;
        tip << QPointF(cx + 6, b - 1) << QPointF(cx, b + 5) << QPointF(cx - 6, b - 1);
        QPainterPath tipPath;
        tipPath.addPolygon(tip);
        tipPath.closeSubpath();
        marker = marker.united(tipPath);
    } else {
        const qreal W = w + 6;
        const qreal H = h + 6;
        const QRectF circle(-3, -3, W, H);
        marker.addEllipse(circle);
        const QPointF c = circle.center();
        QPolygonF pin;
        // The side points lie on the circle at 45 degrees, because W/2.828 is the radius over the
        // square root of 2; the tip is 1.414 radii below the centre. Example: a 24x24 icon gives a
        // 30x30 circle centred at (12,12), side points near (12±10.6, 22.6) and the tip near (12,
        // 33.2).
        pin << c << QPointF(c.x() + W / 2.828, c.y() + H / 2.828) << QPointF(c.x(), c.y() + H / 1.414)
            << QPointF(c.x() - W / 2.828, c.y() + H / 2.828) << c;
        QPainterPath pinPath;
        pinPath.addPolygon(pin);
        pinPath.closeSubpath();
        marker = marker.united(pinPath);
    }
    m_marker = marker;
    // Cleared so paint builds a fresh picture of the new shape.
    m_markerPicture = QPixmap();
}

QRectF MapGraphicsItem::LabelRect() const
{
    const qreal w = iconRect.width();
    // The width is the larger of icon width plus 40 and the text width, capped at kLabelMaxWidth,
    // and is centred under the icon 10 px below it. Example: a 24 px icon with a 30 px name gives
    // width 64, starting at x = -20.
    const qreal width = std::min<qreal>(std::max<qreal>(w + 40, labelTextWidth), kLabelMaxWidth);
    return QRectF(w / 2 - width / 2, iconRect.height() + 10, width, labelHeight);
}

void MapGraphicsItem::UpdateLabel()
{
    // The name, cut to the label's room with the font it is drawn in.
    m_labelFont = QApplication::font();
    const QFontMetrics metrics(m_labelFont);
    // Elided to the label's width, so a long name ends in an ellipsis instead of overflowing.
    m_label = metrics.elidedText(QString::fromUtf8(point.name.c_str()), Qt::ElideRight,
        static_cast<int>(LabelRect().width()));
    m_labelPicture = QPixmap();
}

void MapGraphicsItem::SetDotShown(bool shown)
{
    isDotShown = shown;
    if (m_pDot)
        m_pDot->setVisible(shown);
}

QRectF MapGraphicsItem::boundingRect() const
{
    // 20 px of margin round the icon plus 30 px more below it covers the marker, and the union
    // adds the label.
    return QRectF(-20, -20, iconRect.width() + 40, iconRect.height() + 50).united(LabelRect());
}

QPainterPath MapGraphicsItem::shape() const
{
    QPainterPath path;
    // Only the icon, with corners rounded by 5 percent, takes clicks; the marker's rim and the
    // label do not.
    path.addRoundedRect(QRectF(iconRect), 5, 5, Qt::RelativeSize);
    return path;
}

QPixmap MapGraphicsItem::MarkerPicture(const QColor& pen, const QColor& brush, qreal dpr, QPoint& origin) const
{
    // Room for the outline's half width and its antialiased edge.
    const QRectF bounds = m_marker.boundingRect().adjusted(-1, -1, 1, 1);
    // floor and ceil round the bounds outward to whole pixels, so no antialiased edge is clipped.
    origin = QPoint(static_cast<int>(std::floor(bounds.left())), static_cast<int>(std::floor(bounds.top())));
    const QSize size(static_cast<int>(std::ceil(bounds.right())) - origin.x(),
        static_cast<int>(std::ceil(bounds.bottom())) - origin.y());
    // Items of one kind, size and colour share the picture.
    const QString key = QStringLiteral("emap-marker/%1/%2x%3/%4/%5/%6")
                            .arg(IsHotZone() ? 1 : 0)
                            .arg(iconRect.width())
                            .arg(iconRect.height())
                            .arg(pen.rgba())
                            .arg(brush.rgba())
                            .arg(dpr);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Allocated at device pixels, with the ratio set, so it paints at logical size and stays sharp
    // on high-DPI screens.
    picture = QPixmap(size * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.translate(-origin);
    DrawMarker(&p, pen, brush);
    p.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap MapGraphicsItem::LabelPicture(const QColor& pen, qreal dpr, QPoint& origin) const
{
    // Laid out at the same place within its pixels as drawn directly, so the
    // glyphs fall as they would.
    const QRectF rect = LabelRect();
    origin = QPoint(static_cast<int>(std::floor(rect.left())), static_cast<int>(std::floor(rect.top())));
    const QSize size(static_cast<int>(std::ceil(rect.right())) - origin.x(),
        static_cast<int>(std::ceil(rect.bottom())) - origin.y());
    // Not shared between items, since each has its own text; paint keeps it in m_labelPicture.
    QPixmap picture(size * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(pen));
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(m_labelFont);
    p.drawText(rect.translated(-origin), Qt::AlignCenter, m_label);
    return picture;
}

void MapGraphicsItem::DrawMarker(QPainter* painter, const QColor& pen, const QColor& brush) const
{
    painter->setPen(QPen(pen));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(m_marker, brush);
    painter->drawPath(m_marker);
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QColor pen;
    QColor brush;
    QColor selPen;
    QColor selBrush;
    GetPointColors(point.colour, pen, brush, selPen, selBrush);
    const bool selected = isSelected();
    const QColor& markerPen = selected ? selPen : pen;
    const QColor& markerBrush = selected ? selBrush : brush;
    // A change of application font rebuilds the elided label and its picture.
    if (QApplication::font() != m_labelFont)
        UpdateLabel();
    // Antialiased stroking and text layout are most of a repaint: marker and
    // label are drawn once into pictures and copied, unless the painter
    // scales or turns.
    if (painter->worldTransform().type() <= QTransform::TxTranslate) {
        // Without a paint device the ratio defaults to 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Rebuilt only when selection changes the colours or the item moves to a screen with
        // another pixel ratio.
        if (m_markerPicture.isNull() || m_markerPen != markerPen || m_markerBrush != markerBrush
            || !qFuzzyCompare(m_markerPicture.devicePixelRatioF(), dpr)) {
            m_markerPicture = MarkerPicture(markerPen, markerBrush, dpr, m_markerOrigin);
            m_markerPen = markerPen;
            m_markerBrush = markerBrush;
        }
        painter->drawPixmap(m_markerOrigin, m_markerPicture);
        painter->drawPixmap(iconRect, icon);
        if (m_label.isEmpty())
            return;
        // The label is drawn in the marker's pen colour, so selecting the item redraws it as well.
        if (m_labelPicture.isNull() || m_labelPen != markerPen
            || !qFuzzyCompare(m_labelPicture.devicePixelRatioF(), dpr)) {
            m_labelPicture = LabelPicture(markerPen, dpr, m_labelOrigin);
            m_labelPen = markerPen;
        }
        painter->drawPixmap(m_labelOrigin, m_labelPicture);
        return;
    }
    // A scaling or rotating painter draws directly, because a copied picture would blur.
    DrawMarker(painter, markerPen, markerBrush);
    painter->drawPixmap(iconRect, icon);
    painter->setFont(m_labelFont);
    painter->drawText(LabelRect(), Qt::AlignCenter, m_label);
}

void MapGraphicsItem::InitMenus()
{
    // Both menus have no parent and are deleted in the destructor; the actions are owned by the
    // item.
    editMenu = new QMenu;
    colorMenu = editMenu->addMenu(tr("Color"));
    colorGroup = new QActionGroup(this);
    colorGroup->setExclusive(true);
    for (int i = 0; i < EMAP_COLOUR_COUNT; ++i) {
        // Action i stands for colour i; onChangeColor relies on that order.
        colorActions[i] = new QAction(GetColorName(i), this);
        colorGroup->addAction(colorActions[i]);
        colorMenu->addAction(colorActions[i]);
    }
    deleteAction = new QAction(tr("Delete"), this);
    editMenu->addAction(deleteAction);
    // Queued: the canvas may destroy the item once the menu and the press are done.
    connect(deleteAction, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered, Qt::QueuedConnection);
    connect(colorGroup, &QActionGroup::triggered, this, &MapGraphicsItem::onChangeColor);

    reviewMenu = new QMenu;
    // Hot zones get an empty review menu, and mousePressEvent never opens it for them.
    if (IsHotZone())
        return;
    CChannelBean chn;
    // Live view and playback are offered only for video channels, decided once when the item is
    // built.
    if (Svc()->GetChnInfo(point.linkedId, chn) == SVC_OK && chn.type == CHANNEL_TYPE_VIDEO) {
        liveViewAction = new QAction(tr("Live View"), this);
        playbackAction = new QAction(tr("Playback"), this);
        reviewMenu->addAction(liveViewAction);
        reviewMenu->addAction(playbackAction);
        connect(liveViewAction, &QAction::triggered, this, &MapGraphicsItem::preview);
        connect(playbackAction, &QAction::triggered, this, &MapGraphicsItem::playback);
    }
    showAlarmAction = new QAction(tr("Show Alarm Info"), this);
    clearAlarmAction = new QAction(tr("Clear Alarm"), this);
    reviewMenu->addAction(showAlarmAction);
    reviewMenu->addAction(clearAlarmAction);
    connect(showAlarmAction, &QAction::triggered, this, &MapGraphicsItem::showAlarmActionTriggered);
    connect(clearAlarmAction, &QAction::triggered, this, &MapGraphicsItem::clearAlarmActionTriggered);
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(point.id);
}

void MapGraphicsItem::playback()
{
    emit playbackSig(point.linkedId);
}

void MapGraphicsItem::setReviewMode(bool review)
{
    isReviewMode = review;
    // Leaving review clears the alarm, stops the blinking and hides the dot.
    if (!review) {
        isAlarming = false;
        if (EmapBlinkClock* clock = EmapBlinkClock::Instance(false))
            clock->Remove(this);
        SetDotShown(false);
        return;
    }
    std::list<long long> alarms;
    // The return code is not checked; the item blinks whenever the list comes back non-empty.
    Svc()->EmapGetRelatedAlarm(point.id, alarms);
    SetAlarmState(!alarms.empty());
}

void MapGraphicsItem::SetAlarmState(bool alarming)
{
    isAlarming = alarming;
    // A blinking item keeps its phase.
    if (alarming) {
        EmapBlinkClock::Instance()->Add(this);
        return;
    }
    if (EmapBlinkClock* clock = EmapBlinkClock::Instance(false))
        clock->Remove(this);
    // Hidden on stop, so the dot is not left lit halfway through a phase.
    SetDotShown(false);
}

bool MapGraphicsItem::IsBlinking() const
{
    // Instance(false), so a query never creates the clock.
    const EmapBlinkClock* clock = EmapBlinkClock::Instance(false);
    return clock && clock->Has(this);
}

void MapGraphicsItem::ShowHideDot()
{
    SetDotShown(!isDotShown);
}

void MapGraphicsItem::onChangeColor(QAction* action)
{
    // The colour index is found by matching the triggered action; an unknown action changes
    // nothing.
    for (int i = 0; i < EMAP_COLOUR_COUNT; ++i) {
        if (colorActions[i] == action) {
            SetColor(i);
            update();
            return;
        }
    }
}

void MapGraphicsItem::SetColor(int index)
{
    const int before = point.colour;
    point.colour = index;
    // A nonzero return means the service refused; paint sees the changed colour and rebuilds the
    // marker picture.
    if (const int rc = Svc()->EmapModifyElement(point)) {
        // The item shows what the service holds.
        point.colour = before;
        ShowFailure(rc);
    }
    update();
}

void MapGraphicsItem::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// ----------------------------------------------------------------- live pop-up

void MapGraphicsItem::preview()
{
    int status = 0;
    // Here a non-empty deviceKey marks a cloud point: the device's status decides, and linkedId is
    // resolved to the channel on that device. Otherwise only an online video channel can play.
    if (!point.deviceKey.empty()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(point.deviceKey, dev) != SVC_OK)
            return;
        point.linkedId = mapcloud::ChannelOnDevice(point.linkedId, dev);
        status = dev.status;
    } else {
        CChannelBean chn;
        if (Svc()->GetChnInfo(point.linkedId, chn) != SVC_OK || chn.type != CHANNEL_TYPE_VIDEO)
            return;
        status = chn.status;
    }
    // An offline source closes any open pop-up before reporting the failure.
    if (!IsOnlineStatus(status)) {
        if (liveWdt)
            wdtClosedSlot(liveWdt);
        ShowFailure(SVC_ERR_CHANNEL_OFFLINE);
        return;
    }
    if (!liveWdt) {
        // The limit applies only when a new window is needed; a point that already has one reuses
        // it.
        if (mapWidget && mapWidget->CountLiveWdt() >= EMAP_LIVE_LIMIT) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE,
                tr("Up to %1 channels of live video are allowed.").arg(EMAP_LIVE_LIMIT)));
            return;
        }
        // A tool window that stays on top, parented to the canvas.
        liveWdt = new WidgetForm(true, mapWidget, Qt::Tool | Qt::WindowStaysOnTopHint);
        connect(liveWdt, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
        connect(liveWdt, &WidgetForm::closePlayView, this, &MapGraphicsItem::closePlayView);
    }
    liveWdt->SetTitle(QString::fromUtf8(point.name.c_str()));
    liveWdt->GetVideoPlayDlg()->PlayLive(point.linkedId);
    emit openVideo(liveWdt, this);
    // The flag and signal let the canvas track open pop-ups.
    isLiveWdtHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::wdtClosedSlot(WidgetForm*)
{
    // The window may still be inside its own close handling: deleted later.
    if (liveWdt) {
        liveWdt->hide();
        liveWdt->deleteLater();
    }
    liveWdt = nullptr;
    isLiveWdtHidden = true;
    emit wdtStatusChanged();
}

void MapGraphicsItem::showVideoSlot(bool show)
{
    if (!liveWdt)
        return;
    // Showing acts only on a hidden window; hiding always applies.
    if (show && liveWdt->isHidden()) {
        liveWdt->show();
        isLiveWdtHidden = false;
    } else if (!show) {
        liveWdt->hide();
        isLiveWdtHidden = true;
    }
}

void MapGraphicsItem::closePlayView()
{
    if (!liveWdt)
        return;
    // Names the point whose stream dropped, then closes its window.
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_INFO, tr("%1 is disconnected from the network.").arg(QString::fromUtf8(point.name.c_str()))));
    liveWdt->close();
}

// ----------------------------------------------------------------- mouse

void MapGraphicsItem::RunMenu(QMenu* menu, QGraphicsSceneMouseEvent* event)
{
    // Selected as a left press would select it, then the menu, then the press as it was.
    const Qt::MouseButton button = event->button();
    event->setButton(Qt::LeftButton);
    QGraphicsItem::mousePressEvent(event);
    update();
    // The menu's event loop may destroy the item; the QPointer detects that so the item is not
    // touched afterwards.
    QPointer<MapGraphicsItem> guard(this);
    menu->exec(event->screenPos());
    if (!guard)
        return;
    event->setButton(button);
    QGraphicsItem::mousePressEvent(event);
    update();
}

void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A left press closes the alarm dialog; any other button asks the canvas to select this item
    // alone.
    if (event->button() == Qt::LeftButton)
        emit closeAlarmSig();
    else
        emit selectOne(this);

    // In edit mode a right press opens the edit menu; in review mode the review menu opens for hot
    // spots only, and a right press on a hot zone falls through to a plain press.
    if (event->button() == Qt::RightButton && !isReviewMode) {
        RunMenu(editMenu, event);
        return;
    }
    if (event->button() == Qt::RightButton && isReviewMode && !IsHotZone()) {
        RunMenu(reviewMenu, event);
        return;
    }
    QGraphicsItem::mousePressEvent(event);
    // Only a left press in edit mode records where a drag starts.
    if (event->button() == Qt::LeftButton && !isReviewMode) {
        m_pressScenePos = event->scenePos();
        RememberDragStart();
    }
    update();
}

void MapGraphicsItem::RememberDragStart()
{
    // Maps this item and every other selected item to a guard and its starting position; the
    // guards let items deleted mid-drag be skipped.
    m_dragStart.clear();
    m_dragging = false;
    m_dragStart.insert(this, qMakePair(QPointer<MapGraphicsItem>(this), pos()));
    if (!scene())
        return;
    for (QGraphicsItem* gi : scene()->selectedItems()) {
        auto* item = dynamic_cast<MapGraphicsItem*>(gi);
        if (item && item != this)
            m_dragStart.insert(item, qMakePair(QPointer<MapGraphicsItem>(item), item->pos()));
    }
}

QSizeF MapGraphicsItem::IconSceneSize() const
{
    qreal scale = 1.0;
    if (mapWidget) {
        const qreal m = mapWidget->transform().m11();
        if (m > 0)
            scale = m;
    }
    // Because the item ignores view transforms, its icon covers fewer scene units as the view
    // zooms in. Example: at zoom 2, a 24 px icon spans 12 units; a missing view or a non-positive
    // scale counts as 1.
    return QSizeF(iconRect.width() / scale, iconRect.height() / scale);
}

void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (isReviewMode) {
        // Ignored, so review mode never moves items.
        event->ignore();
        return;
    }
    // Shift held: the item does not move.
    if (event->modifiers() & Qt::ShiftModifier) {
        update();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || !scene()) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // Every dragged item follows the cursor and stays whole inside the picture.
    m_dragging = true;
    // Each item moves from its recorded start by the total cursor offset, so no error piles up
    // across moves.
    const QPointF delta = event->scenePos() - m_pressScenePos;
    const QRectF picture = scene()->sceneRect();
    for (auto it = m_dragStart.begin(); it != m_dragStart.end(); ++it) {
        MapGraphicsItem* item = it.value().first;
        if (!item)
            continue;
        const QSizeF extent = item->IconSceneSize();
        QPointF p = it.value().second + delta;
        // Clamped so the icon stays inside the scene. Example: a 0..1000 scene and a 24-unit icon
        // bound x to 0..976. The max keeps the range valid when the scene is narrower than the
        // icon.
        p.setX(qBound(picture.left(), p.x(), std::max(picture.left(), picture.right() - extent.width())));
        p.setY(qBound(picture.top(), p.y(), std::max(picture.top(), picture.bottom() - extent.height())));
        item->setPos(p);
    }
}

bool MapGraphicsItem::SavePosition(const QPointF& before)
{
    const int oldX = point.x;
    const int oldY = point.y;
    // Truncated toward zero: 12.7 becomes 12 and -0.5 becomes 0.
    point.x = static_cast<int>(std::trunc(pos().x()));
    point.y = static_cast<int>(std::trunc(pos().y()));
    // A nonzero return restores both the stored and the shown position, then reports the failure.
    if (const int rc = Svc()->EmapModifyElement(point)) {
        point.x = oldX;
        point.y = oldY;
        setPos(before);
        ShowFailure(rc);
        return false;
    }
    return true;
}

void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isReviewMode) {
        // The drag state is copied and cleared first, so the next press starts fresh even after an
        // early return.
        const auto starts = m_dragStart;
        m_dragStart.clear();
        const bool dragged = m_dragging;
        m_dragging = false;
        const QPointF before = starts.contains(this) ? starts.value(this).second : pos();
        // This item is always saved, even after a click with no movement. Other items are saved
        // only after a real drag moved them, each with its own start to roll back to.
        bool saved = SavePosition(before);
        if (dragged) {
            for (auto it = starts.begin(); it != starts.end(); ++it) {
                MapGraphicsItem* item = it.value().first;
                if (item && item != this && item->pos() != it.value().second)
                    item->SavePosition(it.value().second);
            }
        }
        // When this item's save fails, the base release and selectOrignals are skipped.
        if (!saved)
            return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // A hot zone leads to its own map by id; a hot spot opens live view only in review mode.
    if (IsHotZone())
        emit backToSlefMap(point.id);
    else if (isReviewMode)
        preview();
}

QVariant MapGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Passes every change to the base class unchanged.
    return QGraphicsItem::itemChange(change, value);
}

#include "moc_map_graphics_item.cpp"
