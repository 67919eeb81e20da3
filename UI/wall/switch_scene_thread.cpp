/*
 * Runs the scene switch as a task. Work returns kNoWall for a wall id of zero or less, which
 * includes a null wall, and otherwise the service's code.
 */
#include "wall/switch_scene_thread.h"

#include "service_manager.h"
#include "wall/wall_video_wall.h"

SwitchSceneThread::SwitchSceneThread(COMMON_ID sceneId, WallVideoWall* wall)
    : m_sceneId(sceneId)
    , m_wallId(wall ? wall->GetWallInfo().id : -1)
{
}

int SwitchSceneThread::Work()
{
    if (m_wallId <= 0)
        return kNoWall;
    return CServiceManager::GetInstance()->VideoWallEnableScene(m_wallId, m_sceneId);
}

#include "moc_switch_scene_thread.cpp"
