// SimVideo: picture settings of a window, its stream figures and snapshots.
#include "sim_video.h"

#include <climits>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include "common_util.h"
#include "sim_persist_io.h"
#include "sim_camcfg.h"
#include "sim_frames.h"
#include "sim_media.h"
#include "sim_records.h"

namespace sim {

// ---- picture ----

// Picture settings are kept for a window even before anything plays in it.
#define SIM_VIDEO_WINDOW(hwnd)                                                                               \
    if (!(hwnd))                                                                                             \
        return SVC_ERR_INVALID_ARG;                                                                          \
    std::lock_guard<std::mutex> lock(m_mutex);                                                               \
    const auto it = m_sessions.find(hwnd)

// Keeps per-window display state and answers questions about what a window shows, all under
// m_mutex. SIM_VIDEO_WINDOW rejects a null hwnd, holds m_mutex until the function returns and
// looks up the session. So setters such as SetPlayArea and SetCtrlPanel return 0 and store nothing
// when the window has no session. Statistics, EncodeType and PictureSize draw on a local file's
// decoder, the camera's configured main stream or fixed per-stream figures. Snapshot renders the
// latest recipe from m_frames at PictureSize and writes it through QSaveFile.
int SimVideo::SetPlayArea(N_HWND hwnd, const QRect& rect)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it != m_sessions.end())
        it->second.playArea = rect;
    return 0;
}

int SimVideo::SetCtrlPanel(N_HWND hwnd, float bar, float overlayHeight, float overlayWidth)
{
    // Checked before locking, so a negative size is rejected even for a window with no session.
    if (bar < 0 || overlayHeight < 0 || overlayWidth < 0)
        return SVC_ERR_INVALID_ARG;
    SIM_VIDEO_WINDOW(hwnd);
    if (it != m_sessions.end()) {
        it->second.barHeight = bar;
        it->second.overlayHeight = overlayHeight;
        it->second.overlayWidth = overlayWidth;
    }
    return 0;
}

int SimVideo::ToggleDigital(N_HWND hwnd)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    it->second.digitalZoom = !it->second.digitalZoom;
    if (!it->second.digitalZoom)
        it->second.zoom = QRectF(); // the whole picture again
    return 0;
}

int SimVideo::DigitalStatus(N_HWND hwnd, int& on)
{
    SIM_VIDEO_WINDOW(hwnd);
    on = it != m_sessions.end() && it->second.digitalZoom ? 1 : 0;
    return 0;
}

int SimVideo::SetDigital(N_HWND hwnd, bool on)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return on ? SVC_ERR_NOT_FOUND : 0;
    it->second.digitalZoom = on;
    if (!on)
        it->second.zoom = QRectF();
    return 0;
}

int SimVideo::Set3DPosition(N_HWND hwnd, bool on)
{
    SIM_VIDEO_WINDOW(hwnd);
    // Works only in live play. The PTZ capability is checked only when turning on, so turning off
    // on a live window always succeeds.
    if (it == m_sessions.end() || it->second.playType != VIDEO_PLAY_LIVE)
        return on ? SVC_ERR_NOT_FOUND : 0;
    if (on && !(it->second.caps & STREAM_CAP_PTZ))
        return SVC_ERR_NOT_SUPPORTED;
    it->second.position3D = on;
    return 0;
}

int SimVideo::FisheyeModes(N_HWND hwnd, int& ptzMode, int& fixMode)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !(it->second.caps & STREAM_CAP_FISHEYE))
        return SVC_ERR_NOT_SUPPORTED;
    ptzMode = it->second.fisheyePtzMode;
    fixMode = it->second.fisheyeFixMode;
    return 0;
}

int SimVideo::SetFisheyeModes(N_HWND hwnd, int ptzMode, int fixMode)
{
    // Both modes are range-checked in enum order before locking, so a bad mode gives INVALID_ARG
    // even on a non-fisheye window.
    if (ptzMode < FISHEYE_PTZ_ORIGINAL || ptzMode > FISHEYE_PTZ_PANORAMA_8PTZ || fixMode < FISHEYE_FIX_CEILING
        || fixMode > FISHEYE_FIX_WALL)
        return SVC_ERR_INVALID_ARG;
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !(it->second.caps & STREAM_CAP_FISHEYE))
        return SVC_ERR_NOT_SUPPORTED;
    it->second.fisheyePtzMode = ptzMode;
    it->second.fisheyeFixMode = fixMode;
    return 0;
}

