/*
 * A fixed-shape model for the timeline table: three top-level rows, one column, no children and no
 * data. setData stores nothing and reports success for any valid index.
 */
#include "playback/record_result_model.h"

RecordResultModel::RecordResultModel(QTableView* view, QObject* parent)
    : ModelEx(nullptr, parent)
{
    Q_UNUSED(view);
    SetHeaderLabels({ QString() });
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool RecordResultModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

QVariant RecordResultModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

#include "moc_record_result_model.cpp"
