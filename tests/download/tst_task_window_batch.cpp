// Task Management's batch configuration tab: schedule copies announced by the
// service, one row per device with its result.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "download/task_tree_model.h"
#include "download/task_tree_view_ex.h"
#include "download/task_window.h"
#include "download/upgrade_delegate.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_registry.h"

namespace {

// Records the notifications, each shown at once.
class PopupRecorder : public QObject {
public:
    // The singleton is deleted first, so the connection is made on a fresh instance. Every message
    // PopInfo reports as shown is appended to shown.
    PopupRecorder()
    {
        PopInfo::DelInstance();
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1600);
        pop->SetStepInterval(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { shown << msg; });
    }
    // Deleted again so no instance outlives the frame it was given, which is destroyed with this
    // recorder.
    ~PopupRecorder() override { PopInfo::DelInstance(); }
    // Messages in the order PopInfo reported them shown.
    QList<PopMsg> shown;

private:
    QWidget m_frame;
};

// Top-level rows of the batch model are tasks, and their children are the task's device rows.
TaskTreeItem* Task(TaskWindow& window, int row)
{
    return window.BatchModel()->Root()->child(row);
}

// Status texts of a task's device rows, in row order.
QStringList Statuses(const TaskTreeItem* task)
{
    QStringList texts;
    for (const TaskTreeItem* device : task->children())
        texts << device->value.statusText;
    return texts;
}

} // namespace

// Each test logs in on a freshly reset site and looks up three device ids by name. The windows
// fill the batch tab either from AddConfigTask and UpdateConfigResult calls or from the service's
// schedule copies.
class TestTaskWindowBatch : public QObject {
    Q_OBJECT

    long long lobby = 0;
    long long parking = 0;
    long long fisheye = 0;

private slots:
    void init()
    {
        // The steps run in order: activity off, service up, site reset and login. The wait at the
        // end delivers the setup's events before a test builds its window.
        simctl::SetActivity(false);
        Svc()->StartupService();
        simctl::ResetSite();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        simctl::WaitEventsDelivered();
        lobby = simctl::DeviceIdByName("NVR Lobby");
        parking = simctl::DeviceIdByName("NVR Parking");
        fisheye = simctl::DeviceIdByName("Fisheye Hall");
    }

