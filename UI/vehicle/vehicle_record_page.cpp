/*
 * Runs a paged search of the service's vehicle records of one type, driven by condition controls
 * that a derived page hands over through InitControls. The query button builds a CAlarmQueryCond
 * from the controls, passes it through recordsearch::PinEndNow and starts a RecordSearchTask
 * behind the waiting overlay. OnTaskDone sends the finished task to OnSearchDone, which keeps the
 * searched query and total and shows page 1. After that, the paging buttons, the page box and the
 * per-page list all go through QueryPage, which fetches one slice through m_query and hands it to
 * ShowPage to fill m_lstRecord, the labels and the table. The page box text is the shared page
 * state: PageField reads it, and UpdatePageInfo copies it into m_lCurPage.
 */
#include "vehicle/vehicle_record_page.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTableWidget>

#include <iterator>

#include "alarmrecord/alarm_query_cond.h"
#include "common/txt_rc.h"
#include "face/face_popups.h"
#include "face/record_search_end.h"
#include "kit/custom_icon_btn.h"
#include "kit/pop_info.h"
#include "kit/record_paging.h"
#include "kit/record_search_task.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_record_export_thread.h"

namespace {

// Pixel height that ShowRecords gives every table row.
constexpr int kRowHeight = 46;
// A camera name wider than this is cut rather than pushing the rest away.
constexpr int kVehicleRecordTextMax = 360;
// Used for the thumbnail item as well as the text items, so every cell sits centred both ways.
constexpr int kCellAlignment = Qt::AlignHCenter | Qt::AlignVCenter;

// Appends one field, operator and value triple to cond.items. The order of calls is the order of
// the items, and MakeQueryCond closes the list with a QUERY_OP_END item.
void AddItem(CAlarmQueryCond& cond, int field, int oper, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.field = field;
    item.oper = oper;
    item.value = value;
    cond.items.push_back(item);
}

// The code of the current entry; -1 ("All") when there is none.
int CodeOf(const QComboBox* box)
{
    // An empty box has index -1. An entry added without integer data makes toInt fail, so it also
    // gives -1.
    if (box->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int code = box->currentData(Qt::UserRole).toInt(&ok);
    return ok ? code : -1;
}

} // namespace

using VehicleSearchTask = RecordSearchTask<VehicleRecordQuery>;

// m_query is bound to the record type from the start. The controls stay null until the derived
// page calls InitControls.
VehicleRecordPage::VehicleRecordPage(tagVehicleRecordType type, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_query(type)
{
}

VehicleRecordPage::~VehicleRecordPage()
{
    // The page box loses its focus while the children go, after this page's
    // own members: its editingFinished must not reach the page then.
    if (m_c.pageEdit)
        disconnect(m_c.pageEdit, nullptr, this, nullptr);
    m_lstRecord.clear();
}

// Ceiling division done in 64 bits, so total + perPage - 1 cannot overflow an int. Example: total
// 45 with 20 a page gives (45 + 19) / 20 = 3. A zero total or a bad perPage still gives 1, so the
// "/1" label and the page bounds stay valid.
int VehicleRecordPage::PageCountOf(int total, int perPage)
{
    if (perPage <= 0 || total <= 0)
        return 1;
    return static_cast<int>((static_cast<long long>(total) + perPage - 1) / perPage);
}

// Empty or non-numeric text would give 0. It is raised to 1, so page counts and fetch sizes are
// never zero.
int VehicleRecordPage::PerPage() const
{
    return qMax(1, m_c.perPage->currentText().toInt());
}

// Empty or non-numeric text gives 0, which setCurrentPage and GoToPage treat as below the first
// page.
int VehicleRecordPage::PageField() const
{
    return m_c.pageEdit->text().toInt();
}

void VehicleRecordPage::SetPageField(int page)
{
    m_c.pageEdit->setText(QString::number(page));
}

// Must run after the form exists. m_c is copied first because every later step and helper reads
// the controls through it.
void VehicleRecordPage::InitControls(const Controls& controls)
{
    m_c = controls;
    m_c.detail->hide();
    m_c.query->setObjectName(QStringLiteral("btnFirst"));
    m_c.reset->setObjectName(QStringLiteral("btnFour"));
    m_c.home->setObjectName(QStringLiteral("FirstPage"));
    m_c.prev->setObjectName(QStringLiteral("PrevPage"));
    m_c.next->setObjectName(QStringLiteral("NextPage"));
    m_c.last->setObjectName(QStringLiteral("LastPage"));
    m_c.exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QPushButton* shortcut : { m_c.today, m_c.last30, m_c.last7 }) {
        shortcut->setObjectName(QStringLiteral("rcdformLabel1"));
        shortcut->setCheckable(true);
        shortcut->setChecked(false);
        // The filter sees the mouse press before the button's clicked slot runs. eventFilter
        // therefore sets the dates, and the slot then marks the button checked.
        shortcut->installEventFilter(this);
    }
    m_c.bar->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    m_c.show->setObjectName(QStringLiteral("btnHideVertical"));
    m_c.detail->setObjectName(QStringLiteral("PanelFrame5_1"));
    m_c.frame->setObjectName(QStringLiteral("PanelFrame5_1"));
    m_c.show->setCheckable(true);
    m_c.show->setChecked(false);
    for (QComboBox* box : { m_c.cause, m_c.province, m_c.vehicleColor, m_c.plateColor, m_c.vehicleType, m_c.perPage }) {
        if (box)
            box->setView(new QListView(box));
    }
    m_c.plate->setMaxLength(7);
    // Accepts one uppercase letter followed by up to six letters or digits, which matches the
    // 7-character limit. The province prefix comes from its own box.
    m_c.plate->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), m_c.plate));
    for (QDateTimeEdit* edit : { m_c.start, m_c.end })
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QDate today = QDate::currentDate();
    // Default range is all of today, from 00:00:00 to 23:59:59.
    m_c.start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    m_c.perPage->clear();
    m_c.perPage->addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    m_c.perPage->setCurrentIndex(0);
    SetPageField(1);
    m_c.pageEdit->setValidator(new QIntValidator(this));
    m_c.pageEdit->setMinimumWidth(40);
    m_c.range->setText(tr("Total 0"));
    m_lTotal = 0;
    m_lPageCount = 1;
    InitTable();
    InitCondition();
    // Before any search the total is 0, which gives page 1 of 1, so all four paging buttons start
    // disabled.
    UpdatePageInfo();
    // Last, so that filling the lists fetches nothing.
    connect(m_c.table, &QTableWidget::cellClicked, this, &VehicleRecordPage::OnCellClicked);
    connect(m_c.pageEdit, &QLineEdit::editingFinished, this, &VehicleRecordPage::setCurrentPage);
    connect(m_c.perPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &VehicleRecordPage::OnPerPageChanged);
}

