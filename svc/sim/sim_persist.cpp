/*
 * Turns a whole SiteData into one compact JSON document and reads it back. Reading rejects the
 * document for structural problems: wrong format, missing arrays, bad or repeated organisations,
 * devices or users, or no administrator who can log in. Values of wrong type or range go through
 * JsonFields, which replaces them and collects notes returned as repairs. Order matters:
 * organisations and groups before the devices that refer to them, all devices before channel
 * links, user-rights migration and the demo network, and the next-id counters last so they pass
 * every id read. Files are read only when regular, written with owner-only rights, and set aside
 * under a timestamped name.
 */
#include "sim_persist.h"
#include "sim_persist_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "json_fields.h"
#include "sim_persist_groupcloud.h"
#include "sim_persist_users.h"
#include "sim_persist_ptz.h"
#include "sim_persist_video.h"
#include "sim_access.h"
#include "sim_recplan.h"
#include "service_manager.h"

namespace sim {
namespace {

// Format 2: today's device codes (device kinds, rights words; cloud recorder
// 36869, door controller 8192). Format 1 files hold the earlier codes.
constexpr int kFormat = 2;

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// A required id: a whole number within the exact range of a JSON double.
bool Id(const QJsonObject& o, const char* key, long long& id)
{
    // The key must hold a whole number within ±kJsonIdLimit; anything else fails the whole entry.
    return JsonWholeNumber(o.value(QLatin1String(key)), -kJsonIdLimit, kJsonIdLimit, id);
}

QJsonObject OrgToJson(const COrgBean& org)
{
    // Ids are written as doubles; they round-trip exactly only within the id limit that reading
    // checks.
    return QJsonObject { { "id", static_cast<double>(org.id) },
        { "parentId", static_cast<double>(org.parentId) }, { "type", org.type }, { "name", Str(org.name) },
        { "sortIndex", org.sortIndex } };
}

bool OrgFromJson(const QJsonObject& o, COrgBean& org, JsonFields& fields)
{
    // Only the two ids can reject an organisation; type, name and sortIndex fall back to defaults.
    if (!Id(o, "id", org.id) || !Id(o, "parentId", org.parentId))
        return false;
    // Labels the notes JsonFields records for the values that follow.
    fields.SetPlace(QStringLiteral("organisation %1").arg(org.id));
    org.type = fields.Int(o, "type", 0);
    org.name = fields.Str(o, "name");
    org.sortIndex = fields.Int(o, "sortIndex", 0);
    return true;
}

QJsonObject ChannelToJson(const SimChannel& chn)
{
    QJsonArray presets;
    for (const CResourceBean& p : chn.presets)
        presets.append(QJsonObject { { "number", static_cast<double>(p.number) }, { "name", Str(p.name) } });
    const CChannelBean& b = chn.bean;
    QJsonArray formats;
    for (int f : b.formats)
        formats.append(f);
    QJsonObject o { { "number", b.number }, { "type", b.type }, { "name", Str(b.name) },
        { "status", b.status }, { "rights", b.rights }, { "ptz", b.ptz }, { "fisheye", b.fisheye },
        { "audioSource", b.audioSource }, { "linkChnId", static_cast<double>(b.linkChnId) },
        { "passengerFlow", b.nPassengerFlow }, { "partitionFlag", b.partitionFlag },
        { "doorState", b.doorState }, { "bellType", b.bellType }, { "interfaceType", b.interfaceType },
        { "formats", formats }, { "outputFormat", b.outputFormat },
        { "logicOrgId", static_cast<double>(b.logicOrgId) }, { "presets", presets },
        { "streamCount", b.streamCount }, { "talkChnId", static_cast<double>(b.talkChnId) },
        { "attribute", b.attribute }, { "pointState", b.pointState } };
    // Written only when there are layouts.
    if (!b.layouts.empty()) {
        QJsonArray layouts;
        for (int l : b.layouts)
            layouts.append(l);
        o.insert(QStringLiteral("layouts"), layouts);
    }
    return o;
}

QJsonObject DeviceToJson(const SimDevice& dev)
{
    QJsonArray channels;
    for (const SimChannel& chn : dev.channels)
        channels.append(ChannelToJson(chn));
    const CDeviceBean& b = dev.bean;
    return QJsonObject { { "id", static_cast<double>(b.id) }, { "orgId", static_cast<double>(b.orgId) },
        { "parentDevId", static_cast<double>(b.parentDevId) }, { "name", Str(b.name) }, { "category", b.category }, { "type", b.type }, { "status", b.status },
        { "rights", dev.rights }, { "faceCaps", b.faceCaps }, { "notice", b.notice }, { "ip", Str(b.ip) },
        { "port", b.port }, { "userName", Str(b.userName) },
        { "password", Str(b.password) }, // already encrypted
        { "model", Str(b.model) }, { "serial", Str(b.serial) }, { "version", Str(b.version) },
        { "displayAddress", Str(b.displayAddress) }, { "addressKind", b.addressKind },
        { "configuration", Str(b.configuration) }, { "channels", channels } };
}

// Output formats 0-26, ascending without repeats.
std::list<int> FormatsFromJson(const QJsonObject& c, JsonFields& fields)
{
    // A std::set sorts and drops repeats, so 5, 3, 5 reads as 3, 5; values outside the range are
    // dropped with a note.
    std::set<int> formats;
    for (const QJsonValue& v : fields.Array(c, "formats")) {
        long long f = 0;
        if (JsonWholeNumber(v, 0, VIDEO_FORMAT_NONE - 1, f))
            formats.insert(static_cast<int>(f));
        else
            fields.Replaced("formats", v, QStringLiteral("nothing"));
    }
    return std::list<int>(formats.begin(), formats.end());
}

std::vector<CResourceBean> PresetsFromJson(const QJsonObject& c, JsonFields& fields)
{
    std::vector<CResourceBean> presets;
    for (const QJsonValue& v : fields.Array(c, "presets")) {
        const QJsonObject p = v.toObject();
        CResourceBean preset;
        // A preset without a usable number is dropped with a note rather than failing the channel.
        if (!JsonWholeNumber(p.value(QLatin1String("number")), 0, kJsonIdLimit, preset.number)) {
            fields.Replaced("presets", v, QStringLiteral("nothing"));
            continue;
        }
        preset.id = preset.number;
        preset.name = fields.Str(p, "name");
        presets.push_back(preset);
    }
    return presets;
}

// False with a reason when the channel cannot be placed (no number, unknown
// kind); values of wrong type or range are replaced and noted.
bool ChannelFromJson(const QJsonValue& v, const SiteData& site, long long devId, SimChannel& chn,
    JsonFields& fields, QString* error)
{
    const QJsonObject c = v.toObject();
    CChannelBean& cb = chn.bean;
    long long number = 0;
    long long kind = 0;
    // A non-object value, a number below 1 or an unknown type fails the channel, and with it the
    // device and the file.
    if (!v.isObject() || !JsonWholeNumber(c.value(QLatin1String("number")), 1, INT_MAX, number)
        || !JsonWholeNumber(c.value(QLatin1String("type")), CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_RING, kind)) {
        *error = QStringLiteral("device %1 has an invalid channel").arg(devId);
        return false;
    }
    cb.number = static_cast<int>(number);
    cb.type = static_cast<int>(kind);
    cb.devId = devId;
    // The channel id is derived from device id and number, so the file needs no id of its own.
    cb.id = CChannelBean::MakeId(devId, cb.number);
    fields.SetPlace(QStringLiteral("device %1 channel %2").arg(devId).arg(cb.number));
    cb.name = fields.Str(c, "name");
    cb.status = fields.Int(c, "status", 0);
    // The default rights depend on the channel type, so the type is set first.
    cb.rights = fields.Int(c, "rights", DefaultChannelRights(cb.type), 0);
    cb.ptz = fields.Int(c, "ptz", 0);
    cb.fisheye = fields.Int(c, "fisheye", 0);
    cb.audioSource = fields.Int(c, "audioSource", 0);
    cb.linkChnId = fields.Number(c, "linkChnId", 0, 0, kJsonIdLimit); // checked once every device is read
    cb.nPassengerFlow = fields.Int(c, "passengerFlow", 0);
    cb.partitionFlag = fields.Int(c, "partitionFlag", 0);
    // An absent key keeps the bean's own initial pointState.
    cb.pointState = fields.Int(c, "pointState", cb.pointState);
    cb.doorState = fields.Int(c, "doorState", DOOR_STATE_CLOSED);
    cb.bellType = fields.Int(c, "bellType", 0);
    cb.interfaceType = fields.Int(c, "interfaceType", 0);
    cb.formats = FormatsFromJson(c, fields);
    cb.outputFormat = fields.Int(c, "outputFormat", VIDEO_FORMAT_NONE, 0, VIDEO_FORMAT_NONE);
    for (const QJsonValue& l : fields.Array(c, "layouts")) {
        long long layout = 0;
        if (JsonWholeNumber(l, VIDEO_LAYOUT_1, VIDEO_LAYOUT_64, layout))
            cb.layouts.push_back(static_cast<int>(layout));
        else
            fields.Replaced("layouts", l, QStringLiteral("nothing"));
    }
    cb.logicOrgId = fields.Number(c, "logicOrgId", kDefaultGroupId, -kJsonIdLimit, kJsonIdLimit);
    // Groups are read before devices, so an unknown group can be replaced by the default group
    // here.
    if (site.groups.find(cb.logicOrgId) == site.groups.end()) {
        fields.Replaced(
            "logicOrgId", c.value(QLatin1String("logicOrgId")), QStringLiteral("the default group"));
        cb.logicOrgId = kDefaultGroupId;
    }
    chn.presets = PresetsFromJson(c, fields);
    // -1: the device type's default, given once the device is read.
    cb.streamCount = fields.Int(c, "streamCount", -1, 0, 3);
    cb.talkChnId = fields.Number(c, "talkChnId", 0, 0, kJsonIdLimit); // checked once every device is read
    // -1 marks "take the default" for DeviceFromJson, like streamCount above.
    cb.attribute = fields.Int(c, "attribute", -1, 0);
    return true;
}

bool DeviceFromJson(
    const QJsonObject& o, const SiteData& site, SimDevice& dev, JsonFields& fields, QString* error)
{
    CDeviceBean& b = dev.bean;
    // A device needs an id from 1 to kMaxDeviceId and an organisation id.
    if (!Id(o, "id", b.id) || b.id < 1 || b.id > kMaxDeviceId || !Id(o, "orgId", b.orgId)) {
        *error = QStringLiteral("device without a valid id or organisation");
        return false;
    }
    if (site.orgs.find(b.orgId) == site.orgs.end()) {
        *error = QStringLiteral("device %1 in unknown organisation %2").arg(b.id).arg(b.orgId);
        return false;
    }
    fields.SetPlace(QStringLiteral("device %1").arg(b.id));
    b.name = fields.Str(o, "name");
    b.parentDevId = fields.Number(o, "parentDevId", 0, 0, kMaxDeviceId);
    b.category
        = fields.Int(o, "category", DEVICE_KIND_ENCODING, DEVICE_KIND_ENCODING, DEVICE_KIND_DOOR_CONTROL);
    // 2 lies inside the category range but is not accepted; it becomes DEVICE_KIND_ENCODING with a
    // note.
    if (b.category == 2) { // unused kind
        fields.Replaced("category", 2, QString::number(DEVICE_KIND_ENCODING));
        b.category = DEVICE_KIND_ENCODING;
    }
    b.type = fields.Int(o, "type", 0);
    b.status = fields.Int(o, "status", 0);
    // The default rights are worked out from the bean as read so far.
    dev.rights = fields.Int(o, "rights", DefaultDeviceRights(b), 0);
    b.faceCaps = fields.Int(o, "faceCaps", 0, 0, 255);
    b.notice = fields.Int(o, "notice", 0);
    b.ip = fields.Str(o, "ip");
    b.port = fields.Int(o, "port", 0, 0, 65535);
    b.userName = fields.Str(o, "userName");
    b.password = fields.Str(o, "password");
    dev.clearPassword = LazyClearText::Stored(b.password);
    b.model = fields.Str(o, "model");
    b.serial = fields.Str(o, "serial");
    b.version = fields.Str(o, "version");
    b.displayAddress = fields.Str(o, "displayAddress");
    b.addressKind = fields.Int(o, "addressKind", ADDRESS_KIND_IP, ADDRESS_KIND_IP, ADDRESS_KIND_DDNS);
    b.configuration = fields.Str(o, "configuration");
    // Counted below from the video channels actually read; the file has no such key.
    b.channelCount = 0;

    std::set<int> numbers;
    for (const QJsonValue& v : fields.Array(o, "channels")) {
        SimChannel chn;
        if (!ChannelFromJson(v, site, b.id, chn, fields, error))
            return false;
        // A repeated number would give two channels the same id from MakeId.
        if (!numbers.insert(chn.bean.number).second) {
            *error = QStringLiteral("device %1 has channel %2 twice").arg(b.id).arg(chn.bean.number);
            return false;
        }
        const bool video = chn.bean.type == CHANNEL_TYPE_VIDEO;
        // Defaults that depend on the device type are filled here, where that type is known;
        // non-video channels get 0.
        if (chn.bean.streamCount < 0)
            chn.bean.streamCount = video ? DefaultStreamCount(b.type) : 0;
        if (chn.bean.attribute < 0)
            chn.bean.attribute = video ? DefaultChannelAttribute(b.type) : 0;
        if (video)
            ++b.channelCount;
        // Channels take the device's parentDevId.
        chn.bean.parentDevId = b.parentDevId;
        dev.channels.push_back(chn);
    }
    // Channels end up in number order whatever their order in the file.
    std::sort(dev.channels.begin(), dev.channels.end(),
        [](const SimChannel& a, const SimChannel& c) { return a.bean.number < c.bean.number; });
    return true;
}

// A link to a channel the site does not hold is dropped.
void CheckChannelLinks(SiteData& site, JsonFields& fields)
{
    // Runs after every device is read, because a link may point to a device later in the file.
    for (auto& item : site.devices) {
        for (SimChannel& chn : item.second.channels) {
            fields.SetPlace(QStringLiteral("device %1 channel %2").arg(item.first).arg(chn.bean.number));
            for (auto link : { std::make_pair("linkChnId", &chn.bean.linkChnId),
                     std::make_pair("talkChnId", &chn.bean.talkChnId) }) {
                // 0 means no link and stays as it is.
                if (*link.second == 0 || site.FindChannel(*link.second))
                    continue;
                fields.Replaced(link.first, static_cast<double>(*link.second), QStringLiteral("0"));
                *link.second = 0;
            }
        }
    }
}

QJsonArray IntArray(const std::vector<int>& values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Sorted, without repeats, within 0-max; `fallback` when the key is missing.
std::vector<int> IntSet(
    const QJsonObject& o, const char* key, int max, const std::vector<int>& fallback, JsonFields& fields)
{
    // A missing key gives the fallback, while an empty array gives an empty set.
    if (o.value(QLatin1String(key)).isUndefined())
        return fallback;
    std::set<int> values;
    for (const QJsonValue& item : fields.Array(o, key)) {
        long long n = 0;
        if (JsonWholeNumber(item, 0, max, n))
            values.insert(static_cast<int>(n));
        else
            fields.Replaced(key, item, QStringLiteral("nothing"));
    }
    return std::vector<int>(values.begin(), values.end());
}

QJsonObject UserToJson(const SimUser& u)
{
    // Only the salt, hash and iteration count of the password are stored.
    QJsonObject o { { "id", static_cast<double>(u.id) }, { "name", Str(u.name) }, { "level", u.level },
        { "description", Str(u.description) }, { "salt", Str(u.password.salt) },
        { "hash", Str(u.password.hash) }, { "iterations", u.password.iterations },
        { "hiddenCapabilities", IntArray(u.hiddenCapabilities) },
        { "locked", u.locked }, { "channelRights", ChannelRightsToJson(u.channelRights) } };
    UserRightsToJson(u, o);
    return o;
}

bool UserFromJson(const QJsonObject& o, SimUser& u, JsonFields& fields, bool* legacyRights)
{
    const QJsonValue name = o.value(QLatin1String("name"));
    // Only the id and a non-empty string name can reject a user; everything else has a default.
    if (!Id(o, "id", u.id) || !name.isString() || name.toString().isEmpty())
        return false;
    u.name = name.toString().toStdString();
    fields.SetPlace(QStringLiteral("user %1").arg(name.toString()));
    u.level = fields.Int(o, "level", USER_LEVEL_OPERATOR, USER_LEVEL_SUPER_ADMIN, USER_LEVEL_OPERATOR);
    u.description = fields.Str(o, "description");
    u.password.salt = fields.Str(o, "salt");
    u.password.hash = fields.Str(o, "hash");
    u.password.iterations = fields.Int(o, "iterations", 0, kMinHashIterations, kMaxHashIterations);
    *legacyRights = UserRightsFromJson(o, u, fields);
    // The default depends on the level read above.
    u.hiddenCapabilities = IntSet(o, "hiddenCapabilities", 63, DefaultHiddenCapabilities(u.level), fields);
    u.locked = fields.Bool(o, "locked", false);
    u.channelRights = ChannelRightsFromJson(o, fields);
    return true;
}

// Someone who can log in and manage the site: an unlocked administrator with a usable hash.
bool HasUsableAdministrator(const std::vector<SimUser>& users)
{
    return std::any_of(users.begin(), users.end(), [](const SimUser& u) {
        // Takes USER_LEVEL_ADMIN and any lower-numbered level, so a super administrator also
        // counts.
        return u.level <= USER_LEVEL_ADMIN && !u.locked && IsUsableHash(u.password);
    });
}

template <class Map> long long NextAfter(const Map& map, long long stored)
{
    // The larger of the stored counter and the highest key + 1, at least 2: keys 1 and 5 with 3
    // stored give 6; an empty map with 0 stored gives 2.
    long long next = stored;
    for (const auto& item : map)
        next = std::max(next, item.first + 1);
    return std::max(next, 2LL);
}

} // namespace

QByteArray SiteToJson(const SiteData& site)
{
    QJsonArray orgs;
    for (const auto& item : site.orgs)
        orgs.append(OrgToJson(item.second));
    QJsonArray groups;
    for (const auto& item : site.groups)
        groups.append(OrgToJson(item.second));
    QJsonArray roots;
    for (long long id : site.logicRoots)
        roots.append(static_cast<double>(id));
    QJsonArray devices;
    for (const auto& item : site.devices)
        devices.append(DeviceToJson(item.second));
    QJsonArray users;
    for (const SimUser& u : site.users)
        users.append(UserToJson(u));
    // Stored counters let NextAfter keep a value above ids that are no longer present.
    const QJsonObject next { { "org", static_cast<double>(site.nextOrgId) },
        { "group", static_cast<double>(site.nextGroupId) }, { "device", static_cast<double>(site.nextDevId) },
        { "user", static_cast<double>(site.nextUserId) }, { "view", static_cast<double>(site.nextViewId) },
        { "patrol", static_cast<double>(site.nextPatrolId) } };
    QJsonObject root { { "format", kFormat }, { "next", next }, { "orgs", orgs }, { "groups", groups },
        { "logicRoots", roots }, { "devices", devices }, { "users", users },
        { "sysConfig", SysConfigToJson(site.config) }, { "views", ViewsToJson(site) },
        { "patrols", PatrolsToJson(site) }, { "recordPlans", RecPlansToJson(site.recplans) },
        { "access", AccessToJson(site.access) },
        { "network", NetworkToJson(site.network) },
        { "recordings", RecordsToJson(site.records) },
        { "favourites", FavouritesToJson(site.favourites) }, { "ptz", PtzToJson(site.ptz) },
        { "emap", EmapToJson(site.emap) }, { "face", FaceToJson(site.face) },
        { "vehicle", VehicleToJson(site.vehicle) } };
    GroupCloudToJson(site, root);
    // Written only with channels, and read back only when the key exists.
    if (!site.camcfg.channels.empty())
        root.insert(QStringLiteral("cameraSettings"), CamCfgToJson(site.camcfg));
    root.insert(QStringLiteral("alarmLinkage"), AlarmLinkToJson(site.alarmLink));
    root.insert(QStringLiteral("alarmPlans"), AlarmPlansToJson(site.alarmPlans));
    root.insert(QStringLiteral("videoWalls"), WallsToJson(site.walls));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool SiteFromJson(const QByteArray& json, SiteData& out, QString* error, QStringList* repairs)
{
    QString reason;
    // The caller's error string, or a local one, so reasons can be written without checks.
    QString& why = error ? *error : reason;
    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull() || !doc.isObject()) {
        why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                           : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    long long format = -1;
    // The result is ignored: a missing or non-whole format stays -1 and is reported as unknown.
    JsonWholeNumber(root.value(QLatin1String("format")), 0, INT_MAX, format);
    if (format != kFormat) {
        why = format == 1
            ? QStringLiteral("format 1 holds the earlier device codes")
            : QStringLiteral("unknown format %1").arg(JsonShow(root.value(QLatin1String("format"))));
        return false;
    }
    // These four must be arrays; the other sections are left to their readers' defaults.
    for (const char* key : { "orgs", "groups", "devices", "users" }) {
        if (!root.value(QLatin1String(key)).isArray()) {
            why = QStringLiteral("\"%1\" missing").arg(QLatin1String(key));
            return false;
        }
    }

    // Built locally and moved into out only at the end, so out is unchanged on any failure.
    SiteData site;
    QStringList notes;
    JsonFields fields(&notes);
    for (const char* key : { "orgs", "groups" }) {
        auto& map = QLatin1String(key) == QLatin1String("orgs") ? site.orgs : site.groups;
        for (const QJsonValue& v : root.value(QLatin1String(key)).toArray()) {
            COrgBean org;
            // A repeated id within one map rejects the file.
            if (!OrgFromJson(v.toObject(), org, fields) || !map.emplace(org.id, org).second) {
                why = QStringLiteral("invalid or repeated entry in \"%1\"").arg(QLatin1String(key));
                return false;
            }
        }
    }
    if (site.orgs.find(kPhysicalRootId) == site.orgs.end()
        || site.groups.find(kGroupRootId) == site.groups.end()
        || site.groups.find(kDefaultGroupId) == site.groups.end()) {
        why = QStringLiteral("a root organisation or the default group is missing");
        return false;
    }
    for (const auto& tree :
        { std::make_pair(&site.orgs, kPhysicalRootId), std::make_pair(&site.groups, kGroupRootId) }) {
        const auto& map = *tree.first;
        for (const auto& item : map) {
            const COrgBean& org = item.second;
            const bool isRoot = org.id == tree.second;
            // Each root must have parent 0, and every other entry a parent in the same map.
            if (isRoot ? org.parentId != 0 : map.find(org.parentId) == map.end()) {
                why = QStringLiteral("organisation %1 has no valid parent").arg(org.id);
                return false;
            }
        }
    }
    fields.SetPlace(QString());
    for (const QJsonValue& v : fields.Array(root, "logicRoots")) {
        long long id = 0;
        // Only the physical root or a known group may be a logic root; other entries are dropped
        // with a note.
        if (JsonWholeNumber(v, -kJsonIdLimit, kJsonIdLimit, id)
            && (id == kPhysicalRootId || site.groups.find(id) != site.groups.end()))
            site.logicRoots.push_back(id);
        else
            fields.Replaced("logicRoots", v, QStringLiteral("nothing"));
    }
    for (const QJsonValue& v : root.value(QLatin1String("devices")).toArray()) {
        SimDevice dev;
        // On failure, DeviceFromJson has already written the reason into why.
        if (!DeviceFromJson(v.toObject(), site, dev, fields, &why))
            return false;
        if (!site.devices.emplace(dev.bean.id, dev).second) {
            why = QStringLiteral("device %1 repeated").arg(dev.bean.id);
            return false;
        }
    }
    CheckChannelLinks(site, fields);
    for (const QJsonValue& v : root.value(QLatin1String("users")).toArray()) {
        SimUser user;
        bool legacyRights = false;
        if (!UserFromJson(v.toObject(), user, fields, &legacyRights)) {
            why = QStringLiteral("invalid user entry");
            return false;
        }
        // Migration needs the devices, which are all read by now.
        if (legacyRights)
            MigrateUserRights(user, site, fields);
        site.users.push_back(user);
    }
    // Nobody could log in to manage such a site: it is as good as unreadable.
    if (!HasUsableAdministrator(site.users)) {
        why = QStringLiteral("no administrator can log in (%1 users)").arg(site.users.size());
        return false;
    }
    fields.SetPlace(QString());
    site.config = SysConfigFromJson(fields.Object(root, "sysConfig"), &notes);
    ViewsFromJson(root, site, fields);
    PatrolsFromJson(root, site, fields);
    site.recplans = RecPlansFromJson(root.value(QLatin1String("recordPlans")), fields);
    site.access = AccessFromJson(root.value(QLatin1String("access")), fields);
    // Files from before the simulated network get the demo network of their devices.
    fields.SetPlace(QString());
    // Whether the key exists decides: without it, the demo network is built from the devices just
    // read.
    site.network = root.contains(QLatin1String("network"))
        ? NetworkFromJson(fields.Array(root, "network"), fields)
        : MakeDemoNetwork(site);
    site.records = RecordsFromJson(root.value(QLatin1String("recordings")), fields);
    site.ptz = PtzFromJson(root.value(QLatin1String("ptz")), fields);
    site.favourites = FavouritesFromJson(root.value(QLatin1String("favourites")), fields);
    site.emap = EmapFromJson(root.value(QLatin1String("emap")), fields);
    site.face = FaceFromJson(root.value(QLatin1String("face")), fields);
    site.vehicle = VehicleFromJson(root.value(QLatin1String("vehicle")), fields);

    fields.SetPlace(QStringLiteral("next"));
    const QJsonObject next = fields.Object(root, "next");
    // The counters are worked out after their collections are read, so each stays above every id
    // in use.
    site.nextOrgId = NextAfter(site.orgs, fields.Number(next, "org", 0, 0, kJsonIdLimit));
    site.nextGroupId = NextAfter(site.groups, fields.Number(next, "group", 0, 0, kJsonIdLimit));
    site.nextDevId
        = std::max(NextAfter(site.devices, fields.Number(next, "device", 0, 0, kJsonIdLimit)), 1LL);
    long long nextUser = fields.Number(next, "user", 1, 0, kJsonIdLimit);
    // Users 1 and 4 with 3 stored give 5.
    for (const SimUser& u : site.users)
        nextUser = std::max(nextUser, u.id + 1);
    site.nextUserId = nextUser;
    GroupCloudFromJson(root, site, fields);
    if (root.contains(QLatin1String("cameraSettings")))
        CamCfgFromJson(fields.Object(root, "cameraSettings"), site.camcfg, fields);
    site.alarmLink = AlarmLinkFromJson(root.value(QLatin1String("alarmLinkage")), fields);
    site.alarmPlans = AlarmPlansFromJson(root.value(QLatin1String("alarmPlans")), fields);
    WallsFromJson(fields.Object(root, "videoWalls"), root.contains(QLatin1String("videoWalls")), site, fields);
    // Views are read earlier; the counter never drops below kFirstStoredViewId.
    site.nextViewId
        = std::max(NextAfter(site.views, fields.Number(next, "view", 1, 0, kJsonIdLimit)), kFirstStoredViewId);
    site.nextPatrolId
        = std::max(NextAfter(site.patrols, fields.Number(next, "patrol", 1, 0, kJsonIdLimit)), kFirstStoredPatrolId);
    out = std::move(site);
    // Repairs are handed out only when the whole read succeeds.
    if (repairs)
        *repairs = notes;
    return true;
}

namespace {
QString DescribeNonRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket");
    // Character and block devices get the same wording.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device");
    return QStringLiteral("is not a regular file");
}
} // namespace

LoadResult ReadSiteFile(const QString& path, SiteData& site, QString* error, QStringList* repairs)
{
    QString reason;
    QString& why = error ? *error : reason;
    // Not blocking: opening a named pipe for reading would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is told apart from one that cannot be opened, so the caller can begin a
        // new site.
        if (errno == ENOENT)
            return LoadResult::Missing;
        why = QStringLiteral("cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return LoadResult::Inaccessible;
    }
    struct stat info { };
    // fstat checks the descriptor already opened, not the path a second time.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISREG(info.st_mode) ? QStringLiteral("cannot be examined") : DescribeNonRegular(info.st_mode);
        ::close(fd);
        return LoadResult::Inaccessible;
    }
    QFile file;
    // With AutoCloseHandle, QFile closes the descriptor from here on.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return LoadResult::Inaccessible;
    }
    const QByteArray json = file.readAll();
    // Data read before an error is not parsed.
    if (file.error() != QFileDevice::NoError) {
        why = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return LoadResult::Inaccessible;
    }
    // Unreadable means the bytes were read but SiteFromJson rejected them.
    return SiteFromJson(json, site, &why, repairs) ? LoadResult::Loaded : LoadResult::Unreadable;
}

int WriteSiteFile(const QString& path, const SiteData& site)
{
    return WriteSiteJson(path, SiteToJson(site));
}

int WriteSiteJson(const QString& path, const QByteArray& json)
{
    QString error;
    // Owner read and write rights only.
    if (WriteWholeFile(path, json, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error) == SVC_OK)
        return SVC_OK;
    ORVANE_LOG(5, "cannot write %s: %s; the file as it was is kept", qUtf8Printable(path), qUtf8Printable(error));
    return SVC_ERR_IO;
}

namespace {
QString AsideName(const QString& path)
{
    // The file's path plus ".bad-" and the local time to the second; if that name is taken, -1, -2
    // and so on are appended until one is free.
    const QString base = path + QStringLiteral(".bad-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString target = base;
    for (int n = 1; QFile::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return target;
}
} // namespace

QString MoveAside(const QString& path)
{
    const QString target = AsideName(path);
    // Empty when the rename fails; on success the file no longer exists at its old path.
    return QFile::rename(path, target) ? target : QString();
}

QString CopyAside(const QString& path)
{
    const QString target = AsideName(path);
    // Copying leaves the original in place; empty when the copy fails.
    return QFile::copy(path, target) ? target : QString();
}

} // namespace sim
