// The playback controller's recorded play: the record cache per day and
// source, the choice of source and list, search-and-play, smart search,
// synchronous play, the play position and day, and the slider.
#include "video/video_playbackmgr.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/video_background_search.h"
#include "video/video_play_status_bean.h"

using namespace videosearch;

namespace {
constexpr int kSliderIntervalMs = 1000;
constexpr int kSliderScale = 1000;

// A recording of one of the three sources within [begin, end]: strict
// tests, or inclusive ones.
bool DayHolds(const SOURCE_RECORD_MAP& day, N_TIME_T begin, N_TIME_T end, bool strict, int* found = nullptr)
{
    // Goes through the sources SourcesOf gives for the three flags and stops at the first
    // recording that matches, so a later source is checked only when no earlier one has a match.
    for (tagRecordSrc src : SourcesOf(RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP)) {
        const auto it = day.constFind(src);
        if (it == day.constEnd())
            continue;
        for (const CRecordBean& record : it.value()) {
            // The strict test is an open overlap, so a recording that only touches an edge does
            // not count. For begin 1000 and end 2000, a recording from 500 to 1000 fails because
            // its end is not greater than 1000.
            const bool inside = strict ? (record.beginTime < end && record.endTime > begin) : Overlaps(record, begin, end);
            if (inside) {
                // `found` is written only on a hit. On a miss the caller's value stays as it was,
                // and GetPlaySrc relies on that to leave `src` unchanged.
                if (found)
                    *found = src;
                return true;
            }
        }
    }
    return false;
}
} // namespace

// Until the first answer arrives, lChnId stays -1 and oDate is today.
VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent)
    : QObject(parent)
    , hWnd(hWnd)
    , nWndId(paneIndex)
    , pStatus(status)
    , oDate(QDate::currentDate())
{
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    if (pTimer)
        pTimer->stop();
    delete pTimer;
    // m_results frees the answers that were still queued.
}

int VideoPlaybackMgr::PlayType() const
{
    return pStatus->GetStatus().playType;
}

bool VideoPlaybackMgr::IsPlaybackType() const
{
    const int type = PlayType();
    // Only these three play types count as playback. Any other type skips play-time queries and
    // drives no slider.
    return type == VIDEO_PLAY_RECORD || type == VIDEO_PLAY_RECORD_BY_TIME || type == VIDEO_PLAY_LOCAL_FILE;
}

bool VideoPlaybackMgr::AskPlayTime(N_TIME_T& time) const
{
    // A failed AvGetPlayTime is logged at level 5 and returned as false. The caller's `time` is
    // not reset here.
    const int rc = CServiceManager::GetInstance()->AvGetPlayTime(hWnd, time);
    if (rc != SVC_OK)
        ORVANE_LOG(5, "AvGetPlayTime failed: %d", rc);
    return rc == SVC_OK;
}

