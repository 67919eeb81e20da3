#pragma once
// The arithmetic of the entry and exit records tab, apart from its widgets:
// paging, the quick time ranges, the query conditions and the texts of a
// record as the table and the export show them.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include "records_access.h"

namespace acsrcd {

// Records one request of the export asks for.
constexpr int kExportBatch = 200;

// Pages of `total` records: total / pageSize rounded up, never below 1.
int PageCount(int total, int pageSize);

// The records to ask for to show a page (1-based): the page size, or on the
// last page what is left of the total.
struct PageRequest {
    int count = 0;
    int offset = 0;
};
PageRequest RequestOf(int page, int pageSize, int total);

// The quick ranges: the start day of the range that ends today.
enum QuickRange { LAST_7_DAYS, LAST_30_DAYS, LAST_3_MONTHS };
QDate QuickRangeStart(const QDate& today, QuickRange range);

// The filter fields as the tab holds them.
struct Filter {
    QDateTime start;
    QDateTime end;
    QString doorName;
    QString personName;
    QString cardNo;
};
// The request for the first `count` records: the time bounds when valid (seconds,
// inclusive), then the door, person and card texts as typed when not empty.
CAcsLogQueryInfo BuildQuery(const Filter& filter, int count);

// Columns 1 to 10 of the table and the fields of an export line, in their
// order: door name, door number, person name, alarm type, local time
// "yyyy-MM-dd HH:mm:ss", card number, telephone, company, department,
// authorization. Safe on any thread.
QStringList RecordTexts(const CAcsLog& log);

// The same texts for the records of a page or an export: each alarm type is
// asked of the service once and the authorization titles translated once.
// One maker per thread.
class RecordTextMaker {
public:
    QStringList Texts(const CAcsLog& log);

private:
    QHash<int, QString> m_typeNames;
    QString m_periodTitle;
    QString m_locksTitle;
};

} // namespace acsrcd
