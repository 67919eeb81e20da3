#pragma once
// Small modal progress dialog for a job that runs elsewhere. The job reports
// increments through OnChangeProgress and its end through OnProgressEnd; a
// dialog closed before the end (Stop, close button, Escape) reports
// close_dialog(false) once.

#include "kit/dialog_ex.h"

namespace Ui {
class ProgressBarDialog;
}

class ProgressBarDialog : public DialogEx {
    Q_OBJECT

public:
    ProgressBarDialog(QWidget* parent, int maximum);
    ~ProgressBarDialog() override;

    int GetValue() const;
    int GetMaximum() const;

signals:
    // The dialog closed before the job's end report; emitted with false only.
    void close_dialog(bool bSucceed);

public slots:
    // One report: an increment; the bar stays within 0 and the maximum.
    void OnChangeProgress(int iProgress);
    // The job is done: fills the bar and closes the dialog with Accepted.
    void OnProgressEnd();

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_btnStopSearch_clicked();

private:
    void ReportStopped();

    Ui::ProgressBarDialog* ui;
    bool m_bEnded = false;
    bool m_bStopReported = false;
};
