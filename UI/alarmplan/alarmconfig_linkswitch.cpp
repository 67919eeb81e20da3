/*
 * Alarm-output tab: each row holds only a channel, so an action is just that channel.
 * QueryOtherCount asks, through link_switch_changed, how many outputs the other sources hold.
 */
#include "alarmplan/alarmconfig_linkswitch.h"

#include <QTableWidget>

#include "ui_alarmconfig_linkswitch.h"

AlarmConfigLinkSwitch::AlarmConfigLinkSwitch(QWidget* parent)
    : AlarmLinkChnTab(parent)
    , ui(new Ui::AlarmConfigLinkSwitch)
{
    ui->setupUi(this);
    // Only two columns, check mark and output, so AddRow adds no cell widget after AddBaseRow.
    InitTab(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, { QStringLiteral("\u221A"), tr("Alarm Output") },
        { 30, 200 }, true);
}

AlarmConfigLinkSwitch::~AlarmConfigLinkSwitch()
{
    delete ui;
}

void AlarmConfigLinkSwitch::AddRow(int row, CHN_ID chnId)
{
    AddBaseRow(row, chnId);
}

void AlarmConfigLinkSwitch::SetActions(const std::list<CLinkSwitchBean>& actions)
{
    ClearRows();
    int row = 0;
    for (const CLinkSwitchBean& action : actions) {
        m_pTable->setRowCount(row + 1);
        AddRow(row++, action.chnId);
    }
}

void AlarmConfigLinkSwitch::GetActions(std::list<CLinkSwitchBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        CLinkSwitchBean action;
        // Rows whose channel cannot be read are left out of the actions.
        if (RowChannel(row, action.chnId))
            actions.push_back(action);
    }
}

qint32 AlarmConfigLinkSwitch::QueryOtherCount()
{
    qint32 other = 0;
    emit link_switch_changed(other);
    return other;
}

#include "moc_alarmconfig_linkswitch.cpp"
