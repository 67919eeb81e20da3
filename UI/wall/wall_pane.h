#pragma once
// One sub-window of a wall window: a cell of the window's pane grid standing
// for one sub-window of a decoder output. It shows what the sub-window plays
// (caption, status icon, colours), takes channels, tours and signal sources
// dropped from the resource trees, and carries the play and stop operations
// of its sub-window. A live play runs as a task behind a small waiting
// overlay on the pane; one task at a time.

#include <QDate>
#include <QMap>
#include <QPointer>

#include "kit/waitingdlg.h"
#include "records_playback.h"
#include "records_video.h"
#include "records_view.h"
#include "records_wall.h"
#include "wall/wall_query_record.h"

class QAction;
class QLabel;
class QMenu;
class VideoPlay;
class WallGrid;
class WallPaneStatus;
class WallScreen;
namespace Ui {
class WallPane;
}

class WallPane : public WaitTaskWidget {
    Q_OBJECT

public:
    WallPane(WALL_ID wall, qint64 windowId, int sceneMode, WallScreen* window);
    ~WallPane() override;

    // ---- state and look
    void SetSubWndInfo(const CVideoWallSceneSubWndInfo& record);
    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_subWnd; }
    int GetSubWndIndex() const { return m_subWnd.index; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void ShowResult(int code);
    void RefreshStatus();
    void RefreshStyle();
    void RefreshChnRights(CHN_ID channel);
    QString GetCaption();
    QString GetCaptionText() const; // as the label shows it
    int GetLastResult() const { return m_nLastResult; }
    int GetChnRights() const { return m_nChnRights; }
    bool IsAlarmMark() const { return m_bAlarmMark; }
    void SetRightDrag(bool on) { m_bRightDrag = on; }
    bool IsRightDrag() const { return m_bRightDrag; }
    WallScreen* GetScreen() const { return m_pScreen; }
    WallPaneStatus* GetStatusOverlay() const { return m_pStatus; }
    WallPaneStatus* GetCloseOverlay() const { return m_pClose; }
    WallGrid* GetGrid() const;
    QAction* GetAction(const char* name) const;

    // ---- play and stop
    // Stops what plays, then plays the channel live; the stop's code when it failed.
    int PlayStream(CHN_ID channel, int stream, int sourceKind);
    // Live play as a task, without stopping first (stream 255: chosen by layout).
    int RealPlay(CHN_ID channel, int stream, int sourceKind);
    void BatchPlay(QList<CHN_ID>& channels, int stream, bool wholeWindow);
    void StartPatrol(COMMON_ID patrol);
    void PlaySignalSource(qint64 source);
    int UnbindChn();
    void ReplayLive();
    void ReplayBoundChn();
    int PlayAlarmLinkChn(CHN_ID channel);
    void GotoPreset(CHN_ID channel, int preset);
    void GetPlayState(CViewRes& res) const;
    // The live view of a video pane's window moves onto this sub-window.
    void PlayTransFromWnd(N_HWND hWnd);
    // The same for a sub-window known by its ids; a refusal is shown.
    static void PlayTransTo(N_HWND hWnd, WALL_ID wall, qint64 wnd, int index);
    // ---- playback on the wall and the local preview
    void SearchRecord(CHN_ID channel);
    void PlaybackFromQuery(WallQueryRecord* dialog);
    void SetPlaySpeed(int speed);
    int GetPlaySpeed() const;
    bool GetPlayStatus() const;
    void PlayRecord(N_TIME_T time, RECORD_SRC_E src);
    void GetPlayTime();
    void CreatePreview(bool live);
    bool IsPreviewOn() const;
    N_HWND GetPreviewWinId() const;
    VideoPlay* GetPreview() const { return m_pPreviewPlay; }
    WallQueryRecord* GetQueryRecord() const { return m_pQueryRecord; }
    QDate GetPlayDay() const { return m_playDay; }
    const QMap<RECORD_SRC_E, RECORD_LIST>& GetRecords() const { return m_records; }
    RECORD_SRC_E GetRecordSrc() const { return m_nRecordSrc; }
    WALL_ID GetWallId() const { return m_wallId; }
    qint64 GetWndId() const { return m_wndId; }

signals:
    void pane_selected(WallPane* pane, bool multi);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void batch_play(COMMON_ID start, QList<CHN_ID>& channels, int stream, bool wholeWindow);
    void pane_double_click();
    void sel_chn(CHN_ID chn);
    void start_preview();
    void show_ptz(bool show);
    void recover_play();
    void screen_contextmenuevent(QMenu& menu);
    // A live play started as a task has ended (the record holds its outcome).
    void play_changed(WallPane* pane);

public slots:
    void OnClose();
    void OnPause();
    void OnResume();
    int OnStop();
    void OnSearchRecord();
    void OnPreview();
    void OnWndInfo();
    void OnSetAlarmWnd();
    void OnCancelAlarmWnd();
    void OnHidePreview();
    void OnFinishPlayback();
    void OnRefreshPlayTime(N_TIME_T time, int pane);
    void OnClickPreview();
    void OnShowPtz();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnTaskDone(int result, TaskThread* thread) override;

private:
    void PlaceOverlays();
    bool SequenceRuns() const;
    // A task already running on the pane: the operator is told to wait.
    bool RefuseWhileBusy();
    // Runs the record query for the channel; the pane may go while it runs.
    void RunRecordQuery(CHN_ID channel);

    WallPaneStatus* m_pStatus = nullptr;
    WallPaneStatus* m_pClose = nullptr;
    WallScreen* m_pScreen;
    Ui::WallPane* ui;
    bool m_bSelected = false;
    int m_nSceneMode;
    bool m_bHover = false;
    bool m_bStatusIcon = false;
    bool m_bAlarmMark = false;
    int m_nChnRights = 0;
    WALL_ID m_wallId;
    qint64 m_wndId;
    CVideoWallSceneSubWndInfo m_subWnd;
    QAction* m_pPreview = nullptr;
    QAction* m_pSetAlarm = nullptr;
    QAction* m_pCancelAlarm = nullptr;
    QAction* m_pRecover = nullptr;
    QAction* m_pPtz = nullptr;
    QAction* m_pWndInfo = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST> m_records; // of the played day
    RECORD_SRC_E m_nRecordSrc = static_cast<RECORD_SRC_E>(0);
    QDate m_playDay;
    VideoPlay* m_pPreviewPlay = nullptr;
    QPointer<WallQueryRecord> m_pQueryRecord; // parentless, the pane's
    bool m_bRightDrag = false;
    int m_nWallType = 0;
    bool m_bSignalSource = false;
    int m_nLastResult = 0;
};
