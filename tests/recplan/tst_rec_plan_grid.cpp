// The weekly grid: painting and erasing with the mouse, the current row and
// its period editor, copying rows, holiday rows, resources; the row model,
// the cell painter and the ruler, pixel by pixel.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "recplan/plan_model.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_delegate.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/rec_plan_view_header.h"
#include "recplan/time_section.h"
#include "recplan_test_util.h"
#include "test_checks.h"
#include "test_registry.h"

using recplan_test::RowText;
using recplan_test::SetRow;

namespace {

// Reference colours for the pixel checks. kBar is what painted periods read back as, and kLine is
// ticks and borders. kHolidayFill is the background of holiday date rows. kBlank is the fill
// PaintCell puts under each cell, so untouched pixels read back as kBlank.
const QRgb kBar = qRgb(0x8A, 0xC9, 0xE5);
const QRgb kLine = qRgb(0x4D, 0x57, 0x66);
const QRgb kHolidayFill = qRgb(0x15, 0x21, 0x32);
const QRgb kBlank = qRgb(0x25, 0x2F, 0x3F);

// A grid over a plan, sized like the page's, rows as the editor builds them.
class GridHost {
public:
    // The grid and model take the window as parent and are deleted with it. rows and plan are
    // members that the grid and model point at. The model is set before Rebuild because Rebuild
    // calls model->Refresh.
    GridHost()
    {
        window.resize(1100, 520);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 30, 0, 0);
        grid = new RecPlanTableViewEx(&window);
        layout->addWidget(grid);
        grid->SetPlan(&plan);
        model = new PlanModel(grid, &rows, &window);
        grid->setModel(model);
        Rebuild();
        window.show();
    }

    // Fills rows with the eight fixed rows named by DayName (Monday to Sunday, then Holiday),
    // followed by one row per holiday date. It renumbers each holiday's nIndex from 1 in list
    // order, so call it after every change to listHoliday. With two holidays there are 10 rows,
    // and the holidays get nIndex 1 and 2 at rows 8 and 9. Heights are set after Refresh so they
    // apply to the rows the model now reports, each at the unselected 22 pixels.
    void Rebuild()
    {
        rows.clear();
        for (int r = 0; r < 8; ++r)
            rows.append(PlanRow { RecPlanTableViewEx::DayName(r), QString() });
        int n = 1;
        for (CExPlanBean& h : plan.listHoliday) {
            h.nIndex = n++;
            rows.append(PlanRow { QString::fromStdString(h.strDate), QString() });
        }
        model->Refresh();
        for (int r = 0; r < rows.size(); ++r)
            grid->setRowHeight(r, 22);
    }

    // A viewport point inside the quarter that starts at hh:mm, in the row's bar zone.
    QPoint At(int row, const QString& hhmm, int dy = 10) const
    {
        // The x assumes the time column starts at the name column's width and spans the whole day.
        // The +2 keeps the point inside the quarter instead of on its left edge. With widths 100
        // and 961, "06:00" is 21600 seconds, so 100 + 0.25 × 961 + 2 = 342.25 and x = 342. The
        // default dy of 10 lands inside the 22-pixel bar zone.
        const int secs = CCommonUtil::TimeStringToSecCount2((hhmm + QStringLiteral(":00")).toStdString());
        const double x = grid->columnWidth(0) + secs / 86400.0 * grid->columnWidth(1) + 2;
        return QPoint(static_cast<int>(x), grid->rowViewportPosition(row) + dy);
    }

    // Presses and releases name the left button as the event's button, while moves name none.
    // buttons says what is held after the event, so a move with LeftButton is a drag and one with
    // NoButton is a hover. sendEvent delivers to the viewport at once, so the grid's state can be
    // checked on the very next statement.
    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, grid->viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    void Press(const QPoint& pos) { Send(QEvent::MouseButtonPress, pos, Qt::LeftButton); }
    // held = false makes a hover rather than a drag.
    void Move(const QPoint& pos, bool held = true) { Send(QEvent::MouseMove, pos, held ? Qt::LeftButton : Qt::NoButton); }
    // buttons is NoButton because nothing is held once the button is up.
    void Release(const QPoint& pos) { Send(QEvent::MouseButtonRelease, pos, Qt::NoButton); }
    void Click(const QPoint& pos)
    {
        Press(pos);
        Release(pos);
    }
    // Selects the row (first click), then drags across it with the button held.
    void Drag(int row, const QString& from, const QPoint& to)
    {
        // The press after this click is a second press on the now current row, which is the one
        // that paints or erases (see firstPressSelectsSecondPaints).
        Click(At(row, from));
        Press(At(row, from));
        Move(to);
        Release(to);
    }

