#pragma once
// The playback page's smart-search area as a pane sees it: while its drawing
// flag is on it takes the pane's presses, moves and releases instead of the
// in-pane PTZ manager. The playback folder implements it; the pane knows only
// this interface.

#include <QPoint>

#include "svc_types.h"

class VideoPlayStatusBean;

class ISmartSearchArea {
public:
    virtual ~ISmartSearchArea() = default;
    virtual void MousePress(const QPoint& pos) = 0;
    virtual void MouseMove(const QPoint& pos) = 0;
    virtual void MouseRelease(const QPoint& pos) = 0;
    virtual void SetPlayWnd(VideoPlayStatusBean* status, N_HWND hWnd) = 0;
    virtual void SetPaneRect(const QPoint& topLeft, const QPoint& bottomRight) = 0;
    virtual void SetDrawFlag(bool on) = 0;
    virtual bool GetDrawFlag() const = 0;
    virtual void SubmitArea(bool send) = 0;
};
