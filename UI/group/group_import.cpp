/*
 * Dialog that copies cameras into camera groups. The left tree is built from the service's
 * device-to-camera map and the right tree from its group list; both are rebuilt from the service
 * rather than edited in place. An import gathers camera codes from left nodes with a non-empty id
 * and sends them with the group of the current right node, then reloads the right tree. Member
 * nodes on the right carry unsigned ids and rename and delete buttons, which act through the
 * service and then reload the tree.
 */
#include "group/group_import.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "group/group_info.h"
#include "group/group_nodes.h"
#include "group/group_widgets.h"
#include "kit/my_messag_box.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

namespace {

// Overlay icon added to every camera node of a cloud-type device, on both sides.
const char* const kCloudSign = ":/pic/status/cloud_sign.png";

bool IsCloudType(int type)
{
    // Both ends count: any device type from DEVICE_TYPE_CLOUD_NEW up to
    // DEVICE_TYPE_CLOUD_SHARED_IPC is cloud.
    return type >= DEVICE_TYPE_CLOUD_NEW && type <= DEVICE_TYPE_CLOUD_SHARED_IPC;
}

bool IsSingleCamera(int type)
{
    // Devices of these two types get no device node; their first camera is shown in the IPC folder
    // under the device name.
    return type == DEVICE_TYPE_IPC || type == DEVICE_TYPE_CLOUD_IPC;
}

// A member node's id is its 64-bit member id as an unsigned value; group
// nodes hold signed ids, so the kind of the id tells the two apart.
bool IsMember(const TreeItem* item)
{
    return item && static_cast<QMetaType::Type>(item->bean.id.type()) == QMetaType::ULongLong;
}

// Builds one column of the dialog: a 25-pixel header bar with the label, the filter box below it
// and the tree filling the rest; the given widgets are reparented into it.
QFrame* Side(QWidget* parent, const char* name, const char* topName, QLabel* label, QWidget* filter, TreeViewEx* tree)
{
    auto* side = new QFrame(parent);
    side->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(side);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFrame(side);
    top->setObjectName(QLatin1String(topName));
    top->setFixedHeight(25);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(6, 0, 8, 0);
    label->setParent(top);
    topLayout->addWidget(label);
    layout->addWidget(top);
    filter->setParent(side);
    filter->setMinimumHeight(25);
    layout->addWidget(filter);
    tree->setParent(side);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(tree);
    return side;
}

} // namespace

