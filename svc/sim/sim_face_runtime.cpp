/*
 * Generates face snapshots and library alarms on subscribed face channels and keeps them.
 * Subscribe maps a (kind, pane) pair to a channel and starts a worker whose Loop paces each
 * subscribed face channel by m_perMinute, calling Emit outside the lock for every snapshot due.
 * Emit reads the camera and task from the site, then draws a variant, a match and a similarity
 * under m_mutex. It builds the snapshot and, when a member reports, the alarm, keeps both in
 * bounded deques, hands them to m_records and posts them as events. m_mutex guards subscriptions,
 * due times, kept records, the scene cache, the ids and the random generator.
 */
#include "sim_face_runtime.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <set>

#include "activity_generator.h"
#include "sim_face.h"
#include "sim_site.h"
#include "sim_worker.h"
#include "site_data.h"
#include "svc_codes.h"

namespace sim {
namespace {

// Scenes cached at most; when full, Scene drops the entry with the smallest key, not the oldest
// one.
constexpr size_t kSceneCache = 64;

// Distinct channels of one kind: two panes on one channel give one entry, so Changed reports only
// when the set itself differs.
std::set<long long> ChannelsOf(int kind, const std::map<std::pair<int, N_HWND>, long long>& subs)
{
    std::set<long long> chns;
    for (const auto& s : subs) {
        if (s.first.first == kind)
            chns.insert(s.second);
    }
    return chns;
}

// Bounded to kKeptRecords with the newest at the back, which is where AlarmDetail starts its
// search.
template <class Record>
void Keep(std::deque<Record>& records, const Record& record)
{
    records.push_back(record);
    if (records.size() > SimFace::kKeptRecords)
        records.pop_front();
}

// The callback puts the copy's address in lParam[0] and returns an owning pointer to that same
// copy, so the address stays valid while that pointer is held.
template <class Record>
void PostRecord(const EventPoster& post, int type, const Record& record)
{
    auto copy = std::make_shared<Record>(record);
    CEventBean e;
    e.type = type;
    post(EVENT_GROUP_FACE_ALARM, e, [copy](CEventBean& event) {
        event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(copy.get()));
        return std::shared_ptr<void>(copy);
    });
}

// What the site says about a snapshot on the channel: the camera and the task in force.
struct SnapContext {
    bool face = false;
    std::string cameraName;
    // task points into taskCopy rather than into the site's data, so it stays readable after
    // ReadData returns.
    const CFaceTaskInfo* task = nullptr;
    CFaceTaskInfo taskCopy;
    std::vector<FaceMember> members; // of the task's library
};

// With wantLib > 0 the first task on that library is taken whether or not it is in force;
// otherwise the first task in force on the channel. No task found leaves task null, and Emit then
// only makes plain snapshots.
SnapContext ContextOf(SimSite& site, long long chnId, long long wantLib)
{
    SnapContext ctx;
    const unsigned int now = static_cast<unsigned int>(std::time(nullptr));
    site.ReadData([&](const SiteData& data) {
        const SimChannel* chn = data.FindChannel(chnId);
        const SimDevice* dev = data.FindDevice(CChannelBean::DevIdOf(chnId));
        // A missing channel or device, a non-video channel or a device with neither capability bit
        // of the mask set leaves face false, and Emit returns -1.
        if (!chn || !dev || chn->bean.type != CHANNEL_TYPE_VIDEO || (dev->bean.faceCaps & 0x0C) == 0)
            return 0;
        ctx.face = true;
        ctx.cameraName = chn->bean.name;
        for (const CFaceTaskInfo& t : data.face.tasks) {
            // In force means enabled, now within the start and end times inclusive, and the
            // channel listed by the task.
            const bool inForce = t.enabled == 1 && t.startTime <= now && now <= t.endTime
                && std::find(t.channels.begin(), t.channels.end(), chnId) != t.channels.end();
            if ((wantLib > 0 && t.libId == wantLib) || (wantLib <= 0 && inForce)) {
                ctx.taskCopy = t;
                ctx.task = &ctx.taskCopy;
                if (const FaceLib* lib = FindFaceLib(data.face, t.libId))
                    ctx.members = lib->members;
                break;
            }
        }
        if (wantLib > 0 && !ctx.task) {
            // An alarm asked for by hand: the library without a task.
            if (const FaceLib* lib = FindFaceLib(data.face, wantLib)) {
                ctx.taskCopy.libId = wantLib;
                ctx.taskCopy.libType = lib->info.type;
                ctx.task = &ctx.taskCopy;
                ctx.members = lib->members;
            }
        }
        return 0;
    });
    return ctx;
}

// Snapshots a minute per subscribed face camera: ORVANE_SIM_FACE_RATE, else a
// few while the site's activity runs (none in tests).
int DefaultRate()
{
    bool ok = false;
    const int rate = qEnvironmentVariableIntValue("ORVANE_SIM_FACE_RATE", &ok);
    // Zero from the variable is kept and switches snapshots off; a negative or unreadable value
    // falls back.
    if (ok && rate >= 0)
        return rate;
    return ActivityGenerator::EnabledByEnvironment() ? 12 : 0;
}

} // namespace

