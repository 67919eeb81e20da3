#pragma once
// "Log Details": time, user and description of one operation-log row.

#include "kit/dialog_ex.h"

namespace Ui {
class LogDetailInfoDlg;
}

class LogDetailInfoDlg : public DialogEx {
    Q_OBJECT

public:
    explicit LogDetailInfoDlg(QWidget* parent = nullptr);
    ~LogDetailInfoDlg() override;

    void SetLogInfo(const QString& time, const QString& user, const QString& description);

public slots:
    void on_pushButton_clicked();

private:
    Ui::LogDetailInfoDlg* ui;
    QString m_time;
    QString m_user;
    QString m_description;
};
