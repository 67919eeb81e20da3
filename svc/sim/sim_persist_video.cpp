/*
 * Converts the site's saved views, its sequences (the patrols) and each user's channel rights
 * words to and from JSON. The writers emit every entry in the SiteData maps as it stands. The
 * readers go entry by entry through JsonFields and drop entries without a usable id. They set the
 * JsonFields place to the view or sequence being read, so its notes name it. Results are stored by
 * id in site.views and site.patrols, so a later duplicate id replaces the earlier one. Channel
 * rights are returned as a map, not written into the site.
 */
#include "sim_persist_video.h"

#include "records_video.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// The pane index is not part of the resource; ViewsToJson adds it under "pane".
QJsonObject ResToJson(const CViewRes& r)
{
    return QJsonObject { { "seqFlag", r.seqFlag }, { "seqId", static_cast<double>(r.seqId) },
        { "chnId", static_cast<double>(r.chnId) }, { "stream", r.stream }, { "preset", r.preset },
        { "regCode", Str(r.regCode) } };
}

CViewRes ResFromJson(const QJsonObject& o, JsonFields& fields)
{
    CViewRes r;
    r.seqFlag = fields.Int(o, "seqFlag", 0);
    // seqId and chnId accept negative values, unlike the ids of views and sequences.
    r.seqId = fields.Number(o, "seqId", 0, -kJsonIdLimit, kJsonIdLimit);
    r.chnId = fields.Number(o, "chnId", 0, -kJsonIdLimit, kJsonIdLimit);
    r.stream = fields.Int(o, "stream", STREAM_TYPE_AUTO);
    // The preset has a lower bound of 0 and no upper bound.
    r.preset = fields.Int(o, "preset", 0, 0);
    r.regCode = fields.Str(o, "regCode");
    return r;
}

// The id of an entry; false (noted) without a usable one.
bool EntryId(const QJsonValue& v, const char* what, long long& id, JsonFields& fields)
{
    // An entry must be an object whose "id" is a whole number in 1..kJsonIdLimit; anything else is
    // noted and skipped.
    if (v.isObject() && JsonWholeNumber(v.toObject().value(QLatin1String("id")), 1, kJsonIdLimit, id))
        return true;
    fields.Replaced(what, v, QStringLiteral("nothing"));
    return false;
}

} // namespace

QJsonArray ViewsToJson(const SiteData& site)
{
    QJsonArray views;
    for (const auto& item : site.views) {
        const CViewBean& v = item.second;
        QJsonArray panes;
        for (const auto& res : v.resMap) {
            QJsonObject pane = ResToJson(res.second);
            pane.insert(QStringLiteral("pane"), res.first);
            panes.append(pane);
        }
        views.append(QJsonObject { { "id", static_cast<double>(v.id) }, { "layout", v.layout },
            { "name", Str(v.name) }, { "type", v.type }, { "remark", Str(v.remark) }, { "panes", panes } });
    }
    return views;
}

QJsonArray PatrolsToJson(const SiteData& site)
{
    QJsonArray patrols;
    for (const auto& item : site.patrols) {
        const CPatrolBean& p = item.second;
        QJsonArray channels;
        for (const CPatrolRes& r : p.chnList) {
            channels.append(QJsonObject { { "chnId", static_cast<double>(r.chnId) }, { "stream", r.stream },
                { "preset", r.preset }, { "regCode", Str(r.regCode) } });
        }
        patrols.append(QJsonObject { { "id", static_cast<double>(p.id) }, { "enable", p.enable },
            { "interval", p.interval }, { "name", Str(p.name) }, { "remark", Str(p.remark) },
            { "channels", channels } });
    }
    return patrols;
}

void ViewsFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields)
{
    // The place is cleared so that notes about the "views" key itself are not tied to an entry
    // from an earlier read.
    fields.SetPlace(QString());
    for (const QJsonValue& v : fields.Array(root, "views")) {
        long long id = 0;
        if (!EntryId(v, "views", id, fields))
            continue;
        const QJsonObject o = v.toObject();
        fields.SetPlace(QStringLiteral("view %1").arg(id));
        CViewBean view;
        view.id = id;
        // The layout defaults to VIDEO_LAYOUT_4 and is read within 0..VIDEO_LAYOUT_COUNT-1.
        view.layout = fields.Int(o, "layout", VIDEO_LAYOUT_4, 0, VIDEO_LAYOUT_COUNT - 1);
        view.name = fields.Str(o, "name");
        view.type = fields.Int(o, "type", 1, 0, 1);
        view.remark = fields.Str(o, "remark");
        for (const QJsonValue& p : fields.Array(o, "panes")) {
            long long pane = -1;
            // A pane needs an index in 0..AV_SCREEN_WND_COUNT-1, and a repeated index replaces the
            // earlier resource.
            if (!p.isObject()
                || !JsonWholeNumber(p.toObject().value(QLatin1String("pane")), 0, AV_SCREEN_WND_COUNT - 1, pane)) {
                fields.Replaced("panes", p, QStringLiteral("nothing"));
                continue;
            }
            // The same object is read as the resource; its "pane" key is simply not one of the
            // fields ResFromJson reads.
            view.resMap[static_cast<int>(pane)] = ResFromJson(p.toObject(), fields);
        }
        site.views[id] = view;
    }
    fields.SetPlace(QString());
}

void PatrolsFromJson(const QJsonObject& root, SiteData& site, JsonFields& fields)
{
    fields.SetPlace(QString());
    for (const QJsonValue& v : fields.Array(root, "patrols")) {
        long long id = 0;
        if (!EntryId(v, "patrols", id, fields))
            continue;
        const QJsonObject o = v.toObject();
        fields.SetPlace(QStringLiteral("sequence %1").arg(id));
        CPatrolBean patrol;
        patrol.id = id;
        patrol.enable = fields.Int(o, "enable", 1);
        // The switching interval defaults to 10 and is read within 1..86400.
        patrol.interval = fields.Int(o, "interval", 10, 1, 86400);
        patrol.name = fields.Str(o, "name");
        patrol.remark = fields.Str(o, "remark");
        for (const QJsonValue& c : fields.Array(o, "channels")) {
            // A non-object channel entry reads as an empty object, so every field takes the
            // default given here.
            const QJsonObject r = c.toObject();
            CPatrolRes res;
            res.chnId = fields.Number(r, "chnId", 0, -kJsonIdLimit, kJsonIdLimit);
            res.stream = fields.Int(r, "stream", STREAM_TYPE_AUTO);
            res.preset = fields.Int(r, "preset", 0, 0);
            res.regCode = fields.Str(r, "regCode");
            patrol.chnList.push_back(res);
        }
        site.patrols[id] = patrol;
    }
    // The place is cleared again so later notes are not tied to the last sequence read.
    fields.SetPlace(QString());
}

QJsonArray ChannelRightsToJson(const std::map<long long, int>& rights)
{
    QJsonArray a;
    // The map is ordered, so entries are written in ascending chnId order.
    for (const auto& item : rights)
        a.append(QJsonObject { { "chnId", static_cast<double>(item.first) }, { "rights", item.second } });
    return a;
}

std::map<long long, int> ChannelRightsFromJson(const QJsonObject& user, JsonFields& fields)
{
    std::map<long long, int> rights;
    // An entry needs a chnId of at least 1 and a rights word in 0..INT_MAX; a repeated chnId
    // replaces the word read before it.
    for (const QJsonValue& v : fields.Array(user, "channelRights")) {
        const QJsonObject o = v.toObject();
        long long chnId = 0;
        long long word = 0;
        if (JsonWholeNumber(o.value(QLatin1String("chnId")), 1, kJsonIdLimit, chnId)
            && JsonWholeNumber(o.value(QLatin1String("rights")), 0, INT_MAX, word))
            rights[chnId] = static_cast<int>(word);
        else
            fields.Replaced("channelRights", v, QStringLiteral("nothing"));
    }
    return rights;
}

} // namespace sim
