#pragma once
// The "Log" page of the client configuration: how long the operation log and
// the alarm log are kept (configuration 102).

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigLog;
}

class SysConfigLog : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigLog(QWidget* parent = nullptr);
    ~SysConfigLog() override;

    void LoadConfig();
    // 0 when nothing changed or the record was stored, else the service's code.
    int SaveConfig();

private slots:
    void on_btnDefault_clicked();

private:
    Ui::SysConfigLog* ui;
    SysConfigRecord<CLogParam> m_record;
};
