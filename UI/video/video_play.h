#pragma once
// One video pane: a widget whose render child's native handle the service
// library draws into. The pane owns its worker (VideoBackground on a
// VideoBackThread of its own), its control bar, status overlay and status
// holder, its menu actions, its in-pane PTZ and zoom manager, its playback
// controller and its channel sequence. Blocking play, stop and audio calls
// leave through queued signals to the worker; the library's play events for
// the pane's own handle come back through the observer call-back, which only
// copies them and queues them to the UI thread.

#include <QPoint>
#include <QString>
#include <QTime>
#include <QWidget>

#include <list>

#include "observer.h"
#include "svc_types.h"
#include "video/payload_ledger.h"
#include "video/video_play_types.h"

class ActionManager;
class CEventBean;
class CPlayStatusBean;
class CSnapshotParam;
class CViewRes;
class CustomSlider;
class ISmartSearchArea;
class QMenu;
class QPushButton;
class QTimer;
class VideoBackThread;
class VideoBackground;
class VideoPlayCtrl;
class VideoPlaybackMgr;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPtzManager;
class VideoSeqDisplay;
struct VideoCapabilityFlags;

namespace Ui {
class VideoPlay;
}

class VideoPlay : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // paneIndex 0 to 63 in the grid; screenId the page (VIDEO_SCREEN_E); a
    // grid passes no parent and places the pane itself. style is kept only.
    VideoPlay(bool isLive, int paneIndex, int screenId, QWidget* parent = nullptr, int style = 3);
    ~VideoPlay() override;

    // Library thread: keeps the group-13 events of this pane's handle.
    void OnServiceEvent(CEventBean* event) override;

    // Identity and state.
    N_HWND GetHwnd() const { return m_hWnd; }
    bool IsLive() const { return m_bLive; }
    // An embedder reusing the pane for live video again (the wall's preview).
    void SetLive(bool live) { m_bLive = live; }
    int GetPaneIndex() const { return m_nPaneIndex; }
    int GetScreenId() const { return m_nScreenId; }
    int GetStyle() const { return m_nStyle; }
    // Indexes of 64 and more (and negative ones) are ignored.
    void SetPaneIndex(int index);
    // The next status refresh applies the new screen's restrictions.
    void SetScreenId(int screenId);
    // The status last read from the library.
    const CPlayStatusBean& GetPlayStatus() const;
    const VideoCapabilityFlags& GetCapabilityFlags() const;
    bool IsPtzSupported() const;
    // The record lock marking flag (the playback page's name for it is IsLockMarking).
    bool IsSoundOn() const;
    bool IsLockMarking() const { return IsSoundOn(); }
    // Marks the menu's Maximize and Full Screen entries show.
    void SetMaximized(bool on);
    void SetFullScreen(bool on);
    // The text "label" shows: "<channel>:<reason>" after a play error.
    QString GetErrorText() const { return m_strErrMsg; }
    static QString PaneErrorText(const QString& channelName, int code);
    // The pane's resource for a saved view; an idle pane leaves it untouched.
    void GetViewRes(CViewRes& res) const;

    // Parts the grids and pages reach.
    VideoPlayCtrl* GetPlayCtrl() const { return m_pPlayCtrl; }
    VideoPlayStatus* GetStatusOverlay() const { return m_pPlayStatus; }
    VideoPlayStatusBean* GetStatusBean() const { return m_pStatusBean; }
    VideoPtzManager* GetPtzManager() const { return m_pPtzManager; }
    VideoPlaybackMgr* GetPlaybackMgr() const { return m_pPlaybackMgr; }
    VideoSeqDisplay* GetSeqDisplay() const { return m_pSeqDisplay; }
    ActionManager* GetActionManager() const { return m_pActions; }
    VideoBackThread* GetWorkerThread() const { return m_pThread; }
    VideoBackground* GetWorker() const { return m_pWorker; }
    CustomSlider* GetPlaybackSlider() const { return m_pSlider; }
    // The sequence running in the pane, -1 when none.
    qint64 GetSequenceId() const;

    // Live play: queued to the worker. stream 255 lets the library choose.
    void PlayLive(CHN_ID chn, int stream);
    // Stops what the pane plays, then plays the channel live.
    void ReplayLive(CHN_ID chn, int stream);
    void StopPlay();
    // AvStopPlay at once on the calling thread (the two-way audio page).
    void StopPlayNow();
    // Runs a sequence resource in the pane.
    void PlayPatrol(qint64 sequenceId);
    // Plays one resource of a saved view or sequence.
    void PlayViewRes(CViewRes& res);
    void ChangeStream(int stream);
    // After a layout change: lets the library choose the stream for the new
    // pane size, unless a sequence runs, the pane is hidden or records locally.
    void ApplyAutoStream();
    // Digital-off request by kind (0 to 3) through the PTZ manager.
    void SetDigitalOff(int kind);
    void GotoPreset(CHN_ID chn, int preset);
    void PlayTrans(CHN_ID chn, N_TIME_T begin, N_TIME_T end, quint32 playSrc, quint32 session);
    void StepBack();
    void StepForward();

    // Registers the pane with the playing-channel registry of its screen.
    void UpdatePlayingRegistry(CHN_ID chn);
    void NotifyPlayStatus(int playType, CHN_ID chn);
    // Sets the status tool tip: the channel name, else "Window<n>".
    void RefreshToolTip();

    // Sound and two-way audio.
    void StartIntercom(CHN_ID chn);
    void StopIntercom();
    void StartSound();
    void StopSound();
    // A voice request still being processed: tells the operator and answers true.
    static bool IsVoiceRequestPending();
    // Two-way audio or a broadcast already running: asks the operator.
    bool ConfirmAudioConflict();

    // Snapshots: the grid raises the flag while its manual preview runs.
    void SetManualSnap(bool on) { m_bManualSnap = on; }
    bool IsManualSnap() const { return m_bManualSnap; }

    // The playback page's smart-search area (null detaches it).
    void SetSmartSearch(bool on, ISmartSearchArea* area);
    void SetSmartAreaStatus(bool on);
    bool IsSmartSearchActive() const;

    // A path the pane plays as a local file: suffix "ts" or "mp4", any case.
    static bool IsLocalVideoFile(const QString& path);

    // Fisheye display modes, set through the grid's fisheye dialog.
    void SetFisheyeFixPtzMode(int paneIndex, int fixMode, int ptzMode, bool fisheyeOn);
    void SetFisheyeMode(bool on);
    bool IsFisheyeModeOn() const;
    void ResetFisheyeMouse();

    // Set by an embedder that adds its own menu entries (screen_contextmenuevent).
    bool m_bForwardMenu = false;

