#pragma once
// The camera group list of the device management page: the groups as a
// tree; picking one tells the group contents page. Groups are added here;
// renaming and deleting them come with the group management itself.

#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "svc_types.h"

class CustomIconBtn;
class TreeModel;
class TreeViewEx;
class QTimer;

class DevManageGroup : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    // Editing needs permission 28.
    void UpdatePermission();
    void LoadGroups();

    TreeViewEx* GetTreeView() const { return m_pTree; }
    TreeModel* GetTreeModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    void sendGroupId(ORG_ID id);
    void groups_changed(); // from the library thread

private slots:
    void OnAddGroup();
    void OnGroupPressed(const QModelIndex& index);

private:
    TreeViewEx* m_pTree;
    TreeModel* m_pModel;
    CustomIconBtn* m_pAddBtn;
    CustomIconBtn* m_pDelBtn;
    CustomIconBtn* m_pModifyBtn;
    QTimer* m_pReload;
};
