// The task panel: walls with their tasks, one chosen task per wall, the
// choice given and read back by 64-bit task id, the task-change event, the
// node buttons and the service's failures.
#include <QComboBox>
#include <QtTest>

#include "alarmplan/alarmconfig_walldlg.h"
#include "alarmplan/alarmtask_panel.h"
#include "alarmtask_fixture.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "records_event.h"
#include "test_registry.h"

using namespace tasktest;

namespace {

struct Panel {
    Panel()
    {
        panel.resize(341, 524);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("panel not exposed");
    }
    TreeModel* Model() const { return panel.GetTreeModel(); }
    QModelIndex Node(qint64 id, int type) const { return Model()->FindIndexById(id, type); }
    TreeItem* Item(qint64 id, int type) const { return TreeModel::ItemFromIndex(Node(id, type)); }
    QStringList Children(WALL_ID wall) const
    {
        QStringList names;
        const QModelIndex parent = Node(wall, TREE_NODE_ANY);
        for (int row = 0; row < Model()->rowCount(parent); ++row)
            names << Model()->index(row, 0, parent).data().toString();
        return names;
    }
    QString Icon(COMMON_ID task) const
    {
        TreeItem* item = Item(task, TREE_NODE_WALL_TASK);
        return item ? item->icon : QString();
    }
    void Press(qint64 id, int type, long button = -1)
    {
        QModelIndex index = Node(id, type);
        panel.on_pushTreeItemButton(button, index);
    }
    QList<qint64> Chosen() const
    {
        QList<qint64> ids;
        panel.GetSelTasks(ids);
        return ids;
    }

    AlarmTaskPanel panel;
};

const QString kChecked = QStringLiteral(":/pic/widget/radiobox_checked.png");
const QString kUnchecked = QStringLiteral(":/pic/widget/radiobox.png");

} // namespace

