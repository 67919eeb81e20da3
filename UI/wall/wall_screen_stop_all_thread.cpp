/*
 * Runs each stop request in list order until cancelled: a request with seqFlag 1 stops the
 * window's sequence display, any other stops play in one sub-window. A failure keeps its code and
 * the loop goes on; a success emits the window id and sub-window index.
 */
#include "wall/wall_screen_stop_all_thread.h"

#include "service_manager.h"

WallScreenStopAllThread::WallScreenStopAllThread(const QList<CVideoWallStopParam>& requests)
    : m_requests(requests)
{
}

int WallScreenStopAllThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CVideoWallStopParam& request : m_requests) {
        if (IsCancelled())
            break;
        const int rc = request.seqFlag == 1
            ? svc->VideoWallStopSeqDisplay(request.wallId, request.wndId, RESOURCE_TYPE_WINDOW)
            : svc->VideoWallStopPlay(request.wallId, request.wndId, request.subWndIndex);
        if (rc != SVC_OK) {
            m_nError = rc;
            continue;
        }
        emit stop_play_finished(static_cast<int>(request.wndId), request.subWndIndex);
    }
    return 0;
}

#include "moc_wall_screen_stop_all_thread.cpp"
