// CServiceManager: access control (doors, entry and exit log, persons, cards).
#include "service_manager.h"

#include <algorithm>
#include <ctime>

#include "sim_access.h"
#include "sim_core.h"

using sim::AcsCard;
using sim::SimCore;
using sim::SiteData;

namespace {

sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// Nobody logged in (the service's own callers), or a user holding the permission.
bool MayUse(int permission)
{
    sim::SimSessions& sessions = SimCore::Instance().Sessions();
    // Any result of CheckSession other than SVC_OK counts as nobody logged in, so HasPermission is
    // consulted only within a valid session.
    return sessions.CheckSession() != SVC_OK || sessions.HasPermission(permission);
}

std::string SessionUser()
{
    // An empty name when no session answers; that is what the command log then records.
    CUserBean user;
    return SimCore::Instance().Sessions().UserInfo(user) == SVC_OK ? user.userName : std::string();
}

bool IsBlank(const std::string& text)
{
    // Spaces and the controls tab through carriage return count as blank; an empty string is blank
    // as well, because all_of is true over no elements, so empty names and card numbers are
    // refused.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// Why a door cannot take a command; 0 when it can.
int DoorRefusal(long long chnId)
{
    CChannelBean chn;
    // Checks run in this order and the first failure wins: unknown channel or number 0, which
    // names the device itself, then a non-door channel, an offline device, an offline channel, and
    // last the door-control right. A device that cannot be read skips only its own check.
    if (Site().Channel(chnId, chn) != SVC_OK || CChannelBean::NumberOf(chnId) == 0)
        return SVC_ERR_NOT_FOUND;
    if (chn.type != CHANNEL_TYPE_DOOR)
        return SVC_ERR_INVALID_ARG;
    CDeviceBean dev;
    if (Site().Device(chn.devId, dev) == SVC_OK && !IsOnlineStatus(dev.status))
        return dev.status;
    if (!IsOnlineStatus(chn.status))
        return chn.status;
    if ((chn.rights & CHANNEL_RIGHT_DOOR_CONTROL) == 0)
        return SVC_ERR_NO_PERMISSION;
    return SVC_OK;
}

} // namespace

int CServiceManager::DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& doors)
{
    SIM_ENTER();
    // The caller's number, checked as a number before it is taken for an action.
    const int command = static_cast<int>(action);
    // Argument and permission checks come before any door is looked at, so a refused call leaves
    // every result untouched.
    if ((command != DOOR_ACTION_OPEN && command != DOOR_ACTION_CLOSE) || doors.empty())
        return SVC_ERR_INVALID_ARG;
    if (!MayUse(PERMISSION_ACS_DOOR_CONTROL))
        return SVC_ERR_NO_PERMISSION;
    const std::string user = SessionUser();
    std::vector<long long> changed;
    for (CBatchTaskResult& door : doors) {
        // Each door gets its own code; only the doors that pass are changed.
        door.result = DoorRefusal(door.id);
        if (door.result == SVC_OK)
            changed.push_back(door.id);
    }
    // No door passed: SVC_OK with the per-door codes, nothing saved and no event posted.
    if (changed.empty())
        return SVC_OK;
    const int now = static_cast<int>(std::time(nullptr));
    // One log entry per door, even where FindChannel finds no channel. Each append is followed by
    // at most one erase from the front, so a log at kAcsMaxCommandLogs stays there, dropping its
    // oldest entry for each new one.
    const int rc = Site().UpdateData([&](SiteData& site) {
        for (long long id : changed) {
            if (sim::SimChannel* chn = site.FindChannel(id))
                chn->bean.doorState = command == DOOR_ACTION_OPEN ? DOOR_STATE_OPEN : DOOR_STATE_CLOSED;
            sim::AcsData& data = site.access;
            data.commandLogs.push_back(sim::CommandLog(site, id, command, now, user));
            ++data.logSerial;
            if (data.commandLogs.size() > sim::kAcsMaxCommandLogs)
                data.commandLogs.erase(data.commandLogs.begin());
        }
        return SVC_OK;
    });
    // Events go out after the update whatever its result, one per changed door, carrying the
    // device id and the channel id.
    for (long long id : changed) {
        CEventBean e;
        e.type = EVENT_DEVICE_DATA_CHANGED;
        e.lParam[0] = CChannelBean::DevIdOf(id);
        e.lParam[1] = id;
        SimCore::Instance().PostServiceEvent(EVENT_GROUP_DEVICE, e);
    }
    if (rc != SVC_OK) {
        // Changed but not saved: the doors moved, the site file lags behind.
        ORVANE_LOG(3, "door command not saved: %d", rc);
    }
    return SVC_OK;
}

