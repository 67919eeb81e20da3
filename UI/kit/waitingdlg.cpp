#include "kit/waitingdlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>

#include <memory>

#include "kit/abandoned_threads.h"
#include "kit/label_movie.h"
#include "service_manager.h"

namespace {

// Takes the finished task out of its owner's slot, no longer connected to the
// owner and joined, so the owner's hook may start the next one at once.
std::unique_ptr<TaskThread> TakeFinishedTask(TaskThread*& slot, QObject* owner)
{
    std::unique_ptr<TaskThread> task(slot);
    slot = nullptr;
    if (task) {
        QObject::disconnect(task.get(), &QThread::finished, owner, nullptr);
        task->wait();
    }
    return task;
}

const char* const kLoadingSmall = ":/pic/gif/loading_s.gif";
const char* const kLoadingLarge = ":/pic/gif/loading.gif";
const char* const kCelebrate = ":/pic/gif/celebrate.gif";
// The label is centred as if the animation were this big (half of it).
const int kHalfSmall = 30;
const int kHalfLarge = 50;
} // namespace

// ---- TaskThread ----

TaskThread::TaskThread()
    : QThread(nullptr)
{
    connect(this, &QThread::finished, this, &TaskThread::OnFinishedInternal, Qt::QueuedConnection);
}

TaskThread::~TaskThread() = default;

void TaskThread::run()
{
    m_result = Work();
}

void TaskThread::Abandon()
{
    requestInterruption();
    // Not running: never started, or already through run(); the QThread
    // destructor waits for a thread that is only emitting finished().
    if (!isRunning()) {
        delete this;
        return;
    }
    m_bAbandoned = true;
    abandonedthreads::Add(this);
}

void TaskThread::OnFinishedInternal()
{
    if (m_bAbandoned)
        deleteLater();
}

// ---- WaitWidget ----

