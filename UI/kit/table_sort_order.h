#pragma once
// Row orders of the kit's table models, kept apart from the widgets so that
// tests and benchmarks can call them directly.

#include <QString>
#include <QVector>
#include <Qt>

namespace TableSortOrder {

// A cell text as the number of its IPv4 address (the service library's
// reading of the text, so non-addresses sort as the library numbers them).
quint32 IpKey(const QString& text);

// The stable order of rows by their texts: element i is the old position of
// the row that goes to position i. Texts compare by pinyin reading, or as IPv4
// addresses when asIp is set. Rows with equal keys keep their relative order
// in both directions; the result equals that of bubble passes that swap
// neighbours only when they are strictly out of order.
QVector<int> StableOrder(const QVector<QString>& texts, bool asIp, Qt::SortOrder order);

// True when order is 0, 1, 2, ...
bool IsIdentity(const QVector<int>& order);

} // namespace TableSortOrder
