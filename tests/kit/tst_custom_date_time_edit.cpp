/*
 * Tests for CustomDateTimeEdit. They check its default range and the popup calendar. They check
 * that clicking the edit opens and closes the calendar above or below it, and that a press on the
 * edit while the popup is open closes it for good. They also check that the calendar's two pick
 * paths set the value, and that values outside the range are clamped.
 */
#include <QtTest>

#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "test_registry.h"

class TestCustomDateTimeEdit : public QObject {
    Q_OBJECT
private slots:
    void startsAtRangeMinimum();
    void clickTogglesCalendar_data();
    void clickTogglesCalendar();
    void pressOnEditWhileOpenCloses();
    void calendarPicks();
    void outOfRangeClamped();
};

void TestCustomDateTimeEdit::startsAtRangeMinimum()
{
    CustomDateTimeEdit edit;
    // A default-constructed edit starts at its lowest allowed value, 2001-01-01 00:00:00. The
    // upper bound is the last second of 2036.
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(edit.maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(edit.Calendar()->size(), QSize(285, 240));
    // The calendar has a fixed 285 by 240 size and carries Qt::Popup, so Qt treats it as a pop-up
    // that closes on outside presses.
    QVERIFY(edit.Calendar()->windowFlags() & Qt::Popup);
}

void TestCustomDateTimeEdit::clickTogglesCalendar_data()
{
    // Each row runs the toggle test once, with the calendar placed either above or below the edit.
    QTest::addColumn<bool>("above");
    QTest::newRow("above") << true;
    QTest::newRow("below") << false;
}

void TestCustomDateTimeEdit::clickTogglesCalendar()
{
    QFETCH(bool, above);

    QWidget window;
    window.resize(400, 600);
    auto* edit = new CustomDateTimeEdit(&window);
    // The edit sits halfway down a 600-pixel-high window, so both placements have room for the
    // 240-pixel calendar.
    edit->setGeometry(20, 300, 200, 24);
    edit->SetShowType(1);
    edit->SetPopupAbove(above);
    window.show();
    // Waits until the window is exposed, so mapToGlobal and the pop-up position use real screen
    // coordinates.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    CustomCalendar* calendar = edit->Calendar();
    const QDateTime before = edit->dateTime();
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(calendar->isVisible());
    QCOMPARE(edit->dateTime(), before); // the spin box did not step
    // When opened, the calendar selects the edit's current date and shows the page for that year
    // and month.
    QCOMPARE(calendar->GetSelectedDate(), QDate(2001, 1, 1));
    int year = 0, month = 0;
    calendar->GetCurrentPage(&year, &month);
    QCOMPARE(year, 2001);
    QCOMPARE(month, 1);

    const QPoint topLeft = edit->mapToGlobal(QPoint(0, 0));
    QCOMPARE(calendar->pos().x(), topLeft.x());
    // The calendar's left edge lines up with the edit's left edge. If the edit's top is at global
    // y 300 and the calendar is 240 high, "above" puts the calendar at 60 and "below" at 324.
    QCOMPARE(calendar->pos().y(), above ? topLeft.y() - calendar->height() : topLeft.y() + edit->height());

    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(!calendar->isVisible());
}

void TestCustomDateTimeEdit::pressOnEditWhileOpenCloses()
{
    // The pop-up sees the press first; it must close and stay closed.
    QWidget window;
    window.resize(400, 600);
    auto* edit = new CustomDateTimeEdit(&window);
    edit->setGeometry(20, 300, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(edit, Qt::LeftButton);
    CustomCalendar* calendar = edit->Calendar();
    QVERIFY(calendar->isVisible());

    const QPoint global = edit->mapToGlobal(edit->rect().center());
    // While a pop-up is open, Qt sends presses to it first, so the press at the edit's centre is
    // mapped into the calendar's coordinates and delivered there.
    QMouseEvent press(QEvent::MouseButtonPress, calendar->mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calendar, &press);
    QVERIFY(!calendar->isVisible());
    // WA_NoMouseReplay stops Qt from replaying this press to the edit, which would reopen the
    // calendar at once.
    QVERIFY(calendar->testAttribute(Qt::WA_NoMouseReplay));

    // Opening again clears the no-replay mark for clicks elsewhere.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(calendar->isVisible());
    QVERIFY(!calendar->testAttribute(Qt::WA_NoMouseReplay));
    calendar->hide();
}

void TestCustomDateTimeEdit::calendarPicks()
{
    CustomDateTimeEdit edit;
    edit.setDateTime(QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));
    // Calls calendar_clicked by name through the meta-object. A date picked this way replaces only
    // the date part and keeps 07:08:09.
    QMetaObject::invokeMethod(edit.Calendar(), "calendar_clicked", Q_ARG(QDate, QDate(2021, 2, 3)));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2021, 2, 3), QTime(7, 8, 9)));
    // selected_datetime carries a full date-time, so both the date and the time are replaced.
    QMetaObject::invokeMethod(edit.Calendar(), "selected_datetime",
                              Q_ARG(QDateTime, QDateTime(QDate(2022, 3, 4), QTime(10, 11, 12))));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2022, 3, 4), QTime(10, 11, 12)));
}

void TestCustomDateTimeEdit::outOfRangeClamped()
{
    CustomDateTimeEdit edit;
    // 1999 lies below the minimum and is raised to 2001-01-01. 2040 lies above the maximum and is
    // lowered to 2036-12-31.
    edit.setDateTime(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    QCOMPARE(edit.date(), QDate(2001, 1, 1));
    edit.setDateTime(QDateTime(QDate(2040, 1, 1), QTime(0, 0)));
    QCOMPARE(edit.date(), QDate(2036, 12, 31));
}

ORVANE_TEST(TestCustomDateTimeEdit);
#include "tst_custom_date_time_edit.moc"
