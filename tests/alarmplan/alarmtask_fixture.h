#pragma once
// The alarm-to-wall task cases' small world: the demo site (its walls and
// its one task, whose id lies beyond 32 bits), tasks stored straight through
// the service, and a pane press on the local canvas.

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <list>
#include <string>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace tasktest {

using ::Svc;

inline bool FreshSite()
{
    simctl::SetActivity(false);
    simctl::ClearFaults();
    Svc()->StartupService();
    if (simctl::ResetSite() != 0)
        return false;
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0 && simctl::WaitEventsDelivered();
}

inline void EndSite()
{
    simctl::ClearFaults();
    simctl::WaitEventsDelivered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Svc()->SessionLogout();
}

inline WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

inline WALL_ID DcWall()
{
    return simctl::WallIdByName("Lobby Decoder Wall");
}

inline CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

inline std::list<CVideoWallSceneInfo> Tasks()
{
    std::list<CVideoWallSceneInfo> tasks;
    Svc()->AlarmGetAllTasks(tasks);
    return tasks;
}

inline COMMON_ID TaskNamed(const std::string& name)
{
    for (const CVideoWallSceneInfo& t : Tasks()) {
        if (t.name == name)
            return t.id;
    }
    return -1;
}

// The demo's task on the control room wall.
inline COMMON_ID DemoTask()
{
    return TaskNamed("Entrance to the control room");
}

inline CVideoWallScene Task(COMMON_ID id)
{
    CVideoWallScene task;
    Svc()->AlarmGetTask(id, task);
    return task;
}

// A task of one window on the wall's first screen; its id or -1.
inline COMMON_ID AddTask(WALL_ID wall, const std::string& name, const std::string& remark = std::string())
{
    CVideoWallScene task;
    task.wallId = wall;
    task.name = name;
    task.remark = remark;
    CVideoWallSceneWndBean wnd;
    wnd.wndNo = 1;
    wnd.right = WALL_POS_UNITS_PER_SCREEN;
    wnd.bottom = WALL_POS_UNITS_PER_SCREEN;
    task.windows.push_back(wnd);
    return Svc()->AlarmAddTask(task) == 0 ? task.sceneId : -1;
}

inline int DeleteWall(WALL_ID wall)
{
    std::list<CBatchTaskResult> walls { CBatchTaskResult(wall, 0) };
    const int rc = Svc()->VideoWallDelWall(walls);
    return rc != 0 ? rc : walls.front().result;
}

inline QString ErrText(int code)
{
    return PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code));
}

inline void Click(QWidget* w, const QPoint& p = QPoint(5, 5))
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace tasktest
