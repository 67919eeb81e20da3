#pragma once
// The main window's service events: failures of alarm-linked actions and
// service errors become notifications, and the alarm texts that come with an
// alarm become sound requests for the alarm sound player on its own thread.
//
// The main window owns one, calls Attach() as the last step of its
// constructor (alarm linkage, service and alarm sound groups) and lets the
// destructor detach first.

#include <list>
#include <string>

#include <QMetaType>
#include <QObject>
#include <QString>

#include "observer.h"
#include "records_alarm.h"
#include "records_event.h"

// What a service event hands to the user-interface thread: values only, so a
// copy still queued when the handler goes is freed with the queue.
struct MainEventCopy {
    int type = 0;
    long long deviceId = 0; // types 13, 14: the device
    long long code = 0; // types 13, 14, 91: the service code
    CAlarmBean alarm; // type 43
    std::list<std::string> texts; // type 43: the sound texts
};
Q_DECLARE_METATYPE(MainEventCopy)

class IAlarmSoundOutput;
class PlaySoundHandle;
class QDate;
class QThread;

class MainEventHandler : public QObject, public IObserver<CEventBean> {
    Q_OBJECT
public:
    // The sound output goes to the player (alarmsound::CreateOutput's when null).
    explicit MainEventHandler(IAlarmSoundOutput* output = nullptr, QObject* parent = nullptr);
    // Detaches, then stops the sound thread; the player goes with it.
    ~MainEventHandler() override;

    void Attach();
    void Detach();

    // Service threads: copies what the event type needs and queues it.
    void OnServiceEvent(CEventBean* event) override;

    // Fills the placeholders "${0}" to "${4}" of every text and sends each as
    // a sound request. 0, or the service code that stopped it (shown).
    int SendAlarmSoundTexts(const CAlarmBean& alarm, const std::list<std::string>& texts);
    // 0, or the first failing service code.
    int GetAlarmSoundFields(const CAlarmBean& alarm, QString& typeName, QString& orgName, QString& devName,
        QString& alarmTime, QString& sourceName);
    // Each placeholder replaced by its value with one blank on either side, in
    // one pass: a value that looks like a placeholder stays as it is.
    static QString FillSoundText(const QString& text, const QString values[5]);

    // Shift+Control+Alt+C in July shows the celebration (other modifiers ignored).
    static bool IsCelebrateKey(int key, Qt::KeyboardModifiers modifiers, const QDate& today);

    PlaySoundHandle* GetSoundHandle() const { return m_pSoundHandle; }
    QThread* GetSoundThread() const { return m_pSoundThread; }

signals:
    void report_event(const MainEventCopy& event);
    void sendSoundText(QString text, qint64 alarmType);

public slots:
    void OnReportEvent(const MainEventCopy& event);

private:
    void OnSoundFailed(int code);

    QThread* m_pSoundThread;
    PlaySoundHandle* m_pSoundHandle;
    bool m_bAttached = false;
};
