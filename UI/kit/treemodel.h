#pragma once
// The item model behind most trees of the client: TreeItem nodes under an
// invisible root, optional check boxes, a keyword filter, a rebuild protocol
// that keeps checks, expansion, current node and scroll positions, and a
// sort by node kind, number and reading.

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringMatcher>
#include <QVector>

#include "kit/tree_item.h"

class ParentDelegate;
class TreeViewEx;

// Identifies a node across a rebuild of the tree.
struct NodeKey {
    qint64 parentId = -1;
    qint64 id = -1;
    int type = TREE_NODE_ANY;
    int parentType = TREE_NODE_ANY;

    bool operator==(const NodeKey& o) const
    {
        return id == o.id && parentId == o.parentId && type == o.type && parentType == o.parentType;
    }
    bool operator!=(const NodeKey& o) const { return !(*this == o); }
};
uint qHash(const NodeKey& key, uint seed = 0);

class TreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // Delegate types: 0 and 4 the tree delegate, 1 recordings, 2 recording tags, others none.
    TreeModel(TreeViewEx* view, bool checkable, bool horizontalScroll, bool showLines,
              bool alwaysShowButtons, int delegateType, QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Creates a node from the template under the parent (null: the root).
    // Inside a refresh the view is not told; outside one the insertion is announced.
    TreeItem* AddItem(const TreeItem* templ, TreeItem* parentItem);
    TreeItem* AddItem(const TreeItem& templ, TreeItem* parentItem) { return AddItem(&templ, parentItem); }
    // Deletes the node with its subtree (parent null: the root).
    void DeleteItem(TreeItem* item, TreeItem* parentItem);

    // Rebuild: BeginRefresh, AddItem for every node (parents first), EndRefresh.
    void BeginRefresh(bool keepState);
    void EndRefresh(bool sort, bool keepState);
    void Clear(bool keepState);
    void Reset();

    void SetFilter(const QString& keyword);
    QString GetFilter() const { return m_filter; }
    void SetCheckable(bool on);
    bool IsCheckable() const { return m_checkable; }
    ParentDelegate* GetDelegate() const { return m_delegate; }

    // Replaces the checked set by the nodes whose id is listed and whose
    // type shares a bit with the mask (below start; the whole tree when invalid).
    void SetCheckedIds(const QList<qint64>& ids, int mask, bool flag = false,
                       const QModelIndex& start = QModelIndex());
    // The same as SetCheckedIds over the whole tree with the ids of every
    // node of the mask except the excluded ones, without listing them.
    void SetCheckedIdsExcept(const QSet<qint64>& excluded, int mask);
    void UncheckAll();
    // Ids of the checked nodes whose type shares a bit with the mask, in the
    // order they were checked or, with treeOrder, in tree order.
    void GetCheckedIds(QList<qint64>& ids, int mask, bool treeOrder, bool unique) const;
    // The checked nodes of the type (TREE_NODE_ANY: of every type) in the order they were checked.
    void GetCheckedItems(QList<TreeItem*>& items, int nodeType) const;
    void GetVisibleIds(int nodeType, QList<qint64>& ids, const QModelIndex& start) const;
    void GetChildItems(TreeItem* item, QList<TreeItem*>& items) const;
    // The check list as it was before the last check change through setData;
    // puts it back and returns true when it differs from the current one.
    bool RestoreCheckedBefore();

    QVariant GetCurrentId() const;
    TreeItem* GetCurrentItem() const;
    void SetCurrentById(const QVariant& id, int nodeType, const QModelIndex& start = QModelIndex());
    void GetCurrentKey(NodeKey& key) const;

    bool IsRoot(const TreeItem* item) const { return item && item == m_root; }
    static void GetNodeKey(const TreeItem* item, NodeKey& key);
    // The node behind an index of any TreeModel; null for other models.
    static TreeItem* ItemFromIndex(const QModelIndex& index);
    // Index of a node of this model, invalid when it is not below start.
    QModelIndex FindIndex(const TreeItem* item, const QModelIndex& start = QModelIndex()) const;
    QModelIndex FindIndexById(qint64 id, int nodeType, const QModelIndex& start = QModelIndex()) const;
    bool FindItemById(TreeItem* item, qint64 id, int nodeType, TreeItem*& found) const;
    bool IsAllChildHidden(const QModelIndex& index) const;

    // order: 0 ascending, 1 descending.
    void Sort(int order);
    // The reading list the sort takes for the node: that of its name as it was added.
    static QList<PinyinItem> Readings(const TreeItem* item);
    bool LessThan(const TreeItem* a, const TreeItem* b, int parentType, int order) const;

signals:
    void check_changed();
    void text_changed(const QModelIndex& index, const QVariant& value);

private:
    friend class TreeItem;

    TreeItem* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOfNode(const TreeItem* item) const;
    bool ViewReady() const;
    bool InReset() const { return m_resetDepth > 0; }

    void ApplyData(const QModelIndex& index, const QVariant& value, int role);
    void ApplyCheck(TreeItem* item, int value);
    void UpdateParentCheck(TreeItem* item);
    // Adds the node to or removes it from the check list; notifies views when asked.
    void SetStored(TreeItem* item, bool on, bool notify);
    void EmitCheckChanged(TreeItem* item);
    // Tells views of the nodes from `from` up to `top` (null: none).
    void NotifyChecks(TreeItem* from, TreeItem* top);
    void ClearStored();
    void ClearCheckedBefore();
    void CompactCheckOrder();
    // Ticks the nodes of the mask below the item whose id is in the set
    // (listed true) or is not (listed false).
    void CheckByIds(TreeItem* item, const QSet<qint64>& ids, int mask, bool listed = true);
    void ForgetItem(TreeItem* item);
    static void CollectVisible(const TreeItem* item, int nodeType, QList<qint64>& ids);

    bool ParentKeyChecked(const TreeItem* parentNode);
    void DropIncompleteParents();
    // The keyword filter matches case-folded names against the folded keyword.
    static QString FoldForFilter(const QString& text);
    static const QString& FoldedName(const TreeItem* item);
    bool Matches(const TreeItem* item, const QString& keyword) const;
    bool FilterChildren(const QString& keyword, bool parentMatched, TreeItem* parentItem);
    void SyncViewHidden(TreeItem* parentItem);
    // After a reset the view has forgotten hidden rows and expansion.
    void ForgetViewState(TreeItem* item);

    void SortChildren(TreeItem* item, int order);
    void SaveStateBeforeClear(bool keepState);
    void SaveCheckedKeys();
    void SaveExpandedKeys(TreeItem* item);
    void RestoreState(bool keepState);
    void RemoveAllNodes(bool announce);

    QPointer<TreeViewEx> m_view;
    bool m_horizontalScroll;
    bool m_checkable;
    TreeItem* m_root;
    ParentDelegate* m_delegate = nullptr;

    QSet<NodeKey> m_expandedKeys;
    QSet<NodeKey> m_checkedKeys;
    NodeKey m_currentKey;
    int m_savedHScroll = 0;
    int m_savedVScroll = 0;
    TreeItem* m_currentItem = nullptr;
    QList<TreeItem*> m_itemsToCheck;
    QList<TreeItem*> m_itemsToExpand;
    QString m_filter;
    QStringMatcher m_keywordMatcher;

    // The checked nodes in the order they were checked; deleted or unchecked
    // entries leave a null behind until the next compaction.
    QVector<TreeItem*> m_checkOrder;
    int m_checkCount = 0;
    QVector<TreeItem*> m_checkedBefore;

    int m_hiddenCount = 0; // nodes hidden by the filter
    int m_checkedKeysVersion = 0;
    struct {
        const TreeItem* parent = nullptr;
        int version = -1;
        bool checked = false;
    } m_lookup; // the last parent whose key was looked up in m_checkedKeys

    int m_resetDepth = 0;
    bool m_bulkDelete = false;
};
