#pragma once
// The persons of the personnel tab: eight columns, a check column 0 whose
// ticks are kept by person id (64-bit), so that they follow their persons
// through sorting and reloads.

#include <QList>
#include <QSet>

#include "kit/model_ex.h"
#include "records_access.h"
#include "svc_types.h"

class AcsPersonModelEx : public ModelEx {
    Q_OBJECT

public:
    AcsPersonModelEx(QTableView* view, const QList<CAcsPerson>& persons, QObject* parent = nullptr);

    // Takes the list and refreshes (filter and stored sort again).
    void SetPersonList(const QList<CAcsPerson>& persons);
    const QList<CAcsPerson>& GetPersonList() const { return m_persons; }
    // Shows only the rows holding the keyword and unticks the others.
    void ApplyFilter(const QString& keyword);
    // Ticks every shown row, or clears the ticks when every shown row is ticked.
    void ToggleCheckAll();

    // Ticked person ids, in the order they were ticked.
    const QList<COMMON_ID>& GetCheckedIds() const { return m_checkedIds; }
    void ClearCheckedIds() { m_checkedIds.clear(); }
    void RemoveCheckedId(COMMON_ID id) { m_checkedIds.removeOne(id); }
    // Drops the ticks of persons that are not among `existing`.
    void PruneCheckedIds(const QSet<COMMON_ID>& existing);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QTableView* m_pView;
    QList<COMMON_ID> m_checkedIds;
    QList<CAcsPerson> m_persons;
};
