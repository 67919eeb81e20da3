/*
 * Simulated recording downloads. Start checks a request, counts the recorded seconds of the span,
 * checks free space, names a file and queues a task. Up to kSlots worker threads take queued ids,
 * and Transfer renders each recorded second as frames into a VideoFileWriter, paced by m_pace
 * times the speed factor. All task state lives in m_tasks and is guarded by m_mutex; m_changed
 * wakes the workers, the paced waits and WaitIdle. Bases in m_reserved keep queued and running
 * tasks off one file name until finish releases it. State changes go out as EVENT_TASK_PROGRESS
 * through m_post, except during Stop or for forgotten tasks.
 */
#include "sim_downloads.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QStorageInfo>

#include "sim_clientcfg.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "sim_records.h"
#include "sim_site.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Progress events: at most this often while a transfer runs.
constexpr int kEventStepMs = 250;


QString SpanText(long long time)
{
    // Seconds since the epoch, shown in local time as 14 digits, so stems sort by time.
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// The channel's name as a file name: no separators, no ".." run, never hidden.
QString NameStem(const std::string& chnName, long long begin, long long end)
{
    QString name = SafeFileName(chnName, "video");
    // One pass is enough because "__" adds no dot; "..." becomes "__.".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("__"));
    return name + QLatin1Char('_') + SpanText(begin) + QLatin1Char('_') + SpanText(end);
}

int SpeedFactor(int speed)
{
    // TOP gives 4, HIGH gives 2 and any other speed gives 1. The result multiplies the pace in
    // Transfer.
    return speed == DOWNLOAD_SPEED_TOP ? 4 : speed == DOWNLOAD_SPEED_HIGH ? 2 : 1;
}

// The recorded stretches of the span, merged and cut to it.
std::vector<std::pair<long long, long long>> Stretches(
    const std::list<CRecordBean>& records, long long begin, long long end)
{
    // Times are inclusive seconds. A record wholly outside the span gives a > b and is dropped.
    std::vector<std::pair<long long, long long>> spans;
    for (const CRecordBean& r : records) {
        const long long a = std::max(r.beginTime, begin);
        const long long b = std::min(r.endTime, end);
        if (a <= b)
            spans.emplace_back(a, b);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<long long, long long>> merged;
    for (const auto& s : spans) {
        // Touching stretches join as well as overlapping ones: [10,20] and [21,30] become [10,30],
        // and [10,20] and [15,18] stay [10,20].
        if (!merged.empty() && s.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

long long RecordedSeconds(const std::vector<std::pair<long long, long long>>& stretches)
{
    long long total = 0;
    // Inclusive, so [10,30] counts 21 seconds.
    for (const auto& s : stretches)
        total += s.second - s.first + 1;
    return total;
}

// The main stream's picture size: what the recorder keeps.
QSize RecordedSize()
{
    int width = 0;
    int height = 0;
    FrameSource::StreamSize(STREAM_TYPE_MAIN, width, height);
    return QSize(width, height);
}

long long EstimatedBytes(long long recordedSeconds)
{
    const QSize size = RecordedSize();
    // UsualBitRate is divided by 8 as bits per second. One MiB is added as headroom, so the
    // estimate is never below 1 MiB.
    return recordedSeconds * VideoFileWriter::UsualBitRate(size.width(), size.height()) / 8 + (1LL << 20);
}

} // namespace

// One recorded second of the file and the recorded seconds covered once it
// is written.
struct SimDownloads::Sample {
    // covered is cumulative over all stretches, not just within this sample's stretch.
    long long time = 0;
    long long covered = 0;
};

SimDownloads::SimDownloads(SimSite& site, SimRecords& records, EventPoster post)
    : m_site(site)
    , m_records(records)
    , m_post(std::move(post))
{
}

SimDownloads::~SimDownloads()
{
    Stop();
}

int SimDownloads::Start(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end, int speed,
    const QString& folder, bool mp4, unsigned int& taskId)
{
    // Any failure leaves 0. Ids skip 0 when they wrap, so 0 never names a task.
    taskId = 0;
    const bool knownSource
        = recordSrc == RECORD_SRC_CENTER || recordSrc == RECORD_SRC_DEVICE || recordSrc == RECORD_SRC_BACKUP;
    // Only speeds from NORMAL to TOP inclusive and the three record sources are accepted.
    if (chnId <= 0 || begin >= end || speed < DOWNLOAD_SPEED_NORMAL || speed > DOWNLOAD_SPEED_TOP || !knownSource)
        return SVC_ERR_INVALID_ARG;
    CChannelBean chn;
    if (m_site.Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_CAMERA_NOT_FOUND;
    if (const int rc = CheckFolder(folder.toStdString()))
        return rc;
    std::list<CRecordBean> records;
    if (const int rc = m_records.Search(chnId, recordSrc, recordType, begin, end, records))
        return rc;
    // The searches run before the lock is taken. The count feeds the space check and totalSeconds,
    // and Transfer searches again when it runs.
    const long long recorded = RecordedSeconds(Stretches(records, begin, end));

    std::lock_guard<std::mutex> lock(m_mutex);
    // FreeSpace prefers the SetFreeSpace override. Otherwise it asks the storage of the folder.
    if (FreeSpace(folder) < EstimatedBytes(recorded))
        return SVC_ERR_DISK_FULL;
    taskId = m_nextId++;
    if (m_nextId == 0)
        m_nextId = 1;
    // Indexing by the new id creates the entry.
    Task& task = m_tasks[taskId];
    task.chnName = chn.name;
    task.ext = mp4 ? QStringLiteral(".mp4") : QStringLiteral(".ts");
    CDownloadTaskBean& bean = task.bean;
    bean.taskId = taskId;
    bean.chnId = chnId;
    bean.recordSrc = recordSrc;
    bean.recordType = recordType;
    bean.beginTime = begin;
    bean.endTime = end;
    bean.speed = speed;
    // An absolute path with a trailing slash, so that folder plus fileName is the full path
    // elsewhere.
    QString dir = QDir(folder).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    bean.downloadFolder = dir.toLocal8Bit().toStdString();
    bean.totalSeconds = static_cast<int>(recorded);
    // Enqueue reserves a file name and posts WAITING while the lock is still held.
    Enqueue(task);
    return 0;
}

int SimDownloads::StopTask(unsigned int taskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_tasks.find(taskId);
    if (it == m_tasks.end() || it->second.forgotten)
        return SVC_ERR_NOT_FOUND;
    Task& task = it->second;
    // A running transfer sees the flag at its next paced wait. A waiting task is dropped from the
    // queue and its name released. Finished or stopped tasks are left as they are, and the call
    // still returns 0.
    if (task.running) {
        task.stop = true; // the transfer closes its file and reports
        m_changed.notify_all();
    } else if (task.bean.state == DOWNLOAD_STATE_WAITING) {
        Unqueue(task);
        SetState(task, DOWNLOAD_STATE_STOPPED);
        m_changed.notify_all();
    }
    return 0;
}

int SimDownloads::Restart(unsigned int taskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_tasks.find(taskId);
    if (it == m_tasks.end() || it->second.forgotten)
        return SVC_ERR_NOT_FOUND;
    Task& task = it->second;
    // A task may restart only when it is neither running nor queued.
    if (task.running || task.bean.state == DOWNLOAD_STATE_WAITING)
        return SVC_ERR_BUSY;
    task.stop = false;
    task.bean.progress = 0;
    task.bean.errorCode = 0;
    task.bean.downloadedBytes = 0;
    task.bean.downloadedSeconds = 0;
    // Enqueue picks a fresh name. FreeBase skips files already on disk, so an earlier result is
    // never overwritten and gets a "(n)" successor.
    Enqueue(task);
    return 0;
}

int SimDownloads::Clear(unsigned int taskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_tasks.find(taskId);
    if (it == m_tasks.end() || it->second.forgotten)
        return SVC_ERR_NOT_FOUND;
    Task& task = it->second;
    // A running task is hidden from lookups and Tasks at once. finish erases it when the transfer
    // ends.
    if (task.running) {
        // The transfer closes its file and goes without a word.
        task.stop = true;
        task.forgotten = true;
        m_changed.notify_all();
        return 0;
    }
    if (task.bean.state == DOWNLOAD_STATE_WAITING) {
        Unqueue(task);
    }
    m_tasks.erase(it);
    m_changed.notify_all();
    return 0;
}

void SimDownloads::Enqueue(Task& task)
{
    NameTask(task);
    m_queue.push_back(task.bean.taskId);
    SetState(task, DOWNLOAD_STATE_WAITING);
    // Workers start lazily. After Stop hands its threads off, the next Enqueue starts a new set.
    while (static_cast<int>(m_threads.size()) < kSlots)
        m_threads.emplace_back([this] { Run(); });
    m_changed.notify_all();
}

void SimDownloads::Unqueue(Task& task)
{
    // The reservation key is rebuilt as folder plus the file name without its extension, the same
    // base NameTask inserted.
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), task.bean.taskId), m_queue.end());
    m_reserved.erase(QString::fromLocal8Bit(task.bean.downloadFolder.c_str())
        + QFileInfo(QString::fromLocal8Bit(task.bean.fileName.c_str())).completeBaseName());
}

int SimDownloads::Pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Transfers in progress count too, so a task popped but unfinished still shows as pending.
    return static_cast<int>(m_queue.size()) + m_busy;
}

bool SimDownloads::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns false if the queue still held work or a worker was busy when the timeout ran out.
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [this] { return m_queue.empty() && m_busy == 0; });
}

