/*
 * The shared logic of the face record pages. A search runs as a background task that counts the
 * matching records and fetches the first page, making its tile pictures on the task's thread.
 * Later pages are fetched directly on the window thread. m_searchSerial numbers each search and
 * reset so that a late answer can be dropped, and m_query keeps what was last searched for paging
 * and export. Subclasses supply the condition, tile pictures, texts, filter reset and export
 * thread. InitControls must run before anything touches the controls.
 */
#include "face/face_record_page.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include <iterator>
#include <list>
#include <utility>

#include "alarmrecord/alarm_query_cond.h"
#include "face/face_popups.h"
#include "face/face_record_export_thread.h"
#include "face/record_search_end.h"
#include "kit/custom_icon_btn.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/pic_table_widget.h"
#include "kit/pop_info.h"
#include "kit/record_paging.h"
#include "kit/record_search_task.h"

// The search's first page comes with its tiles' pictures, decoded and scaled
// here rather than on the window thread.
class FaceRecordSearchTask : public RecordSearchTask<FaceRecordQuery> {
public:
    FaceRecordSearchTask(const FaceRecordQuery& query, const CAlarmQueryCond& cond, int perPage,
        FaceRecordPage::TilePictureMaker maker, int serial)
        : RecordSearchTask(query, cond, perPage)
        , m_serial(serial)
        , m_maker(maker)
    {
    }

    // The serial of the search that started this task; OnSearchDone compares it with the page's
    // current serial.
    const int m_serial;
    // By the first page's records, in order.
    QList<QList<QImage>> m_pictures;

protected:
    // Runs on the task's thread after the first page is fetched. It stops early when cancelled, so
    // m_pictures can be shorter than m_firstPage, and OnSearchDone allows for that.
    void PrepareFirstPage() override
    {
        for (const CFaceAlarmLogInfo& record : m_firstPage) {
            if (IsCancelled())
                return;
            m_pictures.append(m_maker(record));
        }
    }

private:
    const FaceRecordPage::TilePictureMaker m_maker;
};

