// TreeModel: keyword filter and sort.
#include "kit/treemodel.h"

#include <algorithm>
#include <vector>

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
    m_keywordMatcher.setPattern(FoldForFilter(keyword));
    FilterChildren(keyword, false, m_root);
    if (ViewReady()) {
        SyncViewHidden(m_root);
        if (!keyword.isEmpty())
            m_view->expandAll();
    }
}

QString TreeModel::FoldForFilter(const QString& text)
{
    // Case-folded code point by code point, as a case-insensitive search
    // compares: a folded name holds the folded keyword exactly when the name
    // holds the keyword ignoring case.
    const int n = text.size();
    int first = 0;
    for (const QChar* c = text.constData(); first < n; ++first) {
        const ushort u = c[first].unicode();
        if (u >= 0x80 || (u >= 'A' && u <= 'Z'))
            break; // ASCII other than capitals folds to itself
    }
    if (first == n)
        return text;
    QString folded = text;
    QChar* p = folded.data();
    for (int i = first; i < n; ++i) {
        const ushort u = p[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            const uint f = QChar::toCaseFolded(QChar::surrogateToUcs4(u, p[i + 1].unicode()));
            p[i] = QChar(QChar::highSurrogate(f));
            p[i + 1] = QChar(QChar::lowSurrogate(f));
            ++i;
        } else {
            p[i] = QChar(ushort(QChar::toCaseFolded(uint(u))));
        }
    }
    return folded;
}

const QString& TreeModel::FoldedName(const TreeItem* item)
{
    // Made once per name: a name changed since holds other data than the
    // copy kept here (the copy makes any change detach it).
    if (!item->m_foldSource.isSharedWith(item->bean.name) || item->m_foldSource.isNull()) {
        item->m_foldSource = item->bean.name;
        item->m_foldedName = FoldForFilter(item->bean.name);
    }
    return item->m_foldedName;
}

bool TreeModel::Matches(const TreeItem* item, const QString& keyword) const
{
    if (keyword.isEmpty())
        return true;
    return m_keywordMatcher.indexIn(FoldedName(item)) >= 0;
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
        if (parentMatched || Matches(child, keyword))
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

namespace {

// One sibling in a sort: its kind's rank, number and the run of its reading keys.
struct TreeSortEntry {
    TreeItem* node;
    int rank;
    int number;
    int keyBegin;
    int keyCount;
};

} // namespace

QList<PinyinItem> TreeModel::Readings(const TreeItem* item)
{
    QList<PinyinItem> readings;
    if (item)
        PinyinManager::GetInstance()->GetPinyin(item->m_readingName, readings);
    return readings;
}

bool TreeModel::LessThan(const TreeItem* a, const TreeItem* b, int parentType, int order) const
{
    const int ra = TypeRank(a->bean.nodeType);
    const int rb = TypeRank(b->bean.nodeType);
    if (ra != rb)
        return ra < rb; // kinds keep their order whatever the direction
    if (parentType == TREE_NODE_DEVICE && a->bean.number != b->bean.number)
        return order == 0 ? a->bean.number < b->bean.number : a->bean.number > b->bean.number;
    std::vector<quint32> ka;
    std::vector<quint32> kb;
    PinyinManager* pinyin = PinyinManager::GetInstance();
    pinyin->AppendReadingKeys(a->m_readingName, ka);
    pinyin->AppendReadingKeys(b->m_readingName, kb);
    const int c = PinyinManager::CompareKeys(ka.data(), int(ka.size()), kb.data(), int(kb.size()));
    return order == 0 ? c < 0 : c > 0;
}

void TreeModel::SortChildren(TreeItem* item, int order)
{
    QList<TreeItem*>& list = item->children;
    if (list.size() > 1) {
        // The siblings' readings are taken here, once each, as compact keys
        // in one buffer; nothing of them stays in the nodes.
        const bool byNumber = item->bean.nodeType == TREE_NODE_DEVICE;
        PinyinManager* pinyin = PinyinManager::GetInstance();
        std::vector<quint32> keys;
        std::vector<TreeSortEntry> entries;
        entries.reserve(size_t(list.size()));
        for (TreeItem* child : qAsConst(list)) {
            const int begin = int(keys.size());
            pinyin->AppendReadingKeys(child->m_readingName, keys);
            entries.push_back({child, TypeRank(child->bean.nodeType), child->bean.number, begin,
                int(keys.size()) - begin});
        }
        const quint32* base = keys.data();
        std::stable_sort(entries.begin(), entries.end(),
            [base, byNumber, order](const TreeSortEntry& a, const TreeSortEntry& b) {
                if (a.rank != b.rank)
                    return a.rank < b.rank; // kinds keep their order whatever the direction
                if (byNumber && a.number != b.number)
                    return order == 0 ? a.number < b.number : a.number > b.number;
                const int c = PinyinManager::CompareKeys(base + a.keyBegin, a.keyCount, base + b.keyBegin, b.keyCount);
                return order == 0 ? c < 0 : c > 0;
            });
        for (int row = 0; row < list.size(); ++row) {
            list[row] = entries[size_t(row)].node;
            list.at(row)->m_rowHint = row;
        }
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
