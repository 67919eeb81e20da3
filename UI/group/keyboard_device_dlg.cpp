/*
 * Builds the "Add Item" camera picker and sends the checked cameras to the service. The
 * constructor lays out a search box over a checkable tree and fills the tree through LoadTree.
 * LoadTree first asks the service which cameras already have keyboard numbers, then asks for the
 * camera groups, and keeps in each group only the online, non-cloud cameras that have no number
 * yet. Text typed in the search box goes to the model's filter. OK gathers the checked camera
 * nodes, clears the checks and passes their ids to NetKBSetCamera; the dialog is accepted only
 * when that call returns 0.
 */
#include "group/keyboard_device_dlg.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "group/group_nodes.h"
#include "group/group_widgets.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("Keyboard_Device_Dlg"));
    resize(327, 486);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    auto* search = new SearchEdit(this);
    search->setObjectName(QStringLiteral("oSearchEdit"));
    search->setMinimumHeight(25);
    layout->addWidget(search);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("cameraTree"));
    layout->addWidget(m_pTree, 1);
    layout->addLayout(GroupWidgets::OkCancelRow(this, &m_pOk, &m_pCancel));
    // Slots are matched by the names the buttons carry at this moment. The renaming just below
    // does not undo those connections, so it has to come after this call.
    QMetaObject::connectSlotsByName(this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));

    m_pModel = new TreeModel(m_pTree, true, false, false, false, 0, this);
    m_pTree->setModel(m_pModel);
    // The tree is filled before expandAll. LoadTree never expands the tree itself, so a later
    // reload stays collapsed.
    LoadTree();
    connect(search, &SearchEdit::input_changed, this, &Keyboard_Device_Dlg::on_Filter);
    setWindowTitle(tr("Add Item"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTree->expandAll();
}

// LoadTree only ever asks for the online icon, because it drops offline cameras before building
// nodes.
QString Keyboard_Device_Dlg::GetCameraIcon(bool online)
{
    return online ? QStringLiteral(":/pic/tree_node/dev_ipc.png") : QStringLiteral(":/pic/tree_node/dev_ipc_offline.png");
}

void Keyboard_Device_Dlg::LoadTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CNetKBCameraInfo> entries;
    // When this query fails, entries stays empty and taken excludes nothing, so cameras that
    // already have numbers are offered again.
    if (const int rc = svc->NetKBGetCamera(entries))
        ORVANE_LOG(3, "NetKBGetCamera failed: %d; every camera counts as free", rc);
    QSet<qint64> taken;
    for (const CNetKBCameraInfo& e : entries)
        taken.insert(e.cameraId);
    // The tree is cleared before the group query, so a failed query leaves it empty.
    m_pModel->Clear(false);
    std::list<CGroupBean> groups;
    if (const int rc = svc->GroupQueryElement(groups, 1)) {
        ORVANE_LOG(3, "GroupQueryElement failed: %d; no cameras to number", rc);
        return;
    }
    for (const CGroupBean& group : groups) {
        TreeItem node;
        node.bean.id = QVariant(static_cast<qint64>(group.id));
        // The default group is shown under a translated name instead of the name the service
        // stores.
        node.bean.name = group.id == GroupNodes::kDefaultGroupId ? tr("Default Group") : QString::fromStdString(group.name);
        node.bean.nodeType = TREE_NODE_GROUP;
        node.icon = QString::fromLatin1(GroupNodes::kGroupIcon);
        TreeItem* groupNode = m_pModel->AddItem(node, nullptr);
        // Counts the cameras placed under this group. A group that ends with none is deleted
        // below, so only groups with something to choose remain.
        int added = 0;
        for (const CCameraBean& member : group.cameras) {
            if (taken.contains(member.id))
                continue;
            CDeviceBean element;
            // A camera whose device element the service cannot return is left out.
            if (svc->DevGetElement(CCameraBean::ElementOf(member.id), element) != 0)
                continue;
            // Offline cameras and every type from DEVICE_TYPE_CLOUD_NEW through
            // DEVICE_TYPE_CLOUD_SHARED_IPC are skipped.
            if (!IsOnlineStatus(element.status)
                || (element.type >= DEVICE_TYPE_CLOUD_NEW && element.type <= DEVICE_TYPE_CLOUD_SHARED_IPC))
                continue;
            TreeItem camera;
            // Stored unsigned, and read back with toULongLong in on_btnOK_clicked.
            camera.bean.id = QVariant(static_cast<qulonglong>(member.id));
            camera.bean.name = QString::fromStdString(member.name);
            camera.bean.nodeType = TREE_NODE_VIDEO;
            camera.bean.status = element.status;
            camera.icon = GetCameraIcon(true);
            m_pModel->AddItem(camera, groupNode);
            ++added;
        }
        if (added == 0)
            m_pModel->DeleteItem(groupNode, nullptr);
    }
    // Reset runs once, after every node has been added.
    m_pModel->Reset();
}

void Keyboard_Device_Dlg::on_btnOK_clicked()
{
    QList<TreeItem*> checked;
    // The emptiness test counts checked nodes of any type, but only video nodes reach ids.
    m_pModel->GetCheckedItems(checked, TREE_NODE_ANY);
    if (checked.isEmpty()) {
        GroupWidgets::Inform(tr("Select a camera."));
        return;
    }
    std::list<long long> ids;
    // The loop walks backwards and appends, so ids come out in reverse order: if A, B and C are
    // checked, ids holds C, B, A.
    for (int i = checked.size() - 1; i >= 0; --i) {
        if (checked.at(i)->bean.nodeType == TREE_NODE_VIDEO)
            ids.push_back(static_cast<long long>(checked.at(i)->bean.id.toULongLong()));
    }
    // Checks are cleared before the service call, so they are gone even when the call fails and
    // the dialog stays open.
    m_pModel->UncheckAll();
    m_pTree->viewport()->update();
    if (const int rc = CServiceManager::GetInstance()->NetKBSetCamera(ids)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    accept();
}

void Keyboard_Device_Dlg::on_btnCancel_clicked()
{
    // A dialog closed this way is not Accepted, so callers reload nothing.
    close();
}

void Keyboard_Device_Dlg::on_Filter(const QString& text)
{
    // Each change of the search text goes straight to the model's filter.
    m_pModel->SetFilter(text);
}

#include "moc_keyboard_device_dlg.cpp"
