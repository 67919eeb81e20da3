/*
 * Drives the entry/exit record tab. A query from on_btnQuery_clicked runs queryRecords, which
 * fetches the first page along with the full match count. After that, any change to the page box
 * or the page size goes through currentPageChangedSlot or currentIndexChangedSlot to
 * refreshRecords, which asks the service for one page by offset and count. m_nTotal and
 * m_nPageCount are state shared by all of these: paging does nothing while m_nTotal is 0, and
 * SetPageText changes the box without fetching. Export passes the current filter and total to an
 * AcsRcdExportTask, whose outcome comes back through OnTaskDone.
 */
#include "access/accessctrl_rcdform.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QListView>

#include "access/acs_rcd_export_task.h"
#include "access/rcd_model_ex.h"
#include "common/txt_err_code.h"
#include "kit/no_focus_delegate.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_accessctrl_rcdform.h"

namespace {

// Sizes offered in the page-size box; PageSize reads the chosen text back as a number.
const int kPageSizes[] = { 20, 30, 50 };
// Wide enough for a full time and the sub-type names at the client's font.
const int kColumnWidths[] = { 24, 150, 80, 130, 180, 170, 110, 140, 160, 140, 200 };

QString Utf8(const std::string& text)
{
    // Passing the length converts exactly size() bytes instead of stopping at the first zero byte.
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

AccessCtrlRcdForm::AccessCtrlRcdForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::AccessCtrlRcdForm)
{
    ui->setupUi(this);
    // Style-sheet names, given after the slots were connected by the designer names.
    ui->btnFirst->setObjectName(QStringLiteral("FirstPage"));
    ui->btnLast->setObjectName(QStringLiteral("LastPage"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    ui->btnExport->setObjectName(QStringLiteral("btnIcon"));
    ui->btnQuery->setObjectName(QStringLiteral("btnFirst"));
    ui->btnReset->setObjectName(QStringLiteral("btnFour"));
    // The quick-range buttons are made checkable so that SetQuickRange can show which range is
    // active.
    for (QPushButton* quick : { ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months }) {
        quick->setObjectName(QStringLiteral("rcdformLabel1"));
        quick->setCheckable(true);
    }
    ui->dateTimeEditStart->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->dateTimeEditEnd->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->frame_7->setObjectName(QStringLiteral("FrameRcd"));

    // Paging stays off until a query finds records; UpdatePageButtons turns it on.
    for (QPushButton* paging : { ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast })
        paging->setEnabled(false);
    for (CustomEdit* edit : { ui->lineEditDoorName, ui->lineEditPersonName, ui->lineEditCardNo })
        edit->SetInputType(CustomEdit::InputText, 20, 0);

    m_pModel = new RcdModelEx(ui->tableViewRcd, m_records, this);
    m_pModel->sort(5, Qt::AscendingOrder);
    ui->tableViewRcd->setModel(m_pModel);
    ui->tableViewRcd->setItemDelegate(new NoFocusDelegate(ui->tableViewRcd));
    // Never narrower than a column's title ("Card Number", in either language).
    QHeaderView* rcdHeader = ui->tableViewRcd->horizontalHeader();
    // Polishing first applies the style, so the size hints below are measured with the font the
    // header will actually use.
    rcdHeader->ensurePolished();
    // The bound 11 must match the entries of kColumnWidths; a wider header hint wins, e.g. a hint
    // of 96 for column 2 gives 96 instead of 80.
    for (int column = 0; column < 11; ++column)
        ui->tableViewRcd->setColumnWidth(column, qMax(kColumnWidths[column], rcdHeader->sectionSizeHint(column)));

    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    ui->dateTimeEditStart->setDisplayFormat(format);
    ui->dateTimeEditEnd->setDisplayFormat(format);
    // Starts with today from 00:00:00 to 23:59:59 and empty text filters.
    ResetFilter();
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));

    ui->comboBoxRecordNoPerPage->setView(new QListView(ui->comboBoxRecordNoPerPage));
    for (int size : kPageSizes)
        ui->comboBoxRecordNoPerPage->addItem(QString::number(size));
    // Set before the signal is connected below, so this first choice triggers no refresh.
    ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    ui->customEditPage->setText(QStringLiteral("1"));
    // Only integer text passes; values out of range, including negatives, are corrected in
    // currentPageChangedSlot.
    ui->customEditPage->setValidator(new QIntValidator(ui->customEditPage));
    ui->customEditPage->setMinimumWidth(40);
    ui->customEditPage->setMaximumWidth(60);
    ui->labelTotalPage->setText(QStringLiteral("/ 1"));

    connect(ui->comboBoxRecordNoPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AccessCtrlRcdForm::currentIndexChangedSlot);
    // textChanged fires on every change, including setText from the paging buttons, so each change
    // fetches a page; SetPageText blocks it when no fetch is wanted.
    connect(ui->customEditPage, &QLineEdit::textChanged, this, &AccessCtrlRcdForm::currentPageChangedSlot);
    connect(ui->tableViewRcd->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AccessCtrlRcdForm::onRcdViewHeaderClicked);
    // Any edit of either time, typed or set in code, unchecks the quick-range buttons.
    connect(ui->dateTimeEditStart, &QDateTimeEdit::dateTimeChanged, this, &AccessCtrlRcdForm::setTimeOption);
    connect(ui->dateTimeEditEnd, &QDateTimeEdit::dateTimeChanged, this, &AccessCtrlRcdForm::setTimeOption);
}

AccessCtrlRcdForm::~AccessCtrlRcdForm()
{
    delete ui;
}

QString AccessCtrlRcdForm::GetAuthorizationText(const std::string& period, const std::string& locks)
{
    // Titles are translated in this class's context on each call.
    return GetAuthorizationText(period, locks, tr("Period:"), tr("Locks:"));
}

QString AccessCtrlRcdForm::GetAuthorizationText(
    const std::string& period, const std::string& locks, const QString& periodTitle, const QString& locksTitle)
{
    // A single empty part still prints its title: an empty period with locks "A" gives "Period:
    // Locks:A".
    if (period.empty() && locks.empty())
        return QStringLiteral("--");
    return periodTitle + Utf8(period) + QStringLiteral("  ") + locksTitle + Utf8(locks);
}

int AccessCtrlRcdForm::PageSize() const
{
    // Non-numeric text would give 0; the floor of 1 keeps PageCount and RequestOf from dividing by
    // zero.
    return qMax(1, ui->comboBoxRecordNoPerPage->currentText().toInt());
}

int AccessCtrlRcdForm::CurrentPage() const
{
    // Empty text yields 0; currentPageChangedSlot resets any value below 1 to 1.
    return ui->customEditPage->text().toInt();
}

void AccessCtrlRcdForm::SetPageText(int page)
{
    // Blocks textChanged for this scope so currentPageChangedSlot does not fetch a page.
    const QSignalBlocker block(ui->customEditPage);
    ui->customEditPage->setText(QString::number(page));
}

void AccessCtrlRcdForm::ShowTotals()
{
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(m_nTotal));
    // Shows the cached fields, so callers must update m_nTotal and m_nPageCount first.
    ui->labelTotalPage->setText(QStringLiteral("/ %1").arg(m_nPageCount));
}

