/*
 * Lists a device's PTZ presets for the linkage combo box by reading them from the service and
 * returning its result code as is.
 */
#include "devalarm/alarm_preset_combo_box.h"

#include "service_manager.h"

AlarmPresetComboBox::AlarmPresetComboBox(QWidget* parent)
    : AlarmResourceComboBox(parent)
{
}

int AlarmPresetComboBox::ReadResources(qint64 devId, std::list<CResourceBean>& resources)
{
    return CServiceManager::GetInstance()->PtzGetPresetList(devId, resources);
}

#include "moc_alarm_preset_combo_box.cpp"
