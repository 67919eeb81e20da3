#pragma once
// One window of a wall's current scene on the canvas: a movable, resizable
// rectangle with a title bar and a grid of sub-window panes, one per
// sub-window of its split layout. It keeps its own copy of the window record;
// layout, lock, tours and the alarm window reach the service from here,
// position, stacking, maximise and closing through the canvas.

#include <QList>

#include <list>

#include "observer.h"
#include "records_event.h"
#include "records_wall.h"
#include "wall/wall_pane.h"
#include "wall/wall_event_copies.h"
#include "wall/wall_pane_base.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class WallScreenStatus;
namespace Ui {
class WallScreen;
}

class WallScreen : public WallPaneBase, public IObserver<CEventBean> {
    Q_OBJECT

public:
    WallScreen(const int* maxXPos, const int* maxYPos, WALL_ID wall, const CVideoWallSceneWndBean& record,
        CADUCapability* capability, int wallType, int sceneMode, QWidget* parent);
    ~WallScreen() override;

    // Library thread: keeps the alarm link's end (type 50) for the UI thread.
    void OnServiceEvent(CEventBean* event) override;

    // ---- record, panes, selection
    // A new record; the window keeps its own locked and maximised flags.
    void SetWndInfo(const CVideoWallSceneWndBean& record);
    // The record with its sub-windows taken from the panes.
    CVideoWallSceneWndBean& GetWndBean();
    const CVideoWallSceneWndBean& Record() const { return m_record; }
    void SetWndRect(const QRect& rect, bool store);
    void SetLayer(int layer) { m_record.layer = layer; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_pCurPane != nullptr; }
    void RefreshLayout();
    void SetSubWndResult(const CVideoWallSceneSubWndInfo& record, int result);
    void RefreshPaneStatus();
    void SetRightDrag(bool on);
    void RaiseAll();
    void Refresh() {}
    void EmitAlarmScreenChanged();
    void SetToBottom();
    void RefreshStatus();
    // Off the canvas: hidden, deaf to the service and to the canvas.
    void Retire();

    qint64 GetWndId() const { return m_record.wndId; }
    int GetWndNo() const { return m_record.wndNo; }
    int GetLayout() const { return m_record.layout; }
    COMMON_ID GetSeqId() const { return m_record.seqId; }
    bool IsSequenceRunning() const { return m_record.seqId > 0; }
    bool IsMaximized() const { return m_record.maximized != 0; }
    bool IsLocked() const { return m_record.locked != 0; }
    WALL_ID GetWallId() const { return m_wallId; }
    int GetWallType() const { return m_nWallType; }
    int GetSceneMode() const { return m_nSceneMode; }
    const CADUCapability* GetCapability() const { return m_pCap; }
    WallPane* GetCurPane() const { return m_pCurPane; }
    const QList<WallPane*>& GetPanes() const { return m_panes; }
    WallScreenStatus* GetTitle() const;
    QLabel* GetNumberLabel() const { return m_pNumber; }
    QPushButton* GetAlarmButton() const { return m_pAlarmBtn; }
    QAction* GetBottomAction() const { return m_pBottom; }
    QAction* GetLockAction() const { return m_pLock; }
    QAction* GetFullAction() const { return m_pFull; }

    // ---- split layout, lock, maximise
    // The layouts the window may take; false when none could be read.
    bool GetLayoutItems(std::list<int>& layouts);
    void SetLayout(int layout);
    // Restores a maximised window or sub-window; false, shown, when the
    // device refused (the window stays maximised).
    bool ExitMaximize();
    void GetMaxState(bool* maximized, bool* possible);
    void ToggleMax();
    void GetLockState(bool* shownLocked, bool* changeable);
    void ToggleLock();

    // ---- tours and the alarm window
    void StartPatrol(COMMON_ID patrol);
    void PausePatrol(bool pause);
    QString GetPatrolName();
    void SetAlarmWnd(bool on);
    bool IsAlarmWnd() const { return m_bAlarmWnd; }
    bool IsAlarmLinkPlaying() const { return m_bAlarmLinkPlaying; }
    void PlayAlarmLink(CHN_ID channel);
    void RestoreAlarmWnd();
    void CancelAlarmWnd();
    void EndAlarmLink();

signals:
    void ScreenSelected(WallScreen* screen, bool multi);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void screen_moved(CVideoWallSceneWndInfo& record);
    void close_screen(WallScreen* screen);
    void edit_screen(CVideoWallSceneWndInfo& record);
    void wnd_to_top(WallScreen* screen);
    void wnd_to_bottom(WallScreen* screen);
    void batch_play(WallScreen* screen, COMMON_ID start, QList<CHN_ID>& channels, int stream, bool single);
    void pane_double_click(WallScreen* screen);
    void sel_chn(CHN_ID chn);
    void start_preview();
    void show_ptz(WallScreen* screen, bool show);
    void alarm_screen_changed();
    void maximize_wnd(WallScreen* screen);
    void report_event(CEventBean* event);

public slots:
    void OnClose();
    void OnEdit();
    int OnStopPatrol();
    void OnShowCoord(bool show);

private slots:
    void onPaneSelected(WallPane* pPane, bool bMultiSel);
    void OnScreenMoved(QRect& oArea);
    void OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& oChnList, int lStream, bool bScreen);
    void OnPaneDoubleClicked();
    void OnShowPtz(bool show);
    void OnRecoverPlay();
    void MaxScreen();
    void OnContextMenu(QMenu& menu);
    void OnSetBottom();
    void OnSetLock();
    void OnReportEvent(CEventBean* pEvent);

protected:
    bool event(QEvent* event) override;

private:
    void ArrangePanes(int layout);
    WallPane* NewPane();
    void MarkStoredAlarmWnd();
    void ShowAlarmButton(bool show);
    void ApplyRecordFromDevice(bool keepMaximized);

    Ui::WallScreen* ui;
    WallPane* m_pCurPane = nullptr;
    int m_nSceneMode;
    WALL_ID m_wallId;
    CVideoWallSceneWndBean m_record;
    CADUCapability* m_pCap;
    int m_nWallType;
    bool m_bEventsBlocked = false;
    QLabel* m_pNumber = nullptr;
    QList<WallPane*> m_panes;
    bool m_bCoordMode = false;
    QAction* m_pBottom = nullptr;
    QAction* m_pLock = nullptr;
    QAction* m_pFull = nullptr;
    bool m_bAlarmLinkPlaying = false;
    bool m_bAlarmWnd = false;
    QPushButton* m_pAlarmBtn = nullptr;
    WallEventCopies m_events; // copied on the library's thread, not yet handled
};
