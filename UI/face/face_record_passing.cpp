/*
 * Shows the pass-through records of the face cameras as a grid of snapshot tiles, with as many
 * columns as the table's width holds, and the clicked record in a detail panel beside it. The base
 * page runs the search and paging and calls OnPageShown after each fetch; that clears the
 * selection and rebuilds the grid through ShowRecords. Resizes and panel changes go through
 * ReflowRecords or ShowRecords again. The filter is always a time range plus an optional source
 * text. The quick-range buttons set the time boxes on mouse press and mark themselves checked on
 * click.
 */
#include "face/face_record_passing.h"

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>

#include "common/txt_rc.h"
#include "face/export_record_passing_thread.h"
#include "face/face_record_pictures.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/pic_table_widget.h"
#include "service_manager.h"
#include "ui_face_record_passing.h"

namespace {

constexpr int kPictureWidth = 230;
constexpr int kColumnWidth = 244;
constexpr int kRowHeight = 294;

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// The face scaled to the tile's width with a grey border.
QList<QImage> PassingTilePictures(const CFaceAlarmLogInfo& record)
{
    QImage face = facerecpic::DecodeImage(record.facePicture);
    // A face that does not decode is replaced by the load-failure picture, so the returned list
    // always holds one picture.
    if (face.isNull())
        face = facerecpic::LoadFailedImage();
    // The height keeps the aspect ratio at width 230: a 460x600 face gives 600 * 230 / 460 = 300.
    // A zero-width picture gives height 0, and the border is drawn only on a non-null result.
    const int height = face.width() > 0 ? face.height() * kPictureWidth / face.width() : 0;
    QImage shown = face.scaled(kPictureWidth, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!shown.isNull())
        facerecpic::DrawBorder(shown, kPictureWidth, height);
    return { shown };
}

} // namespace

FaceRecordPassing::FaceRecordPassing(QWidget* parent)
    : FaceRecordPage(FACE_RECORD_PASSING, parent)
    , ui(new Ui::FaceRecordPassing)
{
    ui->setupUi(this);
    // The quick buttons are checkable so the chosen range stays marked. They are filtered here so
    // eventFilter can set the range on mouse press, which comes before their clicked slots run on
    // release.
    for (QPushButton* quick : { ui->btnToday, ui->btnLast7Days, ui->btnLast1Month }) {
        quick->setCheckable(true);
        quick->installEventFilter(this);
    }
    Controls c = ControlsOf(ui);
    c.quickName = QStringLiteral("rcdformLabel1");
    c.bar = ui->downframe;
    c.barName = QStringLiteral("PanelBackgroud");
    InitControls(c);
    ui->labelTotal->setText(tr("Total 0"));
    EnableTimeControls(true);
    // No checkbox gates the filters on this page, so the time boxes and the source box stay
    // enabled.
    ui->oAlarmSrcEdit->setEnabled(true);
    // New rows and columns come at the tiles' size: no section resized per row.
    ui->tableWidget->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordPassing::OnCellClicked);
}

FaceRecordPassing::~FaceRecordPassing()
{
    delete ui;
}

int FaceRecordPassing::ColumnsFor(int tableWidth)
{
    // Counts the whole tiles that fit, at least one. A 1000-pixel table gives 1000 / 246 = 4
    // columns; a 200-pixel table gives 0, which is raised to 1.
    return qMax(1, tableWidth / kTileSpan);
}

void FaceRecordPassing::BuildQueryCond(CAlarmQueryCond& cond) const
{
    AddTimeItems(cond);
    // An empty source box adds no item, so the search covers every source in the time range.
    if (!ui->oAlarmSrcEdit->text().isEmpty())
        AddItem(cond, ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(ui->oAlarmSrcEdit->text()).toUtf8().toStdString());
    CloseCond(cond);
}

bool FaceRecordPassing::TimeRangeAccepted() const
{
    return CheckRange();
}

void FaceRecordPassing::OnPageShown()
{
    // Index of the shown page's first record. At 24 records a page on page 3 this is 48, so 10
    // records read "49 - 58 Total n".
    const int first = PerPage() * (PageBox() - 1);
    if (m_records.isEmpty())
        ui->labelTotal->setText(tr("Total 0"));
    else
        ui->labelTotal->setText(tr("%1 - %2 Total %3").arg(first + 1).arg(first + m_records.size()).arg(m_total));
    // A new page drops the selection and closes the panel. The table is widened back to the page's
    // width before the tiles are rebuilt, because ShowRecords counts columns from the table's
    // width.
    m_selectedId = -1;
    if (ui->frameDetail->isVisible()) {
        ui->frameDetail->hide();
        ui->tableWidget->resize(width(), ui->tableWidget->height());
    }
    ShowRecords();
}

FaceRecordPage::TilePictureMaker FaceRecordPassing::TilePictures() const
{
    return PassingTilePictures;
}

