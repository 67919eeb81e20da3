// Status bar: buttons and their windows, "View Task", the download animation, the user name.
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "chrome_test_util.h"
#include "download/download_task_item.h"
#include "download/multi_download_window.h"
#include "download/task_window.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "shell/frame_statue.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

// Returns null when the bar has no button of that name, so layout reports the missing name through
// QVERIFY2.
QPushButton* Button(FrameStatue& bar, const char* name)
{
    return bar.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestFrameStatue : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void buttonsToggleTheirWindows_data();
    void buttonsToggleTheirWindows();
    void downloadWindowBuiltWhenFirstOpened_data();
    void downloadWindowBuiltWhenFirstOpened();
    void alarmButtonSignals();
    void viewTaskOpensTheTab_data();
    void viewTaskOpensTheTab();
    void animationWhileDownloading();
    void taskWindowBuiltForTheFirstTask_data();
    void taskWindowBuiltForTheFirstTask();
    void noTaskNoWindow();
    void userName();
};

void TestFrameStatue::layout()
{
    FrameStatue bar;
    for (const char* name : { "FrameAlarm", "FrameTask", "MultiDown" })
        QVERIFY2(Button(bar, name) && !Button(bar, name)->isHidden(), name);
    // The info button exists but stays hidden; the download animation, the task window and the
    // download window start hidden too.
    QVERIFY(Button(bar, "InfoBtn")->isHidden());
    QVERIFY(bar.findChild<QLabel*>(QStringLiteral("lblDownloading"))->isHidden());
    QVERIFY(bar.GetTaskWindow()->isHidden());
    QVERIFY(bar.GetDownloadWindow()->isHidden());
    QCOMPARE(Button(bar, "FrameTask")->toolTip(), QStringLiteral("Task Management"));
    QCOMPARE(Button(bar, "MultiDown")->toolTip(), QStringLiteral("Recording Download"));
    QCOMPARE(Button(bar, "FrameAlarm")->toolTip(), QStringLiteral("Latest Alarm"));
}

void TestFrameStatue::buttonsToggleTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("task management") << "FrameTask";
    QTest::newRow("recording download") << "MultiDown";
}

void TestFrameStatue::buttonsToggleTheirWindows()
{
    QFETCH(QString, button);
    FrameStatue bar;
    // Picks the window that the button of the current row is expected to toggle.
    QWidget* window = button == QLatin1String("FrameTask") ? static_cast<QWidget*>(bar.GetTaskWindow())
                                                           : static_cast<QWidget*>(bar.GetDownloadWindow());
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    Button(bar, qPrintable(button))->click();
    QVERIFY(window->isVisible());
    // Opening a window asks for the frame pop-up to be hidden, but closing it does not, so the
    // count stays at 1 after the second click.
    QCOMPARE(hidePop.count(), 1);
    Button(bar, qPrintable(button))->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(hidePop.count(), 1);
}

void TestFrameStatue::downloadWindowBuiltWhenFirstOpened_data()
{
    QTest::addColumn<bool>("favourites");
    QTest::newRow("the login offers favourites") << true;
    QTest::newRow("the login offers none") << false;
}

void TestFrameStatue::downloadWindowBuiltWhenFirstOpened()
{
    QFETCH(bool, favourites);
    // The login's values go out while nothing of the window exists yet.
    emit LoginSession::GetInstance()->hide_collect(favourites);
    FrameStatue bar;
    // Until the first click neither the flag nor a MultiDownloadWindow child exists; the click
    // builds the window as a child of the bar.
    QVERIFY(!bar.HasDownloadWindow());
    QVERIFY(!bar.findChild<MultiDownloadWindow*>());
    Button(bar, "MultiDown")->click();
    QVERIFY(bar.HasDownloadWindow());
    MultiDownloadWindow* window = bar.GetDownloadWindow();
    QCOMPARE(bar.findChild<MultiDownloadWindow*>(), window);
    QVERIFY(window->isVisible());
    // It shows the favourites as the login said.
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("btnCollect"))->isVisible(), favourites);
    // Emits false again so that the value last sent does not carry into later tests.
    emit LoginSession::GetInstance()->hide_collect(false);
}

