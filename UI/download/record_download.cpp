/*
 * Shows what the playback page found on one of four stacked pages (recording files, free time
 * spans, tags or locked periods), with the tabs that the playback type allows. Each checked row of
 * the checked tab's page becomes one DownloadRequests request. Rows keep numeric values in their
 * items through ByFileItem::Make, and the passes read them back with ByFileItem::ValueAt rather
 * than parsing the shown text. The dialog accepts only when at least one request was made and
 * Finish succeeds; any refusal leaves it open.
 */
#include "download/record_download.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>

#include "common/txt_rc.h"
#include "download/by_file_item.h"
#include "download/download_requests.h"
#include "download/download_rows.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_record_download.h"

namespace {

// Each enum gives its table's column indexes in the order of the header labels set below, so a
// label and its enum must move together.
enum FileColumn { FILE_CHECK, FILE_CHANNEL, FILE_START, FILE_END, FILE_LENGTH, FILE_TYPE, FILE_SOURCE, FILE_COUNT };
enum TimeColumn { TIME_CHECK, TIME_START, TIME_END, TIME_OPERATION, TIME_COUNT };
enum TagColumn { TAG_CHECK, TAG_CHANNEL, TAG_NAME, TAG_TIME, TAG_BEFORE, TAG_AFTER, TAG_COUNT };
enum LockColumn { LOCK_CHECK, LOCK_CHANNEL, LOCK_START, LOCK_END, LOCK_LENGTH, LOCK_DESCRIPTION, LOCK_COUNT };

const char* const kEditFormat = "yyyy/MM/dd HH:mm:ss";

// Time columns are widened when their texts need it.
void SetHeader(CustomTableWdt* table, const QStringList& labels, const QList<int>& widths,
    const QList<int>& timeColumns = {})
{
    table->setColumnCount(labels.size());
    table->setHorizontalHeaderLabels(labels);
    // Only as many columns as there are widths are sized, so the time table's Operation column
    // gets no width and keeps the default. Listed time columns get TimeColumnWidth, with the given
    // width passed in.
    for (int column = 0; column < widths.size(); ++column) {
        table->setColumnWidth(column,
            timeColumns.contains(column) ? downloadrows::TimeColumnWidth(table, widths[column]) : widths[column]);
    }
    table->verticalHeader()->hide();
    downloadrows::WidenToTexts(table);
}

// Each call makes a new editor, since every cell owns its own widget; it starts at
// kTagDefaultSeconds, 30.
CustomEdit* TagSecondsEdit()
{
    auto* edit = new CustomEdit;
    edit->SetRange(RecordDownload::kTagMaxSeconds, RecordDownload::kTagMinSeconds);
    edit->setText(QString::number(RecordDownload::kTagDefaultSeconds));
    return edit;
}

} // namespace

RecordDownload::RecordDownload(CHN_SOURCE_RECORD_MAP& records, const RecordDownloadRequest& request, CHN_TAG_MAP& tags,
    CHN_LOCK_MAP& locks, int playbackType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecordDownload)
    , m_pTabGroup(new QButtonGroup(this))
    , m_nPlaybackType(playbackType)
    , m_request(request)
    , m_chnId(request.chnId)
    , m_nRecordType(request.recordType)
    , m_beginTime(request.beginTime)
    , m_endTime(request.endTime)
    , m_records(records)
    , m_tags(tags)
    , m_locks(locks)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Exclusive, so at most one tab stays checked; OnChangeType and OnDownBtnClicked pick their
    // page from whichever one is.
    m_pTabGroup->setExclusive(true);
    for (QPushButton* b : { ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock }) {
        b->setCheckable(true);
        m_pTabGroup->addButton(b);
    }
    ui->label->hide();
    ui->label_diskSpace->hide();

    // Named before the set-up shows them: a shown button keeps the look it was polished with.
    for (QPushButton* b : { ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock })
        b->setObjectName(QStringLiteral("CustomTabBtn2"));
    SetUpForPlaybackType();

    ui->radio_instant->hide();
    for (QFrame* f : { ui->frame_Btn, ui->frame_File, ui->frame_Time })
        f->setFrameShape(QFrame::NoFrame);
    ui->btn_DownLoad->setObjectName(QStringLiteral("btnOk"));
    ui->btn_Add->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QString());
    connect(ui->btn_DownLoad, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);
    connect(ui->btn_Add, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    for (QPushButton* b : { ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock })
        connect(b, &QPushButton::clicked, this, &RecordDownload::OnChangeType);

    DownloadRequests::ShowSpeed(DownloadRequests::StoredSpeed(), ui->radio_low, ui->radio_high, ui->radio_instant);
}

