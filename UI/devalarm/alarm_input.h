#pragma once
// The settings of one alarm input of a device: which input, its alarm name
// and id, normally open or closed, enabled. The device's inputs and their
// settings are read at once; one input is shown at a time and written back.

#include <list>

#include <QWidget>

#include "records_alarm.h"
#include "records_device.h"

namespace Ui {
class AlarmInput;
}

class AlarmInput : public QWidget {
    Q_OBJECT

public:
    explicit AlarmInput(QWidget* parent = nullptr);
    ~AlarmInput() override;

    // 0 when an input is shown; the service's code of a failed read; 1 when
    // the device has no alarm input or no settings for them.
    int LoadAlarmInput(qint64 devId);
    // Writes the shown input: 0 or the service's code.
    int SaveAlarmInput(qint64 devId);

    // The settings as read and saved since, one record per input.
    const std::list<tagAlarmInputParam>& StoredInputs() const { return m_oInputList; }

signals:
    // Every load: the device's alarm inputs as read.
    void showInputNumberSig(std::list<CResourceBean> oList);

public slots:
    // Shows the stored settings of the input chosen in the box.
    void changeBySwitchId();

private:
    void InitStatusCombo();
    void GetUiParam();
    void ShowParam();

    Ui::AlarmInput* m_pUi;
    std::list<tagAlarmInputParam> m_oInputList;
    tagAlarmInputParam m_curParam;
};
