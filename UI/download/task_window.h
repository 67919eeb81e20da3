#pragma once
// The "Task Management" window: the recording downloads the service runs for
// this client (a row per task from its first report on, with progress, stop,
// resume, play, reveal and delete) and the batch configurations of recording
// schedules (a task per copy with a row per device and its result). It takes
// the service's task events from an inbox that may have listened before the
// window was built, handles them whether shown or not, and announces created,
// stopped and completed downloads in pop-ups.

#include <QList>

#include <functional>

#include "download/task_event.h"
#include "kit/dialog_ex.h"
#include "records_event.h"

class DownloadInfoModel;
class DownloadTaskItem;
class QButtonGroup;
class RecDownloadTableView;
class TaskEventInbox;
class TaskTreeModel;
class TaskTreeViewEx;

namespace Ui {
class TaskWindow;
}

class TaskWindow : public DialogEx {
    Q_OBJECT

public:
    enum Tab { TAB_RECORDING_DOWNLOAD = 1, TAB_BATCH_CONFIG = 2 };

    // Takes its events from `inbox`, which outlives it; without one it makes
    // and listens through its own.
    explicit TaskWindow(QWidget* parent = nullptr, TaskEventInbox* inbox = nullptr);
    ~TaskWindow() override;

    // 1 the Recording Download tab, 2 the Batch Configuration tab; other
    // values change nothing. The window itself is not shown.
    void ShowTab(int tab);
    int CurrentTab() const;

    // True while a recording download is downloading or waiting.
    bool HasRunningTask() const;
    // Asks the service to stop every download that is downloading or waiting.
    void StopRunningTasks();

    // The download rows, newest first.
    const QList<DownloadTaskItem*>& DownloadTasks() const { return m_tasks; }
    DownloadInfoModel* DownloadModel() const { return m_pDownloadModel; }
    RecDownloadTableView* DownloadTable() const;

    // Batch configurations: a started task with its devices, one device's result.
    void AddConfigTask(int taskId, const std::list<long long>& devIds);
    void UpdateConfigResult(int taskId, long long devId, int result);
    TaskTreeViewEx* BatchTree() const;
    TaskTreeModel* BatchModel() const { return m_pBatchModel; }

    // Opens a file or folder with the desktop's application.
    static void OpenLocalPath(const QString& path);
    // How a file is shown in the desktop's file browser (0 when it was);
    // replaceable for tests.
    using FileRevealer = std::function<int(const QString& file)>;
    static void SetFileRevealer(FileRevealer revealer);

    // As the service's thread would: the event goes into the inbox.
    void OnServiceEvent(CEventBean* event);

signals:
    void check_event();
    // After every task event handled.
    void update_status();

public slots:
    // Handles every event waiting in the inbox, in order.
    void TakeReports();

private slots:
    void onEventReport(const TaskEvent& event);
    void on_pushButton_CleanFinishedTask_clicked();
    void on_pushButtonStopAll_clicked();
    void on_pushButtonClose_clicked();
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void OnBtnOpeartor(int row, int column);
    void OnBtnOpenFolderAndDel(int row, int column);
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();

private:
    void OnDownloadEvent(const CDownloadTaskBean& task);
    int RowOf(quint32 taskId) const;
    void RemoveTaskRow(int row);
    void Resume(const DownloadTaskItem& item);
    void RevealFile(const DownloadTaskItem& item);
    // A failed service call: its text in a pop-up.
    static void ShowFailure(int code);

    Ui::TaskWindow* ui;
    QButtonGroup* m_pTabGroup;
    QList<DownloadTaskItem*> m_tasks;
    DownloadInfoModel* m_pDownloadModel;
    TaskTreeModel* m_pBatchModel;
    TaskEventInbox* m_pInbox;
    // The inbox made by the window itself, when it was given none.
    TaskEventInbox* m_pOwnInbox = nullptr;
};