RecordDownload::~RecordDownload()
{
    delete ui;
}

int RecordDownload::CurrentPage() const
{
    return ui->stackedWidget->currentIndex();
}

// Builds the file table's header for every type. Then, per playback type, it fills that type's
// rows, shows its tabs, checks one and sets the page. An unknown type shows all four tabs with
// none checked and nothing filled. Download then runs LockPass over an empty lock table, makes no
// request and only shows the select notice.
void RecordDownload::SetUpForPlaybackType()
{
    InitFileTable();
    QPushButton* checked = nullptr;
    QList<QPushButton*> shown;
    int page = PAGE_FILE;
    switch (m_nPlaybackType) {
    case TYPE_NORMAL:
        FillFileRows();
        InitTimeTable();
        // The normal type starts with one time row spanning the pane's request.
        OnAddTimeRow();
        shown = { ui->pushButton_File, ui->pushButton_Time };
        checked = ui->pushButton_File;
        break;
    case TYPE_TAG:
        FillTagRows();
        shown = { ui->pushButton_Tag };
        checked = ui->pushButton_Tag;
        page = PAGE_TAG;
        break;
    case TYPE_LOCK:
        FillLockRows();
        shown = { ui->pushButton_Lock };
        checked = ui->pushButton_Lock;
        page = PAGE_LOCK;
        break;
    case TYPE_EVENT:
    case TYPE_VCA:
        FillFileRows();
        shown = { ui->pushButton_File };
        checked = ui->pushButton_File;
        break;
    default:
        shown = { ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock };
        break;
    }
    // Every tab not listed for the type is hidden.
    for (QPushButton* b : { ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag, ui->pushButton_Lock })
        b->setVisible(shown.contains(b));
    if (checked)
        checked->setChecked(true);
    ui->stackedWidget->setCurrentIndex(page);
}

void RecordDownload::InitFileTable()
{
    SetHeader(ui->FileTableWdt,
        { QStringLiteral("√"), tr("Video Channel"), tr("Start Time"), tr("End Time"), tr("Total Length"),
            tr("Recording Type"), tr("Source") },
        { 20, 180, 140, 140, 120, 120, 100 }, { FILE_START, FILE_END });
}

// One row per record, walking channel, then source, then that source's records; the source column
// keeps the source key as its value for FilePass.
void RecordDownload::FillFileRows()
{
    CustomTableWdt* table = ui->FileTableWdt;
    for (auto chn = m_records.constBegin(); chn != m_records.constEnd(); ++chn) {
        const QString name = downloadrows::ChannelName(chn.key());
        for (auto src = chn.value().constBegin(); src != chn.value().constEnd(); ++src) {
            for (const CRecordBean& record : src.value()) {
                const int row = ByFileItem::AppendCheckRow(table);
                downloadrows::SetRecordCells(table, row, FILE_CHANNEL, record, name);
                table->setItem(row, FILE_SOURCE, ByFileItem::Make(src.key(), TxtRc::GetRecordSrcName(src.key())));
            }
        }
    }
    // Widened again now that the rows' texts exist.
    downloadrows::WidenToTexts(table);
}

void RecordDownload::InitTimeTable()
{
    SetHeader(ui->TimeTableWdt, { QStringLiteral("√"), tr("Start Time"), tr("End Time"), tr("Operation") },
        { 20, 200, 200 });
}

