// The queued connections of recorded play between the pane's playback
// controller and its worker: every request leaves with a heap payload the
// worker owns, every answer comes back with one the controller owns; each
// side keeps a ledger, so what a destroyed receiver never saw is freed too.
#include "video/video_background.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

// Wires each listed request signal of the playback controller to the worker and each listed answer
// back to the controller. All are queued, so every slot runs in its receiver's thread. The ledgers
// are exchanged first, so payloads are accounted for before any signal can fire.
void VideoPlay::ConnectPlayback()
{
    VideoPlaybackMgr* mgr = m_pPlaybackMgr;
    VideoBackground* w = m_pWorker;
    // The controller records the requests it sends in the worker's ledger, and the worker records
    // its results in the controller's ledger. Each ledger belongs to the side that owns and frees
    // those payloads.
    mgr->SetRequestLedger(w->RequestLedger());
    w->SetResultLedger(mgr->ResultLedger());
    // A queued connection copies only the pointer arguments, such as RECORD_LIST* or
    // CHN_RECORD_MAP*, so ownership of what they point to travels by the ledgers alone.
    constexpr auto queued = Qt::QueuedConnection;
    using M = VideoPlaybackMgr;
    using W = VideoBackground;

    // Requests.
    connect(mgr, &M::search_record, w, &W::OnStartSearch, queued);
    connect(mgr, &M::search_and_playback, w, &W::OnSearchAndPlayback, queued);
    // play_record has three overloads. qOverload names each signature so each one pairs with the
    // OnPlayback taking the same arguments.
    connect(mgr, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&M::play_record), w,
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&W::OnPlayback), queued);
    connect(mgr, qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&M::play_record), w,
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&W::OnPlayback), queued);
    connect(mgr, qOverload<CRecordBean*, N_HWND, int>(&M::play_record), w,
        qOverload<CRecordBean*, N_HWND, int>(&W::OnPlayback), queued);
    connect(mgr, &M::record_smartsearch, w, &W::OnSmartSearchAndPlayback, queued);
    connect(mgr, &M::play_smartrecord, w, &W::OnPlaySmartRecord, queued);
    connect(mgr, &M::get_play_time, w, &W::OnGetPlayTime, queued);
    connect(mgr, &M::sync_play_time, w, &W::OnSyncPlayTime, queued);
    connect(mgr, &M::set_play_speed, w, &W::OnSetPlaySpeed, queued);
    connect(mgr, &M::set_play_pos, w, &W::OnSetPlayPos, queued);
    connect(mgr, &M::pause_play, w, &W::OnPausePlay, queued);
    connect(mgr, &M::sig_setsync, w, &W::OnSetSync, queued);
    connect(mgr, &M::add_tag, w, &W::OnAddTag, queued);
    connect(mgr, &M::modify_del_tag, w, &W::OnModifyOrDelTag, queued);
    // search_tags and search_locks each have two forms: a list of channels with a time range, or
    // one channel with a date.
    connect(mgr, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint, QString>(&M::search_tags), w,
        &W::OnSearchRecordTags, queued);
    connect(mgr, qOverload<CHN_ID, QDate, uint>(&M::search_tags), w, &W::OnSearchOneChnIdTag, queued);
    connect(mgr, &M::add_lock, w, &W::OnAddLock, queued);
    connect(mgr, &M::del_lock, w, &W::OnDelLock, queued);
    connect(mgr, qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint>(&M::search_locks), w,
        &W::OnSearchRecordLocks, queued);
    connect(mgr, qOverload<CHN_ID, QDate, uint>(&M::search_locks), w, &W::OnSearchOneChnLock, queued);
    connect(mgr, &M::search_record_local, w, &W::OnStartSearchLocalRec, queued);
    connect(mgr, &M::search_picture, w, &W::OnStartSearchPic, queued);
    connect(mgr, &M::search_alarmrec, w, &W::OnAlarmRecordSearch, queued);
    connect(mgr, &M::searchrec_dailystatus, w, &W::OnSearchRecDailyStatus, queued);
    // The pane's own playback requests (made once, whoever connects them).
    constexpr auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(this, &VideoPlay::play_trans, w, &W::OnPlayTrans, once);
    connect(this, &VideoPlay::step_back, w, &W::OnStepBack, once);
    connect(this, &VideoPlay::step_forward, w, &W::OnStepForward, once);

    // Answers.
    connect(w, &W::finish_recsearch, mgr, &M::OnFinishRecSearch, queued);
    // finish_search comes as one overload carrying record maps and one carrying snapshot maps,
    // each to its own OnFinishSearch.
    connect(w, qOverload<int, CHN_RECORD_MAP*>(&W::finish_search), mgr,
        qOverload<int, CHN_RECORD_MAP*>(&M::OnFinishSearch), queued);
    connect(w, qOverload<int, CHN_SNAP_MAP*>(&W::finish_search), mgr,
        qOverload<int, CHN_SNAP_MAP*>(&M::OnFinishSearch), queued);
    connect(w, &W::finish_alarmrec_search, mgr, &M::OnFinishAlarmSearch, queued);
    connect(w, &W::finish_smartsearch, mgr, &M::OnFinishSmartSearch, queued);
    connect(w, &W::finish_playback, mgr, &M::OnFinishPlayback, queued);
    connect(w, &W::finish_fileplayback, mgr, &M::OnFinishRecFilePlayback, queued);
    connect(w, &W::finish_get_play_time, mgr, &M::OnFinishGetPlayTime, queued);
    connect(w, &W::finish_smartplay, mgr, &M::OnFinishSmartPlay, queued);
    // Tag results for many channels arrive as a map, and those for one day as a list, each with
    // its own handler.
    connect(w, qOverload<int, CHN_TAG_MAP*>(&W::finish_tagsearch), mgr, &M::OnFinishTagsSearch, queued);
    connect(w, qOverload<int, QDate, RECORDTAG_LIST*>(&W::finish_tagsearch), mgr, &M::OnFinishTagSearch, queued);
    connect(w, &W::finish_addtag, mgr, &M::OnFinishAddTag, queued);
    // The modify/delete answer comes with or without the day it applies to.
    connect(w, qOverload<int, QDate, CPlaybackTagInfo*, bool>(&W::finish_modify_del), mgr,
        qOverload<int, QDate, CPlaybackTagInfo*, bool>(&M::OnFinishModifyDelTag), queued);
    connect(w, qOverload<int, CPlaybackTagInfo*, bool>(&W::finish_modify_del), mgr,
        qOverload<int, CPlaybackTagInfo*, bool>(&M::OnFinishModifyDelTag), queued);
    connect(w, &W::finish_rec_dailystatus, mgr, &M::OnFinshRecDailyStatus, queued);
    // Lock results mirror the tag results: one day's list or a map of channels.
    connect(w, qOverload<int, QDate, RECORDLOCK_LIST*>(&W::finish_locksearch), mgr,
        qOverload<int, QDate, RECORDLOCK_LIST*>(&M::OnFinishLockSearch), queued);
    connect(w, qOverload<int, CHN_LOCK_MAP*>(&W::finish_locksearch), mgr,
        qOverload<int, CHN_LOCK_MAP*>(&M::OnFinishLockSearch), queued);
    connect(w, &W::finish_addlock, mgr, &M::OnFinishAddLock, queued);
    connect(w, &W::finish_dellock, mgr, &M::OnFinishDelLock, queued);
}
