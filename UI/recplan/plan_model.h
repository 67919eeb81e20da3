#pragma once
// The weekly grid's table model: only the row names, from the schedule
// editor's row list. The periods are painted by RecPlanDelegate straight from
// the plan.

#include <QList>
#include <QString>

#include "kit/model_ex.h"

// One grid row, held by value in the editor's list.
struct PlanRow {
    QString strName; // a weekday, "Holiday" or a holiday's date
    QString strValue; // column 1: always empty, the delegate draws it
};

class PlanModel : public ModelEx {
    Q_OBJECT

public:
    // `rows` is the editor's list, not owned; the editor resets the model after changing it.
    PlanModel(QTableView* view, QList<PlanRow>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Nothing is stored: true for a valid cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<PlanRow>* m_pRows;
    QTableView* m_pView;
};
