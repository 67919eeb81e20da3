/*
 * Builds CSV text. NeedsQuotes decides whether a field must be quoted, AppendField writes it
 * quoted or as it is, Field returns one field, and Line joins fields with commas, ends them with
 * CRLF and turns the line into UTF-8.
 */
#include "common/csv_writer.h"

namespace csv {

namespace {

bool NeedsQuotes(const QString& text)
{
    // An empty field is written as nothing, without quotes.
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == ',' || u == '"' || u == '\n' || u == '\r')
            return true;
    }
    return false;
}

void AppendField(QString& out, const QString& text)
{
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
}

} // namespace

QString Field(const QString& text)
{
    if (!NeedsQuotes(text))
        return text;
    QString quoted;
    quoted.reserve(text.size() + 2);
    AppendField(quoted, text);
    return quoted;
}

QByteArray Line(const QStringList& fields)
{
    // One pass over each field, into a line sized for the fields unquoted.
    int size = fields.size() + 2;
    // With n fields, the n - 1 commas and the CRLF fit in n + 2; quoting can still make the line
    // grow past this.
    for (const QString& field : fields)
        size += field.size();
    QString line;
    line.reserve(size);
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        AppendField(line, fields[i]);
    }
    line += QLatin1String("\r\n");
    return line.toUtf8();
}

} // namespace csv
