/*
 * Paints table cells through NoFocusDelegate without the focus frame and keeps the item's
 * foreground color on selection. In the operation column it then draws the view's row buttons.
 * Each paint of that column reports the cell rect to the view, which later hit-tests clicks and
 * hovers against it.
 */
#include "device/decode_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "device/decode_manager_view_ex.h"

DecodeDelegate::DecodeDelegate(DecodeManagerViewEx* view, QObject* parent, int operateColumn)
    : NoFocusDelegate(parent)
    , m_pView(view)
    , m_operateColumn(operateColumn)
{
}

void DecodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // A selected cell keeps its own text color instead of the palette's highlighted-text color.
    if (foreground.canConvert<QColor>())
        opt.palette.setBrush(QPalette::HighlightedText, foreground.value<QColor>());
    NoFocusDelegate::paint(painter, opt, index);
    if (index.column() != m_operateColumn || !index.isValid() || !m_pView)
        return;
    // The rect is recorded on every paint, so ButtonAt only finds rows painted at least once.
    m_pView->SetOperateRect(option.rect, index);
    // For example, a rect from 100 to 135 gives y = 100 + (35 − 23) / 2 = 106.
    const int y = option.rect.top() + (option.rect.bottom() - option.rect.top() - 23) / 2;
    for (int k = 0; k < DecodeManagerViewEx::ButtonCount; ++k) {
        const QPixmap picture(m_pView->GetButtonIcon(index.row(), k));
        // Button k starts kButtonStep * k pixels right of the cell's left edge, the same offsets
        // that ButtonAt tests.
        painter->drawPixmap(option.rect.left() + DecodeManagerViewEx::kButtonStep * k, y, picture);
    }
}

#include "moc_decode_delegate.cpp"
