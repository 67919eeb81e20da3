/*
 * Keeps face passing and alarm records for the simulated site. Stored records are held in memory
 * by id and appended to a JSON-lines file. Generated records are never stored: each is rebuilt on
 * demand from the device, day and index packed into its id. Count builds a newest-first list of
 * matching ids for each session and record type, Get pages through that list and BigPicture
 * fetches one snapshot, both building records and drawing their pictures through RecordLocked. One
 * mutex guards all state, and EnsureLoadedLocked reloads the file whenever the data path has
 * changed.
 */
#include "sim_face_records.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "common_util.h"
#include "service_manager.h"
#include "sim_face.h"
#include "sim_face_runtime.h"
#include "sim_jsonl.h"
#include "sim_like.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Generated ids: the flag, the record type, the day since 1970 (15 bits), the
// device id (31 bits), the record's place in its day (14 bits). Generated
// records come from the first video channel of a face camera.
constexpr long long kGeneratedBit = 1LL << 61;
// Set only for alarm ids. The layout is: flag at bit 61, alarm at bit 60, day at bits 45 to 59,
// device at bits 14 to 44, index at bits 0 to 13.
constexpr long long kAlarmBit = 1LL << 60;
constexpr long long kDayZero = 2440588; // Julian day of 1970-01-01

// Each part is masked to its width, so larger values wrap. Example: a passing on Julian day
// 2440598 (day 10), device 5, index 3 gives kGeneratedBit | 10 << 45 | 5 << 14 | 3.
long long GeneratedId(int type, long long julianDay, long long devId, int index)
{
    return kGeneratedBit | (type == FACE_RECORD_ALARM ? kAlarmBit : 0) | ((julianDay - kDayZero) & 0x7FFF) << 45
        | (devId & 0x7FFFFFFF) << 14 | (index & 0x3FFF);
}

// The inverse of GeneratedId. It does not check the flag bit; IsGeneratedId does that.
void DecodeGenerated(long long id, int& type, long long& julianDay, long long& devId, int& index)
{
    type = (id & kAlarmBit) ? FACE_RECORD_ALARM : FACE_RECORD_PASSING;
    julianDay = ((id >> 45) & 0x7FFF) + kDayZero;
    devId = (id >> 14) & 0x7FFFFFFF;
    index = static_cast<int>(id & 0x3FFF);
}

// Scrambles every input bit across the word, so neighbouring inputs such as consecutive indexes
// give unrelated hashes. Only the low 32 bits are returned.
unsigned int Mix(unsigned long long x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<unsigned int>(x);
}

// Pictures a few records lack or carry broken (flags of the record's hash).
constexpr unsigned int kNoFacePicture = 1;
constexpr unsigned int kBrokenSnapshot = 2;
constexpr unsigned int kNoLibraryPhoto = 4;

// Each flag depends on a different slice of the hash, so the three defects fall on unrelated
// records. About one record in 13 has no face picture, one in 17 a broken snapshot, and one in 19
// no library photo. Example: hash 5 gives 5 % 13 == 5, while the two shifted slices are 0, so the
// flags are kNoFacePicture only.
unsigned int FlagsOf(unsigned int hash)
{
    unsigned int flags = 0;
    if (hash % 13 == 5)
        flags |= kNoFacePicture;
    if ((hash >> 8) % 17 == 7)
        flags |= kBrokenSnapshot;
    if ((hash >> 4) % 19 == 3)
        flags |= kNoLibraryPhoto;
    return flags;
}

// A generated snapshot is an alarm for every fourth one, of a library type by its hash.
bool IsAlarm(unsigned int hash)
{
    // Uses bits from 12 up, so whether a record is an alarm is independent of the picture flags.
    return (hash >> 12) % 4 == 0;
}

int AlarmLibType(unsigned int hash)
{
    // About a third of alarms hit a whitelist; the rest hit a blacklist.
    return (hash >> 16) % 3 == 0 ? FACE_LIB_WHITE : FACE_LIB_BLACK;
}

