// PlayBackForm: tags, locks and clip marks on the selected pane.
#include <QCoreApplication>
#include <algorithm>
#include <QThread>

#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "service_manager.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

// Wires one pane's manager, and its VideoPlay when Pane returns one, to this form's tag, lock,
// clip and download handlers. With no manager for the pane it returns before any connect, so the
// pane's cut and download signals stay unconnected too.
void PlayBackForm::ConnectMarks(int pane)
{
    using M = VideoPlaybackMgr;
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    // Lists and records by reference: valid only during the emission.
    connect(mgr, &M::add_taginfo, this, &PlayBackForm::OnFinishAddTag, Qt::DirectConnection);
    // OnFinishTagModifyDel also takes the tag by reference, so it is connected directly like the
    // add signal.
    connect(mgr, &M::finish_tag_modify, this, &PlayBackForm::OnFinishTagModifyDel, Qt::DirectConnection);
    // qOverload picks between the two refresh_recordTags signals: the channel-map form feeds only
    // the tag view, while the per-day form carries a pane index that the handler filters on.
    connect(mgr, qOverload<CHN_TAG_MAP&>(&M::refresh_recordTags), this,
        qOverload<CHN_TAG_MAP&>(&PlayBackForm::OnRefreshRecordTag), Qt::DirectConnection);
    connect(mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&M::refresh_recordTags), this,
        qOverload<QDate, RECORDTAG_LIST&, int>(&PlayBackForm::OnRefreshRecordTag), Qt::DirectConnection);
    connect(mgr, qOverload<CHN_LOCK_MAP&>(&M::refresh_recordLocks), this,
        qOverload<CHN_LOCK_MAP&>(&PlayBackForm::OnRefreshRecordLock), Qt::DirectConnection);
    connect(mgr, qOverload<QDate, RECORDLOCK_LIST&, int>(&M::refresh_recordLocks), this,
        qOverload<QDate, RECORDLOCK_LIST&, int>(&PlayBackForm::OnRefreshRecordLock), Qt::DirectConnection);
    // These four use the default connection type; they carry only times and a pane index, with no
    // list whose lifetime ends with the emission.
    connect(mgr, &M::setRecordLockBeginTime, this, &PlayBackForm::OnSetRecordLockStartTime);
    connect(mgr, &M::record_Lock, this, &PlayBackForm::OnSetRecordLock);
    // Lock results come by reference, so add and delete are delivered directly like the tag
    // signals.
    connect(mgr, &M::add_lockinfo, this, &PlayBackForm::OnFinishAddLock, Qt::DirectConnection);
    connect(mgr, &M::finish_del_lock, this, &PlayBackForm::OnFinishDelLock, Qt::DirectConnection);
    connect(mgr, &M::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
    // resetDownloadStatus clears the timeline's clip start through OnSetDowEndTime.
    connect(mgr, &M::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
    if (VideoPlay* p = Pane(pane)) {
        // Cut and download requests come from the VideoPlay pane itself, not from its manager.
        connect(p, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
        connect(p, &VideoPlay::download_event, this, &PlayBackForm::OnDownloadRecrod);
    }
}

// ---- Tags ----------------------------------------------------------------------

void PlayBackForm::OnQuickTag()
{
    // Only center-source playback can be tagged; any other source is logged and ignored. The tag
    // gets the fixed name "TAG" at the timeline's current play position.
    if (m_pSearchResult->GetPlaySource() != RECORD_SRC_CENTER) {
        ORVANE_LOG(2, "Dev tag record not support");
        return;
    }
    // -1 stays when GetPlayPos leaves it unset, and AddTagAt drops every time at or below 0.
    N_TIME_T time = -1;
    m_pSearchResult->GetPlayPos(&time);
    AddTagAt(QStringLiteral("TAG"), time);
}

void PlayBackForm::OnDetailTag()
{
    if (m_pSearchResult->GetPlaySource() != RECORD_SRC_CENTER) {
        ORVANE_LOG(2, "Dev tag record not support");
        return;
    }
    // OnPausePlay(false) pauses, since it passes !play down. The position is read after pausing,
    // so the tag marks the frame on screen while the dialog is open. OnPausePlay(true) at the end
    // runs whether the dialog was accepted or cancelled.
    OnPausePlay(false);
    N_TIME_T time = -1;
    m_pSearchResult->GetPlayPos(&time);
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString(), time);
    // Cancelling adds nothing.
    if (dialog.exec() == QDialog::Accepted) {
        QString name;
        dialog.GetTagName(name);
        AddTagAt(name, time);
    }
    OnPausePlay(true);
}

// In sync mode the same tag goes to each of the 16 panes that plays by time, each stamped with its
// own channel and the timeline's play source. Otherwise it goes only to the selected pane's
// channel, using that manager's own record source.
void PlayBackForm::AddTagAt(const QString& name, N_TIME_T time)
{
    // Rejects zero, negative and the unset -1 time.
    if (time <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.time = time;
    tag.name = name.toStdString();
    // One tag object is reused across the panes; only chnId is rewritten before each AddTag.
    if (m_bSync) {
        for (int i = 0; i < 16; ++i) {
            VideoPlay* p = Pane(i);
            if (!p || p->GetPlayStatus().playType != VIDEO_PLAY_RECORD_BY_TIME)
                continue;
            tag.chnId = Mgr(i)->GetChannel();
            Mgr(i)->AddTag(tag, m_pSearchResult->GetPlaySource());
        }
        return;
    }
    VideoPlaybackMgr* mgr = Mgr(SelectedPane());
    if (!mgr)
        return;
    tag.chnId = mgr->GetChannel();
    mgr->AddTag(tag, mgr->GetRecordSource());
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del)
{
    // The last flag is true only for playback type 100.
    if (VideoPlaybackMgr* mgr = Mgr(SelectedPane()))
        mgr->ModifyDelTag(tag, del, m_nPlaybackType == 100);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool del)
{
    // The list view updates first; the timeline's flags are then rebuilt from an edited copy of
    // its tags.
    m_pRightPanel->TagView()->FinishTagModifyDel(tag, del);
    // The timeline's flags follow the list.
    RECORDTAG_LIST tags = m_pSearchResult->GetTags();
    // Matches on tagId alone and stops at the first match. The break is needed because erase
    // invalidates the iterator.
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it->tagId != tag.tagId)
            continue;
        if (del)
            tags.erase(it);
        else
            it->name = tag.name;
        break;
    }
    // Written back for the timeline's channel and page date even when no id matched, which leaves
    // the flags unchanged.
    m_pSearchResult->SetTagResult(m_pSearchResult->GetChannel(), m_pageDate, tags);
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& tag, int pane)
{
    // Tags added on a pane that is not selected leave the list and timeline alone.
    if (pane != m_pVideoPlay->GetSelPaneIndex())
        return;
    m_pRightPanel->TagView()->SelectTagOnRefresh(tag);
    m_pRightPanel->SetTagChecked(true);
    RECORDTAG_LIST tags = m_pSearchResult->GetTags();
    // Guards against a refresh that arrived first. For example, with timeline ids 3 and 7, a new
    // tag 7 leaves the list as it is, while tag 9 is inserted in time order.
    const bool shown = std::any_of(tags.begin(), tags.end(), [&tag](const CPlaybackTagInfo& t) { return t.tagId == tag.tagId; });
    if (!shown)
        VideoPlaybackMgr::InsertTagByTime(tags, tag);
    m_pSearchResult->SetTagResult(m_pSearchResult->GetChannel(), m_pageDate, tags);
}

