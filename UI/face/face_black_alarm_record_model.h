/*
 * Declares a five-column, read-only table model over an alarm list it does not own.
 */
#pragma once
// The realtime blacklist alarm rows (the page's shown list, newest first).

#include <QList>

#include "kit/model_ex.h"
#include "records_face.h"

class FaceBlackAlarmRecordModel : public ModelEx {
    Q_OBJECT

public:
    // rows must outlive the model; it is read on every call and never copied.
    FaceBlackAlarmRecordModel(QTableView* view, const QList<CFaceBalckAlarmInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CFaceBalckAlarmInfo>* m_rows;
};