void SimDownloads::Stop()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Queued tasks become STOPPED without events. Running transfers see m_stop at their next
        // wait and finish silently, since SetState posts nothing while m_stop is set.
        m_stop = true;
        for (unsigned int id : m_queue) {
            Task& task = m_tasks[id];
            task.bean.state = DOWNLOAD_STATE_STOPPED; // nobody is told: the service goes
        }
        m_queue.clear();
        threads.swap(m_threads);
    }
    m_changed.notify_all();
    // The join happens outside the lock because the workers need the mutex to finish.
    for (std::thread& t : threads)
        t.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reserved.clear();
    // m_stop is cleared only after every worker has gone, so the service can take new tasks.
    m_stop = false;
}

void SimDownloads::Reset()
{
    // Stop comes first so that no worker still points into tasks that are about to be cleared.
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
    m_nextId = 1;
    m_pace = kDefaultPace;
    m_freeSpace = -1;
    m_failPercent = -1;
    m_failCode = 0;
}

void SimDownloads::SetPace(int recordedSecondsPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative value restores the default. Zero is kept and makes Transfer write without
    // waiting.
    m_pace = recordedSecondsPerSecond < 0 ? kDefaultPace : recordedSecondsPerSecond;
    m_changed.notify_all();
}

void SimDownloads::SetFreeSpace(long long bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_freeSpace = bytes;
}

