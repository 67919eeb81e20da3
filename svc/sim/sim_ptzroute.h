#pragma once
// PTZ patrol routes, the recorded patrol and the automatic guard of the
// simulated PTZ cameras, kept with the site. A running route visits its presets on a clock of
// its own (one stay second is `stayUnitMs` of real time, so tests may speed
// it up); every start and end of a route, a replay or a recording is raised
// as EVENT_CRUISE_STARTED / EVENT_CRUISE_ENDED (group EVENT_GROUP_PTZ).

#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "records_device.h"
#include "records_event.h"
#include "records_ptz.h"
#include "sim_ptz_data.h"
#include "svc_types.h"

namespace sim {

class SimSite;
class SimVideo;

class SimPtzRoutes {
public:
    using Post = std::function<void(int group, const CEventBean& event)>;

    static constexpr int kMaxRoutes = 15;
    static constexpr int kMinPoints = 2;
    static constexpr int kMaxPoints = 32;
    static constexpr int kMinStay = 5;
    static constexpr int kMaxStay = 1800;

    SimPtzRoutes(SimSite& site, SimVideo& video, Post post);
    ~SimPtzRoutes();

    // Everything back to nothing stored and nothing running.
    void Reset();

    int Routes(CHN_ID chn, std::list<CCruiseBean>& routes);
    int Route(CHN_ID chn, CCruiseBean& route); // by route.number
    int AddRoute(CHN_ID chn, const CCruiseBean& route);
    int ModifyRoute(CHN_ID chn, const CCruiseBean& route); // SVC_ERR_ROUTE_NOT_FOUND when gone
    int DelRoute(CHN_ID chn, int number);
    // number 0: the recorded patrol.
    int Start(CHN_ID chn, int number);
    int Stop(CHN_ID chn, int number);
    int StartRecording(CHN_ID chn);
    int StopRecording(CHN_ID chn);
    int DelRecorded(CHN_ID chn);
    int Status(CHN_ID chn, CCruiseStatus& status);
    int Guard(CHN_ID chn, CWatchBean& guard);
    int SetGuard(CHN_ID chn, const CWatchBean& guard);
    int SetSpeed(CHN_ID chn, int speed);
    // Speed and recorded-patrol capability into a channel record.
    void Decorate(CChannelBean& chn);
    // A steering command of the camera: kept while a patrol is recorded.
    void NoteCommand(CHN_ID chn, int command);

    // Runs a job on the patrol clock's thread after a delay (real time);
    // jobs still due are dropped by Reset and at the end.
    void Later(int delayMs, std::function<void()> job);

    // Test controls.
    void SetStayUnit(int ms);
    void SetRecordCapable(CHN_ID chn, bool capable);
    // Another client ends whatever runs on the camera.
    int StopElsewhere(CHN_ID chn);

private:
    // What runs on a camera; what it keeps is the site's (SiteData::ptz).
    struct Camera {
        int recordCapable = -1; // -1: as the channel's PTZ flag
        bool running = false;
        bool recording = false;
        int number = 0;
        CCruiseBean route; // the running route as it was started or last changed
        std::vector<PtzRecordedMove> moves; // being recorded, or being replayed
        size_t step = 0;
        long long nextMs = 0;
        long long startMs = 0;
    };

    int CheckCamera(CHN_ID chn);
    int CheckRoute(CHN_ID chn, const CCruiseBean& route);
    void Raise(CHN_ID chn, int type, int number, int recording);
    void EndLocked(CHN_ID chn, Camera& cam, std::vector<CEventBean>& events);
    // The camera's stored data changed and saved; the change's code.
    int ChangeStored(CHN_ID chn, const std::function<int(PtzChannelData&)>& change);
    PtzChannelData Stored(CHN_ID chn);
    void PostAll(const std::vector<CEventBean>& events);
    void EnsureThread();
    void Run();
    long long NowMs() const;

    SimSite& m_site;
    SimVideo& m_video;
    Post m_post;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<CHN_ID, Camera> m_cameras;
    std::multimap<long long, std::function<void()>> m_jobs;
    int m_stayUnitMs = 1000;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace sim
