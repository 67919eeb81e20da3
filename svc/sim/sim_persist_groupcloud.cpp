/*
 * Converts the network keyboard tables and the cloud device data between SiteData and site.json
 * objects. GroupCloudToJson always writes "netKeyboard", but writes "cloudDevices" only once the
 * cloud data is seeded. GroupCloudFromJson reads each section only when its key is present, so an
 * absent key leaves SiteData's table as it was. Reading goes through JsonFields: SetPlace names
 * the current kind of entry, and an unusable entry is dropped with a Note. Cloud devices push
 * site.nextDevId past their ids, which is why devices and counters must be read first.
 */
#include "sim_persist_groupcloud.h"

#include <algorithm>
#include <set>

#include <QJsonArray>

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// True only for a positive id. The default -1 and an explicit 0 both fail, so a missing or zero id
// counts as absent.
bool Id(JsonFields& fields, const QJsonObject& o, const char* key, long long& id)
{
    id = fields.Number(o, key, -1, 0, kJsonIdLimit);
    return id > 0;
}

QJsonObject NetKBToJson(const NetKBData& kb)
{
    QJsonArray cameras;
    for (const NetKBCameraEntry& e : kb.cameras)
        cameras.append(QJsonObject { { "number", e.number }, { "stream", e.stream },
            { "camera", static_cast<double>(e.chnId) } });
    QJsonArray walls;
    for (const NetKBWallEntry& e : kb.walls)
        walls.append(QJsonObject { { "number", e.number }, { "wall", static_cast<double>(e.wallId) } });
    return QJsonObject { { "cameras", cameras }, { "walls", walls } };
}

// Rejected entries leave no trace in `numbers`, because `||` stops at the first failing test. A
// duplicate number keeps the first entry and drops later ones. The set is cleared between the two
// tables, so a camera and a wall may share a number. Both tables end sorted by number, whatever
// their order in the file.
void NetKBFromJson(const QJsonObject& o, NetKBData& kb, JsonFields& fields)
{
    std::set<int> numbers;
    for (const QJsonValue& v : fields.Array(o, "cameras")) {
        const QJsonObject e = v.toObject();
        fields.SetPlace(QStringLiteral("keyboard camera entry"));
        NetKBCameraEntry entry;
        // The default -1 fails the `entry.number < 0` test below, so an entry without a number is
        // dropped rather than given one.
        entry.number = fields.Int(e, "number", -1, NETKB_CAMERA_NUMBER_MIN, NETKB_CAMERA_NUMBER_MAX);
        entry.stream = fields.Int(e, "stream", 0, 0, 2);
        if (entry.number < 0 || !Id(fields, e, "camera", entry.chnId) || !numbers.insert(entry.number).second) {
            fields.Note(QStringLiteral("a keyboard camera entry was dropped"));
            continue;
        }
        kb.cameras.push_back(entry);
    }
    numbers.clear();
    for (const QJsonValue& v : fields.Array(o, "walls")) {
        const QJsonObject e = v.toObject();
        fields.SetPlace(QStringLiteral("keyboard wall entry"));
        NetKBWallEntry entry;
        entry.number = fields.Int(e, "number", -1, NETKB_WALL_NUMBER_MIN, NETKB_WALL_NUMBER_MAX);
        if (entry.number < 0 || !Id(fields, e, "wall", entry.wallId) || !numbers.insert(entry.number).second) {
            fields.Note(QStringLiteral("a keyboard wall entry was dropped"));
            continue;
        }
        kb.walls.push_back(entry);
    }
    const auto byNumber = [](const auto& a, const auto& b) { return a.number < b.number; };
    std::sort(kb.cameras.begin(), kb.cameras.end(), byNumber);
    std::sort(kb.walls.begin(), kb.walls.end(), byNumber);
}

