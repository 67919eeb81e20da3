/*
 * Turns service events into user-interface actions. OnServiceEvent runs on service threads and
 * copies only the fields each event type needs into a MainEventCopy, then queues it to itself.
 * OnReportEvent then runs on the handler's own thread: failures become popups, and alarm sound
 * texts are filled in and sent to the sound player on its own thread. The constructor starts that
 * thread with the player already moved onto it. The destructor detaches first and then stops the
 * thread. Attach and Detach share one flag, so repeated calls do nothing.
 */
#include "shell/main_event_handler.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QThread>

#include "alarmrecord/alarm_vocabulary.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/event_payload.h"
#include "shell/play_sound_handle.h"
#include "svc_codes.h"

namespace {

// Attach and Detach walk this same array, so the groups attached and detached always match.
const tagEventGroup kGroups[] = { EVENT_GROUP_ALARM_LINKAGE, EVENT_GROUP_SERVICE, EVENT_GROUP_ALARM_SOUND };

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text, std::string(), -1, std::string()));
}

// The messages belong to the main window's translation context.
QString FrameTr(const char* text)
{
    return QCoreApplication::translate("Frame", text);
}

} // namespace

MainEventHandler::MainEventHandler(IAlarmSoundOutput* output, QObject* parent)
    : QObject(parent)
    , m_pSoundThread(new QThread)
    , m_pSoundHandle(new PlaySoundHandle(output))
{
    // Queued connections must copy MainEventCopy across threads, and they can only do so once the
    // type is registered at run time.
    qRegisterMetaType<MainEventCopy>("MainEventCopy");
    m_pSoundThread->setObjectName(QStringLiteral("AlarmSound"));
    // The connection is queued although it targets this object, so a signal emitted on a service
    // thread runs OnReportEvent on the thread the handler lives on.
    connect(this, &MainEventHandler::report_event, this, &MainEventHandler::OnReportEvent, Qt::QueuedConnection);
    // Queued, so each sound request runs on the sound thread, not the caller's.
    connect(this, &MainEventHandler::sendSoundText, m_pSoundHandle, &PlaySoundHandle::OnPlayAlarmSound,
        Qt::QueuedConnection);
    // The player only signals; the notification is built here, on the user-interface thread.
    connect(m_pSoundHandle, &PlaySoundHandle::playFailed, this, &MainEventHandler::OnSoundFailed,
        Qt::QueuedConnection);
    // The player lives and dies on the sound thread.
    connect(m_pSoundThread, &QThread::finished, m_pSoundHandle, &QObject::deleteLater);
    // The player is moved before the thread starts, so its slots run on the sound thread from the
    // first event on.
    m_pSoundHandle->moveToThread(m_pSoundThread);
    m_pSoundThread->start(QThread::InheritPriority);
}

MainEventHandler::~MainEventHandler()
{
    // Detaching first stops new service events from arriving while the thread shuts down; wait()
    // then blocks until the thread's event loop has ended.
    Detach();
    m_pSoundThread->quit();
    m_pSoundThread->wait();
    delete m_pSoundThread;
}

void MainEventHandler::Attach()
{
    if (m_bAttached)
        return;
    for (tagEventGroup group : kGroups) {
        if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, group))
            ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d", group, rc);
    }
    // The flag is set even if some groups failed to attach; those failures are only logged.
    m_bAttached = true;
}

void MainEventHandler::Detach()
{
    if (!m_bAttached)
        return;
    for (tagEventGroup group : kGroups) {
        if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, group))
            ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", group, rc);
    }
    m_bAttached = false;
}

void MainEventHandler::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    // Only values are queued, because the slot runs later on another thread than the one that
    // holds event.
    MainEventCopy copy;
    copy.type = event->type;
    switch (event->type) {
    case EVENT_ALARM_PRESET_FAILED:
    case EVENT_ALARM_OUTPUT_FAILED:
    case EVENT_SERVICE_ERROR:
        // For these three types, lParam[0] carries the device and lParam[1] the service code.
        copy.deviceId = event->lParam[0];
        copy.code = event->lParam[1];
        break;
    case EVENT_ALARM_SOUND_TEXTS: {
        const CAlarmBean* alarm = eventpayload::Alarm(*event);
        // A sound event without an alarm is dropped. Without texts the list stays empty, and
        // SendAlarmSoundTexts then returns 0 and plays nothing.
        if (!alarm)
            return;
        copy.alarm = *alarm;
        if (const std::list<std::string>* texts = eventpayload::SoundTexts(*event))
            copy.texts = *texts;
        break;
    }
    default:
        // Batch results and the rest need nothing from the client.
        return;
    }
    emit report_event(copy);
}

