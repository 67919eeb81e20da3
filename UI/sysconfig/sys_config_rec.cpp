/*
 * Shows and saves the recording record: format and folder of local recordings and of downloaded
 * ones. The format combos use the item index as the stored value, and each format is written to
 * both of its record fields. The paths are taken from the edits, and every other field comes
 * unchanged from the stored copy.
 */
#include "sysconfig/sys_config_rec.h"

#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_rec.h"

namespace {

// The formats go by item index, which is the stored value.
void SelectIndex(QComboBox* box, int index)
{
    // An index outside the items clears the selection instead of picking an item; for example, 2
    // with only mp4 and ts.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Both fields of a format get the chosen index; without a choice both stay.
void TakeFormat(const QComboBox* box, int& format, int& format2)
{
    // Without a selection both stored fields stay, so an unknown format survives a save.
    if (box->currentIndex() < 0)
        return;
    format = box->currentIndex();
    format2 = format;
}

} // namespace

SysConfigRec::SysConfigRec(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigRec)
{
    ui->setupUi(this);
    // Each item's data equals its index, so the data the shared helpers read agrees with
    // SelectIndex and TakeFormat.
    const QList<QPair<QString, int>> formats { { QStringLiteral("mp4"), 0 }, { QStringLiteral("ts"), 1 } };
    sysconfigpage::FillCombo(ui->oLocalFmt, formats);
    sysconfigpage::FillCombo(ui->oDownFmt, formats);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDownBrowse->setObjectName(QStringLiteral("btnPublic"));
    ui->btnLocalBrowse->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
}

SysConfigRec::~SysConfigRec()
{
    delete ui;
}

void SysConfigRec::LoadConfig()
{
    const int rc = m_record.Load();
    const CRecordParam& r = m_record.Stored();
    SelectIndex(ui->oLocalFmt, r.localFormat);
    SelectIndex(ui->oDownFmt, r.downloadFormat);
    ui->oLocalPath->setText(QString::fromStdString(r.localPath));
    ui->oDownPath->setText(QString::fromStdString(r.downloadPath));
    sysconfigpage::AfterLoad(this, SYSCONFIG_RECORD, rc);
}

int SysConfigRec::SaveConfig()
{
    // Starting from the stored copy keeps the fields that this page does not show.
    CRecordParam r = m_record.Stored();
    TakeFormat(ui->oLocalFmt, r.localFormat, r.localFormat2);
    TakeFormat(ui->oDownFmt, r.downloadFormat, r.downloadFormat2);
    r.localPath = ui->oLocalPath->text().toUtf8().toStdString();
    r.downloadPath = ui->oDownPath->text().toUtf8().toStdString();
    return m_record.Save(r);
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    sysconfigpage::ChooseFolder(this, tr("Local Recording Path"), ui->oLocalPath);
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    sysconfigpage::ChooseFolder(this, tr("Downloaded Recording Path"), ui->oDownPath);
}

void SysConfigRec::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

#include "moc_sys_config_rec.cpp"
