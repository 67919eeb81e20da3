/*
 * Adds a vehicle monitoring task when given id -1, or else edits a task read through the service
 * manager. The constructor fills the prefix and cause lists and sets today's whole day as the
 * default window. When editing, it loads the task through ShowTaskInfo or records the read error.
 * A photo is picked through the replaceable FileChooser, checked by picturefile::Load and shown in
 * a clickable preview that takes the add-picture widget's place. OK validates the inputs and
 * builds the task, keeping the stored plate unless its shown parts were edited. It adds or
 * modifies the task through the service and closes only on success.
 */
#include "vehicle/vehicle_config_dlg.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QPainter>
#include <QRegExpValidator>

#include "common/picture_file.h"
#include "common_util.h"
#include "face/face_popups.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_vehicle_config_dlg.h"
#include "vehicle/clicked_label.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

namespace {

constexpr int kPreviewWidth = 160;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// A single static, reassignable function object. By default it opens a file dialog filtered to
// jpg, png and bmp. Assigning another function changes how every instance of this dialog picks
// photos.
std::function<QString(QWidget*)>& VehicleConfigDlg::FileChooser()
{
    static std::function<QString(QWidget*)> chooser = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, VehicleConfigDlg::tr("Choose Vehicle Photo"), QString(),
            QStringLiteral("config picture file(*.jpg *.png *.bmp)"));
    };
    return chooser;
}

// Returns the index of the longest non-empty prefix the plate starts with, or -1. Example:
// prefixes {"A", "AB"} and plate "AB12" give 0, then 1, because "AB" is longer. Only a strictly
// longer prefix replaces the best one, so on a tie the earlier index wins.
int VehicleConfigDlg::MatchPrefix(const QString& plate, const QStringList& prefixes)
{
    int best = -1;
    for (int i = 0; i < prefixes.size(); ++i) {
        const QString& p = prefixes.at(i);
        if (!p.isEmpty() && plate.startsWith(p) && (best < 0 || p.size() > prefixes.at(best).size()))
            best = i;
    }
    return best;
}

VehicleConfigDlg::VehicleConfigDlg(qint64 taskId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::VehicleConfigDlg)
{
    ui->setupUi(this);
    // The prefix box is filled before m_strShownPrefix is read below and before ShowTaskInfo
    // matches the stored plate against it.
    InitProvinceList();
    InitCauseList();
    // The preview label starts hidden and is held at 160 pixels wide; ShowPhoto and a non-picture
    // choice put it into the grid in place of the add-picture widget.
    m_pPicLabel = new ClickedLabel(this);
    m_pPicLabel->setObjectName(QStringLiteral("picLabel"));
    m_pPicLabel->setMinimumWidth(kPreviewWidth);
    m_pPicLabel->setMaximumWidth(kPreviewWidth);
    m_pPicLabel->hide();
    for (QPushButton* star : { ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4 })
        star->setObjectName(QStringLiteral("Star"));
    ui->dateTimeEdit_start->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->dateTimeEdit_end->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->label_5->setObjectName(QStringLiteral("BetweenTime"));
    ui->frameOkCancel->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->PlateNumBox->setView(new QListView);
    ui->reasonBox->setView(new QListView);
    for (CustomDateTimeEdit* edit : { ui->dateTimeEdit_start, ui->dateTimeEdit_end }) {
        edit->SetPopupAbove(false);
        edit->SetShowType(2);
        edit->SetTimeFormat(0);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setCalendarPopup(true);
    }
    ui->oNameEdit->SetInputType(1, VEHICLE_MAX_TASK_NAME, 1);
    m_nTaskId = taskId;
    m_nStatus = 1;
    ui->PlateNumEdit->setMaxLength(7);
    // The edit holds the part after the prefix: one capital letter, then up to six capitals or
    // digits. "B12345" passes; lowercase letters are refused.
    ui->PlateNumEdit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), ui->PlateNumEdit));
    const QDate today = QDate::currentDate();
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->PlateNumBox->setCurrentIndex(0);
    ui->reasonBox->setCurrentIndex(0);
    ui->PlateNumEdit->clear();
    ui->discript_textEdit->clear();
    m_pPicLabel->clear();
    ui->widget->SetText(tr("Image size up to 2M."));
    connect(ui->widget, &MapPicAdd::pressAddPic, this, &VehicleConfigDlg::on_picBrower_clicked);
    connect(m_pPicLabel, &ClickedLabel::Clicked, this, &VehicleConfigDlg::on_picBrower_clicked);
    ui->widget->show();
    // The prefix shown at start; if OK finds a different one, the plate counts as edited.
    m_strShownPrefix = ui->PlateNumBox->currentText();
    if (taskId == -1) {
        m_bAdd = true;
        setWindowTitle(tr("Add Monitoring Task"));
        return;
    }
    m_bAdd = false;
    CVehicleTaskInfo task;
    // On a read failure, the error is shown and kept in m_nReadError so that OK refuses to save.
    // The fields keep their defaults, and the title still reads "Edit".
    if (const int rc = Svc()->VehicleGetTaskInfo(taskId, task)) {
        facepop::Failure(rc);
        m_nReadError = rc;
    } else {
        ShowTaskInfo(task);
    }
    setWindowTitle(tr("Edit Monitoring Task"));
}

