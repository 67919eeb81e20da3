/*
 * Each row is painted from pointers handed in through the setters: SetData, SetRange and
 * SetTagList store only addresses, so every repaint reads whatever the caller's values hold at
 * that moment. SetTimeWindow fixes the visible window as centre minus show/2 through centre plus
 * show/2. XOf maps a time linearly onto the row's pixels, and SpanRect builds on it to clip a time
 * span to the track. paint draws its layers in a fixed order so later ones cover earlier ones:
 * track, record bars, range and tags on row 0, the lock being marked, the play marker, then the
 * time tip.
 */
#include "playback/play_back_timeline_delegate.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include "service_manager.h"

namespace {
// Height each row asks for in sizeHint; its lowest kGapStrip pixels form the strip below the
// track.
constexpr int kRowHeight = 26;
constexpr int kGapStrip = 8;
// Bars narrower than this many pixels are widened leftward from their end so short recordings stay
// visible.
constexpr int kMinBar = 5;
} // namespace

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Only addresses are kept; paint dereferences them on every repaint, so the pointed values must
// stay alive while the view can paint.
void PlayBackTimelineDelegate::SetData(SOURCE_RECORD_MAP* pRecords, CHN_ID* chn, N_TIME_T* playTime,
    N_TIME_T* lockBegin)
{
    pRec = pRecords;
    pChn = chn;
    m_pPlayTime = playTime;
    m_pLockBegin = lockBegin;
}

void PlayBackTimelineDelegate::SetRange(N_TIME_T* begin, N_TIME_T* end)
{
    m_pRangeBegin = begin;
    m_pRangeEnd = end;
}

void PlayBackTimelineDelegate::SetPlaySrc(const int* source)
{
    // Null, or a source other than the three known ones, leaves -1, which matches no row, so no
    // row gets the played colours.
    m_nPlayRow = source ? SrcToRow(*source) : -1;
}

void PlayBackTimelineDelegate::SetTimeWindow(N_TIME_T centre, N_TIME_T show)
{
    m_centre = centre;
    // A width of 0 or less becomes 1 second so the division in XOf is never by zero.
    m_show = show > 0 ? show : 1;
}

void PlayBackTimelineDelegate::SetTagList(RECORDTAG_LIST* tags)
{
    pRecTagMap = tags;
}

void PlayBackTimelineDelegate::GettimeTipPos(double x)
{
    m_tipX = x;
}

int PlayBackTimelineDelegate::SrcToRow(int source)
{
    switch (source) {
    case RECORD_SRC_CENTER:
        return 0;
    case RECORD_SRC_DEVICE:
        return 1;
    case RECORD_SRC_BACKUP:
        return 2;
    default:
        return -1;
    }
}

int PlayBackTimelineDelegate::RowToSrc(int row)
{
    switch (row) {
    case 0:
        return RECORD_SRC_CENTER;
    case 1:
        return RECORD_SRC_DEVICE;
    case 2:
        return RECORD_SRC_BACKUP;
    default:
        // The 0 returned is not one of the three sources SrcToRow maps to a row.
        ORVANE_LOG(4, "Invalid play row[%d]", row);
        return 0;
    }
}

QColor PlayBackTimelineDelegate::RecordColor(int recordType)
{
    switch (recordType) {
    case 1:
    case 6:
    case 8:
    case 9:
        return QColor(0xc3, 0x33, 0x33);
    case RECORD_TYPE_SMART:
        return QColor(0x8b, 0xd8, 0x6d);
    case RECORD_TYPE_VCA:
        return QColor(0x7a, 0x5a, 0xe0);
    default:
        return QColor(0x4d, 0x97, 0xe4);
    }
}

int PlayBackTimelineDelegate::XOf(N_TIME_T time, int x1, int width) const
{
    // Window start: with centre 43200, show 86400 and width 1000, start is 0 and time 21600 maps
    // to x1 + 250; times outside the window land outside x1..x2 and callers must clip.
    const double start = double(m_centre - m_show / 2);
    return static_cast<int>((double(time) - start) / double(m_show) * width) + x1;
}

