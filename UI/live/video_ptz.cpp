#include "live/video_ptz.h"

#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "live/live_patrol_route.h"
#include "live/patrol_combo_box_in_ptz.h"
#include "live/preset_combo_box_in_ptz.h"
#include "records_picture.h"
#include "records_clientcfg.h"
#include "records_sysconfig.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {

constexpr int kSpeedMin = 1;
constexpr int kSpeedMax = 9;
constexpr int kGpuOn = 1;

QPushButton* Button(QWidget* parent, const char* name, const QString& tip = QString())
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* Placed(QWidget* parent, const char* name, const QRect& geometry, const QString& tip = QString())
{
    QPushButton* b = Button(parent, name, tip);
    b->setGeometry(geometry);
    return b;
}

QLabel* Separator(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setMaximumHeight(2);
    return l;
}

} // namespace

VideoPtz::VideoPtz(QWidget* parent)
    : PtzPanelBase(parent)
{
    BuildForm();
    QMetaObject::connectSlotsByName(this);

    // Style names, given after the slots joined the design names.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    for (QWidget* w : { ptzwidget, widget_show, ptzwidget_2, widget_hide })
        w->setObjectName(QStringLiteral("PopWindBackgroud"));
    const std::pair<QPushButton*, const char*> styles[] = { { btnN, "North" }, { btnNE, "NorthEast" },
        { btnE, "East" }, { btnSE, "SouthEast" }, { btnS, "South" }, { btnSW, "SouthWest" }, { btnW, "West" },
        { btnNW, "NorthWest" }, { btnStop, "PtzStop" }, { btnFocusPlus, "PtzIncrease" }, { btnFocus, "PtzFocus" },
        { btnFocusSub, "PtzDecrease" }, { btnZoomPlus, "PtzIncrease" }, { btnZoom, "PtzZoom" },
        { btnZoomSub, "PtzDecrease" }, { btn3D, "3DPosition" }, { btn3DOff, "3DPositionOff" },
        { btnPatrolEdit, "PtzEdit" }, { btnAddPreset, "PtzAdd" }, { btnGotoPreset, "GotoPreset" },
        { btnDelPreset, "PtzDel" }, { btnStartPatrol, "PatrolStart" }, { stopBtn, "PatrolRecordStop" },
        { btnRec, "PatrolRecord" }, { stopRecordBtn, "PatrolRecordStop" }, { btnAddPatrol, "PtzAdd" },
        { btnDelPatrol, "PtzDel" }, { btnPlan, "PatrolPlan" }, { btnIROn_2, "IROff" }, { btnIROff_2, "IROn" },
        { btnWiperOn_2, "WiperOff" }, { btnWiperOff_2, "WiperOn" }, { btnHeatOn_2, "HeatOff" },
        { btnHeatOff_2, "HeatOn" }, { btnLightOn_2, "LightOff" }, { btnLightOff_2, "LightOn" },
        { btnSnowOn_2, "WipeSnowOff" }, { btnSnowOff_2, "WipeSnowOn" } };
    for (const auto& s : styles)
        s.first->setObjectName(QLatin1String(s.second));
    cbxPreset->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
    cbxPatrol->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));

    sldSpeed->setRange(kSpeedMin, kSpeedMax);
    sldSpeed->setPageStep(1);
    sldSpeed->setValue(kSpeedMin);
    on_btnHidePtz_clicked();
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    for (QPushButton* b : { btnN, btnNE, btnE, btnSE, btnS, btnSW, btnW, btnNW, btnZoomPlus, btnZoomSub,
             btnFocusPlus, btnFocusSub })
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    connect(cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    connect(cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);

    // Only the opaque sector of each direction picture takes clicks.
    const std::pair<QPushButton*, const char*> masks[] = { { btnW, ":/pic/ptz/ptz-left.png" },
        { btnNW, ":/pic/ptz/ptz-left-up.png" }, { btnN, ":/pic/ptz/ptz-up.png" },
        { btnNE, ":/pic/ptz/ptz-right-up.png" }, { btnE, ":/pic/ptz/ptz-right.png" },
        { btnSE, ":/pic/ptz/ptz-right-down.png" }, { btnS, ":/pic/ptz/ptz-down.png" },
        { btnSW, ":/pic/ptz/ptz-left-down.png" }, { btnStop, ":/pic/ptz/ptz-stop.png" } };
    for (const auto& m : masks) {
        const QPixmap picture(QLatin1String(m.second));
        if (!picture.isNull())
            m.first->setMask(picture.scaled(m.first->size()).mask());
    }

    for (QPushButton* b : { btnRec, stopRecordBtn, btnStartPatrol, stopBtn,
             btnDelPatrol, btnPlan, btnAddPatrol, btnPatrolEdit, btnAddPreset, btnGotoPreset, btnDelPreset,
             btn3DOff, btnPresetOff, btnPatrolOff })
        b->hide();
    cbxPatrol->hide();
    cbxPreset->hide();
    on_btnPreset_clicked();
    for (QPushButton* b : { btnIROn_2, btnWiperOn_2, btnHeatOn_2, btnLightOn_2, btnSnowOn_2 })
        b->show();
    for (QPushButton* b : { btnIROff_2, btnWiperOff_2, btnHeatOff_2, btnLightOff_2, btnSnowOff_2 })
        b->hide();

    for (QComboBox* box : { static_cast<QComboBox*>(cbxPreset), static_cast<QComboBox*>(cbxPatrol) }) {
        auto* view = new QListView(box);
        box->setView(view);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    cbxPatrol->setModel(new QStandardItemModel(cbxPatrol));
    // The guard has no place in this panel yet.
    btnWatch->hide();
    m_recorded.number = 0;
    m_recorded.name = tr("Recorded Patrol").toStdString();

    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_PTZ))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the patrol tab misses changes", EVENT_GROUP_PTZ, rc);
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
}

