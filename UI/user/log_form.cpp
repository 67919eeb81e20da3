/*
 * Operation-log page: builds a condition string from the ticked filters, narrows it to the logs
 * the logged-in user may see, and asks the service to run the query and report a total. Pages are
 * then fetched one at a time into m_records, which LogModel shows. m_totalCount, m_pageSize,
 * m_pageCount and m_currentPage are shared by the paging slots, and each of those slots ends in
 * on_refeshBtn_clicked. RunQuery recomputes the page count through on_cbxPage_currentIndexChanged
 * and returns to the first page. A trimmed-log event from the service is passed to the GUI thread
 * and resets the filters.
 */
#include "user/log_form.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QIntValidator>
#include <QListView>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_log_form.h"
#include "user/log_csv_writer.h"
#include "user/log_detail_info_dlg.h"
#include "user/log_model.h"

namespace {

// Column names placed as text into the condition string.
const QString kColType = QStringLiteral("fl_log_type");
const QString kColModule = QStringLiteral("fl_log_module");
const QString kColUser = QStringLiteral("fl_log_user");
const QString kColResult = QStringLiteral("fl_log_result");
const QString kColDevName = QStringLiteral("fl_log_devname");
const QString kColTime = QStringLiteral("fl_log_time");

// Shows a message of the given PopMsg type through the shared pop-up.
void ShowPopup(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// Makes a single-quoted literal and doubles inner quotes, so ab'c becomes 'ab''c' and a name
// cannot end the literal early.
QString Quoted(const std::string& utf8)
{
    return QLatin1Char('\'') + QString::fromStdString(utf8).replace(QLatin1Char('\''), QLatin1String("''"))
        + QLatin1Char('\'');
}

} // namespace

LogForm::LogForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::LogForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->logTopFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->line->setObjectName(QStringLiteral("HorLine"));
    ui->firstPageBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->refeshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    const std::pair<QPushButton*, const char*> pageIcons[] = { { ui->firstPageBtn, ":/pic/button/page_first.png" },
        { ui->prevBtn, ":/pic/button/page_prev.png" }, { ui->nextBtn, ":/pic/button/page_next.png" },
        { ui->lastBtn, ":/pic/button/page_last.png" }, { ui->refeshBtn, ":/pic/button/refresh_normal.png" } };
    for (const auto& button : pageIcons) {
        button.first->setIcon(QIcon(QString::fromLatin1(button.second)));
        button.first->setIconSize(QSize(20, 20));
    }
    ui->detailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QComboBox* box : { ui->cbxSubject, ui->cbxOper, ui->cbxResult, ui->cbxPage })
        box->setView(new QListView(box));
    ui->editUser->SetInputType(CustomEdit::InputText, 32, 0);
    ui->editDevName->SetInputType(CustomEdit::InputText, 32, 0);

    // Each filter is used exactly while its box is ticked.
    connect(ui->userCheckBox, &QCheckBox::toggled, ui->editUser, &QWidget::setEnabled);
    connect(ui->subjectCheckBox, &QCheckBox::toggled, ui->cbxSubject, &QWidget::setEnabled);
    connect(ui->devNameCheckBox, &QCheckBox::toggled, ui->editDevName, &QWidget::setEnabled);
    connect(ui->OpCheckBox, &QCheckBox::toggled, ui->cbxOper, &QWidget::setEnabled);
    connect(ui->ResultCheckBox, &QCheckBox::toggled, ui->cbxResult, &QWidget::setEnabled);
    connect(ui->timeCheckBox, &QCheckBox::toggled, ui->startTimeEdit, &QWidget::setEnabled);
    connect(ui->timeCheckBox, &QCheckBox::toggled, ui->endTimeEdit, &QWidget::setEnabled);

    // The model reads m_records through the pointer, so the refresh code fills m_records and then
    // calls m_model->Refresh().
    m_model = new LogModel(ui->logTableView, &m_records, this);
    ui->logTableView->setModel(m_model);
    ui->logTableView->setColumnWidth(0, 200);
    InitFilters();
    connect(ui->logTableView, &QTableView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(ui->logTableView, &QTableView::entered, this, &LogForm::mouseEnterLogView);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &LogForm::setCurrentPage);

    // Built before anybody logs in: the query of each login says what went wrong.
    RunQuery(QString(), false);
    // Index 1 is 20 rows per page; the change signal recomputes paging from the current total and
    // fetches again.
    ui->cbxPage->setCurrentIndex(1);
    ui->logTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));

    // Queued, so OnReportEvent runs on the GUI thread while OnServiceEvent is called from the
    // service's thread.
    connect(this, &LogForm::report_event, this, &LogForm::OnReportEvent, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_LOG);
}