void PlayBackForm::OnRefreshRecordTag(CHN_TAG_MAP& tags)
{
    // The channel-map refresh goes to the tag view with no pane or date filter.
    m_pRightPanel->TagView()->SetTagMap(tags);
}

void PlayBackForm::OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
{
    // Only the selected pane's tags are shown. Outside playback type 1000 they must also be for
    // the page date; type 1000 accepts any date.
    if (pane != m_pVideoPlay->GetSelPaneIndex() || (m_nPlaybackType != 1000 && date != m_pageDate))
        return;
    VideoPlaybackMgr* mgr = Mgr(pane);
    // Both views use the pane manager's channel, not m_curChn.
    m_pRightPanel->TagView()->SetDayTags(mgr->GetChannel(), date, tags, mgr->GetRecordSource());
    m_pSearchResult->SetTagResult(mgr->GetChannel(), date, tags);
}

// ---- Locks ---------------------------------------------------------------------

void PlayBackForm::OnRefreshRecordLock(CHN_LOCK_MAP& locks)
{
    // Like the tag map, the lock map refresh has no pane filter.
    m_pRightPanel->LockFile()->SetLockMap(locks);
}

void PlayBackForm::OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
{
    const int selected = m_pVideoPlay->GetSelPaneIndex();
    // Pane indexes run from 0 to 15; a larger selection is logged and ignored.
    if (selected > 15) {
        ORVANE_LOG(3, "Invalid pane [%d]", selected);
        return;
    }
    // Same filter as the per-day tag refresh: the selected pane only, and the page date outside
    // type 1000.
    if (pane != selected || (m_nPlaybackType != 1000 && date != m_pageDate))
        return;
    VideoPlaybackMgr* mgr = Mgr(pane);
    m_pRightPanel->LockFile()->SetChnLockList(mgr->GetChannel(), locks);
    m_pSearchResult->SetLockResult(mgr->GetChannel(), date, locks);
}

