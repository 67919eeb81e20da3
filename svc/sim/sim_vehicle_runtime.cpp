/*
 * Runs vehicle reporting for the simulated site: a worker thread raises live snapshots on the
 * subscribed plate cameras at a set rate, and each is kept in a bounded m_live list and posted as
 * an event. Query builds a result for a session and type from the live list plus the generated day
 * records, sorted newest first. Fetch pages through it later, and BigPicture and WatchPhoto fill
 * pictures on demand. Live records take ids from a counter starting at 2^33 + 1, below
 * kGeneratedVehicleIdBase; the id alone decides whether a picture is drawn again or looked up.
 * m_mutex guards all shared members, and is released around calls into the site and the
 * subscription list.
 */
#include "sim_vehicle_runtime.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include <QFile>

#include "activity_generator.h"
#include "sim_site.h"
#include "sim_vehicle.h"
#include "sim_worker.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// A query covers at most 62 days, 5,356,800 seconds.
constexpr long long kMaxQueryDays = 62;

// Snapshots a minute per subscribed plate camera: ORVANE_SIM_VEHICLE_RATE,
// else a few while the site's activity runs (none in tests).
int DefaultRate()
{
    bool ok = false;
    // A value that is present but negative, or not a number, falls back to the default.
    const int rate = qEnvironmentVariableIntValue("ORVANE_SIM_VEHICLE_RATE", &ok);
    if (ok && rate >= 0)
        return rate;
    return ActivityGenerator::EnabledByEnvironment() ? 20 : 0;
}

// Newest first, the higher id first within a second, else as found. The sort
// runs over small keys, so that each record is moved once.
void SortNewestFirst(std::vector<CVehicleRecordLogInfo>& records)
{
    struct Key {
        int time;
        long long id;
        size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        keys.push_back({ records[i].nSnapTime, records[i].ulRecordId, i });
    // The last tie-break on the original position keeps equal keys in their found order, which
    // std::sort alone does not.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.time != b.time)
            return a.time > b.time;
        if (a.id != b.id)
            return a.id > b.id;
        return a.at < b.at;
    });
    std::vector<CVehicleRecordLogInfo> sorted;
    sorted.reserve(records.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(records[k.at]));
    records.swap(sorted);
}

bool SafeName(const std::string& name)
{
    // An empty name, a path separator of either kind, or ".." are refused, so the file read stays
    // inside the photo folder.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
        && name.find("..") == std::string::npos;
}

} // namespace

SimVehicle::SimVehicle(SimSite& site, EventPoster post, SubscribedList subscribed)
    : m_site(site)
    , m_post(std::move(post))
    , m_subscribed(std::move(subscribed))
    , m_nextId((1LL << 33) + 1)
    , m_perMinute(DefaultRate())
{
}

SimVehicle::~SimVehicle()
{
    Stop();
}

std::vector<CVehicleTaskInfo> SimVehicle::Watched() const
{
    std::vector<CVehicleTaskInfo> tasks;
    m_site.ReadData([&](const SiteData& site) {
        for (const VehicleTask& t : site.vehicle.tasks) {
            tasks.push_back(t.info);
            tasks.back().strExtra = t.photoFile; // what an alarm names as its photo
        }
        return 0;
    });
    return tasks;
}

