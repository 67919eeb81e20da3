// SimPtzRoutes: patrol routes, the recorded patrol and the guard of PTZ cameras.
#include "sim_ptzroute.h"

#include <algorithm>
#include <chrono>

#include "svc_codes.h"
#include "sim_site.h"
#include "site_data.h"
#include "sim_video.h"

namespace sim {

SimPtzRoutes::SimPtzRoutes(SimSite& site, SimVideo& video, Post post)
    : m_site(site)
    , m_video(video)
    , m_post(std::move(post))
{
}

// m_quit is set under the lock so that Run, which checks it while holding the lock, cannot miss it
// between its check and its wait; joining then waits for the thread to leave its loop.
SimPtzRoutes::~SimPtzRoutes()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// Forgets all running state and pending jobs and restores the one-second stay unit; the worker
// thread, if one was started, keeps running.
void SimPtzRoutes::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras.clear();
    m_jobs.clear();
    m_stayUnitMs = 1000;
}

// steady_clock does not jump when the wall clock is set, so the values are only used as
// differences and deadlines.
long long SimPtzRoutes::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Checks run in a fixed order: missing or non-video, no PTZ, no PTZ right, offline channel, then
// offline device. For an offline channel or device the status value itself is returned. A device
// that cannot be found does not block.
int SimPtzRoutes::CheckCamera(CHN_ID chn)
{
    CChannelBean bean;
    if (m_site.Channel(chn, bean) != SVC_OK || bean.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!bean.ptz)
        return SVC_ERR_NOT_SUPPORTED;
    if (!(bean.rights & CHANNEL_RIGHT_PTZ))
        return SVC_ERR_NO_PERMISSION;
    if (!IsOnlineStatus(bean.status))
        return bean.status;
    CDeviceBean dev;
    if (m_site.Device(bean.devId, dev) == SVC_OK && !IsOnlineStatus(dev.status))
        return dev.status;
    return SVC_OK;
}

// Range errors give SVC_ERR_INVALID_ARG; a point whose preset is not among the channel's presets
// gives SVC_ERR_NOT_FOUND.
int SimPtzRoutes::CheckRoute(CHN_ID chn, const CCruiseBean& route)
{
    if (route.number < 1 || route.number > kMaxRoutes || route.name.empty())
        return SVC_ERR_INVALID_ARG;
    const size_t points = route.tracks.size();
    if (points < static_cast<size_t>(kMinPoints) || points > static_cast<size_t>(kMaxPoints))
        return SVC_ERR_INVALID_ARG;
    std::list<CResourceBean> presets;
    m_site.Presets(chn, presets);
    for (const CTrackBean& t : route.tracks) {
        if (t.stay < kMinStay || t.stay > kMaxStay || t.preset < 1 || t.preset > 255)
            return SVC_ERR_INVALID_ARG;
        const bool known = std::any_of(presets.begin(), presets.end(),
            [&t](const CResourceBean& p) { return p.number == t.preset; });
        if (!known)
            return SVC_ERR_NOT_FOUND;
    }
    return SVC_OK;
}

// Returns a copy, or a default PtzChannelData when the camera has nothing stored.
PtzChannelData SimPtzRoutes::Stored(CHN_ID chn)
{
    PtzChannelData data;
    m_site.Read([&](const SiteData& site) {
        const auto it = site.ptz.find(chn);
        if (it != site.ptz.end())
            data = it->second;
    });
    return data;
}

// site.ptz[chn] creates an empty entry for a camera without one; the result is whatever the change
// returns, and the event list is left unused.
int SimPtzRoutes::ChangeStored(CHN_ID chn, const std::function<int(PtzChannelData&)>& change)
{
    return m_site.Change([&](SiteData& site, std::vector<CEventBean>&) { return change(site.ptz[chn]); });
}

// Routes are listed without their points. A recorded patrol is added as number 0 with
// CTrackCruiseBean's default name.
int SimPtzRoutes::Routes(CHN_ID chn, std::list<CCruiseBean>& routes)
{
    routes.clear();
    if (const int rc = CheckCamera(chn))
        return rc;
    const PtzChannelData data = Stored(chn);
    for (const auto& item : data.routes) {
        CCruiseBean brief = item.second;
        brief.tracks.clear();
        routes.push_back(brief);
    }
    if (data.hasRecorded) {
        CCruiseBean recorded;
        recorded.number = 0;
        recorded.name = CTrackCruiseBean().name;
        routes.push_back(recorded);
    }
    return SVC_OK;
}

