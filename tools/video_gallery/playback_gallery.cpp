/*
 * Builds the playback window: a channel tree, day and time pickers and the day's recordings list
 * on the left, and a four-pane playback grid with a control bar on the right. Every control acts
 * on the playback manager of the grid's selected pane, which SelectedMgr looks up again on each
 * call, so selecting another pane moves the buttons' target and refills the list. A camera double
 * click only starts a day search. The answer arrives later through refresh_record and is listed
 * only if it came from the selected pane. "Play" or a double click on a listed recording then
 * starts playback.
 */
#include "playback_gallery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/video_playbackmgr.h"
#include "video/widget_form.h"

namespace {

// Bitmask of all three record sources, so one day search covers centre, device and backup
// recordings together.
constexpr uint kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
// Seconds the panes of a synchronous play may drift from the clock.
constexpr N_TIME_T kSyncThreshold = 2;

// Pairs the text shown in the speed combo with the speed code stored as that item's data;
// OnPlayFromTime and OnSpeedChosen read only the code.
struct SpeedChoice {
    const char* label;
    int code;
};
// Order matters: the constructor selects index 2, the "1" entry, as the starting normal speed.
// Negative labels are the backward speeds.
const SpeedChoice kSpeeds[] = { { "1/4", PLAYBACK_SPEED_QUARTER }, { "1/2", PLAYBACK_SPEED_HALF },
    { "1", PLAYBACK_SPEED_NORMAL }, { "2", PLAYBACK_SPEED_2X }, { "4", PLAYBACK_SPEED_4X }, { "8", PLAYBACK_SPEED_8X },
    { "16", PLAYBACK_SPEED_16X }, { "-1", PLAYBACK_SPEED_BACK_1X }, { "-2", PLAYBACK_SPEED_BACK_2X },
    { "-4", PLAYBACK_SPEED_BACK_4X }, { "-8", PLAYBACK_SPEED_BACK_8X }, { "-16", PLAYBACK_SPEED_BACK_16X } };

// The channel tree; a double click on a camera hands it on.
class ChannelList : public DevicePanel {
public:
    // chosen is called with the id of a double clicked camera; the gallery passes a lambda that
    // forwards to OnPlayChannel.
    ChannelList(QWidget* parent, std::function<void(CHN_ID)> chosen)
        : DevicePanel(parent)
        , m_chosen(std::move(chosen))
    {
    }

    // Linear scan of every tree item, collected from the root (nullptr). It returns the first
    // video node whose name matches exactly, or -1 when none does; FillDemo treats only ids above
    // zero as found.
    CHN_ID FindCamera(const QString& name) const
    {
        QList<TreeItem*> all;
        GetTreeModel()->GetChildItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.nodeType == TREE_NODE_VIDEO && item->bean.name == name)
                return item->bean.Id64();
        }
        return -1;
    }

protected:
    // Only video nodes reach the callback; any other node keeps DevicePanel's own double-click
    // handling.
    void onTreeItemDoubleClicked(QModelIndex& index) override
    {
        TreeItem* item = TreeModel::ItemFromIndex(index);
        if (item && item->bean.nodeType == TREE_NODE_VIDEO)
            m_chosen(item->bean.Id64());
        else
            DevicePanel::onTreeItemDoubleClicked(index);
    }

private:
    std::function<void(CHN_ID)> m_chosen;
};

// Any source other than centre and device, including an unexpected value, is labelled "Backup".
QString SourceName(int src)
{
    switch (src) {
    case RECORD_SRC_CENTER:
        return QStringLiteral("Centre");
    case RECORD_SRC_DEVICE:
        return QStringLiteral("Device");
    default:
        return QStringLiteral("Backup");
    }
}

} // namespace

