// The pane worker's searches: the day search of one channel over its record
// sources, fanned out on Qt's global thread pool while the worker waits, the
// smart, alarm and month searches, and the multi-channel searches of local
// recordings, pictures, tags and locks. Every answer is a heap object that
// the receiver owns.
#include "video/video_background_search.h"

#include <QDateTime>
#include <QtConcurrent>

#include <memory>

#include "service_manager.h"
#include "video/video_background.h"

namespace videosearch {

void GetDayRange(const QDate& day, N_TIME_T& begin, N_TIME_T& end)
{
    // startOfDay/endOfDay know the local zone's transitions: a day that
    // daylight saving shortens or lengthens keeps its real bounds.
    begin = day.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
    // Both bounds are whole seconds of the local day; endOfDay ends one millisecond before the
    // next day, so `end` is that day's last second, and Overlaps compares against it inclusively.
    end = day.endOfDay(Qt::LocalTime).toSecsSinceEpoch();
}

QDate DayOf(N_TIME_T time)
{
    // The day is taken in the local zone, matching GetDayRange, so a time and its day range always
    // agree.
    return QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime).date();
}

bool Overlaps(const CRecordBean& record, N_TIME_T begin, N_TIME_T end)
{
    // Both ends are inclusive: a recording that ends exactly at `begin`, or starts exactly at
    // `end`, still overlaps.
    return record.endTime >= begin && record.beginTime <= end;
}

QList<tagRecordSrc> SourcesOf(uint mask)
{
    QList<tagRecordSrc> sources;
    // The fixed order sets precedence elsewhere: a mask of centre and backup gives [centre,
    // backup], and bits of any other source are ignored.
    for (tagRecordSrc src : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
        if (mask & static_cast<uint>(src))
            sources.append(src);
    }
    return sources;
}

void SplitBySource(QList<CSearchRecordInfo>& list, uint mask, const CSearchRecordInfo& info)
{
    for (tagRecordSrc src : SourcesOf(mask)) {
        // One copy of the request per source in the mask, differing only in recordSrc; an empty
        // mask appends nothing.
        CSearchRecordInfo one = info;
        one.recordSrc = src;
        list.append(one);
    }
}

SourceSearchResult SearchRecordBySource(const CSearchRecordInfo& info)
{
    SourceSearchResult result;
    result.src = info.recordSrc;
    // An empty channel list skips the library call and returns the result with only its source
    // set.
    if (info.channels.empty()) {
        ORVANE_LOG(4, "Channel list is empty, src[%d]", static_cast<int>(info.recordSrc));
        return result;
    }
    // Only the first channel is searched; the split functions give each request exactly one.
    result.code = CServiceManager::GetInstance()->AvSearchRecord(
        info.channels.front(), info.recordSrc, info.recordType, info.beginTime, info.endTime, result.records);
    return result;
}

int CollectSourceResults(const QFuture<SourceSearchResult>& future, SOURCE_RECORD_MAP& map)
{
    int firstFailure = SVC_OK;
    // QtConcurrent::mapped keeps its results in the order of the input list, so the first failure
    // reported is the first in SourcesOf order.
    for (const SourceSearchResult& result : future.results()) {
        if (result.code != SVC_OK) {
            ORVANE_LOG(3, "Record search of source [%d] failed: %d", static_cast<int>(result.src), result.code);
            if (firstFailure == SVC_OK)
                firstFailure = result.code;
            continue;
        }
        // Failed sources get no entry, so the map holds only sources that answered.
        map.insert(result.src, result.records);
    }
    return firstFailure;
}

uint FindDaySource(const SOURCE_RECORD_MAP& map, const QDate& day)
{
    if (map.isEmpty())
        return 0;
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    GetDayRange(day, begin, end);
    // Sources are tried in SourcesOf order and the first with a recording touching the day wins;
    // with an empty centre list and a matching device recording, the device source is returned.
    for (tagRecordSrc src : SourcesOf(RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP)) {
        const auto it = map.constFind(src);
        if (it == map.constEnd())
            continue;
        for (const CRecordBean& record : it.value()) {
            if (Overlaps(record, begin, end))
                return src;
        }
    }
    // 0 means no source has a recording on the day, whether the searches failed or found nothing.
    return 0;
}

