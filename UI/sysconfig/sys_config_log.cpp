/*
 * Edits the log retention record with two combos that share one list. The item data, 0 to 3, are
 * the stored values. LoadConfig selects them, and SaveConfig writes the selections back over the
 * stored copy.
 */
#include "sysconfig/sys_config_log.h"

#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_log.h"

SysConfigLog::SysConfigLog(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigLog)
{
    ui->setupUi(this);
    const QList<QPair<QString, int>> classes { { tr("10 Days"), 0 }, { tr("30 Days"), 1 }, { tr("60 Days"), 2 },
        { tr("Permanent"), 3 } };
    sysconfigpage::FillCombo(ui->oOpLog, classes);
    sysconfigpage::FillCombo(ui->oAlarmLog, classes);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
}

SysConfigLog::~SysConfigLog()
{
    delete ui;
}

void SysConfigLog::LoadConfig()
{
    const int rc = m_record.Load();
    const CLogParam& r = m_record.Stored();
    sysconfigpage::SelectData(ui->oOpLog, r.operationLogRetention);
    sysconfigpage::SelectData(ui->oAlarmLog, r.alarmLogRetention);
    sysconfigpage::AfterLoad(this, SYSCONFIG_LOG, rc);
}

int SysConfigLog::SaveConfig()
{
    CLogParam r = m_record.Stored();
    // A combo with no current item keeps the stored retention.
    r.operationLogRetention = sysconfigpage::DataOr(ui->oOpLog, r.operationLogRetention);
    r.alarmLogRetention = sysconfigpage::DataOr(ui->oAlarmLog, r.alarmLogRetention);
    return m_record.Save(r);
}

void SysConfigLog::on_btnDefault_clicked()
{
    // This page's notices speak of system configurations, unlike the alarm and audio pages.
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save system configurations."),
        tr("System configurations saved successfully."));
}

#include "moc_sys_config_log.cpp"