PlaybackGallery::PlaybackGallery(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackGallery"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("PlaybackGalleryPanel"));
    left->setFixedWidth(300);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 6);
    // The callback captures this, and the tree is a child of left, so it cannot outlive the
    // gallery that handles its double clicks.
    auto* channels = new ChannelList(left, [this](CHN_ID chn) { OnPlayChannel(chn); });
    channels->SetTreeMode(false, false, false, true);
    // Stored as DevicePanel*; FillDemo casts it back to ChannelList, which holds because this is
    // the only object ever assigned here.
    m_pChannels = channels;
    // Stretch 3 against the list's 2 gives the tree three fifths of the spare column height.
    leftLayout->addWidget(channels, 3);
    auto* when = new QHBoxLayout;
    when->setContentsMargins(6, 0, 6, 0);
    m_pDay = new QDateEdit(QDate::currentDate(), left);
    m_pDay->setObjectName(QStringLiteral("galleryDay"));
    m_pDay->setCalendarPopup(true);
    m_pDay->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Playback defaults to 08:00 on today's date until the pickers are changed.
    m_pTime = new QTimeEdit(QTime(8, 0), left);
    m_pTime->setObjectName(QStringLiteral("galleryTime"));
    m_pTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    when->addWidget(m_pDay, 1);
    when->addWidget(m_pTime, 1);
    leftLayout->addLayout(when);
    auto* dayRecords = new QLabel(QStringLiteral("The day's recordings (double click: play one)"), left);
    dayRecords->setContentsMargins(6, 4, 6, 0);
    dayRecords->setWordWrap(true);
    leftLayout->addWidget(dayRecords);
    m_pRecords = new QListWidget(left);
    m_pRecords->setObjectName(QStringLiteral("galleryRecords"));
    leftLayout->addWidget(m_pRecords, 2);
    layout->addWidget(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    layout->addLayout(right, 1);
    m_pGrid = new PlaybackVideoManager(this);
    right->addWidget(m_pGrid, 1);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PlayCtrlPanel"));
    bar->setFixedHeight(42);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(10, 0, 10, 0);
    // Creates a named button in the control bar and appends it to the bar's row, so buttons appear
    // in the order they are made.
    auto addButton = [bar, barLayout](const QString& text, const char* name) {
        auto* button = new QPushButton(text, bar);
        button->setObjectName(QLatin1String(name));
        barLayout->addWidget(button);
        return button;
    };
    QPushButton* play = addButton(QStringLiteral("Play"), "galleryPlay");
    QPushButton* pause = addButton(QStringLiteral("Pause"), "galleryPause");
    QPushButton* step = addButton(QStringLiteral("Step"), "galleryStep");
    m_pSpeed = new QComboBox(bar);
    m_pSpeed->setObjectName(QStringLiteral("gallerySpeed"));
    for (const SpeedChoice& speed : kSpeeds)
        m_pSpeed->addItem(QLatin1String(speed.label), speed.code);
    // Index 2 is the "1" entry of kSpeeds, so playback starts at normal speed.
    m_pSpeed->setCurrentIndex(2);
    barLayout->addWidget(m_pSpeed);
    QPushButton* sync = addButton(QStringLiteral("Sync panes 1 and 2"), "gallerySync");
    // Checkable, so toggled(bool) tells OnSyncToggled whether synchronous play is being turned on
    // or off.
    sync->setCheckable(true);
    QPushButton* popup = addButton(QStringLiteral("Pop-up Window"), "galleryPopup");
    barLayout->addStretch(1);
    right->addWidget(bar);

    // Four panes with pane 0 selected, so the controls have a target before the user picks a pane.
    m_pGrid->Init(VIDEO_SCREEN_PLAYBACK, false, 4);
    m_pGrid->SetPaneLayout(VIDEO_LAYOUT_4);
    m_pGrid->SetSelPane(0);
    m_pSyncTimer = new QTimer(this);
    // One second per tick, matching the one-second advance of m_syncTime in OnSyncTick.
    m_pSyncTimer->setInterval(1000);

    connect(play, &QPushButton::clicked, this, &PlaybackGallery::OnPlayFromTime);
    connect(pause, &QPushButton::clicked, this, &PlaybackGallery::OnTogglePause);
    connect(step, &QPushButton::clicked, this, &PlaybackGallery::OnStep);
    // activated fires only on a user choice, so changing the index in code never pushes a speed to
    // a pane.
    connect(m_pSpeed, qOverload<int>(&QComboBox::activated), this, &PlaybackGallery::OnSpeedChosen);
    connect(sync, &QPushButton::toggled, this, &PlaybackGallery::OnSyncToggled);
    connect(popup, &QPushButton::clicked, this, &PlaybackGallery::OnOpenPopup);
    connect(m_pRecords, &QListWidget::itemDoubleClicked, this, &PlaybackGallery::OnRecordChosen);
    connect(m_pSyncTimer, &QTimer::timeout, this, &PlaybackGallery::OnSyncTick);
    // When the selection moves to another pane, the list is rebuilt from that pane's day.
    connect(m_pGrid, &VideoManager::sel_pane_refresh, this, [this] { ShowRecords(SelectedMgr()); });
    // Panes that do not exist when the gallery is built are skipped and never get this connection.
    for (int i = 0; i < VideoManager::kMaxPanes; ++i) {
        VideoPlay* pane = m_pGrid->GetPane(i);
        if (!pane)
            continue;
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        // A search answer from a pane that is not selected is ignored, so the list always belongs
        // to the selected pane.
        connect(mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record), this,
            [this, mgr](QDate&, SOURCE_RECORD_MAP*, int) {
                if (mgr == SelectedMgr())
                    ShowRecords(mgr);
            });
    }
}

