/*
 * Shows the monitoring tasks of one library type and lets the user add, edit, delete and enable or
 * disable them. Clicking a library tab picks the type and reloads. Row actions only call the
 * service and never edit the table; the table is rebuilt when the service reports a task change,
 * which OnServiceEvent passes through a queued signal to this object's thread before
 * RefreshTaskList runs. Each row keeps its task id on the name item and its enabled flag on the
 * status item.
 */
#include "face/face_config_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include "face/face_config_dlg.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_popups.h"
#include "kit/my_messag_box.h"
#include "kit/no_focus_delegate.h"
#include "kit/pop_info.h"
#include "kit/task_operation_cell.h"
#include "service_manager.h"
#include "ui_face_config_form.h"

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

FaceConfigForm::FaceConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceConfigForm)
{
    ui->setupUi(this);
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    m_pBlackList = new FaceLibList(ui->oTabList);
    m_pBlackList->SetLibType(FACE_LIB_BLACK);
    m_pBlackList->HideButtons();
    m_pWhiteList = new FaceLibList(ui->oTabList);
    m_pWhiteList->SetLibType(FACE_LIB_WHITE);
    m_pWhiteList->HideButtons();
    ui->oTabList->addTab(m_pBlackList, FaceLibForm::GetLibTypeText(FACE_LIB_BLACK));
    ui->oTabList->addTab(m_pWhiteList, FaceLibForm::GetLibTypeText(FACE_LIB_WHITE));
    ui->oTabList->setCurrentIndex(0);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({ QStringLiteral("√"), tr("Task Name"), tr("Start time"), tr("End time"),
        tr("Remarks"), tr("Status"), tr("Operation") });
    // One width per column in Column order; it must have ColumnCount entries or the loop reads
    // past its end.
    const int widths[] = { 30, 150, 200, 200, 200, 100, 200 };
    for (int col = 0; col < ColumnCount; ++col)
        table->setColumnWidth(col, widths[col]);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSortingEnabled(false);
    table->setMouseTracking(true);
    table->setItemDelegate(new NoFocusDelegate(table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);

    // tabBarClicked fires even for the current tab, so clicking it again reloads the list.
    connect(ui->oTabList, &QTabWidget::tabBarClicked, this, &FaceConfigForm::OnCurrentChanged);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &FaceConfigForm::checkAll);
    // Queued so service events are handled on this object's thread, whatever thread sends them.
    connect(this, &FaceConfigForm::report_event, this, &FaceConfigForm::OnReportEvent, Qt::QueuedConnection);
    RefreshTaskList();
    // Attached only after the first load, and detached first in the destructor, so events never
    // reach a half-built or half-torn-down form.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_FACE_TASK);
}

FaceConfigForm::~FaceConfigForm()
{
    Svc()->DetachServiceEvent(this, EVENT_GROUP_FACE_TASK);
    delete m_pBlackList;
    delete m_pWhiteList;
    delete ui;
}

QTableWidget* FaceConfigForm::GetTable() const
{
    return ui->tableWidget;
}

void FaceConfigForm::RefreshTaskList()
{
    std::list<CFaceTaskInfo> tasks;
    // A list that could not be read says so; the table shows what came.
    if (const int rc = Svc()->FaceGetTaskList(m_nLibType, tasks))
        facepop::Failure(rc);
    ShowTaskList(tasks);
}

void FaceConfigForm::ShowTaskList(const std::list<CFaceTaskInfo>& tasks)
{
    // clearContents then setRowCount(0) drop the old rows' items and their cell widgets alike.
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (const CFaceTaskInfo& task : tasks) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        SetTaskRow(row, task);
    }
}

