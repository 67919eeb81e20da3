/*
 * Shows and saves the snapshot record: format and mode as radio buttons, interval and count of
 * continuous snapshots as combo items, and the picture folder. The button ids and item data are
 * the stored values themselves, so the shared helpers map them in both directions. SaveConfig
 * starts from the stored copy and changes only the fields the page holds.
 */
#include "sysconfig/sys_config_pic.h"

#include <QButtonGroup>
#include <QLabel>

#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_pic.h"

SysConfigPic::SysConfigPic(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigPic)
    , m_pModeGroup(new QButtonGroup(this))
    , m_pFormatGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnImgBrowse->setObjectName(QStringLiteral("btnPublic"));
    // The continuous-snapshot block has a grid of its own: its labels take the
    // width of the outer ones so that the fields line up.
    const QList<QLabel*> labels { ui->SnapMode, ui->label_interval, ui->label_number, ui->label_format,
        ui->label_path };
    // The widest size hint among the five labels becomes the minimum width of each of them.
    int width = 0;
    for (const QLabel* label : labels)
        width = qMax(width, label->sizeHint().width());
    for (QLabel* label : labels)
        label->setMinimumWidth(width);
    QList<QPair<QString, int>> intervals { { tr("1 second"), 1 } };
    // Intervals run from 1 to 10 seconds and counts from 2 to 10 pictures; each item's value is
    // the number shown.
    for (int s = 2; s <= 10; ++s)
        intervals.append({ tr("%1 seconds").arg(s), s });
    sysconfigpage::FillCombo(ui->SnapInterval, intervals);
    QList<QPair<QString, int>> numbers;
    for (int n = 2; n <= 10; ++n)
        numbers.append({ tr("%1 pcs").arg(n), n });
    sysconfigpage::FillCombo(ui->SnapNumber, numbers);
    // The ids 0 and 1 are the values snapMode and format take in the record.
    m_pModeGroup->addButton(ui->rbtnModeAuto, 0);
    m_pModeGroup->addButton(ui->rbtnModeManual, 1);
    m_pFormatGroup->addButton(ui->rbtnFormatBMP, 0);
    m_pFormatGroup->addButton(ui->rbtnFormatJPEG, 1);
    // This runs after the groups and combos are filled, because selecting a stored value needs
    // their buttons and items.
    LoadConfig();
}

SysConfigPic::~SysConfigPic()
{
    delete ui;
}

void SysConfigPic::LoadConfig()
{
    const int rc = m_record.Load();
    const CSnapshotParam& r = m_record.Stored();
    sysconfigpage::SelectId(m_pFormatGroup, r.format);
    sysconfigpage::SelectId(m_pModeGroup, r.snapMode);
    sysconfigpage::SelectData(ui->SnapNumber, r.snapNumber);
    sysconfigpage::SelectData(ui->SnapInterval, r.snapInterval);
    ui->oImgPath->setText(QString::fromStdString(r.imgPath));
    sysconfigpage::AfterLoad(this, SYSCONFIG_SNAPSHOT, rc);
}

int SysConfigPic::SaveConfig()
{
    CSnapshotParam r = m_record.Stored();
    // A stored value with no item or button passes through unchanged.
    r.snapInterval = sysconfigpage::DataOr(ui->SnapInterval, r.snapInterval);
    r.snapNumber = sysconfigpage::DataOr(ui->SnapNumber, r.snapNumber);
    r.format = sysconfigpage::CheckedIdOr(m_pFormatGroup, r.format);
    r.snapMode = sysconfigpage::CheckedIdOr(m_pModeGroup, r.snapMode);
    // The folder is stored as the edit shows it, UTF-8 encoded.
    r.imgPath = ui->oImgPath->text().toUtf8().toStdString();
    return m_record.Save(r);
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    sysconfigpage::ChooseFolder(this, tr("Select folder"), ui->oImgPath);
}

void SysConfigPic::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

#include "moc_sys_config_pic.cpp"
