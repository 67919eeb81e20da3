/*
 * Lists a device's alarm outputs for the linkage combo box from the service's switch output list
 * and returns the read's result code.
 */
#include "devalarm/switch_combo_box.h"

#include "service_manager.h"

SwitchComboBox::SwitchComboBox(QWidget* parent)
    : AlarmResourceComboBox(parent)
{
}

int SwitchComboBox::ReadResources(qint64 devId, std::list<CResourceBean>& resources)
{
    return CServiceManager::GetInstance()->DevGetSwitchOutList(devId, resources);
}

#include "moc_switch_combo_box.cpp"