public slots:
    // Core (status, events, errors).
    void RefreshPlayStatus();
    void OnClickClose();
    void OnStopClicked();
    void OnPlayClicked(bool play);
    void onClickZoom();
    void ResetPanel();
    void resetErrorMsg();
    void setErrMsg(int code);
    void OnViewCameraInfo();
    void OnPlayToVideoWall();
    void OnClickAutoStream();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void OnDownload();
    void OnReportEvent(CEventBean* event);
    // Pointer and geometry.
    void OnSetCtrlPanel();
    void mouseMoveSlot(const QPoint& pos);
    void ResizeCtrlStatus();
    // Snapshots and recording.
    void onClickSnap();
    void Snap();
    void onClickContinuousSnap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void onClickRec(bool on);
    void OnRec();
    void OnManualRec();
    // Playback, display and device commands.
    void OnClickPlayback();
    void OnToggleInstant(bool on);
    void OnStretch();
    void onScale();
    void OnMaximize();
    void onClickPtz();
    void onClickFisheye();
    void OnWndInfo();
    void OnClickPlayRecord();
    void onClickCut(bool on);
    void OnCut();
    void OnRecordCut(N_TIME_T begin, N_TIME_T end);
    void OnNoRecord();
    void OnRefreshSlider(int value);
    void OnOpenSmartAreaDrea();
    void do3DZoom(const QPoint& start, const QPoint& stop);
    void OnAlarmOut();
    void OnImageEnhance();
    void onClickAlarm();
    void OnClickIva();
    void OnPlayLocalVideo();
    void OnSetPlaySpeed(int speed);
    // Sound and two-way audio.
    void OnSetSound(bool on);
    void OnSetIntercom(bool on);
    void OnToggleIntercom(bool on);
    void OnFinishPlaySound(int result);

