#include "alarmrecord/request_export.h"

#include <QIODevice>
#include <QThread>

#include "alarmrecord/alarm_csv.h"
#include "service_manager.h"

namespace {

bool WriteAllOfExport(QIODevice* out, const QByteArray& data)
{
    return out->write(data) == data.size();
}

} // namespace

RequestExport::RequestExport(QObject* parent)
    : QObject(parent)
{
}

RequestExport::~RequestExport()
{
    Cancel();
}

bool RequestExport::Start(int total, QIODevice* out)
{
    Cancel();
    m_nTotal = total;
    m_nWritten = 0;
    m_pOut = out;
    m_bRunning = out && WriteAllOfExport(out, alarmcsv::Line(alarmcsv::HeaderFields()));
    return m_bRunning;
}

void RequestExport::Run()
{
    if (!m_bRunning || m_pThread)
        return;
    m_pThread = QThread::create([this] {
        while (m_bRunning)
            OnRequest();
    });
    m_pThread->setObjectName(QStringLiteral("AlarmExport"));
    m_pThread->start();
}

void RequestExport::Cancel()
{
    m_bRunning = false;
    Wait();
}

void RequestExport::Wait()
{
    if (!m_pThread)
        return;
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
}

void RequestExport::OnRequest()
{
    if (!m_bRunning)
        return;
    if (m_nWritten >= m_nTotal) {
        Finish(true, SVC_OK);
        return;
    }
    // Always a whole batch: the service answers what is left of the result.
    std::list<CAlarmBean> batch;
    if (const int rc = CServiceManager::GetInstance()->AlarmGetElement(m_nWritten, kBatch, batch)) {
        Finish(false, rc);
        return;
    }
    QByteArray lines;
    lines.reserve(int(batch.size()) * 128);
    for (const CAlarmBean& alarm : batch)
        lines += alarmcsv::Line(alarmcsv::RecordFields(alarm));
    if (!m_bRunning)
        return; // stopped meanwhile: the output may be gone
    if (!WriteAllOfExport(m_pOut, lines)) {
        Finish(false, SVC_ERR_FILE_WRITE);
        return;
    }
    const int got = static_cast<int>(batch.size());
    m_nWritten += got;
    emit update_progress(got);
    // Records dropped from the history since the search make a batch short:
    // the result has ended.
    if (got < kBatch || m_nWritten >= m_nTotal)
        Finish(true, SVC_OK);
}

void RequestExport::Finish(bool ok, int code)
{
    m_bRunning = false;
    emit finished(ok, code);
}

#include "moc_request_export.cpp"
