/*
 * One tile of the snapshot preview shows a thumbnail, the picture's name and folder, a tick box,
 * and buttons to save or copy. On creation the tile writes a full-quality JPEG copy beside the
 * picture. After that, the chosen format only decides which of the two files, the original or the
 * copy, m_strCurPath names. Saving and copying first write the remark into a JPEG, and
 * DeleteOriginalImage removes both files when the preview closes.
 */
#include "video/manual_snapitem.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "common/sys_config_access.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_manual_snapitem.h"
#include "common/whole_file.h"

namespace {

// The JPEG copy lies beside the picture under the picture's name.
QString JpegCopyPath(const QString& path)
{
    const QFileInfo info(path);
    // For example, on Windows D:\snaps\cam\p.bmp gives D:\snaps\cam\p.jpg.
    return QDir::toNativeSeparators(info.dir().filePath(info.completeBaseName() + QStringLiteral(".jpg")));
}

// The name of the folder two levels above the picture.
QString FolderName(const QString& path)
{
    const QChar sep = QDir::separator();
    QString up = path.left(path.lastIndexOf(sep));
    up = up.left(up.lastIndexOf(sep));
    // For example, D:\snaps\cam\day\p.bmp is cut to D:\snaps\cam\day, then to D:\snaps\cam, which
    // gives cam. It splits on native separators, so the caller passes a path that is already
    // converted.
    return up.mid(up.lastIndexOf(sep) + 1);
}

} // namespace

ManualSnapItem::ManualSnapItem(const QString& path, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ManualSnapItem)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FrameImageItem"));
    ui->btnsave->setObjectName(QStringLiteral("SnapSave"));
    ui->btncopy->setObjectName(QStringLiteral("SnapCopy"));
    m_pCheck = new QCheckBox(this);
    // The tick box is a child placed over the tile's top-left corner and is not part of the form.
    m_pCheck->move(30, 30);
    m_pCheck->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));

    m_strPath = path;
    m_strCurPath = QDir::toNativeSeparators(path);
    const QImage picture(m_strCurPath);
    if (!picture.isNull())
        ui->labelpic->setPixmap(
            QPixmap::fromImage(picture.scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    QFont bold(QStringLiteral("Microsoft YaHei"), 10);
    bold.setBold(true);
    ui->label->setFont(bold);

    // An unreadable picture gets no copy.
    const QString jpeg = JpegCopyPath(m_strCurPath);
    if (!picture.isNull()) {
        // The copy is written at quality 100. m_strJpegPath stays empty when the write fails, so a
        // later switch to JPEG leaves no current path and SavePic returns false for this tile.
        if (wholefile::SaveImage(picture, jpeg, "JPG", 100))
            m_strJpegPath = jpeg;
        else
            ORVANE_LOG(4, "Cannot write the JPEG copy [%s]", qUtf8Printable(jpeg));
    }

    const int sep = m_strCurPath.lastIndexOf(QDir::separator());
    // This drops the last four characters, the extension with its dot, so p01.bmp shows as p01.
    ui->labelpicname->setText(m_strCurPath.mid(sep + 1, m_strCurPath.size() - sep - 5));
    ui->label->setText(FolderName(m_strCurPath));
    connect(m_pCheck, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);
}

ManualSnapItem::~ManualSnapItem()
{
    delete ui;
}

bool ManualSnapItem::IsChecked() const
{
    return m_pCheck->isChecked();
}

void ManualSnapItem::CheckedChanged(int state)
{
    if (state == Qt::Checked)
        ui->frame->setStyleSheet(QStringLiteral("QFrame#FrameImageItem{border: 1px solid #FF9933;}"));
    else
        ui->frame->setStyleSheet(QStringLiteral(
            "QFrame#FrameImage{border: 1px solid #CCCCCC;}QFrame#FrameImage::hover{border: 1px solid #FF9933;}"));
    // ManualSnap listens to this signal to untick Select All.
    emit Checked_Changed(state);
}

void ManualSnapItem::SetPicFormat(int format)
{
    m_nFormat = format;
    // BMP points back to the original file and JPEG points to the copy made at creation, so no
    // file is rewritten here.
    m_strCurPath = format == FORMAT_JPEG ? m_strJpegPath : QDir::toNativeSeparators(m_strPath);
}

void ManualSnapItem::SetPicMarks(QString remark)
{
    m_strRemark = remark;
}

void ManualSnapItem::WriteRemark()
{
    // Only a non-empty remark on a JPEG is written, into the file at m_strCurPath, which is the
    // copy. Both strings are passed as local 8-bit text.
    if (m_strRemark.isEmpty() || m_nFormat != FORMAT_JPEG || m_strCurPath.isEmpty())
        return;
    const int rc = CServiceManager::GetInstance()->SetImageMarks(
        m_strRemark.toLocal8Bit().toStdString(), m_strCurPath.toLocal8Bit().toStdString());
    if (rc != SVC_OK)
        ORVANE_LOG(4, "SetImageMarks [%s] failed: %d", qUtf8Printable(m_strCurPath), rc);
}

bool ManualSnapItem::SavePic(QString folder)
{
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isDir()) {
        ORVANE_LOG(4, "File [%s] not exist", qUtf8Printable(folder));
        return false;
    }
    if (m_strCurPath.isEmpty())
        return false;
    // The remark goes into the JPEG before copying, so the saved file carries it; a failed remark
    // write is logged and does not stop the save.
    WriteRemark();
    const QString name = QFileInfo(m_strCurPath).fileName();
    // The file keeps its own name in the target folder.
    const QString target = dir.absoluteFilePath() + QDir::separator() + name;
    if (!wholefile::Copy(m_strCurPath, target)) {
        ORVANE_LOG(4, "Cannot copy [%s] to [%s]", qUtf8Printable(m_strCurPath), qUtf8Printable(target));
        return false;
    }
    return true;
}

void ManualSnapItem::ShowSaveFailures(int failed, int total)
{
    if (failed <= 0)
        return;
    // For example, 2 failures out of 5 ticked pictures show "Failed to save 2 of 5 pictures."
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to save %1 of %2 pictures.").arg(failed).arg(total)));
}

QString ManualSnapItem::AskSaveFolder(QWidget* parent)
{
    CSnapshotParam settings;
    // A failed read is logged and the folder dialog still opens, starting from whatever imgPath
    // holds.
    const int rc = SysConfigAccess::Get(settings);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "GetSysConfig(2) failed: %d", rc);
    // This returns an empty string when the operator cancels, and both callers then save nothing.
    return QFileDialog::getExistingDirectory(
        parent, tr("Save"), QString::fromStdString(settings.imgPath), QFileDialog::ShowDirsOnly);
}

void ManualSnapItem::on_btnsave_clicked()
{
    const QString folder = AskSaveFolder(this);
    if (!folder.isEmpty())
        ShowSaveFailures(SavePic(folder) ? 0 : 1, 1);
}

void ManualSnapItem::on_btncopy_clicked()
{
    // The remark is written first, so the clipboard image is read from the marked JPEG.
    WriteRemark();
    QApplication::clipboard()->setImage(QImage(m_strCurPath));
}

void ManualSnapItem::DeleteOriginalImage()
{
    // Both the JPEG copy and the original are deleted. Empty paths and files that are already gone
    // are skipped, and a failed removal is only logged.
    for (const QString& file : { m_strJpegPath, m_strPath }) {
        if (!file.isEmpty() && QFile::exists(file) && !QFile::remove(file))
            ORVANE_LOG(4, "Cannot delete [%s]", qUtf8Printable(file));
    }
}

#include "moc_manual_snapitem.cpp"
