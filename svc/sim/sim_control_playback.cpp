// simctl: recordings, recorded play and pane commands.
#include "sim_control.h"

#include <QFile>

#include "sim_core.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "svc_codes.h"

namespace simctl {
namespace {
// Unlike the other files, this one returns the core without touching the service manager.
sim::SimCore& Core()
{
    return sim::SimCore::Instance();
}
} // namespace

// Reduces dayTime to its day with DayOf before the records are stored for that channel and source.
int SetDayRecords(long long chnId, int recordSrc, long long dayTime, const std::list<CRecordBean>& records)
{
    return Core().Records().SetDay(chnId, recordSrc, sim::DayOf(dayTime), records);
}

void ClearDayRecords()
{
    Core().Records().ClearDays();
}

long long FrameShownTime(unsigned long long hwnd)
{
    return Core().Video().Frames().ShownTime(hwnd);
}

void SetCpuUtilization(int percent)
{
    Core().Video().SetCpuLoad(percent);
}

void SetCruise(long long chnId, int cruiseNo)
{
    Core().Video().SetCruise(chnId, cruiseNo);
}

void SetVoiceRequest(int state, long long chnId)
{
    Core().Video().SetForcedVoiceRequest(state, chnId);
}

void FailNextMediaWrite()
{
    sim::FailNextMediaWrite();
}

// Renders `frames` frames of a fixed recipe (channel 1, sub stream) at the stream's size. Frame i
// carries pattern time i * kFrameMs and the clock text "i", so frame 3 shows "3". A nonzero result
// from Create or from any Write is returned at once, skipping Finish; otherwise Finish's result is
// returned.
int WriteVideoFile(const std::string& path, int frames)
{
    if (frames < 1)
        return SVC_ERR_INVALID_ARG;
    sim::FrameRecipe recipe;
    recipe.chnId = 1;
    recipe.stream = STREAM_TYPE_SUB;
    recipe.name = "Test video";
    int width = 0;
    int height = 0;
    sim::FrameSource::StreamSize(recipe.stream, width, height);
    std::unique_ptr<sim::VideoFileWriter> writer;
    const int created = sim::VideoFileWriter::Create(QFile::decodeName(path.c_str()), width, height, writer);
    if (created)
        return created;
    for (int i = 0; i < frames; ++i) {
        recipe.patternMs = i * sim::FrameSource::kFrameMs;
        recipe.clockText = QString::number(i);
        sim::VideoFrame frame;
        sim::FrameSource::Render(recipe, frame);
        if (const int written = writer->Write(frame, recipe.patternMs))
            return written;
    }
    return writer->Finish();
}

bool WaitDownloads(int timeoutMs)
{
    return Core().Downloads().WaitIdle(timeoutMs);
}

// Returns false and leaves `state` untouched when the window has no session. positionMs is set
// only for play types at or above VIDEO_PLAY_RECORD; otherwise it keeps the caller's value.
bool GetWindowState(unsigned long long hwnd, WindowState& state)
{
    sim::PlaySession s;
    if (!Core().Video().Session(hwnd, s))
        return false;
    state.renderScale = s.renderScale;
    state.iva = s.iva;
    state.smartArea = s.smartArea;
    state.optics = s.optics;
    state.areaZoom = s.areaZoom;
    state.digitalZoom = s.digitalZoom;
    state.zoomX = s.zoom.x();
    state.zoomY = s.zoom.y();
    state.zoomWidth = s.zoom.width();
    state.zoomHeight = s.zoom.height();
    state.paused = s.paused;
    state.speed = s.speed;
    state.localRecording = s.localRecording;
    state.centralRecording = s.centralRecording;
    if (s.playType >= VIDEO_PLAY_RECORD)
        state.positionMs = sim::SimVideo::PositionMs(s, Core().Video().Frames().ClockMs());
    return true;
}

// QFile::decodeName turns the byte path into a QString using the local filename encoding.
std::string JpegComment(const std::string& path)
{
    return sim::ReadJpegComment(QFile::decodeName(path.c_str())).toStdString();
}

} // namespace simctl
