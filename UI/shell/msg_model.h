#pragma once
// Model of the message history: reads the history's list, newest first, and
// keeps no rows of its own. Header sorting leaves the order as it is.

#include <QList>

#include "kit/model_ex.h"

struct PopMsg;

class MsgModel : public ModelEx {
    Q_OBJECT
public:
    enum Column { COL_TYPE = 0, COL_TIME, COL_MSG, COL_COUNT };

    MsgModel(QTableView* view, QList<PopMsg>* messages, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<PopMsg>* m_pMessages;
};