void AccessCtrlRcdForm::ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void AccessCtrlRcdForm::ResetFilter()
{
    const QDate today = QDate::currentDate();
    ui->dateTimeEditStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEditEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->lineEditDoorName->clear();
    ui->lineEditPersonName->clear();
    ui->lineEditCardNo->clear();
}

void AccessCtrlRcdForm::ResetForm()
{
    ResetFilter();
    // The list is emptied before the model is given it, so the table shows no rows.
    m_records.clear();
    m_pModel->ClearMarks();
    m_pModel->SetRecords(m_records);
    m_nPageCount = 1;
    m_nTotal = 0;
    {
        // Blocked so the return to the first size does not reach currentIndexChangedSlot.
        const QSignalBlocker block(ui->comboBoxRecordNoPerPage);
        ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    }
    SetPageText(1);
    ShowTotals();
    for (QPushButton* paging : { ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast })
        paging->setEnabled(false);
}

void AccessCtrlRcdForm::UpdatePageButtons()
{
    const int page = CurrentPage();
    // Recomputed from the current size: a total of 45 at size 20 gives 3 pages, so on page 3 Next
    // and Last are disabled.
    m_nPageCount = acsrcd::PageCount(m_nTotal, PageSize());
    ui->btnFirst->setEnabled(page > 1);
    ui->btnPrev->setEnabled(page > 1);
    ui->btnNext->setEnabled(page < m_nPageCount);
    ui->btnLast->setEnabled(page < m_nPageCount);
}

