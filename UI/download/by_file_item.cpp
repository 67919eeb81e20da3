/*
 * Builds and reads the download tables' value-carrying cells. Make creates them, ValueAt reads one
 * back by row and column, and AppendCheckRow adds the ticked row they go into.
 */
#include "download/by_file_item.h"

#include <QCheckBox>

#include "kit/custom_table_wdt.h"

ByFileItem* ByFileItem::Make(qint64 value, const QString& text)
{
    auto* item = new ByFileItem(value);
    item->setText(text);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    item->setFlags(Qt::NoItemFlags);
    return item;
}

qint64 ByFileItem::ValueAt(const CustomTableWdt* table, int row, int column, bool* ok)
{
    // dynamic_cast rejects both empty cells and cells of any other item class, so either case
    // yields 0 with ok false.
    const auto* item = dynamic_cast<const ByFileItem*>(table->item(row, column));
    if (ok)
        *ok = item != nullptr;
    return item ? item->Value() : 0;
}

int ByFileItem::AppendCheckRow(CustomTableWdt* table)
{
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    table->setCellWidget(row, 0, new QCheckBox);
    return row;
}
