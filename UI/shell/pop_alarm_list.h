#pragma once
// The pop-up alarm list: the ten latest alarms of the service library, newest
// first, and the alarm mail that each alarm trap turns into. The mail thread
// runs for as long as the list exists, shown or not.

#include <QList>
#include <QWidget>

#include "alarmrecord/latest_alarm_list.h"
#include "common/queued_records.h"
#include "service_manager.h"

class ALarmRecordModelEx;
class AlarmRecordViewEx;
class SendEmailThread;
class QTimer;

namespace Ui {
class PopAlarmList;
}

class PopAlarmList : public QWidget, public IObserver<CAlarmBean>, public IObserver<CEventBean> {
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 10;
    static constexpr int kRefreshDelayMs = 1000;

    explicit PopAlarmList(QWidget* parent = nullptr);
    ~PopAlarmList() override;

    // Empties the list; called after each login.
    void ClearAlarms();
    // Parent window of the alarm preview windows.
    void SetMainFrame(QWidget* frame);

    // Service threads: copy and queue.
    void OnAlarmEvent(CAlarmBean* alarm) override;
    void OnServiceEvent(CEventBean* event) override;

    // The letter for a trap; device, type and level names are HTML-escaped.
    static CEmailLetter ComposeMail(const CAlarmTrapBean& trap);

    const QList<CAlarmBean>& GetAlarms() const { return listAlarm.Alarms(); }
    ALarmRecordModelEx* GetModel() const { return m_pModel; }
    AlarmRecordViewEx* GetView() const;
    SendEmailThread* GetMailThread() const { return m_pMailThread; }
    bool IsRefreshPending() const { return bRefreshPending; }

signals:
    void hiddenSelf();
    void showAlarmRecSig();
    void alarm_report(const CAlarmBean& alarm);
    void trap_report(const CAlarmTrapBean& trap);

public slots:
    void OnAlarmReport(const CAlarmBean& alarm);
    void OnTrapReport(const CAlarmTrapBean& trap);
    void showAlarmRecFromView();
    void onHeaderClicked(int column);
    void mouseEnterListView(const QModelIndex& index);
    void OnRefreshAllDelay();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::PopAlarmList* ui;
    LatestAlarmList listAlarm;
    ALarmRecordModelEx* m_pModel;
    QTimer* pRefreshTimer;
    bool bRefreshPending = false;
    SendEmailThread* m_pMailThread;
};
