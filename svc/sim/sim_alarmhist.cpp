/*
 * Keeps the simulated site's alarm history and answers queries over it. Alarms given to AddMany
 * are held in memory as compact records sorted by id. They are also appended as JSON lines to
 * alarm_history.jsonl in the data folder, and acknowledgements go in as separate check lines that
 * the loader applies after the alarm they name. Besides the stored alarms, alarms are made on
 * demand per video channel and day from the event recordings of SimRecords::Generate, with ids
 * that carry day, channel and position so any one can be rebuilt from its id. MatchLocked merges
 * both kinds newest first: Count keeps the resulting id list for later Get pages of the same
 * session, while Window matches anew on each call. The public methods that touch the state take
 * m_mutex, and the readers and writers first call EnsureLoadedLocked, which reloads when the data
 * folder's path changes.
 */
#include "sim_alarmhist.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "common_util.h"
#include "service_manager.h"
#include "sim_alarms.h"
#include "sim_jsonl.h"
#include "sim_records.h"
#include "sim_site.h"

namespace sim {
namespace {

// Generated ids: the flag, the day since 2000-01-01 (14 bits), the channel
// number (8 bits), the alarm's place in its day (8 bits), the device id.
constexpr long long kGeneratedBit = 1LL << 62;
constexpr long long kDayZero = 2451545; // Julian day of 2000-01-01
constexpr int kMaxPerDay = 255;
constexpr int kMaxRemark = 128;

// Packs the fields above. E.g. the day after kDayZero, channel number 3 of device 17, fourth index
// 3 gives bit 62 | 1<<48 | 3<<40 | 3<<32 | 17. The day is masked to 14 bits, number and index to
// 8.
long long GeneratedId(long long julianDay, long long chnId, int index)
{
    return kGeneratedBit | ((julianDay - kDayZero) & 0x3FFF) << 48
        | (static_cast<long long>(CChannelBean::NumberOf(chnId)) & 0xFF) << 40
        | (static_cast<long long>(index) & 0xFF) << 32 | CChannelBean::DevIdOf(chnId);
}

// Inverse of GeneratedId: it rebuilds the channel id as the number shifted 32 bits left over the
// id's low 32 bits.
void DecodeGenerated(long long id, long long& julianDay, long long& chnId, int& index)
{
    julianDay = ((id >> 48) & 0x3FFF) + kDayZero;
    chnId = ((id >> 40) & 0xFF) << 32 | (id & 0xFFFFFFFFLL);
    index = static_cast<int>((id >> 32) & 0xFF);
}

// Seconds since 1970 of a local "yyyy-MM-dd HH:mm:ss"; -1 when it is not one.
long long ReadSecs(const std::string& text)
{
    // Read in the local time zone; a text not of this shape gives -1.
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t.toSecsSinceEpoch() : -1;
}

std::string TimeText(long long secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// Days since 1970-01-01 of a Gregorian date, and back (any year).
long long DaysOfDate(long long y, unsigned m, unsigned d)
{
    // The year is moved to begin in March, so January and February count as the previous year's
    // last months and the leap day ends a year. Years then group into 400-year eras of 146097
    // days, with floor division for negative years. E.g. the epoch day, month 1 day 1 of 1970,
    // traces to era 4, yoe 369, doy 306 and gives 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void DateOfDays(long long days, long long& y, unsigned& m, unsigned& d)
{
    // Reverses DaysOfDate by the same March-based eras. E.g. 59 gives year 1970, month 3, day 1,
    // as January and February hold 59 days.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// A "yyyy-MM-dd HH:mm:ss" as seconds of a clock without a time zone (no
// daylight saving, no zone rules: quick and the same in any zone), and back.
bool ReadWallTime(const std::string& text, long long& wall)
{
    // Every '0' of the shape must be a digit and every other character must match exactly.
    static const char kShape[] = "0000-00-00 00:00:00";
    if (text.size() != sizeof(kShape) - 1)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] == '0' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != kShape[i])
            return false;
    }
    const auto at = [&text](size_t pos, size_t len) {
        unsigned n = 0;
        for (size_t i = pos; i < pos + len; ++i)
            n = n * 10 + static_cast<unsigned>(text[i] - '0');
        return n;
    };
    const unsigned month = at(5, 2);
    const unsigned day = at(8, 2);
    // Only month 1 to 12 and day 1 to 31 are checked. Day 31 of a 30-day month passes here and the
    // arithmetic carries it into the next month, which is why PutLocked compares the text back.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    wall = DaysOfDate(at(0, 4), month, day) * 86400 + at(11, 2) * 3600LL + at(14, 2) * 60LL + at(17, 2);
    return true;
}

std::string WallTimeText(long long wall)
{
    // Floor division puts a negative time on the previous day, e.g. -1 gives day -1 and second
    // 86399, shown as 23:59:59.
    const long long days = (wall >= 0 ? wall : wall - 86399) / 86400;
    const long long second = wall - days * 86400;
    long long y = 0;
    unsigned m = 0;
    unsigned d = 0;
    DateOfDays(days, y, m, d);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", y, m, d, second / 3600,
        second / 60 % 60, second % 60);
    return text;
}

// Record kinds not listed become ALARM_TYPE_ALARM_INPUT_START.
long long AlarmTypeOfRecord(int kind)
{
    switch (kind) {
    case RECORD_TYPE_MOTION:
        return ALARM_TYPE_MOTION_START;
    case RECORD_TYPE_VIDEO_LOSS:
        return ALARM_TYPE_VIDEO_LOSS_START;
    case RECORD_TYPE_VCA_AUDIO:
        return ALARM_TYPE_AUDIO_START;
    case RECORD_TYPE_VCA_FACE:
        return ALARM_TYPE_FACE_DETECTION;
    case RECORD_TYPE_VCA_CROSS_LINE:
        return ALARM_TYPE_CROSS_LINE;
    case RECORD_TYPE_VCA_INTRUSION:
        return ALARM_TYPE_INTRUSION;
    case RECORD_TYPE_VCA_DEFOCUS:
        return ALARM_TYPE_DEFOCUS_START;
    case RECORD_TYPE_VCA_SCENE_CHANGE:
        return ALARM_TYPE_SCENE_CHANGE;
    case RECORD_TYPE_VCA_AUTO_TRACKING:
        return ALARM_TYPE_AUTO_TRACKING;
    default:
        return ALARM_TYPE_ALARM_INPUT_START;
    }
}

QString Utf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

std::string Line(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// Numeric ids are written as strings, so 64-bit values beyond a double's exact range survive the
// JSON round trip; Num reads them back.
std::string AlarmLine(const CAlarmBean& a)
{
    QJsonObject o;
    o["id"] = QString::number(a.alarmId);
    o["t"] = QString::number(a.alarmType);
    o["st"] = QString::number(a.subType);
    o["lv"] = a.alarmLevel;
    o["g"] = a.alarmGroup;
    o["src"] = QString::number(a.sourceId);
    o["dev"] = QString::number(a.devId);
    o["org"] = QString::number(a.orgId);
    o["time"] = Utf8(a.alarmTime);
    o["sn"] = Utf8(a.sourceName);
    o["dn"] = Utf8(a.devName);
    o["on"] = Utf8(a.orgName);
    o["cs"] = a.checkStatus;
    o["cu"] = Utf8(a.checkUser);
    o["ct"] = Utf8(a.checkTime);
    o["rm"] = Utf8(a.remark);
    return Line(o);
}

// Keyed "c" rather than "id" so the loader tells check lines from alarm lines.
std::string CheckLine(long long id, const std::string& user, const std::string& time, const std::string& remark)
{
    QJsonObject o;
    o["c"] = QString::number(id);
    o["cu"] = Utf8(user);
    o["ct"] = Utf8(time);
    o["rm"] = Utf8(remark);
    return Line(o);
}

long long Num(const QJsonValue& v)
{
    // A value that is not a numeric string reads as 0, which the loader counts as a bad alarm
    // line.
    return v.toString().toLongLong();
}

std::string Str(const QJsonValue& v)
{
    return v.toString().toStdString();
}

// Numbers of a "1,2,3" value; false when any is not a number. An empty value
// gives an empty set, which matches nothing.
bool ReadList(const std::string& value, std::set<long long>& out)
{
    out.clear();
    if (value.empty())
        return true;
    for (const QString& part : QString::fromStdString(value).split(QLatin1Char(','))) {
        bool ok = false;
        const long long n = part.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        out.insert(n);
    }
    return true;
}

// Built from the query items. A later type, sub-type or level item replaces the earlier list,
// while time items only narrow from and to; the by* flags tell an empty list that matches nothing
// from no filter at all.
struct Filter {
    long long from = LLONG_MIN;
    long long to = LLONG_MAX;
    bool byType = false;
    std::set<long long> types;
    bool bySubType = false;
    std::set<long long> subTypes;
    bool byLevel = false;
    std::set<long long> levels;
    int status = -1;
    bool byUser = false;
    std::string user;
    bool bySource = false;
    QString source;

    bool Read(const CAlarmQueryCond& cond)
    {
        for (const CAlarmQueryCondItem& item : cond.items) {
            bool ok = true;
            switch (item.field) {
            case ALARM_FIELD_TIME:
                // A time item with QUERY_OP_END is ignored.
                if (item.oper == QUERY_OP_END)
                    break;
                if (item.oper != QUERY_OP_TIME_FROM && item.oper != QUERY_OP_TIME_TO)
                    return false;
                {
                    const long long secs = QString::fromStdString(item.value).toLongLong(&ok);
                    if (!ok)
                        return false;
                    // Several FROM items keep the latest and several TO items the earliest; from
                    // beyond to then matches nothing.
                    if (item.oper == QUERY_OP_TIME_FROM)
                        from = std::max(from, secs);
                    else
                        to = std::min(to, secs);
                }
                break;
            case ALARM_FIELD_TYPE:
            case ALARM_FIELD_SUB_TYPE:
            case ALARM_FIELD_LEVEL: {
                std::set<long long> values;
                if (item.oper != QUERY_OP_IN_LIST && item.oper != QUERY_OP_EQUAL)
                    return false;
                // EQUAL needs a value, while IN_LIST may be empty and then matches nothing.
                if (item.oper == QUERY_OP_EQUAL && item.value.empty())
                    return false;
                if (!ReadList(item.value, values))
                    return false;
                if (item.field == ALARM_FIELD_TYPE) {
                    byType = true;
                    types = values;
                } else if (item.field == ALARM_FIELD_SUB_TYPE) {
                    bySubType = true;
                    subTypes = values;
                } else {
                    byLevel = true;
                    levels = values;
                }
                break;
            }
            case ALARM_FIELD_SOURCE:
                if (item.oper != QUERY_OP_TEXT_MATCH && item.oper != QUERY_OP_EQUAL)
                    return false;
                bySource = true;
                source = QString::fromUtf8(item.value.c_str());
                break;
            case ALARM_FIELD_CHECK_STATUS:
                if (item.oper != QUERY_OP_EQUAL || (item.value != "0" && item.value != "1"))
                    return false;
                status = item.value == "1" ? 1 : 0;
                break;
            case ALARM_FIELD_CHECK_USER:
                if (item.oper != QUERY_OP_EQUAL)
                    return false;
                byUser = true;
                user = item.value;
                break;
            default:
                return false;
            }
        }
        return true;
    }

    // What an alarm holds as numbers.
    bool MatchesNumbers(long long secs, long long type, long long subType, int level, int checkStatus) const
    {
        // Both time bounds are inclusive.
        if (secs < from || secs > to)
            return false;
        if (byType && !types.count(type))
            return false;
        // The sub-type filter reads the low 32 bits of an id, as the client writes them.
        if (bySubType && !subTypes.count(static_cast<int>(subType)))
            return false;
        if (byLevel && !levels.count(level))
            return false;
        // Any nonzero check status counts as checked.
        if (status >= 0 && (checkStatus != 0) != (status == 1))
            return false;
        return true;
    }
    bool MatchesUser(const std::string& checkUser) const { return !byUser || checkUser == user; }
    bool MatchesSource(const std::string& sourceName) const
    {
        // A case-insensitive substring match on the source name.
        return !bySource || QString::fromUtf8(sourceName.c_str()).contains(source, Qt::CaseInsensitive);
    }
    bool Matches(const CAlarmBean& a, long long secs) const
    {
        return MatchesNumbers(secs, a.alarmType, a.subType, a.alarmLevel, a.checkStatus) && MatchesUser(a.checkUser)
            && MatchesSource(a.sourceName);
    }
};

} // namespace

// Gives the alarm's channel a device event recording of kSpan seconds on each side of the alarm
// time. It is refused when the source has no channel number, is not a known video channel recorded
// on the device, has an unreadable time, or already has an event recording at that instant. The
// result is what SetDay returned.
bool AddAlarmRecording(SimSite& site, SimRecords& records, const CAlarmBean& alarm)
{
    constexpr long long kSpan = 30; // seconds each side of the alarm
    CChannelBean chn;
    if (CChannelBean::NumberOf(alarm.sourceId) <= 0 || site.Channel(alarm.sourceId, chn) != SVC_OK
        || chn.type != CHANNEL_TYPE_VIDEO || !(chn.attribute & CHANNEL_ATTR_DEVICE_RECORD))
        return false;
    const long long t = ReadSecs(alarm.alarmTime);
    std::list<CRecordBean> found;
    if (t < 0 || records.Search(alarm.sourceId, RECORD_SRC_DEVICE, RECORD_TYPE_EVENT, t, t, found) != SVC_OK
        || !found.empty())
        return false;
    const QDate day = DayOf(t);
    long long dayBegin = 0;
    long long dayEnd = 0;
    DayRange(day, dayBegin, dayEnd);
    std::list<CRecordBean> dayRecords;
    records.Search(alarm.sourceId, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, dayBegin, dayEnd, dayRecords);
    // The span is clipped to the alarm's day, so an alarm at 00:00:10 gets an event recording from
    // midnight to 00:00:40.
    const long long from = std::max(dayBegin, t - kSpan);
    const long long to = std::min(dayEnd, t + kSpan);
    std::list<CRecordBean> merged;
    for (const CRecordBean& r : dayRecords) {
        // Records that begin on another day are left out of the list handed to SetDay.
        if (DayOf(r.beginTime) != day)
            continue;
        if (r.endTime < from || r.beginTime > to) {
            merged.push_back(r);
            continue;
        }
        // Overlapping records are cut around the span. E.g. 09:00 to 11:00 with an alarm at
        // 10:00:00 leaves 09:00:00 to 09:59:29 and 10:00:31 to 11:00:00 around the event 09:59:30
        // to 10:00:30.
        if (r.beginTime < from) {
            CRecordBean before = r;
            before.endTime = from - 1;
            merged.push_back(before);
        }
        if (r.endTime > to) {
            CRecordBean after = r;
            after.beginTime = to + 1;
            merged.push_back(after);
        }
    }
    CRecordBean span;
    span.chnId = alarm.sourceId;
    span.beginTime = from;
    span.endTime = to;
    span.recordSrc = RECORD_SRC_DEVICE;
    span.recordType = RECORD_TYPE_EVENT;
    merged.push_back(span);
    // SetDay gets the day's records in order of start.
    merged.sort([](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
    return records.SetDay(alarm.sourceId, RECORD_SRC_DEVICE, day, merged) == SVC_OK;
}

SimAlarmHistory::SimAlarmHistory(SimSite& site)
    : m_site(site)
{
}

SimAlarmHistory::~SimAlarmHistory()
{
    // Lines still pending are written before the history goes.
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
}

QString SimAlarmHistory::FilePath()
{
    // Read anew on each call, so EnsureLoadedLocked notices when the data folder changes.
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("alarm_history.jsonl");
}

bool SimAlarmHistory::IsGeneratedId(long long id)
{
    // Stored ids are positive and never carry bit 62, as AddMany refuses such ids.
    return id > 0 && (id & kGeneratedBit) != 0;
}

void SimAlarmHistory::EnsureLoadedLocked()
{
    const QString path = FilePath();
    if (m_loaded && path == m_path)
        return;
    if (m_loaded)
        FlushLocked(); // to the old folder's file
    ForgetLocked();
    m_path = path;
    m_loaded = true;
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        ORVANE_LOG(4, "Alarm history %s unreadable: %s", qPrintable(path), qPrintable(file.errorString()));
        return;
    }
    int bad = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A last line without a newline is counted as bad and reading stops there.
        if (!line.endsWith('\n')) {
            ++bad; // a write cut short
            break;
        }
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains(QStringLiteral("id"))) {
            CAlarmBean a;
            a.alarmId = Num(o["id"]);
            a.alarmType = Num(o["t"]);
            a.subType = Num(o["st"]);
            a.alarmLevel = o["lv"].toInt();
            a.alarmGroup = o["g"].toInt();
            a.sourceId = Num(o["src"]);
            a.devId = Num(o["dev"]);
            a.orgId = Num(o["org"]);
            a.alarmTime = Str(o["time"]);
            a.sourceName = Str(o["sn"]);
            a.devName = Str(o["dn"]);
            a.orgName = Str(o["on"]);
            a.checkStatus = o["cs"].toInt();
            a.checkUser = Str(o["cu"]);
            a.checkTime = Str(o["ct"]);
            a.remark = Str(o["rm"]);
            // Alarm lines with an id of 0 or less are counted as bad.
            if (a.alarmId > 0)
                PutLocked(a);
            else
                ++bad;
        } else if (o.contains(QStringLiteral("c"))) {
            const long long id = Num(o["c"]);
            Ack c { Str(o["cu"]), Str(o["ct"]), Str(o["rm"]) };
            // A check line marks a stored alarm as checked with its ack, or is kept in m_genChecks
            // for a generated id; for any other id, such as an alarm already dropped, it is
            // ignored.
            if (Record* r = FindLocked(id)) {
                r->checkStatus = 1;
                SetAckLocked(id, std::move(c));
            } else if (IsGeneratedId(id)) {
                m_genChecks[id] = c;
            }
        } else {
            ++bad;
        }
    }
    if (bad)
        ORVANE_LOG(3, "Alarm history: %d unreadable line(s) left out", bad);
    // The file may hold more than kMaxStored because rewrites wait for kTrimChunk trims, so the
    // oldest are dropped here.
    while (m_records.size() > kMaxStored)
        DropOldestLocked();
}

