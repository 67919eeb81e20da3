/*
 * Builds and serves the simulator's door access data. A fixed demo table of persons and cards
 * seeds the site's access data, and AccessToJson and AccessFromJson save and load it. Generated
 * log records are never stored: each one is recomputed from a hash of door channel, day and index,
 * so the same site always shows the same history, while stored command records sit in commandLogs.
 * FindAcsLogs parses a query into a Filter, and Collect lists the matching entries in time order.
 * That list is cached under a key of conditions, day and site state, so later pages only rebuild
 * the records they return. PostAcsEvent posts access events carrying a list of person ids.
 */
#include "sim_access.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "json_fields.h"
#include "sim_core.h"
#include "sim_like.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Door access sub-types (the alarm sub-type table names them).
constexpr int kForcedOpen = 100400;
constexpr int kHeldOpen = 100401;
constexpr int kInvalidCard = 100402;
constexpr int kDuressCode = 100403;
constexpr int kOpenedByButton = 100404;
constexpr int kClosed = 100405;
constexpr int kCardAccepted = 100406;
constexpr int kOpenedRemotely = 100407;
constexpr int kClosedRemotely = 100408;

constexpr long long kDaySeconds = 86400;
// The generated log starts on 2024-01-01 (UTC).
constexpr long long kFirstLogDay = 19723;
// At least ten seconds between a door's generated records.
constexpr int kMaxLogsPerDoorDay = 8640;

// period and locks are copied into every generated record of the person's cards. A person with no
// cards, like the last table entry, never appears in generated records.
struct DemoPerson {
    const char* name;
    int gender;
    const char* idNumber;
    const char* phone;
    const char* company;
    const char* department;
    const char* remarks;
    std::vector<const char*> cards;
    const char* period; // authorization of the cards
    const char* locks;
};

// Names with commas, quotes, line breaks, "%" and "_" and Chinese, so that
// every path that quotes or matches text meets them.
const std::vector<DemoPerson>& DemoPersons()
{
    // Built once on first use. Table order is significant: DemoCards positions, seeded ids and
    // every generated record follow it, so reordering entries changes the whole generated history.
    static const std::vector<DemoPerson> persons {
        { "Chen Wei", 1, "110101198001011234", "13800138000", "Orvane Security", "Facilities", "",
            { "10000001" }, "2026-01-01 00:00:00~2026-12-31 23:59:59", "Door 01,Door 02" },
        { "\xe5\xbc\xa0\xe4\xbc\x9f", 1, "310101199002024321", "13900139000",
            "\xe5\x8c\x97\xe4\xba\xac\xe5\xae\x89\xe9\x98\xb2\xe6\x9c\x89\xe9\x99\x90\xe5\x85\xac\xe5\x8f\xb8",
            "\xe4\xbf\x9d\xe5\xae\x89\xe9\x83\xa8", "", { "10000002", "10000003" },
            "2026-01-01 08:00:00~2026-06-30 20:00:00", "Door 01" },
        { "O'Brien, Pat", 1, "IE-8841207", "+353 1 555 0142", "Smith, Jones & Co.", "Sales, East",
            "Visits on Mondays", { "10000004" }, "2026-02-01 00:00:00~2026-03-31 23:59:59", "Door 02,Door 03" },
        { "Anna \"Annie\" Berg", 0, "SE-19850304-2231", "+46 8 555 0199", "Nordlys AB", "R&D", "",
            { "10000005" }, "", "Door 03" },
        { "\xe6\x9d\x8e\xe5\xa8\x9c", 0, "440101199512125678", "13700137000", "Orvane Security",
            "\xe8\xb4\xa2\xe5\x8a\xa1\xe9\x83\xa8", "", { "10000006" }, "2026-01-01 00:00:00~2027-01-01 00:00:00",
            "Door 01,Door 02,Door 03" },
        { "Zo\xc3\xab M\xc3\xbcller", 0, "DE-T22000129", "+49 30 555 0100", "Harbour Freight\nLtd", "Logistics",
            "Night shift", { "10000007" }, "2026-01-01 00:00:00~2026-12-31 23:59:59", "" },
        { "Visitor_07", 1, "", "", "", "", "Temporary pass", { "10000008" }, "", "" },
        { "Temp 50%", 0, "", "13600136000", "Agency \"Quick\" Staff", "Cleaning", "", { "10000009" },
            "2026-03-01 06:00:00~2026-03-31 22:00:00", "Door 04" },
        { "Kumar, Raj", 1, "IN-A1234567", "+91 22 5550 1234", "Orvane Security", "IT", "",
            { "10000010", "10000011" }, "2026-01-01 00:00:00~2026-12-31 23:59:59", "Door 01,Door 04" },
        { "\xe7\x8e\x8b\xe8\x8a\xb3", 0, "510101198807078765", "13500135000", "Orvane Security",
            "\xe4\xba\xba\xe4\xba\x8b\xe9\x83\xa8", "", { "10000012" }, "2026-01-01 00:00:00~2026-12-31 23:59:59",
            "Door 02" },
        { "Sato Yuki", 0, "JP-TK0045521", "+81 3 5550 0001", "Sakura Trading", "Purchasing", "", {}, "", "" },
    };
    return persons;
}

