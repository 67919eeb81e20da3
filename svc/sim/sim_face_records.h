#pragma once
// Stored face records: pass-through snapshots (record type 0) and library
// alarms (type 1). Each face camera's day is generated from (channel, day)
// alone: busy hours, quiet nights, some empty days, the matched members drawn
// from the site's libraries. The live records of the monitoring are kept too
// (the newest kMaxStored), written in batches to "face_records.jsonl" without
// their pictures, which are drawn again when a record is fetched.
//
// A count keeps its result per session and record type, newest first; a
// fetch reads a slice of it.

#include <list>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "records_alarm.h"
#include "records_face.h"

namespace sim {

class SimSite;

class SimFaceRecords {
public:
    static constexpr size_t kMaxStored = 100000;
    static constexpr size_t kTrimChunk = 1000;
    static constexpr size_t kWriteBatch = 256;
    // Generated records of one camera and day at most.
    static constexpr int kMaxPerDay = 16000;
    // Days of generated records, today included.
    static constexpr int kDefaultGeneratedDays = 31;

    explicit SimFaceRecords(SimSite& site);
    ~SimFaceRecords();

    static QString FilePath();
    static bool IsGeneratedId(long long id);

    // A record of the monitoring: `variant` and the member say how its
    // pictures are drawn again.
    void AddLive(const CFaceAlarmLogInfo& record, int recordType, int variant);
    // A record kept as given, pictures and file names included.
    long long Store(const CFaceAlarmLogInfo& record, int recordType);
    // An id above every stored one.
    long long NextFreeId();

    // Codes as the CServiceManager operations.
    int Count(const CAlarmQueryCond& cond, int recordType, long long session, int& total);
    int Get(long long session, int start, int count, int recordType, std::list<CFaceAlarmLogInfo>& list);
    int BigPicture(CFaceAlarmLogInfo& record);

    // Generated records of a camera's day: `count` (clamped to kMaxPerDay), or
    // the generated number again when negative.
    void SetDayCount(long long chnId, long long julianDay, int count);
    // 0 turns generated records off (tests that count exactly).
    void SetGeneratedDays(int days);

    void Flush();
    void Unload();
    void Clear();
    size_t StoredCount();

private:
    struct Stored {
        CFaceAlarmLogInfo rec;
        int type = 0;
        int variant = 0;
        bool keptPictures = false;
    };
    struct Ref {
        long long secs;
        long long id;
    };
    struct GenEntry {
        long long secs;
        unsigned int hash;
    };
    struct Members; // the site's library members by type, read once per call

    void EnsureLoadedLocked();
    void FlushLocked();
    void TrimLocked();
    void RewriteLocked();
    const std::vector<GenEntry>& GenDayLocked(long long devId, long long day);
    bool RecordLocked(long long id, const Members& members, bool pictures, CFaceAlarmLogInfo& rec, int* type);
    void DrawLocked(CFaceAlarmLogInfo& rec, int variant, unsigned int flags);
    QByteArray PhotoLocked(long long memberId);
    std::vector<std::pair<long long, std::string>> FaceCameras();

    SimSite& m_site;
    std::mutex m_mutex;
    bool m_loaded = false;
    QString m_path;
    std::map<long long, Stored> m_stored; // by id, the oldest first
    std::vector<std::string> m_pending; // lines not written yet
    size_t m_dropped = 0;
    std::map<std::pair<long long, long long>, std::vector<GenEntry>> m_genCache; // (device, day)
    std::map<std::pair<long long, long long>, int> m_dayCounts; // (device, day) -> set count
    int m_genDays = kDefaultGeneratedDays;
    std::map<std::pair<long long, int>, std::vector<Ref>> m_results; // (session, type)
    std::map<std::pair<int, long long>, std::pair<QByteArray, QByteArray>> m_scenes; // (variant, member)
    std::map<std::pair<int, long long>, std::vector<int>> m_boxes;
    std::map<long long, QByteArray> m_photos; // member id -> photo
};

} // namespace sim
