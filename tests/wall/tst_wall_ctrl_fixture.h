#pragma once
// The toolbar cases' small world: a wall over its own decoder with one
// window, a canvas over it, and the wall toolbar bound to the canvas as the
// operation tab binds it (the canvas's selection goes to the toolbar).

#include <QAbstractButton>
#include <QPushButton>
#include <QSlider>

#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall_test_util.h"

namespace ctrltest {

using namespace walltest;

inline CADUCapability QvCap()
{
    CADUCapability cap;
    cap.windowLimit = 64;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    cap.ledLimit = 4;
    cap.ledLines = 4;
    cap.ledBytes = 64;
    return cap;
}

inline CVideoWallSceneSubWndInfo DeviceSub(WALL_ID wall, qint64 wndId, int index)
{
    return DeviceWindow(wall, wndId).subWnds[index];
}

inline int PlayLive(WALL_ID wall, qint64 wnd, int index, CHN_ID chn, int stream = 0)
{
    CVideoWallLiveParam live;
    live.wallId = wall;
    live.wndId = wnd;
    live.subWndIndex = index;
    live.chnId = chn;
    live.stream = stream;
    return Svc()->VideoWallRealPlay(live);
}

// A button of a toolbar page by its object name, or by its text when several share the name.
inline QPushButton* Btn(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QString::fromLatin1(name));
}

inline QPushButton* TextBtn(QWidget* page, const QString& text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

struct ToolbarOptions {
    int wallType = VIDEO_WALL_TYPE_QV;
    int columns = 2;
    int rows = 1;
    CADUCapability cap = QvCap();
    int layout = 3; // the window's: 2 x 2 panes
    int mode = SCENE_MODE_OPERATE;
    CHN_ID live = 0; // played on pane 0 before the canvas is made
};

// The usual wall with the channel playing live on pane 0.
inline ToolbarOptions LiveOn(CHN_ID chn)
{
    ToolbarOptions o;
    o.live = chn;
    return o;
}

struct Toolbar {
    using Options = ToolbarOptions;

    explicit Toolbar(const Options& o = Options())
    {
        wall = simctl::AddWallWithDecoder("Toolbar Wall", o.wallType, o.columns, o.rows, o.cap);
        wnd = PutWindow(wall, PosRect(0, 0, 1, 1), o.layout, 1);
        if (o.live > 0)
            PlayLive(wall, wnd, 0, o.live);
        Build(o.mode);
    }

    void Build(int mode)
    {
        panel.reset();
        scene = MakeCanvas(wall, mode);
        if (mode == SCENE_MODE_LOCAL) {
            // A local canvas starts from a copy of the wall's scene, as the task dialog's does.
            CVideoWallScene current;
            Svc()->VideoWallGetCurScene(wall, Wall(wall).wallType, current);
            scene->SetScene(current);
        }
        panel = std::make_unique<WallCtrlPanel>();
        panel->resize(1000, 200);
        panel->move(0, 500);
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get()))
            qWarning("toolbar not exposed");
        panel->SetWallScene(scene.get());
        // As the operation tab does: the canvas's selection goes to the toolbar.
        QObject::connect(scene.get(), &WallScene::select_changed, panel.get(),
            [this] { panel->SetCurPane(scene->GetCurPane()); });
    }

    WallScreen* Screen() const { return scene->FindScreen(wnd); }
    WallPane* Pane(int i = 0) const { return Screen()->GetPanes().at(i); }
    WallCtrlWindow* Page() const { return panel->GetCtrlWindow(); }
    QPushButton* WndBtn(const char* name) const { return Btn(Page(), name); }
    QPushButton* WndText(const char* text) const { return TextBtn(Page(), QString::fromUtf8(text)); }
    QPushButton* WallBtn(const char* name) const { return Btn(panel.get(), name); }

    // A click on the pane, as the operator selects it.
    void Select(WallPane* pane) const
    {
        Press(pane, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Release(pane, QPoint(5, 5), Qt::LeftButton);
    }

    WALL_ID wall = 0;
    qint64 wnd = 0;
    std::unique_ptr<WallScene> scene;
    std::unique_ptr<WallCtrlPanel> panel;
};

} // namespace ctrltest