VideoPtz::~VideoPtz()
{
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_PTZ))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_PTZ, rc);
    delete m_pPatrolRoute;
}

void VideoPtz::BuildForm()
{
    setMinimumWidth(kWidth);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);

    widgetHead = new QWidget(this);
    widgetHead->setObjectName(QStringLiteral("widgetHead"));
    widgetHead->setFixedHeight(20);
    Name = new QLabel(widgetHead);
    Name->setObjectName(QStringLiteral("Name"));
    Name->setGeometry(0, 0, 381, 20);
    btnClose = Placed(widgetHead, "btnClose", QRect(390, 0, 16, 16));

    ptzwidget = new QWidget(this);
    ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    ptzwidget->setFixedSize(kWidth, 121);
    btnN = Placed(ptzwidget, "btnN", QRect(49, -3, 39, 39));
    btnNE = Placed(ptzwidget, "btnNE", QRect(74, 8, 39, 39));
    btnE = Placed(ptzwidget, "btnE", QRect(86, 34, 39, 39));
    btnSE = Placed(ptzwidget, "btnSE", QRect(74, 60, 39, 39));
    btnS = Placed(ptzwidget, "btnS", QRect(49, 71, 39, 39));
    btnSW = Placed(ptzwidget, "btnSW", QRect(22, 60, 39, 39));
    btnW = Placed(ptzwidget, "btnW", QRect(11, 34, 39, 39));
    btnNW = Placed(ptzwidget, "btnNW", QRect(22, 8, 39, 39));
    btnStop = Placed(ptzwidget, "btnStop", QRect(46, 32, 44, 44));
    for (QPushButton* b : { btnN, btnNE, btnE, btnSE, btnS, btnSW, btnW, btnNW, btnStop })
        b->setCursor(Qt::PointingHandCursor);
    auto* lens = new QWidget(ptzwidget);
    lens->setObjectName(QStringLiteral("widget"));
    lens->setGeometry(145, 20, 81, 55);
    auto* grid = new QGridLayout(lens);
    grid->setHorizontalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 2);
    btnFocusPlus = Button(lens, "btnFocusPlus", tr("Focus +"));
    btnFocus = Button(lens, "btnFocus");
    btnFocusSub = Button(lens, "btnFocusSub", tr("Focus -"));
    btnZoomPlus = Button(lens, "btnZoomPlus", tr("Zoom +"));
    btnZoom = Button(lens, "btnZoom");
    btnZoomSub = Button(lens, "btnZoomSub", tr("Zoom -"));
    grid->addWidget(btnFocusPlus, 0, 0);
    grid->addWidget(btnFocus, 0, 1);
    grid->addWidget(btnFocusSub, 0, 2);
    grid->addWidget(btnZoomPlus, 1, 0);
    grid->addWidget(btnZoom, 1, 1);
    grid->addWidget(btnZoomSub, 1, 2);
    for (QPushButton* b : { btnFocusPlus, btnFocusSub, btnZoomPlus, btnZoomSub })
        b->setIconSize(QSize(24, 24));
    // The two rows share their style names; the style sheet tells them apart by this.
    for (QPushButton* b : { btnFocusPlus, btnFocus, btnFocusSub })
        b->setProperty("lens", QStringLiteral("focus"));

    btn3D = Placed(ptzwidget, "btn3D", QRect(145, 80, 78, 23), tr("3D Positioning"));
    btn3D->setIconSize(QSize(50, 25));
    btn3DOff = Placed(ptzwidget, "btn3DOff", QRect(145, 80, 78, 23), tr("3D Positioning"));
    btnPreset = Placed(ptzwidget, "btnPreset", QRect(251, 20, 48, 23), tr("Preset"));
    btnPresetOff = Placed(ptzwidget, "btnPresetOff", QRect(251, 20, 48, 23), tr("Preset"));
    btnPatrol = Placed(ptzwidget, "btnPatrol", QRect(303, 20, 48, 23), tr("Patrol"));
    btnPatrolOff = Placed(ptzwidget, "btnPatrolOff", QRect(303, 20, 48, 23), tr("Patrol"));
    btnWatch = Placed(ptzwidget, "btnWatch", QRect(355, 20, 48, 23), tr("Auto Guard"));
    cbxPreset = new PresetComboBoxInPtz(ptzwidget);
    cbxPreset->setObjectName(QStringLiteral("cbxPreset"));
    cbxPreset->setGeometry(250, 50, 155, 20);
    cbxPatrol = new PatrolComboBoxInPtz(ptzwidget);
    cbxPatrol->setObjectName(QStringLiteral("cbxPatrol"));
    cbxPatrol->setGeometry(250, 50, 128, 20);
    btnPatrolEdit = Placed(ptzwidget, "btnPatrolEdit", QRect(380, 50, 23, 20), tr("Edit Preset Patrol"));
    btnAddPreset = Placed(ptzwidget, "btnAddPreset", QRect(250, 81, 24, 24), tr("Add Preset"));
    btnGotoPreset = Placed(ptzwidget, "btnGotoPreset", QRect(294, 81, 24, 24), tr("Go to Preset"));
    btnDelPreset = Placed(ptzwidget, "btnDelPreset", QRect(338, 81, 24, 24), tr("Delete Preset"));
    btnStartPatrol = Placed(ptzwidget, "btnStartPatrol", QRect(250, 81, 24, 24), tr("Start Patrol"));
    stopBtn = Placed(ptzwidget, "stopBtn", QRect(250, 81, 24, 24), tr("Stop Patrol"));
    btnRec = Placed(ptzwidget, "btnRec", QRect(294, 81, 24, 24), tr("Record Patrol"));
    stopRecordBtn = Placed(ptzwidget, "stopRecordBtn", QRect(294, 81, 24, 24), tr("Finish Recording"));
    btnAddPatrol = Placed(ptzwidget, "btnAddPatrol", QRect(338, 81, 24, 24), tr("Add Patrol"));
    btnDelPatrol = Placed(ptzwidget, "btnDelPatrol", QRect(382, 81, 24, 24), tr("Delete Patrol Route"));
    btnPlan = Placed(ptzwidget, "btnPlan", QRect(382, 81, 24, 24), tr("Set Patrol"));

    widget_show = new QWidget(this);
    widget_show->setObjectName(QStringLiteral("widget_show"));
    widget_show->setFixedSize(kWidth, 12);
    btnShowPtz = Placed(widget_show, "btnShowPtz", QRect(160, 0, 68, 12));

    ptzwidget_2 = new QWidget(this);
    ptzwidget_2->setObjectName(QStringLiteral("ptzwidget_2"));
    ptzwidget_2->setFixedSize(kWidth, 90);
    auto* lower = new QVBoxLayout(ptzwidget_2);
    lower->setSpacing(0);
    lower->setContentsMargins(0, 0, 0, 0);
    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(tr("Speed:"), ptzwidget_2);
    speedLabel->setObjectName(QStringLiteral("label"));
    QPushButton* speedDown = Button(ptzwidget_2, "btnSpeedDe");
    speedDown->setFixedSize(18, 18);
    sldSpeed = new QSlider(Qt::Horizontal, ptzwidget_2);
    sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    sldSpeed->setMinimumSize(200, 12);
    QPushButton* speedUp = Button(ptzwidget_2, "btnSpeedIn");
    speedUp->setFixedSize(18, 18);
    speedRow->addStretch(1);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(speedDown);
    speedRow->addWidget(sldSpeed);
    speedRow->addWidget(speedUp);
    speedRow->addStretch(1);
    lower->addLayout(speedRow);
    lower->addWidget(Separator(ptzwidget_2, "SpilitLabel"));
    auto* switches = new QHBoxLayout;
    switches->setSpacing(6);
    switches->addStretch(1);
    btnLightOff_2 = Button(ptzwidget_2, "btnLightOff_2", tr("Light Off"));
    btnLightOn_2 = Button(ptzwidget_2, "btnLightOn_2", tr("Light On"));
    btnWiperOff_2 = Button(ptzwidget_2, "btnWiperOff_2", tr("Wiper Off"));
    btnWiperOn_2 = Button(ptzwidget_2, "btnWiperOn_2", tr("Wiper On"));
    btnIROff_2 = Button(ptzwidget_2, "btnIROff_2", tr("IR Off"));
    btnIROn_2 = Button(ptzwidget_2, "btnIROn_2", tr("IR On"));
    btnHeatOff_2 = Button(ptzwidget_2, "btnHeatOff_2", tr("Heater Off"));
    btnHeatOn_2 = Button(ptzwidget_2, "btnHeatOn_2", tr("Heater On"));
    btnSnowOff_2 = Button(ptzwidget_2, "btnSnowOff_2", tr("Snow Removal Off"));
    btnSnowOn_2 = Button(ptzwidget_2, "btnSnowOn_2", tr("Snow Removal On"));
    for (QPushButton* b : { btnLightOff_2, btnLightOn_2, btnWiperOff_2, btnWiperOn_2, btnIROff_2, btnIROn_2,
             btnHeatOff_2, btnHeatOn_2, btnSnowOff_2, btnSnowOn_2 }) {
        b->setFixedSize(48, 32);
        switches->addWidget(b);
    }
    switches->addStretch(1);
    lower->addLayout(switches);
    lower->addWidget(Separator(ptzwidget_2, "SpilitLabel"));

    widget_hide = new QWidget(this);
    widget_hide->setObjectName(QStringLiteral("widget_hide"));
    widget_hide->setFixedSize(kWidth, 12);
    btnHidePtz = Placed(widget_hide, "btnHidePtz", QRect(160, 0, 68, 12));

    main->addWidget(widgetHead);
    main->addWidget(ptzwidget);
    main->addWidget(Separator(this, "SpilitLabel"));
    main->addWidget(widget_show);
    main->addWidget(ptzwidget_2);
    main->addWidget(widget_hide);
}

