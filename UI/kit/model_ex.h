#pragma once
// Base of the client's table models: header labels, row colours, an optional
// check column 0, keyword filtering and sorting by pinyin or IPv4 order.
//
// A subclass owns its row list and answers rowCount, columnCount, the display
// and check-state roles of data, and setData. To move rows when sorting it
// either handles changePos(int,int) by swapping two neighbouring entries, or,
// faster, overrides ApplyRowOrder and reorders its list in one step with
// PermuteRows.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <utility>

class ModelEx : public QAbstractTableModel {
    Q_OBJECT
public:
    // view may be null; a TableViewEx gets its check column and hover reset wired.
    explicit ModelEx(QTableView* view, QObject* parent = nullptr);

    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }
    void SetHoverRow(int row) { m_hoverRow = row; }
    int GetHoverRow() const { return m_hoverRow; }
    void SetIpColumn(int column) { m_ipColumn = column; }
    int GetIpColumn() const { return m_ipColumn; }
    void SetHeaderLabels(const QStringList& labels) { m_headers = labels; }
    const QStringList& GetHeaderLabels() const { return m_headers; }
    int GetSortColumn() const { return m_sortColumn; }
    Qt::SortOrder GetSortOrder() const { return m_sortOrder; }
    const QString& GetFilterKeyword() const { return m_filterKeyword; }
    QTableView* GetView() const { return m_view; }

    // The subclass changed its row list: reset, then filter and sort again.
    void Refresh();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Hides the view's rows in which no cell shows the keyword (case-insensitive).
    virtual void FilterRows(QString keyword);

signals:
    void changePos(int first, int second);

public slots:
    void OnMouseLeaveView();

protected:
    // Puts the rows into a new order: position i receives the row that was at
    // order[i]. Returns false when nothing moved the rows. The default swaps
    // neighbours through changePos, as many times as the order has inversions.
    virtual bool ApplyRowOrder(const QVector<int>& order);

    // For a FilterRows of its own: the keyword Refresh applies again.
    void StoreFilterKeyword(const QString& keyword) { m_filterKeyword = keyword; }
    template <typename List> static void PermuteRows(List& rows, const QVector<int>& order)
    {
        List sorted;
        sorted.reserve(order.size());
        for (int from : order)
            sorted.push_back(std::move(rows[from]));
        rows = std::move(sorted);
    }

    QStringList m_headers;

private:
    QPointer<QTableView> m_view;
    bool m_checkable = true;
    int m_hoverRow = -1;
    QString m_filterKeyword;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_ipColumn = -1;
};
