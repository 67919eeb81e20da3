/*
 * A display-only table over a borrowed list of alarms: source, type and time per row, with no tick
 * column in the headers and no role handled here beyond display text.
 */
#include "alarmrecord/alarm_src_dev_model_ex.h"

#include "alarmrecord/alarm_vocabulary.h"

AlarmSrcDevModelEx::AlarmSrcDevModelEx(QTableView* view, const QList<CAlarmBean>* alarms, QObject* parent)
    : ModelEx(view, parent)
    , m_pAlarms(alarms)
{
    SetCheckable(false);
    m_headers = QStringList { tr("Alarm Source"), tr("Alarm Type"), tr("Alarm Time") };
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pAlarms ? 0 : m_pAlarms->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // Rows past the list and columns past 2 give nothing in any role, before ModelEx is asked.
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->size() || index.column() > 2)
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmBean& alarm = m_pAlarms->at(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromStdString(alarm.sourceName);
    case 1:
        return AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, alarm.subType);
    default:
        // Column 2 is the stored time string, shown as it is.
        return QString::fromStdString(alarm.alarmTime);
    }
}

#include "moc_alarm_src_dev_model_ex.cpp"
