/*
 * VideoPtzManager turns a video pane's mouse and wheel input into short PTZ steering commands,
 * digital-zoom views, fisheye pointer events or 3D area-zoom requests, and reads the pane's status
 * bean on each event to decide which applies. The page passes press, move, release, double-click
 * and wheel events in. Digital zoom keeps its state in m_zoomRect, m_fScale and m_bZoomSelecting,
 * all relative to m_playArea. Short steering maps the pointer to one of eight edge regions. Enter
 * decides whether short steering is allowed and starts the timer that stops wheel-driven camera
 * zoom after a pause, and Leave stops it. The PTZ open and close slots gate the 3D band and the
 * delayed do3DAction.
 */
#include "video/video_ptzmanager.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/video_play_status_bean.h"

namespace {

// Relative tolerance of the whole-area test; a zero coordinate must be zero.
bool SameCoordinate(double a, double b)
{
    // A zero cannot be compared relatively, so it must match exactly.
    if (a == 0.0 || b == 0.0)
        return a == b;
    // Example: 800 and 800.0000000001 count as equal; 800 and 801 do not.
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

const char* RegionPicture(int cmd)
{
    switch (cmd) {
    case PTZ_CMD_UP:
        return ":/pic/ptz/ptz_up.png";
    case PTZ_CMD_DOWN:
        return ":/pic/ptz/ptz_bottom.png";
    case PTZ_CMD_RIGHT:
        return ":/pic/ptz/ptz_right.png";
    case PTZ_CMD_LEFT:
        return ":/pic/ptz/ptz_left.png";
    case PTZ_CMD_UP_LEFT:
        return ":/pic/ptz/ptz_leftup.png";
    case PTZ_CMD_DOWN_LEFT:
        return ":/pic/ptz/ptz_leftbottom.png";
    case PTZ_CMD_UP_RIGHT:
        return ":/pic/ptz/ptz_rightup.png";
    case PTZ_CMD_DOWN_RIGHT:
        return ":/pic/ptz/ptz_rightbottom.png";
    default:
        return nullptr;
    }
}

// Region cursors, made once (hot spot at the picture's centre).
QCursor RegionCursor(int cmd)
{
    // Function-local cache: one cursor per command is built on first use and reused afterwards.
    static QHash<int, QCursor> cursors;
    const auto it = cursors.constFind(cmd);
    if (it != cursors.constEnd())
        return *it;
    const char* picture = RegionPicture(cmd);
    // Commands without a picture, such as PTZ_CMD_STOP, get the open-hand cursor.
    const QCursor cursor = picture ? QCursor(QPixmap(QLatin1String(picture))) : QCursor(Qt::OpenHandCursor);
    cursors.insert(cmd, cursor);
    return cursor;
}

} // namespace

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent)
    , m_pStatus(status)
    , m_hWnd(hWnd)
    , m_nPaneIndex(paneIndex)
    , m_pTimer(new QTimer(this))
{
    // Each tick runs OnTimeOut, which stops wheel zoom after a pause.
    m_pTimer->setInterval(kTimerMs);
    connect(m_pTimer, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    m_pTimer->stop();
}

// ---- State of the pane ---------------------------------------------------------

bool VideoPtzManager::DigitalOn() const
{
    return m_pStatus->GetStatus().digitalZoom == 1;
}

bool VideoPtzManager::Position3DOn() const
{
    return m_pStatus->GetStatus().position3D == 1;
}

bool VideoPtzManager::Playing() const
{
    return m_pStatus->GetStatus().playing != 0;
}

bool VideoPtzManager::FisheyeViewOn() const
{
    return m_pStatus->Flags().fisheye && m_pStatus->Flags().fisheyeMode;
}

CHN_ID VideoPtzManager::Channel() const
{
    return m_pStatus->GetStatus().chnId;
}

bool VideoPtzManager::DrawsBand() const
{
    // The player draws a band for 3D positioning once PTZ is opened, or for digital zoom while a
    // new rectangle is being chosen.
    return (Position3DOn() && m_bPtzOpened) || (DigitalOn() && m_bZoomSelecting);
}

bool VideoPtzManager::IsTimerActive() const
{
    return m_pTimer->isActive();
}

bool VideoPtzManager::IsZoomFull() const
{
    const QRectF area(m_playArea);
    // A relative tolerance lets a rect rebuilt from doubles still count as the whole area.
    return SameCoordinate(m_zoomRect.x(), area.x()) && SameCoordinate(m_zoomRect.y(), area.y())
        && SameCoordinate(m_zoomRect.width(), area.width()) && SameCoordinate(m_zoomRect.height(), area.height());
}

void VideoPtzManager::ShowFailure(int code) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// ---- Short PTZ control ---------------------------------------------------------

void VideoPtzManager::UpdateShortPtz()
{
    CVideoParam settings;
    const int rc = SysConfigAccess::Get(settings);
    // A failed read is only logged; the decision below goes on with `settings` as it stands.
    if (rc != SVC_OK)
        ORVANE_LOG(4, "GetSysConfig(0) failed: %d", rc);
    // Short steering is off in a restricted pane, without PTZ rights, under digital zoom or 3D
    // positioning, or when the setting is 0.
    m_bShortPtz = !m_pStatus->m_bRestricted && m_pStatus->Flags().ptzAllowed && !DigitalOn() && !Position3DOn()
        && settings.shortPtzCtrl != 0;
    // The timer starts whatever the outcome, so wheel-zoom stops keep working.
    m_pTimer->start(kTimerMs);
}

void VideoPtzManager::DisableShortPtz()
{
    m_bShortPtz = false;
}

tagPtzCmd VideoPtzManager::GetRegionCmd(const QPoint& pos) const
{
    const int w = m_playArea.width();
    const int h = m_playArea.height();
    // Quarters of the area; for 800 by 600, left is x 0..199, middle 200..599, right 600..799, top
    // y 0..149, centre 150..449, bottom 450..599.
    const int q = int(0.25 * w);
    const int qh = int(0.25 * h);
    const int half = int(0.5 * w);
    const int halfh = int(0.5 * h);
    const int t = int(0.75 * w);
    const int th = int(0.75 * h);
    const int x = pos.x();
    const int y = pos.y();
    const bool left = x >= 0 && x <= q - 1;
    const bool middle = x >= q && x <= q + half - 1;
    const bool right = x >= t && x <= t + q - 1;
    const bool top = y >= 0 && y <= qh - 1;
    const bool centre = y >= qh && y <= qh + halfh - 1;
    const bool bottom = y >= th && y <= th + qh - 1;
    // Points outside the area, or in the middle of the centre row such as (400, 300), fall through
    // to PTZ_CMD_STOP.
    if (top && left)
        return PTZ_CMD_UP_LEFT;
    if (top && middle)
        return PTZ_CMD_UP;
    if (top && right)
        return PTZ_CMD_UP_RIGHT;
    if (centre && left)
        return PTZ_CMD_LEFT;
    if (bottom && left)
        return PTZ_CMD_DOWN_LEFT;
    if (bottom && middle)
        return PTZ_CMD_DOWN;
    if (bottom && right)
        return PTZ_CMD_DOWN_RIGHT;
    if (centre && right)
        return PTZ_CMD_RIGHT;
    return PTZ_CMD_STOP;
}

void VideoPtzManager::SendRegion(const QPoint& pos, bool* sent)
{
    const tagPtzCmd cmd = GetRegionCmd(pos);
    // *sent tells whether a steering command was chosen, not whether PtzSetCommand succeeded.
    if (sent)
        *sent = cmd != PTZ_CMD_STOP;
    if (cmd == PTZ_CMD_STOP)
        return;
    // Steering follows the pointer; a lost command is sent again by the next move.
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(Channel(), cmd);
    if (rc != SVC_OK)
        ORVANE_LOG(5, "PtzSetCommand(%d) failed: %d", cmd, rc);
}

void VideoPtzManager::StopIfNoCruise()
{
    auto* svc = CServiceManager::GetInstance();
    CIpcCruiseStatus cruise;
    const int rc = svc->PtzGetCruiseStatus(Channel(), cruise);
    if (rc != SVC_OK)
        ORVANE_LOG(5, "PtzGetCruiseStatus failed: %d", rc);
    // A nonzero cruise state leaves the camera moving; after a failed query the decision still
    // uses whatever `cruise` holds.
    if (cruise.state != 0)
        return;
    const int stop = svc->PtzSetCommand(Channel(), PTZ_CMD_STOP);
    if (stop != SVC_OK)
        ORVANE_LOG(5, "PtzSetCommand(stop) failed: %d", stop);
}

void VideoPtzManager::OnTimeOut()
{
    // Stops only once kWheelStopMs have passed without a wheel event since Wheel last stamped
    // m_lastWheel.
    if (!m_bWheelZoom || QTime::currentTime() < m_lastWheel.addMSecs(kWheelStopMs))
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(Channel(), PTZ_CMD_ZOOM_STOP);
    if (rc != SVC_OK)
        ORVANE_LOG(5, "PtzSetCommand(zoom stop) failed: %d", rc);
    m_bWheelZoom = false;
}

// ---- Pointer -----------------------------------------------------------------

QPoint VideoPtzManager::FisheyePoint(const QPoint& pos) const
{
    // Maps a coordinate onto 0..10000 of the pane size; x 320 in a 640-wide pane gives 5000,
    // values past the size give 10000, and negative values or a zero size give 0.
    auto scale = [](int v, int size) {
        if (v < 0 || size <= 0)
            return 0;
        return int(double(std::min(v, size)) / size * 100 * 100);
    };
    return QPoint(scale(pos.x(), m_nPaneWidth), scale(pos.y(), m_nPaneHeight));
}

void VideoPtzManager::FisheyeEvent(int mode, int delta, const QPoint& pos)
{
    const int rc = CServiceManager::GetInstance()->AvFishEyeOnMouseEvent(m_hWnd, mode, 0, delta, FisheyePoint(pos));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvFishEyeOnMouseEvent(%d) failed: %d", mode, rc);
}

QPointF VideoPtzManager::ClampToArea(const QPoint& pos) const
{
    // Clamps into 0..width and 0..height inclusive; a negative size clamps to 0.
    return QPointF(std::clamp(pos.x(), 0, std::max(0, m_playArea.width())),
        std::clamp(pos.y(), 0, std::max(0, m_playArea.height())));
}

void VideoPtzManager::MousePress(const QPoint& pos)
{
    auto* svc = CServiceManager::GetInstance();
    // The player gets the button-down before the checks below, so its band starts at the press.
    if (DrawsBand()) {
        const int rc = svc->AvMouseLBtnDown(m_hWnd, QPointF(pos));
        if (rc != SVC_OK)
            ORVANE_LOG(5, "AvMouseLBtnDown failed: %d", rc);
    }
    // Kept for MouseRelease's rectangle and for do3DAction; clearing the flag lets this release
    // count as a fresh one.
    m_pressPoint = pos;
    m_bDoubleClicked = false;
    // With no channel and no playback nothing else happens, and m_lastMove keeps its old value.
    if (Channel() == -1 && !Playing())
        return;
    // With 3D positioning on, the band belongs to the player; digital zoom also enters selection
    // here.
    if (Position3DOn() && m_bPtzOpened) {
        if (DigitalOn())
            m_bZoomSelecting = true;
        return;
    }
    // Digital zoom at full size starts a new selection rather than a pan.
    if (DigitalOn() && IsZoomFull()) {
        m_bZoomSelecting = true;
        return;
    }
    if (FisheyeViewOn())
        FisheyeEvent(FISHEYE_MOUSE_DOWN, 0, pos);
    else if (m_bShortPtz)
        SendRegion(pos);
    // Only this path sets the pan origin here; MouseMove updates it from then on.
    m_lastMove = pos;
}

bool VideoPtzManager::MouseMove(const QPoint& pos)
{
    bool handled = false;
    if (Position3DOn() || DigitalOn()) {
        if (DrawsBand()) {
            const int rc = CServiceManager::GetInstance()->AvMouseMove(m_hWnd, ClampToArea(pos));
            if (rc != SVC_OK)
                ORVANE_LOG(5, "AvMouseMove failed: %d", rc);
        } else {
            // Panning moves the view against the drag, divided by the zoom; at scale 2 a 10-pixel
            // drag to the right moves it 5 to the left.
            m_zoomRect.moveLeft(m_zoomRect.x() + qRound((m_lastMove.x() - pos.x()) / m_fScale));
            m_zoomRect.moveTop(m_zoomRect.y() + qRound((m_lastMove.y() - pos.y()) / m_fScale));
            // Clamped before applying, so a pan never shows past the picture's edges.
            ClampZoomRect();
            ApplyDigitalZoom();
        }
        // Any move under digital zoom or 3D counts as handled, even when nothing is sent.
        handled = true;
    } else if (m_bShortPtz) {
        SendRegion(pos, &handled);
    } else if (FisheyeViewOn()) {
        FisheyeEvent(FISHEYE_MOUSE_MOVE, 0, pos);
        handled = true;
    }
    m_lastMove = pos;
    return handled;
}

void VideoPtzManager::MouseRelease(const QPoint& pos)
{
    if (DrawsBand()) {
        const QPointF r = ClampToArea(pos);
        const int rc = CServiceManager::GetInstance()->AvMouseLBtnUp(m_hWnd, r);
        if (rc != SVC_OK)
            ORVANE_LOG(5, "AvMouseLBtnUp failed: %d", rc);
        if (!m_bDoubleClicked && DigitalOn() && m_bZoomSelecting) {
            // The band runs from press to release, cut down to whole pixels.
            const double x = int(std::min<double>(m_pressPoint.x(), r.x()));
            const double y = int(std::min<double>(m_pressPoint.y(), r.y()));
            double w = int(std::abs(m_pressPoint.x() - r.x()));
            double h = int(std::abs(m_pressPoint.y() - r.y()));
            // An empty rectangle zooms nothing and keeps selecting.
            if (w != 0 && h != 0) {
                const double W = m_playArea.width();
                const double H = m_playArea.height();
                // The zoom is the tighter fit of the band, capped at kMaxRectZoom; an 800 by 600
                // area with a 200 by 100 band gives min(4, 6) = 4, so a 200 by 150 view at the
                // band's corner.
                float scale = std::min(float(W / w), float(H / h));
                scale = std::min(scale, kMaxRectZoom);
                QRectF zoom(x, y, W / scale, H / scale);
                // Clipping here shrinks the view rather than shifting it, so a band near an edge
                // yields a smaller view.
                if (zoom.left() < 0) {
                    zoom.setWidth(zoom.width() + zoom.left());
                    zoom.moveLeft(0);
                }
                if (zoom.top() < 0) {
                    zoom.setHeight(zoom.height() + zoom.top());
                    zoom.moveTop(0);
                }
                if (zoom.x() + zoom.width() > W)
                    zoom.setWidth(W - zoom.x());
                if (zoom.y() + zoom.height() > H)
                    zoom.setHeight(H - zoom.y());
                m_zoomRect = zoom;
                // m_fScale is taken from the clipped width, so a view shrunk at the right edge
                // gets a scale above the capped one.
                m_fScale = zoom.width() > 0 ? float(W / zoom.width()) : 1.0f;
                m_bZoomSelecting = false;
                ApplyDigitalZoom();
            }
        }
    }
    m_releasePoint = pos;
    // Releasing ends any region steering unless a cruise runs.
    if (m_bShortPtz)
        StopIfNoCruise();
    if (Channel() == -1 && !Playing())
        return;
    if (FisheyeViewOn())
        FisheyeEvent(FISHEYE_MOUSE_UP, 0, pos);
    else if (!m_bDoubleClicked)
        QTimer::singleShot(kAreaZoomDelayMs, this, &VideoPtzManager::do3DAction);
}

void VideoPtzManager::DoubleClick()
{
    // The release after this sees the flag, so it neither applies a zoom rectangle nor schedules
    // do3DAction.
    m_bDoubleClicked = true;
    const int rc = CServiceManager::GetInstance()->AvRefreshDisplay(m_hWnd, m_playArea.width(), m_playArea.height());
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvRefreshDisplay failed: %d", rc);
}

void VideoPtzManager::Wheel(const QPoint& pos, int delta)
{
    if (!Playing())
        return;
    if (FisheyeViewOn()) {
        FisheyeEvent(FISHEYE_MOUSE_WHEEL, delta, pos);
        return;
    }
    if (DigitalOn()) {
        // The picture point under the pointer, in area coordinates, taken before the scale
        // changes.
        const QPointF picture(pos.x() / m_fScale + m_zoomRect.x(), pos.y() / m_fScale + m_zoomRect.y());
        // A negative delta zooms in by kWheelStep, a positive one zooms out.
        double s = m_fScale + (delta < 0 ? kWheelStep : -kWheelStep);
        const double W = m_playArea.width();
        const double H = m_playArea.height();
        // At or below 1 the view returns to the whole area and a new rectangle selection begins.
        if (s <= 1.0) {
            m_fScale = 1.0f;
            m_bZoomSelecting = true;
            m_zoomRect = QRectF(m_playArea);
            s = 1.0;
        } else {
            m_fScale = float(s);
            m_bZoomSelecting = false;
        }
        // Keeps the same picture point under the pointer: the new origin is that point minus pos
        // divided by the new scale.
        m_zoomRect = QRectF((picture.x() * s - pos.x()) / s + m_playArea.left(),
            (picture.y() * s - pos.y()) / s + m_playArea.top(), W / s, H / s);
        ClampZoomRect();
        // A view larger than the area cannot be clamped into it, so the whole area is used.
        if (m_zoomRect.width() > W || m_zoomRect.height() > H)
            m_zoomRect = QRectF(m_playArea);
        ApplyDigitalZoom();
        return;
    }
    if (!m_bShortPtz)
        return;
    // Flagged and time-stamped so OnTimeOut sends a zoom stop once the wheel goes quiet.
    m_bWheelZoom = true;
    m_lastWheel = QTime::currentTime();
    // A zero delta only extends the pause.
    if (delta == 0)
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(Channel(), delta > 0 ? PTZ_CMD_ZOOM_IN : PTZ_CMD_ZOOM_OUT);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

QCursor VideoPtzManager::GetCursor(const QPoint& pos) const
{
    if (m_bShortPtz)
        return RegionCursor(GetRegionCmd(pos));
    // The open hand shows when the view can be panned (zoomed in) or during plain playback;
    // otherwise the arrow.
    const bool zoomed = DigitalOn() && !IsZoomFull();
    const bool plain = !m_pStatus->Flags().fisheyeMode && Playing() && !DigitalOn() && !Position3DOn();
    return QCursor(zoomed || plain ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// ---- Zoom rectangle ---------------------------------------------------------------

void VideoPtzManager::ClampZoomRect()
{
    const double W = m_playArea.width();
    const double H = m_playArea.height();
    // Top and left are fixed first, then right and bottom, so a rect wider than the area ends with
    // a negative left, which Wheel then replaces with the whole area.
    if (m_zoomRect.y() < 0)
        m_zoomRect.moveTop(0);
    if (m_zoomRect.x() < 0)
        m_zoomRect.moveLeft(0);
    if (m_zoomRect.x() + m_zoomRect.width() > W)
        m_zoomRect.moveLeft(W - m_zoomRect.width());
    if (m_zoomRect.y() + m_zoomRect.height() > H)
        m_zoomRect.moveTop(H - m_zoomRect.height());
}

void VideoPtzManager::ApplyDigitalZoom()
{
    const int rc = CServiceManager::GetInstance()->AvDigitalZoom(m_hWnd, m_zoomRect, QRectF(m_playArea));
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvDigitalZoom failed: %d", rc);
}

void VideoPtzManager::SetPlayArea(const QRect& area)
{
    m_playArea = area;
    // A new area makes the old zoom rect meaningless, so digital zoom restarts at the full area.
    if (DigitalOn()) {
        m_bZoomSelecting = true;
        m_fScale = 1.0f;
        m_zoomRect = QRectF(m_playArea);
    }
    // Applied and refreshed even with digital zoom off.
    ApplyDigitalZoom();
    const int rc = CServiceManager::GetInstance()->AvRefreshDisplay(m_hWnd, m_playArea.width(), m_playArea.height());
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvRefreshDisplay failed: %d", rc);
}

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_nPaneWidth = width;
    m_nPaneHeight = height;
}

void VideoPtzManager::ResetZoomArea()
{
    if (!DigitalOn())
        return;
    m_bZoomSelecting = true;
    m_fScale = 1.0f;
    m_zoomRect = QRectF(m_playArea);
}

void VideoPtzManager::Enter()
{
    UpdateShortPtz();
}

void VideoPtzManager::Leave()
{
    m_pTimer->stop();
}

void VideoPtzManager::CloseDigitalZoom()
{
    if (!DigitalOn()) {
        ORVANE_LOG(3, "Digital not open");
        return;
    }
    auto* svc = CServiceManager::GetInstance();
    int on = 0;
    const int rc = svc->AvGetDigitalStatus(m_hWnd, on);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetDigitalStatus failed: %d", rc);
    // Nothing changes when the player reports digital zoom off, including after a failed query
    // that left `on` at 0.
    if (!on)
        return;
    const int toggled = svc->AvSetDigitalStatus(m_hWnd);
    if (toggled != SVC_OK) {
        ORVANE_LOG(4, "AvSetDigitalStatus failed: %d", toggled);
        return;
    }
    // The bean is cleared only after the player status call succeeds.
    m_pStatus->SetDigitalZoom(false);
    const int off = svc->AvSetDigitalZoom(m_hWnd, 0);
    if (off != SVC_OK)
        ORVANE_LOG(4, "AvSetDigitalZoom failed: %d", off);
}

void VideoPtzManager::CloseOptics()
{
    if (!Position3DOn())
        return;
    const int rc = CServiceManager::GetInstance()->AvSetOpticsStatus(m_hWnd);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetOpticsStatus failed: %d", rc);
}

// ---- 3D positioning ---------------------------------------------------------------

void VideoPtzManager::do3DAction()
{
    auto* svc = CServiceManager::GetInstance();
    int status = -1;
    const int rc = svc->AvGetAreaZoomStatus(m_hWnd, status);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // Area zoom is sent only when the player reports status 0 and PTZ is opened.
    if (status != 0 || !m_bPtzOpened)
        return;
    CZoomAreaBean area;
    // Example: press (100, 200) and release (300, 100) give centre (200, 150), size 200 by 100,
    // and direction 1, since the press lies below the release.
    area.centerX = (m_pressPoint.x() + m_releasePoint.x()) / 2;
    area.centerY = (m_pressPoint.y() + m_releasePoint.y()) / 2;
    area.width = std::abs(m_pressPoint.x() - m_releasePoint.x());
    area.height = std::abs(m_pressPoint.y() - m_releasePoint.y());
    area.areaWidth = m_playArea.width();
    area.areaHeight = m_playArea.height();
    const int direction = m_pressPoint.y() > m_releasePoint.y() ? 1 : 0;
    const int zoom = svc->AvAreaZoom(m_hWnd, direction, area);
    if (zoom != SVC_OK)
        ORVANE_LOG(4, "AvAreaZoom failed: %d", zoom);
}

void VideoPtzManager::ptzOpenedSlot()
{
    m_bPtzOpened = true;
}

void VideoPtzManager::ptzClosedSlot()
{
    m_bPtzOpened = false;
}

#include "moc_video_ptzmanager.cpp"
