#pragma once
// A set of discovery answers under CDiscoveryBean::operator==, found by hash
// on the serial number (equal answers have equal serials), so that merging
// the answers of a whole network stays linear.

#include <QByteArray>
#include <QList>
#include <QMultiHash>

#include "device/online_dev_bean.h"

class DiscoveryIndex {
public:
    bool Contains(const CDiscoveryBean& bean) const;
    // False when an equal answer is in already.
    bool Insert(const CDiscoveryBean& bean);
    void Clear() { m_items.clear(); }
    int Size() const { return m_items.size(); }

    static QByteArray Key(const CDiscoveryBean& bean) { return QByteArray::fromStdString(bean.serial); }

    // The displayed rows after a period: the rows heard again keep their place,
    // check mark and record; answers first heard in the period follow in the
    // order they came. `heardIndex` indexes `heard`.
    static QList<COnlineDevBean> Merge(const QList<COnlineDevBean>& displayed, const QList<CDiscoveryBean>& heard,
                                       const DiscoveryIndex& heardIndex);

private:
    QMultiHash<QByteArray, CDiscoveryBean> m_items;
};
