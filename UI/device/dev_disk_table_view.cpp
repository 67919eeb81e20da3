/*
 * Lets the user drag across a disk entry's bar in column 1 to choose how much free capacity to
 * add. The entry list and the added-part list belong to the caller and are shared with the
 * delegate, which paints them. A drag writes the new value into the added list and emits
 * data_changed for that cell.
 */
#include "device/dev_disk_table_view.h"

#include <QHeaderView>
#include <QMouseEvent>

DevDiskTableView::DevDiskTableView(QWidget* parent)
    : QTableView(parent)
    , m_pDelegate(new DiskDistributeDelegate)
{
    setItemDelegate(m_pDelegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

DevDiskTableView::~DevDiskTableView()
{
    // The delegate has no parent, so the view detaches it before deleting it.
    setItemDelegate(nullptr);
    delete m_pDelegate;
}

void DevDiskTableView::SetData(QList<CDiskEntry>* entries, QList<int>* addedParts)
{
    m_pEntries = entries;
    m_pAdded = addedParts;
    m_pDelegate->SetData(entries, addedParts);
}

int DevDiskTableView::AddedAt(int row, int x) const
{
    if (!m_pEntries || row < 0 || row >= m_pEntries->size())
        return -1;
    const CDiskEntry& entry = m_pEntries->at(row);
    const int span = columnWidth(1) - 1;
    if (entry.capacity <= 0 || span <= 0)
        return -1;
    // The free part begins where the used part ends. Take column 0 as 100 wide and column 1 as 201
    // wide (span 200), with capacity 1000 and free part 400. Then start = 100 + 600 * 200 / 1000 =
    // 220, and x = 270 gives 1000 * 50 / 200 = 250.
    const qint64 start = columnWidth(0) + qint64(entry.capacity - entry.freePart) * span / entry.capacity;
    if (x <= start)
        return -1;
    return static_cast<int>(qint64(entry.capacity) * (x - start) / span);
}

void DevDiskTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void DevDiskTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Only a drag over a cell, with a button held, changes anything; plain hovering just goes to
    // the base class.
    if (event->buttons() == Qt::NoButton || !index.isValid())
        return;
    if (index.column() == 1 && m_pAdded && index.row() < m_pAdded->size()) {
        const int added = AddedAt(index.row(), event->pos().x());
        if (added >= 0) {
            (*m_pAdded)[index.row()] = added;
            emit data_changed(index);
        }
    }
    viewport()->update();
}

void DevDiskTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

#include "moc_dev_disk_table_view.cpp"
