// The alarm-to-wall task dialog: a task composed on a local copy of a wall
// (a wall's windows as the starting point, a splice, channels played to the
// wall with a chosen stream) and stored sorted with 64-bit channels; stored
// tasks edited; the gates of OK and of playing; the service's failures.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "alarmplan/alarmconfig_walldlg.h"
#include "alarmplan/wall_task_chn_panel.h"
#include "alarmtask_fixture.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "kit/tree_item.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "test_registry.h"
#include "wall/wall_cfgpane.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_splitdlg.h"
#include "wall/wall_wnd.h"

using namespace tasktest;

namespace {

constexpr int U = WALL_POS_UNITS_PER_SCREEN;

// A wall of three screens in a row whose windows are fixed to the screens
// (no free layering), with a 2 x 2 window on each screen numbered right to
// left and the first one playing.
struct ScreenWall {
    ScreenWall()
    {
        CADUCapability cap;
        cap.windowLimit = 16;
        cap.openMode = 1;
        cap.splitMode = 2;
        wall = simctl::AddWallWithDecoder("Task Wall", VIDEO_WALL_TYPE_QV, 3, 1, cap);
        std::vector<CVideoWallSceneWndBean> wnds;
        for (int i = 0; i < 3; ++i) {
            CVideoWallSceneWndBean w;
            w.left = i * U;
            w.right = (i + 1) * U;
            w.bottom = U;
            w.wndNo = 3 - i;
            w.layout = 3;
            wnds.push_back(w);
        }
        CVideoWallSceneSubWndInfo playing;
        playing.chnId = Chn("NVR Lobby", 1);
        playing.playStatus = WALL_PLAY_LIVE;
        wnds[0].subWnds[0] = playing;
        wnds[0].seqId = 5;
        ids = simctl::PutWallWindows(wall, wnds);
    }
    WALL_ID wall = 0;
    std::vector<long long> ids;
};

struct Dlg {
    Dlg(qint64 task, qint64 wall)
        : dlg(task, wall)
    {
        dlg.resize(1043, 756);
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg))
            qWarning("dialog not exposed");
    }
    QComboBox* Box() const { return dlg.GetWallBox(); }
    CustomEdit* Name() const { return dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit")); }
    MulitLineEdit* Remarks() const { return dlg.findChild<MulitLineEdit*>(QStringLiteral("oDescEdit")); }
    WallScene* Canvas() const { return dlg.GetWallScene(); }
    void Choose(WALL_ID wall)
    {
        const int index = Box()->findData(QVariant::fromValue<qlonglong>(wall));
        Box()->setCurrentIndex(index);
        dlg.OnSelWall(index);
    }
    void Ok() { QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); }
    // The windows on the canvas by window number.
    QList<WallScreen*> Windows() const
    {
        QList<WallScreen*> screens = Canvas()->GetScreens();
        std::sort(screens.begin(), screens.end(),
            [](WallScreen* a, WallScreen* b) { return a->Record().wndNo < b->Record().wndNo; });
        return screens;
    }
    void SelectPane(WallScreen* screen) { Click(screen->GetPanes().first()); }
    void Check(const QList<CHN_ID>& channels)
    {
        QList<CHN_ID> ids = channels;
        dlg.GetChnPanel()->SetCheckedChns(ids, TREE_NODE_VIDEO, false);
    }
    QList<CHN_ID> Checked() const
    {
        QList<CHN_ID> ids;
        dlg.GetChnPanel()->GetCheckedChns(ids, false);
        return ids;
    }
    void Press(const char* name) { QTest::mouseClick(dlg.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton); }

    AlarmConfigWallDlg dlg;
};

// Answers the stream dialog with the stream at `index`, or cancels it (-1).
void AnswerStream(ModalScript& script, int index)
{
    script.Then([index](QWidget* w) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("cbxStream"));
        QVERIFY(box);
        if (index < 0) {
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
            return;
        }
        box->setCurrentIndex(index);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
}

} // namespace

