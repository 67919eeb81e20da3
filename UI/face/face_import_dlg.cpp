/*
 * Imports face members into one library from a CSV file. The constructor starts a private QThread
 * and moves an ImportBackground worker onto it. Upload sends the library id and path to the worker
 * by a queued signal, and the worker reports progress, failed rows and messages back through
 * queued connections. m_bIdle is false from Upload until progress reaches 100 or the user stops
 * the import. RefreshLater tells the library page to hold its refreshes meanwhile and to refresh
 * when the run ends. The destructor stops a running import, then quits and joins the thread before
 * deleting the worker.
 */
#include "face/face_import_dlg.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QThread>

#include "face/face_lib_form.h"
#include "face/face_popups.h"
#include "face/import_background.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_import_dlg.h"

FaceImportDlg::FaceImportDlg(qint64 libId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceImportDlg)
    , m_libId(libId)
{
    ui->setupUi(this);
    ui->label_2->setObjectName(QStringLiteral("TipText"));
    ui->btnDownload->setObjectName(QStringLiteral("CommandBrowseBtn"));
    ui->lineEdit->setObjectName(QStringLiteral("Edit"));
    ui->btnUpload->setObjectName(QStringLiteral("btnFirst"));
    ui->horizontalScrollBar->setObjectName(QStringLiteral("UploadProcessBar"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));

    // Neither object has a parent; the destructor deletes both itself, after the thread has
    // finished.
    m_pThread = new QThread;
    m_pWorker = new ImportBackground;
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
    m_bIdle = true;
    ui->horizontalScrollBar->setRange(0, 100);
    ui->oProgress->hide();

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(7);
    table->setHorizontalHeaderLabels({ tr("Name"), tr("Gender"), tr("Date of Birth"), tr("Native Place"),
        tr("ID Type"), tr("ID No."), tr("Error Info") });
    // Six fixed widths for the data columns; the seventh, Error Info, stretches through
    // setStretchLastSection.
    const int widths[] = { 100, 70, 100, 90, 90, 120 };
    for (int col = 0; col < 6; ++col)
        table->setColumnWidth(col, widths[col]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);

    connect(m_pWorker, &ImportBackground::show_error_msg, this, &FaceImportDlg::OnShowImportMsg, Qt::QueuedConnection);
    connect(m_pWorker, &ImportBackground::show_failed_row, this, &FaceImportDlg::OnShowFailedRow, Qt::QueuedConnection);
    // Queued, never blocking: the teardown waits for the worker, which must not wait for the dialog.
    connect(m_pWorker, &ImportBackground::set_progress, this, &FaceImportDlg::OnSetProgress, Qt::QueuedConnection);
    connect(this, &FaceImportDlg::import_file, m_pWorker, &ImportBackground::OnImportFile, Qt::QueuedConnection);
    // Direct, so OnStopImport runs at once on the emitting thread rather than being queued to the
    // worker thread, whose event loop may be busy running the import.
    connect(this, &FaceImportDlg::SigStopImport, m_pWorker, &ImportBackground::OnStopImport, Qt::DirectConnection);
    connect(ui->btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
}

FaceImportDlg::~FaceImportDlg()
{
    // A running import is stopped, and the library page is released from its hold without a
    // refresh (refresh false).
    if (!m_bIdle) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    // quit only ends the thread's event loop, and wait blocks until the thread has finished. The
    // worker is deleted only after that.
    m_pThread->quit();
    m_pThread->wait();
    delete m_pWorker;
    delete m_pThread;
    delete ui;
}

void FaceImportDlg::SetFilePath(const QString& path)
{
    ui->lineEdit->setText(path);
}

void FaceImportDlg::on_btnBrowse_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select File"), QString(), tr("Import File(*.csv)"));
    if (path.isEmpty())
        return;
    QString converted;
    // A nonzero return from ConvertFolderPath means it failed, and the path from the file dialog
    // is then used as is.
    if (CCommonUtil::ConvertFolderPath(path, converted) != 0)
        converted = path;
    ui->lineEdit->setText(converted);
}

void FaceImportDlg::on_btnUpload_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        MyMessagBox::ShowMsg(2, tr("Please select the file to import."));
        return;
    }
    // Clears the failed rows of the previous run; OnShowImportMsg relies on an empty table to
    // judge a clean finish.
    ui->tableWidget->setRowCount(0);
    ui->btnBrowse->setEnabled(false);
    ui->btnUpload->setEnabled(false);
    ui->oProgress->show();
    ui->horizontalScrollBar->setValue(0);
    m_bIdle = false;
    // hold true: member-change events do not re-query the library page until the run ends.
    emit RefreshLater(true, true);
    emit import_file(m_libId, ui->lineEdit->text());
}

void FaceImportDlg::OnSetProgress(int progress)
{
    ui->horizontalScrollBar->setValue(progress);
    // Only 100 ends the run; any lower value just moves the bar.
    if (progress != 100)
        return;
    ui->oProgress->hide();
    ui->btnBrowse->setEnabled(true);
    ui->btnUpload->setEnabled(true);
    m_bIdle = true;
    // Releases the hold and asks the library page to re-query once.
    emit RefreshLater(false, true);
}

void FaceImportDlg::OnShowImportMsg(QString text)
{
    // Every row added is no failure: the end is information then.
    const bool clean = text == ImportBackground::tr("Import finished.") && ui->tableWidget->rowCount() == 0;
    facepop::Show(clean ? PopMsg::TYPE_INFO : PopMsg::TYPE_FAILURE, text);
}

void FaceImportDlg::OnShowFailedRow(CFaceInfo info, QString error)
{
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    // Cells follow the seven headers in order; native place joins country, province and city with
    // single spaces.
    const QString cells[] = { QString::fromStdString(info.name), FaceLibForm::GetGenderText(info.gender != 0),
        QString::fromStdString(info.birthDate),
        QStringLiteral("%1 %2 %3")
            .arg(QString::fromStdString(info.country), QString::fromStdString(info.province),
                QString::fromStdString(info.city)),
        FaceLibForm::GetIdTypeText(info.idType), QString::fromStdString(info.idNumber), error };
    for (int col = 0; col < 7; ++col)
        table->setItem(row, col, new QTableWidgetItem(cells[col]));
}

void FaceImportDlg::on_btnClose_clicked()
{
    if (m_bIdle) {
        reject();
        return;
    }
    // Any answer other than 1 leaves the dialog open and the import running.
    if (MyMessagBox::ShowMsg(1, tr("Closing the page will stop face data import. Continue?")) != 1)
        return;
    // Checked again because progress 100 can arrive while the modal message box runs its event
    // loop; in that case there is nothing left to stop.
    if (!m_bIdle) {
        emit SigStopImport();
        // refresh true, unlike the destructor, so the page re-queries and shows what was imported
        // before the stop.
        emit RefreshLater(false, true);
        m_bIdle = true; // stopped: the destructor has nothing left to stop
    }
    reject();
}

// Window-close requests take the same confirm-and-stop path as the Close button.
void FaceImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}

#include "moc_face_import_dlg.cpp"
