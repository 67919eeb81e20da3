#pragma once
// Realtime face monitoring: face cameras played in up to four live panes,
// each playing pane subscribed to the service's face events; the ten newest
// snapshots beside them and the newest matches in blacklist and whitelist
// lists with a camera filter and a comparison card. Also the face pages'
// registry of playing channels (channel -> the pane handles showing it),
// which the video panes of screen 9 keep up to date.

#include <QList>
#include <QMutex>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "records_face.h"
#include "svc_types.h"
#include "video/video_play_types.h"

class QButtonGroup;
class QListWidgetItem;
class PlayingChannelRegistry;
class FaceBlackAlarmRecordModel;
class FaceLiveSnapDetail;
class FaceWhiteAlarmRecordModel;

namespace Ui {
class FaceLiveForm;
}

class FaceLiveForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    FaceLiveSnapDetail* SnapDetail() const { return m_pSnapDetail; }

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static PlayingChannelRegistry* PlayingRegistry();

    static constexpr int kMaxSnapshots = 10;
    static constexpr int kMaxAlarms = 100;

    void InitPage();
    void ResetPage();
    void AddSnapshot(const CFaceSnapLogInfo& record);
    void AddAlarm(const CFaceAlarmLogInfo& record);
    void SwitchAlarmTable(int table);

    const QList<CFaceBalckAlarmInfo>& AllBlack() const { return m_allBlack; }
    const QList<CFaceWhiteAlarmInfo>& AllWhite() const { return m_allWhite; }
    const QList<CFaceBalckAlarmInfo>& ShownBlack() const { return m_shownBlack; }
    const QList<CFaceWhiteAlarmInfo>& ShownWhite() const { return m_shownWhite; }
    const QList<CHN_ID>& CurrentCameras() const { return m_currentCameras; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    // Copies of events wait in the page's own queue: a page destroyed before
    // handling them still frees them.
    void report_event();

public slots:
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd);
    void OnGetAlarmDetial(qint64 alarmId);

private slots:
    void OnReportEvent();
    void onSnapPicClicked(QListWidgetItem* item);
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void OnBSelRowChanged(int row);
    void OnWSelRowChanged(int row);
    void OnAlarmFilter();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();
    void OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnSnapPreDetailShow();
    void OnSnapNextDetailShow();

private:
    void StepSnapshot(int step);

    void ApplyFilter();
    void SelectFirstOrHideCard(bool black);

    Ui::FaceLiveForm* ui;
    QButtonGroup* m_pTabGroup = nullptr;
    QList<CFaceBalckAlarmInfo> m_allBlack;
    QList<CFaceWhiteAlarmInfo> m_allWhite;
    QList<CFaceBalckAlarmInfo> m_shownBlack;
    QList<CFaceWhiteAlarmInfo> m_shownWhite;
    FaceBlackAlarmRecordModel* m_pBlackModel = nullptr;
    FaceWhiteAlarmRecordModel* m_pWhiteModel = nullptr;
    FaceLiveSnapDetail* m_pSnapDetail = nullptr;
    int m_nAlarmTable = 0;
    int m_nAlarmFilter = 0;
    QList<CHN_ID> m_currentCameras;
    QMutex m_eventMutex;
    QList<CEventBean*> m_events; // copies waiting for the UI thread
};
