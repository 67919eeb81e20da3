// SimVideo: local recording (video files written from the window's frames)
// and central recording of a window, and what a window leaves behind.
#include "sim_video.h"

#include <atomic>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "common_util.h"
#include "service_manager.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "sim_records.h"

namespace sim {

// One recording, shared through shared_ptr between m_recorders and the callers that copied it out
// under the lock. shownBegin is atomic because RecordFrame sets it without holding m_mutex.
struct SimVideo::Recorder {
    std::unique_ptr<VideoFileWriter> writer;
    CHN_ID chnId = -1;
    long long beginTime = 0; // seconds since 1970
    // The frame clock at the start. Each frame is written at its offset in ms from this value.
    long long startClockMs = 0;
    // The recorded second the first picture shows (-1 live); -2 before it.
    std::atomic<long long> shownBegin { -2 };
};

namespace {

// A picture late by up to this long is stood in for by the one before, so the
// file keeps its frame rate on a busy machine.
constexpr int kRepeatGapMs = 2000;

long long WallNow()
{
    return QDateTime::currentSecsSinceEpoch();
}

void LogRecording(const QString& text)
{
    // The log entry carries this process's id.
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()), 0, 3, __FILE__,
        __LINE__, text);
}

} // namespace

// Moves the window's recorder out of m_recorders and notes the channel if it is recording
// centrally, so Finish can do the slow work without the lock. The session's flags are left
// untouched.
void SimVideo::TakeLeftoversLocked(N_HWND hwnd, Leftovers& out)
{
    const auto rec = m_recorders.find(hwnd);
    if (rec != m_recorders.end()) {
        out.recorder = rec->second;
        m_recorders.erase(rec);
    }
    const auto it = m_sessions.find(hwnd);
    if (it != m_sessions.end() && it->second.centralRecording)
        out.central = it->second.chnId;
}

int SimVideo::FinishRecorder(Recorder& r)
{
    // A non-zero result means the file could not be closed. It is logged, and no record or event
    // follows.
    const int finished = r.writer->Finish();
    if (finished) {
        LogRecording(QStringLiteral("Local recording %1 could not be finished").arg(r.writer->Path()));
        return SVC_ERR_FILE_WRITE;
    }
    CRecordBean bean;
    bean.chnId = r.chnId;
    bean.beginTime = r.beginTime;
    // The end time is kept at or after the begin time, even if the wall clock stepped back.
    bean.endTime = std::max(r.beginTime, WallNow());
    bean.recordSrc = RECORD_SRC_LOCAL;
    bean.filePath = QFile::encodeName(r.writer->Path()).toStdString();
    // shownBegin is still -2 here if no frame was ever written.
    m_records.AddLocal(bean, r.shownBegin.load());
    // The live pages announce the file.
    CEventBean written;
    written.type = EVENT_LOCAL_RECORD_WRITTEN;
    written.lParam[0] = r.chnId;
    written.nParam[0] = RECORD_SRC_LOCAL;
    written.strParam[0] = r.writer->Path().toStdString();
    m_post(EVENT_GROUP_LIVE, written);
    return 0;
}

void SimVideo::AnnounceCentralStop(CHN_ID chnId)
{
    CEventBean stopped;
    stopped.type = EVENT_CENTRAL_RECORD_STOPPED;
    stopped.lParam[0] = chnId;
    m_post(EVENT_GROUP_LIVE, stopped);
}

void SimVideo::Finish(Leftovers& leftovers)
{
    // Finishes the local file and ends a central recording on a positive channel. It then resets
    // both fields, so a second call does nothing.
    if (leftovers.recorder)
        FinishRecorder(*leftovers.recorder);
    leftovers.recorder.reset();
    if (leftovers.central > 0) {
        m_records.EndManual(leftovers.central, WallNow());
        AnnounceCentralStop(leftovers.central);
    }
    leftovers.central = -1;
}

void SimVideo::ReplaceSessionLocked(const PlaySession& s, Leftovers& out)
{
    TakeLeftoversLocked(s.hwnd, out);
    if (m_voice.soundWnd == s.hwnd)
        m_voice.soundWnd = 0; // the sound was the old picture's
    // The new session overwrites the old one under the same window.
    m_sessions[s.hwnd] = s;
}

