/*
 * A two-column table model that reads a list held elsewhere through a const pointer, so each call
 * sees the list as it stands then; nothing here copies or changes it.
 */
#pragma once
// The realtime whitelist alarm rows (the page's shown list, newest first).

#include <QList>

#include "kit/model_ex.h"
#include "records_face.h"

class FaceWhiteAlarmRecordModel : public ModelEx {
    Q_OBJECT

public:
    FaceWhiteAlarmRecordModel(QTableView* view, const QList<CFaceWhiteAlarmInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CFaceWhiteAlarmInfo>* m_rows;
};
