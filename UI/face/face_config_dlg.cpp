/*
 * Edits one monitoring task as a modal dialog, with task id -1 meaning add. The constructor loads
 * the libraries and defaults, then for an existing task reads it from the service and shows it; OK
 * validates the form, builds a whole task from the widgets and sends it as add or modify. The
 * enabled flag has no control, so it is carried over from the read task, and a failed read blocks
 * saving.
 */
#include "face/face_config_dlg.h"

#include <QDate>
#include <QListView>

#include "face/face_config_chn_panel.h"
#include "face/face_popups.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_config_dlg.h"

namespace {

// Format used to parse the service's local time strings; the edit boxes display a different one.
const char* const kTimeText = "yyyy-MM-dd hh:mm:ss";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

FaceConfigDlg::FaceConfigDlg(qint64 taskId, int libType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceConfigDlg)
    , m_bAdd(taskId == -1)
    , m_taskId(taskId)
    , m_libType(libType)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->TipText_2->setObjectName(QStringLiteral("TipText"));
    for (QPushButton* star : { ui->Star_1, ui->Star_2, ui->Star_3 })
        star->setObjectName(QStringLiteral("Star"));
    connect(ui->sliderPublic, &QSlider::valueChanged, this, &FaceConfigDlg::setThreholdValue);
    ui->oNameEdit->SetInputType(1, 20, 1);
    m_enabled = 1;
    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* edit : { ui->dateTimeEdit_start, ui->dateTimeEdit_end }) {
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setCalendarPopup(true);
    }
    // Defaults cover all of today, 00:00:00 to 23:59:59, so a new task passes the start-before-end
    // check.
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->sliderPublic->setMaximum(100);
    ui->sliderPublic->setMinimum(1);
    ui->sliderPublic->setValue(90);
    setThreholdValue(90);
    // Libraries load before the selection is cleared, so none starts chosen and OK insists on a
    // pick.
    LoadLibraries();
    ui->oLibCombo->setView(new QListView(ui->oLibCombo));
    ui->oLibCombo->setCurrentIndex(-1);
    if (libType == FACE_LIB_WHITE)
        ui->TipText->setText(tr("Alarm reports when similarity is below the threshold"));
    else if (libType == FACE_LIB_BLACK)
        ui->TipText->setText(tr("Alarm reports when similarity exceeds the threshold"));
    if (m_bAdd)
        return;
    // After a failed read the blank task is still shown; m_readFailed keeps OK from saving it over
    // the stored one.
    CFaceTaskInfo task;
    if (const int rc = Svc()->FaceGetTaskInfo(taskId, task)) {
        facepop::Failure(rc);
        m_readFailed = true;
    }
    ShowTaskInfo(task);
}

FaceConfigDlg::~FaceConfigDlg()
{
    delete ui;
}

FaceConfigChnPanel* FaceConfigDlg::GetChnPanel() const
{
    return ui->olistPanel;
}

void FaceConfigDlg::setThreholdValue(int value)
{
    ui->Percentage->setText(QStringLiteral("%1%").arg(value));
}

void FaceConfigDlg::LoadLibraries()
{
    std::list<CFaceLibInfo> libs;
    // The return code is not checked. Entries of another type are skipped, and each keeps its id
    // as item data for findData and currentData.
    Svc()->FaceGetLib(m_libType, libs);
    ui->oLibCombo->clear();
    for (const CFaceLibInfo& lib : libs) {
        if (lib.type == m_libType)
            ui->oLibCombo->addItem(QString::fromStdString(lib.name), static_cast<qlonglong>(lib.id));
    }
}

void FaceConfigDlg::ShowTaskInfo(const CFaceTaskInfo& task)
{
    ui->oNameEdit->setText(QString::fromStdString(task.name));
    // findData gives -1 when the task's library is not listed, leaving none chosen so OK refuses
    // until one is picked.
    ui->oLibCombo->setCurrentIndex(ui->oLibCombo->findData(static_cast<qlonglong>(task.libId)));
    // Epoch seconds go out as a local time string and are parsed back, so the edit shows local
    // time.
    ui->dateTimeEdit_start->setDateTime(QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(task.startTime))),
        QLatin1String(kTimeText)));
    ui->dateTimeEdit_end->setDateTime(QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(static_cast<long long>(task.endTime))),
        QLatin1String(kTimeText)));
    ui->sliderPublic->setValue(task.threshold);
    ui->discript_textEdit->setPlainText(QString::fromStdString(task.remarks));
    QList<CHN_ID> ids(task.channels.begin(), task.channels.end());
    ui->olistPanel->SetCheckedChns(ids, 8, true);
    m_enabled = task.enabled;
}

void FaceConfigDlg::on_btnOk_clicked()
{
    // What could not be read must not be replaced by what the form defaulted to.
    if (m_readFailed) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("The task could not be read and cannot be saved."));
        return;
    }
    if (ui->oNameEdit->text().isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please enter a task name."));
        return;
    }
    if (ui->oLibCombo->currentIndex() < 0) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please select a library."));
        return;
    }
    // Equal times are rejected as well as reversed ones.
    if (!(ui->dateTimeEdit_start->dateTime() < ui->dateTimeEdit_end->dateTime())) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time."));
        return;
    }
    QList<CHN_ID> channels;
    // A false result from the panel ends the save with no message here.
    if (!ui->olistPanel->GetCheckedChns(channels, true))
        return;
    CFaceTaskInfo task;
    task.id = m_taskId;
    task.threshold = ui->sliderPublic->value();
    task.libType = m_libType;
    task.enabled = m_enabled;
    task.libId = ui->oLibCombo->currentData().toLongLong();
    task.channels = std::list<long long>(channels.begin(), channels.end());
    // Times are sent as seconds since the epoch, narrowed to unsigned int.
    task.startTime = static_cast<unsigned int>(ui->dateTimeEdit_start->dateTime().toSecsSinceEpoch());
    task.endTime = static_cast<unsigned int>(ui->dateTimeEdit_end->dateTime().toSecsSinceEpoch());
    task.name = ui->oNameEdit->text().toStdString();
    task.remarks = ui->discript_textEdit->toPlainText().toStdString();
    // The add or modify choice was fixed by the task id at construction; on failure the dialog
    // stays open with the input intact.
    const int rc = m_bAdd ? Svc()->FaceAddTaskInfo(task) : Svc()->FaceModifyTaskInfo(task);
    if (rc != 0) {
        facepop::Failure(rc);
        return;
    }
    accept();
}

void FaceConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_config_dlg.cpp"
