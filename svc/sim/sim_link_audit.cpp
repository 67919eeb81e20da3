/*
 * Turns alarm-linkage settings from before and after a save into operation-log entries. Each side
 * is flattened into a sorted map whose key is the source, its order, the action kind and the
 * target. The value holds a settings text and the target's name. DiffLinkAudit walks both maps
 * together and emits an add, delete or modify entry for each key that differs. A text id is the
 * kind's base id plus 0, 1 or 2. PlanLinkHeld skips the diff and reports every action of a plan as
 * modified.
 */
#include "sim_link_audit.h"

#include <map>
#include <tuple>

#include "site_data.h"

namespace sim {
namespace {

// One linked action as the diff sees it: its kind and target, and a text of
// its settings (equal texts: unchanged).
struct LinkAuditKey {
    std::string source;
    long long sourceOrder = 0; // keeps the sources of a plan apart when two share a name
    int kind = 0;
    long long target = 0;

    // Compares sourceOrder before the source name, so a plan's sources sort by alarm type and
    // sub-type first.
    bool operator<(const LinkAuditKey& o) const
    {
        return std::tie(sourceOrder, source, kind, target) < std::tie(o.sourceOrder, o.source, o.kind, o.target);
    }
};

struct LinkAuditItem {
    std::string settings;
    std::string targetName;
};

using LinkAuditMap = std::map<LinkAuditKey, LinkAuditItem>;

void PutLinkAudit(LinkAuditMap& map, LinkAuditKey key, const std::string& settings, const std::string& targetName)
{
    // operator[] creates the item the first time a key is used. Settings are appended with ";", so
    // two actions sharing a key end up in one text. A tvwall and a quick-view tvwall on the same
    // channel, both LINK_LOG_WALL, are such a pair. targetName keeps the last name written.
    LinkAuditItem& item = map[std::move(key)];
    item.settings += settings + ";";
    item.targetName = targetName;
}

std::vector<LinkLogEntry> DiffLinkAudit(const LinkAuditMap& before, const LinkAuditMap& after)
{
    std::vector<LinkLogEntry> out;
    const auto add = [&out](const LinkAuditKey& key, const LinkAuditItem& item, int offset) {
        LinkLogEntry entry;
        // The offset is 0 for add, 1 for delete and 2 for modify, so a removed live view gives 21
        // + 1 = 22.
        entry.textId = key.kind + offset;
        entry.param1 = key.source;
        // The mail texts name only the source.
        if (key.kind != LINK_LOG_MAIL)
            entry.param2 = item.targetName;
        out.push_back(std::move(entry));
    };
    // Both maps in key order at once: sources in order, each source's kinds in the order of their texts.
    auto was = before.begin();
    auto now = after.begin();
    while (was != before.end() || now != after.end()) {
        // A key found only in before, or still in before after after has run out, is logged as
        // deleted.
        if (now == after.end() || (was != before.end() && was->first < now->first)) {
            add(was->first, was->second, 1);
            ++was;
        } else if (was == before.end() || now->first < was->first) {
            // A key found only in after is logged as added.
            add(now->first, now->second, 0);
            ++now;
        } else {
            // A key on both sides is logged only when its settings text changed; equal texts give
            // no entry.
            if (now->second.settings != was->second.settings)
                add(now->first, now->second, 2);
            ++was;
            ++now;
        }
    }
    return out;
}

LinkAuditMap DeviceLinkAudit(const std::string& source, const CAlarmLinkActCfg& cfg, const LinkNamer& deviceName)
{
    LinkAuditMap map;
    if (cfg.sendMail == 1)
        PutLinkAudit(map, { source, 0, LINK_LOG_MAIL, 0 }, "1", std::string());
    for (const auto& item : cfg.linkMap) {
        const CAlarmLinkActBean& act = item.second;
        const std::string name = deviceName(item.first);
        // A value of -1 adds no entry for that kind, so it never shows in the diff.
        if (act.liveTime != -1)
            PutLinkAudit(map, { source, 0, LINK_LOG_LIVE, item.first }, std::to_string(act.liveTime), name);
        if (act.presetNo != -1)
            PutLinkAudit(map, { source, 0, LINK_LOG_PRESET, item.first },
                std::to_string(act.presetNo) + "/" + act.presetName, name);
        if (act.switchNo != -1)
            PutLinkAudit(map, { source, 0, LINK_LOG_OUTPUT, item.first },
                std::to_string(act.switchNo) + "/" + act.switchName, name);
        if (act.qvWall == 1)
            PutLinkAudit(map, { source, 0, LINK_LOG_WALL, item.first }, "1", name);
    }
    return map;
}

std::string LinkAuditTaskName(const SiteData& site, long long taskId)
{
    // Gives the task's name, or its id as text when the task is not found.
    const auto it = site.alarmPlans.tasks.find(taskId);
    return it != site.alarmPlans.tasks.end() ? it->second.name : std::to_string(taskId);
}

LinkAuditMap PlanLinkAudit(const SiteData& site, const std::list<CAlarmLinkRule>& rules)
{
    LinkAuditMap map;
    for (const CAlarmLinkRule& rule : rules) {
        const std::string source = LinkResourceName(site, rule.source.sourceId);
        // A source is its alarm type, sub-type and resource; several rules may name one resource.
        const long long order = (static_cast<long long>(rule.source.alarmType) << 20) + rule.source.subType;
        const auto put = [&](int kind, long long target, const std::string& settings, const std::string& name) {
            PutLinkAudit(map, { source, order, kind, target }, settings, name);
        };
        const CAlarmPlanActCfg& a = rule.actions;
        for (const CLinkLiveBean& l : a.lives)
            put(LINK_LOG_LIVE, l.chnId, std::to_string(l.duration), LinkResourceName(site, l.chnId));
        for (const CLinkPresetBean& p : a.presets)
            put(LINK_LOG_PRESET, p.chnId, std::to_string(p.presetNo), LinkResourceName(site, p.chnId));
        for (const CLinkSwitchBean& s : a.switches)
            put(LINK_LOG_OUTPUT, s.chnId, std::to_string(s.reserved), LinkResourceName(site, s.chnId));
        for (const CLinkStoreBean& s : a.stores)
            put(LINK_LOG_RECORD, s.chnId, std::to_string(s.preSeconds) + "/" + std::to_string(s.postSeconds),
                LinkResourceName(site, s.chnId));
        for (const CLinkTvwallBean& t : a.tvwalls)
            put(LINK_LOG_WALL, t.chnId, "d" + std::to_string(t.outputId) + "/" + std::to_string(t.duration),
                LinkResourceName(site, t.chnId));
        for (const CLinkQVTvwallBean& t : a.qvTvwalls)
            put(LINK_LOG_WALL, t.chnId, "q" + std::to_string(t.screenId) + "/" + std::to_string(t.duration),
                LinkResourceName(site, t.chnId));
        for (const CLinkWallBean& w : a.walls)
            put(LINK_LOG_WALL_TASK, w.taskId, std::to_string(w.playTime), LinkAuditTaskName(site, w.taskId));
    }
    return map;
}

} // namespace

std::string LinkResourceName(const SiteData& site, long long id)
{
    // An id whose channel number is 0 is looked up as a device; any other id is looked up as a
    // channel.
    if (CChannelBean::NumberOf(id) == 0) {
        if (const SimDevice* dev = site.FindDevice(id))
            return dev->bean.name;
    } else if (const SimChannel* chn = site.FindChannel(id)) {
        return chn->bean.name;
    }
    // Anything not found is named by its id as text.
    return std::to_string(id);
}

std::vector<LinkLogEntry> DeviceLinkChanges(const std::string& source, const CAlarmLinkActCfg& before,
    const CAlarmLinkActCfg& after, const LinkNamer& deviceName)
{
    // Both maps are built with the same source and sourceOrder 0, so their keys differ only by
    // kind and target.
    return DiffLinkAudit(DeviceLinkAudit(source, before, deviceName), DeviceLinkAudit(source, after, deviceName));
}

std::vector<LinkLogEntry> PlanLinkChanges(
    const SiteData& site, const std::list<CAlarmLinkRule>& before, const std::list<CAlarmLinkRule>& after)
{
    return DiffLinkAudit(PlanLinkAudit(site, before), PlanLinkAudit(site, after));
}

std::vector<LinkLogEntry> PlanLinkHeld(const SiteData& site, const std::list<CAlarmLinkRule>& rules)
{
    std::vector<LinkLogEntry> out;
    const LinkAuditMap held = PlanLinkAudit(site, rules);
    for (const auto& item : held) {
        LinkLogEntry entry;
        // Every action the plan holds is logged as modified (+2), and its name always goes into
        // param2.
        entry.textId = item.first.kind + 2;
        entry.param1 = item.first.source;
        entry.param2 = item.second.targetName;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace sim