WaitWidget::WaitWidget(bool small)
    : QWidget(nullptr)
    , m_bSmall(small)
{
    m_pLabel = new QLabel(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    SetMovie(QString::fromLatin1(small ? kLoadingSmall : kLoadingLarge));
    hide();
}

WaitWidget::~WaitWidget()
{
    if (m_pCovered)
        m_pCovered->removeEventFilter(this);
    delete m_pLabel;
}

void WaitWidget::SetMovie(const QString& file)
{
    LabelMovie* old = m_pAnimation;
    m_pAnimation = new LabelMovie(m_pLabel, file);
    // The label takes the size of the frames once the first one is decoded.
    connect(m_pAnimation->GetMovie(), &QMovie::resized, m_pLabel, &QLabel::adjustSize);
    delete old;
}

void WaitWidget::SetCoverWidget(QWidget* widget)
{
    if (m_pCovered)
        m_pCovered->removeEventFilter(this);
    setParent(widget);
    m_pCovered = widget;
    if (widget)
        widget->installEventFilter(this);
}

void WaitWidget::CenterLabel()
{
    const int half = m_bSmall ? kHalfSmall : kHalfLarge;
    m_pLabel->move(width() / 2 - half, height() / 2 - half);
}

bool WaitWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCovered && isVisible()) {
        if (event->type() == QEvent::Close) {
            // The covered window stays open while its task runs.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize) {
            setGeometry(0, 0, m_pCovered->width(), m_pCovered->height());
            CenterLabel();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WaitWidget::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void WaitWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WaitWidget::showEvent(QShowEvent* event)
{
    CenterLabel();
    QWidget::showEvent(event);
}

// ---- Celebrate ----

Celebrate::Celebrate()
    : WaitWidget(false)
{
    SetMovie(QString::fromLatin1(kCelebrate));
    hide();
}

void Celebrate::showEvent(QShowEvent* event)
{
    // The animation starts again from its first frame with every show.
    m_pLabel->move(0, 0);
    QWidget::showEvent(event);
}

void Celebrate::mousePressEvent(QMouseEvent*)
{
    hide();
}

// ---- WaitTaskWidget ----

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool coverAll, bool small)
    : QWidget(parent)
    , m_bCoverAll(coverAll)
    , m_bSmall(small)
{
}

WaitTaskWidget::~WaitTaskWidget()
{
    // Windows covered for this task must not stay covered after it.
    ReleaseCovers();
    if (m_pTask) {
        TaskThread* task = m_pTask;
        m_pTask = nullptr;
        disconnect(task, nullptr, this, nullptr);
        task->Cancel();
        task->wait(m_stopWaitMs);
        task->Abandon();
    }
    delete m_pOverlay;
    m_pOverlay = nullptr;
}

void WaitTaskWidget::EnsureOverlay(bool small)
{
    if (m_pOverlay)
        return;
    m_pOverlay = new WaitWidget(small);
    m_pOverlay->SetCoverWidget(this);
}

void WaitTaskWidget::ShowWaiting(bool show)
{
    if (show) {
        EnsureOverlay(false);
        m_pOverlay->setGeometry(0, 0, width(), height());
        m_pOverlay->show();
        m_pOverlay->raise();
    } else if (m_pOverlay) {
        m_pOverlay->hide();
    }
}

bool WaitTaskWidget::IsWaitingShown() const
{
    return m_pOverlay && m_pOverlay->isVisible();
}

void WaitTaskWidget::AddCover()
{
    ++m_coverCount;
    ShowWaiting(true);
}

void WaitTaskWidget::ReleaseCover()
{
    if (m_coverCount > 0)
        --m_coverCount;
    if (m_coverCount == 0)
        ShowWaiting(false);
}

void WaitTaskWidget::ReleaseCovers()
{
    const QList<QPointer<WaitTaskWidget>> covered = m_coveredWnds;
    m_coveredWnds.clear();
    for (const QPointer<WaitTaskWidget>& wnd : covered) {
        if (wnd)
            wnd->ReleaseCover();
    }
}

bool WaitTaskWidget::StartTask(TaskThread* thread)
{
    if (!thread) {
        ORVANE_LOG(4, "pThread is null");
        return false;
    }
    if (m_pTask) {
        ORVANE_LOG(3, "a task is running, the new one is dropped");
        delete thread;
        return false;
    }

    if (m_bCoverAll) {
        const QList<QWidget*> tops = QApplication::topLevelWidgets();
        for (QWidget* top : tops) {
            if (!top->isWindow() || top->isHidden())
                continue;
            if (auto* wnd = qobject_cast<WaitTaskWidget*>(top)) {
                wnd->AddCover();
                m_coveredWnds.append(wnd);
            }
        }
    } else {
        EnsureOverlay(m_bSmall);
        m_coveredWnds.append(this);
        AddCover();
    }

    m_pTask = thread;
    connect(thread, &QThread::finished, this, &WaitTaskWidget::OnTaskFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    return true;
}

void WaitTaskWidget::OnTaskFinished()
{
    ReleaseCovers();
    // The hook may start the next task or even delete this widget; the
    // finished thread goes either way.
    if (std::unique_ptr<TaskThread> task = TakeFinishedTask(m_pTask, this))
        OnTaskDone(task->GetResult(), task.get());
}

void WaitTaskWidget::OnTaskDone(int, TaskThread*)
{
}

// ---- WaitTaskDialog ----

WaitTaskDialog::WaitTaskDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    m_pOverlay = new WaitWidget(false);
    m_pOverlay->SetCoverWidget(this);
    m_pOverlay->hide();
}

WaitTaskDialog::~WaitTaskDialog()
{
    if (m_pTask) {
        // The dialog does not wait: the task is asked to stop and goes away
        // by itself when it has finished, its result unread.
        TaskThread* task = m_pTask;
        m_pTask = nullptr;
        disconnect(task, nullptr, this, nullptr);
        task->Abandon();
    }
    delete m_pOverlay;
    m_pOverlay = nullptr;
}

bool WaitTaskDialog::IsWaitingShown() const
{
    return m_pOverlay && m_pOverlay->isVisible();
}

bool WaitTaskDialog::StartTask(TaskThread* thread)
{
    if (!thread) {
        ORVANE_LOG(4, "pThread is null");
        return false;
    }
    if (m_pTask) {
        ORVANE_LOG(3, "a task is running, the new one is dropped");
        delete thread;
        return false;
    }
    m_pOverlay->setGeometry(0, 0, width(), height());
    m_pOverlay->show();
    m_pOverlay->raise();

    m_pTask = thread;
    connect(thread, &QThread::finished, this, &WaitTaskDialog::OnTaskFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    return true;
}

void WaitTaskDialog::OnTaskFinished()
{
    m_pOverlay->hide();
    if (std::unique_ptr<TaskThread> task = TakeFinishedTask(m_pTask, this))
        OnTaskDone(task->GetResult(), task.get());
}

void WaitTaskDialog::OnTaskDone(int, TaskThread*)
{
}

#include "moc_waitingdlg.cpp"
