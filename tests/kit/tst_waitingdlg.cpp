// The waiting overlay and the one-task bases, driven through real widgets
// and real threads.
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "dialogs_test_util.h"
#include "kit/abandoned_threads.h"
#include "kit/label_movie.h"
#include "kit/waitingdlg.h"
#include "test_registry.h"

using dialogs_test::GateTask;

namespace {

// Records what reached the hook; the record outlives the widget so that a
// delivery to a destroyed widget would still be seen.
struct DoneLog {
    int calls = 0;
    int lastResult = 0;
    // Set by comparing the calling thread with the application's thread.
    bool onUiThread = false;
    bool overlayShownDuringHook = false;
    // Records whether the task's thread had already finished when the hook ran.
    bool threadFinishedDuringHook = false;
};

// Passes coverAll and small to the base and logs each OnTaskDone call into the shared DoneLog. The
// optional onDone runs after logging, which lets a test start another task from inside the hook.
class TaskWidget : public WaitTaskWidget {
public:
    TaskWidget(DoneLog* log, bool coverAll = true, bool small = false)
        : WaitTaskWidget(nullptr, coverAll, small)
        , m_log(log)
    {
        // The fixed 400x300 size is what the centred animation positions in
        // ownOverlayUsesItsAnimationSize are computed from.
        resize(400, 300);
    }
    std::function<void()> onDone;

protected:
    void OnTaskDone(int result, TaskThread* thread) override
    {
        ++m_log->calls;
        m_log->lastResult = result;
        m_log->onUiThread = QThread::currentThread() == qApp->thread();
        m_log->overlayShownDuringHook = IsWaitingShown();
        m_log->threadFinishedDuringHook = thread->isFinished();
        if (onDone)
            onDone();
    }

private:
    DoneLog* m_log;
};

// The dialog counterpart of TaskWidget. It logs the same facts except the thread state and has no
// onDone.
class TaskDialog : public WaitTaskDialog {
public:
    explicit TaskDialog(DoneLog* log)
        : m_log(log)
    {
        resize(300, 200);
    }

protected:
    void OnTaskDone(int result, TaskThread*) override
    {
        ++m_log->calls;
        m_log->lastResult = result;
        m_log->onUiThread = QThread::currentThread() == qApp->thread();
        m_log->overlayShownDuringHook = IsWaitingShown();
    }

private:
    DoneLog* m_log;
};

} // namespace

class TestWaitingDlg : public QObject {
    Q_OBJECT

private slots:
    // Result 7 reaches the hook once, on the UI thread. By then the overlay is hidden and the
    // worker thread has finished; the task is deleted and the widget is no longer busy.
    void resultReachesOnTaskDoneOnUiThread()
    {
        DoneLog log;
        TaskWidget w(&log);
        w.show();
        // GateTask sets this flag when it is deleted, so the test can see the task go.
        std::atomic<bool> gone;
        auto* task = new GateTask(7, &gone);
        QVERIFY(w.StartTask(task));
        QVERIFY(w.IsBusy());
        QVERIFY(w.IsWaitingShown());

        // Open lets the task's run finish with its result; until then the task stays inside its
        // call.
        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QCOMPARE(log.lastResult, 7);
        QVERIFY(log.onUiThread);
        QVERIFY(!log.overlayShownDuringHook);
        QVERIFY(log.threadFinishedDuringHook);
        QVERIFY(gone);
        QVERIFY(!w.IsBusy());
        QVERIFY(!w.IsWaitingShown());
        // Exactly once.
        QTest::qWait(20);
        QCOMPARE(log.calls, 1);
    }

    // A null task is refused with a log line and changes no state.
    void nullThreadIsLoggedAndIgnored()
    {
        DoneLog log;
        TaskWidget w(&log);
        w.show();
        QVERIFY(!w.StartTask(nullptr));
        QVERIFY(!w.IsBusy());
        QVERIFY(!w.IsWaitingShown());
        QVERIFY(dialogs_test::LogContains(QStringLiteral("pThread is null")));
    }

