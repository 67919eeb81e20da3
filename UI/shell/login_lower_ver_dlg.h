#pragma once

#include "kit/dialog_ex.h"

namespace Ui {
class LoginLowerVerDlg;
}

// Tells the operator that the VMS is newer than this client. exec() gives 0
// for Download, 1 for Continue, 2 for Cancel or a closed dialog.
class LoginLowerVerDlg : public DialogEx {
    Q_OBJECT

public:
    enum Result { ResultDownload = 0, ResultContinue = 1, ResultCancel = 2 };

    explicit LoginLowerVerDlg(QWidget* parent = nullptr);
    ~LoginLowerVerDlg() override;

    // The version named in the notice.
    static QString VersionTag();

public slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnContinue_clicked();
    void OnCloseWindow() override;
    // Escape counts as Cancel, never as Download.
    void reject() override;

private:
    void Finish(int result);

    Ui::LoginLowerVerDlg* ui;
};
