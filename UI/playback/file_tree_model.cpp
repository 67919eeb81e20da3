/*
 * Holds the recording file tree as FileTreeItem nodes under a hidden root and serves them to a
 * QTreeView through QAbstractItemModel. Each index carries its node pointer, so index, parent and
 * data reach nodes without lookup tables, and every node owns and deletes its children. The model
 * installs its FileTreeDelegate on the view at construction and swaps it out before deleting it.
 * Checks travel downward through SetCheckState to visible children and upward through
 * UpdateParentCheck, and a parent's shown check is computed from its visible children rather than
 * read from its own flag.
 */
#include "playback/file_tree_model.h"

#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "common_util.h"
#include "playback/file_tree_view.h"
#include "service_manager.h"

// ---- FileTreeItem -------------------------------------------------------------

FileTreeItem::FileTreeItem(FileTreeItem* parent)
    : m_pParent(parent)
{
}

// Each node owns its children, so deleting one node deletes its whole subtree.
FileTreeItem::~FileTreeItem()
{
    qDeleteAll(m_children);
}

void FileTreeItem::AppendChild(FileTreeItem* child)
{
    m_children.append(child);
}

void FileTreeItem::PrependChild(FileTreeItem* child)
{
    m_children.prepend(child);
}

void FileTreeItem::RemoveChild(FileTreeItem* child)
{
    // A pointer that is not one of this node's children is neither removed nor deleted.
    if (m_children.removeOne(child))
        delete child;
}

FileTreeItem* FileTreeItem::Child(int row) const
{
    // Negative and too-large rows give null instead of asserting.
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int FileTreeItem::Row() const
{
    // indexOf gives -1 when the parent does not hold this node; a node without a parent reports
    // row 0.
    return m_pParent ? m_pParent->m_children.indexOf(const_cast<FileTreeItem*>(this)) : 0;
}

QString FileTreeItem::SpanText(long long seconds)
{
    const QLatin1Char zero('0');
    // Hours are not wrapped at 24: 90061 seconds gives 25 hours, 90061 % 3600 = 61 gives 1 minute,
    // and 61 % 60 gives 1 second, so "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds % 3600 / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

QVariant FileTreeItem::Data(int column) const
{
    // Group rows show their name in column 0 and nothing in any other column.
    if (bean.groupFlag != 0)
        return column == 0 ? QVariant(bean.name) : QVariant();
    switch (column) {
    case 0:
        // Column 0 is the recording's local start time, column 1 its length, column 2 Alarm for
        // event recordings and General otherwise; columns 3 and 4 stay empty.
        return QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(bean.record.beginTime)));
    case 1:
        return SpanText(bean.record.endTime - bean.record.beginTime);
    case 2:
        return bean.record.recordType == RECORD_TYPE_EVENT ? QObject::tr("Alarm") : QObject::tr("General");
    default:
        return QVariant();
    }
}

// ---- FileTreeModel ------------------------------------------------------------

FileTreeModel::FileTreeModel(QTreeView* view, QObject* parent)
    : QAbstractItemModel(parent)
    , m_pView(view)
    , m_pRoot(new FileTreeItem(nullptr))
    , m_pDelegate(new FileTreeDelegate(view, nullptr))
{
    // A null view is accepted: the delegate is still created, but it is installed nowhere.
    if (m_pView)
        m_pView->setItemDelegate(m_pDelegate);
}

FileTreeModel::~FileTreeModel()
{
    delete m_pRoot;
    // The view may outlive the model: it must not paint through a gone delegate.
    if (m_pView && m_pView->itemDelegate() == m_pDelegate)
        m_pView->setItemDelegate(new QStyledItemDelegate(m_pView));
    // The delegate was created without a Qt parent, so the model deletes it itself, after the view
    // has been given a replacement.
    delete m_pDelegate;
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex rejects rows outside rowCount and columns outside kColumns before any node is
    // touched.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const FileTreeItem* node = parent.isValid() ? ItemFromIndex(parent) : m_pRoot;
    FileTreeItem* child = node ? node->Child(row) : nullptr;
    // The node rides in the index's internal pointer, which ItemFromIndex casts back.
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FileTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const FileTreeItem* node = ItemFromIndex(index);
    FileTreeItem* up = node ? node->Parent() : nullptr;
    // Top-level nodes report an invalid parent because the root has no index of its own.
    if (!up || up == m_pRoot)
        return QModelIndex();
    // A parent index always points at column 0, whatever column the child index had.
    return createIndex(up->Row(), 0, up);
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as tree views expect.
    if (parent.column() > 0)
        return 0;
    const FileTreeItem* node = parent.isValid() ? ItemFromIndex(parent) : m_pRoot;
    return node ? node->ChildCount() : 0;
}

int FileTreeModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

QVariant FileTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const FileTreeItem* node = ItemFromIndex(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return node->Data(index.column());
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return QVariant();
        // A parent's check is derived: Checked only when no visible child shows Unchecked,
        // whatever its own flag holds; a parent whose children are all hidden shows Checked.
        if (node->HasChildren())
            return AllChildrenChecked(index) ? Qt::Checked : Qt::Unchecked;
        return node->m_bChecked ? Qt::Checked : Qt::Unchecked;
    case Qt::UserRole:
        if (index.column() != 0)
            return QVariant();
        // True for every row whose recording equals the one given to SetCurrentRecord; the
        // delegate draws the playing sign from it.
        return node->bean.record == m_curRecord;
    default:
        return QVariant();
    }
}

