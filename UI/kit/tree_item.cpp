#include "kit/tree_item.h"

#include "kit/treemodel.h"

TreeItem::TreeItem(TreeItem* parentItem)
    : parent(parentItem)
{
}

TreeItem::~TreeItem()
{
    for (TreeItem* child : qAsConst(children))
        delete child;
    children.clear();
    if (m_model)
        m_model->ForgetItem(this);
}

void TreeItem::SetBean(const CTreeItemBean& record)
{
    bean = record;
    PinyinManager::GetInstance()->GetPinyin(bean.name, bean.pinyin);
}

void TreeItem::AppendChild(TreeItem* child)
{
    if (!child)
        return;
    child->m_rowHint = children.size();
    children.append(child);
    child->ShareInParent(+1);
    PropagateCheckState();
}

void TreeItem::RemoveChild(TreeItem* child)
{
    const int row = children.indexOf(child);
    if (row < 0)
        return;
    children.removeAt(row);
    child->ShareInParent(-1);
    PropagateCheckState();
    delete child;
}

TreeItem* TreeItem::GetChild(int row) const
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int TreeItem::GetRow() const
{
    if (!parent)
        return 0;
    const QList<TreeItem*>& siblings = parent->children;
    const int hint = m_rowHint;
    if (hint >= 0 && hint < siblings.size() && siblings.at(hint) == this)
        return hint;
    // After a removal the hint is usually one too high.
    if (hint > 0 && hint - 1 < siblings.size() && siblings.at(hint - 1) == this)
        return m_rowHint = hint - 1;
    const int row = siblings.indexOf(const_cast<TreeItem*>(this));
    if (row >= 0)
        m_rowHint = row;
    return row;
}

QVariant TreeItem::GetData(int) const
{
    return bean.name;
}

void TreeItem::ShareInParent(int sign)
{
    if (!parent || m_hidden)
        return;
    parent->m_visibleChildren += sign;
    if (!m_checked)
        parent->m_uncheckedVisibleChildren += sign;
}

TreeItem* TreeItem::PropagateCheckState()
{
    TreeItem* top = nullptr;
    for (TreeItem* node = this; node; node = node->parent) {
        const bool now = node->CountsAsChecked();
        if (now == node->m_checked)
            break;
        node->ShareInParent(-1);
        node->m_checked = now;
        node->ShareInParent(+1);
        top = node;
    }
    return top;
}
