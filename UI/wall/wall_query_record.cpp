/*
 * A modal dialog that picks a channel's recording day and start time, with an embedded player to
 * preview them. SetChannel asks the playback manager for the month's marks and for the selected
 * day's records. Those answers come back through refresh_dailyrecresult and refresh_record and are
 * dropped unless they match the channel, month and day still shown. The timeline, the play, pause
 * and stop buttons and the speed slider drive the player through its playback manager. On OK the
 * start time is checked against the shown records, and the day's records, start and source are
 * kept for the caller to read after exec returns.
 */
#include "wall/wall_query_record.h"

#include <QDateTime>
#include <QHideEvent>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "common/common_def.h"
#include "kit/custom_calendar.h"
#include "kit/pop_info.h"
#include "playback/play_back_timeline_form.h"
#include "records_av.h"
#include "service_manager.h"
#include "ui_wall_query_record.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

namespace {

// Slider positions 0 to 11: backwards 16x to forwards 16x.
constexpr int kSpeedCodes[WallQueryRecord::kSpeedCount] = { PLAYBACK_SPEED_BACK_16X, PLAYBACK_SPEED_BACK_8X,
    PLAYBACK_SPEED_BACK_4X_FAST, PLAYBACK_SPEED_BACK_2X, PLAYBACK_SPEED_BACK_1X, PLAYBACK_SPEED_QUARTER,
    PLAYBACK_SPEED_HALF, PLAYBACK_SPEED_NORMAL, PLAYBACK_SPEED_2X, PLAYBACK_SPEED_4X_FAST, PLAYBACK_SPEED_8X,
    PLAYBACK_SPEED_16X };
static_assert(WallQueryRecord::kSpeedCount == PLAY_SPEED_COUNT, "one label per slider position");

// Searches always cover every source and every record type.
constexpr uint kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
constexpr int kAllTypes = RECORD_TYPE_ALL;
// Echoed by the month answer.
constexpr int kMonthRequester = 2;

// True when the player shows a recording by either kind of record play; the buttons and the Play
// press depend on it.
bool PlaysRecording(const CPlayStatusBean& status)
{
    return status.playType == VIDEO_PLAY_RECORD || status.playType == VIDEO_PLAY_RECORD_BY_TIME;
}

} // namespace

// Maps a slider position to its speed code, with normal speed for any position outside the table:
// 7 gives PLAYBACK_SPEED_NORMAL, and so do -1 and 12.
int WallQueryRecord::SpeedCode(int position)
{
    return position >= 0 && position < kSpeedCount ? kSpeedCodes[position] : PLAYBACK_SPEED_NORMAL;
}

// The reverse lookup returns -1 for a code not in the table, and ShowPlaySpeed then leaves the
// slider alone.
int WallQueryRecord::SpeedPosition(int code)
{
    for (int i = 0; i < kSpeedCount; ++i) {
        if (kSpeedCodes[i] == code)
            return i;
    }
    return -1;
}