    // Reads a grid row's sections through planperiods::RowSections and formats them as text such
    // as "08:00-09:00#3". The tests put Monday's periods in oDays[1], Tuesday's in oDays[2] and
    // the Holiday row's in oDays[0].
    QString Row(int row) const { return RowText(planperiods::RowSections(plan, row)); }

    QWidget window;
    // Owned by window through Qt parenting, like model.
    RecPlanTableViewEx* grid;
    PlanModel* model;
    QList<PlanRow> rows;
    CPlanBean plan;
};

// One cell painted by the delegate into an image on the theme's background.
QImage PaintCell(RecPlanDelegate& delegate, PlanModel& model, int row, int column, const QRect& rect)
{
    // The image reaches 20 pixels past the cell's right and bottom edges, so a check there can
    // show the delegate drew nothing outside the cell. For the cell (100, 0, 961, 22) the image is
    // 1080 by 41.
    QImage image(rect.right() + 20, rect.bottom() + 20, QImage::Format_RGB32);
    image.fill(kBlank);
    QPainter painter(&image);
    // Only rect is set; every other option field keeps its default.
    QStyleOptionViewItem option;
    option.rect = rect;
    delegate.paint(&painter, option, model.index(row, column));
    return image;
}

} // namespace

class TestRecPlanGrid : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so MyMessagBox::DelInstance runs before every
    // test.
    void init() { MyMessagBox::DelInstance(); }

    // Rows 0 to 7 have fixed names. Row 8, the first holiday date row, and negative rows get an
    // empty name.
    void dayNames_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday") << 0 << "Monday";
        QTest::newRow("Sunday") << 6 << "Sunday";
        QTest::newRow("Holiday") << 7 << "Holiday";
        QTest::newRow("a holiday date row") << 8 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void dayNames()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(RecPlanTableViewEx::DayName(row), name);
    }

    // The model gives names in column 0 only: column 1 and the horizontal header are empty.
    // setData on a valid index returns true yet leaves the name unchanged, and setData on an
    // invalid index returns false. The tester checks the model's consistency for as long as it
    // lives and reports through QtTest.
    void modelGivesRowNamesOnly()
    {
        QList<PlanRow> rows { { QStringLiteral("Monday"), QString() }, { QStringLiteral("2026-01-01"), QString() } };
        // No grid is passed; these calls work without one.
        PlanModel model(nullptr, &rows);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("2026-01-01"));
        QVERIFY(model.index(1, 1).data().toString().isEmpty());
        QVERIFY(model.headerData(0, Qt::Horizontal).toString().isEmpty());
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Changed")));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Monday"));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));
    }

    // 06:00-12:00 in a column 961 pixels wide from x = 100 fills x 340 to 580.
    void barPixels()
    {
        QList<PlanRow> rows;
        for (int r = 0; r < 10; ++r)
            rows.append(PlanRow { QStringLiteral("row"), QString() });
        PlanModel model(nullptr, &rows);
        CPlanBean plan;
        // Row 1 (Tuesday) shows oDays[2] and row 7 (Holiday) shows oDays[0], so the whole day
        // lands on the Holiday row.
        SetRow(plan.oDays[2].oSections, QStringLiteral("06:00-12:00"));
        SetRow(plan.oDays[0].oSections, QStringLiteral("00:00-24:00"));
        RecPlanDelegate delegate;
        delegate.SetPlan(&plan);
        // right() is 1060 and bottom() is 21, which is where the right and bottom borders are
        // checked below.
        const QRect cell(100, 0, 961, 22);

        const QImage tuesday = PaintCell(delegate, model, 1, 1, cell);
        // The bar covers y 3 to 18 but not y 2 or 19, leaving a margin above and below it inside
        // the 22-pixel row.
        QCOMPARE(tuesday.pixel(341, 3), kBar);
        QCOMPARE(tuesday.pixel(579, 18), kBar);
        // These blank checks stand one to two pixels clear of the bar ends at 340.25 and 580.5, so
        // rounding at either end does not matter.
        QCOMPARE(tuesday.pixel(339, 10), kBlank);
        QCOMPARE(tuesday.pixel(582, 10), kBlank);
        QCOMPARE(tuesday.pixel(400, 2), kBlank);
        QCOMPARE(tuesday.pixel(400, 19), kBlank);
        // Hour ticks over the bar: 07:00 is x = trunc(28 / 96 * 961 + 100) = 380.
        QCOMPARE(tuesday.pixel(380, 10), kLine);
        // Past the cell's right edge the image keeps its fill.
        QCOMPARE(tuesday.pixel(tuesday.width() - 1, 21), kBlank);

        const QImage holidayRow = PaintCell(delegate, model, 7, 1, cell);
        // A 00:00-24:00 day fills from just inside the left edge to just inside the right border
        // at 1060.
        QCOMPARE(holidayRow.pixel(101, 10), kBar);
        QCOMPARE(holidayRow.pixel(1059, 10), kBar);
        QCOMPARE(holidayRow.pixel(510, 20), kBlank); // no dark fill on the "Holiday" row

        const QImage monday = PaintCell(delegate, model, 0, 1, cell);
        // An empty day shows the fill in the bar zone, with borders on the cell's bottom() and
        // right().
        QCOMPARE(monday.pixel(510, 10), kBlank);
        QCOMPARE(monday.pixel(510, 21), kLine); // bottom border
        QCOMPARE(monday.pixel(1060, 5), kLine); // right border
    }

    void holidayRowsAndMarkedRow()
    {
        QList<PlanRow> rows;
        for (int r = 0; r < 10; ++r)
            rows.append(PlanRow { QStringLiteral("row"), QString() });
        PlanModel model(nullptr, &rows);
        CPlanBean plan;
        CExPlanBean h = recplan_test::Holiday("2026-05-01", QStringLiteral("12:00-18:00"));
        // Numbered as GridHost::Rebuild numbers the first holiday; holiday date rows follow the
        // eight fixed rows, so this one paints on row 8.
        h.nIndex = 1;
        plan.listHoliday.push_back(h);
        RecPlanDelegate delegate;
        delegate.SetPlan(&plan);
        // 58 is the height of the current row (see firstPressSelectsSecondPaints).
        const QRect tall(100, 0, 961, 58);

        const QImage holiday = PaintCell(delegate, model, 8, 1, QRect(100, 0, 961, 22));
        // In this cell 12:00-18:00 spans x 580.5 to 820.75, so x 150 shows the holiday background
        // and x 705 the bar.
        QCOMPARE(holiday.pixel(150, 10), kHolidayFill);
        QCOMPARE(holiday.pixel(705, 10), kBar);
        // Row 9 has no holiday, yet its name cell still gets the holiday fill.
        const QImage unknown = PaintCell(delegate, model, 9, 0, QRect(0, 0, 100, 22));
        QCOMPARE(unknown.pixel(5, 10), kHolidayFill);

        // At y 22, just below a normal row's bar zone, a line appears only on the row passed to
        // SetSelRow. Row 3, painted in the same tall rect, stays blank.
        QCOMPARE(PaintCell(delegate, model, 2, 1, tall).pixel(505, 22), kBlank);
        delegate.SetSelRow(2);
        QCOMPARE(PaintCell(delegate, model, 2, 1, tall).pixel(505, 22), kLine);
        QCOMPARE(PaintCell(delegate, model, 3, 1, tall).pixel(505, 22), kBlank);
    }

    // Ticks end 14, 10 and 6 pixels below the top; every second hour reaches it.
    void rulerPixels()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QHeaderView* header = host.grid->horizontalHeader();
        QVERIFY(qobject_cast<RecPlanViewHeader*>(header));
        // The ruler is 22 pixels tall, so y 21 is its bottom row.
        QCOMPARE(header->height(), 22);
        const QImage ruler = header->grab().toImage();
        const int left = header->sectionViewportPosition(1);
        const double width = header->sectionSize(1);
        // x truncates like the delegate's ticks: quarter 1 is 00:15, 2 is 00:30, 4 is 01:00 and 8
        // is 02:00. Each tick runs up from the bottom (quarter 20 at y 21), so the pixel just
        // above a tick's top must not be a line.
        auto x = [&](int quarter) { return static_cast<int>(left + quarter / 96.0 * width); };
        auto isLine = [&](int px, int y) { return ruler.pixel(px, y) == kLine; };
        QVERIFY(isLine(x(1), 14));
        QVERIFY(!isLine(x(1), 13));
        QVERIFY(isLine(x(2), 10));
        QVERIFY(!isLine(x(2), 9));
        QVERIFY(isLine(x(4), 6));
        QVERIFY(!isLine(x(4), 5));
        QVERIFY(isLine(x(8), 0));
        QVERIFY(isLine(x(20), 21));
        // A label in white right of every second hour's line.
        bool white = false;
        // Only red is tested. A pixel with red above 200 counts as label text, searched from 2 to
        // 13 pixels right of the 02:00 line and from y 2 to 10.
        for (int px = x(8) + 2; px < x(8) + 14 && !white; ++px) {
            for (int y = 2; y <= 10 && !white; ++y)
                white = qRed(ruler.pixel(px, y)) > 200;
        }
        QVERIFY(white);
    }

    void firstPressSelectsSecondPaints()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        RecPlanTableViewEx* grid = host.grid;
        // The first press on a row only makes it current: the row grows from 22 to 58 pixels, the
        // editor opens and nothing is painted.
        host.Press(host.At(0, QStringLiteral("08:00")));
        QCOMPARE(grid->CurrentRow(), 0);
        QCOMPARE(grid->rowHeight(0), 58);
        QVERIFY(grid->TimeSectionEditor()->isVisible());
        QCOMPARE(host.Row(0), QString());
        host.Release(host.At(0, QStringLiteral("08:00")));
        // -1 means the selecting press touched no quarter.
        QCOMPARE(grid->LastQuarter(), -1);

        // The second press on the current row paints the quarter under it, giving 08:00-08:15. It
        // uses the draw tool because that quarter was empty.
        host.Press(host.At(0, QStringLiteral("08:00")));
        QCOMPARE(grid->CurrentTool(), int(RecPlanTableViewEx::TOOL_DRAW));
        QCOMPARE(host.Row(0), QStringLiteral("08:00-08:15"));
        host.Release(host.At(0, QStringLiteral("08:00")));
        // The editor shows the row.
        QCOMPARE(grid->TimeSectionEditor()->Field(0)->StartHour()->text(), QStringLiteral("08"));
        QCOMPARE(grid->TimeSectionEditor()->Field(0)->EndMinute()->text(), QStringLiteral("15"));

        // Another row: the first shrinks back, the editor moves along.
        host.Press(host.At(3, QStringLiteral("10:00")));
        // A press on another row makes that row current instead of painting, so row 3 stays empty.
        QCOMPARE(grid->rowHeight(0), 22);
        QCOMPARE(grid->rowHeight(3), 58);
        QCOMPARE(host.Row(3), QString());
        const QRect editor = grid->TimeSectionEditor()->geometry();
        // The row's viewport position is shifted by the viewport's top within the grid so it can
        // be compared with the editor's geometry. The editor must sit below the 22-pixel bar zone
        // and inside the 58-pixel row.
        const int rowTop = grid->viewport()->geometry().top() + grid->rowViewportPosition(3);
        QVERIFY(editor.top() > rowTop + 22);
        QVERIFY(editor.bottom() < rowTop + 58);
    }

    void drag_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // A drag covers both end quarters, so painting 08:00 to 09:45 takes quarters 32 to 39 and
        // ends at 10:00. Starting on a bar erases: 08:30 to 10:30 removes quarters 34 to 42 across
        // the gap, leaving 08:00-08:30 and 10:45-11:00. Starting in the name column counts as
        // quarter 0.
        QTest::newRow("paints a span") << "" << "08:00" << "09:45" << "08:00-10:00";
        QTest::newRow("paints leftwards") << "" << "09:45" << "08:00" << "08:00-10:00";
        QTest::newRow("erases across periods and gaps") << "08:00-09:00,10:00-11:00" << "08:30" << "10:30"
                                                        << "08:00-08:30,10:45-11:00";
        QTest::newRow("stops at 24:00") << "" << "23:00" << "far right" << "23:00-24:00";
        QTest::newRow("from the name column") << "" << "name column" << "00:45" << "00:00-01:00";
    }
    void drag()
    {
        QFETCH(QString, initial);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // Row 0 reads oDays[1].
        SetRow(host.plan.oDays[1].oSections, initial);
        // For "far right" only the y of At's point is kept. x is then put 60 pixels past the
        // viewport's right edge, and painting stops at quarter 95.
        QPoint end = host.At(0, to);
        if (to == QLatin1String("far right"))
            end = QPoint(host.grid->viewport()->width() + 60, end.y());
        if (from == QLatin1String("name column")) {
            // x = 50 lies in the name column, and y is in row 0's bar zone.
            const QPoint start(50, host.At(0, QStringLiteral("00:00")).y());
            host.Click(start);
            host.Press(start);
            host.Move(end);
            host.Release(end);
        } else {
            host.Drag(0, from, end);
        }
        QCOMPARE(host.Row(0), expected);
    }

    // A drag repaints only what each quarter changed: what the window shows
    // afterwards is what a whole new paint of it draws.
    void dragShowsWhatAWholePaintDraws_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each case ends where a period joins, splits or meets an edge of the day.
        QTest::newRow("paints up to a period and joins it") << "10:00-11:00" << "08:00" << "10:15";
        QTest::newRow("erases a gap into a period") << "08:00-12:00" << "09:00" << "10:45";
        QTest::newRow("erases leftwards to the start of the day") << "00:00-03:00" << "02:00" << "00:00";
        QTest::newRow("paints to the end of the day") << "" << "22:00" << "23:45";
    }
    void dragShowsWhatAWholePaintDraws()
    {
        QFETCH(QString, initial);
        QFETCH(QString, from);
        QFETCH(QString, to);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[1].oSections, initial);
        // processEvents lets the selecting resize and repaint finish before the painting press.
        host.Click(host.At(0, from));
        QCoreApplication::processEvents();
        host.Press(host.At(0, from));
        // A move and a repaint per quarter, as a hand drags.
        const int first = CCommonUtil::TimeStringToSecCount2((from + QStringLiteral(":00")).toStdString()) / 900;
        const int last = CCommonUtil::TimeStringToSecCount2((to + QStringLiteral(":00")).toStdString()) / 900;
        const int step = last >= first ? 1 : -1;
        for (int q = first + step; q != last + step; q += step) {
            host.Move(host.At(0, QTime(0, 0).addSecs(q * 900).toString(QStringLiteral("HH:mm"))));
            QCoreApplication::processEvents();
        }
        host.Release(host.At(0, to));
        QCoreApplication::processEvents();
        // grabWindow reads what the screen shows, built from the partial repaints, while grab
        // renders the whole window afresh. Both are converted to RGB32 because the two grabs can
        // come in different formats.
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(host.window.winId()).toImage();
        const QImage whole = host.window.grab().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32));
    }

    void pressBelowTheRowsChangesNothing()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.Click(host.At(1, QStringLiteral("08:00")));
        // With no holidays, row 7 is the last row, so 100 pixels below its top lies under every
        // row. A press there clears the current row to -1. After that, the move, release,
        // OnTimeEdited and copyTo(0), the All entry, must leave all eight rows empty.
        const QPoint below(400, host.grid->rowViewportPosition(7) + 100);
        host.Press(below);
        QCOMPARE(host.grid->CurrentRow(), -1);
        host.Move(host.At(1, QStringLiteral("12:00")));
        host.Release(host.At(1, QStringLiteral("12:00")));
        host.grid->OnTimeEdited();
        host.grid->copyTo(0);
        for (int row = 0; row < 8; ++row)
            QCOMPARE(host.Row(row), QString());
    }

    void hoverCursor_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("hotX"); // 9 pencil, 12 eraser, -1 arrow
        QTest::newRow("over a bar") << "bar" << 12;
        QTest::newRow("over empty time") << "empty" << 9;
        QTest::newRow("over the name column, bar zone") << "name" << 9;
        QTest::newRow("under the bar zone of the open row") << "below" << -1;
    }
    void hoverCursor()
    {
        QFETCH(QString, where);
        QFETCH(int, hotX);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[3].oSections, QStringLiteral("08:00-09:00"));
        // The click at 12:00 lands on empty time and only makes row 2 current. Row 2 reads
        // oDays[3], whose 08:00-09:00 period is the bar under 08:15.
        host.Click(host.At(2, QStringLiteral("12:00")));
        QPoint pos = host.At(2, QStringLiteral("08:15"));
        if (where == QLatin1String("empty"))
            pos = host.At(2, QStringLiteral("10:00"));
        else if (where == QLatin1String("name"))
            pos = QPoint(40, pos.y());
        else if (where == QLatin1String("below"))
            pos = host.At(2, QStringLiteral("10:00"), 40);
        // The name column's bar zone maps to quarter 0, which is empty here, hence the pencil. dy
        // 40 is below the 22-pixel bar zone yet inside the 58-pixel current row. A move without
        // the button held is a hover.
        host.Move(pos, false);
        const QCursor cursor = host.grid->cursor();
        if (hotX < 0)
            QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        else
            QCOMPARE(cursor.hotSpot().x(), hotX);
    }

    void copyRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("changed"); // rows that receive Monday's periods
        // copyTo's index follows the copy list: 0 is All, 7 is Sunday (row 6), 8 is the Holiday
        // row (row 7) and 9 is the first holiday date (row 8). So index k above 0 means row k − 1.
        // Row 0 is the source and always holds Monday's periods.
        QTest::newRow("All") << 0 << "0,1,2,3,4,5,6,7,8,9";
        QTest::newRow("the Holiday row") << 8 << "0,7";
        QTest::newRow("the first holiday date") << 9 << "0,8";
        QTest::newRow("Sunday") << 7 << "0,6";
    }
    void copyRow()
    {
        QFETCH(int, index);
        QFETCH(QString, changed);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.plan.listHoliday = { recplan_test::Holiday("2026-01-01"), recplan_test::Holiday("2026-05-01") };
        // The two holidays become rows 8 and 9 only once Rebuild has run.
        host.Rebuild();
        SetRow(host.plan.oDays[1].oSections, QStringLiteral("08:00-09:00#3,13:00-14:00"));
        // Section 7 lies past the two periods, yet its nReserved must be copied too.
        host.plan.oDays[1].oSections[7].nReserved = 9;
        host.plan.oDays[1].nReserved = 4;
        host.grid->SelectRow(0);
        host.grid->copyTo(index);
        const QStringList rows = changed.split(QLatin1Char(','));
        for (int row = 0; row < 10; ++row) {
            const bool target = rows.contains(QString::number(row));
            QCOMPARE(host.Row(row), target ? QStringLiteral("08:00-09:00#3,13:00-14:00") : QString());
            // Every row's sections have an index 7, so each row has at least eight.
            QCOMPARE(planperiods::RowSections(host.plan, row)[7].nReserved, target ? 9 : 0);
        }
        // The day's own word is not copied.
        QCOMPARE(host.plan.oDays[0].nReserved, 0);
    }

    void deleteHolidayRow()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.plan.listHoliday = { recplan_test::Holiday("2026-01-01"), recplan_test::Holiday("2026-05-01"),
            recplan_test::Holiday("2026-10-01") };
        // Three holidays make rows 8, 9 and 10. The press on row 9, the second holiday, makes it
        // current and shows its delete button.
        host.Rebuild();
        QSignalSpy deleted(host.grid, &RecPlanTableViewEx::del_row);
        host.Press(host.At(9, QStringLiteral("10:00")));
        QVERIFY(host.grid->TimeSectionEditor()->findChild<QPushButton*>(QStringLiteral("CloseBtn2"))->isVisible());
        QTest::mouseClick(host.grid->TimeSectionEditor()->findChild<QPushButton*>(QStringLiteral("CloseBtn2")),
            Qt::LeftButton);
        // The click emits del_row once and removes only that holiday, keeping the other two in
        // order. Afterwards no row is current and the editor is hidden.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(host.plan.listHoliday.size(), size_t(2));
        QCOMPARE(host.plan.listHoliday.front().strDate, std::string("2026-01-01"));
        QCOMPARE(host.plan.listHoliday.back().strDate, std::string("2026-10-01"));
        QCOMPARE(host.grid->CurrentRow(), -1);
        QVERIFY(host.grid->TimeSectionEditor()->isHidden());
    }

    void deleteButtonOnlyOnHolidayDates()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.plan.listHoliday = { recplan_test::Holiday("2026-01-01") };
        host.Rebuild();
        // The button is looked up by object name. The Holiday row (7) hides it and the holiday
        // date row (8) shows it.
        auto* del = host.grid->TimeSectionEditor()->findChild<QPushButton*>(QStringLiteral("CloseBtn2"));
        host.grid->SelectRow(7);
        QVERIFY(del->isHidden());
        host.grid->SelectRow(8);
        QVERIFY(!del->isHidden());
    }

    void typedPeriodsReachTheRow()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[2].oSections, QStringLiteral("08:00-09:00#6"));
        // Row 1 reads oDays[2]. The click at 12:00 on empty time only makes it current, so the
        // editor's first field holds 08:00-09:00.
        host.Click(host.At(1, QStringLiteral("12:00")));
        TimeSection* first = host.grid->TimeSectionEditor()->Field(0);
        first->EndHour()->setText(QStringLiteral("24"));
        // editingFinished is emitted directly, standing in for typing and leaving the field. The
        // end becomes 24:00, the "#6" part stays, and strEnd is stored with seconds.
        emit first->editingFinished();
        QCOMPARE(host.Row(1), QStringLiteral("08:00-24:00#6"));
        QCOMPARE(host.plan.oDays[2].oSections[0].strEnd, std::string("24:00:00"));
    }

    void resourceFromList_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("resId");
        // The id is the number before '['. With no '[' the id is -1; with text that is not a
        // number before the '[' it is 0.
        QTest::newRow("id before the bracket") << "12[Preset Gate]" << 12;
        QTest::newRow("no bracket: none") << "No preset" << -1;
        QTest::newRow("no number before the bracket") << "Gate[3]" << 0;
    }
    void resourceFromList()
    {
        QFETCH(QString, entry);
        QFETCH(int, resId);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[1].oSections, QStringLiteral("08:00-09:00,10:00-11:00#5"));
        host.grid->SetExtended(true);
        // Index 1 of each list is the entry under test, and the lists show in extended mode only.
        // ResourceList(1) belongs to the second period, 10:00-11:00.
        host.grid->TimeSectionEditor()->SetResourceItems({ QStringLiteral("1[Home]"), entry });
        host.Click(host.At(0, QStringLiteral("12:00")));
        QComboBox* list = host.grid->TimeSectionEditor()->ResourceList(1);
        QVERIFY(list->isVisible());
        list->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which a user's choice would, so the signal is
        // emitted by hand. Only the second section's nResId changes.
        emit list->activated(1);
        QCOMPARE(host.plan.oDays[1].oSections[1].nResId, resId);
        QCOMPARE(host.plan.oDays[1].oSections[0].nResId, -1);
    }

    // Mode 2, driven directly: a taller row with a resource list under each period.
    void extendedMode()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // In extended mode the current row is 80 pixels and the editor 60. Switching back makes
        // the next selected row 58 and returns the previous one to 22.
        host.grid->SetExtended(true);
        host.grid->SelectRow(2);
        QCOMPARE(host.grid->rowHeight(2), 80);
        QCOMPARE(host.grid->TimeSectionEditor()->height(), 60);
        QVERIFY(host.grid->TimeSectionEditor()->ResourceList(0)->isVisible());
        host.grid->SetExtended(false);
        host.grid->SelectRow(3);
        QCOMPARE(host.grid->rowHeight(3), 58);
        QCOMPARE(host.grid->rowHeight(2), 22);
        QVERIFY(host.grid->TimeSectionEditor()->ResourceList(0)->isHidden());
    }

    void checkResources_data()
    {
        QTest::addColumn<QString>("tuesday");
        QTest::addColumn<bool>("withHoliday");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("named");
        // A period written without "#" has no resource, while "#0" counts as having one. The
        // message names the failing row by its day name or holiday date.
        QTest::newRow("no periods") << "" << false << true << "";
        QTest::newRow("every period has one") << "08:00-09:00#2,10:00-11:00#0" << false << true << "";
        QTest::newRow("one without") << "08:00-09:00" << false << false << "Tuesday";
        QTest::newRow("a holiday without") << "08:00-09:00#2" << true << false << "2026-05-01";
    }
    void checkResources()
    {
        QFETCH(QString, tuesday);
        QFETCH(bool, withHoliday);
        QFETCH(bool, result);
        QFETCH(QString, named);
        recplan_test::Notes notes;
        GridHost host;
        SetRow(host.plan.oDays[2].oSections, tuesday);
        // A section whose two times are the same text passes whatever its resource.
        host.plan.oDays[4].oSections[3].strStart = "07:00:00";
        host.plan.oDays[4].oSections[3].strEnd = "07:00:00";
        if (withHoliday)
            host.plan.listHoliday = { recplan_test::Holiday("2026-05-01", QStringLiteral("01:00-02:00")) };
        // ok starts as the opposite of the expected result, so the comparison shows that
        // checkCombox wrote it.
        bool ok = !result;
        host.grid->checkCombox(ok);
        QCOMPARE(ok, result);
        if (!result)
            QTRY_VERIFY(notes.Has(QStringLiteral("Please select related patrol resource for %1.").arg(named)));
        else
            QCOMPARE(notes.Count(), 0);
    }

    // Eight periods: painting a quarter that touches none asks at most twice a
    // second; a split that needs a free slot asks every time.
    void fullRowMessages()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[1].oSections,
            QStringLiteral("01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:00-10:00,11:00-12:00,13:00-14:00,"
                           "15:00-16:00"));
        host.grid->SelectRow(0);
        // Waiting over half a second after selecting lets the first refusal below show its
        // message.
        QTest::qWait(550);
        recplan_test::Modals modals;
        modals.Answer(true);
        // Quarters 80 and 81 (20:00 and 20:15) touch none of the periods, which all end by 16:00,
        // so each would need a ninth. Both are refused, and because the second comes within half a
        // second only one message is shown.
        QVERIFY(!host.grid->AddQuarter(80));
        QVERIFY(!host.grid->AddQuarter(81));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { QStringLiteral("A maximum of 8 time periods is allowed.") });
        // One answer is queued per erase.
        modals.Answer(true).Answer(true);
        // Quarter 37 (09:15) lies inside 09:00-10:00, so erasing it would split that period in
        // two. Both calls return true and each shows a message, three in all. The row still holds
        // eight periods, which is seven commas.
        QVERIFY(host.grid->EraseQuarter(37));
        QVERIFY(host.grid->EraseQuarter(37));
        QCOMPARE(modals.messages.size(), 3);
        QVERIFY(modals.unexpected.isEmpty());
        QCOMPARE(host.Row(0).count(QLatin1Char(',')), 7);
    }

    void editorFollowsItsRowWhenScrolled()
    {
        GridHost host;
        // At 300 pixels tall, 20 rows (8 fixed plus 12 holidays) make the grid scroll. QTRY_VERIFY
        // waits until the scroll bar's range is updated.
        host.window.resize(1100, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        for (int d = 1; d <= 12; ++d)
            host.plan.listHoliday.push_back(
                recplan_test::Holiday(QStringLiteral("2026-02-%1").arg(d, 2, 10, QLatin1Char('0')).toUtf8().constData()));
        host.Rebuild();
        host.grid->SelectRow(1);
        QVERIFY(host.grid->TimeSectionEditor()->isVisible());
        QTRY_VERIFY(host.grid->verticalScrollBar()->maximum() > 0);
        // Scrolled to the bottom, row 1 is out of view and the editor hides; back at the top it
        // shows again.
        host.grid->verticalScrollBar()->setValue(host.grid->verticalScrollBar()->maximum());
        QVERIFY(host.grid->TimeSectionEditor()->isHidden());
        host.grid->verticalScrollBar()->setValue(0);
        QVERIFY(host.grid->TimeSectionEditor()->isVisible());
    }

    void rowShownInTheEditorByKind()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.plan.listHoliday = { recplan_test::Holiday("2026-01-01", QStringLiteral("04:00-05:00")) };
        host.Rebuild();
        SetRow(host.plan.oDays[1].oSections, QStringLiteral("07:00-08:00"));
        TimeSection* first = host.grid->TimeSectionEditor()->Field(0);
        host.grid->SelectRow(0);
        // Each call fills the editor only for a row of its kind. On day row 0 the holiday version
        // leaves the field empty, and on holiday row 8 the day version leaves the earlier "07" in
        // place.
        host.grid->ShowHolidayInEditor();
        QCOMPARE(first->StartHour()->text(), QString());
        host.grid->ShowDayInEditor();
        QCOMPARE(first->StartHour()->text(), QStringLiteral("07"));
        host.grid->SelectRow(8);
        host.grid->ShowDayInEditor();
        QCOMPARE(first->StartHour()->text(), QStringLiteral("07"));
        host.grid->ShowHolidayInEditor();
        QCOMPARE(first->StartHour()->text(), QStringLiteral("04"));
    }

    void lockedGridOpensNoEditor()
    {
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // With editing off, neither the first nor the second click opens the editor or paints.
        host.grid->SetEditable(false);
        host.Click(host.At(0, QStringLiteral("08:00")));
        host.Click(host.At(0, QStringLiteral("08:00")));
        QVERIFY(host.grid->TimeSectionEditor()->isHidden());
        QCOMPARE(host.Row(0), QString());
    }

    void quarterHelpers_data()
    {
        QTest::addColumn<int>("quarter");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("expected");
        // Quarters run from 0 to 95; 96 and -1 are refused and leave the row as it was.
        QTest::newRow("first") << 0 << true << "00:00-00:15,10:00-11:00";
        QTest::newRow("last") << 95 << true << "10:00-11:00,23:45-24:00";
        QTest::newRow("past the end") << 96 << false << "10:00-11:00";
        QTest::newRow("negative") << -1 << false << "10:00-11:00";
    }
    void quarterHelpers()
    {
        QFETCH(int, quarter);
        QFETCH(bool, done);
        QFETCH(QString, expected);
        GridHost host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        SetRow(host.plan.oDays[1].oSections, QStringLiteral("10:00-11:00"));
        QVERIFY(!host.grid->AddQuarter(quarter)); // no current row
        host.grid->SelectRow(0);
        // Quarter 0 gives 00:00-00:15 and quarter 95 gives 23:45-24:00. Erasing the same quarter
        // returns the row to 10:00-11:00.
        QCOMPARE(host.grid->AddQuarter(quarter), done);
        QCOMPARE(host.Row(0), expected);
        QCOMPARE(host.grid->EraseQuarter(quarter), done);
        QCOMPARE(host.Row(0), QStringLiteral("10:00-11:00"));
        // 06:00 is 21600 seconds, which is quarter 24. At's +2 keeps x inside that quarter rather
        // than on its boundary with quarter 23.
        const int x = host.At(0, QStringLiteral("06:00")).x();
        QCOMPARE(host.grid->QuarterAt(x), 24);
    }
};

ORVANE_TEST(TestRecPlanGrid);
#include "tst_rec_plan_grid.moc"
