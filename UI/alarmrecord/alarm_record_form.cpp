/*
 * Builds the alarm records page: the form's tab widget gets the latest-alarm tab, fed by a
 * listener, and the history tab, and the page resets both at each login. The static naming
 * functions only forward to AlarmVocabulary, so other code can name types, levels and statuses
 * through the page's class.
 */
#include "alarmrecord/alarm_record_form.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "ui_alarm_record_form.h"

// Delegates to the full constructor with the shared listener.
AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : AlarmRecordForm(LatestAlarmListener::Shared(), parent)
{
}

AlarmRecordForm::AlarmRecordForm(LatestAlarmListener* listener, QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmRecordForm)
{
    ui->setupUi(this);
    // The tabs are made inside the tab widget's pages: a page filled first
    // would have its every widget styled again on joining the tab widget.
    m_pLatest = new AlarmRecordLatest(listener, ui->tab);
    m_pLatest->setObjectName(QStringLiteral("oLatestForm"));
    ui->verticalLayout_2->addWidget(m_pLatest);
    m_pHistory = new AlarmRecordHistory(ui->tab_2);
    m_pHistory->setObjectName(QStringLiteral("oHistoryForm"));
    ui->verticalLayout_5->addWidget(m_pHistory);
}

AlarmRecordForm::~AlarmRecordForm()
{
    delete ui;
}

AlarmRecordLatest* AlarmRecordForm::GetLatest() const
{
    return m_pLatest;
}

AlarmRecordHistory* AlarmRecordForm::GetHistory() const
{
    return m_pHistory;
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        ui->tabWidget->setCurrentIndex(tab);
}

int AlarmRecordForm::GetCurrentTab() const
{
    // Per QTabWidget, -1 when the tab widget has no pages.
    return ui->tabWidget->currentIndex();
}

void AlarmRecordForm::InitPage()
{
    // Each tab clears its own state before the latest tab is brought to the front.
    m_pLatest->Reset();
    m_pHistory->Reset();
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
