#pragma once
// One wall's page in the tabs of walls: its record, its device's limits and
// its canvas. (The page's scene commands come with the wall operation tab.)

#include <QWidget>

#include "records_wall.h"

class WallScene;

class WallVideoWall : public QWidget {
    Q_OBJECT

public:
    WallVideoWall(int sceneMode, const CVideoWallInfo& wall, bool loadCurrentScene, QWidget* parent = nullptr);

    // Reads the wall's limits, hands both to the canvas and reloads the scene.
    void SetWallInfo(const CVideoWallInfo& wall);
    void RefreshPanes();

    WallScene* GetScene() const { return m_pScene; }
    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    const CADUCapability& GetCapability() const { return m_cap; }

private:
    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    WallScene* m_pScene;
};
