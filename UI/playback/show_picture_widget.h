#pragma once
// The picture viewer of the playback page: one picture of a local picture
// search at a time, fitted to the widget; the wheel zooms around the
// pointer (1 to 8 times), a drag pans the zoomed picture, the arrow buttons
// step through the channel's pictures.

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "video/playback_types.h"

class QLabel;
class QPushButton;

class CShowPictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit CShowPictureWidget(QWidget* parent = nullptr);

    void SetPictureMap(const CHN_SNAP_MAP& pictures);
    void ClearPictures();
    CHN_ID CurrentChannel() const { return m_chn; }
    int CurrentIndex() const { return m_nIndex; }
    double Zoom() const { return m_zoom; }
    QPointF Pan() const { return m_pan; }
    bool HasPicture() const { return !m_image.isNull(); }
    // The picture's rectangle in the widget.
    QRectF PictureRect() const;

signals:
    void picture_changed(CHN_ID chn, int index);
    void mouse_move();

public slots:
    void PicturePreview(CHN_ID chn, int index);
    void OnPrevious();
    void OnNext();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(CHN_ID chn, int index);
    void ClampPan();

    CHN_SNAP_MAP m_pictures;
    CHN_ID m_chn = -1;
    int m_nIndex = -1;
    QImage m_image;
    double m_zoom = 1.0;
    QPointF m_pan;
    QPoint m_lastPos;
    QLabel* m_pInfo = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
};
