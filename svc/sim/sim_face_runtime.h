#pragma once
// What the face stand-in keeps while the service runs: the subscriptions of
// panes to channels, the generator of snapshots on subscribed face channels
// (matched against the libraries of the monitoring tasks) and the records it
// made, newest kept.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "records_face.h"
#include "sim_face_records.h"
#include "sim_alarms.h"
#include "svc_types.h"

namespace sim {

class SimSite;

// One drawn snapshot: scene, cut-out and face box in ten-thousandths.
struct FaceScene {
    QByteArray scene;
    QByteArray face;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
// A scene of the variant; with a member's photo, the photo fills the face box.
FaceScene DrawFaceScene(int variant, const QByteArray& memberPhoto);

// Whether a task of the library type reports a face of that similarity
// (percent) against its threshold.
bool FaceSimilarityReports(int libType, int threshold, int similarity);
// A similarity the generator gives a matched face from a random draw: one that
// reports when any can, else the threshold itself (which reports nothing).
int DrawFaceSimilarity(int libType, int threshold, unsigned long long draw);

class SimFace {
public:
    SimFace(SimSite& site, EventPoster post);
    ~SimFace();

    // Non-zero when the set of subscribed channels of the kind changed.
    int Subscribe(int kind, long long chnId, N_HWND hwnd);
    int Unsubscribe(int kind, N_HWND hwnd);
    std::list<long long> Subscribed(int kind) const;
    void ClearSubscriptions();
    // Panes subscribed, all kinds (tests).
    int SubscriptionCount() const;

    // Snapshots per subscribed face channel a minute (0: none) and the share
    // of them, in percent, that a task in force matches.
    void SetRate(int perMinute);
    void SetMatchShare(int percent);
    // One snapshot on the channel now, matched as the generator would (with
    // `forceMatch` always matched when a task is in force); the snapshot's
    // record id, or < 0 when the channel is no face camera.
    long long RaiseSnapshot(long long chnId, bool forceMatch);
    // An alarm of the member with that similarity, as a task on the channel
    // would raise it; its record id or < 0.
    long long RaiseAlarm(long long chnId, long long libId, long long memberId, int similarity);

    int AlarmDetail(long long id, int libType, CFaceAlarmLogInfo& alarm) const;
    long long SnapshotsMade() const;
    // Stored pass-through and alarm records, the live ones included.
    SimFaceRecords& Records() { return m_records; }

    void Reset();
    void Stop();

    static constexpr size_t kKeptRecords = 2000;
    static constexpr int kVariants = 8;

private:
    void EnsureThread();
    void Loop();
    long long Emit(long long chnId, bool forceMatch, long long libId, long long memberId, int similarity);
    FaceScene Scene(int variant, long long memberId, const QByteArray& photo);
    bool Changed(int kind, const std::map<std::pair<int, N_HWND>, long long>& before) const;

    SimSite& m_site;
    EventPoster m_post;
    SimFaceRecords m_records;
    bool m_idsSeeded = false;
    mutable std::mutex m_mutex;
    std::map<std::pair<int, N_HWND>, long long> m_subs; // (kind, pane) -> channel
    std::map<long long, std::chrono::steady_clock::time_point> m_due; // channel -> next snapshot
    std::deque<CFaceAlarmLogInfo> m_alarms; // newest last
    std::deque<CFaceSnapLogInfo> m_snaps;
    std::map<long long, FaceScene> m_scenes; // variant (negative: member id) -> drawn scene
    std::mt19937 m_rng { 20260 };
    long long m_nextId;
    long long m_made = 0;
    int m_perMinute;
    int m_matchShare = 30;

    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

} // namespace sim
