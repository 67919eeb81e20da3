// CServiceManager: recording schedules and plan templates.
#include "service_manager.h"

#include <algorithm>

#include <QString>

#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_recplan.h"

using sim::RecPlanCaps;
using sim::SimCore;
using sim::SiteData;

namespace {

// Reads and writes per-camera recording schedules and the plan templates kept in the site's data.
// Reads run inside Site().ReadData and writes inside Site().UpdateData, and each lambda's return
// code becomes the call's result. FindCamera opens every schedule call: it checks the channel and
// its device and derives what schedules the device supports. Plans pass sim::CheckPlan before
// being stored or copied, and refusals are logged. Template names are capped at
// kMaxTemplateNameChars, counted in QString units.
constexpr int kMaxTemplateNameChars = 64;

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// What the camera's device keeps; 0, or the code a schedule call answers.
int FindCamera(const SiteData& site, long long chnId, RecPlanCaps* caps)
{
    const sim::SimChannel* chn = site.FindChannel(chnId);
    // Only video channels have schedules; anything else reads as not found.
    if (!chn || chn->bean.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    const sim::SimDevice* dev = site.FindDevice(CChannelBean::DevIdOf(chnId));
    // An offline device answers SVC_ERR_DEVICE_OFFLINE before its capabilities are read.
    if (!IsOnlineStatus(dev->bean.status))
        return SVC_ERR_DEVICE_OFFLINE;
    *caps = sim::RecPlanCapsOf(site.recplans, dev->bean);
    return SVC_OK;
}

int CheckLogged(const CPlanBean& plan, const char* op)
{
    std::string why;
    // The reason is filled in only on refusal and logged at level 3 with the operation's name.
    const int rc = sim::CheckPlan(plan, &why);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "%s refused: %s", op, why.c_str());
    return rc;
}

const CPlanTemplateBean* FindTemplate(const SiteData& site, long long id)
{
    const auto& all = site.recplans.templates;
    const auto it
        = std::find_if(all.begin(), all.end(), [id](const CPlanTemplateBean& t) { return t.lTempId == id; });
    // The pointer is into site.recplans.templates and is only good while the site data is held, so
    // it is used inside ReadData.
    return it == all.end() ? nullptr : &*it;
}

} // namespace

int CServiceManager::CameraGetLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        RecPlanCaps caps;
        if (const int rc = FindCamera(site, chnId, &caps))
            return rc;
        const auto stored = site.recplans.plans.find(chnId);
        // A stored plan is returned; without one the device default is returned, switched off.
        if (stored != site.recplans.plans.end()) {
            plan = stored->second;
        } else {
            plan = sim::DefaultRecordPlan(caps);
            plan.nEnable = 0;
        }
        // A stored plan is fitted too, so it always matches the device's current capabilities.
        sim::FitPlanToCaps(plan, caps);
        // An unsupported device still fills plan but answers SVC_ERR_NOT_SUPPORTED.
        return caps.supported ? SVC_OK : SVC_ERR_NOT_SUPPORTED;
    });
}

int CServiceManager::CameraGetDefaultLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        RecPlanCaps caps;
        if (const int rc = FindCamera(site, chnId, &caps))
            return rc;
        if (!caps.supported)
            return SVC_ERR_NOT_SUPPORTED;
        plan = sim::DefaultRecordPlan(caps);
        return SVC_OK;
    });
}

int CServiceManager::CameraSetLocalRecordPlan(long long chnId, CLocalRecordPlanBean& plan)
{
    SIM_ENTER();
    CChannelBean chn;
    // The channel is read outside UpdateData only for the audit's name.
    Site().Channel(chnId, chn);
    SIM_AUDIT(sim::OpCall::OnResource(chnId, std::string(), chn.name));
    return simAudit_.Finish(Site().UpdateData([&](SiteData& site) {
        RecPlanCaps caps;
        if (const int rc = FindCamera(site, chnId, &caps))
            return rc;
        if (!caps.supported)
            return SVC_ERR_NOT_SUPPORTED;
        if (const int rc = CheckLogged(plan.oPlan, "CameraSetLocalRecordPlan"))
            return rc;
        // The caller's plan stays as given; only the fitted copy is stored.
        CLocalRecordPlanBean stored = plan;
        sim::FitPlanToCaps(stored, caps);
        site.recplans.plans[chnId] = stored;
        return SVC_OK;
    }));
}

int CServiceManager::CopyRecplan(std::list<long long>& chnIds, CLocalRecordPlanBean& plan, int flag)
{
    (void)flag;
    SIM_ENTER();
    // The log names the cameras the schedule goes to.
    std::string cameras;
    // Example: two cameras log as "Cam1, Cam2".
    for (long long chnId : chnIds)
        cameras += (cameras.empty() ? "" : ", ") + sim::AuditChannelName(chnId);
    SIM_AUDIT(sim::OpCall::Params(std::string(), cameras));
    if (chnIds.empty())
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    // A nonzero code from CheckEach is returned directly, without Finish.
    if (const int refused = simAudit_.CheckEach(chnIds))
        return refused;
    if (const int rc = CheckLogged(plan.oPlan, "CopyRecplan"))
        return simAudit_.Finish(rc);
    // The call answers SVC_OK once the copy is handed to RecPlanCopies; flag is not used.
    SimCore::Instance().RecPlanCopies().Start(chnIds, plan);
    return simAudit_.Finish(SVC_OK);
}

int CServiceManager::TempQueryElement(std::list<long long>& ids)
{
    SIM_ENTER();
    ids.clear();
    return Site().ReadData([&](const SiteData& site) {
        // Ids come out in stored order.
        for (const CPlanTemplateBean& t : site.recplans.templates)
            ids.push_back(t.lTempId);
        return SVC_OK;
    });
}

int CServiceManager::TempGetElement(long long id, CPlanTemplateBean& tmpl)
{
    SIM_ENTER();
    return Site().ReadData([&](const SiteData& site) {
        const CPlanTemplateBean* found = FindTemplate(site, id);
        if (!found)
            return SVC_ERR_NOT_FOUND;
        tmpl = *found;
        return SVC_OK;
    });
}

// Declared ahead because the definition follows its caller.
static int ModifyTemplate(CPlanTemplateBean& tmpl);

int CServiceManager::TempModifyElement(CPlanTemplateBean& tmpl)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::Params(tmpl.strTempName));
    return simAudit_.Finish(ModifyTemplate(tmpl));
}

static int ModifyTemplate(CPlanTemplateBean& tmpl)
{
    // Templates 1 and 2 are built in and cannot be changed.
    if (tmpl.lTempId == 1 || tmpl.lTempId == 2)
        return SVC_ERR_NOT_SUPPORTED; // built in
    // A 64-unit name passes; 65 is refused.
    if (QString::fromStdString(tmpl.strTempName).size() > kMaxTemplateNameChars)
        return SVC_ERR_INVALID_ARG;
    if (const int rc = CheckLogged(tmpl.oPlan, "TempModifyElement"))
        return rc;
    return Site().UpdateData([&](SiteData& site) {
        for (CPlanTemplateBean& t : site.recplans.templates) {
            // The whole template is replaced; an id that is not present answers SVC_ERR_NOT_FOUND.
            if (t.lTempId == tmpl.lTempId) {
                t = tmpl;
                return SVC_OK;
            }
        }
        return SVC_ERR_NOT_FOUND;
    });
}
