/*
 * Drives the control bar under the playback panes. The constructor names widgets for the style
 * sheet and wires buttons to slots, most of which only re-emit the request as a signal.
 * SetPlaybackType stores the page's type, shows only the controls that type uses and installs a
 * speed list: a pair of parallel code and label arrays that the slider indexes by position.
 * UpdateCtrlStatus then enables and checks controls from the selected pane's status. SelectSpeed
 * moves the slider to a code, and through OnSpeedChanged that updates the label and emits the
 * code. SetSyncPlay swaps between the device list and the synchronous list.
 */
#include "playback/playback_playctrl.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QThread>

#include <utility>

#include "service_manager.h"
#include "ui_playback_playctrl.h"
#include "video/play_ctrl_layout.h"

namespace {
// Parallel to the labels below: slider step i plays code kDeviceCodes[i] and shows
// kDeviceLabels[i] followed by 'x', so step 7 shows "1x" and step 0 shows "-16x".
const int kDeviceCodes[] = { 304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204 };
const char* const kDeviceLabels[] = { "-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16" };
// Synchronous play: the same steps, installed as a list of its own.
const int kSyncCodes[] = { 304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204 };
const char* const kSyncLabels[] = { "-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16" };
// The file list has only the five forward steps from 1 to 16. It is installed for type 2000 only.
const int kFileCodes[] = { 3, 4, 5, 6, 7 };
const char* const kFileLabels[] = { "1", "2", "4", "8", "16" };
// These counts must match the arrays above, because InstallSpeeds uses them as the slider's range
// and as the bound for every lookup.
constexpr int kDeviceCount = 12;
constexpr int kFileCount = 5;

// Time-range types are 100, 200, 1000 to 1003 and 3000 to 3007, with both ends included.
bool IsTimeRangeType(int type)
{
    return type == 100 || type == 200 || (type >= 1000 && type <= 1003) || (type >= 3000 && type <= 3007);
}
} // namespace

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackPlayctrl)
{
    ui->setupUi(this);
    // The style sheet addresses the widgets by these names.
    const std::pair<QWidget*, const char*> styleNames[] = {
        { ui->frame, "PlayCtrlPanel" },
        { ui->btnCloseAll, "CloseAll" },
        { ui->btnSnapAll, "SnapAll" },
        { ui->divider, "PlayCtrlDivider" },
        { ui->btnLock, "BtnLockRecord" },
        { ui->btnTag, "QuickTag" },
        { ui->btnTagDetail, "CustomTag" },
        { ui->btnSmartEdit, "SmartAreaEdit" },
        { ui->btnSmartAll, "SmartAreaAll" },
        { ui->btnSmartClear, "SmartAreaClear" },
        { ui->btnSenMinus, "btnSpeedDe" },
        { ui->sldSmart, "PlaybackSpeed" },
        { ui->btnSenPlus, "btnSpeedIn" },
        { ui->divider_smart, "PlayCtrlDivider" },
        { ui->btnSmartSearch, "SmartAreaSearch" },
        { ui->btnSync, "Sync" },
        { ui->divider_2, "PlayCtrlDivider" },
        { ui->btnPlay, "Resume" },
        { ui->divider_3, "PlayCtrlDivider" },
        { ui->btnStop, "CloseOne" },
        { ui->sldSpeed, "PlaybackSpeed" },
        { ui->btnDownload, "DownLoadBtn" },
        { ui->divider_4, "PlayCtrlDivider" },
        { ui->btnFull, "btnFullScreen" },
    };
    for (const auto& entry : styleNames)
        entry.first->setObjectName(QLatin1String(entry.second));
    // The checked states carry meaning: btnSync is checked in normal play and btnPlay is checked
    // while playing, as ShowSyncState and ShowPlayState set them.
    ui->btnSync->setCheckable(true);
    ui->btnPlay->setCheckable(true);
    ui->btnFull->setCheckable(true);
    m_pBtnFull = ui->btnFull;
    m_pBtnCloseAll = ui->btnCloseAll;
    m_pBtnSnapAll = ui->btnSnapAll;
    m_pBtnStop = ui->btnStop;
    m_pBtnStepBack = ui->btnStepBack;
    m_pBtnStepForward = ui->btnStepForward;
    m_pBtnTag = ui->btnTag;
    m_pBtnTagDetail = ui->btnTagDetail;

    // The lock and tag buttons start hidden. SetPlaybackType hides them again for every type but
    // 0, and nothing in this file shows them.
    ui->btnLock->hide();
    ui->btnTag->hide();
    ui->btnTagDetail->hide();
    // Sensitivity runs from 1 to 8 and starts at 5. GetSensitivity reads it back unchanged.
    ui->sldSmart->setRange(1, 8);
    ui->sldSmart->setValue(5);

    // The layout picker is a separate popup that on_btnLayout_clicked positions above its button.
    // It stays hidden until that button is pressed.
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->SetLayoutList(QList<int> { 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15 });
    m_pLayout->hide();

    m_nType = 0;
    ShowSyncState(false);
    emit sync_play(false);
    // While a list exists, this puts the slider on the normal code's step, so the slider has a
    // position before the list is withdrawn.
    InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);
    // Until the first type arrives the slider has no list.
    InstallSpeeds(nullptr, nullptr, 0);
    ui->btnSmartEdit->setCheckable(true);
    ui->btnLock->setCheckable(true);
    SetFullScreen(false);

    connect(ui->btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    connect(ui->btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(ui->btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    connect(ui->btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(ui->btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(ui->btnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSamrtRecordSearch);
    connect(ui->btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(ui->btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    // Starts with Select All and Clear disabled, because the edit button is not checked yet.
    RefreshSmartButtons();
}

PlaybackPlayctrl::~PlaybackPlayctrl()
{
    delete m_pLayout;
    delete ui;
}

void PlaybackPlayctrl::ShowSyncState(bool sync)
{
    // Inverted on purpose: the button is unchecked in synchronous play. OnBtnSyncClicked negates
    // the checked state to get the mode back.
    ui->btnSync->setChecked(!sync);
    ui->btnSync->setToolTip(sync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::ShowPlayState(bool paused)
{
    // The button is checked while playing, and the tooltip names the action a click would take.
    ui->btnPlay->setChecked(!paused);
    ui->btnPlay->setToolTip(paused ? tr("Play") : tr("Pause"));
}

void PlaybackPlayctrl::RefreshSmartButtons()
{
    ui->btnSmartEdit->setToolTip(ui->btnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing")
                                                             : tr("Motion Detection: Draw Area"));
    // Select All and Clear are enabled only while the edit button is both checked and enabled. So
    // when UpdateCtrlStatus disables the edit button, both turn off on the next refresh.
    const bool drawing = ui->btnSmartEdit->isChecked() && ui->btnSmartEdit->isEnabled();
    ui->btnSmartAll->setEnabled(drawing);
    ui->btnSmartClear->setEnabled(drawing);
}

void PlaybackPlayctrl::RefreshLockTip()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}

void PlaybackPlayctrl::InstallSpeeds(const int* codes, const char* const* labels, int count)
{
    // Keeps pointers to the static arrays above, not copies. With a count of 0 the slider keeps
    // its old range, but both lookups see no list.
    m_pSpeedCodes = codes;
    m_pSpeedLabels = labels;
    m_nSpeedCount = count;
    if (count > 0)
        ui->sldSpeed->setRange(0, count - 1);
}

int PlaybackPlayctrl::SpeedCodeAt(int index) const
{
    if (!m_pSpeedCodes || index < 0 || index >= m_nSpeedCount)
        return 0;
    return m_pSpeedCodes[index];
}

void PlaybackPlayctrl::SelectSpeed(int code)
{
    // Reached right after construction, when the list has been withdrawn.
    if (!m_pSpeedCodes) {
        ORVANE_LOG(4, "pSpeedList is null");
        return;
    }
    // A code missing from the list leaves the slider where it is. setValue emits valueChanged only
    // when the step differs, so reselecting the current step sends no changePlaySpeed.
    for (int i = 0; i < m_nSpeedCount; ++i) {
        if (m_pSpeedCodes[i] == code) {
            ui->sldSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::SetSyncPlay(bool sync)
{
    ShowSyncState(sync);
    // Listeners learn the mode before the list is swapped. The two lists hold the same codes, so
    // the speed shown stays at normal either way.
    emit sync_play(sync);
    if (sync)
        InstallSpeeds(kSyncCodes, kSyncLabels, kDeviceCount);
    else
        InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);
}

void PlaybackPlayctrl::SetPlaybackType(int type)
{
    // The type is stored before it is validated. An unknown type therefore still reaches
    // UpdateCtrlStatus, which only logs it.
    m_nType = type;
    // Every type starts from the device list. Type 2000 replaces it with the file list at the end
    // of this method.
    InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);

    const bool normal = type == 0;
    const bool range = IsTimeRangeType(type);
    const bool smart = type == 300;
    const bool files = type == 2000;
    const bool pictures = type == 2001;
    // An unknown type shows the four dividers and leaves every other control as the previous type
    // set it.
    if (!normal && !range && !smart && !files && !pictures) {
        ORVANE_LOG(3, "Invalid playback type [%d]", type);
        for (QLabel* divider : { ui->divider, ui->divider_2, ui->divider_3, ui->divider_4 })
            divider->show();
        return;
    }
    ui->btnLayout->setVisible(normal);
    m_pBtnCloseAll->setVisible(normal || files);
    m_pBtnSnapAll->setVisible(normal);
    // The lock and tag buttons are only ever hidden here. For type 0 they keep whatever visibility
    // they already had.
    if (!normal) {
        ui->btnLock->hide();
        m_pBtnTag->hide();
        m_pBtnTagDetail->hide();
    }
    ui->smart_frame->setVisible(smart);
    ui->btnSync->setVisible(normal);
    m_pBtnStepBack->setVisible(normal || range);
    m_pBtnStepForward->setVisible(normal || range);
    // For type 2001 every control set in this method ends hidden, including the dividers. Full
    // screen is left as it is, because this method never touches it.
    ui->btnPlay->setVisible(!pictures);
    m_pBtnStop->setVisible(normal || range || files);
    ui->sldSpeed->setVisible(normal || range || files);
    ui->label->setVisible(normal || range || files);
    ui->label_speed->setVisible(normal || range || files);
    ui->btnDownload->setVisible(normal || range);
    for (QLabel* divider : { ui->divider, ui->divider_2, ui->divider_3, ui->divider_4 })
        divider->setVisible(!pictures);
    if (smart)
        RefreshSmartButtons();
    if (files) {
        InstallSpeeds(kFileCodes, kFileLabels, kFileCount);
        SelectSpeed(PLAYBACK_SPEED_NORMAL);
    }
}

void PlaybackPlayctrl::UpdateCtrlStatus(bool sync, int playSource, bool noRecord, const CPlayStatusBean& status,
    bool locking)
{
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(status.chnId, chn);
    // Frame stepping is offered only when the selected channel's frameStep is nonzero.
    const bool canStep = chn.frameStep != 0;
    // A pane counts as open while it plays a recording, a time range or a local file. Idle means
    // not open or paused; for example, an open paused pane shows the Play tooltip.
    const bool open = status.playType == VIDEO_PLAY_RECORD || status.playType == VIDEO_PLAY_RECORD_BY_TIME
        || status.playType == VIDEO_PLAY_LOCAL_FILE;
    const bool idle = !open || status.paused != 0;
    const int type = m_nType;
    // For type 0, lock and tags need an open pane playing from the center source. Play stays
    // enabled while playing, when records exist, or in sync play even with no pane open. Stepping
    // is off during sync play.
    if (type == 0) {
        ui->btnLock->setEnabled(open && playSource == RECORD_SRC_CENTER);
        ui->btnLock->setChecked(locking);
        RefreshLockTip();
        m_pBtnTag->setEnabled(open && playSource == RECORD_SRC_CENTER);
        m_pBtnTagDetail->setEnabled(open && playSource == RECORD_SRC_CENTER);
        ShowPlayState(idle);
        ui->btnPlay->setEnabled(!idle || !noRecord || sync);
        m_pBtnStop->setEnabled(sync || open);
        ui->sldSpeed->setEnabled(sync || open);
        SelectSpeed(status.speed);
        ShowSyncState(sync);
        m_pBtnStepBack->setEnabled(canStep && !sync && open);
        m_pBtnStepForward->setEnabled(canStep && !sync && open);
    } else if (type == 100 || type == 200 || type == 1000 || type == 2000 || type == 3000) {
        ShowPlayState(idle);
        ui->btnPlay->setEnabled(open);
        m_pBtnStop->setEnabled(open);
        ui->sldSpeed->setEnabled(open);
        SelectSpeed(status.speed);
        m_pBtnStepBack->setEnabled(open && canStep);
        m_pBtnStepForward->setEnabled(open && canStep);
    } else if (type == 300) {
        // The edit button's new enabled state must be set before RefreshSmartButtons, which
        // derives Select All and Clear from it.
        ui->btnSmartEdit->setEnabled(open);
        RefreshSmartButtons();
        ShowPlayState(idle);
        ui->btnPlay->setEnabled(open);
        ui->btnSmartSearch->setEnabled(open);
        ui->sldSmart->setEnabled(open);
    } else {
        ORVANE_LOG(3, "Invalid playback type [%d]", type);
    }
}

void PlaybackPlayctrl::SetFullScreen(bool full)
{
    m_pBtnFull->setChecked(full);
    m_pBtnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

bool PlaybackPlayctrl::IsMouseInside() const
{
    // The bar's own rectangle: its left and top edges count as outside.
    const QPoint p = mapFromGlobal(QCursor::pos());
    return p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height();
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return ui->sldSmart->value();
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    // Qt has already toggled the checkable button, so this is the state after the click.
    const bool checked = ui->btnPlay->isChecked();
    ShowPlayState(checked);
    emit play_record(checked);
}

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    // The click has already toggled the button, and checked means normal play. So from normal
    // (checked), a click unchecks it and SetSyncPlay(true) follows.
    SetSyncPlay(!ui->btnSync->isChecked());
}

void PlaybackPlayctrl::OnSpeedChanged(int index)
{
    if (!m_pSpeedCodes || !m_pSpeedLabels) {
        ORVANE_LOG(3, "Invalid param (pSpeedList: %llx, pSpeedShow: %llx)",
            reinterpret_cast<unsigned long long>(m_pSpeedCodes), reinterpret_cast<unsigned long long>(m_pSpeedLabels));
        return;
    }
    // A step outside the installed list is ignored rather than read past the arrays.
    if (index < 0 || index >= m_nSpeedCount)
        return;
    // The label and the emitted code come from the same index: step 0 of the device list shows
    // "-16x" and emits the first device code.
    ui->label_speed->setText(QLatin1String(m_pSpeedLabels[index]) + QLatin1Char('x'));
    emit changePlaySpeed(static_cast<PLAYBACK_SPEED_E>(m_pSpeedCodes[index]));
}

void PlaybackPlayctrl::on_btnLayout_clicked()
{
    // The same button both opens and closes the picker.
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    // Maps the button's top-left corner to global coordinates, because the picker is positioned as
    // a popup.
    const QPoint at = mapToGlobal(ui->btnLayout->mapTo(this, QPoint(0, 0)));
    // Puts the picker's bottom row 6 pixels above the button. For example, with the button top at
    // global y 900 and a picker 200 high, the picker goes to y 695 and its last row is 894.
    m_pLayout->move(at.x(), at.y() - 6 - (m_pLayout->height() - 1));
    m_pLayout->show();
    m_pLayout->raise();
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}

void PlaybackPlayctrl::OnBtnSmartCusotm(bool on)
{
    // The state is written back before the refresh, so Select All and Clear follow it.
    ui->btnSmartEdit->setChecked(on);
    RefreshSmartButtons();
    emit smart_area(on);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    // One signal serves both buttons: true from Select All, false from Clear.
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSamrtRecordSearch()
{
    // The search is requested first. Drawing mode is then left, and smart_area(false) tells
    // listeners, as unchecking the edit button would.
    emit samrtrecord_search(true);
    ui->btnSmartEdit->setChecked(false);
    RefreshSmartButtons();
    emit smart_area(false);
}

void PlaybackPlayctrl::OnBtnLockRecord(bool)
{
    RefreshLockTip();
    // Reads the button's state, which equals the clicked argument.
    emit rec_lock(ui->btnLock->isChecked());
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool on)
{
    // setChecked emits no clicked signal, so a state pushed in by the page does not send rec_lock
    // back out.
    ui->btnLock->setChecked(on);
    RefreshLockTip();
}

#include "moc_playback_playctrl.cpp"
