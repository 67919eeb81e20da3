#pragma once
// Shared pieces of the device panel suites: a pop-up that records what it is
// asked to show, and lookups of tree nodes by their bare names.

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QList>
#include <QtTest>

#include <memory>

#include "kit/device_panel.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "popup_log.h"
#include "sim_control.h"

namespace panel_test {

inline bool HasBareName(const TreeItem* item, const QString& bare)
{
    const QString& name = item->bean.name;
    return name == bare || (name.startsWith(bare + QLatin1Char('(')) && name.endsWith(QLatin1Char(')')));
}

// The first node in tree order whose name, without a count suffix, is `bare`.
inline TreeItem* Node(TreeModel* model, const QString& bare, TreeItem* below = nullptr)
{
    QList<TreeItem*> all;
    model->GetChildItems(below, all);
    for (TreeItem* item : all) {
        if (HasBareName(item, bare))
            return item;
    }
    return nullptr;
}

inline QStringList ChildNames(TreeModel* model, TreeItem* parent)
{
    QStringList names;
    const QModelIndex parentIndex = parent ? model->FindIndex(parent) : QModelIndex();
    for (int row = 0; row < model->rowCount(parentIndex); ++row)
        names << model->index(row, 0, parentIndex).data(Qt::DisplayRole).toString();
    return names;
}

inline qint64 Id(TreeItem* item)
{
    return item ? item->bean.Id64() : -1;
}

// Shown in the view: neither the row nor any ancestor hidden by the filter.
inline bool Shown(DevicePanel& panel, TreeItem* item)
{
    TreeModel* model = panel.GetTreeModel();
    for (QModelIndex i = model->FindIndex(item); i.isValid(); i = i.parent()) {
        if (panel.GetTreeView()->isRowHidden(i.row(), i.parent()))
            return false;
    }
    return true;
}

inline bool Checked(TreeModel* model, TreeItem* item)
{
    return model->FindIndex(item).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

inline void Check(TreeModel* model, TreeItem* item, bool on)
{
    model->setData(model->FindIndex(item), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

inline QLineEdit* KeywordBox(DevicePanel& panel)
{
    auto* search = panel.findChild<SearchEdit*>(QStringLiteral("oSearchEdit"));
    return search ? search->findChild<QLineEdit*>(QStringLiteral("lineEdit")) : nullptr;
}

// Types a keyword the way the operator does: focus the box, then type.
inline void TypeKeyword(DevicePanel& panel, const QString& keyword)
{
    QLineEdit* box = KeywordBox(panel);
    QVERIFY(box);
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, keyword);
}

} // namespace panel_test