uint SearchDayBySources(CHN_ID chn, const QDate& day, uint mask, int recordType, SOURCE_RECORD_MAP& map,
    int& failCode)
{
    CSearchRecordInfo info;
    info.channels.push_back(chn);
    info.recordType = static_cast<tagRecordType>(recordType);
    GetDayRange(day, info.beginTime, info.endTime);
    QList<CSearchRecordInfo> list;
    SplitBySource(list, mask, info);
    // Each source is searched on Qt's global thread pool; the worker thread blocks until all of
    // them have returned.
    QFuture<SourceSearchResult> future = QtConcurrent::mapped(list, SearchRecordBySource);
    future.waitForFinished();
    failCode = CollectSourceResults(future, map);
    return FindDaySource(map, day);
}

void SplitByChannelAndSource(QList<CSearchRecordInfo>& list, uint mask, const CSearchRecordInfo& info)
{
    for (CHN_ID chn : info.channels) {
        CSearchRecordInfo one = info;
        // Channels times sources: two channels and two sources make four requests, grouped by
        // channel.
        one.channels = { chn };
        SplitBySource(list, mask, one);
    }
}

ChannelSearchResult SearchAlarmRecordByChannel(const CSearchRecordInfo& info)
{
    ChannelSearchResult result;
    // Each request built by SplitByChannelAndSource has one channel; any other count gets source 0
    // and no search.
    if (info.channels.size() != 1) {
        ORVANE_LOG(4, "Invalid mapped alarm search  channels (%d)", static_cast<int>(info.channels.size()));
        result.src = static_cast<tagRecordSrc>(0);
        return result;
    }
    result.chn = info.channels.front();
    result.src = info.recordSrc;
    result.code = CServiceManager::GetInstance()->AvSearchRecord(
        result.chn, info.recordSrc, info.recordType, info.beginTime, info.endTime, result.records);
    return result;
}

int CollectAlarmResults(const QFuture<ChannelSearchResult>& future, CHN_SOURCE_RECORD_MAP& map)
{
    int firstFailure = SVC_OK;
    for (const ChannelSearchResult& result : future.results()) {
        if (result.code != SVC_OK) {
            ORVANE_LOG(3, "Alarm record search of channel [%lld] source [%d] failed: %d", result.chn,
                static_cast<int>(result.src), result.code);
            if (firstFailure == SVC_OK)
                firstFailure = result.code;
        }
        // Unlike the day search, a failing pair still gets an entry holding whatever the call
        // left, so every channel and source searched appears in the map.
        map[result.chn].insert(result.src, result.records);
    }
    return firstFailure;
}

namespace {
void EchoRequest(const CRecMonthInfo& info, CRecMonthResult& result)
{
    // The request's identity is copied into the result so the receiver can match the answer with
    // its request.
    result.channels = info.channels;
    result.recordSource = info.recordSource;
    result.year = info.year;
    result.month = info.month;
    result.requesterTag = info.requesterTag;
}
} // namespace

CRecMonthResult QueryMonthStatusBySource(const CRecMonthInfo& info)
{
    CRecMonthResult result;
    const int rc = CServiceManager::GetInstance()->AvQureryRecordMonthStatus(info, result);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "Month status of source [%d] failed: %d", info.recordSource, rc);
        // What the failed call left is no calendar.
        result = CRecMonthResult();
        // The failing code is kept in the reset result, where QueryMonthStatus picks it up for the
        // merge.
        result.result = rc;
    }
    EchoRequest(info, result);
    return result;
}

int MergeDayMark(int merged, int other)
{
    // A 1 on either side wins, then a 2; any other pair merges to 0, so a mark of 1 from one
    // source and 2 from another gives 1.
    if (merged == 1 || other == 1)
        return 1;
    if (merged == 2 || other == 2)
        return 2;
    return 0;
}

