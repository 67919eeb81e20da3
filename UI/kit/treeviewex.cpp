/*
 * Turns mouse input on TreeModel rows into signals and drags. Presses and moves hit-test node
 * buttons from the geometry each TreeItem holds (paintRect, buttonsLeft), counted in cells of
 * kButtonCell pixels; presses emit left or right click signals and may toggle expansion, while
 * moves update hover state and cursor. Moving far enough with the left button held starts a drag,
 * whose payload comes from CreateDragData: the model's checked video channels, or else the current
 * node. StartTreeDrag runs that drag to its end, then clears m_dragIds and the model's checks
 * after a checked-channel drag. Expand and collapse signals are mirrored into each TreeItem's
 * expanded flag.
 */
#include "kit/treeviewex.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QToolTip>

#include "kit/treemodel.h"
#include "service_manager.h"

namespace {

// Width in pixels of one node button cell; both hit tests divide by it.
const int kButtonCell = 24;

// Writes the text to the system log at level 4, with process id, thread id and the given source
// line.
void LogFault(int line, const char* text)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()), 4,
                            "UI/treeviewex", line, "%s", text);
}

} // namespace

TreeViewEx::TreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    // Registered under its name so that click_right_button, which carries this type, can also
    // travel through queued connections.
    qRegisterMetaType<TREE_NODE_TYPE_E>("TREE_NODE_TYPE_E");
    setHeaderHidden(true);
    setMouseTracking(true);
    setAutoScroll(false);
    setStyleSheet(QStringLiteral("QTreeView::branch:selected{background-color:#252f3f;}"));
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
}

void TreeViewEx::SetDragEnabled(bool drag, bool allowOffline, bool allowParents)
{
    m_dragEnabled = drag;
    m_allowOffline = allowOffline;
    m_allowParents = allowParents;
    // mouseMoveEvent starts a drag only when both this mode and m_dragEnabled allow it.
    setDragDropMode(drag ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetClickExpand(bool clickExpand)
{
    // The user's own expanding goes off whatever the argument.
    setItemsExpandable(false);
    // mousePressEvent reads this flag and toggles rows itself, so a press becomes the way rows
    // expand.
    m_clickExpand = clickExpand;
}

void TreeViewEx::EnableHorizontalScroll()
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

TreeItem* TreeViewEx::GetCurrentItem() const
{
    return TreeModel::ItemFromIndex(currentIndex());
}

void TreeViewEx::RestoreScrollValues(int vertical, int horizontal)
{
    if (vertical > 0 || horizontal > 0)
        executeDelayedItemsLayout(); // the bars' ranges follow the rows only after a layout
    if (vertical >= 0)
        verticalScrollBar()->setValue(vertical);
    if (horizontal >= 0)
        horizontalScrollBar()->setValue(horizontal);
}

void TreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TreeItem* item = TreeModel::ItemFromIndex(index))
        item->SetExpanded(false);
}

void TreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TreeItem* item = TreeModel::ItemFromIndex(index))
        item->SetExpanded(true);
}

// ------------------------------------------------------------ hit tests

int TreeViewEx::ButtonCellAt(const TreeItem* item, int x) const
{
    if (!item)
        return -1;
    // Right-aligned buttons are counted leftward from the row's right edge: with the edge at 300
    // and x at 260, (300 - 260) / 24 gives cell 1, the second button from the right.
    if (m_buttonsAtRight)
        return (item->paintRect.right() - x) / kButtonCell;
    // Computed in 64 bits so the difference cannot overflow; x at or left of buttonsLeft gives -1,
    // and with buttonsLeft 200 and x 250, 50 / 24 gives cell 2.
    const qint64 d = static_cast<qint64>(x) - item->buttonsLeft;
    if (d <= 0)
        return -1;
    return static_cast<int>(d / kButtonCell);
}

long TreeViewEx::ButtonIdAt(const TreeItem* item, int x) const
{
    const int cell = ButtonCellAt(item, x);
    // The cell can lie past the last button, so it is checked against the count here.
    if (!item || cell < 0 || cell >= item->buttons.size())
        return -1;
    return item->buttons.at(cell).first;
}

// ---------------------------------------------------------------- mouse

void TreeViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so the current index is already the pressed row when the
    // signals go out and when a later drag reads the current item.
    QTreeView::mousePressEvent(event);

    QModelIndex index = indexAt(event->pos());
    TreeItem* item = TreeModel::ItemFromIndex(index);
    // A row whose bean id is null gets no toggling and no signals.
    if (!item || item->bean.id.isNull())
        return;

    if (m_clickExpand && item->HasChildren()) {
        if (isExpanded(index))
            collapse(index);
        else
            expand(index);
    }

    // This is -1 when the press is not on a button, and only the left-press signal carries it.
    const long buttonId = ButtonIdAt(item, event->pos().x());
    if (event->button() == Qt::RightButton) {
        const QVariant id = item->bean.id;
        const auto type = static_cast<TREE_NODE_TYPE_E>(item->bean.nodeType);
        emit click_right_button(id, type, event->globalPos());
    } else if (event->button() == Qt::LeftButton) {
        // mouseMoveEvent measures the drag distance from this point.
        m_pressPos = event->pos();
        emit click_left_button(buttonId, index);
    }
}

