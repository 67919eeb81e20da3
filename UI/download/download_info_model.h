#pragma once
// The recording-download list as a table: one row per task of the window's
// list (row r is element r), eight columns painted by RecordDownloadDelegate.
// Ticks in column 0 are kept as task ids, so they follow their tasks when
// rows come and go. Rows are inserted, changed and removed with their own
// notifications.

#include <QHash>
#include <QList>

#include "kit/model_ex.h"

class DownloadTaskItem;
class RecordDownloadDelegate;
class QTableView;

class DownloadInfoModel : public ModelEx {
    Q_OBJECT

public:
    enum Column {
        COL_CHECK = 0,
        COL_NAME = 1, // channel and file name
        COL_TIME = 2, // start and end
        COL_PROGRESS = 3, // progress bar and state
        COL_PLAY = 4, // play (stopped tasks)
        COL_OPERATE = 5, // stop, play or resume
        COL_FOLDER = 6, // open folder
        COL_DELETE = 7,
        COL_COUNT = 8
    };

    // The view gets the row painter; the model has no parent object.
    DownloadInfoModel(QTableView* view, QList<DownloadTaskItem*>* tasks);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Puts the item on top of the list (taking it) and announces the row.
    void InsertFront(DownloadTaskItem* item);
    // Takes the row out of the list and deletes its item; false outside the list.
    bool RemoveTaskRow(int row);
    // The row of a listed task, -1 when it is not listed; without walking
    // the list, as every progress report asks it.
    int RowOfTask(quint32 taskId) const;
    // A row's task changed: its progress cell, its buttons when the state
    // changed and its name when the file's changed. Cell by cell: a view
    // repaints its whole viewport for a range of cells.
    void TaskChanged(int row, bool nameChanged, bool stateChanged);

    const QList<quint32>& CheckedIds() const { return m_checkedIds; }
    bool IsChecked(quint32 taskId) const { return m_checkedIds.contains(taskId); }
    void ClearChecks();
    RecordDownloadDelegate* Delegate() const { return m_pDelegate; }

public slots:
    // All rows the view shows ticked, or none when all are.
    void CheckAll();

private:
    void ChecksChanged();

    QList<DownloadTaskItem*>* m_pTasks;
    QTableView* m_pView;
    RecordDownloadDelegate* m_pDelegate;
    QList<quint32> m_checkedIds;
    QHash<quint32, const DownloadTaskItem*> m_byTaskId;
    qint64 m_listed = 0;
};
