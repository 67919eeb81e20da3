#pragma once
// "Add Card": gives a person a new access card by its number. The dialog adds
// the card itself and is accepted only once the service took it.

#include "kit/dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class AccessCtrlCardDlg;
}

class AccessCtrlCardDlg : public DialogEx {
    Q_OBJECT

public:
    AccessCtrlCardDlg(COMMON_ID personId, const QString& name, QWidget* parent = nullptr);
    ~AccessCtrlCardDlg() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AccessCtrlCardDlg* ui;
    COMMON_ID m_personId;
};
