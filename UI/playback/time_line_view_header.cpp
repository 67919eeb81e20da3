/*
 * Draws and drives the time axis above the timeline rows: m_centre and m_nSpan give the window in
 * seconds, m_nDivisions the tick step and m_date its day. SetZoom, the scroll slots, dragging and
 * SetCenterTime move the centre. Clamp limits it to the day unless m_bCrossDay is set, and
 * RollDate moves m_date when the centre leaves the day. Each of these paths ends in
 * timeLineChanged through Announce. The paint draws ticks, lock flags, the play position and
 * either a lock's remark or the time under the tip.
 */
#include "playback/time_line_view_header.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "common_util.h"
#include "playback/timeline_math.h"

namespace tlm = timelinemath;

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(21);
    setMouseTracking(true);
    // Starts centred on noon of today.
    QDateTime noon = QDateTime::currentDateTime();
    noon.setTime(QTime(12, 0, 0));
    m_centre = double(noon.toSecsSinceEpoch());
    m_date = noon.date();
    // Same-thread connection, so emitting the signal from the paint sets m_paintedTipX before the
    // paint goes on.
    connect(this, &TimeLineViewHeader::sig_setTipPosOri, this, &TimeLineViewHeader::onSetTipPosOri);
}

int TimeLineViewHeader::TrackWidth() const
{
    // The first section's width, falling back to the widget width when there is no section or it
    // has no size.
    const int w = count() > 0 ? sectionSize(0) : width();
    return w > 0 ? w : width();
}

void TimeLineViewHeader::SetCenterTime(N_TIME_T time)
{
    // m_date follows the new time before Clamp, so the clamp uses the new time's day.
    m_date = tlm::DayOf(time);
    m_centre = double(time);
    Clamp();
    viewport()->update();
    Announce();
}

void TimeLineViewHeader::SetZoom(int index)
{
    if (index < 0 || index >= tlm::kZoomSteps)
        return;
    const int newSpan = tlm::SpanAt(index);
    const int width = TrackWidth();
    // With the tip inside the track, the new centre comes from tlm::ZoomAround at the tip position
    // and SetCenterTime takes its day; otherwise the centre stays and only the span changes.
    if (m_tipX > 0 && m_tipX < width) {
        const double centre = tlm::ZoomAround(m_centre, m_nSpan, newSpan, m_tipX, width);
        m_nSpan = newSpan;
        m_nDivisions = tlm::DivisionsAt(index);
        SetCenterTime(static_cast<N_TIME_T>(centre));
        return;
    }
    m_nSpan = newSpan;
    m_nDivisions = tlm::DivisionsAt(index);
    Clamp();
    viewport()->update();
    Announce();
}

void TimeLineViewHeader::SetPlayPos(N_TIME_T time)
{
    m_playPos = time;
    viewport()->update();
}

void TimeLineViewHeader::SetTipX(int x)
{
    m_tipX = x;
    emit sigtimeTip(m_tipX);
}

N_TIME_T TimeLineViewHeader::GetTipTime() const
{
    return tlm::TimeAtX(m_centre, m_nSpan, m_tipX, TrackWidth());
}

N_TIME_T TimeLineViewHeader::GetStartTime() const
{
    return static_cast<N_TIME_T>(tlm::WindowStart(m_centre, m_nSpan));
}

void TimeLineViewHeader::onClickLeft()
{
    // One division per click: a span of 3600 in 6 divisions moves the centre 600 s; with no
    // divisions only the clamp and roll happen.
    if (m_nDivisions > 0)
        m_centre -= m_nSpan / m_nDivisions;
    Clamp();
    RollDate();
}

void TimeLineViewHeader::onClickRight()
{
    if (m_nDivisions > 0)
        m_centre += m_nSpan / m_nDivisions;
    Clamp();
    RollDate();
}

void TimeLineViewHeader::onSetTipPosOri()
{
    m_paintedTipX = m_tipX;
}

void TimeLineViewHeader::Clamp()
{
    if (!m_bCrossDay)
        m_centre = tlm::ClampToDay(m_centre, m_nSpan, m_date);
}

void TimeLineViewHeader::RollDate()
{
    // Moves at most one day per call, back when the centre is before the day and forward when
    // after; date_changed is emitted only then, while the update and Announce always follow.
    if (double(tlm::DayStart(m_date)) > m_centre) {
        m_date = m_date.addDays(-1);
        emit date_changed(m_date);
    } else if (m_centre > double(tlm::DayEnd(m_date))) {
        m_date = m_date.addDays(1);
        emit date_changed(m_date);
    }
    viewport()->update();
    Announce();
}

