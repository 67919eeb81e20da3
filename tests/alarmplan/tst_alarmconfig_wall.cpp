// The alarm-to-wall task tab: its rows, ticks kept by 64-bit task id, the
// check-all header, Edit and Delete with their refusals, and the service's
// failures.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include "alarmplan/alarmconfig_wall.h"
#include "alarmplan/alarmconfig_wall_model.h"
#include "alarmplan/alarmconfig_walldlg.h"
#include "alarmtask_fixture.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "modal_script.h"
#include "test_registry.h"

using namespace tasktest;

namespace {

// The tab with the demo task and two more, shown.
struct Tab {
    Tab()
    {
        second = AddTask(DcWall(), "Lobby overview");
        third = AddTask(QvWall(), "Control room backup");
        tab.Reload();
        tab.resize(862, 611);
        tab.show();
        if (!QTest::qWaitForWindowExposed(&tab))
            qWarning("tab not exposed");
    }
    AlarmConfigWallModel* Model() const { return tab.GetModel(); }
    TableViewEx* View() const { return tab.findChild<TableViewEx*>(QStringLiteral("oTableView")); }
    int RowOf(COMMON_ID id) const
    {
        for (int row = 0; row < tab.GetTasks().size(); ++row) {
            if (tab.GetTasks()[row].id == id)
                return row;
        }
        return -1;
    }
    void Tick(COMMON_ID id) { Model()->setData(Model()->index(RowOf(id), 0), Qt::Checked, Qt::CheckStateRole); }
    QString Cell(COMMON_ID id, int column) const { return Model()->index(RowOf(id), column).data().toString(); }
    void Press(const char* button) { QTest::mouseClick(tab.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton); }

    COMMON_ID second = -1;
    COMMON_ID third = -1;
    AlarmConfigWall tab;
};

} // namespace

