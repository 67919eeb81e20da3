/*
 * Wires a QTableView to the time ruler header and the timeline row delegate. The header owns the
 * visible window; its timeLineChanged is passed on to the delegate and the rows are repainted.
 * Pointer moves over column 0 set the ruler's tip, presses there emit a play request for the row's
 * source at the tip time, and the wheel only emits a direction for the owner to act on. The lock
 * list is held both here, for matching clicks on the ruler, and in the header.
 */
#include "playback/timeline_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

#include "playback/play_back_timeline_delegate.h"
#include "playback/time_line_view_header.h"
#include "service_manager.h"

TimelineView::TimelineView(QWidget* parent)
    : QTableView(parent)
{
    verticalHeader()->setDefaultSectionSize(26);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pHeader = new TimeLineViewHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setHighlightSections(false);
    verticalHeader()->hide();
    m_pHeader->show();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    // Scroll bars and auto-scroll are off; the time window moves only through the header.
    setAutoScroll(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pDelegate = new PlayBackTimelineDelegate(this);
    setItemDelegate(m_pDelegate);
    // Seeds the delegate with the header's starting window, with the centre truncated to whole
    // seconds.
    m_pDelegate->SetTimeWindow(static_cast<N_TIME_T>(m_pHeader->GetCenterTime()), m_pHeader->GetSpan());

    connect(m_pHeader, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_pHeader, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    connect(m_pHeader, &TimeLineViewHeader::sigtimeTip, m_pDelegate, &PlayBackTimelineDelegate::GettimeTipPos);
    connect(m_pHeader, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
}

void TimelineView::SetResultData(SOURCE_RECORD_MAP* results, CHN_ID* channel, N_TIME_T* playPos, N_TIME_T* lockBegin)
{
    m_pDelegate->SetData(results, channel, playPos, lockBegin);
    viewport()->update();
}

void TimelineView::SetLockRange(N_TIME_T* start, N_TIME_T* end)
{
    m_pDelegate->SetRange(start, end);
}

void TimelineView::SetPlayingSrc(const int* source)
{
    m_pDelegate->SetPlaySrc(source);
    viewport()->update();
}

void TimelineView::SetRecordType(int type)
{
    m_pDelegate->SetRecordType(type);
}

void TimelineView::SetTagList(RECORDTAG_LIST* tags)
{
    m_pDelegate->SetTagList(tags);
}

void TimelineView::SetLockList(RECORDLOCK_LIST* locks)
{
    // The view and the header hold the same list pointer; neither owns it.
    m_pLockList = locks;
    m_pHeader->SetLockList(locks);
}

RECORD_SRC_E TimelineView::RowToSrc(int row)
{
    // Only rows 1 and 2 differ; row 0 and any other row map to the centre source.
    switch (row) {
    case 1:
        return RECORD_SRC_DEVICE;
    case 2:
        return RECORD_SRC_BACKUP;
    default:
        return RECORD_SRC_CENTER;
    }
}

void TimelineView::onTimeLineChanged(long lCenterTime, long lShowTime)
{
    m_pDelegate->SetTimeWindow(lCenterTime, lShowTime);
    viewport()->update();
}

void TimelineView::OnHeaderClicked()
{
    const N_TIME_T time = m_pHeader->GetTipTime();
    // Without a lock list nothing is emitted at all.
    if (!m_pLockList) {
        ORVANE_LOG(4, "pLockList is null");
        return;
    }
    const long divisions = m_pHeader->GetDivisions();
    // A lock matches when its begin time lies within a fifth of one division of the tip time.
    // Example: span 3600 with 6 divisions gives 600-second divisions and a 120-second tolerance;
    // zero divisions require an exact match.
    const N_TIME_T tolerance = divisions > 0 ? (m_pHeader->GetSpan() / divisions) / 5 : 0;
    // The first match in list order wins, even when a later lock is closer.
    for (CPlaybackLockInfo& lock : *m_pLockList) {
        if (lock.beginTime - tolerance <= time && time <= lock.beginTime + tolerance) {
            emit show_lock(&lock);
            return;
        }
    }
    // No match emits null rather than nothing.
    emit show_lock(nullptr);
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so the selection is updated before the filtering below.
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press outside any cell clears the current index without touching the selection.
        if (selectionModel())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    viewport()->update();
    // Only column 0 is the time track.
    if (index.column() != 0)
        return;
    // The pointer's x is the ruler's tip: a press without a move before it still counts.
    m_pHeader->SetTipX(event->pos().x());
    // GetTipTime is read after SetTipX, so it reflects the press position.
    emit playRecordView(m_pHeader->GetTipTime(), RowToSrc(index.row()));
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (!indexAt(event->pos()).isValid() && selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    if (index.column() == 0) {
        // Only column 0 moves the ruler's tip; the header's viewport repaints so that its time tip
        // follows the pointer.
        m_pHeader->SetTipX(event->pos().x());
        m_pHeader->viewport()->update();
    }
    viewport()->update();
    QTableView::mouseMoveEvent(event);
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    // up is true for a forward roll; the event is accepted so the table itself does not scroll.
    emit time_line_change(event->angleDelta().y() > 0);
    event->accept();
    viewport()->update();
}

void TimelineView::leaveEvent(QEvent* event)
{
    // Sets the tip back to -1, the header's starting value.
    m_pHeader->SetTipX(-1);
    m_pHeader->viewport()->update();
    viewport()->update();
    QTableView::leaveEvent(event);
}

#include "moc_timeline_view.cpp"