// Returns null when no pane is selected; every caller checks for that.
VideoPlaybackMgr* PlaybackGallery::SelectedMgr() const
{
    VideoPlay* pane = m_pGrid->GetSelPane();
    return pane ? pane->GetPlaybackMgr() : nullptr;
}

// Joins the two pickers in local time, so the same picker values give different epoch seconds in
// different time zones.
N_TIME_T PlaybackGallery::ChosenTime() const
{
    return QDateTime(m_pDay->date(), m_pTime->time()).toSecsSinceEpoch();
}

// Does nothing when no pane is selected. Otherwise it closes what the pane was playing and
// searches the picker's day for all sources and record types; the answer reaches ShowRecords
// through refresh_record.
void PlaybackGallery::OnPlayChannel(CHN_ID chn)
{
    VideoPlaybackMgr* mgr = SelectedMgr();
    if (!mgr)
        return;
    // The day's answer fills the list; "Play" then starts at the chosen time.
    mgr->ClosePlayback();
    mgr->SearchRecord(chn, kAllSources, RECORD_TYPE_ALL, m_pDay->date());
}

// Needs a channel on the pane (GetChannel() >= 0), which only a prior OnPlayChannel gives it.
void PlaybackGallery::OnPlayFromTime()
{
    VideoPlaybackMgr* mgr = SelectedMgr();
    if (!mgr || mgr->GetChannel() < 0)
        return;
    QDate day = m_pDay->date();
    int src = 0;
    // GetPlaySrc may leave src at 0; in that case the play falls back to the centre source.
    mgr->GetPlaySrc(day, src);
    mgr->PlayRecord(ChosenTime(), src ? src : RECORD_SRC_CENTER, m_pSpeed->currentData().toInt());
    // A fresh play runs unpaused, so the next Pause press pauses it.
    m_bPaused = false;
}

// m_bPaused is one flag shared by all panes, not kept per pane.
void PlaybackGallery::OnTogglePause()
{
    if (VideoPlaybackMgr* mgr = SelectedMgr()) {
        m_bPaused = !m_bPaused;
        mgr->PausePlay(m_bPaused);
    }
}

void PlaybackGallery::OnStep()
{
    // Stepping goes to the pane itself, not to its playback manager.
    if (VideoPlay* pane = m_pGrid->GetSelPane())
        pane->StepForward();
}

void PlaybackGallery::OnSpeedChosen(int index)
{
    // The index comes from activated; the speed code is read from that item's data.
    if (VideoPlaybackMgr* mgr = SelectedMgr())
        mgr->SetPlaySpeed(m_pSpeed->itemData(index).toInt());
}

void PlaybackGallery::OnSyncToggled(bool on)
{
    // The shared clock starts at the pickers' time as it is at the moment of toggling, both when
    // turning on and when turning off.
    m_syncTime = ChosenTime();
    // Only panes 0 and 1 take part in synchronous play.
    for (int i = 0; i < 2; ++i) {
        if (VideoPlay* pane = m_pGrid->GetPane(i))
            pane->GetPlaybackMgr()->SetSync(on);
    }
    if (on) {
        // Runs one tick at once so the panes line up without waiting a full second for the timer.
        OnSyncTick();
        m_pSyncTimer->start();
    } else {
        m_pSyncTimer->stop();
    }
}

void PlaybackGallery::OnSyncTick()
{
    // For each of panes 0 and 1 that has a channel, the manager is asked to be at m_syncTime at
    // normal speed, allowed to drift up to kSyncThreshold seconds.
    for (int i = 0; i < 2; ++i) {
        VideoPlay* pane = m_pGrid->GetPane(i);
        if (!pane || pane->GetPlaybackMgr()->GetChannel() < 0)
            continue;
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        // The day is derived from the clock on each tick, so after midnight the next day's source
        // is used.
        QDate day = QDateTime::fromSecsSinceEpoch(m_syncTime).date();
        int src = 0;
        mgr->GetPlaySrc(day, src);
        mgr->SyncPlayTime(src ? src : RECORD_SRC_CENTER, m_syncTime, kSyncThreshold, PLAYBACK_SPEED_NORMAL);
    }
    // One second per one-second tick keeps the clock at normal speed.
    ++m_syncTime;
}

// Rebuilds the record from the four data roles written by ShowRecords (begin, end, source, type).
// The channel is taken from the selected pane's manager, not from the item.
void PlaybackGallery::OnRecordChosen(QListWidgetItem* item)
{
    VideoPlaybackMgr* mgr = SelectedMgr();
    if (!mgr || !item)
        return;
    CRecordBean record;
    record.chnId = mgr->GetChannel();
    record.beginTime = item->data(Qt::UserRole).toLongLong();
    record.endTime = item->data(Qt::UserRole + 1).toLongLong();
    record.recordSrc = item->data(Qt::UserRole + 2).toInt();
    record.recordType = item->data(Qt::UserRole + 3).toInt();
    mgr->PlayRecordBean(record);
}

