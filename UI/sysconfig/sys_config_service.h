#pragma once
// The "Service" page of the client configuration: automatic synchronisation
// of the devices' clocks with this computer and its interval (configuration 201).

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigService;
}

class SysConfigService : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigService(QWidget* parent = nullptr);
    ~SysConfigService() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnDefault_clicked();
    // Switching the synchronisation on asks first.
    void EnableSync_clicked();

private:
    Ui::SysConfigService* ui;
    SysConfigRecord<CServiceParam> m_record;
};
