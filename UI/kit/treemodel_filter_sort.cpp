// TreeModel: keyword filter and sort.
#include "kit/treemodel.h"

#include <algorithm>

#include "kit/treeviewex.h"

namespace {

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

void TreeModel::SetFilter(const QString& keyword)
{
    m_filter = keyword;
    if (keyword.isEmpty() && m_hiddenCount == 0) {
        // Every row is shown already; only the parents' entries need the
        // check that the walk makes for an empty keyword.
        DropIncompleteParents();
        return;
    }
    // The top level follows the rules of any other level.
    FilterChildren(keyword, false, m_root);
    if (ViewReady()) {
        SyncViewHidden(m_root);
        if (!keyword.isEmpty())
            m_view->expandAll();
    }
}

bool TreeModel::Matches(TreeItem* item, int row, const QString& keyword) const
{
    if (keyword.isEmpty())
        return true;
    return data(createIndex(row, 0, item), Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
}

bool TreeModel::FilterChildren(const QString& keyword, bool parentMatched, TreeItem* parentItem)
{
    // Shows a row that matches, lies below a match or holds a match. The
    // cached check counters of the parent are recounted on the way back up
    // instead of being adjusted row by row.
    int visible = 0;
    int unchecked = 0;
    for (int row = 0; row < parentItem->children.size(); ++row) {
        TreeItem* child = parentItem->children.at(row);
        bool shown = true;
        if (parentMatched || Matches(child, row, keyword))
            FilterChildren(keyword, true, child);
        else
            shown = FilterChildren(keyword, false, child);
        if (child->m_hidden == shown) {
            child->m_hidden = !shown;
            m_hiddenCount += shown ? -1 : 1;
        }
        if (shown) {
            ++visible;
            if (!child->m_checked)
                ++unchecked;
        }
    }
    parentItem->m_visibleChildren = visible;
    parentItem->m_uncheckedVisibleChildren = unchecked;
    const bool checked = parentItem->CountsAsChecked();
    if (checked != parentItem->m_checked) {
        parentItem->m_checked = checked;
        EmitCheckChanged(parentItem);
    }

    // With every row shown again a parent whose children are not all
    // checked loses its own entry.
    if (keyword.isEmpty() && parentItem->HasChildren() && parentItem->m_checkPos >= 0 && unchecked > 0)
        SetStored(parentItem, false, false);
    return visible > 0;
}

void TreeModel::DropIncompleteParents()
{
    const QVector<TreeItem*> order = m_checkOrder;
    for (TreeItem* item : order) {
        if (item && item->HasChildren() && item->m_uncheckedVisibleChildren > 0)
            SetStored(item, false, false);
    }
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
