// CustomCalendar and its month grid: ranges, pages, show types and day marks.
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include "kit/custom_calendar.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Looks up a button by object name. It returns nullptr when there is none, and the callers
// dereference the result without a check.
QPushButton* Button(const CustomCalendar& cal, const char* name)
{
    return cal.findChild<QPushButton*>(QLatin1String(name));
}

QString YearText(const CustomCalendar& cal)
{
    return Button(cal, "btnYearInCalendar")->text();
}
QString MonthText(const CustomCalendar& cal)
{
    return Button(cal, "btnMonthInCalendar")->text();
}

// The texts of every button named "BtnCustomDate", in findChildren order. The month page shows
// month names this way and the year page shows twelve years.
QStringList PageButtonTexts(const CustomCalendar& cal)
{
    QStringList texts;
    const QList<QPushButton*> buttons = cal.findChildren<QPushButton*>(QStringLiteral("BtnCustomDate"));
    for (QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

// The first such button whose text matches, or nullptr.
QPushButton* PageButtonWithText(const CustomCalendar& cal, const QString& text)
{
    const QList<QPushButton*> buttons = cal.findChildren<QPushButton*>(QStringLiteral("BtnCustomDate"));
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Map keys are day numbers counted from 1 and are stored at dayStatus[day - 1]; for example, {31,
// 2} sets dayStatus[30] to 2.
CRecMonthResult MonthResult(int year, int month, const QMap<int, int>& statuses)
{
    CRecMonthResult result;
    result.year = year;
    result.month = month;
    for (auto it = statuses.begin(); it != statuses.end(); ++it)
        result.dayStatus[it.key() - 1] = it.value();
    return result;
}

// How many lines of the diagnostic log contain the text.
int LogCount(const QString& text)
{
    // The folder name is appended with no separator, so ORVANE_DATA_DIR must end in one.
    const QDir dir(qEnvironmentVariable("ORVANE_DATA_DIR") + QStringLiteral("log"));
    int count = 0;
    for (const QString& name : dir.entryList({ QStringLiteral("*.log") }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Counts matching lines across all .log files. Because the logs persist between tests, the
        // callers compare the count before and after an action rather than testing an absolute
        // value.
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (QString::fromUtf8(line).contains(text))
                ++count;
        }
    }
    return count;
}

// Exposes the cell painting for pixel checks.
class PaintableGrid : public CalendarPlayback {
public:
    // Paints one day into a 40x30 black image through the protected paintCell, so tests can read
    // single pixels.
    QImage Cell(const QDate& date) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        paintCell(&painter, image.rect(), date);
        return image;
    }
};

// Clicks day 15 of the shown month on the grid (unique in a month page).
void ClickDay15(CustomCalendar& cal)
{
    auto* grid = cal.findChild<CalendarPlayback*>();
    // "qt_calendar_calendarview" is the object name of the calendar widget's internal table view.
    auto* table = grid->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(table);
    QAbstractItemModel* model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex idx = model->index(r, c);
            if (idx.data().toString() == QLatin1String("15")) {
                // The click lands on the centre of the cell's visual rect, in viewport
                // coordinates.
                QTest::mouseClick(
                    table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(idx).center());
                return;
            }
        }
    }
    // QFAIL here ends only this helper, so the caller has to check for the failure itself.
    QFAIL("day 15 not found");
}

} // namespace

class TestCustomCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void dayPageEnds_data();
    void dayPageEnds();
    void monthPageYearRange_data();
    void monthPageYearRange();
    void yearPages_data();
    void yearPages();
    void pickMonthPagesTheGrid();
    void showTypeMonthPicks_data();
    void showTypeMonthPicks();
    void dayClickByShowType_data();
    void dayClickByShowType();
    void okEmitsDateAndTime();
    void setDateTimeChecked_data();
    void setDateTimeChecked();
    void weekHeaderFollowsFirstDay_data();
    void weekHeaderFollowsFirstDay();
    void gridRangeAndNavigation();
    void markColours_data();
    void markColours();
    void paintedCell_data();
    void paintedCell();
    void clearRemovesMarks();
    void unknownMonthNameFallsBackToJanuary();
    void yearPageOfYear_data();
    void yearPageOfYear();

private:
    QLocale m_savedLocale;
};

