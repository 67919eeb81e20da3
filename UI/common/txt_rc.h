#pragma once
// Small shared texts: conditions of the operation-log query, recording type
// and source names, channel tree icons, and the rights gate of a control.
//
// Query conditions: each Append... adds one condition to `condition`, preceded
// by "AND " when the text is not empty. Values go between single quotes with
// every quote doubled. A keyword is matched anywhere in the column, with the
// backslash as the LIKE escape character: backslash, "%" and "_" in the
// keyword are preceded by a backslash and the condition ends with an ESCAPE
// clause, e.g. keyword 50%_it's on fl_log_devname gives
//     fl_log_devname LIKE '%50\%\_it''s%' ESCAPE '\'
// Integer and text comparisons and the time range end in a space; the keyword
// condition ends at the quote after "ESCAPE '\", so a following condition
// starts right behind it with "AND ".

#include <QDateTime>
#include <QObject>
#include <QString>

class CChannelBean;
class QWidget;

class TxtRc : public QObject {
    Q_OBJECT

public:
    TxtRc() = delete;

    // "<column>= <value> "
    static void AppendIntEqual(const QString& column, int value, QString& condition);
    // "<column>= <value> " or "<column>!= <value> "
    static void AppendIntCompare(bool equal, const QString& column, int value, QString& condition);
    // "<column> LIKE '%<keyword>%' ESCAPE '\'"
    static void AppendLike(const QString& column, const QString& keyword, QString& condition);
    // A keyword as a LIKE text carries it: quotes doubled, backslash, "%" and
    // "_" preceded by a backslash. Record queries send their text matches so.
    static QString LikeText(const QString& keyword);
    // "<column> = '<value>' " or "<column> != '<value>' "
    static void AppendStrCompare(bool equal, const QString& column, const QString& value, QString& condition);
    // "<column> BETWEEN '<from>' AND '<to>' ", both bounds in the library's stored time form.
    static void AppendTimeBetween(
        const QString& column, const QDateTime& from, const QDateTime& to, QString& condition);

    // Name of a recording type (0, 1, 10, 18); empty for any other.
    static QString GetRecordTypeName(int type);
    // Name of a recording source (1, 2, 4); empty for any other.
    static QString GetRecordSrcName(int src);

    // Tree icon of a channel by type and online state; empty for a type without one.
    static QString GetChnIconPath(const CChannelBean& chn, bool cloud);

    // Enables the control, or disables it with the tool tip "No Rights".
    static void SetWidgetRight(QWidget* widget, bool allowed);
};
