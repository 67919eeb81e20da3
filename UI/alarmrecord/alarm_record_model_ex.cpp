#include "alarmrecord/alarm_record_model_ex.h"

#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/latest_alarm_list.h"
#include "service_manager.h"

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, LatestAlarmList* alarms, QObject* parent)
    : ModelEx(view, parent)
    , m_pAlarms(alarms)
{
    m_headers = QStringList { QString(), tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"),
        tr("Alarm Level"), tr("Remarks"), tr("Preview") };
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pAlarms)
        return 0;
    return m_pAlarms->Size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->Size())
        return QVariant();
    const CAlarmBean& alarm = m_pAlarms->At(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case COL_TIME:
            return QString::fromStdString(alarm.alarmTime);
        case COL_SOURCE:
            return QString::fromStdString(alarm.sourceName);
        case COL_TYPE:
            return AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, alarm.subType);
        default:
            return QVariant();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK)
        return listChecked.contains(alarm.alarmId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::UserRole && index.column() == COL_PREVIEW)
        return listNoPic.contains(alarm.alarmId);
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->Size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK) {
        const qint64 id = m_pAlarms->At(index.row()).alarmId;
        if (value.toInt() == Qt::Unchecked)
            listChecked.removeOne(id);
        else if (value.toInt() == Qt::Checked)
            listChecked.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void ALarmRecordModelEx::FilterRows(QString keyword)
{
    Q_UNUSED(keyword);
    QTableView* view = GetView();
    if (!view || !m_pAlarms)
        return;
    for (int r = 0; r < m_pAlarms->Size(); ++r) {
        const bool hide = !listLevel.contains(m_pAlarms->At(r).alarmLevel);
        if (view->isRowHidden(r) != hide)
            view->setRowHidden(r, hide);
    }
}

void ALarmRecordModelEx::CheckAll()
{
    if (!m_pAlarms)
        return;
    const bool allTicked = listChecked.size() == m_pAlarms->Size();
    listChecked.clear();
    if (!allTicked) {
        QTableView* view = GetView();
        for (int r = 0; r < m_pAlarms->Size(); ++r) {
            if (!view || !view->isRowHidden(r))
                listChecked.append(m_pAlarms->At(r).alarmId);
        }
    }
    Refresh();
}

void ALarmRecordModelEx::OnChangePos(int first, int second)
{
    if (!m_pAlarms || first < 0 || second < 0 || first >= m_pAlarms->Size() || second >= m_pAlarms->Size())
        return;
    m_pAlarms->SwapItemsAt(first, second);
}

void ALarmRecordModelEx::openPreviewSlot(int row)
{
    // The recording preview window belongs to the alarm record module, which
    // does not offer it yet.
    if (!m_pAlarms || row < 0 || row >= m_pAlarms->Size())
        return;
    ORVANE_LOG(2, "Alarm preview of source %lld is not available", m_pAlarms->At(row).sourceId);
}

void ALarmRecordModelEx::hideViewSlot()
{
    closePlayView();
}

void ALarmRecordModelEx::closePlayView()
{
}
