// The scene commands of one wall's tab: saving the wall into the current
// scene or as a named one (asking before overwriting a scene of that name),
// adding within the wall's scene limit, renaming and deleting, and each
// refusal of the service shown with the wall's scenes left as they were.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "views/view_save_dlg.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_edit.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_screen.h"
#include "wall/wall_video_wall.h"
#include "wall_scene_util.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {


// A scene of the name holding what the wall shows now.
COMMON_ID SaveAs(WALL_ID wall, const char* name)
{
    const COMMON_ID id = AddStoredScene(wall, name);
    // The id comes back only when both steps succeed: a non-positive id from AddStoredScene or any
    // nonzero status from VideoWallSaveScene gives -1, and the save is never tried without a valid
    // id.
    return id > 0 && Svc()->VideoWallSaveScene(wall, id) == 0 ? id : -1;
}

// Names keep the order of the service's list, which matters because the tests compare whole
// QStringLists. The read's status is not checked, so a failed read leaves only what the call put
// in the list.
QStringList SceneNames(WALL_ID wall)
{
    std::list<CVideoWallSceneInfo> scenes;
    Svc()->VideoWallGetSceneList(wall, scenes);
    QStringList names;
    for (const CVideoWallSceneInfo& s : scenes)
        names << QString::fromUtf8(s.name.c_str());
    return names;
}

// The match is exact and case-sensitive (std::string compared with the C string), so "day" never
// finds "Day". The first match wins, and -1 means no scene has the name.
COMMON_ID SceneId(WALL_ID wall, const char* name)
{
    std::list<CVideoWallSceneInfo> scenes;
    Svc()->VideoWallGetSceneList(wall, scenes);
    for (const CVideoWallSceneInfo& s : scenes) {
        if (s.name == name)
            return s.id;
    }
    return -1;
}

// The read's status is ignored, so the id is only meaningful when VideoWallGetCurSceneInfo
// succeeded.
COMMON_ID CurrentSceneId(WALL_ID wall)
{
    CVideoWallSceneInfo info;
    Svc()->VideoWallGetCurSceneInfo(wall, info);
    return info.id;
}

// How many windows the stored scene brings back when started.
int WindowsIn(WALL_ID wall, COMMON_ID scene)
{
    // Starting the scene is a side effect: afterwards it is the wall's current scene and the wall
    // shows its windows. -1 means the start was refused, which is distinct from a scene with no
    // windows (0).
    if (Svc()->VideoWallEnableScene(wall, scene) != 0)
        return -1;
    return static_cast<int>(Scene(wall).windows.size());
}

// "Day" stored with one window, then a second window opened; Day's id.
COMMON_ID DayThenMore(WALL_ID wall)
{
    PutWindow(wall, Screens(0, 0, 1, 1));
    // After this line Day is the current scene and matches the wall. The next window makes the
    // wall differ from Day (two windows against one), so a later save into Day can be seen in
    // WindowsIn.
    const COMMON_ID day = SaveAs(wall, "Day");
    PutWindow(wall, Screens(1, 0, 2, 1), 0, 2);
    return day;
}

std::unique_ptr<WallVideoWall> MakeTab(WALL_ID wall)
{
    // The tab is built in operate mode from the wall's stored info.
    auto tab = std::make_unique<WallVideoWall>(SCENE_MODE_OPERATE, Wall(wall), true);
    tab->resize(960, 360);
    tab->show();
    // An unexposed tab only logs a warning; the test goes on and fails later if the tab is
    // unusable.
    if (!QTest::qWaitForWindowExposed(tab.get()))
        qWarning("tab not exposed");
    return tab;
}

// "Save Scene" answered with Save As and the name.
ModalScript::Step SaveAsStep(const QString& name, bool* saveOffered = nullptr)
{
    // The step runs when the dialog opens. A failed QVERIFY2 only returns from the lambda, so the
    // caller's Handled or Pending checks catch it. The Save button's enabled state is taken before
    // Save As is chosen.
    return [name, saveOffered](QWidget* w) {
        auto* dialog = qobject_cast<ViewSaveDlg*>(w);
        QVERIFY2(dialog, w->metaObject()->className());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Scene"));
        if (saveOffered)
            *saveOffered = dialog->findChild<QRadioButton*>(QStringLiteral("btnSave"))->isEnabled();
        dialog->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->click();
        dialog->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    };
}

