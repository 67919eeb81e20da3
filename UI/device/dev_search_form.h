#pragma once
// The "Online Device" panel below a device table: while shown it has the
// service discover devices on the local network, lists what answers, drops
// what stops answering, marks what is registered, and hands checked devices
// to its host tab for adding. Search type 0 takes encoding devices, 1 decoders.

#include <QList>

#include <atomic>

#include "device/discovery_index.h"
#include "kit/waitingdlg.h"
#include "observer.h"
#include "records_device.h"
#include "records_devmgmt.h"

class OnLineDevModelEx;
class QAction;
class QMenu;
class QTableView;
class QTimer;

namespace Ui {
class DevSearchForm;
}

class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean> {
    Q_OBJECT

public:
    // Answers enter the table at once during the first period after a start.
    static constexpr int kPeriodMs = 15000;

    explicit DevSearchForm(QWidget* parent = nullptr);
    ~DevSearchForm() override;

    void SetSearchType(int type);
    int GetSearchType() const { return m_searchType; }
    void SetTableVisible(bool visible);
    bool IsTableVisible() const;
    // Add, Refresh and Search Config need permission 28.
    void UpdatePermission();
    // Asks the service again which found devices are registered.
    void RefreshAddedState();

    // The found devices as the table shows them, in row order.
    const QList<COnlineDevBean>& GetDisplayed() const { return m_displayed; }
    OnLineDevModelEx* GetModel() const { return m_pModel; }
    QTableView* GetTableView() const;
    bool IsLiveAdd() const { return m_liveAdd; }

    // Library thread.
    void OnServiceEvent(CDiscoveryBean* bean) override;

    // The settings of a probe, read before each.
    struct SendProbeParam {
        int autoFlag = 0;
        int segmentFlag = 0;
        QString startAddress;
        QString endAddress;
    };
    // Runs on the thread pool.
    static void ProbeWorker(SendProbeParam param);
    // The subnet mask proposed for an address by its first part.
    static QString ProposedMask(const QString& address);
    // The hosts' divider button: an arrow down while the panel is open, up while collapsed.
    static QString DividerStyle(bool shown);

signals:
    void updateDate_sig(const CDiscoveryBean& bean);
    void add_to_group(ORG_ID groupId, QList<CDeviceBean>& devices);
    void click_title();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onLineDevUpdate_slot(const CDiscoveryBean& bean);
    void mouseEnterOnlineView(const QModelIndex& index);
    void onOnlineTableViewHeaderClicked(int column);
    void show_OnlineViewContextMenu(const QPoint& pos);
    void onLineDevFilter(const QString& text);
    void doEditNetworkAddress();
    void doBrowseWebPage();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void OnTimeOut();
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();
    void UpdateOnlineTitle();

private:
    void InitSearchConfig();
    void StartProbe();
    void RestartDiscovery();
    // Asks DevCheckExist for the rows that need it (all, or the new ones).
    void QueryAdded(bool all);
    // The checked rows as device records with the credentials to use; empty
    // when nothing is to be added. `collected` receives the rows taken.
    void CollectCheckedDevices(QList<CDeviceBean>& out, QList<CDiscoveryBean>* collected);
    void ClearChecks(const QList<CDiscoveryBean>& rows);
    void HandOver(ORG_ID groupId, QList<CDeviceBean>& devices, const QList<CDiscoveryBean>& rows);
    const COnlineDevBean* CurrentEntry() const;

    Ui::DevSearchForm* ui;
    int m_searchType = 0;
    std::atomic<bool> m_shown { false };
    bool m_liveAdd = false;
    QList<COnlineDevBean> m_displayed;
    DiscoveryIndex m_displayedIndex;
    QList<CDiscoveryBean> m_seen;
    DiscoveryIndex m_seenIndex;
    OnLineDevModelEx* m_pModel;
    QAction* m_pWebAction;
    QMenu* m_pAddMenu = nullptr;
    QTimer* m_pTimer;
    QTimer* m_pTitleTimer; // answers of one burst update the title once
};
