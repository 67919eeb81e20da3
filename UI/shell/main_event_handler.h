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

#include <QObject>
#include <QString>

#include "observer.h"

class CAlarmBean;
class CEventBean;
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
    void report_event(CEventBean* event);
    void sendSoundText(QString text, qint64 alarmType);

public slots:
    void OnReportEvent(CEventBean* pEvent);

private:
    void OnSoundFailed(int code);
    static void FreeCopy(CEventBean* event);

    QThread* m_pSoundThread;
    PlaySoundHandle* m_pSoundHandle;
    bool m_bAttached = false;
};
