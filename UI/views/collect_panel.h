#pragma once
// The favourites tree: "My Favorites" with folders nested below it to level
// 10, each with the channels bound to it. Folders are created and renamed in
// place; channels are added through the add-channels dialog or a device
// tree's star and removed from here. The tree follows the service's
// favourites events while it is shown, one rebuild per burst.

#include <atomic>

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "service_manager.h"

class QFrame;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;
class COrgBean;

class CollectPanel : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // Node buttons of folder nodes.
    enum { BTN_NEW_FOLDER = 0, BTN_RENAME = 1 };
    static constexpr int kMaxLevel = 10;
    static constexpr int kRefreshDelayMs = 500;

    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    // Service library thread: notes a favourites change while shown.
    void OnServiceEvent(CEventBean* event) override;

    void SetDragEnabled(bool drag, bool allowOffline, bool allowParents);
    void SetCheckable(bool checkable);
    void SetModuleType(int moduleType);
    int GetModuleType() const { return m_nModuleType; }
    // The checked channels, each once; false (and with showTip a hint) when none.
    bool GetCheckedChns(QList<CHN_ID>& ids, bool showTip);
    void SetCheckedChns(QList<CHN_ID>& ids, int nodeTypeMask, bool flag);
    void UncheckAll();
    void HideButtonBar();

    TreeModel* GetTreeModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }
    bool IsRefreshPending() const { return m_bRefresh; }
    int GetRebuildCount() const { return m_nRebuilds; } // completed rebuilds

signals:
    void connect_live(QModelIndex& index);
    void click_left_button(long buttonId, QModelIndex& index);
    void select_chn(CHN_ID id);
    void check_changed();
    void report_event();

public slots:
    void ResetModel();
    void OnMultiAddChns(ORG_ID folder, QList<CHN_ID>& ids);
    void OnMutiDeleteCollection();
    void OnDoubleClickItem(QModelIndex& index);
    void OnLeftButtonClieck(long buttonId, QModelIndex& index);
    void ChangeCollectName(const QModelIndex& index, const QVariant& value);
    void OnEventReport();
    void OnAddOneChn(CHN_ID id);
    void OnOpenAddChnDialog();
    void OnFilter(const QString& keyword);
    void OnDeleteOneChn(CHN_ID id);
    void OnMouseOverTreeButton(int buttonId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    TreeItem* AddFolderNode(const COrgBean& org, TreeItem* parentItem, bool renamable);
    void LoadFolder(TreeItem* folderItem);
    void AddSubFolder(const QModelIndex& index);
    int LevelOf(const QModelIndex& index) const;
    void OpenEditor();
    void OnEditorClosed(int hint);
    bool HasSubFolder(const TreeItem* item) const;
    void DeleteFolders(const QList<TreeItem*>& folders);
    void DelChnsFromFolder(qint64 folder, const QList<qint64>& ids);

    QFrame* m_pBar = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    bool m_bCheckable = false;
    int m_nModuleType = 1;
    // Read by the call-back on the library's thread.
    std::atomic<bool> m_bShown { false };
    // A rebuild is scheduled or a name editor is open: events schedule nothing.
    bool m_bRefresh = false;
    bool m_bEditing = false;
    int m_nRebuilds = 0;
};
