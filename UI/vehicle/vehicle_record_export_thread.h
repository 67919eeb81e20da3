#pragma once
// Writes every record of a vehicle record query to a CSV file (RFC 4180,
// UTF-8, committed only when complete) with each record's plate picture in
// the folder "Image" beside it, the picture's path in the record's first
// cell. Picture names from the records are made safe and kept apart. A run
// that cannot write everything leaves no CSV and removes its pictures.

#include <QStringList>

#include "kit/record_export.h"
#include "kit/waitingdlg.h"
#include "records_vehicle.h"
#include "vehicle/vehicle_record_query.h"

class VehicleRecordExportThread : public TaskThread {
    Q_OBJECT

public:
    enum Result {
        EXPORT_OK = recordexport::EXPORT_OK,
        EXPORT_OPEN_FAILED = recordexport::EXPORT_OPEN_FAILED,
        EXPORT_WRITE_FAILED = recordexport::EXPORT_WRITE_FAILED,
        EXPORT_STOPPED = recordexport::EXPORT_STOPPED,
    };

    // `query` has counted the records (`total` of them).
    VehicleRecordExportThread(const QString& filePath, const VehicleRecordQuery& query, int total);

    QString FilePath() const { return m_filePath; }
    int Total() const { return m_total; }
    // After the run: records written, and those counted but not read.
    int Written() const { return m_counts.written; }
    int Skipped() const { return m_counts.skipped; }
    // Pictures that could not be written (their cells stay empty).
    int PictureFailures() const { return m_counts.pictureFailures; }

    // The cells of a record after its picture's cell.
    static QStringList Cells(const CVehicleRecordLogInfo& record);

protected:
    int Work() override;
    virtual QStringList Header() const = 0;

private:
    QString m_filePath;
    VehicleRecordQuery m_query;
    int m_total;
    recordexport::Counts m_counts;
};
