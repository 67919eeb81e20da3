#pragma once
// "Alarm Details": one alarm record in full, read-only. The remark is shown
// as plain text, whatever it holds.

#include "kit/dialog_ex.h"
#include "records_alarm.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

class ALarmRecordHistoryDetailInfoDlg : public DialogEx {
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& bean, QWidget* parent = nullptr);

private slots:
    void on_hCloseBtn_clicked();

private:
    QLineEdit* AddRow(class QGridLayout* grid, int row, const char* labelName, const QString& label,
        const char* editName, const QString& value);
};
