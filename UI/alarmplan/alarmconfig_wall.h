#pragma once
// The alarm plan page's "Alarm to Video Wall Task" tab: the stored
// alarm-to-wall tasks with Add, Edit, Delete and a keyword search. The page
// reloads it on the task-change event.

#include <atomic>

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QWidget>

#include "observer.h"
#include "records_wall.h"

class AlarmConfigWallModel;
class CEventBean;
namespace Ui {
class AlarmConfigWall;
}

class AlarmConfigWall : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    // Reads the tasks again; a failed read is shown and keeps the rows shown.
    void Reload();
    // The page's InitPage hook: nothing to refresh per user.
    void Reset();

    AlarmConfigWallModel* GetModel() const { return m_pModel; }
    // Service thread: a wall added, renamed or deleted.
    void OnServiceEvent(CEventBean* event) override;
    const QList<CVideoWallSceneInfo>& GetTasks() const { return m_tasks; }

signals:
    void walls_changed();

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void showContextMenu(QPoint pos);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private slots:
    void OnWallsChanged();

private:
    Ui::AlarmConfigWall* ui;
    AlarmConfigWallModel* m_pModel = nullptr;
    QList<CVideoWallSceneInfo> m_tasks;
    std::atomic<bool> m_wallsPending { false }; // a burst of wall events: one refresh
};
