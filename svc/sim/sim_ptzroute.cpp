// SimPtzRoutes: patrol routes, the recorded patrol and the guard of PTZ cameras.
#include "sim_ptzroute.h"

#include <algorithm>
#include <chrono>

#include "svc_codes.h"
#include "sim_site.h"
#include "sim_video.h"

namespace sim {

SimPtzRoutes::SimPtzRoutes(SimSite& site, SimVideo& video, Post post)
    : m_site(site)
    , m_video(video)
    , m_post(std::move(post))
{
}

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

void SimPtzRoutes::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras.clear();
    m_jobs.clear();
    m_stayUnitMs = 1000;
}

long long SimPtzRoutes::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

int SimPtzRoutes::Routes(CHN_ID chn, std::list<CCruiseBean>& routes)
{
    routes.clear();
    if (const int rc = CheckCamera(chn))
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& cam = m_cameras[chn];
    for (const auto& item : cam.routes) {
        CCruiseBean brief = item.second;
        brief.tracks.clear();
        routes.push_back(brief);
    }
    if (cam.hasRecorded) {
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
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& cam = m_cameras[chn];
    const auto it = cam.routes.find(route.number);
    if (it == cam.routes.end())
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
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& cam = m_cameras[chn];
    if (cam.routes.count(route.number))
        return SVC_ERR_NAME_TAKEN;
    cam.routes[route.number] = route;
    return SVC_OK;
}

int SimPtzRoutes::ModifyRoute(CHN_ID chn, const CCruiseBean& route)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& cam = m_cameras[chn];
    const auto it = cam.routes.find(route.number);
    if (it == cam.routes.end())
        return SVC_ERR_ROUTE_NOT_FOUND;
    if (const int rc = CheckRoute(chn, route))
        return rc;
    it->second = route;
    if (cam.running && cam.number == route.number)
        cam.step = std::min(cam.step, route.tracks.size() - 1);
    return SVC_OK;
}

int SimPtzRoutes::DelRoute(CHN_ID chn, int number)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    std::vector<CEventBean> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Camera& cam = m_cameras[chn];
        if (!cam.routes.erase(number))
            return SVC_ERR_ROUTE_NOT_FOUND;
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
        if (cam.recording)
            return SVC_ERR_BUSY;
        if (number == 0) {
            if (!cam.hasRecorded)
                return SVC_ERR_ROUTE_NOT_FOUND;
        } else if (!cam.routes.count(number)) {
            return SVC_ERR_ROUTE_NOT_FOUND;
        }
        if (cam.running)
            EndLocked(chn, cam, events);
        cam.running = true;
        cam.number = number;
        cam.step = 0;
        const long long now = NowMs();
        if (number == 0) {
            cam.recordStartMs = now;
            cam.nextMs = now + (cam.recorded.empty() ? m_stayUnitMs : cam.recorded.front().offsetMs);
        } else {
            const CTrackBean& first = cam.routes[number].tracks.front();
            preset = first.preset;
            cam.nextMs = now + static_cast<long long>(first.stay) * m_stayUnitMs;
        }
        CEventBean e;
        e.type = EVENT_CRUISE_STARTED;
        e.lParam[0] = chn;
        e.nParam[0] = number;
        events.push_back(e);
        EnsureThread();
    }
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
        if (it == m_cameras.end() || (!it->second.running && !it->second.recording))
            return SVC_ERR_NOT_FOUND;
        EndLocked(chn, it->second, events);
    }
    PostAll(events);
    return SVC_OK;
}

void SimPtzRoutes::EndLocked(CHN_ID chn, Camera& cam, std::vector<CEventBean>& events)
{
    CEventBean e;
    e.type = EVENT_CRUISE_ENDED;
    e.lParam[0] = chn;
    e.nParam[0] = cam.number;
    e.nParam[1] = cam.recording ? 1 : 0;
    events.push_back(e);
    if (cam.recording) {
        cam.hasRecorded = true;
        cam.recording = false;
    }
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
        if (!(cam.recordCapable > 0 || cam.recordCapable < 0))
            return SVC_ERR_NOT_SUPPORTED;
        if (cam.running || cam.recording)
            return SVC_ERR_BUSY;
        cam.recording = true;
        cam.number = 0;
        cam.recorded.clear();
        cam.recordStartMs = NowMs();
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
        Camera& cam = m_cameras[chn];
        if (!cam.hasRecorded)
            return SVC_ERR_ROUTE_NOT_FOUND;
        if (cam.running && cam.number == 0)
            EndLocked(chn, cam, events);
        cam.hasRecorded = false;
        cam.recorded.clear();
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
    it->second.recorded.push_back({ NowMs() - it->second.recordStartMs, command });
}

int SimPtzRoutes::Status(CHN_ID chn, CCruiseStatus& status)
{
    status = CCruiseStatus();
    if (const int rc = CheckCamera(chn))
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    guard = m_cameras[chn].guard;
    return SVC_OK;
}

int SimPtzRoutes::SetGuard(CHN_ID chn, const CWatchBean& guard)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    if (guard.mode < 0 || guard.mode > 2 || guard.idle < 10 || guard.idle > 3600)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras[chn].guard = guard;
    return SVC_OK;
}

int SimPtzRoutes::SetSpeed(CHN_ID chn, int speed)
{
    if (const int rc = CheckCamera(chn))
        return rc;
    if (speed < 1 || speed > 9)
        return SVC_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras[chn].speed = speed;
    return SVC_OK;
}

void SimPtzRoutes::Decorate(CChannelBean& chn)
{
    if (chn.type != CHANNEL_TYPE_VIDEO)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(chn.id);
    const int capable = it == m_cameras.end() ? -1 : it->second.recordCapable;
    chn.recordCruise = chn.ptz ? (capable < 0 ? 1 : capable) : 0;
    if (it != m_cameras.end())
        chn.ptzSpeed = it->second.speed;
}

void SimPtzRoutes::SetStayUnit(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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

void SimPtzRoutes::Later(int delayMs, std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.emplace(NowMs() + delayMs, std::move(job));
        EnsureThread();
    }
    m_wake.notify_all();
}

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
                if (cam.step < cam.recorded.size()) {
                    commands.emplace_back(item.first, cam.recorded[cam.step].command);
                    ++cam.step;
                    cam.nextMs = cam.step < cam.recorded.size()
                        ? cam.recordStartMs + cam.recorded[cam.step].offsetMs
                        : now + m_stayUnitMs;
                } else {
                    EndLocked(item.first, cam, events);
                }
                continue;
            }
            const CCruiseBean& route = cam.routes[cam.number];
            cam.step = (cam.step + 1) % route.tracks.size();
            const CTrackBean& point = *std::next(route.tracks.begin(), static_cast<long>(cam.step));
            gotos.emplace_back(item.first, point.preset);
            cam.nextMs = now + static_cast<long long>(point.stay) * m_stayUnitMs;
        }
        std::vector<std::function<void()>> due;
        while (!m_jobs.empty() && m_jobs.begin()->first <= now) {
            due.push_back(std::move(m_jobs.begin()->second));
            m_jobs.erase(m_jobs.begin());
        }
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