// Each new row gets two editable times preset to the dialog's begin and end, plus a delete button.
// The header is built here if the table has no columns yet.
void RecordDownload::OnAddTimeRow()
{
    CustomTableWdt* table = ui->TimeTableWdt;
    if (table->columnCount() == 0)
        InitTimeTable();
    const int row = ByFileItem::AppendCheckRow(table);
    const QDateTime spans[] = { QDateTime::fromSecsSinceEpoch(m_beginTime), QDateTime::fromSecsSinceEpoch(m_endTime) };
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QDateTimeEdit(spans[i]);
        edit->setDisplayFormat(QLatin1String(kEditFormat));
        edit->setCalendarPopup(true);
        edit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
        // TIME_START + i puts the start in the start column and the end in the next one, so
        // TIME_END must follow TIME_START.
        table->setCellWidget(row, TIME_START + i, edit);
    }
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* remove = new QPushButton(holder);
    remove->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
    remove->setToolTip(tr("Delete"));
    layout->addWidget(remove, 0, Qt::AlignCenter);
    table->setCellWidget(row, TIME_OPERATION, holder);
    connect(remove, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
}

// The row is looked up by comparing each row's operation cell with the button's parent holder,
// because removals shift rows and an index taken at creation would go stale.
void RecordDownload::OnBtnTimeloadItemDel()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    CustomTableWdt* table = ui->TimeTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, TIME_OPERATION) == button->parentWidget()) {
            table->removeRow(row);
            return;
        }
    }
}

void RecordDownload::FillTagRows()
{
    CustomTableWdt* table = ui->TagTableWdt;
    SetHeader(table,
        { QStringLiteral("√"), tr("Channel Name"), tr("Tag Name"), tr("Tag Time"), tr("Start Before(s)"),
            tr("Stop After(s)") },
        { 20, 180, 180, 150, 150 }, { TAG_TIME });
    // One row per tag; both the name and the time cells keep the tag's time as value, and TagPass
    // reads it from the time column.
    for (const auto& chn : m_tags) {
        const QString name = downloadrows::ChannelName(chn.first);
        for (const CPlaybackTagInfo& tag : chn.second) {
            const int row = ByFileItem::AppendCheckRow(table);
            table->setItem(row, TAG_CHANNEL, ByFileItem::Make(tag.chnId, name));
            table->setItem(row, TAG_NAME, ByFileItem::Make(tag.time, QString::fromStdString(tag.name)));
            table->setItem(row, TAG_TIME, ByFileItem::Make(tag.time, downloadrows::TimeText(tag.time)));
            table->setCellWidget(row, TAG_BEFORE, TagSecondsEdit());
            table->setCellWidget(row, TAG_AFTER, TagSecondsEdit());
        }
    }
}

void RecordDownload::FillLockRows()
{
    CustomTableWdt* table = ui->LockTableWdt;
    SetHeader(table,
        { QStringLiteral("√"), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"),
            tr("Description") },
        { 20, 180, 140, 140, 150, 100 }, { LOCK_START, LOCK_END });
    for (const auto& chn : m_locks) {
        const QString name = downloadrows::ChannelName(chn.first);
        for (const CPlaybackLockInfo& lock : chn.second) {
            const int row = ByFileItem::AppendCheckRow(table);
            table->setItem(row, LOCK_CHANNEL, ByFileItem::Make(lock.chnId, name));
            table->setItem(row, LOCK_START, ByFileItem::Make(lock.beginTime, downloadrows::TimeText(lock.beginTime)));
            table->setItem(row, LOCK_END, ByFileItem::Make(lock.endTime, downloadrows::TimeText(lock.endTime)));
            // Length in seconds: for example, begin 1000 and end 1600 give 600.
            const long long length = lock.endTime - lock.beginTime;
            table->setItem(row, LOCK_LENGTH, ByFileItem::Make(length, downloadrows::LengthText(length)));
            // The description cell's value is the lock id parsed as a number; an id that is not a
            // number gives 0.
            table->setItem(row, LOCK_DESCRIPTION,
                ByFileItem::Make(QString::fromStdString(lock.lockId).toLongLong(),
                    QString::fromStdString(lock.description)));
        }
    }
}

// Falls back to the lock page when none of the first three tabs is checked.
void RecordDownload::OnChangeType()
{
    int page = PAGE_LOCK;
    if (ui->pushButton_File->isChecked())
        page = PAGE_FILE;
    else if (ui->pushButton_Time->isChecked())
        page = PAGE_TIME;
    else if (ui->pushButton_Tag->isChecked())
        page = PAGE_TAG;
    ui->stackedWidget->setCurrentIndex(page);
}

// Connected by name through setupUi, not by an explicit connect.
void RecordDownload::on_btnCancel_clicked()
{
    reject();
}

