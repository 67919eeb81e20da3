#pragma once
// The customer-service contacts: hot line, QQ and WeChat accounts, technical support.

#include "kit/dialog_ex.h"

namespace Ui {
class CustomerServiceDlg;
}

class CustomerServiceDlg : public DialogEx {
    Q_OBJECT

public:
    explicit CustomerServiceDlg(QWidget* parent = nullptr);
    ~CustomerServiceDlg() override;

private:
    Ui::CustomerServiceDlg* ui;
};