FaceRecordPage::FaceRecordPage(tagFaceRecordType type, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_query(type)
{
}

FaceRecordPage::~FaceRecordPage()
{
    // The page box loses its focus while the children go, after this page's
    // own members: its editingFinished must not reach the page then.
    if (m_c.pageEdit)
        disconnect(m_c.pageEdit, nullptr, this, nullptr);
}

int FaceRecordPage::PageCountOf(int total, int perPage)
{
    // A zero or negative total still gives one page, so the counter reads "/1".
    if (perPage <= 0 || total <= 0)
        return 1;
    // Computed in long long so that a total near INT_MAX does not overflow. For example, 33
    // records at 16 a page give (33 + 15) / 16 = 3.
    return static_cast<int>((static_cast<long long>(total) + perPage - 1) / perPage);
}

void FaceRecordPage::InitControls(const Controls& controls)
{
    // Copied whole; every later method reaches the controls through m_c.
    m_c = controls;
    m_c.query->setObjectName(QStringLiteral("btnFirst"));
    m_c.reset->setObjectName(QStringLiteral("btnFour"));
    m_c.home->setObjectName(QStringLiteral("FirstPage"));
    m_c.prev->setObjectName(QStringLiteral("PrevPage"));
    m_c.next->setObjectName(QStringLiteral("NextPage"));
    m_c.last->setObjectName(QStringLiteral("LastPage"));
    m_c.bar->setObjectName(m_c.barName);
    for (QPushButton* quick : m_c.quick)
        quick->setObjectName(m_c.quickName);
    m_c.exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QDateTimeEdit* edit : { m_c.start, m_c.end })
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QDate today = QDate::currentDate();
    // Start and end default to the whole of today.
    m_c.start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_c.perPage->setView(new QListView(m_c.perPage));
    m_c.perPage->clear();
    // PerPage reads the current text, so index 0 means 16 a page.
    m_c.perPage->addItems({ QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32") });
    m_c.perPage->setCurrentIndex(0);
    m_c.pageEdit->setText(QStringLiteral("1"));
    // Only integers are accepted, but zero and negatives can still be typed, which is why
    // setCurrentPage clamps them.
    m_c.pageEdit->setValidator(new QIntValidator(this));
    m_c.pageEdit->setMinimumWidth(40);
    m_c.table->clear();
    m_c.table->setRowCount(0);
    m_c.table->setColumnCount(0);
    UpdatePageControls();
    // Connected only after the setup above, so setting the page size and the box here fetches
    // nothing.
    connect(m_c.pageEdit, &QLineEdit::editingFinished, this, &FaceRecordPage::setCurrentPage);
    connect(m_c.perPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FaceRecordPage::OnPerPageChanged);
}

int FaceRecordPage::PerPage() const
{
    // An unreadable page size falls back to 1 rather than 0, so paging never divides by zero.
    return qMax(1, m_c.perPage->currentText().toInt());
}

int FaceRecordPage::PageBox() const
{
    // An empty, zero or negative box reads as page 1.
    return qMax(1, m_c.pageEdit->text().toInt());
}

void FaceRecordPage::SetPageBox(int page)
{
    m_c.pageEdit->setText(QString::number(page));
}

void FaceRecordPage::SetTodayRange()
{
    const QDate today = QDate::currentDate();
    // Only the date changes here: the start keeps its time of day, while the end is set to
    // 23:59:59.
    m_c.start->setDate(today);
    m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void FaceRecordPage::SetQuickRange(int daysBack)
{
    const QDate today = QDate::currentDate();
    // For example, daysBack 6 on the 10th starts on the 4th, keeping the start's time of day.
    m_c.start->setDate(today.addDays(-daysBack));
    m_c.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void FaceRecordPage::AddItem(CAlarmQueryCond& cond, int field, int oper, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.field = field;
    item.oper = oper;
    item.value = value;
    cond.items.push_back(item);
}

void FaceRecordPage::AddTimeItems(CAlarmQueryCond& cond) const
{
    // Both ends are sent as decimal seconds since the epoch, as an inclusive from and to.
    AddItem(cond, ALARM_FIELD_TIME, QUERY_OP_TIME_FROM,
        NumberToStdString(static_cast<unsigned int>(m_c.start->dateTime().toSecsSinceEpoch())));
    AddItem(cond, ALARM_FIELD_TIME, QUERY_OP_TIME_TO,
        NumberToStdString(static_cast<unsigned int>(m_c.end->dateTime().toSecsSinceEpoch())));
}

void FaceRecordPage::CloseCond(CAlarmQueryCond& cond) const
{
    // The terminating item. Start 0 and the per-page count make the condition ask for the first
    // page.
    AddItem(cond, ALARM_FIELD_TIME, QUERY_OP_END, std::string());
    cond.start = 0;
    cond.count = PerPage();
}

bool FaceRecordPage::CheckRange() const
{
    // Equal times are refused too: the start must be strictly earlier.
    if (m_c.start->dateTime() < m_c.end->dateTime())
        return true;
    facepop::Show(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time."));
    return false;
}

const CFaceAlarmLogInfo* FaceRecordPage::FindRecord(qint64 id) const
{
    // Searches only the page being shown, so an id from another page gives null.
    for (const CFaceAlarmLogInfo& record : m_records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

void FaceRecordPage::FitTile(FaceShowPictrueWdt* tile)
{
    // Sized with the style sheet's fonts, new or refilled alike; the inner
    // layouts first take in texts replaced since they were last laid out.
    tile->ensurePolished();
    QList<QWidget*> inner = tile->findChildren<QWidget*>();
    // Walked in reverse because findChildren lists a parent before its descendants, so nested
    // layouts settle before the layouts that hold them.
    for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
        if (QLayout* layout = (*it)->layout())
            layout->activate();
    }
    // The tile's own fixed size holds one picture and no text.
    tile->setMinimumSize(0, 0);
    tile->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Fixed at the size hint taken after the layouts settle, so fitting the table to its contents
    // sees the whole tile.
    tile->setFixedSize(tile->sizeHint());
}

const QList<QPixmap>& FaceRecordPage::TilePicturesOf(const CFaceAlarmLogInfo& record)
{
    // Pictures are cached by record id. Only records missing from the cache get their pictures
    // made, here on the window thread.
    auto pictures = m_tilePictures.constFind(record.id);
    if (pictures == m_tilePictures.constEnd()) {
        QList<QPixmap> made;
        for (QImage& picture : TilePictures()(record))
            made << QPixmap::fromImage(std::move(picture));
        pictures = m_tilePictures.insert(record.id, made);
    }
    // The reference points into m_tilePictures and holds only until the hash changes again.
    return *pictures;
}

void FaceRecordPage::KeepShownPictures()
{
    // Pictures made for an earlier search are dropped entirely, even for ids that repeat.
    if (m_picturesSearch != m_searchSerial) {
        m_tilePictures.clear();
        m_picturesSearch = m_searchSerial;
    }
    QHash<qint64, QList<QPixmap>> kept;
    for (const CFaceAlarmLogInfo& record : qAsConst(m_records)) {
        const auto pictures = m_tilePictures.constFind(record.id);
        if (pictures != m_tilePictures.constEnd())
            kept.insert(record.id, *pictures);
    }
    // After the swap, only pictures of records on the current page remain, so the cache holds at
    // most one page.
    m_tilePictures.swap(kept);
}

void FaceRecordPage::FillGrid(int columns, const MakeTile& makeTile, const RefillTile& refillTile)
{
    PicTableWidget* table = m_c.table;
    if (!table)
        return;
    // Pictures of records no longer shown go before the new ones are made.
    KeepShownPictures();
    // For example, 10 records in 4 columns give 3 rows.
    columns = qMax(1, columns);
    const int count = static_cast<int>(m_records.size());
    const int rows = (count + columns - 1) / columns;
    // A different column count rebuilds the table and makes every tile anew. Otherwise the
    // existing tiles are reused.
    if (table->columnCount() != columns) {
        table->clear();
        table->setRowCount(0);
        table->setColumnCount(columns);
        int index = 0;
        for (const CFaceAlarmLogInfo& record : qAsConst(m_records)) {
            const int row = index / columns;
            if (index % columns == 0)
                table->insertRow(row);
            // A row is inserted as each new row starts. The final setRowCount then equals the row
            // count, and an empty list leaves zero rows.
            table->setCellWidget(row, index % columns, makeTile(record, TilePicturesOf(record)));
            ++index;
        }
        table->setRowCount(rows);
        return;
    }
    // A page turn: no tile is current and the view at its top left, as in a
    // table built anew.
    table->setCurrentCell(-1, -1);
    // Growing adds empty rows; shrinking deletes the trailing rows together with their tiles.
    table->setRowCount(rows);
    table->verticalScrollBar()->setValue(0);
    table->horizontalScrollBar()->setValue(0);
    for (int index = 0; index < rows * columns; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        FaceShowPictrueWdt* tile = table->TileAt(row, column);
        // Cells past the last record lose their tile. For example, 10 records in 4 columns empty
        // cells (2,2) and (2,3).
        if (index >= count) {
            if (table->cellWidget(row, column))
                table->removeCellWidget(row, column);
        } else if (tile) {
            const CFaceAlarmLogInfo& record = m_records.at(index);
            refillTile(tile, record, TilePicturesOf(record));
        } else {
            const CFaceAlarmLogInfo& record = m_records.at(index);
            table->setCellWidget(row, column, makeTile(record, TilePicturesOf(record)));
        }
    }
}

void FaceRecordPage::FillFittedGrid(int columns, int pictureWidth, int pictureHeight, TileTexts texts)
{
    FillGrid(
        columns,
        [=](const CFaceAlarmLogInfo& record, const QList<QPixmap>& pictures) {
            // Each tile is made as a child of the table, with the subclass's picture size and
            // texts.
            auto* tile = new FaceShowPictrueWdt(record.id, false, m_c.table);
            tile->SetPictureSize(pictureWidth, pictureHeight);
            tile->SetContent(pictures, texts(record));
            FitTile(tile);
            return tile;
        },
        [=](FaceShowPictrueWdt* tile, const CFaceAlarmLogInfo& record, const QList<QPixmap>& pictures) {
            // The reused tile takes the new record's id along with its pictures and texts.
            tile->SetItemId(record.id);
            tile->ReplacePictures(pictures);
            tile->ReplaceTexts(texts(record));
            FitTile(tile);
        });
    // From the sizes of a table built anew: what fits to contents depends on
    // which sections are in view.
    PicTableWidget* table = m_c.table;
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, table->horizontalHeader()->defaultSectionSize());
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, table->verticalHeader()->defaultSectionSize());
    // Once every section is back at its default size, rows and then columns are fitted to their
    // tiles.
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
}

bool FaceRecordPage::QueryRecords()
{
    // A refused time range starts nothing and returns false.
    if (!TimeRangeAccepted())
        return false;
    // Raised before anything else, so an answer still on its way is dropped even when this search
    // has to wait.
    ++m_searchSerial;
    if (IsBusy()) {
        // The running task's answer, if a search, is dropped for this one.
        m_searchWanted = true;
        // Reported as started. OnTaskDone starts the search once the current task ends, and
        // several presses in the meantime collapse into one search using the filters as they stand
        // then.
        return true;
    }
    m_searchWanted = false;
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    recordsearch::PinEndNow(cond);
    // Shown when done (OnTaskDone); the overlay keeps the page still meanwhile.
    return StartTask(new FaceRecordSearchTask(m_query, cond, PerPage(), TilePictures(), m_searchSerial));
}

void FaceRecordPage::OnSearchDone(int result, FaceRecordSearchTask& task)
{
    // A reset or a newer search came in between.
    if (task.m_serial != m_searchSerial)
        return;
    // Also a failed count changed what the service holds: the query knows it.
    m_query = task.m_searched;
    // If the count failed, the total and the page box are left untouched and only the failure is
    // shown.
    if (!task.m_counted) {
        facepop::Failure(result);
        return;
    }
    // The total and the page box are taken before the fetch result is checked. If the fetch
    // failed, the old records stay shown.
    m_total = task.m_total;
    SetPageBox(1);
    if (result != 0) {
        facepop::Failure(result);
        return;
    }
    // The cache is refilled from the task's pictures and tied to this serial, so KeepShownPictures
    // keeps them.
    m_tilePictures.clear();
    m_picturesSearch = m_searchSerial;
    int index = 0;
    for (const CFaceAlarmLogInfo& record : task.m_firstPage) {
        // Stops where a cancelled task stopped making pictures; any records left over get theirs
        // from TilePicturesOf when shown.
        if (index >= task.m_pictures.size())
            break;
        QList<QPixmap> made;
        for (QImage& picture : task.m_pictures[index++])
            made << QPixmap::fromImage(std::move(picture));
        m_tilePictures.insert(record.id, made);
    }
    ShowFetched(task.m_firstPage);
}

bool FaceRecordPage::QueryPage()
{
    // Before any search there is nothing to page through, so this returns false.
    if (!m_query.HasSearched())
        return false;
    const int perPage = PerPage();
    const int page = PageBox();
    std::list<CFaceAlarmLogInfo> list;
    int total = m_total;
    // For example, page 3 at 16 a page fetches from record 32. A nonzero code is a failure and
    // leaves the shown records as they are.
    if (const int rc = m_query.Fetch(perPage * (page - 1), perPage, list, &total)) {
        facepop::Failure(rc);
        return false;
    }
    // Whatever count Fetch leaves in total becomes the page's total.
    m_total = total;
    ShowFetched(list);
    return true;
}

void FaceRecordPage::ShowFetched(std::list<CFaceAlarmLogInfo>& list)
{
    // The records are moved out, leaving the caller's list holding moved-from records.
    m_records = QList<CFaceAlarmLogInfo>(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    // An empty or zero box meant page 1.
    SetPageBox(PageBox());
    UpdatePageControls();
    // Called last, after m_records and the paging controls are current, so the subclass draws this
    // page.
    OnPageShown();
}

void FaceRecordPage::UpdatePageControls()
{
    // Cached for the paging buttons and setCurrentPage. For example, a total of 0 gives "/1" with
    // all four buttons disabled on page 1.
    m_pageCount = PageCountOf(m_total, PerPage());
    m_c.pageCount->setText(QStringLiteral("/%1").arg(m_pageCount));
    m_currentPage = PageBox();
    m_c.home->setEnabled(m_currentPage > 1);
    m_c.prev->setEnabled(m_currentPage > 1);
    m_c.next->setEnabled(m_currentPage < m_pageCount);
    m_c.last->setEnabled(m_currentPage < m_pageCount);
}

void FaceRecordPage::on_homeBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::FIRST, PageBox(), m_pageCount));
}

void FaceRecordPage::on_prevBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::PREVIOUS, PageBox(), m_pageCount));
}

