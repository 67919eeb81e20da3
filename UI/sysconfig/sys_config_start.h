#pragma once
// The "Startup" page of the client configuration: automatic login at start-up
// (configuration 100, whose account the login dialog keeps). The operating
// system's automatic login is kept in the record but not offered.

#include <QWidget>

#include "records_sysconfig.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigStart;
}

class SysConfigStart : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigStart(QWidget* parent = nullptr);
    ~SysConfigStart() override;

    void LoadConfig();
    int SaveConfig();
    // Checks what the page shows; false (with a notice) stops OK and Apply.
    bool CheckInput();

private slots:
    void on_btnDefault_clicked();
    void changeSysInfoState();

private:
    Ui::SysConfigStart* ui;
    SysConfigRecord<CStartupParam> m_record;
};
