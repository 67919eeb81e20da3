#pragma once
// The device and channel tree through which pages pick devices and channels:
// a keyword box over the organisations, devices and channels of the site,
// with online counts in the names, optional check boxes, node buttons and
// drags. Every step of building the tree is a virtual hook, so that pages
// filter devices and channels, add buttons and status icons or take their
// channels from elsewhere. The tree is rebuilt when the service reports
// changed device data, at most once per burst, keeping checks, expansion,
// the current node and the keyword.

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <list>

#include "kit/tree_item.h"
#include "kit/tree_item_bean.h"
#include "observer.h"
#include "records_device.h"
#include "records_event.h"
#include "svc_types.h"

class TreeModel;
class TreeViewEx;
class QHideEvent;
class QShowEvent;

namespace Ui {
class DevicePanel;
}

// Ids of the node buttons, the same in every panel.
enum TREE_NODE_BUTTON_E {
    TREE_BTN_ADD_FAVORITE = 0,
    TREE_BTN_DEL_FAVORITE = 1,
    TREE_BTN_REFRESH = 2,
    TREE_BTN_REFRESHING = 3
};

class DevicePanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevicePanel(QWidget* parent = nullptr);
    ~DevicePanel() override;

    // Check boxes, drags (offline nodes and nodes with children on their
    // own too when allowed); resets the keyword and rebuilds at once.
    void SetTreeMode(bool checkable, bool drag, bool allowOffline, bool allowParents);
    // Rebuilds at once, resetting the keyword.
    void ReloadTree();
    // Rebuilds 500 ms from now unless a rebuild is already due.
    void RequestRefresh();

    // Checked devices / channels in tree order; with showTip an empty
    // result is explained in a hint pop-up.
    bool GetCheckedDevs(QList<DEV_ID>& ids, bool showTip);
    // Video, decoding, alarm input and output, audio, alarm point, door.
    bool GetCheckedChns(QList<CHN_ID>& ids, bool showTip);
    void SetCheckedChns(QList<CHN_ID>& ids, int nodeTypeMask, bool flag);
    void UncheckAll();
    // Undoes the last check change (for callers that enforce a limit).
    void RestoreCheckState();
    // The current node's id when its node type is exactly nodeType, else -1.
    qlonglong GetCurrentId(int nodeType) const;

    TreeModel* GetTreeModel() const { return m_pTreeModel; }
    TreeViewEx* GetTreeView() const;

    // Tree icon of a device by type, online state and update notice.
    static QString GetDeviceIconPath(const CDeviceBean& dev);
    // Node type of a channel kind; 0 for a kind that gets no node.
    static int GetChannelNodeType(const CChannelBean& chn);

    // Observer call-back on the service's thread: only signals the UI thread.
    void OnServiceEvent(CEventBean* event) override;

signals:
    void report_event();
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    void refresh_device_chn(DEV_ID id);

public slots:
    void OnSetSelectChn(CHN_ID id);

private slots:
    void onEventReport();
    void OnRefreshTree();

protected slots:
    virtual void onTreeItemLeftClicked(long buttonId, QModelIndex& index);
    virtual void onTreeItemDoubleClicked(QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos);
    virtual void OnMouseOverTreeButton(int buttonId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Building hooks, in the order a rebuild meets them.
    virtual void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels);
    virtual bool IsDeviceShown(const CDeviceBean& dev, bool& force);
    virtual bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons);
    virtual bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons);
    virtual bool GetDeviceButtons(
        const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons);
    virtual bool IsShowDeviceNode(bool force, unsigned channelCount, int devType);
    virtual bool IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev);
    virtual void RefreshTree(bool reset);
    virtual void LoadRootNodes();
    virtual TreeItem* AddChannelNode(const CChannelBean& chn, TreeItem* parentItem);
    virtual TreeItem* AddOrgNode(const COrgBean& org, TreeItem* parentItem, int* online, int* total);

    void AddDeviceNode(const CDeviceBean& dev, TreeItem* parentItem, int* online, int* total);

    // A failed service query while building: during a rebuild only the
    // first code is kept and shown once the rebuild ends; otherwise it is
    // shown at once.
    void ReportQueryFailure(int code);
    // DevGetElement, answered from a cache that lives for one rebuild.
    int GetDeviceOnce(DEV_ID devId, CDeviceBean& dev);
    // Appends "(online/total)" to a node's name when counts in names is on.
    void AppendCounts(TreeItem* item, int online, int total) const;
    bool IsRefreshing() const { return m_nRefreshDepth > 0; }

    // Organisation and device names carry "(online/total)".
    bool m_bShowCount = true;
    // Rebuilds after group list changes too (logical trees).
    void FollowGroupList() { m_bFollowGroups.store(true, std::memory_order_relaxed); }

private:
    // Keyword from the search box. A plain member connected by pointer: as
    // a slot its name would send the form's connectSlotsByName looking for
    // an object called "Filter".
    void on_Filter(const QString& text);
    void ShowPopup(int type, const QString& text) const;

    Ui::DevicePanel* ui;
    QString m_strFilter;
    bool m_bRefreshPending = false;
    TreeModel* m_pTreeModel = nullptr;
    // Written on the UI thread, read on the service's event thread.
    std::atomic<bool> m_bShown{false};
    // Logical trees also follow the group list; read on the service's event thread.
    std::atomic<bool> m_bFollowGroups{false};

    int m_nRefreshDepth = 0;
    int m_nFirstError = SVC_OK;
    struct CachedDevice {
        int result = 0;
        CDeviceBean dev;
    };
    QHash<DEV_ID, CachedDevice> m_devCache;
};