    // While one task runs, StartTask refuses another and deletes it at once. The running task and
    // the overlay are unaffected.
    void secondStartTaskIsRefused()
    {
        DoneLog log;
        TaskWidget w(&log);
        w.show();
        std::atomic<bool> firstGone, secondGone;
        auto* first = new GateTask(1, &firstGone);
        QVERIFY(w.StartTask(first));
        auto* second = new GateTask(2, &secondGone);
        QVERIFY(!w.StartTask(second));
        // The refused task is deleted unstarted; the running one is untouched.
        QVERIFY(secondGone);
        QVERIFY(w.IsBusy());
        QVERIFY(w.IsWaitingShown());

        first->Open();
        QTRY_COMPARE(log.calls, 1);
        QCOMPARE(log.lastResult, 1);
    }

    // The hook can start the next task. The overlay then stays up across the handover and is
    // hidden only when that task ends.
    void hookMayStartTheNextTask()
    {
        DoneLog log;
        TaskWidget w(&log);
        w.show();
        std::atomic<bool> gone;
        GateTask* next = nullptr;
        bool nextAccepted = false;
        w.onDone = [&] {
            // The guard stops the second hook call from starting a third task.
            if (next)
                return;
            next = new GateTask(9, &gone);
            nextAccepted = w.StartTask(next);
        };
        auto* first = new GateTask(1);
        QVERIFY(w.StartTask(first));
        first->Open();
        QTRY_COMPARE(log.calls, 1);
        QVERIFY(nextAccepted);
        QVERIFY(w.IsBusy());
        QVERIFY(w.IsWaitingShown());
        next->Open();
        QTRY_COMPARE(log.calls, 2);
        QCOMPARE(log.lastResult, 9);
        QVERIFY(!w.IsWaitingShown());
    }

    // A cover-all start covers every TaskWidget that is visible at that moment. A hidden one stays
    // uncovered even when it is shown later, and a plain QWidget never gets an overlay.
    void coverAllCoversVisibleTaskWindowsOnly()
    {
        DoneLog log;
        TaskWidget page(&log);
        TaskWidget monitor(&log);
        TaskWidget hidden(&log);
        QWidget plain;
        page.show();
        monitor.show();
        plain.show();

        auto* task = new GateTask(0);
        QVERIFY(page.StartTask(task));
        QVERIFY(page.IsWaitingShown());
        QVERIFY(monitor.IsWaitingShown());
        QVERIFY(!hidden.IsWaitingShown());
        QVERIFY(plain.findChildren<WaitWidget*>().isEmpty());

        // Shown after the task started: stays uncovered.
        hidden.show();
        QVERIFY(!hidden.IsWaitingShown());

        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QVERIFY(!page.IsWaitingShown());
        QVERIFY(!monitor.IsWaitingShown());
    }

    // Cover-all coverage is shared: windows stay covered until the last running cover-all task
    // ends.
    void twoCoverAllTasksKeepCoveringUntilBothEnd()
    {
        DoneLog logA, logB;
        TaskWidget a(&logA);
        TaskWidget b(&logB);
        a.show();
        b.show();
        auto* taskA = new GateTask(1);
        auto* taskB = new GateTask(2);
        QVERIFY(a.StartTask(taskA));
        QVERIFY(b.StartTask(taskB));

        // When the first ends, the second still runs: both stay covered.
        taskA->Open();
        QTRY_COMPARE(logA.calls, 1);
        QVERIFY(a.IsWaitingShown());
        QVERIFY(b.IsWaitingShown());

        taskB->Open();
        QTRY_COMPARE(logB.calls, 1);
        QVERIFY(!a.IsWaitingShown());
        QVERIFY(!b.IsWaitingShown());
    }

    // Deleting a covered window mid-task does not disturb the end of the task; the owner's overlay
    // is still removed.
    void coveredWindowDestroyedDuringTask()
    {
        DoneLog log, otherLog;
        TaskWidget page(&log);
        auto* monitor = new TaskWidget(&otherLog);
        page.show();
        monitor->show();
        auto* task = new GateTask(3);
        QVERIFY(page.StartTask(task));
        QVERIFY(monitor->IsWaitingShown());
        delete monitor;

        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QVERIFY(!page.IsWaitingShown());
    }

