#include "shell/alarm_history_view_ex.h"

#include <QHeaderView>

AlarmHistoryViewEx::AlarmHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Runs after the base's own handler, which may have shown the indicator.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &AlarmHistoryViewEx::onHeaderClicked);
}

void AlarmHistoryViewEx::onHeaderClicked(int column)
{
    Q_UNUSED(column);
    horizontalHeader()->setSortIndicatorShown(false);
}

#include "moc_alarm_history_view_ex.cpp"
