#pragma once
// Blocking service calls run as a TaskThread behind a waiting overlay.
// WaitTaskWidget and WaitTaskDialog run one task at a time: StartTask covers
// the window (or every visible top-level WaitTaskWidget), starts the thread,
// and when it has finished hands its result to OnTaskDone on the UI thread,
// then deletes the thread.

#include <QList>
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <QWidget>

class LabelMovie;
class QLabel;

// One blocking job. Work() runs on the new thread and returns a result code
// (0 success, else a service error code). A long Work() checks IsCancelled()
// between its steps so that an owner going away can stop it early.
class TaskThread : public QThread {
    Q_OBJECT

public:
    TaskThread();
    ~TaskThread() override;

    int GetResult() const { return m_result; }

    void Cancel() { requestInterruption(); }
    bool IsCancelled() const { return isInterruptionRequested(); }

    // The owner gives the task up: it is asked to stop and deleted once it
    // has finished (at once when it is not running). Its result goes nowhere.
    // The pointer must not be used afterwards.
    void Abandon();

protected:
    void run() override;
    virtual int Work() = 0;

private slots:
    void OnFinishedInternal();

private:
    int m_result = 0;
    bool m_bAbandoned = false;
};

// Translucent dark overlay with a loading animation. While shown it takes the
// mouse away from the covered widget's controls and refuses to let the
// covered window close. The animation runs only while the overlay is shown.
class WaitWidget : public QWidget {
    Q_OBJECT

public:
    explicit WaitWidget(bool small = false);
    ~WaitWidget() override;

    // Becomes a child of the widget and follows its size while visible.
    void SetCoverWidget(QWidget* widget);
    QWidget* GetCoverWidget() const { return m_pCovered; }
    QLabel* GetAnimationLabel() const { return m_pLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void CenterLabel();
    void SetMovie(const QString& file);

    bool m_bSmall;
    LabelMovie* m_pAnimation = nullptr;
    QLabel* m_pLabel = nullptr;
    QPointer<QWidget> m_pCovered;
};

// The celebration animation the main window keeps over itself; decoded only
// once it is first shown.
class Celebrate : public WaitWidget {
    Q_OBJECT

public:
    Celebrate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class WaitTaskWidget : public QWidget {
    Q_OBJECT

public:
    // coverAll: a task covers every visible top-level WaitTaskWidget instead
    // of this widget only; small: this widget's own overlay uses the small
    // animation.
    explicit WaitTaskWidget(QWidget* parent = nullptr, bool coverAll = true, bool small = false);
    ~WaitTaskWidget() override;

    // Takes ownership of the thread in every case. Returns false, deleting the
    // thread unstarted, when it is null or a task is already running: callers
    // then tell the operator to wait.
    bool StartTask(TaskThread* thread);
    bool IsBusy() const { return m_pTask != nullptr; }

    // Shows or hides this widget's overlay (large animation when built here).
    void ShowWaiting(bool show);
    bool IsWaitingShown() const;

    // How long the destructor waits for a running task before abandoning it.
    void SetStopWaitMs(int ms) { m_stopWaitMs = ms; }

protected:
    // Called once per task on the UI thread with the task's result; the
    // thread is deleted right after it returns.
    virtual void OnTaskDone(int result, TaskThread* thread);

private slots:
    void OnTaskFinished();

private:
    void EnsureOverlay(bool small);
    // Covers are counted: overlapping tasks keep a window covered until the
    // last of them ends.
    void AddCover();
    void ReleaseCover();
    void ReleaseCovers();

    TaskThread* m_pTask = nullptr;
    WaitWidget* m_pOverlay = nullptr;
    bool m_bCoverAll;
    bool m_bSmall;
    QList<QPointer<WaitTaskWidget>> m_coveredWnds;
    int m_coverCount = 0;
    int m_stopWaitMs = 20000;
};

class WaitTaskDialog : public QDialog {
    Q_OBJECT

public:
    explicit WaitTaskDialog(QWidget* parent = nullptr);
    ~WaitTaskDialog() override;

    // Same ownership rules as WaitTaskWidget::StartTask.
    bool StartTask(TaskThread* thread);
    bool IsBusy() const { return m_pTask != nullptr; }
    bool IsWaitingShown() const;

protected:
    virtual void OnTaskDone(int result, TaskThread* thread);

private slots:
    void OnTaskFinished();

private:
    TaskThread* m_pTask = nullptr;
    WaitWidget* m_pOverlay = nullptr;
};
