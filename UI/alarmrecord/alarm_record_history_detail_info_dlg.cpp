/*
 * Fills the read-only details dialog from one alarm record. Each field is turned into a QString
 * and put into its edit with the cursor at the start. The close button closes the dialog.
 */
#include "alarmrecord/alarm_record_history_detail_info_dlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "alarmrecord/alarm_vocabulary.h"
#include "ui_alarm_record_history_detail_info_dlg.h"

namespace {

// Up to the first zero byte, as UTF-8.
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

void Show(QLineEdit* edit, const QString& value)
{
    edit->setText(value);
    // Putting the cursor at 0 makes a text longer than the edit show its beginning instead of its
    // end.
    edit->setCursorPosition(0);
}

} // namespace

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& bean, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ALarmRecordHistoryDetailInfoDlg)
{
    // setupUi connects on_hCloseBtn_clicked by the form's object name, so the rename below has to
    // come after it.
    ui->setupUi(this);
    // The style sheet's name; the by-name slot stays with the form's name.
    ui->hCloseBtn->setObjectName(QStringLiteral("btnOk"));
    Show(ui->alarmTypeEdit, AlarmVocabulary::GetAlarmTypeName(0, bean.alarmType, -1));
    Show(ui->deviceNameEdit, Text(bean.sourceName));
    Show(ui->alarmTimeEdit, Text(bean.alarmTime));
    // Any nonzero checkStatus counts as acknowledged, so a status of 2 reads the same as 1.
    Show(ui->alarmStatusEdit, AlarmVocabulary::GetCheckStatusText(bean.checkStatus != 0));
    Show(ui->confirmUserEdit, Text(bean.checkUser));
    Show(ui->confirmTimeEdit, Text(bean.checkTime));
    ui->confirmDescTextEdit->setPlainText(Text(bean.remark)); // never read as markup
}

ALarmRecordHistoryDetailInfoDlg::~ALarmRecordHistoryDetailInfoDlg()
{
    delete ui;
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    close();
}

#include "moc_alarm_record_history_detail_info_dlg.cpp"
