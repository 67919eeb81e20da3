/*
 * Browses the members of face libraries. A black-list/white-list toggle picks the library type,
 * and the library list picks one library. Query then fetches one page of its members from the
 * service into m_members, which both the table model and the picture grid read. Paging state lives
 * in the page field, the page-size combo, m_nTotal and m_nPageCount, and UpdatePaging derives it
 * after each query. Edits, deletes and imports go through dialogs and the service. Service events
 * are re-emitted through a queued self-connection, so widgets are touched only from the form's own
 * thread.
 */
#include "face/face_lib_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QPixmap>

#include "face/face_import_dlg.h"
#include "face/face_lib_member_delegate.h"
#include "face/face_lib_member_dlg.h"
#include "face/face_lib_memeber_model.h"
#include "face/face_member_csv.h"
#include "face/face_popups.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/my_messag_box.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_lib_form.h"

namespace {

// Picture tiles per grid row: 16 members fill two rows, 24 fill three.
constexpr int kTilesPerRow = 8;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

QString FaceLibForm::GetGenderText(bool male)
{
    return male ? tr("Male") : tr("Female");
}

// Only the two library types have text; any other value is logged and gives an empty string.
QString FaceLibForm::GetLibTypeText(int type)
{
    switch (type) {
    case FACE_LIB_BLACK:
        return tr("Blacklist");
    case FACE_LIB_WHITE:
        return tr("Whitelist");
    default:
        ORVANE_LOG(3, "Invalid face type [%d]", type);
        return QString();
    }
}

// Unknown ID types are logged but still shown as Other, the same text as type 3.
QString FaceLibForm::GetIdTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("ID");
    case 1:
        return tr("Passport");
    case 2:
        return tr("Driver's License");
    case 3:
        return tr("Other");
    default:
        ORVANE_LOG(3, "Invalid ID type [%d]", type);
        return tr("Other");
    }
}

// Header text for template columns 0 to 8; any other column is logged and gives an empty string.
QString FaceLibForm::GetTemplateColText(int column)
{
    switch (column) {
    case 0:
        return tr("Name");
    case 1:
        return tr("Gender (0-Male 1-Female)");
    case 2:
        return tr("Date of Birth (yyyy/M/d)");
    case 3:
        return tr("Country");
    case 4:
        return tr("Province");
    case 5:
        return tr("City");
    case 6:
        return tr("ID Type (0-ID 1-Passport 2-Driver's License)");
    case 7:
        return tr("ID No.");
    case 8:
        return tr("Image Path");
    default:
        ORVANE_LOG(3, "Invalid template col [%d]", column);
        return QString();
    }
}

