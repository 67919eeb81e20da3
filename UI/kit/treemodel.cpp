#include "kit/treemodel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QScrollBar>
#include <QThread>

#include "kit/records_filedelegate.h"
#include "kit/recordtag_delegate.h"
#include "kit/tree_item_delegate.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

#define TREEMODEL_LOG(level, text)                                                               \
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()), \
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()),   \
                            (level), "UI/treemodel", __LINE__, "%s", (text))

namespace {

const QVector<int> kCheckRole{Qt::CheckStateRole};

// Rank of a node type in the sort: the single bits in ascending order. A
// value that is not a single bit sorts after all of them instead of being lost.
int TypeRank(int type)
{
    const unsigned u = static_cast<unsigned>(type);
    if (u == 0 || (u & (u - 1)) != 0)
        return 64;
    int rank = 0;
    while (!(u & (1u << rank)))
        ++rank;
    return rank;
}

} // namespace

uint qHash(const NodeKey& key, uint seed)
{
    seed = ::qHash(key.id, seed);
    seed ^= ::qHash(key.parentId) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    seed ^= ::qHash(key.type) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    seed ^= ::qHash(key.parentType) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed;
}

TreeModel::TreeModel(TreeViewEx* view, bool checkable, bool horizontalScroll, bool showLines,
                     bool alwaysShowButtons, int delegateType, QObject* parent)
    : QAbstractItemModel(parent)
    , m_view(view)
    , m_horizontalScroll(horizontalScroll)
    , m_checkable(checkable)
    , m_root(new TreeItem(nullptr))
{
    m_root->m_model = this;
    switch (delegateType) {
    case 0:
    case 4:
        m_delegate = new TreeItemDelegate(checkable, horizontalScroll, showLines, alwaysShowButtons, nullptr);
        break;
    case 1:
        m_delegate = new FileItemDelegate(checkable, horizontalScroll, nullptr);
        break;
    case 2:
        m_delegate = new RecordTagDelegate(checkable, horizontalScroll, nullptr);
        break;
    default:
        break;
    }
    if (m_view) {
        if (m_delegate)
            m_view->setItemDelegate(m_delegate);
        if (showLines)
            m_view->setObjectName(QStringLiteral("TreeShowLine"));
        if (horizontalScroll)
            m_view->EnableHorizontalScroll();
    }
}

TreeModel::~TreeModel()
{
    m_bulkDelete = true;
    delete m_root;
    m_root = nullptr;
    // The view may be half destroyed here (a model owned by its view), so it
    // is not touched; it holds the delegate weakly and drops this model.
    delete m_delegate;
}

// ---------------------------------------------------------------- item model

TreeItem* TreeModel::NodeOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_root;
    if (index.model() != this)
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

QModelIndex TreeModel::IndexOfNode(const TreeItem* item) const
{
    if (!item || item == m_root)
        return QModelIndex();
    const int row = item->GetRow();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, const_cast<TreeItem*>(item));
}

TreeItem* TreeModel::ItemFromIndex(const QModelIndex& index)
{
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const TreeItem* parentItem = NodeOf(parent);
    TreeItem* child = parentItem ? parentItem->GetChild(row) : nullptr;
    if (!child)
        return QModelIndex();
    child->m_rowHint = row;
    return createIndex(row, column, child);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const TreeItem* item = NodeOf(index);
    if (!item || !item->parent || item->parent == m_root)
        return QModelIndex();
    return IndexOfNode(item->parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const TreeItem* item = NodeOf(parent);
    if (!item) {
        TREEMODEL_LOG(4, "pParentItem is null");
        return 0;
    }
    return item->ChildCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem* item = NodeOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->bean.name;
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return static_cast<int>(item->m_checked ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    default:
        return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Keep the checks as they were so that a panel can take this change back.
    ClearCheckedBefore();
    m_checkedBefore.reserve(m_checkCount);
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item) {
            item->m_beforePos = m_checkedBefore.size();
            m_checkedBefore.append(item);
        }
    }

    ApplyData(index, value, role);
    if (role == Qt::CheckStateRole)
        emit check_changed();
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (m_checkable && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // Inserts empty nodes, so that what is announced is really there.
    TreeItem* parentItem = NodeOf(parent);
    if (!parentItem || row < 0 || count <= 0 || row > parentItem->ChildCount())
        return false;
    const bool announce = !InReset();
    if (announce)
        beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        auto* child = new TreeItem(parentItem);
        child->m_model = this;
        child->m_rowHint = row + i;
        parentItem->children.insert(row + i, child);
        child->ShareInParent(+1);
    }
    TreeItem* top = parentItem->PropagateCheckState();
    if (announce) {
        endInsertRows();
        NotifyChecks(parentItem, top);
    }
    return true;
}

bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    TreeItem* parentItem = NodeOf(parent);
    if (!parentItem || row < 0 || count <= 0 || row + count > parentItem->ChildCount())
        return false;
    const bool announce = !InReset();
    if (announce)
        beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        TreeItem* child = parentItem->children.takeAt(row);
        child->ShareInParent(-1);
        delete child;
    }
    TreeItem* top = parentItem->PropagateCheckState();
    if (announce) {
        endRemoveRows();
        NotifyChecks(parentItem, top);
        if (m_checkCount > 0 && parentItem != m_root)
            UpdateParentCheck(parentItem->children.isEmpty() ? parentItem : parentItem->children.first());
    }
    return true;
}

// ------------------------------------------------------------ building nodes

TreeItem* TreeModel::AddItem(const TreeItem* templ, TreeItem* parentItem)
{
    if (!templ)
        return nullptr;
    TreeItem* parentNode = parentItem ? parentItem : m_root;
    if (parentNode->m_model != this) {
        TREEMODEL_LOG(4, "pParentItem is not a node of this model");
        return nullptr;
    }

    auto* item = new TreeItem(parentNode);
    item->m_model = this;
    item->SetBean(templ->bean);
    item->buttons = templ->buttons;
    item->hoverIcons = templ->hoverIcons;
    item->icon = templ->icon;
    item->overlayIcons = templ->overlayIcons;
    item->highlighted = templ->highlighted;

    const bool announce = !InReset();
    if (announce) {
        const int row = parentNode->ChildCount();
        beginInsertRows(IndexOfNode(parentNode), row, row);
    }
    parentNode->AppendChild(item);
    if (announce) {
        endInsertRows();
        // A new unchecked child can take the check off its ancestors.
        for (TreeItem* p = parentNode; p && p != m_root; p = p->parent)
            EmitCheckChanged(p);
        if (m_checkCount > 0)
            UpdateParentCheck(item);
    }

    const bool needCheck = m_checkable && !m_checkedKeys.isEmpty();
    const bool needCurrent = !m_checkable && m_currentKey != NodeKey();
    if (m_expandedKeys.isEmpty() && !needCheck && !needCurrent)
        return item;
    NodeKey key;
    GetNodeKey(item, key);
    if (m_expandedKeys.contains(key)) {
        item->m_pendingExpand = true;
        m_itemsToExpand.append(item);
    }
    if (m_checkable) {
        if (needCheck) {
            bool check = m_checkedKeys.contains(key);
            if (!check) {
                NodeKey parentKey;
                GetNodeKey(parentNode, parentKey);
                if (m_checkedKeys.contains(parentKey)) {
                    // A new child of a checked node comes back checked, and so do its children.
                    m_checkedKeys.insert(key);
                    check = true;
                }
            }
            if (check) {
                item->m_pendingCheck = true;
                m_itemsToCheck.append(item);
            }
        }
    } else if (m_currentKey == key) {
        m_currentItem = item;
    }
    return item;
}

