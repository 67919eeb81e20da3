#pragma once
// The operation-log export: RFC 4180 CSV in UTF-8 (fields with a comma, a
// quote or a line break quoted, quotes doubled, lines ending in CRLF),
// written through QSaveFile so that a file is only there complete. A record's
// line carries what the table shows for it.

#include <QString>
#include <QStringList>

#include <list>

#include "records_user.h"

class LogCsvWriter {
public:
    static QString Field(const QString& text);
    static QByteArray Line(const QStringList& fields);
    // False with the reason when the file could not be written whole.
    static bool Write(const QString& path, const QStringList& header, const std::list<CLogBean>& records,
        QString* error);
};
