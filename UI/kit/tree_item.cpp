/*
 * Implements the tree node: a per-thread free-list allocator for nodes, the child list with cached
 * row hints, and the check counters each node keeps about its visible children. AppendChild and
 * RemoveChild adjust the parent's counters through ShareInParent, then PropagateCheckState
 * re-derives the cached check states upwards and stops where nothing changes. A node's destructor
 * deletes its whole subtree and then tells its model.
 */
#include "kit/tree_item.h"

#include <mutex>
#include <new>
#include <vector>

#include "kit/treemodel.h"

namespace {

// Freed nodes are kept per thread for the next ones. The blocks are never
// given back: a node may be freed on another thread than the one that made
// it, so no thread owns a block. Sanitizer builds use the plain heap, which
// sees every misuse.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolTreeItems = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolTreeItems = false;
#else
constexpr bool kPoolTreeItems = true;
#endif
#else
constexpr bool kPoolTreeItems = true;
#endif

constexpr std::size_t kTreeItemsPerBlock = 1024;

struct FreeTreeItem {
    FreeTreeItem* next;
};

thread_local FreeTreeItem* t_freeTreeItems = nullptr;

// Every block ever made, reachable for leak checkers.
std::mutex& TreeItemBlocksMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<void*>& TreeItemBlocks()
{
    static auto* blocks = new std::vector<void*>;
    return *blocks;
}

void AddTreeItemBlock(std::size_t size)
{
    // Slots are rounded up to the maximum fundamental alignment. With a 16-byte alignment, a
    // 200-byte node takes 208 bytes, and a block holds 1024 such slots.
    const std::size_t slot = (size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
        * alignof(std::max_align_t);
    char* block = static_cast<char*>(::operator new(slot * kTreeItemsPerBlock));
    {
        std::lock_guard<std::mutex> lock(TreeItemBlocksMutex());
        TreeItemBlocks().push_back(block);
    }
    // The slots are pushed from the last one down, so the list hands out slot 0 first and the rest
    // in address order.
    for (std::size_t i = kTreeItemsPerBlock; i-- > 0;) {
        auto* item = reinterpret_cast<FreeTreeItem*>(block + i * slot);
        item->next = t_freeTreeItems;
        t_freeTreeItems = item;
    }
}

} // namespace

void* TreeItem::operator new(std::size_t size)
{
    // Objects of any other size, such as a type derived from TreeItem, come from the global heap.
    if (!kPoolTreeItems || size != sizeof(TreeItem))
        return ::operator new(size);
    if (!t_freeTreeItems)
        AddTreeItemBlock(size);
    FreeTreeItem* item = t_freeTreeItems;
    t_freeTreeItems = item->next;
    return item;
}

void TreeItem::operator delete(void* p, std::size_t size)
{
    if (!p)
        return;
    // Sizes other than a node's were served by the global heap in operator new, so they go back to
    // it.
    if (!kPoolTreeItems || size != sizeof(TreeItem)) {
        ::operator delete(p);
        return;
    }
    auto* item = static_cast<FreeTreeItem*>(p);
    // The slot joins the free list of the thread that frees it, whichever thread handed it out.
    item->next = t_freeTreeItems;
    t_freeTreeItems = item;
}

TreeItem::TreeItem(TreeItem* parentItem)
    : parent(parentItem)
{
}

TreeItem::~TreeItem()
{
    // Deletes the subtree depth first. The children are not taken out of this node's counters,
    // because the node goes with them.
    for (TreeItem* child : qAsConst(children))
        delete child;
    children.clear();
    if (m_model)
        m_model->ForgetItem(this);
}

void TreeItem::SetBean(const CTreeItemBean& record)
{
    bean = record;
    m_readingName = bean.name;
    PinyinManager::GetInstance()->GetPinyin(bean.name, bean.pinyin);
}

void TreeItem::AppendChild(TreeItem* child)
{
    if (!child)
        return;
    // The hint starts out correct, so GetRow finds the child without a search.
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
    // The child's share leaves the counters while the child still exists; it is deleted only after
    // the states above have been re-derived.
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
    // Falls back to a linear search and keeps the row it finds. For example, a hint of 5 after two
    // earlier siblings were removed finds the node at 3 here.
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
    // Hidden children count neither as visible nor as unchecked, so a filtered-out child cannot
    // keep its parent unchecked.
    if (!parent || m_hidden)
        return;
    parent->m_visibleChildren += sign;
    if (!m_checked)
        parent->m_uncheckedVisibleChildren += sign;
}

TreeItem* TreeItem::PropagateCheckState()
{
    TreeItem* top = nullptr;
    // Each changed node moves its share in its parent from the old state to the new one. The walk
    // ends at the first unchanged node, since nothing above it can change.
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