// Column 0 holds the plate thumbnail and the others hold text. Rows are selected whole, one at a
// time, and cannot be edited.
void VehicleRecordPage::InitTable()
{
    QTableWidget* table = m_c.table;
    const QStringList headers = Headers();
    // SetRowContent fills column 0 with the picture and one column per text after it, so Headers
    // must list exactly one more entry than the row's texts.
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->setColumnWidth(0, 110);
    for (int column = 1; column < headers.size(); ++column)
        table->setColumnWidth(column, 150);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->show();
    table->verticalHeader()->hide();
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setIconSize(QSize(100, 100));
}

void VehicleRecordPage::InitCondition()
{
    // Each code box starts with an "All" entry at index 0 carrying -1, which MakeQueryCond skips
    // and ResetCondition returns to. The cause box instead starts with VEHICLE_CAUSE_ALL, which is
    // sent as a real code.
    InitPlateProvince();
    m_c.vehicleType->addItem(tr("All"), -1);
    for (int code : { 0, 1, 999 })
        m_c.vehicleType->addItem(VehicleForm::VehicleTypeText(code), code);
    m_c.plateColor->addItem(tr("All"), -1);
    m_c.vehicleColor->addItem(tr("All"), -1);
    for (int code = 0; code <= 12; ++code) {
        m_c.plateColor->addItem(VehicleForm::PlateColorText(code), code);
        m_c.vehicleColor->addItem(VehicleForm::VehicleColorText(code), code);
    }
    m_c.plateColor->addItem(VehicleForm::PlateColorText(99), 99);
    m_c.vehicleColor->addItem(VehicleForm::VehicleColorText(99), 99);
    if (m_c.cause) {
        m_c.cause->addItem(VehicleForm::CauseText(VEHICLE_CAUSE_ALL), VEHICLE_CAUSE_ALL);
        for (int code = 0; code < VEHICLE_CAUSE_COUNT; ++code)
            m_c.cause->addItem(VehicleForm::CauseText(code), code);
    }
}

