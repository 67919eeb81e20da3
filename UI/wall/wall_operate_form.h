#pragma once
// The "Operation" tab of the video wall page: the resources that go on a wall
// (channels, favourites, signal sources, sequences, scenes) on the left; the
// wall strip, the tabs of walls and the wall toolbar on the right, or a large
// add-wall button while no wall exists. It keeps the strip and the tabs in
// step, switches scenes on a worker thread and runs sequences over a whole
// wall under an overlay.

#include <QHash>
#include <QPointer>

#include "kit/waitingdlg.h"
#include "records_video.h"
#include "records_wall.h"
#include "svc_types.h"

class CollectPanel;
class PatrolPanel;
class QPushButton;
class VideoPtz;
class WallAddWallBtn;
class WallArea;
class WallChnPanel;
class WallCtrlPanel;
class WallCustomMenu;
class WallLocalChn;
class WallPane;
class WallPatrolProgress;
class WallScene;
class WallScenePanel;
class WallScreen;
class WallVideoWall;
namespace Ui {
class WallOperateForm;
}

class WallOperateForm : public WaitTaskWidget {
    Q_OBJECT

public:
    // Walls this tab adds itself; walls that arrive otherwise are not counted.
    static constexpr int kMaxWalls = 20;
    static constexpr int kMaxCardWalls = 2;
    // How long a stopped wall sequence waits for its state event.
    static constexpr int kStopWaitMs = 5000;
    static constexpr int kResourceColumnWidth = 300;

    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    // Per login: rights 7, 8, 11, 12, then the walls.
    void ApplyRights();
    void UpdateLayout();
    void ShowResourceColumn(bool show);
    void SetSelPane(WallPane* pane);

    // Walls.
    void LoadWalls();
    void AddWall(const CVideoWallInfo& wall, bool querySequence);
    void OnWallAdded(const CVideoWallInfo& wall);
    void OnWallChanged(WALL_ID wallId, int changeType);

    // Scenes and sequences over the current wall.
    void ReloadCurScene();
    void PlayCheckedChns(bool selectedWindowOnly);
    void SetPatrolRunning(bool running);
    void ShowPatrolState(bool running, int status);
    void OnSeqStatusChanged(WALL_ID wallId, int code);

    WallArea* GetWallArea() const;
    WallCustomMenu* GetWallStrip() const;
    WallCtrlPanel* GetCtrlPanel() const;
    WallChnPanel* GetChnPanel() const;
    CollectPanel* GetCollectPanel() const;
    WallLocalChn* GetLocalChn() const;
    PatrolPanel* GetPatrolPanel() const;
    WallScenePanel* GetScenePanel() const;
    WallPatrolProgress* GetPatrolProgress() const { return m_pPatrolProgress; }
    WaitWidget* GetStopWaiting() const { return m_pWaiting; }
    VideoPtz* GetPtzPanel() const { return m_pPtz; }
    bool IsPtzShown() const { return m_bPtzShown; }
    WallAddWallBtn* GetWallBtn(WALL_ID wallId) const { return m_wallBtns.value(wallId); }
    int GetWallBtnCount() const { return m_wallBtns.size(); }
    WALL_ID GetCurWallId() const { return m_curWallId; }
    bool IsPatrolRunning() const { return m_nPatrolRunning != 0; }
    bool IsWaitingForStop() const { return m_nWaitingStop != 0; }
    bool HasControlRight() const { return m_bControlRight; }
    bool HasConfigRight() const { return m_bConfigRight; }

public slots:
    void OnSelChanged();
    void OnSelCamera(CHN_ID chn);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E src);
    void OnGetPlayTime();
    void OnShowPtz(WallScreen* screen, bool show);
    void OnOpenCollectDialog(CHN_ID chn);
    void OnHideShowCollectPanel(bool visible);
    void OnRefreshCtrlpanel(WALL_ID wallId);
    void OnPlayPatrol(COMMON_ID patrol);

    void OnAddWallDC();
    void OnAddWallQV();
    void OnAddWallCard();
    void OnEditWall(WALL_ID wallId);
    void OnDelWall(WALL_ID wallId);
    void OnDelWallBtn(WALL_ID wallId);
    void OnEditWallBtn(const CVideoWallInfo& wall);
    void OnClearWalls();
    void OnSwitchWall();
    void OnSwitchWall(const CVideoWallInfo& wall);

    void OnSwitchscene(COMMON_ID sceneId);
    void OnSaveScene();
    void OnAddScene(COMMON_ID sceneCount);
    void OnEditScene(COMMON_ID sceneId);
    void OnDelScene(COMMON_ID sceneId);
    void OnSplitJoint();
    void OnSortByPos();
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnPatrolToSelScreen();
    void OnPatrolToWall();
    void OnPausePatrol(bool pause);
    void OnStopPatrol();
    void OnRefreshScreen();

protected:
    void OnTaskDone(int result, TaskThread* thread) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildPanels();
    void ConnectPanels();
    void AddWallOfKind(int kind);
    void HidePtz();
    // The current wall's page and canvas; null (logged) when missing.
    WallVideoWall* CurWall(const char* missingText) const;
    WallScene* CurScene(const char* missingText) const;
    // Scene controls and the signal sources, off while a sequence runs.
    void SetSceneControlsEnabled(bool enabled);
    void ReadPatrolState(WALL_ID wallId);
    void ShowStopWaiting(bool show);

    Ui::WallOperateForm* ui;
    bool m_bControlRight = true; // permission 8
    bool m_bConfigRight = true; // permission 7
    QHash<WALL_ID, WallAddWallBtn*> m_wallBtns;
    WALL_ID m_curWallId = -1;
    WallPatrolProgress* m_pPatrolProgress = nullptr;
    int m_nPatrolRunning = 0;
    QPointer<WaitWidget> m_pWaiting; // lies over the window, which may delete it first
    int m_nWaitingStop = 0;
    VideoPtz* m_pPtz = nullptr;
    bool m_bPtzShown = false;
};