void TestFrameStatue::alarmButtonSignals()
{
    FrameStatue bar;
    QSignalSpy spy(&bar, &FrameStatue::alarm_clicked);
    // GetAlarmButton is the same button the layout test finds as "FrameAlarm", and clicking it
    // emits alarm_clicked once.
    bar.GetAlarmButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.GetAlarmButton()->objectName(), QStringLiteral("FrameAlarm"));
}

void TestFrameStatue::viewTaskOpensTheTab_data()
{
    QTest::addColumn<int>("taskType");
    QTest::addColumn<int>("tab");
    QTest::newRow("recording download") << 1 << int(TaskWindow::TAB_RECORDING_DOWNLOAD);
    QTest::newRow("batch configuration") << 2 << int(TaskWindow::TAB_BATCH_CONFIG);
}

void TestFrameStatue::viewTaskOpensTheTab()
{
    QFETCH(int, taskType);
    QFETCH(int, tab);
    // The PopInfo instance is deleted before the bar is built and again at the end, so the bar
    // connects to the same instance the test emits on and no later test sees it.
    PopInfo::DelInstance();
    FrameStatue bar;
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    // Starts on the other tab (when tab is 1, on 2; otherwise on 1), so the check on CurrentTab
    // shows that show_task switched it.
    bar.GetTaskWindow()->ShowTab(tab == 1 ? 2 : 1);
    bar.GetTaskWindow()->show();
    // "View Task" in the notification pop-up.
    emit PopInfo::GetInstance()->show_task(taskType);
    QVERIFY(bar.GetTaskWindow()->isVisible());
    QCOMPARE(bar.GetTaskWindow()->CurrentTab(), tab);
    QCOMPARE(hidePop.count(), 1);
    PopInfo::DelInstance();
}

void TestFrameStatue::animationWhileDownloading()
{
    FrameStatue bar;
    QPushButton* task = Button(bar, "FrameTask");
    auto* anim = bar.findChild<QLabel*>(QStringLiteral("lblDownloading"));
    // A valid movie means the animation was loaded, not only that a movie object is set.
    QVERIFY(anim->movie());
    QVERIFY(anim->movie()->isValid());

    // A real download, slow enough to be running while the test looks.
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    simctl::SetDownloadPace(1);
    const long long lobby = simctl::DeviceIdByName("NVR Lobby");
    // Yesterday at midnight; day + 86399 makes an inclusive range of one whole day, 86400 seconds.
    const long long day = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(
                 CChannelBean::MakeId(lobby, 1), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day, day + 86399, 0),
        0);
    // While a download runs, the animation takes the place of the task button.
    QTRY_VERIFY(bar.GetTaskWindow()->HasRunningTask());
    QVERIFY(task->isHidden());
    QVERIFY(!anim->isHidden());

    // A press on the animation toggles the task window.
    QTest::mousePress(anim, Qt::LeftButton);
    QVERIFY(bar.GetTaskWindow()->isVisible());
    QTest::mousePress(anim, Qt::LeftButton);
    QVERIFY(!bar.GetTaskWindow()->isVisible());

    // Once nothing runs the task button comes back and the animation hides; WaitDownloads then
    // lets the download threads finish before the pace is set back with -1.
    bar.GetTaskWindow()->StopRunningTasks();
    QTRY_VERIFY(!bar.GetTaskWindow()->HasRunningTask());
    QVERIFY(!task->isHidden());
    QVERIFY(anim->isHidden());
    QVERIFY(simctl::WaitDownloads());
    simctl::SetDownloadPace(-1);
}

void TestFrameStatue::taskWindowBuiltForTheFirstTask_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("askFirst");
    // Covers a download that ended before the window exists, one still running, and one whose
    // running state is queried while the window does not exist yet.
    QTest::newRow("ended before the window was built") << false << false;
    QTest::newRow("running when the window is built") << true << false;
    QTest::newRow("running, asked about before the window was built") << true << true;
}

