#pragma once
// A video widget that paints decoded frames itself: every 40 ms it fetches
// the newest frame of the play session bound to its own window handle
// (AvGetVideoData), converts it from YUV 4:2:0 to RGB and draws it scaled.
// Over the picture it offers a digital zoom (drag a rectangle, wheel about the
// pointer, drag to pan), a 3D-zoom rectangle reported to its owner, and the
// motion-detection cells of a 22 x 18 grid as red rectangles.
//
// The owner starts a play session on GetHwnd(), calls StartRender and
// connects do3DZoomSignal.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QReadWriteLock>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

#include "records_video.h"
#include "svc_types.h"

class QLabel;
class QTimer;

class VideoPlayWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMotionRows = 18;
    static constexpr int kMotionColumns = 22;
    static constexpr double kMaxZoom = 20.0;
    static constexpr double kZoomStep = 0.07;
    static constexpr int kRefreshMs = 40;

    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    // The handle the owner plays into; the widget fetches its frames by it.
    N_HWND GetHwnd();

    void StartRender();
    void StopRender();
    bool IsRendering() const { return !m_bStopped; }
    // 0 fills the widget, 1 keeps the frame's aspect ratio.
    void SetDisplayMode(qint16 mode);
    void GetDisplayMode(int& mode) const { mode = m_nDisplayMode; }
    void SetRectColor(const QColor& color) { m_rectColor = color; }
    void SetLabelText(const QString& text);
    QString GetLabelText() const { return m_strText; }
    // Text shown in this label (the widget creates none of its own).
    void SetTextLabel(QLabel* label) { m_pTextLabel = label; }
    void SetMotionDetect(bool on);
    // States of the 18 x 22 cells, row by row; 1 marks an active cell.
    void SetMotionCells(const int (&cells)[kMotionRows][kMotionColumns]);
    // Copies the frame's numbers and planes into the frame record.
    void SetVideoData(const CVideoData& data);
    // Takes the frame as if fetched: converts and repaints; false (nothing
    // shown) when its planes are shorter than its size needs.
    bool ShowFrame(const CVideoData& data);

    // State the owner and tests read.
    double GetZoomFactor() const { return m_dZoom; }
    bool IsZoomed() const { return m_bZoomed; }
    QPointF GetPanOffset() const { return m_pan; }
    QRectF GetSourceRect() const { return m_srcRect; }
    QPointF GetPictureOffset() const { return m_offset; }
    QRectF GetSelection() const { return m_selRect; }
    QRect GetMotionCellRect(int row, int column) const { return m_cellRects[row][column]; }
    bool IsFrameReady() const { return m_bFrameReady; }
    QSize GetFrameSize() const { return QSize(m_nFrameWidth, m_nFrameHeight); }
    // The converted picture of the last frame (rows of 3 x width bytes).
    const std::vector<unsigned char>& GetRgbBuffer() const { return m_rgb; }

signals:
    void showVideo();
    void setMotionDetectMacro();
    void mouse_move_in_pane();
    void do3DZoomSignal(QPoint startPos, QPoint stopPos);

public slots:
    void OnSetDigitalZoom(bool on);
    void OnSet3DZoom(bool on);

private slots:
    void updateVideo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Converts the frame record into the RGB buffer (grown to the frame's size
    // when needed) and repaints; false for a frame whose planes are shorter
    // than its size needs (the buffer and picture are left as they were).
    bool TakeFrame();
    void ComputeMotionCells();
    // Each pan coordinate within 0 and zoom x source size - source size.
    void ClampPan();

    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    CVideoData m_frame;
    QTimer* m_pTimer = nullptr;
    // Sized by the frame: grows when a larger frame arrives, kept otherwise.
    std::vector<unsigned char> m_rgb;
    bool m_bStopped = true;
    qint16 m_nDisplayMode = 0;
    QReadWriteLock m_frameLock;
    QString m_strText;
    QLabel* m_pTextLabel = nullptr;
    QColor m_rectColor = QColor(248, 248, 248, 255);
    QColor m_alarmColor = QColor(255, 0, 0, 100);
    QRectF m_selRect;
    bool m_bDigitalZoom = false;
    bool m_b3DZoom = false;
    bool m_bMotion = false;
    double m_dZoom = 1.0;
    bool m_bZoomed = false;
    QRectF m_srcRect;
    QPointF m_offset;
    QPointF m_lastDrag;
    QPointF m_curDrag;
    QPointF m_pressPoint;
    QPointF m_movePoint;
    QPointF m_pan;
    bool m_bFrameReady = false;
    QPixmap m_lastPicture;
    int m_motionCells[kMotionRows][kMotionColumns] = {};
    QRect m_cellRects[kMotionRows][kMotionColumns];
    bool m_bRefusedLogged = false;
};