void TreeModel::DeleteItem(TreeItem* item, TreeItem* parentItem)
{
    TreeItem* parentNode = parentItem ? parentItem : m_root;
    if (!item || item == m_root || item->parent != parentNode)
        return;
    const int row = item->GetRow();
    if (row < 0)
        return;
    const bool announce = !InReset();
    if (announce)
        beginRemoveRows(IndexOfNode(parentNode), row, row);
    parentNode->children.removeAt(row);
    item->ShareInParent(-1);
    delete item;
    TreeItem* top = parentNode->PropagateCheckState();
    if (announce) {
        endRemoveRows();
        NotifyChecks(parentNode, top);
        if (m_checkCount > 0 && parentNode != m_root)
            UpdateParentCheck(parentNode->children.isEmpty() ? parentNode : parentNode->children.first());
    }
}

void TreeModel::GetNodeKey(const TreeItem* item, NodeKey& key)
{
    key = NodeKey();
    if (!item)
        return;
    key.id = item->bean.Id64();
    key.type = item->bean.nodeType;
    if (item->parent) {
        key.parentId = item->parent->bean.Id64();
        key.parentType = item->parent->bean.nodeType;
    }
}

// ------------------------------------------------------------------ refresh

void TreeModel::BeginRefresh(bool keepState)
{
    SaveStateBeforeClear(keepState);
    beginResetModel();
    ++m_resetDepth;
    RemoveAllNodes(false);
}

void TreeModel::Clear(bool keepState)
{
    SaveStateBeforeClear(keepState);
    RemoveAllNodes(!InReset());
}

void TreeModel::SaveStateBeforeClear(bool keepState)
{
    if (m_root->children.isEmpty())
        return; // earlier saved state stays
    m_savedHScroll = 0;
    m_savedVScroll = 0;
    if (!keepState)
        return;
    if (m_checkable) {
        SetFilter(QStringLiteral(""));
        SaveCheckedKeys();
    } else {
        m_currentKey = NodeKey();
        if (ViewReady()) {
            if (const TreeItem* current = NodeOf(m_view->currentIndex()); current && current != m_root)
                GetNodeKey(current, m_currentKey);
        }
    }
    m_expandedKeys.clear();
    SaveExpandedKeys(m_root);
    if (m_view) {
        m_savedVScroll = m_view->verticalScrollBar()->value();
        if (m_horizontalScroll)
            m_savedHScroll = m_view->horizontalScrollBar()->value();
    }
}

void TreeModel::RemoveAllNodes(bool announce)
{
    const int count = m_root->ChildCount();
    if (count > 0) {
        if (announce)
            beginRemoveRows(QModelIndex(), 0, count - 1);
        m_bulkDelete = true;
        for (TreeItem* child : qAsConst(m_root->children))
            delete child;
        m_bulkDelete = false;
        m_root->children.clear();
        m_root->m_visibleChildren = 0;
        m_root->m_uncheckedVisibleChildren = 0;
        m_root->m_checked = m_root->CountsAsChecked();
        if (announce)
            endRemoveRows();
    }
    m_checkOrder.clear();
    m_checkCount = 0;
    m_checkedBefore.clear();
    m_itemsToCheck.clear();
    m_itemsToExpand.clear();
    m_currentItem = nullptr;
}

void TreeModel::SaveCheckedKeys()
{
    m_checkedKeys.clear();
    m_checkedKeys.reserve(m_checkCount);
    NodeKey key;
    for (const TreeItem* item : qAsConst(m_checkOrder)) {
        if (item) {
            GetNodeKey(item, key);
            m_checkedKeys.insert(key);
        }
    }
}

void TreeModel::SaveExpandedKeys(TreeItem* item)
{
    NodeKey key;
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->expanded) {
            GetNodeKey(child, key);
            m_expandedKeys.insert(key);
        }
        if (child->HasChildren())
            SaveExpandedKeys(child);
    }
}

