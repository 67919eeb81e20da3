/*
 * Paints the disk distribution table from entry and added-amount lists that the caller owns and
 * hands over through SetData. Column 0 shows the name. Column 1 draws a proportional bar of used,
 * assigned and newly added space, with the capacity above it and an arrow at the end of the filled
 * part. Column 2 shows assigned plus added, and rows without an entry get only the default
 * painting.
 */
#include "device/disk_distribute_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

DiskDistributeDelegate::DiskDistributeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void DiskDistributeDelegate::SetData(QList<CDiskEntry>* entries, QList<int>* addedParts)
{
    // Stored as pointers, so the caller must keep the lists alive, and changes show at the next
    // repaint.
    m_pEntries = entries;
    m_pAdded = addedParts;
}

DiskDistributeDelegate::Bar DiskDistributeDelegate::Lengths(const CDiskEntry& entry, int added, int width)
{
    Bar bar;
    if (entry.capacity <= 0)
        return bar; // nothing to divide by: an empty bar
    const double total = entry.capacity;
    // Used is whatever is neither assigned nor free. With capacity 1000, assigned 200, free 300,
    // added 100 and width 100, the segments are used 50, assigned 20 and added 10; truncation can
    // leave them a few pixels short.
    bar.used = static_cast<int>(double(entry.capacity - entry.assigned - entry.freePart) / total * width);
    bar.assigned = static_cast<int>(double(entry.assigned) / total * width);
    bar.added = static_cast<int>(double(added) / total * width);
    return bar;
}

void DiskDistributeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // Drops the focus frame and keeps selected text in the model's foreground colour.
    opt.state &= ~QStyle::State_HasFocus;
    const QColor foreground = index.data(Qt::ForegroundRole).value<QColor>();
    opt.palette.setBrush(QPalette::HighlightedText, foreground);
    QStyledItemDelegate::paint(painter, opt, index);
    if (!m_pEntries || index.row() >= m_pEntries->size())
        return;
    const CDiskEntry& entry = m_pEntries->at(index.row());
    // A missing or shorter added list counts the row as 0 added.
    const int added = m_pAdded && index.row() < m_pAdded->size() ? m_pAdded->at(index.row()) : 0;
    const QRect r = option.rect;
    painter->save();
    switch (index.column()) {
    case 0:
        painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(entry.name));
        break;
    case 1: {
        const int width = r.right() - r.left() + 1;
        // The grey track is inset 18 px top and bottom and 3 px on the right.
        const QRect bar = r.adjusted(0, 18, -3, -18);
        painter->fillRect(bar, QColor(0xE1, 0xE1, 0xE1));
        const Bar lengths = Lengths(entry, added, width);
        // Segments are laid end to end from the cell's left edge; afterwards x sits at the right
        // end of the coloured part.
        int x = r.left();
        painter->fillRect(QRect(x, bar.top(), lengths.used, bar.height()), QColor(0xFF, 0x00, 0x00));
        x += lengths.used;
        if (entry.assigned != 0)
            painter->fillRect(QRect(x, bar.top(), lengths.assigned, bar.height()), QColor(0x00, 0x00, 0xFF));
        x += lengths.assigned;
        if (added != 0)
            painter->fillRect(QRect(x, bar.top(), lengths.added, bar.height()), QColor(0x00, 0xFF, 0x00));
        x += lengths.added;
        painter->setPen(QColor(0xFF, 0xFF, 0xFF));
        painter->drawText(QRect(r.left(), r.top(), width, 18), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(entry.capacity));
        const QPixmap arrow = QPixmap(QStringLiteral(":/png/arrow.png"))
                                  .scaled(14, 14, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The arrow is centred on x, under the bar, marking where the coloured segments end.
        QApplication::style()->drawItemPixmap(
            painter, QRect(x - 7, bar.bottom(), 13, 13), Qt::AlignCenter, arrow);
        break;
    }
    case 2:
        // Shows the sum of what is assigned and what this change adds.
        painter->drawText(r.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(entry.assigned + added));
        break;
    default:
        break;
    }
    painter->restore();
}

#include "moc_disk_distribute_delegate.cpp"
