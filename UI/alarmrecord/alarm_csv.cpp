/*
 * Turns alarm history into CSV rows. The header and record fields come in the same eight-column
 * order, and Line joins and quotes them.
 */
#include "alarmrecord/alarm_csv.h"

#include <QCoreApplication>

#include "alarmrecord/alarm_vocabulary.h"

namespace alarmcsv {

QByteArray Line(const QStringList& fields)
{
    QByteArray line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const QByteArray field = fields.at(i).toUtf8();
        // Quoting is decided on the UTF-8 bytes: fields a and b"c give a,"b""c" followed by CRLF.
        if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r')) {
            QByteArray quoted = field;
            quoted.replace("\"", "\"\"");
            line += '"' + quoted + '"';
        } else {
            line += field;
        }
    }
    line += "\r\n";
    return line;
}

QStringList HeaderFields()
{
    // Titles are translated in the alarm history's context; their order must match RecordFields.
    return { QCoreApplication::translate("AlarmRecordHistory", "Alarm Time"),
        QCoreApplication::translate("AlarmRecordHistory", "Alarm Source"),
        QCoreApplication::translate("AlarmRecordHistory", "Alarm Type"),
        QCoreApplication::translate("AlarmRecordHistory", "Alarm Level"),
        QCoreApplication::translate("AlarmRecordHistory", "Alarm Status"),
        QCoreApplication::translate("AlarmRecordHistory", "Acknowledged By"),
        QCoreApplication::translate("AlarmRecordHistory", "Acknowledged At"),
        QCoreApplication::translate("AlarmRecordHistory", "Remarks") };
}

QStringList RecordFields(const CAlarmBean& alarm)
{
    // The status text depends only on whether checkStatus is nonzero; times and names are copied
    // as stored.
    return { QString::fromStdString(alarm.alarmTime), QString::fromStdString(alarm.sourceName),
        AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, alarm.subType),
        AlarmVocabulary::GetAlarmLevelName(alarm.alarmLevel),
        AlarmVocabulary::GetCheckStatusText(alarm.checkStatus != 0), QString::fromStdString(alarm.checkUser),
        QString::fromStdString(alarm.checkTime), QString::fromStdString(alarm.remark) };
}

} // namespace alarmcsv
