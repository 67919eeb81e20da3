#pragma once
// Makes a stored scene the wall's current scene off the UI thread. The wall id
// is copied at construction, so the work never reaches back into the page,
// which may be gone by the time the call returns.

#include "kit/waitingdlg.h"
#include "records_wall.h"

class WallVideoWall;

class SwitchSceneThread : public TaskThread {
    Q_OBJECT

public:
    // Result when there was no wall page to switch.
    static constexpr int kNoWall = 2;

    SwitchSceneThread(COMMON_ID sceneId, WallVideoWall* wall);

    COMMON_ID GetSceneId() const { return m_sceneId; }
    WALL_ID GetWallId() const { return m_wallId; }

protected:
    int Work() override;

private:
    const COMMON_ID m_sceneId;
    const WALL_ID m_wallId;
};