int AlarmTypeOf(int libType)
{
    return libType == FACE_LIB_WHITE ? ALARM_TYPE_FACE_WHITELIST : ALARM_TYPE_FACE_BLACKLIST;
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

bool Contains(const std::string& field, const QString& needle)
{
    return LikeContains(Utf8(field), needle);
}

// The condition's items; false for a field or operator that records do not know.
struct Filter {
    // Inclusive bounds in seconds since 1970. The defaults let every time through.
    long long from = LLONG_MIN;
    long long to = LLONG_MAX;
    // -1 means no type filter. Any other value admits only alarms whose library type maps to it.
    long long alarmType = -1;
    // -1 means no gender filter; Read allows only 0 or 1 otherwise.
    int gender = -1;
    bool hasSource = false;
    bool hasName = false;
    bool hasId = false;
    bool hasBirth = false;
    QString source;
    QString name;
    QString idNumber;
    QString birth;

    // Each item sets one criterion, and a later item of the same kind replaces an earlier one. An
    // unknown field and operator pair, or a number that does not parse, fails the whole condition.
    // A time item with QUERY_OP_END is accepted and ignored.
    bool Read(const CAlarmQueryCond& cond)
    {
        for (const CAlarmQueryCondItem& item : cond.items) {
            bool ok = true;
            const QString value = Utf8(item.value);
            if (item.field == ALARM_FIELD_TIME && item.oper == QUERY_OP_TIME_FROM) {
                from = value.toLongLong(&ok);
            } else if (item.field == ALARM_FIELD_TIME && item.oper == QUERY_OP_TIME_TO) {
                to = value.toLongLong(&ok);
            } else if (item.field == ALARM_FIELD_TIME && item.oper == QUERY_OP_END) {
            } else if (item.field == ALARM_FIELD_TYPE && item.oper == QUERY_OP_EQUAL) {
                alarmType = value.toLongLong(&ok);
            } else if (item.field == FACE_FIELD_MEMBER_GENDER && item.oper == QUERY_OP_EQUAL) {
                gender = value.toInt(&ok);
                ok = ok && (gender == 0 || gender == 1);
            } else if (item.oper == QUERY_OP_TEXT_MATCH && item.field == ALARM_FIELD_SOURCE) {
                hasSource = true;
                source = value;
            } else if (item.oper == QUERY_OP_TEXT_MATCH && item.field == FACE_FIELD_MEMBER_NAME) {
                hasName = true;
                name = value;
            } else if (item.oper == QUERY_OP_TEXT_MATCH && item.field == FACE_FIELD_MEMBER_ID_NUMBER) {
                hasId = true;
                idNumber = value;
            } else if (item.oper == QUERY_OP_TEXT_MATCH && item.field == FACE_FIELD_MEMBER_BIRTH) {
                hasBirth = true;
                birth = value;
            } else {
                return false;
            }
            if (!ok)
                return false;
        }
        return true;
    }

    // Member criteria can only match alarms, because passings carry no member.
    bool NeedsMember() const { return hasName || hasId || hasBirth || gender >= 0; }

    // The time is passed separately because a generated passing is tested before its record is
    // built; its rec is then empty and only the time is real. Any non-zero stored gender counts as
    // 1.
    bool Matches(const CFaceAlarmLogInfo& rec, int type, long long secs) const
    {
        if (secs < from || secs > to)
            return false;
        if (alarmType >= 0 && (type != FACE_RECORD_ALARM || AlarmTypeOf(rec.libType) != alarmType))
            return false;
        if (hasSource && !Contains(rec.cameraName, source))
            return false;
        if (NeedsMember() && type != FACE_RECORD_ALARM)
            return false;
        if (hasName && !Contains(rec.member.name, name))
            return false;
        if (hasId && !Contains(rec.member.idNumber, idNumber))
            return false;
        if (hasBirth && !Contains(rec.member.birthDate, birth))
            return false;
        if (gender >= 0 && (rec.member.gender != 0 ? 1 : 0) != gender)
            return false;
        return true;
    }
};

// Ids are written as strings, because JSON numbers are doubles and would lose precision on large
// ids. photoData is not written here.
QJsonObject MemberToJson(const CFaceInfo& m)
{
    QJsonObject o;
    o["id"] = QString::number(m.id);
    o["n"] = Utf8(m.name);
    o["g"] = m.gender;
    o["b"] = Utf8(m.birthDate);
    o["co"] = Utf8(m.country);
    o["pr"] = Utf8(m.province);
    o["ci"] = Utf8(m.city);
    o["it"] = m.idType;
    o["no"] = Utf8(m.idNumber);
    o["pf"] = QString::fromLocal8Bit(m.photoFileName.c_str());
    QJsonObject custom;
    for (const auto& v : m.customValues)
        custom[QString::number(v.first)] = Utf8(v.second);
    o["cv"] = custom;
    return o;
}

// Missing keys read as zero or empty, and an id string that does not parse reads as 0.
CFaceInfo MemberFromJson(const QJsonObject& o)
{
    CFaceInfo m;
    m.id = o["id"].toString().toLongLong();
    m.name = o["n"].toString().toStdString();
    m.gender = o["g"].toInt();
    m.birthDate = o["b"].toString().toStdString();
    m.country = o["co"].toString().toStdString();
    m.province = o["pr"].toString().toStdString();
    m.city = o["ci"].toString().toStdString();
    m.idType = o["it"].toInt();
    m.idNumber = o["no"].toString().toStdString();
    m.photoFileName = o["pf"].toString().toLocal8Bit().toStdString();
    const QJsonObject custom = o["cv"].toObject();
    for (auto it = custom.begin(); it != custom.end(); ++it)
        m.customValues[it.key().toLongLong()] = it.value().toString().toStdString();
    return m;
}


// Copies the members of black and white libraries into the slot of their library type, in library
// order. Libraries of other types are skipped. Runs under the site's read access, before the
// caller takes m_mutex.
void ReadMembers(SimSite& site, std::vector<FaceMember> (&byType)[2])
{
    site.ReadData([&](const SiteData& data) {
        for (const FaceLib& lib : data.face.libs) {
            if (lib.info.type == FACE_LIB_BLACK || lib.info.type == FACE_LIB_WHITE)
                byType[lib.info.type].insert(byType[lib.info.type].end(), lib.members.begin(), lib.members.end());
        }
        return 0;
    });
}

} // namespace