// Example: a blacklist at threshold 80 reports 81 but not 80; a whitelist at 80 reports 79.
bool FaceSimilarityReports(int libType, int threshold, int similarity)
{
    // A blacklist reports a face more alike than the threshold, a whitelist one
    // less alike; a face exactly at it raises neither.
    return libType == FACE_LIB_BLACK ? similarity > threshold : similarity < threshold;
}

int DrawFaceSimilarity(int libType, int threshold, unsigned long long draw)
{
    // Threshold is clamped to 1..100. Blacklist at 80: draw % 20 gives 0..19, so 81..100, all
    // reporting. Whitelist at 80: 79 minus 0..29 gives 50..79; at 20 the result floors at 1. A
    // whitelist at 1 returns 1, which does not report.
    threshold = std::max(1, std::min(100, threshold));
    if (libType == FACE_LIB_BLACK) {
        // Nothing exceeds 100: such a task reports no match.
        if (threshold >= 100)
            return threshold;
        return threshold + 1 + static_cast<int>(draw % static_cast<unsigned long long>(100 - threshold));
    }
    if (threshold <= 1)
        return threshold;
    return std::max(1, threshold - 1 - static_cast<int>(draw % 30));
}

SimFace::SimFace(SimSite& site, EventPoster post)
    : m_site(site)
    , m_post(std::move(post))
    , m_records(site)
    , m_nextId(kFirstFaceId)
    , m_perMinute(DefaultRate())
{
}

SimFace::~SimFace()
{
    // The worker is stopped before the members it uses are destroyed.
    Stop();
}

bool SimFace::Changed(int kind, const std::map<std::pair<int, N_HWND>, long long>& before) const
{
    return ChannelsOf(kind, before) != ChannelsOf(kind, m_subs);
}

int SimFace::Subscribe(int kind, long long chnId, N_HWND hwnd)
{
    int changed = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto before = m_subs;
        // A pane subscribing again for the same kind moves to the new channel rather than adding
        // one.
        m_subs[{ kind, hwnd }] = chnId;
        changed = Changed(kind, before) ? 1 : 0;
        // Only a channel without a due time gets one, so an existing schedule is kept.
        if (m_due.find(chnId) == m_due.end())
            m_due[chnId] = std::chrono::steady_clock::now();
    }
    EnsureThread();
    m_wake.notify_all();
    return changed;
}

// The channel's due time is left in m_due; Loop resets a stale one to now if the channel comes
// back.
int SimFace::Unsubscribe(int kind, N_HWND hwnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto before = m_subs;
    m_subs.erase({ kind, hwnd });
    return Changed(kind, before) ? 1 : 0;
}

std::list<long long> SimFace::Subscribed(int kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::set<long long> chns = ChannelsOf(kind, m_subs);
    return std::list<long long>(chns.begin(), chns.end());
}

void SimFace::ClearSubscriptions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_subs.clear();
}

int SimFace::SubscriptionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_subs.size());
}

void SimFace::SetRate(int perMinute)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_perMinute = std::max(0, perMinute);
        const auto now = std::chrono::steady_clock::now();
        // Every channel becomes due at once, so the next pass emits one snapshot on each; a
        // negative rate becomes 0, which parks Loop.
        for (auto& due : m_due)
            due.second = now;
    }
    EnsureThread();
    m_wake.notify_all();
}

void SimFace::SetMatchShare(int percent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_matchShare = std::max(0, std::min(100, percent));
}

long long SimFace::RaiseSnapshot(long long chnId, bool forceMatch)
{
    return Emit(chnId, forceMatch, 0, 0, 0);
}

