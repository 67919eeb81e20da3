/*
 * The blacklist record page built on FaceRecordPage. It turns the checked filters into the service
 * condition, restricted to blacklist alarms. Each record becomes a tile holding the face and a
 * captioned library photo, with the ID number and time underneath. A clicked record shows in the
 * detail panel, and the page supplies the export texts and thread. BlackTilePictures is handed to
 * the search task, so it works on QImage and QPainter only, which Qt allows away from the window
 * thread.
 */
#include "face/face_record_black.h"

#include <QFontMetrics>
#include <QPainter>

#include "alarmrecord/alarm_query_cond.h"
#include "common/txt_rc.h"
#include "face/export_b_record_thread.h"
#include "face/face_lib_form.h"
#include "face/face_record_pictures.h"
#include "kit/pic_table_widget.h"
#include "service_manager.h"
#include "ui_face_record_black.h"

namespace {

// The size of each tile picture. The same numbers go to FillFittedGrid, so each tile reserves
// exactly that space.
constexpr int kPicWidth = 154;
constexpr int kPicHeight = 186;

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// The library photo with the member's name, gender and similarity on a dark band.
QImage CaptionedPhoto(const CFaceAlarmLogInfo& record)
{
    // A photo that does not decode falls back to facerecpic::LoadFailedImage, so the caption is
    // still drawn on something.
    QImage photo = facerecpic::DecodeImage(record.member.photoData);
    if (photo.isNull())
        photo = facerecpic::LoadFailedImage();
    // Scaled before painting, so the band and font sizes are in final tile pixels.
    photo = photo.scaled(kPicWidth, kPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&photo);
    QRect band = photo.rect();
    // With height 186 the rect's bottom is 185, so the band covers rows 155 to 185.
    band.setTop(band.bottom() - 30);
    painter.fillRect(band, QColor(0, 0, 0, 150));
    // The text is centred in rows 155 to 175, leaving 10 dark pixels below it.
    band.setBottom(band.bottom() - 10);
    painter.setPen(Qt::white);
    // For example "Name (gender) 87%". Any nonzero gender code is passed to GetGenderText as true.
    const QString caption = QStringLiteral("%1 (%2) %3%")
                                .arg(Utf8(record.member.name), FaceLibForm::GetGenderText(record.member.gender != 0))
                                .arg(record.similarity);
    // The band is narrow: a smaller font for long names, cut at the end when even that is too wide.
    QFont font = painter.font();
    int pixels = 12;
    font.setPixelSize(pixels);
    // The font shrinks one pixel at a time from 12 down to no less than 9 while the caption is
    // wider than the band less 4. With the band 154 wide, that limit is 150.
    while (pixels > 9 && QFontMetrics(font).horizontalAdvance(caption) > band.width() - 4)
        font.setPixelSize(--pixels);
    painter.setFont(font);
    // Elided with the same limit, so a caption that fits at the final size is unchanged and a
    // longer one is cut with an ellipsis at the end.
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetrics(font).elidedText(caption, Qt::ElideRight, band.width() - 4));
    return photo;
}

// The face and the captioned library photo.
QList<QImage> BlackTilePictures(const CFaceAlarmLogInfo& record)
{
    // facerecpic::FaceOf supplies the face, which is stretched to the same 154x186 as the photo.
    return { facerecpic::FaceOf(record).scaled(kPicWidth, kPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation),
        CaptionedPhoto(record) };
}

QStringList BlackTileTexts(const CFaceAlarmLogInfo& record)
{
    // The texts under the pictures: the ID number, then the alarm time as a local-time string.
    return { Utf8(record.member.idNumber), Utf8(CCommonUtil::GetLocalTimeString(record.time)) };
}

} // namespace

FaceRecordBlack::FaceRecordBlack(QWidget* parent)
    : FaceRecordPage(FACE_RECORD_ALARM, parent)
    , ui(new Ui::FaceRecordBlack)
{
    ui->setupUi(this);
    // The detail panel stays hidden until a record is clicked.
    ui->frameDetail->hide();
    // The shared controls come from the form, and the names for the quick buttons and bar are set
    // on top. InitControls stores them in m_c, and every base-class method depends on that.
    Controls c = ControlsOf(ui);
    c.quickName = QStringLiteral("QuickSearchBtn");
    c.bar = ui->downframe;
    c.barName = QStringLiteral("PanelBackgroud2_2");
    InitControls(c);
    InitConnections();
}

FaceRecordBlack::~FaceRecordBlack()
{
    delete ui;
}

void FaceRecordBlack::InitConnections()
{
    connect(ui->tableWidget, &PicTableWidget::picClicked, this, &FaceRecordBlack::OnCellClicked);
    connect(ui->oTimeChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setTimeEnabled_slot);
    connect(ui->oNameChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setNameEnabled_slot);
    connect(ui->oAlarmSrcChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setDevNameEnabled_slot);
    connect(ui->oBirthChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setBirthEnabled_slot);
    connect(ui->oGenderChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setGenderEnabled_slot);
    connect(ui->oIdChk, &QCheckBox::stateChanged, this, &FaceRecordBlack::setIdEnabled_slot);
}