CRecMonthResult QueryMonthStatus(uint mask, const CRecMonthInfo& info)
{
    QList<CRecMonthInfo> list;
    for (tagRecordSrc src : SourcesOf(mask)) {
        CRecMonthInfo one = info;
        one.recordSource = src;
        list.append(one);
    }
    CRecMonthResult merged;
    // With no known source in the mask no query runs and the answer carries only the echoed
    // request.
    if (list.isEmpty()) {
        ORVANE_LOG(3, "Month status asked of no record source (mask %u)", mask);
        EchoRequest(info, merged);
        return merged;
    }
    // Each source is queried on the global thread pool; the worker waits for all of them.
    QFuture<CRecMonthResult> future = QtConcurrent::mapped(list, QueryMonthStatusBySource);
    future.waitForFinished();
    const QList<CRecMonthResult> results = future.results();
    const CRecMonthResult& first = results.first();
    // The first result's code starts the merge, so the code sent is the first failure in source
    // order, else 0.
    merged.result = first.result;
    EchoRequest(info, merged);
    // The source sent back is the first one queried, not the mask that was asked for.
    merged.recordSource = first.recordSource;
    for (const CRecMonthResult& one : results) {
        if (one.result != SVC_OK && merged.result == SVC_OK)
            merged.result = one.result;
        for (int i = 0; i < CRecMonthResult::kDays; ++i)
            merged.dayStatus[i] = MergeDayMark(merged.dayStatus[i], one.dayStatus[i]);
    }
    return merged;
}

} // namespace videosearch

using namespace videosearch;

// ---- Day searches -------------------------------------------------------------

void VideoBackground::AnswerDaySearch(CHN_ID chn, const QDate& day, uint found, int failCode, SOURCE_RECORD_MAP* map)
{
    // A source with recordings on the day makes the search a success even
    // when another failed; without one, the first failure is the answer.
    emit finish_recsearch(chn, found ? SVC_OK : failCode, day, Hand(map));
    // Only a day found on the centre fetches that day's tags and locks, here on the worker thread,
    // so their answers follow finish_recsearch.
    if (found == RECORD_SRC_CENTER) {
        OnSearchOneChnIdTag(chn, day, RECORD_SRC_CENTER);
        OnSearchOneChnLock(chn, day, RECORD_SRC_CENTER);
    }
}

void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType)
{
    auto map = std::make_unique<SOURCE_RECORD_MAP>();
    int failCode = SVC_OK;
    const uint found = SearchDayBySources(lChnId, oDate, enSrc, lType, *map, failCode);
    // The map is handed to the receiver in AnswerDaySearch; the worker keeps no pointer to it.
    AnswerDaySearch(lChnId, oDate, found, failCode, map.release());
}

void VideoBackground::OnSearchAndPlayback(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc, QDate oDate,
    N_HWND pPlayWnd, int nSpeed)
{
    std::unique_ptr<CSearchRecordInfo> info(Take(pSearchInfo));
    // Exactly one channel is needed; other requests are logged and get no answer at all.
    if (!info || info->channels.size() != 1) {
        ORVANE_LOG(4, "Search and play needs one channel, got %d", info ? static_cast<int>(info->channels.size()) : 0);
        return;
    }
    const CHN_ID chn = info->channels.front();
    const int type = info->recordType;
    info.reset();

    auto map = std::make_unique<SOURCE_RECORD_MAP>();
    int failCode = SVC_OK;
    const uint found = SearchDayBySources(chn, oDate, ulSearchSrc, type, *map, failCode);
    // The found source's recordings are copied out before the map is sent, because after the send
    // the map belongs to the receiver.
    RECORD_LIST* toPlay = found ? new RECORD_LIST(map->value(static_cast<RECORD_SRC_E>(found))) : nullptr;
    AnswerDaySearch(chn, oDate, found, failCode, map.release());
    if (!toPlay)
        return;
    N_TIME_T dayBegin = 0;
    N_TIME_T dayEnd = 0;
    GetDayRange(oDate, dayBegin, dayEnd);
    // Play starts at the start of the day through the overload that seeks when the window already
    // plays that day from that source.
    OnPlayback(chn, toPlay, dayBegin, found, type, pPlayWnd, nSpeed);
}

