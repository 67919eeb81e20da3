#pragma once
// Realtime vehicle monitoring: plate cameras played in up to four live panes,
// each playing pane subscribed to the service's vehicle analysis; the twenty
// newest passing vehicles beside them, the newest plate alarms below with a
// camera filter and the alarm's snapshot, and detail dialogs for both. Also
// the tab's registry of playing channels (channel -> the pane handles showing
// it), which the video panes of screen 11 keep up to date.

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "records_vehicle.h"
#include "svc_types.h"
#include "video/video_play_types.h"

class QListWidgetItem;
class PlayingChannelRegistry;
class VehicleAlarmRecordModel;
class VehicleLiveAlarmDetail;
class VehicleLiveSnapDetail;

namespace Ui {
class VehicleLiveForm;
}

class VehicleLiveForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static bool IsChnPlaying(CHN_ID chn);
    static PlayingChannelRegistry* PlayingRegistry();

    static constexpr int kMaxPassing = 20;
    static constexpr int kMaxAlarms = 100;

    void OnServiceEvent(CEventBean* event) override;
    void ResetForm();
    void ClosePage();
    void AddAlarmRecord(const CVehicleRecordLogInfo& record);
    void AddPassingRecord(const CVehicleRecordLogInfo& record);
    void ShowAlarmPicture(CVehicleRecordLogInfo& record);

    const QList<CVehicleRecordLogInfo>& AllAlarms() const { return m_allAlarms; }
    const QList<CVehicleRecordLogInfo>& ShownAlarms() const { return m_shownAlarms; }
    const QList<qint64>& SubscribedChannels() const { return m_subscribed; }
    VehicleLiveSnapDetail* SnapDetail() const { return m_pSnapDetail; }
    VehicleLiveAlarmDetail* AlarmDetail() const { return m_pAlarmDetail; }

signals:
    // Copies of events wait in the tab's own queue: a tab destroyed before
    // handling them still frees them.
    void report_event();

private slots:
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void on_btnSnapAll_clicked();
    void on_btnHideDown_clicked();
    void on_btnviewdetails_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd);
    void OnReportEvent();
    void OnPassingPicClicked(QListWidgetItem* item);
    void OnSelRowChanged(int row);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void OnPassingPreDetailShow();
    void OnPassingNextDetailShow();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();
    void OnDetailsShow();

private:
    void StepPassing(int step);
    void StepAlarm(int step);
    void ShowPlaceholder();
    bool PassesFilter(const CVehicleRecordLogInfo& record) const;

    Ui::VehicleLiveForm* ui;
    QList<CVehicleRecordLogInfo> m_allAlarms;
    QList<CVehicleRecordLogInfo> m_shownAlarms;
    VehicleAlarmRecordModel* m_pModel = nullptr;
    VehicleLiveSnapDetail* m_pSnapDetail = nullptr;
    VehicleLiveAlarmDetail* m_pAlarmDetail = nullptr;
    int m_nFilter = 0;
    QList<qint64> m_subscribed;
    QMutex m_eventMutex;
    QList<CVehicleRecordLogInfo*> m_events; // copies waiting for the UI thread
};
