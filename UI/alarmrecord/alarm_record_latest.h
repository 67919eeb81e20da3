#pragma once
// The "Latest Alarm" tab: the 300 newest alarms the service reports, newest
// first, filtered by level, acknowledged through the acknowledge dialog, with
// the alarm-sound switch and a recording preview per row. Bursts of alarms
// are shown by one refresh a second.

#include <QList>
#include <QWidget>

#include <atomic>

#include "alarmrecord/alarm_link_side.h"
#include "alarmrecord/latest_alarm_list.h"
#include "common/queued_records.h"
#include "observer.h"
#include "records_alarm.h"

class ALarmRecordModelEx;
class AlarmDelegate;
class AlarmLevelCheck;
class AlarmRecordLinkAction;
class AlarmRecordViewEx;
class CustomCheck;
class QTimer;
namespace Ui {
class AlarmRecordLatest;
}

class AlarmRecordLatest : public QWidget, public IObserver<CAlarmBean>, public IObserver<int> {
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kRefreshDelayMs = 1000;

    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    ~AlarmRecordLatest() override;

    // After a login: empty lists, every level shown, the acknowledge right read.
    void Reset();

    void OnAlarmEvent(CAlarmBean* alarm) override; // service thread
    void OnAlarmSoundEvent(int* value) override; // service thread

    ALarmRecordModelEx* GetModel() const { return m_pModel; }
    AlarmRecordViewEx* GetView() const;
    const LatestAlarmList& GetFullList() const { return m_full; }
    const LatestAlarmList& GetShownList() const { return m_shown; }
    bool IsSoundOn() const { return m_bSound.load(); }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    int GetRefreshCount() const { return m_nRefreshCount; }
    CustomCheck* GetSelectAll() const { return m_pSelectAll; }
    AlarmLevelCheck* GetLevelCheck(int level) const { return m_levelChecks.value(level); }
    AlarmRecordLinkAction* GetLinkAction() const { return m_side.action; }

signals:
    void alarm_report(const CAlarmBean& alarm);
    void alarmSound_changed();
    void ResetCtrlSignal();

public slots:
    void OnRefreshAllDelay();
    void OnAlarmReport(const CAlarmBean& alarm);
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(const QModelIndex& index);
    void removeData_slot();
    void onLateViewHeaderClicked(int column);
    void OnClickAlarmSound();
    void UpdateAlarmSound();
    void mouseEnterLatestTableView(const QModelIndex& index);
    void OnSelectLevelAll();
    void OnSelectLevel();
    void on_btnDivider_clicked();
    // The level row makes room when the picture area beside the table shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs the acknowledge dialog for the ids; true when they were acknowledged.
    bool Acknowledge(const std::list<long long>& ids);
    // The alarms leave both lists (the first of each id) and their ticks.
    void RemoveAlarms(const QList<qint64>& ids);

    Ui::AlarmRecordLatest* ui;
    LatestAlarmList m_full;
    LatestAlarmList m_shown;
    ALarmRecordModelEx* m_pModel;
    AlarmDelegate* m_pDelegate;
    CustomCheck* m_pSelectAll;
    QList<AlarmLevelCheck*> m_levelChecks;
    QTimer* m_pTimer;
    AlarmLinkSide m_side; // the linked pictures beside the table, hidden
    std::atomic<bool> m_bSound { true };
    bool m_bRefreshPending = false;
    bool m_bShownStale = false;
    int m_nLastSection = 1;
    int m_nRefreshCount = 0;
};
