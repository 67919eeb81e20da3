/*
 * Presents the window's task list to a table view and keeps two indexes beside it: the ticked task
 * ids and a hash from task id to item. The list is owned by the caller and shared with the
 * delegate. The model changes it only through InsertFront and RemoveTaskRow, which wrap each
 * change in begin/end notifications and keep the hash in step. RowOfTask's binary search relies on
 * InsertFront numbering the items so that the newest-first list stays in falling order.
 */
#include "download/download_info_model.h"

#include <QTableView>

#include <algorithm>

#include "download/download_task_item.h"
#include "download/record_download_delegate.h"

DownloadInfoModel::DownloadInfoModel(QTableView* view, QList<DownloadTaskItem*>* tasks)
    : ModelEx(view, nullptr)
    , m_pTasks(tasks)
    , m_pView(view)
    , m_pDelegate(new RecordDownloadDelegate(tasks, this))
{
    // Blank titles, one per column; COL_COUNT sets how many header labels exist.
    QStringList headers;
    for (int i = 0; i < COL_COUNT; ++i)
        headers << QString();
    SetHeaderLabels(headers);
    if (m_pView)
        m_pView->setItemDelegate(m_pDelegate);
}

int DownloadInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pTasks->size();
}

int DownloadInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pTasks->size())
        return QVariant();
    const DownloadTaskItem* item = m_pTasks->at(index.row());
    if (role == Qt::CheckStateRole) {
        if (index.column() != COL_CHECK)
            return QVariant();
        return IsChecked(item->m_task.taskId) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ToolTipRole) {
        const QString tip = RecordDownloadDelegate::ButtonTip(index.column(), item->m_task.state);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return ModelEx::data(index, role);
}

bool DownloadInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pTasks->size())
        return false;
    // Any other role or column is accepted without storing anything, so edits elsewhere never
    // report failure.
    if (role != Qt::CheckStateRole || index.column() != COL_CHECK)
        return true;
    const quint32 id = m_pTasks->at(index.row())->m_task.taskId;
    const int state = value.toInt();
    // Unchecking always emits, even for an id that was not ticked; re-checking a ticked id, or any
    // other state value such as partially checked, returns without a signal.
    if (state == Qt::Unchecked)
        m_checkedIds.removeOne(id);
    else if (state == Qt::Checked && !m_checkedIds.contains(id))
        m_checkedIds.append(id);
    else
        return true;
    emit dataChanged(index, index, { Qt::CheckStateRole });
    return true;
}

void DownloadInfoModel::InsertFront(DownloadTaskItem* item)
{
    // The pre-increment gives the first item 1 and each later one a larger number, so the
    // newest-first list stays in falling order.
    item->m_listOrder = ++m_listed;
    m_byTaskId.insert(item->m_task.taskId, item);
    beginInsertRows(QModelIndex(), 0, 0);
    m_pTasks->prepend(item);
    endInsertRows();
}

bool DownloadInfoModel::RemoveTaskRow(int row)
{
    if (row < 0 || row >= m_pTasks->size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    DownloadTaskItem* item = m_pTasks->takeAt(row);
    endRemoveRows();
    // The hash entry is erased only if it still points at this item, since a later item with the
    // same task id may have replaced it.
    const auto it = m_byTaskId.find(item->m_task.taskId);
    if (it != m_byTaskId.end() && it.value() == item)
        m_byTaskId.erase(it);
    delete item;
    return true;
}

int DownloadInfoModel::RowOfTask(quint32 taskId) const
{
    const auto it = m_byTaskId.constFind(taskId);
    if (it == m_byTaskId.cend())
        return -1;
    const DownloadTaskItem* item = it.value();
    // This is a binary search over falling orders. With orders [5, 3, 2] and a target of 3, the
    // first row whose order is not above 3 is index 1.
    const auto found = std::lower_bound(m_pTasks->cbegin(), m_pTasks->cend(), item->m_listOrder,
        [](const DownloadTaskItem* row, qint64 order) { return row->m_listOrder > order; });
    if (found != m_pTasks->cend() && *found == item)
        return int(found - m_pTasks->cbegin());
    // Rows put in some other way than InsertFront.
    return m_pTasks->indexOf(const_cast<DownloadTaskItem*>(item));
}

void DownloadInfoModel::TaskChanged(int row, bool nameChanged, bool stateChanged)
{
    if (row < 0 || row >= m_pTasks->size())
        return;
    const auto cellChanged = [this, row](int column) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    };
    if (nameChanged)
        cellChanged(COL_NAME);
    cellChanged(COL_PROGRESS);
    if (stateChanged) {
        cellChanged(COL_PLAY);
        cellChanged(COL_OPERATE);
    }
}

void DownloadInfoModel::ClearChecks()
{
    if (m_checkedIds.isEmpty())
        return;
    m_checkedIds.clear();
    ChecksChanged();
}

void DownloadInfoModel::CheckAll()
{
    // A call made when every row is ticked clears them all. Otherwise the ticks are rebuilt from
    // visible rows only, so hidden rows end unticked.
    const bool all = m_checkedIds.size() == m_pTasks->size();
    m_checkedIds.clear();
    if (!all) {
        for (int row = 0; row < m_pTasks->size(); ++row) {
            if (!m_pView || !m_pView->isRowHidden(row))
                m_checkedIds.append(m_pTasks->at(row)->m_task.taskId);
        }
    }
    ChecksChanged();
}

void DownloadInfoModel::ChecksChanged()
{
    // One range signal covers the whole check column; with no rows there is no valid index pair to
    // send.
    if (!m_pTasks->isEmpty())
        emit dataChanged(index(0, COL_CHECK), index(m_pTasks->size() - 1, COL_CHECK), { Qt::CheckStateRole });
}

#include "moc_download_info_model.cpp"