void FaceRecordPage::on_nextBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::NEXT, PageBox(), m_pageCount));
}

void FaceRecordPage::on_lastBtn_clicked()
{
    GoToPage(recordpaging::StepTo(recordpaging::LAST, PageBox(), m_pageCount));
}

void FaceRecordPage::GoToPage(int page)
{
    // A step that yields less than 1 leaves the box and the records as they are.
    if (page < 1)
        return;
    SetPageBox(page);
    QueryPage();
}

void FaceRecordPage::OnPerPageChanged(int)
{
    // A new page size goes back to page 1. Before any search, only the counter and buttons are
    // recalculated.
    SetPageBox(1);
    if (m_query.HasSearched())
        QueryPage();
    else
        UpdatePageControls();
}

void FaceRecordPage::setCurrentPage()
{
    // For example, typing 9 with 5 pages sets the box to 5, and typing 0 sets it to 1.
    const int typed = m_c.pageEdit->text().toInt();
    if (typed <= 0)
        SetPageBox(1);
    else if (typed > m_pageCount)
        SetPageBox(m_pageCount);
    // editingFinished also fires when the box merely loses focus, so the page already shown is not
    // fetched again.
    if (PageBox() != m_currentPage)
        QueryPage();
}

void FaceRecordPage::EnableTimeControls(bool on)
{
    m_c.start->setEnabled(on);
    m_c.end->setEnabled(on);
    // The quick range buttons follow the time filter's state.
    for (QPushButton* quick : m_c.quick)
        quick->setEnabled(on);
}

