/*
 * Checks, builds and stores camera recording schedules for the simulated site. Each plan has one
 * row of periods per weekday plus a holiday row, and a list of dated holidays. CheckRow validates
 * one row and CheckPlan applies it to every row and holiday. RecPlanCapsOf and FitPlanToCaps
 * decide what a device keeps. The JSON helpers write and read the "recordPlans" block, and the
 * reader drops any plan that fails CheckPlan. The SimSite members at the end lock the site data
 * and save it after changes.
 */
#include "sim_recplan.h"

#include <algorithm>
#include <set>

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include "common_util.h"
#include "json_fields.h"
#include "sim_site.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// A strict "hh:mm:ss" of the day: 00:00:00 to 24:00:00.
bool IsDayTime(const std::string& text)
{
    // Only exact two-digit fields pass, so "8:00:00" or "08:00" are rejected before any digit is
    // read.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    for (size_t i : { 0, 1, 3, 4, 6, 7 }) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    const int h = (text[0] - '0') * 10 + (text[1] - '0');
    const int m = (text[3] - '0') * 10 + (text[4] - '0');
    const int s = (text[6] - '0') * 10 + (text[7] - '0');
    // 24:00:00 is allowed only as itself, so a period can run to the end of the day, but 24:00:01
    // or 24:30:00 fail.
    return m <= 59 && s <= 59 && (h < 24 || (h == 24 && m == 0 && s == 0));
}

// Index 0 is the holiday row and 1 to 7 are Monday to Sunday, matching oDays. Callers pass only 0
// to kDays - 1.
std::string RowName(int day)
{
    static const char* const kNames[] = { "Holiday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday", "Sunday" };
    return kNames[day];
}

// Returns SVC_OK or SVC_ERR_INVALID_ARG. When `why` is given it gets the row name and the reason,
// e.g. "Monday: periods 1 and 3 overlap".
int CheckRow(const CPlanSection* row, const std::string& name, std::string* why)
{
    auto fail = [&](const std::string& text) {
        if (why)
            *why = name + ": " + text;
        return SVC_ERR_INVALID_ARG;
    };
    int start[CPlanDay::kSections];
    int end[CPlanDay::kSections];
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        if (!IsDayTime(row[i].strStart) || !IsDayTime(row[i].strEnd))
            return fail("period " + std::to_string(i + 1) + " has a malformed time");
        start[i] = CCommonUtil::TimeStringToSecCount2(row[i].strStart);
        end[i] = CCommonUtil::TimeStringToSecCount2(row[i].strEnd);
        // A period with both ends at 00:00:00 means an unused slot and is accepted. Any other
        // period must start strictly before it ends, so 12:00:00 to 12:00:00 fails.
        if ((start[i] != 0 || end[i] != 0) && start[i] >= end[i])
            return fail("period " + std::to_string(i + 1) + " does not start before it ends");
    }
    // Every times are checked before any overlap test, so a malformed later period is reported
    // before an overlap in an earlier one.
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        if (start[i] == 0 && end[i] == 0)
            continue;
        for (int j = i + 1; j < CPlanDay::kSections; ++j) {
            // The intervals are half-open, so periods that only touch, like 08:00:00–12:00:00 and
            // 12:00:00–18:00:00, do not overlap. Unused slots on either side are skipped.
            if ((start[j] != 0 || end[j] != 0) && start[i] < end[j] && start[j] < end[i])
                return fail("periods " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " overlap");
        }
    }
    return SVC_OK;
}

// Fills the first slots in order and leaves the rest untouched, so the caller must pass no more
// pairs than the row has slots.
void SetPeriods(CPlanSection* row, std::initializer_list<std::pair<const char*, const char*>> periods)
{
    int slot = 0;
    for (const auto& p : periods) {
        row[slot].strStart = p.first;
        row[slot].strEnd = p.second;
        ++slot;
    }
}

CPlanTemplateBean Template(long long id, const char* name)
{
    CPlanTemplateBean t;
    t.lTempId = id;
    t.strTempName = name;
    return t;
}

// Days are oDays elements: 1 Monday ... 7 Sunday, 0 the holiday row.
void ForDays(CPlanBean& plan, std::initializer_list<int> days,
    std::initializer_list<std::pair<const char*, const char*>> periods)
{
    for (int day : days)
        SetPeriods(plan.oDays[day].oSections, periods);
}