// The demo cards with their holders, in table order.
struct DemoCard {
    // Index into DemoPersons().
    size_t person;
    const char* number;
};
const std::vector<DemoCard>& DemoCards()
{
    // A card's position in this flattened list is what Kind draws as g.card, so each card of a
    // two-card person is drawn separately.
    static const std::vector<DemoCard> cards = [] {
        std::vector<DemoCard> all;
        const auto& persons = DemoPersons();
        for (size_t p = 0; p < persons.size(); ++p) {
            for (const char* number : persons[p].cards)
                all.push_back({ p, number });
        }
        return all;
    }();
    return cards;
}

// Scrambles all 64 bits so that inputs differing by one give unrelated outputs. Unsigned
// arithmetic wraps by definition, so the multiplications are well defined.
unsigned long long Mix(unsigned long long x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

unsigned long long Hash(long long door, long long day, long long i)
{
    // The same door, day and index always give the same value. LogsOf uses index -1, so the count
    // of a day's records is drawn apart from the records themselves.
    return Mix(Mix(Mix(static_cast<unsigned long long>(door)) ^ static_cast<unsigned long long>(day))
        ^ static_cast<unsigned long long>(i));
}

struct Door {
    long long chnId = 0;
    std::string name;
    int number = 0; // among its controller's doors, from 1
};

// Every door of the site, by device and channel number.
std::vector<Door> DoorsOf(const SiteData& site)
{
    std::vector<Door> doors;
    for (const auto& item : site.devices) {
        // Counts only door channels and restarts for each device: a device with a camera and two
        // doors numbers its doors 1 and 2.
        int number = 0;
        for (const SimChannel& chn : item.second.channels) {
            if (chn.bean.type == CHANNEL_TYPE_DOOR)
                doors.push_back({ chn.bean.id, chn.bean.name, ++number });
        }
    }
    return doors;
}

int LogsOf(const AcsData& data, long long door, long long day)
{
    // A set count applies to every door and day, capped at kMaxLogsPerDoorDay. Otherwise each door
    // and day gets 4 to 20 records, varying with the hash.
    if (data.logsPerDoorDay > 0)
        return std::min(data.logsPerDoorDay, kMaxLogsPerDoorDay);
    return 4 + static_cast<int>(Hash(door, day, -1) % 17);
}

// What a generated record is, from its hash: the event and who caused it.
struct Generated {
    int event = 0;
    int card = -1; // into DemoCards(); -1 none
    bool unknownCard = false; // an invalid card, numbered from the hash
};

Generated Kind(unsigned long long h)
{
    Generated g;
    // Bits from 20 up decide the event: rolls 0–69 are accepted cards, 70–77 button opens, 78–83
    // closings, 84–89 invalid cards, 90–93 held open, 94–96 forced open and 97–99 duress. A roll
    // of 85 therefore gives an invalid card.
    const int roll = static_cast<int>((h >> 20) % 100);
    // A card is drawn for every record but kept only for accepted cards and duress codes.
    const int card = static_cast<int>((h >> 40) % DemoCards().size());
    if (roll < 70) {
        g.event = kCardAccepted;
        g.card = card;
    } else if (roll < 78) {
        g.event = kOpenedByButton;
    } else if (roll < 84) {
        g.event = kClosed;
    } else if (roll < 90) {
        g.event = kInvalidCard;
        g.unknownCard = true;
    } else if (roll < 94) {
        g.event = kHeldOpen;
    } else if (roll < 97) {
        g.event = kForcedOpen;
    } else {
        g.event = kDuressCode;
        g.card = card;
    }
    return g;
}

std::string UnknownCardNumber(unsigned long long h)
{
    // Always nine digits starting with 9, for example "9" + 10000005. That can never equal a demo
    // card number, which has eight digits.
    return "9" + std::to_string(10000000 + (h >> 8) % 90000000);
}

int TimeOf(const AcsData& data, long long door, long long day, int i)
{
    const int n = LogsOf(data, door, day);
    // The day is cut into n equal slots with one record per slot. With n = 8, the slot is 10800
    // seconds, and record 3 falls at the day's start plus 32400 plus up to 10799. Times within a
    // day therefore rise with i.
    const long long slot = kDaySeconds / n;
    return static_cast<int>(day * kDaySeconds + i * slot + static_cast<long long>(Hash(door, day, i) % slot));
}

CAcsLog MakeGenerated(const AcsData& data, const Door& door, long long day, int i)
{
    CAcsLog log;
    const unsigned long long h = Hash(door.chnId, day, i);
    const Generated g = Kind(h);
    log.nEventCode = g.event;
    log.nEventTime = TimeOf(data, door.chnId, day, i);
    log.strDoorName = door.name;
    log.nDoorNo = door.number;
    log.lDoorChnId = door.chnId;
    // Kind never sets both unknownCard and card, so a record carries either a made-up number or a
    // demo holder, never both.
    if (g.unknownCard)
        log.strCardNo = UnknownCardNumber(h);
    if (g.card >= 0) {
        const DemoCard& card = DemoCards()[static_cast<size_t>(g.card)];
        const DemoPerson& p = DemoPersons()[card.person];
        log.strCardNo = card.number;
        log.strPersonName = p.name;
        log.strTelephone = p.phone;
        log.strDepartment = p.department;
        log.strCompany = p.company;
        log.strAuthPeriod = p.period;
        log.strAuthLocks = p.locks;
    }
    return log;
}

bool ContainsText(const std::string& text, const QString& needle)
{
    // Decoded from UTF-8 so multibyte names are matched as text, not as bytes.
    return LikeContains(QString::fromUtf8(text.c_str(), static_cast<int>(text.size())), needle);
}

// A whole number of seconds, nothing else.
bool ParseSeconds(const std::string& text, long long& out)
{
    // Nineteen characters bounds the digits near the long long range. An in-range-length value
    // such as "9999999999999999999" still overflows, and that case is caught through errno.
    if (text.empty() || text.size() > 19)
        return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
    }
    // strtoll only sets errno on failure, so it is cleared first; otherwise an earlier error would
    // reject a good value.
    errno = 0;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0;
}

