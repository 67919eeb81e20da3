#pragma once
// The tick sets of the alarm tables: alarm ids in the order they were ticked.

#include <QList>
#include <QVariant>

class QTableView;

namespace alarmticks {

// A check-state value on a row: unchecked removes the id's first tick,
// checked appends one; other values change nothing.
void Apply(QList<qint64>& ticked, qint64 id, const QVariant& value);

// The header toggle over the rows `ids` (in row order): when every shown row
// is ticked, no tick; otherwise exactly the shown rows. Rows the view hides
// are never counted, so a filter cannot keep the toggle from clearing.
QList<qint64> Toggle(const QTableView* view, const QList<qint64>& ids, const QList<qint64>& ticked);

} // namespace alarmticks
