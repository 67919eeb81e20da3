#pragma once
// The "Recording" page of the client configuration: format and folder of local
// and of downloaded recordings (configuration 3). The download speed in the
// same record belongs to the download windows and passes through unchanged.

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigRec;
}

class SysConfigRec : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigRec(QWidget* parent = nullptr);
    ~SysConfigRec() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();
    void on_btnDefault_clicked();

private:
    Ui::SysConfigRec* ui;
    SysConfigRecord<CRecordParam> m_record;
};