// Toggles lock marking on the selected pane. In sync mode it passes the timeline's play position;
// otherwise the time stays 0. The second flag is always false here.
void PlayBackForm::OnLockRecord(bool on)
{
    VideoPlaybackMgr* mgr = Mgr(SelectedPane());
    if (!mgr)
        return;
    N_TIME_T time = 0;
    if (m_bSync)
        m_pSearchResult->GetPlayPos(&time);
    mgr->RecordLock(on, false, m_bSync, time);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T time, int pane)
{
    // The lock start marker is shown only for the selected pane.
    if (pane == m_pVideoPlay->GetSelPaneIndex())
        m_pSearchResult->SetLockBegin(time);
}

// Reached from the manager's record_Lock signal with the marked range. It builds a lock for the
// selected pane and lets the user edit it in a modal dialog; only on accept does it add the
// dialog's copy, not the prefilled one.
void PlayBackForm::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    const int pane = SelectedPane();
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    CPlaybackLockInfo lock;
    // The channel comes from the pane's play status rather than from the manager.
    lock.chnId = Pane(pane)->GetPlayStatus().chnId;
    lock.recordSrc = static_cast<unsigned>(mgr->GetRecordSource());
    lock.beginTime = begin;
    lock.endTime = end;
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(&lock);
    if (dialog.exec() == QDialog::Accepted) {
        CPlaybackLockInfo kept = dialog.GetLockInfo();
        mgr->AddLock(kept);
    }
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* lock)
{
    // The manager is checked first, so a null lock is logged only when a pane is selected.
    VideoPlaybackMgr* mgr = Mgr(SelectedPane());
    if (!mgr)
        return;
    if (!lock) {
        ORVANE_LOG(4, "pLockInfo is null");
        return;
    }
    mgr->DelLock(*lock);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* lock)
{
    // A null lock clears the timeline's highlight, while the lock list keeps its selection.
    if (!lock) {
        ORVANE_LOG(4, "pLockInfo is null");
        m_pSearchResult->OnShowLock(nullptr);
        return;
    }
    m_pRightPanel->LockFile()->SelectLock(lock);
    m_pSearchResult->OnShowLock(lock);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& lock, int pane)
{
    // Mirrors OnFinishAddTag, but a duplicate is found by comparing the whole lock with operator==
    // instead of an id.
    if (pane != m_pVideoPlay->GetSelPaneIndex())
        return;
    m_pRightPanel->LockFile()->SelectLock(&lock);
    RECORDLOCK_LIST locks = m_pSearchResult->GetLocks();
    if (std::find(locks.begin(), locks.end(), lock) == locks.end())
        VideoPlaybackMgr::InsertLockByTime(locks, lock);
    m_pSearchResult->SetLockResult(m_pSearchResult->GetChannel(), m_pageDate, locks);
    // -1 clears the pending lock start marker now that the lock exists.
    m_pSearchResult->SetLockBegin(-1);
    m_pSearchResult->OnShowLock(&lock);
    m_pRightPanel->SetLockChecked(true);
}

// The pane index comes first here, unlike in the add handler. Locks deleted on unselected panes
// are ignored.
void PlayBackForm::OnFinishDelLock(int pane, CPlaybackLockInfo& lock)
{
    if (pane != m_pVideoPlay->GetSelPaneIndex())
        return;
    m_pRightPanel->LockFile()->RemoveLock(lock);
    m_pSearchResult->OnDelLock(lock);
}

// ---- Clip marks ----------------------------------------------------------------

void PlayBackForm::OnRecordCut(bool cutting, int pane)
{
    // Unlike tags and locks, the cut acts on the pane named by the signal, not on the selected
    // one.
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr) {
        ORVANE_LOG(3, "Invalid pane [%d]", pane);
        return;
    }
    // In synchronous play the panes follow the timeline's clock.
    N_TIME_T time = 0;
    if (m_bSync)
        m_pSearchResult->GetPlayPos(&time);
    mgr->RecordCut(cutting, false, m_bSync, time);
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T time, int pane)
{
    // The clip start marker is shown only for the selected pane.
    if (pane == m_pVideoPlay->GetSelPaneIndex())
        m_pSearchResult->SetClipBegin(time);
}

void PlayBackForm::OnSetDowEndTime(int pane)
{
    // -1 clears the clip start marker.
    if (pane == m_pVideoPlay->GetSelPaneIndex())
        m_pSearchResult->SetClipBegin(-1);
}
