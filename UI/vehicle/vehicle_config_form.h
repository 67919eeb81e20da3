#pragma once
// The vehicle watch-list tasks: a table with add, edit, delete (one or the
// checked ones) and enable/disable. The table is rebuilt whenever the
// service reports that the tasks changed.

#include <QAtomicInt>
#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "records_vehicle.h"

class QTableWidget;

namespace Ui {
class VehicleConfigForm;
}

class VehicleConfigForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    enum Column { ColCheck, ColName, ColPlate, ColStart, ColEnd, ColCause, ColDescription, ColStatus, ColOperation, ColumnCount };

    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    void OnServiceEvent(CEventBean* event) override;
    // When the tab is offered: the tasks as they stand (no change event may come for long).
    void ResetForm() { RefreshTaskList(); }
    QTableWidget* GetTable() const;

signals:
    void report_event();

public slots:
    void RefreshTaskList();

private slots:
    void OnReportEvent();
    void checkAll(int col);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    void AddTaskRow(int row, const CVehicleTaskInfo& task);
    bool IsAllChecked() const;
    int RowOfSender() const;
    qint64 TaskIdOf(int row) const;

    Ui::VehicleConfigForm* ui;
    QAtomicInt m_pending; // a change reported and not yet shown
};