int CServiceManager::FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total)
{
    SIM_ENTER();
    if (!MayUse(PERMISSION_ACS_RECORDS))
        return SVC_ERR_NO_PERMISSION;
    // Filtering and the total are left to sim::FindAcsLogs.
    return Site().ReadData([&](const SiteData& site) { return sim::FindAcsLogs(site, query, records, total); });
}

int CServiceManager::GetACSPersonlist(std::list<CAcsPerson>& persons)
{
    SIM_ENTER();
    // No permission check here; the list is cleared first so old entries never mix with the copy.
    persons.clear();
    return Site().ReadData([&](const SiteData& site) {
        persons.assign(site.access.persons.begin(), site.access.persons.end());
        return SVC_OK;
    });
}

int CServiceManager::ACSPersonCtrl(tagACSPersonType type, CAcsPerson& person)
{
    SIM_ENTER();
    // The caller's number, checked as a number before it is taken for a kind of change.
    const int kind = static_cast<int>(type);
    // A lookup needs no permission and is answered before the other kinds are checked; the record
    // found overwrites the caller's person.
    if (kind == ACS_PERSON_GET) {
        return Site().ReadData([&](const SiteData& site) {
            const auto& all = site.access.persons;
            const auto it = std::find_if(
                all.begin(), all.end(), [&](const CAcsPerson& p) { return p.lPersonId == person.lPersonId; });
            if (it == all.end())
                return SVC_ERR_NOT_FOUND;
            person = *it;
            return SVC_OK;
        });
    }
    if (kind != ACS_PERSON_ADD && kind != ACS_PERSON_MODIFY)
        return SVC_ERR_INVALID_ARG;
    if (!MayUse(PERMISSION_ACS_PERSONNEL))
        return SVC_ERR_NO_PERMISSION;
    if (IsBlank(person.strName))
        return SVC_ERR_INVALID_ARG;
    const int rc = Site().UpdateData([&](SiteData& site) {
        sim::AcsData& data = site.access;
        if (kind == ACS_PERSON_ADD) {
            // The new id comes from nextPersonId and replaces whatever id the caller sent; the
            // caller's person carries it back, and a modification below replaces the whole stored
            // record.
            person.lPersonId = data.nextPersonId++;
            data.persons.push_back(person);
            return SVC_OK;
        }
        const auto it = std::find_if(data.persons.begin(), data.persons.end(),
            [&](const CAcsPerson& p) { return p.lPersonId == person.lPersonId; });
        if (it == data.persons.end())
            return SVC_ERR_NOT_FOUND;
        *it = person;
        return SVC_OK;
    });
    if (rc == SVC_OK)
        sim::PostAcsEvent(EVENT_ACS_PERSON_CHANGED, { person.lPersonId },
            kind == ACS_PERSON_ADD ? ACS_CHANGE_ADDED : ACS_CHANGE_MODIFIED);
    return rc;
}

