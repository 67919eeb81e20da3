#pragma once
// A strict RFC 4180 reader for checking exported files: records of fields,
// quoted fields with doubled quotes and line breaks, CRLF or LF line ends.
// A malformed file (a stray quote, an unterminated field) gives false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace csvtest {

inline bool Read(const QByteArray& utf8, QList<QStringList>& rows)
{
    rows.clear();
    const QString text = QString::fromUtf8(utf8);
    QStringList row;
    QString field;
    bool quoted = false; // inside quotes
    bool wasQuoted = false; // the field began with a quote
    bool fieldStarted = false;
    auto endField = [&] {
        row << field;
        field.clear();
        wasQuoted = false;
        fieldStarted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (fieldStarted)
                return false;
            quoted = wasQuoted = fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r')) {
                if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n'))
                    return false;
                ++i;
            }
            endField();
            rows << row;
            row.clear();
        } else {
            if (wasQuoted)
                return false; // text after a closing quote
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        return false;
    if (fieldStarted || !row.isEmpty()) {
        endField();
        rows << row;
    }
    return true;
}

} // namespace csvtest
