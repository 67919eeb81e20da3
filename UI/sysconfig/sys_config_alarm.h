#pragma once
// The "Alarm" page of the client configuration: the alarm sound switch, the
// sound of each alarm kind (with a test), how often a sound repeats, and how
// much recording around an alarm its playback shows (configuration 200).

#include <QWidget>

#include "records_sysconfig.h"
#include "sysconfig/sys_config_record.h"

class QButtonGroup;
class QLineEdit;

namespace Ui {
class SysConfigAlarm;
}

class SysConfigAlarm : public QWidget {
    Q_OBJECT

public:
    explicit SysConfigAlarm(QWidget* parent = nullptr);
    ~SysConfigAlarm() override;

    void LoadConfig();
    int SaveConfig();

private slots:
    void on_btnDefault_clicked();
    void on_btnGetWav_clicked();
    void on_btnTest_clicked();
    void on_MotionDecbtnTest_clicked();
    void on_MaskDecbtnTest_clicked();
    void on_AlarmInputbtnTest_clicked();
    void on_DeviceOffbtnTest_clicked();
    void on_OtherAlarmbtnTest_clicked();
    void on_btnGetMotionDecWav_clicked();
    void on_btnGetMaskDecWav_clicked();
    void on_btnGetAlarmInputWav_clicked();
    void on_btnGetDeviceOffWav_clicked();
    void on_btnGetOtherAlarmWav_clicked();

private:
    // The file chooser of a kind's row: the chosen WAV file, placed in
    // `folder`; empty when cancelled or when it could not be copied (shown).
    QString ChooseWavFile(const QString& folder);
    // Chooses a sound for the row's edit and shows it there.
    void ChooseSoundFor(QLineEdit* edit);

    Ui::SysConfigAlarm* ui;
    SysConfigRecord<CAlarmParam> m_record;
    QButtonGroup* m_pRepeatGroup;
    QButtonGroup* m_pTypeGroup;
};
