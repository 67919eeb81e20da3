/*
 * Keeps the chosen alarm sources as heap rows, each with an integer key, and shows them through
 * AlarmSrcModel. Ticks, deletes and lookups go by key rather than row, so they still hold after
 * filtering. Sources are loaded in bulk by SetSrcList, or appended without duplicates by
 * AddSrcList. The search button filters the rows by alarm type and keyword, and a click on a row
 * emits that row's source.
 */
#include "alarmplan/alarmconfig_srclist.h"

#include <QHeaderView>
#include <QSet>

#include <algorithm>
#include <list>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "records_device.h"
#include "service_manager.h"
#include "ui_alarmconfig_srclist.h"

// A device alarm is named after its device; any other source is named "device:channel", for
// example "Lobby:Cam 1".
QString GetAlarmSourceName(const CAlarmSrcBean& src)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean dev;
    if (svc->IsDeviceAlarm(src.alarmType, src.sourceId)) {
        svc->DevGetElement(src.sourceId, dev);
        return QString::fromStdString(dev.name);
    }
    CChannelBean chn;
    // A channel the service cannot find gives an empty name.
    if (svc->GetChnInfo(src.sourceId, chn) != SVC_OK)
        return QString();
    svc->DevGetElement(chn.devId, dev);
    return QString::fromStdString(dev.name) + QLatin1Char(':') + QString::fromStdString(chn.name);
}

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSrcList)
{
    ui->setupUi(this);
    m_model = new AlarmSrcModel(ui->oAlarmSrcTable, &m_rows);
    ui->oAlarmSrcTable->setModel(m_model);
    ui->oAlarmSrcTable->setColumnWidth(AlarmSrcModel::ColCheck, 20);
    ui->oAlarmSrcTable->setColumnWidth(AlarmSrcModel::ColNumber, 100);
    ui->oAlarmSrcTable->setColumnWidth(AlarmSrcModel::ColSource, 200);
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->btnSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    ui->oAlarmTypeCbx->SetFilterMode(true);
    connect(ui->oAlarmSrcTable, &QTableView::clicked, this, &AlarmConfigSrcList::OnClickTable,
        Qt::DirectConnection);
    connect(ui->oAlarmSrcTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigSrcList::onTableViewHeaderClicked, Qt::DirectConnection);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    // The view outlives this body: it must not paint through a dead model.
    ui->oAlarmSrcTable->setModel(nullptr);
    delete m_model;
    delete ui;
    qDeleteAll(m_rows);
}

void AlarmConfigSrcList::DeleteAllRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

void AlarmConfigSrcList::SetSrcList(QList<CAlarmSrcBean>& sources)
{
    DeleteAllRows();
    // Keys restart at zero: three sources get keys 0, 1 and 2.
    int key = 0;
    for (const CAlarmSrcBean& src : sources)
        m_rows.append(new CAlarmSrcItem { key++, src });
    m_model->ClearRowFilter();
    m_model->Refresh();
    m_model->ClearCheckedKeys();
    // With ticks hidden, the first row is ticked and selected and its source is emitted, so
    // whatever listens shows a source straight away.
    if (m_checkable || m_rows.isEmpty())
        return;
    CAlarmSrcItem* first = m_rows.first();
    m_model->AddCheckedKey(first->key);
    ui->oAlarmSrcTable->selectRow(0);
    CAlarmSrcBean src = first->source;
    emit click_alarm_src(src);
}

void AlarmConfigSrcList::AddSrcList(QList<CAlarmSrcBean>& sources)
{
    if (sources.isEmpty())
        return;
    // New keys continue past the largest one in use: with keys 0 and 4 listed, the next two rows
    // get 5 and 6.
    int maxKey = 0;
    for (const CAlarmSrcItem* item : qAsConst(m_rows))
        maxKey = std::max(maxKey, item->key);
    for (const CAlarmSrcBean& src : sources) {
        // Each new row is checked against the rows already listed, including ones added earlier in
        // this call, so a duplicate in the same batch is added once.
        const bool listed = std::any_of(m_rows.cbegin(), m_rows.cend(),
            [&src](const CAlarmSrcItem* item) { return item->source == src; });
        if (listed)
            continue;
        m_rows.append(new CAlarmSrcItem { ++maxKey, src });
    }
    // Every row shows again, the new ones too.
    m_model->ClearRowFilter();
    m_model->Refresh();
}

void AlarmConfigSrcList::GetSrcList(QList<CAlarmSrcBean>& sources) const
{
    sources.clear();
    sources.reserve(m_rows.size());
    for (const CAlarmSrcItem* item : m_rows)
        sources.append(item->source);
}

void AlarmConfigSrcList::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    ui->oAlarmSrcTable->setColumnHidden(AlarmSrcModel::ColCheck, !checkable);
    ui->btnDel->setVisible(checkable);
}

void AlarmConfigSrcList::on_btnSearch_clicked()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    bool ok = false;
    // A value that does not convert is treated as 0.
    long long value = ui->oAlarmTypeCbx->currentData(Qt::UserRole).toLongLong(&ok);
    if (!ok)
        value = 0;
    QSet<long long> types;
    // From 1203 up the value is sent to GetAlarmType as a group and expands to all that group's
    // types.
    if (value >= 1203) {
        std::list<long long> groupTypes;
        if (const int rc = svc->GetAlarmType(static_cast<int>(value), groupTypes)) {
            // Without the group's types the filter would show every row: keep the last one.
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        for (long long type : groupTypes)
            types.insert(type);
    } else if (value <= 1201) {
        types.insert(value);
    }
    m_model->SetRowFilter(types, ui->oKeyEdit->text());
    // Ticks are dropped, because a new filter can hide ticked rows.
    m_model->ClearCheckedKeys();
    m_model->RepaintColumn(AlarmSrcModel::ColCheck);
}

void AlarmConfigSrcList::OnClickTable(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    CAlarmSrcBean src = m_rows.at(index.row())->source;
    emit click_alarm_src(src);
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    const QList<int> keys = m_model->GetCheckedKeys();
    if (keys.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Rows are removed by key, so a key that is no longer listed is skipped.
    for (int key : keys) {
        auto it = std::find_if(
            m_rows.begin(), m_rows.end(), [key](const CAlarmSrcItem* item) { return item->key == key; });
        if (it == m_rows.end())
            continue;
        delete *it;
        m_rows.erase(it);
    }
    m_model->ClearCheckedKeys();
    m_model->Refresh();
    // The current filter is applied again, so the table keeps its search after the delete.
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int column)
{
    // Only a press on the tick column's header ticks all rows.
    if (column == AlarmSrcModel::ColCheck)
        m_model->CheckAll();
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}

#include "moc_alarmconfig_srclist.cpp"