// The member pools a generated alarm draws from, gathered fresh for each call.
struct SimFaceRecords::Members {
    std::vector<FaceMember> byType[2];
};

SimFaceRecords::SimFaceRecords(SimSite& site)
    : m_site(site)
{
}

// Pending lines are written out before the object goes away.
SimFaceRecords::~SimFaceRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
}

QString SimFaceRecords::FilePath()
{
    // Read again on each call, so EnsureLoadedLocked notices when the data path changes.
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("face_records.jsonl");
}

bool SimFaceRecords::IsGeneratedId(long long id)
{
    // Requiring a positive id rules out bit 63. Stored ids grow from kFirstFaceId, so in practice
    // they stay below the flag bit.
    return id > 0 && (id & kGeneratedBit) != 0;
}

namespace {

// One compact JSON line per record. The member is written only for alarms. Pictures are written as
// base64 only when asked. "nulls" marks which of the snapshot and face pictures were null rather
// than empty, since base64 loses that difference.
std::string LineOf(const CFaceAlarmLogInfo& r, int type, int variant, bool pictures)
{
    QJsonObject o;
    o["id"] = QString::number(r.id);
    o["ty"] = type;
    o["t"] = r.time;
    o["lt"] = r.libType;
    o["ch"] = QString::number(r.channelId);
    o["cn"] = Utf8(r.cameraName);
    o["sim"] = static_cast<int>(r.similarity);
    o["sf"] = QString::fromLocal8Bit(r.snapFileName.c_str());
    o["ff"] = QString::fromLocal8Bit(r.faceFileName.c_str());
    o["box"] = QStringLiteral("%1,%2,%3,%4").arg(r.faceLeft).arg(r.faceTop).arg(r.faceRight).arg(r.faceBottom);
    o["v"] = variant;
    if (type == FACE_RECORD_ALARM)
        o["m"] = MemberToJson(r.member);
    if (pictures) {
        o["sp"] = QString::fromLatin1(r.snapPicture.toBase64());
        o["fp"] = QString::fromLatin1(r.facePicture.toBase64());
        o["pp"] = QString::fromLatin1(r.member.photoData.toBase64());
        o["nulls"] = (r.snapPicture.isNull() ? 1 : 0) | (r.facePicture.isNull() ? 2 : 0);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace

// Runs before any use of the stored records. If the path has changed, pending lines are flushed
// first, while m_path still names the old file; then every cache tied to the file is cleared. A
// line with a later duplicate id is replaced by it. A line whose id is not positive, or whose type
// is unknown, is rejected.
void SimFaceRecords::EnsureLoadedLocked()
{
    const QString path = FilePath();
    if (m_loaded && path == m_path)
        return;
    if (m_loaded)
        FlushLocked();
    m_stored.clear();
    m_results.clear();
    m_genCache.clear();
    m_photos.clear();
    m_path = path;
    m_loaded = true;
    QString error;
    const int bad = ReadJsonLines(path, [this](const QJsonObject& o) {
        Stored s;
        CFaceAlarmLogInfo& r = s.rec;
        r.id = o["id"].toString().toLongLong();
        s.type = o["ty"].toInt();
        r.time = o["t"].toInt();
        r.libType = o["lt"].toInt();
        r.channelId = o["ch"].toString().toLongLong();
        r.cameraName = o["cn"].toString().toStdString();
        r.similarity = static_cast<unsigned int>(std::max(0, o["sim"].toInt()));
        r.snapFileName = o["sf"].toString().toLocal8Bit().toStdString();
        r.faceFileName = o["ff"].toString().toLocal8Bit().toStdString();
        const QStringList box = o["box"].toString().split(QLatin1Char(','));
        if (box.size() == 4) {
            r.faceLeft = box[0].toInt();
            r.faceTop = box[1].toInt();
            r.faceRight = box[2].toInt();
            r.faceBottom = box[3].toInt();
        }
        s.variant = o["v"].toInt();
        if (o.contains(QStringLiteral("m")))
            r.member = MemberFromJson(o["m"].toObject());
        if (o.contains(QStringLiteral("sp"))) {
            s.keptPictures = true;
            // A picture kept empty stays empty, not missing.
            const auto bytes = [&](const char* key) {
                const QByteArray b = QByteArray::fromBase64(o[QLatin1String(key)].toString().toLatin1());
                return b.isNull() ? QByteArray("") : b;
            };
            // A bit set in "nulls" leaves that picture null, as it was when written.
            const int nulls = o["nulls"].toInt();
            if (!(nulls & 1))
                r.snapPicture = bytes("sp");
            if (!(nulls & 2))
                r.facePicture = bytes("fp");
            // The member photo is restored without the null or empty distinction.
            r.member.photoData = QByteArray::fromBase64(o["pp"].toString().toLatin1());
        }
        if (r.id <= 0 || (s.type != FACE_RECORD_PASSING && s.type != FACE_RECORD_ALARM))
            return false;
        m_stored[r.id] = s;
        return true;
    }, error);
    if (bad < 0)
        ORVANE_LOG(4, "Face records %s unreadable: %s", qPrintable(path), qPrintable(error));
    if (bad > 0)
        ORVANE_LOG(3, "Face records: %d unreadable line(s) left out", bad);
    // The map is ordered by id, so begin() is the oldest record, which is dropped first.
    while (m_stored.size() > kMaxStored)
        m_stored.erase(m_stored.begin());
}

void SimFaceRecords::FlushLocked()
{
    FlushJsonLines(m_path, m_pending, "Face records");
}

// Writes m_stored back in id order, so trimmed records leave the file. Pending lines are already
// in m_stored and are discarded only after a successful rewrite. On failure the old file and the
// pending lines both stay.
void SimFaceRecords::RewriteLocked()
{
    QString error;
    const auto lines = [this](const JsonLineSink& take) {
        for (const auto& entry : m_stored) {
            if (!take(LineOf(entry.second.rec, entry.second.type, entry.second.variant, entry.second.keptPictures)))
                return;
        }
    };
    if (!RewriteJsonLines(m_path, lines, error)) {
        ORVANE_LOG(4, "Face records not rewritten: %s", qPrintable(error));
        return;
    }
    m_pending.clear();
    m_dropped = 0;
}

// Trims kTrimChunk below the limit, not just to it, so the full rewrite runs once per chunk of
// additions instead of on every add past the limit.
void SimFaceRecords::TrimLocked()
{
    if (m_stored.size() <= kMaxStored)
        return;
    while (m_stored.size() > kMaxStored - kTrimChunk) {
        m_stored.erase(m_stored.begin());
        ++m_dropped;
    }
    RewriteLocked();
}

// Stores a record without its pictures. Unlike Store, this does not set keptPictures, so
// RecordLocked redraws the pictures from the variant when they are asked for. Lines are written in
// batches of kWriteBatch.
void SimFaceRecords::AddLive(const CFaceAlarmLogInfo& record, int recordType, int variant)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    Stored s;
    s.rec = record;
    s.rec.snapPicture = QByteArray();
    s.rec.facePicture = QByteArray();
    s.rec.member.photoData = QByteArray();
    s.type = recordType;
    s.variant = variant;
    m_stored[record.id] = s;
    m_pending.push_back(LineOf(s.rec, recordType, variant, false));
    if (m_stored.size() > kMaxStored)
        TrimLocked();
    else if (m_pending.size() >= kWriteBatch)
        FlushLocked();
}

// A record whose id is not positive gets the id after the largest stored one, never below
// kFirstFaceId. Example: if the largest is kFirstFaceId + 4, it gets kFirstFaceId + 5. An existing
// id is replaced. The pictures are kept in the line, and the line is flushed at once.
long long SimFaceRecords::Store(const CFaceAlarmLogInfo& record, int recordType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    Stored s;
    s.rec = record;
    if (s.rec.id <= 0)
        s.rec.id = m_stored.empty() ? kFirstFaceId : std::max(kFirstFaceId, m_stored.rbegin()->first + 1);
    s.type = recordType;
    s.keptPictures = true;
    m_stored[s.rec.id] = s;
    m_pending.push_back(LineOf(s.rec, recordType, 0, true));
    if (m_stored.size() > kMaxStored)
        TrimLocked();
    else
        FlushLocked();
    return s.rec.id;
}

// The same rule Store uses, but the id is not reserved: a Store in between takes it.
long long SimFaceRecords::NextFreeId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    return m_stored.empty() ? kFirstFaceId : std::max(kFirstFaceId, m_stored.rbegin()->first + 1);
}

// Devices whose ids do not fit in 31 bits are skipped, because a generated id holds only 31 bits
// of device id. Channel 1 must exist and be a video channel.
std::vector<std::pair<long long, std::string>> SimFaceRecords::FaceCameras()
{
    // (device id, name of its first video channel) of every face camera.
    std::vector<std::pair<long long, std::string>> cameras;
    m_site.ReadData([&](const SiteData& data) {
        for (const auto& entry : data.devices) {
            const long long devId = entry.first;
            const SimDevice* dev = &entry.second;
            if ((dev->bean.faceCaps & 0x0C) == 0 || devId > 0x7FFFFFFF)
                continue;
            const SimChannel* chn = data.FindChannel(CChannelBean::MakeId(devId, 1));
            if (chn && chn->bean.type == CHANNEL_TYPE_VIDEO)
                cameras.emplace_back(devId, chn->bean.name);
        }
        return 0;
    });
    return cameras;
}

// Counts and times follow from the device and day alone, so the same id always decodes to the same
// entry. An override from SetDayCount wins; otherwise a day with dayHash % 7 == 3 is empty, and
// any other day has 40 to 159 entries. Sorting by time makes the index in an id the entry's place
// in the sorted day. The returned reference lives until that cache entry is erased.
const std::vector<SimFaceRecords::GenEntry>& SimFaceRecords::GenDayLocked(long long devId, long long day)
{
    const auto key = std::make_pair(devId, day);
    auto it = m_genCache.find(key);
    if (it != m_genCache.end())
        return it->second;
    std::vector<GenEntry>& out = m_genCache[key];
    const unsigned int dayHash = Mix(static_cast<unsigned long long>(devId) * 1000003ULL + static_cast<unsigned long long>(day));
    int count = 0;
    const auto set = m_dayCounts.find(key);
    if (set != m_dayCounts.end())
        count = set->second;
    else if (dayHash % 7 != 3) // some days nobody passes
        count = 40 + static_cast<int>(dayHash % 120);
    count = std::max(0, std::min(kMaxPerDay, count));
    // Busy hours weigh most, nights least.
    static const int kWeights[24] = { 1, 1, 1, 1, 1, 2, 4, 9, 12, 8, 6, 7, 10, 8, 6, 6, 7, 10, 12, 8, 5, 3, 2, 1 };
    int sum = 0;
    for (int w : kWeights)
        sum += w;
    // Midnight in local time, so the hours are local hours.
    const QDateTime midnight(QDate::fromJulianDay(day), QTime(0, 0));
    const long long base = midnight.toSecsSinceEpoch();
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const unsigned int h = Mix((static_cast<unsigned long long>(dayHash) << 20) ^ static_cast<unsigned long long>(i));
        int pick = static_cast<int>(h % static_cast<unsigned int>(sum));
        int hour = 0;
        while (pick >= kWeights[hour]) {
            pick -= kWeights[hour];
            ++hour;
        }
        const long long secs = base + hour * 3600 + static_cast<long long>((h >> 8) % 3600);
        out.push_back({ secs, Mix(h) });
    }
    std::sort(out.begin(), out.end(), [](const GenEntry& a, const GenEntry& b) { return a.secs < b.secs; });
    return out;
}