long long SimFace::RaiseAlarm(long long chnId, long long libId, long long memberId, int similarity)
{
    // No library means no alarm can be raised; the site is not consulted.
    if (libId <= 0)
        return -1;
    return Emit(chnId, true, libId, memberId, similarity);
}

FaceScene SimFace::Scene(int variant, long long memberId, const QByteArray& photo)
{
    // A member's scene is cached by its negated id whatever the variant, so the first variant
    // drawn for a member is reused.
    const long long key = memberId > 0 ? -memberId : variant;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_scenes.find(key);
        if (it != m_scenes.end())
            return it->second;
    }
    // Drawn outside the lock; two callers may draw the same key, and emplace keeps the first.
    FaceScene scene = DrawFaceScene(variant, photo);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_scenes.size() >= kSceneCache)
        m_scenes.erase(m_scenes.begin());
    m_scenes.emplace(key, scene);
    return scene;
}

long long SimFace::Emit(long long chnId, bool forceMatch, long long libId, long long memberId, int similarity)
{
    SnapContext ctx = ContextOf(m_site, chnId, libId);
    if (!ctx.face)
        return -1;
    int variant = 0;
    bool match = false;
    int share = 0;
    long long snapId = 0;
    bool seeded = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        seeded = m_idsSeeded;
    }
    // Ids go on after the records kept from earlier runs; the records are read
    // outside our lock, and a reset meanwhile only leaves a gap in the ids.
    const long long firstFree = seeded ? 0 : m_records.NextFreeId();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_idsSeeded) {
            m_nextId = std::max(m_nextId, firstFree);
            m_idsSeeded = true;
        }
        variant = static_cast<int>(m_rng() % kVariants);
        share = m_matchShare;
        // forceMatch skips the share draw; otherwise a share of 30 matches when the draw % 100
        // falls in 0..29.
        match = ctx.task && !ctx.members.empty()
            && (forceMatch || static_cast<int>(m_rng() % 100) < share);
        // The snapshot takes its id now; the alarm takes the next one later, so the two are
        // consecutive unless another Emit interleaves.
        snapId = m_nextId++;
    }
    const FaceMember* member = nullptr;
    if (match) {
        // A member id not in the library leaves member null and the snapshot plain; with
        // duplicates the last one wins.
        if (memberId > 0) {
            for (const FaceMember& m : ctx.members) {
                if (m.info.id == memberId)
                    member = &m;
            }
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            member = &ctx.members[m_rng() % ctx.members.size()];
        }
    }
    int sim = 0;
    if (member) {
        const int threshold = ctx.task->threshold;
        sim = similarity;
        // A given similarity is clamped to 0..100 and may fail the threshold, which turns the
        // alarm into a plain snapshot.
        if (sim <= 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            sim = DrawFaceSimilarity(ctx.task->libType, threshold, m_rng());
        }
        sim = std::max(0, std::min(100, sim));
        if (!FaceSimilarityReports(ctx.task->libType, threshold, sim))
            member = nullptr; // no alarm: a plain snapshot
    }
    const int now = static_cast<int>(std::time(nullptr));
    QByteArray photo;
    if (member)
        photo = FacePhotoOf(*member);
    const FaceScene scene = member ? Scene(variant, member->info.id, photo) : Scene(variant, 0, QByteArray());

    CFaceSnapLogInfo snap;
    snap.id = snapId;
    snap.time = now;
    snap.cameraName = ctx.cameraName;
    snap.snapFileName = "snap_" + std::to_string(snapId) + ".jpg";
    snap.snapPicture = scene.scene;
    snap.faceFileName = "face_" + std::to_string(snapId) + ".jpg";
    snap.facePicture = scene.face;
    snap.faceLeft = scene.left;
    snap.faceTop = scene.top;
    snap.faceRight = scene.right;
    snap.faceBottom = scene.bottom;

    CFaceAlarmLogInfo alarm;
    if (member) {
        // The real id is assigned under the lock below.
        alarm.id = 0;
        alarm.time = now;
        alarm.libType = ctx.task->libType;
        alarm.channelId = chnId;
        alarm.cameraName = ctx.cameraName;
        alarm.similarity = static_cast<unsigned int>(sim);
        alarm.snapFileName = snap.snapFileName;
        alarm.snapPicture = snap.snapPicture;
        alarm.faceFileName = snap.faceFileName;
        alarm.facePicture = snap.facePicture;
        alarm.faceLeft = snap.faceLeft;
        alarm.faceTop = snap.faceTop;
        alarm.faceRight = snap.faceRight;
        alarm.faceBottom = snap.faceBottom;
        alarm.member = member->info;
        alarm.member.photoData = photo;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_made;
        Keep(m_snaps, snap);
        if (member) {
            alarm.id = m_nextId++;
            Keep(m_alarms, alarm);
        }
    }
    // The stored pass-through record carries no pictures; `variant` is passed so they can be drawn
    // again when fetched.
    CFaceAlarmLogInfo passing;
    passing.id = snap.id;
    passing.time = snap.time;
    passing.channelId = chnId;
    passing.cameraName = snap.cameraName;
    passing.snapFileName = snap.snapFileName;
    passing.faceFileName = snap.faceFileName;
    passing.faceLeft = snap.faceLeft;
    passing.faceTop = snap.faceTop;
    passing.faceRight = snap.faceRight;
    passing.faceBottom = snap.faceBottom;
    m_records.AddLive(passing, FACE_RECORD_PASSING, variant);
    if (member)
        m_records.AddLive(alarm, FACE_RECORD_ALARM, variant);
    // Events go out after the records are stored; the caller gets the alarm's id when one was
    // raised.
    PostRecord(m_post, EVENT_FACE_SNAP, snap);
    if (member) {
        PostRecord(m_post, EVENT_FACE_ALARM, alarm);
        return alarm.id;
    }
    return snap.id;
}