void TestCustomCalendar::initTestCase()
{
    // The locale is fixed to US English so that the title and page buttons show "Jan", "Feb" and
    // so on, and it is restored once the whole suite has run.
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCustomCalendar::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TestCustomCalendar::dayPageEnds_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("moves");

    // The day pages run from January 2001 to December 2036. A step past either end keeps the page
    // and emits no page change, while December 2020 steps across the year to January 2021.
    QTest::newRow("Jan 2001 previous stays") << QDate(2001, 1, 10) << false << "2001"
                                             << "Jan" << false;
    QTest::newRow("Feb 2001 previous") << QDate(2001, 2, 10) << false << "2001"
                                       << "Jan" << true;
    QTest::newRow("Dec 2036 next stays") << QDate(2036, 12, 10) << true << "2036"
                                         << "Dec" << false;
    QTest::newRow("Nov 2036 next") << QDate(2036, 11, 10) << true << "2036"
                                   << "Dec" << true;
    QTest::newRow("Dec 2020 next") << QDate(2020, 12, 10) << true << "2021"
                                   << "Jan" << true;
}

void TestCustomCalendar::dayPageEnds()
{
    QFETCH(QDate, start);
    QFETCH(bool, next);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(bool, moves);

    CustomCalendar cal;
    cal.SetDateTime(QDateTime(start, QTime(1, 2, 3)));
    // The spy is created after SetDateTime, so only the click's page change is counted.
    QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);
    QTest::mouseClick(Button(cal, next ? "btnMonthNext" : "btnMonthPrevious"), Qt::LeftButton);
    QCOMPARE(YearText(cal), year);
    QCOMPARE(MonthText(cal), month);
    QCOMPARE(pages.count(), moves ? 1 : 0);
}

void TestCustomCalendar::monthPageYearRange_data()
{
    QTest::addColumn<int>("startYear");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("year");

    // On the month page, previous and next change the year shown in the title, which is held to
    // 2001 through 2036; for example, twenty clicks from 2030 stop at 2036.
    QTest::newRow("2001 previous stays") << 2001 << false << 1 << "2001";
    QTest::newRow("2003 previous twice") << 2003 << false << 2 << "2001";
    QTest::newRow("2003 previous past the start") << 2003 << false << 5 << "2001";
    QTest::newRow("2030 next counts up to 2036") << 2030 << true << 20 << "2036";
    QTest::newRow("2036 next stays") << 2036 << true << 1 << "2036";
}

void TestCustomCalendar::monthPageYearRange()
{
    QFETCH(int, startYear);
    QFETCH(bool, next);
    QFETCH(int, clicks);
    QFETCH(QString, year);

    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(startYear, 5, 5), QTime()));
    QTest::mouseClick(Button(cal, "btnMonthInCalendar"), Qt::LeftButton);
    QCOMPARE(cal.GetCurrentPageType(), int(CustomCalendar::MonthPage));
    // The month page always starts with January.
    QCOMPARE(PageButtonTexts(cal).first(), QStringLiteral("Jan"));
    QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(Button(cal, next ? "btnMonthNext" : "btnMonthPrevious"), Qt::LeftButton);
    QCOMPARE(YearText(cal), year);
    // Only the title changes until a month is picked.
    QCOMPARE(pages.count(), 0);
    // The date chosen before opening the month page is kept.
    QCOMPARE(cal.GetSelectedDate(), QDate(startYear, 5, 5));
}

void TestCustomCalendar::yearPages_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("clicksNext");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("logged");

    // Each year page holds twelve years: page 0 is 2001 to 2012, page 1 is 2013 to 2024 and page 2
    // is 2025 to 2036. Stepping before page 0 or past page 2 keeps the page and logs the page
    // number it refused, -1 or 3.
    QTest::newRow("2001 on page 0") << 2001 << 0 << "2001"
                                    << "2012" << QString();
    QTest::newRow("2013 on page 1") << 2013 << 0 << "2013"
                                    << "2024" << QString();
    QTest::newRow("2036 on page 2") << 2036 << 0 << "2025"
                                    << "2036" << QString();
    QTest::newRow("page 0 previous stays") << 2005 << -1 << "2001"
                                           << "2012"
                                           << "Invalid year page [-1]";
    QTest::newRow("page 2 next stays") << 2030 << 1 << "2025"
                                       << "2036"
                                       << "Invalid year page [3]";
    QTest::newRow("page 0 next") << 2005 << 1 << "2013"
                                 << "2024" << QString();
    QTest::newRow("page 2 previous twice") << 2030 << -2 << "2001"
                                           << "2012" << QString();
}