FaceLibForm::FaceLibForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLibForm)
{
    ui->setupUi(this);
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    ui->btnDownload->SetIcons(QStringLiteral(":/pic/button/download.png"), QString(), QString());
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->oBlackBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oWhiteBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oTitle->setObjectName(QStringLiteral("CustomAttributes"));
    ui->btnImport->setObjectName(QStringLiteral("btnIcon"));
    ui->frameRightB->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->oTitle->setCheckable(true);
    ui->oTitle->setChecked(true);
    ui->oBlackBtn->setCheckable(true);
    ui->oWhiteBtn->setCheckable(true);
    // Exclusive group: checking one library-type button unchecks the other.
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    m_pTypeGroup->addButton(ui->oBlackBtn);
    m_pTypeGroup->addButton(ui->oWhiteBtn);
    ui->oBlackBtn->setChecked(true);

    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    ui->perPageNumberCombo->clear();
    // PageSize reads the current text, so 16 per page is the default after setCurrentIndex(0).
    ui->perPageNumberCombo->addItems({ QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32") });
    ui->perPageNumberCombo->setCurrentIndex(0);
    // The validator admits any integer, so zero and negative pages can still be typed;
    // OnCurrentPageChanged clamps them.
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    ui->pageEdit->setMinimumWidth(40);

    // The model reads m_members through a pointer, so replacing the list and calling Refresh is
    // enough to update the table.
    m_pModel = new FaceLibMemeberModel(ui->tableView, &m_members, nullptr);
    ui->tableView->setModel(m_pModel);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    m_pDelegate = new FaceLibMemberDelegate(ui->tableView, this);
    ui->tableView->setItemDelegate(m_pDelegate);
    // One width per model column; the array must hold at least FaceLibMemeberModel::kColumns
    // entries.
    const int widths[] = { 20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100, 150 };
    for (int col = 0; col < FaceLibMemeberModel::kColumns; ++col)
        ui->tableView->setColumnWidth(col, widths[col]);

    InitTableHeader();
    m_bRefreshHeld = false;
    SetLibType(0);

    ui->btnTable->setCheckable(true);
    ui->btnPic->setCheckable(true);
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    // The table view is the starting mode; the picture grid and its check-all box stay hidden
    // until btnPic is clicked.
    ui->tableWidget->hide();
    ui->AllChk->hide();

    connect(ui->tableView, &QAbstractItemView::entered, this, &FaceLibForm::mouseEnterEncView);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &FaceLibForm::OnCheckAll);
    connect(ui->tableView, &FaceLibMemberViewEx::signalEdit, this, &FaceLibForm::OnEditMember);
    connect(ui->tableView, &FaceLibMemberViewEx::signalDel, this, &FaceLibForm::OnDelMember);
    connect(ui->oLibList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(ui->oTitle, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(ui->AllChk, &QCheckBox::clicked, this, &FaceLibForm::OnAllChkChanged);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceLibForm::OnCurrentPageChanged);
    // Queued to the form itself, so OnReportEvent runs in the form's thread whichever thread
    // called OnServiceEvent.
    connect(this, &FaceLibForm::report_event, this, &FaceLibForm::OnReportEvent, Qt::QueuedConnection);
    // Matched by DetachServiceEvent in the destructor, which runs before anything else is torn
    // down.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIB);
}

FaceLibForm::~FaceLibForm()
{
    Svc()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIB);
    // The view is detached from the model before the model is deleted.
    ui->tableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

int FaceLibForm::PageSize() const
{
    // qMax keeps the divisor in UpdatePaging at least 1 even if the combo text is not a positive
    // number.
    return qMax(1, ui->perPageNumberCombo->currentText().toInt());
}

int FaceLibForm::PageNumber() const
{
    // Empty or non-numeric text reads as 0.
    return ui->pageEdit->text().toInt();
}

void FaceLibForm::SetPageNumber(int page)
{
    ui->pageEdit->setText(QString::number(page));
}

// Switching type empties everything without querying the service: no library is selected (m_libId
// -1), and the view shows page 1 of 1 at 16 per page.
void FaceLibForm::SetLibType(int type)
{
    m_nLibType = type;
    m_members.clear();
    m_nTotal = 0;
    m_nPageCount = 1;
    m_nCurrentPage = 1;
    m_libId = -1;
    ui->oLibList->SetLibType(type);
    ui->AllChk->setChecked(false);
    ui->perPageNumberCombo->setCurrentIndex(0);
    SetPageNumber(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    UpdatePaging();
    RefreshView();
}

void FaceLibForm::on_oBlackBtn_clicked()
{
    if (m_nLibType != FACE_LIB_BLACK)
        SetLibType(FACE_LIB_BLACK);
}

void FaceLibForm::on_oWhiteBtn_clicked()
{
    if (m_nLibType != FACE_LIB_WHITE)
        SetLibType(FACE_LIB_WHITE);
}

// startIndex is a zero-based member offset, not a page number. On failure the error is shown and
// the previous members and paging stay as they were; on success the page is replaced as a whole.
bool FaceLibForm::Query(int startIndex)
{
    CFaceMemberQueryCond cond;
    cond.pageSize = PageSize();
    cond.startIndex = startIndex;
    int total = 0;
    std::list<CFaceInfo> members;
    if (const int rc = Svc()->FaceQueryLib(m_libId, cond, total, members)) {
        facepop::Failure(rc);
        return false;
    }
    m_nTotal = total;
    // Copies the service's std::list into the QList the model reads.
    m_members = QList<CFaceInfo>(members.begin(), members.end());
    UpdatePaging();
    RefreshView();
    return true;
}

// Any library change starts at page 1. The value -1 means no library, which clears the list
// without asking the service.
void FaceLibForm::OnQueryLib(qint64 libId)
{
    SetPageNumber(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    m_libId = libId;
    m_nTotal = 0;
    if (libId == -1) {
        m_members.clear();
        UpdatePaging();
        RefreshView();
        return;
    }
    Query(0);
}

void FaceLibForm::QueryCurrentPage()
{
    // Example: page 3 at 16 per page gives startIndex 32. The callers set the page field to 1 or
    // more first, so the offset is never negative.
    Query(PageSize() * (PageNumber() - 1));
}

void FaceLibForm::UpdatePaging()
{
    const int size = PageSize();
    // Ceiling division: 33 members at 16 per page give (16+33-1)/16 = 3 pages. No members give 0,
    // which is raised to 1 so the label reads /1.
    m_nPageCount = (size + m_nTotal - 1) / size;
    if (m_nPageCount == 0)
        m_nPageCount = 1;
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_nPageCount));
    // m_nCurrentPage mirrors the page field after each update; OnCurrentPageChanged compares
    // against it to skip a query when the page has not changed.
    m_nCurrentPage = PageNumber();
    ui->prevBtn->setEnabled(m_nCurrentPage != 1);
    ui->homeBtn->setEnabled(m_nCurrentPage != 1);
    // On a single page next and last are disabled, and so are home and prev.
    ui->nextBtn->setEnabled(m_nCurrentPage != m_nPageCount);
    ui->lastBtn->setEnabled(m_nCurrentPage != m_nPageCount);
}

void FaceLibForm::on_homeBtn_clicked()
{
    SetPageNumber(1);
    QueryCurrentPage();
}

void FaceLibForm::on_prevBtn_clicked()
{
    // The guards keep the field within 1 to m_nPageCount.
    if (PageNumber() < 2)
        return;
    SetPageNumber(PageNumber() - 1);
    QueryCurrentPage();
}

void FaceLibForm::on_nextBtn_clicked()
{
    if (PageNumber() >= m_nPageCount)
        return;
    SetPageNumber(PageNumber() + 1);
    QueryCurrentPage();
}

void FaceLibForm::on_lastBtn_clicked()
{
    SetPageNumber(m_nPageCount);
    QueryCurrentPage();
}

// A new page size changes every offset, so the view goes back to page 1.
void FaceLibForm::on_perPageNumberCombo_activated(int)
{
    SetPageNumber(1);
    QueryCurrentPage();
}

// Clamps typed values: 0 or less becomes 1, and anything above the page count becomes the last
// page (9 with 3 pages gives 3). No query is sent while no library is selected.
void FaceLibForm::OnCurrentPageChanged()
{
    const int page = PageNumber();
    if (page <= 0)
        SetPageNumber(1);
    else if (page > m_nPageCount)
        SetPageNumber(m_nPageCount);
    if (PageNumber() != m_nCurrentPage && m_libId != -1)
        QueryCurrentPage();
}

void FaceLibForm::RefreshView()
{
    // Picture mode rebuilds the grid. Table mode first clears the model's checked ids, which
    // belonged to the previous page's members.
    if (ui->btnPic->isChecked()) {
        FillPictureTable();
        return;
    }
    m_pModel->Checked().clear();
    m_pModel->Refresh();
}

void FaceLibForm::FillPictureTable()
{
    PicTableWidget* table = ui->tableWidget;
    table->clear();
    ui->AllChk->setChecked(false);
    table->setRowCount(0);
    table->setColumnCount(kTilesPerRow);
    int rows = 0;
    // Each pass fills one row with up to kTilesPerRow tiles. For example, 20 members give rows of
    // 8, 8 and 4, and the last row's other cells stay empty.
    for (int i = 0; i < m_members.size(); i += kTilesPerRow) {
        table->insertRow(rows);
        for (int col = 0; col < kTilesPerRow && i + col < m_members.size(); ++col) {
            const CFaceInfo& m = m_members.at(i + col);
            auto* tile = new FaceShowPictrueWdt(m.id, true, table);
            QPixmap photo;
            // A member whose photo data does not decode shows a placeholder image from the
            // resources.
            if (!photo.loadFromData(m.photoData))
                photo.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
            // Every tile gets a 154 by 186 image, stretched whatever the photo's aspect ratio.
            photo = photo.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            tile->SetContent({ photo }, { QString::fromStdString(m.name), QString::fromStdString(m.idNumber) });
            table->setCellWidget(rows, col, tile);
            // Each tile's check change re-syncs the check-all box.
            connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &FaceLibForm::OnPicCheckStateChanged);
        }
        ++rows;
    }
    table->setRowCount(rows);
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
}

void FaceLibForm::on_btnPic_clicked()
{
    ui->btnPic->setChecked(true);
    ui->btnTable->setChecked(false);
    ui->tableWidget->show();
    ui->tableView->hide();
    ui->AllChk->show();
    FillPictureTable();
}

void FaceLibForm::on_btnTable_clicked()
{
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    ui->tableView->show();
    ui->tableWidget->hide();
    ui->AllChk->hide();
    // Leaving picture mode drops the table's checks; the grid's checks live in the grid widget and
    // are rebuilt by the next FillPictureTable.
    m_pModel->Checked().clear();
    m_pModel->Refresh();
}

// Only a press on the header of column 0, the check column, reaches CheckAll.
void FaceLibForm::OnCheckAll(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

void FaceLibForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void FaceLibForm::OnAllChkChanged()
{
    ui->tableWidget->SetAllChecked(ui->AllChk->isChecked());
}

void FaceLibForm::OnPicCheckStateChanged()
{
    ui->AllChk->setChecked(ui->tableWidget->IsAllChecked());
}

// Returns true, after a warning, when the service reports the library as monitored; every caller
// then stops before making a change.
bool FaceLibForm::RefusedInUse()
{
    if (!Svc()->isFaceLibMonitor(m_libId))
        return false;
    MyMessagBox::ShowMsg(2, tr("This face library is in use and cannot be edited."));
    return true;
}

void FaceLibForm::on_btnDel_clicked()
{
    if (RefusedInUse())
        return;
    QList<qint64> ids;
    // The selected ids come from whichever view is showing.
    if (ui->btnPic->isChecked())
        ui->tableWidget->GetCheckedIds(ids);
    else
        ids = m_pModel->Checked();
    std::list<CBatchTaskResult> results;
    for (qint64 id : ids)
        results.emplace_back(id, 0);
    // Checked before the confirmation, so nothing is asked when nothing is selected.
    if (results.empty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please select at least one image."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    // A nonzero return fails the whole call; the per-entry outcomes are shown only when the call
    // itself succeeds.
    if (const int rc = Svc()->FaceDelete(m_libId, results)) {
        facepop::Failure(rc);
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceLibForm::OnEditMember(int row)
{
    // Rows outside m_members are ignored, as is any change to a library in use.
    if (row < 0 || row >= m_members.size() || RefusedInUse())
        return;
    FaceLibMemberDlg dlg(m_libId, m_members.at(row), this);
    dlg.exec();
}

void FaceLibForm::OnDelMember(int row)
{
    if (row < 0 || row >= m_members.size() || RefusedInUse())
        return;
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> results { CBatchTaskResult(m_members.at(row).id, 0) };
    if (const int rc = Svc()->FaceDelete(m_libId, results)) {
        facepop::Failure(rc);
        return;
    }
    // A refused entry is no success either: its code's text.
    if (results.front().result != 0)
        facepop::Failure(results.front().result);
}

void FaceLibForm::on_btnImport_clicked()
{
    // -1 is the no-library value set by SetLibType and OnQueryLib.
    if (m_libId == -1) {
        facepop::Show(PopMsg::TYPE_INFO, tr("Please select a library."));
        return;
    }
    if (RefusedInUse())
        return;
    // Modal and on the stack: the dialog destructor joins its worker thread before this method
    // returns.
    FaceImportDlg dlg(m_libId, this);
    connect(&dlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    // Lets the import hold and release this page's refreshes through OnRefreshLater.
    connect(&dlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    dlg.exec();
}

// hold true blocks refreshes from member-change events. Releasing with refresh true re-queries the
// current library from page 1; releasing with refresh false only lifts the hold.
void FaceLibForm::OnRefreshLater(bool hold, bool refresh)
{
    m_bRefreshHeld = hold;
    if (!hold && refresh)
        OnQueryLib(m_libId);
}

void FaceLibForm::on_btnDownload_clicked()
{
    const QString path
        = exportdialog::AskSavePath(this, tr("Download Template"), tr("Template"), tr("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    std::list<CCustomProperty> properties;
    // The template is built from the service's current custom attributes.
    Svc()->GetAllCustomProperty(properties);
    if (facecsv::SaveTemplate(path, properties))
        facepop::Show(PopMsg::TYPE_INFO, tr("Template downloaded successfully."));
    else
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Failed to open file."));
}

void FaceLibForm::OnoTitleclicked(bool checked)
{
    ui->oProperty->setVisible(checked);
}

void FaceLibForm::InitTableHeader()
{
    std::list<CCustomProperty> properties;
    Svc()->GetAllCustomProperty(properties);
    // Unless there are exactly FACE_CUSTOM_PROPERTY_COUNT attributes, the header and the column
    // visibility stay as they were.
    if (properties.size() != FACE_CUSTOM_PROPERTY_COUNT)
        return;
    // Six fixed labels come before the attributes, so attribute id n sits in column n + 5 (id 1 in
    // column 6), and Operation comes last.
    QStringList labels { QStringLiteral("√"), tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"),
        tr("ID No.") };
    for (const CCustomProperty& p : properties) {
        labels << QString::fromStdString(p.name);
        if (p.id >= 1 && p.id <= FACE_CUSTOM_PROPERTY_COUNT)
            ui->tableView->setColumnHidden(static_cast<int>(p.id) + 5, p.enabled == 0);
    }
    labels << tr("Operation");
    m_pModel->SetHeaderLabels(labels);
    m_pModel->Refresh();
}

// Returns the page to the black list with no library selected, reloads the attribute panel and
// rebuilds the headers.
void FaceLibForm::Reset()
{
    ui->oBlackBtn->setChecked(true);
    SetLibType(FACE_LIB_BLACK);
    ui->oProperty->Refresh();
    InitTableHeader();
}

void FaceLibForm::OnServiceEvent(CEventBean* event)
{
    // Property changes carry no payload. Member changes are forwarded only when lParam[1] is
    // nonzero, and lParam[0] is read as a pointer to a list of library ids.
    if (event->type == EVENT_FACE_PROPERTY_CHANGED) {
        emit report_event(event->type, {});
    } else if (event->type == EVENT_FACE_MEMBER_CHANGED && event->lParam[1] != 0) {
        QList<qint64> copy;
        // The ids are copied into a QList before the queued emit, so the slot never reads the
        // event's list after this call returns.
        if (const auto* libs = reinterpret_cast<const std::list<long long>*>(event->lParam[0]))
            copy = QList<qint64>(libs->begin(), libs->end());
        emit report_event(event->type, copy);
    }
}

void FaceLibForm::OnReportEvent(int type, const QList<qint64>& libs)
{
    if (type == EVENT_FACE_PROPERTY_CHANGED) {
        InitTableHeader();
    } else if (type == EVENT_FACE_MEMBER_CHANGED) {
        // Re-queries only the shown library, from page 1, and not while an import holds refreshes.
        if (!m_bRefreshHeld && libs.contains(m_libId))
            OnQueryLib(m_libId);
    }
}

#include "moc_face_lib_form.cpp"
