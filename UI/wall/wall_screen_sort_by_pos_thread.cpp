/*
 * Sends each window record to the service in list order, checking for cancellation first; a
 * refused record keeps its code in m_nError and the loop goes on, an accepted one is emitted back.
 */
#include "wall/wall_screen_sort_by_pos_thread.h"

#include "service_manager.h"

WallScreenSortByPosThread::WallScreenSortByPosThread(WALL_ID wallId, const QList<CVideoWallSceneWndInfo>& records)
    : m_wallId(wallId)
    , m_records(records)
{
}

int WallScreenSortByPosThread::Work()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CVideoWallSceneWndInfo& record : m_records) {
        if (IsCancelled())
            break;
        if (const int rc = svc->VideoWallEditSceneWnd(m_wallId, record)) {
            m_nError = rc;
            continue;
        }
        emit edit_finished(record);
    }
    // Always 0; whether any record failed is read from GetErrorCode once the task ends.
    return 0;
}

#include "moc_wall_screen_sort_by_pos_thread.cpp"
