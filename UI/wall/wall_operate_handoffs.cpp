// Scene commands the operation tab hands to the current wall's page.
#include "wall/wall_operate_form.h"
#include "wall/wall_video_wall.h"

void WallOperateForm::OnSaveScene()
{
    // CurWall logs the given text and yields null when no wall page is current, and then each of
    // these four scene commands does nothing.
    if (WallVideoWall* wall = CurWall("pCurWall is null"))
        wall->SaveScene();
}

void WallOperateForm::OnAddScene(COMMON_ID sceneCount)
{
    // The count is narrowed from COMMON_ID to the int the page takes.
    if (WallVideoWall* wall = CurWall("pCurWall is null"))
        wall->AddScene(static_cast<int>(sceneCount));
}

void WallOperateForm::OnEditScene(COMMON_ID sceneId)
{
    if (WallVideoWall* wall = CurWall("pCurWall is null"))
        wall->EditScene(sceneId);
}

void WallOperateForm::OnDelScene(COMMON_ID sceneId)
{
    if (WallVideoWall* wall = CurWall("pCurWall is null"))
        wall->DelScene(sceneId);
}