WallQueryRecord::WallQueryRecord(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallQueryRecord)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaxEnabled(false);
    setWindowTitle(tr("Search Recording"));
    SetTitle(windowTitle());
    ui->oSearchResult->SetPanelVisible(false);
    ui->oSearchResult->SetCrossDay(false);

    // The style sheet's names; the by-name slots were connected with the form's.
    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oPlayCtrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnPause->setObjectName(QStringLiteral("Pause"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->horizontalSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->timeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->frameBottom->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // Created without a parent; the layout insert below puts it after the layout's first item with
    // stretch 1, so it takes the spare room.
    m_pVideoPlay = new VideoPlay(false, 0, -1, nullptr, 3);
    m_pVideoPlay->setObjectName(QStringLiteral("QueryRecordPlay"));
    m_pVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->mainLayout->insertWidget(1, m_pVideoPlay, 1);

    ui->timeEdit->setTime(QTime(0, 0));
    ui->horizontalSlider->setRange(0, kSpeedCount - 1);
    // Before anything plays, this shows Play, disables Stop and the slider, and sets the slider to
    // normal speed.
    RefreshStatus();
    ShowPlaySpeed(PLAYBACK_SPEED_NORMAL);
    m_selDate = QDate::currentDate();

    connect(ui->oCalendar, &CustomCalendar::selection_changed, this, &WallQueryRecord::OnDateChanged);
    connect(ui->oCalendar, &CustomCalendar::currentpage_changed, this,
        &WallQueryRecord::OnCalendarCurrentPageChanged);
    connect(ui->oSearchResult, &PlayBackTimelineForm::playRecord, this, &WallQueryRecord::OnPlayRecord);
    connect(ui->oSearchResult, &PlayBackTimelineForm::get_play_time, this, &WallQueryRecord::OnGetPlayTime);
    connect(ui->btnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(ui->btnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(m_pVideoPlay, &VideoPlay::play_record, this, &WallQueryRecord::OnPlayWndRecord);
    connect(m_pVideoPlay, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    VideoPlaybackMgr* mgr = Mgr();
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    // The map and the result live only during the emission: direct.
    connect(mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record), this,
        &WallQueryRecord::OnRefreshRecord, Qt::DirectConnection);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &WallQueryRecord::OnRefreshDailyRecResult,
        Qt::DirectConnection);
    connect(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
        &WallQueryRecord::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this, &WallQueryRecord::OnFinishClosePlayback);
}

WallQueryRecord::~WallQueryRecord()
{
    delete m_pVideoPlay;
    delete ui;
}

PlayBackTimelineForm* WallQueryRecord::GetTimeline() const
{
    return ui->oSearchResult;
}

CustomCalendar* WallQueryRecord::GetCalendar() const
{
    return ui->oCalendar;
}

QPushButton* WallQueryRecord::OkButton() const
{
    return ui->btnOK;
}

QPushButton* WallQueryRecord::CancelButton() const
{
    return ui->btnCancel;
}

VideoPlaybackMgr* WallQueryRecord::Mgr() const
{
    return m_pVideoPlay->GetPlaybackMgr();
}

N_TIME_T WallQueryRecord::EditedStart() const
{
    // The selected day at the time in the edit, as seconds since the epoch in local time.
    return static_cast<N_TIME_T>(QDateTime(m_selDate, ui->timeEdit->time()).toSecsSinceEpoch());
}

void WallQueryRecord::ShowPlaySpeed(int code)
{
    const int position = SpeedPosition(code);
    if (position < 0)
        return;
    // Signals are blocked, so moving the slider only to display a speed does not send that speed
    // back to the player through OnSpeedPlay.
    const QSignalBlocker quiet(ui->horizontalSlider);
    ui->horizontalSlider->setValue(position);
    ui->label_speed->setText(PLAY_SPEED_TEXTS[position] + QLatin1Char('x'));
}

void WallQueryRecord::SetChannel(CHN_ID channel)
{
    // A new channel refreshes the month marks and reruns the search of the calendar's selected
    // day.
    m_chn = channel;
    RefreshCalendarMarks();
    ShowDay(ui->oCalendar->GetSelectedDate());
}

void WallQueryRecord::RefreshCalendarMarks()
{
    if (m_chn <= 0) {
        // The marks shown belong to the channel before.
        ui->oCalendar->ClearRecMonthResult();
        ORVANE_LOG(3, "Invalid chn [%lld]", static_cast<long long>(m_chn));
        return;
    }
    // Re-requests the marks of the month page the calendar currently shows.
    int year = 0;
    int month = 0;
    ui->oCalendar->GetCurrentPage(&year, &month);
    OnCalendarCurrentPageChanged(year, month);
}

void WallQueryRecord::OnCalendarCurrentPageChanged(int year, int month)
{
    // The marks of the month shown before say nothing about this one.
    ui->oCalendar->ClearRecMonthResult();
    CRecMonthInfo info;
    info.channels.push_back(m_chn);
    info.year = year;
    info.month = month;
    info.requesterTag = kMonthRequester;
    // This is the key the answer must match: year times 100 plus month, so month 3 of year Y gives
    // Y*100+3. Each new request replaces it.
    m_nMonthRequest = year * 100 + month;
    Mgr()->SearchRecDailyStatus(kAllSources, info);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    if (result.requesterTag != kMonthRequester || result.result != SVC_OK)
        return; // the controller has shown the failure
    // An answer for another month or channel came late.
    if (result.year * 100 + result.month != m_nMonthRequest || result.channels.size() != 1
        || result.channels.front() != m_chn)
        return;
    // Only the answer to the latest request, for this one channel, reaches the calendar.
    ui->oCalendar->SetRecMonthResult(result);
}

void WallQueryRecord::ShowDay(QDate day)
{
    // The player's OnClickClose runs before the day changes, since what it shows belongs to the
    // day being left; the time edit then goes back to midnight.
    m_pVideoPlay->OnClickClose();
    m_selDate = day;
    ui->timeEdit->setTime(QTime(0, 0));
    // The answer comes back through refresh_record into OnRefreshRecord.
    Mgr()->SearchRecord(m_chn, kAllSources, kAllTypes, m_selDate);
}

void WallQueryRecord::OnDateChanged(QDate date)
{
    ShowDay(date);
}

void WallQueryRecord::OnRefreshRecord(QDate& day, SOURCE_RECORD_MAP* records, int)
{
    // An empty or missing map always goes through, so a cleared result clears the timeline
    // whatever day it names.
    const bool clearing = !records || records->isEmpty();
    // An answer for a day or channel left meanwhile is not shown.
    if (!clearing && (day != m_selDate || Mgr()->GetChannel() != m_chn))
        return;
    // Shown under the dialog's own channel and selected day rather than the day the answer names.
    ui->oSearchResult->SetRecordResult(m_chn, m_selDate, records, kAllTypes, -1);
    // Every source gets its row: a day may be recorded on the centre alone.
    ui->oSearchResult->ShowSrcRows(true, true, true);
}

// Finds where playback can start. In src's list, the first record ending at or after time gives
// max(begin, time), which is used only if it falls on the selected day. With records 08:00-09:00
// and 11:00-12:00 and time 10:00, the first is skipped and the start becomes 11:00. Otherwise, or
// when src has no list, a notice shows and m_nBeginTime is left as it was.
bool WallQueryRecord::CheckStartTime(RECORD_SRC_E src, N_TIME_T time)
{
    const SOURCE_RECORD_MAP& shown = ui->oSearchResult->GetResults();
    const auto it = shown.constFind(src);
    if (it != shown.constEnd()) {
        for (const CRecordBean& record : it.value()) {
            if (record.endTime < time)
                continue;
            const N_TIME_T start = qMax(record.beginTime, time);
            if (QDateTime::fromSecsSinceEpoch(start).date() == m_selDate) {
                m_nBeginTime = start;
                return true;
            }
            break; // only the first recording reaching the time counts
        }
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No recording for the specified time.")));
    return false;
}

// Checks centre, device and backup in that order and returns the first source with a record
// spanning time, ends included; with none it returns RECORD_SRC_LOCAL.
RECORD_SRC_E WallQueryRecord::GetRecordSrcByTime(N_TIME_T time) const
{
    const SOURCE_RECORD_MAP& shown = ui->oSearchResult->GetResults();
    for (RECORD_SRC_E src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
        const auto it = shown.constFind(src);
        if (it == shown.constEnd())
            continue;
        for (const CRecordBean& record : it.value()) {
            if (record.beginTime <= time && record.endTime >= time)
                return src;
        }
    }
    return RECORD_SRC_LOCAL;
}

// The edit and m_nBeginTime take the picked time before the check, so a failed check leaves them
// at it and stops the player.
void WallQueryRecord::OnPlayRecord(N_TIME_T time, RECORD_SRC_E src)
{
    ui->timeEdit->setTime(QDateTime::fromSecsSinceEpoch(time).time());
    m_nBeginTime = time;
    if (!CheckStartTime(src, time)) {
        m_pVideoPlay->StopPlay();
        return;
    }
    VideoPlaybackMgr* mgr = Mgr();
    mgr->SetSync(false);
    // Plays at the slider's speed, so a speed chosen before the play is kept.
    mgr->PlayRecord(time, src, SpeedCode(ui->horizontalSlider->value()));
    // Remembered so that OK reuses this source only for the same channel and day.
    m_nRecordSrc = src;
    m_playChn = m_chn;
    m_playDay = m_selDate;
}

// Plays from the edited time, on the source the manager reports for the selected day.
void WallQueryRecord::PlayFromEdit()
{
    QDate day = m_selDate;
    int src = 0;
    Mgr()->GetPlaySrc(day, src);
    OnPlayRecord(EditedStart(), static_cast<RECORD_SRC_E>(src));
}

void WallQueryRecord::OnClickPlay()
{
    const CPlayStatusBean& status = m_pVideoPlay->GetPlayStatus();
    // A paused recording resumes where it stood; otherwise play starts anew from the edit.
    if (PlaysRecording(status) && status.paused)
        Mgr()->PausePlay(false);
    else
        PlayFromEdit();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int)
{
    PlayFromEdit();
}

void WallQueryRecord::OnClickPause()
{
    Mgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    m_pVideoPlay->StopPlay();
}

void WallQueryRecord::OnSpeedPlay(int position)
{
    // Guards the table read; the slider's range set in the constructor already keeps positions
    // inside it.
    if (position < 0 || position >= kSpeedCount)
        return;
    ui->label_speed->setText(PLAY_SPEED_TEXTS[position] + QLatin1Char('x'));
    Mgr()->SetPlaySpeed(kSpeedCodes[position]);
}

void WallQueryRecord::RefreshStatus()
{
    const CPlayStatusBean& status = m_pVideoPlay->GetPlayStatus();
    const bool playing = PlaysRecording(status);
    // Pause shows only while a recording plays unpaused and Play shows otherwise, so exactly one
    // of the two is visible.
    const bool paused = playing && status.paused;
    ui->btnPause->setVisible(playing && !paused);
    ui->btnPlay->setVisible(!playing || paused);
    ui->btnStop->setEnabled(playing);
    ui->horizontalSlider->setEnabled(playing);
    // With nothing playing, the slider returns to normal speed without telling the player.
    if (!playing)
        ShowPlaySpeed(PLAYBACK_SPEED_NORMAL);
}

void WallQueryRecord::OnGetPlayTime()
{
    Mgr()->GetPlayTime();
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T time, int)
{
    ui->oSearchResult->SetPlayPos(time);
}

// The source whose play finished is marked on the timeline; closing the playback clears the mark
// with 0.
void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E src, int)
{
    ui->oSearchResult->SetPlaySrc(src);
}

void WallQueryRecord::OnFinishClosePlayback()
{
    ui->oSearchResult->SetPlaySrc(0);
}

void WallQueryRecord::on_btnOK_clicked()
{
    // Collects the selected day's records for the caller and checks the edited time against them;
    // the start may move forward to the next recording on that day.
    Mgr()->GetDayRecords(m_selDate, m_records);
    m_nBeginTime = EditedStart();
    // A source previewed counts only for its own channel and day; otherwise
    // the day's own source, so that a day recorded on one source alone plays.
    RECORD_SRC_E src = m_nRecordSrc;
    // Example: after a preview of channel 5 on this day, OK for channel 5 on the same day keeps
    // the previewed source. After switching the day or the channel, the manager's source for the
    // day is used instead.
    if (m_playChn != m_chn || m_playDay != m_selDate) {
        QDate day = m_selDate;
        int found = 0;
        Mgr()->GetPlaySrc(day, found);
        src = static_cast<RECORD_SRC_E>(found);
    }
    // A failed check keeps the dialog open with the notice shown.
    if (!CheckStartTime(src, m_nBeginTime))
        return;
    m_nRecordSrc = src;
    accept();
}

void WallQueryRecord::on_btnCancel_clicked()
{
    reject();
}

void WallQueryRecord::GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& src) const
{
    // Without a source both outputs are left as they were, so the caller keeps its own previous
    // values.
    if (m_nRecordSrc == 0) {
        ORVANE_LOG(4, "Invalid record src[%d]", static_cast<int>(m_nRecordSrc));
        return;
    }
    records = m_records;
    src = m_nRecordSrc;
}

void WallQueryRecord::hideEvent(QHideEvent* event)
{
    // Accepting or rejecting hides the dialog, and the player is closed with it.
    m_pVideoPlay->OnClickClose();
    DialogEx::hideEvent(event);
}

#include "moc_wall_query_record.cpp"
