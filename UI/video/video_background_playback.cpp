// The pane worker's recorded play: a day's recordings from a time, one
// recording file, smart-search hits, transfer playback, seeking, pausing,
// steps, speed, the play position, keeping a pane within a window of a
// reference time, and adding, renaming and deleting tags and locks.
#include <memory>

#include "common_util.h"
#include "service_manager.h"
#include "video/video_background.h"
#include "video/video_background_search.h"

using namespace videosearch;

namespace {
// Only failing codes reach the log, at level 4 with the operation's name; callers that pass a code
// here do nothing else with it.
void LogFailure(const char* op, int rc)
{
    if (rc != SVC_OK)
        ORVANE_LOG(4, "%s failed: %d", op, rc);
}

bool IsForward(int speed)
{
    // Only a result of exactly 1 counts as forward, so any other value from IsPlayForward,
    // including other nonzero ones, is handled as backward play.
    return CCommonUtil::IsPlayForward(speed) == 1;
}

// The first recording of the list on the day of `time` that lies ahead of it
// in the play direction; null when none does.
const CRecordBean* FindAhead(const RECORD_LIST& list, N_TIME_T time, bool forward)
{
    N_TIME_T dayBegin = 0;
    N_TIME_T dayEnd = 0;
    // Records that do not touch the day of `time` are skipped, so a recording of another day in
    // the list never counts as ahead.
    GetDayRange(DayOf(time), dayBegin, dayEnd);
    for (const CRecordBean& record : list) {
        if (!Overlaps(record, dayBegin, dayEnd))
            continue;
        // Forward needs a recording that ends after `time`, backward one that begins before it;
        // with `time` at 10:00, 08:00-09:00 is ahead only backward and 11:00-12:00 only forward,
        // while 09:30-10:30 is ahead both ways.
        if (forward ? record.endTime > time : record.beginTime < time)
            return &record;
    }
    return nullptr;
}
} // namespace

bool VideoBackground::SeekIfSameDay(N_HWND hWnd, uint src, N_TIME_T time)
{
    auto* svc = CServiceManager::GetInstance();
    N_TIME_T position = -1;
    int playing = 0;
    // A window that plays nothing reports no usable position.
    if (svc->AvGetPlayTime(hWnd, position) != SVC_OK || svc->AvGetPlaySrc(hWnd, playing) != SVC_OK)
        return false;
    // The seek happens only when the window plays a valid position on the same local day and from
    // the same source; any other case falls back to a fresh play by the caller.
    if (position < 0 || DayOf(position) != DayOf(time) || static_cast<uint>(playing) != src)
        return false;
    // True is returned even when the seek itself fails; the failing code then goes out in
    // finish_playback.
    emit finish_playback(svc->AvSetPlayTime(hWnd, time), src);
    return true;
}

// Outside synchronous play the window is left as it is and only sig_norecord tells the receiver.
void VideoBackground::NoRecordAhead(N_HWND hWnd)
{
    // In synchronous play a pane without recordings just stops.
    if (m_bSync)
        LogFailure("AvStopPlay", CServiceManager::GetInstance()->AvStopPlay(hWnd));
    else
        emit sig_norecord();
}

void VideoBackground::PlayDayRecords(CHN_ID chn, RECORD_LIST* pList, N_TIME_T time, uint src, int type,
    N_HWND hWnd, int speed, bool seekSameDay)
{
    // The list leaves the request ledger first, so the unique_ptr frees it on every early return
    // below.
    std::unique_ptr<RECORD_LIST> list(Take(pList));
    auto* svc = CServiceManager::GetInstance();
    // A request without a list stops whatever the window plays and sends no finish_playback.
    if (!list) {
        LogFailure("AvStopPlay", svc->AvStopPlay(hWnd));
        return;
    }
    if (!FindAhead(*list, time, IsForward(speed))) {
        NoRecordAhead(hWnd);
        return;
    }
    // Only the first OnPlayback overload asks for the seek; the others always restart play through
    // AvRecordPlay.
    if (seekSameDay && SeekIfSameDay(hWnd, src, time))
        return;
    CVideoRecordParam param;
    param.chnId = chn;
    // The play range is the whole local day of `time`, not the span of the recordings in the list.
    GetDayRange(DayOf(time), param.dayBegin, param.dayEnd);
    param.playTime = time;
    param.recordSrc = static_cast<tagRecordSrc>(src);
    param.recordType = static_cast<tagRecordType>(type);
    // The whole list, not only the recording found: the library plays on.
    param.records = std::move(*list);
    // The list's contents were moved into the parameter, so only the emptied container is freed
    // here.
    list.reset();
    const int rc = svc->AvRecordPlay(hWnd, param);
    // Speed is set only once play started; a failed speed change is just logged and
    // finish_playback still carries the play code.
    if (rc == SVC_OK)
        LogFailure("AvSpeedPlay", svc->AvSpeedPlay(hWnd, speed));
    emit finish_playback(rc, src);
}