QJsonObject CloudToJson(const CloudData& cloud)
{
    QJsonArray devices;
    for (const CloudDevice& d : cloud.devices)
        devices.append(QJsonObject { { "id", static_cast<double>(d.id) }, { "account", Str(d.account) },
            { "serial", Str(d.serial) }, { "name", Str(d.name) }, { "type", d.type }, { "model", Str(d.model) },
            { "configuration", Str(d.configuration) }, { "ip", Str(d.ip) }, { "channels", d.channels },
            { "channelPrefix", Str(d.channelPrefix) }, { "status", d.status },
            { "permissions", Str(d.permissions) } });
    QJsonArray shares;
    for (const CloudShare& s : cloud.shares)
        shares.append(QJsonObject { { "device", static_cast<double>(s.devId) }, { "user", Str(s.user) },
            { "permission", Str(s.permission) }, { "validUntil", static_cast<double>(s.validUntil) },
            { "description", Str(s.description) } });
    QJsonArray aliases;
    for (const auto& item : cloud.aliases)
        aliases.append(QJsonObject { { "device", static_cast<double>(item.first) }, { "alias", Str(item.second) } });
    return QJsonObject { { "devices", devices }, { "shares", shares }, { "aliases", aliases } };
}

// `seeded` is set even when every list is empty, so GroupCloudToJson writes the section back on
// the next save. A device needs a positive id that is unique in this file, a non-empty account and
// a non-empty serial.
void CloudFromJson(const QJsonObject& o, SiteData& site, JsonFields& fields)
{
    CloudData& cloud = site.cloud;
    cloud.seeded = true;
    std::set<long long> ids;
    for (const QJsonValue& v : fields.Array(o, "devices")) {
        const QJsonObject e = v.toObject();
        fields.SetPlace(QStringLiteral("cloud device"));
        CloudDevice d;
        d.account = fields.Str(e, "account");
        d.serial = fields.Str(e, "serial");
        if (!Id(fields, e, "id", d.id) || d.account.empty() || d.serial.empty() || !ids.insert(d.id).second) {
            fields.Note(QStringLiteral("a cloud device was dropped"));
            continue;
        }
        d.name = fields.Str(e, "name");
        d.type = fields.Int(e, "type", DEVICE_TYPE_CLOUD_IPC);
        d.model = fields.Str(e, "model");
        d.configuration = fields.Str(e, "configuration");
        d.ip = fields.Str(e, "ip", "0.0.0.0");
        d.channels = fields.Int(e, "channels", 1, 1, 64);
        // The default is the name read just above, so "name" must be read before "channelPrefix".
        d.channelPrefix = fields.Str(e, "channelPrefix", d.name);
        d.status = fields.Int(e, "status", 0);
        d.permissions = fields.Str(e, "permissions");
        cloud.devices.push_back(d);
        // Keeps new local devices off cloud ids. For example, nextDevId 100 and cloud id 120 give
        // 121; cloud id 50 leaves it at 100.
        site.nextDevId = std::max(site.nextDevId, d.id + 1);
    }
    for (const QJsonValue& v : fields.Array(o, "shares")) {
        const QJsonObject e = v.toObject();
        fields.SetPlace(QStringLiteral("cloud sharing"));
        CloudShare s;
        s.user = fields.Str(e, "user");
        // A share must name a device accepted above, so shares are read only after all devices.
        if (!Id(fields, e, "device", s.devId) || !ids.count(s.devId) || s.user.empty()) {
            fields.Note(QStringLiteral("a cloud sharing was dropped"));
            continue;
        }
        s.permission = fields.Str(e, "permission");
        s.validUntil = fields.Number(e, "validUntil", 0, 0, kJsonIdLimit);
        s.description = fields.Str(e, "description");
        cloud.shares.push_back(s);
    }
    // Aliases are not checked against the accepted devices and are dropped without a note. A later
    // alias for the same id overwrites an earlier one.
    for (const QJsonValue& v : fields.Array(o, "aliases")) {
        const QJsonObject e = v.toObject();
        long long id = 0;
        if (Id(fields, e, "device", id))
            cloud.aliases[id] = fields.Str(e, "alias");
    }
}

} // namespace

void GroupCloudToJson(const SiteData& site, QJsonObject& root)
{
    root.insert(QStringLiteral("netKeyboard"), NetKBToJson(site.netkb));
    if (site.cloud.seeded)
        root.insert(QStringLiteral("cloudDevices"), CloudToJson(site.cloud));
}

void GroupCloudFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields)
{
    if (root.contains(QLatin1String("netKeyboard")))
        NetKBFromJson(fields.Object(root, "netKeyboard"), site.netkb, fields);
    if (root.contains(QLatin1String("cloudDevices")))
        CloudFromJson(fields.Object(root, "cloudDevices"), site, fields);
    // Clears the label so notes from later sections are not reported under a keyboard or cloud
    // place.
    fields.SetPlace(QString());
}

} // namespace sim
