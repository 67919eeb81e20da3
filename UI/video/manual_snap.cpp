/*
 * Shows every picture taken during a manual snapshot as a tile in a three-column table and acts on
 * the ticked tiles. Pictures arrive through OnGetSnapItem after showEvent emits start_Snap. Each
 * picture becomes a ManualSnapItem that follows the current format choice and remark text; both
 * are pushed again to every tile whenever they change. Rejecting the dialog deletes the pictures
 * and their JPEG copies, and then the picture folder if it is empty. RunPreview stores BMP as the
 * snapshot format for the lifetime of one modal preview.
 */
#include "video/manual_snap.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include "common/sys_config_access.h"
#include "service_manager.h"
#include "ui_manual_snap.h"
#include "video/manual_snapitem.h"

namespace {
constexpr int kColumns = 3;
} // namespace

ManualSnap::ManualSnap(int format, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ManualSnap)
{
    ui->setupUi(this);
    SetMaxEnabled(false);
    SetTitle(tr("Manual Snapshot"));
    connect(ui->JPEGbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(ui->BMPbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);
    // setChecked emits toggled only on a change, and no tile exists yet. For this reason
    // ShowRemarks is called directly below, whichever button ends up checked.
    if (format == ManualSnapItem::FORMAT_JPEG)
        ui->JPEGbutton->setChecked(true);
    else if (format == ManualSnapItem::FORMAT_BMP)
        ui->BMPbutton->setChecked(true);
    ShowRemarks();

    ui->btnsaveselected->setObjectName(QStringLiteral("btnFirst"));
    ui->remaksTextEdit->SetLength(250, 0);

    QTableWidget* table = ui->tableWidget;
    table->setMouseTracking(true);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // The table starts with one row, and OnGetSnapItem adds rows as tiles fill them; each cell is
    // 194 by 247 pixels.
    table->setRowCount(1);
    table->setColumnCount(kColumns);
    table->horizontalHeader()->setDefaultSectionSize(194);
    table->verticalHeader()->setDefaultSectionSize(247);
    ui->remaksTextEdit->setMouseTracking(true);
    ui->remaksTextEdit->setReadOnly(false);

    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(ui->remaksTextEdit, &QTextEdit::textChanged, this, &ManualSnap::SetItemMarks);
}

ManualSnap::~ManualSnap()
{
    delete ui;
}

void ManualSnap::RunPreview(CSnapshotParam settings, const std::function<void(ManualSnap&)>& wire)
{
    // settings is a copy, so the format to restore is set aside before BMP (0) is stored.
    const int kept = settings.format;
    settings.format = ManualSnapItem::FORMAT_BMP;
    int rc = SysConfigAccess::Set(settings);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "SetSysConfig(2) with BMP failed: %d; the preview's pictures keep the stored format", rc);
    {
        // The dialog lives only in this block, so it is destroyed before the stored format is
        // written back.
        ManualSnap dialog(kept);
        wire(dialog);
        dialog.exec();
    }
    settings.format = kept;
    rc = SysConfigAccess::Set(settings);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "SetSysConfig(2) restoring format %d failed: %d", kept, rc);
}

void ManualSnap::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    // The signal is emitted after the base show, so the owner's pictures arrive while the dialog
    // is visible.
    emit start_Snap();
}

void ManualSnap::ShowRemarks()
{
    ui->framedown->setVisible(ui->JPEGbutton->isChecked());
}

void ManualSnap::OnGetSnapItem(QString& path)
{
    path = QDir::toNativeSeparators(path);
    // The folder is taken from the first picture only, and DeletePicture removes it at the end.
    if (m_strFolder.isEmpty())
        m_strFolder = path.left(path.lastIndexOf(QDir::separator()));
    auto* item = new ManualSnapItem(path);
    item->SetPicFormat(ui->BMPbutton->isChecked() ? ManualSnapItem::FORMAT_BMP : ManualSnapItem::FORMAT_JPEG);
    item->SetPicMarks(ui->remaksTextEdit->toPlainText());
    m_items.append(item);
    // Each row holds three tiles. The fourth picture finds m_nColumn at 3, so the table grows to
    // two rows and that tile goes to row 1, column 0.
    if (m_nColumn >= kColumns) {
        ++m_nRow;
        ui->tableWidget->setRowCount(m_nRow + 1);
        m_nColumn = 0;
    }
    // The table takes the tile as a cell widget, and the same pointer stays in m_items for the
    // bulk actions.
    ui->tableWidget->setCellWidget(m_nRow, m_nColumn, item);
    ++m_nColumn;
    connect(item, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetSelectAll(int)
{
    // Setting each tile's box fires that tile's stateChanged, so ticking all of them reaches
    // CheckSelectAll with Checked, which does nothing.
    const bool on = ui->SelectAllcheckBox->isChecked();
    for (ManualSnapItem* item : m_items)
        item->CheckBox()->setChecked(on);
}

void ManualSnap::CheckSelectAll(int state)
{
    if (state == Qt::Checked)
        return;
    // Unticks "Select All" without unticking every tile.
    disconnect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    ui->SelectAllcheckBox->setChecked(false);
    connect(ui->SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

void ManualSnap::on_btnsaveselected_clicked()
{
    const QString folder = ManualSnapItem::AskSaveFolder(this);
    if (folder.isEmpty())
        return;
    // total counts the ticked tiles and failed counts those whose save failed. With no failure no
    // message appears, and with no tile ticked nothing is saved.
    int total = 0;
    int failed = 0;
    for (ManualSnapItem* item : m_items) {
        if (!item->IsChecked())
            continue;
        ++total;
        if (!item->SavePic(folder))
            ++failed;
    }
    ManualSnapItem::ShowSaveFailures(failed, total);
}

void ManualSnap::OnSetItemFormat(bool)
{
    const bool bmp = ui->BMPbutton->isChecked();
    for (ManualSnapItem* item : m_items)
        item->SetPicFormat(bmp ? ManualSnapItem::FORMAT_BMP : ManualSnapItem::FORMAT_JPEG);
    ShowRemarks();
}

void ManualSnap::SetItemMarks()
{
    const QString remark = ui->remaksTextEdit->toPlainText();
    for (ManualSnapItem* item : m_items)
        item->SetPicMarks(remark);
}

void ManualSnap::DeletePicture()
{
    for (ManualSnapItem* item : m_items)
        item->DeleteOriginalImage();
    // A path that is missing or is not a directory is skipped.
    if (!m_strFolder.isEmpty() && QFileInfo(m_strFolder).isDir())
        QDir().rmdir(m_strFolder); // only when empty
}

#include "moc_manual_snap.cpp"