void FaceConfigForm::SetTaskRow(int row, const CFaceTaskInfo& task)
{
    QTableWidget* table = ui->tableWidget;
    table->setCellWidget(row, ColCheck, new QCheckBox(table));
    QTableWidgetItem* name = Centred(QString::fromStdString(task.name));
    // TaskIdOf and RowOfSender both rely on this item and its id.
    name->setData(Qt::UserRole, static_cast<qlonglong>(task.id));
    table->setItem(row, ColName, name);
    table->setItem(row, ColStart,
        Centred(QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(task.startTime)))));
    table->setItem(row, ColEnd,
        Centred(QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(task.endTime)))));
    table->setItem(row, ColRemarks, Centred(QString::fromStdString(task.remarks)));
    QTableWidgetItem* status = Centred(task.enabled == 1 ? tr("Enable") : tr("Disable"));
    // The raw flag is stored so OnClickEnable works from the value behind the row, not its text.
    status->setData(Qt::UserRole, task.enabled);
    table->setItem(row, ColStatus, status);

    // The state button's label follows enabled == 1; its clicks go to OnClickEnable, which decides
    // the direction.
    const taskcell::Buttons buttons = taskcell::AddOperationCell(table, row, ColOperation, task.enabled == 1,
        { tr("Edit"), tr("Delete"), tr("Enable"), tr("Disable") });
    connect(buttons.edit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
    connect(buttons.del, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
    connect(buttons.state, &QPushButton::clicked, this, &FaceConfigForm::OnClickEnable);
}

bool FaceConfigForm::IsAllChecked() const
{
    return taskcell::AllChecked(ui->tableWidget, ColCheck);
}

void FaceConfigForm::checkAll(int col)
{
    if (col == ColCheck)
        taskcell::ToggleAll(ui->tableWidget, ColCheck);
}

void FaceConfigForm::OnCurrentChanged(int index)
{
    // Tab 0 is the blacklist and tab 1 the whitelist, the order they were added; a click off any
    // tab gives -1 and is ignored.
    if (index == 0) {
        m_pBlackList->SetLibType(FACE_LIB_BLACK);
        m_nLibType = FACE_LIB_BLACK;
    } else if (index == 1) {
        m_pWhiteList->SetLibType(FACE_LIB_WHITE);
        m_nLibType = FACE_LIB_WHITE;
    } else {
        return;
    }
    RefreshTaskList();
}

int FaceConfigForm::RowOfSender() const
{
    // The sender is a row button whose parent is the operation cell widget; that widget's top-left
    // finds the row. Gives -1 when not called from a signal, or when the row has no name item.
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return -1;
    const int row = ui->tableWidget->indexAt(cell->frameGeometry().topLeft()).row();
    return row >= 0 && ui->tableWidget->item(row, ColName) ? row : -1;
}

qint64 FaceConfigForm::TaskIdOf(int row) const
{
    return ui->tableWidget->item(row, ColName)->data(Qt::UserRole).toLongLong();
}

void FaceConfigForm::on_btnAdd_clicked()
{
    // exec runs the dialog modally; the table updates through the service event, not from the
    // dialog's result.
    FaceConfigDlg dlg(-1, m_nLibType, nullptr);
    dlg.exec();
}

void FaceConfigForm::OnClickEdit()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    FaceConfigDlg dlg(TaskIdOf(row), m_nLibType, nullptr);
    dlg.exec();
}

void FaceConfigForm::OnClickDelete()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    // A batch of one: the call's code covers the request, the entry's result this task, and both
    // are checked.
    std::list<CBatchTaskResult> results { CBatchTaskResult(TaskIdOf(row), 0) };
    const int rc = Svc()->FaceDeleteTaskInfoList(results);
    // A failed delete says why.
    if (rc != 0)
        facepop::Failure(rc);
    else if (results.front().result != 0)
        facepop::Failure(results.front().result);
}

void FaceConfigForm::on_btnDel_clicked()
{
    taskcell::DeleteChecked(
        ui->tableWidget, ColCheck, ColName, [this](int row) { return TaskIdOf(row); },
        [](std::list<CBatchTaskResult>& results) { return Svc()->FaceDeleteTaskInfoList(results); },
        { tr("Please select at least one monitoring task."), tr("Do you want to delete it?") });
}

void FaceConfigForm::OnClickEnable()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    // The new state comes from the row's stored flag, while the rest of the task is re-read so its
    // other fields are sent back unchanged.
    const int shown = ui->tableWidget->item(row, ColStatus)->data(Qt::UserRole).toInt();
    CFaceTaskInfo task;
    if (const int rc = Svc()->FaceGetTaskInfo(TaskIdOf(row), task)) {
        facepop::Failure(rc);
        return;
    }
    // Only 0 counts as disabled, so any other flag becomes 0, and 0 becomes 1.
    task.enabled = shown == 0 ? 1 : 0;
    if (const int rc = Svc()->FaceModifyTaskInfo(task))
        facepop::Failure(rc);
}

void FaceConfigForm::OnServiceEvent(CEventBean* event)
{
    // The event is copied into the queued signal, so the handler does not use the pointer.
    if (event->type == EVENT_FACE_TASK_CHANGED)
        emit report_event(*event);
}

void FaceConfigForm::OnReportEvent(const CEventBean& event)
{
    Q_UNUSED(event);
    RefreshTaskList();
}

#include "moc_face_config_form.cpp"
