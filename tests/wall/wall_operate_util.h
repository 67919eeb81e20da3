#pragma once
// The operation tab's cases share these: the page after a login, what the
// panels the tab drives were last told, and a sequence ready to start.

#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "views/patrol_panel.h"
#include "wall/pause_and_resume_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene_panel.h"
#include "wall_test_util.h"

namespace operatetest {

using namespace walltest;

constexpr int kEveryRight[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 };

inline std::vector<int> RightsWithout(const QList<int>& refused)
{
    std::vector<int> rights;
    for (int r : kEveryRight) {
        if (!refused.contains(r))
            rights.push_back(r);
    }
    return rights;
}

inline void DeleteEveryWall()
{
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    std::list<CBatchTaskResult> ids;
    for (const CVideoWallInfo& w : walls) {
        CBatchTaskResult r;
        r.id = w.id;
        ids.push_back(r);
    }
    Svc()->VideoWallDelWall(ids);
    simctl::WaitEventsDelivered();
}

// What the panels the tab drives were last told.
inline WallScene* BoundScene(WallOperateForm* tab)
{
    return tab->GetCtrlPanel()->GetWallScene();
}

inline WallPane* BoundPane(WallOperateForm* tab)
{
    return tab->GetCtrlPanel()->GetCurPane();
}

inline WALL_ID SceneWall(WallOperateForm* tab)
{
    return tab->GetScenePanel()->GetWallId();
}

inline WALL_ID SourceWall(WallOperateForm* tab)
{
    return tab->GetLocalChn()->GetWallId();
}

inline bool SceneButtonsOn(WallOperateForm* tab)
{
    for (const char* name : { "ScenebtnAdd", "ScenebtnEdit", "ScenebtnDel" }) {
        auto* button = tab->GetScenePanel()->findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button || !button->isEnabled())
            return false;
    }
    return true;
}

inline bool ShowsPaused(WallOperateForm* tab)
{
    return tab->GetPatrolProgress()->PauseButton()->isChecked();
}

inline bool PauseDisabled(WallOperateForm* tab)
{
    return !tab->GetPatrolProgress()->PauseButton()->isEnabled();
}

inline bool Shown(QWidget* w, QWidget* page)
{
    return w->isVisibleTo(page);
}

inline void ClickPane(WallPane* pane)
{
    Press(pane, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    Release(pane, QPoint(5, 5), Qt::LeftButton);
}

// The channel a sub-window of the window plays; 0 for none.
inline CHN_ID ChnAt(WALL_ID wall, qint64 wnd, int index)
{
    CVideoWallSceneWndBean held;
    if (Svc()->VideoWallGetSceneWnd(wall, wnd, held) != 0)
        return 0;
    const auto it = held.subWnds.find(index);
    return it == held.subWnds.end() ? 0 : it->second.chnId;
}

// A video channel of the demo site by its name; 0 when none.
inline CHN_ID ChannelNamed(const std::string& name)
{
    for (long long dev : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        Svc()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            if (chn.name == name)
                return chn.id;
        }
    }
    return 0;
}

inline int SequenceMode(WALL_ID wall)
{
    int groupPatrol = 0;
    int paused = 0;
    simctl::GetWallSequenceState(wall, groupPatrol, paused);
    return groupPatrol;
}

// The page after a login with its operation tab.
class OperateFixture {
protected:
    std::unique_ptr<WallForm> m_page;
    WallOperateForm* m_tab = nullptr;

    void Open()
    {
        m_page = MakePage();
        m_tab = m_page->GetOperateForm();
    }

    WallScene* Canvas(WALL_ID wall) const { return CanvasOf(m_page.get(), wall); }

    // The QV wall current, one window over its first screen, the first tour selected.
    void PrepareSequence()
    {
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        m_tab->GetPatrolPanel()->SetSelPatrol(FirstTour());
    }

    bool SceneControlsEnabled() const
    {
        return m_tab->GetScenePanel()->isEnabled() && m_tab->GetLocalChn()->isEnabled()
            && SceneButtonsOn(m_tab);
    }

    void Close()
    {
        m_page.reset();
        m_tab = nullptr;
    }
};

} // namespace operatetest
