/*
 * A table model over the tab's task list, which it reads and reorders through a pointer it does
 * not own. Column 0 is a check column stored as task ids, column 1 the task name, column 2 the
 * name of the task's wall. Wall names are fetched from the service on first paint and cached until
 * ForgetWallNames. When the base class reports a row move, OnChangePos swaps the two tasks in the
 * shared list.
 */
#include "alarmplan/alarmconfig_wall_model.h"

#include "service_manager.h"

AlarmConfigWallModel::AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : ModelEx(view, parent)
    , m_pTasks(tasks)
{
    SetHeaderLabels({ QStringLiteral("\u221A"), tr("Name"), tr("Video Wall") });
    connect(this, &ModelEx::changePos, this, &AlarmConfigWallModel::OnChangePos);
}

int AlarmConfigWallModel::rowCount(const QModelIndex& parent) const
{
    // A null list pointer gives zero rows, so data and setData never dereference it for a row.
    return parent.isValid() || !m_pTasks ? 0 : m_pTasks->size();
}

int AlarmConfigWallModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

void AlarmConfigWallModel::ForgetWallNames()
{
    m_wallNames.clear();
    // The guard avoids signalling the invalid range index(0, 2) to index(-1, 2) on an empty list;
    // only the wall column is repainted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 2), index(rowCount() - 1, 2), { Qt::DisplayRole });
}

QString AlarmConfigWallModel::WallName(WALL_ID wallId) const
{
    const auto cached = m_wallNames.constFind(wallId);
    if (cached != m_wallNames.constEnd())
        return *cached;
    CVideoWallInfo wall;
    // A wall that is gone (or unreadable) leaves the cell empty.
    QString name;
    if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) == SVC_OK)
        name = QString::fromStdString(wall.name);
    // An empty name is cached too, so a missing wall is not asked for again on every paint.
    m_wallNames.insert(wallId, name);
    return name;
}

QVariant AlarmConfigWallModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pTasks || index.row() >= m_pTasks->size())
        return QVariant();
    const CVideoWallSceneInfo& task = m_pTasks->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checkedIds.contains(task.id) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromStdString(task.name);
    case 2:
        return WallName(task.wallId);
    default:
        return QVariant();
    }
}

bool AlarmConfigWallModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pTasks || index.row() >= m_pTasks->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const COMMON_ID id = m_pTasks->at(index.row()).id;
        // Unchecked removes the id; any other state adds it once, never twice.
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (!m_checkedIds.contains(id))
            m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    // True even for roles and columns that store nothing.
    return true;
}

void AlarmConfigWallModel::OnChangePos(int first, int second)
{
    if (!m_pTasks || first < 0 || second < 0 || first >= m_pTasks->size() || second >= m_pTasks->size())
        return;
    m_pTasks->swapItemsAt(first, second);
}

void AlarmConfigWallModel::ToggleCheckAll()
{
    // Example: 3 tasks with 3 ticks clears them all. An empty list is never all ticked, and its
    // loop adds nothing.
    const bool allTicked = m_pTasks && !m_pTasks->isEmpty() && m_checkedIds.size() == m_pTasks->size();
    m_checkedIds.clear();
    if (!allTicked && m_pTasks) {
        QTableView* view = GetView();
        for (int row = 0; row < m_pTasks->size(); ++row) {
            // Rows hidden by the keyword filter are left unticked; with no view every row is
            // ticked.
            if (!view || !view->isRowHidden(row))
                m_checkedIds.append(m_pTasks->at(row).id);
        }
    }
    Refresh();
}

#include "moc_alarmconfig_wall_model.cpp"
