/*
 * Shows and edits the alarm sound record through a SysConfigRecord. LoadConfig fills the widgets
 * from the stored copy, and SaveConfig builds a new record from that copy plus the widgets before
 * handing it to Save. Each kind's browse button opens a WAV chooser in the folder of the kind's
 * current sound and places the file there through soundfile, so the edit holds the placed path.
 * The test buttons play what an edit shows right now. Two button groups map radio buttons to
 * stored numbers: the repeat count by its own value, and the sound type by 1 or 0.
 */
#include "sysconfig/sys_config_alarm.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>

#include "kit/alarm_sound_output.h"
#include "service_manager.h"
#include "sysconfig/sound_file_place.h"
#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_alarm.h"

namespace {

// Upper bound of the before and after playback times: one day in seconds. The lower bound passed
// to SetRange is 0.
constexpr int kMaxPlaySeconds = 86400;

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A path edit shows the file's name (the end of the path) and the whole path as its tip.
void ShowPath(QLineEdit* edit, const QString& path)
{
    edit->setText(path);
    edit->setToolTip(QDir::toNativeSeparators(path));
}

} // namespace

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigAlarm)
    , m_pRepeatGroup(new QButtonGroup(this))
    , m_pTypeGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->oCommonSound->hide();
    ui->oAlarmUpT->SetRange(kMaxPlaySeconds, 0, ui->label_hintUp);
    ui->oAlarmDnT->SetRange(kMaxPlaySeconds, 0, ui->label_hintDn);
    for (QLineEdit* edit : { ui->audioMotionDecFileName, ui->audioMaskDecFileName, ui->audioAlarmInputFileName,
             ui->audioDeviceOffFileName, ui->audioOtherAlarmFileName }) {
        // The user cannot edit these path fields. Their text changes only through a browse button,
        // a load or Default.
        edit->setEnabled(false);
        edit->setObjectName(QStringLiteral("editPublic"));
    }
    for (QPushButton* button : { ui->btnDefault, ui->btnGetWav, ui->btnGetMotionDecWav, ui->btnGetMaskDecWav,
             ui->btnGetAlarmInputWav, ui->btnGetDeviceOffWav, ui->btnGetOtherAlarmWav })
        button->setObjectName(QStringLiteral("btnPublic"));
    // 80 px, or as wide as "Browse..." needs in the language's font and the
    // dialog's style (known only once the page is in the dialog).
    for (QPushButton* button : { ui->btnGetWav, ui->btnGetMotionDecWav, ui->btnGetMaskDecWav, ui->btnGetAlarmInputWav,
             ui->btnGetDeviceOffWav, ui->btnGetOtherAlarmWav }) {
        // Lifting the maximum width and fixing the horizontal policy makes each button take its
        // size hint, so it grows to fit its text instead of staying at a fixed cap.
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
    }
    for (QPushButton* button : { ui->MotionDecbtnTest, ui->MaskDecbtnTest, ui->AlarmInputbtnTest,
             ui->DeviceOffbtnTest, ui->OtherAlarmbtnTest })
        button->setObjectName(QStringLiteral("btnTest"));
    ui->EnableSound->setText(tr("Enable Alarm Sound"));
    // The button ids are the values written back to the record: checking the 5 button stores
    // repeatTimes 5.
    m_pRepeatGroup->addButton(ui->rbtnTimes_1, 1);
    m_pRepeatGroup->addButton(ui->rbtnTimes_3, 3);
    m_pRepeatGroup->addButton(ui->rbtntTimes_5, 5);
    m_pRepeatGroup->addButton(ui->rbtnTimes_10, 10);
    m_pTypeGroup->addButton(ui->rbtnTTS, 1);
    m_pTypeGroup->addButton(ui->rbtnLocalSound, 0);
    // Loads last, once the groups hold their ids, so SelectId can find the stored values.
    LoadConfig();
}

SysConfigAlarm::~SysConfigAlarm()
{
    delete ui;
}

void SysConfigAlarm::LoadConfig()
{
    // Load's code reaches AfterLoad only after the widgets are filled, so even a failed load shows
    // whatever Stored holds.
    const int rc = m_record.Load();
    const CAlarmParam& r = m_record.Stored();
    ui->EnableSound->setChecked(r.enableSound == 1);
    sysconfigpage::SelectId(m_pTypeGroup, r.soundType);
    sysconfigpage::SelectId(m_pRepeatGroup, r.repeatTimes);
    ShowPath(ui->audioFileName, QString::fromStdString(r.soundFile));
    ShowPath(ui->audioMotionDecFileName, QString::fromStdString(r.motionDetectSound));
    ShowPath(ui->audioMaskDecFileName, QString::fromStdString(r.tamperingSound));
    ShowPath(ui->audioAlarmInputFileName, QString::fromStdString(r.alarmInputSound));
    ShowPath(ui->audioDeviceOffFileName, QString::fromStdString(r.deviceOfflineSound));
    ShowPath(ui->audioOtherAlarmFileName, QString::fromStdString(r.otherAlarmSound));
    ui->oAlarmUpT->setText(QString::number(r.playBeforeSec));
    ui->oAlarmDnT->setText(QString::number(r.playAfterSec));
    sysconfigpage::AfterLoad(this, SYSCONFIG_ALARM, rc);
}

