// MultiDownloadWindow: the result tables and the download requests.
#include "download/multi_download_window.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QSet>

#include "common/txt_rc.h"
#include "download/by_file_item.h"
#include "download/download_requests.h"
#include "download/download_rows.h"
#include "kit/custom_table_wdt.h"
#include "kit/pop_info.h"
#include "ui_multi_download_window.h"

namespace {

// Column order of the file table; SetRecordCells fills COL_CHANNEL through COL_TYPE in this order.
enum FileColumn { COL_CHECK, COL_CHANNEL, COL_START, COL_END, COL_LENGTH, COL_TYPE, COL_COUNT };
// Format of the shown search span. DownloadByTime parses the same texts back, so the two must
// agree.
const char* const kTimeFormat = "yyyy/MM/dd hh:mm:ss";

void ShowPopup(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

void MultiDownloadWindow::InitFileTable()
{
    CustomTableWdt* table = ui->FileTableWdt;
    table->setColumnCount(COL_COUNT);
    table->setHorizontalHeaderLabels({ QStringLiteral("√"), tr("Channel Name"), tr("Start Time"), tr("End Time"),
        tr("Total Length"), tr("Recording Type") });
    // Widths for columns 0 to 4; the type column is sized only by WidenToTexts.
    const int widths[] = { 20, 180, 140, 140, 100 };
    for (int column = 0; column < COL_TYPE; ++column) {
        const bool time = column == COL_START || column == COL_END;
        table->setColumnWidth(column, time ? downloadrows::TimeColumnWidth(table, widths[column]) : widths[column]);
    }
    table->verticalHeader()->hide();
    downloadrows::WidenToTexts(table);
}

void MultiDownloadWindow::ResetResultViews()
{
    // Hides the span fields, which DownloadByTime takes as the sign that no search result is
    // shown.
    for (QWidget* w :
        std::initializer_list<QWidget*> { ui->lab_startTime, ui->lineEdit_start, ui->lab_endTime, ui->lineEdit_end })
        w->hide();
    // Clears the rows and both filter combos; FillFileTable rebuilds them.
    ui->FileTableWdt->setRowCount(0);
    ui->cbxChnName->clear();
    ui->cbxVideoType->clear();
}

void MultiDownloadWindow::ShowTimeRange(const QDateTime& start, const QDateTime& end)
{
    for (QWidget* w :
        std::initializer_list<QWidget*> { ui->lab_startTime, ui->lineEdit_start, ui->lab_endTime, ui->lineEdit_end })
        w->show();
    ui->lineEdit_start->setText(start.toString(QLatin1String(kTimeFormat)));
    ui->lineEdit_end->setText(end.toString(QLatin1String(kTimeFormat)));
    // Shown read-only, because the span belongs to the search and is not an input.
    ui->lineEdit_start->setFocusPolicy(Qt::NoFocus);
    ui->lineEdit_end->setFocusPolicy(Qt::NoFocus);
    ui->lineEdit_start->setReadOnly(true);
    ui->lineEdit_end->setReadOnly(true);
}

void MultiDownloadWindow::FillFileTable()
{
    // With no results the combos stay empty, without even an All entry.
    if (m_oRecordMap.empty())
        return;
    // Data 0 and RECORD_TYPE_ALL mark the All entries that OnNameAndTypeFilter tests for.
    ui->cbxChnName->addItem(tr("All"), 0);
    ui->cbxVideoType->addItem(tr("All"), int(RECORD_TYPE_ALL));
    // Repaints are held off while all the rows are added, then released once.
    ui->FileTableWdt->setUpdatesEnabled(false);
    // std::map walks the channels in ascending id order, so rows come grouped by channel in that
    // order.
    for (const auto& entry : m_oRecordMap) {
        // The name is read once per channel rather than once per record.
        const QString name = downloadrows::ChannelName(entry.first);
        for (const CRecordBean& record : entry.second) {
            AddFileRow(record, name);
            AddRecordTypeItem(record.recordType);
        }
        if (ui->cbxChnName->findData(qlonglong(entry.first)) < 0)
            ui->cbxChnName->addItem(name, qlonglong(entry.first));
    }
    downloadrows::WidenToTexts(ui->FileTableWdt);
    ui->FileTableWdt->setUpdatesEnabled(true);
    ui->cbxChnName->setCurrentIndex(ui->cbxChnName->findData(0));
    ui->cbxVideoType->setCurrentIndex(ui->cbxVideoType->findData(int(RECORD_TYPE_ALL)));
}

void MultiDownloadWindow::AddFileRow(const CRecordBean& record, const QString& channelName)
{
    const int row = ByFileItem::AppendCheckRow(ui->FileTableWdt);
    downloadrows::SetRecordCells(ui->FileTableWdt, row, COL_CHANNEL, record, channelName);
}

void MultiDownloadWindow::AddRecordTypeItem(int type)
{
    // Other kinds (VCA ...) are listed and shown under "All" only.
    if (type == RECORD_TYPE_EVENT && ui->cbxVideoType->findData(int(RECORD_TYPE_EVENT)) < 0)
        ui->cbxVideoType->addItem(tr("Event"), int(RECORD_TYPE_EVENT));
    else if (type == RECORD_TYPE_NORMAL && ui->cbxVideoType->findData(int(RECORD_TYPE_NORMAL)) < 0)
        ui->cbxVideoType->addItem(tr("Normal"), int(RECORD_TYPE_NORMAL));
}

void MultiDownloadWindow::FindRowsByText(
    CustomTableWdt* table, int rowCount, int column, const QString& text, QList<QTableWidgetItem*>& found)
{
    // Only the first rowCount rows are searched; empty cells are skipped.
    for (int row = 0; row < rowCount; ++row) {
        QTableWidgetItem* item = table->item(row, column);
        if (item && item->text() == text)
            found.append(item);
    }
}

void MultiDownloadWindow::OnNameAndTypeFilter(int index)
{
    Q_UNUSED(index);
    // Both combos' current choices are read whichever one fired, so the two filters combine.
    const int type = ui->cbxVideoType->currentData().toInt();
    const qlonglong channel = ui->cbxChnName->currentData().toLongLong();
    CustomTableWdt* table = ui->FileTableWdt;
    const int rows = table->rowCount();
    // There are four cases. If both are All, every row shows. If both are set, the matches are
    // intersected. Otherwise the one filter that is set matches its column's shown text: for
    // example, type Event with channel All shows the rows whose type cell reads the Event name.
    if (type == RECORD_TYPE_ALL && channel == 0) {
        for (int row = 0; row < rows; ++row)
            table->setRowHidden(row, false);
        return;
    }
    if (type != RECORD_TYPE_ALL && channel != 0) {
        FilterByNameAndType();
        return;
    }
    QList<QTableWidgetItem*> found;
    if (channel != 0)
        FindRowsByText(table, rows, COL_CHANNEL, ui->cbxChnName->currentText(), found);
    else
        FindRowsByText(table, rows, COL_TYPE, TxtRc::GetRecordTypeName(type), found);
    // Every row is hidden first, then each matching item's row is shown again.
    for (int row = 0; row < rows; ++row)
        table->setRowHidden(row, true);
    for (QTableWidgetItem* item : found)
        table->setRowHidden(item->row(), false);
}

void MultiDownloadWindow::FilterByNameAndType()
{
    CustomTableWdt* table = ui->FileTableWdt;
    const int rows = table->rowCount();
    QList<QTableWidgetItem*> byName;
    QList<QTableWidgetItem*> byType;
    // Matching is by cell text: the channel combo's text against the channel column, and the
    // type's name against the type column.
    FindRowsByText(table, rows, COL_CHANNEL, ui->cbxChnName->currentText(), byName);
    FindRowsByText(table, rows, COL_TYPE, TxtRc::GetRecordTypeName(ui->cbxVideoType->currentData().toInt()), byType);
    QSet<int> typeRows;
    for (QTableWidgetItem* item : byType)
        typeRows.insert(item->row());
    // A row shows only if both lists hold one of its cells. With name matches in rows {0,2,5} and
    // type matches in {2,3,5}, rows 2 and 5 show.
    QSet<int> shown;
    for (QTableWidgetItem* item : byName) {
        if (typeRows.contains(item->row()))
            shown.insert(item->row());
    }
    for (int row = 0; row < rows; ++row)
        table->setRowHidden(row, !shown.contains(row));
}

void MultiDownloadWindow::GetDownloadMode(int& mode) const
{
    // The mode follows the tab page itself rather than its index, since the constructor removed
    // tabs.
    QWidget* current = ui->tabWidget->currentWidget();
    if (current == ui->tab_file)
        mode = 0;
    else if (current == ui->tab_time)
        mode = 1;
    else
        ORVANE_LOG(3, "Invalid download model string [%s]", qUtf8Printable(ui->tabWidget->tabText(mode)));
}

void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    DownloadRequests requests(GetDownloadSpeed());
    // mode starts as the tab index; GetDownloadMode replaces it when the page is the file or time
    // tab.
    int mode = ui->tabWidget->currentIndex();
    GetDownloadMode(mode);
    if (mode == 1) {
        // A false return has already shown its own message, so no further popup follows.
        if (!DownloadByTime(requests))
            return;
    } else if (mode == 0) {
        DownloadByFile(requests);
    }
    // Made counts refused requests too, so this message means nothing was attempted.
    if (requests.Made() == 0) {
        ShowPopup(PopMsg::TYPE_FAILURE, tr("Please select at least one item."));
        return;
    }
    // Refused requests are told; with none through the window stays as it is.
    if (!requests.Finish())
        return;
    // Matches what Finish just stored, so the next showEvent leaves the buttons as they are.
    m_nShownSpeed = GetDownloadSpeed();
    // Ticks are cleared before the dialog hides, while results and filters stay for the next
    // opening.
    UncheckAllRows();
    accept();
}

void MultiDownloadWindow::DownloadByFile(DownloadRequests& requests)
{
    CustomTableWdt* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Hidden rows are skipped even when ticked, so a filter narrows what is downloaded.
        if (table->isRowHidden(row) || !table->IsRowChecked(row))
            continue;
        // Each request takes the row's values, not its texts: the channel id, type, start and end
        // come from the ByFileItem cells.
        requests.Request(ByFileItem::ValueAt(table, row, COL_CHANNEL), m_nRecordSrc,
            static_cast<int>(ByFileItem::ValueAt(table, row, COL_TYPE)), ByFileItem::ValueAt(table, row, COL_START),
            ByFileItem::ValueAt(table, row, COL_END));
    }
}

