// The "Trigger Actions" table of the linkage editor: one row per linked
// device, built from a linkage and read back into one.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QTableWidget>

#include "devalarm/add_alarm_source_dlg.h"
#include "devalarm/alarm_config_link_cfg.h"
#include "devalarm/alarm_preset_combo_box.h"
#include "devalarm/switch_combo_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarm_config_link_cfg.h"

namespace {

// The row's device code as stored, kept for a device the service no longer knows.
constexpr int kCodeRole = Qt::UserRole + 1;

// One live-view choice: tr() of text with argument filled in for %1 gives the label, and seconds
// is the value stored as the action's live time.
struct Duration {
    const char* text;
    int argument;
    int seconds;
};

// The live-view durations in the order they are offered. Labels are only marked here and are
// translated by tr() in AddTableRow under the same context. For example, { "%1 Minute(s)", 5, 300
// } shows "5 Minute(s)" and stores 300.
const Duration kDurations[] = {
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Second(s)"), 10, 10 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Second(s)"), 30, 30 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute"), 1, 60 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 5, 300 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 15, 900 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 30, 1800 },
    { QT_TRANSLATE_NOOP("AlarmConfigLinkCfg", "%1 Minute(s)"), 60, 3600 },
};

// Null when the cell holds no widget or one that is not a QCheckBox. FillTable relies on
// AddTableRow having put a box in the wall column.
QCheckBox* CheckAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, column));
}

} // namespace

// Sets up the columns only; rows come from FillTable and the add button. Cells are never edited in
// place, so every choice goes through the widgets AddTableRow puts in them.
void AlarmConfigLinkCfg::InitTable()
{
    QTableWidget* table = m_pUi->tableWidget;
    table->setColumnCount(COL_COUNT);
    table->setHorizontalHeaderLabels({ QStringLiteral("\u221A"), tr("Triggered Camera"), tr("Live View"),
        tr("Goto Preset"), tr("Alarm Output"), tr("To QV Video Wall") });
    // Widths in header order, indexed by column number.
    const int widths[] = { 30, 200, 120, 120, 200, 100 };
    for (int column = 0; column < COL_COUNT; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
}

// Joins a resource number and name as "number[name]": "3" and "Door" give "3[Door]".
// ParseResourceText takes it apart.
QString AlarmConfigLinkCfg::MakeResourceText(const QString& number, const QString& name)
{
    return QStringLiteral("%1[%2]").arg(number, name);
}

// Splits "number[name]" back into its parts; on false, both outputs are left empty.
bool AlarmConfigLinkCfg::ParseResourceText(const QString& text, QString& number, QString& name)
{
    number.clear();
    name.clear();
    // The number runs to the first "[", the name from there to the closing
    // "]": a name may hold brackets of its own.
    const int open = text.indexOf(QLatin1Char('['));
    // An open of -1 (no bracket) or 0 (empty number) fails, as does text that does not end in "]".
    if (open <= 0 || !text.endsWith(QLatin1Char(']')))
        return false;
    bool isNumber = false;
    // Only a whole integer before "[" counts, so "3[Door]" passes and "x3[Door]" does not.
    text.left(open).toLongLong(&isNumber);
    if (!isNumber)
        return false;
    number = text.left(open);
    // Drops the "[" and the final "]". "3[Gate [A]]" has size 11 and open 1, so mid(2, 8) gives
    // "Gate [A]".
    name = text.mid(open + 1, text.size() - open - 2);
    return true;
}

// Fills a row that must already exist: check box, name item, QV wall box, live-view box,
// alarm-output box and, except for NVRs, preset box. The name item carries the device id in
// Qt::UserRole and the code as given in kCodeRole; GetTableCfg and on_oAddBtn_clicked read them
// back.
void AlarmConfigLinkCfg::AddTableRow(int row, long long devId, const std::string& devCode)
{
    QTableWidget* table = m_pUi->tableWidget;
    CServiceManager* svc = CServiceManager::GetInstance();
    table->setRowHeight(row, 25);
    table->setCellWidget(row, COL_CHECK, new QCheckBox(table));

    CDeviceBean dev;
    qint64 rowId = devId;
    bool found = false;
    // The code is tried first. When it resolves, the service's id replaces devId and is what the
    // row stores and hands to the combo boxes.
    if (!devCode.empty() && svc->DevGetElement(devCode, dev) == SVC_OK) {
        found = true;
        rowId = dev.id;
    }
    // A code the service does not know: the stored key still names the row.
    if (!found)
        found = svc->DevGetElement(devId, dev) == SVC_OK;
    if (!found)
        ORVANE_LOG(3, "linked device %lld (%s) is unknown", devId, devCode.c_str());

    // An unknown device keeps its row with a placeholder name and type 0, so its stored action is
    // not dropped from the table.
    auto* name = new QTableWidgetItem(found ? QString::fromStdString(dev.name) : tr("Unknown device (%1)").arg(devId));
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(rowId));
    name->setData(kCodeRole, QString::fromStdString(devCode));
    table->setItem(row, COL_NAME, name);
    const int devType = found ? dev.type : 0;

    auto* wall = new QCheckBox(table);
    // Cloud-shared NVRs and IPCs cannot go to the video wall. The group lets onAlarmQVWallClicked
    // clear the other rows.
    wall->setEnabled(devType != DEVICE_TYPE_CLOUD_SHARED_NVR && devType != DEVICE_TYPE_CLOUD_SHARED_IPC);
    m_pWallGroup->addButton(wall);
    table->setCellWidget(row, COL_WALL, wall);

    auto* live = new QComboBox(table);
    // The blank entry carries -1, the live time meaning no live view. For an NVR it is the only
    // entry and the box stays disabled.
    live->addItem(QStringLiteral(" "), -1);
    if (devType == DEVICE_TYPE_NVR) {
        live->setEnabled(false);
    } else {
        live->setView(new QListView(live));
        for (const Duration& d : kDurations)
            live->addItem(tr(d.text).arg(d.argument), d.seconds);
        live->setCurrentIndex(0);
    }
    table->setCellWidget(row, COL_LIVE, live);

    std::list<CResourceBean> outputs;
    // The list only decides whether the output box is enabled; a failed read is logged, not shown
    // to the user.
    if (const int rc = svc->DevGetSwitchOutList(rowId, outputs))
        ORVANE_LOG(4, "DevGetSwitchOutList(%lld) failed: %d", static_cast<long long>(rowId), rc);
    auto* output = new SwitchComboBox(table);
    output->setView(new QListView(output));
    output->SetDeviceId(rowId);
    output->setEnabled(!outputs.empty());
    table->setCellWidget(row, COL_OUTPUT, output);

    // NVR rows get no preset box, so qobject_cast on that cell yields null for later readers.
    if (devType != DEVICE_TYPE_NVR) {
        auto* preset = new AlarmPresetComboBox(table);
        preset->setView(new QListView(preset));
        preset->SetDeviceId(rowId);
        table->setCellWidget(row, COL_PRESET, preset);
    }
}

