#pragma once
// The model behind the timeline table: three rows (one per source) and one
// column, no data of its own; the row painter reads the form's values.

#include "kit/model_ex.h"

class RecordResultModel : public ModelEx {
    Q_OBJECT

public:
    explicit RecordResultModel(QTableView* view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
