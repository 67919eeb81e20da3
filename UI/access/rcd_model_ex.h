#pragma once
// The entry and exit records of the shown page: eleven columns, a check
// column 0 whose marks stay with the row numbers.

#include <QList>
#include <QStringList>
#include <QVector>

#include "kit/model_ex.h"
#include "records_access.h"

class RcdModelEx : public ModelEx {
    Q_OBJECT

public:
    RcdModelEx(QTableView* view, const QList<CAcsLog>& records, QObject* parent = nullptr);

    // Takes the page's records and refreshes (filter and stored sort again).
    void SetRecords(const QList<CAcsLog>& records);
    const QList<CAcsLog>& GetRecords() const { return m_records; }
    // Marks every row the view shows, or clears the marks when all are marked.
    void ToggleCheckAll();
    void ClearMarks() { m_markedRows.clear(); }
    const QList<int>& GetMarkedRows() const { return m_markedRows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    // The records and their shown texts, without a refresh.
    void TakeRecords(const QList<CAcsLog>& records);

    QTableView* m_pView;
    QList<int> m_markedRows;
    QList<CAcsLog> m_records;
    // The shown texts of columns 1 to 10, worked out once per record.
    QVector<QStringList> m_texts;
};
