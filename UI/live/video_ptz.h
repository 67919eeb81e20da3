#pragma once
// The PTZ control panel that floats beside a live pane grid's selected pane.
// So far only what the grid relies on: binding to a pane's channel (refused
// for channels that are offline or lack the PTZ right), the close button and
// the 3D positioning switch; the steering controls come with the live page.

#include "video/ptz_panel_base.h"

class QLabel;
class QPushButton;
class QResizeEvent;

class VideoPtz : public PtzPanelBase {
    Q_OBJECT

public:
    explicit VideoPtz(QWidget* parent = nullptr);

    void SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd) override;

    CHN_ID GetChn() const { return m_lChnId; }
    N_HWND GetHwnd() const { return m_hwnd; }
    QString GetTitle() const;
    bool Is3DPositionOn() const { return m_b3DPosition; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnClose();
    void On3DPositionToggled(bool on);

private:
    void Set3DPosition(bool on);

    QLabel* m_pTitle;
    QPushButton* m_p3DPosition;
    QPushButton* m_pClose;
    CHN_ID m_lChnId = -1;
    N_HWND m_hwnd = 0;
    bool m_b3DPosition = false;
};
