#pragma once
// The chosen alarm sub-types of the sub-type picker: name and kind per row,
// tick boxes in column 0. The rows are the picker's list, which sorting
// reorders.

#include <QList>

#include "kit/model_ex.h"

class AlarmSubTypeModel : public ModelEx {
    Q_OBJECT
public:
    AlarmSubTypeModel(QTableView* view, QList<qint64>* rows, QObject* parent = nullptr);

    // Door access control sub-types are 100400 to 100999; the rest belong to alarm panels.
    static bool IsDoorSubType(qint64 id) { return id >= 100400 && id <= 100999; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Unticks all when every row is ticked; otherwise ticks the shown rows.
    void CheckAll();

    QList<qint64> checkedIds;

public slots:
    void OnChangePos(int first, int second);

private:
    QList<qint64>* m_pRows;
};