int SysConfigAlarm::SaveConfig()
{
    // From the stored copy: the fields this page does not show stay as they are.
    CAlarmParam r = m_record.Stored();
    r.enableSound = ui->EnableSound->isChecked() ? 1 : 0;
    r.soundFile = Utf8(ui->audioFileName->text());
    r.motionDetectSound = Utf8(ui->audioMotionDecFileName->text());
    r.tamperingSound = Utf8(ui->audioMaskDecFileName->text());
    r.alarmInputSound = Utf8(ui->audioAlarmInputFileName->text());
    r.deviceOfflineSound = Utf8(ui->audioDeviceOffFileName->text());
    r.otherAlarmSound = Utf8(ui->audioOtherAlarmFileName->text());
    // A time text that is not a number is read as 0 by toInt.
    r.playAfterSec = ui->oAlarmDnT->text().toInt(nullptr, 10);
    r.playBeforeSec = ui->oAlarmUpT->text().toInt(nullptr, 10);
    // With no radio button checked, the stored sound type and repeat count are kept.
    r.soundType = sysconfigpage::CheckedIdOr(m_pTypeGroup, r.soundType);
    r.repeatTimes = sysconfigpage::CheckedIdOr(m_pRepeatGroup, r.repeatTimes);
    return m_record.Save(r);
}

void SysConfigAlarm::on_btnDefault_clicked()
{
    // After RestoreDefaults the lambda reloads the page. The two texts are its failure and success
    // notices.
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

QString SysConfigAlarm::ChooseWavFile(const QString& folder)
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Select Audio File"), folder, tr("Audio Files(*.wav)"));
    if (chosen.isEmpty())
        return QString();
    // The chooser opens in the same folder the file is placed into, so a file picked there comes
    // back as itself.
    const QString placed = soundfile::PlaceInFolder(chosen, folder);
    if (placed.isEmpty())
        sysconfigpage::ShowFailure(tr("Failed to copy the audio file to %1.").arg(QDir::toNativeSeparators(folder)));
    return placed;
}

void SysConfigAlarm::ChooseSoundFor(QLineEdit* edit)
{
    const QString path = ChooseWavFile(soundfile::FolderFor(edit->text()));
    if (!path.isEmpty())
        ShowPath(edit, path);
}

void SysConfigAlarm::on_btnGetWav_clicked()
{
    const QString path = ChooseWavFile(soundfile::FolderFor(ui->audioFileName->text()));
    QString converted;
    // Only the main sound row passes the placed path through ConvertFolderPath. The row stays
    // unchanged when that call does not return SVC_OK.
    if (!path.isEmpty() && CCommonUtil::ConvertFolderPath(path, converted) == SVC_OK)
        ShowPath(ui->audioFileName, converted);
}

void SysConfigAlarm::on_btnGetMotionDecWav_clicked()
{
    ChooseSoundFor(ui->audioMotionDecFileName);
}

void SysConfigAlarm::on_btnGetMaskDecWav_clicked()
{
    ChooseSoundFor(ui->audioMaskDecFileName);
}

void SysConfigAlarm::on_btnGetAlarmInputWav_clicked()
{
    ChooseSoundFor(ui->audioAlarmInputFileName);
}

void SysConfigAlarm::on_btnGetDeviceOffWav_clicked()
{
    ChooseSoundFor(ui->audioDeviceOffFileName);
}

void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked()
{
    ChooseSoundFor(ui->audioOtherAlarmFileName);
}

// A test plays once what the row shows, saved or not, over any sound still playing.
void SysConfigAlarm::on_btnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioFileName->text());
}

void SysConfigAlarm::on_MotionDecbtnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioMotionDecFileName->text());
}

void SysConfigAlarm::on_MaskDecbtnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioMaskDecFileName->text());
}

void SysConfigAlarm::on_AlarmInputbtnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioAlarmInputFileName->text());
}

void SysConfigAlarm::on_DeviceOffbtnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioDeviceOffFileName->text());
}

void SysConfigAlarm::on_OtherAlarmbtnTest_clicked()
{
    alarmsound::PlayOnce(ui->audioOtherAlarmFileName->text());
}

#include "moc_sys_config_alarm.cpp"
