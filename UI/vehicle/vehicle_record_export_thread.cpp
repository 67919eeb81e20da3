#include "vehicle/vehicle_record_export_thread.h"

#include <QSaveFile>

#include <list>

#include "common/csv_writer.h"
#include "common/export_picture_folder.h"
#include "service_manager.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

namespace {

// Records fetched at once: few enough to keep their pictures small in memory.
constexpr int kFetchChunk = 16;

} // namespace

VehicleRecordExportThread::VehicleRecordExportThread(
    const QString& filePath, const VehicleRecordQuery& query, int total)
    : m_filePath(filePath)
    , m_query(query)
    , m_total(total)
{
}

QStringList VehicleRecordExportThread::Cells(const CVehicleRecordLogInfo& record)
{
    return { vehicledisplay::Utf8(record.strPlateNum), VehicleForm::PlateColorText(record.nPlateColor),
        VehicleForm::PlateTypeText(record.nPlateType), VehicleForm::VehicleTypeText(record.nVehicleType),
        VehicleForm::VehicleColorText(record.nVehicleColor), vehicledisplay::Utf8(record.strChnName),
        vehicledisplay::TimeText(record), vehicledisplay::SpeedText(record) };
}

int VehicleRecordExportThread::Work()
{
    QSaveFile csv(m_filePath);
    if (!csv.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "Open file [%s] failed", qPrintable(m_filePath));
        return EXPORT_OPEN_FAILED;
    }
    ExportPictureFolder pictures(m_filePath);
    pictures.Create();
    bool failed = !ExportPictureFolder::WriteAll(csv, csv::Line(Header()));
    int result = EXPORT_OK;
    std::list<CVehicleRecordLogInfo> records;
    for (int start = 0; start < m_total && !failed; start += kFetchChunk) {
        if (IsCancelled()) {
            result = EXPORT_STOPPED;
            break;
        }
        const int count = qMin(kFetchChunk, m_total - start);
        if (m_query.Fetch(start, count, records) != 0) {
            // One by one, so that a failure loses only its own record.
            std::list<CVehicleRecordLogInfo> one;
            for (int i = start; i < start + count; ++i) {
                if (const int rc = m_query.Fetch(i, 1, one)) {
                    ORVANE_LOG(3, "Vehicle record %d not read: %d", i, rc);
                    one.clear();
                }
                records.splice(records.end(), one);
            }
        }
        m_skipped += count - static_cast<int>(qMin<size_t>(records.size(), static_cast<size_t>(count)));
        for (const CVehicleRecordLogInfo& record : records) {
            const QString cell = pictures.Write(record.baPlatePic, record.strPlatePicName, failed);
            if (failed || !ExportPictureFolder::WriteAll(csv, csv::Line(QStringList(cell) + Cells(record)))) {
                failed = true;
                break;
            }
            ++m_written;
        }
        records.clear();
    }
    m_pictureFailures = pictures.Failures();
    if (failed || result != EXPORT_OK || !csv.commit()) {
        if (result == EXPORT_OK)
            ORVANE_LOG(4, "Export to [%s] failed: %s %s", qPrintable(m_filePath), qPrintable(csv.errorString()),
                qPrintable(pictures.LastError()));
        csv.cancelWriting();
        pictures.RemoveWritten();
        return result == EXPORT_OK ? EXPORT_WRITE_FAILED : result;
    }
    return EXPORT_OK;
}
