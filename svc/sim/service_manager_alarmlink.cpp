// CServiceManager: device alarm linkage, alarm inputs and alarm points.
#include "service_manager.h"

#include "sim_core.h"
#include "sim_oprules.h"

using sim::SimCore;

namespace {

sim::SimAlarmLink& Link()
{
    return SimCore::Instance().AlarmLink();
}

// Packs the four call arguments into the key that GetLink, SaveChanges and SetLink look a linkage
// up by. The two strings are moved in rather than copied.
sim::AlarmLinkKey Key(long long id, std::string code, int alarmType, std::string input)
{
    sim::AlarmLinkKey key;
    key.id = id;
    key.code = std::move(code);
    key.type = alarmType;
    key.input = std::move(input);
    return key;
}

// One record per action kind and linked device the save changes; a save
// that changes nothing logs the operation's own text.
void ExpectLinkChanges(sim::OpAudit& audit, const std::vector<sim::LinkLogEntry>& changes)
{
    // The audit is told what to expect before Check runs, so the expectations are already in place
    // whether the call is refused or carried out.
    for (const sim::LinkLogEntry& change : changes)
        audit.Expect(change.textId, change.param1, change.param2);
}

} // namespace

int CServiceManager::AlarmGetLink(long long id, std::string code, int alarmType, std::string input,
    CAlarmLinkActCfg& out)
{
    SIM_ENTER();
    return Link().GetLink(Key(id, std::move(code), alarmType, std::move(input)), out);
}

int CServiceManager::AlarmSetLink(long long id, std::string code, int alarmType, std::string input,
    CAlarmLinkActCfg& cfg)
{
    SIM_ENTER();
    // The key is built once so that SaveChanges and SetLink see the same one. code and input have
    // been moved into it and are not to be used after this point.
    const sim::AlarmLinkKey key = Key(id, std::move(code), alarmType, std::move(input));
    sim::OpAudit audit(__func__, sim::OpCall::OnResource(id));
    // SaveChanges is asked before SetLink runs, while the stored linkage is still the old one.
    ExpectLinkChanges(audit, Link().SaveChanges(key, cfg));
    // A nonzero Check refuses the call before anything is written. Its code is returned as it is,
    // without Finish.
    if (const int refused = audit.Check())
        return refused;
    return audit.Finish(Link().SetLink(key, cfg));
}

int CServiceManager::CopyAlarmCfg(std::list<long long>& targets, int alarmType, std::string input,
    CAlarmLinkActCfg& cfg)
{
    SIM_ENTER();
    // The only parameter the audit is given is the number of targets, for example "3" for three
    // devices.
    sim::OpAudit audit(__func__, sim::OpCall::Params(std::to_string(targets.size())));
    ExpectLinkChanges(audit, Link().CopyChanges(targets, alarmType, input, cfg));
    if (const int refused = audit.Check())
        return refused;
    // After the overall check, the targets are checked one by one. A refusal from either check
    // stops the copy before CopyLink writes anything.
    if (const int refused = audit.CheckEach(targets))
        return refused;
    return audit.Finish(Link().CopyLink(targets, alarmType, input, cfg));
}

int CServiceManager::DevGetSwitchInList(long long devId, std::list<CResourceBean>& inputs)
{
    SIM_ENTER();
    return Link().SwitchInputs(devId, inputs);
}

int CServiceManager::DevGetSwitchOutList(long long devId, std::list<CResourceBean>& outputs)
{
    SIM_ENTER();
    return Link().SwitchOutputs(devId, outputs);
}

int CServiceManager::DevGetAlarmInputConfig(long long devId, std::list<tagAlarmInputParam>& inputs)
{
    SIM_ENTER();
    return Link().InputSettings(devId, inputs);
}

int CServiceManager::DevSetAlarmInputConfig(long long devId, tagAlarmInputParam& input)
{
    SIM_ENTER();
    // The input setting is audited against the device as its resource, and the result is passed
    // through Finish.
    SIM_AUDIT(sim::OpCall::OnResource(devId));
    return simAudit_.Finish(Link().SetInputSettings(devId, input));
}

int CServiceManager::AlarmPointSetCommand(tagAlarmPointAction action, std::list<CBatchTaskResult>& points)
{
    SIM_ENTER();
    // Partitions and zones are governed apart: a command on any partition needs the partition right.
    bool partition = false;
    // One partition among the points makes the whole command a partition command. A point whose
    // channel lookup fails counts as a zone.
    for (const CBatchTaskResult& point : points) {
        CChannelBean chn;
        partition = partition || (SimCore::Instance().Site().Channel(point.id, chn) == SVC_OK && chn.partitionFlag);
    }
    // The chosen index, 0 for partitions and 1 for zones, selects what the audit checks and
    // records for this command.
    SIM_AUDIT(sim::OpCall::Selected(partition ? 0 : 1));
    return simAudit_.Finish(Link().PointCommand(action, points));
}
