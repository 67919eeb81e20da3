#pragma once
// One wall's page in the tabs of walls: its record, its device's limits and
// its canvas, and the scene commands of the page's toolbar and scene panel
// (save the wall as a scene, add, rename and delete scenes). A changed scene
// list comes back as the service's event; nothing here reports success.

#include <QWidget>

#include "records_wall.h"
#include "svc_types.h"

class WallScene;

class WallVideoWall : public QWidget {
    Q_OBJECT

public:
    WallVideoWall(int sceneMode, const CVideoWallInfo& wall, bool loadCurrentScene, QWidget* parent = nullptr);

    // Reads the wall's limits, hands both to the canvas and reloads the scene.
    void SetWallInfo(const CVideoWallInfo& wall);
    void RefreshPanes();

    // Into the current scene, or as a scene of a typed name (a scene of that
    // name is overwritten after a question).
    void SaveScene();
    // A new empty scene; sceneCount is how many the scene list holds.
    void AddScene(int sceneCount);
    void EditScene(COMMON_ID sceneId);
    void DelScene(COMMON_ID sceneId);

    WallScene* GetScene() const { return m_pScene; }
    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    const CADUCapability& GetCapability() const { return m_cap; }

private:
    // The wall's limits as last read; false (error shown) when never read.
    bool EnsureCapability();

    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    bool m_bCapRead = false;
    WallScene* m_pScene;
};