void FaceRecordPassing::ShowRecords()
{
    const auto fillRows = [](FaceShowPictrueWdt* tile, const CFaceAlarmLogInfo& record) {
        tile->AddAlarmSourceRow(Utf8(record.cameraName));
        tile->AddTimeRow(Utf8(CCommonUtil::GetLocalTimeString(record.time)));
    };
    // FillGrid makes tiles with the first function and refills kept tiles with the second, so a
    // new page with the same column count reuses the tile widgets.
    FillGrid(
        ColumnsFor(ui->tableWidget->width()),
        [this, fillRows](const CFaceAlarmLogInfo& record, const QList<QPixmap>& pictures) {
            auto* tile = new FaceShowPictrueWdt(record.id, false, ui->tableWidget);
            tile->SetPictureSize(220, 270);
            fillRows(tile, record);
            tile->SetContent(pictures, {});
            return tile;
        },
        [fillRows](FaceShowPictrueWdt* tile, const CFaceAlarmLogInfo& record, const QList<QPixmap>& pictures) {
            tile->SetItemId(record.id);
            fillRows(tile, record);
            tile->ReplacePictures(pictures);
        });
    // Sets every existing row and column to the tile size, whether FillGrid made or refilled its
    // tiles.
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column)
        ui->tableWidget->setColumnWidth(column, kColumnWidth);
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        ui->tableWidget->setRowHeight(row, kRowHeight);
}

void FaceRecordPassing::OnCellClicked(qint64 id)
{
    int index = -1;
    // The loop stops at the first record with the id.
    for (int i = 0; i < m_records.size() && index < 0; ++i) {
        if (m_records[i].id == id)
            index = i;
    }
    // A click on no shown record closes an open panel and rebuilds the grid for the table's width
    // without it.
    if (index < 0) {
        if (ui->frameDetail->isVisible()) {
            ui->frameDetail->hide();
            ShowRecords();
        }
        return;
    }
    m_selectedId = id;
    ui->oDetailForm->ShowRecord(m_records[index]);
    // With the panel already open, only the detail form changes. Opening the panel rebuilds the
    // grid and then marks the clicked tile current again.
    if (ui->frameDetail->isVisible())
        return;
    ui->frameDetail->show();
    ShowRecords();
    ui->tableWidget->SetCurrentById(m_selectedId);
}

void FaceRecordPassing::ReflowRecords()
{
    // The tiles of the shown page stay where the column count stays.
    const int columns = ColumnsFor(ui->tableWidget->width());
    // Rows needed, rounded up: 10 records in 4 columns give (10 + 3) / 4 = 3.
    const int rows = (static_cast<int>(m_records.size()) + columns - 1) / columns;
    // A first cell with no tile widget means the table holds no tiles, so it is rebuilt even when
    // the counts match.
    if (ui->tableWidget->columnCount() != columns || ui->tableWidget->rowCount() != rows
        || (rows > 0 && !ui->tableWidget->cellWidget(0, 0)))
        ShowRecords();
}

void FaceRecordPassing::resizeEvent(QResizeEvent* event)
{
    ReflowRecords();
    // The selected tile is marked current again after a reflow that may have rebuilt it; the base
    // handler runs last.
    if (m_selectedId != -1)
        ui->tableWidget->SetCurrentById(m_selectedId);
    FaceRecordPage::resizeEvent(event);
}

bool FaceRecordPassing::eventFilter(QObject* watched, QEvent* event)
{
    // The range is set on press, before the click toggles the button and CheckQuick runs. 0, 6 and
    // 29 days back give today, the last 7 days and the last 30 days, counting today.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->btnToday)
            SetQuickRange(0);
        else if (watched == ui->btnLast7Days)
            SetQuickRange(6);
        else if (watched == ui->btnLast1Month)
            SetQuickRange(29);
    }
    return FaceRecordPage::eventFilter(watched, event);
}

void FaceRecordPassing::CheckQuick(QPushButton* button)
{
    // Exactly one quick button stays checked, even when the click has just unchecked the pressed
    // one.
    for (QPushButton* quick : { ui->btnToday, ui->btnLast7Days, ui->btnLast1Month })
        quick->setChecked(quick == button);
}

void FaceRecordPassing::on_btnToday_clicked()
{
    CheckQuick(ui->btnToday);
}

void FaceRecordPassing::on_btnLast7Days_clicked()
{
    CheckQuick(ui->btnLast7Days);
}

void FaceRecordPassing::on_btnLast1Month_clicked()
{
    CheckQuick(ui->btnLast1Month);
}

void FaceRecordPassing::ResetFilters()
{
    SetTodayRange();
    ui->oAlarmSrcEdit->clear();
    // Puts the page box and page label back to page 1 and the total label back to zero, as on a
    // page with no search.
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    ui->labelTotal->setText(tr("Total 0"));
}

FaceRecordPage::ExportTexts FaceRecordPassing::GetExportTexts() const
{
    return { tr("Export Pass-Thru Records"), tr("Pass-Thru Records"), tr("Pass-Thru Records(*.csv)") };
}

FaceRecordExportThread* FaceRecordPassing::MakeExportThread(
    const QString& path, const FaceRecordQuery& query, int total) const
{
    return new ExportRecordPassingThread(path, query, total);
}

#include "moc_face_record_passing.cpp"
