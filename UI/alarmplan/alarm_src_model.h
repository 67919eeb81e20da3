#pragma once
// The table behind the alarm source list: a check mark, the row number, the
// source's name and its alarm type. The rows belong to the list widget; the
// model only reads them and swaps them when a header sorts.

#include <QList>
#include <QSet>

#include "kit/model_ex.h"
#include "records_alarmplan.h"

class AlarmSourceNames;

// One row of the list. The key tells rows apart for the check marks and
// travels with its row when sorting swaps rows; it is never shown.
struct CAlarmSrcItem {
    int key = 0;
    CAlarmSrcBean source;
};

class AlarmSrcModel : public ModelEx {
    Q_OBJECT

public:
    enum Column { ColCheck = 0, ColNumber, ColSource, ColType, ColumnCount };

    AlarmSrcModel(QTableView* view, QList<CAlarmSrcItem*>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header's check-all toggle: all visible rows ticked, or none.
    void CheckAll();
    const QList<int>& GetCheckedKeys() const { return m_checkedKeys; }
    void ClearCheckedKeys() { m_checkedKeys.clear(); }
    void AddCheckedKey(int key) { m_checkedKeys.append(key); }
    // Tells the view that a column's cells changed, keeping hidden rows hidden.
    void RepaintColumn(int column);

    // The filter bar: rows of these alarm types (any type when empty) in
    // which some cell shows the keyword. Kept through sorting and check-all.
    void SetRowFilter(const QSet<long long>& types, const QString& keyword);
    void ClearRowFilter() { SetRowFilter({}, QString()); }
    void FilterRows(QString keyword) override;

public slots:
    void OnChangePos(int first, int second);

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:

    QList<CAlarmSrcItem*>* m_rows;
    QList<int> m_checkedKeys; // in the order they were ticked; may repeat
    QSet<long long> m_filterTypes;
    AlarmSourceNames* m_names;
};