bool PlayBackTimelineDelegate::SpanRect(N_TIME_T a, N_TIME_T b, int x1, int x2, int& left, int& right) const
{
    // a and b may come in either order; right stops one pixel before the end's x and never past x2
    // - 2, while left keeps one pixel off x1.
    const int width = x2 - x1 + 1;
    const N_TIME_T lo = qMin(a, b);
    const N_TIME_T hi = qMax(a, b);
    const int xa = XOf(lo, x1, width);
    if (xa >= x2)
        return false;
    const int xb = XOf(hi, x1, width);
    if (xb <= x1)
        return false;
    left = qMax(xa, x1 + 1);
    right = qMin(xb, x2 - 1) - 1;
    return true;
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // With no records or channel nothing is drawn, not even the track.
    if (!pChn || !pRec) {
        ORVANE_LOG(3, "Invalid param (pChn: %llx, pRec: %llx)", reinterpret_cast<unsigned long long>(pChn),
            reinterpret_cast<unsigned long long>(pRec));
        return;
    }
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;

    const QRect r = option.rect;
    const int x1 = r.left();
    const int x2 = r.right();
    const int y1 = r.top();
    const int y2 = r.bottom();
    const int width = x2 - x1 + 1;
    const bool played = index.row() == m_nPlayRow;

    // Track, its top line and the gap strip below it.
    const int trackBottom = y2 - kGapStrip;
    // Paired with the restore at the end so the pens set here do not leak into other painting.
    painter->save();
    painter->fillRect(QRect(QPoint(x1, y1), QPoint(x2, trackBottom)),
        played ? QColor(0x0f, 0x17, 0x21) : QColor(0x15, 0x21, 0x32));
    painter->setPen(QPen(played ? QColor(0x08, 0x08, 0x08) : QColor(0x0c, 0x0c, 0x0c), 2));
    painter->drawLine(x1, y1 + 1, x2, y1 + 1);
    painter->fillRect(QRect(QPoint(x1, trackBottom + 1), QPoint(x2, y2)), QColor(0x26, 0x30, 0x40));
    const int top = y1 + 1;

    // Recordings of the row's source.
    const auto it = pRec->constFind(static_cast<RECORD_SRC_E>(RowToSrc(index.row())));
    if (it != pRec->constEnd()) {
        for (const CRecordBean& rec : it.value()) {
            // Records with a -1 begin or end are skipped.
            if (rec.beginTime == -1 || rec.endTime == -1)
                continue;
            const int xs = XOf(rec.beginTime, x1, width);
            if (xs > x2)
                continue;
            // endTime + 1 makes the bar include the last second; right is then xe - 1.
            const int xe = XOf(rec.endTime + 1, x1, width);
            if (xe < x1)
                continue;
            int left = xs;
            int right = xe - 1;
            // Example: xs 100, xe 103 gives left 98, right 102, a five-pixel bar that still ends
            // at its true end.
            if (xe - xs <= kMinBar)
                left = xe - kMinBar;
            if (left <= x1)
                left = x1 + 1;
            if (right >= x2)
                right = x2 - 1;
            if (right >= left)
                painter->fillRect(QRect(QPoint(left, top), QPoint(right, trackBottom)), RecordColor(rec.recordType));
        }
    }

    // A play time of 0 or less, including -1, suppresses both the range and the lock boxes.
    const bool hasPlay = m_pPlayTime && *m_pPlayTime > 0;
    if (index.row() == 0) {
        // The highlighted range: a shown lock, or a clip start with an open end.
        if (m_pRangeBegin && m_pRangeEnd && hasPlay && *m_pRangeBegin > 0) {
            // An end of 0 or less means the range is still open, so it runs to the current play
            // time; the form's SetClipBegin sets end 0 for this case.
            const N_TIME_T other = *m_pRangeEnd > 0 ? *m_pRangeEnd : *m_pPlayTime;
            int left = 0;
            int right = 0;
            if (SpanRect(*m_pRangeBegin, other, x1, x2, left, right)) {
                const QRect box(QPoint(left, top), QPoint(right, trackBottom - 1));
                painter->fillRect(box, QColor(0xff, 0x00, 0x00));
                painter->setPen(QPen(QColor(0xff, 0x66, 0x00), 1));
                painter->drawRect(box);
            }
        }
        if (!pRecTagMap) {
            ORVANE_LOG(3, "pRecTagMap is null");
        } else {
            for (const CPlaybackTagInfo& tag : *pRecTagMap) {
                if (tag.time == -1)
                    continue;
                // Each tag becomes a one-pixel white line over the full track height.
                const int x = XOf(tag.time, x1, width);
                painter->fillRect(QRect(QPoint(x, top), QPoint(x, trackBottom)), Qt::white);
            }
        }
    }

    // The lock being marked, on the played row only.
    if (played && m_pLockBegin && *m_pLockBegin > 0 && hasPlay) {
        int left = 0;
        int right = 0;
        // Spans from the lock start to the play time, in either direction.
        if (SpanRect(*m_pLockBegin, *m_pPlayTime, x1, x2, left, right)) {
            const QRect box(QPoint(left, top + 1), QPoint(right, trackBottom - 1));
            painter->fillRect(box, QColor(0x0a, 0x7e, 0xa2));
            painter->setPen(QPen(QColor(0xff, 0x00, 0x00), 1));
            painter->drawRect(box);
        }
    }

    const QColor marker(0xff, 0xb9, 0x4b);
    if (m_pPlayTime && *m_pPlayTime != -1) {
        const double start = double(m_centre - m_show / 2);
        // Same mapping as XOf, shifted one pixel right, and drawn over the full row height
        // including the gap strip, only when strictly inside the row.
        const double x = static_cast<int>((double(*m_pPlayTime) - start) / double(m_show) * width) + x1 + 1.0;
        if (x > x1 && x < x2) {
            painter->setPen(QPen(marker, 2));
            painter->drawLine(QPointF(x, y2), QPointF(x, y1));
        }
    }
    // m_tipX is measured from the row's left edge, so the tip shows only for offsets strictly
    // between 0 and the width.
    if (m_tipX > 0 && m_tipX < width) {
        const int x = static_cast<int>(x1 + m_tipX);
        painter->setPen(QPen(marker, 1));
        painter->drawLine(x, y2, x, y1);
    }
    painter->restore();
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Keeps the width the view offers and fixes only the height.
    return QSize(option.rect.width(), kRowHeight);
}

#include "moc_play_back_timeline_delegate.cpp"
