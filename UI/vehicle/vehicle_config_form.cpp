/*
 * Shows the vehicle watch-list tasks in a table and turns the toolbar and row buttons into service
 * calls. The constructor sets up the columns and subscribes to the service's task-change events.
 * OnServiceEvent queues report_event at most once until OnReportEvent clears the flag and rebuilds
 * the table from VehicleGetTaskList. Each row keeps its task id on the name item, and RowOfSender
 * with TaskIdOf recovers it for edit, delete and enable. The add, edit, single delete and enable
 * handlers never refresh the table themselves; the rebuild follows the service's change event.
 */
#include "vehicle/vehicle_config_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include "face/face_popups.h"
#include "kit/my_messag_box.h"
#include "kit/no_focus_delegate.h"
#include "kit/pop_info.h"
#include "kit/task_operation_cell.h"
#include "service_manager.h"
#include "ui_vehicle_config_form.h"
#include "vehicle/vehicle_config_dlg.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QTableWidgetItem* Centred(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

VehicleConfigForm::VehicleConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleConfigForm)
{
    ui->setupUi(this);
    // Renaming after setupUi is harmless to on_btnAdd_clicked and on_btnDel_clicked, because
    // setupUi has already connected those slots by the old names.
    ui->btnAdd->setObjectName(QStringLiteral("btnIcon"));
    ui->btnDel->setObjectName(QStringLiteral("btnIcon"));
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({ QStringLiteral("√"), tr("Task Name"), tr("Plate No."),
        tr("Monitoring Start Time"), tr("Monitoring End Time"), tr("Cause"), tr("Description"), tr("Status"),
        tr("Operation") });
    // The widths are in Column order, and the array must hold ColumnCount (9) entries for the loop
    // below.
    const int widths[] = { 30, 150, 100, 200, 200, 200, 200, 100, 200 };
    for (int col = 0; col < ColumnCount; ++col)
        table->setColumnWidth(col, widths[col]);
    table->setShowGrid(false);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new NoFocusDelegate(table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    // Every header click arrives here, but checkAll acts only on the check column.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &VehicleConfigForm::checkAll);
    // Queued, so RefreshTaskList runs in this widget's thread even when report_event is emitted
    // from the service's thread.
    connect(this, &VehicleConfigForm::report_event, this, &VehicleConfigForm::OnReportEvent, Qt::QueuedConnection);
    // This comes after the connect. An event arriving earlier would set m_pending to 1 with
    // nothing to clear it, and every later change would be dropped.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE_TASK);
}

VehicleConfigForm::~VehicleConfigForm()
{
    Svc()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE_TASK);
    delete ui;
}

QTableWidget* VehicleConfigForm::GetTable() const
{
    return ui->tableWidget;
}

// testAndSetOrdered moves m_pending from 0 to 1 only once. For example, three changes arriving
// before the GUI thread runs emit one report_event and cause one rebuild.
void VehicleConfigForm::OnServiceEvent(CEventBean* event)
{
    // Library thread: one refresh asked for however many changes come at once.
    if (event->type == EVENT_VEHICLE_TASK_CHANGED && m_pending.testAndSetOrdered(0, 1))
        emit report_event();
}

void VehicleConfigForm::OnReportEvent()
{
    // The flag is cleared before the list is read. A change reported during the rebuild then asks
    // for another refresh instead of being lost.
    m_pending.storeRelease(0);
    RefreshTaskList();
}

void VehicleConfigForm::RefreshTaskList()
{
    std::list<CVehicleTaskInfo> tasks;
    // A list that could not be read says so; the table shows what came.
    if (const int rc = Svc()->VehicleGetTaskList(tasks))
        facepop::Failure(rc);
    QTableWidget* table = ui->tableWidget;
    // The old rows' items and cell widgets go away here, together with their buttons and
    // connections.
    table->clearContents();
    table->setRowCount(0);
    for (const CVehicleTaskInfo& task : tasks) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        table->setRowHeight(row, 36);
        AddTaskRow(row, task);
    }
}

