#pragma once

#include <QFile>

#include <memory>

#include "kit/dialog_ex.h"

namespace Ui {
class LoginVerDlg;
}

class IHttpDownload;

// Offers a newer client version and downloads it into a folder the operator
// picks. exec() is accepted after a completed download, rejected otherwise.
class LoginVerDlg : public DialogEx {
    Q_OBJECT

public:
    explicit LoginVerDlg(QWidget* parent = nullptr);
    ~LoginVerDlg() override;

    void SetVersionInfo(const QString& version, const QString& url, bool show);
    // The file the download of the URL goes to: the folder of the dialog and
    // the URL's file name ("download" when it has none), made unique.
    QString MakeFileName(const QString& url) const;

    bool IsDownloading() const { return m_download != nullptr; }

public slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowse_clicked();
    void on_btnStop_clicked();
    void downloadProgress(qlonglong received, qlonglong total);
    void downloadFinished();
    void downloadReadyRead();
    // Closing stops a running download and removes its partial file.
    void reject() override;

private:
    void SetIdle();
    bool WritePending();
    void DropDownload();

    Ui::LoginVerDlg* ui;
    QString m_url;
    std::unique_ptr<IHttpDownload> m_download;
    QFile m_file;
};
