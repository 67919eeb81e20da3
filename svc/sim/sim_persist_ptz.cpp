/*
 * Converts the per-camera PTZ store to and from the JSON array kept under the site's "ptz" key.
 * Each camera becomes one object holding its numbered routes of preset points, its recorded moves,
 * its guard and its speed. Reading checks every field through JsonFields within the ranges given
 * here, and drops whole cameras or routes that cannot be used while noting them.
 */
#include "sim_persist_ptz.h"

#include <QJsonObject>

namespace sim {
namespace {

// Route numbers are read within 0..15; a number below 1 then makes the route be dropped further
// down.
constexpr int kMaxRoute = 15;
// Routes with more points than this are dropped on reading, as are routes with fewer than two.
constexpr int kMaxPoints = 32;

QJsonObject RouteToJson(const CCruiseBean& route)
{
    QJsonArray points;
    for (const CTrackBean& t : route.tracks)
        points.append(QJsonObject { { "preset", t.preset }, { "stay", t.stay }, { "speed", t.speed } });
    return QJsonObject { { "number", route.number }, { "name", QString::fromStdString(route.name) },
        { "points", points } };
}

} // namespace

QJsonArray PtzToJson(const PtzData& ptz)
{
    QJsonArray cameras;
    for (const auto& item : ptz) {
        const PtzChannelData& d = item.second;
        QJsonArray routes;
        for (const auto& r : d.routes)
            routes.append(RouteToJson(r.second));
        QJsonArray moves;
        for (const PtzRecordedMove& m : d.recorded)
            moves.append(QJsonObject { { "at", static_cast<double>(m.offsetMs) }, { "command", m.command } });
        // The channel id is the map key, so cameras come out in ascending id order.
        cameras.append(QJsonObject { { "chnId", static_cast<double>(item.first) }, { "routes", routes },
            { "hasRecorded", d.hasRecorded }, { "recorded", moves }, { "speed", d.speed },
            { "guard",
                QJsonObject { { "enable", d.guard.enable }, { "mode", d.guard.mode }, { "target", d.guard.target },
                    { "idle", d.guard.idle } } } });
    }
    return cameras;
}

PtzData PtzFromJson(const QJsonValue& value, JsonFields& fields)
{
    PtzData ptz;
    // The place is cleared so a note about a malformed top-level value is not tied to whatever
    // camera an earlier read left set.
    fields.SetPlace(QString());
    // A missing key, as in older files, gives an empty store without any note.
    if (value.isUndefined())
        return ptz;
    if (!value.isArray()) {
        fields.Replaced("ptz", value, QStringLiteral("nothing"));
        return ptz;
    }
    for (const QJsonValue& v : value.toArray()) {
        long long chn = 0;
        // A camera entry needs a whole chnId in 1..kJsonIdLimit; without one the whole entry is
        // noted and skipped.
        if (!v.isObject() || !JsonWholeNumber(v.toObject().value(QLatin1String("chnId")), 1, kJsonIdLimit, chn)) {
            fields.Replaced("ptz", v, QStringLiteral("nothing"));
            continue;
        }
        const QJsonObject o = v.toObject();
        fields.SetPlace(QStringLiteral("PTZ camera %1").arg(chn));
        PtzChannelData d;
        for (const QJsonValue& r : fields.Array(o, "routes")) {
            const QJsonObject ro = r.toObject();
            CCruiseBean route;
            route.number = fields.Int(ro, "number", 0, 0, kMaxRoute);
            route.name = fields.Str(ro, "name");
            for (const QJsonValue& p : fields.Array(ro, "points")) {
                const QJsonObject po = p.toObject();
                CTrackBean t;
                // Each point's index is its position in the route as read: 0, 1, 2 and so on.
                t.index = static_cast<int>(route.tracks.size());
                t.preset = fields.Int(po, "preset", 0, 0, 255);
                t.stay = fields.Int(po, "stay", 0, 0, 1800);
                // A missing speed keeps CTrackBean's own default rather than 0.
                t.speed = fields.Int(po, "speed", t.speed, 0, 9);
                route.tracks.push_back(t);
            }
            // A route the camera could not have stored is left out.
            if (route.number < 1 || route.tracks.size() < 2 || route.tracks.size() > size_t(kMaxPoints)) {
                fields.Replaced("routes", r, QStringLiteral("nothing"));
                continue;
            }
            // A later route with the same number replaces an earlier one.
            d.routes[route.number] = route;
        }
        d.hasRecorded = fields.Bool(o, "hasRecorded", false);
        for (const QJsonValue& m : fields.Array(o, "recorded")) {
            const QJsonObject mo = m.toObject();
            PtzRecordedMove move;
            move.offsetMs = fields.Number(mo, "at", 0, 0, kJsonIdLimit);
            move.command = fields.Int(mo, "command", 0);
            d.recorded.push_back(move);
        }
        d.speed = fields.Int(o, "speed", 5, 1, 9);
        const QJsonObject g = fields.Object(o, "guard");
        d.guard.enable = fields.Int(g, "enable", 0, 0, 1);
        d.guard.mode = fields.Int(g, "mode", 0, 0, 2);
        d.guard.target = fields.Int(g, "target", 0, 0, 255);
        d.guard.idle = fields.Int(g, "idle", 0, 0, 3600);
        // A repeated chnId likewise replaces the camera read before it.
        ptz[chn] = d;
    }
    fields.SetPlace(QString());
    return ptz;
}

} // namespace sim
