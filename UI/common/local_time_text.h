#pragma once
// Local date-and-time texts of epoch seconds for long lists and exports.
// QDateTime's local-time conversion asks the C library to look at the zone
// again for every value (a file check each time); these convert through
// localtime_r, which keeps the zone it has, and give the same text.

#include <QString>
#include <QtGlobal>

namespace localtimetext {

// "yyyy-MM-dd HH:mm:ss" of the seconds in local time, as
// QDateTime::fromSecsSinceEpoch(seconds).toString(that format) gives it.
QString DateTime(qint64 seconds);

} // namespace localtimetext