void SimAlarmHistory::ForgetLocked()
{
    m_records.clear();
    m_texts.Clear();
    m_times.clear();
    m_acks.clear();
    m_genChecks.clear();
    m_genCache.clear();
    m_result.clear();
    m_resultSession = -1;
}

SimAlarmHistory::Record* SimAlarmHistory::FindLocked(long long id)
{
    // Binary search, relying on m_records staying sorted by id, which PutLocked keeps.
    const auto it = std::lower_bound(
        m_records.begin(), m_records.end(), id, [](const Record& r, long long value) { return r.id < value; });
    return it != m_records.end() && it->id == id ? &*it : nullptr;
}

void SimAlarmHistory::PutLocked(const CAlarmBean& alarm)
{
    Record r;
    r.id = alarm.alarmId;
    r.secs = ReadSecs(alarm.alarmTime);
    long long wall = 0;
    // The time is stored as an offset from the epoch seconds only when the text parses both ways,
    // prints back identically, and the offset lies above kOwnTime and within int32. E.g. in a zone
    // two hours east of UTC the offset is 7200. Any other text is kept whole in m_times.
    const bool usual = ReadWallTime(alarm.alarmTime, wall) && WallTimeText(wall) == alarm.alarmTime
        && wall - r.secs > kOwnTime && wall - r.secs <= INT32_MAX;
    r.wallOffset = usual ? static_cast<int32_t>(wall - r.secs) : kOwnTime;
    r.alarmType = alarm.alarmType;
    r.subType = alarm.subType;
    r.sourceId = alarm.sourceId;
    r.devId = alarm.devId;
    r.orgId = alarm.orgId;
    r.alarmLevel = alarm.alarmLevel;
    r.alarmGroup = alarm.alarmGroup;
    r.extra1 = alarm.extra1;
    r.extra3 = alarm.extra3;
    r.checkStatus = alarm.checkStatus;
    r.sourceName = m_texts.Index(alarm.sourceName);
    r.devName = m_texts.Index(alarm.devName);
    r.orgName = m_texts.Index(alarm.orgName);
    r.extra2 = m_texts.Index(alarm.extra2);
    // Ids arrive rising; one from an older file or a caller goes to its place.
    if (m_records.empty() || m_records.back().id < r.id) {
        m_records.push_back(r);
    } else {
        const auto it = std::lower_bound(m_records.begin(), m_records.end(), r.id,
            [](const Record& x, long long value) { return x.id < value; });
        if (it != m_records.end() && it->id == r.id)
            *it = r;
        else
            m_records.insert(it, r);
    }
    if (r.wallOffset == kOwnTime)
        m_times[r.id] = alarm.alarmTime;
    else
        m_times.erase(r.id);
    // An all-empty ack removes the entry, so m_acks holds only alarms with something to show.
    SetAckLocked(r.id, Ack { alarm.checkUser, alarm.checkTime, alarm.remark });
}