VehicleConfigDlg::~VehicleConfigDlg()
{
    delete m_pPicLabel;
    delete ui;
}

void VehicleConfigDlg::InitProvinceList()
{
    std::list<std::string> prefixes;
    // If the call fails, the error is shown, and the loop still adds whatever the call left in the
    // list.
    if (const int rc = Svc()->VehicleGetPlateProvince(prefixes))
        facepop::Failure(rc);
    for (const std::string& p : prefixes)
        ui->PlateNumBox->addItem(vehicledisplay::Utf8(p));
}

void VehicleConfigDlg::InitCauseList()
{
    for (int cause = 0; cause < VEHICLE_CAUSE_COUNT; ++cause)
        ui->reasonBox->addItem(VehicleForm::CauseText(cause), cause);
}

void VehicleConfigDlg::ShowTaskInfo(const CVehicleTaskInfo& task)
{
    ui->oNameEdit->setText(vehicledisplay::Utf8(task.strTaskName));
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // Stored times are seconds; they reach the editor as a local-time string parsed with this
    // format.
    ui->dateTimeEdit_start->setDateTime(
        QDateTime::fromString(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nStartTime).c_str()), format));
    ui->dateTimeEdit_end->setDateTime(
        QDateTime::fromString(QString::fromUtf8(CCommonUtil::GetLocalTimeString(task.nEndTime).c_str()), format));
    ui->discript_textEdit->setPlainText(vehicledisplay::Utf8(task.strDescription));
    // A cause outside 0 to VEHICLE_CAUSE_COUNT − 1 leaves no cause selected (-1), which OK then
    // reports as missing.
    ui->reasonBox->setCurrentIndex(task.enCause >= 0 && task.enCause < VEHICLE_CAUSE_COUNT ? task.enCause : -1);
    m_strPlate = vehicledisplay::Utf8(task.strPlateNum);
    if (!m_strPlate.isEmpty()) {
        QStringList prefixes;
        for (int i = 0; i < ui->PlateNumBox->count(); ++i)
            prefixes << ui->PlateNumBox->itemText(i);
        // The longest listed prefix the plate starts with; none known: the plate as it is.
        const int match = MatchPrefix(m_strPlate, prefixes);
        // Example: plate "AB1234" with prefixes {"A", "AB"} selects "AB" and puts "1234" in the
        // edit. With no match, the box keeps its current prefix, and the edit gets the plate
        // without its first character.
        if (match >= 0) {
            ui->PlateNumBox->setCurrentIndex(match);
            ui->PlateNumEdit->setText(m_strPlate.mid(prefixes.at(match).size()));
        } else {
            ui->PlateNumEdit->setText(m_strPlate.mid(1));
        }
    }
    // These snapshots let OK tell whether the user touched the plate; if it is untouched,
    // m_strPlate is saved exactly as stored, even when it matched no prefix.
    m_strShownPrefix = ui->PlateNumBox->currentText();
    m_strShownRest = ui->PlateNumEdit->text();
    if (!task.baPicData.isEmpty())
        ShowPhoto(task.baPicData);
    // The task's status goes back unchanged on save; a new task keeps the 1 set in the
    // constructor.
    m_nStatus = task.nStatus;
}

void VehicleConfigDlg::ShowPhoto(const QByteArray& bytes)
{
    // The bytes are kept even when they fail to decode, so saving leaves the stored photo as it
    // was.
    m_baPic = bytes;
    QImage image;
    image.loadFromData(bytes);
    // A stored photo that does not decode is kept as it is, with an empty preview.
    m_pPicLabel->setPixmap(image.width() > 0
            ? QPixmap::fromImage(vehicledisplay::Framed(image, kPreviewWidth, vehicledisplay::DetailOutline()))
            : QPixmap());
    // Putting the label in row 4, column 3 and hiding the add-picture widget makes the preview
    // appear where the add button was.
    ui->gridLayout->addWidget(m_pPicLabel, 4, 3);
    m_pPicLabel->show();
    ui->widget->hide();
}

