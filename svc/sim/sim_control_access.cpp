// Test control of the access-control part of the site.
#include <algorithm>

#include "service_manager.h"
#include "sim_control.h"
#include "sim_core.h"

using sim::SimCore;
using sim::SiteData;

namespace simctl {
namespace {
// Gets the service manager instance before returning the core instance, so every entry point below
// goes through both in that order.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

int SetAcsLogsPerDoorDay(int count)
{
    // Negative counts are rejected before any site data changes; zero is accepted.
    if (count < 0)
        return SVC_ERR_INVALID_ARG;
    return Core().Site().UpdateData([count](SiteData& site) {
        site.access.logsPerDoorDay = count;
        return SVC_OK;
    });
}

// Inserts or replaces a person by lPersonId and returns the stored id, or -1 when the update does
// not return SVC_OK.
long long PutAcsPerson(const CAcsPerson& person)
{
    long long id = -1;
    const int rc = Core().Site().UpdateData([&](SiteData& site) {
        sim::AcsData& data = site.access;
        CAcsPerson stored = person;
        const auto it = std::find_if(data.persons.begin(), data.persons.end(),
            [&](const CAcsPerson& p) { return p.lPersonId == person.lPersonId; });
        if (it != data.persons.end()) {
            *it = stored;
        } else {
            // A new person with id zero or less takes the next free id. For example, with
            // nextPersonId 5, id 0 becomes 5 and the counter becomes 6; an explicit id 9 moves the
            // counter to max(5, 10) = 10.
            if (stored.lPersonId <= 0)
                stored.lPersonId = data.nextPersonId;
            data.nextPersonId = std::max(data.nextPersonId, stored.lPersonId + 1);
            data.persons.push_back(stored);
        }
        id = stored.lPersonId;
        return SVC_OK;
    });
    return rc == SVC_OK ? id : -1;
}

int RemoveAcsPerson(long long personId)
{
    return Core().Site().UpdateData([personId](SiteData& site) {
        sim::AcsData& data = site.access;
        const auto it = std::find_if(data.persons.begin(), data.persons.end(),
            [&](const CAcsPerson& p) { return p.lPersonId == personId; });
        if (it == data.persons.end())
            return SVC_ERR_NOT_FOUND;
        data.persons.erase(it);
        // Cards whose personId matches the removed person are dropped along with that person.
        data.cards.erase(std::remove_if(data.cards.begin(), data.cards.end(),
                             [&](const sim::AcsCard& c) { return c.personId == personId; }),
            data.cards.end());
        return SVC_OK;
    });
}

int SetAcsNextIds(long long personId, long long cardId)
{
    // Both counters must be positive, or neither is changed.
    if (personId <= 0 || cardId <= 0)
        return SVC_ERR_INVALID_ARG;
    return Core().Site().UpdateData([&](SiteData& site) {
        site.access.nextPersonId = personId;
        site.access.nextCardId = cardId;
        return SVC_OK;
    });
}

void RaiseAcsEvent(int type, const std::list<long long>& personIds, int change)
{
    // Called only for its side effect, before the event is posted.
    Core();
    sim::PostAcsEvent(type, personIds, change);
}

} // namespace simctl