void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // No toolkit handling: a double click neither expands nor edits.
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouse_double_click(index);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);

    const DragDropMode mode = dragDropMode();
    // The Manhattan distance from the press must reach the platform's drag distance before a drag
    // begins.
    if ((event->buttons() & Qt::LeftButton) && (mode == DragOnly || mode == DragDrop) && m_dragEnabled
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // The drag runs a nested event loop in which this view may be deleted; the guard catches
        // that before any member is touched.
        QPointer<TreeViewEx> guard(this);
        StartTreeDrag();
        if (!guard)
            return;
    }

    const QModelIndex index = indexAt(event->pos());
    TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    const int cell = ButtonCellAt(item, event->pos().x());
    // Over a button, its cell is stored for painting and its id is emitted; elsewhere the hover is
    // cleared and the node name is shown as a tooltip.
    if (cell >= 0 && cell < item->buttons.size()) {
        item->SetHoverButton(cell);
        viewport()->setCursor(Qt::PointingHandCursor);
        update(index);
        emit mouse_over_button(item->buttons.at(cell).first);
    } else {
        item->SetHoverButton(-1);
        viewport()->setCursor(Qt::ArrowCursor);
        update(index);
        QToolTip::showText(QCursor::pos(), item->bean.name);
    }
}

void TreeViewEx::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag from this view is always offered as a move, while drags from elsewhere keep their
    // proposed action.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TreeViewEx::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// ----------------------------------------------------------------- drag

QMimeData* TreeViewEx::CreateDragData(QString* pixmapPath)
{
    auto* model = qobject_cast<TreeModel*>(this->model());
    if (!model) {
        LogFault(__LINE__, "pModel is null");
        return nullptr;
    }

    // In a check-box tree, checked video channels take precedence over the current node.
    if (model->IsCheckable()) {
        m_dragIds.clear();
        model->GetCheckedIds(m_dragIds, TREE_NODE_VIDEO, true, true);
        if (!m_dragIds.isEmpty()) {
            auto* mime = new QMimeData;
            mime->setProperty("type", static_cast<int>(TREE_DRAG_CHECKED_CHANNELS));
            // The property holds the address of m_dragIds, not the ids themselves, so it can be
            // read only while the drag runs.
            mime->setProperty("id", QVariant::fromValue<qlonglong>(reinterpret_cast<qlonglong>(&m_dragIds)));
            mime->setProperty("nCount", m_dragIds.size());
            mime->setProperty("lNodeType", static_cast<int>(TREE_NODE_ANY));
            if (pixmapPath)
                *pixmapPath = QStringLiteral(":/pic/tree_node/chn_video.png");
            return mime;
        }
    }

    const TreeItem* item = model->GetCurrentItem();
    if (!item) {
        LogFault(__LINE__, "pTreeItem is null");
        return nullptr;
    }
    // SetDragEnabled decides whether offline nodes and nodes with children may be dragged.
    if (!item->bean.IsOnline() && !m_allowOffline)
        return nullptr;
    if (item->HasChildren() && !m_allowParents)
        return nullptr;

    QList<qint64> channels;
    // Collects the visible video channel ids below the current row as qlonglong values for the
    // "chnList" property.
    model->GetVisibleIds(TREE_NODE_VIDEO, channels, currentIndex());
    QVariantList list;
    list.reserve(channels.size());
    for (qint64 id : qAsConst(channels))
        list.append(QVariant::fromValue<qlonglong>(id));

    auto* mime = new QMimeData;
    mime->setProperty("type", static_cast<int>(TREE_DRAG_NODE));
    mime->setProperty("id", item->bean.id);
    mime->setProperty("nCount", item->ChildCount());
    mime->setProperty("lNodeType", item->bean.nodeType);
    mime->setProperty("chnList", list);
    if (pixmapPath)
        *pixmapPath = item->icon;
    return mime;
}

void TreeViewEx::StartTreeDrag()
{
    QString pixmapPath;
    QMimeData* mime = CreateDragData(&pixmapPath);
    if (!mime)
        return;
    // The type is read now, since the drag owns the mime data once it is set on it.
    const bool checkedChannels = mime->property("type").toInt() == TREE_DRAG_CHECKED_CHANNELS;
    QPointer<TreeViewEx> guard(this);
    // The model is held through a QPointer because it may go away during the drag.
    QPointer<TreeModel> model = qobject_cast<TreeModel*>(this->model());

    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (!pixmapPath.isEmpty())
        drag->setPixmap(QPixmap(pixmapPath));
    // Blocks until the drop is handled; a receiver of the checked channels
    // reads the list through the "id" address meanwhile. Nothing is removed
    // from the tree, whatever the result.
    drag->exec(Qt::MoveAction);

    // Nothing is touched when the view was destroyed during the drag; after a checked-channel
    // drag, the list is emptied and every check is cleared, whatever the result.
    if (!guard || !checkedChannels)
        return;
    m_dragIds.clear();
    if (model)
        model->UncheckAll();
}

#include "moc_treeviewex.cpp"