int SimVehicle::Query(long long session, const CAlarmQueryCond& cond, int type, int& total)
{
    total = 0;
    if (type != VEHICLE_RECORD_PASSING && type != VEHICLE_RECORD_ALARM)
        return SVC_ERR_INVALID_ARG;
    VehicleQuery q;
    if (const int bad = ParseVehicleQuery(cond, q))
        return bad;
    // Checked before any records are made, so a wide range costs nothing.
    if (q.to - q.from > kMaxQueryDays * 86400)
        return SVC_ERR_OUT_OF_RANGE;
    std::vector<PlateCamera> cameras;
    m_site.ReadData([&](const SiteData& site) {
        cameras = PlateCameras(site);
        return 0;
    });
    const std::vector<CVehicleTaskInfo> watched = Watched();
    const long long now = static_cast<long long>(std::time(nullptr));
    // Days after now are never generated, and the last day stops at the current time.
    const int until = static_cast<int>(std::min(now, q.to));
    Result result;
    int perDay = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The per-day count is read under the lock, and one value serves the whole query even if
        // SetPerDay runs meanwhile.
        perDay = m_perDay;
        for (const CVehicleRecordLogInfo& r : m_live) {
            if (VehicleMatches(q, type, r)) {
                result.records.push_back(r);
                // Result copies leave out the scene and watch photos. BigPicture and WatchPhoto
                // fetch them separately.
                result.records.back().baBigPic.clear();
                result.records.back().baConPic.clear();
            }
        }
    }
    if (q.from <= q.to) {
        std::vector<CVehicleRecordLogInfo> day;
        // Days are walked from the one holding q.from to the one holding `until`. Records outside
        // the exact range are filtered by VehicleMatches.
        for (long long d = q.from / 86400; d <= until / 86400; ++d) {
            for (const PlateCamera& camera : cameras) {
                day.clear();
                VehicleDayRecords(camera, static_cast<int>(d), perDay, until, watched, day);
                for (CVehicleRecordLogInfo& r : day) {
                    if (VehicleMatches(q, type, r))
                        result.records.push_back(std::move(r));
                }
            }
        }
    }
    SortNewestFirst(result.records);
    total = static_cast<int>(result.records.size());
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new query for the same session and type replaces the earlier result, so later Fetch calls
    // page the new one.
    m_results[{ session, type }] = std::move(result);
    return SVC_OK;
}

int SimVehicle::Fetch(long long session, int start, int count, int type, std::list<CVehicleRecordLogInfo>& records)
{
    records.clear();
    // A start beyond the end is not an error; it gives an empty page.
    if (start < 0 || count <= 0)
        return SVC_ERR_INVALID_ARG;
    std::vector<CVehicleRecordLogInfo> window;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_results.find({ session, type });
        if (it == m_results.end())
            return SVC_ERR_NOT_FOUND;
        const std::vector<CVehicleRecordLogInfo>& all = it->second.records;
        // Copied under the lock, so a Query replacing the result during the drawing does not touch
        // this window.
        for (size_t i = static_cast<size_t>(start); i < all.size() && i < static_cast<size_t>(start) + count; ++i)
            window.push_back(all[i]);
    }
    // Pictures are drawn outside the lock.
    for (CVehicleRecordLogInfo& r : window) {
        // Generated records are stored without pictures and drawn again for each fetch. Live ones
        // keep the picture they were given when raised or kept.
        if (r.ulRecordId >= kGeneratedVehicleIdBase)
            r.baPlatePic = DrawPlatePicture(r);
        records.push_back(r);
    }
    return SVC_OK;
}

int SimVehicle::BigPicture(CVehicleRecordLogInfo& record)
{
    // A generated record is drawn again from its fields, provided its channel is still a plate
    // camera.
    if (record.ulRecordId >= kGeneratedVehicleIdBase) {
        const bool plate = m_site.ReadData([&](const SiteData& site) {
            return IsPlateCamera(site, static_cast<long long>(record.uChnId)) ? 1 : 0;
        }) != 0;
        if (!plate)
            return SVC_ERR_NOT_FOUND;
        record.baBigPic = DrawVehicleScene(record);
        return SVC_OK;
    }
    CVehicleRecordLogInfo kept;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find_if(m_live.begin(), m_live.end(),
            [&](const CVehicleRecordLogInfo& r) { return r.ulRecordId == record.ulRecordId; });
        if (it == m_live.end())
            return SVC_ERR_NOT_FOUND;
        kept = *it;
    }
    // A kept record without stored scene bytes gets one drawn from the stored copy, not from the
    // fields the caller passed.
    record.baBigPic = kept.baBigPic.isNull() ? DrawVehicleScene(kept) : kept.baBigPic;
    return SVC_OK;
}