// "Save Scene" answered with Save into the current scene, whose name it shows.
ModalScript::Step SaveStep(QString* offered = nullptr)
{
    return [offered](QWidget* w) {
        auto* dialog = qobject_cast<ViewSaveDlg*>(w);
        QVERIFY2(dialog, w->metaObject()->className());
        auto* save = dialog->findChild<QRadioButton*>(QStringLiteral("btnSave"));
        // Save must already be checked when a current scene exists; its label carries the scene
        // name, as in "Save (Day)".
        QVERIFY(save->isChecked());
        if (offered)
            *offered = save->text();
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    };
}

// "Scene Info" answered with the name (Cancel when empty); keeps what it showed.
ModalScript::Step NameStep(const QString& name, QString* shown = nullptr)
{
    return [name, shown](QWidget* w) {
        auto* dialog = qobject_cast<WallSceneEdit*>(w);
        QVERIFY2(dialog, w->metaObject()->className());
        if (shown)
            *shown = dialog->GetName();
        if (name.isEmpty()) {
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return;
        }
        dialog->NameEdit()->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    };
}

} // namespace

class TestWallSceneCommands : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function and every data row, so each case starts on a new site
    // with no scenes left from an earlier one.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // Save As "Day", rearrange, Save As "Night", start "Day": each scene
    // brings back what the wall showed when it was saved.
    void dayAndNight()
    {
        auto tab = MakeTab(QvWall());
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        // The flag starts true, so the check after the save passes only if the step actually found
        // Save disabled.
        bool saveOffered = true;
        {
            // Each save gets its own script in its own block, so Handled counts only that save's
            // dialog.
            ModalScript script;
            script.Then(SaveAsStep(QStringLiteral("Day"), &saveOffered));
            tab->SaveScene();
            QCOMPARE(script.Handled(), 1);
        }
        // Without a current scene only Save As is offered.
        QVERIFY(!saveOffered);
        const COMMON_ID day = SceneId(QvWall(), "Day");
        QVERIFY(day > 0);
        QCOMPARE(CurrentSceneId(QvWall()), day);

        // The second window changes what the wall shows, so Night is saved with two windows while
        // Day keeps one.
        PutWindow(QvWall(), Screens(1, 0, 3, 2), 0, 2);
        {
            ModalScript script;
            script.Then(SaveAsStep(QStringLiteral("Night"), &saveOffered));
            tab->SaveScene();
            QCOMPARE(script.Handled(), 1);
        }
        // By now Day is current, so Save is enabled next to Save As.
        QVERIFY(saveOffered);
        const COMMON_ID night = SceneId(QvWall(), "Night");
        QCOMPARE(SceneNames(QvWall()), QStringList({ QStringLiteral("Day"), QStringLiteral("Night") }));
        QCOMPARE(CurrentSceneId(QvWall()), night);

        // Day is started through the service, not the tab. RefreshCurScene makes the tab's canvas
        // read the wall back, and it should show Day's single window.
        QCOMPARE(Svc()->VideoWallEnableScene(QvWall(), day), 0);
        tab->GetScene()->RefreshCurScene();
        QCOMPARE(tab->GetScene()->GetScreens().size(), 1);
        // Starting Night brings back both windows: the one Day also had and the one opened after
        // it.
        QCOMPARE(WindowsIn(QvWall(), night), 2);
    }

    // The operator's whole flow on the page: a window opened by a drag, split
    // in four, two cameras dropped on it, saved from the toolbar as a new
    // scene, the windows closed, the scene started from the scene panel: the
    // split window comes back with its two cameras.
    void savedWindowsComeBackThroughThePage()
    {
        auto page = MakePage();
        WallOperateForm* operate = page->GetOperateForm();
        const WALL_ID wall = operate->GetCurWallId();
        WallScene* scene = CanvasOf(page.get(), wall);
        QVERIFY(scene);
        const QRect first = CanvasRect(scene, Screens(0, 0, 1, 1));
        // The drag starts 8 pixels inside the first screen's corner and ends at its centre, which
        // opens one window on that screen.
        RightDrag(scene, first.topLeft() + QPoint(8, 8), first.center());
        // The window appears asynchronously, hence the QTRY forms here and below.
        QTRY_COMPARE(scene->GetScreens().size(), 1);
        WallScreen* screen = scene->GetScreens().first();
        screen->SetLayout(VIDEO_LAYOUT_4);
        QTRY_COMPARE(screen->GetPanes().size(), 4);
        const CHN_ID a = Chn("NVR Lobby", 1);
        const CHN_ID b = Chn("NVR Lobby", 2);
        DropNode(screen->GetPanes().at(0), TREE_NODE_VIDEO, a);
        DropNode(screen->GetPanes().at(1), TREE_NODE_VIDEO, b);
        // The lambda collects the channel of every sub-window on the service's side of the wall.
        // Empty panes report 0, so a four-way split with two cameras reads a, b, 0, 0.
        const auto playing = [wall]() {
            QList<CHN_ID> chns;
            for (const CVideoWallSceneWndBean& w : Scene(wall).windows) {
                for (const auto& sub : w.subWnds)
                    chns << sub.second.chnId;
            }
            return chns;
        };
        QTRY_COMPARE(playing(), QList<CHN_ID>({ a, b, 0, 0 }));
        {
            ModalScript script;
            script.Then(SaveAsStep(QStringLiteral("Night")));
            // The save goes through a real click on the control panel's toolbar button, not a
            // direct call to SaveScene.
            QTest::mouseClick(operate->GetCtrlPanel()->GetSaveButton(), Qt::LeftButton);
            QCOMPARE(script.Handled(), 1);
        }
        const COMMON_ID night = SceneId(wall, "Night");
        QVERIFY(night > 0);
        QVERIFY(scene->CloseAllWnd());
        QTRY_VERIFY(scene->GetScreens().isEmpty());
        // The service's copy of the wall must be empty too. Otherwise restoring the windows later
        // would prove nothing.
        QVERIFY(Scene(wall).windows.empty());

        WallScenePanel* panel = operate->GetScenePanel();
        QAbstractItemModel* model = panel->GetTreeView()->model();
        QModelIndex node;
        // The panel fills its model asynchronously. The assignment inside QTRY_VERIFY keeps the
        // first row once it exists.
        QTRY_VERIFY((node = model->index(0, 0)).isValid());
        QCOMPARE(node.data().toString(), QStringLiteral("Night"));
        // The start button's handler is called directly with the row, as the item button would
        // call it.
        panel->On_pushTreeItemButton(WallScenePanel::kStartButton, node);
        QTRY_COMPARE(scene->GetScreens().size(), 1);
        QTRY_COMPARE(scene->GetScreens().first()->GetPanes().size(), 4);
        // The panes exist once the split window is back, so the service's channels are compared
        // without retrying.
        QCOMPARE(playing(), QList<CHN_ID>({ a, b, 0, 0 }));
    }

    void saveIntoTheCurrentScene()
    {
        auto tab = MakeTab(QvWall());
        const COMMON_ID day = DayThenMore(QvWall());
        QString offered;
        ModalScript script;
        script.Then(SaveStep(&offered));
        tab->SaveScene();
        // Day is current after DayThenMore, so the dialog names it in the Save label.
        QCOMPARE(offered, QStringLiteral("Save (Day)"));
        QCOMPARE(SceneNames(QvWall()), QStringList(QStringLiteral("Day")));
        // Saving into Day adds no scene and replaces Day's one window with the wall's two.
        QCOMPARE(WindowsIn(QvWall(), day), 2);
    }

    void saveAsATakenName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<int>("windowsInDay");
        // Overwrite replaces Day's content (1 to 2 windows). Keep leaves Day as it was and adds
        // nothing. "day" raises no question, because only an exact match counts as taken; it
        // becomes a new scene, so Day keeps 1 window.
        QTest::newRow("overwrite") << "Day" << 1 << QStringList { "Day" } << 2;
        QTest::newRow("keep") << "Day" << 0 << QStringList { "Day" } << 1;
        QTest::newRow("other case is another name") << "day" << -1 << QStringList { "Day", "day" } << 1;
    }
    void saveAsATakenName()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QStringList, scenes);
        QFETCH(int, windowsInDay);
        auto tab = MakeTab(QvWall());
        const COMMON_ID day = DayThenMore(QvWall());
        QString question;
        ModalScript script;
        script.Then(SaveAsStep(typed));
        // The question box is answered yes for 1 and no for 0, and its text is kept for the check
        // below.
        if (answer >= 0)
            script.Answer(answer == 1, &question);
        tab->SaveScene();
        // No queued step may be left over. In the first two rows this proves the overwrite
        // question was actually asked.
        QCOMPARE(script.Pending(), 0);
        if (answer >= 0)
            QCOMPARE(question, QStringLiteral("This scene name is already in use. Overwrite the scene?"));
        QCOMPARE(SceneNames(QvWall()), scenes);
        QCOMPARE(WindowsIn(QvWall(), day), windowsInDay);
    }

    void addScene_data()
    {
        QTest::addColumn<int>("belowLimit"); // how many fewer than the limit are listed
        QTest::addColumn<QString>("typed"); // empty: Cancel
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<QString>("tip");
        // The tab checks the count it is passed, not the single scene actually stored. One below
        // the limit opens the name dialog. At the limit, no dialog opens and an info tip appears
        // instead.
        QTest::newRow("one below the limit") << 1 << "Dawn" << 1 << QStringList { "Day", "Dawn" } << QString();
        QTest::newRow("cancelled") << 1 << "" << 1 << QStringList { "Day" } << QString();
        QTest::newRow("at the limit") << 0 << "Dawn" << 0 << QStringList { "Day" } << "No more scenes allowed.";
    }
    void addScene()
    {
        QFETCH(int, belowLimit);
        QFETCH(QString, typed);
        QFETCH(int, dialogs);
        QFETCH(QStringList, scenes);
        QFETCH(QString, tip);
        // Day is stored before the tab is built, so every row starts with one real scene.
        AddStoredScene(QvWall(), "Day");
        auto tab = MakeTab(QvWall());
        PopupLog popups;
        ModalScript script;
        script.Then(NameStep(typed));
        // With a limit of 4, for example, the first two rows pass 3 and the last passes 4, which
        // the tab must refuse.
        tab->AddScene(tab->GetCapability().maxScenes - belowLimit);
        QCOMPARE(script.Handled(), dialogs);
        QCOMPARE(SceneNames(QvWall()), scenes);
        // An empty tip expects no popup text at all.
        QCOMPARE(popups.Last(), tip);
        if (!tip.isEmpty())
            QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
    }

    // The service's own limit stands when the list was behind it.
    void serviceLimit()
    {
        CADUCapability cap = Cap(QvWall());
        // The new wall copies the first wall's capability and info but allows only one scene. The
        // id is reset and the name changed before it is added.
        cap.maxScenes = 1;
        CVideoWallInfo info = Wall(QvWall());
        info.id = -1;
        info.name = "Small Wall";
        const WALL_ID small = simctl::AddWall(info, cap);
        QVERIFY(small > 0);
        auto tab = MakeTab(small);
        QCOMPARE(tab->GetCapability().maxScenes, 1);
        AddStoredScene(small, "Day");
        PopupLog popups;
        ModalScript script;
        script.Then(NameStep(QStringLiteral("Dawn")));
        // Passing 0 tells the tab no scenes are listed, so its own check lets the name dialog
        // through. The service already holds Day and refuses Dawn with its limit error.
        tab->AddScene(0);
        QCOMPARE(SceneNames(small), QStringList(QStringLiteral("Day")));
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODE_LIMIT));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("scenes");
        QTest::newRow("renamed") << "Evening" << QStringList { "Evening" };
        QTest::newRow("cancelled") << "" << QStringList { "Day" };
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, scenes);
        const COMMON_ID day = AddStoredScene(QvWall(), "Day");
        auto tab = MakeTab(QvWall());
        QString shown;
        ModalScript script;
        script.Then(NameStep(typed, &shown));
        // The dialog opens with the stored name. An empty typed name cancels, which leaves Day
        // unchanged.
        tab->EditScene(day);
        QCOMPARE(shown, QStringLiteral("Day"));
        QCOMPARE(SceneNames(QvWall()), scenes);
    }

    void deleteScene()
    {
        const COMMON_ID day = AddStoredScene(QvWall(), "Day");
        AddStoredScene(QvWall(), "Night");
        auto tab = MakeTab(QvWall());
        // Deleting takes no dialog here: the call removes Day at once and Night stays.
        tab->DelScene(day);
        QCOMPARE(SceneNames(QvWall()), QStringList(QStringLiteral("Night")));
    }

    // Each refusal: its text shown once, the scenes as they were.
    void refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("dialogs");
        // Each row names the command, the service call made to fail with a timeout, and how many
        // dialogs open before the failure. When a read fails before its dialog, the count is 0.
        QTest::newRow("current scene unread") << "save" << "VideoWallGetCurSceneInfo" << 0;
        QTest::newRow("scene list unread") << "save as" << "VideoWallGetSceneList" << 1;
        QTest::newRow("save as: add refused") << "save as" << "VideoWallAddScene" << 1;
        QTest::newRow("save refused") << "save" << "VideoWallSaveScene" << 1;
        QTest::newRow("add refused") << "add" << "VideoWallAddScene" << 1;
        // Nothing read, nothing to rename: no dialog.
        QTest::newRow("scene unread") << "rename" << "VideoWallGetSceneInfo" << 0;
        QTest::newRow("rename refused") << "rename" << "VideoWallEditSceneName" << 1;
        QTest::newRow("delete refused") << "delete" << "VideoWallDelScene" << 0;
        // The "entry" row fails Day's entry of VideoWallDelScene once, instead of failing the next
        // call as a whole.
        QTest::newRow("delete entry refused") << "delete" << "entry" << 0;
    }
    void refused()
    {
        QFETCH(QString, command);
        QFETCH(QString, op);
        QFETCH(int, dialogs);
        // Day holds one window while the wall shows two, so a refused save that still wrote into
        // Day would show up below as 2 windows.
        const COMMON_ID day = DayThenMore(QvWall());
        auto tab = MakeTab(QvWall());
        PopupLog popups;
        ModalScript script;
        if (op == QStringLiteral("entry"))
            simctl::FailEntriesOnce("VideoWallDelScene", { day }, SVC_ERR_TIMEOUT);
        else
            simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        if (command == QStringLiteral("save")) {
            script.Then(SaveStep());
            tab->SaveScene();
        } else if (command == QStringLiteral("save as")) {
            script.Then(SaveAsStep(QStringLiteral("Night")));
            tab->SaveScene();
        } else if (command == QStringLiteral("add")) {
            script.Then(NameStep(QStringLiteral("Night")));
            tab->AddScene(1);
        } else if (command == QStringLiteral("rename")) {
            script.Then(NameStep(QStringLiteral("Night")));
            tab->EditScene(day);
        } else {
            tab->DelScene(day);
        }
        QCOMPARE(script.Handled(), dialogs);
        // Exactly one popup is expected: the timeout text, shown once and not repeated.
        QCOMPARE(popups.Texts(), QStringList(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(SceneNames(QvWall()), QStringList(QStringLiteral("Day")));
        // Starting Day must still bring back its single window, whichever step was refused.
        QCOMPARE(WindowsIn(QvWall(), day), 1);
    }

    // Limits that could not be read are asked for again before adding.
    void unreadLimits()
    {
        // Two failures cover the read when the tab is built and the re-read on the first add. That
        // add shows the timeout with no dialog, and the second add's re-read succeeds.
        simctl::FailNext("VideoWallGetCap", 2, SVC_ERR_TIMEOUT);
        auto tab = MakeTab(QvWall());
        PopupLog popups;
        ModalScript script;
        script.Then(NameStep(QStringLiteral("Dawn")));
        tab->AddScene(0);
        QCOMPARE(script.Handled(), 0);
        QCOMPARE(popups.Texts(), QStringList(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        tab->AddScene(0);
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(SceneNames(QvWall()), QStringList(QStringLiteral("Dawn")));
        // The successful re-read left the tab with a real limit, not the unread value.
        QVERIFY(tab->GetCapability().maxScenes > 0);
    }
};

ORVANE_TEST(TestWallSceneCommands);
#include "tst_wall_scene_commands.moc"