struct Filter {
    // Defaults admit every time, so a query without time conditions spans the whole log.
    long long start = LLONG_MIN;
    long long end = LLONG_MAX;
    std::vector<QString> doorNames;
    std::vector<QString> personNames;
    std::vector<QString> cardNumbers;
};

int ParseQuery(const CAcsLogQueryInfo& query, Filter& filter)
{
    // nCondCount must agree with the actual number of conditions; a negative count or offset is
    // rejected before any work.
    if (query.nCount < 0 || query.nOffset < 0 || query.nCondCount != static_cast<int>(query.conds.size()))
        return SVC_ERR_INVALID_ARG;
    for (const CAcsLogQueryCond& c : query.conds) {
        if (c.nField == ACS_LOG_FIELD_TIME
            && (c.nCompare == ACS_LOG_CMP_NOT_BEFORE || c.nCompare == ACS_LOG_CMP_NOT_AFTER)) {
            long long seconds = 0;
            if (!ParseSeconds(c.strValue, seconds))
                return SVC_ERR_INVALID_ARG;
            // Repeated bounds keep the tightest one: not-before conditions of 100 and 200 leave
            // start at 200.
            if (c.nCompare == ACS_LOG_CMP_NOT_BEFORE)
                filter.start = std::max(filter.start, seconds);
            else
                filter.end = std::min(filter.end, seconds);
            continue;
        }
        // Every condition other than a time bound must be a contains test on door name, person
        // name or card number. Several conditions on one field must all match.
        if (c.nCompare != ACS_LOG_CMP_CONTAINS)
            return SVC_ERR_INVALID_ARG;
        const QString needle = QString::fromUtf8(c.strValue.c_str(), static_cast<int>(c.strValue.size()));
        switch (c.nField) {
        case ACS_LOG_FIELD_DOOR_NAME:
            filter.doorNames.push_back(needle);
            break;
        case ACS_LOG_FIELD_PERSON_NAME:
            filter.personNames.push_back(needle);
            break;
        case ACS_LOG_FIELD_CARD_NO:
            filter.cardNumbers.push_back(needle);
            break;
        default:
            return SVC_ERR_INVALID_ARG;
        }
    }
    return SVC_OK;
}