void TestCustomCalendar::yearPages()
{
    QFETCH(int, year);
    QFETCH(int, clicksNext);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, logged);

    // Counted before the calendar exists, because earlier rows may already have logged the same
    // text.
    const int loggedBefore = logged.isEmpty() ? 0 : LogCount(logged);
    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(year, 3, 3), QTime()));
    QTest::mouseClick(Button(cal, "btnYearInCalendar"), Qt::LeftButton);
    QCOMPARE(cal.GetCurrentPageType(), int(CustomCalendar::YearPage));
    const char* button = clicksNext > 0 ? "btnMonthNext" : "btnMonthPrevious";
    for (int i = 0; i < qAbs(clicksNext); ++i)
        QTest::mouseClick(Button(cal, button), Qt::LeftButton);
    const QStringList texts = PageButtonTexts(cal);
    QCOMPARE(texts.size(), 12);
    QCOMPARE(texts.first(), first);
    QCOMPARE(texts.last(), last);
    // Paging through years leaves the year title alone until a year is picked.
    QCOMPARE(YearText(cal), QString::number(year));
    if (!logged.isEmpty())
        QCOMPARE(LogCount(logged), loggedBefore + 1);
}

void TestCustomCalendar::pickMonthPagesTheGrid()
{
    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(2019, 2, 7), QTime()));
    QTest::mouseClick(Button(cal, "btnMonthInCalendar"), Qt::LeftButton);
    QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);
    // Picking June returns to the day page and emits currentpage_changed once, with 2019 and 6.
    QTest::mouseClick(PageButtonWithText(cal, QStringLiteral("Jun")), Qt::LeftButton);
    QCOMPARE(cal.GetCurrentPageType(), int(CustomCalendar::DayPage));
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 2019);
    QCOMPARE(pages.at(0).at(1).toInt(), 6);
    int year = 0;
    int month = 0;
    cal.GetCurrentPage(&year, &month);
    QCOMPARE(year, 2019);
    QCOMPARE(month, 6);
    QCOMPARE(cal.findChild<CalendarPlayback*>()->monthShown(), 6);

    // Then a year on the year page.
    QTest::mouseClick(Button(cal, "btnYearInCalendar"), Qt::LeftButton);
    // Picking a year then keeps the month already shown: the page becomes 2022 and June.
    QTest::mouseClick(PageButtonWithText(cal, QStringLiteral("2022")), Qt::LeftButton);
    QCOMPARE(cal.findChild<CalendarPlayback*>()->yearShown(), 2022);
    QCOMPARE(pages.last().at(0).toInt(), 2022);
    QCOMPARE(pages.last().at(1).toInt(), 6);
}

void TestCustomCalendar::showTypeMonthPicks_data()
{
    QTest::addColumn<bool>("viaYearPage");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QDate>("expected");
    // With show type 3, picking a month emits the first day of that month at 00:00 and hides the
    // calendar. Picking a year keeps the current month, so 2024 with April current gives
    // 2024-04-01.
    QTest::newRow("month") << false << "Sep" << QDate(2021, 9, 1);
    QTest::newRow("year") << true << "2024" << QDate(2024, 4, 1);
}

void TestCustomCalendar::showTypeMonthPicks()
{
    QFETCH(bool, viaYearPage);
    QFETCH(QString, pick);
    QFETCH(QDate, expected);

    CustomCalendar cal;
    // Show type 3 opens on the month page.
    cal.SetShowType(3);
    cal.SetDateTime(QDateTime(QDate(2021, 4, 20), QTime(5, 6, 7)));
    cal.show();
    QCOMPARE(cal.GetCurrentPageType(), int(CustomCalendar::MonthPage));
    // The fourth button is April, the month of the date set.
    QCOMPARE(PageButtonTexts(cal).at(3), QStringLiteral("Apr"));
    if (viaYearPage)
        QTest::mouseClick(Button(cal, "btnYearInCalendar"), Qt::LeftButton);
    QSignalSpy picked(&cal, &CustomCalendar::selected_datetime);
    QTest::mouseClick(PageButtonWithText(cal, pick), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDateTime(), QDateTime(expected, QTime(0, 0)));
    QVERIFY(!cal.isVisible());
}

