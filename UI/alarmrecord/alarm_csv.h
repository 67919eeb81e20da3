#pragma once
// The alarm history's CSV file: RFC 4180 (fields with a comma, quote or line
// break quoted, quotes doubled, CRLF line ends), UTF-8 without a byte-order mark.

#include <QByteArray>
#include <QStringList>

#include "records_alarm.h"

namespace alarmcsv {

QByteArray Line(const QStringList& fields);
// The eight column titles.
QStringList HeaderFields();
QStringList RecordFields(const CAlarmBean& alarm);

} // namespace alarmcsv