QString VideoPtz::GetTitle() const
{
    return Name->text();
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
        Reset3DStatus();
        hide();
        return;
    }
    Name->setText(title);
    m_lChnId = chn;
    m_nWndId = paneIndex;
    m_hwnd = hwnd;
    m_nRecordCruise = bean.recordCruise;
    OnSetInfoTimeOut();
}

void VideoPtz::OnSetInfoTimeOut()
{
    if (m_lChnId == -1) {
        Name->setText(QString());
        return;
    }
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lChnId, bean) == SVC_OK) {
        Name->setText(QString::fromStdString(bean.name));
        sldSpeed->setValue(qBound(kSpeedMin, bean.ptzSpeed, kSpeedMax));
    }
    Refresh3DStatus();
    cbxPreset->setCurrentIndex(-1);
    cbxPatrol->setCurrentIndex(-1);
    if (m_nCurrentTab == 1) {
        OnGetPatrolList();
        m_nStatusEventPending = 0;
        updateCruiseStatus();
    } else {
        SetCtrlsDisabled(false);
        on_btnPreset_clicked();
    }
    for (QPushButton* b : { btnIROn_2, btnWiperOn_2, btnHeatOn_2, btnLightOn_2, btnSnowOn_2 })
        b->show();
    for (QPushButton* b : { btnIROff_2, btnWiperOff_2, btnHeatOff_2, btnLightOff_2, btnSnowOff_2 })
        b->hide();
}

