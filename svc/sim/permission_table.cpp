/*
 * Maps the user dialog's permission ids to service numbers through one static table and decides
 * from a SimUser's lists what the account holds. Each entry has a menu flag, a number per variant
 * and the rights bits that variant governs, and every lookup scans the table in order.
 * UserRightsWord asks UserCoversChannel or UserCovers for each entry, and UserCovers asks
 * UserHoldsNumber for menu entries. Ungoverned numbers are looked up in permissions, menu numbers
 * in menuPermissions, and resource numbers among the keys of resourcePermissions.
 */
#include "permission_table.h"

#include <algorithm>

#include "records_session.h"
#include "records_user.h"

const int PERMISSION_CAPABILITY_SET[] = { 100, 101, 102, 103, 200, 201, 202, 300, 400, 500, 501, 600, 601,
    602, 603, 604, 605, 700, 701, 800, 801, 900, 1000, 1100, 1101, 1200 };
// Element count from byte sizes, 26 for the list above; it follows any entry added or removed.
const int PERMISSION_CAPABILITY_COUNT = sizeof(PERMISSION_CAPABILITY_SET) / sizeof(PERMISSION_CAPABILITY_SET[0]);

namespace sim {
namespace {

constexpr int kTalkRights = CHANNEL_RIGHT_TWO_WAY_AUDIO | CHANNEL_RIGHT_TALK;

} // namespace

// A function-local static built once on first call, so the pointers the lookups return stay valid
// for the whole run; lookups return the first matching entry.
const std::vector<PermissionDef>& PermissionDefs()
{
    // Device-only permissions give the same number for both variants: their
    // one list holds devices.
    static const std::vector<PermissionDef> defs {
        { PERMISSION_ID_LIVE_VIEW, false, { 0, -1 }, CHANNEL_RIGHT_LIVE, 0 },
        { PERMISSION_ID_PTZ, false, { 34, -1 }, CHANNEL_RIGHT_PTZ, 0 },
        { PERMISSION_ID_SNAPSHOT, false, { 35, -1 }, 0, 0 },
        { PERMISSION_ID_LOCAL_RECORD, false, { 36, -1 }, 0, 0 },
        { PERMISSION_ID_LOCAL_PLAYBACK, false, { 37, -1 }, CHANNEL_RIGHT_LOCAL_PLAYBACK, 0 },
        { PERMISSION_ID_PLAYBACK, false, { 1, -1 }, CHANNEL_RIGHT_PLAYBACK, 0 },
        { PERMISSION_ID_DOWNLOAD, false, { 38, -1 }, CHANNEL_RIGHT_DOWNLOAD, 0 },
        { PERMISSION_ID_EDIT_EMAP, true, { 3, -1 }, 0, 0 },
        { PERMISSION_ID_QV_WALL, true, { 7, -1 }, 0, 0 },
        { PERMISSION_ID_TWO_WAY_AUDIO, false, { 5, 39 }, kTalkRights, 0 },
        { PERMISSION_ID_BROADCAST, false, { 6, -1 }, CHANNEL_RIGHT_BROADCAST, 0 },
        { PERMISSION_ID_GROUP, false, { 40, -1 }, 0, 0 },
        { PERMISSION_ID_ENCODING_DEVICES, false, { 41, -1 }, 0, 0 },
        { PERMISSION_ID_DECODING_DEVICES, false, { 42, -1 }, 0, 0 },
        { PERMISSION_ID_STORAGE_DEVICES, false, { 43, -1 }, 0, 0 },
        { PERMISSION_ID_MEDIA_SERVERS, false, { 44, -1 }, 0, 0 },
        { PERMISSION_ID_DEVICE_MANAGEMENT, true, { 28, -1 }, 0, 0 },
        { PERMISSION_ID_DEVICE_CONFIG, false, { 45, 45 }, 0, CHANNEL_RIGHT_DEVICE_CONFIG },
        { PERMISSION_ID_TIME_SYNC, false, { 46, 46 }, 0, CHANNEL_RIGHT_TIME_SYNC },
        { PERMISSION_ID_ALARM_CONFIG, false, { 2, 47 }, CHANNEL_RIGHT_CAMERA_LINKAGE, CHANNEL_RIGHT_DEVICE_LINKAGE },
        { PERMISSION_ID_ALARM_ACK, true, { 31, -1 }, 0, 0 },
        { PERMISSION_ID_RECORD_SCHEDULE, false, { 48, -1 }, CHANNEL_RIGHT_RECORD_SCHEDULE, 0 },
        { PERMISSION_ID_USER_MANAGEMENT, true, { 29, -1 }, 0, 0 },
        { PERMISSION_ID_CLIENT_CONFIG, true, { 32, -1 }, 0, 0 },
        { PERMISSION_ID_EXIT, true, { 33, -1 }, 0, 0 },
        { PERMISSION_ID_PEOPLE_COUNTING, true, { 13, -1 }, 0, 0 },
    };
    return defs;
}

// Linear search; null for an unknown id. OperatorExcludedNumbers dereferences the result
// unchecked, so every id it names must stay in the table.
const PermissionDef* FindPermission(int id)
{
    for (const PermissionDef& def : PermissionDefs()) {
        if (def.id == id)
            return &def;
    }
    return nullptr;
}

// Negative numbers leave early so the -1 of an empty slot never matches. Slots are tried 0 then 1,
// so 45, in both slots of device configuration, reports variant 0; 39 reports two-way audio with
// variant 1.
const PermissionDef* PermissionOfNumber(int number, int* variant)
{
    if (number < 0)
        return nullptr;
    for (const PermissionDef& def : PermissionDefs()) {
        for (int v = 0; v < 2; ++v) {
            if (def.numbers[v] == number) {
                if (variant)
                    *variant = v;
                return &def;
            }
        }
    }
    return nullptr;
}

bool IsGovernedNumber(int number)
{
    return PermissionOfNumber(number) != nullptr;
}

bool IsMenuNumber(int number)
{
    const PermissionDef* def = PermissionOfNumber(number);
    return def && def->menu;
}

bool IsResourceNumber(int number)
{
    const PermissionDef* def = PermissionOfNumber(number);
    return def && !def->menu;
}

// Built once from five entries, skipping -1 and repeats: with the table above it holds 3, 28, 48,
// 29, 32 in that order.
const std::vector<int>& OperatorExcludedNumbers()
{
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        for (int id : { PERMISSION_ID_EDIT_EMAP, PERMISSION_ID_DEVICE_MANAGEMENT, PERMISSION_ID_RECORD_SCHEDULE,
                 PERMISSION_ID_USER_MANAGEMENT, PERMISSION_ID_CLIENT_CONFIG }) {
            for (int n : FindPermission(id)->numbers) {
                if (n >= 0 && std::find(out.begin(), out.end(), n) == out.end())
                    out.push_back(n);
            }
        }
        return out;
    }();
    return numbers;
}