bool AllContained(const std::string& text, const std::vector<QString>& needles)
{
    return std::all_of(
        needles.begin(), needles.end(), [&](const QString& needle) { return ContainsText(text, needle); });
}

bool Matches(const CAcsLog& log, const Filter& f)
{
    // Used only for stored command records; generated records are tested piece by piece in Collect
    // without building them.
    return log.nEventTime >= f.start && log.nEventTime <= f.end && AllContained(log.strDoorName, f.doorNames)
        && AllContained(log.strPersonName, f.personNames) && AllContained(log.strCardNo, f.cardNumbers);
}

// One matching record: a generated one (door index, day, number) or a
// command record (door -1, number into the command records).
struct Entry {
    // Plain int like CAcsLog's time; day is narrowed from long long when the entry is made.
    int time;
    int door;
    int number;
    int day;
};

bool Earlier(const Entry& a, const Entry& b)
{
    // Ties at one second go by door index and then number. Command records, with door -1, come
    // before generated ones, and the order is total, so pages stay stable between calls.
    if (a.time != b.time)
        return a.time < b.time;
    if (a.door != b.door)
        return a.door < b.door;
    return a.number < b.number;
}

// The matches of the last query: paging asks the same conditions again and again.
struct MatchCache {
    // Guards key and entries. FindAcsLogs holds it while it reads a page, so a concurrent query
    // cannot swap the list mid-page.
    std::mutex mutex;
    std::string key;
    std::vector<Entry> entries;
};
MatchCache& Cache()
{
    static MatchCache cache;
    return cache;
}

std::string CacheKey(const CAcsLogQueryInfo& query, const AcsData& data, const std::vector<Door>& doors,
    long long today)
{
    // The key holds the day, the generation settings, the command record count, each condition and
    // every door id and name. Offset and count are left out, so all pages of one query share the
    // entries.
    std::string key = std::to_string(today) + '|' + std::to_string(data.logsPerDoorDay) + '|'
        + std::to_string(data.logSerial) + '|' + std::to_string(data.commandLogs.size());
    for (const CAcsLogQueryCond& c : query.conds)
        key += '|' + std::to_string(c.nField) + ',' + std::to_string(c.nCompare) + ',' + c.strValue;
    key += "|doors";
    for (const Door& d : doors)
        key += '|' + std::to_string(d.chnId) + ',' + d.name;
    return key;
}

