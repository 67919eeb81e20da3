#pragma once
// The "Signal Source" page of the wall page's resource column: the online
// decoding devices that drive the current wall's screens with their input
// ports, to drag onto wall panes or free screens. Device, channel and wall
// changes rebuild it once per burst of events.

#include <QString>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>

#include "observer.h"
#include "records_device.h"
#include "records_event.h"
#include "svc_types.h"

class TreeModel;
class TreeViewEx;
namespace Ui {
class WallLocalChn;
}

class WallLocalChn : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    // Shows the wall's signal sources (re-reads the wall and its devices).
    void SetWall(WALL_ID wallId);
    WALL_ID GetWallId() const { return m_wallId.load(std::memory_order_relaxed); }
    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const;

    // On the service's thread: only wakes the UI thread.
    void OnServiceEvent(CEventBean* event) override;

    // The picture of an input port by its interface and state; empty for an unknown interface.
    static QString PortIcon(int interfaceType, bool online);

signals:
    void update_signal();

public slots:
    void OnUpdate();
    void on_Filter(QString str);

private:
    void BuildTree();

    Ui::WallLocalChn* ui;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    std::map<long long, CDeviceBean> m_devices; // ascending by id
    std::list<CChannelBean> m_chnList; // the ports of the device being added
    // Read on the service's thread.
    std::atomic<long long> m_wallId{-1};
    // Set by the first event of a burst, cleared when the rebuild starts.
    std::atomic<bool> m_bUpdatePending{false};
};