int SimVideo::StartLocalRecording(N_HWND hwnd, const QString& folder, bool mp4)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    PlaySession s;
    if (!Session(hwnd, s) || !ShowsPicture(s.playType))
        return SVC_ERR_NOT_FOUND;
    if (!(s.caps & STREAM_CAP_LOCAL_RECORD))
        return SVC_ERR_NOT_SUPPORTED;
    // A window that is already recording succeeds at once.
    if (s.localRecording)
        return 0;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return SVC_ERR_FILE_WRITE;
    // The name is made from the window's name with "video" as the fallback, followed by a
    // timestamp to the second.
    const QString base = QDir(folder).filePath(
        SafeFileName(s.name, "video") + QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
    const QString ext = mp4 ? QStringLiteral(".mp4") : QStringLiteral(".ts");
    // Neither a file nor another recording's part file has the name.
    QString path = base + ext;
    // If base.mp4 or base.mp4.part exists, base(1).mp4 is tried, then base(2).mp4, and so on.
    for (int n = 1; QFile::exists(path) || QFile::exists(path + QStringLiteral(".part")); ++n)
        path = base + QStringLiteral("(%1)").arg(n) + ext;
    int width = 0;
    int height = 0;
    FrameSource::RecordSize(s.stream, width, height);
    VideoFileOptions options;
    options.repeatUpToMs = kRepeatGapMs;
    auto recorder = std::make_shared<Recorder>();
    const int created = VideoFileWriter::Create(path, width, height, options, recorder->writer);
    if (created)
        return created == SVC_ERR_IO ? SVC_ERR_FILE_WRITE : created;
    recorder->chnId = s.chnId;
    recorder->beginTime = WallNow();
    recorder->startClockMs = m_frames->ClockMs();
    // The picture of this moment opens the file, drawn as the frames after it are.
    FrameRecipe recipe;
    long long clockMs = 0;
    VideoFrame first;
    // A recipe that was never decoded is rendered from the main stream.
    if (m_frames->LatestRecipe(hwnd, recipe, clockMs)) {
        if (!recipe.decoded)
            recipe.stream = STREAM_TYPE_MAIN;
        FrameSource::Render(recipe, first);
    }
    // With no current picture (width 0), the file starts with the next frame that arrives.
    if (first.width > 0 && recorder->writer->Write(first, 0) != 0) {
        recorder->writer->Abort();
        return SVC_ERR_FILE_WRITE;
    }
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        // A different serial means the window was replayed during the unlocked work, so the new
        // file is dropped.
        if (it == m_sessions.end() || it->second.serial != s.serial) {
            recorder->writer->Abort();
            return SVC_ERR_NOT_FOUND; // the window played something else meanwhile
        }
        it->second.localRecording = true;
        it->second.recordFailure = 0;
        m_recorders[hwnd] = recorder;
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    PostAll(events);
    return 0;
}

int SimVideo::StopLocalRecording(N_HWND hwnd)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::shared_ptr<Recorder> recorder;
    int failure = 0;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        if (it != m_sessions.end()) {
            failure = it->second.recordFailure; // a recording that broke off is reported once
            it->second.recordFailure = 0;
            if (it->second.localRecording) {
                it->second.localRecording = false;
                Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
            }
        }
        const auto rec = m_recorders.find(hwnd);
        if (rec != m_recorders.end()) {
            recorder = rec->second;
            m_recorders.erase(rec);
        }
    }
    PostAll(events);
    // A running recorder returns its finish result. Otherwise the stored failure is returned once:
    // after a write failure, the first stop returns SVC_ERR_FILE_WRITE and later stops return 0.
    return recorder ? FinishRecorder(*recorder) : failure;
}

void SimVideo::RecordFrame(N_HWND hwnd, const VideoFrame& frame, long long clockMs)
{
    std::shared_ptr<Recorder> recorder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto rec = m_recorders.find(hwnd);
        if (rec == m_recorders.end())
            return;
        recorder = rec->second;
    }
    long long unnoted = -2;
    // Only the first frame replaces the -2 marker, and later frames leave it as it is.
    recorder->shownBegin.compare_exchange_strong(unnoted, frame.shownTime);
    if (recorder->writer->Write(frame, clockMs - recorder->startClockMs) == 0)
        return;
    // The disk refused: the file goes, the window stops recording and reports
    // the failure when the recording is stopped.
    recorder->writer->Abort();
    LogRecording(QStringLiteral("Local recording %1 failed while writing").arg(recorder->writer->Path()));
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto rec = m_recorders.find(hwnd);
        // The recorder is removed only if it is still this one, since a new recording may have
        // taken its place meanwhile.
        if (rec != m_recorders.end() && rec->second == recorder)
            m_recorders.erase(rec);
        const auto it = m_sessions.find(hwnd);
        if (it != m_sessions.end() && it->second.localRecording) {
            it->second.localRecording = false;
            it->second.recordFailure = SVC_ERR_FILE_WRITE;
            Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
        }
    }
    PostAll(events);
}

int SimVideo::StartCentralRecording(N_HWND hwnd)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    PlaySession s;
    if (!Session(hwnd, s) || s.playType != VIDEO_PLAY_LIVE)
        return SVC_ERR_NOT_FOUND;
    if (!(s.caps & STREAM_CAP_CENTRAL_RECORD))
        return SVC_ERR_NOT_SUPPORTED;
    if (s.centralRecording)
        return 0;
    // The manual recording is started before the window is marked.
    const int started = m_records.StartManual(s.chnId, WallNow());
    if (started)
        return started;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        if (it != m_sessions.end() && it->second.serial == s.serial) {
            it->second.centralRecording = true;
            Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
        }
    }
    // If the window was replayed meanwhile, the manual recording just started is ended and the
    // call reports not found.
    if (events.empty()) {
        m_records.EndManual(s.chnId, WallNow());
        return SVC_ERR_NOT_FOUND;
    }
    PostAll(events);
    return 0;
}

int SimVideo::StopCentralRecording(N_HWND hwnd)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    CHN_ID chnId = -1;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        // A window that is not recording centrally returns 0.
        if (it == m_sessions.end() || !it->second.centralRecording)
            return 0;
        it->second.centralRecording = false;
        chnId = it->second.chnId;
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    PostAll(events);
    // The stop is announced even if ending the record fails, and that failure is what is returned.
    const int ended = m_records.EndManual(chnId, WallNow());
    AnnounceCentralStop(chnId);
    return ended;
}

} // namespace sim