void VideoPlaybackMgr::ShowFailure(int code) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void VideoPlaybackMgr::ShowInfo(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

// ---- The record cache -------------------------------------------------------

void VideoPlaybackMgr::SearchRecord(CHN_ID chn, uint srcMask, int recordType, QDate day)
{
    // The record type is kept so that later PlayRecord, GetDayRecords and fallback searches reuse
    // it.
    lRecordType = recordType;
    emit search_record(chn, day, srcMask, recordType);
}

bool VideoPlaybackMgr::GetDayRecords(QDate day, SOURCE_RECORD_MAP& records)
{
    // oDate changes even when no channel is set, so DayHasNoRecord and GetPlayDate then refer to
    // this day.
    oDate = day;
    records.clear();
    // With no channel yet, the answer is an empty day and true, so the caller does not wait for a
    // search that was never sent.
    if (lChnId < 0)
        return true;
    const auto it = mapRecords.find(day);
    if (it != mapRecords.end()) {
        records = it->second;
        emit reset_panel();
        return true;
    }
    // An uncached day is searched on every source with the last record type. OnFinishRecSearch
    // caches the answer and emits refresh_record.
    emit search_record(lChnId, day, RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP, lRecordType);
    return false;
}

void VideoPlaybackMgr::GetPlaySrc(QDate& day, int& src)
{
    // A source the worker reported for the last play takes precedence over anything found in the
    // cache.
    if (enPlaySrc == RECORD_SRC_CENTER || enPlaySrc == RECORD_SRC_DEVICE || enPlaySrc == RECORD_SRC_BACKUP) {
        src = enPlaySrc;
        return;
    }
    const auto it = mapRecords.find(day);
    if (it == mapRecords.end()) {
        ORVANE_LOG(3, "fail find Chn record [%s]  playSrc[%d]", qPrintable(day.toString()), src);
        return;
    }
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    GetDayRange(day, begin, end);
    // Uses the inclusive test over the whole day. `src` changes only on a hit, so with no
    // recording it keeps the caller's value.
    DayHolds(it->second, begin, end, false, &src);
}

bool VideoPlaybackMgr::HasDayRecord(QDate& day, int& src)
{
    const auto it = mapRecords.find(day);
    if (it == mapRecords.end())
        return false;
    const auto list = it->second.constFind(static_cast<RECORD_SRC_E>(src));
    if (list != it->second.constEnd() && !list->empty())
        return true;
    // sig_norecord is emitted only when the day is cached but this source is missing or empty. An
    // uncached day returns false silently.
    emit sig_norecord();
    return false;
}

bool VideoPlaybackMgr::DayHasNoRecord() const
{
    const auto it = mapRecords.find(oDate);
    if (it == mapRecords.end())
        return true;
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    GetDayRange(oDate, begin, end);
    // Uses the strict test, so recordings that only touch the day's edges still count as "no
    // record".
    return !DayHolds(it->second, begin, end, true);
}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID chn, int result, QDate day, SOURCE_RECORD_MAP* records)
{
    // Receive takes the answer out of m_results, and the unique_ptr frees it on every return,
    // including the error path.
    std::unique_ptr<SOURCE_RECORD_MAP> owned(Receive(records));
    lChnId = chn;
    oDate = day;
    if (result != SVC_OK) {
        emit set_err_msg(result);
        return;
    }
    // A missing answer is treated as an empty day, so the day is still cached and the pane gets
    // refreshed.
    if (!owned)
        owned = std::make_unique<SOURCE_RECORD_MAP>();
    auto it = mapRecords.find(day);
    if (it == mapRecords.end()) {
        // The first answer for a day is stored whole.
        mapRecords.emplace(day, *owned);
    } else {
        // Sources of the answer replace the cached ones; the others stay.
        for (auto src = owned->constBegin(); src != owned->constEnd(); ++src)
            it->second.insert(src.key(), src.value());
        *owned = it->second;
    }
    // The map is freed when this slot returns, so receivers must copy it during the emission.
    emit refresh_record(day, owned.get(), nWndId);
    emit set_err_msg(SVC_OK);
}

// ---- Playing --------------------------------------------------------------------

void VideoPlaybackMgr::SearchAndPlay(CHN_ID chn, uint srcMask, int recordType, QDate day)
{
    SetSliderMode(false);
    lRecordType = recordType;
    // Starts at the pane's current speed, with no slider, because the span of what plays is not
    // known here.
    StartSearchAndPlay(chn, srcMask, recordType, day, hWnd, pStatus->GetStatus().speed);
}

void VideoPlaybackMgr::StartSearchAndPlay(CHN_ID chn, uint srcMask, int recordType, QDate day, N_HWND hwnd, int speed)
{
    // The request is heap-allocated. Send adopts it into the worker's ledger when one is set,
    // otherwise the bare pointer goes out.
    auto* info = new CSearchRecordInfo;
    info->channels.push_back(chn);
    info->recordType = static_cast<tagRecordType>(recordType);
    emit search_and_playback(Send(info), srcMask, day, hwnd, speed);
}

void VideoPlaybackMgr::PlayRecord(N_TIME_T playTime, int src, int speed)
{
    // Nothing plays without a channel, or for source 0 or 0xFFFF.
    if (lChnId == -1 || src == 0 || src == 0xFFFF)
        return;
    SetSliderMode(false);
    // The speed is stored before any request, so the status already shows it when the worker
    // answers.
    pStatus->Status().speed = speed;
    const QDate day = DayOf(playTime);
    const auto it = mapRecords.find(day);
    if (it != mapRecords.end()) {
        const auto list = it->second.constFind(static_cast<RECORD_SRC_E>(src));
        if (list != it->second.constEnd()) {
            // An entry with an empty list is still sent: the worker answers "no record".
            emit play_record(lChnId, Send(new RECORD_LIST(*list)), playTime, static_cast<uint>(src), lRecordType,
                hWnd, speed);
            return;
        }
        ORVANE_LOG(3, "chn[%lld] of src [%d] no record", lChnId, src);
    }
    // When the day is not cached, or lacks this source, the day is searched and played from that
    // single source instead.
    StartSearchAndPlay(lChnId, static_cast<uint>(src), lRecordType, day, hWnd, speed);
}