void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc,
    int enType, N_HWND pPlayWnd, int nSpeed)
{
    PlayDayRecords(lChnId, pRecordList, lPlayTime, enSrc, enType, pPlayWnd, nSpeed, true);
}

void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, N_HWND pPlayWnd,
    int nSpeed)
{
    // Always the device source and every record type, and never a seek within the playing day.
    PlayDayRecords(lChnId, pRecordList, lPlayTime, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, pPlayWnd, nSpeed, false);
}

void VideoBackground::OnPlayback(CRecordBean* pRecFile, N_HWND pPlayWnd, int nSpeed)
{
    std::unique_ptr<CRecordBean> record(Take(pRecFile));
    if (!record) {
        ORVANE_LOG(4, "Record file play without a record");
        return;
    }
    auto* svc = CServiceManager::GetInstance();
    CVideoRecordParam param;
    param.chnId = record->chnId;
    param.dayBegin = record->beginTime;
    param.dayEnd = record->endTime;
    // Forward play starts at the recording's begin, backward play at its end; the play range is
    // the recording's own span instead of a day.
    param.playTime = IsForward(nSpeed) ? record->beginTime : record->endTime;
    param.recordSrc = static_cast<tagRecordSrc>(record->recordSrc);
    param.recordType = static_cast<tagRecordType>(record->recordType);
    param.records.push_back(*record);
    const int rc = svc->AvRecordPlay(pPlayWnd, param);
    if (rc == SVC_OK)
        LogFailure("AvSpeedPlay", svc->AvSpeedPlay(pPlayWnd, nSpeed));
    emit finish_fileplayback(record->chnId, rc);
}

void VideoBackground::OnPlaySmartRecord(CHN_ID lChnId, N_TIME_T lPlayTime, uint enSrc, N_HWND pPlayWnd)
{
    // A seek within the day answers only finish_playback; finish_smartplay is then not sent.
    if (SeekIfSameDay(pPlayWnd, enSrc, lPlayTime))
        return;
    CVideoRecordParam param;
    param.chnId = lChnId;
    param.playTime = lPlayTime;
    param.recordSrc = static_cast<tagRecordSrc>(enSrc);
    param.recordType = RECORD_TYPE_ALL;
    // No record list is passed: the library plays the whole day of `lPlayTime` in smart mode.
    param.smartPlay = 1;
    GetDayRange(DayOf(lPlayTime), param.dayBegin, param.dayEnd);
    const int rc = CServiceManager::GetInstance()->AvRecordPlay(pPlayWnd, param);
    // finish_smartplay goes out only on success and before finish_playback, which carries the code
    // either way.
    if (rc == SVC_OK)
        emit finish_smartplay(SVC_OK);
    emit finish_playback(rc, enSrc);
}

void VideoBackground::OnPlaybackSmart(CHN_ID lChnId, RECORD_LIST* pRecordList, N_TIME_T lPlayTime, uint enSrc,
    N_HWND pPlayWnd)
{
    std::unique_ptr<RECORD_LIST> list(Take(pRecordList));
    bool ahead = false;
    if (list) {
        // Any recording ending after the play time counts, whatever its day and whatever the play
        // direction.
        for (const CRecordBean& record : *list)
            ahead = ahead || record.endTime > lPlayTime;
    }
    list.reset();
    if (!ahead) {
        NoRecordAhead(pPlayWnd);
        return;
    }
    OnPlaySmartRecord(lChnId, lPlayTime, enSrc, pPlayWnd);
}

void VideoBackground::OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime,
    uint lPlaySrc, uint ulSession)
{
    // Transfer play neither seeks within the day nor sets a speed; the library's code is the
    // answer.
    emit finish_playback(CServiceManager::GetInstance()->AvPlayTransByTime(
                             pPlayWnd, nChnId, lBeginTime, lEndTime, lPlaySrc, ulSession),
        lPlaySrc);
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd)
{
    LogFailure("AvSetPlayTime", CServiceManager::GetInstance()->AvSetPlayTime(pPlayWnd, lTime));
}

void VideoBackground::OnGetPlayTime(N_HWND pPlayWnd)
{
    N_TIME_T time = 0;
    if (CServiceManager::GetInstance()->AvGetPlayTime(pPlayWnd, time) != SVC_OK)
        time = 0;
    emit finish_get_play_time(time);
}

