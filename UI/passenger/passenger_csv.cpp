#include "passenger/passenger_csv.h"

#include <QSaveFile>

#include "common/csv_writer.h"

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
    // A failed write leaves the error set; commit then refuses and removes the temporary file.
    if (file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace passengercsv
