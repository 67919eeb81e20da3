/*
 * Shows one picture at a time from a per-channel picture map. SetPictureMap copies the map and
 * starts at the first channel holding pictures, and TakeChannel copies that channel's pictures
 * into m_curList, which ShowPicture, the buttons and PicturePreview index into. Rescale stretches
 * the loaded picture to the widget at zoom 1, the wheel rescales from the source about the
 * pointer, and a drag shifts the offsets. ClampOffset keeps the drawn picture over the whole
 * widget.
 */
#include "playback/show_picture_widget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include "ui_show_picture_widget.h"

namespace {
constexpr double kZoomStep = 0.5;
constexpr double kZoomMax = 5.0;
constexpr double kZoomMin = 1.0;
} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CShowPictureWidget)
    , m_curChannel(m_pictureMap.end())
{
    ui->setupUi(this);
    // Renamed after setupUi, which has already connected on_btnPrev_clicked and on_btnNext_clicked
    // by the old object names; renaming earlier would leave both buttons unconnected.
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_MouseTracking);
    m_pUnreadable = new QLabel(tr("The picture cannot be read."), this);
    m_pUnreadable->setObjectName(QStringLiteral("PictureUnreadable"));
    m_pUnreadable->setAlignment(Qt::AlignCenter);
    m_pUnreadable->hide();
}

CShowPictureWidget::~CShowPictureWidget()
{
    delete ui;
}

CHN_ID CShowPictureWidget::CurrentChannel() const
{
    return m_curChannel != m_pictureMap.end() ? m_curChannel->first : -1;
}

void CShowPictureWidget::TakeChannel(CHN_SNAP_MAP::const_iterator channel)
{
    m_curChannel = channel;
    m_curList.clear();
    // For the end iterator m_curList stays empty, which the buttons and ShowPicture treat as
    // nothing to show.
    if (channel != m_pictureMap.end())
        m_curList = QList<CSnapBean>(channel->second.begin(), channel->second.end());
}

void CShowPictureWidget::SetPictureMap(CHN_SNAP_MAP& pictures)
{
    // ClearPictures passes m_pictureMap itself, so the assignment is skipped then; both branches
    // below set the taken channel anew.
    if (&pictures != &m_pictureMap)
        m_pictureMap = pictures;
    // The first channel that holds a picture (the list shows no row for the others).
    auto first = m_pictureMap.cbegin();
    while (first != m_pictureMap.cend() && first->second.empty())
        ++first;
    if (first != m_pictureMap.cend()) {
        TakeChannel(first);
        ShowPicture(0);
        return;
    }
    TakeChannel(m_pictureMap.cend());
    // With no pictures at all, index -1 and a null source leave a blank widget and
    // CurrentChannel() returns -1.
    m_nIndex = -1;
    m_source = QPixmap();
    m_pUnreadable->hide();
    Rescale();
    repaint();
}

void CShowPictureWidget::ClearPictures()
{
    m_pictureMap.clear();
    SetPictureMap(m_pictureMap);
}

void CShowPictureWidget::LoadPicture(const CSnapBean& snap)
{
    const QString path = QString::fromStdString(snap.filePath);
    m_source = QPixmap(path);
    // A file that does not load leaves a null source, which shows the unreadable label and draws
    // no picture.
    m_pUnreadable->setVisible(m_source.isNull());
}

void CShowPictureWidget::ShowPicture(int index)
{
    // Out-of-range indexes, including any index on an empty list, change nothing and emit nothing.
    if (index < 0 || index >= m_curList.size())
        return;
    m_nOffsetX = 0;
    m_nOffsetY = 0;
    m_zoom = kZoomMin;
    m_nIndex = index;
    LoadPicture(m_curList.at(index));
    Rescale();
    repaint();
    emit picture_changed(CurrentChannel(), index);
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    if (m_curList.isEmpty())
        return;
    int index = m_nIndex - 1;
    // Before the first picture the step leaves the channel. E.g. with channels A (2 pictures), B
    // (empty) and C (3), prev from C's first picture passes B and shows A's picture 1, its last.
    // If every other channel is empty, the loop stops on the current channel and shows its last
    // picture.
    if (m_nIndex <= 0) {
        // From the first channel on to the last; channels without pictures are passed.
        auto channel = m_curChannel;
        do {
            if (channel == m_pictureMap.cbegin())
                channel = m_pictureMap.cend();
            --channel;
        } while (channel->second.empty() && channel != m_curChannel);
        TakeChannel(channel);
        index = m_curList.size() - 1;
    }
    ShowPicture(index);
}

