#pragma once
// The report table: one row per channel and time unit with the channel, the
// unit's time, the people entered and left and whether the channel was
// counted. The rows are the report tab's list; the tab fills it, then calls
// Refresh. The order is the tab's grouping: sorting changes nothing.

#include <QList>

#include "kit/model_ex.h"
#include "records_passenger.h"

class CPassengerModelEx : public ModelEx {
    Q_OBJECT

public:
    enum Column { COL_CHANNEL = 0, COL_TIME, COL_ENTER, COL_LEAVE, COL_RESULT, COL_COUNT };

    CPassengerModelEx(QTableView* view, QList<CPassengerInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The texts of a row in column order.
    static QStringList RowTexts(const CPassengerInfo& row);

private:
    void InitHeader();

    QList<CPassengerInfo>* m_pRows;
};