signals:
    void double_click_pane(int paneIndex);
    void click_pane(int paneIndex);
    void show_ptz(int paneIndex);
    void set_panestyle(int paneIndex);
    void show_fisheye(int paneIndex);
    void mouse_move_in_pane();
    void full_screen();
    void sys_config();
    void close_all_inthread();
    void close_wnd(int paneIndex);
    void swap_wnd(int source, int target);
    void view_CameraInfo(int paneIndex);
    void size_changed(int paneIndex);
    void play_videochn(int paneIndex, CHN_ID chn);
    void play_group(std::list<CHN_ID>& channels);
    void play_audio(CHN_ID chn);
    void play_record(int paneIndex);
    void refresh_status(int paneIndex);
    void report_event(CEventBean* event);
    void play_event(N_HWND hWnd, CEventBean* event);
    void snap_finished(QString& path);
    void record_cut(bool on, int paneIndex);
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID chn);
    void stop_intercom();
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void play_live(N_HWND hWnd, CHN_ID chn, int stream);
    void change_stream(N_HWND hWnd, int stream);
    void stop_play(N_HWND hWnd);
    void goto_preset(CHN_ID chn, int preset);
    void play_trans(N_HWND hWnd, CHN_ID chn, N_TIME_T begin, N_TIME_T end, uint playSrc, uint session);
    void download_event(N_TIME_T begin, N_TIME_T end);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd);
    void snap_all();
    void show_WndInfo();
    void sigGetMultiSeqStatus(N_BOOL& running, N_BOOL& paused);
    void sigSetMultiSeqStatus(N_BOOL running, N_BOOL paused);
    void play_file(N_HWND hWnd, QString path);
    void screen_contextmenuevent(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectActions();
    void ConnectWorker();
    // Recorded play between the playback controller and the worker.
    void ConnectPlayback();
    void StartPaneDrag();
    // The channel the pane shows: the status channel of a live pane, the
    // playback controller's of a playback pane.
    CHN_ID ShownChannel() const;
    bool HasContent() const;
    bool ShowsBarOnScreen() const;
    void ApplyCtrlPanel(bool barCounts);
    void DropFile(const QString& path);
    void ShowFailure(int code);
    // Pane commands: snapshots, instant playback, display ratio.
    void StartCentralRecording();
    void StopCentralRecording();
    void ComposeAreaZoomSnapshot(const QString& path);
    void RunManualSnap(const CSnapshotParam& settings, void (VideoPlay::*take)());
    void BackToLive();
    void SetDisplayRatio(int ratio);
    // Sound (intercom false) or two-way audio on or off, after the voice checks.
    void RequestVoice(bool on, bool intercom);

    Ui::VideoPlay* ui;
    bool m_bLive;
    int m_nPaneIndex;
    int m_nScreenId;
    int m_nStyle;
    N_HWND m_hWnd = 0;

    VideoPlayCtrl* m_pPlayCtrl = nullptr;
    VideoPlayStatus* m_pPlayStatus = nullptr;
    VideoPlayStatusBean* m_pStatusBean = nullptr;
    VideoPtzManager* m_pPtzManager = nullptr;
    ActionManager* m_pActions = nullptr;
    VideoPlaybackMgr* m_pPlaybackMgr = nullptr;
    VideoSeqDisplay* m_pSeqDisplay = nullptr;
    VideoBackThread* m_pThread = nullptr;
    VideoBackground* m_pWorker = nullptr;
    CustomSlider* m_pSlider = nullptr;
    QTimer* m_pConSnapTimer = nullptr;
    QPushButton* m_pResumeBtn = nullptr;

    QPoint m_pressPos;
    QTime m_lastResizeTime;
    // Live channel to return to when instant playback ends (64-bit id).
    CHN_ID m_lastLiveChn = -1;
    int m_lastLiveStream = STREAM_TYPE_AUTO;
    bool m_bManualSnap = false;
    bool m_bResizePending = false;
    QString m_strErrMsg;
    ISmartSearchArea* m_pSmartSearch = nullptr;
    // Event copies queued to OnReportEvent; freed here when the pane goes first.
    PayloadLedger m_pendingEvents;
    // Continuous snapshot burst.
    int m_nSnapTaken = 0;
    int m_nSnapCount = 0;
    int m_nSnapInterval = 0;
};