int SimVehicle::WatchPhoto(CVehicleRecordLogInfo& record)
{
    // The name comes from the record the caller passes in, so it is checked before it becomes a
    // path.
    if (!SafeName(record.strConPicName))
        return SVC_ERR_NOT_FOUND;
    QFile file(VehiclePhotoPath(record.strConPicName));
    if (!file.open(QIODevice::ReadOnly))
        return SVC_ERR_NOT_FOUND;
    record.baConPic = file.readAll();
    return SVC_OK;
}

void SimVehicle::SetRate(int perMinute)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_perMinute = std::max(0, perMinute);
        // Clearing the due times restarts every channel's schedule at the new rate, so a backlog
        // from the old rate is not replayed.
        m_due.clear();
    }
    EnsureThread();
    m_wake.notify_all();
}

void SimVehicle::SetWatchShare(int percent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watchShare = std::max(0, std::min(100, percent));
}

void SimVehicle::SetPerDay(int perDay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_perDay = std::max(0, std::min(kMaxVehiclesPerDay, perDay));
}

int SimVehicle::PerDay() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_perDay;
}

long long SimVehicle::Raise(long long chnId, const std::string& plate, bool watched)
{
    std::string cameraName;
    const bool plateCamera = m_site.ReadData([&](const SiteData& site) {
        if (!IsPlateCamera(site, chnId))
            return 0;
        cameraName = site.FindChannel(chnId)->bean.name;
        return 1;
    }) != 0;
    if (!plateCamera)
        return -1;
    const int now = static_cast<int>(std::time(nullptr));
    std::vector<CVehicleTaskInfo> inForce;
    // Tasks in force are fixed once, at the snapshot's time.
    for (const CVehicleTaskInfo& t : Watched()) {
        if (VehicleTaskInForce(t, now))
            inForce.push_back(t);
    }
    unsigned long long h = 0;
    bool pickWatched = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        h = m_rng();
        // Two draws under the lock: one for the record's hash, one to decide, by m_watchShare
        // percent, whether to use a watched plate.
        pickWatched = watched || static_cast<int>(m_rng() % 100) < m_watchShare;
    }
    CVehicleRecordLogInfo r;
    r.uChnId = static_cast<unsigned long long>(chnId);
    r.nSnapTime = now;
    r.strChnName = cameraName;
    r.strPlateNum = plate;
    if (r.strPlateNum.empty())
        r.strPlateNum = pickWatched && !inForce.empty() ? inForce[h % inForce.size()].strPlateNum : VehiclePlateOf(h);
    r.nReportFlag = VEHICLE_REPORT_PASSING;
    // A given plate becomes an alarm only if it equals the plate of a task in force. The first
    // matching task gives the cause and photo name.
    for (const CVehicleTaskInfo& t : inForce) {
        if (t.strPlateNum == r.strPlateNum) {
            r.nReportFlag |= VEHICLE_REPORT_ALARM;
            r.nConReason = t.enCause;
            r.strConPicName = t.strExtra;
            break;
        }
    }
    r.nPlateColor = (h >> 8) % 3 == 0 ? 5 : 4;
    r.nPlateType = 1;
    r.nVehicleType = static_cast<int>((h >> 12) % 2);
    r.nVehicleColor = static_cast<int>((h >> 16) % 13);
    r.uSpeed = 10 + static_cast<unsigned int>((h >> 20) % 90);
    r.nSpeedUnit = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The id is taken only after all checks pass, so a refused call does not use up an id.
        r.ulRecordId = m_nextId++;
    }
    r.strPlatePicName = "plate_" + std::to_string(r.ulRecordId) + ".jpg";
    r.strBigPicName = "scene_" + std::to_string(r.ulRecordId) + ".jpg";
    r.baPlatePic = DrawPlatePicture(r);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_made;
        m_live.push_back(r);
        // Only the newest kKeptRecords live records are kept. Older ones drop off the front, and
        // BigPicture no longer finds them.
        if (m_live.size() > kKeptRecords)
            m_live.pop_front();
    }
    Post(r);
    return r.ulRecordId;
}