void TimeLineViewHeader::Announce()
{
    emit timeLineChanged(static_cast<long>(m_centre), m_nSpan);
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    m_lastPos = event->pos();
    emit click_header();
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const int shift = pos.x() - m_lastPos.x();
        const int width = TrackWidth();
        // Dragging right moves the window earlier: with a span of 86400 on 864 px, 10 px right
        // moves the centre back 1000 s.
        if (width > 0)
            m_centre -= double(m_nSpan) * shift / width;
        Clamp();
        RollDate();
    } else {
        setCursor(Qt::OpenHandCursor);
    }
    // The tip follows the pointer whether or not a button is held.
    m_lastPos = pos;
    m_tipX = pos.x();
    emit sigtimeTip(m_tipX);
    viewport()->update();
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QColor back(0x26, 0x30, 0x40);
    painter->fillRect(rect, back);
    // Other sections are only filled with the background.
    if (logicalIndex != 0)
        return;
    const int x1 = rect.left();
    const int x2 = rect.right();
    const int y1 = rect.top();
    const int y2 = rect.bottom();
    const int width = x2 - x1 + 1;
    const QColor line(0x5e, 0x6a, 0x7a);
    painter->save();
    painter->setPen(line);
    const QVector<tlm::Tick> ticks = tlm::Ticks(m_centre, m_nSpan, m_nDivisions, x1, width, tlm::LocalOffset());
    for (const tlm::Tick& tick : ticks) {
        painter->drawLine(tick.x, y1 + 15, tick.x, y1 + 1);
        painter->drawText(QRect(tick.x + 2, y1 - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
            CCommonUtil::GetLocalTimeString2(tick.time));
    }
    painter->drawLine(x1, y1 + 15, x2, y1 + 15);

    const double start = tlm::WindowStart(m_centre, m_nSpan);
    const double end = start + m_nSpan;
    // Maps a time to a track x, one pixel right of the linear position.
    auto xOf = [&](N_TIME_T t) { return static_cast<int>(x1 + double(width) * (t - start) / m_nSpan + 1); };
    QString hoveredRemark;
    int hoveredX = -1;
    if (m_pLockList) {
        // Loaded once, on the first paint that has a lock list.
        static const QPixmap flag(QStringLiteral(":/pic/status/lock_flag.png"));
        for (const CPlaybackLockInfo& lock : *m_pLockList) {
            // Locks without a time or outside the window are skipped, as are flags that would
            // start at or past the section's right edge.
            if (lock.beginTime <= 0 || lock.beginTime < start || lock.beginTime > end)
                continue;
            const int x = xOf(lock.beginTime);
            if (x < x1 || x >= x2)
                continue;
            painter->drawPixmap(QRect(x, y2 - 9, 10, 9), flag);
            // The hover test uses the last mouse position; if several flags are hit, the last one
            // in the list wins.
            if (QRect(QPoint(x + 2, y2 - 7), QPoint(x + 11, y2 + 1)).contains(m_lastPos)) {
                hoveredRemark = QString::fromStdString(lock.description);
                hoveredX = x;
            }
        }
    }
    if (m_playPos > 0 && m_playPos >= start && m_playPos <= end) {
        const int x = xOf(m_playPos);
        if (x >= x1 && x < x2)
            painter->drawPixmap(QRect(x - 4, y2 - 4, 8, 4), QPixmap(QStringLiteral(":/pic/timeline/timepoint.png")));
    }
    painter->setPen(Qt::black);
    // A hovered remark replaces the time tip for this paint.
    if (hoveredX >= 0) {
        const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(hoveredRemark);
        const QRect box(QPoint(hoveredX + 15, y1 - 3), QPoint(hoveredX + 15 + textWidth + 3, y1 + 17));
        painter->fillRect(box, QColor(0xff, 0xd4, 0x93));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, hoveredRemark);
    } else if (m_tipX > 0 && m_tipX < width) {
        // The tip box is 100 px wide, centred on the tip.
        const int left = static_cast<int>(x1 + m_tipX - 50);
        const QRect box(left, y1 - 3, 100, 23);
        painter->drawPixmap(box, QPixmap(QStringLiteral(":/pic/timeline/timetip.png")));
        painter->drawText(box, Qt::AlignCenter,
            CCommonUtil::GetLocalTimeString4(tlm::TimeAtX(m_centre, m_nSpan, m_tipX, width)));
        // m_paintedTipX differs only once per tip position, so each new position sends one pair of
        // signals.
        if (m_paintedTipX != m_tipX) {
            // Emitted from a paint: the rows repaint next, so their tip line follows.
            auto* self = const_cast<TimeLineViewHeader*>(this);
            emit self->sig_setTipPosOri();
            emit self->sig_repaint();
        }
    }
    painter->restore();
}

#include "moc_time_line_view_header.cpp"