// Rebuilds the table from m_cfg, one row per linkMap entry in the map's iteration order, then
// selects each stored choice. A value of -1 in a field means no choice and leaves the box as
// AddTableRow made it.
void AlarmConfigLinkCfg::FillTable()
{
    m_pUi->checkSendMail->setChecked(m_cfg.sendMail == 1);
    QTableWidget* table = m_pUi->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    int row = 0;
    for (const auto& item : m_cfg.linkMap) {
        const CAlarmLinkActBean& act = item.second;
        // The row has to exist before AddTableRow sets its cells.
        table->setRowCount(row + 1);
        AddTableRow(row, item.first, act.devCode);
        if (act.liveTime != -1) {
            auto* live = qobject_cast<QComboBox*>(table->cellWidget(row, COL_LIVE));
            int index = live->findData(act.liveTime);
            // A live time not in kDurations, for example 45, gets its own "45 Second(s)" entry, so
            // saving gives back 45 rather than a blank.
            if (index < 0) {
                // A duration of another client: shown and kept as stored.
                live->addItem(tr("%1 Second(s)").arg(act.liveTime), act.liveTime);
                index = live->count() - 1;
            }
            live->setCurrentIndex(index);
        }
        auto* preset = qobject_cast<AlarmPresetComboBox*>(table->cellWidget(row, COL_PRESET));
        // NVR rows have no preset box, so a stored preset is not shown there.
        if (act.presetNo != -1 && preset)
            preset->SetStoredChoice(act.presetNo, QString::fromStdString(act.presetName));
        if (act.switchNo != -1) {
            auto* output = qobject_cast<SwitchComboBox*>(table->cellWidget(row, COL_OUTPUT));
            output->SetStoredChoice(act.switchNo, QString::fromStdString(act.switchName));
        }
        // Only 1 ticks the box; any other value leaves it clear.
        if (act.qvWall == 1)
            CheckAt(table, row, COL_WALL)->setChecked(true);
        ++row;
    }
}