void SimAlarmHistory::SetAckLocked(long long id, Ack ack)
{
    if (ack.user.empty() && ack.time.empty() && ack.remark.empty())
        m_acks.erase(id);
    else
        m_acks[id] = std::move(ack);
}

CAlarmBean SimAlarmHistory::BeanOfLocked(const Record& r) const
{
    CAlarmBean a;
    a.alarmId = r.id;
    a.alarmType = r.alarmType;
    a.subType = r.subType;
    a.alarmLevel = r.alarmLevel;
    a.alarmGroup = r.alarmGroup;
    a.sourceId = r.sourceId;
    a.devId = r.devId;
    a.orgId = r.orgId;
    a.extra1 = r.extra1;
    // m_times.at relies on every kOwnTime record having its text there, which PutLocked and
    // DropOldestLocked keep together.
    a.alarmTime = r.wallOffset == kOwnTime ? m_times.at(r.id) : WallTimeText(r.secs + r.wallOffset);
    a.sourceName = m_texts.Text(r.sourceName);
    a.devName = m_texts.Text(r.devName);
    a.orgName = m_texts.Text(r.orgName);
    a.extra2 = m_texts.Text(r.extra2);
    a.checkStatus = r.checkStatus;
    const auto ack = m_acks.find(r.id);
    if (ack != m_acks.end()) {
        a.checkUser = ack->second.user;
        a.checkTime = ack->second.time;
        a.remark = ack->second.remark;
    }
    a.extra3 = r.extra3;
    return a;
}

