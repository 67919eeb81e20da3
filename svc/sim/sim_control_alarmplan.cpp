// simctl: client alarm plans, their templates and alarm-to-wall tasks.
#include <algorithm>

#include "sim_control.h"

#include "service_manager.h"
#include "sim_core.h"

using sim::SimCore;

namespace simctl {

// Erases only the first template whose lTempId matches, so later duplicates remain. Returns
// SVC_ERR_NOT_FOUND when none matches.
int RemovePlanTemplate(long long templateId)
{
    CServiceManager::GetInstance();
    return SimCore::Instance().Site().UpdateData([&](sim::SiteData& site) {
        auto& all = site.recplans.templates;
        const auto it = std::find_if(
            all.begin(), all.end(), [templateId](const CPlanTemplateBean& t) { return t.lTempId == templateId; });
        if (it == all.end())
            return SVC_ERR_NOT_FOUND;
        all.erase(it);
        return SVC_OK;
    });
}

// The caller supplies the event type; the id goes in lParam[0], and the event is posted to the
// alarm-configuration group.
void RaiseAlarmCfgEvent(int type, long long id)
{
    CServiceManager::GetInstance();
    CEventBean e;
    e.type = type;
    e.lParam[0] = id;
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_ALARM_CFG, e);
}

} // namespace simctl
