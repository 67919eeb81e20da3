/*
 * A widget that keeps the latest alarms in a LatestAlarmList, shown through ALarmRecordModelEx,
 * and turns alarm traps into mails for a SendEmailThread. Service threads call OnAlarmEvent and
 * OnServiceEvent, which copy the data into signals queued to this object. OnAlarmReport and
 * OnTrapReport therefore run on the widget's own thread. New alarms schedule one delayed refresh
 * while the list is visible, and showing the list refreshes it at once.
 */
#include "shell/pop_alarm_list.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTimer>

#include "alarmrecord/alarm_delegate.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_record_view_ex.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "kit/abandoned_threads.h"
#include "shell/event_payload.h"
#include "shell/send_email_thread.h"
#include "svc_codes.h"
#include "ui_pop_alarm_list.h"

namespace {

const int kMailStopWaitMs = 3000;

} // namespace

PopAlarmList::PopAlarmList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopAlarmList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));

    // The model and the delegate read listAlarm through pointers, so they see each change without
    // copying.
    m_pModel = new ALarmRecordModelEx(ui->alarmList, &listAlarm);
    m_pModel->listLevel = { 0, 1, 2, 3, 4 };
    ui->alarmList->setModel(m_pModel);
    auto* delegate = new AlarmDelegate(ui->alarmList);
    delegate->SetView(ui->alarmList);
    delegate->SetAlarmList(&listAlarm.Alarms());
    ui->alarmList->setItemDelegate(delegate);

    ui->alarmList->setColumnHidden(ALarmRecordModelEx::COL_CHECK, true);
    ui->alarmList->setColumnWidth(ALarmRecordModelEx::COL_TIME, 180);
    ui->alarmList->setColumnWidth(ALarmRecordModelEx::COL_SOURCE, 200);
    ui->alarmList->setColumnWidth(ALarmRecordModelEx::COL_TYPE, 200);
    ui->alarmList->setColumnWidth(ALarmRecordModelEx::COL_REMARKS, 150);
    ui->alarmList->setColumnHidden(ALarmRecordModelEx::COL_REMARKS, true);
    ui->alarmList->verticalHeader()->setDefaultSectionSize(36);
    ui->alarmList->setSortingEnabled(false);

    // The connections are queued even though sender and receiver are the same object: the emits
    // come from service threads, and queuing runs the slots on this widget's thread.
    connect(this, &PopAlarmList::alarm_report, this, &PopAlarmList::OnAlarmReport, Qt::QueuedConnection);
    connect(this, &PopAlarmList::trap_report, this, &PopAlarmList::OnTrapReport, Qt::QueuedConnection);
    connect(ui->alarmList, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(ui->alarmList, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(ui->alarmList->horizontalHeader(), &QHeaderView::sectionPressed, this, &PopAlarmList::onHeaderClicked);
    connect(ui->alarmList, &QAbstractItemView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(ui->alarmList, &AlarmRecordViewEx::openPreviewSig, m_pModel, &ALarmRecordModelEx::openPreviewSlot);

    // The timer has no parent, which is why the destructor deletes it explicitly.
    pRefreshTimer = new QTimer;
    pRefreshTimer->setSingleShot(true);
    connect(pRefreshTimer, &QTimer::timeout, this, &PopAlarmList::OnRefreshAllDelay);

    m_pMailThread = new SendEmailThread;
    m_pMailThread->start(QThread::InheritPriority);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->AlarmAttachEvent(this))
        ORVANE_LOG(4, "AlarmAttachEvent failed: %d; the pop-up alarm list stays empty", rc);
    if (const int rc = svc->AttachServiceEvent(this, EVENT_GROUP_POP_ALARM))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no alarm mails", EVENT_GROUP_POP_ALARM, rc);
}

PopAlarmList::~PopAlarmList()
{
    // Detaching comes first, so no new service callback arrives while the timer and mail thread
    // are torn down.
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->AlarmDetachEvent(this))
        ORVANE_LOG(4, "AlarmDetachEvent failed: %d", rc);
    if (const int rc = svc->DetachServiceEvent(this, EVENT_GROUP_POP_ALARM))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_POP_ALARM, rc);
    delete pRefreshTimer;

    // The thread is asked to stop, then given up to 3000 ms to end.
    m_pMailThread->Stop();
    if (m_pMailThread->wait(kMailStopWaitMs)) {
        delete m_pMailThread;
    } else {
        // The library is still inside SendMail: the thread ends after it and
        // deletes itself; it is never killed.
        ORVANE_LOG(3, "Alarm mail thread still sending; it ends on its own");
        connect(m_pMailThread, &QThread::finished, m_pMailThread, &QObject::deleteLater);
        // The thread may have finished between the timed wait and the connect. In that case
        // finished was already emitted and deleteLater would never run, so the thread is deleted
        // here.
        if (m_pMailThread->isFinished()) {
            m_pMailThread->wait();
            delete m_pMailThread;
        } else {
            // A thread still running is handed to abandonedthreads::Add and goes on until it
            // finishes.
            abandonedthreads::Add(m_pMailThread);
        }
    }
    delete ui;
    delete m_pModel;
}

