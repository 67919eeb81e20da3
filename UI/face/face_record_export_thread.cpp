/*
 * Runs recordexport::Run for face alarm records. It pages through the counted query, writes each
 * record's pictures into the picture folder in the order Pictures gives, and builds the CSV line
 * by calling Line with the resulting cells. Subclasses decide the columns. Counts of written
 * records, skipped records and failed pictures land in m_counts for the getters.
 */
#include "face/face_record_export_thread.h"

#include <list>

#include "kit/record_export.h"

FaceRecordExportThread::FaceRecordExportThread(const QString& filePath, const FaceRecordQuery& query, int total)
    : m_filePath(filePath)
    , m_query(query)
    , m_total(total)
{
}

QString FaceRecordExportThread::Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

int FaceRecordExportThread::Work()
{
    return recordexport::Run<CFaceAlarmLogInfo>(
        *this, m_filePath, Header(), m_total,
        [this](int start, int count, std::list<CFaceAlarmLogInfo>& list) { return m_query.Fetch(start, count, list); },
        [this](const CFaceAlarmLogInfo& record, ExportPictureFolder& pictures, bool& failed) {
            QStringList cells;
            for (const Picture& picture : Pictures(record))
                cells << pictures.Write(*picture.bytes, *picture.fileName, failed);
            return Line(record, cells);
        },
        m_counts);
}

#include "moc_face_record_export_thread.cpp"
