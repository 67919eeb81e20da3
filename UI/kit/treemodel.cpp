/*
 * Serves a tree of TreeItem nodes to a TreeViewEx through QAbstractItemModel, picks and installs
 * the row delegate, and carries checks, expansion, the current row and scroll positions across
 * rebuilds. A rebuild first calls BeginRefresh, which saves that state as NodeKeys and empties the
 * tree inside one model reset. AddItem then runs once per node and marks nodes whose keys were
 * saved. Finally EndRefresh ends the reset and re-applies checks, the current row, expansion and
 * scroll positions. Outside a reset, each structural change is announced with begin/end signals;
 * inside one, m_resetDepth suppresses them.
 */
#include "kit/treemodel.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QThread>

#include "kit/records_filedelegate.h"
#include "kit/recordtag_delegate.h"
#include "kit/tree_item_delegate.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

// Logs with the process id, the calling thread's id, this module's tag and the line of the call.
#define TREEMODEL_LOG(level, text)                                                               \
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()), \
                            reinterpret_cast<unsigned long long>(QThread::currentThreadId()),   \
                            (level), "UI/treemodel", __LINE__, "%s", (text))

uint qHash(const NodeKey& key, uint seed)
{
    // Channel ids differ mostly in their upper half; Qt's integer hash folds
    // them onto few buckets, so mix all bits.
    auto mix = [](quint64 x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        return x;
    };
    // The seed enters with the id. The type fills the upper 32 bits and the parent type the lower
    // 32 bits of one word before the last mix, and the result is folded to 32 bits by xoring its
    // halves.
    quint64 h = mix(static_cast<quint64>(key.id) ^ seed);
    h = mix(h ^ static_cast<quint64>(key.parentId));
    h = mix(h ^ (static_cast<quint64>(static_cast<quint32>(key.type)) << 32)
            ^ static_cast<quint32>(key.parentType));
    return static_cast<uint>(h ^ (h >> 32));
}

TreeModel::TreeModel(TreeViewEx* view, bool checkable, bool horizontalScroll, bool showLines,
                     bool alwaysShowButtons, int delegateType, QObject* parent)
    : QAbstractItemModel(parent)
    , m_view(view)
    , m_horizontalScroll(horizontalScroll)
    , m_checkable(checkable)
    , m_root(new TreeItem(nullptr))
{
    // The root belongs to this model too, which AddItem checks for every parent it is given.
    m_root->m_model = this;
    // Types 0 and 4 share the tree delegate. Any type other than 0, 1, 2 and 4 creates no
    // delegate, and the view keeps its own.
    switch (delegateType) {
    case 0:
    case 4:
        // The delegates have no QObject parent; the destructor deletes them.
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
    // An invalid index stands for the root, so top-level calls reach its children. An index of
    // another model gives null, which callers check.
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
    // The row comes from GetRow, so a node its parent no longer lists has no index.
    const int row = item->GetRow();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, const_cast<TreeItem*>(item));
}