LogForm::~LogForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_LOG);
    delete ui;
}

void LogForm::InitFilters()
{
    // Item data are the stored codes 0 to 2 and 0 to 10, which BuildCondition puts into the
    // condition; the visible names come from the two lookup methods.
    for (int type = 0; type <= 2; ++type)
        ui->cbxSubject->addItem(GetLogTypeName(type), type);
    for (int module = 0; module <= 10; ++module)
        ui->cbxOper->addItem(GetLogModuleName(module), module);
    // Succeeded carries 1 and Failed 0; BuildCondition compares against 1.
    ui->cbxResult->addItem(tr("Succeeded"), 1);
    ui->cbxResult->addItem(tr("Failed"), 0);
    for (int size : { 10, 20, 30 })
        ui->cbxPage->addItem(QString::number(size), size);
    ui->cbxPage->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    ui->startTimeEdit->setDateTime(QDateTime(today, QTime(0, 0)));
    // The default range is today from midnight to the next midnight.
    ui->endTimeEdit->setDateTime(QDateTime(today.addDays(1), QTime(0, 0)));
    // 180 px, or as wide as the language's font needs to show the whole time.
    for (QDateTimeEdit* edit : { ui->startTimeEdit, ui->endTimeEdit }) {
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        edit->setSizePolicy(QSizePolicy::Fixed, edit->sizePolicy().verticalPolicy());
    }
}

QString LogForm::GetLogTypeName(int type)
{
    switch (type) {
    case 0:
        return tr("Login/Logout");
    case 1:
        return tr("Configuration");
    case 2:
        return tr("Operation");
    default:
        // Unknown codes give an empty name.
        return QString();
    }
}

QString LogForm::GetLogModuleName(int module)
{
    switch (module) {
    case 0:
        return tr("Video Playing");
    case 1:
        return tr("Device Management");
    case 2:
        return tr("Storage");
    case 3:
        return tr("Alarm");
    case 4:
        return tr("User Management");
    case 5:
        return tr("System Configuration");
    case 6:
        return tr("Log Management");
    case 7:
        return tr("Login/Logout");
    case 8:
        return tr("PTZ");
    case 9:
        return tr("Video Wall");
    case 10:
        return tr("E-map");
    default:
        return QString();
    }
}

void LogForm::InitPage()
{
    // Showing the page clears every filter and queries afresh, which also applies the visibility
    // limit for whoever is logged in now.
    on_resetBtn_clicked();
}

void LogForm::OnServiceEvent(CEventBean* event)
{
    // The service's thread: no widget, no member.
    if (!event || event->type != EVENT_LOG_TRIMMED)
        return;
    // Only trimmed-log events pass; the queued signal carries the bean to the GUI thread.
    emit report_event(*event);
}

void LogForm::OnReportEvent(const CEventBean& event)
{
    Q_UNUSED(event);
    on_resetBtn_clicked();
}

// Returns false only for a time range whose start is not before its end; every other filter is
// added only when its box is ticked and it has a value.
bool LogForm::BuildCondition(QString& where) const
{
    where.clear();
    if (ui->timeCheckBox->isChecked() && ui->startTimeEdit->dateTime() >= ui->endTimeEdit->dateTime())
        return false;
    // currentIndex() >= 0 skips a box with nothing selected.
    if (ui->subjectCheckBox->isChecked() && ui->cbxSubject->currentIndex() >= 0)
        TxtRc::AppendIntEqual(kColType, ui->cbxSubject->currentData().toInt(), where);
    if (ui->OpCheckBox->isChecked() && ui->cbxOper->currentIndex() >= 0)
        TxtRc::AppendIntEqual(kColModule, ui->cbxOper->currentData().toInt(), where);
    if (ui->userCheckBox->isChecked() && !ui->editUser->text().isEmpty())
        TxtRc::AppendLike(kColUser, ui->editUser->text(), where);
    if (ui->ResultCheckBox->isChecked() && ui->cbxResult->currentIndex() >= 0)
        TxtRc::AppendIntCompare(ui->cbxResult->currentData().toInt() == 1, kColResult, 0, where);
    if (ui->devNameCheckBox->isChecked() && !ui->editDevName->text().isEmpty())
        TxtRc::AppendLike(kColDevName, ui->editDevName->text(), where);
    if (ui->timeCheckBox->isChecked())
        TxtRc::AppendTimeBetween(kColTime, ui->startTimeEdit->dateTime(), ui->endTimeEdit->dateTime(), where);
    return true;
}

