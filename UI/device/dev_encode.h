#pragma once
// The encoding device tab: the registered cameras and recorders with live
// status, row buttons, search, the status window, time sync and, below a
// divider, the discovery panel. Adding and deleting run as tasks behind the
// waiting overlay; at most 64 encoding devices are registered.

#include <QList>

#include <list>

#include "kit/waitingdlg.h"
#include "observer.h"
#include "records_device.h"
#include "records_event.h"

class CStatusWindow;
class DevSearchForm;
class EncodeDevModelEx;
class DecodeManagerViewEx;
class QTimer;
class TimeSyncThread;

namespace Ui {
class DevEncode;
}

class DevEncode : public WaitTaskWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevEncode(QWidget* parent = nullptr);
    ~DevEncode() override;

    // Add, Delete and Status need permission 28.
    void UpdatePermission();
    void SetSearchPanelVisible(bool shown);

    // Library thread.
    void OnServiceEvent(CEventBean* event) override;

    const QList<CDeviceBean>& GetDevices() const { return m_devices; }
    EncodeDevModelEx* GetModel() const { return m_pModel; }
    DecodeManagerViewEx* GetTableView() const;
    DevSearchForm* GetSearchForm() const;
    CStatusWindow* GetStatusWindow() const { return m_pStatusWindow; }
    TimeSyncThread* GetTimeSyncThread() const { return m_pTimeSync; }

signals:
    void dev_status_changed(qint64 devId, int status);
    void refresh_all();
    void notifyBindedFullChn();

protected:
    void OnTaskDone(int result, TaskThread* thread) override;

private slots:
    void OnRefreshAllDelay();
    void OnRefreshDevStatus();
    void OnRefreshAll();
    void OnDevStatusChanged(qint64 devId, int status);
    void OnNotifyBindedFullChn();
    void on_oAddEncDevBtn_clicked();
    void on_oModifyEncDevBtn_clicked();
    void on_oDelBtn_clicked();
    void OnOpenConfig();
    void on_btnShowStatus_clicked();
    void on_pushButton_clicked();
    void on_oEncTableView_doubleClicked(const QModelIndex& index);
    void onEncTableViewHeaderClicked(int column);
    void mouseEnterEncView(const QModelIndex& index);
    void onFilter(const QString& text);
    void addToGroup_slot(ORG_ID groupId, QList<CDeviceBean>& devices);
    void doRestart();
    void doRemoteConfig();
    void on_btnTimeSync_clicked();
    void TimeSyncfinished();

private:
    // The number of registered encoding devices; -1, after telling the operator, when it cannot be had.
    int RegisteredCount();
    void EditOne();
    void EditBatch();
    // The device word's right (configuration, time sync); false with the code when the query failed.
    static bool HasDeviceRight(qint64 devId, int right, int* failure);

    Ui::DevEncode* ui;
    QList<CDeviceBean> m_devices;
    EncodeDevModelEx* m_pModel;
    CStatusWindow* m_pStatusWindow;
    TimeSyncThread* m_pTimeSync;
    QTimer* m_pReloadTimer;
    QTimer* m_pRepaintTimer;
    bool m_bReloadPending = false;
    bool m_bRepaintPending = false;
    // Devices whose time-sync right could not be asked, reported with the run's results.
    std::list<CBatchTaskResult> m_syncRefused;
};