// ---- stream data ----

namespace {

// A live main stream reports what the camera's main stream is configured to.
bool ShowsConfiguredMain(const PlaySession& s)
{
    // A window decoding a file, on any stream but main, or in recorded play does not use the
    // camera's configuration.
    return IsLive(s.playType) && s.stream == STREAM_TYPE_MAIN && !s.decoder;
}

} // namespace

int SimVideo::Statistics(N_HWND hwnd, CStreamStatBean& stat)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    const PlaySession& s = it->second;
    // Base bit rates for stream values 0, 1 and 2; any other value is clamped into that range.
    static const int kBitRate[] = { 4096000, 1024000, 256000 };
    const long long seconds = (NowMs() - s.started) / 1000;
    stat.frameRate = 25;
    // A base rate plus up to 72000 that cycles with seconds since start: stream 1 after 37 s
    // reports 1024000 + 7 * 8000 = 1080000.
    stat.bitRate = kBitRate[std::max(0, std::min(s.stream, 2))] + static_cast<int>(seconds % 10) * 8000;
    PictureSettings camera;
    if (ShowsConfiguredMain(s) && SimCamCfg::Picture(s.chnId, camera) && camera.hasMain) {
        stat.frameRate = camera.frameRate;
        // Multiplied in 64 bits and capped at INT_MAX, so a huge configured rate cannot overflow
        // the int.
        stat.bitRate = static_cast<int>(std::min<long long>(camera.bitRate * 1000LL, INT_MAX));
    }
    if (s.decoder && s.decoder->BitRate() > 0) // a local file: what the file says
        stat.bitRate = static_cast<int>(std::min<long long>(s.decoder->BitRate(), INT_MAX));
    const auto loss = m_packetLoss.find(s.chnId);
    // After ResetPacketLoss the window reports 0 until SetPacketLoss gives the channel a new
    // value.
    stat.packetLoss = s.lossReset || loss == m_packetLoss.end() ? 0 : loss->second;
    return 0;
}

int SimVideo::EncodeType(N_HWND hwnd, tagVideoEnc& enc)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    const PlaySession& s = it->second;
    PictureSettings camera;
    if (ShowsConfiguredMain(s) && SimCamCfg::Picture(s.chnId, camera) && camera.hasMain
        && camera.format >= VIDEO_ENC_MJPEG && camera.format <= VIDEO_ENC_H265) {
        enc = static_cast<tagVideoEnc>(camera.format);
        return 0;
    }
    // With no usable configured format, the third stream is MJPEG. A main stream of a channel with
    // at least three streams is H265, and anything else is H264.
    if (s.stream == STREAM_TYPE_THIRD)
        enc = VIDEO_ENC_MJPEG;
    else if (s.stream == STREAM_TYPE_MAIN && s.streamCount >= 3)
        enc = VIDEO_ENC_H265;
    else
        enc = VIDEO_ENC_H264;
    return 0;
}

int SimVideo::PictureSize(N_HWND hwnd, int& width, int& height)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    // A file's decoder gives the real size and wins over both the stream default and the
    // configuration.
    if (const auto& file = it->second.decoder) {
        width = file->Width();
        height = file->Height();
        return 0;
    }
    FrameSource::StreamSize(it->second.stream, width, height);
    PictureSettings camera;
    if (ShowsConfiguredMain(it->second) && SimCamCfg::Picture(it->second.chnId, camera) && camera.hasMain
        && camera.width > 0 && camera.height > 0) {
        width = camera.width;
        height = camera.height;
    }
    return 0;
}

int SimVideo::ResetPacketLoss(N_HWND hwnd)
{
    SIM_VIDEO_WINDOW(hwnd);
    if (it == m_sessions.end() || !ShowsPicture(it->second.playType))
        return SVC_ERR_NOT_FOUND;
    it->second.lossReset = true;
    return 0;
}