void LogForm::on_queryBtn_clicked()
{
    QString where;
    if (!BuildCondition(where)) {
        ShowPopup(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time."));
        return;
    }
    RunQuery(where);
}

// Puts the service result in *code and returns false when the session or the user list cannot be
// read; otherwise it adds the user limit to where.
bool LogForm::AppendVisibility(QString& where, int* code) const
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CUserBean self;
    *code = svc->SessionQueryUserInfo(self);
    if (*code == SVC_OK && self.userName.empty())
        *code = SVC_ERR_NOT_LOGGED_IN;
    if (*code != SVC_OK)
        return false;
    // Super administrators see every log, operators only their own, and any other level its own
    // logs plus those of every operator.
    if (self.userLevel == USER_LEVEL_SUPER_ADMIN)
        return true;
    if (self.userLevel == USER_LEVEL_OPERATOR) {
        TxtRc::AppendStrCompare(true, kColUser, QString::fromStdString(self.userName), where);
        return true;
    }
    std::list<CUserBean> users;
    *code = svc->UserQueryElement(users);
    if (*code != SVC_OK)
        return false;
    QStringList names { Quoted(self.userName) };
    for (const CUserBean& user : users) {
        if (user.userLevel == USER_LEVEL_OPERATOR && user.userName != self.userName)
            names << Quoted(user.userName);
    }
    // Example: user bob with operator amy adds fl_log_user IN ('bob','amy'), after an AND when
    // other filters are already present.
    if (!where.isEmpty())
        where += QLatin1String("AND ");
    where += kColUser + QLatin1String(" IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
    return true;
}

// where is taken by value, so the visibility limit never reaches the caller's string.
bool LogForm::RunQuery(QString where, bool report)
{
    // The limit is worked out afresh for whoever is logged in now; when it
    // cannot be, nothing is asked.
    int code = SVC_OK;
    if (!AppendVisibility(where, &code)) {
        if (report)
            ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
        else
            ORVANE_LOG(3, "operation log not queried: %d", code);
        return false;
    }
    // A refused query leaves the page, its count included, as it was.
    unsigned int total = 0;
    const QByteArray condition = where.toUtf8();
    const int rc = CServiceManager::GetInstance()->LogQueryElement(condition.constData(), &total);
    if (rc != SVC_OK) {
        if (report)
            ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        else
            ORVANE_LOG(3, "LogQueryElement failed: %d", rc);
        return false;
    }
    // m_totalCount changes only after a successful query; recomputing paging also returns to the
    // first page.
    m_totalCount = total;
    on_cbxPage_currentIndexChanged(ui->cbxPage->currentIndex());
    return true;
}

void LogForm::on_resetBtn_clicked()
{
    for (QCheckBox* box : { ui->userCheckBox, ui->subjectCheckBox, ui->devNameCheckBox, ui->OpCheckBox,
             ui->ResultCheckBox, ui->timeCheckBox })
        box->setChecked(false);
    on_queryBtn_clicked();
}

// The index argument is ignored; the size is read from the box's current data.
void LogForm::on_cbxPage_currentIndexChanged(int)
{
    m_pageSize = ui->cbxPage->currentData().toInt();
    if (m_pageSize <= 0) {
        m_pageCount = 0;
    } else {
        const unsigned int size = static_cast<unsigned int>(m_pageSize);
        // Ceiling division: 45 records at 20 per page give 2 full pages, and 40 < 45 adds a third.
        m_pageCount = m_totalCount / size + (size * (m_totalCount / size) < m_totalCount ? 1 : 0);
    }
    m_currentPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_firstPageBtn_clicked()
{
    m_currentPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_prevBtn_clicked()
{
    if (m_currentPage == 0)
        return;
    --m_currentPage;
    on_refeshBtn_clicked();
}

void LogForm::on_nextBtn_clicked()
{
    // m_currentPage + 1 is the page number; on the last page, or with no pages, nothing happens.
    if (static_cast<unsigned int>(m_currentPage + 1) >= m_pageCount)
        return;
    ++m_currentPage;
    on_refeshBtn_clicked();
}

void LogForm::on_lastBtn_clicked()
{
    // With no pages there is no last page to move to.
    if (m_pageCount == 0)
        return;
    m_currentPage = static_cast<int>(m_pageCount - 1);
    on_refeshBtn_clicked();
}

void LogForm::setCurrentPage()
{
    int n = ui->pageEdit->text().toInt();
    // Entries below 1 become 1 and entries above the count become the count; with 0 pages an entry
    // of 5 makes n 0 and m_currentPage -1, which on_refeshBtn_clicked shows as empty.
    if (n <= 0) {
        ui->pageEdit->setText(QStringLiteral("1"));
        n = 1;
    } else if (static_cast<unsigned int>(n) > m_pageCount) {
        ui->pageEdit->setText(QStringLiteral("%1").arg(m_pageCount));
        n = static_cast<int>(m_pageCount);
    }
    m_currentPage = n - 1;
    on_refeshBtn_clicked();
}

void LogForm::on_refeshBtn_clicked()
{
    // Cleared first, so a failed fetch leaves the table empty instead of showing the previous
    // page.
    m_records.clear();
    // No records, no page size, or a negative page shows an empty table labelled /1.
    if (m_totalCount == 0 || m_pageSize <= 0 || m_currentPage < 0) {
        ui->pageLabel->setText(QStringLiteral("/1"));
        m_model->Refresh();
        return;
    }
    std::list<CLogBean> page;
    const int rc = CServiceManager::GetInstance()->LogGetElement(
        m_pageSize * m_currentPage, static_cast<unsigned int>(m_pageSize), page);
    if (rc != SVC_OK) {
        ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        m_model->Refresh();
        return;
    }
    m_records.reserve(static_cast<int>(page.size()));
    for (const CLogBean& record : page)
        m_records.append(record);
    if (ui->pageEdit->text().toUInt() != static_cast<unsigned int>(m_currentPage + 1))
        ui->pageEdit->setText(QString::number(m_currentPage + 1));
    ui->pageLabel->setText(QStringLiteral("/") + QString::number(m_pageCount));
    m_model->Refresh();
}

void LogForm::on_detailInfoBtn_clicked()
{
    // The row is checked against m_records, so a missing or out-of-range selection asks for a
    // record instead.
    const int row = ui->logTableView->currentIndex().row();
    if (row < 0 || row >= m_records.size()) {
        ShowPopup(PopMsg::TYPE_INFO, tr("Please select a record."));
        return;
    }
    LogDetailInfoDlg dialog(this);
    // The model's first three columns are passed in the dialog's order: time, user, description.
    dialog.SetLogInfo(m_model->index(row, 0).data().toString(), m_model->index(row, 1).data().toString(),
        m_model->index(row, 2).data().toString());
    dialog.exec();
}

void LogForm::readTableData_slot(QModelIndex)
{
    on_detailInfoBtn_clicked();
}

void LogForm::mouseEnterLogView(QModelIndex index)
{
    // The model gets the hovered row; entered() is only emitted while the view tracks the mouse.
    m_model->SetHoverRow(index.row());
}

void LogForm::on_exportBtn_clicked()
{
    const QString path
        = exportdialog::AskSavePath(this, tr("Export Log"), QStringLiteral("Log File"), QStringLiteral("log (*.csv)"));
    if (path.isEmpty())
        return;
    ExportTo(path);
}

bool LogForm::ExportTo(const QString& path)
{
    std::list<CLogBean> all;
    // The export writes this call's result, not m_records, so it is not limited to the shown page.
    if (const int rc = CServiceManager::GetInstance()->LogGetElement(0, 0, all)) {
        ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    QString error;
    if (!LogCsvWriter::Write(path, { tr("Log Time"), tr("Username"), tr("Log Description") }, all, &error)) {
        // The detailed reason only goes to the log; the pop-up says the file could not be opened.
        ORVANE_LOG(4, "operation log export to %s failed: %s", qUtf8Printable(path), qUtf8Printable(error));
        ShowPopup(PopMsg::TYPE_FAILURE, tr("Failed to open file."));
        return false;
    }
    ShowPopup(PopMsg::TYPE_INFO, tr("Logs exported successfully."));
    return true;
}

#include "moc_log_form.cpp"
