#pragma once
// The grid of up to 64 video panes that every video page embeds, bound to one
// screen id of the service library. It creates panes on demand and hands
// their native handles to the library, arranges them through a
// LayoutManager, keeps one pane selected, maximises on double click, swaps
// panes dragged onto each other, and floats three tools beside the selected
// pane: the PTZ panel, the stream information panel and the fisheye window.
// Pages build one of its variants (LiveVideoManager, PlaybackVideoManager).

#include <QPointer>
#include <QWidget>

#include "svc_types.h"
#include "video/video_layout.h"

class CFisheyeEx;
class CViewBean;
class LayoutManager;
class PtzPanelBase;
class VideoCameraInfo;
class VideoPlay;

namespace Ui {
class VideoManager;
}

class VideoManager : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxPanes = 64;
    static constexpr const char* kPaneStyle = "#VideoFrame{border:1px solid #263040;}";
    static constexpr const char* kSelPaneStyle = "#VideoFrame{border:2px solid #ffb94b;}";

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    // Binds the grid to its screen once: tools, default layout, the first
    // paneCount panes.
    void Init(int screenId, bool isLive, int paneCount);
    // Stops (live) or closes (playback) every pane and restores the default layout.
    void ResetPanes();
    // The pane that receives the next channel opened without a target pane.
    int GetPlayPane();
    // The selected pane, nullptr when none.
    VideoPlay* GetSelPane();
    void SetPaneCount(int n);
    void StopPane(int pane);
    void SetFullScreen(bool on);
    // Describes the grid as a saved view: its layout and one resource per pane slot.
    void GetCurView(CViewBean& view);

    // True for 0 to 63 when the slot holds a pane; otherwise logged.
    bool IsValidPane(int pane) const;
    // The pane in a slot, nullptr for an empty slot or a bad index (not logged).
    VideoPlay* GetPane(int pane) const;
    int GetSelPaneIndex() const { return m_nSelPane; }
    int GetScreenId() const { return m_nScreenId; }
    int GetCurLayout() const { return m_nCurLayout; }
    bool IsMaximized() const { return m_bMaximized; }
    bool IsLive() const { return m_bLive; }
    // The handle array the library gets for the screen.
    const N_HWND* GetHandles() const { return m_hWnds; }
    LayoutManager* GetLayoutManager() const { return m_pLayoutManager; }
    PtzPanelBase* GetPtzPanel() const;
    CFisheyeEx* GetFisheyeDlg() const;
    VideoCameraInfo* GetCameraInfo() const;
    // The layout a screen starts and resets to.
    static VIDEO_LAYOUT_E DefaultLayoutOfScreen(int screenId);

signals:
    void sel_chn(CHN_ID chn);
    void sel_patrol(qint64 sequenceId);
    void ptzOpened();
    void sig_full_screen();
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd);
    void sel_pane_refresh();
    void close_all_panel();

public slots:
    void SetSelPane(int nPaneId);
    virtual void OnDoubleClickPane(int nPaneId);
    void OnCloseAllInThread();
    void SetPaneLayout(VIDEO_LAYOUT_E layout);
    void OnShowPtz(int nId);
    void OnSysCfg();
    void OnViewCameraInfo(int nId);
    void OnSwapWnd(int src, int dst);
    void OnCloseWnd(int nWndId);
    void resetPtzPos(int paneId);
    void resetPtzPos();
    void onShowFisheye(int nId);
    void OnRefreshPlayStatus(int nId);
    void OnSetFisheyeFixPtzMode(int lWndId, int lFixMode, int lPtzMode, bool bisFisheye);
    void UpdatePaneSelStatus(int nPaneId);
    void setDigitalOffSlot(int lWndId);
    void OnClickSnapAll();
    void SnapAll();

protected:
    virtual void ConnectPaneSignals(int pane);
    virtual void ResetState();
    void hideEvent(QHideEvent* event) override;

    // Builds pane i when missing; true when a pane was created.
    bool CreatePane(int i);
    // Hands every existing pane, in slot order, to the layout manager.
    void UpdatePaneList();
    void SendScreenWnd();
    // Tells the library the arrangement and lets the shown panes choose their stream.
    void ApplyServiceLayout();
    // Creates panes 0 to n - 1 that are missing; true when any was.
    bool CreatePanes(int n);
    // Ends a maximised view without telling the library.
    void RestoreMaximized();

    VideoPlay* m_pVideoPlay[kMaxPanes] = {};
    N_HWND m_hWnds[kMaxPanes] = {};
    int m_nSelPane = -1;
    int m_nScreenId = -1;
    int m_nCurLayout = VIDEO_LAYOUT_NONE;
    bool m_bMaximized = false;
    bool m_bLive = true;

private:
    void UpdateTools(int playType);
    void BindPtz(int pane);
    void BindFisheye(int pane);
    // Moves a tool next to the pane and shows it; an invalid pane hides it.
    void PlaceTool(QWidget* tool, int pane);
    void FillCameraInfo(int pane);
    void ClosePtz();
    void CloseFisheye();

    Ui::VideoManager* ui;
    LayoutManager* m_pLayoutManager = nullptr;
    // The PTZ panel and the fisheye window float as children of the page,
    // which may destroy them before the grid.
    QPointer<PtzPanelBase> m_pPtz;
    QPointer<CFisheyeEx> m_pFisheye;
    QPointer<VideoCameraInfo> m_pCameraInfo;
};
