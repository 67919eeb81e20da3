/*
 * Work runs on the task's thread. It writes the header line, then requests the records in batches
 * of kExportBatch starting at offset 0 and writes each batch as CSV lines. QSaveFile makes the
 * file appear only on Commit; cancellation or any failure discards it. m_failure tells OnTaskDone
 * which message to show.
 */
#include "access/acs_rcd_export_task.h"

#include <QSaveFile>

#include "access/acs_rcd_query.h"
#include "common/csv_writer.h"
#include "service_manager.h"
#include "common/whole_file.h"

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
    bool written = wholefile::Write(file, csv::Line(m_header));
    CAcsLogQueryInfo request = m_query;
    request.nCount = acsrcd::kExportBatch;
    // Each answer updates total through the pointer below, so the loop follows the current count.
    int total = m_total;
    // Reused across batches so alarm-type names are looked up once per event code.
    acsrcd::RecordTextMaker texts;
    for (int offset = 0; written && offset < total; offset += acsrcd::kExportBatch) {
        // Cancellation is checked before each request.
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
            chunk += csv::Line(texts.Texts(log));
        written = wholefile::Write(file, chunk);
        m_written += static_cast<int>(records.size());
        // A library that answers with fewer records than it counted ends here.
        if (records.empty())
            break;
    }
    // The error text is read before cancelWriting runs.
    QString error = file.errorString();
    if (!written)
        file.cancelWriting();
    // Commit is attempted only when every write succeeded.
    if (!written || !wholefile::Commit(file, &error)) {
        ORVANE_LOG(3, "entry/exit export not written: %s", qPrintable(error));
        m_failure = FAIL_WRITE;
        return SVC_ERR_FILE_WRITE;
    }
    return SVC_OK;
}

#include "moc_acs_rcd_export_task.cpp"
