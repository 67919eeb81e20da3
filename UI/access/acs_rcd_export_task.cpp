#include "access/acs_rcd_export_task.h"

#include <QSaveFile>

#include "access/acs_rcd_query.h"
#include "common/csv_writer.h"
#include "service_manager.h"

AcsRcdExportTask::AcsRcdExportTask(
    const CAcsLogQueryInfo& query, int total, const QString& path, const QStringList& header)
    : m_query(query)
    , m_total(total)
    , m_path(path)
    , m_header(header)
{
}

int AcsRcdExportTask::Work()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_failure = FAIL_OPEN;
        return SVC_ERR_FILE_WRITE;
    }
    bool written = file.write(csv::Line(m_header)) >= 0;
    CAcsLogQueryInfo request = m_query;
    request.nCount = acsrcd::kExportBatch;
    int total = m_total;
    for (int offset = 0; written && offset < total; offset += acsrcd::kExportBatch) {
        if (IsCancelled()) {
            m_failure = FAIL_CANCELLED;
            file.cancelWriting();
            return SVC_ERR_FAILED;
        }
        request.nOffset = offset;
        std::list<CAcsLog> records;
        const int rc = CServiceManager::GetInstance()->FindACSLogs(request, records, &total);
        if (rc != SVC_OK) {
            ORVANE_LOG(3, "entry/exit export stopped at record %d: %d", offset, rc);
            m_failure = FAIL_SERVICE;
            file.cancelWriting();
            return rc;
        }
        QByteArray chunk;
        for (const CAcsLog& log : records)
            chunk += csv::Line(acsrcd::RecordTexts(log));
        written = file.write(chunk) == chunk.size();
        m_written += static_cast<int>(records.size());
        // A library that answers with fewer records than it counted ends here.
        if (records.empty())
            break;
    }
    if (!written || !file.commit()) {
        ORVANE_LOG(3, "entry/exit export not written: %s", qPrintable(file.errorString()));
        m_failure = FAIL_WRITE;
        file.cancelWriting();
        return SVC_ERR_FILE_WRITE;
    }
    return SVC_OK;
}

#include "moc_acs_rcd_export_task.cpp"
