// PlayBackForm: the queries, the arrival of their results and following the
// selected pane.
#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "kit/pop_info.h"
#include "common/txt_err_code.h"
#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_video_chn_panel.h"
#include "playback/rcd_type_combo_box.h"
#include "playback/playback_picture_view.h"
#include "playback/show_picture_widget.h"
#include "playback/smart_search.h"
#include "service_manager.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "views/collect_panel.h"
#include "views/view_panel.h"

namespace {
constexpr int kPanes = 16;
// Longest span QueryRange accepts; QueryLocal passes 0 to CheckTimeRange instead.
constexpr N_TIME_T kWeek = 604800;
} // namespace

void PlayBackForm::InitPage()
{
    // Marks the channels that the panes already hold in the group panel.
    MarkUsedFromPanes();
}

void PlayBackForm::on_btnQuery_clicked()
{
    // On the view page the query covers the chosen view's channels; otherwise it covers the
    // channels checked in the tree.
    if (m_pStacked->currentWidget() == m_pView) {
        // Folders give negative ids: only a view node searches.
        const qint64 id = m_pView->GetCurViewId();
        if (id < 0)
            return;
        CViewBean view;
        const int rc = CServiceManager::GetInstance()->ViewGetElement(id, view);
        if (rc != SVC_OK) {
            // A failed lookup shows the service's error text in a failure popup.
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        OnViewRecordSearch(view);
        return;
    }
    const QList<CHN_ID> channels = GetSelIdList();
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    // Type 300 needs a non-empty selection but then queries m_curChn on pane 0, not the checked
    // list.
    if (m_nPlaybackType == 300) {
        QuerySmart();
        return;
    }
    DispatchQuery(channels);
}

void PlayBackForm::DispatchQuery(const QList<CHN_ID>& channels)
{
    // Both callers handle type 300 before this, so it falls to the default case, which only logs,
    // as any unknown type does.
    switch (m_nPlaybackType) {
    case 0:
        QueryNormal(channels);
        break;
    case 1000:
    case 3000:
        QueryRange(channels);
        break;
    case 2000:
    case 2001:
        QueryLocal(channels);
        break;
    default:
        ORVANE_LOG(3, "Invalid playback type [%d]", m_nPlaybackType);
        break;
    }
}

void PlayBackForm::QueryNormal(const QList<CHN_ID>& channels)
{
    const int selected = SelectedPane();
    if (selected < 0)
        return;
    // The calendar date becomes the page date and the timeline's date before any pane is touched.
    const QDate date = m_pCalendar->GetSelectedDate();
    m_pSearchResult->SetDate(date);
    m_pageDate = date;
    const int recordType = ToRecordType(m_nPlaybackType);
    // From the selected pane on, wrapping to pane 0, so that every checked
    // channel gets a pane.
    int last = -1;
    // At most 16 channels. For example, with pane 14 selected and three channels, panes 14, 15 and
    // 0 are used, the selected pane's channel becomes current, and last ends at 15.
    for (int i = 0; i < channels.size() && i < kPanes; ++i) {
        const int pane = (selected + i) % kPanes;
        VideoPlay* p = Pane(pane);
        VideoPlaybackMgr* mgr = Mgr(pane);
        if (!p || !mgr)
            continue;
        p->StopPlay();
        mgr->ClosePlayback();
        // In sync mode panes only search and wait for OnPlaySyncRecord; otherwise each starts
        // playing when its search returns.
        mgr->SetSync(m_bSync);
        if (m_bSync)
            mgr->SearchRecord(channels[i], RECORD_SRC_DEVICE, recordType, date);
        else
            mgr->SearchAndPlay(channels[i], RECORD_SRC_DEVICE, recordType, date);
        if (pane == selected)
            m_curChn = channels[i];
        // qMax keeps the highest pane index used, which is not the last one visited when the panes
        // wrap to 0.
        last = qMax(last, pane);
    }
    ClearCalendarMarks();
    // The layout only grows, to show every pane that was used, and never shrinks here.
    if (LayoutPaneCount() < last + 1)
        m_pVideoPlay->SetPaneCount(last + 1);
    UncheckTrees();
}

void PlayBackForm::QuerySmart()
{
    // The smart query needs a current channel; it always uses pane 0 with center and device
    // sources, and false as the last flag.
    if (m_curChn < 0) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    const QDate date = m_pCalendar->GetSelectedDate();
    m_pSearchResult->SetDate(date);
    m_pageDate = date;
    VideoPlay* pane = Pane(0);
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!pane || !mgr)
        return;
    pane->StopPlay();
    mgr->ClosePlayback();
    mgr->RecordSmartSearch(m_curChn, RECORD_SRC_CENTER | RECORD_SRC_DEVICE, date, m_pSmartSearch->GetArea(),
        m_pPlayCtrl->GetSensitivity(), false);
}

