/*
 * Indexes discovery answers in a multi-hash keyed by serial, with full equality checked among
 * entries of the same serial. Merge rebuilds the displayed list in two passes: old rows that were
 * heard again, then newly heard answers. A scratch index rejects duplicates in both passes.
 */
#include "device/discovery_index.h"

bool DiscoveryIndex::Contains(const CDiscoveryBean& bean) const
{
    // Entries with equal keys sit next to each other from constFind on, so the loop stops at the
    // first different key.
    for (auto it = m_items.constFind(Key(bean)); it != m_items.constEnd() && it.key() == Key(bean); ++it) {
        if (it.value() == bean)
            return true;
    }
    return false;
}

bool DiscoveryIndex::Insert(const CDiscoveryBean& bean)
{
    if (Contains(bean))
        return false;
    m_items.insert(Key(bean), bean);
    return true;
}

QList<COnlineDevBean> DiscoveryIndex::Merge(
    const QList<COnlineDevBean>& displayed, const QList<CDiscoveryBean>& heard, const DiscoveryIndex& heardIndex)
{
    QList<COnlineDevBean> rows;
    rows.reserve(heard.size());
    DiscoveryIndex kept;
    for (const COnlineDevBean& row : displayed) {
        // A displayed row not heard this period is dropped, and one that appears twice is kept
        // once.
        if (heardIndex.Contains(row.bean) && kept.Insert(row.bean))
            rows.append(row);
    }
    for (const CDiscoveryBean& bean : heard) {
        if (kept.Insert(bean))
            rows.append(COnlineDevBean(bean));
    }
    return rows;
}
