#pragma once
// The main window's status bar: alarm, task-management and recording
// download buttons, an animation while downloads run, and the user's name.
// It owns the task window and the multi-channel download window, which it
// builds when it is first opened.

#include <QWidget>

class MultiDownloadWindow;
class LabelMovie;
class QPushButton;
class TaskEventInbox;
class TaskWindow;

namespace Ui {
class FrameStatue;
}

class FrameStatue : public QWidget {
    Q_OBJECT

public:
    explicit FrameStatue(QWidget* parent = nullptr);
    ~FrameStatue() override;

    void UpdateUserName();

    // Built on the first call, with the task events that waited for it.
    TaskWindow* GetTaskWindow();
    bool HasTaskWindow() const { return m_pTaskWindow != nullptr; }
    // A recording download is downloading or waiting (every task event that
    // arrived counted, the window built for them if need be).
    bool HasRunningDownloads();
    // Asks the service to stop those downloads.
    void StopRunningDownloads();
    // Built on the first call.
    MultiDownloadWindow* GetDownloadWindow();
    bool HasDownloadWindow() const { return m_pDownloadWindow != nullptr; }
    QPushButton* GetAlarmButton() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The task or the download window came to the front.
    void hide_frame_pop();
    // The alarm button was clicked; the main window shows the pop-up alarm list.
    void alarm_clicked();

public slots:
    void showDownLoadWin_slot();
    void showMultiDownLoadWin_slot();
    void OnShowTask(int lTaskType);
    void OnUpdateDownloadStatus();

private slots:
    void OnTaskReportsWaiting();

private:
    // The task window when it is built or task events wait for it; else null.
    TaskWindow* TaskWindowIfNeeded();
    void ToggleWindow(QWidget* window);
    void BringUp(QWidget* window);

    Ui::FrameStatue* ui;
    TaskEventInbox* m_pTaskInbox = nullptr;
    TaskWindow* m_pTaskWindow = nullptr;
    LabelMovie* m_pMovie = nullptr;
    MultiDownloadWindow* m_pDownloadWindow = nullptr;
};