AlarmRecordViewEx* PopAlarmList::GetView() const
{
    return ui->alarmList;
}

void PopAlarmList::SetMainFrame(QWidget* frame)
{
    m_pModel->SetMainFrame(frame);
}

void PopAlarmList::OnAlarmEvent(CAlarmBean* alarm)
{
    // A null alarm is ignored. The signal carries a copy of the alarm to the queued slot.
    if (alarm)
        emit alarm_report(*alarm);
}

void PopAlarmList::OnServiceEvent(CEventBean* event)
{
    // Only alarm-trap events become mails; every other event type is dropped.
    if (!event || event->type != EVENT_ALARM_TRAP)
        return;
    const CAlarmTrapBean* trap = eventpayload::Trap(*event);
    // An event without a trap payload sends no mail.
    if (!trap)
        return;
    emit trap_report(*trap);
}

void PopAlarmList::OnAlarmReport(const CAlarmBean& alarm)
{
    listAlarm.Prepend(alarm);
    // Trimming happens only once a prepend takes the list past kMaxAlarms, for example on the
    // eleventh alarm.
    if (listAlarm.Size() > kMaxAlarms) {
        listAlarm.TrimOldest(kMaxAlarms, QDateTime::currentMSecsSinceEpoch());
        // Ticks of alarms that left the list mean nothing any more.
        QList<qint64> kept;
        // Checked ids are kept only for alarms still in the list after trimming.
        for (const CAlarmBean& a : listAlarm.Alarms()) {
            if (m_pModel->listChecked.contains(a.alarmId))
                kept.append(a.alarmId);
        }
        m_pModel->listChecked = kept;
    }
    // A burst of alarms costs a single Refresh: the first alarm starts the one-second timer, and
    // the flag keeps later ones from restarting it. A hidden list schedules nothing because
    // showEvent refreshes it.
    if (isVisible() && !bRefreshPending) {
        bRefreshPending = true;
        pRefreshTimer->start(kRefreshDelayMs);
    }
}

void PopAlarmList::OnRefreshAllDelay()
{
    bRefreshPending = false;
    m_pModel->Refresh();
}

void PopAlarmList::showEvent(QShowEvent* event)
{
    // The list refreshes itself before the base class handles the show.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void PopAlarmList::ClearAlarms()
{
    // Clearing also drops the checked ids and any pending timer, then refreshes at once.
    listAlarm.Clear();
    m_pModel->listChecked.clear();
    bRefreshPending = false;
    pRefreshTimer->stop();
    m_pModel->Refresh();
}

void PopAlarmList::OnTrapReport(const CAlarmTrapBean& trap)
{
    // The letter is queued, and sending happens on the mail thread.
    m_pMailThread->AddMail(ComposeMail(trap));
}

CEmailLetter PopAlarmList::ComposeMail(const CAlarmTrapBean& trap)
{
    // The mail still goes out, with an empty source, when the device is unknown.
    CDeviceBean device;
    // On failure the device stays default-constructed, so its name is empty.
    if (const int rc = CServiceManager::GetInstance()->DevGetElement(trap.devId, device))
        ORVANE_LOG(4, "DevGetElement(%lld) failed: %d; the alarm mail names no source", trap.devId, rc);
    // Values are HTML-escaped because the body is joined with <br> tags as HTML.
    const QStringList parts {
        tr("Alarm Time: %1").arg(QString::fromStdString(trap.alarmTime).toHtmlEscaped()),
        tr("Alarm Source: %1").arg(QString::fromStdString(device.name).toHtmlEscaped()),
        tr("Alarm Type: %1").arg(AlarmVocabulary::GetAlarmTypeName(0, trap.alarmType, 0).toHtmlEscaped()),
        tr("Alarm Level: %1").arg(AlarmVocabulary::GetAlarmLevelName(trap.alarmLevel).toHtmlEscaped()),
    };
    CEmailLetter letter;
    letter.subject = tr("Alarm Mail").toStdString(); // in the client's language, like the body
    letter.content = parts.join(QStringLiteral("<br>")).toStdString();
    return letter;
}

void PopAlarmList::showAlarmRecFromView()
{
    emit showAlarmRecSig();
}

void PopAlarmList::onHeaderClicked(int column)
{
    Q_UNUSED(column);
    // Pressing a header only hides the sort indicator, since sorting is turned off.
    ui->alarmList->horizontalHeader()->setSortIndicatorShown(false);
}

void PopAlarmList::mouseEnterListView(const QModelIndex& index)
{
    // The hover row is stored in the model, and the viewport is repainted so the change shows at
    // once.
    m_pModel->SetHoverRow(index.row());
    ui->alarmList->viewport()->update();
}

#include "moc_pop_alarm_list.cpp"
