#pragma once
// The plan list's table: a tick column, the plan name, its time template and
// its state. Rows are the plan list's heap copies, which the list owns.

#include <QHash>
#include <QList>
#include <QString>

#include "kit/model_ex.h"
#include "records_alarmplan.h"

class AlarmConfigPlanModel : public ModelEx {
    Q_OBJECT

public:
    AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo*>* plans, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ids of the ticked plans, in the order they were ticked (64-bit: the
    // library hands out plan ids beyond 32 bits).
    const QList<qint64>& CheckedIds() const { return m_checkedIds; }
    void ClearCheckedIds() { m_checkedIds.clear(); }
    // With every plan ticked, unticks all; otherwise ticks exactly the rows
    // the filter shows.
    void ToggleCheckAll();
    // Template names are read once per reload, not once per painted cell.
    void DropTemplateNames() { m_templateNames.clear(); }
    QString TemplateName(qint64 templateId) const;

public slots:
    void OnChangePos(int a, int b);

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CAlarmPlanInfo*>* m_plans;
    QList<qint64> m_checkedIds;
    mutable QHash<qint64, QString> m_templateNames;
};
