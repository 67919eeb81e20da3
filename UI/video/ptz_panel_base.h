#pragma once
// What a pane grid needs of the live pages' PTZ control panel, which lives in
// a folder above this one: the panel derives from this and the live folder
// hands new ones over through videohooks::CreatePtzPanel(). The grid floats
// one panel next to its selected pane.

#include <QWidget>

#include "svc_types.h"

class PtzPanelBase : public QWidget {
    Q_OBJECT

public:
    explicit PtzPanelBase(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    // Binds the panel to a pane's channel. A panel refuses a channel it
    // cannot steer (offline, no PTZ right) by hiding itself. This base steers
    // nothing and always refuses.
    virtual void SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd)
    {
        Q_UNUSED(title);
        Q_UNUSED(chn);
        Q_UNUSED(paneIndex);
        Q_UNUSED(hwnd);
        hide();
    }

    // Set while the operator wants the panel; the grid writes it too.
    bool m_bOpen = false;
    // The pane the panel is bound to.
    int m_nWndId = -1;

signals:
    // The panel's own close button: open flag cleared, panel hidden.
    void ptzClosed();
    // 3D positioning started in the pane: its digital zoom must go off.
    void setDigitalOffSig(int paneIndex);
    // Resized while open: the grid places it again.
    void sizeChanged();
};