void VideoPtz::SendPtzCmd(int code)
{
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, code);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::Press(int code)
{
    SendPtzCmd(code);
}

void VideoPtz::on_btnN_pressed() { Press(PTZ_CMD_UP); }
void VideoPtz::on_btnS_pressed() { Press(PTZ_CMD_DOWN); }
void VideoPtz::on_btnE_pressed() { Press(PTZ_CMD_RIGHT); }
void VideoPtz::on_btnW_pressed() { Press(PTZ_CMD_LEFT); }
void VideoPtz::on_btnNW_pressed() { Press(PTZ_CMD_UP_LEFT); }
void VideoPtz::on_btnSW_pressed() { Press(PTZ_CMD_DOWN_LEFT); }
void VideoPtz::on_btnNE_pressed() { Press(PTZ_CMD_UP_RIGHT); }
void VideoPtz::on_btnSE_pressed() { Press(PTZ_CMD_DOWN_RIGHT); }

void VideoPtz::on_btnZoomPlus_pressed()
{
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
    if (m_lChnId == -1)
        return;
    const int rc = CServiceManager::GetInstance()->PtzSetSpeed(m_lChnId, value);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::Switch(int code, QPushButton* shown, QPushButton* hidden)
{
    const int rc = CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, code);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    hidden->hide();
    shown->show();
}