TreeItem* TreeModel::ItemFromIndex(const QModelIndex& index)
{
    // Static: it accepts an index of any TreeModel, not only this one.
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
    // Records the row so that the next GetRow, from parent() or IndexOfNode, hits its fast path.
    child->m_rowHint = row;
    return createIndex(row, column, child);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const TreeItem* item = NodeOf(index);
    // Top-level nodes have the root as parent and therefore an invalid parent index.
    if (!item || !item->parent || item->parent == m_root)
        return QModelIndex();
    return IndexOfNode(item->parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as Qt expects of tree models.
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
        // Reports only Checked or Unchecked, taken from the cached state; a partial state is never
        // reported.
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
    // Snapshots the check order before ApplyData changes it, skipping null holes and storing each
    // node's place in m_beforePos.
    m_checkedBefore.reserve(m_checkCount);
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item) {
            item->m_beforePos = m_checkedBefore.size();
            m_checkedBefore.append(item);
        }
    }

    ApplyData(index, value, role);
    // Returns true for any role; check_changed is emitted only for check changes.
    if (role == Qt::CheckStateRole)
        emit check_changed();
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid index is editable; only column 0 of a checkable model is user-checkable.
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
    // Inside a reset, endResetModel informs the view of everything, so the row signals are left
    // out.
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
    // The counters are adjusted per child, and the check states are re-derived once for the whole
    // batch.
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
        // takeAt uses the same row each time because the list shifts: row 2 with count 3 removes
        // the children that were at 2, 3 and 4.
        TreeItem* child = parentItem->children.takeAt(row);
        child->ShareInParent(-1);
        delete child;
    }
    TreeItem* top = parentItem->PropagateCheckState();
    if (announce) {
        endRemoveRows();
        NotifyChecks(parentItem, top);
        // While checks exist, the parent's check is re-evaluated through its first remaining
        // child, or through the parent itself once it has no children.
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
    // A null parent means top level; a parent that belongs to another model is refused and logged.
    TreeItem* parentNode = parentItem ? parentItem : m_root;
    if (parentNode->m_model != this) {
        TREEMODEL_LOG(4, "pParentItem is not a node of this model");
        return nullptr;
    }

    auto* item = new TreeItem(parentNode);
    item->m_model = this;
    // Copies the template's record and look but not its children, expansion or text role; the
    // template stays with the caller.
    item->bean = templ->bean;
    TakeReadings(item);
    item->buttons = templ->buttons;
    item->hoverIcons = templ->hoverIcons;
    item->icon = templ->icon;
    item->overlayIcons = templ->overlayIcons;
    item->highlighted = templ->highlighted;

    const bool announce = !InReset();
    if (announce) {
        // The new row is the one past the last child, announced before AppendChild adds it.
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

    // Keys are computed only when saved state could match: checked keys in a checkable model, the
    // current key in a model that is not checkable, or any expanded key.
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
            // ParentKeyChecked caches its answer per parent. The insertion below bumps the
            // version, so the cache re-reads the parent's key on the next call.
            if (!check && ParentKeyChecked(parentNode)) {
                // A new child of a checked node comes back checked, and so do its children.
                m_checkedKeys.insert(key);
                ++m_checkedKeysVersion;
                check = true;
            }
            // Checks are not applied here; they are queued for EndRefresh.
            if (check) {
                item->m_pendingCheck = true;
                m_itemsToCheck.append(item);
            }
        }
    } else if (m_currentKey == key) {
        // A non-checkable model remembers the node that matches the saved current key, for
        // EndRefresh.
        m_currentItem = item;
    }
    return item;
}

void TreeModel::TakeReadings(TreeItem* item)
{
    // As TreeItem::SetBean: the reading list of the name. A rebuild adds
    // mostly the same names in the same order as the one before, so the
    // list of the node added at about the same position is taken when the
    // name is equal; the manager's lookup is what a rebuild spends most on.
    CTreeItemBean& bean = item->bean;
    // Outside a rebuild there is no earlier list to reuse.
    if (!InReset()) {
        PinyinManager::GetInstance()->GetPinyin(bean.name, bean.pinyin);
        return;
    }
    const uint hash = qHash(bean.name);
    // Searches at most 32 entries from just past the last match. After a match at 7 the search
    // covers 8 to 39: a name at 10 is found, and the next search starts at 11. A name further
    // ahead is looked up anew.
    const int end = qMin(m_prevReadingPos + 32, m_prevReadings.size());
    for (int i = m_prevReadingPos; i < end; ++i) {
        const NameReadings& prev = m_prevReadings.at(i);
        if (prev.hash == hash && prev.name == bean.name) {
            bean.pinyin = prev.pinyin;
            m_prevReadingPos = i + 1;
            // Every name, whether found or looked up, goes into m_readings, the list the next
            // rebuild will search.
            m_readings.append(prev);
            return;
        }
    }
    PinyinManager::GetInstance()->GetPinyin(bean.name, bean.pinyin);
    m_readings.append({hash, bean.name, bean.pinyin});
}