void TestCustomCalendar::dayClickByShowType_data()
{
    QTest::addColumn<int>("showType");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<bool>("staysVisible");
    // The behaviour of a click on a day, by show type: 0 emits and stays open, 1 and 3 emit and
    // hide, 2 ignores the click, and an unknown type such as 7 acts as 0.
    QTest::newRow("0 emits, stays") << 0 << true << true;
    QTest::newRow("1 emits, hides") << 1 << true << false;
    QTest::newRow("2 ignores") << 2 << false << true;
    QTest::newRow("3 emits, hides") << 3 << true << false;
    QTest::newRow("other behaves as 0") << 7 << true << true;
}

void TestCustomCalendar::dayClickByShowType()
{
    QFETCH(int, showType);
    QFETCH(bool, emits);
    QFETCH(bool, staysVisible);

    CustomCalendar cal;
    // A fixed size gives the grid cells real rects to click.
    cal.resize(285, 240);
    cal.SetShowType(showType);
    // Type 3 starts on the month page; picking a month first moves off it, as in
    // pickMonthPagesTheGrid, so that the day grid can be clicked.
    if (showType == 3)
        QTest::mouseClick(PageButtonWithText(cal, QStringLiteral("Mar")), Qt::LeftButton);
    cal.SetDateTime(QDateTime(QDate(2022, 3, 2), QTime()));
    cal.show();
    // The test waits for exposure so that visualRect and the mouse click use real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&cal));
    QSignalSpy clicked(&cal, &CustomCalendar::calendar_clicked);
    ORVANE_CHECKED(ClickDay15(cal));
    QCOMPARE(clicked.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2022, 3, 15));
    QCOMPARE(cal.isVisible(), staysVisible);
}

void TestCustomCalendar::okEmitsDateAndTime()
{
    CustomCalendar cal;
    cal.SetShowType(2);
    // Time format 1 shows "HH:mm". The time given has zero seconds, so the emitted value matches
    // what the edit can hold.
    cal.SetTimeFormat(1);
    cal.SetDateTime(QDateTime(QDate(2023, 7, 9), QTime(13, 45, 0)));
    cal.show();
    // Show type 2 shows the time panel, and pressing OK emits the date together with the time,
    // then hides the calendar.
    QVERIFY(cal.findChild<QFrame*>(QStringLiteral("PanelBackground8"))->isVisible());
    QCOMPARE(cal.findChild<QTimeEdit*>()->displayFormat(), QStringLiteral("HH:mm"));
    QSignalSpy picked(&cal, &CustomCalendar::selected_datetime);
    QTest::mouseClick(cal.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDateTime(), QDateTime(QDate(2023, 7, 9), QTime(13, 45, 0)));
    QVERIFY(!cal.isVisible());
}

void TestCustomCalendar::setDateTimeChecked_data()
{
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<bool>("replaced");
    // Dates before 2001-01-01, dates after 2036-12-31 and invalid values are replaced by today at
    // 00:00. The range ends themselves are kept with their time.
    QTest::newRow("2000") << QDateTime(QDate(2000, 6, 1), QTime(8, 0)) << true;
    QTest::newRow("2037") << QDateTime(QDate(2037, 1, 1), QTime(8, 0)) << true;
    QTest::newRow("invalid") << QDateTime() << true;
    QTest::newRow("2001-01-01") << QDateTime(QDate(2001, 1, 1), QTime(8, 0)) << false;
    QTest::newRow("2036-12-31") << QDateTime(QDate(2036, 12, 31), QTime(8, 0)) << false;
}

void TestCustomCalendar::setDateTimeChecked()
{
    QFETCH(QDateTime, given);
    QFETCH(bool, replaced);

    CustomCalendar cal;
    cal.SetTimeFormat(0);
    QSignalSpy selection(&cal, &CustomCalendar::selection_changed);
    cal.SetDateTimeChecked(given);
    const QDate expectedDate = replaced ? QDate::currentDate() : given.date();
    QCOMPARE(cal.GetSelectedDate(), expectedDate);
    QCOMPARE(cal.findChild<QTimeEdit*>()->time(), replaced ? QTime(0, 0) : given.time());
    int year = 0;
    int month = 0;
    cal.GetCurrentPage(&year, &month);
    QCOMPARE(year, expectedDate.year());
    QCOMPARE(month, expectedDate.month());
    // When the expected date is today it can equal the date the calendar started with, so no
    // signal count is asserted in that case.
    if (expectedDate != QDate::currentDate()) {
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.at(0).at(0).toDate(), expectedDate);
    }
}

