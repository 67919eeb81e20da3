#pragma once
// Model of the history table: one alarm record per row from the page its
// owner keeps, tick boxes in column 0 (kept across pages by alarm id) and
// the picture button column.

#include <QList>

#include "kit/model_ex.h"
#include "records_alarm.h"

class ALarmHistoryModelEx : public ModelEx {
    Q_OBJECT
public:
    enum Column {
        COL_CHECK = 0,
        COL_TIME,
        COL_SOURCE,
        COL_TYPE,
        COL_LEVEL,
        COL_REMARKS_HIDDEN,
        COL_STATUS,
        COL_USER,
        COL_CHECK_TIME,
        COL_REMARKS,
        COL_PREVIEW,
        COL_COUNT
    };

    ALarmHistoryModelEx(QTableView* view, QList<CAlarmBean>* alarms, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ticks every shown row of the page, or clears the ticks when every shown
    // row is ticked.
    void CheckAll();

    QList<qint64> listChecked; // alarm ids ticked, in ticking order
    QList<qint64> listNoPic; // alarm ids without a linked picture

signals:
    void openPictureSignal(qint64 source, qint64 time, qint64 type);

public slots:
    void OnChangePos(int first, int second);
    void getAlarmInfoSlot(int row);
    void openPictureResultSlot(qint64 source, qint64 time, qint64 type, bool hasPicture);

private:
    QList<CAlarmBean>* m_pAlarms;
};