// ---- JSON

QJsonArray SectionsToJson(const CPlanSection* row)
{
    QJsonArray sections;
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        sections.append(QJsonArray { QString::fromStdString(row[i].strStart),
            QString::fromStdString(row[i].strEnd), row[i].nReserved, row[i].nResId });
    }
    return sections;
}

// Each section must be a four-element array: start string, end string, then two whole numbers that
// fit in an int. Anything else rejects the whole plan. The times themselves are checked later by
// CheckPlan.
bool SectionsFromJson(const QJsonValue& v, CPlanSection* row)
{
    const QJsonArray sections = v.toArray();
    // Exactly CPlanDay::kSections sections are required, so a shorter or longer stored row is
    // refused rather than padded.
    if (!v.isArray() || sections.size() != CPlanDay::kSections)
        return false;
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        const QJsonArray s = sections.at(i).toArray();
        long long reserved = 0;
        long long resId = 0;
        if (s.size() != 4 || !s.at(0).isString() || !s.at(1).isString()
            || !JsonWholeNumber(s.at(2), INT_MIN, INT_MAX, reserved)
            || !JsonWholeNumber(s.at(3), INT_MIN, INT_MAX, resId))
            return false;
        row[i].strStart = s.at(0).toString().toStdString();
        row[i].strEnd = s.at(1).toString().toStdString();
        row[i].nReserved = static_cast<int>(reserved);
        row[i].nResId = static_cast<int>(resId);
    }
    return true;
}

QJsonObject PlanToJson(const CPlanBean& plan)
{
    QJsonArray days;
    for (const CPlanDay& day : plan.oDays)
        days.append(QJsonObject { { "reserved", day.nReserved }, { "sections", SectionsToJson(day.oSections) } });
    QJsonArray holidays;
    for (const CExPlanBean& h : plan.listHoliday) {
        holidays.append(QJsonObject { { "index", h.nIndex }, { "date", QString::fromStdString(h.strDate) },
            { "sections", SectionsToJson(h.oSections) } });
    }
    return QJsonObject { { "info", QString::fromStdString(plan.strInfo) }, { "days", days },
        { "holidays", holidays } };
}

// False when the shape is wrong or the plan fails the checks.
bool PlanFromJson(const QJsonValue& v, CPlanBean& plan, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    const QJsonArray days = o.value(QLatin1String("days")).toArray();
    // All kDays rows must be present, including the holiday row at index 0.
    if (!v.isObject() || days.size() != CPlanBean::kDays)
        return false;
    plan.strInfo = fields.Str(o, "info");
    for (int d = 0; d < CPlanBean::kDays; ++d) {
        const QJsonObject day = days.at(d).toObject();
        plan.oDays[d].nReserved = fields.Int(day, "reserved", 0);
        if (!SectionsFromJson(day.value(QLatin1String("sections")), plan.oDays[d].oSections))
            return false;
    }
    // Holidays are appended to plan.listHoliday, so `plan` should start with an empty list.
    for (const QJsonValue& hv : fields.Array(o, "holidays")) {
        const QJsonObject h = hv.toObject();
        CExPlanBean holiday;
        holiday.nIndex = fields.Int(h, "index", 0);
        holiday.strDate = fields.Str(h, "date");
        if (!SectionsFromJson(h.value(QLatin1String("sections")), holiday.oSections))
            return false;
        plan.listHoliday.push_back(holiday);
    }
    // Only a well-formed plan that also passes the same checks as an edited plan is accepted.
    return CheckPlan(plan) == SVC_OK;
}

QJsonArray StoreSrcToJson(const CStoreSrcBean& src)
{
    return QJsonArray { src.nSrcType, src.nDiskGroup, src.nReserved[0], src.nReserved[1], src.nReserved[2],
        src.nReserved[3] };
}

void StoreSrcFromJson(const QJsonValue& v, CStoreSrcBean& src)
{
    const QJsonArray a = v.toArray();
    // An array that is not exactly six numbers leaves `src` as it was, so the caller's defaults
    // survive.
    if (a.size() != 6)
        return;
    src.nSrcType = a.at(0).toInt();
    src.nDiskGroup = a.at(1).toInt();
    for (int i = 0; i < 4; ++i)
        src.nReserved[i] = a.at(2 + i).toInt();
}

} // namespace