void PlayBackForm::QueryRange(const QList<CHN_ID>& channels)
{
    const N_TIME_T begin = m_pStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T end = m_pEndTime->dateTime().toSecsSinceEpoch();
    // The range is limited to kWeek; a rejected range leaves the panes playing.
    if (!CheckTimeRange(begin, end, kWeek))
        return;
    // Every pane is closed, then one alarm search on pane 0's manager covers all channels.
    OnCloseAll();
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr)
        return;
    QList<CHN_ID> list = channels;
    // The selector's own item: a sub-type reaches the record type here.
    mgr->SearchAlarmRecord(list, RECORD_SRC_DEVICE, ToRecordType(m_pRcdType->currentData(Qt::UserRole).toInt()),
        begin, end);
    MarkUsedChannels(channels);
    UncheckTrees();
}

void PlayBackForm::QueryLocal(const QList<CHN_ID>& channels)
{
    const N_TIME_T begin = m_pStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T end = m_pEndTime->dateTime().toSecsSinceEpoch();
    // Local queries pass no span limit.
    if (!CheckTimeRange(begin, end, 0))
        return;
    OnCloseAll();
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr)
        return;
    QList<CHN_ID> list = channels;
    // Type 2000 searches local records; any other type that reaches here, which by dispatch is
    // 2001, searches pictures.
    if (m_nPlaybackType == 2000)
        mgr->SearchRecordLocal(list, begin, end);
    else
        mgr->SearchPicture(list, begin, end);
    MarkUsedChannels(channels);
    UncheckTrees();
}

void PlayBackForm::OnViewRecordSearch(CViewBean& view)
{
    // Only type 0 adopts the view's pane layout.
    if (m_nPlaybackType == 0)
        m_pVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(view.layout));
    OnCloseAll();
    if (m_pVideoPlay->GetSelPaneIndex() != 0)
        SelectPane(0);
    const int limit = qMin(CCommonUtil::GetWndCountByViewLayout(view.layout), kPanes);
    QList<CHN_ID> channels;
    for (const auto& entry : view.resMap) {
        // Takes pane entries in map order until the layout's pane count, capped at 16, is reached,
        // or until the first entry whose key reaches that count.
        if (channels.size() >= limit || entry.first >= limit)
            break;
        // Only panes that hold a channel: sequences and empty panes are no channels.
        if (entry.second.seqFlag == 0 && entry.second.chnId > 0)
            channels.append(entry.second.chnId);
    }
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    // Type 300 is refused only after the channels are gathered and every pane is closed.
    if (m_nPlaybackType == 300) {
        ORVANE_LOG(3, "Invalid playback type [%d]", m_nPlaybackType);
        return;
    }
    DispatchQuery(channels);
}

void PlayBackForm::MarkUsedChannels(const QList<CHN_ID>& channels)
{
    // Replaces the used list outright and asks the panel to refresh.
    m_pGroupPanel->m_usedChns = channels;
    m_pGroupPanel->RequestRefresh();
}

void PlayBackForm::MarkUsedFromPanes()
{
    QList<CHN_ID> used;
    for (int i = 0; i < kPanes; ++i) {
        VideoPlaybackMgr* mgr = Mgr(i);
        // Panes with no positive channel are skipped.
        if (mgr && mgr->GetChannel() > 0)
            used.append(mgr->GetChannel());
    }
    MarkUsedChannels(used);
}

// ---- Results -----------------------------------------------------------------