void VideoPlaybackMgr::PlayRecordList(CHN_ID chn, RECORD_LIST& records, N_TIME_T begin, N_TIME_T end)
{
    // The caller's list stays untouched. The worker gets its own copy because it owns every
    // payload.
    RECORD_LIST* copy = new RECORD_LIST(records);
    lChnId = chn;
    // Slider mode with a span: OnTimeOut maps the play time into this span and OnSetPlayPos maps
    // the slider back.
    SetSliderMode(true);
    oRecord.beginTime = begin;
    oRecord.endTime = end;
    // This list always starts at normal speed, whatever speed the status holds.
    emit play_record(chn, Send(copy), begin, hWnd, static_cast<int>(PLAYBACK_SPEED_NORMAL));
}

void VideoPlaybackMgr::PlayRecordBean(CRecordBean& record)
{
    SetSliderMode(true);
    oRecord = record;
    // The worker gets a copy of its own: oRecord changes with the next play
    // while the worker may still read.
    emit play_record(Send(new CRecordBean(oRecord)), hWnd, pStatus->GetStatus().speed);
}

void VideoPlaybackMgr::OnFinishPlayback(int result, uint src)
{
    // The reported source is kept even on failure, and it then decides GetPlaySrc.
    enPlaySrc = static_cast<int>(src);
    emit set_err_msg(result);
    emit finish_playback(static_cast<RECORD_SRC_E>(src), nWndId);
    emit finish_playback();
    // The slider resets to 0 only after a successful start in slider mode.
    if (result == SVC_OK && bSliderMode)
        emit refresh_slider(0);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID chn, int result)
{
    lChnId = chn;
    if (result == SVC_OK)
        emit refresh_slider(0);
    emit set_err_msg(result);
}

// ---- Smart search -----------------------------------------------------------------

void VideoPlaybackMgr::RecordSmartSearch(CHN_ID chn, uint src, QDate day, const N_BOOL* cells, int sensitivity,
    bool smartOnly)
{
    SetSliderMode(false);
    // Marking the record type as smart is what lets OnFinishSmartPlay emit smartplay_success
    // later.
    lRecordType = RECORD_TYPE_SMART;
    // The worker reads its own copy: the page goes on editing its grid.
    N_BOOL* copy = nullptr;
    if (cells) {
        // A null grid is sent as a null pointer. Otherwise a copy goes out, adopted by the
        // worker's ledger when one is set.
        copy = new N_BOOL[SMART_GRID_CELLS];
        std::copy(cells, cells + SMART_GRID_CELLS, copy);
        if (m_pRequests)
            m_pRequests->AdoptArray(copy);
    }
    emit record_smartsearch(chn, day, src, hWnd, copy, sensitivity, smartOnly);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID chn, int result, QDate day, SOURCE_RECORD_MAP* common,
    SOURCE_RECORD_PAIR* smart, bool smartOnly)
{
    std::unique_ptr<SOURCE_RECORD_MAP> map(Receive(common));
    std::unique_ptr<SOURCE_RECORD_PAIR> hits(Receive(smart));
    lChnId = chn;
    oDate = day;
    if (result != SVC_OK) {
        emit set_err_msg(result);
        return;
    }
    if (!map)
        map = std::make_unique<SOURCE_RECORD_MAP>();
    // smartOnly keeps the cache and takes the common records from the cached day. Otherwise the
    // cache is cleared and holds only this day's common records.
    if (smartOnly) {
        const auto it = mapRecords.find(day);
        if (it != mapRecords.end())
            *map = it->second;
        else
            ORVANE_LOG(4, "fail find common record(date: %s)", qPrintable(day.toString(QStringLiteral("dd.MM.yyyy"))));
    } else {
        mapRecords.clear();
        mapRecords.emplace(day, *map);
    }
    if (hits) {
        // Smart hits are appended only to the outgoing map. The cache keeps common records alone
        // because it was copied or read before this step.
        auto it = map->find(hits->first);
        if (it != map->end()) {
            for (const CRecordBean& hit : hits->second)
                it->push_back(hit);
        } else {
            ORVANE_LOG(4, "fail find related src record(date: %s, src: %d)",
                qPrintable(day.toString(QStringLiteral("dd.MM.yyyy"))), static_cast<int>(hits->first));
        }
    }
    emit refresh_record(day, map.get(), nWndId);
}

