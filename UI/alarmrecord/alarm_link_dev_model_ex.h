#pragma once
// The linked channels of the pop-up's current alarm: pane number and
// channel name per row.

#include <QList>

#include "kit/model_ex.h"

class AlarmLinkDevModelEx : public ModelEx {
    Q_OBJECT
public:
    AlarmLinkDevModelEx(QTableView* view, const QList<qint64>* channels, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }

private:
    const QList<qint64>* m_pChannels;
};
