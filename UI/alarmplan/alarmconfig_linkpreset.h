#pragma once
// The "Goto Preset" action tab: cameras turned to a preset when the source
// raises its alarm.

#include <list>

#include "alarmplan/alarm_link_chn_tab.h"
#include "records_alarmplan.h"

namespace Ui {
class AlarmConfigLinkPreset;
}

class AlarmConfigLinkPreset : public AlarmLinkChnTab {
    Q_OBJECT

public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);
    ~AlarmConfigLinkPreset() override;

    void SetActions(const std::list<CLinkPresetBean>& actions);
    void GetActions(std::list<CLinkPresetBean>& actions) const;
    void AddRow(int row, CHN_ID chnId, int presetNo);

signals:
    void link_preset_changed(qint32& lOtherActionCount);

protected:
    qint32 QueryOtherCount() override;
    void AddNewRow(int row, CHN_ID chnId) override { AddRow(row, chnId, 0); }

private:
    Ui::AlarmConfigLinkPreset* ui;
};
