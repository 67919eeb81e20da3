/*
 * Builds the "Add Item" wall picker. It is a checkable tree of decoding devices, each with the
 * video walls it drives that have no keyboard number yet, and it sends the checked walls' ids to
 * NetKBSetRTWall. LoadTree queries the decoding device list, then the numbered walls, then each
 * device and, for online devices only, that device's walls. The dialog is accepted only when the
 * service call returns 0; failures are shown and the dialog stays open.
 */
#include "group/keyboard_rt_wall_dlg.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

Keyboard_RTWall_Dlg::Keyboard_RTWall_Dlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("Keyboard_RTWall_Dlg"));
    resize(326, 447);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("RTWallTree"));
    layout->addWidget(m_pTree, 1);
    layout->addLayout(GroupWidgets::OkCancelRow(this, &m_pOk, &m_pCancel));
    // Slots are matched by the button names of this moment. The renaming at the end of the
    // constructor keeps these connections.
    QMetaObject::connectSlotsByName(this);

    m_pModel = new TreeModel(m_pTree, true, false, false, false, 0, this);
    m_pTree->setModel(m_pModel);
    LoadTree();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Add Item"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
}

void Keyboard_RTWall_Dlg::LoadTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The tree is cleared first, so a failed device list leaves it empty.
    m_pModel->Clear(false);
    std::list<long long> devices;
    if (const int rc = svc->DevGetDeviceList(DEVICE_LIST_DECODING, devices)) {
        ORVANE_LOG(3, "DevGetDeviceList(decoding) failed: %d; no walls to number", rc);
        return;
    }
    std::list<CNetKBRTWallInfo> entries;
    // When this query fails, taken stays empty and every wall is offered, including walls that
    // already have numbers.
    if (const int rc = svc->NetKBGetRTWall(entries))
        ORVANE_LOG(3, "NetKBGetRTWall failed: %d; every wall counts as free", rc);
    QSet<qint64> taken;
    for (const CNetKBRTWallInfo& e : entries)
        taken.insert(e.wallId);
    for (long long devId : devices) {
        CDeviceBean dev;
        if (svc->DevGetElement(devId, dev) != 0)
            continue;
        const bool online = IsOnlineStatus(dev.status);
        TreeItem node;
        node.bean.id = QVariant(static_cast<qint64>(dev.id));
        node.bean.name = QString::fromStdString(dev.name);
        node.bean.nodeType = TREE_NODE_DEVICE;
        node.icon = online ? QStringLiteral(":/pic/tree_node/dev_ADU.png") : QStringLiteral(":/pic/tree_node/dev_ADU_offline.png");
        // Devices are added before the online test. An offline device therefore stays as a
        // childless node with the offline icon, and unlike the camera dialog, empty nodes are
        // kept.
        TreeItem* devNode = m_pModel->AddItem(node, nullptr);
        if (!online)
            continue;
        std::list<CVideoWallInfo> walls;
        // When the wall query fails, walls stays empty and the device node gets no children.
        if (const int rc = svc->VideoWallGetListOfDev(devId, walls))
            ORVANE_LOG(3, "VideoWallGetListOfDev(%lld) failed: %d", devId, rc);
        for (const CVideoWallInfo& wall : walls) {
            if (taken.contains(wall.id))
                continue;
            TreeItem wallNode;
            wallNode.bean.id = QVariant(static_cast<qint64>(wall.id));
            wallNode.bean.name = QString::fromStdString(wall.name);
            wallNode.bean.nodeType = TREE_NODE_DECODE;
            wallNode.icon = QStringLiteral(":/pic/tree_node/wall.png");
            m_pModel->AddItem(wallNode, devNode);
        }
    }
    m_pModel->Reset();
    m_pTree->expandAll();
}

void Keyboard_RTWall_Dlg::on_btnOK_clicked()
{
    QList<TreeItem*> checked;
    m_pModel->GetCheckedItems(checked, TREE_NODE_ANY);
    if (checked.isEmpty()) {
        GroupWidgets::Inform(tr("Please select a QV video wall."));
        return;
    }
    std::list<long long> ids;
    // The loop walks backwards and prepends, which keeps the checked order: for A, B, C it builds
    // [C], then [B, C], then [A, B, C].
    for (int i = checked.size() - 1; i >= 0; --i) {
        // Device nodes may be checked too; only wall nodes give ids.
        if (checked.at(i)->bean.nodeType == TREE_NODE_DECODE)
            ids.push_front(checked.at(i)->bean.id.toLongLong());
    }
    // Checks are cleared before the service call, even if that call then fails.
    m_pModel->UncheckAll();
    m_pTree->viewport()->update();
    if (const int rc = CServiceManager::GetInstance()->NetKBSetRTWall(ids)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    accept();
}

void Keyboard_RTWall_Dlg::on_btnCancel_clicked()
{
    // A dialog closed this way is not Accepted, so the page skips its reload.
    close();
}

#include "moc_keyboard_rt_wall_dlg.cpp"
