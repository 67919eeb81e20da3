#pragma once
// "Alarm Details": one alarm record in full, read-only. The remark is shown
// as plain text, whatever it holds.

#include "kit/dialog_ex.h"
#include "records_alarm.h"

namespace Ui {
class ALarmRecordHistoryDetailInfoDlg;
}

class ALarmRecordHistoryDetailInfoDlg : public DialogEx {
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& bean, QWidget* parent = nullptr);
    ~ALarmRecordHistoryDetailInfoDlg() override;

private slots:
    void on_hCloseBtn_clicked();

private:
    Ui::ALarmRecordHistoryDetailInfoDlg* ui;
};