GroupImport::GroupImport(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupImport"));
    setWindowTitle(tr("Import Camera"));
    resize(861, 592);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    auto* encFilter = new SearchEdit(this);
    encFilter->setObjectName(QStringLiteral("oEncFilter"));
    m_pEncTree = new TreeViewEx(this);
    m_pEncTree->setObjectName(QStringLiteral("oEncTree"));
    auto* devLabel = new QLabel(tr("Encoding Device"));
    devLabel->setObjectName(QStringLiteral("oDevLabel"));
    QFrame* left = Side(this, "ImportLeftFrame", "ImportLeftTopFrame", devLabel, encFilter, m_pEncTree);

    auto* buttons = new QVBoxLayout();
    buttons->addStretch(1);
    auto* importSel = new QPushButton(tr("Import Selected"), this);
    importSel->setObjectName(QStringLiteral("btnImportSel"));
    importSel->setMinimumHeight(24);
    auto* importAll = new QPushButton(tr("Import All"), this);
    importAll->setObjectName(QStringLiteral("btnImportAll"));
    importAll->setMinimumHeight(24);
    buttons->addWidget(importSel);
    buttons->addWidget(importAll);
    buttons->addStretch(1);

    auto* groupFilter = new SearchEdit(this);
    groupFilter->setObjectName(QStringLiteral("oGroupFilter"));
    m_pGroupTree = new TreeViewEx(this);
    m_pGroupTree->setObjectName(QStringLiteral("oGroupTree"));
    auto* groupLabel = new QLabel(tr("Group"));
    groupLabel->setObjectName(QStringLiteral("oGroupLabel"));
    QFrame* right = Side(this, "ImportRightFrame", "ImportRightTopFrame", groupLabel, groupFilter, m_pGroupTree);

    row->addWidget(left, 1);
    row->addLayout(buttons);
    row->addWidget(right, 1);
    // Joins the on_btnImport..._clicked slots by object name, so it must run before the buttons
    // are renamed for the style sheet below; renamed first, they would stay unconnected.
    QMetaObject::connectSlotsByName(this);

    // The style sheet's names.
    for (QFrame* frame : { left, right })
        frame->setObjectName(QStringLiteral("PanelBackgroud"));
    // Finds the header bars by the names Side gave them, then renames both.
    for (QWidget* w : findChildren<QFrame*>(QStringLiteral("ImportLeftTopFrame"))
            + findChildren<QFrame*>(QStringLiteral("ImportRightTopFrame")))
        w->setObjectName(QStringLiteral("PanelCtrl"));
    importSel->setObjectName(QStringLiteral("btnStep1"));
    importAll->setObjectName(QStringLiteral("btnStep1"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(encFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(groupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);
    connect(m_pGroupTree, &TreeViewEx::click_left_button, this, &GroupImport::OnPushTreeItemButton);
    connect(m_pGroupTree, &TreeViewEx::mouse_over_button, this, &GroupImport::OnMouseOverTreeButton);

    // The two models differ only in their first flag; the encoder tree is the one whose cameras
    // are checked for Import Selected.
    m_pEncModel = new TreeModel(m_pEncTree, true, false, false, false, 0, this);
    m_pEncTree->setModel(m_pEncModel);
    LoadEncoderTree();
    m_pGroupModel = new TreeModel(m_pGroupTree, false, false, false, false, 0, this);
    m_pGroupTree->setModel(m_pGroupModel);
    LoadGroupTree();
}

GroupImport::~GroupImport() = default;

QString GroupImport::GetCameraIconPath(bool online)
{
    return online ? QStringLiteral(":/pic/tree_node/chn_video.png") : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
}

void GroupImport::SetCurrentGroup(qint64 groupId)
{
    // Group nodes hold their id as a qint64 QVariant, the same kind passed here.
    m_pGroupModel->SetCurrentById(QVariant(groupId), TREE_NODE_ANY);
}

void GroupImport::LoadEncoderTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Emptied first, so on a failed query the left tree stays empty.
    m_pEncModel->Clear(false);
    std::map<long long, std::list<CCameraInfo>> cameras;
    if (const int rc = svc->DevGetAllDevAndCameraMap(cameras)) {
        ORVANE_LOG(3, "DevGetAllDevAndCameraMap failed: %d; no cameras to import", rc);
        return;
    }
    // The IPC folder, like the device nodes, has an empty string id, which the import handlers use
    // to skip it.
    TreeItem folder;
    folder.bean.id = QVariant(QString());
    folder.bean.name = tr("IPC");
    folder.bean.nodeType = TREE_NODE_FOLDER;
    folder.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    TreeItem* folderNode = m_pEncModel->AddItem(folder, nullptr);
    for (const auto& entry : cameras) {
        CDeviceBean dev;
        // Offline devices, devices that cannot be read, and categories other than encoding and
        // plate cameras are left out.
        if (svc->DevGetElement(entry.first, dev) != 0 || !IsOnlineStatus(dev.status))
            continue;
        if (dev.category != DEVICE_KIND_ENCODING && dev.category != DEVICE_KIND_PLATE_CAMERA)
            continue;
        const bool cloud = IsCloudType(dev.type);
        TreeItem* parent = nullptr;
        if (IsSingleCamera(dev.type)) {
            // A single-camera device is its camera: the node imports it.
            if (entry.second.empty())
                continue;
            TreeItem node;
            // The node's id is the camera code of the device's single camera, while its name is
            // the device's.
            node.bean.id = QVariant(QString::fromStdString(entry.second.front().cameraCode));
            node.bean.name = QString::fromStdString(dev.name);
            node.bean.nodeType = TREE_NODE_VIDEO;
            node.icon = GetCameraIconPath(true);
            if (cloud)
                node.overlayIcons = QStringList { QString::fromLatin1(kCloudSign) };
            m_pEncModel->AddItem(node, folderNode);
            continue;
        }
        TreeItem device;
        device.bean.id = QVariant(QString());
        device.bean.name = QString::fromStdString(dev.name);
        device.bean.nodeType = TREE_NODE_DEVICE;
        device.icon = QStringLiteral(":/pic/tree_node/encode_device.png");
        // A multi-camera device becomes a top-level node, a sibling of the IPC folder, with one
        // child per camera.
        parent = m_pEncModel->AddItem(device, nullptr);
        for (const CCameraInfo& camera : entry.second) {
            TreeItem node;
            node.bean.id = QVariant(QString::fromStdString(camera.cameraCode));
            node.bean.name = QString::fromStdString(camera.name);
            node.bean.nodeType = TREE_NODE_VIDEO;
            // Only online == 1 counts as online here; the device itself already passed the online
            // check above.
            node.icon = GetCameraIconPath(camera.online == 1);
            if (cloud)
                node.overlayIcons = QStringList { QString::fromLatin1(kCloudSign) };
            m_pEncModel->AddItem(node, parent);
        }
    }
    m_pEncModel->Reset();
    m_pEncTree->expandAll();
}

void GroupImport::LoadGroupTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The current group is saved before Clear so it can be made current again after the rebuild.
    const QVariant current = m_pGroupModel->GetCurrentId();
    m_pGroupModel->Clear(false);
    std::list<CGroupBean> groups;
    if (const int rc = svc->GroupQueryElement(groups, 1)) {
        ORVANE_LOG(3, "GroupQueryElement failed: %d; no groups to import into", rc);
        return;
    }
    for (const CGroupBean& group : groups) {
        TreeItem node;
        node.bean.id = QVariant(static_cast<qint64>(group.id));
        // The default group is shown under a translated name instead of the stored one.
        node.bean.name = group.id == GroupNodes::kDefaultGroupId ? tr("Default Group") : QString::fromStdString(group.name);
        node.bean.nodeType = TREE_NODE_GROUP;
        node.icon = QString::fromLatin1(GroupNodes::kGroupIcon);
        TreeItem* groupNode = m_pGroupModel->AddItem(node, nullptr);
        for (const CCameraBean& member : group.cameras) {
            CDeviceBean element;
            // Members whose element cannot be read are left out of the tree.
            if (svc->DevGetElement(CCameraBean::ElementOf(member.id), element) != 0)
                continue;
            TreeItem camera;
            camera.bean.id = QVariant(static_cast<qulonglong>(member.id));
            camera.bean.name = QString::fromStdString(member.name);
            camera.bean.nodeType = TREE_NODE_VIDEO;
            camera.icon = GetCameraIconPath(IsOnlineStatus(element.status));
            if (IsCloudType(element.type))
                camera.overlayIcons = QStringList { QString::fromLatin1(kCloudSign) };
            // Only member nodes get buttons; OnPushTreeItemButton tells them apart by these two
            // ids.
            camera.SetButtons({ { kRenameButton, QStringLiteral(":/pic/button/edit_normal.png") },
                { kDeleteButton, QStringLiteral(":/pic/button/del_normal.png") } });
            m_pGroupModel->AddItem(camera, groupNode);
        }
    }
    m_pGroupModel->Reset();
    // When the saved id is invalid or -1, no node is made current.
    if (current.isValid() && current.toLongLong() != -1)
        m_pGroupModel->SetCurrentById(current, TREE_NODE_ANY);
    m_pGroupTree->viewport()->update();
}

void GroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> items;
    m_pEncModel->GetChildItems(nullptr, items);
    std::list<CCameraInfo> cameras;
    for (const TreeItem* item : items) {
        // Only camera nodes carry a code, so the folder and device nodes drop out here.
        const QString id = item->bean.id.toString();
        if (id.isEmpty())
            continue;
        CCameraInfo camera;
        camera.cameraCode = id.toStdString();
        // toLongLong gives 0 when the code is not a plain number, so such cameras are sent with id
        // 0.
        camera.id = id.toLongLong();
        camera.name = item->bean.name.toStdString();
        cameras.push_back(camera);
    }
    ImportCameras(cameras);
}