void SimDownloads::FailWriteAt(int percent, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A code of 0 disarms the failure. It fires once: Transfer disarms it after using it.
    m_failPercent = code ? std::clamp(percent, 0, 100) : -1;
    m_failCode = code;
}

std::vector<CDownloadTaskBean> SimDownloads::Tasks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CDownloadTaskBean> out;
    for (const auto& entry : m_tasks) {
        if (!entry.second.forgotten)
            out.push_back(entry.second.bean);
    }
    return out;
}

long long SimDownloads::FreeSpace(const QString& folder) const
{
    if (m_freeSpace >= 0)
        return m_freeSpace;
    const QStorageInfo storage(folder);
    // An invalid folder reports 0 bytes. That is below any estimate, so Start then answers
    // DISK_FULL.
    return storage.isValid() ? storage.bytesAvailable() : 0;
}

QString SimDownloads::FreeBase(const QString& folder, const QString& stem) const
{
    const QString first = QDir(folder).filePath(stem);
    QString candidate = first;
    // A candidate is skipped if the base, its .ts or its .mp4 exists, or if another task has
    // reserved it. If "x.ts" exists, "x(1)" is tried, then "x(2)". Callers hold m_mutex because
    // m_reserved is read here.
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo::exists(candidate + QStringLiteral(".ts"))
         || QFileInfo::exists(candidate + QStringLiteral(".mp4")) || m_reserved.count(candidate);
         ++n)
        candidate = first + QStringLiteral("(%1)").arg(n);
    return candidate;
}

void SimDownloads::NameTask(Task& task)
{
    const CDownloadTaskBean& bean = task.bean;
    const QString folder = QString::fromLocal8Bit(bean.downloadFolder.c_str());
    const QString base = FreeBase(folder, NameStem(task.chnName, bean.beginTime, bean.endTime));
    m_reserved.insert(base);
    // Only the file name is stored; the folder stays in downloadFolder.
    task.bean.fileName = (QFileInfo(base).fileName() + task.ext).toLocal8Bit().toStdString();
}