void VideoPlaybackMgr::PlaySmartRecord(N_TIME_T playTime, int src)
{
    if (lChnId == -1) {
        ORVANE_LOG(3, "Invalid Chn [%lld]", lChnId);
        return;
    }
    const auto it = mapRecords.find(DayOf(playTime));
    if (it == mapRecords.end()) {
        ORVANE_LOG(3, "smart record can't find (date = %s).",
            qPrintable(QDateTime::fromSecsSinceEpoch(playTime).toString()));
        return;
    }
    const auto list = it->second.constFind(static_cast<RECORD_SRC_E>(src));
    if (list == it->second.constEnd()) {
        ORVANE_LOG(3, "smart record can't find (src = %d).", src);
        return;
    }
    // Plays if any recording of the source ends after playTime, and no order of the list is
    // assumed. At 12:00, recordings ending 11:00 and 13:00 start play; ones ending 10:00 and 11:00
    // give sig_norecord.
    for (const CRecordBean& record : *list) {
        if (record.endTime > playTime) {
            emit play_smartrecord(lChnId, playTime, static_cast<uint>(src), hWnd);
            return;
        }
    }
    emit sig_norecord();
}

void VideoPlaybackMgr::OnFinishSmartPlay(int result)
{
    // Success is reported only while the last search was a smart one.
    if (result == SVC_OK && lRecordType == RECORD_TYPE_SMART)
        emit smartplay_success();
}

// ---- Position, day, speed and synchronous play --------------------------------------

void VideoPlaybackMgr::GetPlayTime()
{
    if (lChnId < 0)
        return;
    // In playback the worker answers through OnFinishGetPlayTime. Live or idle panes are told 0 at
    // once.
    if (IsPlaybackType())
        emit get_play_time(hWnd);
    else
        emit refresh_play_time(0, nWndId);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T time)
{
    emit refresh_play_time(time, nWndId);
}

QDate VideoPlaybackMgr::GetPlayDate()
{
    // Only play by time moves the remembered day to the library's position. A time of 0 or a
    // failed query keeps the old day.
    if (PlayType() == VIDEO_PLAY_RECORD_BY_TIME) {
        N_TIME_T time = 0;
        if (AskPlayTime(time) && time > 0)
            oDate = DayOf(time);
    }
    return oDate;
}

void VideoPlaybackMgr::SyncPlayTime(int src, N_TIME_T stdTime, N_TIME_T threshold, int speed)
{
    N_TIME_T current = 0;
    // On the same day the worker seeks within the current play. Otherwise the new day is played
    // from stdTime and the panel is reset.
    if (IsPlaybackType() && AskPlayTime(current) && DayOf(current) == DayOf(stdTime)) {
        emit sync_play_time(hWnd, stdTime, threshold, speed);
        return;
    }
    oDate = DayOf(stdTime);
    PlayRecord(stdTime, src, speed);
    emit reset_panel();
}

void VideoPlaybackMgr::SetSync(bool sync)
{
    emit sig_setsync(sync);
}

void VideoPlaybackMgr::SetPlaySpeed(int speed)
{
    // An unchanged speed, or an idle pane, sends nothing.
    if (speed == pStatus->GetStatus().speed || PlayType() == VIDEO_PLAY_IDLE)
        return;
    pStatus->Status().speed = speed;
    emit set_play_speed(hWnd, speed);
}

void VideoPlaybackMgr::PausePlay(bool pause)
{
    emit pause_play(hWnd, pause);
}

// ---- The slider ---------------------------------------------------------------------

bool VideoPlaybackMgr::IsSliderTimerActive() const
{
    return pTimer && pTimer->isActive();
}