void TreeModel::EndRefresh(bool sort, bool keepState)
{
    if (InReset()) {
        if (sort)
            SortChildren(m_root, 0);
        --m_resetDepth;
        endResetModel();
    } else {
        // Called without BeginRefresh: the nodes outlive this reset.
        beginResetModel();
        ++m_resetDepth;
        if (sort)
            SortChildren(m_root, 0);
        ClearStored();
        ClearCheckedBefore();
        ForgetViewState(m_root);
        --m_resetDepth;
        endResetModel();
    }

    if (keepState) {
        if (m_checkable) {
            const QList<TreeItem*> items = m_itemsToCheck;
            for (TreeItem* item : items) {
                if (item)
                    ApplyCheck(item, Qt::Checked);
            }
        } else if (m_currentItem && ViewReady()) {
            m_view->setCurrentIndex(IndexOfNode(m_currentItem));
        }
    }
    RestoreState(keepState);

    // Nothing reads the lists after this point; drop them so that later
    // deletions need not look them up.
    for (TreeItem* item : qAsConst(m_itemsToCheck))
        item->m_pendingCheck = false;
    for (TreeItem* item : qAsConst(m_itemsToExpand))
        item->m_pendingExpand = false;
    m_itemsToCheck.clear();
    m_itemsToExpand.clear();
    m_currentItem = nullptr;
}

void TreeModel::RestoreState(bool keepState)
{
    if (!ViewReady())
        return;
    if (keepState) {
        if (m_itemsToExpand.isEmpty()) {
            for (const TreeItem* child : qAsConst(m_root->children))
                m_view->expand(IndexOfNode(child));
        } else {
            for (const TreeItem* item : qAsConst(m_itemsToExpand))
                m_view->expand(IndexOfNode(item));
        }
    } else if (m_view->IsExpandAll()) {
        m_view->expandAll();
    } else {
        for (const TreeItem* child : qAsConst(m_root->children))
            m_view->expand(IndexOfNode(child));
    }
    const int vertical = keepState ? m_savedVScroll : -1;
    const int horizontal = m_horizontalScroll ? m_savedHScroll : -1;
    m_view->RestoreScrollValues(vertical, horizontal);
}

void TreeModel::Reset()
{
    beginResetModel();
    ++m_resetDepth;
    // The view forgets hidden rows, expansion and every index on a reset;
    // checks held by index are gone with them.
    ClearStored();
    ClearCheckedBefore();
    ForgetViewState(m_root);
    --m_resetDepth;
    endResetModel();
    RestoreState(false);
}

void TreeModel::ForgetViewState(TreeItem* item)
{
    int unchecked = 0;
    for (TreeItem* child : qAsConst(item->children)) {
        ForgetViewState(child);
        if (!child->m_checked)
            ++unchecked;
    }
    item->m_hidden = false;
    item->m_viewHidden = false;
    if (item != m_root)
        item->expanded = false;
    item->m_visibleChildren = item->ChildCount();
    item->m_uncheckedVisibleChildren = unchecked;
    item->m_checked = item->CountsAsChecked();
}

// -------------------------------------------------------------------- checks

void TreeModel::ApplyData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0)
        return;
    TreeItem* item = NodeOf(index);
    if (!item)
        return;
    if (role == Qt::EditRole) {
        emit text_changed(index, value);
    } else if (role == Qt::CheckStateRole) {
        bool ok = false;
        const int state = value.toInt(&ok);
        ApplyCheck(item, ok ? state : -1);
    }
}

void TreeModel::ApplyCheck(TreeItem* item, int value)
{
    if (value == Qt::Unchecked && item->m_checkPos >= 0) {
        SetStored(item, false, true);
        UpdateParentCheck(item);
    } else if (value == Qt::Checked && item->m_checkPos < 0) {
        SetStored(item, true, true);
        UpdateParentCheck(item);
    }
    // Hidden children keep their state.
    for (int row = 0; row < item->children.size(); ++row) {
        TreeItem* child = item->children.at(row);
        const int state = child->m_checked ? Qt::Checked : Qt::Unchecked;
        if (!child->m_hidden && state != value)
            ApplyCheck(child, value);
    }
}

