// The playback controller's clip and lock marks, its per-day caches of tags
// and locks, and the searches it only relays between the page and the
// pane's worker.
#include <algorithm>
#include <functional>
#include <memory>

#include "service_manager.h"
#include "video/video_background_search.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"

using namespace videosearch;

namespace {
// Days from the one of `a` to the one of `b`, in order whichever comes first.
QList<QDate> DaysBetween(N_TIME_T a, N_TIME_T b)
{
    // Collects every calendar day from the earlier time's day to the later one's, inclusive; with
    // b on day D and a two days later, the list is D, D+1, D+2, and two times on one day give that
    // single day.
    QList<QDate> days;
    const QDate last = DayOf(std::max(a, b));
    // If the first day is invalid the validity check stops the loop at once and the list stays
    // empty.
    for (QDate day = DayOf(std::min(a, b)); day.isValid() && day <= last; day = day.addDays(1))
        days.append(day);
    return days;
}
} // namespace

// ---- Orders -------------------------------------------------------------------

void VideoPlaybackMgr::SortTagList(RECORDTAG_LIST& tags)
{
    // Ascending by time, which InsertTagByTime and the per-day caches rely on to stay ordered.
    tags.sort([](const CPlaybackTagInfo& a, const CPlaybackTagInfo& b) { return a.time < b.time; });
}

void VideoPlaybackMgr::SortLockList(RECORDLOCK_LIST& locks)
{
    locks.sort([](const CPlaybackLockInfo& a, const CPlaybackLockInfo& b) { return a.beginTime < b.beginTime; });
}

void VideoPlaybackMgr::InsertTagByTime(RECORDTAG_LIST& tags, const CPlaybackTagInfo& tag)
{
    // Finds the first tag strictly later than the new one, so the new tag goes after any with the
    // same time; in a list timed 10, 20, 20, 30 a new 20 goes in just before 30.
    const auto later
        = std::find_if(tags.begin(), tags.end(), [&tag](const CPlaybackTagInfo& t) { return t.time > tag.time; });
    tags.insert(later, tag);
}

void VideoPlaybackMgr::InsertLockByTime(RECORDLOCK_LIST& locks, const CPlaybackLockInfo& lock)
{
    // Same rule by begin time: locks with equal begins keep their arrival order.
    const auto later = std::find_if(locks.begin(), locks.end(),
        [&lock](const CPlaybackLockInfo& l) { return l.beginTime > lock.beginTime; });
    locks.insert(later, lock);
}

void VideoPlaybackMgr::SortTagLists(CHN_TAG_MAP& map)
{
    // Each channel's list is sorted on its own; lists are never merged across channels.
    for (auto& entry : map)
        SortTagList(entry.second);
}

void VideoPlaybackMgr::SortLockLists(CHN_LOCK_MAP& map)
{
    for (auto& entry : map)
        SortLockList(entry.second);
}

// ---- Clip and lock marks ----------------------------------------------------------

bool VideoPlaybackMgr::MarkTime(bool useTime, N_TIME_T given, N_TIME_T& time) const
{
    // A given time is taken as is, even -1, which an end click in MarkClick then refuses.
    if (useTime) {
        time = given;
        return true;
    }
    // Preset so a failed query leaves -1 rather than a stale value.
    time = -1;
    if (AskPlayTime(time))
        return true;
    ShowInfo(tr("Failed to get playing time."));
    return false;
}

void VideoPlaybackMgr::CancelCutMark()
{
    // With the start cleared, a later end click without a new start is refused by MarkClick as
    // invalid.
    lCutBeginTime = -1;
    pStatus->SetClipping(false);
    emit resetDownloadStatus(nWndId);
}

void VideoPlaybackMgr::CancelLockMark()
{
    pStatus->SetLockMarking(false);
    emit setBtnLockStatus(false);
    lLockBeginTime = -1;
    emit setRecordLockBeginTime(-1, nWndId);
}

// Handles both clicks of a span, shared by cut and lock: a click with marking set stores the start
// in `begin` and returns false; a click with marking clear takes the end, clears `begin`, and
// returns true only when spanBegin and spanEnd hold a valid span. The callbacks let each caller
// set its own flag, cancel the other marking and tell the page.
bool VideoPlaybackMgr::MarkClick(bool marking, bool useTime, N_TIME_T given, N_TIME_T& begin,
    const std::function<void(bool)>& setFlag, const std::function<void()>& cancelOther,
    const std::function<void(N_TIME_T)>& announce, N_TIME_T& spanBegin, N_TIME_T& spanEnd)
{
    N_TIME_T mark = -1;
    // When no time can be had, neither the flag nor the stored start changes.
    if (!MarkTime(useTime, given, mark))
        return false;
    setFlag(marking);
    if (marking) {
        // One marking at a time: starting one cancels the other.
        cancelOther();
        begin = mark;
        announce(mark);
        return false;
    }
    // The start is cleared and -1 announced before validation, so a refused end click still ends
    // the marking.
    const N_TIME_T first = begin;
    begin = -1;
    announce(-1);
    if (first == -1 || pStatus->GetStatus().chnId == -1 || mark == -1) {
        ShowInfo(tr("Invalid parameters."));
        return false;
    }
    // The end may be clicked at an earlier time than the start: same span.
    spanBegin = std::min(first, mark);
    // Example: a start of 500 and an end clicked at 300 give the span 300 to 500.
    spanEnd = std::max(first, mark);
    return true;
}