// Creates a parentless window with a fixed size and position. It deletes itself on close, so the
// returned pointer must not be used after the window is closed.
WidgetForm* OpenPopup(bool isLive, const QString& title)
{
    auto* form = new WidgetForm(isLive);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetTitle(title);
    form->resize(640, 400);
    form->move(880, 140);
    form->show();
    return form;
}

void PlaybackGallery::OnOpenPopup()
{
    VideoPlaybackMgr* mgr = SelectedMgr();
    QListWidgetItem* item = m_pRecords->currentItem();
    // With no current row, the first recording is used.
    if (!item && m_pRecords->count() > 0)
        item = m_pRecords->item(0);
    if (!mgr || mgr->GetChannel() < 0 || !item)
        return;
    CRecordBean record;
    record.chnId = mgr->GetChannel();
    record.beginTime = item->data(Qt::UserRole).toLongLong();
    record.endTime = item->data(Qt::UserRole + 1).toLongLong();
    record.recordSrc = item->data(Qt::UserRole + 2).toInt();
    record.recordType = item->data(Qt::UserRole + 3).toInt();
    VideoPlay* pane = m_pGrid->GetSelPane();
    // The window title is the pane's tooltip, or empty when no pane is selected.
    WidgetForm* form = OpenPopup(false, pane ? pane->toolTip() : QString());
    // Plays a one-record list spanning exactly that recording's begin and end.
    form->GetVideoPlayDlg()->PlayRecordList(record.chnId, record.beginTime, record.endTime, { record });
}

void PlaybackGallery::ShowRecords(VideoPlaybackMgr* mgr)
{
    // Cleared first, so a missing manager, a channel-less pane or a pending search leaves the list
    // empty.
    m_pRecords->clear();
    if (!mgr || mgr->GetChannel() < 0)
        return;
    SOURCE_RECORD_MAP day;
    if (!mgr->GetDayRecords(m_pDay->date(), day))
        return; // searched; the answer comes back here
    // Outer loop over sources in the map's key order, inner loop over their recordings. Each row
    // reads "HH:mm:ss - HH:mm:ss  Source".
    for (auto src = day.constBegin(); src != day.constEnd(); ++src) {
        for (const CRecordBean& record : src.value()) {
            auto* item = new QListWidgetItem(QStringLiteral("%1 - %2  %3")
                                                 .arg(QDateTime::fromSecsSinceEpoch(record.beginTime).toString(
                                                     QStringLiteral("HH:mm:ss")))
                                                 .arg(QDateTime::fromSecsSinceEpoch(record.endTime).toString(
                                                     QStringLiteral("HH:mm:ss")))
                                                 .arg(SourceName(src.key())),
                m_pRecords);
            // These four roles must stay in step with OnRecordChosen and OnOpenPopup, which read
            // them back.
            item->setData(Qt::UserRole, record.beginTime);
            item->setData(Qt::UserRole + 1, record.endTime);
            item->setData(Qt::UserRole + 2, record.recordSrc);
            item->setData(Qt::UserRole + 3, record.recordType);
        }
    }
}

void PlaybackGallery::FillDemo()
{
    // Valid because m_pChannels is always a ChannelList made in the constructor.
    auto* channels = static_cast<ChannelList*>(m_pChannels);
    const CHN_ID first = channels->FindCamera(QStringLiteral("Lobby Cam 01"));
    const CHN_ID second = channels->FindCamera(QStringLiteral("Parking 01"));
    m_pDay->setDate(QDate::currentDate().addDays(-1));
    m_pTime->setTime(QTime(8, 30));
    // Pane 1 is searched first and pane 0 last, so pane 0 ends up selected.
    m_pGrid->SetSelPane(1);
    if (second > 0)
        OnPlayChannel(second);
    m_pGrid->SetSelPane(0);
    if (first > 0)
        OnPlayChannel(first);
    // Once the days are known: the second pane plays from 08:30, the first
    // one recording alone (the slider shows its position).
    QTimer::singleShot(1500, this, [this] {
        m_pGrid->SetSelPane(1);
        OnPlayFromTime();
        m_pGrid->SetSelPane(0);
        ShowRecords(SelectedMgr());
        // Needs at least two recordings; row 1 is the second one of the day.
        if (m_pRecords->count() > 1) {
            m_pRecords->setCurrentRow(1);
            OnRecordChosen(m_pRecords->item(1));
            // Then to two fifths of it, as a release on the slider would.
            QTimer::singleShot(800, this, [this] {
                if (VideoPlaybackMgr* mgr = SelectedMgr())
                    mgr->OnSetPlayPos(400);
            });
        }
    });
}

#include "moc_playback_gallery.cpp"
