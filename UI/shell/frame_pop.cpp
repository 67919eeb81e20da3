#include "shell/frame_pop.h"

#include "kit/custom_check.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/pop_alarm_list.h"
#include "shell/pop_info_list.h"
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

    m_pAlarmList = new PopAlarmList(this);
    ui->stackedWidget->insertWidget(VIEW_ALARM, m_pAlarmList);
    m_pInfoList = new PopInfoList(this);
    ui->stackedWidget->insertWidget(VIEW_MESSAGE, m_pInfoList);

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_pAlarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(ui->checkLinkView, &CustomCheck::toggled, this, &FramePop::showLinkView);

    ui->checkLinkView->setChecked(true);

    CServiceManager::GetInstance()->AlarmSoundAttachEvent(this);

    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
    m_bAlarmSound.storeRelease(param.enableSound != 0 ? 1 : 0);
    UpdateAlarmSound();
}

FramePop::~FramePop()
{
    CServiceManager::GetInstance()->AlarmSoundDetachEvent(this);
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
    const QString style = QString::fromLatin1(on ? kSoundOnStyle : kSoundOffStyle) + QString(kStyleGap, QLatin1Char(' '))
        + QString::fromLatin1(on ? kSoundOnHover : kSoundOffHover);
    ui->btnAlarmSound->setStyleSheet(style);
}

// The icon follows only the library's notification, so this toggle and the
// alarm record page's stay in step.
void FramePop::on_btnAlarmSound_clicked()
{
    const bool on = !IsAlarmSoundOn();
    CAlarmParam param;
    const int result = CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
    if (result != 0) {
        // Writing a default record back would lose the operator's alarm settings.
        ORVANE_LOG(4, "Alarm settings not read (%d); alarm sound not switched", result);
        return;
    }
    m_bAlarmSound.storeRelease(on ? 1 : 0);
    param.enableSound = on ? 1 : 0;
    const int written = CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_ALARM, &param);
    if (written != 0)
        ORVANE_LOG(4, "Alarm sound switch not saved (%d)", written);
}

void FramePop::OnAlarmSoundEvent(int* value)
{
    if (!value)
        return;
    m_bAlarmSound.storeRelease(*value != 0 ? 1 : 0);
    emit alarmSound_changed();
}
