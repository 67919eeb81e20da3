#pragma once
// Recordings of the simulated site: generated per channel, local day and
// source from (channel, day, source) alone, so that any day can be searched
// and every run finds the same; plus what operators add and keep with the
// site (tags, locks, central recordings, local recordings, snapshots).
//
//   centre (1)  cameras recorded in the centre: the whole day in segments of
//               normal, motion and alarm kinds, with gaps
//   device (2)  cameras recorded on their device (recorders): the day with
//               gaps and kinds of its own; the device must be online. Today
//               the recorder records on without a gap for the last half hour,
//               its current segment open up to now.
//   backup (4)  the centre's event recordings of days before today
//   local (8)   the client's own local recordings (files)
// No recording lies in the future; today's last one ends now. Every odd day
// (Julian day number) runs its last segment past midnight into the next day.
//
// Thread-safe: searches come from many pool threads at once.

#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <QDate>

#include "json_fields.h"
#include "records_playback.h"

namespace sim {

class SimSite;

// What operators add, kept in site.json under "recordings".
struct RecordsData {
    std::vector<CPlaybackTagInfo> tags;
    std::vector<CPlaybackLockInfo> locks;
    // Centre recordings of central (manual) recording; endTime -1 while it runs.
    std::vector<CRecordBean> manual;
    std::vector<CRecordBean> local; // source 8, with their files
    // The recorded second the first picture of a local recording shows, by
    // file, where the recording was made from recorded play.
    std::map<std::string, long long> localShown;
    std::vector<CSnapBean> snaps; // snapshots of the snapshot folder, newest last
    long long nextTagId = 1;
    long long nextLockId = 1;
};

QJsonObject RecordsToJson(const RecordsData& data);
RecordsData RecordsFromJson(const QJsonValue& value, JsonFields& fields);

// The local day's span, 00:00:00 to 23:59:59 (daylight saving days included).
void DayRange(const QDate& day, long long& begin, long long& end);
QDate DayOf(long long time);

// Motion in a span of a recording: which cells of the smart grid moved and how strongly.
struct MotionEvent {
    long long begin = 0;
    long long end = 0;
    int top = 0, left = 0, bottom = 0, right = 0; // cells, inclusive
    int strength = 0; // 1 to 100
};

class SimRecords {
public:
    explicit SimRecords(SimSite& site);

    // Codes as CServiceManager::AvSearchRecord; records sorted by begin time.
    int Search(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end,
        std::list<CRecordBean>& records);
    int SmartSearch(CHN_ID chnId, int recordSrc, long long begin, long long end, const int* cells,
        int sensitivity, std::list<CRecordBean>& hits);
    int MonthStatus(const CRecMonthInfo& info, CRecMonthResult& result);
    int Snaps(const std::list<CHN_ID>& chnIds, long long begin, long long end, std::map<CHN_ID, SNAP_LIST>& snaps);

    // Tags and locks (saved with the site).
    int AddTag(CPlaybackTagInfo& tag, const std::string& name);
    int RenameTag(const CPlaybackTagInfo& tag);
    int DeleteTag(const CPlaybackTagInfo& tag);
    int Tags(CHN_ID chnId, long long begin, long long end, const std::string& keywords, RECORDTAG_LIST& tags);
    int AddLock(CPlaybackLockInfo& lock);
    int DeleteLock(const CPlaybackLockInfo& lock);
    int Locks(CHN_ID chnId, long long begin, long long end, RECORDLOCK_LIST& locks);

    // What the windows add. Central recording: a centre recording from `begin`
    // that runs until ended. Local recording and snapshot files.
    int StartManual(CHN_ID chnId, long long begin);
    int EndManual(CHN_ID chnId, long long end);
    // `shownBegin`: the recorded second its first picture shows (-1: the
    // recording's own begin, a live picture).
    int AddLocal(const CRecordBean& record, long long shownBegin = -1);
    // The recorded second the local recording's first picture shows.
    long long LocalShownBegin(const CRecordBean& record);
    int AddSnap(const CSnapBean& snap);

    // Test fixtures: a day's recordings of a source in place of the generated.
    int SetDay(CHN_ID chnId, int recordSrc, const QDate& day, const std::list<CRecordBean>& records);
    void ClearDays();

    // The generated recordings of one source and day (not cut at now).
    static std::vector<CRecordBean> Generate(CHN_ID chnId, int recordSrc, const QDate& day);
    // Motion of a channel's day.
    static std::vector<MotionEvent> Motion(CHN_ID chnId, const QDate& day);

private:
    // Which sources the channel has; 0, or the reason it cannot be searched.
    int Check(CHN_ID chnId, int recordSrc, bool& has);
    // `fixed`: a test's day in place of the generated one.
    std::vector<CRecordBean> Day(CHN_ID chnId, int recordSrc, const QDate& day, bool& fixed);

    SimSite& m_site;
    std::mutex m_mutex;
    std::map<std::tuple<CHN_ID, int, qint64>, std::vector<CRecordBean>> m_days; // by Julian day
};

// Kinds a search for `recordType` finds.
bool KindMatches(int searched, int kind);
// Event kinds: alarm, motion, alarm input, video loss and the analysis kinds.
bool IsEventKind(int kind);

} // namespace sim