bool TreeModel::ParentKeyChecked(const TreeItem* parentNode)
{
    // Siblings arrive one after another: look the parent's key up once.
    if (parentNode != m_lookup.parent || m_lookup.version != m_checkedKeysVersion) {
        NodeKey parentKey;
        GetNodeKey(parentNode, parentKey);
        m_lookup.parent = parentNode;
        m_lookup.version = m_checkedKeysVersion;
        m_lookup.checked = m_checkedKeys.contains(parentKey);
    }
    return m_lookup.checked;
}

void TreeModel::DeleteItem(TreeItem* item, TreeItem* parentItem)
{
    TreeItem* parentNode = parentItem ? parentItem : m_root;
    // Refuses null, the root, and any item whose parent is not parentItem, where a null parentItem
    // means the root.
    if (!item || item == m_root || item->parent != parentNode)
        return;
    const int row = item->GetRow();
    if (row < 0)
        return;
    const bool announce = !InReset();
    if (announce)
        beginRemoveRows(IndexOfNode(parentNode), row, row);
    // The steps run in this order: unhook the item, drop its share while it still exists, delete
    // it, then re-derive checks from the parent.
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
    // Null yields the default key; a top-level node carries the root's id and type as its
    // parent's.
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
    // State is saved before beginResetModel, while the view still holds the old tree's current
    // index, expansion and scroll bars.
    SaveStateBeforeClear(keepState);
    beginResetModel();
    ++m_resetDepth;
    // No removal signals are sent, because the reset begun above covers the emptying.
    RemoveAllNodes(false);
    // The last rebuild's reading list becomes the one TakeReadings searches, and the new list is
    // filled from scratch.
    m_prevReadings.swap(m_readings);
    m_readings.clear();
    m_readings.reserve(m_prevReadings.size());
    m_prevReadingPos = 0;
}

void TreeModel::Clear(bool keepState)
{
    SaveStateBeforeClear(keepState);
    // The emptying is announced as a removal only when it happens outside a reset.
    RemoveAllNodes(!InReset());
}

void TreeModel::SaveStateBeforeClear(bool keepState)
{
    if (m_root->children.isEmpty())
        return; // earlier saved state stays
    // Once there are nodes to clear, the old scroll values are dropped even when state is not
    // kept.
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
            // The current index is read only while the view shows this model.
            if (const TreeItem* current = NodeOf(m_view->currentIndex()); current && current != m_root)
                GetNodeKey(current, m_currentKey);
        }
    }
    m_expandedKeys.clear();
    // The expanded keys are rebuilt from the whole tree, replacing the earlier ones.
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
        // Each top-level child deletes its own subtree; the root's counters are then reset
        // directly instead of child by child.
        m_bulkDelete = true;
        for (TreeItem* child : qAsConst(m_root->children))
            delete child;
        m_bulkDelete = false;
        m_root->children.clear();
        m_root->m_visibleChildren = 0;
        m_root->m_uncheckedVisibleChildren = 0;
        // With no children, the root's state falls back to its own m_checkPos.
        m_root->m_checked = m_root->CountsAsChecked();
        if (announce)
            endRemoveRows();
    }
    // Every list and cache that points at nodes is emptied, whether or not there were nodes.
    m_checkOrder.clear();
    m_checkCount = 0;
    m_hiddenCount = 0;
    m_lookup.parent = nullptr;
    m_checkedBefore.clear();
    m_itemsToCheck.clear();
    m_itemsToExpand.clear();
    m_currentItem = nullptr;
}

void TreeModel::SaveCheckedKeys()
{
    // Bumping the version drops the parent lookup cached by ParentKeyChecked.
    ++m_checkedKeysVersion;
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
        // Collapsed nodes are searched too, so expanded descendants of a collapsed node are kept.
        if (child->HasChildren())
            SaveExpandedKeys(child);
    }
}

