#pragma once
// The main window's status bar: alarm, task-management and recording
// download buttons, an animation while downloads run, and the user's name.
// It owns the task window and the multi-channel download window, which it
// builds when it is first opened.

#include <QWidget>

class MultiDownloadWindow;
class LabelMovie;
class QPushButton;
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

    TaskWindow* GetTaskWindow() const { return m_pTaskWindow; }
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

private:
    void ToggleWindow(QWidget* window);
    void BringUp(QWidget* window);

    Ui::FrameStatue* ui;
    TaskWindow* m_pTaskWindow = nullptr;
    LabelMovie* m_pMovie = nullptr;
    MultiDownloadWindow* m_pDownloadWindow = nullptr;
};