void TreeModel::UpdateParentCheck(TreeItem* item)
{
    // Every ancestor's entry follows its visible children. The walk goes on
    // past an ancestor whose entry is already right: its own state may have
    // changed all the same (a checked device whose last channel was just
    // checked), and its parent's entry must follow that.
    for (TreeItem* p = item->parent; p && p != m_root; p = p->parent) {
        if (p->m_visibleChildren == 0)
            continue; // every child hidden: it shows its own check, which stays
        const bool allChecked = p->m_uncheckedVisibleChildren == 0;
        if (allChecked != (p->m_checkPos >= 0))
            SetStored(p, allChecked, true);
    }
}

void TreeModel::SetStored(TreeItem* item, bool on, bool notify)
{
    if (on) {
        if (item->m_checkPos >= 0)
            return;
        item->m_checkPos = m_checkOrder.size();
        m_checkOrder.append(item);
        ++m_checkCount;
    } else {
        if (item->m_checkPos < 0)
            return;
        m_checkOrder[item->m_checkPos] = nullptr;
        item->m_checkPos = -1;
        --m_checkCount;
        if (m_checkOrder.size() > 1024 && m_checkOrder.size() > 2 * m_checkCount)
            CompactCheckOrder();
    }
    TreeItem* top = item->PropagateCheckState();
    if (InReset())
        return;
    if (notify || top)
        EmitCheckChanged(item);
    if (top && top != item)
        NotifyChecks(item->parent, top);
}

void TreeModel::EmitCheckChanged(TreeItem* item)
{
    if (InReset() || !item || item == m_root)
        return;
    const QModelIndex index = IndexOfNode(item);
    emit dataChanged(index, index, kCheckRole);
}

void TreeModel::NotifyChecks(TreeItem* from, TreeItem* top)
{
    if (!top || InReset())
        return;
    for (TreeItem* item = from; item; item = item->parent) {
        EmitCheckChanged(item);
        if (item == top)
            break;
    }
}

void TreeModel::CompactCheckOrder()
{
    QVector<TreeItem*> order;
    order.reserve(m_checkCount);
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item) {
            item->m_checkPos = order.size();
            order.append(item);
        }
    }
    m_checkOrder.swap(order);
}

void TreeModel::ClearStored()
{
    QVector<TreeItem*> order;
    order.swap(m_checkOrder);
    m_checkCount = 0;
    for (TreeItem* item : qAsConst(order)) {
        if (!item)
            continue;
        item->m_checkPos = -1;
        TreeItem* top = item->PropagateCheckState();
        NotifyChecks(item, top);
    }
}

void TreeModel::ClearCheckedBefore()
{
    for (TreeItem* item : qAsConst(m_checkedBefore)) {
        if (item)
            item->m_beforePos = -1;
    }
    m_checkedBefore.clear();
}

void TreeModel::ForgetItem(TreeItem* item)
{
    if (m_bulkDelete)
        return;
    if (item->m_checkPos >= 0) {
        m_checkOrder[item->m_checkPos] = nullptr;
        item->m_checkPos = -1;
        --m_checkCount;
    }
    if (item->m_beforePos >= 0 && item->m_beforePos < m_checkedBefore.size())
        m_checkedBefore[item->m_beforePos] = nullptr;
    if (item->m_pendingCheck)
        m_itemsToCheck.removeAt(m_itemsToCheck.lastIndexOf(item));
    if (item->m_pendingExpand)
        m_itemsToExpand.removeAt(m_itemsToExpand.lastIndexOf(item));
    if (m_currentItem == item)
        m_currentItem = nullptr;
}

void TreeModel::SetCheckable(bool on)
{
    m_checkable = on;
    if (m_delegate)
        m_delegate->SetCheckable(on);
}

void TreeModel::SetCheckedIds(const QList<qint64>& ids, int mask, bool, const QModelIndex& start)
{
    if (ids.isEmpty()) {
        beginResetModel();
        ++m_resetDepth;
        ClearStored();
        ClearCheckedBefore();
        ForgetViewState(m_root);
        --m_resetDepth;
        endResetModel();
        RestoreState(false);
        SetFilter(m_filter);
        return;
    }
    TreeItem* startItem = NodeOf(start);
    if (!startItem)
        return;
    if (!start.isValid())
        ClearStored();
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    CheckByIds(startItem, wanted, mask);
}

