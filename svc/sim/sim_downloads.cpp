#include "sim_downloads.h"

#include <chrono>

#include <QDateTime>
#include <QDir>

#include "common_util.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "sim_records.h"
#include "sim_site.h"

namespace sim {

SimDownloads::SimDownloads(SimSite& site, SimRecords& records)
    : m_site(site)
    , m_records(records)
{
}

SimDownloads::~SimDownloads()
{
    Stop();
}

int SimDownloads::Start(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end, int speed,
    const QString& folder, bool mp4)
{
    if (speed < DOWNLOAD_SPEED_NORMAL || speed > DOWNLOAD_SPEED_TOP || begin >= end || recordSrc == RECORD_SRC_LOCAL)
        return SVC_ERR_INVALID_ARG;
    std::list<CRecordBean> records;
    const int found = m_records.Search(chnId, recordSrc, recordType, begin, end, records);
    if (found)
        return found;
    if (records.empty())
        return SVC_ERR_NOT_FOUND;
    CChannelBean chn;
    m_site.Channel(chnId, chn);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return SVC_ERR_FILE_WRITE;
    const auto text = [](long long t) {
        return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyyMMddhhmmss"));
    };
    const QString base = QDir(folder).filePath(
        SafeFileName(chn.name, "video") + QLatin1Char('_') + text(begin) + QLatin1Char('_') + text(end));
    const std::string ext = mp4 ? ".mp4" : ".ts";
    Job job;
    job.chnId = chnId;
    job.recordSrc = recordSrc;
    job.recordType = recordType;
    job.begin = begin;
    job.end = end;
    job.name = chn.name;
    job.path = QString::fromStdString(CCommonUtil::GenSameFileName(base.toStdString(), ext) + ext);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(job);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_changed.notify_all();
    return 0;
}

int SimDownloads::Pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_jobs.size()) + (m_busy ? 1 : 0);
}

bool SimDownloads::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [this] { return m_jobs.empty() && !m_busy; });
}

void SimDownloads::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
}

void SimDownloads::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            return;
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        Write(job);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

// One picture for every recorded second of the span, at the sub stream's size.
void SimDownloads::Write(const Job& job)
{
    std::list<CRecordBean> records;
    if (m_records.Search(job.chnId, job.recordSrc, job.recordType, job.begin, job.end, records) != 0)
        return;
    int width = 0;
    int height = 0;
    FrameSource::StreamSize(STREAM_TYPE_SUB, width, height);
    std::unique_ptr<VideoFileWriter> writer;
    if (VideoFileWriter::Create(job.path, width, height, writer) != 0)
        return;
    FrameRecipe recipe;
    recipe.chnId = job.chnId;
    recipe.stream = STREAM_TYPE_SUB;
    recipe.name = job.name;
    long long written = 0;
    for (const CRecordBean& r : records) {
        for (long long t = std::max(r.beginTime, job.begin); t <= std::min(r.endTime, job.end); ++t) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    return; // the writer goes and takes its unfinished file along
            }
            recipe.patternMs = t * 1000;
            recipe.shownTime = t;
            recipe.clockText = QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            VideoFrame frame;
            FrameSource::Render(recipe, frame);
            if (writer->Write(frame, written * 1000) != 0)
                return;
            ++written;
        }
    }
    writer->Finish();
}

} // namespace sim
