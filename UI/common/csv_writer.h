#pragma once
// CSV lines as RFC 4180 has them: fields separated by commas, lines ended by
// CRLF, a field quoted (its quotes doubled) when it holds a comma, a quote or
// a line break, or starts or ends with a blank. Text is UTF-8 without a byte
// order mark.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace csv {

// One field as written.
QString Field(const QString& text);
// One line, UTF-8, with its CRLF.
QByteArray Line(const QStringList& fields);

} // namespace csv
