#include "vehicle/vehicle_record_passing.h"

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : QWidget(parent)
{
}

void VehicleRecordPassing::ResetQuery()
{
    ++m_nResets;
}
