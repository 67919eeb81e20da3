#pragma once
// The "Device Info" prompt for one user name and password of a batch of
// discovered devices, asked when none is remembered.

#include "kit/dialog_ex.h"

namespace Ui {
class Dev_AddEncodeInfo;
}

class Dev_AddEncodeInfo : public DialogEx {
    Q_OBJECT

public:
    explicit Dev_AddEncodeInfo(QWidget* parent = nullptr);
    ~Dev_AddEncodeInfo() override;

    // Filled by OK.
    QString m_strUserName;
    QString m_strPassword;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Dev_AddEncodeInfo* ui;
};