int SimPtzRoutes::Route(CHN_ID chn, CCruiseBean& route)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    const PtzChannelData data = Stored(chn);
    // route.number is the input key, and the whole stored route is copied back into route.
    const auto it = data.routes.find(route.number);
    if (it == data.routes.end())
        return SVC_ERR_ROUTE_NOT_FOUND;
    route = it->second;
    return SVC_OK;
}

int SimPtzRoutes::AddRoute(CHN_ID chn, const CCruiseBean& route)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    if (const int rc = CheckRoute(chn, route))
        return rc;
    return ChangeStored(chn, [&route](PtzChannelData& data) {
        // The repeat check runs inside the site change, so two concurrent adds of one number
        // cannot both store it.
        if (data.routes.count(route.number))
            return SVC_ERR_NAME_TAKEN;
        data.routes[route.number] = route;
        return 0;
    });
}

int SimPtzRoutes::ModifyRoute(CHN_ID chn, const CCruiseBean& route)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    // Existence is checked before CheckRoute, so a missing route reports SVC_ERR_ROUTE_NOT_FOUND
    // rather than an argument error; it is checked again inside the change.
    if (!Stored(chn).routes.count(route.number))
        return SVC_ERR_ROUTE_NOT_FOUND;
    if (const int rc = CheckRoute(chn, route))
        return rc;
    // m_mutex is held across the store change and the camera update, so Run cannot move the camera
    // along the old points in between.
    std::lock_guard<std::mutex> lock(m_mutex);
    const int rc = ChangeStored(chn, [&route](PtzChannelData& data) {
        const auto it = data.routes.find(route.number);
        if (it == data.routes.end())
            return SVC_ERR_ROUTE_NOT_FOUND;
        it->second = route;
        return 0;
    });
    // A running route goes on along its new points.
    Camera& cam = m_cameras[chn];
    if (rc == SVC_OK && cam.running && cam.number == route.number) {
        cam.route = route;
        // The step is kept within the new points: at step 4 with a new route of 3 points it
        // becomes 2, and the next move wraps to point 0.
        cam.step = std::min(cam.step, route.tracks.size() - 1);
    }
    return rc;
}

int SimPtzRoutes::DelRoute(CHN_ID chn, int number)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        // The route is removed and a patrol running on it is ended under one lock, so Run cannot
        // move the camera along a deleted route.
        std::lock_guard<std::mutex> lock(m_mutex);
        const int rc = ChangeStored(chn, [number](PtzChannelData& data) {
            return data.routes.erase(number) ? 0 : SVC_ERR_ROUTE_NOT_FOUND;
        });
        if (rc != SVC_OK)
            return rc;
        Camera& cam = m_cameras[chn];
        if (cam.running && cam.number == number)
            EndLocked(chn, cam, events);
    }
    PostAll(events);
    return SVC_OK;
}

int SimPtzRoutes::Start(CHN_ID chn, int number)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    int preset = 0;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Camera& cam = m_cameras[chn];
        // A camera that is recording its own patrol cannot start one; a running patrol is ended
        // first, so its end event comes before the start event.
        if (cam.recording)
            return SVC_ERR_BUSY;
        const PtzChannelData data = Stored(chn);
        const auto route = data.routes.find(number);
        if (number == 0 ? !data.hasRecorded : route == data.routes.end())
            return SVC_ERR_ROUTE_NOT_FOUND;
        if (cam.running)
            EndLocked(chn, cam, events);
        cam.running = true;
        cam.number = number;
        cam.step = 0;
        const long long now = NowMs();
        if (number == 0) {
            cam.moves = data.recorded;
            cam.startMs = now;
            // A replay starts its clock now and fires the first move at that move's recorded
            // offset; with no moves it ends one stay unit later.
            cam.nextMs = now + (cam.moves.empty() ? m_stayUnitMs : cam.moves.front().offsetMs);
        } else {
            cam.route = route->second;
            const CTrackBean& first = cam.route.tracks.front();
            preset = first.preset;
            // A route goes to its first point at once and stays there for that point's stay: a
            // stay of 5 with the default 1000 ms unit gives 5000 ms.
            cam.nextMs = now + static_cast<long long>(first.stay) * m_stayUnitMs;
        }
        CEventBean e;
        e.type = EVENT_CRUISE_STARTED;
        e.lParam[0] = chn;
        e.nParam[0] = number;
        events.push_back(e);
        EnsureThread();
    }
    // Video calls and event posting happen after the lock is released.
    m_video.SetCruise(chn, number);
    if (preset > 0)
        m_video.GotoPreset(chn, preset);
    PostAll(events);
    m_wake.notify_all();
    return SVC_OK;
}

