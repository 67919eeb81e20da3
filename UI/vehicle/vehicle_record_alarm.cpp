#include "vehicle/vehicle_record_alarm.h"

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : QWidget(parent)
{
}

void VehicleRecordAlarm::ResetQuery()
{
    ++m_nResets;
}