void TreeModel::CheckByIds(TreeItem* item, const QSet<qint64>& ids, int mask)
{
    for (int row = 0; row < item->children.size(); ++row) {
        TreeItem* child = item->children.at(row);
        if ((child->bean.nodeType & mask) && ids.contains(child->bean.Id64())) {
            SetStored(child, true, false);
            UpdateParentCheck(child);
        }
        if (child->HasChildren())
            CheckByIds(child, ids, mask);
    }
}

void TreeModel::UncheckAll()
{
    if (m_checkCount == 0)
        return;
    QVector<TreeItem*> items;
    items.reserve(m_checkCount);
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item)
            items.append(item);
    }
    for (TreeItem* item : qAsConst(items))
        ApplyCheck(item, Qt::Unchecked);
    ClearCheckedBefore();
    emit check_changed();
}

bool TreeModel::RestoreCheckedBefore()
{
    QVector<TreeItem*> before;
    before.reserve(m_checkedBefore.size());
    for (TreeItem* item : qAsConst(m_checkedBefore)) {
        if (item)
            before.append(item);
    }
    CompactCheckOrder();
    if (before == m_checkOrder)
        return false;
    ClearStored();
    for (TreeItem* item : qAsConst(before))
        SetStored(item, true, true);
    return true;
}

void TreeModel::GetCheckedIds(QList<qint64>& ids, int mask, bool treeOrder, bool unique) const
{
    ids.clear();
    QSet<qint64> seen;
    auto add = [&](const TreeItem* item) {
        const qint64 id = item->bean.Id64();
        if (unique) {
            if (seen.contains(id))
                return;
            seen.insert(id);
        }
        ids.append(id);
    };

    if (!treeOrder) {
        for (const TreeItem* item : qAsConst(m_checkOrder)) {
            if (item && (item->bean.nodeType & mask))
                add(item);
        }
        return;
    }

    QSet<NodeKey> keys;
    NodeKey key;
    for (const TreeItem* item : qAsConst(m_checkOrder)) {
        if (item && (item->bean.nodeType & mask)) {
            GetNodeKey(item, key);
            keys.insert(key);
        }
    }
    if (keys.isEmpty())
        return;
    // Tree order; every node whose key was collected counts, checked or not.
    QVector<const TreeItem*> stack;
    for (int i = m_root->ChildCount() - 1; i >= 0; --i)
        stack.append(m_root->children.at(i));
    while (!stack.isEmpty()) {
        const TreeItem* item = stack.takeLast();
        if (item->bean.nodeType & mask) {
            GetNodeKey(item, key);
            if (keys.contains(key))
                add(item);
        }
        for (int i = item->ChildCount() - 1; i >= 0; --i)
            stack.append(item->children.at(i));
    }
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& items, int nodeType) const
{
    items.clear();
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item && item->bean.nodeType == nodeType)
            items.append(item);
    }
}

// --------------------------------------------------------------- queries

void TreeModel::CollectVisible(const TreeItem* item, int nodeType, QList<qint64>& ids)
{
    for (const TreeItem* child : item->children) {
        if (!child->m_hidden && child->bean.nodeType == nodeType)
            ids.append(child->bean.Id64());
        CollectVisible(child, nodeType, ids);
    }
}

void TreeModel::GetVisibleIds(int nodeType, QList<qint64>& ids, const QModelIndex& start) const
{
    if (start.isValid()) {
        const TreeItem* item = NodeOf(start);
        if (item)
            CollectVisible(item, nodeType, ids);
        return;
    }
    // From the top: top-level nodes themselves are never collected.
    for (const TreeItem* top : qAsConst(m_root->children))
        CollectVisible(top, nodeType, ids);
}