void VideoPlaybackMgr::RefreshPlayState()
{
    // Leaving playback cancels both marks and ends slider mode on the pane.
    if (!IsPlaybackType()) {
        CancelCutMark();
        CancelLockMark();
        StopSliderTimer();
        return;
    }
    // Outside slider mode the timer is neither started nor stopped.
    if (!bSliderMode)
        return;
    if (!pTimer) {
        // The timer is created on first need and parented to this object.
        pTimer = new QTimer(this);
        connect(pTimer, &QTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    // start() also restarts a timer that is already running, so the first tick comes a full second
    // later.
    pTimer->start(kSliderIntervalMs);
}

void VideoPlaybackMgr::StopSliderTimer()
{
    // An inactive timer emits no -1, so the pane is told the end of slider mode only once.
    if (!IsSliderTimerActive())
        return;
    pTimer->stop();
    // -1 tells the pane that slider mode ended.
    emit refresh_slider(-1);
}

void VideoPlaybackMgr::OnTimeOut()
{
    N_TIME_T time = 0;
    if (!AskPlayTime(time))
        return;
    const N_TIME_T span = oRecord.endTime - oRecord.beginTime;
    // A zero span, for example before any span was set, would divide by zero.
    if (span == 0)
        return;
    // 64-bit: a span of days times 1000 passes 32 bits. A position a little
    // outside the span keeps the slider at its end instead of hiding it.
    const N_TIME_T value = (time - oRecord.beginTime) * kSliderScale / span;
    // For a span from 1000 to 4600 and a time of 2800, the value is 1800 × 1000 / 3600 = 500.
    emit refresh_slider(static_cast<int>(std::clamp<N_TIME_T>(value, 0, kSliderScale)));
}

void VideoPlaybackMgr::OnSetPlayPos(int pos)
{
    const N_TIME_T span = oRecord.endTime - oRecord.beginTime;
    // This is the inverse of OnTimeOut: pos 250 over a span of 3600 seeks to begin + 900.
    emit set_play_pos(oRecord.beginTime + span * pos / kSliderScale, hWnd);
}

void VideoPlaybackMgr::OnPlayFile(N_HWND hwnd, QString path)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = svc->AvFilePlay(hwnd, path.toLocal8Bit().constData());
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "AvFilePlay failed: %d", rc);
        emit set_err_msg(rc);
        return;
    }
    // The duration stays 1 unless AvGetFileTime writes it, so the slider span is never zero.
    int duration = 1;
    const int timeRc = svc->AvGetFileTime(hwnd, &duration);
    if (timeRc != SVC_OK)
        ORVANE_LOG(4, "AvGetFileTime failed: %d", timeRc);
    // File positions count from 0, so the span runs from 0 to the file's duration.
    oRecord = CRecordBean();
    oRecord.beginTime = 0;
    oRecord.endTime = duration;
    int speed = PLAYBACK_SPEED_NORMAL;
    const int speedRc = svc->AvGetPlaySpeed(hwnd, speed);
    if (speedRc != SVC_OK) {
        ORVANE_LOG(4, "AvGetPlaySpeed failed: %d", speedRc);
    } else if (speed != pStatus->GetStatus().speed && PlayType() != VIDEO_PLAY_IDLE) {
        pStatus->Status().speed = speed;
        emit set_play_speed(hWnd, speed);
    }
    SetSliderMode(true);
    // With slider mode on, this starts the one-second timer if the play type counts as playback.
    RefreshPlayState();
}

// ---- Closing --------------------------------------------------------------------------

void VideoPlaybackMgr::ClosePlayback()
{
    lChnId = -1;
    enPlaySrc = 0;
    mapRecords.clear();
    SOURCE_RECORD_MAP noRecords;
    // This can move oDate to the library's day for play by time, and the tag and lock refreshes
    // below use that day.
    QDate day = GetPlayDate();
    // The empty lists live on the stack and are valid only during each emission.
    emit refresh_record(day, &noRecords, nWndId);
    mapTags.clear();
    RECORDTAG_LIST noTags;
    emit refresh_recordTags(oDate, noTags, nWndId);
    mapLocks.clear();
    RECORDLOCK_LIST noLocks;
    emit refresh_recordLocks(oDate, noLocks, nWndId);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(SVC_OK);
}

#include "moc_video_playbackmgr.cpp"