void PlayBackForm::OnRefreshRecord(QDate& date, SOURCE_RECORD_MAP* records, int pane)
{
    // The used marks refresh for every pane's result, before the selected-pane filter.
    MarkUsedFromPanes();
    if (pane != m_pVideoPlay->GetSelPaneIndex() || !records)
        return;
    // Same date filter as tags: type 1000 accepts any date.
    if (m_nPlaybackType != 1000 && date != m_pageDate)
        return;
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    m_pSearchResult->SetRecordResult(mgr->GetChannel(), date, records, mgr->GetRecordType(), pane);
    // Restores a clip start already marked on this pane.
    m_pSearchResult->SetClipBegin(mgr->GetCutBeginTime());
    m_pRightPanel->FileView()->SetRecords(mgr->GetChannel(), date, *records);
    UpdatePlayCtrl();
}

void PlayBackForm::OnRefreshRecord(CHN_RECORD_MAP& records)
{
    CHN_SOURCE_RECORD_MAP map;
    // Local results have a single source, so each channel's list is filed under RECORD_SRC_LOCAL.
    for (const auto& entry : records)
        map[entry.first].insert(RECORD_SRC_LOCAL, entry.second);
    m_pRightPanel->FileView()->SetRecordMap(map);
    UpdatePlayCtrl();
}

void PlayBackForm::OnRefreshAlarmRec(CHN_SOURCE_RECORD_MAP* records)
{
    if (!records)
        return;
    m_pRightPanel->FileView()->SetRecordMap(*records);
    UpdatePlayCtrl();
}

void PlayBackForm::OnRefreshPicture(CHN_SNAP_MAP& pictures)
{
    m_pRightPanel->PictureView()->SetPictureMap(pictures);
    // The viewer shows the first picture and the list follows it.
    CHN_SNAP_MAP copy = pictures;
    // The viewer gets its own copy of the map.
    m_pPicturePanel->SetPictureMap(copy);
}

void PlayBackForm::ClearPictures()
{
    m_pRightPanel->PictureView()->ClearPictures();
    m_pPicturePanel->ClearPictures();
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E source, int pane)
{
    // Only the selected pane's source is shown on the timeline and the right panel.
    if (pane != m_pVideoPlay->GetSelPaneIndex())
        return;
    m_pSearchResult->SetPlaySrc(source);
    m_pRightPanel->SetRecordSource(source);
    UpdatePlayCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    // 0 clears the shown source on both.
    m_pSearchResult->SetPlaySrc(0);
    m_pRightPanel->SetRecordSource(0);
}

void PlayBackForm::OnSelPaneRefresh()
{
    const int pane = m_pVideoPlay->GetSelPaneIndex();
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    // Outside sync mode the page follows the pane's valid play date; in sync mode all panes share
    // the page date.
    if (!m_bSync) {
        const QDate date = mgr->GetPlayDate();
        if (date.isValid())
            m_pageDate = date;
    }
    m_curChn = mgr->GetChannel();
    // Only type 0 reloads the day's lists for the new pane; the controls refresh for every type.
    if (m_nPlaybackType == 0)
        ShowDayData(m_pageDate);
    UpdatePlayCtrl();
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    // The date is stored even when no pane is selected, but the views reload only with a
    // selection.
    m_pageDate = date;
    if (m_pVideoPlay->GetSelPaneIndex() >= 0) {
        ShowDayData(date);
        UpdatePlayCtrl();
    }
}

void PlayBackForm::ShowDayData(QDate date)
{
    const int pane = SelectedPane();
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!mgr)
        return;
    SOURCE_RECORD_MAP records;
    // Not cached: the controller searches the day and its answer fills the
    // lists; until then (or when it fails) they keep what they show.
    if (!mgr->GetDayRecords(date, records))
        return;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    mgr->GetDayTags(date, tags);
    mgr->GetDayLocks(date, locks);
    // On success the lists and the timeline are filled from one snapshot of the manager's day
    // data.
    m_pRightPanel->FileView()->SetRecords(mgr->GetChannel(), date, records);
    m_pRightPanel->TagView()->SetDayTags(mgr->GetChannel(), date, tags, mgr->GetRecordSource());
    m_pRightPanel->LockFile()->SetChnLockList(mgr->GetChannel(), locks);
    m_pSearchResult->SetRecordResult(mgr->GetChannel(), date, &records, mgr->GetRecordType(), pane);
    m_pSearchResult->SetClipBegin(mgr->GetCutBeginTime());
    m_pSearchResult->SetTagResult(mgr->GetChannel(), date, tags);
    m_pSearchResult->SetLockResult(mgr->GetChannel(), date, locks);
    m_pSearchResult->SetLockBegin(mgr->GetLockBeginTime());
    m_pSearchResult->SetPlaySrc(mgr->GetRecordSource());
}