// operator[] inserts one empty list per resource number, once even for 45, which is listed twice;
// menu numbers are de-duplicated by search. Under UserCovers an empty list withholds nothing from
// an Administrator and gives nothing to an Operator.
void GiveEveryRight(SimUser& user)
{
    user.permissions = DefaultPermissions(user.level);
    user.menuPermissions.clear();
    user.resourcePermissions.clear();
    for (const PermissionDef& def : PermissionDefs()) {
        for (int n : def.numbers) {
            if (n < 0)
                continue;
            if (!def.menu)
                user.resourcePermissions[n];
            else if (std::find(user.menuPermissions.begin(), user.menuPermissions.end(), n)
                == user.menuPermissions.end())
                user.menuPermissions.push_back(n);
        }
    }
}

// The range check precedes the level check. Ungoverned numbers are binary-searched, so permissions
// must be sorted ascending; a resource number counts as held once its key exists, whatever its
// list contains.
bool UserHoldsNumber(const SimUser& user, int number)
{
    if (number < 0 || number > kMaxPermission)
        return false;
    if (user.level <= USER_LEVEL_SUPER_ADMIN)
        return true;
    const PermissionDef* def = PermissionOfNumber(number);
    if (!def)
        return std::binary_search(user.permissions.begin(), user.permissions.end(), number);
    if (def->menu)
        return std::find(user.menuPermissions.begin(), user.menuPermissions.end(), number)
            != user.menuPermissions.end();
    return user.resourcePermissions.count(number) > 0;
}

// Menu permissions ignore resourceId. Lists must be sorted for binary_search; for example a list
// {5, 9} lets an Operator use resource 9 but not 7, and an Administrator 7 but not 9. A missing
// key refuses both levels.
bool UserCovers(const SimUser& user, int id, int variant, long long resourceId)
{
    if (user.level <= USER_LEVEL_SUPER_ADMIN)
        return true;
    const PermissionDef* def = FindPermission(id);
    if (!def || variant < 0 || variant > 1 || def->numbers[variant] < 0)
        return false;
    const int number = def->numbers[variant];
    if (def->menu)
        return UserHoldsNumber(user, number);
    const auto entry = user.resourcePermissions.find(number);
    if (entry == user.resourcePermissions.end())
        return false;
    const bool listed = std::binary_search(entry->second.begin(), entry->second.end(), resourceId);
    // Administrators list what they are denied, Operators what they are given.
    return user.level == USER_LEVEL_OPERATOR ? listed : !listed;
}

// A zero word returns at once. Channel number 0, in the bean or in its id, means the device's own
// word, judged by device lists; otherwise channel bits go through UserCoversChannel. Entries whose
// bits the word lacks are never checked, so they cost no lookup.
int UserRightsWord(const SimUser& user, const CChannelBean& chn, int word)
{
    if (user.level <= USER_LEVEL_SUPER_ADMIN || word == 0)
        return word;
    const long long devId = CChannelBean::DevIdOf(chn.id);
    if (chn.number == 0 || CChannelBean::NumberOf(chn.id) == 0) {
        for (const PermissionDef& def : PermissionDefs()) {
            if ((word & def.deviceRights) && !UserCovers(user, def.id, PERMISSION_VARIANT_DEVICE, devId))
                word &= ~def.deviceRights;
        }
        return word;
    }
    for (const PermissionDef& def : PermissionDefs()) {
        if ((word & def.channelRights) && !UserCoversChannel(user, def.id, chn))
            word &= ~def.channelRights;
    }
    return word;
}

// Unknown ids fail before any level check, even for the top level. A linked non-video channel is
// judged by its camera's id, not its own.
bool UserCoversChannel(const SimUser& user, int id, const CChannelBean& chn)
{
    const PermissionDef* def = FindPermission(id);
    if (!def)
        return false;
    if (chn.type == CHANNEL_TYPE_VIDEO)
        return UserCovers(user, id, PERMISSION_VARIANT_CAMERA, chn.id);
    if (chn.linkChnId > 0)
        return UserCovers(user, id, PERMISSION_VARIANT_CAMERA, chn.linkChnId);
    if (def->numbers[PERMISSION_VARIANT_DEVICE] >= 0)
        return UserCovers(user, id, PERMISSION_VARIANT_DEVICE, CChannelBean::DevIdOf(chn.id));
    return UserCovers(user, id, PERMISSION_VARIANT_CAMERA, chn.id);
}

} // namespace sim
