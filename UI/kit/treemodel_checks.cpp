// TreeModel: check states, the check list and the id queries over it.
#include "kit/treemodel.h"

namespace {

// The roles list handed to dataChanged, so views refresh only the check box of a changed row.
const QVector<int> kCheckRole{Qt::CheckStateRole};

} // namespace

// Only column 0 is handled. An edit stores no text and only emits text_changed. A check value that
// is not an int becomes -1, and -1, like Qt::PartiallyChecked, matches neither state, so no node's
// entry changes.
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

// The node's check-list entry is set first and its ancestors follow it. Then each visible child
// whose m_checked differs from the value gets the same treatment, so a tick spreads down through
// the whole visible subtree.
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

// The counters m_visibleChildren and m_uncheckedVisibleChildren are kept on each TreeItem. For
// example, with three visible children of which the last was just ticked, the unchecked count is
// 0, so the parent is added to the check list.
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

// Adding appends the node and records its slot in m_checkPos. Removing nulls that slot, so the
// positions of the other nodes stay valid. Compaction runs only once there are over 1024 slots and
// fewer than half are live; for example, 2000 slots holding 999 nodes gives 2000 > 1998, so it
// compacts.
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
    // A non-null top from PropagateCheckState means the displayed states changed up the ancestor
    // line. The node is then reported even when notify is false, and its ancestors up to top are
    // reported as well. During a reset no signal is sent.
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
    // The root has no index, so it is never reported.
    if (InReset() || !item || item == m_root)
        return;
    const QModelIndex index = IndexOfNode(item);
    emit dataChanged(index, index, kCheckRole);
}

void TreeModel::NotifyChecks(TreeItem* from, TreeItem* top)
{
    if (!top || InReset())
        return;
    // The walk includes top. If top is not an ancestor of from, it runs up to the root, which
    // EmitCheckChanged skips.
    for (TreeItem* item = from; item; item = item->parent) {
        EmitCheckChanged(item);
        if (item == top)
            break;
    }
}

// The live nodes keep their relative order and get their m_checkPos renumbered from 0.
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
    // The swap empties m_checkOrder before any state is propagated, so PropagateCheckState already
    // sees the cleared list. No check_changed is emitted here.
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

// This drops every reference the model holds to a node that is going away. Each removal first
// confirms that the recorded slot still holds this node. During a bulk delete nothing is touched.
void TreeModel::ForgetItem(TreeItem* item)
{
    if (m_bulkDelete)
        return;
    const int pos = item->m_checkPos;
    if (pos >= 0 && pos < m_checkOrder.size() && m_checkOrder.at(pos) == item) {
        m_checkOrder[pos] = nullptr;
        --m_checkCount;
    }
    item->m_checkPos = -1;
    const int before = item->m_beforePos;
    if (before >= 0 && before < m_checkedBefore.size() && m_checkedBefore.at(before) == item)
        m_checkedBefore[before] = nullptr;
    if (item->m_pendingCheck)
        m_itemsToCheck.removeAt(m_itemsToCheck.lastIndexOf(item));
    if (item->m_pendingExpand)
        m_itemsToExpand.removeAt(m_itemsToExpand.lastIndexOf(item));
    if (m_currentItem == item)
        m_currentItem = nullptr;
    if (m_lookup.parent == item)
        m_lookup.parent = nullptr;
    if (item->m_hidden)
        --m_hiddenCount;
}

// The flag argument is ignored. An empty list calls Reset and then re-applies the current filter.
// With a valid start, checks outside start's subtree are kept; only an invalid start clears every
// check first.
void TreeModel::SetCheckedIds(const QList<qint64>& ids, int mask, bool, const QModelIndex& start)
{
    if (ids.isEmpty()) {
        Reset();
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

// Unlike ApplyCheck, this also descends into hidden nodes. Nodes are only ever added to the check
// list here, never removed.
void TreeModel::CheckByIds(TreeItem* item, const QSet<qint64>& ids, int mask, bool listed)
{
    for (int row = 0; row < item->children.size(); ++row) {
        TreeItem* child = item->children.at(row);
        if ((child->bean.nodeType & mask) && ids.contains(child->bean.Id64()) == listed) {
            SetStored(child, true, false);
            UpdateParentCheck(child);
        }
        if (child->HasChildren())
            CheckByIds(child, ids, mask, listed);
    }
}

// With listed false, every node of the mask whose id is not in the excluded set gets ticked.
void TreeModel::SetCheckedIdsExcept(const QSet<qint64>& excluded, int mask)
{
    ClearStored();
    CheckByIds(m_root, excluded, mask, false);
    // Nothing left to tick: as an empty list of ids does.
    if (m_checkCount == 0) {
        Reset();
        SetFilter(m_filter);
    }
}

void TreeModel::UncheckAll()
{
    if (m_checkCount == 0)
        return;
    // The live nodes are copied first because ApplyCheck nulls slots in m_checkOrder and may
    // compact it, which swaps the vector being walked.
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
    // Compacting removes the nulls, so the two lists can be compared entry by entry. Re-adding the
    // saved nodes in order rebuilds the earlier check order.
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
        // With unique set, an id is reported once even when several checked nodes share it, for
        // example the same id under two parents.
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

// Unlike GetCheckedIds, this matches the node type exactly rather than by shared bits.
void TreeModel::GetCheckedItems(QList<TreeItem*>& items, int nodeType) const
{
    items.clear();
    for (TreeItem* item : qAsConst(m_checkOrder)) {
        if (item && (nodeType == TREE_NODE_ANY || item->bean.nodeType == nodeType))
            items.append(item);
    }
}
