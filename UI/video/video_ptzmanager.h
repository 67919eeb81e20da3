#pragma once
// The mouse handler behind every video pane. According to the pane's state
// it turns presses, moves, releases and the wheel into one of four
// behaviours, otherwise leaving the mouse to the pane (selection, dragging):
//   - short PTZ control: on a live PTZ camera a press held in one of eight
//     border regions turns the camera that way, the wheel zooms the lens;
//   - digital zoom: a rectangle magnifies part of the picture, a drag pans,
//     the wheel zooms about the pointer (the library crops the picture);
//   - 3D positioning: with the PTZ panel open, a rectangle is sent to the
//     camera as an area zoom;
//   - fisheye: in a dewarped display mode the pointer goes to the dewarping.
// The library draws rubber bands, crops and dewarps; this class computes the
// rectangles and commands and makes the calls, all on the UI thread.

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTime>

#include "records_picture.h"
#include "svc_types.h"

class QTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimerMs = 100;
    static constexpr int kWheelStopMs = 400;
    static constexpr int kAreaZoomDelayMs = 200;
    static constexpr float kMaxRectZoom = 20.0f;
    static constexpr double kWheelStep = 0.07;

    VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);
    ~VideoPtzManager() override;

    void SetPlayArea(const QRect& area);
    void SetPaneSize(int width, int height);
    void SetPaneIndex(int index) { m_nPaneIndex = index; }
    void ResetZoomArea();
    void Enter();
    void Leave();
    void UpdateShortPtz();
    void DisableShortPtz();
    void MousePress(const QPoint& pos);
    // True when the move was consumed (the pane then starts no drag).
    bool MouseMove(const QPoint& pos);
    void MouseRelease(const QPoint& pos);
    void DoubleClick();
    void Wheel(const QPoint& pos, int delta);
    QCursor GetCursor(const QPoint& pos) const;
    // The command of the region under the point; PTZ_CMD_STOP for the centre,
    // the gaps and points outside, which is never sent on a press or move.
    tagPtzCmd GetRegionCmd(const QPoint& pos) const;
    void CloseDigitalZoom();
    void CloseOptics();

    bool IsPtzPanelOpen() const { return m_bPtzOpened; }
    bool IsShortPtz() const { return m_bShortPtz; }
    bool IsZoomSelecting() const { return m_bZoomSelecting; }
    bool IsWheelZooming() const { return m_bWheelZoom; }
    bool IsTimerActive() const;
    // The zoom rectangle covers the whole play area.
    bool IsZoomFull() const;
    QRectF GetZoomRect() const { return m_zoomRect; }
    float GetScale() const { return m_fScale; }
    // A pane point as the dewarping takes it: ten-thousandths of the pane.
    QPoint FisheyePoint(const QPoint& pos) const;

    // Read by the pane's area-zoom snapshot.
    QRect m_playArea;
    QPoint m_pressPoint;
    QPoint m_releasePoint;

public slots:
    void OnTimeOut();
    void do3DAction();
    void ptzOpenedSlot();
    void ptzClosedSlot();

private:
    bool DigitalOn() const;
    bool Position3DOn() const;
    bool Playing() const;
    bool FisheyeViewOn() const;
    CHN_ID Channel() const;
    // A rubber band is being drawn for the library: area zoom or a zoom rectangle.
    bool DrawsBand() const;
    void SendRegion(const QPoint& pos, bool* sent = nullptr);
    void StopIfNoCruise();
    void FisheyeEvent(int mode, int delta, const QPoint& pos);
    void ClampZoomRect();
    void ApplyDigitalZoom();
    QPointF ClampToArea(const QPoint& pos) const;
    void ShowFailure(int code) const;

    VideoPlayStatusBean* m_pStatus;
    N_HWND m_hWnd;
    int m_nPaneIndex;
    QTimer* m_pTimer;
    bool m_bDoubleClicked = false;
    bool m_bWheelZoom = false;
    bool m_bPtzOpened = false;
    bool m_bZoomSelecting = false;
    bool m_bShortPtz = false;
    QTime m_lastWheel;
    QPoint m_lastMove;
    int m_nPaneWidth = 0;
    int m_nPaneHeight = 0;
    QRectF m_zoomRect;
    float m_fScale = 1.0f;
};