void CShowPictureWidget::on_btnNext_clicked()
{
    if (m_curList.isEmpty())
        return;
    int index = m_nIndex + 1;
    // Past the last picture the step goes to the next channel with pictures, wrapping from the
    // last channel to the first, and shows its first picture.
    if (index >= m_curList.size()) {
        auto channel = m_curChannel;
        do {
            ++channel;
            if (channel == m_pictureMap.cend())
                channel = m_pictureMap.cbegin();
        } while (channel->second.empty() && channel != m_curChannel);
        TakeChannel(channel);
        index = 0;
    }
    ShowPicture(index);
}

void CShowPictureWidget::PicturePreview(CHN_ID chn, int index)
{
    const auto channel = m_pictureMap.find(chn);
    // An unknown channel keeps the current one, and the index is then checked against that
    // channel's list; unlike ShowPicture, no picture_changed follows.
    if (channel != m_pictureMap.end())
        TakeChannel(channel);
    if (index < 0 || index >= m_curList.size())
        return;
    m_nIndex = index;
    LoadPicture(m_curList.at(index));
    Rescale();
    repaint();
}

void CShowPictureWidget::Rescale()
{
    // Every rescale returns to zoom 1 with no offset, so a resize drops any zoom and pan.
    m_zoom = kZoomMin;
    m_nOffsetX = 0;
    m_nOffsetY = 0;
    m_shown = m_source.isNull() ? QPixmap()
                                : m_source.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void CShowPictureWidget::ClampOffset()
{
    if (m_shown.isNull()) {
        m_nOffsetX = 0;
        m_nOffsetY = 0;
        return;
    }
    // Offsets stay at or below 0, and the picture's right and bottom edges never come inside the
    // widget. At 400 px wide and zoom 2 the shown picture is 800 px, so m_nOffsetX stays within
    // -400 to 0; at zoom 1 both offsets are forced to 0.
    if (m_nOffsetX > 0)
        m_nOffsetX = 0;
    if (m_nOffsetY > 0)
        m_nOffsetY = 0;
    if (m_nOffsetX + m_shown.width() < width())
        m_nOffsetX = width() - m_shown.width();
    if (m_nOffsetY + m_shown.height() < height())
        m_nOffsetY = height() - m_shown.height();
}

void CShowPictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0f, 0x17, 0x21));
    if (!m_shown.isNull())
        painter.drawPixmap(m_nOffsetX, m_nOffsetY, m_shown);
    QWidget::paintEvent(event);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    Rescale();
    m_pUnreadable->setGeometry(0, height() / 2 - 20, width(), 40);
    QWidget::resizeEvent(event);
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Start point of a drag; each move adds the difference since the last point.
    m_lastPoint = event->localPos().toPoint();
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Emitted on every move, with or without a button held.
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const QPoint at = event->localPos().toPoint();
        m_nOffsetX += at.x() - m_lastPoint.x();
        m_nOffsetY += at.y() - m_lastPoint.y();
        m_lastPoint = at;
        ClampOffset();
        repaint();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setCursor(Qt::ArrowCursor);
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    const QPoint p = event->position().toPoint();
    const double old = m_zoom;
    if (event->angleDelta().y() > 0) {
        m_zoom += kZoomStep;
        // Steps of 0.5 between 1 and 5: up from 4.5 gives 5, and a step that would pass a limit
        // lands on it.
        if (m_zoom > kZoomMax - kZoomStep)
            m_zoom = kZoomMax;
    } else {
        m_zoom -= kZoomStep;
        if (m_zoom < kZoomMin + kZoomStep)
            m_zoom = kZoomMin;
    }
    // The picture point under the pointer stays under it.
    const double r = m_zoom / old;
    // E.g. zoom 1 to 1.5 with the pointer at x 100 and offset 0: r is 1.5 and the offset becomes
    // 100 - 150 = -50, so the point drawn at 100, now 150 into the larger picture, is drawn at 100
    // again.
    m_nOffsetX = p.x() - static_cast<int>((p.x() - m_nOffsetX) * r);
    m_nOffsetY = p.y() - static_cast<int>((p.y() - m_nOffsetY) * r);
    if (!m_source.isNull())
        m_shown = m_source.scaled(static_cast<int>(width() * m_zoom), static_cast<int>(height() * m_zoom),
            Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ClampOffset();
    repaint();
}

#include "moc_show_picture_widget.cpp"
