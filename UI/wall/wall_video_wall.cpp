#include "wall/wall_video_wall.h"

#include <QVBoxLayout>

#include "service_manager.h"
#include "wall/wall_scene.h"

WallVideoWall::WallVideoWall(int sceneMode, const CVideoWallInfo& wall, bool loadCurrentScene, QWidget* parent)
    : QWidget(parent)
    , m_wall(wall)
    , m_pScene(new WallScene(loadCurrentScene, this))
{
    m_pScene->m_nSceneMode = sceneMode;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pScene);
    SetWallInfo(wall);
}

void WallVideoWall::SetWallInfo(const CVideoWallInfo& wall)
{
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    m_wall = wall;
    m_cap = cap;
    m_pScene->SetWallInfo(m_wall, m_cap);
    m_pScene->RefreshCurScene();
}

void WallVideoWall::RefreshPanes()
{
    m_pScene->RefreshPanes();
}