RecPlanCaps RecPlanCapsOf(const RecPlanData& data, const CDeviceBean& dev)
{
    // Caps set by a test for this device take precedence over the ones derived from its type.
    const auto set = data.caps.find(dev.id);
    if (set != data.caps.end())
        return set->second;
    RecPlanCaps caps;
    // Encoders report no schedule support. Recorder and NVR types report storage 1 and all others
    // 0. Only plate cameras report no holidays.
    caps.supported = dev.type != DEVICE_TYPE_ENCODER;
    caps.storage = dev.type == DEVICE_TYPE_NVR || dev.type == DEVICE_TYPE_CLOUD_NVR
            || dev.type == DEVICE_TYPE_VMS || dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR
        ? 1
        : 0;
    caps.holiday = dev.category == DEVICE_KIND_PLATE_CAMERA ? 0 : 1;
    return caps;
}

CLocalRecordPlanBean DefaultRecordPlan(const RecPlanCaps& caps)
{
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.nStorage = caps.storage;
    plan.nHoliday = caps.holiday;
    // Every row, the holiday row included, gets one all-day period, so the default records around
    // the clock.
    plan.oStoreSrc.nSrcType = 1; // the device's own disks
    for (CPlanDay& day : plan.oPlan.oDays)
        SetPeriods(day.oSections, { { "00:00:00", "24:00:00" } });
    return plan;
}

std::vector<CPlanTemplateBean> BuiltInPlanTemplates()
{
    CPlanTemplateBean allDay = Template(1, "All Day");
    // The holiday row (0) is included, so All Day also covers holidays. Work Day leaves the
    // holiday row and the weekend unused.
    ForDays(allDay.oPlan, { 0, 1, 2, 3, 4, 5, 6, 7 }, { { "00:00:00", "24:00:00" } });
    CPlanTemplateBean workDay = Template(2, "Work Day");
    ForDays(workDay.oPlan, { 1, 2, 3, 4, 5 }, { { "08:00:00", "18:00:00" } });
    return { allDay, workDay };
}

std::vector<CPlanTemplateBean> DemoPlanTemplates()
{
    std::vector<CPlanTemplateBean> templates = BuiltInPlanTemplates();
    // The ids 1 and 2 come from BuiltInPlanTemplates. Ids 3 to 5 continue after them, and
    // RecPlansFromJson rejects any repeated id.
    CPlanTemplateBean night = Template(3, ""); // unnamed: the client names it by number
    // Two periods per row: midnight to six and twenty to midnight, which touch the ends of the day
    // but do not overlap.
    ForDays(night.oPlan, { 0, 1, 2, 3, 4, 5, 6, 7 }, { { "00:00:00", "06:00:00" }, { "20:00:00", "24:00:00" } });
    templates.push_back(night);
    CPlanTemplateBean weekend = Template(4, "Weekend");
    ForDays(weekend.oPlan, { 0, 6, 7 }, { { "00:00:00", "24:00:00" } });
    templates.push_back(weekend);
    CPlanTemplateBean shop = Template(5, "Shop Hours");
    ForDays(shop.oPlan, { 1, 2, 3, 4, 5, 6 }, { { "09:00:00", "12:30:00" }, { "13:30:00", "21:00:00" } });
    templates.push_back(shop);
    return templates;
}

void SeedDemoRecordPlans(SiteData& site)
{
    site.recplans.templates = DemoPlanTemplates();
    for (const auto& item : site.devices) {
        const SimDevice& dev = item.second;
        // Only devices with this exact name get seeded schedules. Every other device keeps reading
        // its default.
        if (dev.bean.name != "NVR Lobby")
            continue;
        const RecPlanCaps caps = RecPlanCapsOf(site.recplans, dev.bean);
        CLocalRecordPlanBean workDay = DefaultRecordPlan(caps);
        // Index 1 is Work Day, with weekdays 08:00:00–18:00:00 and no holiday-row period. One
        // dated holiday is then added with its own period.
        workDay.oPlan = BuiltInPlanTemplates()[1].oPlan;
        CExPlanBean newYear;
        newYear.nIndex = 1;
        newYear.strDate = "2027-01-01";
        SetPeriods(newYear.oSections, { { "10:00:00", "14:00:00" } });
        workDay.oPlan.listHoliday.push_back(newYear);
        // Channel 1 gets the work-day plan and channel 2 the all-day default. Both use the
        // device's caps for storage and holidays.
        site.recplans.plans[CChannelBean::MakeId(dev.bean.id, 1)] = workDay;
        site.recplans.plans[CChannelBean::MakeId(dev.bean.id, 2)] = DefaultRecordPlan(caps);
    }
}

