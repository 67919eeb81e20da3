#pragma once
// The "Snapshot" page of the client configuration: picture format, folder and
// continuous snapshots (configuration 2).

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

class QButtonGroup;

namespace Ui {
class SysConfigPic;
}

class SysConfigPic : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigPic(QWidget* parent = nullptr);
    ~SysConfigPic() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnImgBrowse_clicked();
    void on_btnDefault_clicked();

private:
    Ui::SysConfigPic* ui;
    SysConfigRecord<CSnapshotParam> m_record;
    QButtonGroup* m_pModeGroup;
    QButtonGroup* m_pFormatGroup;
};
