#pragma once
// The "Task Management" window; a stand-in until the window itself is built.
// It runs no download yet; SetRunningTask lets the shell's tests stand in for
// one.

#include "kit/dialog_ex.h"

class QTabWidget;

class TaskWindow : public DialogEx {
    Q_OBJECT

public:
    explicit TaskWindow(QWidget* parent = nullptr);

    // 1 the Recording Download tab, 2 the Batch Configuration tab; other
    // values change nothing.
    void ShowTab(int tab);
    int GetCurrentTab() const;

    // True while a recording download is downloading or waiting.
    bool HasRunningTask() const { return m_bRunning; }
    // Stops every recording download that is downloading or waiting.
    void StopRunningTasks();

    void SetRunningTask(bool running);

signals:
    void update_status();

private:
    QTabWidget* m_pTabs;
    bool m_bRunning = false;
};
