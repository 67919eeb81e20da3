/*
 * Lists the alarm outputs related to one channel, each with its state and a pair of trigger/clear
 * buttons. LoadChannels rebuilds the whole table and m_chnIdList, keeping each output's id in the
 * channel item's Qt::UserRole. Only online rows get working buttons and go into m_chnIdList, which
 * the trigger-all and clear-all buttons send. A row button resolves its row through its container
 * cell, and every action goes through ApplyAction. ApplyAction makes one batch call, shows either
 * the error text or the per-output results, then reloads so that states and buttons match the
 * device.
 */
#include "devalarm/alarm_out_ctrl_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>

#include "common/txt_err_code.h"
#include "devalarm/cell_widget_row.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarm_out_ctrl_dlg.h"

namespace {
enum Column { COL_CHANNEL = 0, COL_STATUS = 1, COL_OPERATION = 2 };
// CChannelBean::outputState of an alarm output.
constexpr int kTriggered = 0;
// States other than these two show as Unknown, with both buttons visible.
constexpr int kCleared = 1;
} // namespace

AlarmOutCtrlDlg::AlarmOutCtrlDlg(CHN_ID chnId, QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::AlarmOutCtrlDlg)
    , m_nChnId(chnId)
{
    m_pUi->setupUi(this);
    m_pUi->btnTriggerAll->SetIcons(
        QStringLiteral(":/pic/button/trigger_normal.png"), QStringLiteral(":/pic/button/trigger_active.png"), QString());
    m_pUi->btnClearAll->SetIcons(
        QStringLiteral(":/pic/button/clear_normal.png"), QStringLiteral(":/pic/button/clear_active.png"), QString());
    m_pUi->btnClose->setObjectName(QStringLiteral("btnFirst"));

    QTableWidget* table = m_pUi->tableWidget;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({ tr("Channel"), tr("Status"), tr("Operation") });
    table->setColumnWidth(COL_CHANNEL, 200);
    table->setColumnWidth(COL_STATUS, 80);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // The table is filled once at construction and again after each action.
    LoadChannels();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg()
{
    delete m_pUi;
}

void AlarmOutCtrlDlg::LoadChannels()
{
    std::list<CChannelBean> outputs;
    const int rc = CServiceManager::GetInstance()->GetRelatedChnList(m_nChnId, CHANNEL_TYPE_ALARM_OUT, outputs);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "GetRelatedChnList of channel %lld failed: %d", m_nChnId, rc);
    QTableWidget* table = m_pUi->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    // Kept in step with the table, so the "all" buttons act only on online outputs of the latest
    // load.
    m_chnIdList.clear();
    int row = 0;
    for (const CChannelBean& output : outputs) {
        table->setRowCount(row + 1);
        auto* name = new QTableWidgetItem(QString::fromStdString(output.name));
        name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(output.id));
        table->setItem(row, COL_CHANNEL, name);

        // The buttons sit in a container cell; ActOnRow finds the row from the button's parent,
        // this container.
        auto* cell = new QWidget(table);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* trigger = new QPushButton(cell);
        trigger->setObjectName(QStringLiteral("Action_Trigger"));
        trigger->setToolTip(tr("Trigger"));
        auto* clear = new QPushButton(cell);
        clear->setObjectName(QStringLiteral("Action_Clear"));
        clear->setToolTip(tr("Clear"));
        layout->addWidget(trigger, 0, Qt::AlignCenter);
        layout->addWidget(clear, 0, Qt::AlignCenter);
        table->setCellWidget(row, COL_OPERATION, cell);

        if (IsOnlineStatus(output.status)) {
            connect(trigger, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnTrigger);
            connect(clear, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnClear);
            m_chnIdList.push_back(output.id);
        } else {
            trigger->setEnabled(false);
            clear->setEnabled(false);
        }
        QString state;
        // Only the button for the opposite state is shown: a triggered output offers Clear, a
        // cleared one offers Trigger.
        if (output.outputState == kTriggered) {
            state = tr("Triggered");
            trigger->hide();
        } else if (output.outputState == kCleared) {
            state = tr("Cleared");
            clear->hide();
        } else {
            state = tr("Unknown");
        }
        auto* status = new QTableWidgetItem(state);
        status->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, COL_STATUS, status);
        ++row;
    }
    // Nothing to send without an online output: an empty batch would report success.
    m_pUi->btnTriggerAll->setEnabled(!m_chnIdList.empty());
    m_pUi->btnClearAll->setEnabled(!m_chnIdList.empty());
}

void AlarmOutCtrlDlg::OnTrigger()
{
    ActOnRow(ALARM_OUT_TRIGGER);
}

void AlarmOutCtrlDlg::OnClear()
{
    ActOnRow(ALARM_OUT_CLEAR);
}

void AlarmOutCtrlDlg::ActOnRow(tagAlarmOutAction action)
{
    // The clicked button; a call that does not come from a signal gives null and does nothing.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    const int row = CellWidgetRow(m_pUi->tableWidget, COL_OPERATION, button->parentWidget());
    // A negative row means no cell of the operation column holds the button's container.
    if (row < 0) {
        ORVANE_LOG(4, "Invalid row [%d]", row);
        return;
    }
    QTableWidgetItem* item = m_pUi->tableWidget->item(row, COL_CHANNEL);
    if (!item) {
        ORVANE_LOG(4, "pItem is nul");
        return;
    }
    ApplyAction(action, { item->data(Qt::UserRole).toLongLong() });
}

void AlarmOutCtrlDlg::ApplyAction(tagAlarmOutAction action, const std::list<CHN_ID>& ids)
{
    std::list<CBatchTaskResult> results;
    // Each entry starts with its channel id and 0, and the service reports each output's outcome
    // in it for ShowBatchResult.
    for (CHN_ID id : ids)
        results.emplace_back(id, 0);
    const int rc = CServiceManager::GetInstance()->AlarmOutTrigger(action, results);
    // A failed call shows one error text; otherwise each output's result is shown.
    if (rc != SVC_OK)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, true);
    // Reloads after either outcome, which also recreates every row's buttons.
    LoadChannels();
}

void AlarmOutCtrlDlg::on_btnTriggerAll_clicked()
{
    // Sends every online output of the last load in one batch.
    ApplyAction(ALARM_OUT_TRIGGER, m_chnIdList);
}

void AlarmOutCtrlDlg::on_btnClearAll_clicked()
{
    ApplyAction(ALARM_OUT_CLEAR, m_chnIdList);
}

void AlarmOutCtrlDlg::on_btnClose_clicked()
{
    // Closing counts as a rejected dialog.
    reject();
}

#include "moc_alarm_out_ctrl_dlg.cpp"
