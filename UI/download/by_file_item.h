#pragma once
// A table cell that carries one 64-bit value beside its text (a channel id, a
// time, a type): the download windows read their rows back only through these
// values, never by parsing what they show.

#include <QTableWidgetItem>

class CustomTableWdt;
class QCheckBox;

class ByFileItem : public QTableWidgetItem {
public:
    explicit ByFileItem(qint64 value)
        : QTableWidgetItem(QTableWidgetItem::Type)
        , m_value(value)
    {
    }

    qint64 Value() const { return m_value; }

    // A centred, inert cell (not enabled, selectable or editable).
    static ByFileItem* Make(qint64 value, const QString& text);
    // The value of a row's cell; `ok` false when the cell holds no such item.
    static qint64 ValueAt(const CustomTableWdt* table, int row, int column, bool* ok = nullptr);
    // Appends a row with an unchecked box in column 0; the new row's index.
    static int AppendCheckRow(CustomTableWdt* table);

private:
    qint64 m_value;
};
