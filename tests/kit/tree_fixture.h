/*
 * Builds a small tree in a TreeModel shown by a TreeViewEx, and keeps a QAbstractItemModelTester
 * attached so that any inconsistent model signal fails the running QtTest. Build wraps Add between
 * BeginRefresh and EndRefresh. Add turns each NodeDef into a template item, inserts it with
 * AddItem and records the returned item in byId, so a parent must come before its children in the
 * list. The remaining helpers map an id through byId to an item, an index, a check state or the
 * view's hidden state.
 */
#pragma once
// A small tree for the tree model, view and delegate suites.

#include <QAbstractItemModelTester>
#include <QMap>
#include <memory>

#include "kit/treemodel.h"
#include "kit/treeviewex.h"

struct NodeDef {
    qint64 parentId; // 0: top level
    qint64 id;
    int type;
    const char* name;
    int number;
    int status;
};

// Site ─ Lobby ─ NVR-A ─ Cam 1, Cam 2, Door
//              └ IPC-B ─ Cam X
//       Yard  ─ Gate (an offline video channel)
inline QList<NodeDef> StandardTree()
{
    // Rows are listed parents first, because Add looks a parent up in byId when its child is
    // added.
    return {
        {0, 1, TREE_NODE_ORG, "Site", 0, 0},
        {1, 2, TREE_NODE_ORG, "Lobby", 0, 0},
        {2, 10, TREE_NODE_DEVICE, "NVR-A", 0, 0},
        {10, 101, TREE_NODE_VIDEO, "Cam 1", 1, 0},
        {10, 102, TREE_NODE_VIDEO, "Cam 2", 2, DEVICE_STATUS_ONLINE_SERVER_MODE},
        {10, 103, TREE_NODE_ALARM_IN, "Door", 3, 0},
        {2, 11, TREE_NODE_DEVICE, "IPC-B", 0, DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED},
        {11, 111, TREE_NODE_VIDEO, "Cam X", 1, 0},
        {1, 3, TREE_NODE_ORG, "Yard", 0, 0},
        {3, 301, TREE_NODE_VIDEO, "Gate", 1, 7},
    };
}

class TreeFixture {
public:
    explicit TreeFixture(bool checkable, int delegateType = 0, bool horizontalScroll = false)
        : view(new TreeViewEx)
    {
        model = new TreeModel(view.get(), checkable, horizontalScroll, true, false, delegateType, view.get());
        view->setModel(model);
        // The tester is attached after setModel and is checked on every later change of the model;
        // being the last member, it is destroyed before the view.
        tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view->resize(300, 400);
    }

    // Rebuilds the whole tree from the list through the refresh protocol.
    void Build(const QList<NodeDef>& nodes, bool keepState = false, bool sort = false)
    {
        model->BeginRefresh(keepState);
        // Clears the map so that ids from an earlier build cannot point at items from the old
        // tree.
        byId.clear();
        Add(nodes);
        model->EndRefresh(sort, keepState);
    }

    void Add(const QList<NodeDef>& nodes)
    {
        for (const NodeDef& def : nodes) {
            TreeItem templ;
            templ.bean.id = QVariant::fromValue<qlonglong>(def.id);
            templ.bean.name = QString::fromUtf8(def.name);
            templ.bean.nodeType = def.type;
            templ.bean.number = def.number;
            templ.bean.status = def.status;
            templ.icon = QStringLiteral(":/pic/tree_node/chn_video.png");
            // A parent id of 0 means top level. An id that is not yet in byId also yields nullptr,
            // so that node lands at the top level too.
            TreeItem* parent = def.parentId ? byId.value(def.parentId) : nullptr;
            // A repeated id adds a second item, and byId then keeps only the newer one.
            byId.insert(def.id, model->AddItem(&templ, parent));
        }
    }

    TreeItem* Item(qint64 id) const { return byId.value(id); }
    QModelIndex Index(qint64 id) const { return model->FindIndex(Item(id)); }
    bool Checked(qint64 id) const { return Index(id).data(Qt::CheckStateRole).toInt() == Qt::Checked; }
    void Check(qint64 id, bool on)
    {
        model->setData(Index(id), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool Hidden(qint64 id) const
    {
        const QModelIndex index = Index(id);
        // Looks only at the row itself; a row under a hidden ancestor still counts as not hidden
        // here, which is the case Shown covers.
        return view->isRowHidden(index.row(), index.parent());
    }
    // Shown in the view: neither the row nor any ancestor hidden.
    bool Shown(qint64 id) const
    {
        // Walks from the row up through each ancestor until it reaches the invalid root index.
        for (QModelIndex i = Index(id); i.isValid(); i = i.parent()) {
            if (view->isRowHidden(i.row(), i.parent()))
                return false;
        }
        return true;
    }

    std::unique_ptr<TreeViewEx> view;
    TreeModel* model = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QMap<qint64, TreeItem*> byId;
};