void VideoBackground::OnSmartSearchAndPlayback(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd,
    N_BOOL* pMacroBlock, int lSensitiveValue, bool bSmartOnly)
{
    // The cell array is freed on every path through the array form of unique_ptr.
    std::unique_ptr<N_BOOL[]> cells(Take(pMacroBlock));
    auto common = std::make_unique<SOURCE_RECORD_MAP>();
    uint src = ulSearchSrc;
    // With bSmartOnly no ordinary search runs and ulSearchSrc goes to the smart search unchanged.
    if (!bSmartOnly) {
        int failCode = SVC_OK;
        src = SearchDayBySources(lChnId, oDate, ulSearchSrc, RECORD_TYPE_ALL, *common, failCode);
        if (!src) {
            // Without a source for the day only finish_recsearch is sent, carrying the first
            // failure (or 0 if nothing failed) and the partial map.
            emit finish_recsearch(lChnId, failCode, oDate, Hand(common.release()));
            return;
        }
    }
    N_TIME_T dayBegin = 0;
    N_TIME_T dayEnd = 0;
    GetDayRange(oDate, dayBegin, dayEnd);
    auto smart = std::make_unique<SOURCE_RECORD_PAIR>(static_cast<RECORD_SRC_E>(src), RECORD_LIST());
    // Without cells no library call runs and the answer carries this code.
    int rc = SVC_ERR_INVALID_ARG;
    if (cells) {
        rc = CServiceManager::GetInstance()->AvSmartRecordSearch(
            lChnId, static_cast<int>(src), dayBegin, dayEnd, cells.get(), lSensitiveValue, smart->second);
    } else {
        ORVANE_LOG(4, "Smart search without an area");
    }
    if (rc != SVC_OK)
        ORVANE_LOG(3, "Smart search of channel [%lld] failed: %d", lChnId, rc);
    // With bSmartOnly the common map sent is empty.
    emit finish_smartsearch(lChnId, rc, oDate, Hand(common.release()), Hand(smart.release()), bSmartOnly);
    // Smart play starts at the start of the day, and only when the smart search succeeded.
    if (rc == SVC_OK)
        OnPlaySmartRecord(lChnId, dayBegin, src, pPlayWnd);
}

// ---- Searches over several channels -------------------------------------------

void VideoBackground::OnAlarmRecordSearch(CSearchRecordInfo* pSearchInfo, uint ulSearchSrc)
{
    std::unique_ptr<CSearchRecordInfo> info(Take(pSearchInfo));
    if (!info || info->channels.empty()) {
        ORVANE_LOG(4, "Alarm record search without channels");
        return;
    }
    QList<CSearchRecordInfo> list;
    // The request is split across every channel and every source in the mask before it is freed.
    SplitByChannelAndSource(list, ulSearchSrc, *info);
    info.reset();
    QFuture<ChannelSearchResult> future = QtConcurrent::mapped(list, SearchAlarmRecordByChannel);
    future.waitForFinished();
    auto map = std::make_unique<CHN_SOURCE_RECORD_MAP>();
    const int rc = CollectAlarmResults(future, *map);
    emit finish_alarmrec_search(rc, Hand(map.release()));
}

void VideoBackground::OnSearchRecDailyStatus(uint ulSearchSrc, CRecMonthInfo* pInfo)
{
    std::unique_ptr<CRecMonthInfo> info(Take(pInfo));
    if (!info) {
        ORVANE_LOG(4, "Month status without a request");
        return;
    }
    // The merged month result is copied into a heap object that the receiver owns.
    emit finish_rec_dailystatus(Hand(new CRecMonthResult(QueryMonthStatus(ulSearchSrc, *info))));
}

namespace {
std::list<CHN_ID> ToStdList(const QList<CHN_ID>* list)
{
    // A null list gives an empty id list and so a search over no channels.
    return list ? std::list<CHN_ID>(list->begin(), list->end()) : std::list<CHN_ID>();
}

// Every requested channel gets an entry, empty where nothing was found.
template <class Map>
void FillRequested(Map& map, const std::list<CHN_ID>& ids)
{
    // operator[] adds an empty value only for a missing key; entries the library filled stay as
    // they are.
    for (CHN_ID chn : ids)
        map[chn];
}

void LogSearchFailure(const char* what, int rc)
{
    if (rc != SVC_OK)
        ORVANE_LOG(3, "%s failed: %d", what, rc);
}
} // namespace

