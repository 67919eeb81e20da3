/*
 * Writes the searched alarm result to CSV. Start stores the query and writes the header. Each
 * OnRequest call then fetches the next batch at the current offset, appends its lines and reports
 * progress. Finish stops the export at the total, at a short batch, or at any service or write
 * failure.
 */
#include "alarmrecord/request_export.h"

#include <QIODevice>

#include "alarmrecord/alarm_csv.h"
#include "service_manager.h"

namespace {

bool WriteAll(QIODevice* out, const QByteArray& data)
{
    // A partial write counts as a failure, as does the -1 that QIODevice::write returns on error.
    return out->write(data) == data.size();
}

} // namespace

RequestExport::RequestExport(QObject* parent)
    : QObject(parent)
{
}

bool RequestExport::Start(const CAlarmQueryCond& cond, int total, QIODevice* out)
{
    m_cond = cond;
    m_nTotal = total;
    m_nWritten = 0;
    m_pOut = out;
    m_bRunning = out && WriteAll(out, alarmcsv::Line(alarmcsv::HeaderFields()));
    return m_bRunning;
}

void RequestExport::Cancel()
{
    m_bRunning = false;
}

void RequestExport::OnRequest()
{
    if (!m_bRunning)
        return;
    // Example: with a total of 450 and 400 already written, the request asks for min(200, 50) = 50
    // records.
    const int wanted = qMin(kBatch, m_nTotal - m_nWritten);
    if (wanted <= 0) {
        Finish(true, SVC_OK);
        return;
    }
    CAlarmQueryCond cond = m_cond;
    // The offset is the count already written, so each batch continues where the last one ended.
    cond.start = m_nWritten;
    cond.count = wanted;
    std::list<CAlarmBean> batch;
    if (const int rc = CServiceManager::GetInstance()->AlarmQueryElement(cond, batch)) {
        Finish(false, rc);
        return;
    }
    QByteArray lines;
    for (const CAlarmBean& alarm : batch)
        lines += alarmcsv::Line(alarmcsv::RecordFields(alarm));
    if (!WriteAll(m_pOut, lines)) {
        Finish(false, SVC_ERR_FILE_WRITE);
        return;
    }
    const int got = static_cast<int>(batch.size());
    m_nWritten += got;
    emit update_progress(got);
    // Records acknowledged or dropped since the search make a batch short:
    // the result has ended.
    if (got < wanted || m_nWritten >= m_nTotal)
        Finish(true, SVC_OK);
}

void RequestExport::Finish(bool ok, int code)
{
    m_bRunning = false;
    emit finished(ok, code);
}

#include "moc_request_export.cpp"