class TestAlarmConfigWall : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // One row per stored task with its wall's name; ticks kept by the whole
    // id (the demo task's lies beyond 32 bits) and through a sort.
    void rowsAndTicks()
    {
        Tab t;
        QAbstractItemModelTester tester(t.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const COMMON_ID demo = DemoTask();
        QVERIFY(demo > 0xFFFFFFFFLL);
        QCOMPARE(t.Model()->rowCount(), 3);
        QCOMPARE(t.Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Video Wall"));
        QCOMPARE(t.Cell(demo, 1), QStringLiteral("Entrance to the control room"));
        QCOMPARE(t.Cell(demo, 2), QStringLiteral("Control Room Wall"));
        QCOMPARE(t.Cell(t.second, 2), QStringLiteral("Lobby Decoder Wall"));
        t.Tick(demo);
        QCOMPARE(t.Model()->GetCheckedIds(), QList<COMMON_ID> { demo });
        QCOMPARE(t.Model()->index(t.RowOf(demo), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(t.Model()->index(t.RowOf(t.second), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Ticks follow their task through a sort.
        t.Model()->sort(1, Qt::DescendingOrder);
        QCOMPARE(t.Model()->index(t.RowOf(demo), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(t.Cell(demo, 1), QStringLiteral("Entrance to the control room"));
    }

    // The wall cell follows its wall: renamed, then deleted (the task keeps
    // its row with an empty cell), without a message.
    void wallCellFollowsTheWall()
    {
        Tab t;
        PopupLog log;
        QCOMPARE(t.Cell(t.second, 2), QStringLiteral("Lobby Decoder Wall"));
        const WALL_ID lobby = DcWall();
        CVideoWallInfo wall;
        QCOMPARE(Svc()->VideoWallGetWall(lobby, wall), 0);
        wall.name = "Lobby Wall";
        QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
        QTRY_COMPARE(t.Cell(t.second, 2), QStringLiteral("Lobby Wall"));
        QCOMPARE(DeleteWall(lobby), 0);
        QTRY_COMPARE(t.Cell(t.second, 2), QString());
        QCOMPARE(t.Cell(t.second, 1), QStringLiteral("Lobby overview"));
        QCOMPARE(log.Count(), 0);
    }

    // The check column's header: all ticked clears; otherwise exactly the
    // rows the keyword leaves shown are ticked.
    void checkAllHeader_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("tickAllFirst");
        QTest::addColumn<int>("ticked");
        QTest::newRow("none ticked, no keyword") << QString() << false << 3;
        QTest::newRow("all ticked") << QString() << true << 0;
        QTest::newRow("keyword shows two") << QStringLiteral("control") << false << 2;
    }
    void checkAllHeader()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, tickAllFirst);
        QFETCH(int, ticked);
        Tab t;
        if (tickAllFirst) {
            for (const CVideoWallSceneInfo& task : t.tab.GetTasks())
                t.Tick(task.id);
        }
        t.tab.onFilter(keyword);
        t.tab.onAlarmTableViewHeaderClicked(0);
        QCOMPARE(t.Model()->GetCheckedIds().size(), ticked);
        for (COMMON_ID id : t.Model()->GetCheckedIds())
            QVERIFY(!t.View()->isRowHidden(t.RowOf(id)));
    }

    // Edit asks for exactly one tick and opens the ticked task by its full id.
    void edit_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("opens");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("one") << 1 << true;
    }
    void edit()
    {
        QFETCH(int, ticks);
        QFETCH(bool, opens);
        Tab t;
        const COMMON_ID demo = DemoTask();
        if (ticks >= 1)
            t.Tick(demo);
        if (ticks >= 2)
            t.Tick(t.second);
        PopupLog log;
        qint64 opened = 0;
        ModalScript script;
        script.Then([&opened](QWidget* w) {
            auto* dialog = qobject_cast<AlarmConfigWallDlg*>(w);
            QVERIFY(dialog);
            opened = dialog->GetTaskId();
            dialog->reject();
        });
        t.Press("btnEdit");
        if (opens) {
            QTRY_COMPARE(opened, demo);
            QCOMPARE(log.Count(), 0);
        } else {
            QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select one item.")));
            QCOMPARE(script.Handled(), 0);
        }
    }

    // A tick on a task removed meanwhile: Edit does nothing.
    void editTaskGoneMeanwhile()
    {
        Tab t;
        t.Tick(t.second);
        std::list<CBatchTaskResult> gone { CBatchTaskResult(t.second, 0) };
        QCOMPARE(Svc()->AlarmDelTask(gone), 0);
        t.tab.Reload();
        QVERIFY(t.Model()->GetCheckedIds().isEmpty());
        PopupLog log;
        t.Press("btnEdit");
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select one item.")));
    }

    // Delete: nothing ticked is refused; No keeps tasks and ticks; Yes
    // deletes, reloads and clears the ticks.
    void deleteFlow()
    {
        Tab t;
        PopupLog log;
        t.Press("btnDel");
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select at least one item.")));

        t.Tick(t.second);
        t.Tick(t.third);
        QString asked;
        {
            ModalScript script;
            script.Answer(false, &asked);
            t.Press("btnDel");
            QTRY_COMPARE(script.Handled(), 1);
        }
        QCOMPARE(asked, QStringLiteral("Deleting the task(s) may affect existing services. Continue?"));
        QCOMPARE(Tasks().size(), size_t(3));
        QCOMPARE(t.Model()->GetCheckedIds().size(), 2);
        {
            ModalScript script;
            script.Answer(true);
            t.Press("btnDel");
            QTRY_COMPARE(script.Handled(), 1);
        }
        QCOMPARE(Tasks().size(), size_t(1));
        QCOMPARE(t.Model()->rowCount(), 1);
        QVERIFY(t.Model()->GetCheckedIds().isEmpty());
        QCOMPARE(log.Count(), 1); // no success message
    }

    // Each failure of the service: its text shown, what was stored and shown kept.
    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("list") << QStringLiteral("AlarmGetAllTasks");
        QTest::newRow("delete") << QStringLiteral("AlarmDelTask");
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        Tab t;
        t.Tick(t.second);
        PopupLog log;
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        if (op == QLatin1String("AlarmGetAllTasks")) {
            t.tab.Reload();
            // An unreadable list is not shown as an empty one.
            QCOMPARE(t.Model()->rowCount(), 3);
            QCOMPARE(t.Model()->GetCheckedIds(), QList<COMMON_ID> { t.second });
        } else {
            ModalScript script;
            script.Answer(true);
            t.Press("btnDel");
            QTRY_COMPARE(script.Handled(), 1);
            QCOMPARE(t.Model()->rowCount(), 3);
        }
        QCOMPARE(log.Texts().first(), ErrText(SVC_ERR_TIMEOUT));
        QCOMPARE(Tasks().size(), size_t(3));
    }

    // One entry refused: the batch result names it.
    void deleteOneRefused()
    {
        Tab t;
        t.Tick(t.second);
        t.Tick(t.third);
        simctl::FailEntriesOnce("AlarmDelTask", { t.third }, SVC_ERR_BUSY);
        PopupLog log;
        ModalScript script;
        script.Answer(true);
        t.Press("btnDel");
        QTRY_COMPARE(script.Handled(), 1);
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Result: 1 succeeded, 1 failed.")));
        QCOMPARE(TaskNamed("Control room backup"), t.third);
        QCOMPARE(TaskNamed("Lobby overview"), -1);
    }

    // A wall that cannot be read leaves its cell empty, without a message.
    void wallNameUnreadable()
    {
        simctl::FailAlways("VideoWallGetWall", SVC_ERR_TIMEOUT);
        PopupLog log;
        Tab t;
        QCOMPARE(t.Cell(DemoTask(), 2), QString());
        QCOMPARE(log.Count(), 0);
    }
};

ORVANE_TEST(TestAlarmConfigWall);
#include "tst_alarmconfig_wall.moc"