    // A copy started by the service shows up, also while the window is
    // hidden, with a pop-up that opens this tab; each device then answers.
    void followsACopyOfTheService()
    {
        PopupRecorder popups;
        TaskWindow window;
        // The tester checks every change the window makes to the batch model during the test.
        QAbstractItemModelTester tester(window.BatchModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy status(&window, &TaskWindow::update_status);
        const QList<PopMsg>& shown = popups.shown;
        // The copy runs at a set pace, and every channel of the parking device fails as offline.
        simctl::SetRecordPlanCopyPace(100);
        simctl::FailRecordPlanCopy(parking, SVC_ERR_CHANNEL_OFFLINE);
        // Three channels on two devices, lobby twice. The task gets one row per device: lobby
        // first, then parking.
        std::list<long long> chns { CChannelBean::MakeId(lobby, 3), CChannelBean::MakeId(parking, 2),
            CChannelBean::MakeId(lobby, 4) };
        CLocalRecordPlanBean plan;
        plan.nEnable = 1;
        QCOMPARE(Svc()->CopyRecplan(chns, plan, 0), 0);

        // QTRY polls because the copy reaches the window through events, not within CopyRecplan.
        QTRY_COMPARE(window.BatchModel()->rowCount(), 1);
        TaskTreeItem* task = Task(window, 0);
        QCOMPARE(task->childCount(), 2);
        QCOMPARE(task->child(0)->value.devId, lobby);
        QCOMPARE(task->child(1)->value.devId, parking);
        QCOMPARE(task->child(0)->value.address, QStringLiteral("192.168.1.10"));
        QCOMPARE(task->child(0)->value.devType, QStringLiteral("ONV-3216"));
        QVERIFY(task->child(0)->value.title.contains(QStringLiteral("NVR Lobby")));
        // A new task is shown expanded even though the window was never shown.
        QVERIFY(window.BatchTree()->isExpanded(window.BatchModel()->index(0, 0)));
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().strMsg, QStringLiteral("Started to configure recording schedules."));
        QCOMPARE(shown.first().nType, int(PopMsg::TYPE_TASK));
        QCOMPARE(shown.first().lTaskType, int(TaskWindow::TAB_BATCH_CONFIG));

        // Lobby succeeds, and parking shows the error text of its armed failure.
        QTRY_COMPARE(Statuses(task), (QStringList { QStringLiteral("Succeeded."),
                                         TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CHANNEL_OFFLINE) }));
        QCOMPARE(task->child(1)->value.statusCode, int(TaskTreeItem::STATUS_FAILED));
        QCOMPARE(UpgradeDelegate::Summary(task), QStringLiteral("1 succeeded, 1 failed."));
        // The copy must emit update_status exactly three times.
        QCOMPARE(status.count(), 3);
    }

    void progressOfATask()
    {
        TaskWindow window;
        // Task 7 with three devices starts with all of them pending at 0 progress.
        window.AddConfigTask(7, { lobby, parking, fisheye });
        TaskTreeItem* task = Task(window, 0);
        QVERIFY(UpgradeDelegate::AnyPending(task));
        QCOMPARE(UpgradeDelegate::AverageProgress(task), 0);
        window.UpdateConfigResult(7, lobby, 0);
        window.UpdateConfigResult(7, parking, SVC_ERR_TIMEOUT);
        // Two of three devices answered, the failure included, giving 200/3 = 66 after integer
        // division. A failed device counts as 100.
        QCOMPARE(UpgradeDelegate::AverageProgress(task), 66);
        QVERIFY(UpgradeDelegate::AnyPending(task));
        window.UpdateConfigResult(7, fisheye, 0);
        QVERIFY(!UpgradeDelegate::AnyPending(task));
        QCOMPARE(UpgradeDelegate::Summary(task), QStringLiteral("2 succeeded, 1 failed."));
        // The failed row shows the timeout's error text, and its progress is 100.
        QCOMPARE(task->child(1)->value.statusText, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT));
        QCOMPARE(task->child(1)->value.progress, 100);
    }

    void resultsFindTheirRow_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<long long>("device"); // 1 lobby, 2 parking, 9 unknown
        QTest::addColumn<QStringList>("statuses");
        // Lobby is listed twice, and the result fills only the first lobby row.
        QTest::newRow("a device listed twice: the first row") << 5 << 1LL << QStringList { "Succeeded.", "Waiting", "Waiting" };
        // No task 6 exists, so the result changes nothing.
        QTest::newRow("another task") << 6 << 1LL << QStringList { "Waiting", "Waiting", "Waiting" };
        // 9 is sent as id 999, a device not in the task, so the result is ignored.
        QTest::newRow("a device not in the task") << 5 << 9LL << QStringList { "Waiting", "Waiting", "Waiting" };
    }
    void resultsFindTheirRow()
    {
        QFETCH(int, task);
        QFETCH(long long, device);
        QFETCH(QStringList, statuses);
        TaskWindow window;
        window.AddConfigTask(5, { lobby, parking, lobby });
        window.UpdateConfigResult(task, device == 1 ? lobby : device == 2 ? parking : 999, 0);
        QCOMPARE(Statuses(Task(window, 0)), statuses);
    }

    void aSecondResultOverwritesTheFirst()
    {
        TaskWindow window;
        window.AddConfigTask(5, { lobby });
        // A timeout and then a success for the same row: the latest result is the one shown.
        window.UpdateConfigResult(5, lobby, SVC_ERR_TIMEOUT);
        window.UpdateConfigResult(5, lobby, 0);
        QCOMPARE(Statuses(Task(window, 0)), QStringList { QStringLiteral("Succeeded.") });
    }

    // Newest on top; an open task stays open, a closed one closed.
    void foldingSurvivesNewTasks()
    {
        TaskWindow window;
        QAbstractItemModelTester tester(window.BatchModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        window.show();
        window.AddConfigTask(1, { lobby });
        window.AddConfigTask(2, { parking });
        // Newest on top: task 2, added last, is row 0.
        QCOMPARE(Task(window, 0)->value.taskId, 2);
        QCOMPARE(Task(window, 1)->value.taskId, 1);
        QVERIFY(window.BatchTree()->isExpanded(window.BatchModel()->index(1, 0)));
        // Collapsing in the view clears the item's expanded flag.
        window.BatchTree()->collapse(window.BatchModel()->index(1, 0));
        QVERIFY(!Task(window, 1)->expanded);
        window.AddConfigTask(3, { fisheye });
        QVERIFY(window.BatchTree()->isExpanded(window.BatchModel()->index(0, 0)));
        QVERIFY(window.BatchTree()->isExpanded(window.BatchModel()->index(1, 0)));
        // After task 3 goes on top, task 2 (now row 1) stays open and task 1 (now row 2) stays
        // collapsed.
        QVERIFY(!window.BatchTree()->isExpanded(window.BatchModel()->index(2, 0)));
        window.UpdateConfigResult(1, lobby, 0);
        // A result for the collapsed task 1 doesn't reopen it.
        QVERIFY(!window.BatchTree()->isExpanded(window.BatchModel()->index(2, 0)));
    }

    // A task without devices stays hidden, also after later changes.
    void emptyTaskStaysHidden()
    {
        TaskWindow window;
        window.AddConfigTask(1, {});
        // A task with no devices is hidden at once. After task 2 goes on top, the empty task is
        // row 1 and stays hidden.
        QVERIFY(window.BatchTree()->isRowHidden(0, QModelIndex()));
        window.AddConfigTask(2, { lobby });
        window.UpdateConfigResult(2, lobby, 0);
        QVERIFY(window.BatchTree()->isRowHidden(1, QModelIndex()));
        QVERIFY(!window.BatchTree()->isRowHidden(0, QModelIndex()));
    }

    void unreadableDeviceKeepsItsRow()
    {
        TaskWindow window;
        // The next device read fails, so lobby's row stays but has an empty address. Parking, read
        // normally, has its address.
        simctl::FailNext("DevGetElement", 1, SVC_ERR_TIMEOUT);
        window.AddConfigTask(4, { lobby, parking });
        TaskTreeItem* task = Task(window, 0);
        QCOMPARE(task->childCount(), 2);
        QVERIFY(task->child(0)->value.address.isEmpty());
        QCOMPARE(task->child(1)->value.address, QStringLiteral("192.168.1.11"));
    }

    void rowsAreThirtyPixelsHigh()
    {
        TaskWindow window;
        window.AddConfigTask(4, { lobby });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A task row is 30 pixels high. The first device row's text has its type and address on
        // the second line.
        QCOMPARE(window.BatchTree()->visualRect(window.BatchModel()->index(0, 0)).height(), 30);
        QCOMPARE(window.BatchModel()->index(0, 0, window.BatchModel()->index(0, 0)).data().toString().section('\n', 1),
            QStringLiteral("DevType:ONV-3216 Address:192.168.1.10"));
    }
};

ORVANE_TEST(TestTaskWindowBatch);
#include "tst_task_window_batch.moc"
