#pragma once
// Recording schedules of the simulated site: what each device's cameras can
// keep, the stored schedules and plan templates, the checks a plan passes and
// their form in site.json (key "recordPlans").

#include <map>
#include <string>
#include <vector>

#include "records_device.h"
#include "records_recplan.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;
struct SiteData;

// What a device's cameras can keep. Worked out from the device's kind and type
// unless a test set it (RecPlanData::caps).
struct RecPlanCaps {
    bool supported = true; // false: every schedule call answers SVC_ERR_NOT_SUPPORTED
    int storage = 0; // nStorage of its schedules
    int holiday = 1; // nHoliday: 0 keeps no holidays
};

struct RecPlanData {
    // Cameras whose schedule was set, by channel id; the others read their default.
    std::map<long long, CLocalRecordPlanBean> plans;
    // In menu order.
    std::vector<CPlanTemplateBean> templates;
    // Set by tests, by device id.
    std::map<long long, RecPlanCaps> caps;
};

// Recorders report their storage; encoders keep no schedule; plate cameras keep no holidays.
RecPlanCaps RecPlanCapsOf(const RecPlanData& data, const CDeviceBean& dev);
// The camera's default schedule: every day and the holiday row all day, on.
CLocalRecordPlanBean DefaultRecordPlan(const RecPlanCaps& caps);
// "All Day" (1), "Work Day" (2), an unnamed one and a few more.
std::vector<CPlanTemplateBean> DemoPlanTemplates();
// Only the two built-in templates.
std::vector<CPlanTemplateBean> BuiltInPlanTemplates();
// Stored schedules of a few demo cameras (NVR Lobby's first two).
void SeedDemoRecordPlans(SiteData& site);

// 0, or SVC_ERR_INVALID_ARG with the reason: a time that is no "hh:mm:ss" of
// the day, a period whose start is not before its end, overlapping periods in
// a row, more than 16 holidays, a date that is no "yyyy-MM-dd" or repeated.
int CheckPlan(const CPlanBean& plan, std::string* why = nullptr);
// What the device keeps of a plan: no holidays when it keeps none.
void FitPlanToCaps(CLocalRecordPlanBean& plan, const RecPlanCaps& caps);

// The stored form. A missing key (a site file from before schedules) reads as
// the demo templates and no schedules; entries that fail the checks are noted
// and dropped.
QJsonObject RecPlansToJson(const RecPlanData& data);
RecPlanData RecPlansFromJson(const QJsonValue& value, JsonFields& fields);

} // namespace sim
