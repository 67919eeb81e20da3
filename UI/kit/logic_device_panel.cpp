/*
 * Fills the logical organisation tree from the service. The root list decides the layout: an empty
 * list falls back to DevicePanel's tree, the physical root expands into its top-level orgs, and
 * any other root becomes a group. Each group gathers its channels of every type and its
 * sub-groups, and recursion builds the nested nodes. The online and total counts add up from the
 * leaves.
 */
#include "kit/logic_device_panel.h"

#include "kit/treemodel.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {

// Root id that stands for the physical organisation tree; also the id of
// the default group among sub-groups.
const long long kPhysicalRootId = 1;
const long long kDefaultGroupId = 1;
// The group root, which gets a translated "Group" label instead of its service name.
const long long kGroupRootId = -1;

} // namespace

LogicDevicePanel::LogicDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    FollowGroupList();
}

LogicDevicePanel::~LogicDevicePanel() = default;

void LogicDevicePanel::LoadRootNodes()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> roots;
    // A failed root query shows nothing at all.
    int ret = svc->OrgGetRootOrgList(roots);
    if (ret != SVC_OK) {
        ReportQueryFailure(ret);
        return;
    }
    if (roots.empty()) {
        DevicePanel::LoadRootNodes();
        return;
    }
    for (long long rootId : roots) {
        int online = 0;
        int total = 0;
        if (rootId == kPhysicalRootId) {
            std::list<COrgBean> orgs;
            // Parent 0 lists the top-level orgs. A failure here ends the loop, so roots after the
            // physical one are not loaded.
            ret = svc->OrgGetOrgList(0, orgs);
            if (ret != SVC_OK) {
                ReportQueryFailure(ret);
                break;
            }
            for (const COrgBean& org : orgs)
                AddOrgNode(org, nullptr, &online, &total);
            continue;
        }
        // A root group that cannot be read is left out; the others still show.
        COrgBean group;
        ret = svc->OrgGetLogicOrgBean(rootId, group);
        if (ret == SVC_OK)
            AddLogicOrgNode(group, nullptr, &online, &total);
        else
            ORVANE_LOG(4, "OrgGetLogicOrgBean(%lld) failed: %d; the group is left out", rootId, ret);
    }
}

void LogicDevicePanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Walks each channel type value from video to ring, inclusive.
    for (int type = CHANNEL_TYPE_VIDEO; type <= CHANNEL_TYPE_RING; ++type) {
        std::list<CChannelBean> ofType;
        const int ret = svc->DevGetLogicChannelList(orgId, static_cast<tagChannelType>(type), 0, ofType);
        if (ret != SVC_OK) {
            ReportQueryFailure(ret);
            // A type that fails is reported and skipped; the others are still added.
            continue;
        }
        // splice moves the nodes into channels without copying them.
        channels.splice(channels.end(), ofType);
    }
}

TreeItem* LogicDevicePanel::AddLogicOrgNode(const COrgBean& group, TreeItem* parentItem, int* online, int* total)
{
    *online = 0;
    *total = 0;
    std::list<CChannelBean> channels;
    GetLogicChannels(group.id, channels);
    std::list<COrgBean> subGroups;
    // A group whose sub-groups cannot be listed shows its own channels only.
    if (const int rc = CServiceManager::GetInstance()->OrgGetSubOrgList(group.id, subGroups, 3)) {
        ORVANE_LOG(4, "OrgGetSubOrgList(%lld) failed: %d", group.id, rc);
        subGroups.clear();
    }
    if (channels.empty() && subGroups.empty())
        return nullptr;

    TreeItem templ;
    templ.bean.id = QVariant::fromValue<qlonglong>(group.id);
    templ.bean.name = group.id == kGroupRootId ? tr("Group") : QString::fromStdString(group.name);
    // Any other group type keeps the template's default node type.
    if (group.type == 0)
        templ.bean.nodeType = TREE_NODE_ORG;
    else if (group.type == 2)
        templ.bean.nodeType = TREE_NODE_GROUP;
    templ.icon = QStringLiteral(":/pic/widget/org_normal.png");
    TreeModel* model = GetTreeModel();
    TreeItem* node = model->AddItem(templ, parentItem);
    if (!node)
        return nullptr;

    for (COrgBean sub : subGroups) {
        // The default group among sub-groups shows a translated name instead of its service name.
        if (sub.id == kDefaultGroupId)
            sub.name = tr("Default Group").toStdString();
        int subOnline = 0;
        int subTotal = 0;
        // A sub-group with nothing to show returns null; its zeroed counts add nothing.
        AddLogicOrgNode(sub, node, &subOnline, &subTotal);
        *online += subOnline;
        *total += subTotal;
    }
    for (const CChannelBean& chn : channels) {
        DevicePanel::AddChannelNode(chn, node);
        ++*total;
        if (CTreeItemBean::IsOnlineStatus(chn.status))
            ++*online;
    }

    // Covers a group whose sub-groups all came back empty. For example, no channels and two empty
    // sub-groups: the node was added, but both recursive calls removed their own, so this one goes
    // too.
    if (!node->HasChildren()) {
        model->DeleteItem(node, parentItem);
        return nullptr;
    }
    // The summed counts go on the node. For example, 2 online of 5 channels in its subtree gives
    // online 2, total 5.
    AppendCounts(node, *online, *total);
    return node;
}

#include "moc_logic_device_panel.cpp"
