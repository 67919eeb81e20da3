// site.json "recordings": tags, locks, central, local recordings and snapshots.
#include "sim_records.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

double Num(long long v)
{
    return static_cast<double>(v);
}

constexpr long long kTimeLimit = 253402300799LL; // 9999-12-31

QJsonObject RecordToJson(const CRecordBean& r)
{
    return QJsonObject { { "chnId", Num(r.chnId) }, { "begin", Num(r.beginTime) }, { "end", Num(r.endTime) },
        { "src", r.recordSrc }, { "type", r.recordType }, { "file", Str(r.filePath) } };
}

// A record needs its channel and begin; false (noted) without them.
bool RecordFromJson(const QJsonValue& v, const char* what, CRecordBean& r, JsonFields& fields)
{
    // A non-object entry becomes an empty object, so both checks below fail and the entry is noted
    // and dropped.
    const QJsonObject o = v.toObject();
    if (!JsonWholeNumber(o.value(QLatin1String("chnId")), 1, kJsonIdLimit, r.chnId)
        || !JsonWholeNumber(o.value(QLatin1String("begin")), 0, kTimeLimit, r.beginTime)) {
        fields.Replaced(what, v, QStringLiteral("nothing"));
        return false;
    }
    // The end defaults to the begin; -1 is accepted and marks a recording still open, which the
    // loader later closes for central recordings.
    r.endTime = fields.Number(o, "end", r.beginTime, -1, kTimeLimit);
    r.recordSrc = fields.Int(o, "src", RECORD_SRC_CENTER, 1, 8);
    r.recordType = fields.Int(o, "type", RECORD_TYPE_NORMAL, 0, RECORD_TYPE_ALL);
    r.filePath = fields.Str(o, "file");
    return true;
}

} // namespace

// Writes every list in full; a "shown" value is added only to local recordings whose file path has
// an entry in localShown.
QJsonObject RecordsToJson(const RecordsData& data)
{
    QJsonArray tags;
    for (const CPlaybackTagInfo& t : data.tags) {
        tags.append(QJsonObject { { "chnId", Num(t.chnId) }, { "id", Str(t.tagId) }, { "time", Num(t.time) },
            { "name", Str(t.name) } });
    }
    QJsonArray locks;
    for (const CPlaybackLockInfo& l : data.locks) {
        locks.append(QJsonObject { { "chnId", Num(l.chnId) }, { "src", static_cast<int>(l.recordSrc) },
            { "id", Str(l.lockId) }, { "begin", Num(l.beginTime) }, { "end", Num(l.endTime) },
            { "description", Str(l.description) } });
    }
    QJsonArray manual;
    for (const CRecordBean& r : data.manual)
        manual.append(RecordToJson(r));
    QJsonArray local;
    for (const CRecordBean& r : data.local) {
        QJsonObject o = RecordToJson(r);
        // localShown is keyed by file path, so two local records with the same path carry the same
        // shown value.
        const auto shown = data.localShown.find(r.filePath);
        if (shown != data.localShown.end())
            o.insert(QStringLiteral("shown"), Num(shown->second));
        local.append(o);
    }
    QJsonArray snaps;
    for (const CSnapBean& s : data.snaps)
        snaps.append(QJsonObject { { "chnId", Num(s.ChnId()) }, { "file", Str(s.filePath) },
            { "time", Num(s.captureTime) } });
    return QJsonObject { { "tags", tags }, { "locks", locks }, { "manual", manual }, { "local", local },
        { "snaps", snaps }, { "nextTagId", Num(data.nextTagId) }, { "nextLockId", Num(data.nextLockId) } };
}

