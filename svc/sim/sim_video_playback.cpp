// SimVideo: recorded play and local files: the position, speed, pause, steps and seeks.
#include "sim_video.h"

#include <algorithm>
#include <cmath>

#include <QFile>

#include "sim_frames.h"
#include "sim_media.h"
#include "sim_records.h"

namespace sim {
namespace {

// Recorded and file play keep a position posMs, valid at clock time anchorMs, together with speed
// and pause. PositionMs projects that position to any clock time: it moves elapsed time times the
// speed's rate across the merged recorded spans, jumping gaps and holding at the ends. Every
// change goes through ChangePlayback, which first folds elapsed play into posMs and re-anchors at
// now, so a new speed, pause or seek applies only from that moment. RecordPlay builds the spans
// from records or a local file and replaces the window's session. kStepMs, one synthetic frame, is
// how far Step moves.
constexpr long long kStepMs = FrameSource::kFrameMs;

bool RecordSource(int src)
{
    return src == RECORD_SRC_CENTER || src == RECORD_SRC_DEVICE || src == RECORD_SRC_BACKUP
        || src == RECORD_SRC_LOCAL;
}

// Recordings within [first, last] seconds as merged spans in ms.
std::vector<std::pair<long long, long long>> SpansOf(
    const std::list<CRecordBean>& records, CHN_ID chnId, long long first, long long last)
{
    std::vector<std::pair<long long, long long>> spans;
    for (const CRecordBean& r : records) {
        // A record with chnId 0 or less matches any channel.
        if (r.chnId != chnId && r.chnId > 0)
            continue;
        const long long b = std::max(r.beginTime, first);
        const long long e = std::min(r.endTime, last);
        if (b <= e)
            spans.emplace_back(b * 1000, e * 1000 + 999);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<long long, long long>> merged;
    for (const auto& s : spans) {
        // Spans that overlap or touch merge: 0..1999 and 2000..3999 become 0..3999 because 2000 <=
        // 1999 + 1.
        if (!merged.empty() && s.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// Where play starts for a time: inside a span; in a gap, the next span's
// start; after the last span, its end (backward play goes from there).
bool StartIn(const std::vector<std::pair<long long, long long>>& spans, long long ms, long long& start)
{
    // With spans 10000..19999 and 30000..39999: 15000 starts at 15000, 5000 at 10000, 25000 at
    // 30000 and 50000 at 39999.
    for (const auto& s : spans) {
        if (ms <= s.second) {
            start = std::max(ms, s.first);
            return true;
        }
    }
    if (spans.empty())
        return false;
    start = spans.back().second;
    return true;
}

// The position `delta` ms of play away from `from`, across gaps, held at the ends.
long long Move(const std::vector<std::pair<long long, long long>>& spans, long long from, long long delta)
{
    if (spans.empty())
        return from;
    long long pos = from;
    if (delta >= 0) {
        // Forward play uses up delta inside each span and crosses gaps for free. With spans 0..999
        // and 5000..5999, moving 300 from 900 spends 99 in the first span, then lands at 5000 +
        // 201 = 5201.
        for (const auto& s : spans) {
            if (pos > s.second)
                continue;
            pos = std::max(pos, s.first);
            if (pos + delta <= s.second)
                return pos + delta;
            delta -= s.second - pos;
            pos = s.second;
        }
        return spans.back().second;
    }
    // Backward play mirrors this from the last span down and ends no earlier than the first span's
    // start.
    delta = -delta;
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        if (pos < it->first)
            continue;
        pos = std::min(pos, it->second);
        if (pos - delta >= it->first)
            return pos - delta;
        delta -= pos - it->first;
        pos = it->first;
    }
    return spans.front().first;
}

} // namespace

// Maps a speed constant to a signed multiplier; paired fast and file variants share a rate. An
// unknown value gives 0, which SetSpeed rejects.
double SimVideo::Rate(int speed)
{
    switch (speed) {
    case PLAYBACK_SPEED_QUARTER: return 0.25;
    case PLAYBACK_SPEED_HALF: return 0.5;
    case PLAYBACK_SPEED_NORMAL: return 1;
    case PLAYBACK_SPEED_2X: return 2;
    case PLAYBACK_SPEED_4X:
    case PLAYBACK_SPEED_4X_FAST: return 4;
    case PLAYBACK_SPEED_8X_FILE:
    case PLAYBACK_SPEED_8X: return 8;
    case PLAYBACK_SPEED_16X_FILE:
    case PLAYBACK_SPEED_16X: return 16;
    case PLAYBACK_SPEED_BACK_1X: return -1;
    case PLAYBACK_SPEED_BACK_2X: return -2;
    case PLAYBACK_SPEED_BACK_4X:
    case PLAYBACK_SPEED_BACK_4X_FAST: return -4;
    case PLAYBACK_SPEED_BACK_8X: return -8;
    case PLAYBACK_SPEED_BACK_16X: return -16;
    default: return 0;
    }
}

long long SimVideo::PositionMs(const PlaySession& s, long long clockMs)
{
    // Paused play, and any play type below VIDEO_PLAY_RECORD, stays where it was put.
    if (s.paused || s.playType < VIDEO_PLAY_RECORD)
        return s.posMs;
    const long long elapsed = std::max(0LL, clockMs - s.anchorMs);
    // Elapsed clock time times rate, rounded. With posMs 10000, anchor 1000 and clock 3000, 2x
    // moves 4000 ms of recorded time and -4x moves 8000 back.
    return Move(s.spans, s.posMs, static_cast<long long>(std::llround(static_cast<double>(elapsed) * Rate(s.speed))));
}

int SimVideo::RecordPlay(N_HWND hwnd, const CVideoRecordParam& param, unsigned int session)
{
    if (!hwnd || !RecordSource(param.recordSrc) || param.dayEnd < param.dayBegin || param.playTime < 0)
        return SVC_ERR_INVALID_ARG;
    const ChannelCheck check = Check(param.chnId, CHANNEL_RIGHT_PLAYBACK);
    // Recordings of the centre and the backup play while the camera is offline,
    // and so do the client's own files.
    if (check.code && !(check.code == SVC_ERR_CHANNEL_OFFLINE && param.recordSrc != RECORD_SRC_DEVICE))
        return check.code;
    std::list<CRecordBean> records(param.records.begin(), param.records.end());
    // Records passed in the request are used as given; only an empty list triggers a search.
    if (records.empty()) {
        const int code
            = m_records.Search(param.chnId, param.recordSrc, param.recordType, param.dayBegin, param.dayEnd, records);
        if (code)
            return code;
    }
    LocalRecordingFile file;
    if (param.recordSrc == RECORD_SRC_LOCAL) {
        const int code = OpenLocalRecording(records, param.chnId, param.playTime, file);
        if (code)
            return code;
    }
    // A local file's spans come from the file's length, not from the record list.
    const auto spans = file.decoder ? file.spans : SpansOf(records, param.chnId, param.dayBegin, param.dayEnd);
    long long start = 0;
    // playTime is in seconds. StartIn moves it into recorded time, or fails when there are no
    // spans.
    if (!StartIn(spans, param.playTime * 1000, start))
        return SVC_ERR_NOT_FOUND; // nothing recorded there

    // Read before locking m_mutex; it anchors the starting position.
    const long long clock = m_frames->ClockMs();
    std::vector<CEventBean> events;
    Leftovers leftovers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlaySession s;
        s.hwnd = hwnd;
        // Every recorded play runs by time: a position in recorded time that
        // steps, seeks and speeds move.
        s.playType = VIDEO_PLAY_RECORD_BY_TIME;
        s.chnId = param.chnId;
        s.serial = ++m_serial;
        s.name = check.chn.name;
        s.streamCount = std::max(1, check.chn.streamCount);
        s.stream = STREAM_TYPE_MAIN;
        s.requestedStream = STREAM_TYPE_MAIN;
        // Recorded play gets a fixed capability set, and only fisheye and sound carry over from
        // the channel, so PTZ is not among them.
        s.caps = STREAM_CAP_SNAPSHOT | STREAM_CAP_LOCAL_RECORD | STREAM_CAP_DIGITAL_ZOOM | STREAM_CAP_CLIP
            | (check.caps & (STREAM_CAP_FISHEYE | STREAM_CAP_SOUND));
        s.started = NowMs();
        s.recordSrc = param.recordSrc;
        s.recordType = param.recordType;
        s.dayBegin = param.dayBegin;
        s.dayEnd = param.dayEnd;
        s.spans = spans;
        s.posMs = start;
        s.anchorMs = clock;
        s.smartPlay = param.smartPlay != 0;
        s.transSession = session;
        if (file.decoder) {
            s.decoder = file.decoder;
            s.filePath = file.path;
            s.fileMs = file.decoder->DurationMs();
            s.fileBeginMs = file.beginMs;
            s.fileShownBegin = file.shownBegin;
        }
        ReplaceSessionLocked(s, leftovers);
        Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
    }
    // Leftovers of the replaced session are finished and events posted only after m_mutex is
    // released; the frame source is then woken to draw the new play.
    Finish(leftovers);
    PostAll(events);
    m_frames->Wake();
    return 0;
}

int SimVideo::OpenLocalRecording(
    const std::list<CRecordBean>& records, CHN_ID chnId, long long playTime, LocalRecordingFile& file)
{
    // The recording that holds the play time, else the first one after it.
    const CRecordBean* chosen = nullptr;
    for (const CRecordBean& r : records) {
        // Records of another channel, with no file, or ending before playTime are skipped. The
        // first record that covers playTime wins and ends the search; until then the
        // earliest-beginning later record is kept.
        if ((r.chnId != chnId && r.chnId > 0) || r.filePath.empty() || r.endTime < playTime)
            continue;
        if (!chosen || r.beginTime < chosen->beginTime)
            chosen = &r;
        if (r.beginTime <= playTime)
            break;
    }
    if (!chosen)
        return SVC_ERR_NOT_FOUND;
    file.path = QFile::decodeName(chosen->filePath.c_str());
    const int opened = FileDecoder::Open(file.path, file.decoder);
    if (opened)
        return opened;
    file.beginMs = chosen->beginTime * 1000;
    file.shownBegin = m_records.LocalShownBegin(*chosen);
    // The file's own length, whatever the list says.
    file.spans = { { file.beginMs, file.beginMs + std::max(0LL, file.decoder->DurationMs() - 1) } };
    return 0;
}

// Runs change on the window's session under m_mutex, after bringing posMs up to now. change
// returns 0 for a change and kUnchanged for none, which means no event and a result of 0. Any
// other code is returned without an event. The callback must not take m_mutex itself.
int SimVideo::ChangePlayback(N_HWND hwnd, const std::function<int(PlaySession&)>& change)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    const long long clock = m_frames->ClockMs();
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(hwnd);
        if (it == m_sessions.end() || it->second.playType < VIDEO_PLAY_RECORD)
            return SVC_ERR_NOT_FOUND;
        PlaySession& s = it->second;
        s.posMs = PositionMs(s, clock);
        s.anchorMs = clock;
        const int result = change(s);
        if (result != kUnchanged) {
            if (result != 0)
                return result;
            Raise(events, EVENT_PLAY_STATE_CHANGED, hwnd);
        }
    }
    PostAll(events);
    return 0;
}

int SimVideo::SetSpeed(N_HWND hwnd, int speed)
{
    if (Rate(speed) == 0)
        return SVC_ERR_INVALID_ARG;
    return ChangePlayback(hwnd, [speed](PlaySession& s) {
        // A local file only takes speeds from PLAYBACK_SPEED_NORMAL to PLAYBACK_SPEED_16X_FILE in
        // enum order.
        if (s.playType == VIDEO_PLAY_LOCAL_FILE && (speed < PLAYBACK_SPEED_NORMAL || speed > PLAYBACK_SPEED_16X_FILE))
            return static_cast<int>(SVC_ERR_INVALID_ARG);
        if (s.speed == speed)
            return kUnchanged;
        s.speed = speed;
        return 0;
    });
}

int SimVideo::SetPlayTime(N_HWND hwnd, long long time)
{
    return ChangePlayback(hwnd, [time](PlaySession& s) {
        long long start = 0;
        const long long ms = time * 1000;
        // Accepts times from 999 ms before the first span's start up to the last span's end, so
        // the second holding a span's start counts. For example, a first span at 10500 accepts
        // time 10 and starts at 10500, and a time in a gap starts at the next span.
        if (s.spans.empty() || ms < s.spans.front().first - 999 || ms > s.spans.back().second
            || !StartIn(s.spans, ms, start))
            return static_cast<int>(SVC_ERR_OUT_OF_RANGE);
        s.posMs = start;
        return 0;
    });
}

int SimVideo::Pause(N_HWND hwnd, bool pause)
{
    return ChangePlayback(hwnd, [pause](PlaySession& s) {
        if (s.paused == pause)
            return kUnchanged;
        s.paused = pause;
        return 0;
    });
}

int SimVideo::Step(N_HWND hwnd, int direction)
{
    return ChangePlayback(hwnd, [direction](PlaySession& s) {
        // Stepping always pauses and always raises a state event, moving one frame forward or back
        // and holding at the spans' ends.
        s.paused = true;
        s.posMs = Move(s.spans, s.posMs, direction >= 0 ? kStepMs : -kStepMs);
        return 0;
    });
}

int SimVideo::PlayTime(N_HWND hwnd, long long& time)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    const long long clock = m_frames->ClockMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end() || it->second.playType < VIDEO_PLAY_RECORD)
        return SVC_ERR_NOT_FOUND;
    // Whole seconds, truncated.
    time = PositionMs(it->second, clock) / 1000;
    return 0;
}

int SimVideo::PlaySrc(N_HWND hwnd, int& recordSrc)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end() || !IsRecorded(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    recordSrc = it->second.recordSrc;
    return 0;
}

int SimVideo::FileTime(N_HWND hwnd, int& seconds)
{
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end() || it->second.playType != VIDEO_PLAY_LOCAL_FILE)
        return SVC_ERR_NOT_FOUND;
    // Rounded up to whole seconds: 60001 ms reports 61.
    seconds = static_cast<int>((it->second.fileMs + 999) / 1000);
    return 0;
}

} // namespace sim