void TreeModel::EndRefresh(bool sort, bool keepState)
{
    if (InReset()) {
        // Sorting happens inside the reset, before endResetModel, so the view only ever sees the
        // sorted order.
        if (sort)
            SortChildren(m_root, 0);
        --m_resetDepth;
        endResetModel();
        m_prevReadings.clear();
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
            // Iterates a copy of the list, so changes ApplyCheck makes to m_itemsToCheck cannot
            // disturb the loop.
            const QList<TreeItem*> items = m_itemsToCheck;
            for (TreeItem* item : items) {
                if (item)
                    ApplyCheck(item, Qt::Checked);
            }
        } else if (m_currentItem && ViewReady()) {
            // The view's current row goes back to the node AddItem matched, if there was one.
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
        // Without saved expansions, the top level is opened, as on a first fill.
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
    // Passes -1 for vertical when state is not kept, and -1 for horizontal when the view has no
    // horizontal scrolling.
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
    // The counters are rebuilt for a tree in which nothing is hidden.
    ForgetViewState(m_root);
    --m_resetDepth;
    endResetModel();
    RestoreState(false);
}

void TreeModel::ForgetViewState(TreeItem* item)
{
    int unchecked = 0;
    for (TreeItem* child : qAsConst(item->children)) {
        // Post-order, so each child's m_checked is current before its parent counts it.
        ForgetViewState(child);
        if (!child->m_checked)
            ++unchecked;
    }
    if (item->m_hidden)
        --m_hiddenCount;
    item->m_hidden = false;
    item->m_viewHidden = false;
    // The root stays as it is; every other node is marked collapsed, matching the view after a
    // reset.
    if (item != m_root)
        item->expanded = false;
    // Every child counts as visible again. For example, three children with one of them checked
    // give 3 visible and 2 unchecked, so the node is unchecked.
    item->m_visibleChildren = item->ChildCount();
    item->m_uncheckedVisibleChildren = unchecked;
    item->m_checked = item->CountsAsChecked();
}

void TreeModel::SetCheckable(bool on)
{
    m_checkable = on;
    if (m_delegate)
        m_delegate->SetCheckable(on);
}

// --------------------------------------------------------------- queries

void TreeModel::CollectVisible(const TreeItem* item, int nodeType, QList<qint64>& ids)
{
    for (const TreeItem* child : item->children) {
        // A hidden node's id is left out, but its descendants are still searched.
        if (!child->m_hidden && child->bean.nodeType == nodeType)
            ids.append(child->bean.Id64());
        CollectVisible(child, nodeType, ids);
    }
}

void TreeModel::GetVisibleIds(int nodeType, QList<qint64>& ids, const QModelIndex& start) const
{
    // Starting from an index, the start node itself is never collected.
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
        // Pre-order: each node is followed by its whole subtree.
        items.append(child);
        GetChildItems(child, items);
    }
}

QVariant TreeModel::GetCurrentId() const
{
    const TreeItem* item = GetCurrentItem();
    // Returns -1 when there is no current row or the view shows another model.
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
    // An invalid start searches the whole tree.
    TreeItem* from = NodeOf(start);
    if (!from || !ViewReady())
        return;
    TreeItem* found = nullptr;
    FindCurrentById(from, id, nodeType, found);
    if (!found)
        return;
    const QModelIndex index = IndexOfNode(found);
    m_view->setCurrentIndex(index);
    // Makes the found node current and scrolls it into view; nothing happens when no node matches.
    m_view->scrollTo(index);
}

QModelIndex TreeModel::FindIndex(const TreeItem* item, const QModelIndex& start) const
{
    const TreeItem* from = NodeOf(start);
    // Refuses the root and nodes of other models. The item must lie strictly below start, which is
    // the root when start is invalid.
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
    // Searches depth first in child order, and the first match returned wins.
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
    // A null item searches from the root, whose own id is never compared; found is left untouched
    // when nothing matches.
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
    // A node without children reports false; otherwise the visible-children counter answers
    // without walking the children.
    if (!item || item->children.isEmpty())
        return false;
    return item->m_visibleChildren == 0;
}

bool TreeModel::ViewReady() const
{
    // True only while the view exists and still shows this model; a view that was switched to
    // another model is left alone.
    return m_view && m_view->model() == this;
}

#include "moc_treemodel.cpp"