void FaceRecordBlack::BuildQueryCond(CAlarmQueryCond& cond) const
{
    // A filter adds an item only when its box is checked; text filters also need a non-empty edit.
    // Text goes through TxtRc::LikeText and is sent as UTF-8.
    if (ui->oTimeChk->isChecked())
        AddTimeItems(cond);
    if (ui->oNameChk->isChecked() && !ui->oNameEdit->text().isEmpty())
        AddItem(cond, FACE_FIELD_MEMBER_NAME, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(ui->oNameEdit->text()).toUtf8().toStdString());
    if (ui->oAlarmSrcChk->isChecked() && !ui->oAlarmSrcEdit->text().isEmpty())
        AddItem(cond, ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(ui->oAlarmSrcEdit->text()).toUtf8().toStdString());
    // The date is sent without leading zeros, for example 2001/3/7.
    if (ui->oBirthChk->isChecked())
        AddItem(cond, FACE_FIELD_MEMBER_BIRTH, QUERY_OP_TEXT_MATCH, ui->oBrithEdit->date().toString(QStringLiteral("yyyy/M/d")).toStdString());
    // A checked male button sends 1; female, or neither button checked, sends 0.
    if (ui->oGenderChk->isChecked())
        AddItem(cond, FACE_FIELD_MEMBER_GENDER, QUERY_OP_EQUAL, NumberToStdString(ui->oRadioMale->isChecked() ? 1 : 0));
    if (ui->oIdChk->isChecked() && !ui->oIdEdit->text().isEmpty())
        AddItem(cond, FACE_FIELD_MEMBER_ID_NUMBER, QUERY_OP_TEXT_MATCH, TxtRc::LikeText(ui->oIdEdit->text()).toUtf8().toStdString());
    // Every query is restricted to blacklist alarms, whatever the filters.
    AddItem(cond, ALARM_FIELD_TYPE, QUERY_OP_EQUAL, NumberToStdString(static_cast<int>(ALARM_TYPE_FACE_BLACKLIST)));
    // Must come last: it appends the end item and sets the start and per-page count.
    CloseCond(cond);
}

bool FaceRecordBlack::TimeRangeAccepted() const
{
    // With the time filter off, any start and end pass. Otherwise CheckRange may pop up a failure
    // and refuse.
    return !ui->oTimeChk->isChecked() || CheckRange();
}

void FaceRecordBlack::OnPageShown()
{
    // Hidden because the record the panel shows may no longer be on this page.
    ui->frameDetail->hide();
    ShowRecords();
}

FaceRecordPage::TilePictureMaker FaceRecordBlack::TilePictures() const
{
    // A plain function with no page state, so the search task can call it on its own thread.
    return BlackTilePictures;
}

void FaceRecordBlack::ShowRecords()
{
    // Four tiles a row, each picture 154x186, with the ID number and time as texts.
    FillFittedGrid(kColumns, kPicWidth, kPicHeight, BlackTileTexts);
}

void FaceRecordBlack::OnCellClicked(qint64 id)
{
    // Hidden first, so an id that is not on the current page leaves the panel closed.
    ui->frameDetail->hide();
    if (const CFaceAlarmLogInfo* record = FindRecord(id)) {
        ui->oDetailForm->SetAlarmInfo(*record);
        ui->frameDetail->show();
    }
}

void FaceRecordBlack::setTimeEnabled_slot()
{
    EnableTimeControls(ui->oTimeChk->isChecked());
}

void FaceRecordBlack::setNameEnabled_slot()
{
    ui->oNameEdit->setEnabled(ui->oNameChk->isChecked());
}

void FaceRecordBlack::setDevNameEnabled_slot()
{
    ui->oAlarmSrcEdit->setEnabled(ui->oAlarmSrcChk->isChecked());
}

void FaceRecordBlack::setBirthEnabled_slot()
{
    ui->oBrithEdit->setEnabled(ui->oBirthChk->isChecked());
}

void FaceRecordBlack::setGenderEnabled_slot()
{
    ui->oRadioMale->setEnabled(ui->oGenderChk->isChecked());
    ui->oRadioFemale->setEnabled(ui->oGenderChk->isChecked());
}

void FaceRecordBlack::setIdEnabled_slot()
{
    ui->oIdEdit->setEnabled(ui->oIdChk->isChecked());
}

void FaceRecordBlack::on_btnToday_clicked()
{
    SetQuickRange(0);
}

void FaceRecordBlack::on_btnLast7Days_clicked()
{
    // SetQuickRange counts today as one of the days: 6 back gives seven days and 29 gives thirty.
    SetQuickRange(6);
}

void FaceRecordBlack::on_btnLast1Month_clicked()
{
    SetQuickRange(29);
}

void FaceRecordBlack::ResetFilters()
{
    // Unchecking emits stateChanged, so the enable slots above also disable the matching edits and
    // time controls.
    for (QCheckBox* box : { ui->oTimeChk, ui->oNameChk, ui->oAlarmSrcChk, ui->oBirthChk, ui->oGenderChk, ui->oIdChk })
        box->setChecked(false);
    SetTodayRange();
    ui->oNameEdit->clear();
    ui->oAlarmSrcEdit->clear();
    ui->oIdEdit->clear();
    // The page box and counter go back to page 1 of 1, as with no results.
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
}

FaceRecordPage::ExportTexts FaceRecordBlack::GetExportTexts() const
{
    return { tr("Export Alarm Records"), tr("Alarm Records(Blacklist)"), tr("Alarm Records(*.csv)") };
}

FaceRecordExportThread* FaceRecordBlack::MakeExportThread(
    const QString& path, const FaceRecordQuery& query, int total) const
{
    // A FaceRecordExportThread subclass, which supplies the CSV's Header, Line and Pictures.
    return new ExportBRecordThread(path, query, total);
}

#include "moc_face_record_black.cpp"
