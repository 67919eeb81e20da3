#include "alarmrecord/alarm_record_form.h"

#include "alarmrecord/alarm_vocabulary.h"

AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : PlaceholderPage(tr("Alarm Records"), parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        m_nCurrentTab = tab;
}

const QString& AlarmRecordForm::GetAlarmTypeName(int flag, int type, qint64 subType)
{
    static QString name;
    name = AlarmVocabulary::GetAlarmTypeName(flag, type, subType);
    return name;
}

QString AlarmRecordForm::GetAlarmLevelName(int level)
{
    return AlarmVocabulary::GetAlarmLevelName(level);
}
