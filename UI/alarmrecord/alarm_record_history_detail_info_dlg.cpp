#include "alarmrecord/alarm_record_history_detail_info_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "alarmrecord/alarm_vocabulary.h"

namespace {

const int kFieldWidth = 260;

// Up to the first zero byte, as UTF-8.
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

} // namespace

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& bean, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ALarmRecordHistoryDetailInfoDlg"));
    setWindowTitle(tr("Alarm Details"));
    resize(440, 467);
    setMinimumSize(440, 0);
    setMaximumSize(440, 622);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 40, 11, 11);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    AddRow(grid, 0, "label", tr("Alarm Type"), "alarmTypeEdit", AlarmVocabulary::GetAlarmTypeName(0, bean.alarmType, -1));
    AddRow(grid, 1, "label_2", tr("Device Name"), "deviceNameEdit", Text(bean.sourceName));
    AddRow(grid, 2, "label_4", tr("Alarm Time"), "alarmTimeEdit", Text(bean.alarmTime));
    AddRow(grid, 3, "label_5", tr("Alarm Status"), "alarmStatusEdit",
        AlarmVocabulary::GetCheckStatusText(bean.checkStatus != 0));
    AddRow(grid, 4, "label_6", tr("Acknowledged By"), "confirmUserEdit", Text(bean.checkUser));
    AddRow(grid, 5, "label_7", tr("Acknowledged At"), "confirmTimeEdit", Text(bean.checkTime));
    layout->addLayout(grid);

    auto* remarks = new QHBoxLayout;
    auto* labelColumn = new QVBoxLayout;
    auto* remarkLabel = new QLabel(tr("Remarks"), this);
    remarkLabel->setObjectName(QStringLiteral("label_9"));
    remarkLabel->setMinimumWidth(130);
    labelColumn->addWidget(remarkLabel);
    labelColumn->addStretch();
    auto* remarkEdit = new QTextEdit(this);
    remarkEdit->setObjectName(QStringLiteral("confirmDescTextEdit"));
    remarkEdit->setAcceptRichText(false);
    remarkEdit->setPlainText(Text(bean.remark)); // never read as markup
    remarkEdit->setEnabled(false);
    remarkEdit->setFixedWidth(kFieldWidth);
    remarks->addLayout(labelColumn);
    remarks->addWidget(remarkEdit);
    layout->addLayout(remarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked);
    close->setObjectName(QStringLiteral("btnOk"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

QLineEdit* ALarmRecordHistoryDetailInfoDlg::AddRow(QGridLayout* grid, int row, const char* labelName,
    const QString& label, const char* editName, const QString& value)
{
    auto* l = new QLabel(label, this);
    l->setObjectName(QLatin1String(labelName));
    auto* edit = new QLineEdit(value, this);
    edit->setObjectName(QLatin1String(editName));
    edit->setEnabled(false);
    edit->setFixedWidth(kFieldWidth);
    edit->setCursorPosition(0);
    grid->addWidget(l, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    close();
}
