/*
 * Shows the door channels of the device picked in the tree as table rows and sends open or close
 * commands for one row or for all ticked rows. LoadDoors is the single path that rebuilds the
 * table: a tree selection calls it with fresh ticks, and the end of every door command calls it
 * keeping ticks. Each row stores its channel id in the name cell, and every command path reads ids
 * from there. m_shownDev records which device the table belongs to, so a command that finishes
 * late can tell whether its device is still shown.
 */
#include "access/accessctrl_chnform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSet>

#include "kit/batch_command.h"
#include "kit/custom_center_check.h"
#include "kit/table_status_button.h"
#include "kit/tree_item_bean.h"
#include "service_manager.h"
#include "ui_accessctrl_chnform.h"

namespace {

// Column indices double as table positions; COL_COUNT gives the column count, and the widths array
// covers only the five columns before COL_OPERATION, which keeps the default width.
enum Column { COL_CHECK, COL_NAME, COL_DEVICE, COL_STATUS, COL_DOOR_STATE, COL_OPERATION, COL_COUNT };

} // namespace

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AccessCtrlChnForm)
{
    ui->setupUi(this);
    ui->btnOpen->SetIcons(
        QStringLiteral(":/pic/button/open_door_normal.png"), QStringLiteral(":/pic/button/open_door_active.png"), QString());
    ui->btnClose->SetIcons(QStringLiteral(":/pic/button/close_door_normal.png"),
        QStringLiteral(":/pic/button/close_door_active.png"), QString());
    ui->btnAccessCtrl->setObjectName(QStringLiteral("PanelCtrl"));
    connect(ui->oDevicePanel, &DevicePanel::sel_changed, this, &AccessCtrlChnForm::OnSelChanged);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(COL_COUNT);
    table->setHorizontalHeaderLabels({ QStringLiteral("\u221A"), tr("Channel Name"), tr("Device"), tr("Status"),
        tr("Door Status"), tr("Operation") });
    const int widths[] = { 30, 200, 200, 150, 150 };
    // Stops before COL_OPERATION, so it reads widths[0] to widths[4], exactly the five entries
    // given.
    for (int column = 0; column < COL_OPERATION; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(36);
    ui->splitter->setSizes({ 100, 400 });
}

AccessCtrlChnForm::~AccessCtrlChnForm()
{
    delete ui;
}

void AccessCtrlChnForm::OnSelChanged()
{
    // A new device starts with no ticks; a non-device selection yields an id LoadDoors treats as
    // none when it is not above 0.
    LoadDoors(ui->oDevicePanel->GetCurrentId(TREE_NODE_DEVICE), false);
}

void AccessCtrlChnForm::LoadDoors(DEV_ID devId, bool keepTicks)
{
    // Ticks are collected by channel id before the table is cleared, so after the rebuild they
    // follow the door, not the row number, and ticks of doors no longer listed are dropped.
    QSet<CHN_ID> ticked;
    if (keepTicks) {
        for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
            const QTableWidgetItem* item = ui->tableWidget->item(row, COL_NAME);
            if (item && ui->tableWidget->IsRowChecked(row))
                ticked.insert(item->data(Qt::UserRole).toLongLong());
        }
    }
    CDeviceBean dev;
    std::list<CChannelBean> doors;
    // With no device (id 0 or below) nothing is read: the table ends empty, both buttons are
    // disabled and m_shownDev becomes 0.
    if (devId > 0) {
        CServiceManager* svc = CServiceManager::GetInstance();
        const int devRc = svc->DevGetElement(devId, dev);
        const int doorsRc = svc->DevGetChannelList(devId, CHANNEL_TYPE_DOOR, CHANNEL_RIGHT_DOOR_CONTROL, doors);
        // Either read failing empties the door list, so a table is never built from a device
        // record or door list that did not load.
        if (devRc != SVC_OK || doorsRc != SVC_OK) {
            ORVANE_LOG(3, "doors of device %lld not read: %d, %d", static_cast<long long>(devId), devRc, doorsRc);
            doors.clear();
        }
    }
    // Set even when the reads failed, so a pending command callback for this device still matches
    // and can retry the load.
    m_shownDev = devId > 0 ? devId : 0;
    ui->btnOpen->setEnabled(!doors.empty());
    ui->btnClose->setEnabled(!doors.empty());
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (const CChannelBean& door : doors) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        AddDoorRow(row, dev, door);
        // Restores the tick only for a door that was ticked before and is still in the new list.
        if (ticked.contains(door.id))
            ui->tableWidget->SetRowChecked(row, true);
    }
}

