#pragma once
// The presets of a linked device (its PTZ camera) in the linkage table.

#include "devalarm/alarm_resource_combo_box.h"

class AlarmPresetComboBox : public AlarmResourceComboBox {
    Q_OBJECT

public:
    explicit AlarmPresetComboBox(QWidget* parent = nullptr);

protected:
    int ReadResources(qint64 devId, std::list<CResourceBean>& resources) override;
};
