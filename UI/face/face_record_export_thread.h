#pragma once
// Writes every record of a face record query to a CSV file (RFC 4180,
// UTF-8, committed only when complete) with the records' pictures in the
// folder "Image" beside it, as every record export runs (kit/record_export.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "face/face_record_query.h"
#include "kit/record_export.h"
#include "kit/waitingdlg.h"

class FaceRecordExportThread : public TaskThread {
    Q_OBJECT

public:
    enum Result {
        EXPORT_OK = recordexport::EXPORT_OK,
        EXPORT_OPEN_FAILED = recordexport::EXPORT_OPEN_FAILED,
        EXPORT_WRITE_FAILED = recordexport::EXPORT_WRITE_FAILED,
        EXPORT_STOPPED = recordexport::EXPORT_STOPPED,
        EXPORT_QUERY_FAILED = 4, // the service refused the records
    };

    // `query` has counted the records (`total` of them).
    FaceRecordExportThread(const QString& filePath, const FaceRecordQuery& query, int total);

    QString FilePath() const { return m_filePath; }
    int Total() const { return m_total; }
    // After the run: records written, and those counted but not read.
    int Written() const { return m_counts.written; }
    int Skipped() const { return m_counts.skipped; }
    // Pictures that could not be written (their cells stay empty).
    int PictureFailures() const { return m_counts.pictureFailures; }

protected:
    int Work() override;

    virtual QStringList Header() const = 0;
    // The line of a record with its picture cells (as Pictures lists them).
    virtual QStringList Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const = 0;
    struct Picture {
        const QByteArray* bytes;
        const std::string* fileName;
    };
    virtual QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const = 0;

    static QString Utf8(const std::string& text);

private:
    QString m_filePath;
    FaceRecordQuery m_query;
    int m_total;
    recordexport::Counts m_counts;
};
