#pragma once
// The "Latest Alarm" tab: the 300 newest alarms the service reports, newest
// first, filtered by level, acknowledged through the acknowledge dialog, with
// the alarm-sound switch and a recording preview per row. Bursts of alarms
// are shown by one refresh a second. The alarms and the switch are kept by a
// listener that may have gathered them before the tab was built.

#include <QList>
#include <QWidget>

#include "alarmrecord/alarm_link_side.h"
#include "alarmrecord/latest_alarm_list.h"
#include "alarmrecord/latest_alarm_listener.h"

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

class AlarmRecordLatest : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = LatestAlarmListener::kMaxAlarms;
    static constexpr int kRefreshDelayMs = 1000;

    // With its own listener, listening from now on.
    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    // Shows what the listener gathered and follows it; a null listener is as
    // the constructor above. The listener outlives the tab.
    AlarmRecordLatest(LatestAlarmListener* listener, QWidget* parent);
    ~AlarmRecordLatest() override;

    // After a login: empty lists, every level shown, the acknowledge right
    // read. A listener of another owner was emptied by it when the login began.
    void Reset();

    LatestAlarmListener* GetListener() const { return m_pListener; }
    ALarmRecordModelEx* GetModel() const { return m_pModel; }
    AlarmRecordViewEx* GetView() const;
    const LatestAlarmList& GetFullList() const { return m_pListener->Alarms(); }
    const LatestAlarmList& GetShownList() const { return m_shown; }
    bool IsSoundOn() const { return m_pListener->IsSoundOn(); }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    int GetRefreshCount() const { return m_nRefreshCount; }
    CustomCheck* GetSelectAll() const { return m_pSelectAll; }
    AlarmLevelCheck* GetLevelCheck(int level) const { return m_levelChecks.value(level); }
    AlarmRecordLinkAction* GetLinkAction() const { return m_side.action; }

signals:
    void ResetCtrlSignal();

public slots:
    void OnRefreshAllDelay();
    // The listener's list grew; an alarm that left it takes its tick along.
    void OnAlarmAdded();
    void OnAlarmDropped(qint64 alarmId);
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
    LatestAlarmListener* m_pListener;
    bool m_bOwnListener;
    LatestAlarmList m_shown;
    ALarmRecordModelEx* m_pModel;
    AlarmDelegate* m_pDelegate;
    CustomCheck* m_pSelectAll;
    QList<AlarmLevelCheck*> m_levelChecks;
    QTimer* m_pTimer;
    AlarmLinkSide m_side; // the linked pictures beside the table, hidden
    bool m_bRefreshPending = false;
    bool m_bShownStale = false;
    int m_nLastSection = 1;
    int m_nRefreshCount = 0;
};
