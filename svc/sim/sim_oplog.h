#pragma once
// The operation log: an append-only file in the data folder
// ("operation_log.txt"), one record a line, read once on first use. A torn
// last line (a write cut short) is dropped. The newest 200,000 records within
// the retention are kept; dropping older ones rewrites the file and raises
// group 26 type 32. Each session keeps the result of its last query.

#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include <QString>

#include "records_event.h"
#include "records_user.h"
#include "sim_log_query.h"

namespace sim {

// Who reads: an Operator sees its own records, an Administrator its own and
// those of Operators, a Super Administrator all.
struct LogViewer {
    int level = 2; // tagUserLevel
    std::string name;
};

class SimOpLog {
public:
    using EventSink = std::function<void(int group, const CEventBean& event)>;

    static constexpr size_t kMaxRecords = 200000;
    // Records dropped at once when the limit is passed, so that a full log
    // does not rewrite its file on every new record.
    static constexpr size_t kTrimChunk = 2000;

    explicit SimOpLog(EventSink sink);

    static QString FilePath();

    // Adds a record; its number and (when 0) its time are set here.
    void Append(LogRecord record);
    // Many at once, in one write (tests and benchmarks fill the log).
    void AppendMany(std::vector<LogRecord> records);

    // SVC_ERR_INVALID_ARG for a text that is no condition.
    int Query(const std::string& where, const LogViewer& viewer, long long session, unsigned int* total);
    // The kept result of the session; SVC_ERR_INVALID_ARG without one or for a negative start.
    int Get(long long session, int start, unsigned int count, std::list<CLogBean>& out);

    // Days a record is kept (configuration 102); 0 or less: until the count limit drops it.
    void SetRetentionDays(int days);
    size_t Count();
    std::vector<CLogBean> All(); // oldest first
    // Forgets every record and removes the file.
    void Clear();
    // Forgets what was read; the next use reads the file again.
    void Unload();

private:
    void EnsureLoadedLocked();
    void WriteLineLocked(const std::vector<const LogRecord*>& records);
    // Drops records beyond the limit or the retention; true when any went.
    bool TrimLocked(bool force);
    void RewriteLocked();
    void Announce();

    EventSink m_sink;
    std::mutex m_mutex;
    std::deque<LogRecord> m_records; // ascending numbers
    bool m_loaded = false;
    QString m_path;
    long long m_nextSeq = 1;
    int m_retentionDays = 30;
    long long m_lastRetentionCheck = 0;
    long long m_resultSession = 0;
    std::vector<long long> m_result; // record numbers, newest first
};

// The record as the client reads it: the time in local time.
CLogBean ToLogBean(const LogRecord& record);

} // namespace sim
