#pragma once
// Access control of the simulated site: persons and their cards, the records
// of door commands, and the entry and exit log. The log of a door for a day
// before today is generated from (door, day), the same on every run, for the
// demo persons and cards; today's log holds what happened: door commands.
// Stored in site.json under the key "access".

#include <list>
#include <string>
#include <vector>

#include "records_access.h"

class QJsonObject;
class QJsonValue;

namespace sim {

class JsonFields;
struct SiteData;

// Person and card ids start beyond 32 bits, like the real library's.
constexpr long long kAcsFirstPersonId = (1LL << 32) + 1;
constexpr long long kAcsFirstCardId = (1LL << 33) + 1;
// Door command records kept: the newest.
constexpr size_t kAcsMaxCommandLogs = 10000;

struct AcsCard {
    long long id = 0;
    long long personId = 0;
    std::string number;
};

struct AcsData {
    std::vector<CAcsPerson> persons; // in the order they were added
    std::vector<AcsCard> cards; // in the order they were added
    std::vector<CAcsLog> commandLogs; // oldest first
    long long nextPersonId = kAcsFirstPersonId;
    long long nextCardId = kAcsFirstCardId;
    long long logSerial = 0; // counts every command record made
    int logsPerDoorDay = 0; // generated records of a door a day; 0: between 4 and 20 by (door, day)
};

// The demo persons with their cards.
void SeedDemoAccess(SiteData& site);

QJsonObject AccessToJson(const AcsData& data);
// A missing key (a site file from before access control) reads as the demo
// persons; broken entries are noted and dropped.
AcsData AccessFromJson(const QJsonValue& value, JsonFields& fields);

// FindACSLogs over the site (read lock held by the caller): the conditions
// checked, then a page of the matching records in time order and their number.
int FindAcsLogs(const SiteData& site, const CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total);

// EVENT_ACS_PERSON_CHANGED or EVENT_ACS_CARD_CHANGED (group EVENT_GROUP_ACCESS)
// with the person ids; nothing for an empty list.
void PostAcsEvent(int type, const std::list<long long>& personIds, int change);

// The record of a door command at `time` by `user`.
CAcsLog CommandLog(const SiteData& site, long long doorChnId, int action, int time, const std::string& user);

} // namespace sim
