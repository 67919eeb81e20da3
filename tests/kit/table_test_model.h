/*
 * Keeps a list of text rows, each with a check flag, and serves it to ModelEx as a flat table with
 * one check box per row in column 0. SetRows replaces the list and calls Refresh, while
 * AddColumnValues edits it in place without calling Refresh. Rows are reordered in one of two
 * ways, chosen once at construction. In swap mode the changePos signal is wired to OnChangePos,
 * which swaps two rows and counts each swap in m_swaps, and ApplyRowOrder is left to ModelEx.
 * Otherwise ApplyRowOrder permutes the list directly through PermuteRows.
 */
#pragma once
// A small ModelEx over a list of text rows with a check flag, for the table tests.

#include <QVector>

#include "kit/model_ex.h"

class TableTestModel : public ModelEx {
    Q_OBJECT
public:
    struct Row {
        QStringList cells;
        bool checked = false;
    };
    // swapMode: rows move through changePos swaps; otherwise through ApplyRowOrder.
    TableTestModel(QTableView* view, int columns, bool swapMode, QObject* parent = nullptr)
        : ModelEx(view, parent)
        , m_columns(columns)
        , m_swapMode(swapMode)
    {
        // Headers are numbered from zero; for example, three columns give "Col0", "Col1", "Col2".
        QStringList labels;
        for (int c = 0; c < columns; ++c)
            labels << QStringLiteral("Col%1").arg(c);
        SetHeaderLabels(labels);
        // The slot is wired only in swap mode, so m_swaps stays 0 in the other mode.
        if (swapMode)
            connect(this, &ModelEx::changePos, this, &TableTestModel::OnChangePos);
    }

    void SetRows(const QVector<Row>& rows)
    {
        m_rows = rows;
        Refresh();
    }
    void AddColumnValues(int column, const QStringList& values)
    {
        // Fills one column, creating rows as needed.
        for (int r = 0; r < values.size(); ++r) {
            if (r >= m_rows.size())
                m_rows.append(Row { QStringList(), false });
            // Pads each row to m_columns cells so that cells[column] exists before it is written;
            // for example, with three columns a new empty row becomes three empty strings.
            while (m_rows[r].cells.size() < m_columns)
                m_rows[r].cells.append(QString());
            m_rows[r].cells[column] = values[r];
        }
    }
    QStringList Column(int column) const
    {
        QStringList out;
        for (const Row& row : m_rows)
            out << row.cells.value(column);
        return out;
    }
    const QVector<Row>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The table is flat: a valid parent has no children.
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_rows[index.row()].cells.value(index.column());
        // Check state is reported only for column 0, and only while the base model is checkable.
        if (role == Qt::CheckStateRole && index.column() == 0 && IsCheckable())
            return m_rows[index.row()].checked ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        // Only the column-0 check state can be written; any other column or role is refused with
        // false.
        if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0)
            return false;
        m_rows[index.row()].checked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, { Qt::CheckStateRole });
        return true;
    }

    // Counts the swaps that OnChangePos accepted.
    int m_swaps = 0;

public slots:
    void OnChangePos(int first, int second)
    {
        // A pair with either position out of range is ignored and not counted.
        if (first < 0 || second < 0 || first >= m_rows.size() || second >= m_rows.size())
            return;
        ++m_swaps;
        std::swap(m_rows[first], m_rows[second]);
    }

protected:
    bool ApplyRowOrder(const QVector<int>& order) override
    {
        if (m_swapMode)
            return ModelEx::ApplyRowOrder(order);
        PermuteRows(m_rows, order);
        return true;
    }

private:
    QVector<Row> m_rows;
    int m_columns;
    bool m_swapMode;
};