void VideoPlaybackMgr::RecordCut(bool marking, bool cancel, bool useTime, N_TIME_T time)
{
    // Cancelling drops any started cut without emitting record_cut.
    if (cancel) {
        CancelCutMark();
        return;
    }
    N_TIME_T begin = -1;
    N_TIME_T end = -1;
    const bool done = MarkClick(
        marking, useTime, time, lCutBeginTime, [this](bool on) { pStatus->SetClipping(on); },
        [this] {
            // Only a running lock marking is cancelled, so starting a cut sends no lock reset
            // otherwise.
            if (pStatus->m_bLockMarking)
                CancelLockMark();
        },
        [this](N_TIME_T mark) {
            // -1 means the marking ended or was refused, so the page's download start is reset
            // instead of set.
            if (mark == -1)
                emit resetDownloadStatus(nWndId);
            else
                emit setDownloadBeginTime(mark, nWndId);
        },
        begin, end);
    // record_cut goes out only for a completed, valid span.
    if (done)
        emit record_cut(begin, end);
}

void VideoPlaybackMgr::RecordLock(bool marking, bool cancel, bool useTime, N_TIME_T time)
{
    if (cancel) {
        CancelLockMark();
        return;
    }
    N_TIME_T begin = -1;
    N_TIME_T end = -1;
    const bool done = MarkClick(
        marking, useTime, time, lLockBeginTime, [this](bool on) { pStatus->SetLockMarking(on); },
        [this] {
            // Starting a lock cancels a running clip marking, mirroring RecordCut.
            if (pStatus->m_bClipping)
                CancelCutMark();
        },
        [this](N_TIME_T mark) { emit setRecordLockBeginTime(mark, nWndId); }, begin, end);
    if (done)
        emit record_Lock(begin, end);
}

// ---- Tags ---------------------------------------------------------------------------

void VideoPlaybackMgr::AddTag(CPlaybackTagInfo& tag, uint src)
{
    // A heap copy of the tag, not the caller's reference, goes with the signal; the outcome comes
    // back through OnFinishAddTag.
    emit add_tag(Send(new CPlaybackTagInfo(tag)), src);
}

void VideoPlaybackMgr::ModifyDelTag(CPlaybackTagInfo& tag, bool del, bool fromTagList)
{
    emit modify_del_tag(Send(new CPlaybackTagInfo(tag)), del, fromTagList);
}

void VideoPlaybackMgr::SearchTags(QList<CHN_ID>& channels, uint src, N_TIME_T begin, N_TIME_T end, QString keywords)
{
    // The channel list is copied the same way; the multi-channel result arrives in
    // OnFinishTagsSearch.
    emit search_tags(Send(new QList<CHN_ID>(channels)), begin, end, src, keywords);
}

template <class List>
void VideoPlaybackMgr::GetCachedDay(std::map<QDate, List>& cache, QDate day, List& out, DaySearch search)
{
    // oDate follows the requested day before any early return, even when there is no channel.
    oDate = day;
    out.clear();
    // Without a channel the caller gets an empty list and nothing is searched.
    if (lChnId < 0)
        return;
    const auto it = cache.find(day);
    if (it != cache.end()) {
        // A cache hit copies the day's list and asks the panel to reset; no search is sent.
        out = it->second;
        emit reset_panel();
        return;
    }
    (this->*search)(lChnId, day, static_cast<uint>(RECORD_SRC_CENTER));
}

template <class List, class Record, class Insert>
bool VideoPlaybackMgr::AddToCachedDay(std::map<QDate, List>& cache, QDate day, const Record& record, Insert insert,
    DaySearch search)
{
    const auto it = cache.find(day);
    if (it != cache.end()) {
        // Only a day already cached gets the record inserted, and true tells the caller to refresh
        // that day.
        insert(it->second, record);
        return true;
    }
    if (lChnId >= 0)
        (this->*search)(lChnId, day, static_cast<uint>(RECORD_SRC_CENTER));
    return false;
}

void VideoPlaybackMgr::ShowIfFailed(int code) const
{
    if (code != SVC_OK)
        ShowFailure(code);
}

