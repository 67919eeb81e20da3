#pragma once
// The "User Info" dialog: adds or edits one account with its level, name,
// password and rights. The permission table on the left holds the menu and
// resource permissions; for the row in hand the camera and device trees on
// the right hold the resources. Nothing is saved before OK.
//
// What a resource list holds depends on the level shown: for Super
// Administrators and Administrators the resources not ticked (an empty list
// ticks every one), for Operators the ticked ones.

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSet>

#include <list>

#include "kit/dialog_ex.h"
#include "records_session.h"
#include "user/permission_row.h"

class PrivilegeModel;
class QTabWidget;

namespace Ui {
class UserInfo;
}

class UserInfo : public DialogEx {
    Q_OBJECT

public:
    // A null account adds one; otherwise the dialog edits a copy of it.
    explicit UserInfo(const CUserBean* account, QWidget* parent = nullptr);
    ~UserInfo() override;

    // "Super Administrator", "Administrator", "Operator"; empty for any other level.
    static QString GetUserLevelName(int level);
    // The permission table's name of a permission id; empty for an unknown one.
    static QString GetPermissionName(int id);

    // The account as the dialog would send it.
    const CUserBean& Account() const { return m_account; }
    PrivilegeModel* Model() const { return m_permissionModel; }
    QTabWidget* ResourceTabs() const { return m_resourceTabs; }

    void LoadPermissionList(int level, bool resetDefaults);
    void ShowPermissionTabs(bool device, bool camera);
    void GetTreeDeviceIds(std::list<long long>& ids) const;
    void GetTreeChannelIds(std::list<long long>& ids) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(QModelIndex index);
    void OnClickCheck(QModelIndex index);
    void OnSelCamera();
    void OnSelDevice();

private:
    enum TreeKind { CameraTree, DeviceTree };
    // Shows the stored resources of the current permission in a tree; false
    // when the permission has no number for the tree's variant.
    bool FillTree(TreeKind tree);
    // Stores a tree's ticks for the current permission.
    void StoreTree(TreeKind tree);
    static QList<int> Variants(int id, bool building);

    Ui::UserInfo* ui;
    PrivilegeModel* m_permissionModel = nullptr;
    QList<PermissionRow> m_permissionRows;
    QTabWidget* m_resourceTabs = nullptr;
    CUserBean m_account;
    CUserBean m_self;
    bool m_addMode = true;
    bool m_notOperator = true;
    bool m_editingSelf = false;
    int m_currentPermission = -1;
};