void SimAlarmHistory::DropOldestLocked()
{
    const Record& r = m_records.front();
    if (r.wallOffset == kOwnTime)
        m_times.erase(r.id);
    // The check for emptiness skips a map lookup in the common case of no acks.
    if (!m_acks.empty())
        m_acks.erase(r.id);
    m_records.pop_front();
}

// Names of alarms trimmed away would otherwise stay for the whole session.
void SimAlarmHistory::CompactTextsLocked()
{
    // Builds a fresh table holding only the names still in use and updates each record's indexes
    // in place.
    TextTable live;
    for (Record& r : m_records) {
        r.sourceName = live.Index(m_texts.Text(r.sourceName));
        r.devName = live.Index(m_texts.Text(r.devName));
        r.orgName = live.Index(m_texts.Text(r.orgName));
        r.extra2 = live.Index(m_texts.Text(r.extra2));
    }
    m_texts = std::move(live);
}

void SimAlarmHistory::FlushLocked()
{
    FlushJsonLines(m_path, m_pending, "Alarm history");
}

void SimAlarmHistory::RewriteLocked()
{
    CompactTextsLocked();
    QString error;
    // The rewritten file holds every stored alarm line followed by the generated alarms' check
    // lines; stored acks ride on the alarm lines.
    const auto lines = [this](const JsonLineSink& take) {
        for (const Record& r : m_records) {
            if (!take(AlarmLine(BeanOfLocked(r))))
                return;
        }
        for (const auto& entry : m_genChecks) {
            if (!take(CheckLine(entry.first, entry.second.user, entry.second.time, entry.second.remark)))
                return;
        }
    };
    if (!RewriteJsonLines(m_path, lines, error)) {
        ORVANE_LOG(4, "Alarm history not rewritten: %s", qPrintable(error));
        return;
    }
    // Pending lines are cleared only after a successful rewrite; on failure they remain for the
    // next flush.
    m_pending.clear();
}

