/*
 * A floating PTZ panel that steers one channel at a time through CServiceManager. SetPtzChn admits
 * a channel only if it has PTZ, carries the PTZ right and is online, and stores its channel, pane
 * index and pane handle. OnSetInfoTimeOut then reloads the name, speed, 3D state and open tab.
 * Move, zoom and focus buttons send a command on press and a stop on release, and the on/off
 * device buttons swap their visible pair when a command succeeds. PTZ service events about a
 * cruise starting or ending on the shown channel reach updateCruiseStatus through a queued
 * report_event.
 */
#include "live/video_ptz.h"

#include <QBitmap>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "live/live_patrol_route.h"
#include "live/patrol_combo_box_in_ptz.h"
#include "live/preset_combo_box_in_ptz.h"
#include "records_clientcfg.h"
#include "records_picture.h"
#include "records_sysconfig.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_video_ptz.h"

namespace {

constexpr int kSpeedMin = 1;
constexpr int kSpeedMax = 9;
constexpr int kGpuOn = 1;

} // namespace

VideoPtz::VideoPtz(QWidget* parent)
    : PtzPanelBase(parent)
    , ui(new Ui::VideoPtz)
{
    ui->setupUi(this);

    // Style names, given after the slots joined the design names.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    for (QWidget* w : { ui->ptzwidget, ui->widget_show, ui->ptzwidget_2, ui->widget_hide })
        w->setObjectName(QStringLiteral("PopWindBackgroud"));
    for (QWidget* w : { ui->label_2, ui->label_3, ui->label_4 })
        w->setObjectName(QStringLiteral("SpilitLabel"));
    const std::pair<QPushButton*, const char*> styles[] = { { ui->btnN, "North" }, { ui->btnNE, "NorthEast" },
        { ui->btnE, "East" }, { ui->btnSE, "SouthEast" }, { ui->btnS, "South" }, { ui->btnSW, "SouthWest" },
        { ui->btnW, "West" }, { ui->btnNW, "NorthWest" }, { ui->btnStop, "PtzStop" },
        { ui->btnFocusPlus, "PtzIncrease" }, { ui->btnFocus, "PtzFocus" }, { ui->btnFocusSub, "PtzDecrease" },
        { ui->btnZoomPlus, "PtzIncrease" }, { ui->btnZoom, "PtzZoom" }, { ui->btnZoomSub, "PtzDecrease" },
        { ui->btn3D, "3DPosition" }, { ui->btn3DOff, "3DPositionOff" }, { ui->btnPatrolEdit, "PtzEdit" },
        { ui->btnAddPreset, "PtzAdd" }, { ui->btnGotoPreset, "GotoPreset" }, { ui->btnDelPreset, "PtzDel" },
        { ui->btnStartPatrol, "PatrolStart" }, { ui->stopBtn, "PatrolRecordStop" },
        { ui->btnRec, "PatrolRecord" }, { ui->stopRecordBtn, "PatrolRecordStop" },
        { ui->btnAddPatrol, "PtzAdd" }, { ui->btnDelPatrol, "PtzDel" }, { ui->btnPlan, "PatrolPlan" },
        { ui->btnIROn_2, "IROff" }, { ui->btnIROff_2, "IROn" }, { ui->btnWiperOn_2, "WiperOff" },
        { ui->btnWiperOff_2, "WiperOn" }, { ui->btnHeatOn_2, "HeatOff" }, { ui->btnHeatOff_2, "HeatOn" },
        { ui->btnLightOn_2, "LightOff" }, { ui->btnLightOff_2, "LightOn" },
        { ui->btnSnowOn_2, "WipeSnowOff" }, { ui->btnSnowOff_2, "WipeSnowOn" } };
    for (const auto& s : styles)
        s.first->setObjectName(QLatin1String(s.second));
    ui->cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    ui->cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));

    ui->sldSpeed->setRange(kSpeedMin, kSpeedMax);
    ui->sldSpeed->setPageStep(1);
    // The slider runs 1 to 9 and starts at 1; the value is set before the valueChanged connection
    // below, so construction sends no speed.
    ui->sldSpeed->setValue(kSpeedMin);
    // The panel starts collapsed, at its smaller fixed size.
    on_btnHidePtz_clicked();
    // A frameless tool window that stays on top and bypasses the X11 window manager; the panel's
    // own mouse handlers drag it.
    setWindowFlags(
        Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // Every move, zoom and focus button stops on release through OnBtnReleased; Stop is a plain
    // click.
    for (QPushButton* b : { ui->btnN, ui->btnNE, ui->btnE, ui->btnSE, ui->btnS, ui->btnSW, ui->btnW,
             ui->btnNW, ui->btnZoomPlus, ui->btnZoomSub, ui->btnFocusPlus, ui->btnFocusSub })
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(ui->cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    connect(ui->cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(ui->cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);

    // Only the opaque sector of each direction picture takes clicks.
    const std::pair<QPushButton*, const char*> masks[] = { { ui->btnW, ":/pic/ptz/ptz-left.png" },
        { ui->btnNW, ":/pic/ptz/ptz-left-up.png" }, { ui->btnN, ":/pic/ptz/ptz-up.png" },
        { ui->btnNE, ":/pic/ptz/ptz-right-up.png" }, { ui->btnE, ":/pic/ptz/ptz-right.png" },
        { ui->btnSE, ":/pic/ptz/ptz-right-down.png" }, { ui->btnS, ":/pic/ptz/ptz-down.png" },
        { ui->btnSW, ":/pic/ptz/ptz-left-down.png" }, { ui->btnStop, ":/pic/ptz/ptz-stop.png" } };
    for (const auto& m : masks) {
        // A picture that fails to load leaves its button unmasked; the mask is scaled to the
        // button's size at construction time.
        const QPixmap picture(QLatin1String(m.second));
        if (!picture.isNull())
            m.first->setMask(picture.scaled(m.first->size()).mask());
    }

    for (QPushButton* b : { ui->btnRec, ui->stopRecordBtn, ui->btnStartPatrol, ui->stopBtn, ui->btnDelPatrol,
             ui->btnPlan, ui->btnAddPatrol, ui->btnPatrolEdit, ui->btnAddPreset, ui->btnGotoPreset,
             ui->btnDelPreset, ui->btn3DOff, ui->btnPresetOff, ui->btnPatrolOff })
        b->hide();
    ui->cbxPatrol->hide();
    ui->cbxPreset->hide();
    on_btnPreset_clicked();
    // Each IR, wiper, heater, light and snow feature has two buttons of which one shows; the panel
    // starts with every On button showing.
    for (QPushButton* b :
        { ui->btnIROn_2, ui->btnWiperOn_2, ui->btnHeatOn_2, ui->btnLightOn_2, ui->btnSnowOn_2 })
        b->show();
    for (QPushButton* b :
        { ui->btnIROff_2, ui->btnWiperOff_2, ui->btnHeatOff_2, ui->btnLightOff_2, ui->btnSnowOff_2 })
        b->hide();

    for (QComboBox* box :
        { static_cast<QComboBox*>(ui->cbxPreset), static_cast<QComboBox*>(ui->cbxPatrol) }) {
        auto* view = new QListView(box);
        box->setView(view);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    ui->cbxPatrol->setModel(new QStandardItemModel(ui->cbxPatrol));
    // The guard has no place in this panel yet.
    ui->btnWatch->hide();
    m_recorded.number = 0;
    m_recorded.name = tr("Recorded Patrol").toStdString();

    // A failed attach is only logged; the panel still steers the camera but gets no cruise events.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_PTZ))
        ORVANE_LOG(
            4, "AttachServiceEvent(%d) failed: %d; the patrol tab misses changes", EVENT_GROUP_PTZ, rc);
    // Queued, so updateCruiseStatus runs from the event loop after OnServiceEvent has returned,
    // not inside the service's call.
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
}

VideoPtz::~VideoPtz()
{
    // The subscription ends before the route window and the form are deleted.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_PTZ))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_PTZ, rc);
    delete m_pPatrolRoute;
    delete ui;
}

QString VideoPtz::GetTitle() const
{
    return ui->Name->text();
}

void VideoPtz::ShowMessage(int type, const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void VideoPtz::ShowFailure(int code) const
{
    ShowMessage(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
}

void VideoPtz::SetPtzChn(const QString& title, CHN_ID chn, int paneIndex, N_HWND hwnd)
{
    // A negative channel is logged and ignored; the panel keeps its previous channel.
    if (chn < 0) {
        ORVANE_LOG(3, "Invalid Chn [%lld]", chn);
        return;
    }
    CChannelBean bean;
    const int rc = CServiceManager::GetInstance()->GetChnInfo(chn, bean);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetChnInfo of channel %lld failed: %d; PTZ panel refused", chn, rc);
    // An offline camera cannot be steered either.
    if (rc != SVC_OK || !bean.ptz || !(bean.rights & CHANNEL_RIGHT_PTZ) || !IsOnlineStatus(bean.status)) {
        // The new pane handle is not stored on refusal, so this turns off 3D positioning on the
        // pane the panel last steered before hiding.
        Reset3DStatus();
        hide();
        return;
    }
    ui->Name->setText(title);
    m_lChnId = chn;
    m_nWndId = paneIndex;
    m_hwnd = hwnd;
    m_nRecordCruise = bean.recordCruise;
    OnSetInfoTimeOut();
}

void VideoPtz::OnSetInfoTimeOut()
{
    // With no channel the title is emptied and nothing else is loaded.
    if (m_lChnId == -1) {
        ui->Name->setText(QString());
        return;
    }
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lChnId, bean) == SVC_OK) {
        ui->Name->setText(QString::fromStdString(bean.name));
        // The stored speed is clamped to the slider: 12 shows as 9, 0 as 1. A changed value emits
        // valueChanged, so OnSetSpeed writes the clamped speed to the camera.
        ui->sldSpeed->setValue(qBound(kSpeedMin, bean.ptzSpeed, kSpeedMax));
    }
    Refresh3DStatus();
    ui->cbxPreset->setCurrentIndex(-1);
    ui->cbxPatrol->setCurrentIndex(-1);
    // On tab 1 the patrol list is reloaded, and the pending-event flag is cleared before the
    // status is read directly.
    if (m_nCurrentTab == 1) {
        OnGetPatrolList();
        m_nStatusEventPending = 0;
        updateCruiseStatus();
    } else {
        // Other tabs re-enable the controls and return to the preset view.
        SetCtrlsDisabled(false);
        on_btnPreset_clicked();
    }
    // A new channel starts with every On button showing again, whatever the previous channel left.
    for (QPushButton* b :
        { ui->btnIROn_2, ui->btnWiperOn_2, ui->btnHeatOn_2, ui->btnLightOn_2, ui->btnSnowOn_2 })
        b->show();
    for (QPushButton* b :
        { ui->btnIROff_2, ui->btnWiperOff_2, ui->btnHeatOff_2, ui->btnLightOff_2, ui->btnSnowOff_2 })
        b->hide();
}

void VideoPtz::SendPtzCmd(int code)
{
    // Every command goes to m_lChnId; a failure shows the service's error text.
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, code);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::Press(int code)
{
    SendPtzCmd(code);
}

void VideoPtz::on_btnN_pressed()
{
    Press(PTZ_CMD_UP);
}
void VideoPtz::on_btnS_pressed()
{
    Press(PTZ_CMD_DOWN);
}
void VideoPtz::on_btnE_pressed()
{
    Press(PTZ_CMD_RIGHT);
}
void VideoPtz::on_btnW_pressed()
{
    Press(PTZ_CMD_LEFT);
}
void VideoPtz::on_btnNW_pressed()
{
    Press(PTZ_CMD_UP_LEFT);
}
void VideoPtz::on_btnSW_pressed()
{
    Press(PTZ_CMD_DOWN_LEFT);
}
void VideoPtz::on_btnNE_pressed()
{
    Press(PTZ_CMD_UP_RIGHT);
}
void VideoPtz::on_btnSE_pressed()
{
    Press(PTZ_CMD_DOWN_RIGHT);
}

void VideoPtz::on_btnZoomPlus_pressed()
{
    // The flag makes OnBtnReleased send the zoom stop instead of the move stop.
    m_nZoomMoving = 1;
    Press(PTZ_CMD_ZOOM_IN);
}

void VideoPtz::on_btnZoomSub_pressed()
{
    m_nZoomMoving = 1;
    Press(PTZ_CMD_ZOOM_OUT);
}

void VideoPtz::on_btnFocusPlus_pressed()
{
    // The flag makes OnBtnReleased send the focus stop instead of the move stop.
    m_nFocusMoving = 1;
    Press(PTZ_CMD_FOCUS_FAR);
}

void VideoPtz::on_btnFocusSub_pressed()
{
    m_nFocusMoving = 1;
    Press(PTZ_CMD_FOCUS_NEAR);
}

void VideoPtz::OnBtnReleased()
{
    // Focus is checked before zoom. Releasing zoom-in with no focus flag set sends ZOOM_STOP and
    // clears its flag, and a direction button with both flags clear sends the general stop.
    if (m_nFocusMoving) {
        m_nFocusMoving = 0;
        SendPtzCmd(PTZ_CMD_FOCUS_STOP);
    } else if (m_nZoomMoving) {
        m_nZoomMoving = 0;
        SendPtzCmd(PTZ_CMD_ZOOM_STOP);
    } else {
        SendPtzCmd(PTZ_CMD_STOP);
    }
}

void VideoPtz::on_btnStop_clicked()
{
    SendPtzCmd(PTZ_CMD_STOP);
}

void VideoPtz::OnSetSpeed(int value)
{
    // With no channel, no speed is sent.
    if (m_lChnId == -1)
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_lChnId, value);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::Switch(int code, QPushButton* shown, QPushButton* hidden)
{
    // The pair swaps only on success: after IR on succeeds, IROn is hidden and IROff shown; a
    // failure shows the error and leaves both as they were.
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, code);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    hidden->hide();
    shown->show();
}

void VideoPtz::on_btnIROn_2_clicked()
{
    Switch(PTZ_CMD_IR_ON, ui->btnIROff_2, ui->btnIROn_2);
}
void VideoPtz::on_btnIROff_2_clicked()
{
    Switch(PTZ_CMD_IR_OFF, ui->btnIROn_2, ui->btnIROff_2);
}
void VideoPtz::on_btnWiperOn_2_clicked()
{
    Switch(PTZ_CMD_WIPER_ON, ui->btnWiperOff_2, ui->btnWiperOn_2);
}
void VideoPtz::on_btnWiperOff_2_clicked()
{
    Switch(PTZ_CMD_WIPER_OFF, ui->btnWiperOn_2, ui->btnWiperOff_2);
}
void VideoPtz::on_btnHeatOn_2_clicked()
{
    Switch(PTZ_CMD_HEATER_ON, ui->btnHeatOff_2, ui->btnHeatOn_2);
}
void VideoPtz::on_btnHeatOff_2_clicked()
{
    Switch(PTZ_CMD_HEATER_OFF, ui->btnHeatOn_2, ui->btnHeatOff_2);
}
void VideoPtz::on_btnLightOn_2_clicked()
{
    Switch(PTZ_CMD_LIGHT_ON, ui->btnLightOff_2, ui->btnLightOn_2);
}
void VideoPtz::on_btnLightOff_2_clicked()
{
    Switch(PTZ_CMD_LIGHT_OFF, ui->btnLightOn_2, ui->btnLightOff_2);
}
void VideoPtz::on_btnSnowOn_2_clicked()
{
    Switch(PTZ_CMD_SNOW_REMOVAL_ON, ui->btnSnowOff_2, ui->btnSnowOn_2);
}
void VideoPtz::on_btnSnowOff_2_clicked()
{
    Switch(PTZ_CMD_SNOW_REMOVAL_OFF, ui->btnSnowOn_2, ui->btnSnowOff_2);
}

void VideoPtz::on_btn3D_clicked()
{
    // The pane index goes out through setDigitalOffSig before the optics status is touched.
    emit setDigitalOffSig(m_nWndId);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc->AvSetOpticsStatus(m_hwnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // The buttons follow the status read back from the pane rather than an assumed one.
    Refresh3DStatus();
    // Failing to switch 3D positioning on is only logged.
    if (const int on = svc->AvSet3DPosition(m_hwnd, 1))
        ORVANE_LOG(3, "AvSet3DPosition on failed: %d", on);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoParam video;
    int gpu = 0;
    // GPU drawing of the pane is switched off first, but only when the video configuration has GPU
    // mode on and the pane reports that it draws by GPU.
    if (svc->GetSysConfig(SYSCONFIG_VIDEO, &video) == SVC_OK && video.gpuMode == kGpuOn
        && svc->AvGetGpuDraw(m_hwnd, gpu) == SVC_OK && gpu == kGpuOn)
        svc->AvSetGpuDraw(m_hwnd, 0);
    if (const int off = svc->AvSet3DPosition(m_hwnd, 0))
        ORVANE_LOG(3, "AvSet3DPosition off failed: %d", off);
    const int rc = svc->AvSetOpticsStatus(m_hwnd);
    // A failure shows the error and leaves the 3D buttons as they were.
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    Refresh3DStatus();
}

void VideoPtz::set3DOffSlot(int lWndId)
{
    // Only the panel steering the pane with this index resets its 3D buttons; no service call is
    // made.
    if (lWndId != m_nWndId)
        return;
    ui->btn3D->show();
    ui->btn3DOff->hide();
}

void VideoPtz::Refresh3DStatus()
{
    if (m_lChnId == -1)
        return;
    int on = 0;
    const int rc = CServiceManager::GetInstance()->AvGetOpticsStatus(m_hwnd, on);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // Status 0 shows the 3D button, any other value the 3D-off button.
    ui->btn3D->setVisible(on == 0);
    ui->btn3DOff->setVisible(on != 0);
}

void VideoPtz::Reset3DStatus()
{
    if (!m_hwnd)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    int on = 0;
    // Nothing happens without a pane handle, when the status cannot be read, or when the optics
    // are already off.
    if (svc->AvGetOpticsStatus(m_hwnd, on) != SVC_OK || on == 0)
        return;
    // 3D positioning goes off with the optics, or the pane would keep taking the mouse.
    svc->AvSet3DPosition(m_hwnd, 0);
    // The buttons change only when the optics call succeeds.
    if (svc->AvSetOpticsStatus(m_hwnd) == SVC_OK) {
        ui->btn3D->show();
        ui->btn3DOff->hide();
    }
}

void VideoPtz::SetCtrlsDisabled(bool disabled)
{
    // Turns every control in this list on or off together; the direction buttons and the speed
    // slider are left as they are.
    for (QWidget* w : std::initializer_list<QWidget*> { ui->btnStartPatrol, ui->btnDelPatrol, ui->btnPlan,
             ui->btnStop, ui->cbxPatrol, ui->btnAddPatrol, ui->btnPatrolEdit, ui->btnIROn_2, ui->btnIROff_2,
             ui->btnWiperOn_2, ui->btnWiperOff_2, ui->btnHeatOn_2, ui->btnHeatOff_2, ui->btnLightOn_2,
             ui->btnLightOff_2, ui->btnSnowOn_2, ui->btnSnowOff_2, ui->btn3D, ui->btn3DOff, ui->btnFocusPlus,
             ui->btnFocus, ui->btnFocusSub, ui->btnZoomPlus, ui->btnZoom, ui->btnZoomSub, ui->btnPreset,
             ui->btnGotoPreset, ui->btnAddPreset, ui->btnDelPreset, ui->btnWatch })
        w->setDisabled(disabled);
}

void VideoPtz::on_btnClose_clicked()
{
    // Cleared before hiding so later resizes emit no sizeChanged; the 3D reset follows the hide,
    // and ptzClosed then tells the owner.
    m_bOpen = false;
    hide();
    Reset3DStatus();
    emit ptzClosed();
}

void VideoPtz::on_btnShowPtz_clicked()
{
    ui->ptzwidget_2->show();
    ui->widget_hide->show();
    ui->widget_show->hide();
    // The fixed-size change reaches resizeEvent, which emits sizeChanged while the panel is open.
    setFixedSize(kWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    ui->widget_show->show();
    setFixedSize(kWidth, kCollapsedHeight);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    if (m_bOpen)
        emit sizeChanged();
    PtzPanelBase::resizeEvent(event);
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    PtzPanelBase::mousePressEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    // A drag starts only from a press inside the header, left of the close button's width: in a
    // 300 px header with a 30 px close button, a press at x 40 qualifies and one at x 280 does
    // not.
    const bool inTitle = m_pressPoint.x() > 0
        && m_pressPoint.x() < ui->widgetHead->width() - ui->btnClose->width() && m_pressPoint.y() > 0
        && m_pressPoint.y() < ui->widgetHead->height();
    if ((event->buttons() & Qt::LeftButton) && inTitle)
        move(mapFromGlobal(mapToGlobal(pos()) + event->globalPos() - mapToGlobal(m_pressPoint)));
    PtzPanelBase::mouseMoveEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    // (0, 0) fails the x > 0 test, so moves without a new press never drag.
    m_pressPoint = QPoint(0, 0);
    PtzPanelBase::mouseReleaseEvent(event);
}

void VideoPtz::OnServiceEvent(CEventBean* event)
{
    // Only cruise start and end events are handled; a null event and other types are ignored.
    if (!event || (event->type != EVENT_CRUISE_STARTED && event->type != EVENT_CRUISE_ENDED))
        return;
    // Only the patrol tab follows the camera, and only its own camera.
    if (m_nCurrentTab != 1 || event->lParam[0] != m_lChnId)
        return;
    // The flag is set before the queued signal so updateCruiseStatus can see an event is pending;
    // OnSetInfoTimeOut clears it before its own direct read.
    m_nStatusEventPending = 1;
    emit report_event();
}

#include "moc_video_ptz.cpp"
