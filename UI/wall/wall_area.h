#pragma once
// The tabs of walls: one page (WallVideoWall, with its canvas) per wall. It
// finds walls by id, tells which wall, window and pane are current, relays
// the canvases' signals and fans the service's wall events out to them.

#include <QWidget>

#include <list>

#include "records_wall.h"
#include "wall/wall_pane.h"

class QTabWidget;
class WallScreen;
class WallVideoWall;
namespace Ui {
class WallArea;
}

class WallArea : public QWidget {
    Q_OBJECT

public:
    explicit WallArea(QWidget* parent = nullptr);
    ~WallArea() override;

    // The scene mode of the pages made from now on.
    void SetSceneMode(int mode) { m_nSceneMode = mode; }

    void AddWall(const CVideoWallInfo& wall, bool loadCurrentScene);
    void RemoveWall(WALL_ID wallId);
    void ClearWalls();
    int GetWallCount() const;
    WallVideoWall* GetCurWall() const;
    WallVideoWall* GetWall(WALL_ID wallId) const;
    WallVideoWall* GetWallAt(int index) const;
    void SetCurWall(WALL_ID wallId);
    WallPane* GetCurPane() const;
    void UpdateWall(const CVideoWallInfo& wall);
    void RefreshWallScene(WALL_ID wallId);
    void OnWndListChanged(const std::list<CVideoWallObjChange>& entries, int kind);
    void OnLedListChanged(const std::list<CVideoWallObjChange>& entries, int kind);
    void RefreshScreens();
    void RefreshPanes();
    // Plays an alarm-linked channel in the stored alarm window, when one of
    // the walls holds it.
    void PlayAlarmLink(CHN_ID channel);
    QTabWidget* GetTabWidget() const;

signals:
    void select_changed();
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void sel_chn(CHN_ID chn);
    void show_ptz(WallScreen* screen, bool show);
    void sel_patrol(COMMON_ID patrol);
    void switch_wall();
    void refreshctrlpanel(WALL_ID wallId);

private slots:
    void OnCurrentChanged(int index);
    void OnAlarmScreenChanged();

private:
    Ui::WallArea* ui;
    int m_nSceneMode = 0;
};