void SimAlarmHistory::TrimLocked()
{
    if (m_records.size() <= kMaxStored)
        return;
    // The file holds the dropped alarms until a chunk of them has gathered.
    while (m_records.size() > kMaxStored)
        DropOldestLocked();
    // m_dropped counts trims, one per added alarm beyond the limit, so the file is rewritten after
    // every kTrimChunk such alarms. Pending lines go out first, then the rewrite replaces the file
    // with what is kept.
    if (++m_dropped >= kTrimChunk) {
        m_dropped = 0;
        FlushLocked();
        RewriteLocked();
    }
}

void SimAlarmHistory::Add(const CAlarmBean& alarm)
{
    AddMany({ alarm });
}

void SimAlarmHistory::AddMany(const std::vector<CAlarmBean>& alarms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    for (const CAlarmBean& alarm : alarms) {
        // Ids of 0 or less and those with the generated bit are skipped, so stored and generated
        // ids never collide.
        if (alarm.alarmId <= 0 || IsGeneratedId(alarm.alarmId))
            continue;
        PutLocked(alarm);
        m_pending.push_back(AlarmLine(alarm));
        TrimLocked();
    }
    // Lines go out in batches of kWriteBatch; fewer wait in memory until Flush, Check, Unload, a
    // trim or destruction.
    if (m_pending.size() >= kWriteBatch)
        FlushLocked();
}

