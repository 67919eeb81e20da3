/*
 * Drives the OSD preview: the service library plays a channel into the widget's window and draws
 * the area array it was handed, while the widget keeps each area's place in OSD units and turns it
 * into pixels whenever the text, the place or the size changes. A mouse press picks an area, mouse
 * moves drag its pixel rectangle inside the frame, and the release reports the new OSD place
 * through sigAreaPosChanged. A double click and the context menu switch between full screen and
 * the tab.
 */
#include "camcfg/video_widget.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopWidget>
#include <QMenu>
#include <QMouseEvent>

#include "common/sys_config_access.h"
#include "kit/pop_info.h"
#include "service_manager.h"

namespace {

constexpr int kDragRightMargin = 30;
constexpr int kDragBottomMargin = 16;

// Gives value times size over divisor, rounded to the nearest whole number. A zero or negative
// divisor, such as the width of a widget not yet laid out, yields 0 instead of dividing by it.
int Scaled(int value, int size, double divisor)
{
    if (divisor <= 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(value * size) / divisor));
}

} // namespace

CVideoWidget::CVideoWidget(QWidget* parent)
    : QWidget(parent)
    , m_rcFrame(frameGeometry())
{
}

QPoint CVideoWidget::ToPixels(QPoint osd, int width, int height)
{
    // The inverse of ToOsdUnits. Example: at a width of 800, the pixel x 400 converts to half of
    // OSD_UNITS_MAX, rounded, and that value converts back to about 400.
    return QPoint(Scaled(width, osd.x(), OSD_UNITS_MAX), Scaled(height, osd.y(), OSD_UNITS_MAX));
}

QPoint CVideoWidget::ToOsdUnits(QPoint pixels, int width, int height)
{
    return QPoint(Scaled(pixels.x(), OSD_UNITS_MAX, width), Scaled(pixels.y(), OSD_UNITS_MAX, height));
}

int CVideoWidget::PlayLive(qint64 chnId, void* hwnd)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const N_HWND window = reinterpret_cast<N_HWND>(hwnd);
    // A failed start is logged and shown to the operator, yet the areas are still handed over and
    // 0 is returned.
    if (const int rc = svc->AvPlayLive(chnId, window, 0)) {
        ORVANE_LOG(3, "AvPlayLive(%lld) for the OSD preview: %d", static_cast<long long>(chnId), rc);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Media stream not ready.")));
    }
    if (const int rc = svc->AvSetOSDAreaRect(window, &m_osdAreas))
        ORVANE_LOG(3, "AvSetOSDAreaRect: %d", rc);
    return 0;
}

void CVideoWidget::StopLive(void* hwnd)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const N_HWND window = reinterpret_cast<N_HWND>(hwnd);
    CVideoParam video;
    // A failed read is only logged; the GPU test below then uses whatever video holds.
    if (const int rc = SysConfigAccess::Get(video))
        ORVANE_LOG(4, "GetSysConfig(0) before stopping the OSD preview: %d", rc);
    // GPU drawing is switched off before the stream stops.
    if (video.gpuMode == 1)
        svc->AvSetGpuDraw(window, 0);
    svc->AvStopPlay(window);
}

void CVideoWidget::MoveArea(int index)
{
    // There is no range check here, so callers pass 0 to OSD_PREVIEW_AREAS-1. Only the top-left
    // corner moves; the size of the rect stays as it was.
    m_osdAreas[index].rect.moveTopLeft(ToPixels(m_ptAreaPos[index], width(), height()));
}

void CVideoWidget::SetOsdArea(quint64 index, QPoint pos, const QString& text, int show)
{
    if (index >= OSD_PREVIEW_AREAS) {
        ORVANE_LOG(4, "OSD area %llu out of range", static_cast<unsigned long long>(index));
        return;
    }
    COSDArea& area = m_osdAreas[index];
    area.text = text;
    // The length is counted in bytes of the local 8-bit encoding, which can differ from the
    // character count.
    area.textLength = text.toLocal8Bit().size();
    area.show = show;
    m_ptAreaPos[index] = pos;
    MoveArea(static_cast<int>(index));
}

void CVideoWidget::SetAreaPos(quint64 index, QPoint pos)
{
    if (index >= OSD_PREVIEW_AREAS) {
        ORVANE_LOG(4, "OSD area %llu out of range", static_cast<unsigned long long>(index));
        return;
    }
    m_ptAreaPos[index] = pos;
    MoveArea(static_cast<int>(index));
}

void CVideoWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptLast = event->pos();
    for (int i = 0; i < OSD_PREVIEW_AREAS; ++i) {
        const COSDArea& area = m_osdAreas[i];
        // contains(..., false) counts points on the edge as inside. Hidden areas and areas without
        // text cannot be picked.
        if (area.show != 0 && !area.text.isEmpty() && area.rect.contains(m_ptLast, false)) {
            m_nCurArea = i; // the lowest index wins where areas overlap
            break;
        }
    }
}

void CVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move drags only while the left button alone is held and an area was picked at the press.
    if (event->buttons() != Qt::LeftButton || m_nCurArea < 0)
        return;
    const QPoint pos = event->pos();
    const QPoint step = pos - m_ptLast;
    m_ptLast = pos;
    setCursor(Qt::SizeAllCursor);
    COSDArea& area = m_osdAreas[m_nCurArea];
    const int frameW = m_rcFrame.width();
    const int frameH = m_rcFrame.height();
    int x = area.rect.left() + step.x();
    int y = area.rect.top() + step.y();
    // The corner is clamped against the frame size saved at the last resize, leaving a margin at
    // the right and bottom. With an 800 by 450 frame, x 790 becomes 770 and y -5 becomes 0.
    x = x < 0 ? 0 : std::min(x, frameW - kDragRightMargin);
    y = y < 0 ? 0 : std::min(y, frameH - kDragBottomMargin);
    area.rect.moveTopLeft(QPoint(x, y));
    // The OSD place is taken from the clamped pixels, so it stays in step with the rect the
    // library draws.
    m_ptAreaPos[m_nCurArea] = ToOsdUnits(QPoint(x, y), frameW, frameH);
}

void CVideoWidget::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
    if (m_nCurArea < 0)
        return;
    // The pick is cleared before the signal goes out, so the next press starts fresh.
    const qint64 area = m_nCurArea;
    m_nCurArea = -1;
    emit sigAreaPosChanged(static_cast<ulong>(area), m_ptAreaPos[area]);
}

void CVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bNormal)
        m_FullScreen_slot();
    else
        m_RestoreScreen_slot();
}

void CVideoWidget::resizeEvent(QResizeEvent* event)
{
    // Areas are placed again from their OSD units at the new size. m_rcFrame follows, so later
    // drags clamp to the new frame.
    QWidget::resizeEvent(event);
    for (int i = 0; i < OSD_PREVIEW_AREAS; ++i)
        MoveArea(i);
    m_rcFrame = frameGeometry();
}

void CVideoWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu and its actions live only while exec blocks and are deleted once it returns. Only
    // the action for the other mode is offered.
    m_pFullScreenAct = new QAction(tr("Full Screen"), this);
    m_pExitFullScreenAct = new QAction(tr("Exit Full Screen"), this);
    m_pMenu = new QMenu(this);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_FullScreen_slot);
    connect(m_pExitFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_RestoreScreen_slot);
    m_pMenu->addAction(m_bNormal ? m_pFullScreenAct : m_pExitFullScreenAct);
    m_pMenu->exec(mapToGlobal(event->pos()));
    delete m_pMenu;
    delete m_pFullScreenAct;
    delete m_pExitFullScreenAct;
    m_pMenu = nullptr;
    m_pFullScreenAct = nullptr;
    m_pExitFullScreenAct = nullptr;
}

void CVideoWidget::m_FullScreen_slot()
{
    // The limits are saved only when leaving the tab, so a second full-screen call does not
    // overwrite them with the freed ones.
    if (m_bNormal) {
        // The form fixes the preview's size; the whole screen needs it free.
        m_normalMin = minimumSize();
        m_normalMax = maximumSize();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setWindowFlags(Qt::Window);
    showFullScreen();
    // The window is set to fill the screen that holds the parent widget.
    setGeometry(QApplication::desktop()->screenGeometry(parentWidget()));
    showFullScreen();
    m_bNormal = false;
}

void CVideoWidget::m_RestoreScreen_slot()
{
    setWindowFlags(Qt::SubWindow);
    // The limits are restored only after a full-screen spell, when m_normalMin and m_normalMax
    // hold them.
    if (!m_bNormal) {
        setMinimumSize(m_normalMin);
        setMaximumSize(m_normalMax);
    }
    showNormal();
    m_bNormal = true;
}

#include "moc_video_widget.cpp"