int CServiceManager::BatchDeleteACSPerson(std::list<CBatchTaskResult>& persons)
{
    SIM_ENTER();
    if (!MayUse(PERMISSION_ACS_PERSONNEL))
        return SVC_ERR_NO_PERMISSION;
    std::list<long long> removed;
    std::list<long long> withCards;
    const int rc = Site().UpdateData([&](SiteData& site) {
        sim::AcsData& data = site.access;
        // Each entry gets its own code. A person id listed twice is removed once; the second entry
        // finds nothing and gets SVC_ERR_NOT_FOUND.
        for (CBatchTaskResult& entry : persons) {
            const auto it = std::find_if(data.persons.begin(), data.persons.end(),
                [&](const CAcsPerson& p) { return p.lPersonId == entry.id; });
            if (it == data.persons.end()) {
                entry.result = SVC_ERR_NOT_FOUND;
                continue;
            }
            entry.result = SVC_OK;
            data.persons.erase(it);
            removed.push_back(entry.id);
            // The removed person's cards go with it; withCards records only persons who had at
            // least one, for the card event.
            const auto cardsEnd = std::remove_if(
                data.cards.begin(), data.cards.end(), [&](const AcsCard& c) { return c.personId == entry.id; });
            if (cardsEnd != data.cards.end())
                withCards.push_back(entry.id);
            data.cards.erase(cardsEnd, data.cards.end());
        }
        return removed.empty() ? -1 : SVC_OK; // nothing to save
    });
    // A positive result is returned as it is; anything else, including the -1 of nothing removed,
    // goes on to the events and SVC_OK, with empty id lists in that case.
    if (rc > 0)
        return rc;
    sim::PostAcsEvent(EVENT_ACS_PERSON_CHANGED, removed, ACS_CHANGE_REMOVED);
    sim::PostAcsEvent(EVENT_ACS_CARD_CHANGED, withCards, ACS_CHANGE_REMOVED);
    return SVC_OK;
}

int CServiceManager::GetACSPersonCardList(long long personId, std::list<CAcsPersonCard>& cards)
{
    SIM_ENTER();
    cards.clear();
    return Site().ReadData([&](const SiteData& site) {
        const auto& persons = site.access.persons;
        // An unknown person gives SVC_ERR_NOT_FOUND, not an empty list; cards come in stored
        // order.
        if (std::none_of(persons.begin(), persons.end(), [&](const CAcsPerson& p) { return p.lPersonId == personId; }))
            return SVC_ERR_NOT_FOUND;
        for (const AcsCard& c : site.access.cards) {
            if (c.personId == personId) {
                CAcsPersonCard card;
                card.lCardId = c.id;
                card.strCardNo = c.number;
                cards.push_back(card);
            }
        }
        return SVC_OK;
    });
}

int CServiceManager::AddACSPersonCardInfo(long long personId, CAcsPersonCard& card)
{
    SIM_ENTER();
    if (!MayUse(PERMISSION_ACS_PERSONNEL))
        return SVC_ERR_NO_PERMISSION;
    if (IsBlank(card.strCardNo))
        return SVC_ERR_INVALID_ARG;
    const int rc = Site().UpdateData([&](SiteData& site) {
        sim::AcsData& data = site.access;
        // The person must exist, then the card number must be unused by any person; the first
        // failure is returned and nothing is added.
        if (std::none_of(data.persons.begin(), data.persons.end(),
                [&](const CAcsPerson& p) { return p.lPersonId == personId; }))
            return SVC_ERR_NOT_FOUND;
        if (std::any_of(data.cards.begin(), data.cards.end(),
                [&](const AcsCard& c) { return c.number == card.strCardNo; }))
            return SVC_ERR_NAME_EXISTS;
        // The card's id comes from nextCardId and goes back through the caller's card.
        card.lCardId = data.nextCardId++;
        data.cards.push_back({ card.lCardId, personId, card.strCardNo });
        return SVC_OK;
    });
    // The event carries the person's id, not the card's.
    if (rc == SVC_OK)
        sim::PostAcsEvent(EVENT_ACS_CARD_CHANGED, { personId }, ACS_CHANGE_ADDED);
    return rc;
}

int CServiceManager::DeleteACSPersonCardInfo(long long cardId)
{
    SIM_ENTER();
    if (!MayUse(PERMISSION_ACS_PERSONNEL))
        return SVC_ERR_NO_PERMISSION;
    long long personId = 0;
    const int rc = Site().UpdateData([&](SiteData& site) {
        auto& cards = site.access.cards;
        const auto it = std::find_if(cards.begin(), cards.end(), [&](const AcsCard& c) { return c.id == cardId; });
        if (it == cards.end())
            return SVC_ERR_NOT_FOUND;
        // The owner is read before the erase so the event can name the person whose card went.
        personId = it->personId;
        cards.erase(it);
        return SVC_OK;
    });
    if (rc == SVC_OK)
        sim::PostAcsEvent(EVENT_ACS_CARD_CHANGED, { personId }, ACS_CHANGE_REMOVED);
    return rc;
}
