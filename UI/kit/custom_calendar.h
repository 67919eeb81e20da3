#pragma once
// The client's calendar: a title bar (previous, year, month, next), a month
// grid with recording-day marks or a page of twelve month or year buttons,
// and an optional time bar. Dates lie between 2001-01-01 and 2036-12-31.

#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include "service_manager.h"

class QPushButton;

namespace Ui {
class CustomCalendar;
}

// Month grid that paints every day cell itself and marks the days of a
// month recording-status answer (status 1 red, status 2 blue).
class CalendarPlayback : public QCalendarWidget {
    Q_OBJECT
public:
    explicit CalendarPlayback(QWidget* parent = nullptr);
    ~CalendarPlayback() override;

    // Keeps a copy; the caller's record may go away afterwards.
    void SetRecMonthResult(const CRecMonthResult& oRecMonthResult);
    void ClearRecMonthResult();

    // Fill of the inner square of a day: the cell background when unmarked.
    QColor MarkColor(const QDate& date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    CRecMonthResult m_recMonthResult;
};

class CustomCalendar : public QWidget {
    Q_OBJECT
public:
    enum { kMinYear = 2001, kMaxYear = 2036 };
    enum Page { DayPage = 0, MonthPage = 1, YearPage = 2 };

    explicit CustomCalendar(QWidget* parent = nullptr);
    ~CustomCalendar() override;

    static QDate MinimumDate() { return QDate(kMinYear, 1, 1); }
    static QDate MaximumDate() { return QDate(kMaxYear, 12, 31); }

    // 0 pick a date, 1 pick and close, 2 date and time with OK, 3 pick a month.
    void SetShowType(int showType);
    int GetShowType() const { return m_showType; }
    int GetCurrentPageType() const { return m_currentPage; }
    // 1 "HH:mm", 2 "HH", otherwise "HH:mm:ss".
    void SetTimeFormat(int format);
    void SetDateTime(const QDateTime& dateTime);
    // As SetDateTime; a year outside the range is replaced by today at 00:00:00.
    void SetDateTimeChecked(const QDateTime& dateTime);
    QDate GetSelectedDate() const;
    void GetCurrentPage(int* lYear, int* lMonth) const;
    void SetRecMonthResult(const CRecMonthResult& oRecMonthResult);
    void ClearRecMonthResult();
    void SetTimeFrameVisible(bool visible);

    static bool CanGoPreviousMonth(int year, int month);
    static bool IsLastMonth(int year, int month);
    // Year page (0 to 2) that holds a year; logs and gives 0 for years before the range.
    static int GetYearPage(int year);

signals:
    void selection_changed(QDate oDate);
    void calendar_clicked(QDate oDate);
    void selected_datetime(QDateTime);
    void currentpage_changed(int lYear, int lMonth);

private slots:
    void OnBtnPreClicked();
    void OnBtnNextClicked();
    void OnCurCalendarPageChanged(int year, int month);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(QDate date);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnBtn1Click();
    void OnBtn2Click();
    void OnBtn3Click();
    void OnBtn4Click();
    void OnBtn5Click();
    void OnBtn6Click();
    void OnBtn7Click();
    void OnBtn8Click();
    void OnBtn9Click();
    void OnBtn10Click();
    void OnBtn11Click();
    void OnBtn12Click();

private:
    int GetMonthByName(const QString& text) const;
    void ShowYearPage(int page);
    void ShowMonthNames();
    void OnPageButtonClicked(const QString& text);
    QList<QPushButton*> PageButtons() const;

    Ui::CustomCalendar* ui;
    QStringList m_monthNames;
    int m_showType = 0;
    int m_currentPage = DayPage;
};
