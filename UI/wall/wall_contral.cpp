/*
 * Shows and sets the screen power of one wall. The constructor fills the port and protocol lists,
 * reads the control and timing settings, and then makes the enabled state of the edit fields match
 * the check boxes. Saving writes back only the settings that were read. A delayed turn-off starts
 * a single-shot timer that keeps a notice on screen for the length of the delay. Cancelling the
 * delay, or turning off at once, hides the notice.
 */
#include "wall/wall_contral.h"

#include <QCoreApplication>
#include <QListView>
#include <QMovie>
#include <QThread>
#include <QTimer>

#include "service_manager.h"
#include "ui_wall_contral.h"
#include "wall/wall_def_util.h"

namespace {

// The same format is used to parse times in LoadConfig and to write them in OnSaveConfig, so times
// round-trip as hh:mm:ss.
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

} // namespace

WallContral::WallContral(WALL_ID wallId, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallContral)
    , m_wallId(wallId)
{
    ui->setupUi(this);
    ui->pop_delayclose->hide();
    m_pTimer = new QTimer;
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &WallContral::OnDelayTimeOut);
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/delaying.gif"));
    ui->icon->setMovie(m_pMovie);
    m_pMovie->start();
    InitControls();
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    for (QPushButton* btn : { ui->saveButton, ui->openAllButton, ui->closeAllButton })
        btn->setObjectName(QStringLiteral("btnFour"));
    ui->oDelayTime->SetRange(720, 1);
    // This text is read as minutes when a delayed turn-off is sent, so the default delay is 10
    // minutes.
    ui->oDelayTime->setText(QStringLiteral("10"));
    connect(ui->oOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(ui->oOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(ui->delayedCheckBox, &CustomCheck::toggled, this, &WallContral::OnDelayChkChanged);
    connect(ui->saveButton, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(ui->openAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(ui->closeAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(ui->oCancelBtn, &QPushButton::clicked, this, &WallContral::OnCanelSwitchOff);
    LoadConfig();
    // These handlers are called directly because stateChanged fires only when LoadConfig actually
    // changes a box. A box that stays unchecked would otherwise leave its time field in the wrong
    // enabled state.
    OnTimingOnChkChanged();
    OnTimingOffChkChanged();
    OnDelayChkChanged();
}

WallContral::~WallContral()
{
    delete m_pTimer;
    delete m_pMovie;
    delete ui;
}

void WallContral::InitControls()
{
    ui->pop_delayclose->setStyleSheet(QStringLiteral("border-radius:3px;background-color:rgba(0,0,0,153)"));
    ui->icon->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    ui->delaylabel->setStyleSheet(QStringLiteral("background-color:transparent;color:rgb(255,255,255)"));
    ui->oCancelBtn->setStyleSheet(QStringLiteral("background-color:rgba(98,168,246,255);color:rgb(255,255,255)"));
    ui->oCOM->setView(new QListView(ui->oCOM));
    ui->oProtocal->setView(new QListView(ui->oProtocal));
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    svc->VideoWallGetWall(m_wallId, wall);
    std::list<CVideoWallComCfgInfo> ports;
    if (svc->VideoWallGetComInfoList(wall.id, ports) == 0) {
        int n = 1;
        // Ports are listed as COM1, COM2 and so on in list order, with the port value as item
        // data. If the list cannot be read, the combo stays empty.
        for (const CVideoWallComCfgInfo& port : ports)
            ui->oCOM->addItem(QStringLiteral("COM%1").arg(n++), port.port);
    }
    // The data values 0 to 2 are what findData matches against the stored protocol in LoadConfig.
    ui->oProtocal->addItem(QStringLiteral("UA"), 0);
    ui->oProtocal->addItem(QStringLiteral("UA-A"), 1);
    ui->oProtocal->addItem(QStringLiteral("MODBUS"), 2);
    ui->delayedCheckBox->setChecked(false);
    ui->delayedCheckBox->setText(tr("Turn Off In"));
    ui->oDelayTime->setEnabled(false);
}

void WallContral::LoadConfig()
{
    if (m_wallId == -1) {
        ORVANE_LOG(4, "Invalid wall");
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    // A failed read here returns before the timing read, so both flags stay false and OnSaveConfig
    // refuses to write anything.
    if (svc->VideoWallGetScreenCtrlInfo(m_wallId, m_ctrl) != 0)
        return;
    m_bCtrlRead = true;
    // If the stored port is not in the list, findData gives -1 and the combo is left with no
    // selection.
    ui->oCOM->setCurrentIndex(ui->oCOM->findData(m_ctrl.comPort));
    ui->oProtocal->setCurrentIndex(ui->oProtocal->findData(m_ctrl.protocol));
    CVideoWallTimingSwitchInfo timing;
    if (svc->VideoWallGetTimingSwitchInfo(m_wallId, timing) != 0)
        return;
    m_bTimingRead = true;
    ui->oOnChk->setChecked(timing.onEnabled != 0);
    ui->oOffChk->setChecked(timing.offEnabled != 0);
    ui->openTimeEdit->setTime(QTime::fromString(QString::fromUtf8(timing.onTime.c_str()), kTimeFormat));
    ui->closeTimeEdit->setTime(QTime::fromString(QString::fromUtf8(timing.offTime.c_str()), kTimeFormat));
}

void WallContral::OnTimingOnChkChanged()
{
    ui->openTimeEdit->setEnabled(ui->oOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    ui->closeTimeEdit->setEnabled(ui->oOffChk->isChecked());
}

void WallContral::OnDelayChkChanged()
{
    ui->oDelayTime->setEnabled(ui->delayedCheckBox->isChecked());
}

void WallContral::OnSaveConfig()
{
    // Equal times matter only when both would switch the screens.
    if (ui->oOnChk->isChecked() && ui->oOffChk->isChecked() && ui->openTimeEdit->time() == ui->closeTimeEdit->time()) {
        walldef::PopNotice(tr("The turn on/off times must be different."));
        return;
    }
    // For example, if the control settings were read but the timing was not, the user is warned,
    // the port and protocol are written, and the method returns without a success notice. If only
    // the timing was read, the control write is skipped.
    if (!m_bCtrlRead || !m_bTimingRead) {
        // Defaults would overwrite the wall's settings.
        walldef::PopFailure(tr("The current settings could not be read; only what was read is saved."));
        if (!m_bCtrlRead && !m_bTimingRead)
            return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_bCtrlRead) {
        // With no selection, currentData is an invalid QVariant and converts to 0.
        m_ctrl.comPort = ui->oCOM->currentData().toUInt();
        m_ctrl.protocol = ui->oProtocal->currentData().toInt();
        if (const int rc = svc->VideoWallSetScreenCtrlInfo(m_wallId, m_ctrl))
            walldef::PopError(rc);
        if (!m_bTimingRead)
            return;
    }
    CVideoWallTimingSwitchInfo timing;
    timing.onEnabled = ui->oOnChk->isChecked() ? 1 : 0;
    timing.offEnabled = ui->oOffChk->isChecked() ? 1 : 0;
    // A time whose switch is disabled is left at the record's default instead of the edit's value.
    if (timing.onEnabled)
        timing.onTime = ui->openTimeEdit->time().toString(kTimeFormat).toUtf8().toStdString();
    if (timing.offEnabled)
        timing.offTime = ui->closeTimeEdit->time().toString(kTimeFormat).toUtf8().toStdString();
    if (const int rc = svc->VideoWallSetTimingSwitchInfo(m_wallId, timing))
        walldef::PopError(rc);
    else
        walldef::PopNotice(tr("Operation succeeded."));
}

void WallContral::OnSwitchOnAll()
{
    if (const int rc = CServiceManager::GetInstance()->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_ON))
        walldef::PopError(rc);
    else
        walldef::PopNotice(tr("Operation succeeded."));
}

void WallContral::EndNotice()
{
    // Nothing happens unless a delayed turn-off is running.
    if (m_pTimer->isActive()) {
        m_pTimer->stop();
        ui->pop_delayclose->hide();
    }
}

void WallContral::OnSwitchOffAll()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (ui->delayedCheckBox->isChecked()) {
        if (ui->oDelayTime->text().isEmpty()) {
            walldef::PopFailure(tr("Please set a timer to turn off the screen."));
            return;
        }
        CVideoWallDelaySwitchInfo delay;
        delay.enabled = 1;
        // Text that is not a number converts to 0 minutes.
        delay.minutes = ui->oDelayTime->text().toInt();
        if (const int rc = svc->VideoWallDelaySwitchPower(m_wallId, delay)) {
            walldef::PopError(rc);
            return;
        }
        // The timer runs for the delay in milliseconds, for example 10 minutes × 60000 = 600000
        // ms. The notice stays up until the timer fires, the delay is cancelled, or the screens
        // are turned off at once.
        m_pTimer->start(delay.minutes * 60000);
        ui->pop_delayclose->show();
        return;
    }
    if (const int rc = svc->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_OFF)) {
        walldef::PopError(rc);
        return;
    }
    walldef::PopNotice(tr("Operation succeeded."));
    // Turning off at once also ends the notice of any delay that is still pending.
    EndNotice();
}

void WallContral::OnCanelSwitchOff()
{
    // If the device refuses the cancel, the timer and the notice keep running.
    if (const int rc = CServiceManager::GetInstance()->VideoWallDelDelaySwitchPower(m_wallId)) {
        walldef::PopError(rc);
        return;
    }
    walldef::PopNotice(tr("Operation succeeded."));
    EndNotice();
}

void WallContral::OnDelayTimeOut()
{
    // Timeout only hides the notice; the service call made at the start has already scheduled the
    // turn-off.
    ui->pop_delayclose->hide();
}

#include "moc_wall_contral.cpp"