class TestAlarmTaskPanel : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // Walls in name order with their tasks below (the demo task's id lies
    // beyond 32 bits); a wall without tasks has no children; a task whose
    // wall is gone has no node.
    void treeShape()
    {
        const COMMON_ID lobby = AddTask(DcWall(), "Lobby overview");
        const COMMON_ID second = AddTask(QvWall(), "Backup view");
        Panel p;
        QCOMPARE(p.Model()->rowCount(), 0); // empty until the host asks
        p.panel.ReloadTree();
        QCOMPARE(p.Model()->rowCount(), 3);
        QCOMPARE(p.Children(QvWall()), (QStringList { "Backup view", "Entrance to the control room" }));
        QCOMPARE(p.Children(DcWall()), QStringList { "Lobby overview" });
        QCOMPARE(p.Children(simctl::WallIdByName("Card Wall")), QStringList());
        QVERIFY(p.Node(DemoTask(), TREE_NODE_WALL_TASK).isValid());
        QVERIFY(DemoTask() > 0xFFFFFFFFLL);
        QVERIFY(p.panel.GetTreeView()->isExpanded(p.Node(QvWall(), TREE_NODE_ANY)));
        Q_UNUSED(second)

        QCOMPARE(DeleteWall(DcWall()), 0);
        p.panel.ReloadTree();
        QCOMPARE(p.Model()->rowCount(), 2);
        QVERIFY(!p.Node(lobby, TREE_NODE_WALL_TASK).isValid());
    }

    // Pressing tasks: chosen clears, another of the wall moves the choice,
    // tasks of different walls are chosen together; read back by wall id.
    void choosingByPress()
    {
        const COMMON_ID lobby = AddTask(DcWall(), "Lobby overview");
        const COMMON_ID backup = AddTask(QvWall(), "Backup view");
        const COMMON_ID demo = DemoTask();
        Panel p;
        p.panel.ReloadTree();
        // A press on the node's name, as the operator makes it.
        TreeViewEx* view = p.panel.GetTreeView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
            view->visualRect(p.Node(lobby, TREE_NODE_WALL_TASK)).topLeft() + QPoint(30, 5));
        QCOMPARE(p.Icon(lobby), kChecked);
        p.Press(demo, TREE_NODE_WALL_TASK);
        QCOMPARE(p.Icon(demo), kChecked);
        QCOMPARE(p.Icon(lobby), kChecked);
        QCOMPARE(p.Icon(backup), kUnchecked);
        // Ascending wall id, whatever the order of the presses.
        QList<qint64> expected = QvWall() < DcWall() ? QList<qint64> { demo, lobby } : QList<qint64> { lobby, demo };
        QCOMPARE(p.Chosen(), expected);

        p.Press(backup, TREE_NODE_WALL_TASK);
        QCOMPARE(p.Icon(backup), kChecked);
        QCOMPARE(p.Icon(demo), kUnchecked);
        p.Press(backup, TREE_NODE_WALL_TASK);
        QCOMPARE(p.Icon(backup), kUnchecked);
        QCOMPARE(p.Chosen(), QList<qint64> { lobby });
        // A press on a wall only rebuilds.
        p.Press(DcWall(), TREE_NODE_ANY);
        QCOMPARE(p.Chosen(), QList<qint64> { lobby });
    }

    // The choice given: the first task of a wall wins, unknown ids drop.
    void setSelTasks_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("two of one wall") << QStringList { "backup", "demo" } << QStringList { "backup" };
        QTest::newRow("unknown dropped") << QStringList { "gone", "lobby" } << QStringList { "lobby" };
        QTest::newRow("two walls") << QStringList { "lobby", "demo" } << QStringList { "demo", "lobby" };
        QTest::newRow("empty clears") << QStringList() << QStringList();
    }
    void setSelTasks()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, kept);
        QMap<QString, qint64> ids;
        ids["lobby"] = AddTask(DcWall(), "Lobby overview");
        ids["backup"] = AddTask(QvWall(), "Backup view");
        ids["demo"] = DemoTask();
        ids["gone"] = ids["demo"] + 0x100000000LL; // same low 32 bits
        Panel p;
        QList<qint64> first { ids["backup"] };
        p.panel.SetSelTasks(first);
        QList<qint64> in;
        for (const QString& k : given)
            in << ids[k];
        p.panel.SetSelTasks(in);
        QList<qint64> out;
        for (const QString& k : kept)
            out << ids[k];
        if (out.size() == 2 && QvWall() > DcWall())
            std::swap(out[0], out[1]);
        QCOMPARE(p.Chosen(), out);
    }

    // A chosen task deleted elsewhere: the event rebuilds the tree without
    // it, the choice (still read back) stays, the tree comes back expanded.
    void taskEventRebuilds()
    {
        const COMMON_ID lobby = AddTask(DcWall(), "Lobby overview");
        Panel p;
        p.panel.ReloadTree();
        p.Press(lobby, TREE_NODE_WALL_TASK);
        AddTask(QvWall(), "Added elsewhere");
        std::list<CBatchTaskResult> gone { CBatchTaskResult(lobby, 0) };
        QCOMPARE(Svc()->AlarmDelTask(gone), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(p.Children(QvWall()).contains(QStringLiteral("Added elsewhere")));
        QVERIFY(!p.Node(lobby, TREE_NODE_WALL_TASK).isValid());
        QCOMPARE(p.Chosen(), QList<qint64> { lobby });
        QVERIFY(p.panel.GetTreeView()->isExpanded(p.Node(QvWall(), TREE_NODE_ANY)));

        // A burst of changes costs one rebuild.
        QSignalSpy rebuilt(p.Model(), &QAbstractItemModel::modelReset);
        CEventBean changed;
        changed.type = EVENT_ALARM_TASKS_CHANGED;
        for (int i = 0; i < 20; ++i)
            simctl::InjectEvent(EVENT_GROUP_ALARM_CFG, changed);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(rebuilt.count(), 1);
        QTest::qWait(50);
        QCOMPARE(rebuilt.count(), 1);
    }

    // A wall's add button opens a new task on that wall; an edit button the
    // task; cancelled, the tree stays as it was.
    void nodeButtons_data()
    {
        QTest::addColumn<bool>("add");
        QTest::newRow("add on wall") << true;
        QTest::newRow("edit task") << false;
    }
    void nodeButtons()
    {
        QFETCH(bool, add);
        Panel p;
        p.panel.ReloadTree();
        qint64 taskId = 0;
        QString wallName;
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<AlarmConfigWallDlg*>(w);
            QVERIFY(dialog);
            taskId = dialog->GetTaskId();
            wallName = dialog->GetWallBox()->currentText();
            dialog->reject();
        });
        if (add)
            p.Press(DcWall(), TREE_NODE_ANY, AlarmTaskPanel::BTN_ADD_TASK);
        else
            p.Press(DemoTask(), TREE_NODE_WALL_TASK, AlarmTaskPanel::BTN_EDIT_TASK);
        QTRY_COMPARE(script.Handled(), 1);
        QCOMPARE(taskId, add ? qint64(-1) : DemoTask());
        QCOMPARE(wallName, add ? QStringLiteral("Lobby Decoder Wall") : QStringLiteral("Control Room Wall"));
        QCOMPARE(p.Model()->rowCount(), 3);
        QCOMPARE(Tasks().size(), size_t(1));
    }

    // Failures: the text shown, the tree and the plan's choice kept.
    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("onSelect");
        QTest::newRow("wall list") << QStringLiteral("VideoWallGetList") << false;
        QTest::newRow("task list on reload") << QStringLiteral("AlarmGetAllTasks") << false;
        QTest::newRow("task list on choice") << QStringLiteral("AlarmGetAllTasks") << true;
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        QFETCH(bool, onSelect);
        const COMMON_ID demo = DemoTask();
        Panel p;
        p.panel.ReloadTree();
        PopupLog log;
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        if (onSelect) {
            QList<qint64> given { demo };
            p.panel.SetSelTasks(given);
            // Not lost on read-back: the plan keeps its wall action, and the
            // next rebuild settles it as the wall's choice.
            QCOMPARE(p.Chosen(), QList<qint64> { demo });
            p.panel.ReloadTree();
            QCOMPARE(p.Icon(demo), kChecked);
            p.Press(demo, TREE_NODE_WALL_TASK);
            QVERIFY(p.Chosen().isEmpty());
        } else {
            p.panel.ReloadTree();
            QCOMPARE(p.Model()->rowCount(), 3);
            QVERIFY(p.Node(demo, TREE_NODE_WALL_TASK).isValid());
        }
        QCOMPARE(log.Texts(), QStringList { ErrText(SVC_ERR_TIMEOUT) });
    }
};

ORVANE_TEST(TestAlarmTaskPanel);
#include "tst_alarmtask_panel.moc"