// Caches up to 256 photos, evicting the smallest member id first. A member that no library holds
// is cached as an empty array.
QByteArray SimFaceRecords::PhotoLocked(long long memberId)
{
    const auto it = m_photos.find(memberId);
    if (it != m_photos.end())
        return it->second;
    QByteArray photo;
    m_site.ReadData([&](const SiteData& data) {
        for (const FaceLib& lib : data.face.libs) {
            for (const FaceMember& m : lib.members) {
                if (m.info.id == memberId) {
                    photo = FacePhotoOf(m);
                    return 0;
                }
            }
        }
        return 0;
    });
    if (m_photos.size() >= 256)
        m_photos.erase(m_photos.begin());
    m_photos[memberId] = photo;
    return photo;
}

// Scenes are cached by variant and member, up to 64, so repeated records reuse one drawing. The
// defect flags replace the snapshot with bytes that are not an image, leave the face picture null,
// or drop the library photo.
void SimFaceRecords::DrawLocked(CFaceAlarmLogInfo& rec, int variant, unsigned int flags)
{
    const long long memberId = rec.member.id;
    QByteArray photo;
    if (memberId > 0)
        photo = PhotoLocked(memberId);
    const auto key = std::make_pair(variant, memberId);
    auto it = m_scenes.find(key);
    if (it == m_scenes.end()) {
        const FaceScene scene = DrawFaceScene(variant, photo);
        if (m_scenes.size() >= 64) {
            // The box is erased first, while begin() still names the key of the scene being
            // evicted.
            m_boxes.erase(m_scenes.begin()->first);
            m_scenes.erase(m_scenes.begin());
        }
        it = m_scenes.emplace(key, std::make_pair(scene.scene, scene.face)).first;
        m_boxes[key] = { scene.left, scene.top, scene.right, scene.bottom };
    }
    // The box comes in ten-thousandths, as DrawFaceScene returns it.
    const std::vector<int>& box = m_boxes[key];
    rec.faceLeft = box[0];
    rec.faceTop = box[1];
    rec.faceRight = box[2];
    rec.faceBottom = box[3];
    rec.snapPicture = (flags & kBrokenSnapshot) ? QByteArray("not a picture") : it->second.first;
    rec.facePicture = (flags & kNoFacePicture) ? QByteArray() : it->second.second;
    if (memberId > 0 && !(flags & kNoLibraryPhoto))
        rec.member.photoData = photo;
    else
        rec.member.photoData = QByteArray();
}