void VideoBackground::OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, int nSpeed)
{
    auto* svc = CServiceManager::GetInstance();
    N_TIME_T current = 0;
    if (svc->AvGetPlayTime(pPlayWnd, current) != SVC_OK)
        return;
    // The pane is kept inside [lStdTime - lThrethold, lStdTime + lThrethold]; with 1000 and 5 in
    // forward play, 1007 pauses, 990 seeks to 1000 and resumes at nSpeed, and 998 is left alone.
    if (IsForward(nSpeed)) {
        if (current > lStdTime + lThrethold) {
            LogFailure("AvPausePlay", svc->AvPausePlay(pPlayWnd, 1));
        } else if (current < lStdTime - lThrethold) {
            LogFailure("AvSetPlayTime", svc->AvSetPlayTime(pPlayWnd, lStdTime));
            LogFailure("AvSpeedPlay", svc->AvSpeedPlay(pPlayWnd, nSpeed));
        }
        return;
    }
    // Backward play mirrors this: 993 lies ahead of 1000 in that direction and pauses, 1007 lies
    // behind and resumes.
    if (current < lStdTime - lThrethold) {
        LogFailure("AvPausePlay", svc->AvPausePlay(pPlayWnd, 1));
    } else if (current > lStdTime + lThrethold) {
        // Backward play resumes where the pane stands.
        LogFailure("AvSetPlayTime", svc->AvSetPlayTime(pPlayWnd, current));
        LogFailure("AvSpeedPlay", svc->AvSpeedPlay(pPlayWnd, nSpeed));
    }
}

void VideoBackground::OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed)
{
    LogFailure("AvSpeedPlay", CServiceManager::GetInstance()->AvSpeedPlay(pPlayWnd, nSpeed));
}

void VideoBackground::OnPausePlay(N_HWND pPlayWnd, bool bPause)
{
    LogFailure("AvPausePlay", CServiceManager::GetInstance()->AvPausePlay(pPlayWnd, bPause ? 1 : 0));
}

void VideoBackground::OnStepBack(N_HWND pPlayWnd)
{
    LogFailure("AvStepBack", CServiceManager::GetInstance()->AvStepBack(pPlayWnd));
}

void VideoBackground::OnStepForward(N_HWND pPlayWnd)
{
    LogFailure("AvStepForward", CServiceManager::GetInstance()->AvStepForward(pPlayWnd));
}

void VideoBackground::OnSetSync(bool bSync)
{
    // The flag decides only what NoRecordAhead does when a pane has no recording ahead.
    m_bSync = bSync;
}

// ---- Tags and locks -------------------------------------------------------------
// The record comes back with the answer; the receiver frees it.

void VideoBackground::OnAddTag(CPlaybackTagInfo* pTagInfo, uint enSrc)
{
    // The tag moves from the request ledger to the result ledger by way of Take and Hand; a null
    // request is logged and gets no answer.
    CPlaybackTagInfo* tag = Take(pTagInfo);
    if (!tag) {
        ORVANE_LOG(4, "Tag add without a tag");
        return;
    }
    const int rc = CServiceManager::GetInstance()->AvAddChnTag(*tag, static_cast<int>(enSrc), tag->name);
    LogFailure("AvAddChnTag", rc);
    // The answer goes out whether or not the add succeeded, dated by the tag's own time.
    emit finish_addtag(rc, DayOf(tag->time), Hand(tag));
}

void VideoBackground::OnModifyOrDelTag(CPlaybackTagInfo* pTagInfo, bool bDel, bool bNoDate)
{
    CPlaybackTagInfo* tag = Take(pTagInfo);
    if (!tag) {
        ORVANE_LOG(4, "Tag change without a tag");
        return;
    }
    // Names change, and tags go, on the centre.
    auto* svc = CServiceManager::GetInstance();
    const int rc = bDel ? svc->AvDeleteTag(*tag, RECORD_SRC_CENTER) : svc->AvModifyTagName(*tag, RECORD_SRC_CENTER);
    LogFailure(bDel ? "AvDeleteTag" : "AvModifyTagName", rc);
    // bNoDate picks the overload of the answer that carries no day.
    if (bNoDate)
        emit finish_modify_del(rc, Hand(tag), bDel);
    else
        emit finish_modify_del(rc, DayOf(tag->time), Hand(tag), bDel);
}

void VideoBackground::OnAddLock(CPlaybackLockInfo* pLockInfo)
{
    CPlaybackLockInfo* lock = Take(pLockInfo);
    if (!lock) {
        ORVANE_LOG(4, "Lock add without a lock");
        return;
    }
    // A lock is added and answered the same way as a tag, its record handed back even when the
    // call fails.
    const int rc = CServiceManager::GetInstance()->AvAddRecordLock(*lock);
    LogFailure("AvAddRecordLock", rc);
    emit finish_addlock(rc, Hand(lock));
}

void VideoBackground::OnDelLock(CPlaybackLockInfo* pLockInfo)
{
    CPlaybackLockInfo* lock = Take(pLockInfo);
    if (!lock) {
        ORVANE_LOG(4, "Lock delete without a lock");
        return;
    }
    // Deleting a lock follows the same path; the record comes back with the library's code.
    const int rc = CServiceManager::GetInstance()->AvDeleteReordLock(*lock);
    LogFailure("AvDeleteReordLock", rc);
    emit finish_dellock(rc, Hand(lock));
}