// If the service fails, a failure popup is shown, but the box still gets "All" plus whatever
// prefixes came back, which may be none. The "All" entry has no data, so MakeQueryCond tests its
// index instead.
void VehicleRecordPage::InitPlateProvince()
{
    std::list<std::string> prefixes;
    if (const int rc = CServiceManager::GetInstance()->VehicleGetPlateProvince(prefixes))
        facepop::Failure(rc);
    m_c.province->addItem(tr("All"));
    for (const std::string& prefix : prefixes)
        m_c.province->addItem(vehicledisplay::Utf8(prefix));
}

// Both time bounds go out as seconds since the epoch. For the plate, the province text and the
// typed text are joined into one match item. Example: province "X" at index 2 with plate "A123"
// gives LikeText("XA123"). "All" with an empty plate adds no plate item.
void VehicleRecordPage::MakeQueryCond(CAlarmQueryCond& cond) const
{
    AddItem(cond, VEHICLE_FIELD_TIME, QUERY_OP_TIME_FROM,
        NumberToStdString(static_cast<unsigned int>(m_c.start->dateTime().toSecsSinceEpoch())));
    AddItem(cond, VEHICLE_FIELD_TIME, QUERY_OP_TIME_TO,
        NumberToStdString(static_cast<unsigned int>(m_c.end->dateTime().toSecsSinceEpoch())));
    if (!m_c.name->text().isEmpty())
        AddItem(cond, VEHICLE_FIELD_CAMERA, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(m_c.name->text()).toUtf8().toStdString());
    QString plate;
    if (m_c.province->currentIndex() > 0)
        plate = m_c.province->currentText();
    plate += m_c.plate->text();
    if (!plate.isEmpty())
        AddItem(cond, VEHICLE_FIELD_PLATE, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(plate).toUtf8().toStdString());
    const std::pair<QComboBox*, int> codes[] = { { m_c.vehicleType, VEHICLE_FIELD_VEHICLE_TYPE },
        { m_c.plateColor, VEHICLE_FIELD_PLATE_COLOR }, { m_c.vehicleColor, VEHICLE_FIELD_VEHICLE_COLOR } };
    for (const auto& code : codes) {
        const int value = CodeOf(code.first);
        if (value != -1)
            AddItem(cond, code.second, QUERY_OP_EQUAL, NumberToStdString(value));
    }
    // "ALL" goes out as its own code.
    if (m_c.cause && m_c.cause->currentIndex() >= 0)
        AddItem(cond, VEHICLE_FIELD_CAUSE, QUERY_OP_EQUAL, NumberToStdString(m_c.cause->currentData().toInt()));
    // The end marker closes the item list. start 0 and a count of PerPage make the condition
    // itself ask for the first page.
    AddItem(cond, VEHICLE_FIELD_TIME, QUERY_OP_END, std::string());
    cond.start = 0;
    cond.count = PerPage();
}

