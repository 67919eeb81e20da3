#pragma once
// The alarm history: every raised alarm (the newest kMaxStored) plus, for the
// last days, the alarms of the generated recordings of each camera, made from
// (channel, day) alone like the recordings themselves.
//
// Raised alarms and acknowledgements go to an append-only file in the data
// folder ("alarm_history.jsonl"), one JSON object a line, written in batches
// (one write each); a torn last line is dropped when the file is read. Going
// past the limit drops the oldest in chunks and rewrites the file atomically.
// Each session keeps the result of its last count for Get.

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <QString>

#include "records_alarm.h"
#include "sim_text_table.h"

namespace sim {

class SimRecords;
class SimSite;

// A camera alarm on a device that keeps recordings adds an alarm recording
// (device source) around the alarm time, unless one already covers it; true
// when it added one.
bool AddAlarmRecording(SimSite& site, SimRecords& records, const CAlarmBean& alarm);

class SimAlarmHistory {
public:
    static constexpr size_t kMaxStored = 100000;
    static constexpr size_t kTrimChunk = 1000;
    // Alarms written at once; fewer wait for the next write.
    static constexpr size_t kWriteBatch = 256;
    // Days of generated alarms, today included.
    static constexpr int kDefaultGeneratedDays = 3;
    // Pictures a video alarm took.
    static constexpr int kDefaultPicturesPerAlarm = 3;

    explicit SimAlarmHistory(SimSite& site);
    ~SimAlarmHistory();

    static QString FilePath();
    // Ids of generated alarms carry this bit; raised alarms never reach it.
    static bool IsGeneratedId(long long id);

    void Add(const CAlarmBean& alarm);
    void AddMany(const std::vector<CAlarmBean>& alarms);

    // Codes as the CServiceManager operations.
    int Count(const CAlarmQueryCond& cond, long long session, int& total);
    int Window(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms);
    int Get(long long session, int start, unsigned int count, std::list<CAlarmBean>& alarms);
    int GetById(long long id, CAlarmBean& alarm);
    int Check(const std::list<long long>& ids, const std::string& user, const std::string& time,
        const std::string& remark);

    // Writes what waits.
    void Flush();
    // Flushes and forgets; the next use reads the file again.
    void Unload();
    // Forgets every alarm and acknowledgement and removes the file.
    void Clear();
    size_t StoredCount();
    // What Get was asked (start, count) since the last count.
    std::vector<std::pair<int, unsigned int>> PageRequests();
    // 0 turns the generated alarms off (tests that count exactly).
    void SetGeneratedDays(int days);
    int PicturesPerAlarm() const { return m_pictures.load(); }
    void SetPicturesPerAlarm(int count) { m_pictures = std::max(0, count); }

private:
    // A raised alarm in plain numbers, its texts indexes into m_texts: a
    // storm fills the history with a handful of names. Its time text is
    // secs + wallOffset, counted as if every day had 86,400 seconds, so it is
    // written again without a time zone; a text that this would not give back
    // is kept in m_times. Acknowledgement texts are kept in m_acks.
    struct Record {
        long long id = 0;
        long long secs = 0;
        long long alarmType = 0;
        long long subType = 0;
        long long sourceId = 0;
        long long devId = 0;
        long long orgId = 0;
        int alarmLevel = 0;
        int alarmGroup = 0;
        int extra1 = 0;
        int extra3 = 0;
        int checkStatus = 0;
        uint32_t sourceName = 0;
        uint32_t devName = 0;
        uint32_t orgName = 0;
        uint32_t extra2 = 0;
        int32_t wallOffset = 0; // kOwnTime: the time text is in m_times
    };
    static constexpr int32_t kOwnTime = INT32_MIN;
    struct Ack {
        std::string user;
        std::string time;
        std::string remark;
    };
    struct Ref {
        long long secs;
        long long id;
    };

    void EnsureLoadedLocked();
    void FlushLocked();
    void TrimLocked();
    void RewriteLocked();
    int MatchLocked(const CAlarmQueryCond& cond, std::vector<Ref>& refs);
    bool BeanLocked(long long id, CAlarmBean& alarm);
    Record* FindLocked(long long id);
    void PutLocked(const CAlarmBean& alarm);
    void SetAckLocked(long long id, Ack ack);
    CAlarmBean BeanOfLocked(const Record& record) const;
    void DropOldestLocked();
    void CompactTextsLocked();
    void ForgetLocked();
    const std::vector<CAlarmBean>& GeneratedDayLocked(long long chnId, long long julianDay);

    SimSite& m_site;
    std::mutex m_mutex;
    bool m_loaded = false;
    QString m_path;
    std::deque<Record> m_records; // by id: the oldest first
    TextTable m_texts;
    std::unordered_map<long long, std::string> m_times; // time texts secs cannot give back
    std::unordered_map<long long, Ack> m_acks; // acknowledged raised alarms
    std::map<long long, Ack> m_genChecks; // acknowledged generated alarms
    std::vector<std::string> m_pending; // lines not written yet
    std::map<std::pair<long long, long long>, std::vector<CAlarmBean>> m_genCache;
    int m_genDays = kDefaultGeneratedDays;
    std::atomic<int> m_pictures { kDefaultPicturesPerAlarm };
    size_t m_dropped = 0; // dropped since the file was last rewritten
    long long m_resultSession = -1;
    std::vector<long long> m_result; // ids, newest first
    std::vector<std::pair<int, unsigned int>> m_pageRequests;
};

} // namespace sim