void TestCustomCalendar::weekHeaderFollowsFirstDay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("header");
    // The week header follows the locale's first day of the week: Sunday for the US, Monday for
    // the UK.
    QTest::newRow("Sunday first") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringList { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    QTest::newRow("Monday first") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                  << QStringList { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
}

void TestCustomCalendar::weekHeaderFollowsFirstDay()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, header);
    QLocale::setDefault(locale);
    CustomCalendar cal;
    // The locale is restored right after construction, so what is checked is the header fixed when
    // the calendar was built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList shown;
    for (const char* name :
        { "label_sun", "label_mon", "label_tue", "label_wed", "label_thu", "label_fri", "label_sat" })
        shown << cal.findChild<QLabel*>(QLatin1String(name))->text();
    QCOMPARE(shown, header);
}

void TestCustomCalendar::gridRangeAndNavigation()
{
    CustomCalendar cal;
    auto* grid = cal.findChild<CalendarPlayback*>();
    QVERIFY(grid);
    // The grid is limited to 2001-01-01 through 2036-12-31.
    QCOMPARE(grid->minimumDate(), QDate(2001, 1, 1));
    QCOMPARE(grid->maximumDate(), QDate(2036, 12, 31));
    // The calendar widget's own navigation buttons are hidden, since the title buttons do that
    // job.
    for (const char* name : { "qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton",
             "qt_calendar_yearbutton" })
        QVERIFY(grid->findChild<QToolButton*>(QLatin1String(name))->isHidden());

    // A date beyond the range is held at its end.
    cal.SetDateTime(QDateTime(QDate(2040, 5, 5), QTime()));
    QCOMPARE(cal.GetSelectedDate(), QDate(2036, 12, 31));
    QCOMPARE(YearText(cal), QStringLiteral("2036"));
}

void TestCustomCalendar::markColours_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QColor>("expected");

    // Day statuses map to colours: 1 is red, 2 is blue, and 0, 3, -1 and any day outside the
    // recorded month keep the background colour.
    const QColor background(0x19, 0x24, 0x33);
    const QColor red(0xC3, 0x33, 0x33);
    const QColor blue(0x33, 0x9C, 0xFF);
    // Record for March 2024: 1 -> 1, 2 -> 2, 3 -> 0, 4 -> 3, 5 -> -1, 31 -> 2.
    QTest::newRow("status 1") << QDate(2024, 3, 1) << red;
    QTest::newRow("status 2") << QDate(2024, 3, 2) << blue;
    QTest::newRow("status 0") << QDate(2024, 3, 3) << background;
    QTest::newRow("status 3") << QDate(2024, 3, 4) << background;
    QTest::newRow("status -1") << QDate(2024, 3, 5) << background;
    QTest::newRow("last day") << QDate(2024, 3, 31) << blue;
    QTest::newRow("other month") << QDate(2024, 4, 1) << background;
    QTest::newRow("other year") << QDate(2023, 3, 1) << background;
}

void TestCustomCalendar::markColours()
{
    QFETCH(QDate, date);
    QFETCH(QColor, expected);
    CalendarPlayback grid;
    grid.SetRecMonthResult(
        MonthResult(2024, 3, { { 1, 1 }, { 2, 2 }, { 3, 0 }, { 4, 3 }, { 5, -1 }, { 31, 2 } }));
    // The marks do not depend on the shown page.
    grid.setCurrentPage(2024, 4);
    // MarkColor compares the whole date with the recorded year and month, so 2023-03-01 and
    // 2024-04-01 are unmarked.
    QCOMPARE(grid.MarkColor(date), expected);
}