// Stored records win. A generated id is rebuilt from its day's entry. Rebuilding fails when
// generation is off, the index is past the day's count, the channel is unknown, an alarm id's
// entry is not an alarm, or the library type has no members. Similarity is 80 to 99 for blacklists
// and 60 to 89 for whitelists.
bool SimFaceRecords::RecordLocked(long long id, const Members& members, bool pictures, CFaceAlarmLogInfo& rec,
    int* typeOut)
{
    const auto stored = m_stored.find(id);
    if (stored != m_stored.end()) {
        rec = stored->second.rec;
        if (typeOut)
            *typeOut = stored->second.type;
        if (pictures && !stored->second.keptPictures)
            DrawLocked(rec, stored->second.variant, 0);
        return true;
    }
    if (!IsGeneratedId(id) || m_genDays <= 0)
        return false;
    int type = 0;
    long long day = 0;
    long long devId = 0;
    int index = 0;
    DecodeGenerated(id, type, day, devId, index);
    const std::vector<GenEntry>& entries = GenDayLocked(devId, day);
    if (index >= static_cast<int>(entries.size()))
        return false;
    const GenEntry& e = entries[static_cast<size_t>(index)];
    rec = CFaceAlarmLogInfo();
    rec.id = id;
    rec.time = static_cast<int>(e.secs);
    rec.channelId = CChannelBean::MakeId(devId, 1);
    CChannelBean chn;
    if (m_site.Channel(rec.channelId, chn) != SVC_OK)
        return false;
    rec.cameraName = chn.name;
    rec.snapFileName = "snap_" + std::to_string(id) + ".jpg";
    rec.faceFileName = "face_" + std::to_string(id) + ".jpg";
    if (type == FACE_RECORD_ALARM) {
        if (!IsAlarm(e.hash))
            return false;
        rec.libType = AlarmLibType(e.hash);
        const std::vector<FaceMember>& pool = members.byType[rec.libType];
        if (pool.empty())
            return false;
        // Hash bits from 20 up choose the member, so the choice shifts when members are added or
        // removed.
        rec.member = pool[(e.hash >> 20) % pool.size()].info;
        rec.member.photoData = QByteArray();
        if (rec.member.photoFileName.empty())
            rec.member.photoFileName = std::to_string(rec.member.id) + ".jpg";
        rec.similarity = rec.libType == FACE_LIB_BLACK ? 80 + (e.hash >> 3) % 20 : 60 + (e.hash >> 3) % 30;
    }
    if (typeOut)
        *typeOut = type;
    if (pictures)
        DrawLocked(rec, static_cast<int>(e.hash % SimFace::kVariants), FlagsOf(e.hash));
    return true;
}

