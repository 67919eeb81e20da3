#include "alarmrecord/alarm_record_form.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_vocabulary.h"

AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pLatest = new AlarmRecordLatest(m_pTabs);
    m_pLatest->setObjectName(QStringLiteral("oLatestForm"));
    m_pHistory = new AlarmRecordHistory(m_pTabs);
    m_pHistory->setObjectName(QStringLiteral("oHistoryForm"));
    m_pTabs->addTab(m_pLatest, tr("Latest Alarm"));
    m_pTabs->addTab(m_pHistory, tr("History"));
    layout->addWidget(m_pTabs);
    m_pTabs->setCurrentIndex(1);
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        m_pTabs->setCurrentIndex(tab);
}

int AlarmRecordForm::GetCurrentTab() const
{
    return m_pTabs->currentIndex();
}

void AlarmRecordForm::InitPage()
{
    m_pLatest->Reset();
    m_pHistory->Reset();
    m_pTabs->setCurrentIndex(0);
}

QString AlarmRecordForm::GetAlarmTypeName(int flag, long long type, long long subType)
{
    return AlarmVocabulary::GetAlarmTypeName(flag, type, subType);
}

QString AlarmRecordForm::GetAlarmGroupName(int group)
{
    return AlarmVocabulary::GetAlarmGroupName(group);
}

QString AlarmRecordForm::GetAlarmLevelName(int level)
{
    return AlarmVocabulary::GetAlarmLevelName(level);
}

QColor AlarmRecordForm::GetAlarmLevelColor(int level)
{
    return AlarmVocabulary::GetAlarmLevelColor(level);
}

QString AlarmRecordForm::GetCheckStatusText(bool acknowledged)
{
    return AlarmVocabulary::GetCheckStatusText(acknowledged);
}

QString AlarmRecordForm::GetEmergencyBellName(int kind)
{
    return AlarmVocabulary::GetEmergencyBellName(kind);
}

int AlarmRecordForm::GetTextWidth(QPainter* painter, const QString& text)
{
    return AlarmVocabulary::GetTextWidth(painter, text);
}