void VideoPlaybackMgr::GetDayTags(QDate day, RECORDTAG_LIST& tags)
{
    GetCachedDay(mapTags, day, tags, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags));
}

void VideoPlaybackMgr::SearchDayTags(CHN_ID chn, QDate day, uint src)
{
    emit search_tags(chn, day, src);
}

void VideoPlaybackMgr::OnFinishTagSearch(int result, QDate day, RECORDTAG_LIST* tags)
{
    // The unique_ptr frees the returned list on every path out.
    std::unique_ptr<RECORDTAG_LIST> owned(Receive(tags));
    if (result != SVC_OK || !owned)
        return; // the worker logged it; the cache keeps what it had
    // Sorted before caching so later InsertTagByTime calls keep the day in order.
    SortTagList(*owned);
    // operator[] creates the day's entry when missing; a second result for the same day replaces
    // the first.
    RECORDTAG_LIST& cached = mapTags[day];
    cached = std::move(*owned);
    oDate = day;
    emit refresh_recordTags(day, cached, nWndId);
}

void VideoPlaybackMgr::OnFinishAddTag(int result, QDate day, CPlaybackTagInfo* tag)
{
    std::unique_ptr<CPlaybackTagInfo> owned(Receive(tag));
    if (result != SVC_OK) {
        ShowFailure(result);
        return;
    }
    if (!owned)
        return;
    // The page hears of the new tag even when its day is not cached and so not refreshed.
    emit add_taginfo(*owned, nWndId);
    if (AddToCachedDay(mapTags, day, *owned, &VideoPlaybackMgr::InsertTagByTime,
            qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_tags)))
        emit refresh_recordTags(day, mapTags[day], nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int result, QDate day, CPlaybackTagInfo* tag, bool del)
{
    std::unique_ptr<CPlaybackTagInfo> owned(Receive(tag));
    if (result != SVC_OK) {
        ShowFailure(result);
        return;
    }
    const auto it = mapTags.find(day);
    if (it == mapTags.end() || !owned) {
        ORVANE_LOG(3, "modify del tag not find in map");
        return;
    }
    RECORDTAG_LIST& list = it->second;
    // Tags are matched by tagId only; with no match the list is unchanged but the day is still
    // refreshed.
    const auto match = std::find_if(
        list.begin(), list.end(), [&owned](const CPlaybackTagInfo& t) { return t.tagId == owned->tagId; });
    if (match != list.end()) {
        if (del) {
            list.erase(match);
        } else {
            // Only these four fields are copied into the cached tag; its other members stay as
            // they were.
            match->chnId = owned->chnId;
            match->tagId = owned->tagId;
            match->time = owned->time;
            match->name = owned->name;
        }
    }
    emit refresh_recordTags(day, list, nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int result, CPlaybackTagInfo* tag, bool del)
{
    // This overload has no day: it only passes the edited tag on and leaves the day caches
    // untouched.
    std::unique_ptr<CPlaybackTagInfo> owned(Receive(tag));
    if (result != SVC_OK) {
        ShowFailure(result);
        return;
    }
    if (owned)
        emit finish_tag_modify(*owned, del);
}

void VideoPlaybackMgr::OnFinishTagsSearch(int result, CHN_TAG_MAP* tags)
{
    CHN_TAG_MAP copy = TakeOver(tags);
    ShowIfFailed(result);
    SortTagLists(copy);
    emit refresh_recordTags(copy);
}

// ---- Locks --------------------------------------------------------------------------

void VideoPlaybackMgr::AddLock(CPlaybackLockInfo& lock)
{
    emit add_lock(Send(new CPlaybackLockInfo(lock)));
}

void VideoPlaybackMgr::DelLock(CPlaybackLockInfo& lock)
{
    emit del_lock(Send(new CPlaybackLockInfo(lock)));
}

void VideoPlaybackMgr::SearchLocks(QList<CHN_ID>& channels, uint src, N_TIME_T begin, N_TIME_T end)
{
    emit search_locks(Send(new QList<CHN_ID>(channels)), begin, end, src);
}

void VideoPlaybackMgr::GetDayLocks(QDate day, RECORDLOCK_LIST& locks)
{
    GetCachedDay(mapLocks, day, locks, qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks));
}

void VideoPlaybackMgr::SearchDayLocks(CHN_ID chn, QDate day, uint src)
{
    emit search_locks(chn, day, src);
}

