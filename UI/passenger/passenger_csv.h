#pragma once
// The report's CSV file: the title line first, then the column headers and
// the rows, RFC 4180 in UTF-8, written through QSaveFile so that the file is
// only there when complete.

#include <QList>
#include <QString>
#include <QStringList>

namespace passengercsv {

// False with the reason when the file could not be written whole.
bool Write(const QString& path, const QString& title, const QStringList& headers, const QList<QStringList>& rows,
    QString* error);

} // namespace passengercsv