// Members (for alarms only) and cameras are read before m_mutex is taken. Generated days run from
// today back m_genDays days, narrowed to the filter's dates; entries later than now are skipped. A
// passing is built only for a source filter, since time alone decides otherwise. Example: with
// m_genDays 7 and no time filter, days today-6 to today are scanned.
int SimFaceRecords::Count(const CAlarmQueryCond& cond, int recordType, long long session, int& total)
{
    total = 0;
    if (recordType != FACE_RECORD_PASSING && recordType != FACE_RECORD_ALARM)
        return SVC_ERR_INVALID_ARG;
    Filter filter;
    if (!filter.Read(cond))
        return SVC_ERR_INVALID_ARG;
    Members members;
    if (recordType == FACE_RECORD_ALARM) {
        ReadMembers(m_site, members.byType);
    }
    const auto cameras = FaceCameras();
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    std::vector<Ref> refs;
    for (const auto& entry : m_stored) {
        const Stored& s = entry.second;
        if (s.type == recordType && filter.Matches(s.rec, s.type, s.rec.time))
            refs.push_back({ s.rec.time, entry.first });
    }
    if (m_genDays > 0 && filter.from <= filter.to) {
        const long long now = QDateTime::currentSecsSinceEpoch();
        const long long today = QDate::currentDate().toJulianDay();
        long long first = today - m_genDays + 1;
        long long last = today;
        if (filter.from != LLONG_MIN)
            first = std::max(first, QDateTime::fromSecsSinceEpoch(filter.from).date().toJulianDay());
        if (filter.to != LLONG_MAX)
            last = std::min(last, QDateTime::fromSecsSinceEpoch(filter.to).date().toJulianDay());
        for (long long day = first; day <= last; ++day) {
            for (const auto& camera : cameras) {
                const std::vector<GenEntry>& entries = GenDayLocked(camera.first, day);
                for (size_t i = 0; i < entries.size(); ++i) {
                    const GenEntry& e = entries[i];
                    if (e.secs > now || e.secs < filter.from || e.secs > filter.to)
                        continue;
                    if (recordType == FACE_RECORD_ALARM && !IsAlarm(e.hash))
                        continue;
                    const long long id = GeneratedId(recordType, day, camera.first, static_cast<int>(i));
                    CFaceAlarmLogInfo rec;
                    if (recordType == FACE_RECORD_ALARM || filter.hasSource) {
                        if (!RecordLocked(id, members, false, rec, nullptr))
                            continue;
                    }
                    if (filter.Matches(rec, recordType, e.secs))
                        refs.push_back({ e.secs, id });
                }
            }
        }
    }
    // Newest first; equal times put the larger id first, so the order is stable between calls.
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
        return a.secs != b.secs ? a.secs > b.secs : a.id > b.id;
    });
    // One list per session and type, at most 16 in all; the smallest key is evicted first.
    const auto key = std::make_pair(session, recordType);
    m_results.erase(key);
    if (m_results.size() >= 16)
        m_results.erase(m_results.begin());
    m_results[key] = std::move(refs);
    total = static_cast<int>(std::min<size_t>(m_results[key].size(), INT_MAX));
    return SVC_OK;
}

