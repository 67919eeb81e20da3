#pragma once
// Stand-in for the task management window of the recording-download
// subsystem until that subsystem is built: the same interface, two empty
// tabs and a count of running downloads. The real window replaces this file.

#include "kit/dialog_ex.h"

class QTabWidget;

class TaskWindow : public DialogEx {
    Q_OBJECT

public:
    enum Tab { TAB_RECORDING_DOWNLOAD = 1, TAB_BATCH_CONFIG = 2 };

    explicit TaskWindow(QWidget* parent = nullptr);

    // 1 the Recording Download tab, 2 the Batch Configuration tab; other values change nothing.
    void ShowTab(int tab);
    int CurrentTab() const;
    // True while a recording download is downloading or waiting.
    bool HasRunningTask() const { return m_nRunning > 0; }
    void StopRunningTasks();

    // The download subsystem's task events end here; until it exists, the
    // count is set directly.
    void SetRunningTaskCount(int count);

signals:
    void update_status();

private:
    QTabWidget* m_pTabs = nullptr;
    int m_nRunning = 0;
};