std::vector<Entry> Collect(const AcsData& data, const std::vector<Door>& doors, const Filter& f, long long today)
{
    // Per demo card: whether the person and card conditions pass it.
    const auto& cards = DemoCards();
    // Person and card conditions are checked once per demo card instead of once per generated
    // record.
    std::vector<char> cardPasses(cards.size());
    for (size_t c = 0; c < cards.size(); ++c) {
        const DemoPerson& p = DemoPersons()[cards[c].person];
        cardPasses[c] = AllContained(p.name, f.personNames) && AllContained(cards[c].number, f.cardNumbers);
    }
    // Records with no holder or no card number are judged by testing the conditions against an
    // empty text.
    const bool noPersonPasses = AllContained(std::string(), f.personNames);
    const bool noCardPasses = AllContained(std::string(), f.cardNumbers);

    std::vector<Entry> entries;
    // Generation stops at yesterday, and a start earlier than the first log day is raised to it.
    // With no doors passing, the day loop below does nothing.
    const long long firstDay = std::max(kFirstLogDay, f.start == LLONG_MIN ? kFirstLogDay : f.start / kDaySeconds);
    const long long lastDay = std::min(today - 1, f.end == LLONG_MAX ? today : f.end / kDaySeconds);
    std::vector<int> doorIndexes;
    for (size_t d = 0; d < doors.size(); ++d) {
        if (AllContained(doors[d].name, f.doorNames))
            doorIndexes.push_back(static_cast<int>(d));
    }
    for (long long day = firstDay; day <= lastDay && !doorIndexes.empty(); ++day) {
        const size_t dayBegin = entries.size();
        for (int d : doorIndexes) {
            const long long chn = doors[static_cast<size_t>(d)].chnId;
            const int n = LogsOf(data, chn, day);
            for (int i = 0; i < n; ++i) {
                const int time = TimeOf(data, chn, day, i);
                // The time bound is checked before the event is drawn, so records outside the
                // range cost only a hash.
                if (time < f.start || time > f.end)
                    continue;
                const unsigned long long h = Hash(chn, day, i);
                const Generated g = Kind(h);
                bool passes = false;
                if (g.card >= 0)
                    passes = cardPasses[static_cast<size_t>(g.card)];
                else if (g.unknownCard)
                    passes = noPersonPasses && AllContained(UnknownCardNumber(h), f.cardNumbers);
                else
                    passes = noPersonPasses && noCardPasses;
                if (passes)
                    entries.push_back({ time, d, i, static_cast<int>(day) });
            }
        }
        // Each day's times lie inside that day, so sorting day by day leaves the whole generated
        // block in order without one large sort.
        std::sort(entries.begin() + static_cast<long>(dayBegin), entries.end(), Earlier);
    }
    const size_t generated = entries.size();
    for (size_t i = 0; i < data.commandLogs.size(); ++i) {
        if (Matches(data.commandLogs[i], f))
            entries.push_back({ data.commandLogs[i].nEventTime, -1, static_cast<int>(i), 0 });
    }
    std::sort(entries.begin() + static_cast<long>(generated), entries.end(), Earlier);
    // Command records are sorted on their own and merged in, keeping the single Earlier order that
    // paging relies on.
    std::inplace_merge(entries.begin(), entries.begin() + static_cast<long>(generated), entries.end(), Earlier);
    return entries;
}

QJsonObject PersonToJson(const CAcsPerson& p)
{
    return QJsonObject { { "id", static_cast<double>(p.lPersonId) }, { "name", QString::fromStdString(p.strName) },
        { "gender", p.nGender }, { "idNumber", QString::fromStdString(p.strIdNumber) },
        { "phone", QString::fromStdString(p.strPhone) }, { "company", QString::fromStdString(p.strCompany) },
        { "department", QString::fromStdString(p.strDepartment) },
        { "remarks", QString::fromStdString(p.strRemarks) } };
}

QJsonObject LogToJson(const CAcsLog& log)
{
    return QJsonObject { { "event", log.nEventCode }, { "time", log.nEventTime },
        { "door", QString::fromStdString(log.strDoorName) }, { "doorNo", log.nDoorNo },
        { "doorChn", static_cast<double>(log.lDoorChnId) }, { "card", QString::fromStdString(log.strCardNo) },
        { "person", QString::fromStdString(log.strPersonName) } };
}

} // namespace

void SeedDemoAccess(SiteData& site)
{
    // Replaces site.access entirely, including any command records. Ids come from AcsData's
    // counters in table order.
    AcsData data;
    for (const DemoPerson& d : DemoPersons()) {
        CAcsPerson p;
        p.lPersonId = data.nextPersonId++;
        p.strName = d.name;
        p.nGender = d.gender;
        p.strIdNumber = d.idNumber;
        p.strPhone = d.phone;
        p.strCompany = d.company;
        p.strDepartment = d.department;
        p.strRemarks = d.remarks;
        data.persons.push_back(p);
        for (const char* number : d.cards)
            data.cards.push_back({ data.nextCardId++, p.lPersonId, number });
    }
    site.access = data;
}

