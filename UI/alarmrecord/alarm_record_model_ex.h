#pragma once
// Model of the latest-alarm tables: one alarm per row from a list its owner
// keeps, tick boxes in column 0, a level filter and a preview button column.

#include <QList>
#include <QMap>
#include <QPointer>

#include "kit/model_ex.h"

class LatestAlarmList;
class WidgetForm;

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
    // Ticks every shown row, or clears the ticks when every shown row is ticked.
    void CheckAll();
    // Preview windows by alarm source.
    const QMap<qint64, WidgetForm*>& GetPreviews() const { return m_previews; }
    // Opens the preview of (source, alarm time in seconds): recordings around
    // the alarm for the device types that keep them, else live.
    void OpenPreview(qint64 sourceId, qint64 alarmTime);

    // Parent window of the preview windows.
    void SetMainFrame(QWidget* frame) { m_pMainFrame = frame; }
    QWidget* GetMainFrame() const { return m_pMainFrame; }

    QList<int> listLevel; // levels shown
    QList<qint64> listChecked; // alarm ids ticked, in ticking order
    QList<qint64> listNoPic; // alarm ids without a linked picture

signals:
    // The picture key of a row: its source, its time in seconds and its type.
    void openPictureSignal(qint64 source, qint64 time, qint64 type);

public slots:
    void OnChangePos(int first, int second);
    void openPreviewSlot(int row);
    void wdtClosedSelfSlot(WidgetForm* window);
    void hideViewSlot();
    void closePlayView();
    void getAlarmInfoSlot(int row);
    void openPictureResultSlot(qint64 source, qint64 time, qint64 type, bool hasPicture);

private:
    // Moves the window beside the pointer and inside the table's height.
    void PlaceWindow(WidgetForm* window);

    LatestAlarmList* m_pAlarms;
    QPointer<QWidget> m_pMainFrame;
    QMap<qint64, WidgetForm*> m_previews;
};
