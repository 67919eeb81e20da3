/*
 * A table model over the picker's list of chosen ids, borrowed through a pointer; ticks live in
 * checkedIds by id, and sort swaps reorder the picker's list itself. Each name is asked of the
 * service every time the cell is read.
 */
#include "alarmrecord/alarm_sub_type_model.h"

#include "service_manager.h"

AlarmSubTypeModel::AlarmSubTypeModel(QTableView* view, QList<qint64>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
{
    m_headers = QStringList { QString(), tr("Name"), tr("Type") };
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSubTypeModel::OnChangePos);
}

int AlarmSubTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int AlarmSubTypeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSubTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const qint64 id = m_pRows->at(index.row());
    // Column 0 holds only the tick; its display text is empty.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return checkedIds.contains(id) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString();
        case 1: {
            std::string name;
            CServiceManager::GetInstance()->AlarmGetSubTypeName(id, name); // an unknown id shows no name
            return QString::fromStdString(name);
        }
        default:
            return IsDoorSubType(id) ? tr("Door Access Control") : tr("Alarm Control Panel");
        }
    }
    return ModelEx::data(index, role);
}

bool AlarmSubTypeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_pRows->at(index.row());
        // Zero unticks one copy; any other value ticks by appending.
        if (value.toInt() == 0)
            checkedIds.removeOne(id);
        else
            checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void AlarmSubTypeModel::CheckAll()
{
    if (!m_pRows)
        return;
    // Counts include hidden rows. Example: with 3 rows and 3 ticks all ticks are cleared; with 2
    // ticks the shown rows are ticked.
    const bool all = checkedIds.size() == m_pRows->size();
    checkedIds.clear();
    if (!all) {
        QTableView* view = GetView();
        for (int r = 0; r < m_pRows->size(); ++r) {
            // Hidden rows are not ticked; without a view every row is.
            if (!view || !view->isRowHidden(r))
                checkedIds.append(m_pRows->at(r));
        }
    }
    Refresh();
}

void AlarmSubTypeModel::OnChangePos(int first, int second)
{
    if (m_pRows && first >= 0 && second >= 0 && first < m_pRows->size() && second < m_pRows->size())
        m_pRows->swapItemsAt(first, second);
}

#include "moc_alarm_sub_type_model.cpp"