void MainEventHandler::OnReportEvent(const MainEventCopy& event)
{
    switch (event.type) {
    case EVENT_ALARM_PRESET_FAILED:
    case EVENT_ALARM_OUTPUT_FAILED: {
        // Shown even when the device is unknown, with an empty name.
        CDeviceBean device;
        // A failed lookup is only logged; the popup still shows, with the default-constructed
        // device's name.
        if (const int rc = CServiceManager::GetInstance()->DevGetElement(event.deviceId, device))
            ORVANE_LOG(4, "DevGetElement(%lld) failed: %d", event.deviceId, rc);
        const int code = static_cast<int>(event.code);
        // QT_TRANSLATE_NOOP only marks the strings for extraction; FrameTr translates them at run
        // time in the "Frame" context. %1 is the device name and %2 the error reason.
        const char* format = event.type == EVENT_ALARM_PRESET_FAILED
            ? QT_TRANSLATE_NOOP("Frame", "Failed to go to the alarm-triggered preset of %1(%2).")
            : QT_TRANSLATE_NOOP("Frame", "Failed to trigger alarm output of %1(%2).");
        ShowFailure(FrameTr(format).arg(QString::fromStdString(device.name),
            TxtErrCode::GetInstance()->GetErrReason(code)));
        break;
    }
    case EVENT_SERVICE_ERROR:
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(static_cast<int>(event.code)));
        break;
    case EVENT_ALARM_SOUND_TEXTS:
        SendAlarmSoundTexts(event.alarm, event.texts);
        break;
    default:
        break;
    }
}

int MainEventHandler::SendAlarmSoundTexts(const CAlarmBean& alarm, const std::list<std::string>& texts)
{
    // With no texts it returns before any service lookup is made.
    if (texts.empty())
        return 0;
    QString values[5];
    // "${0}" organisation, "${1}" device, "${2}" source, "${3}" time, "${4}" type.
    const int result = GetAlarmSoundFields(alarm, values[4], values[0], values[1], values[3], values[2]);
    if (result != SVC_OK) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(result));
        return result;
    }
    // Each text becomes a separate request carrying the alarm's type.
    for (const std::string& text : texts)
        emit sendSoundText(FillSoundText(QString::fromStdString(text), values), alarm.alarmType);
    return 0;
}

QString MainEventHandler::FillSoundText(const QString& text, const QString values[5])
{
    // Only "${0}" to "${4}" match, so "${5}" stays literal and every captured index fits the
    // five-element array.
    static const QRegularExpression key(QStringLiteral("\\$\\{([0-4])\\}"));
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = key.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one. For "Alarm ${1} at ${3}" with
        // values[1]="Cam" and values[3]="12:00", the result is "Alarm  Cam  at  12:00 ".
        out += text.midRef(last, match.capturedStart() - last);
        out += QLatin1Char(' ') + values[match.capturedRef(1).toInt()] + QLatin1Char(' ');
        last = match.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

int MainEventHandler::GetAlarmSoundFields(const CAlarmBean& alarm, QString& typeName, QString& orgName,
    QString& devName, QString& alarmTime, QString& sourceName)
{
    CServiceManager* service = CServiceManager::GetInstance();
    long long devId = alarm.sourceId;
    // When the alarm does not come from a device, sourceId is a channel, and the channel's device
    // is looked up instead.
    if (!service->IsDeviceAlarm(alarm.alarmType, alarm.sourceId)) {
        CChannelBean channel;
        if (const int result = service->GetChnInfo(alarm.sourceId, channel))
            return result;
        devId = channel.devId;
    }
    CDeviceBean device;
    // The lookups stop at the first failure, and outputs set before it keep their values. For
    // example, devName is already filled when the organisation lookup fails.
    if (const int result = service->DevGetElement(devId, device))
        return result;
    devName = QString::fromStdString(device.name);
    COrgBean org;
    if (const int result = service->OrgGetOrgBean(device.orgId, org))
        return result;
    orgName = QString::fromStdString(org.name);
    typeName = AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, -1);
    alarmTime = QString::fromStdString(alarm.alarmTime);
    sourceName = QString::fromStdString(alarm.sourceName);
    return 0;
}

// This runs on the handler's thread through the queued connection, even though the player failed
// on the sound thread.
void MainEventHandler::OnSoundFailed(int code)
{
    ShowFailure(TxtErrCode::GetInstance()->GetErrText(code));
}

bool MainEventHandler::IsCelebrateKey(int key, Qt::KeyboardModifiers modifiers, const QDate& today)
{
    const Qt::KeyboardModifiers needed = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // The mask demands all three modifiers but ignores any others, such as Meta. Month 7 matches
    // July of any year.
    return key == Qt::Key_C && (modifiers & needed) == needed && today.month() == 7;
}

#include "moc_main_event_handler.cpp"
