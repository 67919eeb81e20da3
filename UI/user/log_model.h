#pragma once
// The operation-log table: time, user and a readable description of each
// record of the page shown.

#include <QList>

#include "kit/model_ex.h"
#include "records_user.h"

class LogModel : public ModelEx {
    Q_OBJECT

public:
    LogModel(QTableView* view, QList<CLogBean>* records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The sentence the table shows for a record.
    static QString Description(const CLogBean& record);

public slots:
    void OnChangePos(int first, int second);

protected:
    bool ApplyRowOrder(const QVector<int>& order) override;

private:
    QList<CLogBean>* m_records;
};
