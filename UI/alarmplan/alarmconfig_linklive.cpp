/*
 * Live-view tab built on the shared channel tab: each row holds a channel plus a play-time box in
 * column 2. SetActions rebuilds the rows from stored actions and GetActions reads them back.
 * QueryOtherCount asks, through link_live_changed, how many live actions the other sources hold.
 */
#include "alarmplan/alarmconfig_linklive.h"

#include <QComboBox>
#include <QListView>
#include <QTableWidget>

#include "ui_alarmconfig_linklive.h"

namespace {

constexpr int kDefaultSeconds = 30;

QString DurationText(int seconds)
{
    // Example: 300 gives "5 Minute(s)", 90 gives "90 Second(s)", and 0 gives "0 Second(s)".
    if (seconds > 0 && seconds % 60 == 0)
        return AlarmConfigLinkLive::tr("%1 Minute(s)").arg(seconds / 60);
    return AlarmConfigLinkLive::tr("%1 Second(s)").arg(seconds);
}

} // namespace

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent)
    : AlarmLinkChnTab(parent)
    , ui(new Ui::AlarmConfigLinkLive)
{
    ui->setupUi(this);
    InitTab(ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel,
        { QStringLiteral("\u221A"), tr("Channel"), tr("Play Time") }, { 30, 95 }, false);
}

AlarmConfigLinkLive::~AlarmConfigLinkLive()
{
    delete ui;
}

QComboBox* AlarmConfigLinkLive::NewDurationBox() const
{
    auto* box = new QComboBox();
    box->setView(new QListView(box));
    for (const int seconds : { 10, 30, 60, 300, 900, 1800, 3600 })
        box->addItem(DurationText(seconds), seconds);
    // 30 is among the choices, so new rows start at 30 seconds.
    box->setCurrentIndex(box->findData(kDefaultSeconds));
    return box;
}

void AlarmConfigLinkLive::SelectDuration(QComboBox* box, int seconds)
{
    int index = box->findData(seconds);
    if (index < 0) {
        // A stored time the list does not offer is listed in its place, so
        // that saving the plan again keeps it.
        index = 0;
        // Example: with choices 10, 30, 60 and a stored 45, the new item goes in at index 2,
        // between 30 and 60, keeping the list ascending. A time larger than every choice goes at
        // the end.
        while (index < box->count() && box->itemData(index).toInt() < seconds)
            ++index;
        box->insertItem(index, DurationText(seconds), seconds);
    }
    box->setCurrentIndex(index);
}

void AlarmConfigLinkLive::AddRow(int row, CHN_ID chnId)
{
    // The box is added only when the base row was added.
    if (AddBaseRow(row, chnId))
        m_pTable->setCellWidget(row, 2, NewDurationBox());
}

void AlarmConfigLinkLive::SetActions(const std::list<CLinkLiveBean>& actions)
{
    ClearRows();
    int row = 0;
    for (const CLinkLiveBean& action : actions) {
        m_pTable->setRowCount(row + 1);
        AddRow(row, action.chnId);
        auto* box = qobject_cast<QComboBox*>(m_pTable->cellWidget(row, 2));
        // A stored duration of -1 keeps the box's 30-second default.
        if (box && action.duration != -1)
            SelectDuration(box, action.duration);
        ++row;
    }
}

void AlarmConfigLinkLive::GetActions(std::list<CLinkLiveBean>& actions) const
{
    actions.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        CLinkLiveBean action;
        // Rows without a readable channel are left out.
        if (!RowChannel(row, action.chnId))
            continue;
        const auto* box = qobject_cast<const QComboBox*>(m_pTable->cellWidget(row, 2));
        // A row without a box, or with nothing selected, saves the 30-second default.
        action.duration = box && box->currentIndex() >= 0 ? box->currentData().toInt() : kDefaultSeconds;
        actions.push_back(action);
    }
}

qint32 AlarmConfigLinkLive::QueryOtherCount()
{
    qint32 other = 0;
    // The connected slot fills other during the emit; with nothing connected it stays 0.
    emit link_live_changed(other);
    return other;
}

#include "moc_alarmconfig_linklive.cpp"
