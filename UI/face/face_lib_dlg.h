#pragma once
// "Face Library": a new library's name, or a library renamed.

#include "kit/dialog_ex.h"
#include "records_face.h"

namespace Ui {
class FaceLibDlg;
}

class FaceLibDlg : public DialogEx {
    Q_OBJECT

public:
    FaceLibDlg(const CFaceLibInfo& info, QWidget* parent = nullptr);
    ~FaceLibDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceLibDlg* ui;
    CFaceLibInfo m_info;
    bool m_bAdd = false;
};
