#pragma once
// The audio settings (configuration 1): compression and sampling rate. A
// complete page that nothing in the client opens.

#include <QWidget>

#include "records_clientcfg.h"
#include "sysconfig/sys_config_record.h"

namespace Ui {
class SysConfigAudio;
}

class SysConfigAudio : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigAudio(QWidget* parent = nullptr);
    ~SysConfigAudio() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnDefault_clicked();
    // Only AAC-LC samples at 16 kHz; the G.711 codecs are held at 8 kHz.
    void changeRateState(int index);

private:
    Ui::SysConfigAudio* ui;
    SysConfigRecord<CAudioParam> m_record;
};
