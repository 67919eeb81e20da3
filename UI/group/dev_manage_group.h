#pragma once
// The camera group list of the device management page: every group as a
// flat tree; add, rename and delete groups; a click on a group tells the
// group contents page. The list follows the service's group events.

#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "svc_types.h"

class QPushButton;
class TreeModel;
class TreeViewEx;

class DevManageGroup : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    // Editing needs permission 28.
    void UpdatePermission();
    // The rename and delete flows of the node buttons and the tool bar.
    void ModifyGroup(qint64 id);
    void DeleteGroup(qint64 id);

    TreeViewEx* GetTreeView() const { return m_pTree; }
    TreeModel* GetTreeModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

public slots:
    void refreshGroupList();

signals:
    void sendGroupId(ORG_ID id);
    void report_event(int type); // from the library thread

private slots:
    void groupEventReport(int type);
    void on_oAddGroupBtn_clicked();
    void on_oModifyGroupBtn_clicked();
    void on_oDelGroupBtn_clicked();
    void OnPushTreeItemButton(long button, QModelIndex& index);

private:
    // A name equal to the shown name of the default group is taken.
    bool NameIsFree(const QString& name) const;

    TreeViewEx* m_pTree;
    TreeModel* m_pModel;
    QPushButton* m_pAddBtn;
    QPushButton* m_pModifyBtn;
    QPushButton* m_pDelBtn;
};
