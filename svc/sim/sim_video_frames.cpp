// SimVideo: what each window's picture shows at a moment.
#include "sim_video.h"

#include <algorithm>

#include <QDateTime>

#include "sim_camcfg.h"
#include "sim_frames.h"

namespace sim {

// Builds, under m_mutex, one WindowPicture for each session whose play type shows a picture, so
// every window is described at the same clock time. Each recipe starts from the session's stream
// and name. It then adds the channel's PTZ view, the pane's image settings from m_image and the
// camera's configured picture. Next it picks the time source by play type: a local recording's
// decoder, a pattern at the recorded time, a local file's decoder, or the live clock. Digital zoom
// is turned into a fraction of the picture last.
void SimVideo::Pictures(long long clockMs, const QString& clockText, std::vector<WindowPicture>& out)
{
    out.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    out.reserve(m_sessions.size());
    for (const auto& item : m_sessions) {
        const PlaySession& s = item.second;
        if (!ShowsPicture(s.playType))
            continue;
        WindowPicture p;
        p.hwnd = s.hwnd;
        FrameRecipe& r = p.recipe;
        r.chnId = s.chnId;
        r.stream = s.stream;
        r.name = s.name;
        r.ptz = s.ptz;
        if (s.ptz)
            r.view = PtzAtLocked(s.chnId, clockMs);
        const auto image = m_image.find(s.chnId);
        if (image != m_image.end())
            r.image = image->second;
        PictureSettings camera;
        if (SimCamCfg::Picture(s.chnId, camera)) {
            if (camera.hasImage && camera.image != DefaultImage()) {
                // The camera's own values shift the picture on top of the pane's.
                const CImageBean& own = camera.image;
                // The camera's values count from 128, so only their difference shifts the pane's
                // values: a camera brightness of 140 adds 12.
                r.image.brightness += own.brightness - 128;
                r.image.contrast += own.contrast - 128;
                r.image.saturation += own.saturation - 128;
                r.image.sharpness += own.sharpness - 128;
                r.rotation = own.mirrorMode;
            }
            r.osd = camera.osd; // the camera draws its display into the picture
        }
        r.fisheye = (s.caps & STREAM_CAP_FISHEYE) != 0;
        r.fisheyePtzMode = s.fisheyePtzMode;
        r.fisheyeFixMode = s.fisheyeFixMode;
        r.fisheyeView = s.fisheyeView;
        r.fisheyeZoom = s.fisheyeZoom;
        r.iva = s.iva != 0;
        if (s.smartArea)
            r.smartCells = s.smartCells;
        p.recording = s.localRecording;
        if (IsRecorded(s.playType) && s.decoder) {
            // A local recording shows its file's own pictures, which carry the recorded time.
            const long long pos = PositionMs(s, clockMs);
            p.decoder = s.decoder;
            // Clamped at 0, so a position before the file's start shows its first frame. For
            // example, pos 5000 with fileBeginMs 3000 gives fileMs 2000 and shownTime
            // fileShownBegin + 2.
            p.fileMs = std::max(0LL, pos - s.fileBeginMs);
            r.shownTime = s.fileShownBegin + p.fileMs / 1000;
        } else if (IsRecorded(s.playType)) {
            // Recorded pictures show when they were recorded; the pattern moves with that time.
            const long long pos = PositionMs(s, clockMs);
            // The PTZ view is dropped, so the recorded picture does not follow where the camera
            // points now.
            r.ptz = false;
            r.view = PtzView();
            r.patternMs = pos;
            r.shownTime = pos / 1000;
            // The milliseconds are cut off so the shown clock ticks once a second: pos 12345 shows
            // the time of 12000.
            r.clockText = QDateTime::fromMSecsSinceEpoch(pos - pos % 1000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        } else if (s.playType == VIDEO_PLAY_LOCAL_FILE) {
            p.decoder = s.decoder;
            p.fileMs = PositionMs(s, clockMs);
            r.shownTime = p.fileMs / 1000;
        } else {
            r.patternMs = clockMs;
            r.clockText = clockText;
        }
        p.view.renderScale = s.renderScale;
        if (s.digitalZoom && s.zoom.isValid() && s.zoomArea.width() > 0 && s.zoomArea.height() > 0) {
            const QRectF& a = s.zoomArea;
            // The zoom rectangle is made relative to zoomArea and clipped to the unit square. For
            // example, zoomArea (100,50,400,300) with zoom (200,125,100,75) gives part
            // (0.25,0.25,0.25,0.25).
            p.view.part = QRectF((s.zoom.x() - a.x()) / a.width(), (s.zoom.y() - a.y()) / a.height(),
                s.zoom.width() / a.width(), s.zoom.height() / a.height())
                              .intersected(QRectF(0, 0, 1, 1));
        }
        out.push_back(std::move(p));
    }
}

} // namespace sim
