/*
 * Keeps the alarm tables' ticks as alarm ids, so reordering rows leaves each tick on its alarm.
 */
#include "alarmrecord/alarm_ticks.h"

#include <QTableView>

namespace alarmticks {

void Apply(QList<qint64>& ticked, qint64 id, const QVariant& value)
{
    // Qt::Unchecked is 0 and Qt::Checked is 2, so Qt::PartiallyChecked (1) falls through both.
    if (value.toInt() == Qt::Unchecked)
        ticked.removeOne(id);
    else if (value.toInt() == Qt::Checked)
        ticked.append(id);
}

QList<qint64> Toggle(const QTableView* view, const QList<qint64>& ids, const QList<qint64>& ticked)
{
    QList<qint64> shown;
    // View row r is taken to show ids[r].
    for (int r = 0; r < ids.size(); ++r) {
        if (!view || !view->isRowHidden(r))
            shown.append(ids.at(r));
    }
    // With no shown rows the result is the empty shown list.
    bool allTicked = !shown.isEmpty();
    for (qint64 id : shown)
        allTicked = allTicked && ticked.contains(id);
    return allTicked ? QList<qint64>() : shown;
}

} // namespace alarmticks