long long SimVehicle::Keep(CVehicleRecordLogInfo record, bool post)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record.ulRecordId = m_nextId++;
        // A time of 0 is taken to mean none was set, and becomes the current time.
        if (record.nSnapTime == 0)
            record.nSnapTime = static_cast<int>(std::time(nullptr));
        m_live.push_back(record);
        if (m_live.size() > kKeptRecords)
            m_live.pop_front();
    }
    if (post)
        Post(record);
    return record.ulRecordId;
}

long long SimVehicle::ReportsMade() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_made;
}

void SimVehicle::Post(const CVehicleRecordLogInfo& record)
{
    // The copy is owned by a shared_ptr. Its address goes into lParam[1], and the returned
    // shared_ptr shares ownership, so the copy lives at least as long as whoever keeps that
    // returned pointer.
    auto copy = std::make_shared<CVehicleRecordLogInfo>(record);
    CEventBean e;
    e.type = EVENT_VEHICLE_REPORT;
    m_post(EVENT_GROUP_VEHICLE, e, [copy](CEventBean& event) {
        event.lParam[1] = static_cast<long long>(reinterpret_cast<std::intptr_t>(copy.get()));
        return std::shared_ptr<void>(copy);
    });
}

void SimVehicle::Wake()
{
    EnsureThread();
    m_wake.notify_all();
}

void SimVehicle::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.clear();
    m_results.clear();
    m_due.clear();
    m_made = 0;
    // m_nextId is not reset, so ids after a Reset do not repeat earlier ones.
    m_watchShare = 20;
    m_perDay = kDefaultVehiclesPerDay;
    m_perMinute = DefaultRate();
}

void SimVehicle::EnsureThread()
{
    EnsureWorker(m_mutex, m_thread, m_stop, [this] { Loop(); });
}

void SimVehicle::Stop()
{
    StopWorker(m_mutex, m_wake, m_thread, m_stop);
}

void SimVehicle::Loop()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_perMinute <= 0) {
            // With the rate at 0 the thread sleeps until SetRate, Wake or Stop notify it.
            m_wake.wait(lock);
            continue;
        }
        lock.unlock();
        const std::list<long long> chns = m_subscribed();
        lock.lock();
        if (chns.empty()) {
            // Subscriptions are kept elsewhere: look again shortly.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        // The rate may have been set to 0 while the lock was let go.
        const int perMinute = m_perMinute;
        if (perMinute <= 0)
            continue;
        // The gap between snapshots on one channel. At 20 per minute it is 3,000,000 µs, 3 s.
        const auto step = std::chrono::microseconds(60000000LL / perMinute);
        const auto now = Clock::now();
        std::vector<long long> due;
        auto next = now + std::chrono::milliseconds(100);
        for (long long chn : chns) {
            auto found = m_due.find(chn);
            if (found == m_due.end())
                found = m_due.emplace(chn, now).first;
            auto& at = found->second;
            // A channel more than a second behind restarts from now, so a long pause does not
            // raise a burst of snapshots.
            if (at < now - std::chrono::seconds(1))
                at = now; // a long pause is not made up
            // At most 1000 snapshots per channel are queued in one pass. Anything still due is
            // picked up in the next pass.
            for (int n = 0; at <= now && n < 1000; ++n) {
                due.push_back(chn);
                at += step;
            }
            // The thread wakes at the earliest due time, and at most 100 ms later, so new
            // subscriptions are seen quickly.
            next = std::min(next, at);
        }
        if (due.empty()) {
            m_wake.wait_until(lock, next);
            continue;
        }
        for (long long chn : due) {
            // The rate switched off while a batch runs stops it there, however
            // far behind a slow machine left it.
            if (m_stop || m_perMinute <= 0)
                break;
            lock.unlock();
            // The lock is released because Raise takes m_mutex itself and reads site data.
            Raise(chn, std::string(), false);
            lock.lock();
        }
    }
}

} // namespace sim
