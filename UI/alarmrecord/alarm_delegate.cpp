/*
 * Paints the latest-alarm table's cells: the standard look without a focus frame, plus a bottom
 * separator line. For rows in the alarm list it also draws the level square or the preview button.
 * The view and the alarm list are set from outside. Painting the preview column hands the cell
 * rectangle to the view for its hit test.
 */
#include "alarmrecord/alarm_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "alarmrecord/alarm_level_painter.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_record_view_ex.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "common/common_def.h"
#include "service_manager.h"

AlarmDelegate::AlarmDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_preview(QStringLiteral(":/pic/minibtn/play_recording.png"))
    , m_previewHover(QStringLiteral(":/pic/minibtn/play_recording_hl.png"))
{
}

void AlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.model() ? index.model()->data(index, Qt::ForegroundRole) : QVariant();
    // Selected text keeps the model's foreground colour instead of the palette's highlighted text
    // colour.
    if (foreground.isValid() && foreground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(foreground.value<QBrush>().color()));
    QStyledItemDelegate::paint(painter, opt, index);

    // The pen is restored so the separator colour does not carry into later painting.
    const QPen oldPen = painter->pen();
    painter->setPen(THEME_COLORS[107 - 1]);
    painter->drawLine(opt.rect.left(), opt.rect.bottom(), opt.rect.right(), opt.rect.bottom());
    painter->setPen(oldPen);

    // Rows outside the alarm list, or any row when no list is set, get only the base look and the
    // separator.
    if (!m_pAlarms || index.row() < 0 || index.row() >= m_pAlarms->size())
        return;
    const QRect& rect = opt.rect;
    const int top = rect.top();
    // QRect's bottom is inclusive, so h is the height minus 1.
    const int h = rect.bottom() - top;

    if (index.column() == ALarmRecordModelEx::COL_LEVEL) {
        PaintAlarmLevel(painter, rect, m_pAlarms->at(index.row()).alarmLevel);
    } else if (index.column() == ALarmRecordModelEx::COL_PREVIEW) {
        bool hovered = false;
        if (m_pView) {
            m_pView->SetIconRect(rect, index);
            hovered = m_pView->GetHoverButtonRow() == index.row();
        }
        // Placed kButtonLeft from the cell's left edge and centred on a 15-pixel height: for a
        // 30-pixel row h is 29 and the icon starts 7 pixels down.
        painter->drawPixmap(
            rect.left() + AlarmRecordViewEx::kButtonLeft, top + (h - 15) / 2, hovered ? m_previewHover : m_preview);
    }
}

#include "moc_alarm_delegate.cpp"
