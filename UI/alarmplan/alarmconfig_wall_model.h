#pragma once
// The rows of the alarm-to-wall task tab: one per stored task, a check
// column kept by task id (64-bit, so ticks follow their task through sorts),
// the task's name and its wall's name.

#include <QHash>
#include <QList>

#include "kit/model_ex.h"
#include "records_wall.h"
#include "svc_types.h"

class AlarmConfigWallModel : public ModelEx {
    Q_OBJECT

public:
    // `tasks` is the tab's list, not owned.
    AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Header click on the check column: every task ticked clears all ticks,
    // otherwise exactly the rows the keyword leaves shown are ticked.
    void ToggleCheckAll();
    // Ticked task ids in the order they were ticked.
    const QList<COMMON_ID>& GetCheckedIds() const { return m_checkedIds; }
    void ClearCheckedIds() { m_checkedIds.clear(); }
    // Wall names are read again when next shown (a reload, a wall changed).
    void ForgetWallNames();

public slots:
    void OnChangePos(int first, int second);

private:
    QString WallName(WALL_ID wallId) const;

    QList<CVideoWallSceneInfo>* m_pTasks;
    QList<COMMON_ID> m_checkedIds;
    // One read per wall and list, not one per painted cell.
    mutable QHash<WALL_ID, QString> m_wallNames;
};