void VideoBackground::OnStartSearchLocalRec(QList<CHN_ID>* pList, N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    std::unique_ptr<QList<CHN_ID>> list(Take(pList));
    auto map = std::make_unique<CHN_RECORD_MAP>();
    int firstFailure = SVC_OK;
    for (CHN_ID chn : ToStdList(list.get())) {
        if (map->count(chn))
            continue; // a repeated channel keeps its first answer
        RECORD_LIST records;
        const int rc = CServiceManager::GetInstance()->AvSearchRecord(
            chn, RECORD_SRC_LOCAL, RECORD_TYPE_ALL, lBeginTime, lEndTime, records);
        if (rc != SVC_OK) {
            ORVANE_LOG(3, "Local record search of channel [%lld] failed: %d", chn, rc);
            if (firstFailure == SVC_OK)
                firstFailure = rc;
        }
        // A failing channel still gets an entry holding whatever the call left in `records`.
        map->emplace(chn, std::move(records));
    }
    emit finish_search(firstFailure, Hand(map.release()));
}

void VideoBackground::OnStartSearchPic(QList<CHN_ID>* pList, N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    std::unique_ptr<QList<CHN_ID>> list(Take(pList));
    auto map = std::make_unique<CHN_SNAP_MAP>();
    // The snapshot map is sent as the library filled it; requested channels are not padded with
    // empty entries here.
    const int rc = CServiceManager::GetInstance()->AvSearchSnap(ToStdList(list.get()), lBeginTime, lEndTime, *map);
    LogSearchFailure("AvSearchSnap", rc);
    emit finish_search(rc, Hand(map.release()));
}

void VideoBackground::OnSearchRecordTags(QList<CHN_ID>* pChnList, N_TIME_T lBeginTime, N_TIME_T lEndTime,
    uint enSrc, QString strKeyWords)
{
    std::unique_ptr<QList<CHN_ID>> list(Take(pChnList));
    const std::list<CHN_ID> ids = ToStdList(list.get());
    auto map = std::make_unique<CHN_TAG_MAP>();
    const int rc = CServiceManager::GetInstance()->AvSearchChnsRecTags(
        ids, static_cast<int>(enSrc), lBeginTime, lEndTime, strKeyWords.toStdString(), *map);
    LogSearchFailure("AvSearchChnsRecTags", rc);
    // Padding comes after the library call, so channels it did not answer still appear, with no
    // tags.
    FillRequested(*map, ids);
    emit finish_tagsearch(rc, Hand(map.release()));
}

void VideoBackground::OnSearchRecordLocks(QList<CHN_ID>* pChnList, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc)
{
    std::unique_ptr<QList<CHN_ID>> list(Take(pChnList));
    const std::list<CHN_ID> ids = ToStdList(list.get());
    auto map = std::make_unique<CHN_LOCK_MAP>();
    const int rc = CServiceManager::GetInstance()->AvSearchLockedRecord(
        ids, lBeginTime, lEndTime, static_cast<int>(enSrc), *map);
    LogSearchFailure("AvSearchLockedRecord", rc);
    // Locks are padded the same way, so each requested channel has an entry.
    FillRequested(*map, ids);
    emit finish_locksearch(rc, Hand(map.release()));
}

// ---- Tags and locks of one channel and day ---------------------------------------

namespace {
// Tags and locks are kept on the centre: other sources answer nothing.
bool CentreDay(uint src, const QDate& day, N_TIME_T& begin, N_TIME_T& end)
{
    // For any other source the callers return without a search and without an answer.
    if (src != RECORD_SRC_CENTER)
        return false;
    GetDayRange(day, begin, end);
    return true;
}
} // namespace

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src)
{
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    if (!CentreDay(src, oDate, begin, end))
        return;
    auto tags = std::make_unique<RECORDTAG_LIST>();
    const int rc = CServiceManager::GetInstance()->AvSearchRecordTags(
        lChnId, RECORD_SRC_CENTER, begin, end, std::string(), *tags);
    LogSearchFailure("AvSearchRecordTags", rc);
    emit finish_tagsearch(rc, oDate, Hand(tags.release()));
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src)
{
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
    if (!CentreDay(src, oDate, begin, end))
        return;
    auto locks = std::make_unique<RECORDLOCK_LIST>();
    const int rc = CServiceManager::GetInstance()->AvSearchLockedRecord(lChnId, begin, end, RECORD_SRC_CENTER, *locks);
    LogSearchFailure("AvSearchLockedRecord", rc);
    // The answer carries the asked day, letting the receiver file the locks under it.
    emit finish_locksearch(rc, oDate, Hand(locks.release()));
}