const std::vector<CAlarmBean>& SimAlarmHistory::GeneratedDayLocked(long long chnId, long long julianDay)
{
    const auto key = std::make_pair(chnId, julianDay);
    auto it = m_genCache.find(key);
    const QDate day = QDate::fromJulianDay(julianDay);
    // Past days come from the cache; today's list is made again on each call, as alarms appear
    // while the clock moves.
    const bool today = day == QDate::currentDate();
    if (it != m_genCache.end() && !today)
        return it->second;
    std::vector<CAlarmBean>& out = m_genCache[key];
    out.clear();
    CChannelBean chn;
    CDeviceBean dev;
    // An unknown channel or device leaves an empty list, which stays cached for a past day.
    if (m_site.Channel(chnId, chn) != SVC_OK || m_site.Device(chn.devId, dev) != SVC_OK)
        return out;
    COrgBean org;
    m_site.Org(dev.orgId, org);
    const long long now = QDateTime::currentSecsSinceEpoch();
    int index = 0;
    // Only event kinds beginning on the day count, at most kMaxPerDay of them, which fits the
    // 8-bit index. The loop stops at the first record that begins after now.
    for (const CRecordBean& rec : SimRecords::Generate(chnId, RECORD_SRC_CENTER, day)) {
        if (!IsEventKind(rec.recordType) || DayOf(rec.beginTime) != day)
            continue;
        if (index >= kMaxPerDay || rec.beginTime > now)
            break;
        CAlarmBean a;
        a.alarmId = GeneratedId(julianDay, chnId, index++);
        a.alarmType = AlarmTypeOfRecord(rec.recordType);
        a.alarmLevel = SimAlarms::DefaultLevel(a.alarmType);
        a.alarmGroup = SimAlarms::GroupOf(a.alarmType);
        a.sourceId = chnId;
        a.devId = dev.id;
        a.orgId = dev.orgId;
        a.alarmTime = TimeText(rec.beginTime);
        a.sourceName = chn.name;
        a.devName = dev.name;
        a.orgName = org.name;
        out.push_back(a);
    }
    return out;
}

