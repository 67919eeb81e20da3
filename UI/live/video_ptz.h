#pragma once
// The PTZ control panel that floats beside a live pane (or sits on a wall
// page): eight directions around a stop button, zoom and focus, speed, five
// auxiliary switches, 3D positioning on the pane, and two tabs: presets
// (go to, add, delete) and patrols (routes started, stopped, added, edited
// and deleted; the recorded patrol recorded and replayed). The patrol tab
// follows the camera's patrol state (events 75/76 of group 16) while shown.

#include <QPoint>

#include <atomic>
#include <list>

#include "observer.h"
#include "records_event.h"
#include "records_ptz.h"
#include "video/ptz_panel_base.h"

class LivePatrolRoute;
class QPushButton;
namespace Ui {
class VideoPtz;
}

class VideoPtz : public PtzPanelBase, public IObserver<CEventBean> {
    Q_OBJECT

public:
    static constexpr int kWidth = 411;
    static constexpr int kCollapsedHeight = 153;
    static constexpr int kExpandedHeight = 243;
    static constexpr int kMaxRoutesListed = 16; // 15 routes and the recorded patrol

    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    void SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd) override;

    CHN_ID GetChn() const { return m_lChnId; }
    N_HWND GetHwnd() const { return m_hwnd; }
    QString GetTitle() const;
    int GetCurrentTab() const { return m_nCurrentTab; }
    int GetRunningPatrol() const { return m_nRunningPatrol; }
    LivePatrolRoute* GetPatrolRouteDlg() const { return m_pPatrolRoute; }
    // Idle, Running or Recording, as the patrol tab shows it.
    enum PatrolState { PatrolIdle, PatrolRunning, PatrolRecording };
    PatrolState GetPatrolState() const;

    void OnServiceEvent(CEventBean* event) override;

    // Helpers shared with the patrol tab.
    void SendPtzCmd(int code);
    void SetCtrlsDisabled(bool disabled);
    void SetPatrolCtrlsEnabled(bool enabled);
    void Refresh3DStatus();
    void Reset3DStatus();

signals:
    void report_event();
    void lStopPreview(int number);

public slots:
    void OnSetInfoTimeOut();
    void set3DOffSlot(int lWndId);
    // Presets and patrols; the patrol route dialog reaches them too.
    void OnGetPresetList();
    void OnGotoPreset(int lResId, bool bIndexVal);
    void OnNewPreset(QWidget* qWidget);
    void OnGetPatrolList();
    void getCurrentInfo(int index = 0);
    N_BOOL OnStartPatrol(int lCurrentCruiseId);
    void OnStopPatrol(int lCurrentCruiseId, bool bPreview = false);
    void OnDelPatrol(int lCurrentCruiseId);
    void OnClosePatrolRoute();
    void OnSetCruiseInfo(int number);
    void updateCruiseStatus();

private slots:
    void on_btnClose_clicked();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void OnBtnReleased();
    void on_btnStop_clicked();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    void OnSetSpeed(int value);
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void on_btn3D_clicked();
    void on_btn3DOff_clicked();
    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();
    void on_btnGotoPreset_clicked();
    void on_btnAddPreset_clicked();
    void on_btnDelPreset_clicked();
    void on_btnStartPatrol_clicked();
    void on_stopBtn_clicked();
    void on_btnDelPatrol_clicked();
    void on_btnAddPatrol_clicked();
    void on_btnPatrolEdit_clicked();
    void on_btnRec_clicked();
    void on_stopRecordBtn_clicked();
    void on_btnWatch_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFailure(int code) const;
    void ShowMessage(int type, const QString& text) const;
    // Sends a switch command; the pair swaps only when the camera took it.
    void Switch(int code, QPushButton* shown, QPushButton* hidden);
    void Press(int code);
    void SelectPatrolEntry(int number);
    void AddPatrolEntry(int number, const QString& name);
    void ShowRunning();
    void ShowIdle();
    LivePatrolRoute* OpenPatrolRoute();
    QString RouteName(int number) const;

    Ui::VideoPtz* ui;
    std::atomic<long long> m_lChnId { -1 };
    N_HWND m_hwnd = 0;
    int m_nRecordCruise = 0;
    int m_nFocusMoving = 0;
    int m_nZoomMoving = 0;
    QPoint m_pressPoint;
    std::atomic<int> m_nCurrentTab { 0 };
    std::atomic<int> m_nStatusEventPending { 0 };
    std::list<CCruiseBean> m_patrols;
    int m_nSelPatrol = -1;
    QString m_strSelPatrol;
    int m_nRunningPatrol = -1;
    LivePatrolRoute* m_pPatrolRoute = nullptr;
    CTrackCruiseBean m_recorded;
    int m_nListRefreshPending = 0;
    int m_nStartedHere = 0;
};
