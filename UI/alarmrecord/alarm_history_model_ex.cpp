/*
 * Serves the history table from a list of alarm records kept by its owner and read through a
 * pointer, so the owner can refill the list and call Refresh. Display text comes from the record's
 * fields. The tick state of column 0 comes from listChecked and the picture flag of the preview
 * column from listNoPic; both are keyed by alarm id, so they follow the alarm rather than the row.
 * Row moves reported by ModelEx swap the records themselves. A picture request goes out as
 * openPictureSignal and its answer comes back through openPictureResultSlot, matched by source,
 * type and time in seconds.
 */
#include "alarmrecord/alarm_history_model_ex.h"

#include "alarmrecord/alarm_ticks.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/latest_alarm_list.h"

namespace {

// The record's time in whole seconds, as the picture requests use it: 1500 ms becomes 1. An
// unreadable time gives 0.
qint64 Seconds(const CAlarmBean& alarm)
{
    const qint64 ms = LatestAlarmList::ReadTime(alarm.alarmTime);
    return ms == LatestAlarmList::kUnreadable ? 0 : ms / 1000;
}

} // namespace

ALarmHistoryModelEx::ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* alarms, QObject* parent)
    : ModelEx(view, parent)
    , m_pAlarms(alarms)
{
    // Eleven headers, one per Column value; the first "Remarks" belongs to COL_REMARKS_HIDDEN,
    // which the page hides.
    m_headers = QStringList { QString(), tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"), tr("Alarm Level"),
        tr("Remarks"), tr("Alarm Status"), tr("Acknowledged By"), tr("Acknowledged At"), tr("Remarks"),
        tr("Preview") };
    // Swaps the records whenever the base emits changePos, so data() keeps reading the record now
    // shown on each row.
    connect(this, &ModelEx::changePos, this, &ALarmHistoryModelEx::OnChangePos);
}

int ALarmHistoryModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pAlarms ? 0 : m_pAlarms->size();
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    // A null list or a row past its end, as after the owner shrank the list before Refresh, gives
    // no data.
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->size())
        return QVariant();
    const CAlarmBean& alarm = m_pAlarms->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case COL_TIME:
            return QString::fromStdString(alarm.alarmTime);
        case COL_SOURCE:
            return QString::fromStdString(alarm.sourceName);
        case COL_TYPE:
            return AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, alarm.subType);
        case COL_STATUS:
            // Any non-zero status counts as acknowledged.
            return AlarmVocabulary::GetCheckStatusText(alarm.checkStatus != 0);
        case COL_USER:
            return QString::fromStdString(alarm.checkUser);
        case COL_CHECK_TIME:
            return QString::fromStdString(alarm.checkTime);
        case COL_REMARKS:
            return QString::fromStdString(alarm.remark);
        // The level and hidden remark columns get no text here.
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

bool ALarmHistoryModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK) {
        alarmticks::Apply(listChecked, m_pAlarms->at(index.row()).alarmId, value);
        emit dataChanged(index, index);
    }
    return true;
}

void ALarmHistoryModelEx::CheckAll()
{
    if (!m_pAlarms)
        return;
    QList<qint64> ids;
    for (const CAlarmBean& alarm : *m_pAlarms)
        ids.append(alarm.alarmId);
    // The page's ids in row order go to Toggle, which returns the new tick list.
    listChecked = alarmticks::Toggle(GetView(), ids, listChecked);
    Refresh();
}

void ALarmHistoryModelEx::OnChangePos(int first, int second)
{
    // Both rows must exist; positions out of range are ignored.
    if (!m_pAlarms || first < 0 || second < 0 || first >= m_pAlarms->size() || second >= m_pAlarms->size())
        return;
    m_pAlarms->swapItemsAt(first, second);
}

void ALarmHistoryModelEx::getAlarmInfoSlot(int row)
{
    if (!m_pAlarms || row < 0 || row >= m_pAlarms->size())
        return;
    const CAlarmBean& alarm = m_pAlarms->at(row);
    // The time is sent in seconds, the same unit openPictureResultSlot compares.
    emit openPictureSignal(alarm.sourceId, Seconds(alarm), alarm.alarmType);
}

void ALarmHistoryModelEx::openPictureResultSlot(qint64 source, qint64 time, qint64 type, bool hasPicture)
{
    if (!m_pAlarms)
        return;
    for (const CAlarmBean& alarm : *m_pAlarms) {
        // Every record matching the answered source, type and second is updated, so alarms of the
        // same second share one answer.
        if (alarm.sourceId != source || alarm.alarmType != type || Seconds(alarm) != time)
            continue;
        if (hasPicture)
            listNoPic.removeOne(alarm.alarmId);
        else
            listNoPic.append(alarm.alarmId);
    }
    Refresh();
}

#include "moc_alarm_history_model_ex.cpp"
