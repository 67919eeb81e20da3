#pragma once
// "Import Data": members of a library from a CSV file with their photos,
// imported on a worker thread; failed rows are listed with the reason.
// Closing during an import stops it; the dialog never waits for a worker
// that waits for it.

#include "kit/dialog_ex.h"
#include "records_face.h"

class QThread;
class ImportBackground;

namespace Ui {
class FaceImportDlg;
}

class FaceImportDlg : public DialogEx {
    Q_OBJECT

public:
    FaceImportDlg(qint64 libId, QWidget* parent = nullptr);
    ~FaceImportDlg() override;

    bool IsIdle() const { return m_bIdle; }
    // The path field (tests and the browse button).
    void SetFilePath(const QString& path);

signals:
    void download_template();
    void RefreshLater(bool hold, bool refresh = true);
    void SigStopImport();
    void import_file(qint64 libId, QString fileName);

public slots:
    void OnCloseWindow() override;

private slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnShowImportMsg(QString text);
    void OnShowFailedRow(CFaceInfo info, QString error);
    void OnSetProgress(int progress);

private:
    Ui::FaceImportDlg* ui;
    QThread* m_pThread = nullptr;
    ImportBackground* m_pWorker = nullptr;
    qint64 m_libId;
    bool m_bIdle = true;
};
