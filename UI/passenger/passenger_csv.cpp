/*
 * Writes the report as CSV: the title as a one-field line, then the headers and each row, built
 * whole in memory and committed through QSaveFile.
 */
#include "passenger/passenger_csv.h"

#include <QSaveFile>

#include "common/csv_writer.h"
#include "common/whole_file.h"

namespace passengercsv {

bool Write(const QString& path, const QString& title, const QStringList& headers, const QList<QStringList>& rows,
    QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray text = csv::Line({ title });
    text += csv::Line(headers);
    for (const QStringList& row : rows)
        text += csv::Line(row);
    if (!wholefile::Write(file, text)) {
        if (error)
            *error = file.errorString();
        // A failed write cancels the save, so the target file is left as it was.
        file.cancelWriting();
        return false;
    }
    return wholefile::Commit(file, error);
}

} // namespace passengercsv