QJsonObject AccessToJson(const AcsData& data)
{
    QJsonArray persons;
    for (const CAcsPerson& p : data.persons)
        persons.append(PersonToJson(p));
    QJsonArray cards;
    for (const AcsCard& c : data.cards) {
        cards.append(QJsonObject { { "id", static_cast<double>(c.id) },
            { "person", static_cast<double>(c.personId) }, { "number", QString::fromStdString(c.number) } });
    }
    QJsonArray logs;
    for (const CAcsLog& log : data.commandLogs)
        logs.append(LogToJson(log));
    // Generated records are not written out. logsPerDoorDay and logSerial are saved instead,
    // because those settings shape the regenerated history and the cache key.
    return QJsonObject { { "persons", persons }, { "cards", cards }, { "commandLogs", logs },
        { "nextPerson", static_cast<double>(data.nextPersonId) }, { "nextCard", static_cast<double>(data.nextCardId) },
        { "logSerial", static_cast<double>(data.logSerial) }, { "logsPerDoorDay", data.logsPerDoorDay } };
}

AcsData AccessFromJson(const QJsonValue& value, JsonFields& fields)
{
    AcsData data;
    // Only a missing value falls back to demo data. A null or other non-object value continues
    // below with an empty root and loads no persons.
    if (value.isUndefined()) {
        SiteData seeded;
        SeedDemoAccess(seeded);
        return seeded.access;
    }
    fields.SetPlace(QStringLiteral("access"));
    const QJsonObject root = value.toObject();
    if (!value.isObject())
        fields.Replaced("access", value, QStringLiteral("no persons"));
    long long maxPerson = kAcsFirstPersonId - 1;
    for (const QJsonValue& v : fields.Array(root, "persons")) {
        const QJsonObject o = v.toObject();
        CAcsPerson p;
        // An entry whose id is out of range or repeats an earlier one is dropped and reported; the
        // first entry with a given id wins.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, p.lPersonId)
            || std::any_of(data.persons.begin(), data.persons.end(),
                [&](const CAcsPerson& other) { return other.lPersonId == p.lPersonId; })) {
            fields.Replaced("persons", v, QStringLiteral("nothing"));
            continue;
        }
        p.strName = fields.Str(o, "name");
        p.nGender = fields.Int(o, "gender", 1, 0, 1);
        p.strIdNumber = fields.Str(o, "idNumber");
        p.strPhone = fields.Str(o, "phone");
        p.strCompany = fields.Str(o, "company");
        p.strDepartment = fields.Str(o, "department");
        p.strRemarks = fields.Str(o, "remarks");
        maxPerson = std::max(maxPerson, p.lPersonId);
        data.persons.push_back(p);
    }
    long long maxCard = kAcsFirstCardId - 1;
    for (const QJsonValue& v : fields.Array(root, "cards")) {
        const QJsonObject o = v.toObject();
        AcsCard c;
        // A card must point to a person already loaded, which is why persons are read before
        // cards; cards of dropped persons are dropped too.
        if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, c.id)
            || !JsonWholeNumber(o.value(QLatin1String("person")), 1, kJsonIdLimit, c.personId)
            || !o.value(QLatin1String("number")).isString()
            || std::none_of(data.persons.begin(), data.persons.end(),
                [&](const CAcsPerson& p) { return p.lPersonId == c.personId; })) {
            fields.Replaced("cards", v, QStringLiteral("nothing"));
            continue;
        }
        c.number = o.value(QLatin1String("number")).toString().toStdString();
        maxCard = std::max(maxCard, c.id);
        data.cards.push_back(c);
    }
    for (const QJsonValue& v : fields.Array(root, "commandLogs")) {
        const QJsonObject o = v.toObject();
        CAcsLog log;
        log.nEventCode = fields.Int(o, "event", kOpenedRemotely);
        log.nEventTime = fields.Int(o, "time", 0, 0);
        log.strDoorName = fields.Str(o, "door");
        log.nDoorNo = fields.Int(o, "doorNo", 0);
        log.lDoorChnId = fields.Number(o, "doorChn", 0, -kJsonIdLimit, kJsonIdLimit);
        log.strCardNo = fields.Str(o, "card");
        log.strPersonName = fields.Str(o, "person");
        data.commandLogs.push_back(log);
    }
    // Only the last kAcsMaxCommandLogs records are kept; the earliest entries in the array are
    // discarded.
    if (data.commandLogs.size() > kAcsMaxCommandLogs)
        data.commandLogs.erase(data.commandLogs.begin(),
            data.commandLogs.end() - static_cast<long>(kAcsMaxCommandLogs));
    // The next ids are never below the largest loaded id plus one, so a stored person or card id
    // is not handed out again even if the saved counter is lower.
    data.nextPersonId = std::max(fields.Number(root, "nextPerson", 0, 0, kJsonIdLimit), maxPerson + 1);
    data.nextCardId = std::max(fields.Number(root, "nextCard", 0, 0, kJsonIdLimit), maxCard + 1);
    data.logSerial = fields.Number(root, "logSerial", 0, 0, kJsonIdLimit);
    data.logsPerDoorDay = fields.Int(root, "logsPerDoorDay", 0, 0, kMaxLogsPerDoorDay);
    return data;
}

