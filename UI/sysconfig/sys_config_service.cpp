/*
 * Shows and saves the time sync record: whether automatic sync is on, and its interval in minutes.
 * Ticking the box first asks for confirmation, and the interval combo is enabled only while sync
 * is on.
 */
#include "sysconfig/sys_config_service.h"

#include "kit/my_messag_box.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_service.h"

SysConfigService::SysConfigService(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigService)
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->EnableSync->setText(tr("Enable Auto Time Sync"));
    // Item data are minutes, so "1 Hour" is 60 and "24 Hours" is 1440.
    sysconfigpage::FillCombo(ui->oInterval,
        { { tr("5 Minutes"), 5 }, { tr("15 Minutes"), 15 }, { tr("30 Minutes"), 30 }, { tr("1 Hour"), 60 },
            { tr("2 Hours"), 120 }, { tr("4 Hours"), 240 }, { tr("8 Hours"), 480 }, { tr("12 Hours"), 720 },
            { tr("24 Hours"), 1440 } });
    LoadConfig();
    connect(ui->EnableSync, QOverload<>::of(&CustomCheck::clicked), this, &SysConfigService::EnableSync_clicked);
}

SysConfigService::~SysConfigService()
{
    delete ui;
}

void SysConfigService::LoadConfig()
{
    const int rc = m_record.Load();
    const CServiceParam& r = m_record.Stored();
    // Only 1 counts as on; any other stored value shows the box unticked and is saved as 0.
    ui->EnableSync->setChecked(r.autoTimeSync == 1);
    ui->oInterval->setEnabled(r.autoTimeSync == 1);
    sysconfigpage::SelectData(ui->oInterval, r.syncInterval);
    sysconfigpage::AfterLoad(this, SYSCONFIG_SERVICE, rc);
}

int SysConfigService::SaveConfig()
{
    CServiceParam r = m_record.Stored();
    r.autoTimeSync = ui->EnableSync->isChecked() ? 1 : 0;
    r.syncInterval = sysconfigpage::DataOr(ui->oInterval, r.syncInterval);
    return m_record.Save(r);
}

void SysConfigService::EnableSync_clicked()
{
    // Unticking disables the interval at once, without a question.
    if (!ui->EnableSync->isChecked()) {
        ui->oInterval->setEnabled(false);
        return;
    }
    // Declining unticks the box again and leaves the interval disabled.
    const bool yes = MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
                         tr("The device time will sync with your PC. Continue?"))
        == QDialog::Accepted;
    ui->EnableSync->setChecked(yes);
    ui->oInterval->setEnabled(yes);
}

void SysConfigService::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save system configurations."),
        tr("System configurations saved successfully."));
}

#include "moc_sys_config_service.cpp"