// The event is always passed on, so the button still gets its click. The days back count today as
// well: with last 7 on the 10th, the start date becomes the 4th, and last 30 goes back 29 days.
bool VehicleRecordPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_c.today || watched == m_c.last7 || watched == m_c.last30)) {
        const QDate today = QDate::currentDate();
        const int back = watched == m_c.today ? 0 : watched == m_c.last7 ? 6 : 29;
        // Only the date of the start changes: its time of day stays.
        m_c.start->setDate(today.addDays(-back));
        m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    }
    return WaitTaskWidget::eventFilter(watched, event);
}

// Makes the three shortcuts behave as exclusive choices: only the one just clicked stays checked.
void VehicleRecordPage::CheckShortcut(QPushButton* button)
{
    for (QPushButton* shortcut : { m_c.today, m_c.last7, m_c.last30 })
        shortcut->setChecked(shortcut == button);
}

void VehicleRecordPage::on_btnToday_clicked()
{
    CheckShortcut(m_c.today);
}

void VehicleRecordPage::on_btnLast7Days_clicked()
{
    CheckShortcut(m_c.last7);
}

void VehicleRecordPage::on_btnLast1Month_clicked()
{
    CheckShortcut(m_c.last30);
}

// Keeps the show button's checked state in step with whether the panel is visible.
void VehicleRecordPage::ShowDetailPanel(bool on)
{
    m_c.detail->setVisible(on);
    m_c.show->setChecked(on);
}

void VehicleRecordPage::on_btnShow_clicked()
{
    ShowDetailPanel(m_c.detail->isHidden());
}

// Equal start and end times are rejected too. The page box is set to 1 before the task starts, so
// whatever reads it while the search runs sees page 1.
bool VehicleRecordPage::DoQuery()
{
    if (!(m_c.start->dateTime() < m_c.end->dateTime())) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time."));
        return false;
    }
    SetPageField(1);
    CAlarmQueryCond cond;
    MakeQueryCond(cond);
    recordsearch::PinEndNow(cond, VEHICLE_FIELD_TIME);
    // Shown when done (OnTaskDone); the overlay keeps the page still meanwhile.
    return StartTask(new VehicleSearchTask(m_query, cond, PerPage()));
}

// m_query is replaced first, even on failure. If the count did not finish, the old total is kept.
// If the count succeeded but a later step failed, the new total is stored but the table is left as
// it was.
void VehicleRecordPage::OnSearchDone(int result, VehicleSearchTask& task)
{
    // Also a failed count changed what the service holds: the query knows it.
    m_query = task.m_searched;
    if (!task.m_counted) {
        facepop::Failure(result);
        return;
    }
    m_lTotal = task.m_total;
    if (result != 0) {
        facepop::Failure(result);
        return;
    }
    SetPageField(1);
    ShowPage(0, task.m_firstPage);
}

// Computes the slice from the page box. Example: 30 a page on page 3 gives start 60. total starts
// from the current value, so Fetch only changes it when it reports a new one. Returns false before
// any search or on a fetch error.
bool VehicleRecordPage::QueryPage()
{
    if (!m_query.HasSearched())
        return false;
    const int perPage = PerPage();
    const int page = PageField();
    const int start = perPage * qMax(0, page - 1);
    std::list<CVehicleRecordLogInfo> list;
    int total = m_lTotal;
    if (const int rc = m_query.Fetch(start, perPage, list, &total)) {
        facepop::Failure(rc);
        return false;
    }
    m_lTotal = total;
    ShowPage(start, list);
    return true;
}