int CheckPlan(const CPlanBean& plan, std::string* why)
{
    for (int day = 0; day < CPlanBean::kDays; ++day) {
        // Rows are checked in index order, holiday row first. The first failing row's code and
        // reason are returned.
        if (const int rc = CheckRow(plan.oDays[day].oSections, RowName(day), why))
            return rc;
    }
    if (plan.listHoliday.size() > static_cast<size_t>(CPlanBean::kMaxHolidays)) {
        if (why)
            *why = "more than 16 holidays";
        return SVC_ERR_INVALID_ARG;
    }
    std::set<std::string> dates;
    for (const CExPlanBean& h : plan.listHoliday) {
        const QDate date = QDate::fromString(QString::fromStdString(h.strDate), QStringLiteral("yyyy-MM-dd"));
        // The length check rejects forms such as "2024-1-5" that parsing might still accept, so
        // only zero-padded yyyy-MM-dd dates pass.
        if (!date.isValid() || h.strDate.size() != 10) {
            if (why)
                *why = "holiday date \"" + h.strDate + "\" is no yyyy-MM-dd";
            return SVC_ERR_INVALID_ARG;
        }
        // Dates are compared as strings, which is the same as comparing dates because the length
        // check forces a single form.
        if (!dates.insert(h.strDate).second) {
            if (why)
                *why = "holiday " + h.strDate + " repeated";
            return SVC_ERR_INVALID_ARG;
        }
        if (const int rc = CheckRow(h.oSections, h.strDate, why))
            return rc;
    }
    return SVC_OK;
}

// Storage and holiday flags always follow the device. When it keeps no holidays, the dated
// holidays are dropped but the holiday row is kept.
void FitPlanToCaps(CLocalRecordPlanBean& plan, const RecPlanCaps& caps)
{
    plan.nStorage = caps.storage;
    plan.nHoliday = caps.holiday;
    if (caps.holiday == 0)
        plan.oPlan.listHoliday.clear();
}

QJsonObject RecPlansToJson(const RecPlanData& data)
{
    QJsonArray plans;
    for (const auto& item : data.plans) {
        const CLocalRecordPlanBean& p = item.second;
        // Ids are written as doubles, so they stay exact only within the range that
        // RecPlansFromJson accepts (±kJsonIdLimit).
        plans.append(QJsonObject { { "chnId", static_cast<double>(item.first) }, { "enable", p.nEnable },
            { "storage", p.nStorage }, { "holiday", p.nHoliday }, { "storeSrc", StoreSrcToJson(p.oStoreSrc) },
            { "plan", PlanToJson(p.oPlan) } });
    }
    QJsonArray templates;
    for (const CPlanTemplateBean& t : data.templates) {
        templates.append(QJsonObject { { "id", static_cast<double>(t.lTempId) },
            { "name", QString::fromStdString(t.strTempName) }, { "plan", PlanToJson(t.oPlan) } });
    }
    QJsonArray caps;
    for (const auto& item : data.caps) {
        caps.append(QJsonObject { { "devId", static_cast<double>(item.first) },
            { "supported", item.second.supported }, { "storage", item.second.storage },
            { "holiday", item.second.holiday } });
    }
    return QJsonObject { { "plans", plans }, { "templates", templates }, { "caps", caps } };
}

