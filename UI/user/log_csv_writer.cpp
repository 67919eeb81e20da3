/*
 * Turns operation-log records into CSV and writes them through QSaveFile. Field quotes a value
 * when it needs quoting, Line joins fields with commas and ends them with CRLF, and Write streams
 * the header and one line per record in chunks of about 1 MiB. The file is committed only when
 * every chunk was written.
 */
#include "user/log_csv_writer.h"

#include <QSaveFile>

#include "common/whole_file.h"
#include "user/log_model.h"

QString LogCsvWriter::Field(const QString& text)
{
    // Plain text returns unchanged; a,b becomes "a,b" and say "hi" becomes "say ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray LogCsvWriter::Line(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << Field(f);
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

bool LogCsvWriter::Write(
    const QString& path, const QStringList& header, const std::list<CLogBean>& records, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray chunk = Line(header);
    bool whole = true;
    for (const CLogBean& r : records) {
        chunk += Line({ QString::fromStdString(r.logTime), QString::fromStdString(r.logUser), LogModel::Description(r) });
        // 1 << 20 is 1,048,576 bytes, so the buffer is flushed at that size instead of holding the
        // whole export.
        if (chunk.size() >= (1 << 20)) {
            whole = wholefile::Write(file, chunk);
            if (!whole)
                break;
            chunk.clear();
        }
    }
    if (whole && !chunk.isEmpty())
        whole = wholefile::Write(file, chunk);
    if (!whole) {
        if (error)
            *error = file.errorString();
        // cancelWriting drops the temporary file, so the destination keeps whatever it held
        // before.
        file.cancelWriting();
        return false;
    }
    return wholefile::Commit(file, error);
}