    // Deleting the owner releases the other windows at once. The task is deleted later, hence the
    // QTRY, and its hook is never called.
    void ownerDestroyedReleasesOtherWindows()
    {
        DoneLog log, otherLog;
        auto* page = new TaskWidget(&log);
        TaskWidget monitor(&otherLog);
        page->show();
        monitor.show();
        std::atomic<bool> gone;
        QVERIFY(page->StartTask(new GateTask(0, &gone)));
        QVERIFY(monitor.IsWaitingShown());
        delete page;
        QVERIFY(!monitor.IsWaitingShown());
        QTRY_VERIFY(gone);
        QCOMPARE(log.calls, 0);
    }

    // While busy, the widget refuses to close. The overlay resizes with it and keeps the animation
    // centred as if 100 px square: (320 - 50, 240 - 50).
    void overlayRefusesCloseAndFollowsResize()
    {
        DoneLog log;
        TaskWidget w(&log);
        w.show();
        auto* task = new GateTask(0);
        QVERIFY(w.StartTask(task));

        QVERIFY(!w.close());
        QVERIFY(w.isVisible());

        w.resize(640, 480);
        WaitWidget* overlay = w.findChild<WaitWidget*>();
        QVERIFY(overlay);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 640, 480));
        QCOMPARE(overlay->GetAnimationLabel()->pos(), QPoint(320 - 50, 240 - 50));

        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QVERIFY(w.close());
    }

    void ownOverlayUsesItsAnimationSize_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QPoint>("labelPos");
        // Centred as if the animation were 60 or 100 px square.
        QTest::newRow("small") << true << QPoint(200 - 30, 150 - 30);
        QTest::newRow("large") << false << QPoint(200 - 50, 150 - 50);
    }

    // Without cover-all only the starting widget is covered. The small flag picks the 60 px
    // centring over the 100 px one.
    void ownOverlayUsesItsAnimationSize()
    {
        QFETCH(bool, small);
        QFETCH(QPoint, labelPos);
        DoneLog log, otherLog;
        TaskWidget w(&log, false, small);
        TaskWidget other(&otherLog);
        w.show();
        other.show();
        auto* task = new GateTask(0);
        QVERIFY(w.StartTask(task));
        QVERIFY(w.IsWaitingShown());
        // Covers only itself.
        QVERIFY(!other.IsWaitingShown());
        WaitWidget* overlay = w.findChild<WaitWidget*>();
        QVERIFY(overlay);
        QCOMPARE(overlay->GetAnimationLabel()->pos(), labelPos);
        task->Open();
        QTRY_COMPARE(log.calls, 1);
    }

    // The overlay sits above the button and takes the click, so clicked stays at 0. Once the task
    // ends, the button responds again.
    void overlayKeepsClicksFromControls()
    {
        DoneLog log;
        TaskWidget w(&log, false);
        auto* button = new QPushButton(QStringLiteral("go"), &w);
        button->setGeometry(10, 10, 80, 30);
        w.show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        auto* task = new GateTask(0);
        QVERIFY(w.StartTask(task));
        QWidget* target = w.childAt(QPoint(20, 20));
        // childAt returns the topmost child, so the overlay must be what lies over the button.
        QVERIFY(qobject_cast<WaitWidget*>(target));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 0);
        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    // Deleting the widget cancels a cooperative task, waits for it and deletes it before delete
    // returns. That is why gone is checked without QTRY and the hook never runs.
    void destroyingWidgetStopsCooperativeTask()
    {
        DoneLog log;
        std::atomic<bool> gone;
        auto* w = new TaskWidget(&log);
        w->show();
        auto* task = new GateTask(5, &gone);
        QVERIFY(w->StartTask(task));
        // Waiting until run has begun makes the delete exercise the path that stops a running
        // thread, not the deletion of an unstarted one.
        QTRY_VERIFY(task->started);
        delete w;
        // Cancelled, waited for and deleted with the widget.
        QVERIFY(gone);
        QTest::qWait(20);
        QCOMPARE(log.calls, 0);
    }

    // The dialog gets the object name DialogBK. It refuses both a second task, deleting it at
    // once, and a null one, and then delivers result 11 like the widget does.
    void dialogRunsOneTaskBehindItsOverlay()
    {
        DoneLog log;
        TaskDialog d(&log);
        d.show();
        QCOMPARE(d.objectName(), QStringLiteral("DialogBK"));
        std::atomic<bool> secondGone;
        auto* task = new GateTask(11);
        QVERIFY(d.StartTask(task));
        QVERIFY(d.IsWaitingShown());
        QVERIFY(!d.StartTask(new GateTask(12, &secondGone)));
        QVERIFY(secondGone);
        QVERIFY(!d.StartTask(nullptr));

        task->Open();
        QTRY_COMPARE(log.calls, 1);
        QCOMPARE(log.lastResult, 11);
        QVERIFY(log.onUiThread);
        QVERIFY(!log.overlayShownDuringHook);
        QVERIFY(!d.IsBusy());
    }

    void destroyingDialogWhileTaskRuns_data()
    {
        QTest::addColumn<bool>("cooperative");
        QTest::newRow("cooperative") << true;
        QTest::newRow("stubborn") << false;
    }

    // A cooperative task is gone soon after the dialog is deleted. A stubborn one is still there
    // 20 ms later and goes only after Open. In both cases the hook is never called.
    void destroyingDialogWhileTaskRuns()
    {
        QFETCH(bool, cooperative);
        DoneLog log;
        std::atomic<bool> gone;
        auto* d = new TaskDialog(&log);
        d->show();
        auto* task = new GateTask(4, &gone, cooperative);
        QVERIFY(d->StartTask(task));
        QTRY_VERIFY(task->started);
        delete d;
        if (!cooperative) {
            QTest::qWait(20);
            QVERIFY(!gone);
            task->Open();
        }
        QTRY_VERIFY(gone);
        QTest::qWait(20);
        QCOMPARE(log.calls, 0);
    }

    // A stubborn task outlives its widget. Ending first, it deletes itself;
    // else the end of the client waits for it, bounded, and deletes it
    // without an event loop.
    void abandonedTaskWaitedForAtTheEnd_data()
    {
        QTest::addColumn<bool>("endsFirst");
        QTest::newRow("call returns before the end") << true;
        QTest::newRow("call returns while the end waits") << false;
    }

    void abandonedTaskWaitedForAtTheEnd()
    {
        QFETCH(bool, endsFirst);
        DoneLog log;
        std::atomic<bool> gone;
        auto* w = new TaskWidget(&log);
        // Bounds how long deleting the widget waits for the task before leaving it running as an
        // abandoned thread.
        w->SetStopWaitMs(10);
        auto* task = new GateTask(5, &gone, false);
        QVERIFY(w->StartTask(task));
        QTRY_VERIFY(task->started);
        delete w;
        // Still working: not deleted, not aborted.
        QVERIFY(!gone);
        QVERIFY(task->isRunning());
        // The abandoned task is counted until it ends or is waited for.
        QCOMPARE(abandonedthreads::Count(), 1);

        if (endsFirst) {
            task->Open();
            QTRY_VERIFY(gone);
            QCOMPARE(abandonedthreads::Count(), 0);
            QVERIFY(abandonedthreads::WaitAll(0));
        } else {
            // Still inside its call: the wait gives up at its bound.
            QElapsedTimer timer;
            timer.start();
            // WaitAll returns false once its 50 ms bound passes with the task still inside its
            // call; the 5000 ms check only catches a wait that ignores its bound.
            QVERIFY(!abandonedthreads::WaitAll(50));
            QVERIFY(timer.elapsed() < 5000);
            QVERIFY(!gone);
            QCOMPARE(abandonedthreads::Count(), 1);
            // A plain std::thread releases the task after 50 ms while the main thread blocks in
            // WaitAll with no event loop running.
            std::thread opener([task] {
                QThread::msleep(50);
                task->Open();
            });
            QVERIFY(abandonedthreads::WaitAll(10000));
            opener.join();
            QVERIFY(gone);
            QCOMPARE(abandonedthreads::Count(), 0);
        }
        QCOMPARE(log.calls, 0);
    }

    // Abandoning a task that never started deletes it at once.
    void abandoningAnUnstartedTaskDeletesIt()
    {
        std::atomic<bool> gone;
        auto* task = new GateTask(0, &gone);
        task->Abandon();
        QVERIFY(gone);
    }

    // A Celebrate overlay starts hidden and puts its animation label at the top-left corner; a
    // click anywhere hides it.
    void celebrateShowsFromTheCornerAndHidesOnClick()
    {
        QWidget host;
        host.resize(400, 300);
        host.show();
        Celebrate celebrate;
        QVERIFY(celebrate.isHidden());
        celebrate.SetCoverWidget(&host);
        celebrate.setGeometry(0, 0, 400, 300);
        celebrate.show();
        QCOMPARE(celebrate.GetAnimationLabel()->pos(), QPoint(0, 0));
        QTest::mouseClick(&celebrate, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(celebrate.isHidden());
    }

    void labelMovieRunsOnlyWhileShown_data()
    {
        QTest::addColumn<bool>("hideWindow");
        QTest::newRow("label hidden") << false;
        QTest::newRow("window hidden") << true;
    }

    // The movie is attached to the label but not started before the label is first shown. Hiding
    // either the label or its window stops it, and showing it again restarts it from frame 0.
    // Deleting the label deletes the movie.
    void labelMovieRunsOnlyWhileShown()
    {
        QFETCH(bool, hideWindow);
        QWidget window;
        auto* label = new QLabel(&window);
        // Frames are scaled to 24x24, which is the pixmap size checked after showing.
        auto* animation = new LabelMovie(label, QStringLiteral(":/pic/gif/alarm2.gif"), QSize(24, 24));
        QMovie* movie = animation->GetMovie();
        QCOMPARE(label->movie(), movie);
        QVERIFY(movie->isValid());
        // Nothing decoded before the label is first on screen.
        QCOMPARE(movie->state(), QMovie::NotRunning);
        QCOMPARE(movie->currentFrameNumber(), -1);

        window.show();
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->currentPixmap().size(), QSize(24, 24));

        if (hideWindow)
            window.hide();
        else
            label->hide();
        QCOMPARE(movie->state(), QMovie::NotRunning);

        // Shown again: from the first frame.
        if (hideWindow)
            window.show();
        else
            label->show();
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->currentFrameNumber(), 0);

        // The label takes the animation with it.
        const QPointer<QMovie> guard(movie);
        delete label;
        QVERIFY(guard.isNull());
    }

    // When the label is already visible, the movie starts as soon as the LabelMovie is created.
    void labelMovieStartsAtOnceOnAShownLabel()
    {
        QLabel label;
        label.show();
        LabelMovie animation(&label, QStringLiteral(":/pic/gif/loading_s.gif"));
        QCOMPARE(animation.GetMovie()->state(), QMovie::Running);
    }

    void overlayAnimationsRunOnlyWhileShown_data()
    {
        QTest::addColumn<bool>("celebration");
        QTest::newRow("waiting") << false;
        QTest::newRow("celebration") << true;
    }

    // Both overlay kinds start their animation only while shown and stop when they are hidden
    // directly or when the covered host is hidden.
    void overlayAnimationsRunOnlyWhileShown()
    {
        QFETCH(bool, celebration);
        QWidget host;
        host.resize(400, 300);
        host.show();
        // Declared after host, so the overlay is destroyed before the host.
        std::unique_ptr<WaitWidget> overlay(celebration ? new Celebrate : new WaitWidget(false));
        overlay->SetCoverWidget(&host);
        QMovie* movie = overlay->GetAnimationLabel()->movie();
        QVERIFY(movie);
        QCOMPARE(movie->state(), QMovie::NotRunning);
        QCOMPARE(movie->currentFrameNumber(), -1);

        overlay->show();
        QCOMPARE(movie->state(), QMovie::Running);
        // The label has the size of the animation's frames.
        QCOMPARE(overlay->GetAnimationLabel()->size(), movie->currentPixmap().size());
        overlay->hide();
        QCOMPARE(movie->state(), QMovie::NotRunning);
        overlay->show();
        QCOMPARE(movie->state(), QMovie::Running);
        host.hide();
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }
};

ORVANE_TEST(TestWaitingDlg);
#include "tst_waitingdlg.moc"
