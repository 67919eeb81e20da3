#pragma once
// The tree view of every TreeModel tree: node buttons hit-tested from the
// geometry the delegate stored, press/hover signals with the node's data,
// optional expanding by a press, and the drag payloads read by video panes,
// wall panes, view panes and map canvases.

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QTreeView>
#include <QVariant>

#include "kit/tree_item.h"
#include "kit/tree_item_bean.h"
#include "kit/tree_item_delegate.h"

class QMimeData;

// Values of the "type" property of a tree drag's QMimeData.
enum TREE_DRAG_TYPE_E {
    TREE_DRAG_NODE = 1002,            // one node
    TREE_DRAG_CHECKED_CHANNELS = 1004 // the checked video channels of a check-box tree
};

class TreeViewEx : public QTreeView {
    Q_OBJECT

public:
    explicit TreeViewEx(QWidget* parent = nullptr);

    void SetDragEnabled(bool drag, bool allowOffline, bool allowParents);
    void SetButtonsAtRight(bool atRight) { m_buttonsAtRight = atRight; }
    void SetClickExpand(bool clickExpand);
    void SetExpandAll(int expandAll) { m_expandAll = expandAll; }
    int IsExpandAll() const { return m_expandAll; }
    void EnableHorizontalScroll();
    TreeItem* GetCurrentItem() const;

    // Cell of the node button under viewport x (may be out of range), and
    // the id of the button there, -1 for none.
    int ButtonCellAt(const TreeItem* item, int x) const;
    long ButtonIdAt(const TreeItem* item, int x) const;

    // What a drag started now would carry, or null when none may start
    // (the caller owns the result). With checked video channels in a
    // check-box tree: "type" 1004, "id" the address of this view's list of
    // their ids (valid while the drag runs), "nCount", "lNodeType" 0x10000000.
    // Otherwise the current node: "type" 1002, "id" as stored, "nCount" its
    // children, "lNodeType", "chnList" the visible video channels below it.
    QMimeData* CreateDragData(QString* pixmapPath = nullptr);

    // Lays out pending rows, then sets the scroll bars (a negative value
    // leaves that bar alone).
    void RestoreScrollValues(int vertical, int horizontal);

signals:
    void click_left_button(long buttonId, QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos);
    void mouse_double_click(QModelIndex& index);
    void mouse_over_button(int buttonId);

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    void StartTreeDrag();

    QPoint m_pressPos;
    bool m_dragEnabled = false;
    bool m_allowOffline = false;
    bool m_allowParents = false;
    bool m_buttonsAtRight = false;
    int m_expandAll = 0;
    bool m_clickExpand = false;
    // The checked channel ids of a running checked-channel drag.
    QList<qlonglong> m_dragIds;
};