void VehicleConfigDlg::on_picBrower_clicked()
{
    const QString path = FileChooser()(this);
    QByteArray bytes;
    QImage image;
    // Load gets the byte limit and fills bytes and image; only PICTURE_READ replaces the stored
    // photo.
    switch (picturefile::Load(path, VEHICLE_MAX_PHOTO_BYTES, &bytes, &image)) {
    case picturefile::PICTURE_READ:
        ShowPhoto(bytes);
        return;
    case picturefile::PICTURE_NOT_A_FILE:
        return; // cancelled, or nothing that can be read: the photo stays
    case picturefile::PICTURE_TOO_MANY_BYTES:
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Oversize file. Please use image under 2 M."));
        return;
    case picturefile::PICTURE_TOO_LARGE:
        // A small file declaring a huge picture is never decoded.
        facepop::Failure(SVC_ERR_IMAGE_TOO_LARGE);
        return;
    case picturefile::PICTURE_NOT_A_PICTURE:
        break;
    }
    // Not a picture: no photo, an empty preview in the photo's place.
    m_baPic.clear();
    m_pPicLabel->setPixmap(QPixmap());
    ui->gridLayout->addWidget(m_pPicLabel, 4, 3);
    m_pPicLabel->show();
    ui->widget->hide();
}

void VehicleConfigDlg::on_btnOK_clicked()
{
    // A task that could not be read is never overwritten with defaults.
    if (m_nReadError != 0) {
        facepop::Failure(m_nReadError);
        return;
    }
    // Only the first problem is shown, checked in this order: name, plate, cause, then a start
    // strictly before the end, so equal times fail.
    QString problem;
    if (ui->oNameEdit->text().isEmpty())
        problem = tr("Please enter the task name.");
    else if (ui->PlateNumEdit->text().isEmpty())
        problem = tr("Please enter the plate number.");
    else if (ui->reasonBox->currentIndex() == -1)
        problem = tr("Please select a cause.");
    else if (!(ui->dateTimeEdit_start->dateTime() < ui->dateTimeEdit_end->dateTime()))
        problem = tr("The start time should be earlier than the end time.");
    if (!problem.isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, problem);
        return;
    }
    CVehicleTaskInfo task;
    task.nTaskId = m_nTaskId;
    task.nStatus = m_nStatus;
    // Times are sent as seconds since the epoch in int fields.
    task.nStartTime = static_cast<int>(ui->dateTimeEdit_start->dateTime().toSecsSinceEpoch());
    task.nEndTime = static_cast<int>(ui->dateTimeEdit_end->dateTime().toSecsSinceEpoch());
    task.strTaskName = ui->oNameEdit->text().toUtf8().toStdString();
    task.strDescription = ui->discript_textEdit->toPlainText().toUtf8().toStdString();
    // The cause comes from the item data, not the index; a value not below VEHICLE_CAUSE_COUNT is
    // sent as VEHICLE_CAUSE_NONE.
    const unsigned int cause = ui->reasonBox->currentData().toUInt();
    task.enCause = cause < VEHICLE_CAUSE_COUNT ? static_cast<int>(cause) : VEHICLE_CAUSE_NONE;
    // Example: editing a stored "AB1234" shown as "AB" plus "1234" sends "AB1234" unchanged.
    // Changing the edit to "1235" sends "AB1235". Adding always joins the box and the edit.
    const bool plateEdited
        = ui->PlateNumBox->currentText() != m_strShownPrefix || ui->PlateNumEdit->text() != m_strShownRest;
    const QString plate = !m_bAdd && !m_strPlate.isEmpty() && !plateEdited
        ? m_strPlate
        : ui->PlateNumBox->currentText() + ui->PlateNumEdit->text();
    task.strPlateNum = plate.toUtf8().toStdString();
    task.baPicData = m_baPic;
    // A nonzero result is shown and the dialog stays open with every input intact.
    const int rc = m_bAdd ? Svc()->VehicleAddTaskInfo(task) : Svc()->VehicleModifyTaskInfo(task);
    if (rc != 0) {
        facepop::Failure(rc);
        return;
    }
    accept();
}

void VehicleConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_vehicle_config_dlg.cpp"
