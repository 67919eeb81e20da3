#pragma once
// The alarm outputs of a linked device in the linkage table.

#include "devalarm/alarm_resource_combo_box.h"

class SwitchComboBox : public AlarmResourceComboBox {
    Q_OBJECT

public:
    explicit SwitchComboBox(QWidget* parent = nullptr);

protected:
    int ReadResources(qint64 devId, std::list<CResourceBean>& resources) override;
};
