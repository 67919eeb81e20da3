/*
 * Table view that records the person id of the selected row, taken from the model's UserRole, and
 * emits SelectPersonSignal with the row's id on a press outside column 0. A press on empty space
 * clears the current index.
 */
#include "access/acs_person_view_ex.h"

#include <QMouseEvent>

AcsPersonViewEx::AcsPersonViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void AcsPersonViewEx::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    // An empty selection sets the id back to -1.
    m_selectedId = indexes.isEmpty() ? -1 : indexes.first().data(Qt::UserRole).toLongLong();
}

void AcsPersonViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // A press in column 0 only toggles the tick and emits nothing.
    if (index.column() != 0)
        emit SelectPersonSignal(index.data(Qt::UserRole).toLongLong());
}

#include "moc_acs_person_view_ex.cpp"
