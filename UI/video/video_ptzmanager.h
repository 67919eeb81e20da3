#pragma once
// The in-pane PTZ, digital zoom and area zoom handler of one pane. The pane
// forwards its pointer input and size changes here; what the handler makes
// of them (region PTZ, zoom rectangles, fisheye dewarping) grows with the
// pane's zoom features. Until then it consumes nothing, so the pane keeps
// selection and dragging, and it shows the arrow cursor.

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "svc_types.h"

class VideoPlayStatusBean;

class VideoPtzManager : public QObject {
    Q_OBJECT

public:
    VideoPtzManager(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);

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
    void CloseDigitalZoom();
    void CloseOptics();

    bool IsPtzPanelOpen() const { return m_bPtzOpened; }
    bool IsShortPtz() const { return m_bShortPtz; }

    // Read by the pane's area-zoom snapshot.
    QRect m_playArea;
    QPoint m_pressPoint;
    QPoint m_releasePoint;

public slots:
    void ptzOpenedSlot();
    void ptzClosedSlot();

private:
    VideoPlayStatusBean* m_pStatus;
    N_HWND m_hWnd;
    int m_nPaneIndex;
    int m_nPaneWidth = 0;
    int m_nPaneHeight = 0;
    bool m_bPtzOpened = false;
    bool m_bShortPtz = false;
    bool m_bDoubleClicked = false;
};