int SimPtzRoutes::Stop(CHN_ID chn, int number)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Camera& cam = m_cameras[chn];
        // Stopping what does not run is no error: the camera is where it was asked to be.
        if (cam.running && cam.number == number)
            EndLocked(chn, cam, events);
    }
    PostAll(events);
    return SVC_OK;
}

int SimPtzRoutes::StopElsewhere(CHN_ID chn)
{
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_cameras.find(chn);
        // Ends either a running patrol or a recording; a recording ended here is saved like any
        // other.
        if (it == m_cameras.end() || (!it->second.running && !it->second.recording))
            return SVC_ERR_NOT_FOUND;
        EndLocked(chn, it->second, events);
    }
    PostAll(events);
    return SVC_OK;
}

// The caller holds m_mutex and posts the collected events after releasing it. nParam[1] tells
// whether a recording was ended. An ended recording replaces the stored recorded patrol, even when
// it holds no moves.
void SimPtzRoutes::EndLocked(CHN_ID chn, Camera& cam, std::vector<CEventBean>& events)
{
    CEventBean e;
    e.type = EVENT_CRUISE_ENDED;
    e.lParam[0] = chn;
    e.nParam[0] = cam.number;
    e.nParam[1] = cam.recording ? 1 : 0;
    events.push_back(e);
    if (cam.recording) {
        // What was recorded becomes the camera's recorded patrol.
        const std::vector<PtzRecordedMove> moves = cam.moves;
        ChangeStored(chn, [&moves](PtzChannelData& data) {
            data.hasRecorded = true;
            data.recorded = moves;
            return 0;
        });
        cam.recording = false;
    }
    cam.moves.clear();
    cam.running = false;
    m_video.SetCruise(chn, 0);
}

int SimPtzRoutes::StartRecording(CHN_ID chn)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Camera& cam = m_cameras[chn];
        // A camera marked as unable to record is refused; one never marked is let through,
        // matching Decorate's default.
        if (cam.recordCapable == 0)
            return SVC_ERR_NOT_SUPPORTED;
        if (cam.running || cam.recording)
            return SVC_ERR_BUSY;
        cam.recording = true;
        // Number 0 makes the end event report the recorded patrol.
        cam.number = 0;
        cam.moves.clear();
        cam.startMs = NowMs();
        CEventBean e;
        e.type = EVENT_CRUISE_STARTED;
        e.lParam[0] = chn;
        e.nParam[1] = 1;
        events.push_back(e);
    }
    PostAll(events);
    return SVC_OK;
}

int SimPtzRoutes::StopRecording(CHN_ID chn)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Camera& cam = m_cameras[chn];
        // Ending a recording that is not running is reported as an argument error.
        if (!cam.recording)
            return SVC_ERR_INVALID_ARG;
        EndLocked(chn, cam, events);
    }
    PostAll(events);
    return SVC_OK;
}

int SimPtzRoutes::DelRecorded(CHN_ID chn)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int rc = ChangeStored(chn, [](PtzChannelData& data) {
            if (!data.hasRecorded)
                return SVC_ERR_ROUTE_NOT_FOUND;
            data.hasRecorded = false;
            data.recorded.clear();
            return 0;
        });
        if (rc != SVC_OK)
            return rc;
        Camera& cam = m_cameras[chn];
        // A replay of the recording just deleted is ended as well.
        if (cam.running && cam.number == 0)
            EndLocked(chn, cam, events);
    }
    PostAll(events);
    return SVC_OK;
}

void SimPtzRoutes::NoteCommand(CHN_ID chn, int command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(chn);
    if (it == m_cameras.end() || !it->second.recording)
        return;
    // Offsets count from the start of recording: a command 2500 ms in is stored at 2500 and
    // replayed 2500 ms after a replay starts.
    it->second.moves.push_back({ NowMs() - it->second.startMs, command });
}

int SimPtzRoutes::Status(CHN_ID chn, CCruiseStatus& status)
{
    status = CCruiseStatus();
    if (const int rc = CheckCamera(chn))
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The status is read under the lock; a camera with no entry yet gets a fresh one and reports
    // idle.
    const Camera& cam = m_cameras[chn];
    status.recording = cam.recording ? 1 : 0;
    status.running = cam.running ? 1 : 0;
    status.number = cam.number;
    return SVC_OK;
}

int SimPtzRoutes::Guard(CHN_ID chn, CWatchBean& guard)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    guard = Stored(chn).guard;
    return SVC_OK;
}

