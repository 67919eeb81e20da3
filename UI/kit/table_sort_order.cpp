/*
 * Computes row permutations for table sorting, keyed either by IPv4 number or by pinyin
 * comparison. std::stable_sort runs over row indexes, so rows with equal keys keep their original
 * order in both directions.
 */
#include "kit/table_sort_order.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "common/pinyin_manager.h"
#include "common_util.h"

namespace TableSortOrder {

quint32 IpKey(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The text goes to the library's parser as a UTF-8 std::string, and the result is cut to 32
    // bits.
    return static_cast<quint32>(CCommonUtil::ToULongIp(std::string(utf8.constData(), utf8.size())));
}

QVector<int> StableOrder(const QVector<QString>& texts, bool asIp, Qt::SortOrder order)
{
    QVector<int> rows(texts.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Empty and single-row inputs return the identity without touching the pinyin manager.
    if (rows.size() < 2)
        return rows;

    const bool ascending = order == Qt::AscendingOrder;
    if (asIp) {
        // One conversion per row instead of two per comparison.
        QVector<quint32> keys(texts.size());
        for (int i = 0; i < texts.size(); ++i)
            keys[i] = IpKey(texts[i]);
        std::stable_sort(rows.begin(), rows.end(),
            [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[a] > keys[b]; });
        return rows;
    }

    PinyinManager* pinyin = PinyinManager::GetInstance();
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = pinyin->Compare(texts[a], texts[b]);
        // Equal pinyin readings (Compare gives 0) compare false both ways and keep their order.
        return ascending ? c < 0 : c > 0;
    });
    return rows;
}

bool IsIdentity(const QVector<int>& order)
{
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] != i)
            return false;
    }
    return true;
}

} // namespace TableSortOrder