void VideoPtz::on_btnIROn_2_clicked() { Switch(PTZ_CMD_IR_ON, btnIROff_2, btnIROn_2); }
void VideoPtz::on_btnIROff_2_clicked() { Switch(PTZ_CMD_IR_OFF, btnIROn_2, btnIROff_2); }
void VideoPtz::on_btnWiperOn_2_clicked() { Switch(PTZ_CMD_WIPER_ON, btnWiperOff_2, btnWiperOn_2); }
void VideoPtz::on_btnWiperOff_2_clicked() { Switch(PTZ_CMD_WIPER_OFF, btnWiperOn_2, btnWiperOff_2); }
void VideoPtz::on_btnHeatOn_2_clicked() { Switch(PTZ_CMD_HEATER_ON, btnHeatOff_2, btnHeatOn_2); }
void VideoPtz::on_btnHeatOff_2_clicked() { Switch(PTZ_CMD_HEATER_OFF, btnHeatOn_2, btnHeatOff_2); }
void VideoPtz::on_btnLightOn_2_clicked() { Switch(PTZ_CMD_LIGHT_ON, btnLightOff_2, btnLightOn_2); }
void VideoPtz::on_btnLightOff_2_clicked() { Switch(PTZ_CMD_LIGHT_OFF, btnLightOn_2, btnLightOff_2); }
void VideoPtz::on_btnSnowOn_2_clicked() { Switch(PTZ_CMD_SNOW_REMOVAL_ON, btnSnowOff_2, btnSnowOn_2); }
void VideoPtz::on_btnSnowOff_2_clicked() { Switch(PTZ_CMD_SNOW_REMOVAL_OFF, btnSnowOn_2, btnSnowOff_2); }