RecordsData RecordsFromJson(const QJsonValue& value, JsonFields& fields)
{
    RecordsData data;
    if (value.isUndefined())
        return data; // a site of before recordings were kept
    fields.SetPlace(QStringLiteral("recordings"));
    // A non-object value is noted, and toObject then yields an empty object, so every list below
    // reads as empty.
    if (!value.isObject())
        fields.Replaced("recordings", value, QStringLiteral("none"));
    const QJsonObject root = value.toObject();
    for (const QJsonValue& v : fields.Array(root, "tags")) {
        const QJsonObject o = v.toObject();
        CPlaybackTagInfo t;
        // A tag needs a channel, a time of at least 1 and a non-empty id; otherwise it is noted
        // and dropped.
        if (!JsonWholeNumber(o.value(QLatin1String("chnId")), 1, kJsonIdLimit, t.chnId)
            || !JsonWholeNumber(o.value(QLatin1String("time")), 1, kTimeLimit, t.time)
            || fields.Str(o, "id").empty()) {
            fields.Replaced("tags", v, QStringLiteral("nothing"));
            continue;
        }
        t.tagId = fields.Str(o, "id");
        t.name = fields.Str(o, "name");
        data.tags.push_back(t);
    }
    for (const QJsonValue& v : fields.Array(root, "locks")) {
        const QJsonObject o = v.toObject();
        CPlaybackLockInfo l;
        // A lock must end after it begins: with begin 100 the end must be at least 101.
        if (!JsonWholeNumber(o.value(QLatin1String("chnId")), 1, kJsonIdLimit, l.chnId)
            || !JsonWholeNumber(o.value(QLatin1String("begin")), 1, kTimeLimit, l.beginTime)
            || !JsonWholeNumber(o.value(QLatin1String("end")), l.beginTime + 1, kTimeLimit, l.endTime)) {
            fields.Replaced("locks", v, QStringLiteral("nothing"));
            continue;
        }
        l.recordSrc = static_cast<unsigned int>(fields.Int(o, "src", RECORD_SRC_CENTER, 1, 8));
        l.lockId = fields.Str(o, "id");
        l.description = fields.Str(o, "description");
        data.locks.push_back(l);
    }
    for (const QJsonValue& v : fields.Array(root, "manual")) {
        CRecordBean r;
        if (RecordFromJson(v, "manual", r, fields))
            data.manual.push_back(r);
    }
    for (const QJsonValue& v : fields.Array(root, "local")) {
        CRecordBean r;
        if (!RecordFromJson(v, "local", r, fields))
            continue;
        data.local.push_back(r);
        const QJsonObject o = v.toObject();
        // Only a local record that carries "shown" gets an entry; a bad value falls back to its
        // begin time.
        if (o.contains(QLatin1String("shown")))
            data.localShown[r.filePath] = fields.Number(o, "shown", r.beginTime, 0, kTimeLimit);
    }
    for (const QJsonValue& v : fields.Array(root, "snaps")) {
        const QJsonObject o = v.toObject();
        long long chnId = 0;
        CSnapBean s;
        // A snapshot needs a channel and a file; a missing time defaults to 0.
        if (!JsonWholeNumber(o.value(QLatin1String("chnId")), 1, kJsonIdLimit, chnId)
            || fields.Str(o, "file").empty()) {
            fields.Replaced("snaps", v, QStringLiteral("nothing"));
            continue;
        }
        s.SetChnId(chnId);
        s.filePath = fields.Str(o, "file");
        s.captureTime = fields.Number(o, "time", 0, 0, kTimeLimit);
        data.snaps.push_back(s);
    }
    // Ids go on after the highest kept, whatever the counters say.
    data.nextTagId = fields.Number(root, "nextTagId", 1, 1, kJsonIdLimit);
    data.nextLockId = fields.Number(root, "nextLockId", 1, 1, kJsonIdLimit);
    // Tag ids are parsed as numbers. For example, kept tags "3" and "7" with a stored nextTagId of
    // 5 give 8. An id that does not parse counts as 0 and so only asks for at least 1.
    for (const CPlaybackTagInfo& t : data.tags)
        data.nextTagId = std::max(data.nextTagId, QString::fromStdString(t.tagId).toLongLong() + 1);
    for (const CPlaybackLockInfo& l : data.locks)
        data.nextLockId = std::max(data.nextLockId, QString::fromStdString(l.lockId).toLongLong() + 1);
    // A central recording still open in the file ended when the program did.
    for (CRecordBean& r : data.manual) {
        // An end of -1 becomes the begin, so the recording reads as zero length.
        if (r.endTime < 0)
            r.endTime = r.beginTime;
    }
    return data;
}

} // namespace sim
