#pragma once
// Picks a holiday date in a calendar; the schedule editor reads the date
// text ("yyyy-MM-dd") after an accepted run.

#include <QDate>
#include <QString>

#include "kit/dialog_ex.h"

namespace Ui {
class AddHolidayDlg;
}

class AddHolidayDlg : public DialogEx {
    Q_OBJECT

public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);
    ~AddHolidayDlg() override;

    // The last clicked day, or today.
    QString GetDate() const { return m_strDate; }
    // The year as it is, month and day with two digits; stored as the date.
    QString FormatDate(const QDate& date);

signals:
    void date_sig(const QString& date);

private slots:
    void setDate_slot();
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AddHolidayDlg* ui;
    QString m_strDate;
};
