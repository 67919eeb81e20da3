#pragma once
// One node of a TreeModel: the record it stands for plus what the view and
// the delegates need to draw it.

#include <climits>
#include <cstddef>

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "kit/tree_item_bean.h"

class TreeModel;

class TreeItem {
public:
    explicit TreeItem(TreeItem* parentItem = nullptr);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // Nodes come from pooled blocks: trees of many thousand nodes are built
    // and dropped as a whole on every refresh.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // Copies the record, then recomputes the reading list from the name.
    void SetBean(const CTreeItemBean& record);
    // The caller has constructed the child with this node as its parent.
    void AppendChild(TreeItem* child);
    // Removes the child and deletes it with its subtree.
    void RemoveChild(TreeItem* child);
    TreeItem* GetChild(int row) const;
    int ChildCount() const { return children.size(); }
    bool HasChildren() const { return !children.isEmpty(); }
    TreeItem* GetParent() const { return parent; }
    // Position among the parent's children; 0 without parent, -1 when the parent does not list it.
    int GetRow() const;
    QVariant GetData(int column) const;
    int ColumnCount() const { return 1; }
    void SetExpanded(bool on) { expanded = on; }
    void SetButtons(const QList<QPair<int, QString>>& list) { buttons = list; }
    void SetHoverIcons(const QStringList& list) { hoverIcons = list; }
    void SetHoverButton(int index) { hoverButton = index; }

    TreeItem* parent;
    QList<TreeItem*> children;
    CTreeItemBean bean;
    QList<QPair<int, QString>> buttons;
    QStringList hoverIcons;
    bool expanded = false;
    QRect paintRect;
    // Until the button strip is drawn the hit test must find no button here.
    int buttonsLeft = INT_MAX;
    QString icon;
    QStringList overlayIcons;
    bool highlighted = false;
    int hoverButton = -1;
    int textRole = 0;

private:
    friend class TreeModel;

    // What the owning model keeps in the node so that check states, filter
    // state and row lookups cost O(1) instead of a walk of the tree.
    bool CountsAsChecked() const
    {
        return m_visibleChildren > 0 ? m_uncheckedVisibleChildren == 0 : m_checkPos >= 0;
    }
    // Re-derives the cached check state upwards from this node; returns the
    // topmost node whose state changed (null when none did).
    TreeItem* PropagateCheckState();
    // Adds (+1) or removes (-1) this child's share of the parent's counters.
    void ShareInParent(int sign);

    TreeModel* m_model = nullptr;
    // The name the node was made or last given a record with: its readings
    // (taken when a sort needs them) are those of this name, whatever is
    // later appended to the shown one.
    QString m_readingName;
    // The shown name folded for the filter, and the name it was folded from.
    mutable QString m_foldedName;
    mutable QString m_foldSource;
    mutable int m_rowHint = 0;
    int m_checkPos = -1;    // position in the model's check order; -1: not checked
    int m_beforePos = -1;   // position in the model's copy of the check order
    int m_visibleChildren = 0;
    int m_uncheckedVisibleChildren = 0;
    bool m_checked = false; // cached CountsAsChecked()
    bool m_hidden = false;  // hidden by the model's filter
    bool m_viewHidden = false; // what the view was last told
    bool m_pendingCheck = false;
    bool m_pendingExpand = false;
};
