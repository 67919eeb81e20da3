// SimVideo: pane commands (render scale, analysis rules, smart area, digital
// and area zoom, optics, fisheye mouse), cruises and picture values.
#include "sim_video.h"

#include <algorithm>

namespace sim {
namespace {
bool ValidImageValue(int v)
{
    // Picture values are bytes: 0..255 inclusive.
    return v >= 0 && v <= 255;
}
} // namespace

// A window that shows a picture, under the lock, as `s`.
#define SIM_PICTURE_WINDOW(hwnd)                                                                             \
    if (!(hwnd))                                                                                             \
        return SVC_ERR_INVALID_ARG;                                                                          \
    std::lock_guard<std::mutex> lock(m_mutex);                                                               \
    const auto it = m_sessions.find(hwnd);                                                                   \
    if (it == m_sessions.end() || it->second.playType < VIDEO_PLAY_LIVE)                                     \
        return SVC_ERR_NOT_FOUND;                                                                            \
    PlaySession& s = it->second

// Every command below goes through SIM_PICTURE_WINDOW. A null window is an invalid argument, a
// play type below VIDEO_PLAY_LIVE counts as not found, and the lock is held to the method's end.
// Changing the scale also turns digital zoom off and clears its rectangle.
int SimVideo::SetRenderScale(N_HWND hwnd, int scale)
{
    if (scale != RENDER_SCALE_STRETCH && scale != RENDER_SCALE_KEEP_RATIO)
        return SVC_ERR_INVALID_ARG;
    SIM_PICTURE_WINDOW(hwnd);
    s.renderScale = scale;
    s.digitalZoom = false;
    s.zoom = QRectF();
    return 0;
}

int SimVideo::SetIvaState(N_HWND hwnd, int on)
{
    SIM_PICTURE_WINDOW(hwnd);
    // Any non-zero value is stored as 1.
    s.iva = on ? 1 : 0;
    return 0;
}

int SimVideo::SetSmartAreaStatus(N_HWND hwnd, bool on)
{
    SIM_PICTURE_WINDOW(hwnd);
    s.smartArea = on;
    return 0;
}

int SimVideo::SetSmartArea(N_HWND hwnd, bool on, const int* cells)
{
    if (!cells)
        return SVC_ERR_INVALID_ARG;
    // cells must hold SMART_GRID_CELLS ints. They are copied before the lock is taken, so the
    // caller's buffer need not outlive the call.
    auto kept = std::make_shared<std::vector<int>>(cells, cells + SMART_GRID_CELLS);
    SIM_PICTURE_WINDOW(hwnd);
    s.smartArea = on;
    s.smartCells = std::move(kept);
    return 0;
}

int SimVideo::SetDigitalZoomRect(N_HWND hwnd, const QRectF& zoom, const QRectF& area)
{
    // Negative sizes are rejected, but empty rectangles are accepted.
    if (zoom.width() < 0 || zoom.height() < 0 || area.width() < 0 || area.height() < 0)
        return SVC_ERR_INVALID_ARG;
    SIM_PICTURE_WINDOW(hwnd);
    s.zoom = zoom;
    s.zoomArea = area;
    return 0;
}

int SimVideo::RefreshDisplay(N_HWND hwnd, int width, int height)
{
    if (width < 0 || height < 0)
        return SVC_ERR_INVALID_ARG;
    // These two commands only confirm that the window exists and shows a picture.
    SIM_PICTURE_WINDOW(hwnd);
    (void)s;
    return 0;
}

int SimVideo::MouseCall(N_HWND hwnd)
{
    SIM_PICTURE_WINDOW(hwnd);
    (void)s;
    return 0;
}

int SimVideo::OpticsStatus(N_HWND hwnd, int& on)
{
    SIM_PICTURE_WINDOW(hwnd);
    on = s.optics ? 1 : 0;
    return 0;
}

int SimVideo::ToggleOptics(N_HWND hwnd)
{
    SIM_PICTURE_WINDOW(hwnd);
    // Optics can be toggled only on a PTZ window.
    if (!s.ptz)
        return SVC_ERR_NOT_SUPPORTED;
    s.optics = !s.optics;
    return 0;
}

int SimVideo::AreaZoomStatus(N_HWND hwnd, int& status)
{
    SIM_PICTURE_WINDOW(hwnd);
    status = s.areaZoom;
    return 0;
}

int SimVideo::FisheyeMouse(N_HWND hwnd, int mode, int delta, const QPoint& point)
{
    // Both coordinates must lie within 0..10000.
    if (mode < FISHEYE_MOUSE_MOVE || mode > FISHEYE_MOUSE_WHEEL || point.x() < 0 || point.y() < 0
        || point.x() > 10000 || point.y() > 10000)
        return SVC_ERR_INVALID_ARG;
    SIM_PICTURE_WINDOW(hwnd);
    if (!(s.caps & STREAM_CAP_FISHEYE))
        return SVC_ERR_NOT_SUPPORTED;
    if (s.fisheyePtzMode == FISHEYE_PTZ_ORIGINAL)
        return 0; // nothing dewarped to steer
    switch (mode) {
    case FISHEYE_MOUSE_DOWN:
        s.fisheyeDragging = true;
        s.fisheyeDrag = point;
        break;
    case FISHEYE_MOUSE_MOVE:
        if (s.fisheyeDragging) {
            // The view moves by how far the pointer moved since the last event. A drag from
            // (100,100) to (130,90) adds (30,-10).
            s.fisheyeView += point - s.fisheyeDrag;
            s.fisheyeDrag = point;
        } else if (point.isNull()) {
            s.fisheyeDragging = false; // the pane lost the pointer
        }
        break;
    case FISHEYE_MOUSE_UP:
        if (s.fisheyeDragging)
            s.fisheyeView += point - s.fisheyeDrag;
        s.fisheyeDragging = false;
        break;
    default:
        // Any other in-range mode is the wheel. Each event steps the zoom by one whatever the size
        // of delta, clamped to 10..80, so a wheel up at 80 stays at 80.
        s.fisheyeZoom = std::max(10, std::min(80, s.fisheyeZoom + (delta > 0 ? 1 : delta < 0 ? -1 : 0)));
        break;
    }
    return 0;
}

int SimVideo::CruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cruise.find(chnId);
    // A channel with no cruise reports a default status with state 0.
    status = CIpcCruiseStatus();
    if (it != m_cruise.end()) {
        status.cruiseNo = it->second;
        status.state = 1;
    }
    return 0;
}

void SimVideo::SetCruise(CHN_ID chnId, int cruiseNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A cruise number of zero or less clears the channel's cruise.
    if (cruiseNo > 0)
        m_cruise[chnId] = cruiseNo;
    else
        m_cruise.erase(chnId);
}

int SimVideo::ImageValues(CHN_ID chnId, CImageEnhanceInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_image.find(chnId);
    // A channel that was never set reads back default-constructed values.
    info = it == m_image.end() ? CImageEnhanceInfo() : it->second;
    return 0;
}

int SimVideo::SetImageValues(CHN_ID chnId, const CImageEnhanceInfo& info)
{
    // Nothing is stored unless all four values are in range.
    if (!ValidImageValue(info.brightness) || !ValidImageValue(info.contrast)
        || !ValidImageValue(info.saturation) || !ValidImageValue(info.sharpness))
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image[chnId] = info;
    return 0;
}

} // namespace sim