bool MultiDownloadWindow::DownloadByTime(DownloadRequests& requests)
{
    // The span fields are shown only after a search, so hidden fields mean there is nothing to
    // download yet.
    if (ui->lineEdit_start->isHidden() || ui->lineEdit_end->isHidden()) {
        ShowPopup(PopMsg::TYPE_FAILURE, tr("Please search first."));
        return false;
    }
    // Parsed back from the shown text with kTimeFormat, as local time in whole seconds.
    const N_TIME_T start
        = QDateTime::fromString(ui->lineEdit_start->text(), QLatin1String(kTimeFormat)).toSecsSinceEpoch();
    const N_TIME_T end = QDateTime::fromString(ui->lineEdit_end->text(), QLatin1String(kTimeFormat)).toSecsSinceEpoch();
    if (start >= end) {
        ShowPopup(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time."));
        return false;
    }
    // One request per searched channel, covering the whole span and all recording types.
    for (const auto& entry : m_oRecordMap)
        requests.Request(entry.first, m_nRecordSrc, RECORD_TYPE_ALL, start, end);
    return true;
}

void MultiDownloadWindow::UncheckAllRows()
{
    CustomTableWdt* table = ui->FileTableWdt;
    // Only ticked rows are touched, and each one is unticked.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        if (table->IsRowChecked(row))
            table->SetRowChecked(row, false);
    }
}
