#include "playback/show_picture_widget.h"

#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

namespace {
constexpr double kMaxZoom = 8.0;
constexpr double kZoomStep = 1.25;
} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("PictureInfo"));
    m_pPrev = new QPushButton(this);
    m_pPrev->setObjectName(QStringLiteral("PicturePrevious"));
    m_pPrev->setToolTip(tr("Previous"));
    m_pNext = new QPushButton(this);
    m_pNext->setObjectName(QStringLiteral("PictureNext"));
    m_pNext->setToolTip(tr("Next"));
    for (QPushButton* b : { m_pPrev, m_pNext })
        b->setFixedSize(32, 48);
    connect(m_pPrev, &QPushButton::clicked, this, &CShowPictureWidget::OnPrevious);
    connect(m_pNext, &QPushButton::clicked, this, &CShowPictureWidget::OnNext);
}

void CShowPictureWidget::SetPictureMap(const CHN_SNAP_MAP& pictures)
{
    m_pictures = pictures;
    for (const auto& entry : m_pictures) {
        if (!entry.second.empty()) {
            Show(entry.first, 0);
            return;
        }
    }
    ClearPictures();
}

void CShowPictureWidget::ClearPictures()
{
    m_pictures.clear();
    m_chn = -1;
    m_nIndex = -1;
    m_image = QImage();
    m_pInfo->clear();
    update();
}

void CShowPictureWidget::PicturePreview(CHN_ID chn, int index)
{
    Show(chn, index);
}

void CShowPictureWidget::Show(CHN_ID chn, int index)
{
    const auto it = m_pictures.find(chn);
    if (it == m_pictures.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return;
    const CSnapBean& snap = *std::next(it->second.begin(), index);
    m_chn = chn;
    m_nIndex = index;
    m_zoom = 1.0;
    m_pan = QPointF();
    m_image = QImage(QString::fromStdString(snap.filePath));
    m_pInfo->setText(m_image.isNull()
            ? tr("The picture cannot be read.")
            : QDateTime::fromSecsSinceEpoch(snap.captureTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    m_pInfo->adjustSize();
    update();
}

void CShowPictureWidget::OnPrevious()
{
    if (m_nIndex > 0) {
        Show(m_chn, m_nIndex - 1);
        emit picture_changed(m_chn, m_nIndex);
    }
}

void CShowPictureWidget::OnNext()
{
    const auto it = m_pictures.find(m_chn);
    if (it != m_pictures.end() && m_nIndex + 1 < static_cast<int>(it->second.size())) {
        Show(m_chn, m_nIndex + 1);
        emit picture_changed(m_chn, m_nIndex);
    }
}

QRectF CShowPictureWidget::PictureRect() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return QRectF();
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio) * m_zoom;
    const QPointF topLeft((width() - fitted.width()) / 2 + m_pan.x(), (height() - fitted.height()) / 2 + m_pan.y());
    return QRectF(topLeft, fitted);
}

void CShowPictureWidget::ClampPan()
{
    // The zoomed picture never leaves a gap it could cover.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio) * m_zoom;
    const double mx = qMax(0.0, (fitted.width() - width()) / 2);
    const double my = qMax(0.0, (fitted.height() - height()) / 2);
    m_pan.setX(qBound(-mx, m_pan.x(), mx));
    m_pan.setY(qBound(-my, m_pan.y(), my));
}

void CShowPictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x10, 0x16, 0x20));
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), m_image);
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    if (m_image.isNull())
        return;
    const QRectF before = PictureRect();
    const double old = m_zoom;
    m_zoom = qBound(1.0, event->angleDelta().y() > 0 ? m_zoom * kZoomStep : m_zoom / kZoomStep, kMaxZoom);
    if (m_zoom == old)
        return;
    // Keep the point under the pointer in place.
    const QPointF pointer = event->position();
    const QPointF rel = (pointer - before.topLeft()) / old;
    const QRectF after = PictureRect();
    m_pan += pointer - (after.topLeft() + rel * m_zoom);
    ClampPan();
    update();
    event->accept();
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (!(event->buttons() & Qt::LeftButton) || m_zoom <= 1.0)
        return;
    m_pan += event->pos() - m_lastPos;
    m_lastPos = event->pos();
    ClampPan();
    update();
}

void CShowPictureWidget::resizeEvent(QResizeEvent*)
{
    m_pInfo->move(8, 8);
    m_pPrev->move(8, (height() - m_pPrev->height()) / 2);
    m_pNext->move(width() - m_pNext->width() - 8, (height() - m_pNext->height()) / 2);
    ClampPan();
}
