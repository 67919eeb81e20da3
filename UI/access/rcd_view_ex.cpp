/*
 * Table view that gets mouse moves even with no button held.
 */
#include "access/rcd_view_ex.h"

RcdViewEx::RcdViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    setAttribute(Qt::WA_MouseTracking, true);
}

#include "moc_rcd_view_ex.cpp"
