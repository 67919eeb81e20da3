/*
 * Paints the alarm history table on NoFocusDelegate's base look. The level column gets the level
 * square. The preview column gets a picture button, and its rectangle is handed to the view for
 * the hover and press hit test.
 */
#include "alarmrecord/alarm_history_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "alarmrecord/alarm_history_model_ex.h"
#include "alarmrecord/alarm_level_painter.h"
#include "alarmrecord/alarm_record_history_view_ex.h"

AlarmHistoryDelegate::AlarmHistoryDelegate(QObject* parent)
    : NoFocusDelegate(parent)
    , m_picture(QStringLiteral(":/pic/button/picture_normal.png"))
    , m_pictureHover(QStringLiteral(":/pic/button/picture_active.png"))
    , m_noPicture(QStringLiteral(":/pic/button/nopicture.png"))
{
}

void AlarmHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    // Without an alarm list, or for rows outside it, only the base look is painted.
    if (!m_pAlarms || index.row() < 0 || index.row() >= m_pAlarms->size())
        return;
    const QRect& rect = option.rect;
    if (index.column() == ALarmHistoryModelEx::COL_LEVEL) {
        PaintAlarmLevel(painter, rect, m_pAlarms->at(index.row()).alarmLevel);
    } else if (index.column() == ALarmHistoryModelEx::COL_PREVIEW) {
        bool hovered = false;
        if (m_pView) {
            m_pView->SetIconRect(rect, index);
            hovered = m_pView->GetHoverButtonRow() == index.row();
        }
        const QPixmap& icon
            = index.data(Qt::UserRole).toBool() ? m_noPicture : (hovered ? m_pictureHover : m_picture);
        const int h = rect.bottom() - rect.top();
        // Drawn kButtonLeft from the cell's left edge and centred on a 15-pixel height.
        painter->drawPixmap(rect.left() + AlarmRecordHistoryViewEx::kButtonLeft, rect.top() + (h - 15) / 2, icon);
    }
}

#include "moc_alarm_history_delegate.cpp"