void VehicleConfigForm::AddTaskRow(int row, const CVehicleTaskInfo& task)
{
    QTableWidget* table = ui->tableWidget;
    table->setCellWidget(row, ColCheck, new QCheckBox(table));
    QTableWidgetItem* name = Centred(vehicledisplay::Utf8(task.strTaskName));
    // The task id is stored on the name item under Qt::UserRole. TaskIdOf reads it back, so every
    // row needs a name item.
    name->setData(Qt::UserRole, static_cast<qlonglong>(task.nTaskId));
    table->setItem(row, ColName, name);
    table->setItem(row, ColPlate, Centred(vehicledisplay::Utf8(task.strPlateNum)));
    table->setItem(row, ColStart, Centred(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nStartTime).c_str())));
    table->setItem(row, ColEnd, Centred(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nEndTime).c_str())));
    table->setItem(row, ColCause, Centred(VehicleForm::CauseText(task.enCause)));
    table->setItem(row, ColDescription, Centred(vehicledisplay::Utf8(task.strDescription)));
    QTableWidgetItem* status = Centred(task.nStatus == 1 ? tr("Enable") : tr("Disable"));
    // The raw status is kept beside its text, and OnClickEnable decides from this number, not from
    // the translated label.
    status->setData(Qt::UserRole, task.nStatus);
    table->setItem(row, ColStatus, status);

    const taskcell::Buttons buttons = taskcell::AddOperationCell(table, row, ColOperation, task.nStatus == 1,
        { tr("Edit"), tr("Delete"), tr("Enable"), tr("Disable") });
    connect(buttons.edit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
    connect(buttons.del, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
    connect(buttons.state, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
}

bool VehicleConfigForm::IsAllChecked() const
{
    return taskcell::AllChecked(ui->tableWidget, ColCheck);
}

void VehicleConfigForm::checkAll(int col)
{
    if (col == ColCheck)
        taskcell::ToggleAll(ui->tableWidget, ColCheck);
}

// The pressed button's parent is the operation cell, and the row is found from where that cell
// sits. The result is -1 when the sender is not a button, has no parent, or its row has no name
// item.
int VehicleConfigForm::RowOfSender() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return -1;
    const int row = ui->tableWidget->indexAt(cell->frameGeometry().topLeft()).row();
    return row >= 0 && ui->tableWidget->item(row, ColName) ? row : -1;
}

qint64 VehicleConfigForm::TaskIdOf(int row) const
{
    // There is no check here: the row must have a name item, as RowOfSender ensures for its
    // callers.
    return ui->tableWidget->item(row, ColName)->data(Qt::UserRole).toLongLong();
}

void VehicleConfigForm::on_btnAdd_clicked()
{
    // The table is not touched here; a stored task shows up through the change event.
    VehicleConfigDlg dlg(-1, nullptr);
    dlg.exec();
}

void VehicleConfigForm::OnClickEdit()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    VehicleConfigDlg dlg(TaskIdOf(row), nullptr);
    dlg.exec();
}

void VehicleConfigForm::on_btnDel_clicked()
{
    // The arguments are the id of a row read from its name item, the batch delete call and the two
    // prompt texts.
    taskcell::DeleteChecked(
        ui->tableWidget, ColCheck, ColName, [this](int row) { return TaskIdOf(row); },
        [](std::list<CBatchTaskResult>& results) { return Svc()->VehicleDeleteTaskInfoList(results); },
        { tr("Please select at least one monitoring task."), tr("Do you want to delete it?") });
}

void VehicleConfigForm::OnClickDelete()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    // Any answer other than 1 leaves the task as it is.
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    // This is a batch of one. The call's own code and this entry's result are both checked, since
    // the call can succeed while this task's delete fails.
    std::list<CBatchTaskResult> results { CBatchTaskResult(TaskIdOf(row), 0) };
    // A failed delete says why.
    if (const int rc = Svc()->VehicleDeleteTaskInfoList(results))
        facepop::Failure(rc);
    else if (results.front().result != 0)
        facepop::Failure(results.front().result);
}

void VehicleConfigForm::OnClickEnable()
{
    const int row = RowOfSender();
    if (row < 0 || !ui->tableWidget->item(row, ColStatus))
        return;
    // The toggle is decided from the status as the row shows it. The rest of the task is fetched
    // fresh, so the modify sends back every other field unchanged.
    const int shown = ui->tableWidget->item(row, ColStatus)->data(Qt::UserRole).toInt();
    CVehicleTaskInfo task;
    // If the fetch fails, nothing is modified.
    if (const int rc = Svc()->VehicleGetTaskInfo(TaskIdOf(row), task)) {
        facepop::Failure(rc);
        return;
    }
    // Only an enabled task is disabled; any other status becomes enabled.
    task.nStatus = shown == 1 ? 0 : 1;
    // The row changes only when the service reports the change.
    if (const int rc = Svc()->VehicleModifyTaskInfo(task))
        facepop::Failure(rc);
}

#include "moc_vehicle_config_form.cpp"