// swap takes the caller's records without copying them, and the caller's list ends up with the old
// page. Example: start 60, 25 records, total 85 gives "61 - 85 Total 85". The detail panel is
// hidden because its record may no longer be on the page.
void VehicleRecordPage::ShowPage(int start, std::list<CVehicleRecordLogInfo>& list)
{
    m_lstRecord.swap(list);
    const int count = static_cast<int>(m_lstRecord.size());
    m_c.range->setText(count > 0 ? tr("%1 - %2 Total %3").arg(start + 1).arg(start + count).arg(m_lTotal)
                                 : tr("Total 0"));
    ShowDetailPanel(false);
    UpdatePageInfo();
    ShowRecords();
}

// Example: 85 records at 20 a page give 5 pages, and on page 5 next and last are disabled.
// m_lCurPage records the page now shown, so setCurrentPage can tell whether a typed page is new.
void VehicleRecordPage::UpdatePageInfo()
{
    m_lPageCount = PageCountOf(m_lTotal, PerPage());
    m_c.pageCount->setText(QStringLiteral("/%1").arg(m_lPageCount));
    m_lCurPage = PageField();
    m_c.home->setEnabled(m_lCurPage > 1);
    m_c.prev->setEnabled(m_lCurPage > 1);
    m_c.next->setEnabled(m_lCurPage < m_lPageCount);
    m_c.last->setEnabled(m_lCurPage < m_lPageCount);
}

// Clearing to zero rows first drops the old items. Text columns are then widened to fit, but no
// wider than kVehicleRecordTextMax.
void VehicleRecordPage::ShowRecords()
{
    m_c.table->clearContents();
    m_c.table->setRowCount(0);
    // The page's rows at once, not one insertion each.
    m_c.table->setRowCount(static_cast<int>(m_lstRecord.size()));
    int row = 0;
    for (const CVehicleRecordLogInfo& record : m_lstRecord) {
        m_c.table->setRowHeight(row, kRowHeight);
        SetRowContent(row, record);
        ++row;
    }
    WidenColumnsToTexts(m_c.table, 1, m_c.table->columnCount() - 1, kVehicleRecordTextMax);
}

// The text order must follow Headers. The cause column exists only when the page has a cause box.
// The record id is stored on the plate item in column 1 so OnCellClicked can check it.
void VehicleRecordPage::SetRowContent(int row, const CVehicleRecordLogInfo& record)
{
    QStringList texts { vehicledisplay::Utf8(record.strPlateNum), VehicleForm::PlateColorText(record.nPlateColor),
        VehicleForm::PlateTypeText(record.nPlateType), VehicleForm::VehicleTypeText(record.nVehicleType),
        VehicleForm::VehicleColorText(record.nVehicleColor), vehicledisplay::Utf8(record.strChnName),
        vehicledisplay::TimeText(record) };
    if (m_c.cause)
        texts << VehicleForm::CauseText(record.nConReason);
    texts << vehicledisplay::SpeedText(record);

    auto* picture = new QTableWidgetItem();
    picture->setTextAlignment(kCellAlignment);
    picture->setData(Qt::DecorationRole, QPixmap::fromImage(VehicleAlarmRecordDelegate::Thumbnail(record.baPlatePic)));
    m_c.table->setItem(row, 0, picture);
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new QTableWidgetItem(texts.at(i));
        item->setTextAlignment(kCellAlignment);
        if (i == 0)
            item->setData(Qt::UserRole, static_cast<qlonglong>(record.ulRecordId));
        m_c.table->setItem(row, i + 1, item);
    }
}

// A click on any column of a row counts. The row number is turned into a list position by walking
// m_lstRecord. If the stored id does not match that record, nothing is shown.
void VehicleRecordPage::OnCellClicked(int row, int)
{
    if (row < 0 || row >= static_cast<int>(m_lstRecord.size()))
        return;
    const QTableWidgetItem* plate = m_c.table->item(row, 1);
    if (!plate)
        return;
    // The row's own record: ids need not be unique across a page.
    auto it = std::next(m_lstRecord.begin(), row);
    if (it->ulRecordId != plate->data(Qt::UserRole).toLongLong())
        return;
    ShowDetail(*it);
    ShowDetailPanel(true);
}