void TreeModel::GetChildItems(TreeItem* item, QList<TreeItem*>& items) const
{
    const TreeItem* from = item ? item : m_root;
    for (TreeItem* child : from->children) {
        items.append(child);
        GetChildItems(child, items);
    }
}

QVariant TreeModel::GetCurrentId() const
{
    const TreeItem* item = GetCurrentItem();
    return item ? item->bean.id : QVariant(-1);
}

TreeItem* TreeModel::GetCurrentItem() const
{
    if (!ViewReady())
        return nullptr;
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? NodeOf(current) : nullptr;
}

void TreeModel::GetCurrentKey(NodeKey& key) const
{
    GetNodeKey(GetCurrentItem(), key);
}

namespace {

// Every level stops at its first match; enclosing levels go on, so the
// last match found wins.
void FindCurrentById(TreeItem* item, const QVariant& id, int nodeType, TreeItem*& found)
{
    for (TreeItem* child : item->children) {
        if (child->bean.id == id && (nodeType == TREE_NODE_ANY || nodeType == child->bean.nodeType)) {
            found = child;
            return;
        }
        FindCurrentById(child, id, nodeType, found);
    }
}

} // namespace

void TreeModel::SetCurrentById(const QVariant& id, int nodeType, const QModelIndex& start)
{
    TreeItem* from = NodeOf(start);
    if (!from || !ViewReady())
        return;
    TreeItem* found = nullptr;
    FindCurrentById(from, id, nodeType, found);
    if (!found)
        return;
    const QModelIndex index = IndexOfNode(found);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

QModelIndex TreeModel::FindIndex(const TreeItem* item, const QModelIndex& start) const
{
    const TreeItem* from = NodeOf(start);
    if (!item || !from || item == m_root || item->m_model != this)
        return QModelIndex();
    for (const TreeItem* p = item->parent; p; p = p->parent) {
        if (p == from)
            return IndexOfNode(item);
    }
    return QModelIndex();
}

QModelIndex TreeModel::FindIndexById(qint64 id, int nodeType, const QModelIndex& start) const
{
    const TreeItem* from = NodeOf(start);
    if (!from)
        return QModelIndex();
    for (const TreeItem* child : from->children) {
        if (child->bean.Id64() == id) {
            if (nodeType == TREE_NODE_ANY || nodeType == child->bean.nodeType)
                return IndexOfNode(child);
            continue; // neither returned nor searched below
        }
        const QModelIndex found = FindIndexById(id, nodeType, IndexOfNode(child));
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

bool TreeModel::FindItemById(TreeItem* item, qint64 id, int nodeType, TreeItem*& found) const
{
    const TreeItem* from = item ? item : m_root;
    if (item && item->bean.Id64() == id
        && (nodeType == TREE_NODE_ANY || nodeType == item->bean.nodeType)) {
        found = item;
        return true;
    }
    for (TreeItem* child : from->children) {
        if (FindItemById(child, id, nodeType, found))
            return true;
    }
    return false;
}

bool TreeModel::IsAllChildHidden(const QModelIndex& index) const
{
    const TreeItem* item = NodeOf(index);
    if (!item || item->children.isEmpty())
        return false;
    return item->m_visibleChildren == 0;
}

bool TreeModel::ViewReady() const
{
    return m_view && m_view->model() == this;
}

// -------------------------------------------------------------------- filter

void TreeModel::SetFilter(const QString& keyword)
{
    m_filter = keyword;
    for (int row = 0; row < m_root->children.size(); ++row) {
        TreeItem* top = m_root->children.at(row);
        if (Matches(top, keyword)) {
            SetHidden(top, false);
            FilterChildren(keyword, true, top);
        } else {
            SetHidden(top, !FilterChildren(keyword, false, top));
        }
    }
    if (ViewReady()) {
        SyncViewHidden(m_root);
        if (!keyword.isEmpty())
            m_view->expandAll();
    }
}

bool TreeModel::Matches(TreeItem* item, const QString& keyword) const
{
    if (keyword.isEmpty())
        return true;
    return data(createIndex(item->GetRow(), 0, item), Qt::DisplayRole)
        .toString()
        .contains(keyword, Qt::CaseInsensitive);
}

bool TreeModel::FilterChildren(const QString& keyword, bool parentMatched, TreeItem* parentItem)
{
    bool anyShown = false;
    for (int row = 0; row < parentItem->children.size(); ++row) {
        TreeItem* child = parentItem->children.at(row);
        if (parentMatched || Matches(child, keyword)) {
            SetHidden(child, false);
            FilterChildren(keyword, true, child);
            anyShown = true;
        } else {
            const bool shown = FilterChildren(keyword, false, child);
            SetHidden(child, !shown);
            anyShown = anyShown || shown;
        }
    }
    // With every row shown again a parent whose children are not all
    // checked loses its own entry.
    if (keyword.isEmpty() && parentItem->HasChildren() && parentItem->m_checkPos >= 0
        && parentItem->m_uncheckedVisibleChildren > 0)
        SetStored(parentItem, false, false);
    return anyShown;
}

void TreeModel::SetHidden(TreeItem* item, bool hide)
{
    if (item->m_hidden == hide)
        return;
    item->ShareInParent(-1);
    item->m_hidden = hide;
    item->ShareInParent(+1);
    TreeItem* top = item->parent->PropagateCheckState();
    NotifyChecks(item->parent, top);
}

void TreeModel::SyncViewHidden(TreeItem* parentItem)
{
    // Rows below a hidden row are invisible anyway; they are brought in
    // line when their ancestor shows again. This keeps the view's own set
    // of hidden rows small.
    QModelIndex parentIndex;
    bool haveIndex = false;
    for (int row = 0; row < parentItem->children.size(); ++row) {
        TreeItem* child = parentItem->children.at(row);
        if (child->m_hidden != child->m_viewHidden) {
            if (!haveIndex) {
                parentIndex = IndexOfNode(parentItem);
                haveIndex = true;
            }
            m_view->setRowHidden(row, parentIndex, child->m_hidden);
            child->m_viewHidden = child->m_hidden;
        }
        if (!child->m_hidden && child->HasChildren())
            SyncViewHidden(child);
    }
}

// ---------------------------------------------------------------------- sort

bool TreeModel::LessThan(const TreeItem* a, const TreeItem* b, int parentType, int order) const
{
    const int ra = TypeRank(a->bean.nodeType);
    const int rb = TypeRank(b->bean.nodeType);
    if (ra != rb)
        return ra < rb; // kinds keep their order whatever the direction
    if (parentType == TREE_NODE_DEVICE && a->bean.number != b->bean.number)
        return order == 0 ? a->bean.number < b->bean.number : a->bean.number > b->bean.number;
    const int c = PinyinManager::GetInstance()->ComparePinyin(a->bean.pinyin, b->bean.pinyin);
    return order == 0 ? c < 0 : c > 0;
}

void TreeModel::SortChildren(TreeItem* item, int order)
{
    QList<TreeItem*>& list = item->children;
    if (list.size() > 1) {
        const int parentType = item->bean.nodeType;
        std::stable_sort(list.begin(), list.end(), [&](const TreeItem* a, const TreeItem* b) {
            return LessThan(a, b, parentType, order);
        });
        for (int row = 0; row < list.size(); ++row)
            list.at(row)->m_rowHint = row;
    }
    for (TreeItem* child : qAsConst(list))
        SortChildren(child, order);
}

void TreeModel::Sort(int order)
{
    if (InReset()) {
        SortChildren(m_root, order);
        return;
    }
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QVector<TreeItem*> nodes;
    nodes.reserve(before.size());
    for (const QModelIndex& index : before)
        nodes.append(NodeOf(index));
    SortChildren(m_root, order);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        const TreeItem* item = nodes.at(i);
        after.append(item ? createIndex(item->GetRow(), before.at(i).column(), nodes.at(i)) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}
