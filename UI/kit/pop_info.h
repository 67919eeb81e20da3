#pragma once
// The notification pop-up: every window reports the outcome of an operation
// through it. Messages queue up and show one at a time at the bottom-right
// corner of the main window's screen, each for one step (3000 ms) or until
// "Next"; every shown or flushed message is handed on to the history.

#include <QDialog>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <functional>
#include <list>
#include <string>

class CBatchTaskResult;
class QTimer;

namespace Ui {
class PopInfo;
}

// One notification; a plain copyable value.
struct PopMsg {
    enum Type {
        TYPE_FAILURE = 0, // failure or alarm text
        TYPE_INFO = 1,
        TYPE_FILE = 2, // a file was written: "Open Folder"
        TYPE_TASK = 3, // a task started or ended: "View Task"
    };

    PopMsg() = default;
    // Stamps the time and cuts the text to 720 px of the application font.
    PopMsg(int type, const QString& text, const std::string& folder = std::string(), int taskType = -1,
        const std::string& file = std::string());

    int nType = TYPE_INFO;
    QString strMsg;
    QString strTime; // "hh:mm:ss"
    std::string strFolder; // UTF-8; type 2: folder of the written file
    int lTaskType = -1; // type 3: 1 recording download, 2 batch configuration
    std::string strFile; // UTF-8; type 2: the written file
};

Q_DECLARE_METATYPE(PopMsg)

class PopInfo : public QDialog {
    Q_OBJECT

public:
    static PopInfo* GetInstance();
    static void DelInstance();
    ~PopInfo() override;

    // Queues a copy and returns at once. Dropped (and logged) while no main
    // window is registered.
    void ShowMsg(const PopMsg& msg);
    // A failure summary when any item failed; with showSuccess, "Operation
    // succeeded." when none did.
    void ShowBatchResult(const std::list<CBatchTaskResult>& results, bool showSuccess);

    // The main window registers itself and its screen's available width each
    // time it maximises; a null frame unregisters it.
    void SetMainFrame(QWidget* frame, int screenWidth);
    QWidget* GetMainFrame() const { return m_pMainFrame; }

    // Time each message stays on screen; 3000 ms.
    void SetStepInterval(int ms);
    int GetStepInterval() const;
    int GetPendingCount() const { return m_listMsg.size(); }

    // Opens the platform's file browser at a written file; replaceable for tests.
    using FileOpener = std::function<void(const QString& file)>;
    static void SetFileOpener(FileOpener opener);

signals:
    void already_show_msg(PopMsg& msg);
    void show_history();
    void show_task(int lTaskType);

public slots:
    void OnTimeout();

private slots:
    void on_btnHistory_clicked();
    void on_btnNext_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();

private:
    PopInfo();
    void PlaceAtCorner();

    static PopInfo* s_pInstance;

    Ui::PopInfo* ui;
    QList<PopMsg> m_listMsg;
    QTimer* m_pTimer;
    QString m_strFolder;
    int m_lTaskType = -1;
    std::string m_strFile;
    QPointer<QWidget> m_pMainFrame;
    int m_nScreenWidth = 0;
};
