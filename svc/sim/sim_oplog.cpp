/*
 * Keeps the operation log as tab-separated text, one record a line, mirrored in an in-memory deque
 * that the first locked call fills from the file. New records get rising numbers and are appended
 * to the file in one write. When the count limit or the retention drops records, the whole file is
 * rewritten from memory through a save file, and a trimmed event goes to the sink after the lock
 * is released. Query stores one result of record numbers for the session that asked, and Get reads
 * pages of it back by number, so records trimmed in between simply drop out of a page. Every
 * public method takes the one mutex; the Locked helpers expect it held.
 */
#include "sim_oplog.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include "common_util.h"
#include "sim_persist_io.h"
#include "service_manager.h"

namespace {
// Owner read and write only; set on an existing file at load, on a file created by an append, and
// on every rewrite.
const QFileDevice::Permissions kOpLogPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

namespace sim {
namespace {

// Seven numbers (sequence, time, type, module, result, text, level) and then four escaped texts
// (user, two parameters, device name); Parse refuses a line with any other count of fields.
constexpr int kFields = 11;
// Appends check the retention at most once a minute, so a busy log does not scan every record on
// every write; a load and a retention change force the check.
constexpr long long kRetentionCheckSeconds = 60;

// Turns backslash, tab, newline and carriage return into two-character escapes, so no raw tab or
// newline reaches the file: a parameter holding a tab stays inside its field and cannot split the
// line into twelve parts.
void Escape(const std::string& s, QByteArray& out)
{
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// Reverses Escape. A lone trailing backslash or an unknown escape makes the whole line unreadable
// rather than half decoded.
bool Unescape(const QByteArray& in, std::string& out)
{
    out.clear();
    out.reserve(static_cast<size_t>(in.size()));
    for (int i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= in.size())
            return false;
        switch (in[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The reserve guesses 96 bytes for the seven numbers and the separators, plus the raw text
// lengths; escaping may grow the line past it.
QByteArray Line(const LogRecord& r)
{
    QByteArray line;
    line.reserve(96 + static_cast<int>(r.user.size() + r.param1.size() + r.param2.size() + r.devName.size()));
    // The order of these numbers is the order Parse reads back into the fields.
    for (long long n : { r.seq, r.time, static_cast<long long>(r.type), static_cast<long long>(r.module),
             static_cast<long long>(r.result), static_cast<long long>(r.textId), static_cast<long long>(r.level) }) {
        line += QByteArray::number(n);
        line += '\t';
    }
    Escape(r.user, line);
    line += '\t';
    Escape(r.param1, line);
    line += '\t';
    Escape(r.param2, line);
    line += '\t';
    Escape(r.devName, line);
    line += '\n';
    return line;
}

// Every number is first read as 64-bit. The five int fields must then fit in int, and the sequence
// must be positive, because numbering starts at 1.
bool Parse(const QByteArray& line, LogRecord& r)
{
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() != kFields)
        return false;
    long long numbers[7];
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toLongLong(&ok);
        if (!ok)
            return false;
    }
    r.seq = numbers[0];
    r.time = numbers[1];
    for (int i = 2; i < 7; ++i) {
        if (numbers[i] < INT_MIN || numbers[i] > INT_MAX)
            return false;
    }
    r.type = static_cast<int>(numbers[2]);
    r.module = static_cast<int>(numbers[3]);
    r.result = static_cast<int>(numbers[4]);
    r.textId = static_cast<int>(numbers[5]);
    r.level = static_cast<int>(numbers[6]);
    return r.seq > 0 && Unescape(parts[7], r.user) && Unescape(parts[8], r.param1)
        && Unescape(parts[9], r.param2) && Unescape(parts[10], r.devName);
}

long long Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// Converts a stored record for the client. The epoch seconds become local time text, which is left
// empty when localtime_r fails. The level is not carried into the bean.
CLogBean ToLogBean(const LogRecord& r)
{
    CLogBean bean;
    bean.logId = r.seq;
    bean.logType = r.type;
    bean.logModule = r.module;
    bean.logResult = r.result;
    // libc's local time: an export converts every record of a large log.
    const time_t t = static_cast<time_t>(r.time);
    struct tm local {};
    char text[64] = "";
    if (localtime_r(&t, &local))
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
            local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    bean.logTime = text;
    bean.logUser = r.user;
    bean.logTextId = r.textId;
    bean.logParam1 = r.param1;
    bean.logParam2 = r.param2;
    bean.logDevName = r.devName;
    return bean;
}

SimOpLog::SimOpLog(EventSink sink)
    : m_sink(std::move(sink))
{
}

QString SimOpLog::FilePath()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("operation_log.txt");
}

// Reads the file only when nothing is loaded or the data path has changed since the last load. In
// both cases all kept state starts over, including any session's query result. A line whose number
// does not rise above the last kept record is skipped like an unreadable one, which keeps
// m_records ascending for Get's binary search. Example: numbers 1, 2, 2, 5 keep 1, 2, 5 and count
// one skipped line.
void SimOpLog::EnsureLoadedLocked()
{
    const QString path = FilePath();
    if (m_loaded && path == m_path)
        return;
    m_records.clear();
    m_result.clear();
    m_resultSession = 0;
    m_nextSeq = 1;
    m_path = path;
    // Marked loaded before the file is read, so a missing or unreadable file leaves an empty log
    // that is not retried on each call.
    m_loaded = true;
    QFile file(path);
    if (!file.exists())
        return;
    // Names, rights and results: the owner's only, also a log an older version left readable.
    if (file.permissions() != kOpLogPermissions)
        file.setPermissions(kOpLogPermissions);
    // Opened for writing too, because a torn tail is cut off through this same handle below.
    if (!file.open(QIODevice::ReadWrite)) {
        ORVANE_LOG(4, "operation log %s cannot be read: %s; starting an empty one",
            qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return;
    }
    const QByteArray all = file.readAll();
    int start = 0;
    int skipped = 0;
    while (start < all.size()) {
        const int end = all.indexOf('\n', start);
        if (end < 0) {
            // A write cut short: cut the file back to its last whole line.
            ORVANE_LOG(3, "operation log: torn last line dropped");
            // start is the offset just after the last newline, so the cut keeps every whole line
            // and the next append begins on a fresh line.
            file.resize(start);
            break;
        }
        LogRecord r;
        if (Parse(all.mid(start, end - start), r) && (m_records.empty() || r.seq > m_records.back().seq))
            m_records.push_back(std::move(r));
        else
            ++skipped;
        start = end + 1;
    }
    if (skipped > 0)
        ORVANE_LOG(4, "operation log: %d unreadable line(s) skipped", skipped);
    if (!m_records.empty())
        m_nextSeq = m_records.back().seq + 1;
    file.close();
    // Forced, so records that passed the retention while the program was stopped are dropped at
    // once.
    if (TrimLocked(true))
        RewriteLocked();
}

// Joins the new records' lines into one append. A failed append is only logged: the records stay
// in memory until a later rewrite or an unload.
void SimOpLog::WriteLineLocked(const std::vector<const LogRecord*>& records)
{
    QByteArray data;
    for (const LogRecord* r : records)
        data += Line(*r);
    // The file is created with owner-only rights before the first append.
    if (!QFile::exists(m_path)) {
        // Created owner-only before the first record goes in.
        QFile created(m_path);
        if (created.open(QIODevice::WriteOnly | QIODevice::Append))
            created.setPermissions(kOpLogPermissions);
    }
    QString error;
    if (!AppendWhole(m_path, data, &error)) {
        ORVANE_LOG(4, "operation log %s cannot be written: %s; the record is kept in memory only",
            qUtf8Printable(m_path), qUtf8Printable(error));
    }
}

void SimOpLog::Append(LogRecord record)
{
    std::vector<LogRecord> one;
    one.push_back(std::move(record));
    AppendMany(std::move(one));
}

// Numbers and times are given under the lock, so concurrent appenders get distinct rising numbers
// in file order. An empty batch returns before the log is loaded.
void SimOpLog::AppendMany(std::vector<LogRecord> records)
{
    if (records.empty())
        return;
    bool trimmed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EnsureLoadedLocked();
        const long long now = Now();
        std::vector<const LogRecord*> added;
        for (LogRecord& r : records) {
            r.seq = m_nextSeq++;
            if (r.time == 0)
                r.time = now;
            m_records.push_back(std::move(r));
            // A deque keeps references to its elements valid across push_back, so these pointers
            // stay good until the write below.
            added.push_back(&m_records.back());
        }
        WriteLineLocked(added);
        trimmed = TrimLocked(false);
        // After a trim the appended lines are rewritten together with the kept records, so the
        // file matches memory.
        if (trimmed)
            RewriteLocked();
    }
    // The event goes out once the lock is released: std::mutex is not recursive, and a sink that
    // queried the log from inside the call would otherwise deadlock.
    if (trimmed)
        Announce();
}

bool SimOpLog::TrimLocked(bool force)
{
    size_t dropped = 0;
    if (m_records.size() > kMaxRecords) {
        // Drops the chunk on top of the excess. Example: 200,001 records drop 200,001 − 200,000 +
        // 2,000 = 2,001, which leaves 198,000, so the next 2,000 appends need no rewrite.
        const size_t drop = std::min(m_records.size(), m_records.size() - kMaxRecords + kTrimChunk);
        m_records.erase(m_records.begin(), m_records.begin() + static_cast<long>(drop));
        dropped += drop;
    }
    const long long now = Now();
    if (m_retentionDays > 0 && (force || now - m_lastRetentionCheck >= kRetentionCheckSeconds)) {
        m_lastRetentionCheck = now;
        // Example: 30 days drops records more than 2,592,000 seconds older than now.
        const long long oldest = now - static_cast<long long>(m_retentionDays) * 86400;
        // Records come in time order, but a clock set back may leave older ones behind newer.
        const auto kept = std::remove_if(
            m_records.begin(), m_records.end(), [oldest](const LogRecord& r) { return r.time < oldest; });
        dropped += static_cast<size_t>(m_records.end() - kept);
        m_records.erase(kept, m_records.end());
    }
    if (dropped == 0)
        return false;
    ORVANE_LOG(2, "operation log: %zu old record(s) dropped, %zu kept", dropped, m_records.size());
    return true;
}

// Writes every kept record into a save file that replaces the log only on commit. The lines go out
// in chunks of about 1 MiB, so a large log is never built whole in memory. Any failed write
// cancels the save and leaves the old file as it was.
void SimOpLog::RewriteLocked()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOpLogPermissions)) {
        ORVANE_LOG(4, "operation log %s cannot be rewritten: %s", qUtf8Printable(m_path),
            qUtf8Printable(file.errorString()));
        return;
    }
    QByteArray chunk;
    bool whole = true;
    for (const LogRecord& r : m_records) {
        chunk += Line(r);
        if (chunk.size() > (1 << 20)) {
            whole = whole && WriteAllTo(file, chunk);
            chunk.clear();
        }
    }
    whole = whole && WriteAllTo(file, chunk);
    // Taken before cancelWriting, so the message describes the failed write.
    QString error = file.errorString();
    if (!whole)
        file.cancelWriting();
    if (!whole || !CommitWhole(file, &error))
        ORVANE_LOG(4, "operation log %s cannot be rewritten: %s; the file as it was is kept", qUtf8Printable(m_path),
            qUtf8Printable(error));
}

void SimOpLog::Announce()
{
    CEventBean event;
    event.type = EVENT_LOG_TRIMMED;
    if (m_sink)
        m_sink(EVENT_GROUP_LOG, event);
}

// A bad condition is refused before the lock is taken, and the earlier result stays. The scan runs
// from newest to oldest, so m_result comes out newest first. A viewer whose level is at or below
// USER_LEVEL_SUPER_ADMIN sees everything. Anyone sees records under their own name, and an
// administrator also sees records at operator level. A query from any session replaces the single
// kept result.
int SimOpLog::Query(const std::string& where, const LogViewer& viewer, long long session, unsigned int* total)
{
    LogCondition condition;
    std::string why;
    if (!condition.Parse(where, &why)) {
        ORVANE_LOG(3, "LogQueryElement refused (%s): %.200s", why.c_str(), where.c_str());
        return SVC_ERR_INVALID_ARG;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    m_result.clear();
    m_resultSession = session;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        const LogRecord& r = *it;
        const bool visible = viewer.level <= USER_LEVEL_SUPER_ADMIN || r.user == viewer.name
            || (viewer.level == USER_LEVEL_ADMIN && r.level == USER_LEVEL_OPERATOR);
        if (visible && condition.Matches(r))
            m_result.push_back(r.seq);
    }
    if (total)
        *total = static_cast<unsigned int>(m_result.size());
    return 0;
}

// Example: with a result of 120 numbers, start 100 and count 50 give entries 100 to 119. A count
// of 0 reads to the end, and a start past the end gives an empty list with 0. Session 0, or a
// session other than the one that queried last, is refused, so the pages of two sessions cannot
// mix.
int SimOpLog::Get(long long session, int start, unsigned int count, std::list<CLogBean>& out)
{
    out.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    if (start < 0 || session == 0 || session != m_resultSession)
        return SVC_ERR_INVALID_ARG;
    const size_t from = static_cast<size_t>(start);
    const size_t to = count == 0 ? m_result.size() : std::min(m_result.size(), from + count);
    if (m_records.empty())
        return 0;
    for (size_t i = from; i < to; ++i) {
        // Binary search by number; it relies on m_records staying in ascending order.
        const auto it = std::lower_bound(m_records.begin(), m_records.end(), m_result[i],
            [](const LogRecord& r, long long seq) { return r.seq < seq; });
        // Records dropped since the query are gone.
        if (it != m_records.end() && it->seq == m_result[i])
            out.push_back(ToLogBean(*it));
    }
    return 0;
}

// While nothing is loaded only the days are stored; the first load applies them through its forced
// trim.
void SimOpLog::SetRetentionDays(int days)
{
    bool trimmed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_retentionDays = days;
        if (!m_loaded)
            return;
        trimmed = TrimLocked(true);
        if (trimmed)
            RewriteLocked();
    }
    if (trimmed)
        Announce();
}

size_t SimOpLog::Count()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    return m_records.size();
}

std::vector<CLogBean> SimOpLog::All()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    std::vector<CLogBean> out;
    out.reserve(m_records.size());
    for (const LogRecord& r : m_records)
        out.push_back(ToLogBean(r));
    return out;
}

// Marks the log loaded for the current path, so the removed file is not looked for again and new
// records start a fresh file.
void SimOpLog::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    m_result.clear();
    m_resultSession = 0;
    m_nextSeq = 1;
    m_path = FilePath();
    m_loaded = true;
    QFile::remove(m_path);
}

// m_nextSeq is not reset here, but the next load resets it and then sets it from the file.
void SimOpLog::Unload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    m_result.clear();
    m_resultSession = 0;
    m_loaded = false;
}

} // namespace sim