RecPlanData RecPlansFromJson(const QJsonValue& value, JsonFields& fields)
{
    RecPlanData data;
    // A missing key gives the demo templates with no stored schedules and no caps. Every camera
    // then reads its default.
    if (value.isUndefined()) {
        data.templates = DemoPlanTemplates();
        return data;
    }
    fields.SetPlace(QStringLiteral("recordPlans"));
    const QJsonObject root = value.toObject();
    // A present value that is not an object is noted and then read as an empty object, so nothing
    // is loaded.
    if (!value.isObject())
        fields.Replaced("recordPlans", value, QStringLiteral("no schedules"));
    for (const QJsonValue& v : fields.Array(root, "plans")) {
        const QJsonObject o = v.toObject();
        long long chnId = 0;
        CLocalRecordPlanBean plan;
        // A bad id or a plan failing the checks drops only that entry. That camera falls back to
        // its default schedule.
        if (!JsonWholeNumber(o.value(QLatin1String("chnId")), -kJsonIdLimit, kJsonIdLimit, chnId)
            || !PlanFromJson(o.value(QLatin1String("plan")), plan.oPlan, fields)) {
            fields.Replaced("plans", v, QStringLiteral("the camera's default"));
            continue;
        }
        // enable is clamped to 0 or 1. storage and holiday are taken as stored, defaulting to 0
        // and 1. A later entry with the same chnId replaces an earlier one.
        plan.nEnable = fields.Int(o, "enable", 0, 0, 1);
        plan.nStorage = fields.Int(o, "storage", 0);
        plan.nHoliday = fields.Int(o, "holiday", 1);
        StoreSrcFromJson(o.value(QLatin1String("storeSrc")), plan.oStoreSrc);
        data.plans[chnId] = plan;
    }
    std::set<long long> ids;
    for (const QJsonValue& v : fields.Array(root, "templates")) {
        const QJsonObject o = v.toObject();
        CPlanTemplateBean t;
        // The id is recorded only after the plan passes, so a rejected template does not block a
        // later one with the same id. Among valid ones, the first with an id wins.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), -kJsonIdLimit, kJsonIdLimit, t.lTempId)
            || !PlanFromJson(o.value(QLatin1String("plan")), t.oPlan, fields) || !ids.insert(t.lTempId).second) {
            fields.Replaced("templates", v, QStringLiteral("nothing"));
            continue;
        }
        t.strTempName = fields.Str(o, "name");
        data.templates.push_back(t);
    }
    for (const QJsonValue& v : fields.Array(root, "caps")) {
        const QJsonObject o = v.toObject();
        long long devId = 0;
        // Device ids outside 0 to kMaxDeviceId drop the entry, and that device's caps are derived
        // from its type again.
        if (!JsonWholeNumber(o.value(QLatin1String("devId")), 0, kMaxDeviceId, devId)) {
            fields.Replaced("caps", v, QStringLiteral("nothing"));
            continue;
        }
        RecPlanCaps caps;
        caps.supported = fields.Bool(o, "supported", true);
        caps.storage = fields.Int(o, "storage", 0);
        caps.holiday = fields.Int(o, "holiday", 1);
        data.caps[devId] = caps;
    }
    return data;
}

// ---- the site's side

int SimSite::ReadData(const std::function<int(const SiteData&)>& read)
{
    auto lock = ReadLock();
    return read(m_data);
}

int SimSite::UpdateData(const std::function<int(SiteData&)>& change)
{
    {
        // The change runs under the write lock. A non-zero code returns at once with no save, so a
        // failing change must leave m_data unchanged itself.
        auto lock = WriteLock();
        if (const int rc = change(m_data))
            return rc;
    }
    // Save runs after the lock is released, so readers are not held up by it.
    return Save();
}

int SimSite::SetDeviceParent(long long devId, long long parentDevId)
{
    {
        auto lock = WriteLock();
        SimDevice* dev = m_data.FindDevice(devId);
        if (!dev)
            return SVC_ERR_NOT_FOUND;
        dev->bean.parentDevId = parentDevId;
        // The device's channels carry the parent id too, and they are updated under the same lock
        // so readers never see the two disagree.
        for (SimChannel& chn : dev->channels)
            chn.bean.parentDevId = parentDevId;
    }
    // The event is posted outside the lock and before the save, so it is sent even if saving then
    // fails.
    Announce({ Event(EVENT_DEVICE_DATA_CHANGED, devId, 0) });
    return Save();
}

} // namespace sim