void GroupImport::on_btnImportSel_clicked()
{
    QList<TreeItem*> checked;
    m_pEncModel->GetCheckedItems(checked, TREE_NODE_ANY);
    std::list<CCameraInfo> cameras;
    // Walks the checked items from last to first, so the service gets them in the reverse of
    // GetCheckedItems' order.
    for (int i = checked.size() - 1; i >= 0; --i) {
        const TreeItem* item = checked.at(i);
        const QString id = item->bean.id.toString();
        if (id.isEmpty())
            continue;
        CCameraInfo camera;
        camera.cameraCode = id.toStdString();
        camera.id = id.toLongLong();
        camera.name = item->bean.name.toStdString();
        cameras.push_back(camera);
    }
    // The checks go whatever the import does.
    m_pEncModel->UncheckAll();
    m_pEncTree->viewport()->update();
    ImportCameras(cameras);
}

void GroupImport::ImportCameras(std::list<CCameraInfo>& cameras)
{
    // When nothing is checked or nothing can be imported, it returns without a message.
    if (cameras.empty())
        return;
    const TreeItem* node = m_pGroupTree->GetCurrentItem();
    if (!node) {
        GroupWidgets::Inform(tr("Please select a group."));
        return;
    }
    // A current member node is replaced by its group, so the cameras go to the group that member
    // belongs to; a group node is kept as it is.
    if (!m_pGroupModel->IsRoot(node->GetParent()))
        node = node->GetParent();
    // A node that still holds an unsigned id sends group 0 rather than a member id.
    const qint64 groupId = IsMember(node) ? 0 : node->bean.id.toLongLong();
    const int rc = CServiceManager::GetInstance()->GroupImportCamera(groupId, cameras);
    // Reloaded before the result is shown, so the tree matches the service whether or not the
    // import worked.
    LoadGroupTree();
    if (rc != 0) {
        ORVANE_LOG(3, "GroupImportCamera(%lld) failed: %d", groupId, rc);
        // A refused import says why (the operator may lack device management).
        GroupWidgets::Fail(TxtErrCode::GetInstance()->WithReason(tr("Import failed."), rc));
    } else {
        GroupWidgets::Inform(tr("Imported successfully."));
    }
}