void SimDownloads::Post(const CDownloadTaskBean& bean)
{
    CEventBean event;
    event.type = EVENT_TASK_PROGRESS;
    event.nParam[0] = TASK_PAYLOAD_DOWNLOAD;
    event.nParam[1] = static_cast<int>(bean.taskId);
    // The task is copied by value into the callback. The returned shared_ptr owns the copy whose
    // address is put in lParam[0].
    m_post(EVENT_GROUP_TASK, event, [bean](CEventBean& e) {
        auto payload = std::make_shared<CDownloadTaskBean>(bean);
        e.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

void SimDownloads::SetState(Task& task, int state)
{
    // The state is always set. Only the event is suppressed during Stop or for a forgotten task.
    task.bean.state = state;
    if (!m_stop && !task.forgotten)
        Post(task.bean);
}

long long SimDownloads::PaceLocked() const
{
    return m_pace;
}

void SimDownloads::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        const unsigned int id = m_queue.front();
        m_queue.pop_front();
        ++m_busy;
        // The lock is dropped during the transfer so that other calls can proceed. m_busy keeps
        // Pending and WaitIdle from seeing idle meanwhile.
        lock.unlock();
        Transfer(id);
        lock.lock();
        --m_busy;
        m_changed.notify_all();
    }
}

void SimDownloads::Transfer(unsigned int taskId)
{
    CDownloadTaskBean job;
    std::string chnName;
    QString ext;
    Task* task = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_tasks.find(taskId);
        if (it == m_tasks.end())
            return;
        // Between the pop and this lock, StopTask can still see a waiting task and mark it
        // STOPPED, and Clear can erase it.
        if (it->second.bean.state != DOWNLOAD_STATE_WAITING)
            return; // stopped or forgotten while it was being taken
        task = &it->second;
        task->running = true;
        task->stop = false;
        task->bean.progress = 0;
        SetState(*task, DOWNLOAD_STATE_DOWNLOADING);
        // Local copies let the transfer read the task without holding the lock.
        job = task->bean;
        chnName = task->chnName;
        ext = task->ext;
    }
    const QString folder = QString::fromLocal8Bit(job.downloadFolder.c_str());
    const QString finalPath = folder + QString::fromLocal8Bit(job.fileName.c_str());
    // The path without its extension is the reserved key and the in-progress file name.
    const QString base = finalPath.left(finalPath.size() - ext.size());

    // Ends the task: releases its name, sets what the transfer leaves and reports it.
    auto finish = [&](int state, int errorCode, const QString& file) {
        // finish takes the lock itself, so it must not be called while the lock is held.
        // downloadedBytes comes from the final file when one exists.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reserved.erase(base);
        task->running = false;
        task->bean.errorCode = errorCode;
        if (!file.isEmpty())
            task->bean.fileName = QFileInfo(file).fileName().toLocal8Bit().toStdString();
        if (state == DOWNLOAD_STATE_FINISHED)
            task->bean.progress = 100;
        if (QFileInfo::exists(file))
            task->bean.downloadedBytes = QFileInfo(file).size();
        SetState(*task, state);
        // A forgotten task is erased only here, after its last state is set.
        if (task->forgotten)
            m_tasks.erase(taskId);
        m_changed.notify_all();
    };

    std::list<CRecordBean> records;
    // The search is repeated because the recordings may have changed since Start.
    if (const int rc = m_records.Search(job.chnId, job.recordSrc, job.recordType, job.beginTime, job.endTime, records)) {
        finish(DOWNLOAD_STATE_STOPPED, rc, QString());
        return;
    }
    const auto stretches = Stretches(records, job.beginTime, job.endTime);
    const long long total = RecordedSeconds(stretches);
    // Without any recorded second no file is created, and the task ends as NO_RECORDING.
    if (total == 0) {
        finish(DOWNLOAD_STATE_NO_RECORDING, 0, QString());
        return;
    }
    // Every recorded second at the recorder's frame rate; a stretch runs up to
    // its last second (one second at least), so that a span of n seconds
    // makes a file of n seconds.
    std::vector<Sample> samples;
    long long covered = 0;
    // Take the stretch [10,12]. last is 11, t=10 has covered 1 and t=11 has covered 3, so two
    // samples are written. The single-second stretch [5,5] gives one sample with covered 1.
    for (const auto& s : stretches) {
        const long long last = std::max(s.first, s.second - 1);
        for (long long t = s.first; t <= last; ++t)
            samples.push_back({ t, covered + (t == last ? s.second - s.first + 1 : t - s.first + 1) });
        covered += s.second - s.first + 1;
    }

    const QSize size = RecordedSize();
    VideoFileOptions options;
    options.partPath = base; // the client reveals a running download's file by this name
    std::unique_ptr<VideoFileWriter> writer;
    // If the writer cannot be created, the task stops with FILE_WRITE and no file.
    if (VideoFileWriter::Create(finalPath, size.width(), size.height(), options, writer) != 0) {
        finish(DOWNLOAD_STATE_STOPPED, SVC_ERR_FILE_WRITE, QString());
        return;
    }
    FrameRecipe recipe;
    recipe.chnId = job.chnId;
    recipe.stream = STREAM_TYPE_MAIN;
    recipe.name = chnName;
    // File time runs from the first sample, so gaps between stretches keep their length. With
    // [10,12] and [20,21], second 20 lands at 10000 ms.
    const long long origin = samples.front().time;
    auto due = std::chrono::steady_clock::now();
    // lastEvent is set one step back so that the first progress event can go out at once.
    auto lastEvent = due - std::chrono::milliseconds(kEventStepMs);
    long long lastCovered = 0;
    long long lastWritten = -1;
    int failCode = 0;
    bool stopped = false;
    VideoFrame frame;
    for (const Sample& sample : samples) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The pace is read again for every sample, so SetPace takes effect mid-transfer. At a
            // pace of 2, a covered step of 3 waits 1.5 s. due accumulates, so a late sample is
            // caught up.
            const long long pace = PaceLocked() * SpeedFactor(job.speed);
            if (pace > 0)
                due += std::chrono::microseconds((sample.covered - lastCovered) * 1000000 / pace);
            else
                due = std::chrono::steady_clock::now();
            // The wait ends early when the service or this task stops.
            m_changed.wait_until(lock, due, [&] { return m_stop || task->stop; });
            if (m_stop || task->stop) {
                stopped = true;
                break;
            }
        }
        // The second's pictures: the pattern moves, the clock shows the recorded time.
        recipe.shownTime = sample.time;
        recipe.clockText = QDateTime::fromSecsSinceEpoch(sample.time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const long long fileMs = (sample.time - origin) * 1000;
        for (int i = 0; i < VideoFileWriter::kFps && !failCode; ++i) {
            // Frames are spread evenly over the second at kFps.
            const long long stepMs = i * 1000LL / VideoFileWriter::kFps;
            recipe.patternMs = sample.time * 1000 + stepMs;
            FrameSource::Render(recipe, frame);
            if (writer->Write(frame, fileMs + stepMs) != 0)
                failCode = SVC_ERR_FILE_WRITE;
        }
        if (failCode)
            break;
        lastWritten = sample.time;
        lastCovered = sample.covered;
        // The value is truncated: 3 covered of 7 gives 42.
        const int progress = static_cast<int>(sample.covered * 100 / total);
        std::lock_guard<std::mutex> lock(m_mutex);
        // An injected failure fires at the first sample whose progress reaches the set percent.
        if (m_failPercent >= 0 && progress >= m_failPercent) {
            failCode = m_failCode;
            m_failPercent = -1;
            m_failCode = 0;
            break;
        }
        task->bean.downloadedSeconds = static_cast<int>(sample.covered);
        const auto now = std::chrono::steady_clock::now();
        // Events are limited to one per kEventStepMs, and 100 is left for finish to report.
        if (progress != task->bean.progress && progress < 100 && now - lastEvent >= std::chrono::milliseconds(kEventStepMs)) {
            task->bean.progress = progress;
            // The growing file is read by its base path because partPath was set to base.
            task->bean.downloadedBytes = QFileInfo(base).size();
            SetState(*task, DOWNLOAD_STATE_DOWNLOADING);
            lastEvent = now;
        }
    }

    if (failCode) {
        // No file that looks complete, nor a partial one, is left.
        writer->Abort();
        finish(DOWNLOAD_STATE_STOPPED, failCode, QString());
        return;
    }
    if (stopped) {
        // A task stopped before any second was written keeps no file.
        if (lastWritten < 0) {
            writer->Abort();
            finish(DOWNLOAD_STATE_STOPPED, 0, QString());
            return;
        }
        // Named for the span it holds.
        QString held;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const QString stem = NameStem(chnName, job.beginTime, lastWritten);
            // base is still reserved by this task, so FreeBase would skip it. Equality is checked
            // first to keep the current name.
            held = QDir(folder).filePath(stem) == base ? base : FreeBase(folder, stem);
        }
        if (writer->Finish(held + ext) != 0) {
            finish(DOWNLOAD_STATE_STOPPED, SVC_ERR_FILE_WRITE, QString());
            return;
        }
        // A stopped task keeps its partial file, named for its span, with error code 0.
        finish(DOWNLOAD_STATE_STOPPED, 0, writer->Path());
        return;
    }
    // All samples were written; only a failure of Finish makes the task STOPPED here.
    if (writer->Finish(finalPath) != 0) {
        finish(DOWNLOAD_STATE_STOPPED, SVC_ERR_FILE_WRITE, QString());
        return;
    }
    finish(DOWNLOAD_STATE_FINISHED, 0, writer->Path());
}

} // namespace sim