// The task window is built for the first task the service reports: a download
// reported before it existed is in it with its state and progress, every
// report taken in order, and the status bar follows it.
void TestFrameStatue::taskWindowBuiltForTheFirstTask()
{
    QFETCH(bool, running);
    QFETCH(bool, askFirst);
    FrameStatue bar;
    QVERIFY(!bar.HasTaskWindow());
    auto* anim = bar.findChild<QLabel*>(QStringLiteral("lblDownloading"));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    // Running: slow enough to be running while the test looks. Ended: a
    // minute of recording as fast as it is made, so that it ends in seconds
    // also on a loaded machine.
    simctl::SetDownloadPace(running ? 1 : 0);
    const long long lobby = simctl::DeviceIdByName("NVR Lobby");
    const long long day = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    // A running download asks for 600 seconds (day to day + 599), an ended one for 60 seconds (day
    // to day + 59).
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(
                 CChannelBean::MakeId(lobby, 1), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day, day + (running ? 599 : 59), 0),
        0);
    // In the ended case the download is waited out before any check, so the window is built only
    // for a finished task.
    if (!running)
        QVERIFY(simctl::WaitDownloads());
    // Every report so far reached the status bar; its thread has not looked yet.
    QVERIFY(simctl::WaitEventsDelivered());
    // The window is not built yet even though every report has been delivered, which is why its
    // appearance is polled next.
    QVERIFY(!bar.HasTaskWindow());
    if (askFirst)
        QVERIFY(bar.HasRunningDownloads());
    QTRY_VERIFY(bar.HasTaskWindow());
    TaskWindow* window = bar.GetTaskWindow();
    QVERIFY(window->isHidden());
    // Exactly one row, for the download reported before the window existed.
    QTRY_COMPARE(window->DownloadTasks().size(), 1);
    QTRY_COMPARE(window->HasRunningTask(), running);
    // The bar's answer, the animation and the task button all follow the task's running state.
    QCOMPARE(bar.HasRunningDownloads(), running);
    QCOMPARE(anim->isHidden(), !running);
    QCOMPARE(Button(bar, "FrameTask")->isHidden(), running);
    if (running) {
        bar.StopRunningDownloads();
        QTRY_VERIFY(!window->HasRunningTask());
        QVERIFY(anim->isHidden());
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
    }
    QCOMPARE(window->DownloadTasks().size(), 1);
    const CDownloadTaskBean& row = window->DownloadTasks().first()->m_task;
    // A running download ends as stopped by StopRunningDownloads; the short one ends as finished.
    QTRY_COMPARE(row.state, running ? int(DOWNLOAD_STATE_STOPPED) : int(DOWNLOAD_STATE_FINISHED));
    // As the service last reported it.
    int serviceProgress = -1;
    // The row's progress must equal the last progress the service has for the same task id.
    for (const CDownloadTaskBean& task : simctl::DownloadTasks()) {
        if (task.taskId == row.taskId)
            serviceProgress = task.progress;
    }
    QCOMPARE(row.progress, serviceProgress);
    simctl::SetDownloadPace(-1);
}

// No task reported, nothing opened: the status bar shows its task button and
// answers that nothing runs without building the window to say so.
void TestFrameStatue::noTaskNoWindow()
{
    FrameStatue bar;
    // A status update with no task reported leaves the task button shown and the animation hidden.
    bar.OnUpdateDownloadStatus();
    QVERIFY(!Button(bar, "FrameTask")->isHidden());
    QVERIFY(bar.findChild<QLabel*>(QStringLiteral("lblDownloading"))->isHidden());
    QVERIFY(!bar.HasRunningDownloads());
    // Neither the query nor the stop call builds the task window, so no TaskWindow child exists
    // afterwards.
    bar.StopRunningDownloads();
    QVERIFY(!bar.HasTaskWindow());
    QVERIFY(!bar.findChild<TaskWindow*>());
}

void TestFrameStatue::userName()
{
    FrameStatue bar;
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    // The label shows the user name the session reports for the current login.
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("user"))->text(), QString::fromStdString(user.userName));
}

ORVANE_TEST(TestFrameStatue);
#include "tst_frame_statue.moc"