bool SimAlarmHistory::BeanLocked(long long id, CAlarmBean& alarm)
{
    if (const Record* r = FindLocked(id)) {
        alarm = BeanOfLocked(*r);
        return true;
    }
    if (!IsGeneratedId(id) || m_genDays <= 0)
        return false;
    long long jd = 0;
    long long chnId = 0;
    int index = 0;
    DecodeGenerated(id, jd, chnId, index);
    // Today's list grows with the clock: made again only when it lacks the alarm.
    const auto cached = m_genCache.find(std::make_pair(chnId, jd));
    // A cached entry is used only when it holds this id at this index; otherwise the day is made
    // again, which for today may add it.
    const bool inCache = cached != m_genCache.end() && index < static_cast<int>(cached->second.size())
        && cached->second[index].alarmId == id;
    const std::vector<CAlarmBean>& day = inCache ? cached->second : GeneratedDayLocked(chnId, jd);
    // An index beyond the list or another id there means the alarm is not there, e.g. after the
    // channel's recordings changed.
    if (index >= static_cast<int>(day.size()) || day[index].alarmId != id)
        return false;
    alarm = day[index];
    auto check = m_genChecks.find(id);
    if (check != m_genChecks.end()) {
        alarm.checkStatus = 1;
        alarm.checkUser = check->second.user;
        alarm.checkTime = check->second.time;
        alarm.remark = check->second.remark;
    }
    return true;
}

int SimAlarmHistory::MatchLocked(const CAlarmQueryCond& cond, std::vector<Ref>& refs)
{
    Filter filter;
    if (!filter.Read(cond))
        return SVC_ERR_INVALID_ARG;
    EnsureLoadedLocked();
    refs.clear();
    // Whether a name matches is decided once per name, not once per alarm.
    std::vector<signed char> sourceMatches(filter.bySource ? m_texts.Size() : 0, -1);
    static const std::string kNoUser;
    for (const Record& r : m_records) {
        if (!filter.MatchesNumbers(r.secs, r.alarmType, r.subType, r.alarmLevel, r.checkStatus))
            continue;
        if (filter.byUser) {
            const auto ack = m_acks.find(r.id);
            if (!filter.MatchesUser(ack != m_acks.end() ? ack->second.user : kNoUser))
                continue;
        }
        if (filter.bySource) {
            signed char& matches = sourceMatches[r.sourceName];
            if (matches < 0)
                matches = filter.MatchesSource(m_texts.Text(r.sourceName)) ? 1 : 0;
            if (!matches)
                continue;
        }
        refs.push_back({ r.secs, r.id });
    }
    // Generated alarms are added only while generation is on and the time range is not empty.
    if (m_genDays > 0 && filter.from <= filter.to) {
        const long long today = QDate::currentDate().toJulianDay();
        // E.g. m_genDays 7 covers today and the six days before it, further narrowed by the
        // filter's from and to.
        long long first = today - m_genDays + 1;
        long long last = today;
        if (filter.from != LLONG_MIN)
            first = std::max(first, QDateTime::fromSecsSinceEpoch(filter.from).date().toJulianDay());
        if (filter.to != LLONG_MAX)
            last = std::min(last, QDateTime::fromSecsSinceEpoch(filter.to).date().toJulianDay());
        std::vector<long long> channels;
        for (long long devId : m_site.DeviceIds()) {
            std::list<CChannelBean> chns;
            m_site.Channels(devId, CHANNEL_TYPE_VIDEO, chns);
            for (const CChannelBean& chn : chns) {
                // Only channel numbers 1 to 255 can be packed into a generated id.
                if (CChannelBean::NumberOf(chn.id) > 0 && CChannelBean::NumberOf(chn.id) <= 0xFF)
                    channels.push_back(chn.id);
            }
        }
        for (long long jd = first; jd <= last; ++jd) {
            for (long long chnId : channels) {
                for (const CAlarmBean& generated : GeneratedDayLocked(chnId, jd)) {
                    CAlarmBean a = generated;
                    auto check = m_genChecks.find(a.alarmId);
                    if (check != m_genChecks.end()) {
                        a.checkStatus = 1;
                        a.checkUser = check->second.user;
                        a.checkTime = check->second.time;
                        a.remark = check->second.remark;
                    }
                    const long long secs = ReadSecs(a.alarmTime);
                    if (filter.Matches(a, secs))
                        refs.push_back({ secs, a.alarmId });
                }
            }
        }
    }
    // Newest first, with the higher id first on equal times, so pages keep a fixed order.
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
        return a.secs != b.secs ? a.secs > b.secs : a.id > b.id;
    });
    return SVC_OK;
}

