/*
 * A combo box whose popup is a QTreeWidget that is also its model. Reload rebuilds the tree from
 * the service: in filter mode an "All" entry first, then one top-level item per alarm group,
 * skipping the external group and groups with no types, with the group's types as children; filter
 * mode also leaves out recover alarms. Each item keeps its id under Qt::UserRole, and SelectId
 * finds an item by that id.
 */
#include "alarmrecord/alarm_type_combo_box.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "alarmrecord/alarm_vocabulary.h"
#include "service_manager.h"

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent)
    : QComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    // The model is set before the view so the combo box and the tree share the same items.
    setModel(m_pTree->model());
    setView(m_pTree);
    Reload();
}

void AlarmTypeComboBox::SetFilterMode(bool filterMode)
{
    m_bFilterMode = filterMode;
    Reload();
}

void AlarmTypeComboBox::Reload()
{
    m_pTree->clear();
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_bFilterMode) {
        auto* all = new QTreeWidgetItem(m_pTree, { tr("All") });
        all->setData(0, Qt::UserRole, kAllId);
    }
    // The groups run from ALARM_GROUP_DEVICE to ALARM_GROUP_EVENT in enum order.
    for (int group = ALARM_GROUP_DEVICE; group <= ALARM_GROUP_EVENT; ++group) {
        if (group == ALARM_GROUP_EXTERNAL)
            continue;
        std::list<long long> types;
        svc->GetAlarmType(group, types); // an empty list leaves the group out, whatever the code
        if (types.empty())
            continue;
        auto* groupItem = new QTreeWidgetItem(m_pTree, { AlarmVocabulary::GetAlarmGroupName(group) });
        // A group holds its group number in the same role as type ids, and SelectId takes the
        // first match in tree order, so a group number equal to a type id selects the group.
        groupItem->setData(0, Qt::UserRole, group);
        for (long long type : types) {
            if (m_bFilterMode && svc->IsRecoverAlarm(type))
                continue;
            auto* item = new QTreeWidgetItem(groupItem, { AlarmVocabulary::GetAlarmTypeName(0, type, -1) });
            // The type is stored as an int; SelectId compares as a 64-bit number.
            item->setData(0, Qt::UserRole, static_cast<int>(type));
        }
    }
    m_pTree->expandAll();
    // An empty tree leaves the selection alone; otherwise the first top-level item, "All" in
    // filter mode, is chosen.
    if (m_pTree->topLevelItemCount() > 0) {
        setRootModelIndex(QModelIndex());
        setCurrentIndex(0);
    }
}

bool AlarmTypeComboBox::SelectId(qint64 id)
{
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toLongLong() != id)
            continue;
        QTreeWidgetItem* parentItem = (*it)->parent();
        QModelIndex parentIndex;
        // The tree is only two deep, so a parent is always top-level: a child is picked by its row
        // under that parent, with the combo's root moved there for setCurrentIndex and set back so
        // the popup shows the whole tree.
        int row = m_pTree->indexOfTopLevelItem(*it);
        if (parentItem) {
            parentIndex = model()->index(m_pTree->indexOfTopLevelItem(parentItem), 0);
            row = parentItem->indexOfChild(*it);
        }
        setRootModelIndex(parentIndex);
        setCurrentIndex(row);
        setRootModelIndex(QModelIndex());
        return true;
    }
    // No item holds the id: the selection stays as it was.
    return false;
}

#include "moc_alarm_type_combo_box.cpp"