void FaceRecordPage::ResetQuery()
{
    // A search still running shows nothing when it ends.
    ++m_searchSerial;
    m_searchWanted = false;
    ResetFilters();
    m_records.clear();
    m_c.table->clear();
    m_c.detail->hide();
}

void FaceRecordPage::on_resetBtn_clicked()
{
    // Unlike ResetQuery, the reset button searches again at once with the cleared filters.
    ResetFilters();
    QueryRecords();
}

void FaceRecordPage::on_queryBtn_clicked()
{
    QueryRecords();
}

void FaceRecordPage::on_exportBtn_clicked()
{
    // What was searched is what is exported; before any search, the filters as they stand.
    CAlarmQueryCond cond;
    if (m_query.HasSearched()) {
        // The stored condition is the one actually searched, including its time items.
        cond = m_query.Condition();
    } else {
        BuildQueryCond(cond);
    }
    // MakeExportThread is called back to build the subclass's export thread.
    recordexport::Start<FaceRecordQuery>(this, GetExportTexts(), cond, m_query.GetType(),
        [this](const QString& path, const FaceRecordQuery& query, int total) { return MakeExportThread(path, query, total); });
}

void FaceRecordPage::OnTaskDone(int result, TaskThread* thread)
{
    // A dynamic_cast for the search task, whose class has no Q_OBJECT, and a qobject_cast for the
    // export thread.
    if (auto* search = dynamic_cast<FaceRecordSearchTask*>(thread))
        OnSearchDone(result, *search);
    else if (auto* done = qobject_cast<FaceRecordExportThread*>(thread))
        facepop::ExportDone(result, done->Skipped(), done->PictureFailures());
    // A search asked for while this task ran starts now that the task is handled.
    if (m_searchWanted)
        QueryRecords();
}

#include "moc_face_record_page.cpp"
