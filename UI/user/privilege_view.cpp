/*
 * Table view for the permission list: whole-row selection, no editing, and mouse tracking so that
 * entered is emitted for hovering. Its release handler lets the base class run first, so a tick
 * toggled by the delegate is already in the model when switch_row and click_check go out.
 */
#include "user/privilege_view.h"

#include <QHeaderView>
#include <QMouseEvent>

PrivilegeView::PrivilegeView(QWidget* parent)
    : QTableView(parent)
{
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setVisible(false);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

void PrivilegeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The delegate toggles a tick box the click hit in here.
    QTableView::mouseReleaseEvent(event);
    // Left and right buttons both count; any other button's release does nothing more.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // Only a click in the tick column moves the current index here.
    if (index.column() == 0)
        setCurrentIndex(index);
    emit switch_row(index);
    // click_check comes only from the tick column and only while SetTickEnabled has left it on.
    if (index.column() == 0 && m_tickFlag)
        emit click_check(index);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}

#include "moc_privilege_view.cpp"
