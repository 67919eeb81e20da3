#include "playback/playback_playctrl.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

#include "service_manager.h"
#include "video/play_ctrl_layout.h"

namespace {
const int kDeviceCodes[] = { 304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204 };
const char* const kDeviceLabels[] = { "-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16" };
// Synchronous play: the same steps, installed as a list of its own.
const int kSyncCodes[] = { 304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204 };
const char* const kSyncLabels[] = { "-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16" };
const int kFileCodes[] = { 3, 4, 5, 6, 7 };
const char* const kFileLabels[] = { "1", "2", "4", "8", "16" };
constexpr int kDeviceCount = 12;
constexpr int kFileCount = 5;

bool IsTimeRangeType(int type)
{
    return type == 100 || type == 200 || (type >= 1000 && type <= 1003) || (type >= 3000 && type <= 3007);
}
} // namespace

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    m_pBtnLock->hide();
    m_pBtnTag->hide();
    m_pBtnTagDetail->hide();
    m_pSldSmart->setRange(1, 8);
    m_pSldSmart->setValue(5);

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->SetLayoutList(QList<int> { 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15 });
    m_pLayout->hide();

    m_nType = 0;
    ShowSyncState(false);
    InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);
    // Until the first type arrives the slider has no list.
    InstallSpeeds(nullptr, nullptr, 0);
    SetFullScreen(false);

    connect(m_pBtnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(m_pSldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    connect(m_pBtnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(m_pBtnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    connect(m_pBtnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(m_pBtnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(m_pBtnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSamrtRecordSearch);
    connect(m_pBtnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(m_pBtnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    connect(m_pBtnLayout, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLayoutClicked);
    RefreshSmartButtons();
}

QPushButton* PlaybackPlayctrl::AddButton(const char* name, const QString& tip)
{
    auto* button = new QPushButton(m_pFrame);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* PlaybackPlayctrl::AddDivider(bool tall)
{
    auto* divider = new QLabel(m_pFrame);
    divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    if (tall)
        divider->setFixedHeight(40);
    return divider;
}

void PlaybackPlayctrl::BuildForm()
{
    resize(1180, 42);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    m_pFrame->setFixedHeight(42);
    outer->addWidget(m_pFrame);
    auto* row = new QHBoxLayout(m_pFrame);
    row->setSpacing(2);
    row->setContentsMargins(1, 0, 1, 0);

    m_pBtnLayout = AddButton("btnLayout", tr("Layout"));
    m_pBtnCloseAll = AddButton("CloseAll", tr("Close All Windows"));
    m_pBtnSnapAll = AddButton("SnapAll", tr("Snapshot All"));
    m_pDividers[0] = AddDivider(true);
    m_pBtnLock = AddButton("BtnLockRecord", QString());
    m_pBtnLock->setCheckable(true);
    m_pBtnTag = AddButton("QuickTag", tr("Default Tag"));
    m_pBtnTagDetail = AddButton("CustomTag", tr("Custom Tag"));
    for (QWidget* w : { static_cast<QWidget*>(m_pBtnLayout), static_cast<QWidget*>(m_pBtnCloseAll),
             static_cast<QWidget*>(m_pBtnSnapAll), static_cast<QWidget*>(m_pDividers[0]),
             static_cast<QWidget*>(m_pBtnLock), static_cast<QWidget*>(m_pBtnTag),
             static_cast<QWidget*>(m_pBtnTagDetail) })
        row->addWidget(w);

    m_pSmartFrame = new QFrame(m_pFrame);
    m_pSmartFrame->setObjectName(QStringLiteral("smart_frame"));
    auto* smart = new QHBoxLayout(m_pSmartFrame);
    smart->setSpacing(0);
    smart->setContentsMargins(0, 0, 0, 0);
    auto* smartButtons = new QHBoxLayout;
    smartButtons->setSpacing(2);
    m_pBtnSmartEdit = AddButton("SmartAreaEdit", QString());
    m_pBtnSmartEdit->setParent(m_pSmartFrame);
    m_pBtnSmartEdit->setCheckable(true);
    m_pBtnSmartAll = AddButton("SmartAreaAll", tr("Motion Detection: Full Screen"));
    m_pBtnSmartAll->setParent(m_pSmartFrame);
    m_pBtnSmartClear = AddButton("SmartAreaClear", tr("Clear All"));
    m_pBtnSmartClear->setParent(m_pSmartFrame);
    smartButtons->addWidget(m_pBtnSmartEdit);
    smartButtons->addWidget(m_pBtnSmartAll);
    smartButtons->addWidget(m_pBtnSmartClear);
    smart->addLayout(smartButtons);
    auto* sensitivity = new QLabel(tr("Sensitivity"), m_pSmartFrame);
    sensitivity->setObjectName(QStringLiteral("label_sensitive"));
    auto* minus = new QPushButton(m_pSmartFrame);
    minus->setObjectName(QStringLiteral("btnSpeedDe"));
    minus->setFixedSize(18, 18);
    m_pSldSmart = new QSlider(Qt::Horizontal, m_pSmartFrame);
    m_pSldSmart->setObjectName(QStringLiteral("PlaybackSpeed"));
    m_pSldSmart->setFixedWidth(80);
    m_pSldSmart->setPageStep(1);
    auto* plus = new QPushButton(m_pSmartFrame);
    plus->setObjectName(QStringLiteral("btnSpeedIn"));
    plus->setFixedSize(18, 18);
    auto* smartDivider = new QLabel(m_pSmartFrame);
    smartDivider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    m_pBtnSmartSearch = AddButton("SmartAreaSearch", tr("Search"));
    m_pBtnSmartSearch->setParent(m_pSmartFrame);
    for (QWidget* w : { static_cast<QWidget*>(sensitivity), static_cast<QWidget*>(minus),
             static_cast<QWidget*>(m_pSldSmart), static_cast<QWidget*>(plus), static_cast<QWidget*>(smartDivider),
             static_cast<QWidget*>(m_pBtnSmartSearch) })
        smart->addWidget(w);
    row->addWidget(m_pSmartFrame);
    row->addStretch();

    m_pBtnSync = AddButton("Sync", tr("Synchronous Playback"));
    m_pBtnSync->setCheckable(true);
    m_pBtnStepBack = AddButton("btnStepBack", tr("Rewind by Frame"));
    m_pDividers[1] = AddDivider(true);
    m_pBtnPlay = AddButton("Resume", tr("Play"));
    m_pBtnPlay->setCheckable(true);
    m_pBtnPlay->setMaximumWidth(60);
    m_pDividers[2] = AddDivider(true);
    m_pBtnStop = AddButton("CloseOne", tr("Stop"));
    m_pBtnStepForward = AddButton("btnStepForward", tr("Forward by Frame"));
    for (QWidget* w : { static_cast<QWidget*>(m_pBtnSync), static_cast<QWidget*>(m_pBtnStepBack),
             static_cast<QWidget*>(m_pDividers[1]), static_cast<QWidget*>(m_pBtnPlay),
             static_cast<QWidget*>(m_pDividers[2]), static_cast<QWidget*>(m_pBtnStop),
             static_cast<QWidget*>(m_pBtnStepForward) })
        row->addWidget(w);

    auto* speedBox = new QVBoxLayout;
    speedBox->setSpacing(0);
    auto* line = m_pSpeedLine = new QLabel(m_pFrame);
    line->setFixedSize(105, 1);
    m_pSldSpeed = new QSlider(Qt::Horizontal, m_pFrame);
    m_pSldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    m_pSldSpeed->setToolTip(tr("Speed"));
    m_pSldSpeed->setFixedWidth(105);
    m_pSldSpeed->setSingleStep(1);
    m_pSldSpeed->setPageStep(1);
    m_pSldSpeed->setTickPosition(QSlider::NoTicks);
    m_pSldSpeed->setMouseTracking(true);
    speedBox->addWidget(line);
    speedBox->addWidget(m_pSldSpeed);
    row->addLayout(speedBox);
    m_pLabelSpeed = new QLabel(QStringLiteral("1x"), m_pFrame);
    m_pLabelSpeed->setObjectName(QStringLiteral("label_speed"));
    m_pLabelSpeed->setMinimumWidth(10);
    m_pLabelSpeed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pLabelSpeed);
    row->addStretch();
    m_pBtnDownload = AddButton("DownLoadBtn", tr("Download"));
    m_pDividers[3] = AddDivider(true);
    m_pBtnFull = AddButton("btnFullScreen", tr("Full Screen"));
    m_pBtnFull->setCheckable(true);
    row->addWidget(m_pBtnDownload);
    row->addWidget(m_pDividers[3]);
    row->addWidget(m_pBtnFull);
}

void PlaybackPlayctrl::ShowSyncState(bool sync)
{
    m_pBtnSync->setChecked(!sync);
    m_pBtnSync->setToolTip(sync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::ShowPlayState(bool paused)
{
    m_pBtnPlay->setChecked(!paused);
    m_pBtnPlay->setToolTip(paused ? tr("Play") : tr("Pause"));
}

void PlaybackPlayctrl::RefreshSmartButtons()
{
    m_pBtnSmartEdit->setToolTip(m_pBtnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing")
                                                             : tr("Motion Detection: Draw Area"));
    const bool drawing = m_pBtnSmartEdit->isChecked() && m_pBtnSmartEdit->isEnabled();
    m_pBtnSmartAll->setEnabled(drawing);
    m_pBtnSmartClear->setEnabled(drawing);
}

void PlaybackPlayctrl::RefreshLockTip()
{
    m_pBtnLock->setToolTip(m_pBtnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}

void PlaybackPlayctrl::InstallSpeeds(const int* codes, const char* const* labels, int count)
{
    m_pSpeedCodes = codes;
    m_pSpeedLabels = labels;
    m_nSpeedCount = count;
    if (count > 0)
        m_pSldSpeed->setRange(0, count - 1);
}

int PlaybackPlayctrl::SpeedCodeAt(int index) const
{
    if (!m_pSpeedCodes || index < 0 || index >= m_nSpeedCount)
        return 0;
    return m_pSpeedCodes[index];
}

void PlaybackPlayctrl::SelectSpeed(int code)
{
    if (!m_pSpeedCodes) {
        ORVANE_LOG(4, "pSpeedList is null");
        return;
    }
    for (int i = 0; i < m_nSpeedCount; ++i) {
        if (m_pSpeedCodes[i] == code) {
            m_pSldSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::SetSyncPlay(bool sync)
{
    ShowSyncState(sync);
    emit sync_play(sync);
    if (sync)
        InstallSpeeds(kSyncCodes, kSyncLabels, kDeviceCount);
    else
        InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);
}

void PlaybackPlayctrl::SetPlaybackType(int type)
{
    m_nType = type;
    InstallSpeeds(kDeviceCodes, kDeviceLabels, kDeviceCount);
    SelectSpeed(PLAYBACK_SPEED_NORMAL);

    const bool normal = type == 0;
    const bool range = IsTimeRangeType(type);
    const bool smart = type == 300;
    const bool files = type == 2000;
    const bool pictures = type == 2001;
    if (!normal && !range && !smart && !files && !pictures) {
        ORVANE_LOG(3, "Invalid playback type [%d]", type);
        for (QLabel* divider : m_pDividers)
            divider->show();
        return;
    }
    m_pBtnLayout->setVisible(normal);
    m_pBtnCloseAll->setVisible(normal || files);
    m_pBtnSnapAll->setVisible(normal);
    if (!normal) {
        m_pBtnLock->hide();
        m_pBtnTag->hide();
        m_pBtnTagDetail->hide();
    }
    m_pSmartFrame->setVisible(smart);
    m_pBtnSync->setVisible(normal);
    m_pBtnStepBack->setVisible(normal || range);
    m_pBtnStepForward->setVisible(normal || range);
    m_pBtnPlay->setVisible(!pictures);
    m_pBtnStop->setVisible(normal || range || files);
    m_pSldSpeed->setVisible(normal || range || files);
    m_pSpeedLine->setVisible(normal || range || files);
    m_pLabelSpeed->setVisible(normal || range || files);
    m_pBtnDownload->setVisible(normal || range);
    for (QLabel* divider : m_pDividers)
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
    const bool canStep = chn.frameStep != 0;
    const bool open = status.playType == VIDEO_PLAY_RECORD || status.playType == VIDEO_PLAY_RECORD_BY_TIME
        || status.playType == VIDEO_PLAY_LOCAL_FILE;
    const bool idle = !open || status.paused != 0;
    const int type = m_nType;
    if (type == 0) {
        m_pBtnLock->setEnabled(open && playSource == RECORD_SRC_CENTER);
        m_pBtnLock->setChecked(locking);
        RefreshLockTip();
        m_pBtnTag->setEnabled(open && playSource == RECORD_SRC_CENTER);
        m_pBtnTagDetail->setEnabled(open && playSource == RECORD_SRC_CENTER);
        ShowPlayState(idle);
        m_pBtnPlay->setEnabled(!idle || !noRecord || sync);
        m_pBtnStop->setEnabled(sync || open);
        m_pSldSpeed->setEnabled(sync || open);
        SelectSpeed(status.speed);
        ShowSyncState(sync);
        m_pBtnStepBack->setEnabled(canStep && !sync && open);
        m_pBtnStepForward->setEnabled(canStep && !sync && open);
    } else if (type == 100 || type == 200 || type == 1000 || type == 2000 || type == 3000) {
        ShowPlayState(idle);
        m_pBtnPlay->setEnabled(open);
        m_pBtnStop->setEnabled(open);
        m_pSldSpeed->setEnabled(open);
        SelectSpeed(status.speed);
        m_pBtnStepBack->setEnabled(open && canStep);
        m_pBtnStepForward->setEnabled(open && canStep);
    } else if (type == 300) {
        m_pBtnSmartEdit->setEnabled(open);
        RefreshSmartButtons();
        ShowPlayState(idle);
        m_pBtnPlay->setEnabled(open);
        m_pBtnSmartSearch->setEnabled(open);
        m_pSldSmart->setEnabled(open);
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
    return m_pSldSmart->value();
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    const bool checked = m_pBtnPlay->isChecked();
    ShowPlayState(checked);
    emit play_record(checked);
}

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    SetSyncPlay(!m_pBtnSync->isChecked());
}

void PlaybackPlayctrl::OnSpeedChanged(int index)
{
    if (!m_pSpeedCodes || !m_pSpeedLabels) {
        ORVANE_LOG(3, "Invalid param (pSpeedList: %llx, pSpeedShow: %llx)",
            reinterpret_cast<unsigned long long>(m_pSpeedCodes), reinterpret_cast<unsigned long long>(m_pSpeedLabels));
        return;
    }
    if (index < 0 || index >= m_nSpeedCount)
        return;
    m_pLabelSpeed->setText(QLatin1String(m_pSpeedLabels[index]) + QLatin1Char('x'));
    emit changePlaySpeed(static_cast<PLAYBACK_SPEED_E>(m_pSpeedCodes[index]));
}

void PlaybackPlayctrl::OnBtnLayoutClicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    const QPoint at = mapToGlobal(m_pBtnLayout->mapTo(this, QPoint(0, 0)));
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
    m_pBtnSmartEdit->setChecked(on);
    RefreshSmartButtons();
    emit smart_area(on);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSamrtRecordSearch()
{
    emit samrtrecord_search(true);
    m_pBtnSmartEdit->setChecked(false);
    RefreshSmartButtons();
    emit smart_area(false);
}

void PlaybackPlayctrl::OnBtnLockRecord(bool)
{
    RefreshLockTip();
    emit rec_lock(m_pBtnLock->isChecked());
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool on)
{
    m_pBtnLock->setChecked(on);
    RefreshLockTip();
}