class TestAlarmConfigWallDlg : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // A new task: the wall's windows reduced to one empty pane each, two of
    // its screens spliced into one window, two cameras played to the wall on
    // the sub stream; stored with its windows sorted and 64-bit channels.
    void newTaskOnWall()
    {
        ScreenWall w;
        Dlg d(-1, w.wall);
        QCOMPARE(d.Box()->currentText(), QStringLiteral("Task Wall"));
        QCOMPARE(d.Canvas()->GetScreens().size(), 3);
        for (const CVideoWallSceneWndBean& wnd : d.Canvas()->GetSceneInfo()->windows) {
            QCOMPARE(wnd.layout, 0);
            QVERIFY(wnd.subWnds.empty() || wnd.subWnds.begin()->second.chnId <= 0);
            QCOMPARE(wnd.seqId, 0LL);
        }
        // Renumbered by position, left to right; ids kept.
        QCOMPARE(d.Windows().first()->Record().left, 0);
        QCOMPARE(d.Windows().first()->GetWndId(), qint64(w.ids[0]));

        // Screens 1 and 2 spliced; the third window stays.
        ModalScript script;
        script.Then([](QWidget* dialog) {
            auto* split = qobject_cast<WallSplitDlg*>(dialog);
            QVERIFY(split);
            for (int column : { 0, 1 })
                QTest::mouseClick(split->Grid()->Cell(0, column), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
            split->Grid()->SpliceScreens();
            QTest::mouseClick(split->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        d.dlg.OnSplitJoint();
        QTRY_COMPARE(script.Handled(), 1);
        QCOMPARE(d.Canvas()->GetScreens().size(), 2);
        const QList<WallScreen*> windows = d.Windows();
        QCOMPARE(windows.first()->Record().right, 2 * U);
        for (WallScreen* s : windows)
            QVERIFY(s->GetWndId() < 0);

        const CHN_ID first = Chn("NVR Lobby", 2);
        const CHN_ID second = Chn("PTZ Dome Entrance", 1);
        QVERIFY(first > 0xFFFFFFFFLL);
        d.SelectPane(windows.first());
        d.Check({ first, second });
        AnswerStream(script, 1);
        d.Press("btnPlayToWall");
        QTRY_COMPARE(script.Handled(), 2);
        QVERIFY(d.Checked().isEmpty());
        // Selecting a playing pane makes its camera the tree's current node.
        d.SelectPane(windows.last());
        TreeItem* current = d.dlg.GetChnPanel()->GetTreeModel()->GetCurrentItem();
        QVERIFY(current);
        QCOMPARE(current->bean.Id64(), second);

        d.Name()->setText(QStringLiteral("Lobby alarm"));
        d.Remarks()->setPlainText(QStringLiteral("two cameras"));
        d.Ok();
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        const CVideoWallScene stored = Task(d.dlg.GetTaskId());
        QCOMPARE(stored.name, std::string("Lobby alarm"));
        QCOMPARE(stored.remark, std::string("two cameras"));
        QCOMPARE(stored.wallId, w.wall);
        QVERIFY(stored.leds.empty());
        QCOMPARE(stored.windows.size(), size_t(2));
        QVERIFY(stored.windows.front().wndNo < stored.windows.back().wndNo);
        QList<CHN_ID> played;
        for (const CVideoWallSceneWndBean& wnd : stored.windows) {
            QVERIFY(wnd.wndId > 0);
            const CVideoWallSceneSubWndInfo& pane = wnd.subWnds.at(0);
            played << pane.chnId;
            QCOMPARE(pane.stream, 1);
            QCOMPARE(pane.playStatus, int(WALL_PLAY_LIVE));
        }
        QCOMPARE(played, (QList<CHN_ID> { first, second }));
        // Nothing reached the wall itself.
        CVideoWallScene onWall;
        simctl::GetWallScene(w.wall, onWall);
        QCOMPARE(onWall.windows.size(), size_t(3));
    }

    // A wall whose windows are layered freely starts without windows.
    void freelyLayeredWallStartsEmpty()
    {
        Dlg d(-1, QvWall());
        QVERIFY(d.Canvas()->GetScreens().isEmpty());
        QCOMPARE(d.dlg.GetCtrlPanel()->GetWallInfo().id, QvWall());
    }

    // OK's gates: an empty name before the wall; spaces pass; no wall, also
    // when the wall asked for is gone.
    void okGates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("wall"); // 0 none, 1 the lobby wall, 2 a wall that is gone
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty name, no wall") << QString() << 0 << QStringLiteral("Please enter the task name.");
        QTest::newRow("no wall") << QStringLiteral("Task") << 0 << QStringLiteral("Please select a video wall.");
        QTest::newRow("wall gone") << QStringLiteral("Task") << 2 << QStringLiteral("Please select a video wall.");
        QTest::newRow("spaces only") << QStringLiteral("   ") << 1 << QString();
    }
    void okGates()
    {
        QFETCH(QString, name);
        QFETCH(int, wall);
        QFETCH(QString, refusal);
        const qint64 wallIds[] = { -1, DcWall(), DcWall() + 0x100000000LL };
        Dlg d(-1, wallIds[wall]);
        QCOMPARE(d.Box()->currentIndex() >= 0, wall == 1);
        QCOMPARE(d.Canvas()->GetWallInfo().id == DcWall(), wall == 1);
        d.Name()->setText(name);
        PopupLog log;
        // The stand-in refuses blank names itself; the dialog only tests emptiness.
        d.Ok();
        if (refusal.isEmpty()) {
            QCOMPARE(log.Last(), ErrText(SVC_ERR_INVALID_ARG));
        } else {
            QCOMPARE(log.Last(), PopupLog::AsShown(refusal));
            QCOMPARE(Tasks().size(), size_t(1));
        }
        QVERIFY(d.dlg.isVisible());
    }

    // A stored task: name, remarks, wall and windows shown; another wall
    // chosen replaces its windows and keeps its id.
    void editStoredTask()
    {
        const COMMON_ID demo = DemoTask();
        {
            CVideoWallScene task = Task(demo);
            task.remark = "entrance";
            QCOMPARE(Svc()->AlarmModifyTask(task), 0);
        }
        Dlg d(demo, -1);
        QVERIFY(!d.dlg.IsAdd());
        QCOMPARE(d.Name()->text(), QStringLiteral("Entrance to the control room"));
        QCOMPARE(d.Remarks()->GetText(), QStringLiteral("entrance"));
        QCOMPARE(d.Box()->currentText(), QStringLiteral("Control Room Wall"));
        QCOMPARE(d.Canvas()->GetScreens().size(), 1);
        QCOMPARE(d.Canvas()->GetScreens().first()->GetPanes().first()->GetSubWndInfo().chnId,
            Chn("PTZ Dome Entrance", 1));

        d.Choose(DcWall());
        d.Ok();
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Tasks().size(), size_t(1));
        const CVideoWallScene stored = Task(demo);
        QCOMPARE(stored.wallId, DcWall());
        QCOMPARE(stored.name, std::string("Entrance to the control room"));
    }

    // A stored task whose wall is gone: its texts but no wall; OK refuses.
    void storedTaskWithoutWall()
    {
        const COMMON_ID id = AddTask(DcWall(), "Orphan", "kept");
        QCOMPARE(DeleteWall(DcWall()), 0);
        PopupLog log;
        Dlg d(id, -1);
        QVERIFY(d.dlg.IsLoaded());
        QCOMPARE(d.Name()->text(), QStringLiteral("Orphan"));
        QCOMPARE(d.Remarks()->GetText(), QStringLiteral("kept"));
        QCOMPARE(d.Box()->currentIndex(), -1);
        d.Ok();
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select a video wall.")));
    }

    // A stored task that cannot be read is reported, and the dialog closes
    // without writing over it.
    void unreadableTaskCloses()
    {
        const COMMON_ID demo = DemoTask();
        const CVideoWallScene before = Task(demo);
        PopupLog log;
        simctl::FailNext("AlarmGetTask", 1, SVC_ERR_TIMEOUT);
        AlarmConfigWallDlg dlg(demo, -1);
        QVERIFY(!dlg.IsLoaded());
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(log.Texts(), QStringList { ErrText(SVC_ERR_TIMEOUT) });
        const CVideoWallScene after = Task(demo);
        QCOMPARE(after.name, before.name);
        QCOMPARE(after.windows.size(), before.windows.size());
    }

    // Playing: nothing checked gives the tree's message and no stream
    // choice; no window selected is refused; a cancelled stream choice plays
    // nothing and keeps the checks.
    void playGates_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing checked") << false << true << QStringLiteral("Please select at least one channel.");
        QTest::newRow("no window") << true << false << QStringLiteral("Please select a window.");
        QTest::newRow("stream cancelled") << true << true << QString();
    }
    void playGates()
    {
        QFETCH(bool, checked);
        QFETCH(bool, selected);
        QFETCH(QString, message);
        ScreenWall w;
        Dlg d(-1, w.wall);
        const CHN_ID chn = Chn("NVR Lobby", 3);
        if (checked)
            d.Check({ chn });
        if (selected)
            d.SelectPane(d.Windows().first());
        PopupLog log;
        ModalScript script;
        AnswerStream(script, -1);
        d.Press("btnPlayToScreen");
        if (message.isEmpty()) {
            QTRY_COMPARE(script.Handled(), 1);
            QCOMPARE(log.Count(), 0);
        } else {
            QCOMPARE(log.Last(), PopupLog::AsShown(message));
            QTest::qWait(50);
            QCOMPARE(script.Handled(), 0);
        }
        QCOMPARE(d.Checked(), checked ? QList<CHN_ID> { chn } : QList<CHN_ID>());
        for (const CVideoWallSceneWndBean& wnd : d.Canvas()->GetSceneInfo()->windows) {
            for (const auto& pane : wnd.subWnds)
                QVERIFY(pane.second.chnId <= 0);
        }
    }

    // A cancelled splice leaves the canvas; the spliced windows' provisional
    // ids stay apart from a window opened on the canvas afterwards.
    void spliceIds()
    {
        ScreenWall w;
        Dlg d(-1, w.wall);
        ModalScript script;
        script.Then([](QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton); });
        d.dlg.OnSplitJoint();
        QTRY_COMPARE(script.Handled(), 1);
        QCOMPARE(d.Canvas()->GetScreens().size(), 3);
        QCOMPARE(d.Windows().first()->GetWndId(), qint64(w.ids[0]));

        script.Then([](QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); });
        d.dlg.OnSplitJoint();
        QTRY_COMPARE(script.Handled(), 2);
        QSet<qint64> ids;
        for (WallScreen* s : d.Canvas()->GetScreens()) {
            QVERIFY(s->GetWndId() < 0);
            QVERIFY(s->Record().subWnds.empty() || s->Record().subWnds.begin()->second.chnId <= 0);
            ids.insert(s->GetWndId());
        }
        QCOMPARE(ids.size(), 3);
        QCOMPARE(WallScene::PeekLocalWndId(), *std::min_element(ids.begin(), ids.end()) - 1);
    }

    // Each failure of the service: its text shown, the dialog's state kept.
    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("wall") << QStringLiteral("VideoWallGetWall");
        QTest::newRow("capability") << QStringLiteral("VideoWallGetCap");
        QTest::newRow("current scene") << QStringLiteral("VideoWallGetCurScene");
        QTest::newRow("add") << QStringLiteral("AlarmAddTask");
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        Dlg d(-1, QvWall());
        d.Name()->setText(QStringLiteral("Kept"));
        PopupLog log;
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        if (op == QLatin1String("AlarmAddTask")) {
            d.Ok();
            QVERIFY(d.dlg.isVisible());
            QCOMPARE(Tasks().size(), size_t(1));
            // A second OK sends the canvas again.
            d.Ok();
            QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
            QVERIFY(TaskNamed("Kept") > 0);
        } else {
            d.Choose(DcWall());
            // The canvas keeps the control room wall.
            QCOMPARE(d.dlg.GetCtrlPanel()->GetWallInfo().id, QvWall());
            QCOMPARE(d.Canvas()->GetWallInfo().id, QvWall());
        }
        QCOMPARE(log.Texts().first(), ErrText(SVC_ERR_TIMEOUT));
        QCOMPARE(d.Name()->text(), QStringLiteral("Kept"));
    }

    // A stored task changed while the wall list cannot be read: the failure
    // is shown and the edit still stores what was read.
    void modifyAndListFailures()
    {
        const COMMON_ID demo = DemoTask();
        PopupLog log;
        simctl::FailNext("VideoWallGetList", 1, SVC_ERR_BUSY);
        Dlg d(demo, -1);
        QCOMPARE(d.Box()->count(), 0);
        QCOMPARE(log.Texts().first(), ErrText(SVC_ERR_BUSY));
        // Without a wall entry OK refuses rather than storing a wall-less task.
        d.Ok();
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select a video wall.")));

        Dlg again(demo, -1);
        again.Name()->setText(QStringLiteral("Renamed"));
        simctl::FailNext("AlarmModifyTask", 1, SVC_ERR_TIMEOUT);
        again.Ok();
        QCOMPARE(log.Last(), ErrText(SVC_ERR_TIMEOUT));
        QVERIFY(again.dlg.isVisible());
        QCOMPARE(Task(demo).name, std::string("Entrance to the control room"));
    }
};

ORVANE_TEST(TestAlarmConfigWallDlg);
#include "tst_alarmconfig_walldlg.moc"
