#pragma once
// The permission ids of the user dialog, the service permission numbers they
// convert to, and how an account's rights apply to channels and devices.
//
// Numbers asked by the pages (0 live view, 1 playback, 2 alarm configuration,
// 3 editing maps, 5 two-way audio, 6 broadcast, 7 video walls, 13 people
// counting, 28 device management, 29 user management, 31 acknowledging
// alarms, 32 client configuration, 33 exit) belong to the ids that give them;
// the other ids have numbers of their own from 34 on. Numbers no id gives
// (e-map review, wall control, views, sequences ...) are not governed by the
// dialog: every account holds them unless a test takes them away.

#include <map>
#include <vector>

#include "records_session.h"
#include "site_data.h"

namespace sim {

struct PermissionDef {
    int id;
    bool menu;
    int numbers[2]; // by variant; -1 none
    int channelRights; // rights bits of a channel the camera variant governs
    int deviceRights; // bits of a device's own word the device variant governs
};

const std::vector<PermissionDef>& PermissionDefs();
const PermissionDef* FindPermission(int id);
// The definition and variant a service number belongs to; null for an ungoverned number.
const PermissionDef* PermissionOfNumber(int number, int* variant = nullptr);
bool IsGovernedNumber(int number);
bool IsMenuNumber(int number);
bool IsResourceNumber(int number);
// The service numbers of the ids an Operator is never given.
const std::vector<int>& OperatorExcludedNumbers();

// Every menu and resource permission (no resource listed) and every other number.
void GiveEveryRight(SimUser& user);

// Whether the account holds the number; level 0 holds every one.
bool UserHoldsNumber(const SimUser& user, int number);
// Whether the account holds permission `id` for a resource: a channel id
// (camera variant) or a device id (device variant).
bool UserCovers(const SimUser& user, int id, int variant, long long resourceId);
// Whether the account holds permission `id` for a channel: a camera by
// itself, any other channel through the camera it is linked to, else through
// its device where the permission has a device list.
bool UserCoversChannel(const SimUser& user, int id, const CChannelBean& chn);
// The rights word the account has on a channel or, for channel number 0,
// on the device itself: the site's word less the bits its lists withhold.
int UserRightsWord(const SimUser& user, const CChannelBean& chn, int word);

} // namespace sim
