/*
 * Drives the pop-up area's two pages, the alarm list and the message list, which sit in one
 * stacked widget at the VIEW_ALARM and VIEW_MESSAGE indexes. The status bar's buttons, PopInfo's
 * history request and the close button show, swap or hide them. The alarm-sound state is an atomic
 * int written both on the GUI thread and by the service's observer callback; the callback raises
 * alarmSound_changed, and UpdateAlarmSound redraws the button on the GUI thread.
 */
#include "shell/frame_pop.h"

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/pop_alarm_list.h"
#include "shell/pop_info_list.h"
#include "svc_codes.h"
#include "ui_frame_pop.h"

namespace {

const char* const kSoundOnStyle = "QPushButton{background-image: url(:/pic/video/sound_on_normal.png);border:0px;}";
const char* const kSoundOnHover = "QPushButton:hover{background-image: url(:/pic/video/sound_on_active.png);}";
const char* const kSoundOffStyle = "QPushButton{background-image: url(:/pic/video/sound_off_normal.png);border:0px;}";
const char* const kSoundOffHover = "QPushButton:hover{background-image: url(:/pic/video/sound_off_active.png);}";
const int kStyleGap = 37;

} // namespace

FramePop::FramePop(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FramePop)
{
    ui->setupUi(this);
    ui->checkLinkView->setText(tr("Display Link Video"));
    // Renamed for the style sheet once setupUi has joined on_pushButton_clicked.
    ui->pushButton->setObjectName(QStringLiteral("CloseBtn1"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);

    // Made in the stack: a list moved there would be styled again whole.
    m_pAlarmList = new PopAlarmList(ui->stackedWidget);
    // Inserted at the enum's indexes so ShowView can pass the view straight to setCurrentIndex.
    ui->stackedWidget->insertWidget(VIEW_ALARM, m_pAlarmList);
    m_pInfoList = new PopInfoList(ui->stackedWidget);
    ui->stackedWidget->insertWidget(VIEW_MESSAGE, m_pInfoList);

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_pAlarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    // Self-connection with the default connection type: when OnAlarmSoundEvent emits from the
    // service's thread, the slot is queued to this object's thread, so the style sheet is only
    // touched on the GUI thread.
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(ui->checkLinkView, &CustomCheck::toggled, this, &FramePop::showLinkView);

    // Set after the connection, so a state change of the box at start-up already passes through
    // showLinkView and showViewSig.
    ui->checkLinkView->setChecked(true);

    // Registers this object as the observer whose OnAlarmSoundEvent the service calls; the
    // destructor detaches it before ui is deleted.
    if (const int rc = CServiceManager::GetInstance()->AlarmSoundAttachEvent(this))
        ORVANE_LOG(4, "AlarmSoundAttachEvent failed: %d; the sound button misses changes", rc);

    // Unreadable settings show the switch at the service's default (on).
    CAlarmParam param;
    if (const int rc = SysConfigAccess::Get(param))
        ORVANE_LOG(4, "GetSysConfig(alarm) failed: %d", rc);
    m_bAlarmSound.storeRelease(param.enableSound != 0 ? 1 : 0);
    UpdateAlarmSound();
}

FramePop::~FramePop()
{
    if (const int rc = CServiceManager::GetInstance()->AlarmSoundDetachEvent(this))
        ORVANE_LOG(4, "AlarmSoundDetachEvent failed: %d", rc);
    delete ui;
}

void FramePop::SetFrame(QWidget* frame)
{
    m_pAlarmList->SetMainFrame(frame);
}

void FramePop::ResetAlarmList()
{
    m_pAlarmList->ClearAlarms();
}

void FramePop::ClearMessages()
{
    m_pInfoList->Clear();
}

bool FramePop::IsPageShowing(int page) const
{
    return !isHidden() && ui->stackedWidget->currentIndex() == page;
}

void FramePop::HideArea()
{
    hide();
}

void FramePop::ShowView(int view)
{
    if (view == VIEW_ALARM || view == VIEW_MESSAGE) {
        show();
        ui->label->setText(view == VIEW_ALARM ? tr("Latest Alarm") : tr("Message"));
        ui->stackedWidget->setCurrentIndex(view);
        ui->btnAlarmSound->setVisible(view == VIEW_ALARM);
        ui->checkLinkView->setVisible(view == VIEW_ALARM);
        m_bShown = true;
    } else {
        HideArea();
        m_bShown = false;
    }
}

void FramePop::showAlarmWin_slot()
{
    // Toggle: hidden or on the message page switches to alarms, already on alarms hides. E.g.
    // messages showing, click gives alarms; click again gives hidden.
    if (isHidden() || ui->stackedWidget->currentIndex() == VIEW_MESSAGE) {
        ShowView(VIEW_ALARM);
    } else {
        HideArea();
        m_bShown = false;
    }
}

void FramePop::showInfoWin_slot()
{
    if (isHidden() || ui->stackedWidget->currentIndex() == VIEW_ALARM) {
        ShowView(VIEW_MESSAGE);
    } else {
        HideArea();
        m_bShown = false;
    }
}

void FramePop::OnShowHistoryMsg()
{
    // Unlike showInfoWin_slot this only opens; if the message page already shows, nothing happens.
    if (isHidden() || ui->stackedWidget->currentIndex() == VIEW_ALARM)
        ShowView(VIEW_MESSAGE);
}

void FramePop::on_pushButton_clicked()
{
    HideArea();
    m_bShown = false;
}

void FramePop::HiddenAlarmForm()
{
    // Hides without touching m_bShown, so IsShown keeps its previous answer; showAlarmRecord hides
    // the same way before its signal.
    HideArea();
}

void FramePop::showAlarmRecord()
{
    HideArea();
    emit show_alarm_record();
}

void FramePop::showLinkView(bool bShow)
{
    m_bLinkView = bShow;
    emit showViewSig(bShow);
}

void FramePop::UpdateAlarmSound()
{
    const bool on = IsAlarmSoundOn();
    // kStyleGap spaces separate the normal rule from the hover rule; the on and off pairs differ
    // only in the images they name.
    const QString style = QString::fromLatin1(on ? kSoundOnStyle : kSoundOffStyle) + QString(kStyleGap, QLatin1Char(' '))
        + QString::fromLatin1(on ? kSoundOnHover : kSoundOffHover);
    ui->btnAlarmSound->setStyleSheet(style);
}

// The icon follows only the library's notification, so this toggle and the
// alarm record page's stay in step.
void FramePop::on_btnAlarmSound_clicked()
{
    // Worked case: sound on, click gives on false, enableSound is written as 0, and only after a
    // successful Set does m_bAlarmSound become 0.
    const bool on = !IsAlarmSoundOn();
    CAlarmParam param;
    int rc = SysConfigAccess::Get(param);
    if (rc != SVC_OK) {
        // Writing a default record back would lose the operator's alarm settings.
        ORVANE_LOG(4, "GetSysConfig(alarm) failed: %d; alarm sound not switched", rc);
    } else {
        param.enableSound = on ? 1 : 0;
        rc = SysConfigAccess::Set(param);
        if (rc != SVC_OK)
            ORVANE_LOG(4, "SetSysConfig(alarm) failed: %d; alarm sound not switched", rc);
    }
    // rc holds the failing step's code, from Get or Set; the pop-up shows its reason and the
    // stored state stays as it was.
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE,
            tr("Failed to switch the alarm sound(%1).").arg(TxtErrCode::GetInstance()->GetErrReason(rc))));
        return;
    }
    m_bAlarmSound.storeRelease(on ? 1 : 0);
}

void FramePop::OnAlarmSoundEvent(int* value)
{
    // A null payload is ignored; any nonzero value counts as on.
    if (!value)
        return;
    m_bAlarmSound.storeRelease(*value != 0 ? 1 : 0);
    emit alarmSound_changed();
}

#include "moc_frame_pop.cpp"
