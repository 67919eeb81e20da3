/*
 * Downloads the new client into a folder the operator picks. Download makes a unique target file,
 * loads the download module's entry point and starts a download with three callbacks. readyRead
 * appends the arriving bytes, progress moves the bar, and finished writes the rest, then either
 * accepts or reports the failure and removes the file. A non-null m_download marks a running
 * download. SetIdle brings back the idle buttons, and DropDownload discards a running download and
 * its partial file.
 */
#include "shell/login_ver_dlg.h"

#include <QFileDialog>
#include <QLibrary>
#include <QUrl>

#include "kit/my_messag_box.h"
#include "service_manager.h"
#include "shell/http_download_module.h"
#include "ui_login_ver_dlg.h"

namespace {

// Loaded once and kept: a download of the module may outlive its dialog
// until the event loop deletes it.
StartHttpDownloadFn DownloadModuleEntry()
{
    // Static, so it stays loaded after the dialog. resolve() loads the library when it is not yet
    // loaded, so a failed load is tried again on each call.
    static QLibrary module(CCommonUtil::GetModulePath() + QLatin1String(kDownloadModule));
    const auto start = reinterpret_cast<StartHttpDownloadFn>(module.resolve(kStartHttpDownload));
    if (!start)
        ORVANE_LOG(4, "Download module not loaded: %s", qUtf8Printable(module.errorString()));
    return start;
}

} // namespace

LoginVerDlg::LoginVerDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginVerDlg)
{
    ui->setupUi(this);
    ui->lineEdit->setText(CCommonUtil::GetModulePath());
    ui->progressBar->hide();
    ui->btnStop->hide();

    ui->btnDownload->setObjectName(QStringLiteral("btnOk"));
    ui->btnStop->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnBrowse->setObjectName(QStringLiteral("btnPublicNomal"));
    ui->frame->setObjectName(QStringLiteral("UpgradeFrame"));
    ui->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
}

LoginVerDlg::~LoginVerDlg()
{
    DropDownload();
    delete ui;
}

void LoginVerDlg::DropDownload()
{
    // With no running download the file is kept. This is how a finished download survives the
    // destructor.
    if (!m_download)
        return;
    // A download cut short leaves no partial file behind and reports nothing.
    m_download.reset();
    m_file.close();
    m_file.remove();
}

void LoginVerDlg::reject()
{
    DropDownload();
    // Resets the buttons so a reopened dialog starts idle.
    SetIdle();
    DialogEx::reject();
}

void LoginVerDlg::SetVersionInfo(const QString& version, const QString& url, bool show)
{
    ui->label->setText(
        tr("A new version (%1) of client software is available. Please download and install.").arg(version));
    m_url = url;
    ui->label->setVisible(show);
}

void LoginVerDlg::on_btnBrowse_clicked()
{
    QString folder = QFileDialog::getExistingDirectory(
        this, tr("Download Path"), ui->lineEdit->text(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // MakeFileName joins the folder text and the file name directly, so the folder needs its
    // trailing slash.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ui->lineEdit->setText(folder);
}

QString LoginVerDlg::MakeFileName(const QString& url) const
{
    // Example: ".../pkg/client.tar.gz" gives the name "client.tar.gz". The dot split then gives
    // base folder + "client.tar" and ext ".gz".
    const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // The name comes from the server: nothing that climbs out of the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");

    // Split at the name's own last dot, never at one in the folder.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = ui->lineEdit->text() + name;
    QString ext;
    // dot > 0 keeps a name like ".hidden" whole, with no extension.
    if (dot > 0) {
        base = ui->lineEdit->text() + name.left(dot);
        ext = name.mid(dot);
    }
    // The returned unique name comes without the extension, so ext is appended again.
    const std::string unique = CCommonUtil::GenSameFileName(base.toUtf8().toStdString(), ext.toUtf8().toStdString());
    return QString::fromUtf8(unique.c_str()) + ext;
}

void LoginVerDlg::on_btnDownload_clicked()
{
    const QUrl url(m_url, QUrl::TolerantMode);
    m_file.setFileName(MakeFileName(m_url));
    // The file is opened before anything starts, so an unwritable folder starts no download.
    if (!m_file.open(QIODevice::WriteOnly)) {
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
            tr("You have no write permission to the directory. Please choose a different path."));
        return;
    }

    const StartHttpDownloadFn start = DownloadModuleEntry();
    if (!start) {
        // Removes the empty file just created.
        m_file.close();
        m_file.remove();
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, tr("Failed to download."));
        return;
    }
    HttpDownloadEvents events;
    events.progress = [this](qint64 received, qint64 total) { downloadProgress(received, total); };
    events.readyRead = [this] { downloadReadyRead(); };
    events.finished = [this] { downloadFinished(); };
    m_download.reset(start(url, events));

    ui->btnBrowse->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->btnStop->show();
    ui->btnDownload->hide();
    ui->btnCancel->hide();
}

bool LoginVerDlg::WritePending()
{
    // Writes everything buffered. It is true only when every byte was written, which includes an
    // empty read.
    const QByteArray data = m_download->ReadAll();
    if (m_file.write(data) == data.size())
        return true;
    ORVANE_LOG(4, "cannot write %s: %s", qUtf8Printable(m_file.fileName()), qUtf8Printable(m_file.errorString()));
    return false;
}

void LoginVerDlg::downloadReadyRead()
{
    // A short write must not end as a completed download.
    if (m_download && !WritePending())
        m_download->Abort();
}

void LoginVerDlg::downloadProgress(qlonglong received, qlonglong total)
{
    if (total > 0) {
        // Example: 512 of 2048 bytes gives 25. A negative (unknown) total leaves the bar as it is.
        ui->progressBar->setValue(static_cast<int>(received * 100 / total));
        ui->progressBar->repaint();
    } else if (total == 0) {
        ORVANE_LOG(4, "Total byte is 0");
    }
}

void LoginVerDlg::downloadFinished()
{
    if (!m_download)
        return;
    // Failed() is checked first, so the bytes of a failed download are never written. The error is
    // read before the reset destroys the download.
    const bool ok = !m_download->Failed() && WritePending();
    const QString error = m_download->ErrorString();
    m_file.close();
    m_download.reset();

    if (!ok) {
        ORVANE_LOG(4, "download of %s failed: %s", qUtf8Printable(m_url), qUtf8Printable(error));
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, tr("Failed to download."));
        m_file.remove();
        SetIdle();
        return;
    }
    // Reached with m_download already reset, so a later DropDownload keeps the completed file.
    accept();
}

void LoginVerDlg::on_btnStop_clicked()
{
    // Only asks for an abort. The partial file is removed later by downloadFinished or
    // DropDownload.
    if (m_download)
        m_download->Abort();
    SetIdle();
}

void LoginVerDlg::on_btnCancel_clicked()
{
    // Cancel uses the same path as Escape and closing.
    reject();
}

void LoginVerDlg::SetIdle()
{
    ui->btnBrowse->setEnabled(true);
    ui->btnDownload->show();
    ui->btnCancel->show();
    ui->progressBar->hide();
    ui->btnStop->hide();
}

#include "moc_login_ver_dlg.cpp"