void GroupImport::OnPushTreeItemButton(long button, QModelIndex& index)
{
    Q_UNUSED(index);
    // Acts on the current node, not on the index the signal gives; group nodes have no buttons and
    // are ignored.
    const TreeItem* node = m_pGroupTree->GetCurrentItem();
    if (!IsMember(node))
        return;
    // Turns the unsigned node id back into the signed id the service calls take.
    const qint64 memberId = static_cast<qint64>(node->bean.id.toULongLong());
    CServiceManager* svc = CServiceManager::GetInstance();
    if (button == kDeleteButton) {
        if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to delete it?")) != QDialog::Accepted)
            return;
        std::list<long long> ids { memberId };
        if (const int rc = svc->GroupDeleteCamera(ids))
            GroupWidgets::FailCode(rc);
        // The tree is reloaded after a failed delete too, once the error has been shown.
        LoadGroupTree();
    } else if (button == kRenameButton) {
        // The group name dialog is reused as the camera name prompt, filled with the current name.
        GroupInfo dialog(this);
        dialog.SetGroupName(node->bean.name);
        if (dialog.exec() != QDialog::Accepted)
            return;
        CDeviceBean camera;
        // The rename goes to the member's element, which is read first so its other fields are
        // sent back as they were read.
        const long long element = CCameraBean::ElementOf(memberId);
        if (const int rc = svc->DevGetElement(element, camera)) {
            ORVANE_LOG(3, "DevGetElement(%lld) failed: %d; no rename", element, rc);
            return;
        }
        camera.name = dialog.GetGroupName().toStdString();
        if (const int rc = svc->GroupSetCamera(element, camera)) {
            GroupWidgets::FailCode(rc);
            // On failure the tree is not reloaded and keeps the old name.
            return;
        }
        LoadGroupTree();
    }
}

void GroupImport::OnMouseOverTreeButton(int button)
{
    if (button == kDeleteButton)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (button == kRenameButton)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void GroupImport::onFilterEnc(const QString& text)
{
    // Filtering is left to the model; the tree is not reloaded.
    m_pEncModel->SetFilter(text);
}

void GroupImport::onFilterGroup(const QString& text)
{
    m_pGroupModel->SetFilter(text);
}

#include "moc_group_import.cpp"
