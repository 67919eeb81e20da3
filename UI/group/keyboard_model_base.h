#pragma once
// Base of the keyboard tables' models: check column 0 whose checks follow
// the keyboard number of a row (so sorting and reloading keep them).

#include <QList>

#include "kit/model_ex.h"

class KeyboardModelBase : public ModelEx {
    Q_OBJECT

public:
    explicit KeyboardModelBase(QTableView* view, QObject* parent = nullptr);

    QList<int>& CheckedNumbers() { return m_checked; }
    // Checks every row the view shows, or none when every row was checked.
    void CheckAll();

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    virtual int NumberAt(int row) const = 0;
    // The display text of a cell of column 1 or above.
    virtual QVariant Text(int row, int column) const = 0;

private:
    QList<int> m_checked;
};
