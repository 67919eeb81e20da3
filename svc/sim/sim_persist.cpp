#include "sim_persist.h"

#include <algorithm>
#include <set>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "service_manager.h"

namespace sim {
namespace {

constexpr int kFormat = 1;

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string StdStr(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString().toStdString();
}

int Int(const QJsonObject& o, const char* key, int fallback = 0)
{
    return o.value(QLatin1String(key)).toInt(fallback);
}

// Ids are whole numbers well inside the exact range of a JSON double.
bool Id(const QJsonObject& o, const char* key, long long& id)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<long long>(d)) || d > 9.0e15 || d < -9.0e15)
        return false;
    id = static_cast<long long>(d);
    return true;
}

QJsonObject OrgToJson(const COrgBean& org)
{
    return QJsonObject { { "id", static_cast<double>(org.id) },
        { "parentId", static_cast<double>(org.parentId) }, { "type", org.type }, { "name", Str(org.name) },
        { "sortIndex", org.sortIndex } };
}

bool OrgFromJson(const QJsonObject& o, COrgBean& org)
{
    org.type = Int(o, "type");
    org.name = StdStr(o, "name");
    org.sortIndex = Int(o, "sortIndex");
    return Id(o, "id", org.id) && Id(o, "parentId", org.parentId);
}

QJsonObject ChannelToJson(const SimChannel& chn)
{
    QJsonArray presets;
    for (const CResourceBean& p : chn.presets)
        presets.append(QJsonObject { { "number", static_cast<double>(p.number) }, { "name", Str(p.name) } });
    const CChannelBean& b = chn.bean;
    return QJsonObject { { "number", b.number }, { "type", b.type }, { "name", Str(b.name) },
        { "status", b.status }, { "ptz", b.ptz }, { "fisheye", b.fisheye }, { "audioSource", b.audioSource },
        { "logicOrgId", static_cast<double>(b.logicOrgId) }, { "presets", presets } };
}

QJsonObject DeviceToJson(const SimDevice& dev)
{
    QJsonArray channels;
    for (const SimChannel& chn : dev.channels)
        channels.append(ChannelToJson(chn));
    const CDeviceBean& b = dev.bean;
    return QJsonObject { { "id", static_cast<double>(b.id) }, { "orgId", static_cast<double>(b.orgId) },
        { "name", Str(b.name) }, { "category", b.category }, { "type", b.type }, { "status", b.status },
        { "notice", b.notice }, { "ip", Str(b.ip) }, { "port", b.port }, { "userName", Str(b.userName) },
        { "password", Str(b.password) }, // already encrypted
        { "model", Str(b.model) }, { "serial", Str(b.serial) }, { "version", Str(b.version) },
        { "channels", channels } };
}

