#pragma once
// The alarm live-view pop-up: alarms whose linkage asks for live view (the
// 300 newest), the channels of the current one playing in a grid of its own,
// each pane stopped when its time is up. The view and the layout can be
// locked; an older alarm can be replayed. Ids stay 64-bit throughout.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "observer.h"
#include "records_alarm.h"
#include "records_event.h"

class AlarmLinkDevModelEx;
class AlarmSrcDevModelEx;
class LiveVideoManager;
class PlayCtrlLayout;
class QTimer;
class TableViewEx;
namespace Ui {
class AlarmViewWidget;
}

// An alarm and its live-view actions, as the pop-up keeps them; queued by
// value, so a report still queued when the pop-up goes leaves nothing behind.
struct AlarmLiveReport {
    CAlarmBean alarm;
    QList<CLinkLiveBean> actions;
};
Q_DECLARE_METATYPE(AlarmLiveReport)

class AlarmViewWidget : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kMaxPanes = 64;
    static constexpr int kRefreshDelayMs = 1000;

    // screenId: the video screen of the pop-up's panes (the main window gives
    // 5). listens: it takes the service's live-view events itself; the main
    // window's listener, which hears them from start-up on, hands them on
    // instead (OnReportEvent).
    explicit AlarmViewWidget(int screenId, QWidget* parent = nullptr, bool listens = true);
    ~AlarmViewWidget() override;

    // After every login: lists, panes and locks cleared.
    void Reset();
    void OnServiceEvent(CEventBean* event) override; // service thread

    int GetScreenId() const { return m_nScreenId; }
    int GetResetCount() const { return m_nResetCount; }
    const QList<CAlarmBean>& GetAlarms() const { return m_alarmList; }
    const QList<qint64>& GetLinkedChannels() const { return m_linkChnList; }
    const CAlarmBean& GetCurrentAlarm() const { return m_curAlarm; }
    // The pane grid, made on the first call if no alarm has wanted it yet.
    LiveVideoManager* GetVideo();
    bool HasGrid() const { return m_bGridReady; }
    TableViewEx* GetAlarmTable() const;
    TableViewEx* GetLinkTable() const;
    bool IsRefreshPending() const { return m_bRefreshPending; }
    bool IsCountdownRunning() const;
    int GetTick() const { return m_nTick; }

    // New alarms refresh the pop-up only while set; the main window writes it.
    bool m_bLinkVideo = true;
    // The pop-up is in its own full-screen mode.
    bool m_bFullScreen = false;

signals:
    void report_event(const AlarmLiveReport& report);
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint64 channel);

public slots:
    // One second of the countdown (the repeating timer calls it).
    void OnTimeout();
    void OnRefresh();
    void RefreshWindow(const QModelIndex& index);
    void OnLockWindow(bool lock);
    void OnAutoRefreshWindow(bool notAuto);
    void OnMaximize();
    void OnFullScreen();
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    // An alarm and its live-view actions, on the user-interface thread.
    void OnReportEvent(const AlarmLiveReport& report);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Initialises the grid once: panes, their windows and tools cost start-up time.
    void EnsureGrid();
    void RequestRefresh(bool replay);
    void PlayLinkLive(const QList<CLinkLiveBean>& actions);

    Ui::AlarmViewWidget* m_pUi;
    int m_nScreenId;
    bool m_bListens;
    int m_nResetCount = 0;
    bool m_bGridReady = false;
    PlayCtrlLayout* m_pLayoutPicker = nullptr; // made with the grid
    AlarmSrcDevModelEx* m_pSrcModel;
    AlarmLinkDevModelEx* m_pLinkModel;
    QList<CAlarmBean> m_alarmList;
    QMap<qint64, QList<CLinkLiveBean>> m_linkMap; // by alarm id
    QList<qint64> m_linkChnList;
    bool m_bAuto = true;
    bool m_bLockLayout = false;
    bool m_bRefreshPending = false;
    bool m_bReplay = false;
    CAlarmBean m_curAlarm;
    QTimer* m_pTimer;
    QList<int> m_durationList;
    int m_nTick = 0;
    int m_nMaxDuration = -1;
    bool m_bMaximized = false;
    QPoint m_normalPos;
    QRect m_normalRect { 0, 0, 1160, 680 };
};