void PlayBackForm::UpdatePlayCtrl()
{
    const int pane = SelectedPane();
    VideoPlay* p = Pane(pane);
    VideoPlaybackMgr* mgr = Mgr(pane);
    if (!p || !mgr)
        return;
    CPlayStatusBean status = p->GetPlayStatus();
    // In type 0 sync mode the controls show the shared sync state instead of the pane's own
    // status.
    if (m_nPlaybackType == 0 && m_bSync) {
        status.playType = VIDEO_PLAY_RECORD_BY_TIME;
        status.playing = m_bSyncIdle ? 0 : 1;
        status.paused = m_bSyncIdle ? 1 : 0;
        status.speed = m_nSpeed;
    }
    // Stays true unless a channel with readable channel info holds a non-empty record list;
    // channels whose lookup fails are skipped.
    bool noRecord = true;
    const CHN_SOURCE_RECORD_MAP& map = m_pRightPanel->FileView()->RecordMap();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto chn = map.constBegin(); chn != map.constEnd() && noRecord; ++chn) {
        CChannelBean bean;
        if (svc->GetChnInfo(chn.key(), bean) != SVC_OK)
            continue;
        for (const RECORD_LIST& list : chn.value()) {
            if (!list.empty()) {
                noRecord = false;
                break;
            }
        }
    }
    m_pPlayCtrl->UpdateCtrlStatus(m_bSync, mgr->GetRecordSource(), noRecord, status, p->IsLockMarking());
}

void PlayBackForm::OnCloseAll()
{
    // The shared clock is reset, but m_bSync itself stays as it was.
    if (m_bSync) {
        m_bSyncIdle = true;
        m_pSearchResult->SetSyncPause(true);
        m_pSearchResult->SetSyncTime(0);
    }
    for (int i = 0; i < kPanes; ++i) {
        VideoPlay* p = Pane(i);
        VideoPlaybackMgr* mgr = Mgr(i);
        if (p)
            p->StopPlay();
        if (mgr)
            mgr->ClosePlayback();
    }
    // Every pane is stopped and closed before the lists and the timeline results are cleared.
    ClearRecordData();
}

void PlayBackForm::ClearRecordData()
{
    m_pRightPanel->FileView()->Clear();
    m_pRightPanel->TagView()->ClearTags();
    m_pRightPanel->LockFile()->ClearLocks();
    m_pSearchResult->ClearResult();
    ORVANE_LOG(3, "PlayBackForm::ClearRecordData");
}

void PlayBackForm::ResetPage()
{
    if (m_pSmartSearch) {
        // The smart search is reset to a full area and submitted before the panes close.
        m_pSmartSearch->SetAllCells(true);
        if (m_pSmartSearch->GetDrawFlag())
            m_pSmartSearch->SubmitArea(false);
        if (VideoPlay* pane = Pane(0))
            pane->SetSmartSearch(false, nullptr);
    }
    OnCloseAll();
    ClearPictures();
    m_pSearchResult->ResetTimeline();
    m_pGroupPanel->ReloadTree();
    m_pView->ClearFilter();
    ClearCalendarMarks();
    const QDate today = QDate::currentDate();
    // Both range edits cover today, from 00:00:00 to 23:59:59.
    m_pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pCalendar->SetDateTime(QDateTime::currentDateTime());
    m_nPlaybackType = 3008; // no path uses it: the next type choice always applies
    m_nSourceMode = 2;
    m_pBtnDeviceRecord->setChecked(true);
    // Selects the entry whose data is 0.
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    m_pRcdType->setEnabled(true);
    OnSetPlaybackType(0);
    // Cleared after OnSetPlaybackType(0), so that call still sees the earlier sync state and
    // speed.
    m_bSync = false;
    m_nSpeed = PLAYBACK_SPEED_NORMAL;
    m_bSyncIdle = true;
    m_curChn = -1;
}
