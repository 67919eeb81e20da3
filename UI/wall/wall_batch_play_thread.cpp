/*
 * Stops and then live-plays each requested sub-window in order, emitting one play_finished per
 * request. Cancellation is checked before each request, so the request under way always completes.
 * Each record is kept in m_records, so the pointers sent stay valid while the task exists. A
 * failed play still yields a record, marked idle and without a source kind.
 */
#include "wall/wall_batch_play_thread.h"

#include "service_manager.h"

WallBatchPlayThread::WallBatchPlayThread(const QList<CVideoWallLiveParam>& requests)
    : m_requests(requests)
{
}

int WallBatchPlayThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (CVideoWallLiveParam request : m_requests) {
        if (IsCancelled())
            break;
        svc->VideoWallStopPlay(request.wallId, request.wndId, request.subWndIndex);
        m_records.push_back(std::make_unique<CVideoWallSceneSubWndInfo>());
        CVideoWallSceneSubWndInfo* record = m_records.back().get();
        record->index = request.subWndIndex;
        record->chnId = request.chnId;
        record->stream = request.stream;
        const int rc = svc->VideoWallRealPlay(request);
        record->playStatus = rc == SVC_OK ? WALL_PLAY_LIVE : WALL_PLAY_IDLE;
        if (rc == SVC_OK)
            record->sourceKind = request.sourceKind;
        emit play_finished(record, static_cast<int>(request.wndId), rc);
    }
    return 0;
}

#include "moc_wall_batch_play_thread.cpp"
