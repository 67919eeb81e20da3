#pragma once
// Model of the latest-alarm tables: one alarm per row from a list its owner
// keeps, tick boxes in column 0, a level filter and a preview button column.

#include <QList>
#include <QPointer>

#include "kit/model_ex.h"

class LatestAlarmList;

class ALarmRecordModelEx : public ModelEx {
    Q_OBJECT
public:
    enum Column {
        COL_CHECK = 0,
        COL_TIME,
        COL_SOURCE,
        COL_TYPE,
        COL_LEVEL,
        COL_REMARKS,
        COL_PREVIEW,
        COL_COUNT
    };

    // The list stays the owner's; the model only reads it (and reorders it when sorting).
    ALarmRecordModelEx(QTableView* view, LatestAlarmList* alarms, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Hides every row whose level is not in listLevel; the keyword is not used.
    void FilterRows(QString keyword) override;
    // Ticks every shown row, or clears the ticks when all rows are ticked.
    void CheckAll();

    // Parent window of the preview windows.
    void SetMainFrame(QWidget* frame) { m_pMainFrame = frame; }
    QWidget* GetMainFrame() const { return m_pMainFrame; }

    QList<int> listLevel; // levels shown
    QList<qint64> listChecked; // alarm ids ticked, in ticking order
    QList<qint64> listNoPic; // alarm ids without a linked picture

public slots:
    void OnChangePos(int first, int second);
    void openPreviewSlot(int row);
    void hideViewSlot();
    void closePlayView();

private:
    LatestAlarmList* m_pAlarms;
    QPointer<QWidget> m_pMainFrame;
};
