// SimRecords: generated recordings, searches, tags and locks.
#include "sim_records.h"

#include <algorithm>
#include <random>

#include <QDateTime>
#include <QFile>

#include "sim_site.h"

namespace sim {
namespace {

constexpr long long kDaySeconds = 86400;
// Search returns SVC_ERR_OUT_OF_RANGE when end minus begin is more than this many days, but only
// for a source the channel records; local searches skip the check.
constexpr long long kMaxSearchDays = 31; // generated sources; local ones any span
// AddLocal and AddSnap drop the oldest entries from the front of their list once it grows past
// this count.
constexpr size_t kMaxKept = 5000; // local recordings and snapshots remembered
// Search and RecordOnToNow measure the recorder's recent window back from now by this many
// seconds.
constexpr long long kRecorderUnbrokenSeconds = 1800; // a recorder's last half hour has no gap

// The four sources one search can name; Search, MonthStatus and SetDay reject any other value as
// SVC_ERR_INVALID_ARG.
bool SingleSource(int src)
{
    return src == RECORD_SRC_CENTER || src == RECORD_SRC_DEVICE || src == RECORD_SRC_BACKUP
        || src == RECORD_SRC_LOCAL;
}

bool ValidKind(int kind)
{
    // Relies on the record type constants forming one contiguous range from RECORD_TYPE_NORMAL up
    // to RECORD_TYPE_ALL.
    return kind >= RECORD_TYPE_NORMAL && kind <= RECORD_TYPE_ALL;
}

long long Now()
{
    // Wall-clock seconds; every search clips recordings to this value and drops those that begin
    // after it.
    return QDateTime::currentSecsSinceEpoch();
}

// The same numbers for the same channel, day and purpose on every run.
std::mt19937 Seeded(CHN_ID chnId, qint64 julian, int purpose)
{
    // Channel, Julian day and purpose are mixed into one 64-bit value, whose two halves seed the
    // engine. Segments passes the source as purpose and Motion passes 100, so each source's day
    // and the motion day get separate streams.
    unsigned long long h = static_cast<unsigned long long>(chnId) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<unsigned long long>(julian) * 0xC2B2AE3D27D4EB4FULL;
    h ^= static_cast<unsigned long long>(purpose) * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    std::seed_seq seq { static_cast<unsigned int>(h), static_cast<unsigned int>(h >> 32) };
    return std::mt19937(seq);
}

// rng() in [lo, hi], by plain arithmetic (distributions differ between libraries).
int Between(std::mt19937& rng, int lo, int hi)
{
    // Requires hi >= lo. Example: Between(rng, 2, 30) takes rng() % 29 and adds 2, giving 2 to 30.
    // Every caller draws in a fixed order, so adding or moving a call changes all generated days
    // after it.
    return lo + static_cast<int>(rng() % static_cast<unsigned int>(hi - lo + 1));
}

int KindOf(std::mt19937& rng)
{
    // One roll of 0..99 picks the kind: 0-65 normal, 66-81 motion, 82-91 event, 92-95 alarm input,
    // 96-99 VCA intrusion.
    const int roll = Between(rng, 0, 99);
    if (roll < 66)
        return RECORD_TYPE_NORMAL;
    if (roll < 82)
        return RECORD_TYPE_MOTION;
    if (roll < 92)
        return RECORD_TYPE_EVENT;
    if (roll < 96)
        return RECORD_TYPE_ALARM_INPUT;
    return RECORD_TYPE_VCA_INTRUSION;
}

// Segments of a source's day from `start` to the day's end; on odd days the
// last one runs on past midnight.
std::vector<CRecordBean> Segments(CHN_ID chnId, int src, const QDate& day, long long start)
{
    long long dayBegin = 0;
    long long dayEnd = 0;
    DayRange(day, dayBegin, dayEnd);
    std::mt19937 rng = Seeded(chnId, day.toJulianDay(), src);
    std::vector<CRecordBean> out;
    // Generate passes a start later than the day's beginning when the previous day's last
    // recording spilled past midnight.
    long long t = std::max(start, dayBegin);
    while (t <= dayEnd) {
        // Each pass may first skip 2 to 30 minutes, then lays one recording of 10 to 60 minutes
        // cut at the day's last second. Example: t at 08:00 with no gap and a draw of 20 gives
        // 08:00:00 to 08:19:59; the next recording starts at 08:20:00.
        if (Between(rng, 0, 99) < 22)
            t += Between(rng, 2, 30) * 60; // a gap
        if (t > dayEnd)
            break;
        CRecordBean r;
        r.chnId = chnId;
        r.recordSrc = src;
        r.recordType = KindOf(rng);
        r.beginTime = t;
        r.endTime = std::min(dayEnd, t + Between(rng, 10, 60) * 60 - 1);
        out.push_back(r);
        t = r.endTime + 1;
    }
    // Only a day whose Julian number is odd spills, so a spilling day is always preceded by an
    // even day that does not; its own start is then its day's beginning, which is why Generate can
    // rebuild it from beforeBegin.
    if (!out.empty() && day.toJulianDay() % 2 == 1 && out.back().endTime == dayEnd)
        out.back().endTime = dayEnd + Between(rng, 5, 25) * 60;
    return out;
}

// A recorder records on up to now: the recording in progress runs to now,
// and the gaps of the last half hour are closed by the recordings before them.
// `day` is sorted by begin.
void RecordOnToNow(std::vector<CRecordBean>& day, CHN_ID chnId, long long now)
{
    // Recordings that begin in the future are dropped before anything is extended to now.
    day.erase(std::remove_if(day.begin(), day.end(), [now](const CRecordBean& r) { return r.beginTime > now; }),
        day.end());
    const long long unbroken = now - kRecorderUnbrokenSeconds;
    // When nothing reaches the last half hour, a normal device recording covering exactly that
    // half hour is added, so `day` is never empty below.
    if (day.empty() || day.back().endTime < unbroken) {
        CRecordBean r;
        r.chnId = chnId;
        r.recordSrc = RECORD_SRC_DEVICE;
        r.recordType = RECORD_TYPE_NORMAL;
        r.beginTime = unbroken;
        r.endTime = now;
        day.push_back(r);
    }
    day.back().endTime = std::max(day.back().endTime, now);
    // Walks back to the last recording that begins at or before `unbroken`, or to index 0.
    // Example: now 10000, unbroken 8200, recordings [7000,7999] [8500,8999] [9500,9700]: first is
    // 0, the ends become 8499, 9499 and 10000, leaving no gap from 7000 to now.
    size_t first = day.size() - 1; // the first recording of the last half hour
    while (first > 0 && day[first].beginTime > unbroken)
        --first;
    for (size_t i = day.size() - 1; i > first; --i)
        day[i - 1].endTime = std::max(day[i - 1].endTime, day[i].beginTime - 1);
    // Only index 0 can still begin after `unbroken`; its start is pulled back so the whole half
    // hour is covered.
    if (day[first].beginTime > unbroken)
        day[first].beginTime = unbroken;
}

} // namespace

bool KindMatches(int searched, int kind)
{
    // RECORD_TYPE_ALL and RECORD_TYPE_SMART accept every kind; the event and VCA groups are ranges
    // of the type constants, and a normal search also finds manual recordings.
    switch (searched) {
    case RECORD_TYPE_ALL:
    case RECORD_TYPE_SMART:
        return true;
    case RECORD_TYPE_EVENT:
        return kind >= RECORD_TYPE_EVENT && kind <= RECORD_TYPE_VIDEO_LOSS;
    case RECORD_TYPE_VCA:
        return kind >= RECORD_TYPE_VCA && kind <= RECORD_TYPE_VCA_AUTO_TRACKING;
    case RECORD_TYPE_NORMAL:
        return kind == RECORD_TYPE_NORMAL || kind == RECORD_TYPE_MANUAL;
    default:
        return kind == searched;
    }
}

// Folds a detailed kind into its group: any event kind reports as EVENT, any VCA kind as VCA and
// manual as NORMAL; other kinds are returned as they are.
int ReportedType(int kind)
{
    if (KindMatches(RECORD_TYPE_EVENT, kind))
        return RECORD_TYPE_EVENT;
    if (KindMatches(RECORD_TYPE_VCA, kind))
        return RECORD_TYPE_VCA;
    if (kind == RECORD_TYPE_MANUAL)
        return RECORD_TYPE_NORMAL;
    return kind;
}

bool IsEventKind(int kind)
{
    // Backup generation keeps only these kinds, and MonthStatus marks a day with them as 1.
    return KindMatches(RECORD_TYPE_EVENT, kind) || KindMatches(RECORD_TYPE_VCA, kind);
}

void DayRange(const QDate& day, long long& begin, long long& end)
{
    // Both ends use the local day, so `end` is the last second before the next local midnight; a
    // day whose clock shifts spans other than 86400 seconds.
    begin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    end = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1;
}

QDate DayOf(long long time)
{
    return QDateTime::fromSecsSinceEpoch(time).date();
}

SimRecords::SimRecords(SimSite& site)
    : m_site(site)
{
}

std::vector<CRecordBean> SimRecords::Generate(CHN_ID chnId, int recordSrc, const QDate& day)
{
    // A backup day is the centre's generated day, spill included, reduced to event and VCA kinds;
    // the loop copies each recording, so the centre's values are left untouched.
    if (recordSrc == RECORD_SRC_BACKUP) {
        // The centre's events, kept by the backup at the day's end: a
        // recording that runs on past midnight is kept up to there.
        long long dayBegin = 0;
        long long dayEnd = 0;
        DayRange(day, dayBegin, dayEnd);
        std::vector<CRecordBean> out;
        for (CRecordBean r : Generate(chnId, RECORD_SRC_CENTER, day)) {
            if (!IsEventKind(r.recordType))
                continue;
            r.recordSrc = RECORD_SRC_BACKUP;
            r.endTime = std::min(r.endTime, dayEnd);
            out.push_back(r);
        }
        return out;
    }
    long long dayBegin = 0;
    long long dayEnd = 0;
    DayRange(day, dayBegin, dayEnd);
    long long start = dayBegin;
    const QDate before = day.addDays(-1);
    // An odd previous day may run past midnight; this day's first recording then starts one second
    // after that spill ends, so the two days never overlap.
    if (before.toJulianDay() % 2 == 1) {
        long long beforeBegin = 0;
        long long beforeEnd = 0;
        DayRange(before, beforeBegin, beforeEnd);
        const std::vector<CRecordBean> spill = Segments(chnId, recordSrc, before, beforeBegin);
        if (!spill.empty())
            start = std::max(start, spill.back().endTime + 1);
    }
    return Segments(chnId, recordSrc, day, start);
}

std::vector<MotionEvent> SimRecords::Motion(CHN_ID chnId, const QDate& day)
{
    long long dayBegin = 0;
    long long dayEnd = 0;
    DayRange(day, dayBegin, dayEnd);
    // Events start 1 to 10 minutes after midnight and then every 5 to 20 minutes, each lasting 20
    // to 180 seconds and cut at the day's end, so none spills into the next day.
    std::mt19937 rng = Seeded(chnId, day.toJulianDay(), 100);
    std::vector<MotionEvent> out;
    for (long long t = dayBegin + Between(rng, 60, 600); t < dayEnd; t += Between(rng, 5, 20) * 60) {
        MotionEvent e;
        e.begin = t;
        e.end = std::min(dayEnd, t + Between(rng, 20, 180));
        // Left stays at most two columns from the edge and right adds 1 to 7 then clamps, so each
        // area is at least two cells wide and high; this assumes the grid has at least two columns
        // and two rows.
        e.left = Between(rng, 0, SMART_GRID_COLUMNS - 2);
        e.top = Between(rng, 0, SMART_GRID_ROWS - 2);
        e.right = std::min(SMART_GRID_COLUMNS - 1, e.left + Between(rng, 1, 7));
        e.bottom = std::min(SMART_GRID_ROWS - 1, e.top + Between(rng, 1, 5));
        e.strength = Between(rng, 1, 100);
        out.push_back(e);
    }
    return out;
}

int SimRecords::Check(CHN_ID chnId, int recordSrc, bool& has)
{
    // Checks run in order: a video channel that exists, then a playback right, then the source. A
    // channel without the source's record attribute returns 0 with `has` false, and Search then
    // returns an empty list.
    has = false;
    CChannelBean chn;
    if (chnId <= 0 || m_site.Channel(chnId, chn) != SVC_OK || chn.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!(chn.rights & (CHANNEL_RIGHT_PLAYBACK | CHANNEL_RIGHT_LOCAL_PLAYBACK)))
        return SVC_ERR_NO_PERMISSION;
    switch (recordSrc) {
    case RECORD_SRC_CENTER:
    case RECORD_SRC_BACKUP:
        has = (chn.attribute & CHANNEL_ATTR_CENTER_RECORD) != 0;
        return 0;
    case RECORD_SRC_DEVICE: {
        has = (chn.attribute & CHANNEL_ATTR_DEVICE_RECORD) != 0;
        CDeviceBean dev;
        // An offline or unknown device is an error only when the channel records on the device.
        if (has && (m_site.Device(chn.devId, dev) != SVC_OK || !IsOnlineStatus(dev.status)))
            return SVC_ERR_DEVICE_OFFLINE;
        return 0;
    }
    default:
        // Local and any other source count as always present; their validity is up to the caller.
        has = true;
        return 0;
    }
}

std::vector<CRecordBean> SimRecords::Day(CHN_ID chnId, int recordSrc, const QDate& day, bool& fixed)
{
    fixed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_days.find(std::make_tuple(chnId, recordSrc, day.toJulianDay()));
        if (it != m_days.end()) {
            fixed = true;
            return it->second;
        }
    }
    // Backups are made at the day's end, so today's and later backup days are empty.
    if (recordSrc == RECORD_SRC_BACKUP && day >= QDate::currentDate())
        return {}; // backed up at night
    return Generate(chnId, recordSrc, day);
}

