/*
 * Draws decoded video into a widget that paints its own picture. A timer polls the library for the
 * latest I420 frame of this window. TakeFrame converts that frame into the RGB24 buffer m_rgb and
 * marks it ready, and paintEvent turns a ready buffer into m_lastPicture and draws it with the
 * current display mode, zoom and pan. ShowFrame lets a caller push a frame through the same
 * conversion. Mouse and wheel events share one selection rectangle used by digital zoom, 3D zoom
 * and motion areas, and m_dZoom, m_pan and m_bZoomed tie those events to painting.
 */
#include "video/video_play_widget.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "service_manager.h"
#include "video/yuv_convert_table.h"

namespace {

bool LeftOnly(const QMouseEvent* event)
{
    // Exact comparison: the left button held together with any other button does not count.
    return event->buttons() == Qt::LeftButton;
}

QPointF Rounded(const QPointF& pos)
{
    // Positions are snapped to whole pixels before they are used for selection, zoom and pan.
    return QPointF(std::round(pos.x()), std::round(pos.y()));
}

} // namespace

VideoPlayWidget::VideoPlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_pTimer(new QTimer(this))
{
    InitConvertTable();
    // The library leaves the picture of this window to the widget.
    setProperty(AV_SELF_DRAWN_PROPERTY, true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The source rectangle starts at the widget's size; paintEvent recomputes it on every paint.
    m_srcRect = QRectF(0, 0, width(), height());
    // A 1x1 black picture gives paintEvent something to draw before the first frame arrives.
    m_lastPicture = QPixmap(1, 1);
    m_lastPicture.fill(Qt::black);
    m_pTimer->setInterval(kRefreshMs);
    // Connected here; only StartRender starts the timer.
    connect(m_pTimer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
    setMouseTracking(true);
}

VideoPlayWidget::~VideoPlayWidget()
{
    m_pTimer->stop();
}

N_HWND VideoPlayWidget::GetHwnd()
{
    return static_cast<N_HWND>(winId());
}

void VideoPlayWidget::StartRender()
{
    // Repeated calls do nothing while rendering. Starting clears any previous zoomed state and
    // pan.
    if (!m_bStopped)
        return;
    m_bStopped = false;
    m_bZoomed = false;
    m_pan = QPointF();
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshMs);
}

void VideoPlayWidget::StopRender()
{
    if (m_bStopped)
        return;
    m_bStopped = true;
    m_lastPicture.fill(Qt::black);
    m_pTimer->stop();
    m_bFrameReady = false;
    // Swapping with an empty vector releases the buffer's memory, not just its contents; TakeFrame
    // grows it again on the next frame.
    std::vector<unsigned char>().swap(m_rgb);
    // Repaints at once with the black picture.
    update();
}

void VideoPlayWidget::SetDisplayMode(qint16 mode)
{
    m_nDisplayMode = mode;
    update();
}

void VideoPlayWidget::SetLabelText(const QString& text)
{
    m_strText = text;
    if (!m_pTextLabel)
        return;
    // An empty text hides the label. The text is stored even when no label exists.
    if (text.isEmpty()) {
        m_pTextLabel->hide();
    } else {
        m_pTextLabel->setText(text);
        m_pTextLabel->show();
    }
}

void VideoPlayWidget::SetMotionDetect(bool on)
{
    m_bMotion = on;
    // Cells are derived from m_srcRect as paintEvent last set it.
    if (on)
        ComputeMotionCells();
}

void VideoPlayWidget::SetMotionCells(const int (&cells)[kMotionRows][kMotionColumns])
{
    // Copies all kMotionRows by kMotionColumns values; paintEvent outlines each cell whose value
    // is 1.
    std::copy(&cells[0][0], &cells[0][0] + kMotionRows * kMotionColumns, &m_motionCells[0][0]);
}

void VideoPlayWidget::SetVideoData(const CVideoData& data)
{
    m_frame.frameFlag = data.frameFlag;
    m_frame.width = data.width;
    m_frame.height = data.height;
    m_frame.yData = data.yData;
    m_frame.uData = data.uData;
    m_frame.vData = data.vData;
}

void VideoPlayWidget::OnSetDigitalZoom(bool on)
{
    m_bDigitalZoom = on;
    if (on)
        return;
    // Turning digital zoom off returns to the unzoomed, unpanned view.
    m_dZoom = 1.0;
    m_bZoomed = false;
    m_pan = QPointF();
    update();
}

void VideoPlayWidget::OnSet3DZoom(bool on)
{
    m_b3DZoom = on;
}

void VideoPlayWidget::updateVideo()
{
    if (m_bStopped) {
        m_bFrameReady = false;
        m_lastPicture.fill(Qt::black);
        return;
    }
    const int rc = CServiceManager::GetInstance()->AvGetVideoData(GetHwnd(), m_frame);
    // Cleared before the new frame is taken, so a failed fetch or conversion makes paintEvent
    // redraw m_lastPicture instead of reading the buffer. Without a new frame, a repaint happens
    // only while digital zoom is on.
    m_bFrameReady = false;
    if (rc == SVC_OK && m_frame.frameFlag)
        TakeFrame();
    else if (m_bDigitalZoom)
        update();
}

bool VideoPlayWidget::ShowFrame(const CVideoData& data)
{
    // Same conversion as the timer path, for a frame handed in by the caller; the result tells
    // whether the frame could be converted.
    SetVideoData(data);
    m_bFrameReady = false;
    return TakeFrame();
}

bool VideoPlayWidget::TakeFrame()
{
    // The frame size is recorded even if conversion fails, and paintEvent's aspect calculation
    // uses it.
    m_nFrameWidth = m_frame.width;
    m_nFrameHeight = m_frame.height;
    bool converted = false;
    {
        QReadLocker lock(&m_frameLock);
        // A zero size means nothing is converted, and it counts as a refusal. The buffer only
        // grows here and never shrinks.
        const std::size_t need = RgbBufferSize(m_frame.width, m_frame.height);
        if (need > 0) {
            if (m_rgb.size() < need)
                m_rgb.resize(need);
            auto bytes
                = [](const QByteArray& plane) { return reinterpret_cast<const std::uint8_t*>(plane.constData()); };
            // The converter gets each plane's byte count along with the frame size and reports
            // success; a false result leaves m_bFrameReady false.
            converted = ConvertI420ToRgb24(bytes(m_frame.yData), std::size_t(m_frame.yData.size()),
                bytes(m_frame.uData), std::size_t(m_frame.uData.size()), bytes(m_frame.vData),
                std::size_t(m_frame.vData.size()), m_frame.width, m_frame.height, m_rgb.data());
        }
    }
    if (converted) {
        m_bFrameReady = true;
        // A good frame rearms the single log line for the next run of bad frames.
        m_bRefusedLogged = false;
    } else if (!m_bRefusedLogged) {
        // Logged once for a run of bad frames, not 25 times a second.
        m_bRefusedLogged = true;
        ORVANE_LOG(3, "Frame %dx%d refused: planes of %d, %d, %d bytes", m_frame.width, m_frame.height,
            int(m_frame.yData.size()), int(m_frame.uData.size()), int(m_frame.vData.size()));
    }
    update();
    return converted;
}

void VideoPlayWidget::paintEvent(QPaintEvent*)
{
    // Only a freshly converted buffer becomes a new pixmap; otherwise the previous picture is
    // drawn again. The QImage reads m_rgb directly, with a stride of three bytes per pixel.
    if (m_bFrameReady) {
        const QImage picture(m_rgb.data(), m_nFrameWidth, m_nFrameHeight, 3 * m_nFrameWidth,
            QImage::Format_RGB888);
        m_lastPicture = QPixmap::fromImage(picture);
    }
    const int w = width();
    const int h = height();
    const bool frameKnown = m_nFrameWidth > 0 && m_nFrameHeight > 0;
    // Mode 0 fills the widget and mode 1 keeps the frame's aspect ratio; any other mode keeps the
    // rectangle and offset from the last paint.
    if (m_nDisplayMode == 0 || (m_nDisplayMode == 1 && !frameKnown)) {
        // Before the first frame the aspect ratio is not known: fill.
        m_offset = QPointF(0, 0);
        m_srcRect = QRectF(m_pan.x(), m_pan.y(), w, h);
    } else if (m_nDisplayMode == 1) {
        if (w > h) {
            // Example: an 800x400 widget and a 1920x1080 frame give drawn = 400*1920/1080 = 711
            // and an x offset of (800-711)/2 = 44.5. The 64-bit product keeps large sizes from
            // overflowing.
            const int drawn = int(qint64(h) * m_nFrameWidth / m_nFrameHeight);
            m_offset = QPointF((w - drawn) * 0.5, 0);
            m_srcRect = QRectF(m_pan.x(), m_pan.y(), drawn, h);
        } else {
            const int drawn = int(qint64(w) * m_nFrameHeight / m_nFrameWidth);
            m_offset = QPointF(0, (h - drawn) * 0.5);
            m_srcRect = QRectF(m_pan.x(), m_pan.y(), w, drawn);
        }
    }

    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The source rectangle of the picture scaled to the zoomed size, drawn in
    // its own size: the same part of the unscaled picture, drawn scaled.
    const double scaledW = m_srcRect.width() * m_dZoom;
    const double scaledH = m_srcRect.height() * m_dZoom;
    if (scaledW > 0 && scaledH > 0) {
        // Example: zoom 2, a 711x400 source rectangle with pan (100, 50) and a 1920x1080 picture
        // give fx = fy = 1.35. The source then starts at (135, 67.5) and is 960x540, half of the
        // picture in each direction.
        const double fx = m_lastPicture.width() / scaledW;
        const double fy = m_lastPicture.height() / scaledH;
        const QRectF source(m_srcRect.x() * fx, m_srcRect.y() * fy, m_srcRect.width() * fx,
            m_srcRect.height() * fy);
        painter.drawPixmap(QRectF(m_offset, m_srcRect.size()), m_lastPicture, source);
    }

    // The selection is drawn in m_rectColor while a digital-zoom area or a motion area is being
    // chosen, and in m_alarmColor for 3D zoom.
    if ((m_bDigitalZoom && !m_bZoomed) || m_bMotion) {
        painter.setPen(m_rectColor);
        painter.drawRect(m_selRect);
    } else if (m_b3DZoom) {
        painter.setPen(m_alarmColor);
        painter.drawRect(m_selRect);
    }
    if (m_bMotion) {
        painter.setPen(m_alarmColor);
        for (int i = 0; i < kMotionRows; ++i) {
            for (int j = 0; j < kMotionColumns; ++j) {
                // Cells whose value is 1 are outlined over the picture.
                if (m_motionCells[i][j] == 1)
                    painter.drawRect(m_cellRects[i][j]);
            }
        }
    }
}

void VideoPlayWidget::ClampPan()
{
    // Pan runs from 0 up to the extra size the zoom adds: with zoom 2 and a width of 711, pan x
    // can reach 711.
    const double maxX = m_dZoom * m_srcRect.width() - m_srcRect.width();
    const double maxY = m_dZoom * m_srcRect.height() - m_srcRect.height();
    m_pan.setX(std::max(0.0, std::min(m_pan.x(), maxX)));
    m_pan.setY(std::max(0.0, std::min(m_pan.y(), maxY)));
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = Rounded(event->localPos());
    if (LeftOnly(event)) {
        // Positions are stored only for a left-only press; other presses keep the previous values.
        m_pressPoint = pos;
        m_curDrag = pos;
        m_lastDrag = pos;
    }
    if (m_bDigitalZoom && m_bZoomed)
        setCursor(Qt::ClosedHandCursor);
    QWidget::mousePressEvent(event);
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (LeftOnly(event)) {
        const QPointF pos = Rounded(event->localPos());
        m_movePoint = pos;
        // The press and move points are clamped to the widget before they form the selection, so
        // the rectangle stays inside the widget.
        if ((m_bDigitalZoom && !m_bZoomed) || m_b3DZoom || m_bMotion) {
            auto clamp = [this](QPointF& p) {
                p.setX(std::max(0.0, std::min(p.x(), double(width()))));
                p.setY(std::max(0.0, std::min(p.y(), double(height()))));
            };
            clamp(m_pressPoint);
            clamp(m_movePoint);
            m_selRect = QRectF(QPointF(std::min(m_pressPoint.x(), m_movePoint.x()),
                                   std::min(m_pressPoint.y(), m_movePoint.y())),
                QSizeF(std::abs(m_pressPoint.x() - m_movePoint.x()), std::abs(m_pressPoint.y() - m_movePoint.y())));
            update();
        }
        if (m_bDigitalZoom && m_bZoomed) {
            m_curDrag = pos;
            // The picture follows the pointer: a move 10 px to the right lowers pan x by 10, and
            // ClampPan then keeps it in range.
            m_pan += m_lastDrag - m_curDrag;
            m_lastDrag = m_curDrag;
            ClampPan();
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = Rounded(event->localPos());
    m_movePoint = pos;
    if (m_bDigitalZoom && !m_bZoomed) {
        // An empty selection, such as a plain click, resets the zoom factor and returns before the
        // selection is cleared or the event is passed on.
        if (m_selRect.width() <= 0 || m_selRect.height() <= 0) {
            m_dZoom = 1.0;
            return;
        }
        // Example: an 800x400 widget and a 200x100 selection give 4 on both axes, capped at
        // kMaxZoom. The selection's top-left corner, measured from the drawn picture's offset and
        // scaled by the zoom, becomes the pan.
        m_dZoom = std::min(
            std::min(width() / m_selRect.width(), height() / m_selRect.height()), kMaxZoom);
        m_pan = (m_selRect.topLeft() - m_offset) * m_dZoom;
        ClampPan();
        m_bZoomed = true;
    }
    if (m_b3DZoom)
        emit do3DZoomSignal(m_pressPoint.toPoint(), pos.toPoint());
    m_pressPoint = QPointF();
    m_selRect = QRectF();
    m_movePoint = QPointF();
    if (m_bDigitalZoom && m_bZoomed)
        setCursor(Qt::OpenHandCursor);
    update();
    QWidget::mouseReleaseEvent(event);
}

void VideoPlayWidget::wheelEvent(QWheelEvent* event)
{
    if (m_bDigitalZoom) {
        const double old = m_dZoom;
        // Scrolling down zooms in by kZoomStep and scrolling up zooms out; the result stays
        // between 1 and kMaxZoom.
        const double step = event->angleDelta().y() < 0 ? kZoomStep : -kZoomStep;
        m_dZoom = std::max(1.0, std::min(old + step, kMaxZoom));
        const QPointF e = Rounded(event->position()) - m_offset + m_pan;
        // Keeps the picture point under the cursor still: e is that point in zoomed coordinates,
        // and the new pan puts e, scaled by the new over the old zoom, back under the cursor.
        m_pan = e * m_dZoom / old - e + m_pan;
        ClampPan();
        // Any wheel step counts as zoomed, so a later drag pans, even back at factor 1.
        m_bZoomed = true;
        update();
    }
    QWidget::wheelEvent(event);
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    // A resize discards the zoom factor and the pan, since both are measured in pixels of the old
    // size.
    m_dZoom = 1.0;
    m_pan = QPointF();
    if (m_bMotion)
        ComputeMotionCells();
    QWidget::resizeEvent(event);
}

void VideoPlayWidget::ComputeMotionCells()
{
    const double x = m_srcRect.x();
    const double y = m_srcRect.y();
    const double w = m_srcRect.width();
    const double h = m_srcRect.height();
    // Cell sizes are rounded, but the last row and last column end at the rectangle's far edge,
    // whatever the rounding.
    const int cw = qRound(w / kMotionColumns);
    const int ch = qRound(h / kMotionRows);
    for (int i = 0; i < kMotionRows; ++i) {
        for (int j = 0; j < kMotionColumns; ++j) {
            const int left = int(x + j * cw);
            const int top = int(y + i * ch);
            const int right = j == kMotionColumns - 1 ? int(x + w - 1) : int(x + (j + 1) * cw);
            const int bottom = i == kMotionRows - 1 ? int(y + h - 1) : int(y + (i + 1) * ch);
            m_cellRects[i][j] = QRect(QPoint(left, top), QPoint(right, bottom));
        }
    }
}

#include "moc_video_play_widget.cpp"
