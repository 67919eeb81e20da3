#pragma once
// Base of the four cloud device tables: a tool bar (count label, buttons, a
// search box or a status filter) over a table of cloud devices. Holds the rows
// and the operations every table shares: they act on the checked ids (one
// device for edit, share, configuration, remote configuration and restart;
// one or more for delete, managing and time synchronisation).

#include <list>

#include <QList>
#include <QWidget>

#include "cloud/cloud_models.h"
#include "svc_types.h"

class CloudTimeSyncThread;
class QAction;
class QComboBox;
class QLabel;
class QTableView;

class CloudTablePage : public QWidget {
    Q_OBJECT

public:
    struct Button {
        const char* name;
        const char* text; // translated in the page's context
        const char* icon;
        const char* hover;
        bool hidden;
    };
    struct Config {
        int listKind; // tagDevCloudType
        bool shared;
        const char* countText; // "...(%1)" after LoadDevices
        const char* countTextAdded; // after SetDevices
    };

    explicit CloudTablePage(const Config& config, QWidget* parent = nullptr);
    ~CloudTablePage() override;

    // Reads the table's list from the service; clears the checks.
    void LoadDevices();
    // Shows a list read by the caller; the checks stay unless told otherwise.
    void SetDevices(const std::list<CDeviceBean>& devices, bool clearChecked);
    // The managed count the limit of 64 starts from (management tables).
    void SetDevices(const std::list<CDeviceBean>& devices, qint64 managedCount, bool clearChecked);
    int GetDeviceCount() const { return m_rows.size(); }
    qint64 GetManagedCount() const { return m_managedCount; }

    void SetTableVisible(bool visible);
    bool IsTableVisible() const;

    CloudModelBase* GetModel() const { return m_pModel; }
    QTableView* GetView() const { return m_pView; }
    const QList<CloudRow>& Rows() const { return m_rows; }
    CloudTimeSyncThread* GetTimeSyncThread() const { return m_pTimeSync; }

signals:
    void click_AddBtn();
    void click_title();
    void devManage_sig(std::list<DEV_ID> oDevIdlist, bool bIsMange);

public slots:
    void upateCheckedList(CHN_ID id);

protected:
    // Lays out the tool bar and the table; the model is made over the rows.
    void Build(const QList<Button>& buttons, bool statusFilter, QTableView* view, CloudModelBase* model,
        const QList<int>& widths);
    // The tool bar watches presses on itself (click_title).
    void WatchToolBar();
    void StartTimeSync();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool ExactlyOneChecked() const;
    bool AnyChecked() const;
    // The first row (list order) of a checked id; null for a stale id.
    const CloudRow* CheckedRow() const;
    std::list<DEV_ID> CheckedList() const;

    void Edit();
    void Delete();
    void Share();
    void Records();
    void Configure();
    void RemoteConfigure();
    void Restart();
    void TimeSync();
    void CancelManage(bool clearChecks);
    void AddManage();
    void ShowContextMenu();
    void FilterByStatus(const QString& text);

    QList<CloudRow> m_rows;
    CloudModelBase* m_pModel = nullptr;
    QTableView* m_pView = nullptr;
    QLabel* m_pCount = nullptr;

private slots:
    void TimeSyncfinished();

private:
    void ShowCount(bool added);

    Config m_config;
    qint64 m_managedCount = 0;
    CloudTimeSyncThread* m_pTimeSync = nullptr;
    QAction* m_pConfigAction = nullptr;
    QAction* m_pRestartAction = nullptr;
    QWidget* m_pToolBar = nullptr;
};
