/*
 * Implements the holiday date picker. The label and the stored date start at today and follow each
 * clicked calendar day, with month and day zero-padded to two digits; OK accepts and Cancel
 * closes.
 */
#include "recplan/add_holiday_dlg.h"

#include "ui_add_holiday_dlg.h"

AddHolidayDlg::AddHolidayDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddHolidayDlg)
{
    ui->setupUi(this);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->timeLable->setText(FormatDate(QDate::currentDate()));
    // Only a click on a day changes the date; paging months does not.
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    connect(this, &AddHolidayDlg::date_sig, ui->timeLable, &QLabel::setText);
}

AddHolidayDlg::~AddHolidayDlg()
{
    delete ui;
}

QString AddHolidayDlg::FormatDate(const QDate& date)
{
    // FormatDate also stores its result, so GetDate returns whatever was formatted last; a year is
    // not padded, so year 7 prints as 7.
    m_strDate = QStringLiteral("%1-%2-%3")
                    .arg(date.year())
                    .arg(date.month(), 2, 10, QLatin1Char('0'))
                    .arg(date.day(), 2, 10, QLatin1Char('0'));
    return m_strDate;
}

void AddHolidayDlg::setDate_slot()
{
    emit date_sig(FormatDate(ui->calendarWidget->selectedDate()));
}

void AddHolidayDlg::on_okBtn_clicked()
{
    accept();
}

void AddHolidayDlg::on_cancleBtn_clicked()
{
    // Cancel leaves the stored date as it is, so GetDate still returns the last clicked day after
    // a cancelled run.
    close();
}

#include "moc_add_holiday_dlg.cpp"
