/*
 * Paints and drives the recording file tree. FileTreeDelegate fills each cell by selection or
 * hover, draws a bottom rule and centred text, and in column 0 adds the record sign, with the
 * playing sign over it when the model's UserRole marks the remembered recording.
 * FileTreeViewHeader paints flat titled sections of fixed height. FileTreeViewEx copies expand and
 * collapse into each node's m_bExpanded, which DrawBranch reads for the fold sign, and sets a
 * node's hover button while the cursor is over a download cell that offers it.
 */
#include "playback/file_tree_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "playback/file_tree_model.h"
#include "service_manager.h"

namespace {
// The top of a 19 px picture centred in the rectangle.
int PictureTop(const QRect& r)
{
    // Uses bottom - top, one less than the height: a 24 px row at top 100 has bottom 123, so the
    // picture top is 100 + (123 - 100 - 19) / 2 = 102.
    return r.top() + (r.bottom() - r.top() - 19) / 2;
}
} // namespace

// ---- FileTreeDelegate ---------------------------------------------------------

FileTreeDelegate::FileTreeDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pView(view)
{
}

void FileTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A cell without a node is logged and left unpainted.
    if (!FileTreeModel::ItemFromIndex(index)) {
        ORVANE_LOG(4, "pTreeItem is null");
        return;
    }
    QRect r = option.rect;
    if (index.column() == 0)
        r.setLeft(r.left() - 50); // the fill also covers the indentation
    // Selection wins over hover; any other cell gets the plain fill.
    QColor fill(0xf4, 0xf5, 0xf7);
    if (option.state & QStyle::State_Selected)
        fill = QColor(0xb6, 0xd9, 0xe9);
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(0xd4, 0xea, 0xf4);
    painter->save();
    painter->fillRect(r, fill);
    painter->setPen(QColor(0xd5, 0xd9, 0xdc));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->setPen(QColor(0, 0, 0));
    // The text is centred in the cell's own rectangle, not in the widened fill.
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    if (index.column() == 0) {
        // The signs sit 20 px in from the cell's left edge, centred vertically, and the playing
        // sign is drawn over the record sign at the same point.
        const QPoint at(option.rect.left() + 20, PictureTop(option.rect));
        painter->drawPixmap(at, QPixmap(QStringLiteral(":/pic/status/record.png")));
        if (index.data(Qt::UserRole).toBool())
            painter->drawPixmap(at, QPixmap(QStringLiteral(":/pic/status/playing_sign.png")));
    }
    painter->restore();
}

QSize FileTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Every row is kRowHeight tall whatever its content; only the width follows the option.
    return QSize(option.rect.width(), kRowHeight);
}

void FileTreeDelegate::DrawBranch(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const FileTreeItem* node = FileTreeModel::ItemFromIndex(index);
    if (index.column() != 0 || !node)
        return;
    painter->save();
    // The fold sign goes 20 px left of the cell, into the indentation, and the text starts 20 px
    // in from the cell's left edge.
    const QPoint at(option.rect.left() - 20, PictureTop(option.rect));
    painter->drawPixmap(at,
        QPixmap(node->m_bExpanded ? QStringLiteral(":/pic/widget/filetree_unfold.png")
                                  : QStringLiteral(":/pic/widget/filetree_fold.png")));
    painter->drawText(option.rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// ---- FileTreeViewHeader -------------------------------------------------------

FileTreeViewHeader::FileTreeViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(30);
}

QString FileTreeViewHeader::SectionTitle(int logicalIndex)
{
    // Only the first three sections have titles; sections 3 and 4 paint blank.
    switch (logicalIndex) {
    case 0:
        return tr("Start Time");
    case 1:
        return tr("Time Span");
    case 2:
        return tr("Recording Type");
    default:
        return QString();
    }
}

void FileTreeViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, QColor(0xdc, 0xe1, 0xe4));
    painter->setPen(QColor(0x3f, 0x44, 0x47));
    painter->drawText(rect, Qt::AlignCenter, SectionTitle(logicalIndex));
    painter->setPen(QColor(0xb2, 0xb6, 0xb9));
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}

// ---- FileTreeViewEx -----------------------------------------------------------

FileTreeViewEx::FileTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    // Mouse tracking makes mouseMoveEvent arrive with no button pressed, which the download tip
    // needs.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setHeader(new FileTreeViewHeader(this));
    // Expand and collapse update the node's m_bExpanded, which DrawBranch reads to choose the fold
    // or unfold picture.
    connect(this, &QTreeView::collapsed, this, &FileTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &FileTreeViewEx::on_expanded);
}

FileTreeItem* FileTreeViewEx::GetCurrentItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? FileTreeModel::ItemFromIndex(current) : nullptr;
}

void FileTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (FileTreeItem* node = FileTreeModel::ItemFromIndex(index))
        node->SetExpanded(false);
}

void FileTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (FileTreeItem* node = FileTreeModel::ItemFromIndex(index))
        node->SetExpanded(true);
}

void FileTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void FileTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    FileTreeItem* node = index.isValid() ? FileTreeModel::ItemFromIndex(index) : nullptr;
    if (node) {
        // Only column kDownloadColumn of a node with a download flag shows the tip and sets hover
        // button 0; any other node cell resets it to -1, and a point over no node leaves every
        // node as it was.
        if (index.column() == FileTreeModel::kDownloadColumn && node->bean.downloadFlag != 0) {
            QToolTip::showText(QCursor::pos(), tr("Download"));
            node->SetHoverButton(0);
            // Only this cell is repainted.
            update(index);
        } else {
            node->SetHoverButton(-1);
        }
    }
    // The base handler still runs, so the view's own hover and drag handling is kept.
    QTreeView::mouseMoveEvent(event);
}

#include "moc_file_tree_view.cpp"
