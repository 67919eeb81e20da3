/*
 * Fills a tab's table with the alarm points of the host picked in the panel's tree, and sends the
 * kind's two commands for one row or for the ticked rows. Setup must run first: it stores the
 * panel, the table and the two batch buttons that every other method uses, and it wires the tree's
 * selection and the site's reports to LoadPoints. LoadPoints keeps m_host as the shown host and
 * rebuilds every row through AddPointRow, which stores each point's id on its name item. ActOnRow,
 * ActOnTicked and TickAll read rows back by that id. SendPointCommand hands the ids to
 * BatchCommand and reloads the same host afterwards.
 */
#include "devalarm/alarm_point_tab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTableWidget>

#include "devalarm/alarm_host_ctrl_panel.h"
#include "devalarm/cell_widget_row.h"
#include "kit/batch_command.h"
#include "kit/custom_center_check.h"
#include "kit/table_status_button.h"
#include "kit/tree_item_bean.h"
#include "service_manager.h"

AlarmPointTab::AlarmPointTab(const Kind& kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
}

void AlarmPointTab::Setup(AlarmHostCtrlPanel* panel, QTableWidget* table, QPushButton* first, QPushButton* second)
{
    m_pPanel = panel;
    m_pTable = table;
    m_pButtons[0] = first;
    m_pButtons[1] = second;
    // A new tree selection reloads without ticks, while the queued report handler below reloads
    // and keeps them.
    connect(panel, &DevicePanel::sel_changed, this, &AlarmPointTab::OnSelChanged);
    // The site changed (a point armed, renamed or gone, by any client): the
    // shown host's points are read again, the ticks kept.
    connect(
        panel, &DevicePanel::report_event, this,
        [this] {
            // m_host is 0 when no host is shown, so a report then leaves the empty table alone.
            if (m_host > 0)
                LoadPoints(m_host, true);
        },
        Qt::QueuedConnection);
    // Nothing chosen yet: no batch to send.
    for (QPushButton* button : m_pButtons)
        button->setEnabled(false);
    table->setColumnCount(COL_COUNT);
    table->setHorizontalHeaderLabels({ QStringLiteral("\u221A"), tr("Channel Name"), tr("Device"), tr("Status"),
        tr("Alarm Status"), tr("Operation") });
    // Only columns 0 to 4 get widths; the operation column takes what is left through the
    // stretched last section.
    const int widths[] = { 30, 200, 200, 150, 150 };
    for (int column = 0; column < COL_OPERATION; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(36);
    // Only a child splitter named "splitter" is sized; without one nothing changes.
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({ 100, 400 });
}

void AlarmPointTab::OnSelChanged()
{
    // keepTicks is false because the ticks belong to the previous selection and are dropped.
    LoadPoints(m_pPanel->GetCurrentId(TREE_NODE_DEVICE), false);
}

void AlarmPointTab::LoadPoints(DEV_ID host, bool keepTicks)
{
    // Ids of the ticked rows are read before the table is cleared. For example, rows for points 7
    // and 9 with 9 ticked give {9}, and 9 is ticked again if the host still lists it.
    QSet<CHN_ID> ticked;
    for (int row = 0; keepTicks && row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* item = m_pTable->item(row, COL_NAME);
        if (item && IsTicked(row))
            ticked.insert(item->data(Qt::UserRole).toLongLong());
    }
    CDeviceBean dev;
    std::list<CChannelBean> points;
    // A host id of 0 or below reads nothing, so the table ends empty and the batch buttons
    // disabled.
    if (host > 0) {
        CServiceManager* svc = CServiceManager::GetInstance();
        const int devRc = svc->DevGetElement(host, dev);
        const int pointsRc = svc->DevGetChannelList(host, CHANNEL_TYPE_ALARM_POINT, CHANNEL_RIGHT_POINT_CONTROL, points);
        // A failed read is only logged; rows are built from whatever the lists hold.
        if (devRc != SVC_OK || pointsRc != SVC_OK)
            ORVANE_LOG(3, "points of host %lld not read: %d, %d", static_cast<long long>(host), devRc, pointsRc);
    }
    // Non-positive ids are stored as 0, the value that the report handler and GetShownHost treat
    // as none.
    m_host = host > 0 ? host : 0;
    // Every point of the host counts, partitions and zones alike.
    for (QPushButton* button : m_pButtons)
        button->setEnabled(!points.empty());
    // Rows are rebuilt from zero, so ticks survive only through the id set above.
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CChannelBean& point : points) {
        // Keeps only the kind's points: a nonzero partitionFlag marks a partition, so a zone tab
        // skips it and a partition tab keeps it.
        if ((point.partitionFlag != 0) != m_kind.partitions)
            continue;
        const int row = m_pTable->rowCount();
        m_pTable->setRowCount(row + 1);
        AddPointRow(row, dev, point);
        // Ticks are restored by point id, not by row, since the rebuilt order or count may differ.
        if (ticked.contains(point.id)) {
            if (auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(row, COL_CHECK)))
                check->setChecked(true);
        }
    }
}

