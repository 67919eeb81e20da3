/*
 * Shows the face whitelist alarms: records of the alarm type narrowed by an item fixing the
 * whitelist alarm type. They appear in a fixed number of columns of face tiles, each with its
 * time. Checkboxes turn the time and source filters on and off. A clicked tile shows its alarm in
 * a detail panel, which each new page hides.
 */
#include "face/face_record_white.h"

#include "alarmrecord/alarm_query_cond.h"
#include "common/txt_rc.h"
#include "face/export_w_record_thread.h"
#include "face/face_record_pictures.h"
#include "kit/pic_table_widget.h"
#include "service_manager.h"
#include "ui_face_record_white.h"

namespace {

constexpr int kPicWidth = 154;
constexpr int kPicHeight = 186;

QList<QImage> WhiteTilePictures(const CFaceAlarmLogInfo& record)
{
    // Uses the face picture, or one cut from the scene, stretched to 154x186 without keeping its
    // aspect ratio.
    return { facerecpic::FaceOf(record).scaled(kPicWidth, kPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation) };
}

QStringList WhiteTileTexts(const CFaceAlarmLogInfo& record)
{
    return { QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.time).c_str()) };
}

} // namespace

FaceRecordWhite::FaceRecordWhite(QWidget* parent)
    : FaceRecordPage(FACE_RECORD_ALARM, parent)
    , ui(new Ui::FaceRecordWhite)
{
    ui->setupUi(this);
    // The detail panel starts hidden and opens only on a click on a shown record.
    ui->frameDetail->hide();
    Controls c = ControlsOf(ui);
    c.quickName = QStringLiteral("QuickSearchBtn");
    c.bar = ui->downframe_2;
    c.barName = QStringLiteral("PanelBackgroud");
    InitControls(c);
    InitConnections();
}

FaceRecordWhite::~FaceRecordWhite()
{
    delete ui;
}

void FaceRecordWhite::InitConnections()
{
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordWhite::OnCellClicked);
    connect(ui->oTimeChk, &QCheckBox::stateChanged, this, &FaceRecordWhite::setTimeEnabled_slot);
    connect(ui->oAlarmSrcChk, &QCheckBox::stateChanged, this, &FaceRecordWhite::setDevNameEnabled_slot);
}

void FaceRecordWhite::BuildQueryCond(CAlarmQueryCond& cond) const
{
    // Time and source items are added only when their boxes are checked. The whitelist type item
    // is always added, and CloseCond comes last.
    if (ui->oTimeChk->isChecked())
        AddTimeItems(cond);
    if (ui->oAlarmSrcChk->isChecked() && !ui->oAlarmSrcEdit->text().isEmpty())
        AddItem(cond, ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(ui->oAlarmSrcEdit->text()).toUtf8().toStdString());
    AddItem(cond, ALARM_FIELD_TYPE, QUERY_OP_EQUAL, NumberToStdString(static_cast<int>(ALARM_TYPE_FACE_WHITELIST)));
    CloseCond(cond);
}

bool FaceRecordWhite::TimeRangeAccepted() const
{
    // With the time box unchecked the range is not searched, so it is not checked either.
    return !ui->oTimeChk->isChecked() || CheckRange();
}

void FaceRecordWhite::OnPageShown()
{
    ui->frameDetail->hide();
    ShowRecords();
}

FaceRecordPage::TilePictureMaker FaceRecordWhite::TilePictures() const
{
    return WhiteTilePictures;
}

void FaceRecordWhite::ShowRecords()
{
    FillFittedGrid(kColumns, kPicWidth, kPicHeight, WhiteTileTexts);
}

void FaceRecordWhite::OnCellClicked(qint64 id)
{
    // The panel is hidden first, so a click on an id not on the page leaves it closed.
    ui->frameDetail->hide();
    if (const CFaceAlarmLogInfo* record = FindRecord(id)) {
        ui->oDetailForm->SetAlarmInfo(*record);
        ui->frameDetail->show();
    }
}

void FaceRecordWhite::setTimeEnabled_slot()
{
    EnableTimeControls(ui->oTimeChk->isChecked());
}

void FaceRecordWhite::setDevNameEnabled_slot()
{
    ui->oAlarmSrcEdit->setEnabled(ui->oAlarmSrcChk->isChecked());
}

void FaceRecordWhite::on_btnToday_clicked()
{
    SetQuickRange(0);
}

void FaceRecordWhite::on_btnLast7Days_clicked()
{
    // Sets the start date 6 days back, so the range covers 7 days counting today; 29 days back
    // gives 30 days.
    SetQuickRange(6);
}

void FaceRecordWhite::on_btnLast1Month_clicked()
{
    SetQuickRange(29);
}

void FaceRecordWhite::ResetFilters()
{
    // Unchecking a checked box emits stateChanged, and through the connected slots that disables
    // the time controls and the source box.
    ui->oTimeChk->setChecked(false);
    ui->oAlarmSrcChk->setChecked(false);
    SetTodayRange();
    ui->oAlarmSrcEdit->clear();
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
}

FaceRecordPage::ExportTexts FaceRecordWhite::GetExportTexts() const
{
    return { tr("Export Alarm Records"), tr("Alarm Records(Whitelist)"), tr("Alarm Records(*.csv)") };
}

FaceRecordExportThread* FaceRecordWhite::MakeExportThread(
    const QString& path, const FaceRecordQuery& query, int total) const
{
    return new ExportWRecordThread(path, query, total);
}

#include "moc_face_record_white.cpp"