// The checked tab, not the shown page, picks the pass; with no tab checked the lock pass runs.
void RecordDownload::OnDownBtnClicked()
{
    DownloadRequests requests(DownloadRequests::ChosenSpeed(ui->radio_low, ui->radio_instant));
    if (ui->pushButton_File->isChecked()) {
        FilePass(requests);
    } else if (ui->pushButton_Time->isChecked()) {
        // TimePass has already shown why, so the select notice is skipped.
        if (!TimePass(requests))
            return;
    } else if (ui->pushButton_Tag->isChecked()) {
        TagPass(requests);
    } else {
        LockPass(requests);
    }
    // No checked row means no request: a notice is shown and the dialog stays open.
    if (requests.Made() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one item.")));
        return;
    }
    // A refusal in Finish also keeps the dialog open.
    if (requests.Finish())
        accept();
}

void RecordDownload::FilePass(DownloadRequests& requests)
{
    CustomTableWdt* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        bool ok = false;
        const CHN_ID chn = ByFileItem::ValueAt(table, row, FILE_CHANNEL, &ok);
        // A row without a readable channel ends the pass; requests from earlier rows are kept and
        // still go to Finish.
        if (!ok) {
            ORVANE_LOG(4, "pItem is null");
            return;
        }
        // Source and recording type come from the values stored in their cells, and the times from
        // the start and end cells' values.
        requests.Request(chn, static_cast<int>(ByFileItem::ValueAt(table, row, FILE_SOURCE)),
            static_cast<int>(ByFileItem::ValueAt(table, row, FILE_TYPE)), ByFileItem::ValueAt(table, row, FILE_START),
            ByFileItem::ValueAt(table, row, FILE_END));
    }
}

bool RecordDownload::TimePass(DownloadRequests& requests)
{
    CustomTableWdt* table = ui->TimeTableWdt;
    QList<QPair<N_TIME_T, N_TIME_T>> spans;
    // Every checked row is checked before the first request: a bad one asks nothing.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        auto* start = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, TIME_START));
        auto* end = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, TIME_END));
        if (!start || !end) {
            ORVANE_LOG(4, "pDateTime is null");
            return false;
        }
        const N_TIME_T begin = start->dateTime().toSecsSinceEpoch();
        const N_TIME_T finish = end->dateTime().toSecsSinceEpoch();
        // Equal times are refused, for example 10:00:00 to 10:00:00, and the whole pass returns
        // false with no request made.
        if (begin >= finish) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time.")));
            return false;
        }
        spans.append({ begin, finish });
    }
    // Every span is for the dialog's channel and recording type, with the device as source.
    for (const auto& span : spans)
        requests.Request(m_chnId, RECORD_SRC_DEVICE, m_nRecordType, span.first, span.second);
    return true;
}

void RecordDownload::TagPass(DownloadRequests& requests)
{
    CustomTableWdt* table = ui->TagTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        // The span runs from before-seconds ahead of the tag to after-seconds past it: a tag at
        // 1000 with 30 and 30 asks for 970 to 1030.
        const N_TIME_T tagTime = ByFileItem::ValueAt(table, row, TAG_TIME);
        // Any other text that is not a number also gives 0.
        auto seconds = [table, row](int column) {
            auto* edit = qobject_cast<CustomEdit*>(table->cellWidget(row, column));
            return edit ? edit->text().toInt() : 0; // empty counts as 0
        };
        // Tag rows ask the center source for all recording types.
        requests.Request(ByFileItem::ValueAt(table, row, TAG_CHANNEL), RECORD_SRC_CENTER, RECORD_TYPE_ALL,
            tagTime - seconds(TAG_BEFORE), tagTime + seconds(TAG_AFTER));
    }
}

void RecordDownload::LockPass(DownloadRequests& requests)
{
    CustomTableWdt* table = ui->LockTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        // Each checked lock asks for its own stored span from the center source.
        requests.Request(ByFileItem::ValueAt(table, row, LOCK_CHANNEL), RECORD_SRC_CENTER, RECORD_TYPE_ALL,
            ByFileItem::ValueAt(table, row, LOCK_START), ByFileItem::ValueAt(table, row, LOCK_END));
    }
}

#include "moc_record_download.cpp"