void AccessCtrlRcdForm::getQueryCondition(CAcsLogQueryInfo& query) const
{
    acsrcd::Filter filter;
    filter.start = ui->dateTimeEditStart->dateTime();
    filter.end = ui->dateTimeEditEnd->dateTime();
    filter.doorName = ui->lineEditDoorName->text();
    filter.personName = ui->lineEditPersonName->text();
    filter.cardNo = ui->lineEditCardNo->text();
    // The query asks for one page at offset 0; refreshRecords later overrides the count and
    // offset.
    query = acsrcd::BuildQuery(filter, PageSize());
}

void AccessCtrlRcdForm::on_btnQuery_clicked()
{
    // Equal times are rejected as well as a reversed range.
    if (ui->dateTimeEditStart->dateTime() >= ui->dateTimeEditEnd->dateTime()) {
        ShowFailure(tr("The start time should be earlier than the end time."));
        return;
    }
    queryRecords();
    // Runs after queryRecords so the buttons reflect the new total and page 1.
    UpdatePageButtons();
}

void AccessCtrlRcdForm::queryRecords()
{
    // Reset before the search, so a failed search still leaves page 1 of 1 on screen.
    m_nPageCount = 1;
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    SetPageText(1);
    ui->labelTotalPage->setText(QStringLiteral("/ 1"));
    CAcsLogQueryInfo query;
    getQueryCondition(query);
    std::list<CAcsLog> found;
    int total = 0;
    // The service returns one page of rows plus the total number of matches.
    const int rc = CServiceManager::GetInstance()->FindACSLogs(query, found, &total);
    m_pModel->ClearMarks();
    if (rc != SVC_OK) {
        // Nothing was found: paging and the export must not act on an old total.
        m_nTotal = 0;
        m_records.clear();
        m_pModel->SetRecords(m_records);
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // A negative total reported by the service is treated as 0.
    m_nTotal = qMax(0, total);
    m_nPageCount = acsrcd::PageCount(m_nTotal, PageSize());
    ShowTotals();
    m_records = QList<CAcsLog>(found.begin(), found.end());
    m_pModel->SetRecords(m_records);
}

void AccessCtrlRcdForm::refreshRecords()
{
    // Buttons are set first from the page in the box; RequestOf below clamps that page on its own.
    UpdatePageButtons();
    // The last page is trimmed: with a total of 45 at size 20, page 3 gives offset 40 and count 5.
    const acsrcd::PageRequest page = acsrcd::RequestOf(CurrentPage(), PageSize(), m_nTotal);
    CAcsLogQueryInfo query;
    getQueryCondition(query);
    query.nCount = page.count;
    query.nOffset = page.offset;
    std::list<CAcsLog> found;
    int total = 0;
    const int rc = CServiceManager::GetInstance()->FindACSLogs(query, found, &total);
    // On failure the previous rows and m_nTotal stay as they were.
    if (rc != SVC_OK) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Marks are cleared only once a page has actually arrived.
    m_pModel->ClearMarks();
    m_records = QList<CAcsLog>(found.begin(), found.end());
    m_pModel->SetRecords(m_records);
}

void AccessCtrlRcdForm::on_btnReset_clicked()
{
    // Only the filter widgets are cleared; rows, totals and paging stay.
    ResetFilter();
}

void AccessCtrlRcdForm::onRcdViewHeaderClicked(int column)
{
    // A press on the check column's header ticks or unticks every row.
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void AccessCtrlRcdForm::on_btnFirst_clicked()
{
    if (m_nTotal != 0)
        ui->customEditPage->setText(QStringLiteral("1"));
}

void AccessCtrlRcdForm::on_btnLast_clicked()
{
    if (m_nTotal != 0)
        ui->customEditPage->setText(QString::number(m_nPageCount));
}

void AccessCtrlRcdForm::on_btnPrev_clicked()
{
    const int page = CurrentPage();
    // Page 1 has nothing before it.
    if (page >= 2)
        ui->customEditPage->setText(QString::number(page - 1));
}

void AccessCtrlRcdForm::on_btnNext_clicked()
{
    const int page = CurrentPage();
    // The last page has nothing after it.
    if (page < m_nPageCount)
        ui->customEditPage->setText(QString::number(page + 1));
}

void AccessCtrlRcdForm::currentPageChangedSlot(const QString& text)
{
    // Empty or negative text gives a value below 1.
    const int page = text.toInt();
    // Setting the corrected text comes back here and fetches that page.
    if (page < 1) {
        ui->customEditPage->setText(QStringLiteral("1"));
        return;
    }
    // Typing 9 when there are 3 pages sets "3", which comes back here and fetches page 3; with no
    // records the limit is 1.
    if (page > m_nPageCount) {
        ui->customEditPage->setText(QString::number(m_nPageCount));
        return;
    }
    // Without a successful search there is nothing to page through.
    if (m_nTotal != 0)
        refreshRecords();
}

void AccessCtrlRcdForm::currentIndexChangedSlot(int index)
{
    Q_UNUSED(index);
    // With no records, the new size simply applies to the next query.
    if (m_nTotal == 0)
        return;
    // The page box goes back to 1 without a fetch, so only the refresh below runs.
    SetPageText(1);
    m_nPageCount = acsrcd::PageCount(m_nTotal, PageSize());
    ui->labelTotalPage->setText(QStringLiteral("/ %1").arg(m_nPageCount));
    refreshRecords();
}

void AccessCtrlRcdForm::SetQuickRange(acsrcd::QuickRange range)
{
    const QDate today = QDate::currentDate();
    // The date changes turn every quick button off; the pressed one comes back on.
    ui->dateTimeEditStart->setDateTime(QDateTime(acsrcd::QuickRangeStart(today, range), QTime(0, 0, 0)));
    ui->dateTimeEditEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Set after both times, because each time change has just unchecked all three buttons.
    ui->labelLast7Days->setChecked(range == acsrcd::LAST_7_DAYS);
    ui->labelLast1Months->setChecked(range == acsrcd::LAST_30_DAYS);
    ui->labelLast3Months->setChecked(range == acsrcd::LAST_3_MONTHS);
}

void AccessCtrlRcdForm::on_labelLast7Days_clicked()
{
    SetQuickRange(acsrcd::LAST_7_DAYS);
}

void AccessCtrlRcdForm::on_labelLast1Months_clicked()
{
    SetQuickRange(acsrcd::LAST_30_DAYS);
}

void AccessCtrlRcdForm::on_labelLast3Months_clicked()
{
    SetQuickRange(acsrcd::LAST_3_MONTHS);
}

void AccessCtrlRcdForm::setTimeOption()
{
    // Runs on any time change, including those made by SetQuickRange.
    ui->labelLast7Days->setChecked(false);
    ui->labelLast1Months->setChecked(false);
    ui->labelLast3Months->setChecked(false);
}

void AccessCtrlRcdForm::on_btnExport_clicked()
{
    // A total of 0 means nothing to export.
    if (m_nTotal == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No record(s).")));
        return;
    }
    const QString path
        = exportdialog::AskSavePath(this, tr("Export Log"), QStringLiteral("Log File"), QStringLiteral("Log(*.csv)"));
    // An empty path ends here without starting an export.
    if (path.isEmpty())
        return;
    CAcsLogQueryInfo query;
    getQueryCondition(query);
    // Ten titles whose order must match the texts produced by RecordTextMaker::Texts.
    const QStringList header { tr("Door Name"), tr("Door No."), tr("Person Name"), tr("Alarm Type"), tr("Event Time"),
        tr("Card Number"), tr("Telephone"), tr("Company"), tr("Department"), tr("Authorization") };
    // A false return is reported as an export already running.
    if (!StartTask(new AcsRcdExportTask(query, m_nTotal, path, header)))
        ShowFailure(tr("An export is running. Please wait."));
}

void AccessCtrlRcdForm::OnTaskDone(int result, TaskThread* thread)
{
    // Other task types may end here too; only export tasks are handled.
    auto* task = qobject_cast<AcsRcdExportTask*>(thread);
    if (!task)
        return;
    switch (task->GetFailure()) {
    case AcsRcdExportTask::FAIL_NONE:
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Entry/exit records exported successfully.")));
        break;
    case AcsRcdExportTask::FAIL_OPEN:
        ShowFailure(tr("Failed to open file."));
        break;
    // A cancelled export shows no message.
    case AcsRcdExportTask::FAIL_CANCELLED:
        break;
    default:
        // FAIL_SERVICE carries the service's code and FAIL_WRITE carries SVC_ERR_FILE_WRITE, so
        // both show the text for that result.
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(result));
        break;
    }
}

#include "moc_accessctrl_rcdform.cpp"
