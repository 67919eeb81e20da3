#pragma once
// The table of a configuration page (sequence resources, saved views): a
// check column, then one text per column. The checked rows are kept as a
// list of 64-bit ids apart from the rows, so sorting and filtering leave
// them alone.

#include <QList>
#include <QStringList>

#include "kit/model_ex.h"

struct ConfigRow {
    qint64 id = 0;
    QStringList texts; // columns 1 and on
};

class ConfigTableModel : public ModelEx {
    Q_OBJECT

public:
    ConfigTableModel(QTableView* view, const QStringList& headers, QObject* parent = nullptr);

    // New rows: the checks go, the stored filter and sort apply again.
    void SetRows(const QList<ConfigRow>& rows);
    const QList<ConfigRow>& Rows() const { return m_rows; }
    // Ids of the checked rows, in the order they were checked.
    QList<qint64>& CheckedIds() { return m_checked; }
    // The header check box: every visible row, or none when all were checked.
    void CheckAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnChangePos(int first, int second);

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<ConfigRow> m_rows;
    QList<qint64> m_checked;
};

// The sequence resource page's table: name, remarks and state.
class PatrolModel : public ConfigTableModel {
    Q_OBJECT

public:
    explicit PatrolModel(QTableView* view, QObject* parent = nullptr);
};

// The saved view page's table: name and remarks.
class ViewConfigModel : public ConfigTableModel {
    Q_OBJECT

public:
    explicit ViewConfigModel(QTableView* view, QObject* parent = nullptr);
};
