#include "alarmrecord/alarm_record_form.h"

#include <QTabWidget>

#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "ui_alarm_record_form.h"

AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmRecordForm)
{
    ui->setupUi(this);
}

AlarmRecordForm::~AlarmRecordForm()
{
    delete ui;
}

AlarmRecordLatest* AlarmRecordForm::GetLatest() const
{
    return ui->oLatestForm;
}

AlarmRecordHistory* AlarmRecordForm::GetHistory() const
{
    return ui->oHistoryForm;
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        ui->tabWidget->setCurrentIndex(tab);
}

int AlarmRecordForm::GetCurrentTab() const
{
    return ui->tabWidget->currentIndex();
}

void AlarmRecordForm::InitPage()
{
    ui->oLatestForm->Reset();
    ui->oHistoryForm->Reset();
    ui->tabWidget->setCurrentIndex(0);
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

#include "moc_alarm_record_form.cpp"
