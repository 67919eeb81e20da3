#pragma once
// The alarm plan page's "Alarm to Video Wall Task" tab: the stored
// alarm-to-wall tasks with Add, Edit, Delete and a keyword search. The page
// reloads it on the task-change event.

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QWidget>

#include "records_wall.h"

class AlarmConfigWallModel;
namespace Ui {
class AlarmConfigWall;
}

class AlarmConfigWall : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    // Reads the tasks again; a failed read is shown and keeps the rows shown.
    void Reload();
    // The page's InitPage hook: nothing to refresh per user.
    void Reset();

    AlarmConfigWallModel* GetModel() const { return m_pModel; }
    const QList<CVideoWallSceneInfo>& GetTasks() const { return m_tasks; }

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void showContextMenu(QPoint pos);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    Ui::AlarmConfigWall* ui;
    AlarmConfigWallModel* m_pModel = nullptr;
    QList<CVideoWallSceneInfo> m_tasks;
};