int SimRecords::Search(CHN_ID chnId, int recordSrc, int recordType, long long begin, long long end,
    std::list<CRecordBean>& records)
{
    records.clear();
    // Validation comes before Check, so a bad argument is reported even for an unknown channel.
    if (!SingleSource(recordSrc) || !ValidKind(recordType) || begin > end || begin < 0)
        return SVC_ERR_INVALID_ARG;
    bool has = false;
    const int code = Check(chnId, recordSrc, has);
    if (code)
        return code;
    std::vector<CRecordBean> found;
    const long long now = Now();
    if (recordSrc == RECORD_SRC_LOCAL) {
        m_site.ReadData([&](const SiteData& site) {
            // Local recordings are listed only while their file still exists on disk; they have no
            // span limit and no recent-window handling.
            for (const CRecordBean& r : site.records.local) {
                if (r.chnId == chnId && r.endTime >= begin && r.beginTime <= end
                    && QFile::exists(QFile::decodeName(r.filePath.c_str())))
                    found.push_back(r);
            }
            return 0;
        });
    } else if (has) {
        if (end - begin > kMaxSearchDays * kDaySeconds)
            return SVC_ERR_OUT_OF_RANGE;
        // No day after today is generated, even if `end` lies further ahead.
        const QDate last = DayOf(std::min(end, now));
        const QDate recent = DayOf(now - kRecorderUnbrokenSeconds);
        std::vector<CRecordBean> recorded;
        bool recentFixed = false;
        // Starts one day early so a recording that began the day before and ran past midnight into
        // `begin`'s day is still found.
        for (QDate day = DayOf(begin).addDays(-1); day <= last; day = day.addDays(1)) {
            bool fixed = false;
            const std::vector<CRecordBean> one = Day(chnId, recordSrc, day, fixed);
            // If any day in the recent window was set by SetDay, those records are returned as set
            // and not extended to now.
            recentFixed = recentFixed || (fixed && day >= recent);
            recorded.insert(recorded.end(), one.begin(), one.end());
        }
        // Only the device source records on to now, and only when the search reaches into the last
        // half hour; RecordOnToNow needs the list sorted by begin.
        if (recordSrc == RECORD_SRC_DEVICE && !recentFixed && end >= now - kRecorderUnbrokenSeconds) {
            std::stable_sort(recorded.begin(), recorded.end(),
                [](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
            RecordOnToNow(recorded, chnId, now);
        }
        for (CRecordBean r : recorded) {
            if (r.beginTime > now)
                continue;
            r.endTime = std::min(r.endTime, now);
            if (r.endTime >= begin && r.beginTime <= end)
                found.push_back(r);
        }
        if (recordSrc == RECORD_SRC_CENTER) {
            m_site.ReadData([&](const SiteData& site) {
                // Manual centre recordings still running carry endTime -1 and are listed as ending
                // now.
                for (CRecordBean r : site.records.manual) {
                    if (r.endTime < 0)
                        r.endTime = now;
                    if (r.chnId == chnId && r.endTime >= begin && r.beginTime <= end)
                        found.push_back(r);
                }
                return 0;
            });
        }
    }
    // Kind filtering runs last, after every source has been merged and sorted by begin.
    std::stable_sort(found.begin(), found.end(),
        [](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
    for (const CRecordBean& r : found) {
        if (KindMatches(recordType, r.recordType))
            records.push_back(r);
    }
    return 0;
}

int SimRecords::SmartSearch(CHN_ID chnId, int recordSrc, long long begin, long long end, const int* cells,
    int sensitivity, std::list<CRecordBean>& hits)
{
    hits.clear();
    // `cells` is a row-major grid of SMART_GRID_COLUMNS by SMART_GRID_ROWS in which nonzero marks
    // a searched cell; local recordings cannot be searched this way.
    if (!cells || sensitivity < 1 || sensitivity > 100 || recordSrc == RECORD_SRC_LOCAL)
        return SVC_ERR_INVALID_ARG;
    std::list<CRecordBean> recorded;
    // Search also checks the channel, rights and span, so its error is returned before any motion
    // is read.
    const int code = Search(chnId, recordSrc, RECORD_TYPE_ALL, begin, end, recorded);
    if (code)
        return code;
    const long long now = Now();
    for (QDate day = DayOf(begin); day <= DayOf(std::min(end, now)); day = day.addDays(1)) {
        for (const MotionEvent& e : Motion(chnId, day)) {
            // Sensitivity sets the weakest strength kept: 100 keeps every event (strength at least
            // 1), 1 keeps only strength 100.
            if (e.strength < 101 - sensitivity || e.end < begin || e.begin > std::min(end, now))
                continue;
            bool inArea = false;
            for (int row = e.top; row <= e.bottom && !inArea; ++row) {
                for (int col = e.left; col <= e.right && !inArea; ++col)
                    inArea = cells[row * SMART_GRID_COLUMNS + col] != 0;
            }
            if (!inArea)
                continue;
            // Only what was recorded can be found.
            for (const CRecordBean& r : recorded) {
                const long long b = std::max(r.beginTime, e.begin);
                const long long en = std::min(r.endTime, e.end);
                if (b > en)
                    continue;
                CRecordBean hit = r;
                hit.beginTime = b;
                hit.endTime = en;
                hit.recordType = RECORD_TYPE_SMART;
                hits.push_back(hit);
            }
        }
    }
    return 0;
}

int SimRecords::MonthStatus(const CRecMonthInfo& info, CRecMonthResult& result)
{
    // The request's fields are echoed before validation, so even a rejected result names the
    // request it answers.
    result = CRecMonthResult();
    result.channels = info.channels;
    result.recordSource = info.recordSource;
    result.year = info.year;
    result.month = info.month;
    result.requesterTag = info.requesterTag;
    const QDate first(info.year, info.month, 1);
    if (!first.isValid() || !SingleSource(info.recordSource) || info.channels.empty())
        return SVC_ERR_INVALID_ARG;
    int failure = 0;
    // Each day runs one Search per channel; a failing channel keeps its first error code and the
    // others are still searched.
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        long long begin = 0;
        long long end = 0;
        DayRange(first.addDays(d - 1), begin, end);
        int mark = 0;
        for (const CHN_ID chnId : info.channels) {
            std::list<CRecordBean> records;
            const int code = Search(chnId, info.recordSource, RECORD_TYPE_ALL, begin, end, records);
            if (code) {
                failure = failure ? failure : code;
                continue;
            }
            for (const CRecordBean& r : records)
                mark = IsEventKind(r.recordType) ? 1 : (mark ? mark : 2);
            if (mark == 1)
                break;
        }
        result.dayStatus[d - 1] = mark;
    }
    // The first failure is returned and stored, while dayStatus still holds what the other
    // channels found.
    result.result = failure;
    return failure;
}

int SimRecords::Snaps(
    const std::list<CHN_ID>& chnIds, long long begin, long long end, std::map<CHN_ID, SNAP_LIST>& snaps)
{
    snaps.clear();
    if (begin > end)
        return SVC_ERR_INVALID_ARG;
    // Every requested channel gets an entry, even one without snapshots; snapshots of other
    // channels are skipped.
    for (const CHN_ID id : chnIds)
        snaps[id];
    return m_site.ReadData([&](const SiteData& site) {
        for (const CSnapBean& s : site.records.snaps) {
            const auto it = snaps.find(s.ChnId());
            // Only snapshots whose file still exists and whose capture time lies within begin..end
            // are listed; the result is ReadData's code.
            if (it != snaps.end() && s.captureTime >= begin && s.captureTime <= end
                && QFile::exists(QString::fromStdString(s.filePath)))
                it->second.push_back(s);
        }
        return 0;
    });
}

// ---- tags and locks ----

namespace {
constexpr size_t kMaxTagName = 128; // bytes of UTF-8

bool ValidTagName(const std::string& name)
{
    // Needs at least one non-blank character, and at most 128 bytes counted before trimming.
    return !QString::fromStdString(name).trimmed().isEmpty() && name.size() <= kMaxTagName;
}
} // namespace

int SimRecords::AddTag(CPlaybackTagInfo& tag, const std::string& name)
{
    bool has = false;
    // Check confirms the channel and its playback right; whether it records on the centre is not
    // required for a tag.
    const int code = Check(tag.chnId, RECORD_SRC_CENTER, has);
    if (code)
        return code;
    if (tag.time <= 0 || !ValidTagName(name))
        return SVC_ERR_INVALID_ARG;
    CPlaybackTagInfo added = tag;
    added.name = name;
    const int result = m_site.UpdateData([&](SiteData& site) {
        // The counter lives in the site data and advances inside the update, so each added tag
        // gets a new number even after deleting others.
        added.tagId = std::to_string(site.records.nextTagId++);
        site.records.tags.push_back(added);
        return 0;
    });
    // The caller's tag receives the id and name only when the update succeeded.
    if (result == 0)
        tag = added;
    return result;
}

int SimRecords::RenameTag(const CPlaybackTagInfo& tag)
{
    // Only the name is checked; the tag is found by id alone, whatever its channel, and the first
    // match is renamed.
    if (!ValidTagName(tag.name))
        return SVC_ERR_INVALID_ARG;
    return m_site.UpdateData([&](SiteData& site) {
        for (CPlaybackTagInfo& t : site.records.tags) {
            if (t.tagId == tag.tagId) {
                t.name = tag.name;
                return 0;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}

int SimRecords::DeleteTag(const CPlaybackTagInfo& tag)
{
    return m_site.UpdateData([&](SiteData& site) {
        auto& tags = site.records.tags;
        const auto it = std::find_if(
            tags.begin(), tags.end(), [&](const CPlaybackTagInfo& t) { return t.tagId == tag.tagId; });
        if (it == tags.end())
            return SVC_ERR_NOT_FOUND;
        tags.erase(it);
        return 0;
    });
}

int SimRecords::Tags(
    CHN_ID chnId, long long begin, long long end, const std::string& keywords, RECORDTAG_LIST& tags)
{
    tags.clear();
    if (begin > end)
        return SVC_ERR_INVALID_ARG;
    bool has = false;
    const int code = Check(chnId, RECORD_SRC_CENTER, has);
    if (code)
        return code;
    // Blank keywords list every tag of the channel in the range; otherwise the trimmed text must
    // occur in the name, ignoring case.
    const QString key = QString::fromStdString(keywords).trimmed();
    std::vector<CPlaybackTagInfo> found;
    m_site.ReadData([&](const SiteData& site) {
        for (const CPlaybackTagInfo& t : site.records.tags) {
            if (t.chnId == chnId && t.time >= begin && t.time <= end
                && (key.isEmpty() || QString::fromStdString(t.name).contains(key, Qt::CaseInsensitive)))
                found.push_back(t);
        }
        return 0;
    });
    std::stable_sort(found.begin(), found.end(),
        [](const CPlaybackTagInfo& a, const CPlaybackTagInfo& b) { return a.time < b.time; });
    tags.assign(found.begin(), found.end());
    return 0;
}

int SimRecords::AddLock(CPlaybackLockInfo& lock)
{
    bool has = false;
    const int code = Check(lock.chnId, RECORD_SRC_CENTER, has);
    if (code)
        return code;
    // A lock needs a positive start, an end after it and a span of at most seven days.
    if (lock.beginTime <= 0 || lock.endTime <= lock.beginTime || lock.endTime - lock.beginTime > 7 * kDaySeconds)
        return SVC_ERR_INVALID_ARG;
    CPlaybackLockInfo added = lock;
    const int result = m_site.UpdateData([&](SiteData& site) {
        for (const CPlaybackLockInfo& l : site.records.locks) {
            // An equal lock already stored is refused before a new id is taken, so the counter
            // does not advance.
            if (l == added)
                return SVC_ERR_NAME_EXISTS;
        }
        added.lockId = std::to_string(site.records.nextLockId++);
        site.records.locks.push_back(added);
        return 0;
    });
    if (result == 0)
        lock = added;
    return result;
}

int SimRecords::DeleteLock(const CPlaybackLockInfo& lock)
{
    return m_site.UpdateData([&](SiteData& site) {
        auto& locks = site.records.locks;
        const auto it = std::find_if(locks.begin(), locks.end(), [&](const CPlaybackLockInfo& l) {
            // A lock is found by equality with the given one, or by its id when the caller gives a
            // non-empty id; the first match is removed.
            return l == lock || (!lock.lockId.empty() && l.lockId == lock.lockId);
        });
        if (it == locks.end())
            return SVC_ERR_NOT_FOUND;
        locks.erase(it);
        return 0;
    });
}

int SimRecords::Locks(CHN_ID chnId, long long begin, long long end, RECORDLOCK_LIST& locks)
{
    locks.clear();
    if (begin > end)
        return SVC_ERR_INVALID_ARG;
    bool has = false;
    const int code = Check(chnId, RECORD_SRC_CENTER, has);
    if (code)
        return code;
    std::vector<CPlaybackLockInfo> found;
    m_site.ReadData([&](const SiteData& site) {
        for (const CPlaybackLockInfo& l : site.records.locks) {
            // A lock is listed when it overlaps the range at all, not only when it lies inside it.
            if (l.chnId == chnId && l.endTime >= begin && l.beginTime <= end)
                found.push_back(l);
        }
        return 0;
    });
    std::stable_sort(found.begin(), found.end(),
        [](const CPlaybackLockInfo& a, const CPlaybackLockInfo& b) { return a.beginTime < b.beginTime; });
    locks.assign(found.begin(), found.end());
    return 0;
}

// ---- what the windows add ----

int SimRecords::StartManual(CHN_ID chnId, long long begin)
{
    // A channel has at most one running manual recording, marked by endTime -1; starting again
    // while one runs succeeds and changes nothing.
    return m_site.UpdateData([&](SiteData& site) {
        for (const CRecordBean& r : site.records.manual) {
            if (r.chnId == chnId && r.endTime < 0)
                return 0; // runs already
        }
        CRecordBean r;
        r.chnId = chnId;
        r.beginTime = begin;
        r.endTime = -1;
        r.recordSrc = RECORD_SRC_CENTER;
        r.recordType = RECORD_TYPE_MANUAL;
        site.records.manual.push_back(r);
        return 0;
    });
}

int SimRecords::EndManual(CHN_ID chnId, long long end)
{
    return m_site.UpdateData([&](SiteData& site) {
        for (CRecordBean& r : site.records.manual) {
            if (r.chnId == chnId && r.endTime < 0) {
                // The end is never set before the begin; without a running recording this is
                // SVC_ERR_NOT_FOUND.
                r.endTime = std::max(r.beginTime, end);
                return 0;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}

int SimRecords::AddLocal(const CRecordBean& record, long long shownBegin)
{
    return m_site.UpdateData([&](SiteData& site) {
        auto& local = site.records.local;
        local.push_back(record);
        // A shown start is kept only when one is given (non-negative) and differs from the
        // record's own begin; LocalShownBegin falls back to beginTime.
        if (shownBegin >= 0 && shownBegin != record.beginTime)
            site.records.localShown[record.filePath] = shownBegin;
        if (local.size() > kMaxKept) {
            // The dropped recordings' shown starts are erased first, while the iterators over the
            // recordings are still valid. Example: 5001 recordings drop the oldest one.
            for (auto it = local.begin(); it != local.begin() + static_cast<long>(local.size() - kMaxKept); ++it)
                site.records.localShown.erase(it->filePath);
            local.erase(local.begin(), local.begin() + static_cast<long>(local.size() - kMaxKept));
        }
        return 0;
    });
}

long long SimRecords::LocalShownBegin(const CRecordBean& record)
{
    long long shown = record.beginTime;
    m_site.ReadData([&](const SiteData& site) {
        const auto it = site.records.localShown.find(record.filePath);
        if (it != site.records.localShown.end())
            shown = it->second;
        return 0;
    });
    return shown;
}

int SimRecords::AddSnap(const CSnapBean& snap)
{
    return m_site.UpdateData([&](SiteData& site) {
        auto& snaps = site.records.snaps;
        snaps.push_back(snap);
        // Same trimming as local recordings: the oldest snapshots at the front go first.
        if (snaps.size() > kMaxKept)
            snaps.erase(snaps.begin(), snaps.begin() + static_cast<long>(snaps.size() - kMaxKept));
        return 0;
    });
}

int SimRecords::SetDay(CHN_ID chnId, int recordSrc, const QDate& day, const std::list<CRecordBean>& records)
{
    // Only generated sources can be fixed; local recordings come from AddLocal.
    if (!day.isValid() || !SingleSource(recordSrc) || recordSrc == RECORD_SRC_LOCAL)
        return SVC_ERR_INVALID_ARG;
    std::vector<CRecordBean> kept;
    for (CRecordBean r : records) {
        // The given channel and source overwrite each record's own, so the day is read back under
        // the key it was stored with.
        r.chnId = chnId;
        r.recordSrc = recordSrc;
        kept.push_back(r);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces anything set before for that day; the map lives in memory apart from the site data,
    // and Search sorts the records later, so they need not be given in order.
    m_days[std::make_tuple(chnId, recordSrc, day.toJulianDay())] = kept;
    return 0;
}

void SimRecords::ClearDays()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every source and channel falls back to generated recordings.
    m_days.clear();
}

} // namespace sim