bool DeviceFromJson(const QJsonObject& o, const SiteData& site, SimDevice& dev, QString* error)
{
    CDeviceBean& b = dev.bean;
    if (!Id(o, "id", b.id) || b.id < 1 || b.id > kMaxDeviceId || !Id(o, "orgId", b.orgId)) {
        *error = QStringLiteral("device without a valid id or organisation");
        return false;
    }
    if (site.orgs.find(b.orgId) == site.orgs.end()) {
        *error = QStringLiteral("device %1 in unknown organisation %2").arg(b.id).arg(b.orgId);
        return false;
    }
    b.name = StdStr(o, "name");
    b.category = Int(o, "category");
    b.type = Int(o, "type");
    b.status = Int(o, "status");
    b.notice = Int(o, "notice");
    b.ip = StdStr(o, "ip");
    b.port = Int(o, "port");
    b.userName = StdStr(o, "userName");
    b.password = StdStr(o, "password");
    dev.clearPassword = CCommonUtil::DecryptPassword(b.password);
    b.model = StdStr(o, "model");
    b.serial = StdStr(o, "serial");
    b.version = StdStr(o, "version");
    b.channelCount = 0;

    std::set<int> numbers;
    for (const QJsonValue& v : o.value(QLatin1String("channels")).toArray()) {
        const QJsonObject c = v.toObject();
        SimChannel chn;
        CChannelBean& cb = chn.bean;
        cb.number = Int(c, "number", -1);
        cb.type = Int(c, "type", -1);
        if (cb.number < 1 || cb.type < CHANNEL_TYPE_VIDEO || cb.type > CHANNEL_TYPE_RING
            || !numbers.insert(cb.number).second) {
            *error = QStringLiteral("device %1 has an invalid channel").arg(b.id);
            return false;
        }
        cb.devId = b.id;
        cb.id = CChannelBean::MakeId(b.id, cb.number);
        cb.name = StdStr(c, "name");
        cb.status = Int(c, "status");
        cb.ptz = Int(c, "ptz");
        cb.fisheye = Int(c, "fisheye");
        cb.audioSource = Int(c, "audioSource");
        if (!Id(c, "logicOrgId", cb.logicOrgId) || site.groups.find(cb.logicOrgId) == site.groups.end())
            cb.logicOrgId = kDefaultGroupId;
        for (const QJsonValue& pv : c.value(QLatin1String("presets")).toArray()) {
            const QJsonObject p = pv.toObject();
            CResourceBean preset;
            if (!Id(p, "number", preset.number))
                continue;
            preset.id = preset.number;
            preset.name = StdStr(p, "name");
            chn.presets.push_back(preset);
        }
        if (cb.type == CHANNEL_TYPE_VIDEO)
            ++b.channelCount;
        dev.channels.push_back(chn);
    }
    std::sort(dev.channels.begin(), dev.channels.end(),
        [](const SimChannel& a, const SimChannel& c) { return a.bean.number < c.bean.number; });
    return true;
}

