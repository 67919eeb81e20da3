/*
 * Builds the pane's bottom button bar from the generated form, renames its buttons for the style
 * sheet, and owns the two volume pop-ups and the speed pop-up. While the bar is shown, a 200 ms
 * timer refreshes the bit rate and resolution label; hiding stops the timer and closes every
 * pop-up. Sound and intercom clicks go out as set_sound and set_intercom. Hovering a checked audio
 * button places its volume pop-up above it, filled from the service's voice status. A speed chosen
 * in the speed pop-up goes out again as setPlaySpeed.
 */
#include "video/video_play_ctrl.h"

#include <QEvent>
#include <QTimer>

#include "common/common_def.h"
#include "service_manager.h"
#include "ui_video_play_ctrl.h"
#include "video/video_camera_info.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

// Index i also picks FORWARD_SPEED_TEXTS[i] and the speed slider's position i, so the order must
// match both.
const int VideoPlayCtrl::kSpeedCodes[kSpeedCount] = {
    PLAYBACK_SPEED_NORMAL, PLAYBACK_SPEED_2X, PLAYBACK_SPEED_4X, PLAYBACK_SPEED_8X_FILE, PLAYBACK_SPEED_16X_FILE,
};

namespace {
constexpr int kRefreshMs = 200;
}

VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayCtrl)
    , m_hWnd(hWnd)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Made checkable so clicked carries the new state.
    for (QPushButton* button : {ui->btnSound, ui->btnIntercom, ui->btnCut, ui->btnPlay, ui->btnRec, ui->btnZoom})
        button->setCheckable(true);
    // Style-sheet names; btnSpeed stays connected under the form's name.
    const std::pair<QPushButton*, const char*> names[] = {
        {ui->btnPlay, "Resume1"},
        {ui->btnSnap, "Snapshot"},
        {ui->btnRec, "RecordStart"},
        {ui->btnFisheye, "FishEye"},
        {ui->btnPtz, "Ptz"},
        {ui->btnZoom, "ZoomStart"},
        {ui->btnCut, "CutBegin"},
        {ui->btnSound, "Sound"},
        {ui->btnIntercom, "Intercom"},
        {ui->btnPlayBack, "InstantPlayback"},
        {ui->btnStop, "StopInstantPlayback"},
        {ui->btnAlarmOut, "AlarmOut"},
        {ui->btnImageEnhance, "ImageEnhance"},
        {ui->btnSpeed, "PlaybackSpeed"},
    };
    for (const auto& name : names)
        name.first->setObjectName(QLatin1String(name.second));
    ui->btnImageEnhance->hide();

    m_pSpeakerVolume = new VideoVolume(true, false, this);
    m_pSpeakerVolume->hide();
    m_pIntercomVolume = new VideoVolume(true, true, this);
    m_pIntercomVolume->hide();
    m_pSpeed = new VideoSpeed(this);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);
    connect(m_pSpeed, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    connect(ui->btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(ui->btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    // The filter catches hover on the two audio buttons to show their volume pop-ups.
    ui->btnSound->installEventFilter(this);
    ui->btnIntercom->installEventFilter(this);
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    delete ui;
}

void VideoPlayCtrl::ShowBar()
{
    // Fills the label at once instead of leaving it stale until the first tick.
    OnUpdateCamInfo();
    m_pTimer->start(kRefreshMs);
    raise();
    m_bHidden = false;
}

void VideoPlayCtrl::HideBar()
{
    m_pTimer->stop();
    m_pSpeakerVolume->hide();
    m_pIntercomVolume->hide();
    m_pSpeed->hide();
    hide();
    m_bHidden = true;
}

void VideoPlayCtrl::ShowPlaySpeed(int speed)
{
    // Finds the code's index, e.g. PLAYBACK_SPEED_4X is index 2, which gives label
    // FORWARD_SPEED_TEXTS[2] plus "x" and slider position 2; an unknown code changes nothing.
    for (int i = 0; i < kSpeedCount; ++i) {
        if (kSpeedCodes[i] != speed)
            continue;
        ui->btnSpeed->setText(FORWARD_SPEED_TEXTS[i] + QLatin1Char('x'));
        m_pSpeed->SetSliderValue(i);
    }
}

QString VideoPlayCtrl::GetCamInfoText() const
{
    return ui->labCamInfo->text();
}

void VideoPlayCtrl::on_btnSpeed_clicked()
{
    // The button's position is relative to this bar, so it is mapped to screen coordinates, and
    // the pop-up sits with its bottom at the button's top.
    const QPoint global = mapToGlobal(ui->btnSpeed->pos());
    m_pSpeed->move(global.x(), global.y() - m_pSpeed->height());
    m_pSpeed->show();
}

void VideoPlayCtrl::OnSoundClicked(bool checked)
{
    emit set_sound(checked);
    // Unchecking also closes that button's volume pop-up.
    if (!checked)
        m_pSpeakerVolume->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool checked)
{
    emit set_intercom(checked);
    if (!checked)
        m_pIntercomVolume->hide();
}

// Centres the pop-up over the button with its bottom on the button's top. E.g. a button from x 100
// to 139 with top 5 and a 60x80 pop-up gives local (119 - 30, 5 - 80) = (89, -75), which is then
// mapped to the screen.
void VideoPlayCtrl::PlaceAbove(QWidget* popup, const QWidget* button)
{
    const QRect geometry = button->geometry();
    const QPoint local((geometry.left() + geometry.right()) / 2 - popup->width() / 2,
        geometry.top() - popup->height());
    popup->move(mapToGlobal(local));
}

bool VideoPlayCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Every path returns false, so the buttons still get their own events.
    if (event->type() != QEvent::Enter)
        return false;
    const bool sound = watched == ui->btnSound;
    const bool intercom = watched == ui->btnIntercom;
    if ((!sound && !intercom) || !static_cast<QPushButton*>(watched)->isChecked())
        return false;

    VideoVolume* popup = sound ? m_pSpeakerVolume : m_pIntercomVolume;
    (sound ? m_pIntercomVolume : m_pSpeakerVolume)->hide();
    PlaceAbove(popup, static_cast<QWidget*>(watched));
    CVoiceStateInfo voice;
    // Preset to 100 so a failed query shows full volume.
    voice.nSpeakerVolume = 100;
    voice.nMicVolume = 100;
    const int rc = CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvGetVoiceStatus failed: %d; volumes shown at 100", rc);
    // The speaker pop-up always shows the speaker on and the mic off; the two-way pop-up shows
    // both real states.
    if (sound)
        popup->SetState(true, voice.nSpeakerVolume, false, voice.nMicVolume);
    else
        popup->SetState(voice.nSpeakerOn != 0, voice.nSpeakerVolume, voice.nMicOn != 0, voice.nMicVolume);
    popup->show();
    return false;
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    QString resolution;
    QString bitRate;
    VideoCameraInfo::GetResolution(m_hWnd, resolution);
    VideoCameraInfo::GetBitRate(m_hWnd, bitRate);
    // Without a bit rate the label is empty even if the resolution is known; otherwise it reads
    // "(bit rate)" or "(bit rate, resolution)".
    if (bitRate.isEmpty())
        ui->labCamInfo->setText(QString());
    else if (resolution.isEmpty())
        ui->labCamInfo->setText(QStringLiteral("(%1)").arg(bitRate));
    else
        ui->labCamInfo->setText(QStringLiteral("(%1, %2)").arg(bitRate, resolution));
}

void VideoPlayCtrl::mousePressEvent(QMouseEvent*)
{
    // Kept: a press between the buttons neither selects nor drags the pane.
}

void VideoPlayCtrl::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayCtrl::showEvent(QShowEvent* event)
{
    // Starting the timer here too means a plain show() refreshes the label like ShowBar does.
    QWidget::showEvent(event);
    OnUpdateCamInfo();
    m_pTimer->start(kRefreshMs);
}

void VideoPlayCtrl::hideEvent(QHideEvent* event)
{
    // Does the same cleanup as HideBar but leaves m_bHidden unchanged.
    m_pTimer->stop();
    m_pSpeakerVolume->hide();
    m_pIntercomVolume->hide();
    m_pSpeed->hide();
    QWidget::hideEvent(event);
}

#include "moc_video_play_ctrl.cpp"
