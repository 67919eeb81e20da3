#pragma once
// The pieces of the pane worker's searches: day ranges, the fan-out of a
// search over record sources (and channels) on Qt's global thread pool, and
// the merging of what the sources found. Free functions, so that the worker,
// its tests and the search benchmark use the same code.

#include <QDate>
#include <QFuture>
#include <QList>

#include "video/playback_types.h"

namespace videosearch {

// A day as local time: 00:00:00 and 23:59:59 of that date, also on days
// that daylight saving makes 23 or 25 hours long.
void GetDayRange(const QDate& day, N_TIME_T& begin, N_TIME_T& end);
// The local date of a time.
QDate DayOf(N_TIME_T time);
// True when the recording lies at least partly within [begin, end].
bool Overlaps(const CRecordBean& record, N_TIME_T begin, N_TIME_T end);

// The sources of a mask in search order (1 centre, 2 device, 4 backup).
QList<tagRecordSrc> SourcesOf(uint mask);

// What one source's search found; code is the library's result.
struct SourceSearchResult {
    tagRecordSrc src = RECORD_SRC_CENTER;
    int code = 0;
    RECORD_LIST records;
};

// One copy of the request per source of the mask, in search order.
void SplitBySource(QList<CSearchRecordInfo>& list, uint mask, const CSearchRecordInfo& info);
// Mapped over the fan-out: one AvSearchRecord of the request's first channel.
SourceSearchResult SearchRecordBySource(const CSearchRecordInfo& info);
// Merges the finished fan-out into the map (only sources that succeeded get
// an entry). Returns the first failing code, in search order, 0 when none
// failed; every failure is logged.
int CollectSourceResults(const QFuture<SourceSearchResult>& future, SOURCE_RECORD_MAP& map);
// The first source, in search order, holding a recording on the day; 0 none.
uint FindDaySource(const SOURCE_RECORD_MAP& map, const QDate& day);
// The day search of one channel: the fan-out over the sources of the mask,
// merged into `map`. Returns the source found on the day (0 none) and sets
// failCode to the first failing code (0 none).
uint SearchDayBySources(CHN_ID chn, const QDate& day, uint mask, int recordType, SOURCE_RECORD_MAP& map,
    int& failCode);

// Alarm recordings: one request per channel and source.
struct ChannelSearchResult {
    CHN_ID chn = 0;
    tagRecordSrc src = RECORD_SRC_CENTER;
    int code = 0;
    RECORD_LIST records;
};
void SplitByChannelAndSource(QList<CSearchRecordInfo>& list, uint mask, const CSearchRecordInfo& info);
ChannelSearchResult SearchAlarmRecordByChannel(const CSearchRecordInfo& info);
// Every channel and source of the fan-out in the map; returns the first failing code.
int CollectAlarmResults(const QFuture<ChannelSearchResult>& future, CHN_SOURCE_RECORD_MAP& map);

// The month calendar of one source, its request echoed in the result.
CRecMonthResult QueryMonthStatusBySource(const CRecMonthInfo& info);
// 1 when either mark is 1, else 2 when either is 2, else 0.
int MergeDayMark(int merged, int other);
// The calendar over the sources of the mask, merged day by day. Its leading
// int is the first failing code, else the first source's; a mask without
// any source gives an empty calendar echoing the request.
CRecMonthResult QueryMonthStatus(uint mask, const CRecMonthInfo& info);

} // namespace videosearch
