#pragma once
// The "Video" page of the client configuration: how live video is processed,
// shown and transported, short PTZ control, VCA rules and GPU drawing
// (configuration 0).

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigVideo;
}

class SysConfigVideo : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigVideo(QWidget* parent = nullptr);
    ~SysConfigVideo() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_defaultBtn_clicked();
    void on_cbxGPU_clicked();

private:
    // Asks the service for GPU drawing; false when the call failed (shown).
    bool QueryGpuAbility();

    Ui::SysConfigVideo* ui;
    SysConfigRecord<CVideoParam> m_record;
    tagGpuAbleState m_gpuAbility;
};