// Returns the slice from start of the list that Count left for this session and type. Example:
// with 25 refs, start 20 and count 10 yield entries 20 to 24. If there is no such list, or count
// is not positive, the result is empty.
int SimFaceRecords::Get(long long session, int start, int count, int recordType,
    std::list<CFaceAlarmLogInfo>& list)
{
    list.clear();
    if (start < 0)
        return SVC_ERR_INVALID_ARG;
    Members members;
    ReadMembers(m_site, members.byType);
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    const auto it = m_results.find(std::make_pair(session, recordType));
    if (it == m_results.end() || count <= 0)
        return SVC_OK;
    const std::vector<Ref>& refs = it->second;
    const size_t end = std::min(refs.size(), static_cast<size_t>(start) + static_cast<size_t>(count));
    for (size_t i = static_cast<size_t>(start); i < end; ++i) {
        CFaceAlarmLogInfo rec;
        // A record gone since the count (trimmed, libraries changed) is left out.
        if (RecordLocked(refs[i].id, members, true, rec, nullptr))
            list.push_back(std::move(rec));
    }
    return SVC_OK;
}

// Only snapPicture is replaced. A generated or live record's snapshot is redrawn, or taken from
// the scene cache.
int SimFaceRecords::BigPicture(CFaceAlarmLogInfo& record)
{
    Members members;
    ReadMembers(m_site, members.byType);
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    CFaceAlarmLogInfo full;
    if (!RecordLocked(record.id, members, true, full, nullptr))
        return SVC_ERR_NOT_FOUND;
    record.snapPicture = full.snapPicture;
    return SVC_OK;
}

