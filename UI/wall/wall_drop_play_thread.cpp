/*
 * Runs one live play of a wall sub-window as a task and fills the sub-window record: a non-zero
 * service result marks it idle and is returned; otherwise, and always on a local scene, it is
 * live.
 */
#include "wall/wall_drop_play_thread.h"

#include "service_manager.h"
#include "wall/wall_types.h"

WallDropPlayThread::WallDropPlayThread(const CVideoWallLiveParam& param, int sceneMode)
    : m_param(param)
    , m_nSceneMode(sceneMode)
{
}

int WallDropPlayThread::Work()
{
    m_result.index = m_param.subWndIndex;
    m_result.chnId = m_param.chnId;
    m_result.stream = m_param.stream;
    if (m_nSceneMode != SCENE_MODE_LOCAL) {
        if (const int rc = CServiceManager::GetInstance()->VideoWallRealPlay(m_param)) {
            m_result.playStatus = WALL_PLAY_IDLE;
            return rc;
        }
    }
    m_result.playStatus = WALL_PLAY_LIVE;
    m_result.sourceKind = m_param.sourceKind;
    return SVC_OK;
}

#include "moc_wall_drop_play_thread.cpp"
