/*
 * Export worker for vehicle records. Work hands recordexport::Run the file path, the subclass's
 * header, the counted total, a fetch that pages through the stored query and a row builder. Run
 * fills m_counts, which is read back after the run.
 */
#include "vehicle/vehicle_record_export_thread.h"

#include <list>

#include "kit/record_export.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

VehicleRecordExportThread::VehicleRecordExportThread(
    const QString& filePath, const VehicleRecordQuery& query, int total)
    : m_filePath(filePath)
    , m_query(query)
    , m_total(total)
{
}

// Eight cells: plate number, plate colour, plate type, vehicle type, vehicle colour, camera, time
// and speed. A subclass's header must follow the picture column with these in this order.
QStringList VehicleRecordExportThread::Cells(const CVehicleRecordLogInfo& record)
{
    return { vehicledisplay::Utf8(record.strPlateNum), VehicleForm::PlateColorText(record.nPlateColor),
        VehicleForm::PlateTypeText(record.nPlateType), VehicleForm::VehicleTypeText(record.nVehicleType),
        VehicleForm::VehicleColorText(record.nVehicleColor), vehicledisplay::Utf8(record.strChnName),
        vehicledisplay::TimeText(record), vehicledisplay::SpeedText(record) };
}

int VehicleRecordExportThread::Work()
{
    return recordexport::Run<CVehicleRecordLogInfo>(
        *this, m_filePath, Header(), m_total,
        [this](int start, int count, std::list<CVehicleRecordLogInfo>& list) {
            return m_query.Fetch(start, count, list);
        },
        [](const CVehicleRecordLogInfo& record, ExportPictureFolder& pictures, bool& failed) {
            // The picture's cell comes first, from writing the plate picture; failed is set
            // through the reference when that write fails.
            return QStringList(pictures.Write(record.baPlatePic, record.strPlatePicName, failed)) + Cells(record);
        },
        m_counts);
}

#include "moc_vehicle_record_export_thread.cpp"