// The override applies per device, found from the channel; a negative count removes it. That day's
// cache is dropped so the next read regenerates it. Id lists already built by Count keep their old
// ids.
void SimFaceRecords::SetDayCount(long long chnId, long long julianDay, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto key = std::make_pair(CChannelBean::DevIdOf(chnId), julianDay);
    if (count < 0)
        m_dayCounts.erase(key);
    else
        m_dayCounts[key] = std::min(count, kMaxPerDay);
    m_genCache.erase(key);
}

// 0 or less turns generated records off.
void SimFaceRecords::SetGeneratedDays(int days)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_genDays = std::max(0, days);
}

void SimFaceRecords::Flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
}

// Pending lines are written, then the stored records are forgotten until the next call reloads the
// file. The generated and scene caches survive.
void SimFaceRecords::Unload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FlushLocked();
    m_loaded = false;
    m_stored.clear();
    m_results.clear();
    m_photos.clear();
}

// Pending lines are discarded unwritten, the file is deleted, and overrides and the generated days
// return to their defaults.
void SimFaceRecords::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.clear();
    m_stored.clear();
    m_results.clear();
    m_genCache.clear();
    m_dayCounts.clear();
    m_photos.clear();
    m_scenes.clear();
    m_boxes.clear();
    m_genDays = kDefaultGeneratedDays;
    m_dropped = 0;
    m_loaded = false;
    QFile::remove(FilePath());
}

size_t SimFaceRecords::StoredCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureLoadedLocked();
    return m_stored.size();
}

} // namespace sim