namespace {

// QSaveFile writes to a temporary, so nothing appears at path unless committed. A failed open or
// encode returns false before any commit.
bool SaveImage(const QImage& image, const QString& path, const char* suffix)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, suffix))
        return false;
    if (TakeMediaWriteFault()) {
        file.cancelWriting(); // a full disk: nothing appears
        return false;
    }
    return CommitWhole(file);
}

} // namespace

// Returns NOT_FOUND when the window shows no picture or m_frames has no recipe for it yet. Returns
// IO when the folder cannot be made or a file cannot be saved. The name is the file-safe session
// name, an underscore and a millisecond timestamp, passed through GenSameFileName. PictureSize
// locks m_mutex, so this must not be called while holding it.
int SimVideo::Snapshot(N_HWND hwnd, const QString& folder, const char* suffix, bool keep, QString& written)
{
    PlaySession s;
    if (!hwnd || !Session(hwnd, s) || !ShowsPicture(s.playType))
        return SVC_ERR_NOT_FOUND;
    // The picture at the size the stream reports, as a camera's own snapshot is.
    int width = 0;
    int height = 0;
    if (PictureSize(hwnd, width, height) != 0)
        return SVC_ERR_NOT_FOUND;
    FrameRecipe recipe;
    long long clockMs = 0;
    if (!m_frames->LatestRecipe(hwnd, recipe, clockMs))
        return SVC_ERR_NOT_FOUND;
    VideoFrame frame;
    FrameSource::RenderAt(recipe, width, height, frame);
    const QImage image = FrameSource::ToImage(frame);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return SVC_ERR_IO;
    const QString ext = QLatin1Char('.') + QLatin1String(suffix);
    const QString base = QDir(folder).filePath(SafeFileName(s.name, "picture") + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
    const QString stem = QString::fromStdString(CCommonUtil::GenSameFileName(base.toStdString(), ext.toStdString()));
    const QString path = stem + ext;
    if (!SaveImage(image, path, suffix))
        return SVC_ERR_IO;
    // A dewarped display mode: the library writes the whole panorama of the
    // lens beside it, dewarped from the circle.
    if ((s.caps & STREAM_CAP_FISHEYE) && s.fisheyePtzMode != FISHEYE_PTZ_ORIGINAL && !recipe.decoded) {
        FrameRecipe panorama = recipe;
        panorama.fisheyePtzMode = FISHEYE_PTZ_PANORAMA;
        panorama.fisheyeView = QPoint();
        VideoFrame twin;
        // The panorama twin is half the picture's height, at least 16 rows: 1080 gives 540, 20
        // gives 16.
        FrameSource::RenderAt(panorama, width, std::max(16, height / 2), twin);
        if (!SaveImage(FrameSource::ToImage(twin), stem + QStringLiteral("_fisheye") + ext, suffix)) {
            // If the twin cannot be saved the main picture is removed too, so a failed snapshot
            // leaves neither file.
            QFile::remove(path);
            return SVC_ERR_IO;
        }
    }
    // Only kept snapshots of a channel above 0 are added to the records; otherwise the file alone
    // is written.
    if (keep && s.chnId > 0) {
        CSnapBean snap;
        snap.SetChnId(s.chnId);
        snap.filePath = path.toStdString();
        snap.captureTime = QDateTime::currentSecsSinceEpoch();
        m_records.AddSnap(snap);
    }
    written = path;
    return 0;
}

void SimVideo::SetPacketLoss(CHN_ID chnId, int hundredths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clamped to 0..10000: 12000 is stored as 10000, -5 as 0. Clearing lossReset on the channel's
    // windows lets the new value show where a reset hid the old one.
    m_packetLoss[chnId] = std::max(0, std::min(hundredths, 10000));
    for (auto& item : m_sessions) {
        if (item.second.chnId == chnId)
            item.second.lossReset = false;
    }
}

#undef SIM_VIDEO_WINDOW

} // namespace sim