int SimPtzRoutes::SetGuard(CHN_ID chn, const CWatchBean& guard)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    // The mode must be 0..2 and the idle time 10..3600.
    if (guard.mode < 0 || guard.mode > 2 || guard.idle < 10 || guard.idle > 3600)
        return SVC_ERR_INVALID_ARG;
    return ChangeStored(chn, [&guard](PtzChannelData& data) {
        data.guard = guard;
        return 0;
    });
}

int SimPtzRoutes::SetSpeed(CHN_ID chn, int speed)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    if (speed < 1 || speed > 9)
        return SVC_ERR_INVALID_ARG;
    return ChangeStored(chn, [speed](PtzChannelData& data) {
        data.speed = speed;
        return 0;
    });
}

void SimPtzRoutes::Decorate(CChannelBean& chn)
{
    if (chn.type != CHANNEL_TYPE_VIDEO || !chn.ptz)
        return;
    int capable = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_cameras.find(chn.id);
        if (it != m_cameras.end())
            capable = it->second.recordCapable;
    }
    // A camera with no entry yet reports that it can record, and the speed comes from the store.
    chn.recordCruise = capable < 0 ? 1 : capable;
    m_site.Read([&chn](const SiteData& site) {
        const auto it = site.ptz.find(chn.id);
        if (it != site.ptz.end())
            chn.ptzSpeed = it->second.speed;
    });
}

void SimPtzRoutes::SetStayUnit(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Values below 1 become 1. The unit applies to stays scheduled from now on; deadlines already
    // set stay as they are.
    m_stayUnitMs = std::max(1, ms);
}

void SimPtzRoutes::SetRecordCapable(CHN_ID chn, bool capable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras[chn].recordCapable = capable ? 1 : 0;
}

void SimPtzRoutes::PostAll(const std::vector<CEventBean>& events)
{
    for (const CEventBean& e : events)
        m_post(EVENT_GROUP_PTZ, e);
}

// The job is run by the worker thread once the delay has passed, with m_mutex released.
void SimPtzRoutes::Later(int delayMs, std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.emplace(NowMs() + delayMs, std::move(job));
        EnsureThread();
    }
    m_wake.notify_all();
}

// Callers hold m_mutex, so only one thread is ever started; it runs until the destructor stops it.
void SimPtzRoutes::EnsureThread()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
}

// Moves every running patrol on when its stay is over.
void SimPtzRoutes::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        // Wakes at least every 10 ms, or sooner when notified, and then handles whatever is due.
        m_wake.wait_for(lock, std::chrono::milliseconds(10));
        if (m_quit)
            break;
        const long long now = NowMs();
        std::vector<std::pair<CHN_ID, int>> gotos;
        std::vector<std::pair<CHN_ID, int>> commands;
        std::vector<CEventBean> events;
        for (auto& item : m_cameras) {
            Camera& cam = item.second;
            if (!cam.running || now < cam.nextMs)
                continue;
            if (cam.number == 0) {
                // A replay runs once through what was recorded.
                if (cam.step < cam.moves.size()) {
                    commands.emplace_back(item.first, cam.moves[cam.step].command);
                    ++cam.step;
                    // Each next move is timed from the replay start, not from the last move:
                    // offsets 0, 1200 and 3000 fire at start plus those values. After the last
                    // move the replay ends one stay unit later.
                    cam.nextMs = cam.step < cam.moves.size() ? cam.startMs + cam.moves[cam.step].offsetMs
                                                              : now + m_stayUnitMs;
                } else {
                    EndLocked(item.first, cam, events);
                }
                continue;
            }
            // Routes loop: at step 2 of 3 points the next step is 0, the first point.
            cam.step = (cam.step + 1) % cam.route.tracks.size();
            const CTrackBean& point = *std::next(cam.route.tracks.begin(), static_cast<long>(cam.step));
            gotos.emplace_back(item.first, point.preset);
            cam.nextMs = now + static_cast<long long>(point.stay) * m_stayUnitMs;
        }
        std::vector<std::function<void()>> due;
        while (!m_jobs.empty() && m_jobs.begin()->first <= now) {
            due.push_back(std::move(m_jobs.begin()->second));
            m_jobs.erase(m_jobs.begin());
        }
        // The lock is released before running jobs, moving cameras and posting, so these calls may
        // come back into methods that take m_mutex.
        lock.unlock();
        for (const auto& job : due)
            job();
        for (const auto& g : gotos)
            m_video.GotoPreset(g.first, g.second);
        for (const auto& c : commands)
            m_video.PtzCommand(c.first, c.second);
        PostAll(events);
        lock.lock();
    }
}

} // namespace sim
