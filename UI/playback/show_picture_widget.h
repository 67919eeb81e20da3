#pragma once
// The picture viewer of the playback page, in place of the panes while it
// shows local pictures: one picture at a time stretched to the widget,
// previous and next through all pictures of all channels, the wheel zooms
// (1 to 5 times in half steps) about the pointer and a drag pans the
// zoomed picture, which always covers the widget.

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "video/playback_types.h"

class QLabel;

namespace Ui {
class CShowPictureWidget;
}

class CShowPictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit CShowPictureWidget(QWidget* parent = nullptr);
    ~CShowPictureWidget() override;

    void SetPictureMap(CHN_SNAP_MAP& pictures);
    void ClearPictures();

    CHN_ID CurrentChannel() const;
    int CurrentIndex() const { return m_nIndex; }
    double Zoom() const { return m_zoom; }
    QPoint Offset() const { return QPoint(m_nOffsetX, m_nOffsetY); }
    bool HasPicture() const { return !m_source.isNull(); }
    QSize ShownSize() const { return m_shown.size(); }

signals:
    void picture_changed(CHN_ID chn, int index);
    void mouse_move();

public slots:
    void PicturePreview(CHN_ID chn, int index);

private slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPicture(int index);
    void LoadPicture(const CSnapBean& snap);
    void TakeChannel(CHN_SNAP_MAP::const_iterator channel);
    void Rescale();
    void ClampOffset();

    Ui::CShowPictureWidget* ui;
    CHN_SNAP_MAP m_pictureMap;
    CHN_SNAP_MAP::const_iterator m_curChannel;
    QList<CSnapBean> m_curList;
    int m_nIndex = -1;
    QPixmap m_source;
    QPixmap m_shown;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    QPoint m_lastPoint;
    double m_zoom = 1.0;
    // Says so when a picture's file cannot be read.
    QLabel* m_pUnreadable = nullptr;
};
