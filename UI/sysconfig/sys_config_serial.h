#pragma once
// The serial control keyboard's settings (configuration 101): port, line
// settings and protocol. The dialog builds it, so the record is read at every
// opening, but shows and saves it nowhere.

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigSerial;
}

class SysConfigSerial : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigSerial(QWidget* parent = nullptr);
    ~SysConfigSerial() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnDefault_clicked();
    // The line settings count only with a port.
    void comNumChanged(int index);

private:
    Ui::SysConfigSerial* ui;
    SysConfigRecord<CCommParam> m_record;
};