void AccessCtrlChnForm::AddDoorRow(int row, const CDeviceBean& dev, const CChannelBean& door)
{
    QTableWidget* table = ui->tableWidget;
    table->setCellWidget(row, COL_CHECK, new CustomCenterCheck);
    auto* name = new QTableWidgetItem(QString::fromStdString(door.name));
    // The channel id in UserRole is what SendTicked, SendForRowOf and LoadDoors read back for this
    // row.
    name->setData(Qt::UserRole, static_cast<qlonglong>(door.id));
    table->setItem(row, COL_NAME, name);
    table->setItem(row, COL_DEVICE, new QTableWidgetItem(QString::fromStdString(dev.name)));
    const bool online = IsOnlineStatus(door.status);
    table->setCellWidget(row, COL_STATUS,
        online ? TableStatusButton(tr("Online"), QStringLiteral(":/pic/status/status_online.png"))
               : TableStatusButton(tr("Offline"), QStringLiteral(":/pic/status/status_offline.png")));
    // Offline doors get no door state and no Open or Close buttons, so per-row commands exist only
    // for online doors.
    if (!online)
        return;
    QPushButton* state = nullptr;
    // Any state other than open or closed shows "--" without an icon.
    if (door.doorState == DOOR_STATE_OPEN)
        state = TableStatusButton(tr("Open"), QStringLiteral(":/pic/status/status_open.png"));
    else if (door.doorState == DOOR_STATE_CLOSED)
        state = TableStatusButton(tr("Closed"), QStringLiteral(":/pic/status/status_close.png"));
    else
        state = TableStatusButton(QStringLiteral("--"), QString());
    table->setCellWidget(row, COL_DOOR_STATE, state);

    auto* operation = new QWidget;
    operation->setObjectName(QStringLiteral("DoorActions"));
    auto* layout = new QHBoxLayout(operation);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* open = new QPushButton(operation);
    open->setObjectName(QStringLiteral("Action_Open"));
    open->setToolTip(tr("Open Door"));
    connect(open, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickOpen);
    auto* close = new QPushButton(operation);
    close->setObjectName(QStringLiteral("Action_Close"));
    close->setToolTip(tr("Close Door"));
    connect(close, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickClose);
    layout->addWidget(open);
    layout->addWidget(close);
    // An open door shows only Close, a closed one only Open, and an unknown state shows both.
    open->setVisible(door.doorState != DOOR_STATE_OPEN);
    close->setVisible(door.doorState != DOOR_STATE_CLOSED);
    table->setCellWidget(row, COL_OPERATION, operation);
}

void AccessCtrlChnForm::SendTicked(tagDoorAction action)
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    QList<CHN_ID> doors;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, COL_NAME);
        if (item && ui->tableWidget->IsRowChecked(row))
            doors.append(item->data(Qt::UserRole).toLongLong());
    }
    SendDoorCommand(action, doors);
}

void AccessCtrlChnForm::SendForRowOf(tagDoorAction action)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    // The pressed button's parent is the operation cell widget; its top-left position inside the
    // table locates the row the button belongs to.
    const int row = ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft()).row();
    if (row < 0) {
        ORVANE_LOG(3, "Invalid row [%d]", row);
        return;
    }
    const QTableWidgetItem* item = ui->tableWidget->item(row, COL_NAME);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    SendDoorCommand(action, { item->data(Qt::UserRole).toLongLong() });
}

void AccessCtrlChnForm::SendDoorCommand(tagDoorAction action, const QList<CHN_ID>& doors)
{
    // The doors moved (or some did): their states as they are now.
    const DEV_ID dev = m_shownDev;
    BatchCommand::Run(
        this, doors,
        [action](std::list<CBatchTaskResult>& results) {
            // The batch results list is handed to the door command call for this action.
            return CServiceManager::GetInstance()->DoorSetCommand(action, results);
        },
        false,
        [this, dev] {
            // Reloads only if the same device is still shown; for example, a command sent to
            // device 5 that finishes after the user picked device 8 sees 8 and leaves the table
            // alone.
            if (m_shownDev == dev)
                LoadDoors(dev, true);
        });
}

void AccessCtrlChnForm::OnClickOpen()
{
    SendForRowOf(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::OnClickClose()
{
    SendForRowOf(DOOR_ACTION_CLOSE);
}

void AccessCtrlChnForm::on_btnOpen_clicked()
{
    SendTicked(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::on_btnClose_clicked()
{
    SendTicked(DOOR_ACTION_CLOSE);
}

#include "moc_accessctrl_chnform.cpp"