void VideoPtz::on_btn3D_clicked()
{
    emit setDigitalOffSig(m_nWndId);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc->AvSetOpticsStatus(m_hwnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    Refresh3DStatus();
    if (const int on = svc->AvSet3DPosition(m_hwnd, 1))
        ORVANE_LOG(3, "AvSet3DPosition on failed: %d", on);
}

void VideoPtz::on_btn3DOff_clicked()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoParam video;
    int gpu = 0;
    if (svc->GetSysConfig(SYSCONFIG_VIDEO, &video) == SVC_OK && video.gpuMode == kGpuOn
        && svc->AvGetGpuDraw(m_hwnd, gpu) == SVC_OK && gpu == kGpuOn)
        svc->AvSetGpuDraw(m_hwnd, 0);
    if (const int off = svc->AvSet3DPosition(m_hwnd, 0))
        ORVANE_LOG(3, "AvSet3DPosition off failed: %d", off);
    const int rc = svc->AvSetOpticsStatus(m_hwnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    Refresh3DStatus();
}

void VideoPtz::set3DOffSlot(int lWndId)
{
    if (lWndId != m_nWndId)
        return;
    btn3D->show();
    btn3DOff->hide();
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
    btn3D->setVisible(on == 0);
    btn3DOff->setVisible(on != 0);
}

void VideoPtz::Reset3DStatus()
{
    if (!m_hwnd)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    int on = 0;
    if (svc->AvGetOpticsStatus(m_hwnd, on) != SVC_OK || on == 0)
        return;
    // 3D positioning goes off with the optics, or the pane would keep taking the mouse.
    svc->AvSet3DPosition(m_hwnd, 0);
    if (svc->AvSetOpticsStatus(m_hwnd) == SVC_OK) {
        btn3D->show();
        btn3DOff->hide();
    }
}

void VideoPtz::SetCtrlsDisabled(bool disabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> { btnStartPatrol, btnDelPatrol, btnPlan, btnStop, cbxPatrol,
             btnAddPatrol, btnPatrolEdit, btnIROn_2, btnIROff_2, btnWiperOn_2, btnWiperOff_2, btnHeatOn_2,
             btnHeatOff_2, btnLightOn_2, btnLightOff_2, btnSnowOn_2, btnSnowOff_2, btn3D, btn3DOff, btnFocusPlus,
             btnFocus, btnFocusSub, btnZoomPlus, btnZoom, btnZoomSub, btnPreset, btnGotoPreset, btnAddPreset,
             btnDelPreset, btnWatch })
        w->setDisabled(disabled);
}

void VideoPtz::on_btnClose_clicked()
{
    m_bOpen = false;
    hide();
    Reset3DStatus();
    emit ptzClosed();
}

void VideoPtz::on_btnShowPtz_clicked()
{
    ptzwidget_2->show();
    widget_hide->show();
    widget_show->hide();
    setFixedSize(kWidth, kExpandedHeight);
}

void VideoPtz::on_btnHidePtz_clicked()
{
    ptzwidget_2->hide();
    widget_hide->hide();
    widget_show->show();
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
    const bool inTitle = m_pressPoint.x() > 0 && m_pressPoint.x() < widgetHead->width() - btnClose->width()
        && m_pressPoint.y() > 0 && m_pressPoint.y() < widgetHead->height();
    if ((event->buttons() & Qt::LeftButton) && inTitle)
        move(mapFromGlobal(mapToGlobal(pos()) + event->globalPos() - mapToGlobal(m_pressPoint)));
    PtzPanelBase::mouseMoveEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = QPoint(0, 0);
    PtzPanelBase::mouseReleaseEvent(event);
}

void VideoPtz::OnServiceEvent(CEventBean* event)
{
    if (!event || (event->type != EVENT_CRUISE_STARTED && event->type != EVENT_CRUISE_ENDED))
        return;
    // Only the patrol tab follows the camera, and only its own camera.
    if (m_nCurrentTab != 1 || event->lParam[0] != m_lChnId)
        return;
    m_nStatusEventPending = 1;
    emit report_event();
}
