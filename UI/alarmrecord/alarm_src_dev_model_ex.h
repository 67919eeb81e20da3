/*
 * Declares a model that reads but never changes a list its owner keeps; setData refuses every
 * edit.
 */
#pragma once
// The alarms of the live-view pop-up: source, type and time per row.

#include <QList>

#include "kit/model_ex.h"
#include "records_alarm.h"

class AlarmSrcDevModelEx : public ModelEx {
    Q_OBJECT
public:
    AlarmSrcDevModelEx(QTableView* view, const QList<CAlarmBean>* alarms, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Refusing every role also refuses tick changes.
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }

private:
    // Borrowed; a null list shows an empty table.
    const QList<CAlarmBean>* m_pAlarms;
};