// Builds cfg from the table, not from m_cfg, so deleted rows drop out. When report is false, a row
// with no action is skipped. When report is true, the first such row stops the read: a message
// names its 1-based row, false is returned, and cfg holds only the rows before it.
bool AlarmConfigLinkCfg::GetTableCfg(CAlarmLinkActCfg& cfg, bool report)
{
    cfg.Clear();
    cfg.sendMail = m_pUi->checkSendMail->isChecked() ? 1 : 0;
    const QTableWidget* table = m_pUi->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, COL_NAME);
        // A row without a name item reads as device id 0.
        const qint64 id = name ? name->data(Qt::UserRole).toLongLong() : 0;
        CAlarmLinkActBean act;
        if (const QCheckBox* wall = CheckAt(table, row, COL_WALL); wall && wall->isChecked())
            act.qvWall = 1;
        if (const auto* live = qobject_cast<QComboBox*>(table->cellWidget(row, COL_LIVE))) {
            const QVariant seconds = live->currentData();
            // Both the blank entry and missing data give -1.
            act.liveTime = seconds.isValid() ? seconds.toInt() : -1;
        }
        // Shared by the preset and output reads; each field is taken only when Choice reports a
        // choice.
        long long number = -1;
        QString resource;
        // Casting to the common base reads both combo types. A missing cell, as on NVR rows,
        // leaves the field at its default.
        if (const auto* preset = qobject_cast<AlarmResourceComboBox*>(table->cellWidget(row, COL_PRESET));
            preset && preset->Choice(number, resource)) {
            act.presetNo = static_cast<int>(number);
            act.presetName = resource.toStdString();
        }
        if (const auto* output = qobject_cast<AlarmResourceComboBox*>(table->cellWidget(row, COL_OUTPUT));
            output && output->Choice(number, resource)) {
            act.switchNo = static_cast<int>(number);
            act.switchName = resource.toStdString();
        }
        // Compared before devId and devCode are set, so only the action fields decide whether a
        // row says anything.
        if (act == CAlarmLinkActBean()) {
            if (!report)
                continue;
            ShowMessage(PopMsg::TYPE_FAILURE, tr("Please select the alarm-triggered action in row %1.").arg(row + 1));
            return false;
        }
        act.devId = id;
        // The service's code is used while it knows the id. Otherwise the code stored in m_cfg for
        // that id is used, then the code the row was built with, so a device the service no longer
        // lists keeps its code.
        CDeviceBean dev;
        if (CServiceManager::GetInstance()->DevGetElement(id, dev) == SVC_OK) {
            act.devCode = dev.deviceCode;
        } else {
            const auto stored = m_cfg.linkMap.find(id);
            if (stored != m_cfg.linkMap.end())
                act.devCode = stored->second.devCode;
            else if (name)
                act.devCode = name->data(kCodeRole).toString().toStdString();
        }
        cfg.linkMap.emplace(id, act);
    }
    return true;
}

// True on an empty table; a row without a box counts as unticked.
bool AlarmConfigLinkCfg::IsAllChecked() const
{
    const QTableWidget* table = m_pUi->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QCheckBox* box = CheckAt(table, row, COL_CHECK);
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

// Gives the dialog the ids already in the table, then appends one row per chosen id. New rows
// carry no code, so AddTableRow looks them up by id alone.
void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    QTableWidget* table = m_pUi->tableWidget;
    QList<qint64> existing;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, COL_NAME);
        existing.append(name ? name->data(Qt::UserRole).toLongLong() : 0);
    }
    AddAlarmSourceDlg dialog(existing, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<qint64> ids;
    dialog.GetSelectedIds(ids);
    for (qint64 id : ids) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        AddTableRow(row, id, std::string());
    }
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    QTableWidget* table = m_pUi->tableWidget;
    // Runs bottom-up, so removing a row does not shift the rows still to be checked.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        const QCheckBox* box = CheckAt(table, row, COL_CHECK);
        if (box && box->isChecked())
            table->removeRow(row);
    }
}

// Receives the table's cell clicks and ignores them.
void AlarmConfigLinkCfg::on_tableWidget_cellClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
}

// Only the check column reacts. If every row is ticked, all are cleared; otherwise all are ticked.
// On an empty table nothing changes.
void AlarmConfigLinkCfg::checkAll(int col)
{
    if (col != COL_CHECK)
        return;
    const bool check = !IsAllChecked();
    QTableWidget* table = m_pUi->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QCheckBox* box = CheckAt(table, row, COL_CHECK))
            box->setChecked(check);
    }
}

// Keeps at most one video-wall box ticked: ticking one clears the others, and unticking one leaves
// the rest as they are.
void AlarmConfigLinkCfg::onAlarmQVWallClicked(QAbstractButton* button)
{
    if (!button || !button->isChecked())
        return;
    for (QAbstractButton* other : m_pWallGroup->buttons()) {
        if (other != button && other->isChecked())
            other->setChecked(false);
    }
}