void TestCustomCalendar::paintedCell_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("inner");
    QTest::addColumn<QColor>("edge");

    const QColor background(0x19, 0x24, 0x33);
    const QColor frame(0xFF, 0xB9, 0x4B);
    // The inner pixel (4, 4) shows the mark. The edge pixels at x = 1 and x = 38, halfway down,
    // show the mark colour, or the frame colour when the day is selected. Column 0 stays
    // background when the day is not selected.
    QTest::newRow("marked red") << QDate(2024, 3, 29) << false << QColor(0xC3, 0x33, 0x33)
                                << QColor(0xC3, 0x33, 0x33);
    QTest::newRow("unmarked") << QDate(2024, 3, 27) << false << background << background;
    QTest::newRow("marked blue, selected") << QDate(2024, 3, 30) << true << QColor(0x33, 0x9C, 0xFF) << frame;
    QTest::newRow("unmarked, selected") << QDate(2024, 3, 28) << true << background << frame;
}

void TestCustomCalendar::paintedCell()
{
    QFETCH(QDate, date);
    QFETCH(bool, selected);
    QFETCH(QColor, inner);
    QFETCH(QColor, edge);

    PaintableGrid grid;
    grid.SetRecMonthResult(MonthResult(2024, 3, { { 29, 1 }, { 30, 2 } }));
    // The page is set again after selecting, in case selecting moved it to the selected month;
    // painting is then checked on the April page, away from the marked March.
    grid.setCurrentPage(2024, 4);
    // Rows without selection select 15 April, which lies away from the painted day.
    grid.setSelectedDate(selected ? date : QDate(2024, 4, 15));
    grid.setCurrentPage(2024, 4);
    const QImage cell = grid.Cell(date);
    QCOMPARE(cell.pixelColor(4, 4), inner);
    QCOMPARE(cell.pixelColor(1, 15), edge);
    QCOMPARE(cell.pixelColor(38, 15), edge);
    if (!selected)
        QCOMPARE(cell.pixelColor(0, 15), QColor(0x19, 0x24, 0x33));
}

void TestCustomCalendar::clearRemovesMarks()
{
    CustomCalendar cal;
    CRecMonthResult result = MonthResult(2024, 3, { { 1, 1 } });
    // The record set on the calendar reaches its grid, and clearing it turns day 1 from red back
    // to the background colour.
    cal.SetRecMonthResult(result);
    auto* grid = cal.findChild<CalendarPlayback*>();
    QCOMPARE(grid->MarkColor(QDate(2024, 3, 1)), QColor(0xC3, 0x33, 0x33));
    cal.ClearRecMonthResult();
    QCOMPARE(grid->MarkColor(QDate(2024, 3, 1)), QColor(0x19, 0x24, 0x33));
}

void TestCustomCalendar::unknownMonthNameFallsBackToJanuary()
{
    // For example a translation changed while the widget lived.
    CustomCalendar cal;
    cal.SetDateTime(QDateTime(QDate(2020, 8, 8), QTime()));
    // A title that is not in the locale's month list makes GetCurrentPage report January and log
    // the rejected name once.
    Button(cal, "btnMonthInCalendar")->setText(QStringLiteral("Août"));
    const int before = LogCount(QStringLiteral("Invalid month [Août]"));
    int year = 0;
    int month = 0;
    cal.GetCurrentPage(&year, &month);
    QCOMPARE(year, 2020);
    QCOMPARE(month, 1);
    QCOMPARE(LogCount(QStringLiteral("Invalid month [Août]")), before + 1);
}

void TestCustomCalendar::yearPageOfYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("logs");
    // GetYearPage gives page 0 for 2001 to 2012, page 1 for 2013 to 2024, and page 2 for 2025
    // onward, 2040 included, with no log. A year before 2001 gives page 0 and logs the year.
    QTest::newRow("2000 logs, page 0") << 2000 << 0 << true;
    QTest::newRow("2001") << 2001 << 0 << false;
    QTest::newRow("2012") << 2012 << 0 << false;
    QTest::newRow("2013") << 2013 << 1 << false;
    QTest::newRow("2024") << 2024 << 1 << false;
    QTest::newRow("2025") << 2025 << 2 << false;
    QTest::newRow("2040") << 2040 << 2 << false;
}

void TestCustomCalendar::yearPageOfYear()
{
    QFETCH(int, year);
    QFETCH(int, page);
    QFETCH(bool, logs);
    const QString text = QStringLiteral("Invalid year [%1]").arg(year);
    const int before = LogCount(text);
    QCOMPARE(CustomCalendar::GetYearPage(year), page);
    QCOMPARE(LogCount(text), before + (logs ? 1 : 0));
}

ORVANE_TEST(TestCustomCalendar);
#include "tst_custom_calendar.moc"