// Keeps the typed page within 1 to the page count. Example: 9 typed with 5 pages becomes 5. A
// fetch happens only when the result differs from the page shown, so leaving the box unchanged
// fetches nothing.
void VehicleRecordPage::setCurrentPage()
{
    const int typed = PageField();
    if (typed <= 0)
        SetPageField(1);
    else if (typed > m_lPageCount)
        SetPageField(m_lPageCount);
    if (PageField() != m_lCurPage)
        QueryPage();
}

// The old page number may be past the new page count, so paging restarts at 1. Before any search
// only the labels and buttons are updated.
void VehicleRecordPage::OnPerPageChanged(int)
{
    SetPageField(1);
    if (m_query.HasSearched())
        QueryPage();
    else
        UpdatePageInfo();
}

// recordpaging::StepTo picks the target from the page box and the page count. GoToPage ignores any
// result below 1; the same holds for the next three buttons.
void VehicleRecordPage::on_homeBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::FIRST, PageField(), m_lPageCount));
}

void VehicleRecordPage::on_prevBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::PREVIOUS, PageField(), m_lPageCount));
}

void VehicleRecordPage::on_nextBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::NEXT, PageField(), m_lPageCount));
}

void VehicleRecordPage::on_lastBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::LAST, PageField(), m_lPageCount));
}

void VehicleRecordPage::GoToPage(int page)
{
    if (page < 1)
        return;
    SetPageField(page);
    QueryPage();
}

// The start keeps its time of day and only its date moves to today. Only the total and page labels
// are reset: m_lTotal, m_lPageCount and m_query are left alone.
void VehicleRecordPage::ResetCondition()
{
    const QDate today = QDate::currentDate();
    m_c.start->setDate(today);
    m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_c.name->clear();
    m_c.plate->clear();
    for (QComboBox* box : { m_c.province, m_c.vehicleType, m_c.plateColor, m_c.vehicleColor, m_c.cause }) {
        if (box)
            box->setCurrentIndex(0);
    }
    SetPageField(1);
    m_c.pageCount->setText(QStringLiteral("/1"));
    m_c.range->setText(tr("Total 0"));
}

// Clears the conditions, table and detail without starting a search. m_query keeps the last
// search.
void VehicleRecordPage::ResetQuery()
{
    ResetCondition();
    m_lstRecord.clear();
    m_c.table->clearContents();
    m_c.table->setRowCount(0);
    ShowDetailPanel(false);
    ClearDetail();
}

void VehicleRecordPage::on_queryBtn_clicked()
{
    DoQuery();
}

// Searches straight away with the default conditions.
void VehicleRecordPage::on_resetBtn_clicked()
{
    ResetCondition();
    DoQuery();
}

void VehicleRecordPage::on_exportBtn_clicked()
{
    // What was searched is what is exported; before any search, the filters as they stand.
    CAlarmQueryCond cond;
    if (m_query.HasSearched()) {
        cond = m_query.Condition();
    } else {
        MakeQueryCond(cond);
    }
    // The derived page's MakeExportThread builds the thread. The record type comes from m_query.
    recordexport::Start<VehicleRecordQuery>(this, GetExportTexts(), cond, m_query.GetType(),
        [this](const QString& path, const VehicleRecordQuery& query, int total) { return MakeExportThread(path, query, total); });
}

// A search task goes to OnSearchDone, and an export thread gets its result popup. Any other task
// is ignored.
void VehicleRecordPage::OnTaskDone(int result, TaskThread* thread)
{
    if (auto* search = dynamic_cast<VehicleSearchTask*>(thread)) {
        OnSearchDone(result, *search);
        return;
    }
    if (auto* done = qobject_cast<VehicleRecordExportThread*>(thread))
        facepop::ExportDone(result, done->Skipped(), done->PictureFailures());
}

#include "moc_vehicle_record_page.cpp"