void VideoPlaybackMgr::OnFinishLockSearch(int result, QDate day, RECORDLOCK_LIST* locks)
{
    std::unique_ptr<RECORDLOCK_LIST> owned(Receive(locks));
    // Unlike tag searches, oDate is set and a refresh is sent even on failure, with an empty list,
    // while the cache keeps what it had.
    oDate = day;
    if (result != SVC_OK || !owned) {
        RECORDLOCK_LIST none;
        emit refresh_recordLocks(day, none, nWndId);
        return;
    }
    SortLockList(*owned);
    RECORDLOCK_LIST& cached = mapLocks[day];
    cached = std::move(*owned);
    emit refresh_recordLocks(day, cached, nWndId);
}

void VideoPlaybackMgr::OnFinishAddLock(int result, CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(Receive(lock));
    if (result != SVC_OK) {
        ShowFailure(result);
        return;
    }
    if (!owned)
        return;
    // Every day the lock touches, in order even for a lock stored reversed.
    for (const QDate& day : DaysBetween(owned->beginTime, owned->endTime)) {
        // Example: a lock from 22:00 on day D to 02:00 on D+2 touches three days; each cached one
        // gets the lock inserted by begin time and is refreshed, each uncached one is searched.
        if (AddToCachedDay(mapLocks, day, *owned, &VideoPlaybackMgr::InsertLockByTime,
                qOverload<CHN_ID, QDate, uint>(&VideoPlaybackMgr::search_locks)))
            emit refresh_recordLocks(day, mapLocks[day], nWndId);
    }
    // The page hears of the lock only after the cached days are updated.
    emit add_lockinfo(*owned, nWndId);
}

void VideoPlaybackMgr::OnFinishDelLock(int result, CPlaybackLockInfo* lock)
{
    std::unique_ptr<CPlaybackLockInfo> owned(Receive(lock));
    if (result != SVC_OK) {
        ShowFailure(result);
        return;
    }
    if (!owned)
        return;
    for (const QDate& day : DaysBetween(owned->beginTime, owned->endTime)) {
        const auto it = mapLocks.find(day);
        if (it != mapLocks.end()) {
            RECORDLOCK_LIST& list = it->second;
            // Matched by equality of the whole record, and only the first equal entry in each day
            // is removed.
            const auto match = std::find(list.begin(), list.end(), *owned);
            if (match != list.end())
                list.erase(match);
        }
        // finish_del_lock is emitted once per day in the span, whether that day was cached or not.
        emit finish_del_lock(nWndId, *owned);
    }
}

void VideoPlaybackMgr::OnFinishLockSearch(int result, CHN_LOCK_MAP* locks)
{
    CHN_LOCK_MAP copy = TakeOver(locks);
    ShowIfFailed(result);
    SortLockLists(copy);
    emit refresh_recordLocks(copy);
}

// ---- Relayed searches ------------------------------------------------------------------
// A failure is shown; what the other channels or sources found still goes on.

void VideoPlaybackMgr::SearchRecordLocal(QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end)
{
    emit search_record_local(Send(new QList<CHN_ID>(channels)), begin, end);
}

void VideoPlaybackMgr::SearchPicture(QList<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end)
{
    emit search_picture(Send(new QList<CHN_ID>(channels)), begin, end);
}

void VideoPlaybackMgr::SearchAlarmRecord(QList<CHN_ID>& channels, uint srcMask, int recordType, N_TIME_T begin,
    N_TIME_T end)
{
    auto* info = new CSearchRecordInfo;
    // Copies the QList of channels into the request's own container.
    info->channels.assign(channels.begin(), channels.end());
    info->recordType = static_cast<tagRecordType>(recordType);
    info->beginTime = begin;
    info->endTime = end;
    emit search_alarmrec(Send(info), srcMask);
}

void VideoPlaybackMgr::SearchRecDailyStatus(uint src, CRecMonthInfo& info)
{
    emit searchrec_dailystatus(src, Send(new CRecMonthInfo(info)));
}

void VideoPlaybackMgr::OnFinishSearch(int result, CHN_RECORD_MAP* records)
{
    CHN_RECORD_MAP copy = TakeOver(records);
    ShowIfFailed(result);
    emit refresh_record(copy);
}

void VideoPlaybackMgr::OnFinishSearch(int result, CHN_SNAP_MAP* snaps)
{
    CHN_SNAP_MAP copy = TakeOver(snaps);
    ShowIfFailed(result);
    emit refresh_picture(copy);
}

void VideoPlaybackMgr::OnFinishAlarmSearch(int result, CHN_SOURCE_RECORD_MAP* records)
{
    CHN_SOURCE_RECORD_MAP copy = TakeOver(records);
    ShowIfFailed(result);
    emit refresh_alarmrecord(&copy);
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(CRecMonthResult* result)
{
    CRecMonthResult copy = TakeOver(result);
    // The month result carries its own code, which is shown when it is not SVC_OK before the
    // result is passed on.
    ShowIfFailed(copy.result);
    emit refresh_dailyrecresult(copy);
}
