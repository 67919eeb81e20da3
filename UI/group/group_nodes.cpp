/*
 * Fills a TreeModel with the service's camera groups as one flat level of nodes, rebuilding it
 * between BeginRefresh and EndRefresh only after the group query has succeeded.
 */
#include "group/group_nodes.h"

#include "kit/treemodel.h"
#include "service_manager.h"

namespace GroupNodes {

int Load(TreeModel* model, const QString& defaultName, bool keepState, bool withButtons)
{
    std::list<CGroupBean> groups;
    const int rc = CServiceManager::GetInstance()->GroupQueryElement(groups, 1);
    // Returning before BeginRefresh is what leaves the model untouched when the query fails.
    if (rc != 0) {
        ORVANE_LOG(3, "GroupQueryElement failed: %d; the tree stays as it was", rc);
        return rc;
    }
    model->BeginRefresh(keepState);
    for (const CGroupBean& group : groups) {
        const bool isDefault = group.id == kDefaultGroupId;
        TreeItem node;
        node.bean.id = QVariant(static_cast<qint64>(group.id));
        node.bean.name = isDefault ? defaultName : QString::fromStdString(group.name);
        node.bean.nodeType = TREE_NODE_GROUP;
        node.icon = QString::fromLatin1(kGroupIcon);
        if (withButtons && !isDefault)
            node.SetButtons({ { kRenameButton, QStringLiteral(":/pic/button/edit_normal.png") },
                { kDeleteButton, QStringLiteral(":/pic/button/del_normal.png") } });
        // A null parent makes each group a top-level node, so the tree has a single level.
        model->AddItem(node, nullptr);
    }
    model->EndRefresh(false, keepState);
    return rc;
}

} // namespace GroupNodes
