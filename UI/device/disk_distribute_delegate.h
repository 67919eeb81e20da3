#pragma once
// Paints the disk distribution table: the entry's name, its capacity as a bar
// (in use elsewhere red, assigned blue, added by the operator green, with an
// arrow at the end of the added part) and the resulting total.

#include <QList>
#include <QStyledItemDelegate>

#include <string>

// One entry of the table; the part in use elsewhere is capacity - free - assigned.
struct CDiskEntry {
    std::string name;
    int capacity = 0;
    int freePart = 0;
    int assigned = 0;
};

class DiskDistributeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DiskDistributeDelegate(QObject* parent = nullptr);

    void SetData(QList<CDiskEntry>* entries, QList<int>* addedParts);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The bar's lengths in a cell of `width` pixels; all 0 for an entry without capacity.
    struct Bar {
        int used = 0;
        int assigned = 0;
        int added = 0;
    };
    static Bar Lengths(const CDiskEntry& entry, int added, int width);

private:
    QList<CDiskEntry>* m_pEntries = nullptr;
    QList<int>* m_pAdded = nullptr;
};
