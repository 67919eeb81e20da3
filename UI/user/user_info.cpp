/*
 * Dialog that adds or edits one account: its level, name, password and the permissions it holds,
 * each resource permission with the cameras or devices it covers. The working copy is m_account;
 * ticking a permission row, ticking tree nodes, the header toggle and a level change all write its
 * menuPermissions and resourcePermissions, and OK sends that copy to the service. A permission id
 * maps through ConvertPermToNormal to one number per variant, camera or device, a negative number
 * meaning the variant has none. For levels other than Operator the stored resource ids are the
 * ones left unticked, for an Operator the ones ticked.
 */
#include "user/user_info.h"

#include <QHeaderView>
#include <QListView>
#include <QTabWidget>

#include <algorithm>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/no_focus_delegate.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "ui_user_info.h"
#include "user/privilege_model.h"

namespace {

// Rows an Operator is never given: editing maps, device management,
// recording schedules, user management and client configuration.
bool IsOperatorExcluded(int id)
{
    return id == PERMISSION_ID_EDIT_EMAP || id == PERMISSION_ID_DEVICE_MANAGEMENT
        || id == PERMISSION_ID_RECORD_SCHEDULE || id == PERMISSION_ID_USER_MANAGEMENT
        || id == PERMISSION_ID_CLIENT_CONFIG;
}

bool HasTwoTrees(int id)
{
    // Permissions shown with both a device and a camera tab, each tree stored under its own
    // number.
    return id == PERMISSION_ID_TWO_WAY_AUDIO || id == PERMISSION_ID_ALARM_CONFIG;
}

bool HasDeviceTreeOnly(int id)
{
    // Permissions shown with the device tab alone.
    return id == PERMISSION_ID_DEVICE_CONFIG || id == PERMISSION_ID_TIME_SYNC;
}

bool HasNoTree(int id)
{
    // Permissions that choose no resources: selecting one hides both tabs.
    switch (id) {
    case PERMISSION_ID_EDIT_EMAP:
    case PERMISSION_ID_QV_WALL:
    case PERMISSION_ID_DEVICE_MANAGEMENT:
    case PERMISSION_ID_ALARM_ACK:
    case PERMISSION_ID_USER_MANAGEMENT:
    case PERMISSION_ID_CLIENT_CONFIG:
    case PERMISSION_ID_EXIT:
    case PERMISSION_ID_PEOPLE_COUNTING:
        return true;
    default:
        return false;
    }
}

void ShowPopup(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// The ids a panel's GetCheckedChns (all channel kinds) or GetCheckedDevs
// gives, in no order: ticks that are only looked up need no tree-order walk.
QSet<long long> UserTickedIdSet(const DevicePanel* panel, bool channels)
{
    // For channels every channel node kind is read, not only video, so ticks of any kind count.
    const int mask = channels ? (TREE_NODE_VIDEO | TREE_NODE_DECODE | TREE_NODE_ALARM_IN | TREE_NODE_ALARM_OUT
                                    | TREE_NODE_AUDIO | TREE_NODE_CAM_AUDIO | TREE_NODE_ALARM_POINT | TREE_NODE_DOOR)
                              : TREE_NODE_DEVICE;
    QList<qint64> ids;
    panel->GetTreeModel()->GetCheckedIds(ids, mask, false, false);
    return QSet<long long>(ids.cbegin(), ids.cend());
}

template <typename List> QSet<long long> ToSet(const List& list)
{
    // Accepts a std::list or a QList of ids; reserving first avoids rehashing while inserting.
    QSet<long long> set;
    set.reserve(static_cast<int>(list.size()));
    for (long long id : list)
        set.insert(id);
    return set;
}

} // namespace

UserInfo::UserInfo(const CUserBean* account, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::UserInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->editUsername->SetInputType(CustomEdit::InputIdentifier, 32, 1);
    ui->editPassword->SetInputType(CustomEdit::InputPassword, 32, 0);
    ui->editConfirm->SetInputType(CustomEdit::InputPassword, 32, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oCamera->SetTreeMode(true, false, false, false);
    ui->oDevice->SetTreeMode(true, false, false, false);

    // The tab widget holds the two tree panels; ShowPermissionTabs moves them in and out of it.
    m_resourceTabs = new QTabWidget;
    m_resourceTabs->setObjectName(QStringLiteral("resourceTabs"));
    ui->verticalLayout->addWidget(m_resourceTabs);

    // The model reads m_permissionRows by pointer, so rows are rebuilt in place and followed by
    // Reset.
    m_permissionModel = new PrivilegeModel(ui->oPrivilege, &m_permissionRows, this);
    ui->oPrivilege->setModel(m_permissionModel);
    ui->oPrivilege->setItemDelegate(new NoFocusDelegate(ui->oPrivilege));
    ui->oPrivilege->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->oPrivilege->setColumnWidth(0, 25);
    // Column 1 holds nothing and gets no width.
    ui->oPrivilege->setColumnWidth(1, 0);
    ui->oPrivilege->setColumnWidth(2, 100);

    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->cbUserLevel->setView(new QListView(ui->cbUserLevel));

    if (const int rc = CServiceManager::GetInstance()->SessionQueryUserInfo(m_self)) {
        // Without the own account no level can be offered: OK stays refused.
        ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        // With Operator and no name the level loops below offer nothing, since no level lies
        // beyond Operator and the own-name match cannot hold, so no level can be chosen and OK is
        // refused.
        m_self = CUserBean();
        m_self.userLevel = USER_LEVEL_OPERATOR;
    }
    m_editingSelf = false;
    if (account) {
        m_addMode = false;
        ui->btnOK->setText(tr("OK"));
        m_account = *account;
        // Matched by name, and only when the own name is known: editing oneself locks level and
        // name and, through LoadPermissionList, shows no permissions.
        if (!m_self.userName.empty() && m_account.userName == m_self.userName) {
            m_editingSelf = true;
            ui->cbUserLevel->setEnabled(false);
            ui->editUsername->setEnabled(false);
        }
        // Offered are the levels below the own, plus the own level when editing oneself: an
        // Administrator editing an Operator is offered Operator alone.
        for (int level = USER_LEVEL_SUPER_ADMIN; level <= USER_LEVEL_OPERATOR; ++level) {
            if (level > m_self.userLevel || (level == m_self.userLevel && m_editingSelf))
                ui->cbUserLevel->addItem(GetUserLevelName(level), level);
        }
        // If the account's level is not offered, findData gives -1, nothing is selected and OK is
        // refused.
        ui->cbUserLevel->setCurrentIndex(ui->cbUserLevel->findData(m_account.userLevel));
        ui->editUsername->setText(QString::fromStdString(m_account.userName));
        // Both fields hold the stored password text; on_btnOK_clicked encrypts again only if the
        // typed text differs from it.
        ui->editPassword->setText(QString::fromStdString(m_account.password));
        ui->editConfirm->setText(QString::fromStdString(m_account.password));
        // false keeps the account's permissions, except for a Super Administrator, whose defaults
        // are always loaded.
        LoadPermissionList(m_account.userLevel, false);
    } else {
        m_addMode = true;
        ui->btnOK->setText(tr("Add"));
        for (int level = USER_LEVEL_SUPER_ADMIN; level <= USER_LEVEL_OPERATOR; ++level) {
            if (level > m_self.userLevel)
                ui->cbUserLevel->addItem(GetUserLevelName(level), level);
        }
        // The first offered level is the default; with none, -1 leaves OK refused.
        ui->cbUserLevel->setCurrentIndex(ui->cbUserLevel->count() > 0 ? 0 : -1);
        const int first = ui->cbUserLevel->count() > 0 ? ui->cbUserLevel->itemData(0).toInt() : USER_LEVEL_OPERATOR;
        LoadPermissionList(first, true);
    }

    connect(ui->oPrivilege, &QTableView::entered, this, &UserInfo::mouseEnterView);
    connect(ui->oPrivilege->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &UserInfo::onTableViewHeaderClicked);
    connect(ui->oPrivilege, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(ui->oPrivilege, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    // Only a changed tick stores resources: a click that merely selects a
    // node grants nothing.
    connect(ui->oCamera, &DevicePanel::check_changed, this, &UserInfo::OnSelCamera);
    connect(ui->oDevice, &DevicePanel::check_changed, this, &UserInfo::OnSelDevice);
    connect(ui->cbUserLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &UserInfo::OnUserLevelChanged);

    // No row is chosen yet, so the tree handlers have no permission to store under until a row is
    // clicked.
    m_currentPermission = -1;
    ui->oDevice->hide();
    ui->oCamera->hide();
    m_resourceTabs->hide();
}

UserInfo::~UserInfo()
{
    delete ui;
}

QString UserInfo::GetUserLevelName(int level)
{
    switch (level) {
    case USER_LEVEL_SUPER_ADMIN:
        return tr("Super Administrator");
    case USER_LEVEL_ADMIN:
        return tr("Administrator");
    case USER_LEVEL_OPERATOR:
        return tr("Operator");
    default:
        return QString();
    }
}

QString UserInfo::GetPermissionName(int id)
{
    switch (id) {
    case 100:
        return tr("Live View");
    case 101:
        return tr("PTZ Control");
    case 102:
        return tr("Snapshot");
    case 103:
        return tr("Local Recording");
    case 200:
        return tr("Play Local Recordings & Snapshots");
    case 201:
        return tr("Play Remote Recording");
    case 202:
        return tr("Download Remote Recording");
    case 300:
        return tr("Edit E-map");
    case 400:
        return tr("QV Video Wall");
    case 500:
        return tr("Two-way Audio");
    case 501:
        return tr("Broadcast");
    case 600:
        return tr("Group Management");
    case 601:
        return tr("Encoding Device Management");
    case 602:
        return tr("Decoding Device Management");
    case 603:
        return tr("Storage Device Management");
    case 604:
        return tr("Stream Media Server Management");
    case 605:
        return tr("Device Management");
    case 700:
        return tr("Device Configuration");
    case 701:
        return tr("Device Time Synchronization");
    case 800:
        return tr("Alarm Configuration");
    case 801:
        return tr("Alarm Acknowledgement");
    case 900:
        return tr("Recording Schedule");
    case 1000:
        return tr("User Management");
    case 1100:
        return tr("Client Configuration");
    case 1101: {
        CCustomizedInfo branding;
        // A failed read is only logged; the name is then built from the branding bean as it
        // stands.
        if (const int rc = SysConfigAccess::Get(branding))
            ORVANE_LOG(4, "GetSysConfig(branding) failed: %d; the exit right names no application", rc);
        return tr("Exit %1").arg(QString::fromStdString(branding.appName));
    }
    case 1200:
        return tr("People Counting");
    default:
        // An id without a name gets no text.
        return QString();
    }
}

QList<int> UserInfo::Variants(int id, bool building)
{
    // The defaults give Broadcast its device number too, where it has one.
    if (HasTwoTrees(id) || (building && id == PERMISSION_ID_BROADCAST))
        return { PERMISSION_VARIANT_CAMERA, PERMISSION_VARIANT_DEVICE };
    return { PERMISSION_VARIANT_CAMERA };
}

void UserInfo::LoadPermissionList(int level, bool resetDefaults)
{
    // m_notOperator decides whether tree ids are stored as ticked or as excluded, here and in
    // FillTree and StoreTree.
    m_notOperator = level != USER_LEVEL_OPERATOR;
    m_permissionRows.clear();
    // Editing oneself shows no rows and no ticks; m_account's permissions stay as loaded and OK
    // sends them unchanged.
    if (m_editingSelf) {
        m_permissionModel->TickedIds().clear();
        m_permissionModel->Reset();
        return;
    }
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int id = PERMISSION_CAPABILITY_SET[i];
        if (level == USER_LEVEL_OPERATOR && IsOperatorExcluded(id))
            continue;
        m_permissionRows.append({ id, GetPermissionName(id) });
    }
    // A Super Administrator always, and any level when asked (a new account or a level change),
    // gets the defaults: both lists cleared, then for levels other than Operator every
    // capability's numbers added with no resource ids, which for those levels means nothing
    // excluded. An Operator reset this way starts with no permissions.
    if (level == USER_LEVEL_SUPER_ADMIN || resetDefaults) {
        m_account.menuPermissions.clear();
        m_account.resourcePermissions.clear();
        for (int i = 0; m_notOperator && i < PERMISSION_CAPABILITY_COUNT; ++i) {
            const int id = PERMISSION_CAPABILITY_SET[i];
            for (int variant : Variants(id, true)) {
                const int n = CCommonUtil::ConvertPermToNormal(id, variant);
                if (n < 0)
                    continue;
                if (CCommonUtil::IsMenuPermissionType(id)) {
                    m_account.menuPermissions.push_back(n);
                } else if (!m_account.resourcePermissions.count(n)) {
                    CUserPermissionParam param;
                    param.permission = n;
                    m_account.resourcePermissions[n] = param;
                }
            }
        }
    }
    QList<int>& ticked = m_permissionModel->TickedIds();
    ticked.clear();
    for (const PermissionRow& row : qAsConst(m_permissionRows)) {
        // A row whose camera variant has no number is never ticked.
        if (CCommonUtil::ConvertPermToNormal(row.id, PERMISSION_VARIANT_CAMERA) < 0)
            continue;
        bool held = false;
        // A menu permission is held when its number is in the menu list; a resource permission
        // when any of its variants has an entry.
        if (CCommonUtil::IsMenuPermissionType(row.id)) {
            const int m = CCommonUtil::ConvertPermToNormal(row.id, PERMISSION_VARIANT_CAMERA);
            held = std::find(m_account.menuPermissions.begin(), m_account.menuPermissions.end(), m)
                != m_account.menuPermissions.end();
        } else {
            // A variant without a number is skipped; the others still count.
            for (int variant : Variants(row.id, false)) {
                const int n = CCommonUtil::ConvertPermToNormal(row.id, variant);
                held = held || (n >= 0 && m_account.resourcePermissions.count(n) > 0);
            }
        }
        if (held && !ticked.contains(row.id))
            ticked.append(row.id);
    }
    m_permissionModel->Reset();
}

void UserInfo::onTableViewHeaderClicked(int column)
{
    // The header toggle does nothing when editing oneself or for columns other than the tick
    // column.
    if (column != 0 || m_editingSelf)
        return;
    m_permissionModel->ToggleCheckAll();
    // Ticking all adds each row's missing numbers with no resource ids, for every row whether
    // shown or not, and keeps existing entries with their ids; clearing empties both lists
    // entirely.
    if (m_permissionModel->AllTicked()) {
        for (const PermissionRow& row : qAsConst(m_permissionRows)) {
            if (CCommonUtil::IsMenuPermissionType(row.id)) {
                const int m = CCommonUtil::ConvertPermToNormal(row.id, PERMISSION_VARIANT_CAMERA);
                if (m >= 0
                    && std::find(m_account.menuPermissions.begin(), m_account.menuPermissions.end(), m)
                        == m_account.menuPermissions.end())
                    m_account.menuPermissions.push_back(m);
                continue;
            }
            for (int variant : Variants(row.id, false)) {
                const int n = CCommonUtil::ConvertPermToNormal(row.id, variant);
                if (n >= 0 && !m_account.resourcePermissions.count(n)) {
                    CUserPermissionParam param;
                    param.permission = n;
                    m_account.resourcePermissions[n] = param;
                }
            }
        }
    } else {
        m_account.menuPermissions.clear();
        m_account.resourcePermissions.clear();
    }
    // Both tabs are hidden; the next row click fills them again from m_account.
    ShowPermissionTabs(false, false);
}

void UserInfo::OnClickCheck(QModelIndex index)
{
    const int id = m_permissionModel->IdOfRow(index.row());
    if (id < 0)
        return;
    // The view emits after the model has toggled the tick, so m_account is brought to match that
    // new state.
    const bool ticked = m_permissionModel->TickedIds().contains(id);
    if (CCommonUtil::IsMenuPermissionType(id)) {
        const int m = CCommonUtil::ConvertPermToNormal(id, PERMISSION_VARIANT_CAMERA);
        const bool held = std::find(m_account.menuPermissions.begin(), m_account.menuPermissions.end(), m)
            != m_account.menuPermissions.end();
        if (held && !ticked)
            m_account.menuPermissions.remove(m);
        else if (!held && ticked && m >= 0)
            m_account.menuPermissions.push_back(m);
    } else {
        for (int variant : Variants(id, false)) {
            const int n = CCommonUtil::ConvertPermToNormal(id, variant);
            if (n < 0)
                continue;
            const bool held = m_account.resourcePermissions.count(n) > 0;
            // Unticking drops the whole entry with its resource ids; ticking adds an entry with no
            // ids, which means all resources for a non-Operator and none for an Operator.
            if (held && !ticked) {
                m_account.resourcePermissions.erase(n);
            } else if (!held && ticked) {
                CUserPermissionParam param;
                param.permission = n;
                m_account.resourcePermissions[n] = param;
            }
        }
    }
    // The clicked row's trees are then shown from the updated entries.
    OnSwitchRow(index);
}

void UserInfo::mouseEnterView(QModelIndex index)
{
    m_permissionModel->SetHoverRow(index.row());
}

void UserInfo::ShowPermissionTabs(bool device, bool camera)
{
    // removeTab leaves the panels alive, so they can be added again below.
    while (m_resourceTabs->count() > 0)
        m_resourceTabs->removeTab(0);
    ui->oCamera->setVisible(camera);
    ui->oDevice->setVisible(device);
    if (camera)
        m_resourceTabs->addTab(ui->oCamera, tr("Camera"));
    if (device)
        m_resourceTabs->addTab(ui->oDevice, tr("Device"));
    m_resourceTabs->setVisible(camera || device);
}

void UserInfo::GetTreeDeviceIds(std::list<long long>& ids) const
{
    QList<TreeItem*> items;
    // Every device node of the device tree, as GetChildItems lists them from the root.
    ui->oDevice->GetTreeModel()->GetChildItems(nullptr, items);
    for (const TreeItem* item : qAsConst(items)) {
        if (item->bean.nodeType == TREE_NODE_DEVICE)
            ids.push_back(item->bean.Id64());
    }
}

void UserInfo::GetTreeChannelIds(std::list<long long>& ids) const
{
    QList<TreeItem*> items;
    ui->oCamera->GetTreeModel()->GetChildItems(nullptr, items);
    for (const TreeItem* item : qAsConst(items)) {
        if (item->bean.nodeType == TREE_NODE_VIDEO)
            ids.push_back(item->bean.Id64());
    }
}

bool UserInfo::FillTree(TreeKind tree)
{
    const int variant = tree == CameraTree ? PERMISSION_VARIANT_CAMERA : PERMISSION_VARIANT_DEVICE;
    const int nodeType = tree == CameraTree ? TREE_NODE_VIDEO : TREE_NODE_DEVICE;
    DevicePanel* panel = tree == CameraTree ? static_cast<DevicePanel*>(ui->oCamera) : ui->oDevice;
    // Without a number for this tree the tree is left as it was and false tells the caller.
    const int n = CCommonUtil::ConvertPermToNormal(m_currentPermission, variant);
    if (n < 0)
        return false;
    QList<CHN_ID> ticks;
    const auto entry = m_account.resourcePermissions.find(n);
    if (entry != m_account.resourcePermissions.end()) {
        if (m_notOperator) {
            // Every node of the tree but the excluded ones, ticked in one walk.
            panel->GetTreeModel()->SetCheckedIdsExcept(ToSet(entry->second.resourceIds), nodeType);
            return true;
        }
        ticks = QList<CHN_ID>(entry->second.resourceIds.begin(), entry->second.resourceIds.end());
    }
    // No entry means the permission is not held, shown as nothing ticked at any level.
    panel->SetCheckedChns(ticks, nodeType, true);
    return true;
}

void UserInfo::OnSwitchRow(QModelIndex index)
{
    m_currentPermission = m_permissionModel->IdOfRow(index.row());
    if (m_currentPermission < 0 || HasNoTree(m_currentPermission)) {
        ShowPermissionTabs(false, false);
        return;
    }
    if (HasDeviceTreeOnly(m_currentPermission)) {
        ShowPermissionTabs(true, false);
        FillTree(DeviceTree);
    } else if (HasTwoTrees(m_currentPermission)) {
        // Tabs are rebuilt only when two are not shown already, which leaves the tab in front as
        // it was.
        if (m_resourceTabs->count() != 2)
            ShowPermissionTabs(true, true);
        // The camera tree is filled only when the device tree had a number.
        if (FillTree(DeviceTree))
            FillTree(CameraTree);
    } else {
        ShowPermissionTabs(false, true);
        FillTree(CameraTree);
    }
}

void UserInfo::StoreTree(TreeKind tree)
{
    const bool camera = tree == CameraTree;
    DevicePanel* panel = camera ? static_cast<DevicePanel*>(ui->oCamera) : ui->oDevice;
    std::list<long long> stored;
    // For a non-Operator the stored ids are the tree's channels or devices that are not ticked.
    if (m_notOperator) {
        // What is left unticked, in tree order: the ticks are only looked up.
        const QSet<long long> tickedSet = UserTickedIdSet(panel, camera);
        std::list<long long> all;
        camera ? GetTreeChannelIds(all) : GetTreeDeviceIds(all);
        for (long long id : all) {
            if (!tickedSet.contains(id))
                stored.push_back(id);
        }
    } else {
        QList<qlonglong> ticked;
        if (camera)
            panel->GetCheckedChns(ticked, false);
        else
            panel->GetCheckedDevs(ticked, false);
        stored.assign(ticked.begin(), ticked.end());
    }
    const int n = CCommonUtil::ConvertPermToNormal(
        m_currentPermission, camera ? PERMISSION_VARIANT_CAMERA : PERMISSION_VARIANT_DEVICE);
    // Without a number for this tree nothing is stored.
    if (n < 0)
        return;
    const auto entry = m_account.resourcePermissions.find(n);
    if (entry != m_account.resourcePermissions.end()) {
        entry->second.resourceIds = stored;
    } else {
        CUserPermissionParam param;
        param.permission = n;
        param.resourceIds = stored;
        m_account.resourcePermissions[n] = param;
        m_permissionModel->Tick(m_currentPermission);
        // The viewport repaint makes the new row tick visible at once.
        ui->oPrivilege->viewport()->update();
    }
    // For the two-tree permissions of an Administrator an untouched other
    // tree with nothing ticked is stored as everything excluded, as it shows.
    if (!m_notOperator || !HasTwoTrees(m_currentPermission))
        return;
    DevicePanel* other = camera ? static_cast<DevicePanel*>(ui->oDevice) : ui->oCamera;
    const bool otherTicked = !UserTickedIdSet(other, !camera).isEmpty();
    const int d = CCommonUtil::ConvertPermToNormal(
        m_currentPermission, camera ? PERMISSION_VARIANT_DEVICE : PERMISSION_VARIANT_CAMERA);
    // An entry for the other tree that exists already, or a tree with any tick, is left alone.
    if (otherTicked || d < 0 || m_account.resourcePermissions.count(d))
        return;
    CUserPermissionParam param;
    param.permission = d;
    camera ? GetTreeDeviceIds(param.resourceIds) : GetTreeChannelIds(param.resourceIds);
    m_account.resourcePermissions[d] = param;
}

void UserInfo::OnSelCamera()
{
    StoreTree(CameraTree);
}

void UserInfo::OnSelDevice()
{
    StoreTree(DeviceTree);
}

void UserInfo::OnUserLevelChanged(int index)
{
    if (index < 0)
        return;
    // A level change always reloads the defaults for the new level, dropping earlier choices.
    LoadPermissionList(ui->cbUserLevel->itemData(index).toInt(), true);
}

void UserInfo::on_btnOK_clicked()
{
    if (ui->cbUserLevel->currentIndex() < 0) {
        // No level may be given: sending none would make a Super Administrator.
        ShowPopup(PopMsg::TYPE_INFO, tr("Please select a user level."));
        return;
    }
    if (ui->editUsername->text().isEmpty()) {
        ShowPopup(PopMsg::TYPE_INFO, tr("Please enter a username."));
        return;
    }
    if (ui->editPassword->text() != ui->editConfirm->text()) {
        ShowPopup(PopMsg::TYPE_INFO, tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // A non-Operator level needs a password; an Operator may have none.
    if (m_notOperator && ui->editPassword->text().isEmpty()) {
        ShowPopup(PopMsg::TYPE_INFO, tr("The admin password must be set."));
        return;
    }
    CUserBean account = m_account;
    account.userLevel = ui->cbUserLevel->currentData().toInt();
    account.userName = ui->editUsername->text().toStdString();
    const std::string typed = ui->editPassword->text().toStdString();
    // Only a new account or a changed text is encrypted; an unchanged field holds the stored text,
    // which goes back unchanged.
    if (m_addMode || typed != m_account.password) {
        if (const int rc = CCommonUtil::Encrypt(typed, account.password)) {
            ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_addMode ? svc->UserAddElement(account) : svc->UserModifyElement(account);
    if (rc != SVC_OK) {
        ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // m_account takes the sent copy only after the service accepts it; a failure keeps the dialog
    // open with the edits.
    m_account = account;
    accept();
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_user_info.cpp"
