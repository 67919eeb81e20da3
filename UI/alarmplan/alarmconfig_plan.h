#pragma once
// The plan list tab of the alarm plan page: every client alarm plan with its
// time template and state; adds and edits through the wizard, deletes,
// enables and disables the ticked plans.

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QWidget>

#include "records_alarmplan.h"

class AlarmConfigPlanModel;
class TableViewEx;

namespace Ui {
class AlarmConfigPlan;
}

class AlarmConfigPlan : public QWidget {
    Q_OBJECT

public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    ~AlarmConfigPlan() override;

    // Reads every plan again; the ticks are dropped, the scroll position kept.
    void Reload();
    void Reset() { }
    // Enables (1) or disables (0) the ticked plans.
    void SetPlansEnabled(int enable);

    AlarmConfigPlanModel* GetModel() const { return m_pModel; }
    TableViewEx* GetTableView() const;
    const QList<CAlarmPlanInfo*>& GetPlans() const { return m_plans; }

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void showContextMenu(QPoint pos);

private slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    void ClearPlans();
    // Runs the wizard on a plan (-1: a new one); reloads when it stored.
    void RunWizard(qint64 planId);

    Ui::AlarmConfigPlan* ui;
    QList<CAlarmPlanInfo*> m_plans;
    AlarmConfigPlanModel* m_pModel;
};