int SimAlarmHistory::Count(const CAlarmQueryCond& cond, long long session, int& total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Ref> refs;
    const int rc = MatchLocked(cond, refs);
    if (rc != SVC_OK)
        return rc;
    // Get pages through this snapshot of ids until the next Count; page requests start afresh with
    // it.
    m_result.clear();
    m_result.reserve(refs.size());
    for (const Ref& r : refs)
        m_result.push_back(r.id);
    m_resultSession = session;
    m_pageRequests.clear();
    total = static_cast<int>(m_result.size());
    return SVC_OK;
}

int SimAlarmHistory::Window(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms)
{
    alarms.clear();
    // Negative start or count is refused before the lock is taken.
    if (cond.start < 0 || cond.count < 0)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Ref> refs;
    const int rc = MatchLocked(cond, refs);
    if (rc != SVC_OK)
        return rc;
    // A start past the end gives an empty window.
    const size_t end = std::min(refs.size(), static_cast<size_t>(cond.start) + static_cast<size_t>(cond.count));
    for (size_t i = static_cast<size_t>(cond.start); i < end; ++i) {
        CAlarmBean a;
        // Ids whose alarm cannot be rebuilt are skipped, so a window may come back short.
        if (BeanLocked(refs[i].id, a))
            alarms.push_back(a);
    }
    return SVC_OK;
}

int SimAlarmHistory::Get(long long session, int start, unsigned int count, std::list<CAlarmBean>& alarms)
{
    alarms.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    // Pages are served only to the session of the last Count.
    if (start < 0 || m_resultSession != session)
        return SVC_ERR_INVALID_ARG;
    // Every request is recorded for PageRequests, including those past the result.
    m_pageRequests.emplace_back(start, count);
    const size_t end = std::min(m_result.size(), static_cast<size_t>(start) + count);
    for (size_t i = static_cast<size_t>(start); i < end; ++i) {
        CAlarmBean a;
        if (BeanLocked(m_result[i], a))
            alarms.push_back(a);
    }
    return SVC_OK;
}

int SimAlarmHistory::GetById(long long id, CAlarmBean& alarm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    return BeanLocked(id, alarm) ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int SimAlarmHistory::Check(const std::list<long long>& ids, const std::string& user, const std::string& time,
    const std::string& remark)
{
    if (ids.empty())
        return SVC_ERR_INVALID_ARG;
    // QString::left counts UTF-16 units, so the remark is cut to kMaxRemark of them.
    const std::string kept = QString::fromUtf8(remark.c_str()).left(kMaxRemark).toStdString();
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    // Every id is looked up first, so one unknown id fails the call before any alarm is checked.
    for (long long id : ids) {
        CAlarmBean a;
        if (!BeanLocked(id, a))
            return SVC_ERR_NOT_FOUND;
    }
    for (long long id : ids) {
        if (Record* r = FindLocked(id)) {
            // An alarm already checked keeps its first ack and writes no line; the same holds for
            // generated ids in m_genChecks.
            if (r->checkStatus != 0)
                continue;
            r->checkStatus = 1;
            SetAckLocked(id, Ack { user, time, kept });
        } else {
            if (m_genChecks.count(id))
                continue;
            m_genChecks[id] = Ack { user, time, kept };
        }
        m_pending.push_back(CheckLine(id, user, time, kept));
    }
    // Written at once, so acknowledgements do not wait for a batch.
    FlushLocked();
    return SVC_OK;
}

void SimAlarmHistory::Flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
}

void SimAlarmHistory::Unload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
    m_loaded = false;
    // With m_loaded false, the next call reads the file again.
    ForgetLocked();
}

void SimAlarmHistory::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.clear();
    ForgetLocked();
    // Resets the settings and removes the file; m_loaded stays true with empty state, so nothing
    // is read back from the old file.
    m_genDays = kDefaultGeneratedDays;
    m_pictures = kDefaultPicturesPerAlarm;
    m_path = FilePath();
    m_loaded = true;
    QFile::remove(m_path);
}

std::vector<std::pair<int, unsigned int>> SimAlarmHistory::PageRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pageRequests;
}

size_t SimAlarmHistory::StoredCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    return m_records.size();
}

void SimAlarmHistory::SetGeneratedDays(int days)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative count becomes 0, which turns generation off; the cache is dropped so lists are
    // made again.
    m_genDays = std::max(0, days);
    m_genCache.clear();
}


} // namespace sim