int SimFace::AlarmDetail(long long id, int libType, CFaceAlarmLogInfo& alarm) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_alarms.rbegin(); it != m_alarms.rend(); ++it) {
        if (it->id == id) {
            // Ids are unique, so a match of another library type ends the search rather than
            // continuing.
            if (it->libType != libType)
                return SVC_ERR_NOT_FOUND;
            alarm = *it;
            return SVC_OK;
        }
    }
    return SVC_ERR_NOT_FOUND;
}

long long SimFace::SnapshotsMade() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_made;
}

void SimFace::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The worker is not stopped: with no subscriptions Loop just waits.
    m_subs.clear();
    m_due.clear();
    m_alarms.clear();
    m_snaps.clear();
    m_scenes.clear();
    m_made = 0;
    m_matchShare = 30;
    m_perMinute = DefaultRate();
    m_nextId = kFirstFaceId;
    // The next Emit reads the first free id from the records again.
    m_idsSeeded = false;
    m_records.Clear();
}

void SimFace::EnsureThread()
{
    EnsureWorker(m_mutex, m_thread, m_stop, [this] { Loop(); });
}

void SimFace::Stop()
{
    StopWorker(m_mutex, m_wake, m_thread, m_stop);
}

void SimFace::Loop()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        const std::set<long long> chns = ChannelsOf(SMART_SUBSCRIBE_FACE, m_subs);
        const int perMinute = m_perMinute;
        if (perMinute <= 0 || chns.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // Example: 12 a minute gives 60,000,000 / 12 = 5,000,000 µs, a snapshot every 5 s per
        // channel.
        const auto step = std::chrono::microseconds(60000000LL / perMinute);
        const auto now = Clock::now();
        std::vector<long long> due;
        auto next = now + std::chrono::seconds(1);
        for (long long chn : chns) {
            auto& at = m_due[chn];
            // A due time more than a second behind is moved to now, so a stall yields one
            // snapshot, not a burst.
            if (at < now - std::chrono::seconds(1))
                at = now; // a long pause is not made up
            // Due at now - 0.5 s with a 5 s step: one snapshot, and the next is due at now + 4.5
            // s; at most 1000 per channel per pass.
            for (int n = 0; at <= now && n < 1000; ++n) {
                due.push_back(chn);
                at += step;
            }
            next = std::min(next, at);
        }
        if (due.empty()) {
            // Waits for the earliest due time, at most a second, or for a notify.
            m_wake.wait_until(lock, next);
            continue;
        }
        for (long long chn : due) {
            // The rate switched off or a camera unsubscribed while a batch
            // runs stops it there, however far behind a slow machine left it.
            if (m_stop || m_perMinute <= 0)
                break;
            // Subscriptions are read again because the lock was released during the previous Emit.
            if (ChannelsOf(SMART_SUBSCRIBE_FACE, m_subs).count(chn) == 0)
                continue;
            // Emit takes m_mutex itself, so the loop's lock must be released around it.
            lock.unlock();
            Emit(chn, false, 0, 0, 0);
            lock.lock();
        }
    }
}

} // namespace sim