void AlarmPointTab::AddPointRow(int row, const CDeviceBean& host, const CChannelBean& point)
{
    // Every row gets a check box, a name item that carries the point id in Qt::UserRole, and the
    // host's name.
    m_pTable->setCellWidget(row, COL_CHECK, new CustomCenterCheck);
    auto* name = new QTableWidgetItem(QString::fromStdString(point.name));
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(point.id));
    m_pTable->setItem(row, COL_NAME, name);
    m_pTable->setItem(row, COL_DEVICE, new QTableWidgetItem(QString::fromStdString(host.name)));
    const bool online = IsOnlineStatus(point.status);
    m_pTable->setCellWidget(row, COL_STATUS,
        online ? TableStatusButton(tr("Online"), QStringLiteral(":/pic/status/status_online.png"))
               : TableStatusButton(tr("Offline"), QStringLiteral(":/pic/status/status_offline.png")));
    // Offline points stop here: they get no alarm status and no operation cell, so no row command
    // can be sent for them.
    if (!online)
        return;
    QString icon;
    // StateText also fills icon; an empty icon means none.
    const QString text = StateText(point.pointState, icon);
    m_pTable->setCellWidget(row, COL_STATE, TableStatusButton(text, icon));

    auto* operation = new QWidget;
    operation->setObjectName(QStringLiteral("PointActions"));
    auto* layout = new QHBoxLayout(operation);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    // Button `which` stands for m_kind.actions[which]; ConnectAction lets the subclass wire its
    // click.
    for (int which = 0; which < 2; ++which) {
        auto* button = new QPushButton(operation);
        button->setObjectName(QLatin1String(m_kind.buttonNames[which]));
        button->setToolTip(ActionTip(which));
        ConnectAction(button, which);
        layout->addWidget(button);
        // A command the point is already in is not offered.
        button->setVisible(point.pointState != m_kind.actions[which]);
    }
    m_pTable->setCellWidget(row, COL_OPERATION, operation);
}

bool AlarmPointTab::IsTicked(int row) const
{
    // A row without a check box counts as unticked.
    const auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(row, COL_CHECK));
    return check && check->isChecked();
}

void AlarmPointTab::ActOnRow(int which)
{
    // The clicked button sits inside the row's operation widget, so that parent identifies the
    // row.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    // CellWidgetRow matches the widget itself, which works even for rows not laid out yet; it
    // gives -1 when the widget is no longer in the table.
    const int row = CellWidgetRow(m_pTable, COL_OPERATION, button->parentWidget());
    if (row < 0) {
        ORVANE_LOG(4, "Invalid row [%d]", row);
        return;
    }
    const QTableWidgetItem* item = m_pTable->item(row, COL_NAME);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // The point id comes from the name item's Qt::UserRole, set in AddPointRow.
    SendPointCommand(m_kind.actions[which], { item->data(Qt::UserRole).toLongLong() });
}

void AlarmPointTab::ActOnTicked(int which)
{
    if (m_pTable->rowCount() == 0)
        return;
    // Collects the ticked rows' ids in table order; with none ticked the list is empty and is
    // still passed on.
    QList<CHN_ID> ids;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* item = m_pTable->item(row, COL_NAME);
        if (item && IsTicked(row))
            ids.append(item->data(Qt::UserRole).toLongLong());
    }
    SendPointCommand(m_kind.actions[which], ids);
}

void AlarmPointTab::TickAll(int column)
{
    if (column != COL_CHECK || m_pTable->rowCount() == 0)
        return;
    // all stays true only if every row is ticked. For example, 3 rows with 2 ticked give false, so
    // all 3 get ticked, while 3 of 3 ticked give true, so all get unticked.
    bool all = true;
    for (int row = 0; row < m_pTable->rowCount() && all; ++row)
        all = IsTicked(row);
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (auto* check = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(row, COL_CHECK)))
            check->setChecked(!all);
    }
}

void AlarmPointTab::SendPointCommand(tagAlarmPointAction action, const QList<CHN_ID>& ids)
{
    // The host is captured now, so the reload after the command can tell whether the shown host
    // has changed.
    const DEV_ID host = m_host;
    BatchCommand::Run(
        this, ids,
        [action](std::list<CBatchTaskResult>& results) {
            // The command runs through the service with the batch's results list.
            return CServiceManager::GetInstance()->AlarmPointSetCommand(action, results);
        },
        true,
        [this, host] {
            // Reloads only while the same host is still shown; a table switched to another host
            // meanwhile is left as it is.
            if (m_host == host)
                LoadPoints(host, true);
        });
}

#include "moc_alarm_point_tab.cpp"