Qt::ItemFlags FileTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only column 0 carries a check box, and no column is editable.
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool FileTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Every role and index reports true; SetCheckState acts only on a column-0 check change, and
    // signal true lets it emit check_changed once for the whole cascade.
    SetCheckState(index, value, role, true);
    return true;
}

bool FileTreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // Nothing is inserted here: the nodes are already in place from AddItem or AddEmptyChildren,
    // and this only tells views about rows row to row + count - 1.
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool FileTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // An invalid parent is refused, so top-level rows cannot be removed here; Clear empties the
    // top level instead.
    if (count <= 0 || !parent.isValid())
        return false;
    FileTreeItem* node = ItemFromIndex(parent);
    if (!node || row < 0 || row + count > node->ChildCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Removing at the same row count times works because each removal shifts the next node down
    // into that row.
    for (int i = 0; i < count; ++i)
        node->RemoveChild(node->Child(row));
    endRemoveRows();
    return true;
}

FileTreeItem* FileTreeModel::AddItem(const FileTreeItem& templ, FileTreeItem* parent)
{
    FileTreeItem* up = Node(parent);
    auto* node = new FileTreeItem(up);
    node->bean.groupFlag = templ.bean.groupFlag;
    node->bean.downloadFlag = templ.bean.downloadFlag;
    node->bean.name = templ.bean.name;
    node->bean.record = templ.bean.record;
    up->AppendChild(node);
    return node;
}

void FileTreeModel::Clear()
{
    const int n = m_pRoot->ChildCount();
    // An empty tree announces no removal.
    if (n == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, n - 1);
    while (m_pRoot->HasChildren())
        m_pRoot->RemoveChild(m_pRoot->Child(0));
    endRemoveRows();
}

void FileTreeModel::GetAllItems(FileTreeItem* node, QList<FileTreeItem*>& items) const
{
    // Depth-first, each node before its descendants: group A holding a1 and a2, then group B,
    // gives A, a1, a2, B.
    const FileTreeItem* from = Node(node);
    for (int i = 0; i < from->ChildCount(); ++i) {
        FileTreeItem* child = from->Child(i);
        items.append(child);
        GetAllItems(child, items);
    }
}

void FileTreeModel::HideEmptyTopLevel()
{
    if (!m_pView)
        return;
    // Each top-level row is re-evaluated, so a group that has gained children is shown again and
    // one that has lost them is hidden.
    for (int row = 0; row < m_pRoot->ChildCount(); ++row)
        m_pView->setRowHidden(row, QModelIndex(), !m_pRoot->Child(row)->HasChildren());
}

bool FileTreeModel::IsHidden(int row, const QModelIndex& parent) const
{
    // Without a view, or once the view is destroyed and the QPointer is null, no row counts as
    // hidden.
    return m_pView && m_pView->isRowHidden(row, parent);
}

bool FileTreeModel::AllChildrenChecked(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    const FileTreeItem* node = ItemFromIndex(index);
    if (!node) {
        ORVANE_LOG(4, "pItem is null");
        return false;
    }
    for (int row = 0; row < node->ChildCount(); ++row) {
        const QModelIndex child = this->index(row, 0, index);
        // The child's state comes from data(), so a child that is itself a parent answers from its
        // own children; hidden unchecked children do not hold the parent back.
        if (data(child, Qt::CheckStateRole).toInt() == Qt::Unchecked && !IsHidden(row, index))
            return false;
    }
    return true;
}

void FileTreeModel::SetCheckState(const QModelIndex& index, const QVariant& value, int role, bool signal)
{
    if (role != Qt::CheckStateRole || index.column() != 0)
        return;
    FileTreeItem* node = ItemFromIndex(index);
    if (!node) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    const int state = value.toInt();
    // A node already in the requested state emits no dataChanged, but its children are still
    // visited below, since a parent's shown state can differ from its own flag.
    if (state == Qt::Unchecked && node->m_bChecked) {
        node->m_bChecked = false;
        emit dataChanged(index, index);
        UpdateParentCheck(index);
    } else if (state == Qt::Checked && !node->m_bChecked) {
        node->m_bChecked = true;
        emit dataChanged(index, index);
        UpdateParentCheck(index);
    }
    // A child is recursed into only when its shown state differs from the target and it is not
    // hidden, so hidden rows keep their checks.
    for (int row = 0; row < node->ChildCount(); ++row) {
        const QModelIndex child = this->index(row, 0, index);
        if (data(child, Qt::CheckStateRole).toInt() != state && !IsHidden(row, index))
            SetCheckState(child, value, Qt::CheckStateRole, false);
    }
    if (signal)
        emit check_changed();
}

void FileTreeModel::UpdateParentCheck(const QModelIndex& index)
{
    // Walks up from the parent of index, stopping at the first ancestor whose flag already agrees
    // with AllChildrenChecked, or at the root's invalid index.
    QModelIndex up = parent(index);
    while (up.isValid()) {
        FileTreeItem* node = ItemFromIndex(up);
        if (!node) {
            ORVANE_LOG(4, "pFatherItem is null");
            return;
        }
        const bool all = AllChildrenChecked(up);
        if (!all && node->m_bChecked)
            node->m_bChecked = false;
        else if (all && !node->m_bChecked)
            node->m_bChecked = true;
        else
            return;
        emit dataChanged(up, up);
        up = parent(up);
    }
}

#include "moc_file_tree_model.cpp"
