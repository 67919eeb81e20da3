/*
 * Base of the action tabs: InitTab must run before anything else, since every other method works
 * on the table and tree it stores. Add takes the channels ticked in the tree, drops those already
 * listed, warns when a limit would be passed and then appends rows through the subclass's
 * AddNewRow until either limit is reached. Each row keeps its channel id in column 1's item, which
 * is how listed channels are found. Delete removes ticked rows, and a click on header 0 ticks or
 * clears them all.
 */
#include "alarmplan/alarm_link_chn_tab.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "kit/device_panel.h"
#include "kit/pop_info.h"
#include "records_alarmplan.h"
#include "records_device.h"
#include "service_manager.h"

namespace {

QCheckBox* RowCheck(const QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

AlarmLinkChnTab::AlarmLinkChnTab(QWidget* parent)
    : QWidget(parent)
{
}

void AlarmLinkChnTab::InitTab(DevicePanel* tree, QTableWidget* table, QPushButton* btnAdd, QPushButton* btnDel,
    const QStringList& headers, const QVector<int>& widths, bool centredHeaders)
{
    m_pTree = tree;
    m_pTable = table;

    btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    if (QWidget* frame = table->parentWidget(); frame && frame->objectName() == QLatin1String("frame"))
        frame->setObjectName(QStringLiteral("TableViewframe"));

    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    // Extra widths are ignored, and columns without one keep the default width.
    for (int column = 0; column < widths.size() && column < headers.size(); ++column)
        table->setColumnWidth(column, widths[column]);
    if (centredHeaders)
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMouseTracking(true);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every header click lands here; checkAll ignores all but column 0.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmLinkChnTab::checkAll);
}

void AlarmLinkChnTab::ClearRows()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
}

bool AlarmLinkChnTab::AddBaseRow(int row, CHN_ID chnId)
{
    // The check box goes in before the read, so a failed read leaves a row with no column 1 item,
    // which RowChannel then reports as false.
    m_pTable->setCellWidget(row, 0, new QCheckBox());
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(chnId, chn) != 0)
        return false;
    auto* item = new QTableWidgetItem(QString::fromStdString(chn.name));
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(chnId));
    m_pTable->setItem(row, 1, item);
    return true;
}

bool AlarmLinkChnTab::RowChannel(int row, CHN_ID& id) const
{
    const QTableWidgetItem* item = m_pTable->item(row, 1);
    if (!item)
        return false;
    id = item->data(Qt::UserRole).toLongLong();
    return true;
}

void AlarmLinkChnTab::checkAll(int col)
{
    if (col != 0)
        return;
    bool allTicked = true;
    // Rows without a check box count as ticked and the scan stops at the first unticked one: one
    // unticked row of three ticks all, three ticked clears all, and an empty table changes
    // nothing.
    for (int row = 0; row < m_pTable->rowCount() && allTicked; ++row) {
        const QCheckBox* check = RowCheck(m_pTable, row);
        allTicked = !check || check->isChecked();
    }
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (QCheckBox* check = RowCheck(m_pTable, row))
            check->setChecked(!allTicked);
    }
}

void AlarmLinkChnTab::on_btnAdd_clicked()
{
    QList<CHN_ID> chosen;
    if (!m_pTree->GetCheckedChns(chosen, true))
        return;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        CHN_ID listed = 0;
        if (RowChannel(row, listed))
            chosen.removeAll(listed);
    }

    const int perSource = ALARM_PLAN_MAX_ACTIONS_PER_SOURCE;
    const int perPlan = ALARM_PLAN_MAX_ACTIONS;
    const int rows = m_pTable->rowCount();
    const int adding = chosen.size();
    // The warnings do not stop the add: with a per-source limit of 4, 3 rows and 2 chosen
    // channels, the warning shows and the loop below adds one.
    if (rows + adding > perSource)
        ShowFailure(tr("Up to %1 triggered actions are allowed.").arg(perSource));
    const qint32 other = QueryOtherCount();
    if (rows + other + adding > perPlan)
        ShowFailure(tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) "
                       "are allowed in one alarm plan.")
                        .arg(perPlan));

    for (const CHN_ID chnId : qAsConst(chosen)) {
        const int row = m_pTable->rowCount();
        // Checked on each pass because the row count grows with every added row.
        if (row >= perSource || row + other >= perPlan)
            break;
        m_pTable->setRowCount(row + 1);
        AddNewRow(row, chnId);
    }
}

void AlarmLinkChnTab::on_btnDel_clicked()
{
    // Bottom-up, so removing a row does not shift rows yet to be checked.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        const QCheckBox* check = RowCheck(m_pTable, row);
        if (check && check->isChecked())
            m_pTable->removeRow(row);
    }
}

#include "moc_alarm_link_chn_tab.cpp"
