/*
 * Modal progress dialog. The bar adds up increments clamped to its range, OnProgressEnd fills it
 * and accepts, and any other non-spontaneous hide before the end emits close_dialog(false).
 * m_bEnded and m_bStopReported make the end and the stop report happen once each.
 */
#include "kit/progress_bar_dialog.h"

#include <QHideEvent>

#include "ui_progress_bar_dialog.h"

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int maximum)
    : DialogEx(parent)
    , ui(new Ui::ProgressBarDialog)
{
    ui->setupUi(this);
    // A negative maximum becomes 0.
    ui->progressBar->setMaximum(qMax(0, maximum));
    setWindowTitle(tr("Progress"));
    ui->progressBar->setValue(0);
    ui->btnStopSearch->setObjectName(QStringLiteral("btnOk"));
    ui->frame_4->setObjectName(QStringLiteral("PanelBackground8"));
}

ProgressBarDialog::~ProgressBarDialog()
{
    delete ui;
}

int ProgressBarDialog::GetValue() const
{
    return ui->progressBar->value();
}

int ProgressBarDialog::GetMaximum() const
{
    return ui->progressBar->maximum();
}

void ProgressBarDialog::OnChangeProgress(int iProgress)
{
    // Reports that arrive after the end are ignored.
    if (m_bEnded)
        return;
    // In 64 bits so that a huge report cannot wrap around.
    const qint64 next = qint64(ui->progressBar->value()) + iProgress;
    // Example: value 90, maximum 100 and +25 gives 115, clamped to 100; -200 gives 0.
    ui->progressBar->setValue(int(qBound<qint64>(0, next, ui->progressBar->maximum())));
}

void ProgressBarDialog::OnProgressEnd()
{
    if (m_bEnded)
        return;
    // Set before accept(), so the hide that accept() causes finds m_bEnded and reports no stop.
    m_bEnded = true;
    ui->progressBar->setValue(ui->progressBar->maximum());
    accept();
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    reject();
}

void ProgressBarDialog::ReportStopped()
{
    if (m_bEnded || m_bStopReported)
        return;
    m_bStopReported = true;
    emit close_dialog(false);
}

void ProgressBarDialog::hideEvent(QHideEvent* event)
{
    // Every way of closing early ends here: Stop, the close button, Escape.
    if (!event->spontaneous())
        ReportStopped();
    DialogEx::hideEvent(event);
}

#include "moc_progress_bar_dialog.cpp"
