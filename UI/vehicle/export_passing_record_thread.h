/*
 * Export of passing records: it keeps the base thread's constructors and overrides only the header
 * titles.
 */
#pragma once
// The passing records' export.

#include "vehicle/vehicle_record_export_thread.h"

class ExportPassingRecordThread : public VehicleRecordExportThread {
    Q_OBJECT

public:
    using VehicleRecordExportThread::VehicleRecordExportThread;

protected:
    QStringList Header() const override;
};
