/*
 * Paints each row of the batch configuration tree from the TaskTreeItem behind its index. A row
 * with children is a task: it gets a fill, a fold icon, its device count, either a progress bar or
 * a summary, and a stop icon. A row without children is a device: its first column gets the title
 * and status text, and its other columns use the base delegate's painting after the row fill. The
 * static helpers derive a task's figures from its children's values, and sizeHint fixes every row
 * at kRowHeight.
 */
#include "download/upgrade_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QTreeView>

#include "download/task_tree_item.h"
#include "download/task_tree_model.h"

namespace {

// All sizes are pixels. The status area runs from kStatusLeft to kStatusRight pixels left of the
// cell's right edge.
constexpr int kRowHeight = 30;
constexpr int kIndent = 40;
constexpr int kStatusLeft = 232;
constexpr int kStatusRight = 32;
constexpr int kTitleWidth = 350;
const QColor kTaskFill(0x19, 0x24, 0x33);
const QColor kEdge(0x26, 0x30, 0x40);
const QColor kSelectedFill(0x4F, 0x63, 0x81);
const QColor kHoverFill(0x5A, 0x70, 0x91);
const QColor kRowFill(0x40, 0x4D, 0x61);

} // namespace

UpgradeDelegate::UpgradeDelegate(QTreeView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pView(view)
{
}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index);
    return QSize(option.rect.width(), kRowHeight);
}

int UpgradeDelegate::AverageProgress(const TaskTreeItem* task)
{
    // A task with no devices reports 0, which avoids dividing by zero.
    if (task->childCount() == 0)
        return 0;
    int sum = 0;
    for (const TaskTreeItem* device : task->children())
        sum += device->value.progress;
    // Integer division truncates: devices at 100, 100 and 50 give 250 / 3 = 83.
    return sum / task->childCount();
}

bool UpgradeDelegate::AnyPending(const TaskTreeItem* task)
{
    for (const TaskTreeItem* device : task->children()) {
        if (device->value.statusCode == TaskTreeItem::STATUS_PENDING)
            return true;
    }
    return false;
}

QString UpgradeDelegate::Summary(const TaskTreeItem* task)
{
    int succeeded = 0;
    for (const TaskTreeItem* device : task->children())
        succeeded += device->value.statusCode == TaskTreeItem::STATUS_SUCCEEDED ? 1 : 0;
    // Every device that has not succeeded counts as failed; for example, 5 devices with 3
    // succeeded gives "3 succeeded, 2 failed."
    return tr("%1 succeeded, %2 failed.").arg(succeeded).arg(task->childCount() - succeeded);
}

void UpgradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskTreeItem* item = TaskTreeModel::ItemOf(index);
    if (!item)
        return;
    const QRect& r = option.rect;
    // The fill reaches kIndent pixels left of the cell, over the tree's indentation, where the
    // fold icon is also drawn.
    const QRect row = r.adjusted(-kIndent, 0, 0, 0);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->save();

    if (item->childCount() > 0) {
        painter->fillRect(row, kTaskFill);
        painter->setPen(kEdge);
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        const QPixmap fold(item->expanded ? QStringLiteral(":/pic/tree/tree_fold.png")
                                          : QStringLiteral(":/pic/tree/tree_unfold.png"));
        // The icon is centred for a 23-pixel height: a cell with top 0 and bottom 29 puts it at y
        // = (29 - 0 - 23) / 2 = 3.
        painter->drawPixmap(r.left() - 20, r.top() + (r.bottom() - r.top() - 23) / 2, fold);

        painter->setPen(Qt::white);
        const int count = item->childCount();
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
            tr("Recording Schedule Configuration(%1 Items)").arg(count));

        const int average = AverageProgress(item);
        const QRect status(QPoint(r.right() - kStatusLeft, r.top() + (r.bottom() - r.top() - 14) / 2),
            QPoint(r.right() - kStatusRight, r.bottom()));
        // The bar is shown while any device is pending. Once none is, the summary text replaces
        // it.
        if (AnyPending(item)) {
            QStyleOptionProgressBar bar;
            bar.rect = QRect(status.left(), status.top(), status.width(), 15);
            bar.minimum = 0;
            bar.maximum = 100;
            bar.progress = average;
            bar.text = QStringLiteral("%1%").arg(average);
            bar.textVisible = true;
            QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
        } else {
            painter->drawText(status, Qt::AlignLeft | Qt::AlignVCenter, Summary(item));
        }
        // Because the average truncates, the stop icon goes away only when every device reaches
        // 100.
        if (average < 100) {
            const QPixmap stop(hovered ? QStringLiteral(":/pic/bigbtn/download_stop_active.png")
                                       : QStringLiteral(":/pic/bigbtn/download_stop_normal.png"));
            painter->drawPixmap(QRect(r.right() - 32, r.top() + (r.bottom() - r.top() - 31) / 2, 32, 32), stop);
        }
        painter->restore();
        return;
    }

    // Selection wins over hover when both are set.
    const QColor fill = option.state & QStyle::State_Selected ? kSelectedFill : hovered ? kHoverFill : kRowFill;
    painter->fillRect(row, fill);
    painter->setPen(kEdge);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    if (index.column() != 0) {
        // The painter is restored before the base delegate paints other columns, so the base
        // painting starts from the caller's painter state on top of the fill.
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->setPen(Qt::white);
    // The title is clipped to kTitleWidth pixels on one line.
    painter->drawText(QRect(r.left(), r.top(), kTitleWidth, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        item->value.title);
    painter->drawText(QRect(QPoint(r.right() - kStatusLeft, r.top()), QPoint(r.right() - kStatusRight, r.bottom())),
        Qt::AlignLeft | Qt::AlignVCenter, item->value.statusText);
    painter->restore();
}

#include "moc_upgrade_delegate.cpp"
