#pragma once

#include <QDateTimeEdit>

class CustomCalendar;

// Date-time edit that opens the pop-up calendar when clicked, above the edit
// unless told otherwise. Range 2001-01-01 00:00:00 to 2036-12-31 23:59:59.
class CustomDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit CustomDateTimeEdit(QWidget* parent = nullptr);

    void SetShowType(int showType);
    void SetTimeFormat(int format);
    void SetPopupAbove(bool above);

    CustomCalendar* Calendar() const { return m_calendar; }

public slots:
    void OnEditDateChanged(QDate date);
    void OnSelectedDateTime(QDateTime dateTime);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomCalendar* m_calendar;
    bool m_popupAbove = true;
    int m_showType = 0;
};