int FindAcsLogs(const SiteData& site, const CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total)
{
    records.clear();
    Filter filter;
    if (const int rc = ParseQuery(query, filter))
        return rc;
    const AcsData& data = site.access;
    const std::vector<Door> doors = DoorsOf(site);
    // Taken from the wall clock. When the day changes, the key changes too, and yesterday's
    // records join the results.
    const long long today = static_cast<long long>(std::time(nullptr)) / kDaySeconds;
    const std::string key = CacheKey(query, data, doors, today);

    MatchCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    // The list is rebuilt only when something in the key differs; repeated pages of one query
    // reuse it.
    if (cache.key != key) {
        cache.entries = Collect(data, doors, filter, today);
        cache.key = key;
    }
    const std::vector<Entry>& entries = cache.entries;
    if (total)
        *total = static_cast<int>(std::min<size_t>(entries.size(), INT_MAX));
    // An offset beyond the matches yields an empty page that still answers SVC_OK with the full
    // total.
    const size_t begin = std::min(entries.size(), static_cast<size_t>(query.nOffset));
    const size_t end = std::min(entries.size(), begin + static_cast<size_t>(query.nCount));
    for (size_t k = begin; k < end; ++k) {
        const Entry& e = entries[k];
        // Only the page's records are built: command records are copied, and generated ones are
        // recreated from door index, day and number.
        if (e.door < 0)
            records.push_back(data.commandLogs[static_cast<size_t>(e.number)]);
        else
            records.push_back(MakeGenerated(data, doors[static_cast<size_t>(e.door)], e.day, e.number));
    }
    return SVC_OK;
}

void PostAcsEvent(int type, const std::list<long long>& personIds, int change)
{
    // An empty list posts no event.
    if (personIds.empty())
        return;
    CEventBean e;
    e.type = type;
    e.lParam[1] = change;
    // lParam[0] holds only the list's address, so the list lives only as long as the shared
    // pointer returned from the lambda is kept.
    SimCore::Instance().PostServiceEvent(EVENT_GROUP_ACCESS, e, [personIds](CEventBean& event) {
        auto payload = std::make_shared<std::list<long long>>(personIds);
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(payload.get()));
        return std::shared_ptr<void>(payload);
    });
}

CAcsLog CommandLog(const SiteData& site, long long doorChnId, int action, int time, const std::string& user)
{
    CAcsLog log;
    // Any action other than DOOR_ACTION_OPEN is logged as a remote closing.
    log.nEventCode = action == DOOR_ACTION_OPEN ? kOpenedRemotely : kClosedRemotely;
    log.nEventTime = time;
    log.lDoorChnId = doorChnId;
    log.strPersonName = user;
    // A channel that matches no door leaves the name and number as the record's defaults; if
    // several doors match, the last one wins.
    for (const Door& door : DoorsOf(site)) {
        if (door.chnId == doorChnId) {
            log.strDoorName = door.name;
            log.nDoorNo = door.number;
        }
    }
    return log;
}

} // namespace sim