QJsonArray IntArray(const std::vector<int>& values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Sorted, without repeats, within 0-max; `fallback` when the key is missing.
std::vector<int> IntSet(const QJsonObject& o, const char* key, int max, const std::vector<int>& fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return fallback;
    std::set<int> values;
    for (const QJsonValue& item : v.toArray()) {
        const int n = item.toInt(-1);
        if (n >= 0 && n <= max)
            values.insert(n);
    }
    return std::vector<int>(values.begin(), values.end());
}

QJsonObject UserToJson(const SimUser& u)
{
    return QJsonObject { { "id", static_cast<double>(u.id) }, { "name", Str(u.name) }, { "level", u.level },
        { "description", Str(u.description) }, { "salt", Str(u.password.salt) },
        { "hash", Str(u.password.hash) }, { "iterations", u.password.iterations },
        { "permissions", IntArray(u.permissions) }, { "hiddenCapabilities", IntArray(u.hiddenCapabilities) },
        { "locked", u.locked } };
}

bool UserFromJson(const QJsonObject& o, SimUser& u)
{
    u.name = StdStr(o, "name");
    u.level = Int(o, "level", 2); // unknown: the lowest rank
    u.description = StdStr(o, "description");
    u.password.salt = StdStr(o, "salt");
    u.password.hash = StdStr(o, "hash");
    u.password.iterations = Int(o, "iterations");
    u.permissions = IntSet(o, "permissions", kMaxPermission, DefaultPermissions(u.level));
    u.hiddenCapabilities = IntSet(o, "hiddenCapabilities", 63, DefaultHiddenCapabilities(u.level));
    u.locked = o.value(QLatin1String("locked")).toBool(false);
    return Id(o, "id", u.id) && !u.name.empty();
}

template <class Map> long long NextAfter(const Map& map, long long stored)
{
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
    const QJsonObject next { { "org", static_cast<double>(site.nextOrgId) },
        { "group", static_cast<double>(site.nextGroupId) }, { "device", static_cast<double>(site.nextDevId) },
        { "user", static_cast<double>(site.nextUserId) } };
    const QJsonObject root { { "format", kFormat }, { "next", next }, { "orgs", orgs }, { "groups", groups },
        { "logicRoots", roots }, { "devices", devices }, { "users", users },
        { "sysConfig", SysConfigToJson(site.config) } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SiteFromJson(const QByteArray& json, SiteData& out, QString* error)
{
    QString reason;
    QString& why = error ? *error : reason;
    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull() || !doc.isObject()) {
        why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                           : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toInt(-1) != kFormat) {
        why = QStringLiteral("unknown format %1").arg(root.value(QLatin1String("format")).toInt(-1));
        return false;
    }
    for (const char* key : { "orgs", "groups", "devices", "users" }) {
        if (!root.value(QLatin1String(key)).isArray()) {
            why = QStringLiteral("\"%1\" missing").arg(QLatin1String(key));
            return false;
        }
    }

    SiteData site;
    for (const char* key : { "orgs", "groups" }) {
        auto& map = QLatin1String(key) == QLatin1String("orgs") ? site.orgs : site.groups;
        for (const QJsonValue& v : root.value(QLatin1String(key)).toArray()) {
            COrgBean org;
            if (!OrgFromJson(v.toObject(), org) || !map.emplace(org.id, org).second) {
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
            if (isRoot ? org.parentId != 0 : map.find(org.parentId) == map.end()) {
                why = QStringLiteral("organisation %1 has no valid parent").arg(org.id);
                return false;
            }
        }
    }
    for (const QJsonValue& v : root.value(QLatin1String("logicRoots")).toArray()) {
        const long long id = static_cast<long long>(v.toDouble());
        if (id == kPhysicalRootId || site.groups.find(id) != site.groups.end())
            site.logicRoots.push_back(id);
    }
    for (const QJsonValue& v : root.value(QLatin1String("devices")).toArray()) {
        SimDevice dev;
        if (!DeviceFromJson(v.toObject(), site, dev, &why))
            return false;
        if (!site.devices.emplace(dev.bean.id, dev).second) {
            why = QStringLiteral("device %1 repeated").arg(dev.bean.id);
            return false;
        }
    }
    for (const QJsonValue& v : root.value(QLatin1String("users")).toArray()) {
        SimUser user;
        if (!UserFromJson(v.toObject(), user)) {
            why = QStringLiteral("invalid user entry");
            return false;
        }
        site.users.push_back(user);
    }
    site.config = SysConfigFromJson(root.value(QLatin1String("sysConfig")).toObject());

    const QJsonObject next = root.value(QLatin1String("next")).toObject();
    long long stored = 0;
    site.nextOrgId = NextAfter(site.orgs, Id(next, "org", stored) ? stored : 0);
    site.nextGroupId = NextAfter(site.groups, Id(next, "group", stored) ? stored : 0);
    site.nextDevId = std::max(NextAfter(site.devices, Id(next, "device", stored) ? stored : 0), 1LL);
    long long nextUser = Id(next, "user", stored) ? stored : 1;
    for (const SimUser& u : site.users)
        nextUser = std::max(nextUser, u.id + 1);
    site.nextUserId = nextUser;
    out = std::move(site);
    return true;
}

LoadResult ReadSiteFile(const QString& path, SiteData& site, QString* error)
{
    QFile file(path);
    if (!file.exists())
        return LoadResult::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return LoadResult::Unreadable;
    }
    const QByteArray json = file.readAll();
    return SiteFromJson(json, site, error) ? LoadResult::Loaded : LoadResult::Unreadable;
}

int WriteSiteFile(const QString& path, const SiteData& site)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(SiteToJson(site));
        if (file.commit())
            return 0;
    }
    ORVANE_LOG(5, "cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return SVC_ERR_IO;
}

QString MoveAside(const QString& path)
{
    const QString base = path + QStringLiteral(".bad-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString target = base;
    for (int n = 1; QFile::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace sim
